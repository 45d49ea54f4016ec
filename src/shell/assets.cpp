/*
 * Turns picture ids and file names into SDL surfaces, frame tables and fonts, and holds the
 * primitives that copy and fill them on screen. Picture paths are resolved through game_data(),
 * which searches for the data folder once and keeps the answer. Start-up runs in stages:
 * load_startup_assets opens the fonts, loads the pictures and cuts the sheets into frames;
 * set_colour_keys comes after it, because it needs the player's sheet. Drawing passes through
 * draw_image, which cuts by the clipping rule before it blits.
 */
#include "shell/assets.h"

#include "shell/game_fonts.h"
#include "shell/language.h"
#include "shell/pictures.h"
#include "platform/platform.h"
#include "platform/report.h"
#include "platform/system.h"

#include <SDL_image.h>
#include <cstdio>
#include <set>
#include <sys/stat.h>

namespace {

// The font that Debian's fonts-dejavu-core installs; the Debian package of the
// game uses it instead of a copy of its own.
const char kSystemFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// stat follows symbolic links, so a link to a folder counts as one; a path that cannot be examined
// is simply not a folder.
bool is_dir(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_file(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A failed search is kept too, so later calls do not look again. The empty working directory
// passed here keeps paths found there relative: the process must not change directory afterwards.
const GameData &game_data() {
    static GameData data;
    static bool known = false;
    if (!known) {
        known = true;
        std::string exe_dir = sys::program_dir();
        data = find_game_data("", exe_dir, kSystemFont);
    }
    return data;
}

// Keyed by the path given to load_image, before the language is applied. load_startup_assets
// empties it, so a new start-up reports afresh.
std::set<std::string> g_reported;  // pictures whose failure was already printed

// Load a PNG and convert it to the display format, or null and what went
// wrong. Pictures beyond the size limits are refused before decoding.
SDL_Surface *load_picture(const char *path, std::string &why) {
    std::string full = asset_path(picture_in_language(path).c_str());
    int w, h;
    why = png_header(full, w, h);
    if (!why.empty()) return nullptr;
    SDL_Surface *loaded = IMG_Load(full.c_str());
    if (!loaded) {
        why = std::string("cannot be decoded: ") + SDL_GetError();
        return nullptr;
    }
    // The decoded surface is freed whether or not the conversion worked; the caller owns just the
    // converted one.
    SDL_Surface *converted = plat_display_format(loaded);
    SDL_FreeSurface(loaded);
    if (!converted) why = std::string("cannot be converted: ") + SDL_GetError();
    return converted;
}

// A sprite sheet's frames, as wide and as many as its row in the picture
// table says.
bool build_sheet(const Pictures &p, SpriteSheet &sheet) {
    SDL_Surface *image = p.image_of(sheet);
    if (!image) return false;
    // The table is indexed by picture id, so its rows must stand in id order.
    const PictureRow &row = kPictureTable[sheet.picture];
    // For a sheet, `a` is the nominal frame width and `b` the number of frames the game draws. A
    // sheet 130 pixels wide with a nominal 40 gives 3 frames: enough for b = 3, refused for b = 4.
    // Extra frames do no harm.
    int nominal = row.a, frames_needed = row.b;
    std::string path = picture_path(sheet.picture);
    sheet.frames = frame_table(image->w, image->h, nominal);
    if (static_cast<int>(sheet.frames.size()) < frames_needed) {
        sys::report("%s holds %d frames of %d pixels; the game draws %d\n", path.c_str(),
                    static_cast<int>(sheet.frames.size()), nominal, frames_needed);
        return false;
    }
    return true;
}

// Every picture start-up loads, in the table's order; false when one the
// game cannot run without is missing (each has been said).
bool load_startup_pictures(Pictures &p) {
    // A missing picture clears this but does not end the loop, so one run names every needed
    // picture that is absent.
    bool ok = true;
    for (const PictureRow &row : kPictureTable) {
        if (row.when != AT_START) continue;
        bool needed = row.need == PICTURE_REQUIRED;
        p.picture[row.id] = needed ? load_needed_image(row.id) : load_image(row.id);
        if (needed && !p.picture[row.id]) ok = false;
    }
    return ok;
}

}  // namespace

// A place counts when it has both a gfx folder and a font; one with pictures but no font is passed
// over. On failure dir and font stay empty, and `looked` still lists each place.
GameData find_game_data(const std::string &cwd, const std::string &exe_dir, const std::string &system_font) {
    // The installed layouts sit beside the program's folder: bin/ next to
    // share/kerbwick, and Debian's games/ next to share/games/kerbwick.
    struct Place {
        std::string dir;
        bool system_font_will_do;
    };
    // An empty cwd must stay empty: adding the slash would turn it into the root of the file
    // system.
    std::vector<Place> places = {{cwd.empty() ? std::string() : cwd + "/", false}};
    if (!exe_dir.empty()) {
        // The prefix is exe_dir without its last part, so exe_dir comes without a trailing slash:
        // "/usr/games" gives "/usr", and then "/usr/share/games/kerbwick/".
        std::string prefix = exe_dir.substr(0, exe_dir.rfind('/') == std::string::npos ? 0 : exe_dir.rfind('/'));
        places.push_back({exe_dir + "/", false});
        places.push_back({prefix + "/share/kerbwick/", false});
        places.push_back({prefix + "/share/games/kerbwick/", true});
    }
    GameData found;
    for (const Place &p : places) {
        if (!found.looked.empty()) found.looked += ", ";
        if (p.dir.empty()) {
            found.looked += sys::working_dir();
        } else {
            found.looked += p.dir.substr(0, p.dir.size() - 1);
        }
        if (!is_dir(p.dir + "gfx")) continue;
        std::string font;
        for (const char *name : {"fonts/verdana.ttf", "fonts/DejaVuSans.ttf"}) {
            if (is_file(p.dir + name)) {
                font = p.dir + name;
                break;
            }
        }
        // The system's font is the last resort, tried where neither bundled name exists and the
        // place allows it.
        if (font.empty() && p.system_font_will_do && is_file(system_font)) font = system_font;
        if (font.empty()) continue;
        found.found = true;
        found.dir = p.dir;
        found.font = font;
        return found;
    }
    return found;
}

// Plain joining works because dir is either empty or ends in a slash. When nothing was found, the
// result is relative to the working directory.
std::string asset_path(const char *relative) { return game_data().dir + relative; }

std::string game_font_path() { return game_data().font; }

// Null fails as well, so callers may pass the result of a load unchecked. A street exactly
// SCREEN_W wide passes.
bool street_wide_enough(SDL_Surface *day_background, const char *path) {
    if (day_background && day_background->w >= SCREEN_W) return true;
    sys::report("%s is narrower than the window; a street must be at least %d pixels long\n", path, SCREEN_W);
    return false;
}

SDL_Surface *load_image(const char *path) {
    if (picture_refused(path)) return nullptr;  // the start-up check has said why
    std::string why;
    SDL_Surface *s = load_picture(path, why);
    // insert().second is true just the first time a path goes in, which keeps a picture asked for
    // repeatedly from printing its line again.
    if (!s && g_reported.insert(path).second) {
        sys::report("Unable to load bitmap: %s %s\n", path, why.c_str());
    }
    return s;
}

// Unlike load_image, this neither asks picture_refused nor remembers the path: each failed call
// prints its line.
SDL_Surface *load_needed_image(const char *path) {
    std::string why;
    SDL_Surface *s = load_picture(path, why);
    if (!s) {
        sys::report("Cannot run: %s %s\n", path, why.c_str());
    }
    return s;
}

SDL_Surface *load_image(PictureId id) { return load_image(picture_path(id).c_str()); }

SDL_Surface *load_needed_image(PictureId id) { return load_needed_image(picture_path(id).c_str()); }

bool street_wide_enough(SDL_Surface *day_background, PictureId id) {
    return street_wide_enough(day_background, picture_path(id).c_str());
}

SDL_Surface *load_window_icon() {
    std::string file = picture_path(PIC_ICON_32);
    // No message here: these two cases return null quietly.
    if (!game_data().found || picture_refused(file)) return nullptr;
    SDL_Surface *icon = IMG_Load(asset_path(file.c_str()).c_str());
    if (!icon) {  // the window keeps the system's icon; play goes on
        sys::report("Unable to load the window icon: %s\n", SDL_GetError());
    }
    return icon;
}

void my_rendertext(SDL_Surface *dst, SDL_Rect src, TTF_Font *font, SDL_Color colour, int x, int y,
                   const char *text) {
    // Empty text leaves early, since SDL_ttf treats text of zero width as an error.
    if (!dst || !font || !text || !text[0]) return;
    // UTF-8: the same letters as Latin-1 for the English texts, which are
    // all ASCII, and every letter a translation uses.
    SDL_Surface *rendered = TTF_RenderUTF8_Solid(font, text, colour);
    if (!rendered) return;
    // `src` may be larger than the rendered text: the clipping rule cuts it to the text's surface.
    draw_image(rendered, &src, dst, x, y);
    SDL_FreeSurface(rendered);
}

// The wait follows the present, so the black is what stands on the window meanwhile. The call
// blocks until the delay ends.
void make_it_blank(SDL_Surface *screen) {
    if (screen) SDL_FillRect(screen, nullptr, 0);
    plat_present(screen);
    report_screen("black");
    plat_delay(1000);
}

ClipRect clip_rect_of(const SDL_Rect &r) { return ClipRect{r.x, r.y, r.w, r.h}; }

// SDL 1.2 rectangles hold 16-bit numbers, x and y signed, w and h unsigned, hence the casts from
// the clipping rule's ints.
SDL_Rect drawn_rect(const Clipped &c) {
    return SDL_Rect{static_cast<Sint16>(c.drawn.x), static_cast<Sint16>(c.drawn.y), static_cast<Uint16>(c.drawn.w),
                    static_cast<Uint16>(c.drawn.h)};
}

namespace {

Clipped clip_onto(SDL_Surface *image, const SDL_Rect *src, int x, int y, ClipRect area) {
    ClipRect part = src ? clip_rect_of(*src) : ClipRect{0, 0, image ? image->w : 0, image ? image->h : 0};
    // Without an image there is no size to cut `part` to, so its place alone is cut to the area.
    // With no `src` either, the part is 0 by 0.
    if (!image) return clip_to_area(part, x, y, area);
    return clip_copy(part, image->w, image->h, x, y, area);
}

}  // namespace

Clipped clip_on_window(SDL_Surface *image, const SDL_Rect *src, int x, int y) {
    return clip_onto(image, src, x, y, WINDOW_AREA);
}

void draw_image(SDL_Surface *image, const SDL_Rect *src, SDL_Surface *target, int x, int y) {
    if (!image || !target) return;
    // The area is the target's own clip rectangle, so a clip set on the surface limits the copy
    // too.
    Clipped c = clip_onto(image, src, x, y, clip_rect_of(target->clip_rect));
    if (c.empty()) return;
    SDL_Rect part = {static_cast<Sint16>(c.part.x), static_cast<Sint16>(c.part.y), static_cast<Uint16>(c.part.w),
                     static_cast<Uint16>(c.part.h)};
    SDL_Rect at = drawn_rect(c);
    // SDL writes the final rectangle back into its destination argument; `at` is a local copy, so
    // callers see nothing of it.
    SDL_BlitSurface(image, &part, target, &at);
}

void draw_image_at(SDL_Surface *image, SDL_Surface *target, int x, int y) { draw_image(image, nullptr, target, x, y); }

SDL_Rect draw_covering(SDL_Surface *image, const SDL_Rect *src, SDL_Surface *screen, SDL_Rect rect) {
    if (!image || !screen) return rect;
    draw_image(image, src, screen, rect.x, rect.y);
    // The answer is cut to the window, not to the screen's clip rectangle, and its size comes from
    // `src`, not from `rect`. A 32-pixel-wide part put at x = -10 gives x = 0 and w = 22.
    return drawn_rect(clip_on_window(image, src, rect.x, rect.y));
}

// w and h must not be negative: the cast to unsigned 16 bits would make 65535 of -1.
void black_box(SDL_Surface *target, int x, int y, int w, int h) {
    if (!target) return;
    SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                  static_cast<Uint16>(h)};
    SDL_FillRect(target, &r, 0);
}

void black_out(SDL_Surface *target) {
    if (target) SDL_FillRect(target, nullptr, 0);
}

// This is the font's recommended distance between lines, not the height of a letter.
int text_line_height(TTF_Font *font) { return font ? TTF_FontLineSkip(font) : 0; }

int text_width(TTF_Font *font, const char *text) {
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, text, &w, &h) != 0) return 0;
    return w;
}

