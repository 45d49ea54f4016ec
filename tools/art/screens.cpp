// The pictures of a paused game and of the help card, and the title's key
// hints: lettering in the title's chunky style (a bold outline font set small
// and blown up into whole pixels), and the card's small print set without
// smoothing, as the game sets its own texts.
#include "screens.h"

#include "shell/pause_layout.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace art {
namespace {

const Rgb kInk{44, 36, 30}, kPaper{236, 230, 208}, kPaperDark{214, 206, 180}, kEdge{60, 50, 40};
const Rgb kHeading{122, 40, 26};
const Rgb kGold{255, 220, 90}, kOrange{240, 150, 40}, kShadow{120, 30, 20};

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

Image make_paused_plate() {
    Image im(PAUSED_PLATE_W, PAUSED_PLATE_H, Rgb{16, 18, 34});
    im.frame(0, 0, PAUSED_PLATE_W, PAUSED_PLATE_H, Rgb{8, 8, 14});
    im.frame(1, 1, PAUSED_PLATE_W - 2, PAUSED_PLATE_H - 2, kOrange);
    im.frame(3, 3, PAUSED_PLATE_W - 6, PAUSED_PLATE_H - 6, kShadow);
    Chunky word = set_small("PAUSED", 15);
    int top = ink_top(word), px = 3;
    int w = word.w * px, h = (word.h - top) * px;
    chunky(im, word, (PAUSED_PLATE_W - w) / 2, 9, px, top, top + (word.h - top) / 2);
    const char *hint = "P: play on      F1: help";
    int hw = text_width(hint, 11, false);
    print(im, (PAUSED_PLATE_W - hw) / 2, 9 + h + 18, hint, 11, false, Rgb{230, 230, 255});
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
    // the heading in the title's lettering, on a dark band
    im.rect(4, 4, W - 8, 40, Rgb{16, 18, 34});
    Chunky head = set_small("HOW TO GET BY", 12);
    int top = ink_top(head);
    chunky(im, head, (W - head.w * 2) / 2, 12, 2, top, top + (head.h - top) / 2);
    im.rect(4, 44, W - 8, 2, kEdge);

    struct Line {
        const char *key, *what;
    };
    const double size = 12, heading = 12;
    const int step = 15;
    auto section = [&](int x, int &y, int key_w, const char *title, std::initializer_list<Line> lines) {
        print(im, x, y, title, heading, true, kHeading);
        im.rect(x, y + 3, text_width(title, heading, true), 1, kHeading);
        y += step + 2;
        for (const Line &l : lines) {
            print(im, x + 4, y, l.key, size, true, kInk);
            print(im, x + 4 + key_w, y, l.what, size, false, kInk);
            y += step;
        }
        y += 8;
    };
    int left = 16, right = 316;
    int y = 66;
    section(left, y, 96, "KEYS",
            {{"Left, Right", "walk; he walks on by himself"},
             {"Up", "stop and use the door there"},
             {"Down", "stoop: pick up coins, notes,"},
             {"", "bottles"},
             {"Y  N  Esc", "buy, say no, close a window"},
             {"P", "pause, and play on"},
             {"F1", "this card"},
             {"F11", "fullscreen and back"},
             {"Esc", "quit"}});
    section(left, y, 96, "GAMEPAD",
            {{"D-pad, stick", "as the arrow keys"},
             {"A", "Enter; Y in a window"},
             {"B", "N"},
             {"Start", "pause, and play on"},
             {"Back+Start", "quit"}});
    int y2 = 66;
    section(right, y2, 120, "THE PANEL",
            {{"REST & FOOD", "eat and sleep to fill it"},
             {"ALCOHOL", "drink to fill it"},
             {"HIGH, COLLEGE", "your schooling"},
             {"TICKETS", "a metro ride each"},
             {"PASS", "a week of free rides"},
             {"BONES", "5 bottles each, junkyard"},
             {"Days left", "to the next shave, of the"},
             {"", "rent, of the metro pass"}});
    print(im, right, y2, "TO GET BY", heading, true, kHeading);
    im.rect(right, y2 + 3, text_width("TO GET BY", heading, true), 1, kHeading);
    y2 += step + 2;
    const char *basics[] = {
        "Eat or drink before both meters",
        "run out, or the game is over.",
        "Sleep somewhere: a hotel, or a home",
        "you rent.",
        "Unshaven, any policeman arrests you;",
        "the barber shaves you.",
        "Work and school want you shaved,",
        "sober and there at the sign's hour.",
        "The signs tell opening hours and prices.",
        "A door that cannot serve you (closed,",
        "or too dear) does nothing.",
        "Money above $999,999 wins.",
    };
    for (const char *b : basics) {
        bool first = b[0] >= 'A' && b[0] <= 'Z';
        if (first) im.rect(right + 4, y2 - 5, 3, 3, kHeading);
        print(im, right + 12, y2, b, size, false, kInk);
        y2 += step;
    }
    const char *close = "Any key closes this card.";
    int cw = text_width(close, size, true);
    print(im, (W - cw) / 2, H - 14, close, size, true, kHeading);
    if (std::max(y, y2) > H - 28) {
        std::printf("the help card is too short for its text (%d of %d rows)\n", std::max(y, y2), H - 28);
        std::exit(1);
    }
    return im;
}

void draw_title_keys(Image &im) {
    // A sandwich board on the pavement between the bench and the lamp, in
    // the title's lettering and the plate's colours; the title's texts above
    // it stay as they are.
    const char *lines[] = {"ENTER: play", "F1: help"};
    const int px = 2, pad = 8, gap = 4;
    Chunky c[2] = {set_small(lines[0], 11), set_small(lines[1], 11)};
    int top = std::min(ink_top(c[0]), ink_top(c[1]));
    int line_h = (std::max(c[0].h, c[1].h) - top) * px;
    int w = std::max(c[0].w, c[1].w) * px + 2 * pad + px, h = 2 * line_h + gap + 2 * pad + px;
    // below the dark band that holds the title's texts (down to y 310)
    int x = 372 - w / 2, y = 314;
    Rgb post{40, 44, 50};
    im.rect(x + 12, y + h, 4, 378 - y - h, post);  // its legs, down to the kerb
    im.rect(x + w - 16, y + h, 4, 378 - y - h, post);
    im.rect(x, y, w, h, Rgb{16, 18, 34});
    im.frame(x, y, w, h, Rgb{8, 8, 14});
    im.frame(x + 1, y + 1, w - 2, h - 2, kOrange);
    im.frame(x + 3, y + 3, w - 6, h - 6, kShadow);
    for (int i = 0; i < 2; ++i)
        chunky(im, c[i], x + pad, y + pad + i * (line_h + gap), px, top, top + (c[i].h - top) / 2);
}

}  // namespace art
