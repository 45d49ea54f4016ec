// The four city streets, by day and by night.
#pragma once

#include "fonts.h"
#include "image.h"

#include <string>
#include <vector>

namespace art {

// The sign board under every sign text: the text's full extent as the game
// draws it, grown by a small margin.
struct Board {
    int x0, y0, x1, y1;
};

Image make_city(int city, bool night, const Fonts &fonts);

// A place's house along a street: from x0 up to (not including) x1.
struct House {
    int x0, x1;
    const char *name;
};

// The first two houses, from the left, that overlap, in words naming both;
// empty when none does (houses may touch).
std::string overlapping_houses(std::vector<House> houses);

}  // namespace art
