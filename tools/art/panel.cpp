#include "panel.h"

#include "tables/tr.h"

#include "layout.h"
#include "letters.h"
#include "screens.h"
#include "tables/pause_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace art {
namespace {

const Rgb kBlack{0, 0, 0};

// The meters are light bars on the panel's black, each with a lit rim along
// its top and a black gap under it. The bars are pale enough for the black
// labels over them, and the meters' cells dark enough to stand out from them
// at a glance, yet light enough that the labels still read over the cells.
const Rgb kTrack{246, 247, 240};
const Rgb kTrackRim{118, 136, 178};

}  // namespace

// The gap under each bar is the panel's own black, so that the black box
// the game puts between HIGH and COLLEGE, as high as the bar's face, parts
// the top bar in two: the HIGH bar and the COLLEGE bar.
Image make_eraser(int w, int h, bool meter) {
    Image im(w, h, meter ? kTrack : kBlack);
    if (meter) {
        im.hline(0, w, 0, kTrackRim);
        im.hline(0, w, h - 1, kBlack);
    }
    return im;
}

namespace {

const Rgb kBevelLight{118, 136, 178};
const Rgb kBevelDark{42, 52, 80};
const Rgb kCaptionBar{28, 34, 54};
const Rgb kCaption{176, 192, 226};

// A two-pixel groove: dark above and left, light below and right.
void groove_h(Image &p, int x0, int x1, int y) {
    p.hline(x0, x1, y, kBevelDark);
    p.hline(x0, x1, y + 1, kBevelLight);
}

void groove_v(Image &p, int x, int y0, int y1) {
    p.vline(x, y0, y1, kBevelDark);
    p.vline(x + 1, y0, y1, kBevelLight);
}

// A caption on a slate bar, in the gaps the game never paints.
void caption_bar(Image &p, int x0, int x1, int y0, int y1) {
    p.rect(x0, y0, x1 - x0, y1 - y0, kCaptionBar);
    p.hline(x0, x1, y1 - 1, kBevelDark);
}

void caption(Image &p, int x, int y, const char *text) { draw_letters(p, x, y, text, 1, kCaption); }

void caption_centred(Image &p, int mid, int y, const char *text) {
    caption(p, mid - letters_width(text, 1) / 2, y, text);
}

// A number cell: the black box the game wipes a number with, sunk into the
// panel by a frame round it (shade above and left, light below and right),
// so that an empty one reads as a display waiting for its number.
void number_cell(Image &p, const PanelBox &b) {
    int x0 = b.x - 1, y0 = b.y - 1, x1 = b.x + b.w, y1 = b.y + b.h;
    p.rect(b.x, b.y, b.w, b.h, kBlack);
    p.hline(x0, x1 + 1, y0, kBevelDark);
    p.vline(x0, y0, y1 + 1, kBevelDark);
    p.hline(x0 + 1, x1 + 1, y1, kBevelLight);
    p.vline(x1, y0 + 1, y1 + 1, kBevelLight);
}

// A round clock face beside the day and hour.
void clock_face(Image &p, int cx, int cy) {
    p.ellipse(cx, cy, 11, 11, kBevelLight);
    p.ellipse(cx, cy, 9, 9, Rgb{232, 228, 206});
    for (int k = 0; k < 12; ++k) {
        double a = k * M_PI / 6;
        int x = cx + static_cast<int>(std::lround(7 * std::sin(a))), y = cy - static_cast<int>(std::lround(7 * std::cos(a)));
        p.set(x, y, Rgb{70, 70, 80});
    }
    p.line(cx, cy, cx, cy - 6, Rgb{30, 30, 40});
    p.line(cx, cy, cx + 4, cy + 2, Rgb{30, 30, 40});
    p.set(cx, cy, Rgb{200, 50, 40});
}

// The game's name on a brass plate in the free lower middle.
void name_plate(Image &p, int x0, int y0, int x1, int y1) {
    Rgb brass{164, 128, 62}, brass_l{214, 180, 104}, brass_d{96, 70, 34}, engraved{70, 48, 22};
    p.rect(x0, y0, x1 - x0, y1 - y0, brass_d);
    p.rect(x0, y0, x1 - x0 - 1, y1 - y0 - 1, brass_l);
    p.rect(x0 + 1, y0 + 1, x1 - x0 - 2, y1 - y0 - 2, brass);
    for (int x : {x0 + 4, x1 - 7})
        for (int y : {y0 + 4, y1 - 7}) {  // screws
            p.rect(x, y, 3, 3, brass_d);
            p.set(x, y, brass_l);
        }
    const char *name = "KERBWICK", *sub = "RIZIDADURI";
    int mid = (x0 + x1) / 2;
    int nw = letters_width(name, 3);
    draw_letters(p, mid - nw / 2 + 1, y0 + 8, name, 3, brass_l);  // the engraving's lit lower edge
    draw_letters(p, mid - nw / 2, y0 + 7, name, 3, engraved);
    int sw = letters_width(sub, 1);
    draw_letters(p, mid - sw / 2, y0 + 7 + 3 * LETTER_H + 5, sub, 1, engraved);
}

}  // namespace

