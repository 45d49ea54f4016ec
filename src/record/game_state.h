// The one record of the running game. main() creates it before the window
// opens and keeps it until it returns; every phase of the loop reads and
// writes its fields directly. A new game rewrites a fixed list of fields in
// place; nothing else is ever reset.
//
// The record is made of these parts:
// - Pictures: the pictures (one array by PictureId) and fonts the game loaded
//   and draws with, and the few values that only say how to draw (the
//   whole-picture rectangle, the key colour, whether the background is drawn
//   where the panel covers it).
// - PanelCache: what the status panel keeps to paint the next row; its
//   picture, painted on in place, is the panel's row of the pictures.
// - PauseState: the pause and the help card, which are not play.
// - TellState: what the player is told beyond the pictures every game has
//   (the captions over the street, the meters' warning, the game-over
//   screen's story), and the switch that turns it all off. Not play either.
// - RuleEvents: what the rules just did, noted for the captions
//   (record/rule_events.h). Not play.
// - PlayState: everything the game's rules read and write, the rows' redraw
//   flags with which they tell the panel what changed among them. Replays
//   check exactly these fields after every 50th pass (record/fields.cpp lists
//   them, and a test holds that list to this struct).
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <array>
#include <cstdint>
#include <vector>

#include "tables/city_tables.h"
#include "tables/panel_layout.h"
#include "tables/picture_table.h"
#include "record/rule_events.h"
#include "tables/window_table.h"
#include "tables/sprites.h"

constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;

constexpr int COIN_COUNT = 6;
constexpr int BOTTLE_COUNT = 6;

// Where the counts that only grow stop: a won game goes on adding its
// income and its days for as long as the credits roll, and a game can be
// played for years. Far beyond any game played by hand, and far enough
// below the largest whole number that no sum of them overflows.
constexpr int32_t MONEY_MAX = 2000000000;
constexpr int32_t DAILY_INCOME_MAX = 100000000;
constexpr int32_t DAY_MAX = 99999999;
// The coins the empties may bring, the walker's push at the window's edge
// and the passes he is held there stop here too: play never comes near.
constexpr int32_t COINS_MAX = 120;
constexpr int32_t WALKER_PUSH_MIN = -65532;
constexpr int32_t WALKER_EDGE_PASSES_MAX = 32767;
// The beat of the meters' warning counts passes while it blinks; it starts
// again from 0 here, a whole number of blinks, lit as it was at 0.
constexpr int32_t WARNING_BEAT_WRAP = 1000000000;

// Kinds of street character, drawn by game_rand() % WALKER_KIND_COUNT.
enum WalkerKind {
    BRIEFCASE_MAN_1 = 0,
    ROBBER = 1,
    LADY = 2,
    POLICE = 3,
    BRIEFCASE_MAN_2 = 4,
    BRIEFCASE_MAN_3 = 5,
    BRIEFCASE_MAN_4 = 6,
    BRIEFCASE_MAN_5 = 7,
    TAX_MAN = 8,
    WALKER_KIND_COUNT = 9,
};

// A sheet of equal-width frames side by side (the picture of its row) with
// its frame table.
struct SpriteSheet {
    PictureId picture = PIC_NONE;
    std::vector<SDL_Rect> frames;
};

struct Pictures {
    SDL_Surface *screen = nullptr;
    TTF_Font *text_font = nullptr;   // 16 points
    TTF_Font *sign_font = nullptr;   // 18 points, bold
    SDL_Color white = {255, 255, 255, 0};
    SDL_Color black = {0, 0, 0, 0};
    SDL_Color night_sign_blue = {SIGN_NIGHT_COLOUR.r, SIGN_NIGHT_COLOUR.g, SIGN_NIGHT_COLOUR.b, 0};
    SDL_Color money_green = {25, 155, 25, 0};
    uint32_t key_colour = 0;
    // Larger than any picture drawn whole: the day background's size.
    SDL_Rect full_rect = {0, 0, 0, 0};
    SDL_Rect screen_rect = {0, 0, SCREEN_W, SCREEN_H};
    // The background is drawn only where the status panel does not cover it
    // (1); 0 draws it whole, for comparing the two.
    int32_t clip_background = 1;

    // Every picture of the table (tables/picture_table.h) by its PictureId;
    // null when it is not loaded or could not be. Start-up loads the rows
    // marked AT_START, loading a city replaces its streets and skies, and the
    // game's end frees them all. The message windows and the title hold
    // their pictures only while they are shown.
    SDL_Surface *picture[PICTURE_COUNT] = {};
    // Which rows hold the current city's streets and skies.
    PictureId day_street = PIC_BG_CITY1;
    PictureId night_street = PIC_BG_CITY1_NIGHT;
    PictureId day_sky = PIC_SKY;
    PictureId night_sky = PIC_SKY_NIGHT;

