// Every picture of the game, one row each: its file under gfx/, whether the
// game can run without it, the size it must have, whether the key colour is
// transparent in it and whether start-up loads it. The art program draws
// each row (it keeps one drawing for every picture and checks that at its
// start), the start-up check holds every file to its row, the game loads,
// keys and frees its pictures by looping over the rows (a picture by its
// PictureId), and the build reads the file names from the rows
// below (one `{PIC_..., "name.png",` a line).
#pragma once

#include "tables/city_tables.h"
#include "tables/pause_layout.h"
#include "tables/window_table.h"
#include "tables/sprites.h"

#include <string>

// The pictures loaded at start-up come first, in the order the game loads
// them (the lady after the first briefcase man, whose size she must have);
// then those loaded later, where they are used.
enum PictureId {
    PIC_BG_CITY1, PIC_BG_CITY1_NIGHT, PIC_SKY, PIC_SKY_NIGHT,
    PIC_ROBBER, PIC_BRIEFCASE, PIC_LADY, PIC_BRIEFCASE2, PIC_BRIEFCASE3, PIC_BRIEFCASE4, PIC_BRIEFCASE5,
    PIC_COMPANION, PIC_PLAYER, PIC_POLICE, PIC_TAXMAN,
    PIC_PANEL, PIC_COIN_ICON, PIC_BUCK_ICON, PIC_ENERGY, PIC_ALCOHOL, PIC_HIGH, PIC_COLLEGE,
    PIC_TICKET_ICON, PIC_BONE_ICON, PIC_BOTTLE_ICON,
    PIC_COIN, PIC_BUCK, PIC_BOTTLE, PIC_CLEAR, PIC_CLEAR2, PIC_CLEAR4,
    PIC_HAT, PIC_BRIEFCASE_ACCESSORY, PIC_GLASSES, PIC_PAUSED, PIC_HELP, PIC_CAPTION,
    PIC_BG_CITY2, PIC_BG_CITY2_NIGHT, PIC_BG_CITY3, PIC_BG_CITY3_NIGHT, PIC_BG_CITY4, PIC_BG_CITY4_NIGHT,
    PIC_SKY2, PIC_SKY2_NIGHT,
    PIC_TITLE, PIC_TITLE_MENU, PIC_TITLE_MENU_MARK,
    PIC_KEPT_BOARD, PIC_KEPT_ROW_MARK, PIC_KEPT_BUTTON, PIC_KEPT_BUTTON_MARK, PIC_KEPT_ASK, PIC_MESSAGE_WINDOW, PIC_MEGABAG, PIC_SPECIAL_TICKET, PIC_BAR,
    PIC_PAUSED_CLASSIC,
    PIC_ICON_16, PIC_ICON_32, PIC_ICON_48, PIC_ICON_64, PIC_ICON_128, PIC_ICON_256,
    PICTURE_COUNT,
    PIC_NONE = -1,
};

// What the game does when a picture is wrong.
enum PictureNeed {
    PICTURE_REQUIRED,  // the start-up check stops the game
    PICTURE_OPTIONAL,  // the start-up check says so and the game goes on without it
    PICTURE_DESKTOP,   // the desktop's icons: not checked at start-up; the window takes icon_32 if it loads
};

// The size a picture must have.
enum SizeRule {
    SIZE_ANY,     // any size within the limits every picture is held to
    SIZE_STREET,  // a = city: 480 high and as long as the city's doors and signs need
    SIZE_TWIN,    // the size of `like` (a night picture and its day picture)
    SIZE_SHEET,   // a = frame width, b = frames drawn: at least a * b wide
    SIZE_EXACT,   // exactly a by b
};

// Whether the key colour is transparent in the picture.
enum PictureKey { PLAIN, KEYED };

// When the game loads the picture.
enum PictureWhen {
    AT_START,  // at start-up, kept until the game ends
    LATER,     // by the code that uses it, when it is needed
};

struct PictureRow {
    PictureId id;
    const char *file;  // under gfx/
    PictureNeed need;
    SizeRule rule;
    int a, b;
    PictureId like;  // for SIZE_TWIN: a picture of an earlier row
    PictureKey key;
    PictureWhen when;
};

