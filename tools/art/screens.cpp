// The pictures of a paused game, the help card's paper and the title's menu:
// lettering in the title's chunky style (a bold outline font set small
// and blown up into whole pixels), and the card's small print set without
// smoothing, as the game sets its own texts.
#include "screens.h"

#include "tables/tr.h"

#include "tables/pause_layout.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace art {
namespace {

const Rgb kPaper{236, 230, 208}, kPaperDark{214, 206, 180}, kEdge{60, 50, 40};
const Rgb kGold{255, 220, 90}, kOrange{240, 150, 40}, kShadow{120, 30, 20};

// A highlighted line (the title's menu, the kept games' list): a gold bar
// with the title lettering's edges.
Image highlight_bar(int w, int h) {
    Image im(w, h, kGold);
    im.rect(0, h - 3, w, 3, kOrange);
    im.frame(0, 0, w, h, kShadow);
    return im;
}

// Sets `text` in DejaVu Sans at `size` pixels, unsmoothed, its baseline at
// y; returns the width it took.
int print(Image &im, int x, int y, const char *text, double size, bool bold, Rgb c) {
    im.flush();
    cairo_t *cr = cairo_create(im.surface());
    cairo_font_options_t *fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, fo);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    cairo_font_options_destroy(fo);
    cairo_destroy(cr);
    im.dirty();
    return static_cast<int>(ext.x_advance + 0.5);
}

int text_width(const char *text, double size, bool bold) {
    Image probe(8, 8, Rgb{0, 0, 0});
    return print(probe, 0, -100, text, size, bold, Rgb{0, 0, 0});
}

// The title's lettering: the text set small in bold, every pixel of it blown
// up into a square of `px`, gold over orange with a dark red shadow.
struct Chunky {
    Image small;
    int w = 0, h = 0;  // the ink's size in small pixels
};

Chunky set_small(const char *text, double size) {
    Chunky c{Image(200, 28, Rgb{0, 0, 0})};
    print(c.small, 1, 22, text, size, true, Rgb{255, 255, 255});
    for (int y = 0; y < c.small.h(); ++y)
        for (int x = 0; x < c.small.w(); ++x)
            if (c.small.get(x, y).r > 128) {
                c.w = std::max(c.w, x + 1);
                c.h = std::max(c.h, y + 1);
            }
    return c;
}

// Draws the lettering with its top-left ink corner near (x, y); rows above
// `split` (in small pixels) are gold, the rest orange.
void chunky(Image &im, const Chunky &c, int x, int y, int px, int top, int split) {
    for (int pass = 0; pass < 2; ++pass)
        for (int sy = top; sy < c.h; ++sy)
            for (int sx = 0; sx < c.w; ++sx) {
                if (c.small.get(sx, sy).r <= 128) continue;
                int X = x + sx * px, Y = y + (sy - top) * px;
                if (pass == 0)
                    im.rect(X + px, Y + px, px, px, kShadow);
                else
                    im.rect(X, Y, px, px, sy < split ? kGold : kOrange);
            }
}

// The first row of ink, in small pixels.
int ink_top(const Chunky &c) {
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            if (c.small.get(x, y).r > 128) return y;
    return 0;
}

}  // namespace

Image make_paused_plate(bool classic_line) {
    Image im(PAUSED_PLATE_W, PAUSED_PLATE_H, Rgb{16, 18, 34});
    im.frame(0, 0, PAUSED_PLATE_W, PAUSED_PLATE_H, Rgb{8, 8, 14});
    im.frame(1, 1, PAUSED_PLATE_W - 2, PAUSED_PLATE_H - 2, kOrange);
    im.frame(3, 3, PAUSED_PLATE_W - 6, PAUSED_PLATE_H - 6, kShadow);
    // TRANSLATORS: the pause plate's word, in big chunky letters; at most 9 or so
    const char *paused = classic_line ? "PAUSED" : tr("PAUSED");
    Chunky word = set_small(paused, 14);
    int top = ink_top(word), px = 2;
    int w = word.w * px, h = (word.h - top) * px;
    // The game letters the keys' line under the word, the tallest of its
    // letters reaching 10 rows above its baseline; the word and its shadow
    // end above that, and inside the plate's frames.
    if (PAUSED_WORD_Y + h + px > PAUSED_HINT_BASELINE - 10 || w + px > PAUSED_PLATE_W - 12) {
        std::printf("the pause plate's word \"%s\" leaves its room over the keys' line\n", paused);
        std::exit(1);
    }
    chunky(im, word, (PAUSED_PLATE_W - w) / 2, PAUSED_WORD_Y, px, top, top + (word.h - top) / 2);
    if (classic_line) {  // classic mode is English, with the keys it always had
        const char *hint = "P: play on     F1: help";
        int hw = text_width(hint, PAUSED_HINT_POINTS, false);
        print(im, (PAUSED_PLATE_W - hw) / 2, PAUSED_HINT_BASELINE, hint, PAUSED_HINT_POINTS, false,
              Rgb{230, 230, 255});
    }
    return im;
}

// The plate a caption is written on: the paused plate's colours, one long
// strip that the game cuts to the words and closes with its right end.
Image make_caption_plate() {
    Image im(CAPTION_PLATE_W, CAPTION_PLATE_H, Rgb{16, 18, 34});
    im.frame(0, 0, CAPTION_PLATE_W, CAPTION_PLATE_H, Rgb{8, 8, 14});
    im.frame(1, 1, CAPTION_PLATE_W - 2, CAPTION_PLATE_H - 2, kOrange);
    im.frame(3, 3, CAPTION_PLATE_W - 6, CAPTION_PLATE_H - 6, kShadow);
    return im;
}

