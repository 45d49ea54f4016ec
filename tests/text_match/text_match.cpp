// Draws text as the game draws it (TTF_RenderText_Solid, DejaVu Sans at the
// game's two faces: 16 plain for the panel, the windows, the title and the
// route maps, 18 bold for the signs) and writes every picture's shape to a
// file, or compares two such files pixel for pixel. Built twice by
// scripts/text-match.sh: once on the native SDL 1.2 and SDL_ttf 2.0, once on
// SDL2 and SDL2_ttf, so that the two libraries' text can be laid one on the
// other.
//   text-match render FONT STRINGS OUT   one string a line in STRINGS
//   text-match compare NATIVE OTHER      status 1 when a pixel or a size differs
#include "shell/game_fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Opened as the game opens them (hinting, kerning and style included).
struct Face {
    TTF_Font *(*open)(const char *path);
    int size;
    int style;
    const char *name;
};
const Face kFaces[] = {
    {open_text_font, TEXT_FONT_POINTS, TTF_STYLE_NORMAL, "16 plain"},
    {open_sign_font, SIGN_FONT_POINTS, TTF_STYLE_BOLD, "18 bold"},
};

// One drawn string: its surface's size and which pixels are the text's.
struct Shape {
    int32_t w = 0, h = 0;
    std::vector<uint8_t> ink;
};

void put32(std::ofstream &f, int32_t v) { f.write(reinterpret_cast<const char *>(&v), sizeof v); }
bool get32(std::ifstream &f, int32_t &v) { return static_cast<bool>(f.read(reinterpret_cast<char *>(&v), sizeof v)); }

int render(const char *font_path, const char *strings_path, const char *out_path) {
    std::vector<std::string> strings;
    std::ifstream in(strings_path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) strings.push_back(line);
    if (strings.empty()) {
        fprintf(stderr, "no strings in %s\n", strings_path);
        return 2;
    }
    if (SDL_Init(0) < 0 || TTF_Init() < 0) {
        fprintf(stderr, "cannot start SDL or SDL_ttf: %s\n", SDL_GetError());
        return 2;
    }
    std::ofstream out(out_path, std::ios::binary);
    put32(out, static_cast<int32_t>(strings.size() * (sizeof kFaces / sizeof kFaces[0])));
    SDL_Color white = {255, 255, 255, 0};
    for (const Face &face : kFaces) {
        TTF_Font *font = face.open(font_path);
        if (!font) {
            fprintf(stderr, "cannot open %s: %s\n", font_path, TTF_GetError());
            return 2;
        }
        for (const std::string &s : strings) {
            SDL_Surface *text = TTF_RenderText_Solid(font, s.c_str(), white);
            Shape shape;
            if (text) {
                if (text->format->BytesPerPixel != 1) {
                    fprintf(stderr, "\"%s\": not an 8-bit picture\n", s.c_str());
                    return 2;
                }
                shape.w = text->w;
                shape.h = text->h;
                SDL_LockSurface(text);
                const uint8_t *pixels = static_cast<const uint8_t *>(text->pixels);
                for (int y = 0; y < text->h; ++y)
                    for (int x = 0; x < text->w; ++x) shape.ink.push_back(pixels[y * text->pitch + x] != 0);
                SDL_UnlockSurface(text);
                SDL_FreeSurface(text);
            }
            put32(out, face.size);
            put32(out, face.style);
            put32(out, static_cast<int32_t>(s.size()));
            out.write(s.data(), static_cast<std::streamsize>(s.size()));
            put32(out, shape.w);
            put32(out, shape.h);
            out.write(reinterpret_cast<const char *>(shape.ink.data()), static_cast<std::streamsize>(shape.ink.size()));
        }
        TTF_CloseFont(font);
    }
    TTF_Quit();
    SDL_Quit();
    return out ? 0 : 2;
}

struct Entry {
    int32_t size = 0, style = 0;
    std::string text;
    Shape shape;
};