// In PictureId order. Keep one picture a line, starting `{PIC_..., "file.png",`.
// Columns: id, file, need, size rule, a, b, like, key, when.
constexpr PictureRow kPictureTable[PICTURE_COUNT] = {
    {PIC_BG_CITY1, "bg_city1.png", PICTURE_REQUIRED, SIZE_STREET, CITY_KONTULA, 0, PIC_NONE, KEYED, AT_START},
    {PIC_BG_CITY1_NIGHT, "bg_city1_night.png", PICTURE_REQUIRED, SIZE_TWIN, 0, 0, PIC_BG_CITY1, KEYED, AT_START},
    {PIC_SKY, "sky.png", PICTURE_REQUIRED, SIZE_ANY, 0, 0, PIC_NONE, PLAIN, AT_START},
    {PIC_SKY_NIGHT, "sky_night.png", PICTURE_REQUIRED, SIZE_TWIN, 0, 0, PIC_SKY, PLAIN, AT_START},

    {PIC_ROBBER, "rosvo.png", PICTURE_REQUIRED, SIZE_SHEET, ROBBER_FRAME_W, ROBBER_FRAME_COUNT, PIC_NONE, KEYED, AT_START},
    {PIC_BRIEFCASE, "salkkumies.png", PICTURE_REQUIRED, SIZE_SHEET, BRIEFCASE_FRAME_W, BRIEFCASE_FRAME_COUNT, PIC_NONE, KEYED, AT_START},
    {PIC_LADY, "lady.png", PICTURE_OPTIONAL, SIZE_TWIN, 0, 0, PIC_BRIEFCASE, KEYED, AT_START},
    {PIC_BRIEFCASE2, "salkkumies2.png", PICTURE_OPTIONAL, SIZE_TWIN, 0, 0, PIC_BRIEFCASE, KEYED, AT_START},
    {PIC_BRIEFCASE3, "salkkumies3.png", PICTURE_OPTIONAL, SIZE_TWIN, 0, 0, PIC_BRIEFCASE, KEYED, AT_START},
    {PIC_BRIEFCASE4, "salkkumies4.png", PICTURE_OPTIONAL, SIZE_TWIN, 0, 0, PIC_BRIEFCASE, KEYED, AT_START},
    {PIC_BRIEFCASE5, "salkkumies5.png", PICTURE_OPTIONAL, SIZE_TWIN, 0, 0, PIC_BRIEFCASE, KEYED, AT_START},
    {PIC_COMPANION, "harmakki.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, KEYED, AT_START},
    {PIC_PLAYER, "kerbwick_lurgo_anim.png", PICTURE_REQUIRED, SIZE_SHEET, PLAYER_FRAME_W, PLAYER_FRAME_COUNT, PIC_NONE, KEYED, AT_START},
    {PIC_POLICE, "police.png", PICTURE_REQUIRED, SIZE_SHEET, POLICE_FRAME_W, POLICE_FRAME_COUNT, PIC_NONE, KEYED, AT_START},
    {PIC_TAXMAN, "irs.png", PICTURE_REQUIRED, SIZE_SHEET, TAXMAN_FRAME_W, TAXMAN_FRAME_COUNT, PIC_NONE, KEYED, AT_START},

    {PIC_PANEL, "stats_bg.png", PICTURE_REQUIRED, SIZE_ANY, 0, 0, PIC_NONE, PLAIN, AT_START},
    {PIC_COIN_ICON, "coin_stats.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, KEYED, AT_START},
    {PIC_BUCK_ICON, "buck_stats.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, KEYED, AT_START},
    {PIC_ENERGY, "energy.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, PLAIN, AT_START},
    {PIC_ALCOHOL, "alcohol.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, PLAIN, AT_START},
    {PIC_HIGH, "high.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, PLAIN, AT_START},
    {PIC_COLLEGE, "college.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, PLAIN, AT_START},
    {PIC_TICKET_ICON, "metro_ticket.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, PLAIN, AT_START},
    {PIC_BONE_ICON, "bone_stats.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, PLAIN, AT_START},
    {PIC_BOTTLE_ICON, "bottle_stats.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, KEYED, AT_START},

    {PIC_COIN, "coin.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, KEYED, AT_START},
    {PIC_BUCK, "buck.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, KEYED, AT_START},
    {PIC_BOTTLE, "bottle.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, KEYED, AT_START},
    {PIC_CLEAR, "clear.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, PLAIN, AT_START},
    {PIC_CLEAR2, "clear2.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, PLAIN, AT_START},
    {PIC_CLEAR4, "clear4.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, PLAIN, AT_START},

    {PIC_HAT, "vikapaa.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, KEYED, AT_START},
    {PIC_BRIEFCASE_ACCESSORY, "salkkupng.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, KEYED, AT_START},
    {PIC_GLASSES, "lasit.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, KEYED, AT_START},
    {PIC_PAUSED, "paused.png", PICTURE_OPTIONAL, SIZE_EXACT, PAUSED_PLATE_W, PAUSED_PLATE_H, PIC_NONE, PLAIN, AT_START},
    {PIC_HELP, "help.png", PICTURE_OPTIONAL, SIZE_EXACT, HELP_CARD_W, HELP_CARD_H, PIC_NONE, PLAIN, AT_START},
    {PIC_CAPTION, "caption.png", PICTURE_OPTIONAL, SIZE_EXACT, CAPTION_PLATE_W, CAPTION_PLATE_H, PIC_NONE, PLAIN, AT_START},

    // loaded later: the other cities and the second sky (a metro trip), the title,
    // the message windows' pictures
    {PIC_BG_CITY2, "bg_city2.png", PICTURE_REQUIRED, SIZE_STREET, CITY_KORSO, 0, PIC_NONE, KEYED, LATER},
    {PIC_BG_CITY2_NIGHT, "bg_city2_night.png", PICTURE_REQUIRED, SIZE_TWIN, 0, 0, PIC_BG_CITY2, KEYED, LATER},
    {PIC_BG_CITY3, "bg_city3.png", PICTURE_REQUIRED, SIZE_STREET, CITY_ESPOO, 0, PIC_NONE, KEYED, LATER},
    {PIC_BG_CITY3_NIGHT, "bg_city3_night.png", PICTURE_REQUIRED, SIZE_TWIN, 0, 0, PIC_BG_CITY3, KEYED, LATER},
    {PIC_BG_CITY4, "bg_city4.png", PICTURE_REQUIRED, SIZE_STREET, CITY_KULOSAARI, 0, PIC_NONE, KEYED, LATER},
    {PIC_BG_CITY4_NIGHT, "bg_city4_night.png", PICTURE_REQUIRED, SIZE_TWIN, 0, 0, PIC_BG_CITY4, KEYED, LATER},
    {PIC_SKY2, "sky2.png", PICTURE_REQUIRED, SIZE_ANY, 0, 0, PIC_NONE, PLAIN, LATER},
    {PIC_SKY2_NIGHT, "sky2_night.png", PICTURE_OPTIONAL, SIZE_TWIN, 0, 0, PIC_SKY2, PLAIN, LATER},
    {PIC_TITLE, "title2.png", PICTURE_OPTIONAL, SIZE_ANY, 0, 0, PIC_NONE, PLAIN, LATER},
    {PIC_TITLE_MENU, "title_menu.png", PICTURE_OPTIONAL, SIZE_EXACT, TITLE_MENU_W, TITLE_MENU_H, PIC_NONE, KEYED, LATER},
    {PIC_TITLE_MENU_MARK, "title_menu_mark.png", PICTURE_OPTIONAL, SIZE_EXACT, TITLE_MENU_MARK_W, TITLE_MENU_ROW_H, PIC_NONE, PLAIN, LATER},
    {PIC_KEPT_BOARD, "kept_games.png", PICTURE_OPTIONAL, SIZE_EXACT, 640, 480, PIC_NONE, PLAIN, LATER},
    {PIC_KEPT_ROW_MARK, "kept_games_mark.png", PICTURE_OPTIONAL, SIZE_EXACT, KEPT_ROW_W, KEPT_ROW_H, PIC_NONE, PLAIN, LATER},
    {PIC_KEPT_BUTTON, "kept_games_button.png", PICTURE_OPTIONAL, SIZE_EXACT, KEPT_BUTTON_W, KEPT_BUTTON_H, PIC_NONE, PLAIN, LATER},
    {PIC_KEPT_BUTTON_MARK, "kept_games_button_mark.png", PICTURE_OPTIONAL, SIZE_EXACT, KEPT_BUTTON_W, KEPT_BUTTON_H, PIC_NONE, PLAIN, LATER},
    {PIC_KEPT_ASK, "kept_games_ask.png", PICTURE_OPTIONAL, SIZE_EXACT, KEPT_ASK_W, KEPT_ASK_H, PIC_NONE, PLAIN, LATER},
    {PIC_MESSAGE_WINDOW, "menu_ingame.png", PICTURE_REQUIRED, SIZE_EXACT, MESSAGE_WINDOW_W, MESSAGE_WINDOW_H, PIC_NONE, PLAIN, LATER},
    {PIC_MEGABAG, "megabag.png", PICTURE_OPTIONAL, SIZE_EXACT, OFFER_PICTURE_W, OFFER_PICTURE_H, PIC_NONE, PLAIN, LATER},
    {PIC_SPECIAL_TICKET, "special_ticket.png", PICTURE_OPTIONAL, SIZE_EXACT, OFFER_PICTURE_W, OFFER_PICTURE_H, PIC_NONE, PLAIN, LATER},
    {PIC_BAR, "urvo_heikku_bar.png", PICTURE_OPTIONAL, SIZE_EXACT, BAR_PICTURE_W, BAR_PICTURE_H, PIC_NONE, PLAIN, LATER},
    // the PAUSED plate of classic mode, its keys' line drawn on it (P and F1), loaded when it shows
    {PIC_PAUSED_CLASSIC, "paused_classic.png", PICTURE_OPTIONAL, SIZE_EXACT, PAUSED_PLATE_W, PAUSED_PLATE_H, PIC_NONE, PLAIN, LATER},

    // the window icon at the sizes a desktop asks for (icon_N.png, N x N)
    {PIC_ICON_16, "icon_16.png", PICTURE_DESKTOP, SIZE_EXACT, 16, 16, PIC_NONE, PLAIN, LATER},
    {PIC_ICON_32, "icon_32.png", PICTURE_DESKTOP, SIZE_EXACT, 32, 32, PIC_NONE, PLAIN, LATER},
    {PIC_ICON_48, "icon_48.png", PICTURE_DESKTOP, SIZE_EXACT, 48, 48, PIC_NONE, PLAIN, LATER},
    {PIC_ICON_64, "icon_64.png", PICTURE_DESKTOP, SIZE_EXACT, 64, 64, PIC_NONE, PLAIN, LATER},
    {PIC_ICON_128, "icon_128.png", PICTURE_DESKTOP, SIZE_EXACT, 128, 128, PIC_NONE, PLAIN, LATER},
    {PIC_ICON_256, "icon_256.png", PICTURE_DESKTOP, SIZE_EXACT, 256, 256, PIC_NONE, PLAIN, LATER},
};

// Each row stands at its id's place, and a twin's picture comes before it.
constexpr bool picture_rows_in_order() {
    for (int i = 0; i < PICTURE_COUNT; ++i) {
        const PictureRow &r = kPictureTable[i];
        if (r.id != i) return false;
        if ((r.rule == SIZE_TWIN) != (r.like != PIC_NONE)) return false;
        if (r.rule == SIZE_TWIN && !(r.like < i && kPictureTable[r.like].rule != SIZE_TWIN)) return false;
        if (r.when == AT_START && i > 0 && kPictureTable[i - 1].when != AT_START) return false;
    }
    return true;
}
static_assert(picture_rows_in_order(), "kPictureTable: rows out of PictureId order, a twin before its picture, or a start-up picture after a later one");

// "gfx/bg_city1.png": where the game loads a picture from, under its data folder.
inline std::string picture_path(PictureId id) { return std::string("gfx/") + kPictureTable[id].file; }

// A city's street, by day or by night.
constexpr PictureId kStreetPictures[CITY_COUNT][2] = {
    {PIC_BG_CITY1, PIC_BG_CITY1_NIGHT},
    {PIC_BG_CITY2, PIC_BG_CITY2_NIGHT},
    {PIC_BG_CITY3, PIC_BG_CITY3_NIGHT},
    {PIC_BG_CITY4, PIC_BG_CITY4_NIGHT},
};
constexpr PictureId street_picture(int city, bool night) { return kStreetPictures[city][night ? 1 : 0]; }