Image make_help_card() {
    const int W = HELP_CARD_W, H = HELP_CARD_H;
    Image im(W, H, kPaper);
    im.frame(0, 0, W, H, kEdge);
    im.frame(1, 1, W - 2, H - 2, kEdge);
    im.frame(3, 3, W - 6, H - 6, kPaperDark);
    im.rect(4, 4, W - 8, 40, Rgb{16, 18, 34});  // the heading's band
    im.rect(4, 44, W - 8, 2, kEdge);
    return im;
}

Image make_title_menu() {
    // A board bolted to the lamp post by two clamps, in the plates' colours;
    // the game writes the lines on it at run time (in the player's language)
    // and cuts it to as many rows as it has lines.
    const int W = TITLE_MENU_W, H = TITLE_MENU_H, clamp = 4;
    Image im(W, H, kKey);
    const int top = clamp, bottom = H - clamp;  // the board's own rows
    im.rect(0, top, W, bottom - top, Rgb{16, 18, 34});
    im.frame(0, top, W, bottom - top, Rgb{8, 8, 14});
    im.frame(1, top + 1, W - 2, bottom - top - 2, kOrange);
    im.frame(3, top + 3, W - 6, bottom - top - 6, kShadow);
    if (TITLE_MENU_HEAD < top + 6 || TITLE_MENU_FOOT < clamp + 6) {
        std::printf("the title menu's head or foot cuts through its frames\n");
        std::exit(1);
    }
    // the clamps round the post, over the board's top and bottom edges
    const Rgb metal{92, 98, 108}, metal_d{48, 52, 60}, bolt{150, 156, 166};
    const int cx = TITLE_MENU_POST_X - TITLE_MENU_X - 3, cw = TITLE_MENU_POST_W + 6;
    for (int y0 : {0, bottom - 3}) {
        im.rect(cx, y0, cw, clamp + 3, metal);
        im.rect(cx, y0 + clamp + 2, cw, 1, metal_d);
        im.rect(cx + 1, y0 + 1, cw - 2, 1, bolt);
        im.rect(cx + cw / 2 - 1, y0 + 3, 2, 2, metal_d);  // the bolt
    }
    return im;
}

Image make_title_menu_mark() { return highlight_bar(TITLE_MENU_MARK_W, TITLE_MENU_ROW_H); }

namespace {

const Rgb kNight{16, 18, 34}, kNightEdge{8, 8, 14};

// A plate in the paused plate's colours: dark, rimmed orange and red.
void plate(Image &im, int x, int y, int w, int h) {
    im.rect(x, y, w, h, kNight);
    im.frame(x, y, w, h, kNightEdge);
    im.frame(x + 1, y + 1, w - 2, h - 2, kOrange);
    im.frame(x + 3, y + 3, w - 6, h - 6, kShadow);
}

}  // namespace

Image make_kept_board() {
    Image im(640, 480, Rgb{6, 7, 14});
    plate(im, 0, 0, 640, 480);
    // the heading's band, as the help card's
    im.rect(4, KEPT_HEAD_Y, 632, KEPT_HEAD_H, Rgb{26, 28, 52});
    im.rect(4, KEPT_HEAD_Y + KEPT_HEAD_H, 632, 2, kShadow);
    // the rows, every other one a shade lighter, under a rule for the columns' names
    im.rect(KEPT_ROWS_X, KEPT_ROWS_Y - 3, KEPT_ROW_W, 1, kOrange);
    for (int i = 0; i < KEPT_ROWS; ++i)
        im.rect(KEPT_ROWS_X, KEPT_ROWS_Y + i * KEPT_ROW_H, KEPT_ROW_W, KEPT_ROW_H,
                i % 2 ? Rgb{20, 22, 40} : Rgb{28, 31, 54});
    im.rect(KEPT_ROWS_X, KEPT_ROWS_Y + KEPT_ROWS * KEPT_ROW_H + 2, KEPT_ROW_W, 1, kOrange);
    // the foot: the buttons stand on a darker strip
    im.rect(4, KEPT_BUTTONS_Y - 6, 632, KEPT_BUTTON_H + 12, Rgb{10, 11, 22});
    return im;
}

Image make_kept_row_mark() { return highlight_bar(KEPT_ROW_W, KEPT_ROW_H); }

Image make_kept_button(bool marked) {
    Image im(KEPT_BUTTON_W, KEPT_BUTTON_H, marked ? kGold : Rgb{34, 37, 64});
    im.frame(0, 0, KEPT_BUTTON_W, KEPT_BUTTON_H, kNightEdge);
    im.frame(1, 1, KEPT_BUTTON_W - 2, KEPT_BUTTON_H - 2, marked ? kOrange : Rgb{70, 74, 110});
    im.rect(2, KEPT_BUTTON_H - 4, KEPT_BUTTON_W - 4, 2, marked ? kOrange : Rgb{24, 26, 46});
    return im;
}

Image make_kept_ask() {
    Image im(KEPT_ASK_W, KEPT_ASK_H, kNight);
    plate(im, 0, 0, KEPT_ASK_W, KEPT_ASK_H);
    im.rect(4, 4, KEPT_ASK_W - 8, 28, Rgb{26, 28, 52});
    im.rect(4, 32, KEPT_ASK_W - 8, 2, kShadow);
    return im;
}

}  // namespace art