// The test guards both divisions: past it, count is at least 1. A sheet of 130 with a nominal 40
// gives count 3 and width 43, with frames at x = 0, 43 and 86 and one pixel left over at the
// right.
std::vector<SDL_Rect> frame_table(int sheet_w, int sheet_h, int nominal_w) {
    std::vector<SDL_Rect> frames;
    if (nominal_w <= 0 || sheet_w < nominal_w) return frames;
    int count = sheet_w / nominal_w;
    int width = sheet_w / count;
    frames.reserve(count);
    for (int i = 0; i < count; ++i) {
        frames.push_back(SDL_Rect{static_cast<Sint16>(i * width), 0, static_cast<Uint16>(width),
                                  static_cast<Uint16>(sheet_h)});
    }
    return frames;
}

void free_image(SDL_Surface *&image) {
    if (image) SDL_FreeSurface(image);
    image = nullptr;
}

// p.key_colour must be mapped before this is called. Blits then skip the pixels of that value.
void key_picture(Pictures &p, PictureId id) {
    if (kPictureTable[id].key == KEYED && p.picture[id]) SDL_SetColorKey(p.picture[id], SDL_SRCCOLORKEY, p.key_colour);
}

// The loop takes references, so free_image nulls the slots themselves. The frame tables go too, as
// they describe sheets that no longer exist.
void free_pictures(Pictures &p) {
    for (SDL_Surface *&picture : p.picture) free_image(picture);
    for (SpriteSheet *sheet : p.sheets()) sheet->frames.clear();
}

