// Lettering on the game's paper cards (the help card, the options screen):
// DejaVu Sans at 12 pixels and its bold, set without smoothing, and the
// title's chunky lettering for a heading.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace card {

struct Rgb {
    Uint8 r, g, b;
};
constexpr Rgb kInk{44, 36, 30}, kHeadingInk{122, 40, 26};
constexpr Rgb kPaper{236, 230, 208}, kPaperDark{214, 206, 180}, kEdge{60, 50, 40}, kBand{16, 18, 34};
constexpr int kPoints = 12;

// The two faces, opened from the game's font (its bold face beside it, or
// the font made bold) for as long as the value lives.
struct Faces {
    TTF_Font *normal = nullptr, *bold = nullptr;
    Faces();
    ~Faces();
    Faces(const Faces &) = delete;
    Faces &operator=(const Faces &) = delete;
    // One face of the font at `path`, at `points` pixels, hinted for whole
    // pixels, unkerned.
    static TTF_Font *open(const std::string &path, bool make_bold, int points = kPoints);
    // The game's font itself (DejaVu Sans) at `points`; null when missing.
    static TTF_Font *open_game_font(int points);
};

void fill(SDL_Surface *s, int x, int y, int w, int h, Rgb c);
void frame(SDL_Surface *s, int x, int y, int w, int h, Rgb c);
int width_of(TTF_Font *f, const std::string &text);
// Sets `text` with its baseline at y; the width it took.
int print(SDL_Surface *s, TTF_Font *f, int x, int y, const std::string &text, Rgb c);
// A card's heading in the title's lettering, centred on the card's band.
void heading(SDL_Surface *s, TTF_Font *bold, int card_x, int card_y, const std::string &text);
// The card's paper where its picture is missing.
void paper(SDL_Surface *s, int x, int y);

}  // namespace card