// The panel is black wherever the game writes white text or wipes with a
// black box, and the meter block is light for the black labels; the frames,
// captions and the plate stay in the gaps that no repaint touches.
Image make_status_panel() {
    Image p(PANEL_W, PANEL_H, kBlack);
    // captions over the pocket rows and the clock
    caption_bar(p, 0, PANEL_W, 0, 15);
    // TRANSLATORS: the panel's captions, in small 5 x 7 capitals (6 px a letter): over the tickets, at most 120 px
    caption(p, PANEL_TICKETS.x, 4, trc("panel", "TICKETS"));
    // TRANSLATORS: panel caption over the bones, at most 100 px
    caption(p, PANEL_BONES.x, 4, trc("panel", "BONES"));
    // TRANSLATORS: panel caption over the bottles, at most 150 px
    caption(p, PANEL_BOTTLES.x, 4, trc("panel", "BOTTLES"));
    // TRANSLATORS: panel caption over the clock, at most 60 px
    caption_centred(p, 574, 4, trc("panel", "TIME"));
    // the bottle count above five, in a number cell cut into the header
    // after "X", as the panel's other numbers sit in theirs
    const PanelBox &count = PANEL_BOTTLE_COUNT_BOX, &count_top = PANEL_BOTTLE_COUNT_TOP;
    number_cell(p, {count.x, count_top.y, count.w, count.y + count.h - count_top.y});
    caption(p, count.x - 14, 4, "X");

    // pockets and meters on the left, the countdowns under them
    p.hline(0, 259, 46, kBevelDark);  // over the meters: each bar brings its own lit rim
    Image track = make_eraser(CLEAR4_W, CLEAR4_H, true);
    for (const IconRow &meter : {PANEL_EDUCATION, PANEL_ENERGY, PANEL_ALCOHOL}) p.blit(track, meter.x, meter.y);
    const PanelBox &slot = PANEL_EDUCATION_SLOT;  // between HIGH and COLLEGE
    p.rect(slot.x, slot.y, slot.w, slot.h, kBlack);
    for (const PanelCountdown *c : {&PANEL_SHAVE_COUNTDOWN, &PANEL_RENT_COUNTDOWN, &PANEL_TICKET_COUNTDOWN})
        number_cell(p, c->box);
    groove_h(p, 0, 259, 96);
    groove_h(p, 0, 259, 162);
    groove_v(p, 259, 15, 164);

    // the wallet: bottles, coins, notes and money; the clock beside it
    groove_v(p, 507, 21, 105);  // below the bottle count
    groove_h(p, 261, PANEL_W, 103);
    // TRANSLATORS: panel caption over the coins and notes; a dotted rule follows at x 310: at most 29 px (5 letters)
    caption(p, PANEL_COINS.x, 37, trc("panel", "CASH"));
    for (int x = 310; x < 490; x += 4) p.set(x, 40, kBevelDark);  // a dotted rule after the caption
    clock_face(p, 566, 30);
    number_cell(p, {PANEL_DAY_TOP.x, PANEL_DAY_TOP.y, PANEL_DAY_BOX.w, PANEL_DAY_BOX.y + PANEL_DAY_BOX.h - PANEL_DAY_TOP.y});

    // slots for the week ticket and the big bag, side by side, framed
    const PanelBox &pass = PANEL_WEEK_TICKET_SLOT, &bag = PANEL_BAG_SLOT;
    int fx0 = pass.x - 3, fy0 = pass.y - 3, mid = pass.x + pass.w + 1, fx1 = bag.x + bag.w + 1;
    // TRANSLATORS: panel caption over the week ticket's slot (41 px): at most 5 letters
    caption_centred(p, (pass.x - 1 + mid) / 2, 122, trc("panel", "PASS"));
    // TRANSLATORS: panel caption over the big bag's slot (41 px): at most 5 letters
    caption_centred(p, (bag.x + fx1) / 2, 122, trc("panel", "BAG"));
    p.rect(fx0, fy0, fx1 + 2 - fx0, 2, kBevelDark);
    p.rect(fx0, fy0, 2, PANEL_H - fy0, kBevelDark);
    p.rect(mid, fy0, 1, PANEL_H - fy0, kBevelDark);
    p.rect(mid + 1, fy0, 1, PANEL_H - fy0, kBevelLight);
    p.rect(fx1, fy0, 2, PANEL_H - fy0, kBevelLight);
    p.rect(fx0, PANEL_H - 1, fx1 + 2 - fx0, 1, kBevelLight);

    name_plate(p, PANEL_NAME_PLATE.x, PANEL_NAME_PLATE.y, PANEL_NAME_PLATE.x + PANEL_NAME_PLATE.w,
               PANEL_NAME_PLATE.y + PANEL_NAME_PLATE.h);
    return p;
}

