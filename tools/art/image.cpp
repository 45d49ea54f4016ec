/*
 * Keeps a picture as 32-bit words in a cairo surface and draws by writing that memory directly.
 * Shapes and copies all end in set() or rect(), which do the clipping, so callers may draw partly
 * or wholly outside the picture. Saving collects the distinct colours into a palette, turns each
 * pixel into an index and hands both to libpng. Loading decodes through cairo and copies the
 * pixels into a new picture.
 */
#include "image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace art {

Rgb mix(Rgb a, Rgb b, double t) {
    // Nothing is clamped here, so t has to stay within 0 to 1. Halfway values round away from
    // zero: 0 and 255 at t = 0.5 give 128.
    auto m = [t](int x, int y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Rgb scale(Rgb c, double f) {
    // Clamping lets a factor above 1 brighten without wrapping round: 200 at 1.5 would be 300 and
    // becomes 255.
    auto s = [f](int x) { return static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(x * f)), 0, 255)); };
    return {s(c.r), s(c.g), s(c.b)};
}

Image::Image(int w, int h, Rgb fill) : w_(w), h_(h) {
    surf_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    // Cairo gives the stride in bytes and may pad rows; row() steps in whole pixels, hence the
    // division by 4.
    stride_ = cairo_image_surface_get_stride(surf_) / 4;
    rect(0, 0, w, h, fill);
}

// The surface has one owner. The source is left with a null pointer, which its destructor skips,
// so the surface is destroyed once.
Image::Image(Image &&o) noexcept : w_(o.w_), h_(o.h_), stride_(o.stride_), surf_(o.surf_) { o.surf_ = nullptr; }

Image::~Image() {
    if (surf_) cairo_surface_destroy(surf_);
}

uint32_t *Image::row(int y) const {
    return reinterpret_cast<uint32_t *>(cairo_image_surface_get_data(surf_)) + static_cast<size_t>(y) * stride_;
}

// Unlike set(), this does no bounds check: x and y must lie inside the picture.
Rgb Image::get(int x, int y) const {
    uint32_t p = row(y)[x];
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)};
}

void Image::set(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    // A pixel is the word 0xffRRGGBB, so the key colour is stored as 0xffff42ff.
    row(y)[x] = 0xff000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
}

void Image::rect(int x, int y, int w, int h, Rgb c) {
    // Clips to the picture once, so the loops need no test per pixel. With x = -3 and w = 10,
    // columns 0 to 6 are filled; an empty or outside rectangle runs no loop.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, w_), y1 = std::min(y + h, h_);
    uint32_t v = 0xff000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
    for (int yy = y0; yy < y1; ++yy) {
        uint32_t *r = row(yy);
        for (int xx = x0; xx < x1; ++xx) r[xx] = v;
    }
}

void Image::frame(int x, int y, int w, int h, Rgb c) {
    rect(x, y, w, 1, c);
    rect(x, y + h - 1, w, 1, c);
    rect(x, y, 1, h, c);
    rect(x + w - 1, y, 1, h, c);
}

