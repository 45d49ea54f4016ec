// Where everything on the status panel goes: the panel's place in the window,
// the erasers' sizes, every row of icons, every text and every black box, in
// panel coordinates (y grows downwards). The game paints by these, the art
// program draws the panel's ground and frames round them, and the checks on
// the pictures test the one against the other.
#pragma once

#include "tables/tr.h"

struct PanelPoint {
    int x, y;
};
struct PanelBox {
    int x, y, w, h;
};
// A row of icons: the first at (x, y), each next one `step` icon widths on.
struct IconRow {
    int x, y;
    double step;
};

// The panel image and its place on the window: it covers it from PANEL_Y down.
constexpr int PANEL_X = 16, PANEL_Y = 303;
constexpr int PANEL_W = 624, PANEL_H = 177;

// The erasers, pictures of the panel's own ground: PIC_CLEAR, PIC_CLEAR2, PIC_CLEAR4.
constexpr int CLEAR_W = 210, CLEAR_H = 20;
constexpr int CLEAR2_W = 225, CLEAR2_H = 12;
constexpr int CLEAR4_W = 256, CLEAR4_H = 16;  // a meter's track

// The pockets: single metro tickets, bones and bottles along the top.
constexpr IconRow PANEL_TICKETS{5, 20, 2.0};
constexpr PanelPoint PANEL_TICKETS_ERASER{-90, 20};  // PIC_CLEAR
constexpr IconRow PANEL_BONES{140, 20, 1.1};
constexpr PanelBox PANEL_BONES_BOX{125, 20, 124, 26};
constexpr IconRow PANEL_BOTTLES{280, 20, 1.1};
constexpr PanelPoint PANEL_BOTTLES_ERASER{265, 20};  // PIC_CLEAR2
// More than five bottles are a number in the header's counter window; its box,
// and the rows above it that the digits' tops reach.
constexpr PanelPoint PANEL_BOTTLE_COUNT{500, 0};
constexpr PanelBox PANEL_BOTTLE_COUNT_BOX{498, 4, 22, 15};
constexpr PanelBox PANEL_BOTTLE_COUNT_TOP{498, 0, 22, 4};

// The wallet: coins, notes and the money.
constexpr IconRow PANEL_COINS{280, 48, 2.0};
constexpr PanelPoint PANEL_COINS_ERASER{280, 48};  // PIC_CLEAR
constexpr IconRow PANEL_BUCKS{280, 68, 1.25};
constexpr double PANEL_PICKED_BUCK_STEP = 1.2;  // a note picked up off the street goes a little closer
constexpr PanelPoint PANEL_BUCKS_ERASER{280, 68};  // PIC_CLEAR2
constexpr PanelPoint PANEL_MONEY{350, 77};
constexpr PanelPoint PANEL_MONEY_ERASER{280, 80};  // PIC_CLEAR

// The meters, each on its track (PIC_CLEAR4 at the row's start), and the
// schooling: HIGH on the top track, COLLEGE after the dark slot.
constexpr int METER_MAX = 16;
constexpr IconRow PANEL_EDUCATION{1, 48, 1.0};  // the HIGH icons; PIC_CLEAR4 here wipes the track
constexpr IconRow PANEL_COLLEGE{119, 48, 1.0};
constexpr PanelBox PANEL_EDUCATION_SLOT{94, 49, 24, 14};
constexpr IconRow PANEL_ENERGY{1, 64, 1.0};
constexpr IconRow PANEL_ALCOHOL{1, 80, 1.0};

// The black labels over the meters.
struct PanelLabel {
    const char *text;
    int x, y;
};
// (Words marked N_ are translated where they are painted: tables/tr.h.)
// TRANSLATORS: panel, black over the schooling row, before a black slot at x 94: at most 82 px (16 px font)
constexpr PanelLabel PANEL_HIGH_LABEL{N_("HIGH"), 10, 46};
// TRANSLATORS: panel, black over the rest-and-food meter; at most 240 px
constexpr PanelLabel PANEL_REST_LABEL{N_("REST & FOOD"), 10, 62};
// TRANSLATORS: panel, black over the alcohol meter; at most 240 px
constexpr PanelLabel PANEL_ALCOHOL_LABEL{N_("ALCOHOL"), 10, 77};
// TRANSLATORS: panel, black over the college row; at most 110 px
constexpr PanelLabel PANEL_COLLEGE_LABEL{N_("COLLEGE"), 140, 46};

// The countdowns under the meters, white on black: a label, then the number
// in its box.
struct PanelCountdown {
    PanelLabel label;
    PanelBox box;
    PanelPoint number;
};
// TRANSLATORS: panel countdown, its number follows at x 220: at most 216 px
constexpr PanelCountdown PANEL_SHAVE_COUNTDOWN{{N_("Days left until next shave:"), 0, 100}, {219, 103, 22, 15}, {220, 100}};
// TRANSLATORS: panel countdown, its number follows at x 130: at most 126 px
constexpr PanelCountdown PANEL_RENT_COUNTDOWN{{N_("Days left, rent:"), 0, 120}, {129, 123, 22, 15}, {130, 120}};
// TRANSLATORS: panel countdown (the week ticket), its number follows at x 180: at most 176 px
constexpr PanelCountdown PANEL_TICKET_COUNTDOWN{{N_("Days in metro ticket:"), 0, 140}, {179, 143, 22, 15}, {180, 140}};

// The clock: DAY and its number, the hour and ":00"; each wipe reaches up
// over the rows the digits' tops are drawn on.
// TRANSLATORS: panel, the day before its number (at x 578); at most 38 px
constexpr PanelLabel PANEL_DAY_LABEL{N_("DAY"), 538, 49};
constexpr PanelPoint PANEL_DAY_NUMBER{578, 48};
constexpr PanelBox PANEL_DAY_BOX{575, 52, 48, 14};
constexpr PanelBox PANEL_DAY_TOP{575, 48, 48, 4};
constexpr PanelPoint PANEL_HOUR{540, 76};
constexpr PanelPoint PANEL_HOUR_ZEROS{558, 76};  // ":00"
constexpr PanelPoint PANEL_HOUR_ERASER{511, 81};  // PIC_CLEAR
constexpr int PANEL_HOUR_TOP_Y = 76;              // down to the eraser, as wide as it

// The game's name on a brass plate in the free lower middle, which no repaint
// touches; a paused game hangs its plate over it.
constexpr PanelBox PANEL_NAME_PLATE{282, 114, 208, 52};

// The slots of the things bought in a message window: the offer's picture is
// stamped there, and a black box hides it again.
constexpr PanelBox PANEL_WEEK_TICKET_SLOT{522, 135, 41, 41};
constexpr PanelBox PANEL_BAG_SLOT{566, 135, 41, 41};