Image make_coin_icon() {
    Image im(COIN_ICON_W, COIN_ICON_H, kKey);
    im.ellipse(6, 6, 5, 5, {150, 110, 20});
    im.ellipse(6, 6, 4, 4, {236, 196, 60});
    im.rect(5, 3, 2, 6, {180, 140, 30});
    im.set(4, 3, {255, 240, 150});
    return im;
}

Image make_buck_icon() {
    Image im(BUCK_ICON_W, BUCK_ICON_H, kKey);
    im.rect(0, 1, 18, 10, {40, 110, 50});
    im.rect(1, 2, 16, 8, {130, 200, 120});
    im.ellipse(9, 6, 3, 3, {40, 110, 50});
    im.set(9, 6, {200, 240, 190});
    im.rect(2, 3, 2, 2, {40, 110, 50});
    im.rect(14, 7, 2, 2, {40, 110, 50});
    return im;
}

Image make_bottle_icon() {
    Image im(BOTTLE_ICON_W, BOTTLE_ICON_H, kKey);
    im.rect(5, 0, 2, 1, {200, 160, 60});
    im.rect(5, 1, 2, 3, {50, 150, 70});
    im.rect(3, 4, 6, 8, {50, 150, 70});
    im.rect(4, 5, 1, 5, {150, 220, 160});
    im.rect(3, 7, 6, 2, {230, 220, 180});
    return im;
}

Image make_bone_icon() {
    Image im(BONE_ICON_W, BONE_ICON_H, kBlack);
    Rgb bone{236, 228, 200}, shade{190, 180, 150};
    im.line(4, 15, 13, 4, bone, 3);
    im.ellipse(3, 15, 2, 2, bone);
    im.ellipse(5, 17, 2, 2, bone);
    im.ellipse(12, 2, 2, 2, bone);
    im.ellipse(15, 4, 2, 2, bone);
    im.line(6, 15, 14, 6, shade);
    return im;
}

