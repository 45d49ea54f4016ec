// The screen written as a PNG file reads back as the same picture, whatever
// the screen's pixel format, big enough to need more than one stored block.
#include "shell/png_save.h"

#include "scratch_dir.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

Uint32 pixel(SDL_Surface *s, int x, int y) {
    // Rows are stepped by pitch, not by width times bytes: a 24-bit row of 301 pixels is 903
    // bytes, which SDL pads to 904.
    const Uint8 *p = static_cast<const Uint8 *>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
    case 2: return *reinterpret_cast<const Uint16 *>(p);
    // No integer type is three bytes wide, so the value is put together in the machine's byte
    // order, as the format's masks expect.
    case 3: return SDL_BYTEORDER == SDL_BIG_ENDIAN ? p[0] << 16 | p[1] << 8 | p[2] : p[2] << 16 | p[1] << 8 | p[0];
    default: return *reinterpret_cast<const Uint32 *>(p);
    }
}

TEST(PngSave, TheFileReadsBackAsThePicture) {
    ScratchDir dir("kerbwick-png-");
    struct Case {
        int bits;
        Uint32 r, g, b;
    } cases[] = {{32, 0xFF0000, 0xFF00, 0xFF}, {32, 0xFF, 0xFF00, 0xFF0000}, {24, 0xFF0000, 0xFF00, 0xFF},
                 {16, 0xF800, 0x7E0, 0x1F}};
    for (const Case &c : cases) {
        // At three bytes a pixel this picture is 225,750 bytes, while a stored deflate block holds
        // at most 65,535.
        SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, 301, 250, c.bits, c.r, c.g, c.b, 0);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                SDL_Rect one{static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
                // Each channel follows its own pattern, wrapping at 256 (x = 37 gives red 3), so
                // swapped channels or shifted rows show up.
                SDL_FillRect(s, &one, SDL_MapRGB(s->format, Uint8(x * 7), Uint8(y * 13), Uint8(x ^ y)));
            }
        std::string path = dir.path() + "/shot.png", why;
        ASSERT_TRUE(save_png(s, path.c_str(), why)) << why;
        SDL_Surface *back = IMG_Load(path.c_str());
        ASSERT_NE(back, nullptr) << IMG_GetError();
        // The loop below reads both surfaces by the size of `s`, so a picture of another size must
        // stop the test here.
        ASSERT_EQ(back->w, s->w);
        ASSERT_EQ(back->h, s->h);
        int wrong = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                Uint8 r1, g1, b1, r2, g2, b2;
                // The expected colour is read from the surface and not worked out again, since
                // 16-bit pixels have already dropped the low bits.
                SDL_GetRGB(pixel(s, x, y), s->format, &r1, &g1, &b1);
                SDL_GetRGB(pixel(back, x, y), back->format, &r2, &g2, &b2);
                wrong += r1 != r2 || g1 != g2 || b1 != b2;
            }
        EXPECT_EQ(wrong, 0) << c.bits << " bits";
        SDL_FreeSurface(back);
        SDL_FreeSurface(s);
    }
}

TEST(PngSave, AFolderThatIsNotThereIsSaid) {
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    std::string why;
    EXPECT_FALSE(save_png(s, "/nonexistent-folder/shot.png", why));
    EXPECT_FALSE(why.empty());
    SDL_FreeSurface(s);
}

}  // namespace
