// The game's two fonts, opened from the same file the game reads, so that
// the pictures make room for the texts exactly as the game draws them.
#pragma once

#include <string>
#include <vector>

namespace art {

struct TextSize {
    int w, h;
};

// The box of the pixels a text really sets, relative to its top-left corner.
struct Ink {
    int x0, y0, x1, y1;  // x1, y1 exclusive; all 0 for a blank text
};

// The pixels a text sets, drawn as the game draws it (one bit a pixel).
struct Mask {
    int w = 0, h = 0;
    std::vector<unsigned char> on;  // w * h, row by row
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && on[y * w + x]; }
};

class Fonts {
public:
    explicit Fonts(const std::string &ttf_path);  // exits on failure
    ~Fonts();
    TextSize sign(const char *text) const;   // 18 points, bold
    TextSize text(const char *text) const;   // 16 points, normal
    Ink sign_ink(const char *text) const;
    Ink text_ink(const char *text) const;
    Mask sign_mask(const char *text) const;
    Mask text_mask(const char *text) const;

private:
    void *sign_;
    void *text_;
};

}  // namespace art
