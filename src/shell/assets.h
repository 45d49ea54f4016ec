// Drawing primitives and the game's images, fonts and frame tables.
#pragma once

#include "shell/clip.h"
#include "record/game_state.h"
#include "tables/picture_table.h"

#include <string>
#include <vector>

// What the clipping rule cuts the street's pictures to.
constexpr ClipRect WINDOW_AREA{0, 0, SCREEN_W, SCREEN_H};

// Where the game's data was found: the folder that holds gfx/ (ending in a
// slash, or empty for the working directory) and the font file to open.
// `looked` names every folder tried, in order.
struct GameData {
    bool found = false;
    std::string dir;
    std::string font;
    std::string looked;
};

// The first folder that holds the game's data: a gfx folder and a font under
// fonts/ (verdana.ttf before DejaVuSans.ttf). Tried in order: the working
// directory (`cwd`, empty for a relative lookup), the executable's folder,
// then the installed layouts beside it, ../share/kerbwick and Debian's
// ../share/games/kerbwick; the last may use the system's font instead of a
// copy of its own.
GameData find_game_data(const std::string &cwd, const std::string &exe_dir, const std::string &system_font);

// Whether the game's data folder was found; when not, says where the game
// looked, in one line.
bool game_data_found();

// A path under the game's data folder (found once, on the first call).
std::string asset_path(const char *relative);

// The font file the game's texts are set in ("" when none was found).
std::string game_font_path();

// Load a PNG and convert it to the display format; null when it cannot be
// read, with one line on standard output naming the file and what is wrong
// (once per file; nothing more for a picture the start-up check refused).
SDL_Surface *load_image(const char *path);
SDL_Surface *load_image(PictureId id);

// The window's icon, from PIC_ICON_32, for the window to take before
// its video mode (free it after); a missing icon is said on standard output
// and nothing more (null).
SDL_Surface *load_window_icon();

// The same for a picture the game cannot run without: the line says so.
SDL_Surface *load_needed_image(const char *path);
SDL_Surface *load_needed_image(PictureId id);

// Render text without smoothing and copy the part that `src` selects to (x, y).
void my_rendertext(SDL_Surface *dst, SDL_Rect src, TTF_Font *font, SDL_Color colour, int x, int y,
                   const char *text);

// One second of black.
void make_it_blank(SDL_Surface *screen);

// Copy the part `src` of an image (all of it when null) with its top-left
// corner at (x, y), exactly as far as the clipping rule (shell/clip.h) lets
// it reach on the target; nothing for a missing image or target. Nothing is
// written back: whoever needs to know what a copy covers asks the rule.
void draw_image(SDL_Surface *image, const SDL_Rect *src, SDL_Surface *target, int x, int y);

// Copy an image whole to (x, y).
void draw_image_at(SDL_Surface *image, SDL_Surface *target, int x, int y);

// The clipping rule for a copy of the part `src` (all of `image` when null)
// of `image` put at (x, y) on the window, in SDL's rectangles; a missing image
// is not cut, only its place is.
Clipped clip_on_window(SDL_Surface *image, const SDL_Rect *src, int x, int y);
// The window rectangle a copy covers, in SDL's layout.
SDL_Rect drawn_rect(const Clipped &c);
ClipRect clip_rect_of(const SDL_Rect &r);

// For the pictures whose rectangles the record keeps (the pickups, the
// drinking companion): copy `src` of `image` to where `rect` says on the
// screen; what the clipping rule leaves of `rect` on the window. Without the
// image or a screen nothing is drawn and the answer is `rect` as it was.
SDL_Rect draw_covering(SDL_Surface *image, const SDL_Rect *src, SDL_Surface *screen, SDL_Rect rect);

// Fill a rectangle of a surface with pixel value 0 (a black box).
void black_box(SDL_Surface *target, int x, int y, int w, int h);

// Fill a whole surface with pixel value 0; nothing without a surface.
void black_out(SDL_Surface *target);

// The height of a line of text in the font; 0 without a font.
int text_line_height(TTF_Font *font);
// The width of a line of text in the font; 0 without a font.
int text_width(TTF_Font *font, const char *text);

// A street is at least as long as the window is wide (the camera, and the
// places where coins and bottles may be dropped, need that); says so when not.
bool street_wide_enough(SDL_Surface *day_background, const char *path);
bool street_wide_enough(SDL_Surface *day_background, PictureId id);

// Frame table of a sheet: count = width / nominal, each frame width / count wide.
std::vector<SDL_Rect> frame_table(int sheet_w, int sheet_h, int nominal_w);

// Free an image and null the pointer.
void free_image(SDL_Surface *&image);

// Start-up part of the assets: colours, fonts, every picture of the table
// marked AT_START in the table's order, the five frame tables. false after
// saying why the game cannot run.
bool load_startup_assets(GameState &g);

// The key colour (mapped from the player's sheet) on every loaded picture
// whose row is KEYED.
void set_colour_keys(GameState &g);
// The key colour on one picture, when its row is KEYED and it is loaded.
void key_picture(Pictures &p, PictureId id);

// Every picture freed (and nulled), and the frame tables emptied.
void free_pictures(Pictures &p);