Image make_ticket_icon() {
    Image im(TICKET_ICON_W, TICKET_ICON_H, kBlack);
    im.rect(0, 0, 12, 18, {230, 200, 80});
    im.frame(0, 0, 12, 18, {160, 120, 30});
    im.rect(2, 3, 8, 2, {40, 90, 170});
    im.rect(2, 8, 8, 1, {120, 90, 30});
    im.rect(2, 11, 6, 1, {120, 90, 30});
    im.set(0, 14, kBlack);
    im.set(11, 14, kBlack);
    return im;
}

// A meter's unit is a cell in the meter's own colour: green for rest and
// food, beer amber for alcohol, school blue for HIGH and gown purple for
// COLLEGE, all four equally dark against the bar. Lit along the top and
// shaded at the foot, where a notch of the bar's face parts it from the next
// cell below the labels' letters; the rim and the gap of the bar run on over
// it.
Image make_meter_icon(int which) {
    int w = which == 2 ? HIGH_ICON_W : which == 3 ? COLLEGE_ICON_W : METER_ICON_W;
    Image im(w, METER_ICON_H, kTrack);
    Rgb fill, lit, foot;
    switch (which) {
    case 0: fill = {64, 153, 61}; lit = {116, 190, 110}; foot = {38, 104, 40}; break;    // rest and food
    case 1: fill = {196, 116, 24}; lit = {234, 166, 66}; foot = {132, 74, 14}; break;    // alcohol
    case 2: fill = {69, 137, 215}; lit = {128, 176, 234}; foot = {40, 84, 156}; break;   // high school
    default: fill = {168, 107, 222}; lit = {200, 158, 240}; foot = {108, 62, 160}; break; // college
    }
    im.hline(0, w, 0, kTrackRim);
    im.rect(0, 1, w, METER_ICON_H - 2, fill);
    im.hline(0, w, 1, lit);
    im.rect(0, METER_ICON_H - 3, w, 2, foot);
    im.rect(w - 1, METER_ICON_H - 3, 1, 2, kTrack);  // the notch
    im.hline(0, w, METER_ICON_H - 1, kBlack);
    return im;
}

Image make_street_coin() {
    Image im(ITEM_W, COIN_H, kKey);
    int cy = GROUND_Y - COIN_Y + 2;  // lying on the sidewalk just in front of the feet line
    im.ellipse(PICK_DX, cy, 7, 3, {150, 110, 20});
    im.ellipse(PICK_DX, cy - 1, 6, 2, {240, 200, 70});
    im.rect(PICK_DX - 3, cy - 2, 2, 1, {255, 246, 180});
    return im;
}

Image make_street_buck() {
    Image im(ITEM_W, COIN_H, kKey);
    int y = GROUND_Y - COIN_Y - 2;
    im.rect(PICK_DX - 12, y, 24, 7, {40, 110, 50});
    im.rect(PICK_DX - 11, y + 1, 22, 5, {140, 206, 130});
    im.ellipse(PICK_DX, y + 3, 3, 2, {40, 110, 50});
    im.rect(PICK_DX - 9, y + 2, 2, 2, {40, 110, 50});
    return im;
}

Image make_street_bottle() {
    Image im(ITEM_W, BOTTLE_H, kKey);
    int y = GROUND_Y - BOTTLE_Y - 4;  // lying on its side
    Rgb g{40, 140, 70}, l{150, 220, 160}, label{230, 220, 180};
    im.rect(PICK_DX - 14, y, 20, 9, g);
    im.rect(PICK_DX + 6, y + 2, 6, 5, g);
    im.rect(PICK_DX + 12, y + 2, 2, 5, {200, 160, 60});
    im.rect(PICK_DX - 12, y + 1, 14, 2, l);
    im.rect(PICK_DX - 8, y + 3, 8, 5, label);
    return im;
}

