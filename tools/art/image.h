// A plain RGB picture with the few drawing operations the artwork needs.
// Pixels are written directly; cairo is used only to read PNG files and to
// lay out lettering on the title; libpng stores them with a palette.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb &o) const { return !(*this == o); }
};

constexpr Rgb kKey{255, 66, 255};

// Mixes two colours; t = 0 gives a, t = 1 gives b.
Rgb mix(Rgb a, Rgb b, double t);
Rgb scale(Rgb c, double f);

class Image {
public:
    Image(int w, int h, Rgb fill);
    Image(const Image &) = delete;
    Image &operator=(const Image &) = delete;
    Image(Image &&o) noexcept;
    ~Image();

    int w() const { return w_; }
    int h() const { return h_; }
    Rgb get(int x, int y) const;
    void set(int x, int y, Rgb c);  // clipped
    void rect(int x, int y, int w, int h, Rgb c);  // clipped
    void frame(int x, int y, int w, int h, Rgb c);  // one-pixel outline
    void hline(int x0, int x1, int y, Rgb c) { rect(x0, y, x1 - x0, 1, c); }
    void vline(int x, int y0, int y1, Rgb c) { rect(x, y0, 1, y1 - y0, c); }
    void line(int x0, int y0, int x1, int y1, Rgb c, int thick = 1);
    void ellipse(int cx, int cy, int rx, int ry, Rgb c);  // filled
    // Copies src with its top-left corner at (x, y); key pixels of src are
    // skipped when keyed is set.
    void blit(const Image &src, int x, int y, bool keyed = false);
    void blit_mirrored(const Image &src, int x, int y, bool keyed = false);
    // Every pixel of colour from becomes to.
    void replace(Rgb from, Rgb to);
    // Every colour used, sorted.
    std::vector<Rgb> colours() const;
    // Writes an indexed-colour PNG; fails on more than 256 colours.
    bool save(const std::string &path) const;
    // Reads a PNG file; an empty 0 x 0 picture when it cannot be read.
    static Image load(const std::string &path);
    cairo_surface_t *surface() { return surf_; }
    void flush();   // before cairo draws
    void dirty();   // after cairo drew

private:
    int w_, h_, stride_;
    cairo_surface_t *surf_;
    uint32_t *row(int y) const;
};

// A tiny deterministic generator for the artwork's irregularities.
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 12345u) {}
    uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1)); }
    bool chance(int percent) { return range(0, 99) < percent; }

private:
    uint32_t s_;
};

}  // namespace art
