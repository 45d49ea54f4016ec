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
    Chunky word = set_small("PAUSED", 14);
    int top = ink_top(word), px = 2;
    int w = word.w * px, h = (word.h - top) * px;
    chunky(im, word, (PAUSED_PLATE_W - w) / 2, 7, px, top, top + (word.h - top) / 2);
    const char *hint = "P: play on     F1: help";
    int hw = text_width(hint, 11, false);
    print(im, (PAUSED_PLATE_W - hw) / 2, 7 + h + 14, hint, 11, false, Rgb{230, 230, 255});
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

namespace {

// A help card's paper, frame and heading band; the text is the page's.
Image help_paper(const char *heading) {
    const int W = HELP_CARD_W, H = HELP_CARD_H;
    Image im(W, H, kPaper);
    im.frame(0, 0, W, H, kEdge);
    im.frame(1, 1, W - 2, H - 2, kEdge);
    im.frame(3, 3, W - 6, H - 6, kPaperDark);
    // the heading in the title's lettering, on a dark band
    im.rect(4, 4, W - 8, 40, Rgb{16, 18, 34});
    Chunky head = set_small(heading, 12);
    int top = ink_top(head);
    chunky(im, head, (W - head.w * 2) / 2, 12, 2, top, top + (head.h - top) / 2);
    im.rect(4, 44, W - 8, 2, kEdge);
    return im;
}

constexpr double kSize = 12, kHeadingSize = 12;
constexpr int kStep = 15;
constexpr int kFirstLine = 66;

struct Line {
    const char *key, *what;
};

// The cards have two columns; text that runs past its column's end would
// run into the next, or off the card.
constexpr int kColumnGap = 8;
void fits_column(int x, int right_end, const char *text) {
    int end = x < HELP_CARD_W / 2 ? HELP_CARD_W / 2 - kColumnGap : HELP_CARD_W - kColumnGap;
    if (right_end > end) {
        std::printf("the help card's line \"%s\" runs %d pixels past its column\n", text, right_end - end);
        std::exit(1);
    }
}

// A section of keys (or names) and what they do, from row y on.
void key_section(Image &im, int x, int &y, int key_w, const char *title, std::initializer_list<Line> lines) {
    print(im, x, y, title, kHeadingSize, true, kHeading);
    im.rect(x, y + 3, text_width(title, kHeadingSize, true), 1, kHeading);
    y += kStep + 2;
    for (const Line &l : lines) {
        print(im, x + 4, y, l.key, kSize, true, kInk);
        fits_column(x, x + 4 + key_w + print(im, x + 4 + key_w, y, l.what, kSize, false, kInk), l.what);
        y += kStep;
    }
    y += 8;
}

// A section of short paragraphs, each begun with a bullet: a line that
// starts with a capital begins one.
void text_section(Image &im, int x, int &y, const char *title, std::initializer_list<const char *> lines) {
    print(im, x, y, title, kHeadingSize, true, kHeading);
    im.rect(x, y + 3, text_width(title, kHeadingSize, true), 1, kHeading);
    y += kStep + 2;
    for (const char *b : lines) {
        if (b[0] >= 'A' && b[0] <= 'Z') im.rect(x + 4, y - 5, 3, 3, kHeading);
        fits_column(x, x + 12 + print(im, x + 12, y, b, kSize, false, kInk), b);
        y += kStep;
    }
    y += 8;
}

// The card's foot: how to turn the page and close it; the text must end
// above it.
void help_foot(Image &im, const char *foot, int lowest) {
    int cw = text_width(foot, kSize, true);
    print(im, (HELP_CARD_W - cw) / 2, HELP_CARD_H - 14, foot, kSize, true, kHeading);
    if (lowest > HELP_CARD_H - 28) {
        std::printf("the help card is too short for its text (%d of %d rows)\n", lowest, HELP_CARD_H - 28);
        std::exit(1);
    }
}

}  // namespace