Image make_message_window(const Fonts &fonts) {
    // The longest lines must fit inside, with the frame to spare.
    const char *lines[] = {
        "Our policy strictly prohibits selling valuable stuff to ",
        "As you walked in the bar, you spotted urvo and heikku",
        "customers? For $40 you can travel free through the",
        "You spent your time more with Harmakki than in ",
    };
    for (const char *s : lines)
        if (10 + fonts.text(s).w > MESSAGE_WINDOW_W - 6) {
            std::printf("message window too narrow for \"%s\"\n", s);
            std::exit(1);
        }
    Rgb paper{236, 230, 208}, paper_d{214, 206, 180}, edge{60, 50, 40}, title{206, 196, 160};
    Image im(MESSAGE_WINDOW_W, MESSAGE_WINDOW_H, paper);
    im.frame(0, 0, MESSAGE_WINDOW_W, MESSAGE_WINDOW_H, edge);
    im.frame(1, 1, MESSAGE_WINDOW_W - 2, MESSAGE_WINDOW_H - 2, edge);
    im.frame(3, 3, MESSAGE_WINDOW_W - 6, MESSAGE_WINDOW_H - 6, paper_d);
    im.rect(4, 8, MESSAGE_WINDOW_W - 8, 28, title);
    im.rect(4, 36, MESSAGE_WINDOW_W - 8, 2, edge);
    for (int x = 10; x < 110; x += 8) im.rect(x, 20, 4, 4, paper_d);  // rivets of the title bar
    for (int x = MESSAGE_WINDOW_W - 20; x > MESSAGE_WINDOW_W - 60; x -= 8) im.rect(x, 20, 4, 4, paper_d);
    im.rect(4, 128, MESSAGE_WINDOW_W - 8, 1, paper_d);
    return im;
}

// The bought things show as cards: at home in the panel's slots and on the
// message window's paper alike.
static Image item_card() {
    Image im(OFFER_PICTURE_W, OFFER_PICTURE_H, Rgb{30, 36, 58});
    im.frame(0, 0, OFFER_PICTURE_W, OFFER_PICTURE_H, kBevelLight);
    im.frame(1, 1, OFFER_PICTURE_W - 2, OFFER_PICTURE_H - 2, kBevelDark);
    return im;
}

Image make_megabag() {
    Image im = item_card();
    Rgb bag{240, 240, 246}, fold{200, 204, 220}, print{210, 40, 40};
    im.rect(6, 10, 28, 28, bag);
    im.rect(6, 10, 2, 28, fold);
    im.rect(32, 10, 2, 28, fold);
    im.rect(10, 2, 4, 10, bag);
    im.rect(26, 2, 4, 10, bag);
    im.rect(10, 2, 20, 3, bag);
    im.rect(14, 5, 12, 5, Rgb{30, 36, 58});
    im.rect(10, 18, 20, 3, print);
    im.rect(12, 23, 16, 2, print);
    im.rect(14, 28, 12, 6, print);
    return im;
}

Image make_special_ticket() {
    Image im = item_card();
    Rgb gold{246, 206, 70}, dark{170, 120, 20}, blue{40, 80, 170};
    im.rect(2, 8, 36, 24, gold);
    im.frame(2, 8, 36, 24, dark);
    im.rect(5, 12, 30, 5, blue);
    im.rect(5, 20, 20, 2, dark);
    im.rect(5, 25, 14, 2, dark);
    im.ellipse(30, 25, 4, 4, Rgb{220, 60, 50});
    im.set(2, 20, Rgb{30, 36, 58});
    im.set(37, 20, Rgb{30, 36, 58});
    return im;
}