void Image::line(int x0, int y0, int x1, int y1, Rgb c, int thick) {
    // Bresenham's algorithm in integers, for every direction: dy is kept negative and err holds
    // the balance between the axes. From (0, 0) to (4, 2) it visits (0, 0), (1, 1), (2, 1), (3, 2)
    // and (4, 2), both ends included.
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
        // The pen is a square about the point; an even thickness reaches one pixel further left
        // and up than right and down.
        rect(x0 - thick / 2, y0 - thick / 2, thick, thick, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Image::ellipse(int cx, int cy, int rx, int ry, Rgb c) {
    if (rx <= 0 || ry <= 0) return;
    for (int dy = -ry; dy <= ry; ++dy) {
        // Each row's half width follows from the ellipse equation. With rx = ry = 5, the row at dy
        // = 3 has f = 0.64, so half is 4 and 9 pixels are filled; the top and bottom rows are a
        // single pixel wide.
        double f = 1.0 - double(dy * dy) / double(ry * ry);
        int half = static_cast<int>(std::floor(rx * std::sqrt(std::max(0.0, f)) + 0.5));
        rect(cx - half, cy + dy, 2 * half + 1, 1, c);
    }
}

void Image::blit(const Image &src, int x, int y, bool keyed) {
    for (int sy = 0; sy < src.h(); ++sy)
        for (int sx = 0; sx < src.w(); ++sx) {
            Rgb c = src.get(sx, sy);
            // Skipping the key colour leaves what is already in the destination, which is how
            // cut-out pictures are laid over a background.
            if (keyed && c == kKey) continue;
            set(x + sx, y + sy, c);
        }
}

void Image::blit_mirrored(const Image &src, int x, int y, bool keyed) {
    for (int sy = 0; sy < src.h(); ++sy)
        for (int sx = 0; sx < src.w(); ++sx) {
            // The source is read from its right edge while the destination runs left to right, so
            // (x, y) is still the top-left corner of the result.
            Rgb c = src.get(src.w() - 1 - sx, sy);
            if (keyed && c == kKey) continue;
            set(x + sx, y + sy, c);
        }
}

void Image::replace(Rgb from, Rgb to) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (get(x, y) == from) set(x, y, to);
}

void Image::flush() { cairo_surface_flush(surf_); }
void Image::dirty() { cairo_surface_mark_dirty(surf_); }

namespace {

// libpng reports errors by a long jump back here.
bool write_indexed_png(FILE *f, int w, int h, const std::vector<png_color> &palette,
                       const std::vector<uint8_t> &pixels) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // This branch serves both a failed info struct and any later libpng error, which jumps back
    // here. The file stays open either way, as the caller closes it.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, &pixels[static_cast<size_t>(y) * w]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::vector<Rgb> Image::colours() const {
    // Cairo may still hold back drawing, so it is flushed before the pixel memory is read.
    cairo_surface_flush(surf_);
    std::vector<uint32_t> seen;
    std::unordered_map<uint32_t, bool> known;
    for (int y = 0; y < h_; ++y) {
        const uint32_t *r = row(y);
        // Masked pixels fit in 24 bits, so this value matches none of them and the first pixel of
        // a row is always looked up. After that, runs of one colour skip the hash table.
        uint32_t last = ~0u;
        for (int x = 0; x < w_; ++x) {
            uint32_t p = r[x] & 0xffffffu;
            if (p == last) continue;
            last = p;
            if (known.emplace(p, true).second) seen.push_back(p);
        }
    }
    std::sort(seen.begin(), seen.end());
    std::vector<Rgb> out;
    for (uint32_t p : seen) out.push_back({static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)});
    return out;
}

// Pictures are stored with a palette of their own exact colours, one byte a
// pixel and no row filters: the game decodes such a file three times faster
// than full colour. The palette is sorted by colour, so the same picture
// always gives the same bytes.
bool Image::save(const std::string &path) const {
    std::vector<Rgb> pal = colours();
    // Indices are stored in one byte. The check comes before the file is opened, so a picture with
    // too many colours leaves an existing file untouched.
    if (pal.size() > 256) {
        std::printf("%s: %zu colours; a picture may use at most 256\n", path.c_str(), pal.size());
        return false;
    }
    std::unordered_map<uint32_t, uint8_t> index;
    std::vector<png_color> entries;
    for (size_t i = 0; i < pal.size(); ++i) {
        // The key is packed just like the masked pixels below, and the palette holds every colour
        // in the picture, so index.at() finds each one.
        index[(uint32_t(pal[i].r) << 16) | (uint32_t(pal[i].g) << 8) | pal[i].b] = static_cast<uint8_t>(i);
        entries.push_back({pal[i].r, pal[i].g, pal[i].b});
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(w_) * h_);
    for (int y = 0; y < h_; ++y) {
        const uint32_t *r = row(y);
        uint8_t *out = &pixels[static_cast<size_t>(y) * w_];
        uint32_t last = ~0u;
        uint8_t at = 0;
        for (int x = 0; x < w_; ++x) {
            uint32_t p = r[x] & 0xffffffu;
            if (p != last) at = index.at(p), last = p;
            out[x] = at;
        }
    }
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = write_indexed_png(f, w_, h_, entries, pixels);
    // fclose() comes first so that the file is closed even after a failed write; its own result
    // counts too, since buffered data may only reach the disk then.
    return std::fclose(f) == 0 && ok;
}

Image Image::load(const std::string &path) {
    cairo_surface_t *png = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(png);
        return Image(0, 0, Rgb{0, 0, 0});
    }
    int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    Image im(w, h, Rgb{0, 0, 0});
    cairo_surface_flush(png);
    const unsigned char *data = cairo_image_surface_get_data(png);
    int stride = cairo_image_surface_get_stride(png);
    for (int y = 0; y < h; ++y) {
        // Alpha is dropped. Cairo has already multiplied the colours by it, so half-transparent
        // pixels come out darker and fully transparent ones black.
        const uint32_t *r = reinterpret_cast<const uint32_t *>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x)
            im.set(x, y, {static_cast<uint8_t>(r[x] >> 16), static_cast<uint8_t>(r[x] >> 8), static_cast<uint8_t>(r[x])});
    }
    cairo_surface_destroy(png);
    return im;
}

}  // namespace art