Image make_help_card() {
    Image im = help_paper("HOW TO GET BY");
    int left = 16, right = 316;
    int y = kFirstLine;
    key_section(im, left, y, 96, "KEYS",
                {{"Enter or N", "start a game"},
                 {"C", "continue a saved game"},
                 {"Left, Right", "walk; he walks on by himself"},
                 {"Up", "stop and use the door there"},
                 {"Down", "stoop: pick up coins, notes,"},
                 {"", "bottles"},
                 {"Y  N", "buy, say no in a window"},
                 {"Esc", "close a window; on the"},
                 {"", "street it quits the game"},
                 {"P", "pause, and play on"},
                 {"F1", "this card; F1 again: page 2"},
                 {"F11", "fullscreen and back"}});
    key_section(im, left, y, 96, "GAMEPAD",
                {{"D-pad, stick", "as the arrow keys"},
                 {"A", "Enter; Y in a window"},
                 {"B", "N"},
                 {"Start", "pause, and play on"},
                 {"Back+Start", "quit"}});
    int y2 = kFirstLine;
    key_section(im, right, y2, 120, "THE PANEL",
                {{"REST & FOOD", "eat and sleep to fill it"},
                 {"ALCOHOL", "drink to fill it"},
                 {"", "both low: they blink"},
                 {"HIGH, COLLEGE", "your schooling"},
                 {"TICKETS", "a metro ride each"},
                 {"PASS", "a week of free rides"},
                 {"BONES", "5 bottles each, junkyard"},
                 {"CASH", "coins, notes, the money"},
                 {"Days left", "to the next shave, of the"},
                 {"", "rent, of the metro pass"}});
    text_section(im, right, y2, "WHEN IT IS OVER",
                 {"Both meters empty: game over.", "Drunk to death on the bench:", "a new game at once.",
                  "Money above $999,999 wins."});
    help_foot(im, "F1: the first day        Any other key closes this card.", std::max(y, y2));
    return im;
}

Image make_help_card_page2() {
    Image im = help_paper("THE FIRST DAY");
    int left = 16, right = 316;
    int y = kFirstLine;
    text_section(im, left, y, "EAT FIRST",
                 {"Both meters are nearly empty at", "7:00: by 11:00 they are gone.",
                  "The 24 HOUR STORE is a short walk", "left of the jail: its first use",
                  "takes back your bottle (2 coins),", "the next is a meal ($2).",
                  "The SOUP KITCHEN feeds you free", "from 11:00 to 18:00."});
    text_section(im, left, y, "MONEY",
                 {"Ten coins make a note; ten notes", "make $10 of the money (the green",
                  "number). Small prices come out", "of the notes; when they run out",
                  "a ten is broken.", "Down picks up coins, notes and", "bottles; stores pay 2 coins",
                  "for each empty bottle."});
    int y2 = kFirstLine;
    text_section(im, right, y2, "THE STREET",
                 {"Unshaven, any policeman arrests", "you: a second of black and you",
                  "are back at the jail door.", "The BARBER SHOP in Korso shaves",
                  "you for 4 days ($4). The metro", "takes you there: Up at the box",
                  "of the route map that names it.", "Robbers take all your notes; the",
                  "tax man (Espoo, Kulosaari) all", "your money."});
    text_section(im, right, y2, "DAYS AND NIGHTS",
                 {"Sleep in a hotel ($2, 20:00-4:00)", "or a home you rent by the week.",
                  "Work and school want you shaved,", "sober and there at the sign's hour.",
                  "A door that cannot serve you", "(closed, too dear) does nothing."});
    help_foot(im, "F1: the keys        Any other key closes this card.", std::max(y, y2));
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
    int x = 372 - w / 2, y = TITLE_KEYS_Y;
    int bottom = std::max(378, y + h);
    if (x < TITLE_KEYS_X || x + w > TITLE_KEYS_X + TITLE_KEYS_W || bottom > TITLE_KEYS_Y + TITLE_KEYS_H) {
        std::printf("the title's key board (%d, %d, %d x %d) leaves its picture\n", x, y, w, bottom - y);
        std::exit(1);
    }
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