Image make_bar_picture() {
    Image im(BAR_PICTURE_W, BAR_PICTURE_H, Rgb{34, 24, 22});
    Rgb wall{54, 38, 32}, table{120, 74, 40}, lamp{250, 210, 120};
    im.rect(0, 0, BAR_PICTURE_W, 56, wall);
    im.ellipse(48, 8, 10, 5, lamp);
    im.rect(46, 0, 4, 4, Rgb{20, 20, 20});
    // two drinkers at the table, urvo on the left, heikku on the right
    auto drinker = [&](int x, Rgb coat, Rgb hair) {
        im.rect(x, 34, 16, 22, coat);
        im.rect(x + 3, 20, 10, 12, Rgb{230, 180, 140});
        im.rect(x + 3, 18, 10, 4, hair);
        im.set(x + 5, 25, Rgb{20, 20, 20});
        im.set(x + 10, 25, Rgb{20, 20, 20});
        im.rect(x + 5, 29, 6, 1, Rgb{160, 80, 70});
    };
    drinker(14, Rgb{60, 90, 150}, Rgb{200, 180, 80});
    drinker(64, Rgb{150, 60, 50}, Rgb{40, 30, 24});
    im.rect(4, 56, BAR_PICTURE_W - 8, 6, table);
    im.rect(10, 62, 6, 22, Rgb{80, 50, 30});
    im.rect(BAR_PICTURE_W - 16, 62, 6, 22, Rgb{80, 50, 30});
    for (int x : {30, 40, 54})  // beer glasses
        im.rect(x, 46, 6, 10, Rgb{240, 180, 60}), im.rect(x, 44, 6, 2, Rgb{250, 250, 240});
    im.frame(0, 0, BAR_PICTURE_W, BAR_PICTURE_H, Rgb{20, 14, 12});
    return im;
}

Image make_title(const Image &player_sheet) {
    Image im(640, 480, Rgb{8, 10, 30});
    // a night sky in bands
    static const Rgb bands[] = {{8, 10, 30}, {12, 16, 44}, {18, 24, 60}, {26, 34, 76}, {36, 44, 90}};
    for (int i = 0; i < 5; ++i) im.rect(0, i * 46, 640, 46, bands[i]);
    Rng rng(2024);
    for (int i = 0; i < 160; ++i) im.set(rng.range(0, 639), rng.range(0, 200), Rgb{230, 230, 255});
    // skyline
    for (int x = 0; x < 640;) {
        int w = rng.range(30, 80), h = rng.range(60, 150);
        im.rect(x, 230 - h, w, h, Rgb{16, 18, 34});
        for (int y = 236 - h; y < 224; y += 10)
            for (int wx = x + 4; wx < x + w - 6; wx += 8)
                if (rng.chance(25)) im.rect(wx, y, 4, 5, Rgb{240, 200, 90});
        x += w + 2;
    }
    // the lettering, drawn small and blown up into chunky pixels
    Image small(160, 24, Rgb{0, 0, 0});
    small.flush();
    cairo_t *cr = cairo_create(small.surface());
    cairo_font_options_t *fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_FULL);
    cairo_set_font_options(cr, fo);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 20);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, 2, 20);
    cairo_show_text(cr, "KERBWICK");
    cairo_font_options_destroy(fo);
    cairo_destroy(cr);
    small.dirty();
    const int sx = 4, ox = 0, oy = 40;
    int text_w = 0;
    for (int y = 0; y < small.h(); ++y)
        for (int x = 0; x < small.w(); ++x)
            if (small.get(x, y).r > 128) text_w = std::max(text_w, x + 1);
    int left = (640 - text_w * sx) / 2 + ox;
    for (int y = 0; y < small.h(); ++y)
        for (int x = 0; x < small.w(); ++x)
            if (small.get(x, y).r > 128) {
                im.rect(left + x * sx + 4, oy + y * sx + 4, sx, sx, Rgb{120, 30, 20});
            }
    for (int y = 0; y < small.h(); ++y)
        for (int x = 0; x < small.w(); ++x)
            if (small.get(x, y).r > 128) {
                Rgb c = y < 10 ? Rgb{255, 220, 90} : Rgb{240, 150, 40};
                im.rect(left + x * sx, oy + y * sx, sx, sx, c);
            }
    // street, a bench and a lamp
    im.rect(0, 230, 640, 80, Rgb{10, 10, 16});  // dark band for the two title lines
    im.rect(0, 310, 640, 140, Rgb{60, 60, 70});
    for (int x = 0; x < 640; x += 48) im.rect(x, 310, 1, 140, Rgb{50, 50, 58});
    im.rect(0, 380, 640, 70, Rgb{40, 40, 46});
    for (int x = 10; x < 640; x += 110) im.rect(x, 412, 60, 4, Rgb{200, 190, 120});
    // a park bench: backrest behind him, seat, iron ends
    Rgb wood{120, 74, 40}, wood_d{84, 50, 28}, iron{40, 40, 44};
    for (int x : {80, 194}) im.rect(x, 302, 6, 76, iron);
    im.rect(70, 304, 140, 7, wood);
    im.rect(70, 311, 140, 2, wood_d);
    im.rect(70, 316, 140, 7, wood);
    im.rect(70, 323, 140, 2, wood_d);
    im.rect(70, 330, 140, 8, wood);
    im.rect(70, 338, 140, 3, wood_d);
    for (int x : {66, 206}) im.rect(x, 322, 8, 4, iron);  // armrests
    im.rect(520, 240, 6, 140, Rgb{40, 44, 50});
    im.ellipse(523, 240, 12, 6, Rgb{255, 236, 160});
    // our man asleep on the bench (the sheet's lying frame), with his bottle
    const int frame = 6;
    for (int y = 0; y < player_sheet.h(); ++y)
        for (int x = 0; x < PLAYER_FRAME_W; ++x) {
            Rgb c = player_sheet.get(frame * PLAYER_FRAME_W + x, y);
            if (c != kKey) im.set(78 + x, 330 - (BENCH_SEAT_Y - PLAYER_LYING_Y) + y, c);
        }
    im.rect(226, 366, 6, 12, Rgb{40, 140, 70});
    im.rect(228, 362, 2, 4, Rgb{40, 140, 70});
    im.rect(0, 450, 640, 30, Rgb{0, 0, 0});  // the credit line
    return im;
}