bool read_entries(const char *path, std::vector<Entry> &entries) {
    std::ifstream f(path, std::ios::binary);
    int32_t n;
    if (!get32(f, n) || n < 0) return false;
    entries.resize(n);
    for (Entry &e : entries) {
        int32_t len;
        if (!get32(f, e.size) || !get32(f, e.style) || !get32(f, len) || len < 0 || len > 4096) return false;
        e.text.resize(len);
        f.read(&e.text[0], len);
        if (!get32(f, e.shape.w) || !get32(f, e.shape.h) || e.shape.w < 0 || e.shape.h < 0 ||
            e.shape.w > 100000 || e.shape.h > 1000)
            return false;
        e.shape.ink.resize(static_cast<size_t>(e.shape.w) * e.shape.h);
        f.read(reinterpret_cast<char *>(e.shape.ink.data()), static_cast<std::streamsize>(e.shape.ink.size()));
        if (!f) return false;
    }
    return true;
}

int ink_at(const Shape &s, int x, int y) { return x < s.w && y < s.h ? s.ink[static_cast<size_t>(y) * s.w + x] : 0; }

// The two pictures laid one on the other at their top-left corners, as the
// game blits them (the background is see-through): the pixels that differ.
long differing_pixels(const Shape &a, const Shape &b) {
    long n = 0;
    for (int y = 0; y < std::max(a.h, b.h); ++y)
        for (int x = 0; x < std::max(a.w, b.w); ++x) n += ink_at(a, x, y) != ink_at(b, x, y);
    return n;
}

int compare(const char *native_path, const char *other_path) {
    std::vector<Entry> native, other;
    if (!read_entries(native_path, native) || !read_entries(other_path, other)) {
        fprintf(stderr, "cannot read %s or %s\n", native_path, other_path);
        return 2;
    }
    if (native.size() != other.size()) {
        fprintf(stderr, "%zu strings against %zu\n", native.size(), other.size());
        return 2;
    }
    long pixels = 0, ink = 0, strings_differing = 0, sizes_differing = 0;
    const Face *faces_begin = kFaces, *faces_end = kFaces + sizeof kFaces / sizeof kFaces[0];
    for (const Face *face = faces_begin; face != faces_end; ++face) {
        long face_pixels = 0, face_strings = 0, face_count = 0, face_sized = 0;
        for (size_t i = 0; i < native.size(); ++i) {
            const Entry &a = native[i], &b = other[i];
            if (a.size != face->size || a.style != face->style) continue;
            if (a.text != b.text || a.size != b.size || a.style != b.style) {
                fprintf(stderr, "the files list different strings\n");
                return 2;
            }
            ++face_count;
            for (uint8_t v : a.shape.ink) ink += v;
            long d = differing_pixels(a.shape, b.shape);
            bool sized = a.shape.w != b.shape.w || a.shape.h != b.shape.h;
            sizes_differing += sized;
            if (sized && !d && face_sized++ < 8)
                printf("  %s \"%s\": %dx%d native, %dx%d other\n", face->name, a.text.c_str(), a.shape.w, a.shape.h,
                       b.shape.w, b.shape.h);
            if (d) {
                if (face_strings < 8)
                    printf("  %s \"%s\": %ld pixels differ (%dx%d native, %dx%d other)\n", face->name, a.text.c_str(), d,
                           a.shape.w, a.shape.h, b.shape.w, b.shape.h);
                ++face_strings;
                face_pixels += d;
            }
        }
        printf("%s: %ld of %ld strings differ, %ld pixels in all\n", face->name, face_strings, face_count, face_pixels);
        pixels += face_pixels;
        strings_differing += face_strings;
    }
    printf("%ld strings differ, %ld pixels (of %ld pixels of native text); %ld pictures differ in size\n",
           strings_differing, pixels, ink, sizes_differing);
    // A picture of another size would differ only by clear margins where no
    // pixel differs, but the text's box is part of the library's answer too.
    return pixels || sizes_differing ? 1 : 0;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc == 5 && !strcmp(argv[1], "render")) return render(argv[2], argv[3], argv[4]);
    if (argc == 4 && !strcmp(argv[1], "compare")) return compare(argv[2], argv[3]);
    fprintf(stderr, "usage: %s render FONT STRINGS OUT | compare NATIVE OTHER\n", argv[0]);
    return 2;
}
