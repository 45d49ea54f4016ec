// kerbwick-art-preview: paints the sign texts onto each city picture the way
// the game does, over its sky, with people standing on the street, so that
// the artwork can be looked at as a whole.
//   kerbwick-art-preview <gfx folder> <font.ttf> <out folder>
#include "tables/city_tables.h"
#include "layout.h"
#include "shell/game_fonts.h"
#include "tables/picture_table.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>

namespace {

// Failure is only printed here and passed on as null; the caller decides whether it can go on. A
// surface that did load belongs to the caller.
SDL_Surface *load(const std::string &path) {
    SDL_Surface *s = IMG_Load(path.c_str());
    if (!s) std::printf("cannot load %s\n", path.c_str());
    return s;
}

// Copies `from`, or the whole surface when it is null, leaving out the pixels in the art's key
// colour. The key is mapped through the source's own format and stays set on the source
// afterwards.
void keyed_blit(SDL_Surface *src, SDL_Rect *from, SDL_Surface *dst, int x, int y) {
    SDL_SetColorKey(src, SDL_SRCCOLORKEY, SDL_MapRGB(src->format, art::KEY_R, art::KEY_G, art::KEY_B));
    SDL_Rect to{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(src, from, dst, &to);
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 4) return 2;
    std::string gfx = argv[1], out = argv[3];
    TTF_Init();
    TTF_Font *text = open_text_font(argv[2]), *sign = open_sign_font(argv[2]);
    // Uses the id as an index, so the picture table's rows must stand in the order of their ids.
    auto file = [&](PictureId id) { return gfx + "/" + kPictureTable[id].file; };
    SDL_Surface *player = load(file(PIC_PLAYER));
    SDL_Surface *robber = load(file(PIC_ROBBER));
    for (int c = 0; c < CITY_COUNT; ++c)
        for (int night = 0; night < 2; ++night) {
            SDL_Surface *bg = load(file(street_picture(c, night)));
            // The first two cities (c 0 and 1) share one pair of skies, the last ones (c from 2)
            // the other.
            PictureId day_sky = c >= 2 ? PIC_SKY2 : PIC_SKY, night_sky = c >= 2 ? PIC_SKY2_NIGHT : PIC_SKY_NIGHT;
            SDL_Surface *sky = load(file(night ? night_sky : day_sky));
            if (!bg || !sky) return 1;
            SDL_Surface *canvas = SDL_CreateRGBSurface(SDL_SWSURFACE, bg->w, bg->h, 32, 0xff0000, 0xff00, 0xff, 0);
            // Steps by half the sky's width, so each copy covers the right half of the one before:
            // a 640 wide sky would land at 0, 320, 640 and so on.
            for (int x = 0; x < bg->w; x += sky->w / 2) {
                SDL_Rect to{static_cast<Sint16>(x), 0, 0, 0};
                SDL_BlitSurface(sky, nullptr, canvas, &to);
            }
            // Goes on after the sky, which shows through the key colour, and before the signs and
            // people, which it would otherwise cover.
            keyed_blit(bg, nullptr, canvas, 0, 0);
            SDL_Color colour = night ? SDL_Color{57, 49, 165, 0} : SDL_Color{0, 0, 0, 0};
            for (int i = 0; i < kSignCounts[c]; ++i) {
                const SignText &s = kSignTables[c][i];
                SDL_Surface *t = TTF_RenderText_Solid(s.font == SIGN_FONT ? sign : text, s.text, colour);
                SDL_Rect to{static_cast<Sint16>(s.x), static_cast<Sint16>(s.y), 0, 0};
                SDL_BlitSurface(t, nullptr, canvas, &to);
                SDL_FreeSurface(t);
            }
            // the player facing each door, and a robber now and then
            for (int i = 0; i < kDoorCounts[c]; ++i) {
                const DoorEntry &d = kDoorTables[c][i];
                // Cuts the fourth frame from a sheet whose frames stand side by side, at the
                // sheet's full height.
                SDL_Rect fr{3 * art::PLAYER_FRAME_W, 0, art::PLAYER_FRAME_W, static_cast<Uint16>(player->h)};
                // Doors 0, 3, 6 get the player, doors 1, 4, 7 a robber, and doors 2, 5, 8 stay
                // empty. For a door from 400 to 460 the player's frame starts at 430 - 62 = 368.
                if (i % 3 == 0) keyed_blit(player, &fr, canvas, (d.lo + d.hi) / 2 - 62, art::PLAYER_Y);
                SDL_Rect rf{2 * art::ROBBER_FRAME_W, 0, art::ROBBER_FRAME_W, static_cast<Uint16>(robber->h)};
                if (i % 3 == 1) keyed_blit(robber, &rf, canvas, d.hi + 10, art::WALKER_Y);
            }
            char name[64];
            // File names count cities from 1: c = 0 at night gives /city1_night.bmp, whose leading
            // slash joins it to the out folder.
            std::snprintf(name, sizeof name, "/city%d%s.bmp", c + 1, night ? "_night" : "");
            SDL_SaveBMP(canvas, (out + name).c_str());
            SDL_FreeSurface(canvas);
            SDL_FreeSurface(bg);
            SDL_FreeSurface(sky);
        }
    return 0;
}