// The window icon: a green bottle and a coin under a night sky, drawn on a
// 16-pixel grid for the small sizes and a 32-pixel one for the large, then
// blown up into whole pixels.
static Image icon_master(int n) {
    Image im(n, n, Rgb{22, 28, 60});
    int k = n / 16;  // 1 or 2
    im.rect(0, n - 3 * k, n, 3 * k, Rgb{52, 52, 64});                 // the kerb
    im.ellipse(12 * k, 4 * k, 2 * k, 2 * k, Rgb{240, 230, 170});       // the moon
    im.set(3 * k, 3 * k, Rgb{200, 210, 255});                          // a star
    Rgb glass{40, 150, 70}, shine{150, 220, 160}, label{232, 222, 180}, cap{214, 170, 60};
    im.rect(3 * k, 6 * k, 5 * k, 8 * k, glass);                        // the bottle
    im.rect(4 * k, 3 * k, 3 * k, 3 * k, glass);
    im.rect(4 * k, 2 * k, 3 * k, k, cap);
    im.rect(3 * k, 9 * k, 5 * k, 2 * k, label);
    im.rect(3 * k + k / 2 + 1, 6 * k + 1, std::max(1, k / 2), 3 * k - 1, shine);
    im.ellipse(12 * k, 12 * k, 3 * k, 3 * k, Rgb{150, 110, 20});       // the coin
    im.ellipse(12 * k, 12 * k, 3 * k - 1, 3 * k - 1, Rgb{236, 196, 60});
    im.rect(12 * k - k / 2, 10 * k, std::max(1, k), 4 * k, Rgb{180, 140, 30});
    im.frame(0, 0, n, n, Rgb{70, 86, 120});
    return im;
}

Image make_icon(int size) {
    int master = size % 32 == 0 ? 32 : 16;
    Image m = icon_master(master);
    int f = size / master;
    Image im(size, size, Rgb{0, 0, 0});
    for (int y = 0; y < master; ++y)
        for (int x = 0; x < master; ++x) im.rect(x * f, y * f, f, f, m.get(x, y));
    return im;
}

}  // namespace art