bool game_data_found() {
    const GameData &data = game_data();
    if (!data.found) {
        sys::report("Cannot find the game's pictures and font (gfx/ and fonts/); looked in %s\n", data.looked.c_str());
    }
    return data.found;
}

bool load_startup_assets(GameState &g) {
    g_reported.clear();
    // A fonts/verdana.ttf placed beside the game takes DejaVu's place; one
    // that cannot be opened is reported and DejaVu is used after all.
    const GameData &data = game_data();
    std::string font = data.font;
    g.text_font = open_text_font(font.c_str());
    // The second attempt is made just for a verdana.ttf in the data folder; failure of another
    // font ends start-up below.
    if (!g.text_font && font == asset_path("fonts/verdana.ttf")) {
        std::string dejavu = asset_path("fonts/DejaVuSans.ttf");
        if (!is_file(dejavu)) dejavu = kSystemFont;
        sys::report("fonts/verdana.ttf cannot be opened (%s); using %s\n", TTF_GetError(), dejavu.c_str());
        font = dejavu;
        g.text_font = open_text_font(font.c_str());
    }
    if (!g.text_font) {
        sys::report("Unable to open the font %s\n", font.c_str());
        return false;
    }
    // Opened from whichever file the text font came from in the end. Its result does not decide
    // whether start-up succeeds.
    g.sign_font = open_sign_font(font.c_str());

    if (!load_startup_pictures(g)) return false;
    if (!street_wide_enough(g.bg_day(), PIC_BG_CITY1)) return false;
    bool ok = true;
    // build_sheet stands left of the && so that it runs for each sheet even after one has failed;
    // the other way round, later sheets would be neither cut nor reported.
    for (SpriteSheet *sheet : g.sheets()) ok = build_sheet(g, *sheet) && ok;
    return ok;
}

// The player's picture must be loaded, as its format is read here, so this follows a successful
// load_startup_assets. One mapped value serves all the pictures because they share the display
// format.
void set_colour_keys(GameState &g) {
    g.key_colour = SDL_MapRGB(g.picture[PIC_PLAYER]->format, 255, 66, 255);
    for (const PictureRow &row : kPictureTable) key_picture(g, row.id);
}
