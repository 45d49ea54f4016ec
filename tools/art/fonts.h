// The game's two fonts, opened from the same file the game reads, so that
// the pictures make room for the texts exactly as the game draws them.
#pragma once

#include <string>

namespace art {

struct TextSize {
    int w, h;
};

class Fonts {
public:
    explicit Fonts(const std::string &ttf_path);  // exits on failure
    ~Fonts();
    TextSize sign(const char *text) const;   // 18 points, bold
    TextSize text(const char *text) const;   // 16 points, normal

private:
    void *sign_;
    void *text_;
};

}  // namespace art
