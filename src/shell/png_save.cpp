/*
 * Turns an SDL surface into a complete PNG in memory, then writes it to disk in one go. save_png
 * has rows_of flatten the pixels to filtered RGB rows, stored wraps those in a zlib stream, and
 * chunk frames each part with its length and checksum. The surface is locked only while its rows
 * are read, and the caller keeps ownership of it. save_last_frame drives this from an environment
 * variable and only prints a line on failure.
 */
#include "shell/png_save.h"

#include "record/codec.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void put32(std::vector<uint8_t> &out, uint32_t v) {
    // Highest byte first, as PNG and the zlib trailer need: a width of 640 goes out as 00 00 02
    // 80.
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void chunk(std::vector<uint8_t> &out, const char *type, const std::vector<uint8_t> &data) {
    put32(out, static_cast<uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its start is marked after
    // the length is written.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, codec::crc32(out.data() + start, out.size() - start));
}

// A pixel's value, as SDL keeps it in a row of its kind.
uint32_t pixel_at(const uint8_t *p, int bpp) {
    Uint16 v16;
    Uint32 v32;
    switch (bpp) {
    case 1: return *p;
    case 2: memcpy(&v16, p, 2); return v16;
    case 3:
        return SDL_BYTEORDER == SDL_BIG_ENDIAN ? uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]
                                                : uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    default: memcpy(&v32, p, 4); return v32;
    }
}

// The rows, each after its filter byte (none), as RGB.
std::vector<uint8_t> rows_of(SDL_Surface *s) {
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(s->h) * (1 + 3 * s->w));
    int bpp = s->format->BytesPerPixel;
    for (int y = 0; y < s->h; ++y) {
        raw.push_back(0);
        // Rows are stepped by pitch, not by width times bpp, because SDL may pad the end of a row.
        const uint8_t *row = static_cast<const uint8_t *>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            uint32_t v = pixel_at(row + x * bpp, bpp);
            Uint8 r, g, b;
            SDL_GetRGB(v, s->format, &r, &g, &b);
            raw.insert(raw.end(), {r, g, b});
        }
    }
    return raw;
}

// A zlib stream of stored blocks.
std::vector<uint8_t> stored(const std::vector<uint8_t> &raw) {
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t at = 0;
    // Tested at the end, so that even empty input gets the one final block the stream must have.
    do {
        size_t n = raw.size() - at < 65535 ? raw.size() - at : 65535;
        // 1 marks the last block. A 640x480 picture gives 922080 bytes: 14 blocks of 65535 with 0,
        // then one of 4590 with 1.
        z.push_back(at + n == raw.size() ? 1 : 0);
        // The length and its complement go low byte first, unlike put32: 4590 is EE 11, then 11
        // EE.
        z.insert(z.end(), {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(~n),
                           static_cast<uint8_t>(~n >> 8)});
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
        at += n;
    } while (at < raw.size());
    // Adler-32 of the raw bytes, not of the blocks; both sums stay below 65521, so each fits its
    // 16-bit half.
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, b << 16 | a);
    return z;
}

}  // namespace

bool save_png(SDL_Surface *picture, const char *path, std::string &why) {
    if (!picture || !picture->pixels) {
        why = "no picture";
        return false;
    }
    if (SDL_MUSTLOCK(picture) && SDL_LockSurface(picture) != 0) {
        why = SDL_GetError();
        return false;
    }
    std::vector<uint8_t> raw = rows_of(picture);
    if (SDL_MUSTLOCK(picture)) SDL_UnlockSurface(picture);
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32(header, static_cast<uint32_t>(picture->w));
    put32(header, static_cast<uint32_t>(picture->h));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filters, no interlace
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", stored(raw));
    chunk(out, "IEND", {});
    FILE *f = fopen(path, "wb");
    if (!f) {
        why = strerror(errno);
        return false;
    }
    bool ok = fwrite(out.data(), 1, out.size(), f) == out.size();
    if (!ok) why = strerror(errno);
    // Closing flushes buffered bytes, so a full disk may show only here; an earlier write error
    // keeps its own text.
    if (fclose(f) != 0 && ok) {
        why = strerror(errno);
        ok = false;
    }
    return ok;
}

void save_last_frame(SDL_Surface *screen) {
    const char *path = getenv("KERBWICK_LAST_FRAME");
    if (!path || !*path || !screen) return;
    std::string why;
    if (!save_png(screen, path, why)) printf("the last frame was not written to %s: %s\n", path, why.c_str());
}