    SpriteSheet player_sheet{PIC_PLAYER, {}};
    SpriteSheet robber_sheet{PIC_ROBBER, {}};
    SpriteSheet briefcase_sheet{PIC_BRIEFCASE, {}};  // its table also cuts the lady and men 2 to 5
    SpriteSheet police_sheet{PIC_POLICE, {}};
    SpriteSheet taxman_sheet{PIC_TAXMAN, {}};

    // The pictures by the names the game's code reads them by.
    SDL_Surface *&bg_day() { return picture[day_street]; }
    SDL_Surface *&bg_night() { return picture[night_street]; }
    SDL_Surface *&sky_day() { return picture[day_sky]; }
    SDL_Surface *&sky_night() { return picture[night_sky]; }
    SDL_Surface *&status_panel() { return picture[PIC_PANEL]; }  // painted on in place (PanelCache)
    SDL_Surface *bg_day() const { return picture[day_street]; }
    SDL_Surface *bg_night() const { return picture[night_street]; }
    SDL_Surface *sky_day() const { return picture[day_sky]; }
    SDL_Surface *sky_night() const { return picture[night_sky]; }
    SDL_Surface *status_panel() const { return picture[PIC_PANEL]; }
    SDL_Surface *image_of(const SpriteSheet &sheet) const {
        return sheet.picture == PIC_NONE ? nullptr : picture[sheet.picture];
    }
    // The five sheets, in the order start-up cuts them.
    std::array<SpriteSheet *, 5> sheets() {
        return {&player_sheet, &robber_sheet, &briefcase_sheet, &police_sheet, &taxman_sheet};
    }
};

// What the status panel keeps besides its picture (Pictures::status_panel).
struct PanelCache {
    int16_t buck_icon_x = PANEL_BUCKS.x;  // where the next buck icon goes
    int32_t labels_drawn = 0;             // 0: paint the labels and countdowns in the next status phase
    // The countdown numbers as the panel shows them: one that differs from
    // its value is painted again by the next bookkeeping.
    int32_t shave_shown = 0;
    int32_t rent_shown = 0;
    int32_t ticket_days_shown = 0;
};

struct PlayState {
    // ---- shell ----
    int32_t quit_requested = 0;
    uint32_t prev_ticks = 0;
    float frame_dt = 0.0f;
    int32_t exit_code = 0;   // what main returns once the loop ends (1 when an image the street needs is gone)
    // Seconds of black that rules asked for (going inside, a metro trip, an
    // arrest, a new game); the main loop shows them as soon as the phase that
    // asked is over, so none is left between phases.
    int32_t black_seconds_asked = 0;

    // ---- game start ----
    int32_t restart_requested = 0;

    // ---- player ----
    int16_t player_x = 0;      // street x between passes, screen x while drawing
    int16_t player_y = 120;
    uint16_t player_w = PLAYER_FRAME_W;
    uint16_t player_h = 40;
    int32_t speed_x = 0;
    int32_t moving = 0;
    int32_t anim_frame = 0;
    int32_t face_timer = 0;
    float player_left = 0.0f;
    float player_right = 0.0f;

    // ---- street view ----
    int32_t street_length = 0;
    int16_t camera_x = 0;
    int16_t sky_offset = 3328;
    uint16_t sky_w = 0;
    uint16_t sky_h = 0;

    // ---- city ----
    int32_t city = 0;
    int32_t signs_dirty = 1;

    // ---- places ----
    int32_t housing = 0;
    int32_t daily_income = 0;

    // ---- pickups ----
    int32_t coin_pos[COIN_COUNT] = {0, 0, 0, 0, 0, 0};
    int32_t bottle_pos[BOTTLE_COUNT] = {0, 0, 0, 0, 0, 0};
    int32_t buck_pos = 0;
    int32_t coins_placed = 0;
    int32_t bottles_placed = 0;
    int32_t buck_placed = 0;
    SDL_Rect coin_rect[COIN_COUNT] = {};
    SDL_Rect bottle_rect[BOTTLE_COUNT] = {};
    SDL_Rect buck_rect = {88, 210, 0, 0};
    int32_t item_offset = 0;

    // ---- street characters ----
    SDL_Rect walker_rect = {0, WALKER_Y, BRIEFCASE_FRAME_W, WALKER_H};
    int32_t walker_side = 0;
    int32_t walker_side_rolled = 0;
    int32_t walker_kind = 0;
    int32_t walker_hostility = 0;
    int32_t walker_active = 0;
    int32_t walker_speed = 150;
    int32_t walker_turned = 0;
    int32_t walker_slide = 50;
    int32_t walker_push = 0;
    int32_t walker_frame = 0;
    int32_t walker_is_robber = 0;
    int32_t walker_is_police = 0;
    int32_t walker_is_taxman = 0;
    int32_t walker_edge_passes = 0;  // passes a right-side walker has been held at the left edge
    float walker_left = 0.0f;
    float walker_right = 0.0f;
    SDL_Rect companion_rect = {0, 75, 0, 0};

