// The PAUSED plate: the art program's plate with its word (PIC_PAUSED),
// and under the word a line that names the keys that play on and show the
// help card, as the player bound them and in his language, lettered when
// the plate is shown. The key hints switch of the options screen takes the
// line away.
//
// Classic mode shows its own plate, high over the street: the picture the
// art program draws with its line (PIC_PAUSED_CLASSIC, English, P and F1)
// while those keys are P and F1, the line lettered in English when the
// player bound others; the hints switch leaves it as it always was.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

// The line's forms, keys filled in, most wanted first: both keys as far
// apart as the language sets them, both closer together, the key that
// plays on alone. The plate shows the first that fits.
std::vector<std::string> paused_hint_forms();

// The first form whose width in `font` fits the plate's room; "" when none.
std::string paused_hint(TTF_Font *font);

// Whether the keys that play on and show the help card are the first ones
// the game always had (P, F1).
bool paused_keys_as_ever();

// Draws the plate where it hangs: `plate` (PIC_PAUSED) over the panel's name
// plate with its line, or classic mode's. Nothing without a picture. The
// line's font is opened for the drawing. False when no form of the line
// fits the plate.
bool draw_paused_plate(SDL_Surface *target, SDL_Surface *plate, bool classic);
