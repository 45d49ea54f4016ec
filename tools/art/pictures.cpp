/*
 * Ties each picture id to the function that draws it and looks the pairs up by id. The table's
 * entries are captureless lambdas, so each one converts to the plain function pointer a Drawer
 * holds, and they all take a Drawing even though only the cities, the message window and the title
 * read from it. An entry runs nothing until a caller fetches it and calls its draw. The lookup and
 * the consistency check both scan the same table, and neither depends on the order of its rows.
 * Whether a picture carries words is kept apart from the table, in a switch that has to be kept in
 * step by hand.
 */
#include "pictures.h"

#include "city.h"
#include "layout.h"
#include "panel.h"
#include "people.h"
#include "screens.h"
#include "sky.h"

namespace art {

// The drawing of every row of the picture table (tables/picture_table.h).
const Drawer kDrawers[] = {
    {PIC_BG_CITY1, [](const Drawing &d) { return make_city(0, false, d.fonts); }},
    {PIC_BG_CITY1_NIGHT, [](const Drawing &d) { return make_city(0, true, d.fonts); }},
    {PIC_BG_CITY2, [](const Drawing &d) { return make_city(1, false, d.fonts); }},
    {PIC_BG_CITY2_NIGHT, [](const Drawing &d) { return make_city(1, true, d.fonts); }},
    {PIC_BG_CITY3, [](const Drawing &d) { return make_city(2, false, d.fonts); }},
    {PIC_BG_CITY3_NIGHT, [](const Drawing &d) { return make_city(2, true, d.fonts); }},
    {PIC_BG_CITY4, [](const Drawing &d) { return make_city(3, false, d.fonts); }},
    {PIC_BG_CITY4_NIGHT, [](const Drawing &d) { return make_city(3, true, d.fonts); }},
    {PIC_SKY, [](const Drawing &) { return make_sky(SKY_DAY); }},
    {PIC_SKY_NIGHT, [](const Drawing &) { return make_sky(SKY_NIGHT); }},
    {PIC_SKY2, [](const Drawing &) { return make_sky(SKY_DUSK); }},
    {PIC_SKY2_NIGHT, [](const Drawing &) { return make_sky(SKY_AURORA); }},

    {PIC_PLAYER, [](const Drawing &) { return make_player_sheet(); }},
    {PIC_ROBBER, [](const Drawing &) { return make_robber_sheet(); }},
    {PIC_LADY, [](const Drawing &) { return make_lady_sheet(); }},
    {PIC_BRIEFCASE, [](const Drawing &) { return make_briefcase_sheet(1); }},
    {PIC_BRIEFCASE2, [](const Drawing &) { return make_briefcase_sheet(2); }},
    {PIC_BRIEFCASE3, [](const Drawing &) { return make_briefcase_sheet(3); }},
    {PIC_BRIEFCASE4, [](const Drawing &) { return make_briefcase_sheet(4); }},
    {PIC_BRIEFCASE5, [](const Drawing &) { return make_briefcase_sheet(5); }},
    {PIC_POLICE, [](const Drawing &) { return make_police_sheet(); }},
    {PIC_TAXMAN, [](const Drawing &) { return make_taxman_sheet(); }},
    {PIC_COMPANION, [](const Drawing &) { return make_companion(); }},
    {PIC_HAT, [](const Drawing &) { return make_accessory(0); }},
    {PIC_BRIEFCASE_ACCESSORY, [](const Drawing &) { return make_accessory(1); }},
    {PIC_GLASSES, [](const Drawing &) { return make_accessory(2); }},

    {PIC_PANEL, [](const Drawing &) { return make_status_panel(); }},
    {PIC_COIN_ICON, [](const Drawing &) { return make_coin_icon(); }},
    {PIC_BUCK_ICON, [](const Drawing &) { return make_buck_icon(); }},
    {PIC_BOTTLE_ICON, [](const Drawing &) { return make_bottle_icon(); }},
    {PIC_BONE_ICON, [](const Drawing &) { return make_bone_icon(); }},
    {PIC_TICKET_ICON, [](const Drawing &) { return make_ticket_icon(); }},
    {PIC_ENERGY, [](const Drawing &) { return make_meter_icon(0); }},
    {PIC_ALCOHOL, [](const Drawing &) { return make_meter_icon(1); }},
    {PIC_HIGH, [](const Drawing &) { return make_meter_icon(2); }},
    {PIC_COLLEGE, [](const Drawing &) { return make_meter_icon(3); }},
    {PIC_CLEAR, [](const Drawing &) { return make_eraser(CLEAR_W, CLEAR_H, false); }},
    {PIC_CLEAR2, [](const Drawing &) { return make_eraser(CLEAR2_W, CLEAR2_H, false); }},
    {PIC_CLEAR4, [](const Drawing &) { return make_eraser(CLEAR4_W, CLEAR4_H, true); }},

    {PIC_COIN, [](const Drawing &) { return make_street_coin(); }},
    {PIC_BUCK, [](const Drawing &) { return make_street_buck(); }},
    {PIC_BOTTLE, [](const Drawing &) { return make_street_bottle(); }},

    {PIC_TITLE, [](const Drawing &d) { return make_title(d.player_sheet); }},
    {PIC_TITLE_MENU, [](const Drawing &) { return make_title_menu(); }},
    {PIC_TITLE_MENU_MARK, [](const Drawing &) { return make_title_menu_mark(); }},
    {PIC_KEPT_BOARD, [](const Drawing &) { return make_kept_board(); }},
    {PIC_KEPT_ROW_MARK, [](const Drawing &) { return make_kept_row_mark(); }},
    {PIC_KEPT_BUTTON, [](const Drawing &) { return make_kept_button(false); }},
    {PIC_KEPT_BUTTON_MARK, [](const Drawing &) { return make_kept_button(true); }},
    {PIC_KEPT_ASK, [](const Drawing &) { return make_kept_ask(); }},
    {PIC_MESSAGE_WINDOW, [](const Drawing &d) { return make_message_window(d.fonts); }},
    {PIC_MEGABAG, [](const Drawing &) { return make_megabag(); }},
    {PIC_SPECIAL_TICKET, [](const Drawing &) { return make_special_ticket(); }},
    {PIC_BAR, [](const Drawing &) { return make_bar_picture(); }},
    {PIC_PAUSED, [](const Drawing &) { return make_paused_plate(false); }},
    {PIC_PAUSED_CLASSIC, [](const Drawing &) { return make_paused_plate(true); }},
    {PIC_HELP, [](const Drawing &) { return make_help_card(); }},
    {PIC_CAPTION, [](const Drawing &) { return make_caption_plate(); }},

    // the window icon at the sizes a desktop asks for (icon_N.png, N x N)
    {PIC_ICON_16, [](const Drawing &) { return make_icon(16); }},
    {PIC_ICON_32, [](const Drawing &) { return make_icon(32); }},
    {PIC_ICON_48, [](const Drawing &) { return make_icon(48); }},
    {PIC_ICON_64, [](const Drawing &) { return make_icon(64); }},
    {PIC_ICON_128, [](const Drawing &) { return make_icon(128); }},
    {PIC_ICON_256, [](const Drawing &) { return make_icon(256); }},
};
// Counted here because the header declares the array without a size, so sizeof works only after
// the definition above. It follows the table by itself when rows are added or removed.
const int kDrawerCount = sizeof kDrawers / sizeof kDrawers[0];

// Searches from the top and stops at the first match, so if an id were listed twice the later
// entry would never be drawn. drawers_fault() is what reports such a duplicate. The pointer leads
// into the static table: callers don't free it, and it stays valid for the whole run.
const Drawer *drawer_of(PictureId id) {
    for (const Drawer &d : kDrawers)
        if (d.picture == id) return &d;
    return nullptr;
}

// Checks the two tables against each other in both directions, because neither pass alone finds
// everything. Faults are collected rather than stopping at the first, so one run lists them all.
std::string drawers_fault() {
    std::string fault;
    for (const PictureRow &row : kPictureTable) {
        int count = 0;
        // The comparison adds 1 for each match and 0 otherwise. A picture with no entry ends at 0
        // and one listed twice at 2, and both are reported below.
        for (const Drawer &d : kDrawers) count += d.picture == row.id;
        // Each fault ends in "; ", so several run together into one readable line, and a single
        // one keeps that ending too.
        if (count != 1) fault += std::string(row.file) + " has " + std::to_string(count) + " drawings; ";
    }
    // The pass above starts from the picture table's rows, so it can't notice an entry whose id
    // lies outside them. PICTURE_COUNT itself is already out of range, as ids run from 0 to one
    // below it.
    for (const Drawer &d : kDrawers)
        if (d.picture < 0 || d.picture >= PICTURE_COUNT) fault += "a drawing of no picture of the table; ";
    return fault;
}

// A new picture falls to the default and counts as wordless, so one whose drawing calls tr() has
// to be added to the list here as well.
bool holds_words(PictureId id) {
    switch (id) {
    case PIC_BG_CITY1: case PIC_BG_CITY1_NIGHT: case PIC_BG_CITY2: case PIC_BG_CITY2_NIGHT:
    case PIC_BG_CITY3: case PIC_BG_CITY3_NIGHT: case PIC_BG_CITY4: case PIC_BG_CITY4_NIGHT:
    // PIC_PAUSED_CLASSIC is left out on purpose: make_paused_plate(true) skips tr() and sets its
    // word and its line of keys in English, so it comes out the same in every language.
    case PIC_PANEL: case PIC_PAUSED:
        return true;
    default:
        return false;
    }
}

}  // namespace art