    // ---- clock ----
    int32_t tick = 0;
    int32_t hour_units = 0;
    int32_t units_per_hour = 32;
    int32_t hour = 8;
    int32_t day_number = 1;
    int32_t hour_advance_requested = 0;
    int32_t last_step_day = 0;
    int32_t alcohol_decay_count = 0;
    int32_t energy_decay_count = 1;
    char hour_text[10] = {0};   // the hour the clock shows, set at each hour step

    // ---- condition ----
    int32_t money = 0;
    int32_t bucks = 2;
    int32_t coins = 1;
    int32_t bottles = 1;
    int32_t bag_capacity = 5;
    int32_t bones = 1;
    int32_t metro_tickets = 1;
    int32_t metro_ticket_days = 0;
    int32_t rent_days_left = 0;
    int32_t days_to_shave = 0;
    int32_t energy = 2;
    int32_t alcohol = 2;
    int32_t high_school = 0;
    int32_t college = 0;

    // ---- the panel's rows: raised by whoever changes what a row shows ----
    int32_t clock_dirty = 1;
    int32_t energy_dirty = 1;
    int32_t alcohol_dirty = 1;
    int32_t money_dirty = 1;
    int32_t bucks_dirty = 1;
    int32_t coins_dirty = 1;
    int32_t bottles_dirty = 1;
    int32_t bones_dirty = 1;
    int32_t tickets_dirty = 1;
    int32_t high_school_dirty = 0;
    int32_t college_dirty = 0;
    int32_t education_clear_pending = 1;

    // ---- messages ----
    int32_t player_busy = 0;
    int32_t pending_message = NO_WINDOW;  // a MessageWindow

    // ---- game end ----
    int32_t win_state = 0;
    float credits_offset = 0.0f;
};

// A paused game holds still: its passes run none of the game's phases
// (shell/pause.h). This is not play: none of it is among the fields a
// replay checks; what a pause leaves behind (the clock it keeps out of the
// next frame time) is.
struct PauseState {
    int32_t paused = 0;
    int32_t help_shown = 0;       // the help card covers the picture
    int32_t help_then_play = 0;   // the card (or the map) was opened in play: closing it plays on
    int32_t map_shown = 0;        // the map covers the picture (shell/street_map.h)
    int32_t help_page = 0;        // the card's page: 0 the keys and the panel, 1 the first day
    int32_t pause_drawn = 0;      // the plate or the card is on the screen
    uint32_t pause_since = 0;     // the clock when the pause began
    // A game's first passes show a street still being drawn (the signs, the
    // panel's rows); a pause asked before the picture is whole waits for it,
    // for FIRST_SECOND_PASSES passes at most.
    int32_t pause_asked = 0;      // the GameKey that asked, 0 none
    int32_t frame_whole = 0;      // the picture last shown had the signs and the whole panel
    int32_t passes_into_game = 0; // passes since the game began
    std::vector<uint8_t> under_pause;  // the picture the plate and the card cover
};

// The captions over the street, the meters' warning and the story of a lost
// game. They are told by watching what the rules did; no rule reads any of
// it, and none of it is among the fields a replay checks.
struct TellState {
    int32_t classic = 0;          // 1: the game's pictures only, none of this
    int32_t caption = 0;          // the Caption on the street (status/tell.h), 0 none
    int32_t caption_passes = 0;   // passes it stays
    char caption_text[64] = {0};
    // The most he has held this game (the dollars, notes and coins of it).
    int32_t best_money = 0;
    int32_t best_notes = 0;
    int32_t best_coins = 0;
    int32_t warning_beat = 0;     // passes counted for the warning's blink
    int32_t meter_warning = 0;    // 1 while the meters' labels are lit
    int32_t up_unheard_told = 0;  // the Up too soon after a door has been told this game
};

struct GameState : Pictures, PanelCache, PauseState, TellState, RuleEvents, PlayState {};

// A rule's wish for one second of black; it changes nothing else.
inline void ask_black_second(PlayState &p) { p.black_seconds_asked += 1; }

// A day more on the calendar, up to the last one it counts.
inline void count_a_day(PlayState &p) {
    if (p.day_number < DAY_MAX) p.day_number += 1;
}

// Money gained, up to the most a game holds (a loss is never capped).
inline void add_money(PlayState &p, int32_t amount) {
    p.money = amount > 0 && p.money > MONEY_MAX - amount ? MONEY_MAX : p.money + amount;
}
