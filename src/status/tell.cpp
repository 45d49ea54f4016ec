#include "status/tell.h"

#include "shell/assets.h"
#include "shell/pause_layout.h"
#include "status/panel_layout.h"

#include <cstdio>
#include <cstring>

namespace {

const SDL_Color kWarningRed = {235, 40, 30, 0};

// The plate cut to `w` and closed with its right end, centred at row y.
void draw_plate(const Pictures &pics, int x, int w) {
    SDL_Surface *plate = pics.picture[PIC_CAPTION];
    if (!plate) return;
    SDL_Rect body = {0, 0, static_cast<Uint16>(w - CAPTION_CAP), CAPTION_PLATE_H};
    SDL_Rect end = {static_cast<Sint16>(CAPTION_PLATE_W - CAPTION_CAP), 0, CAPTION_CAP, CAPTION_PLATE_H};
    draw_image(plate, &body, pics.screen, x, CAPTION_Y);
    draw_image(plate, &end, pics.screen, x + w - CAPTION_CAP, CAPTION_Y);
}

}  // namespace

void tell(GameState &g, Caption kind, const std::string &words) {
    g.caption = kind;
    g.caption_passes = CAPTION_PASSES;
    snprintf(g.caption_text, sizeof g.caption_text, "%s", words.c_str());
}

void caption_phase(TellState &told, const Pictures &pics) {
    if (told.caption_passes <= 0) return;
    if (--told.caption_passes == 0) told.caption = CAPTION_NONE;
    if (told.classic) return;
    int w = text_width(pics.text_font, told.caption_text) + 2 * CAPTION_PAD;
    if (w > CAPTION_PLATE_W) w = CAPTION_PLATE_W;
    int x = (SCREEN_W - w) / 2;
    draw_plate(pics, x, w);
    int text_y = CAPTION_Y + (CAPTION_PLATE_H - text_line_height(pics.text_font)) / 2;
    my_rendertext(pics.screen, pics.screen_rect, pics.text_font, pics.white, x + CAPTION_PAD, text_y,
                  told.caption_text);
}

void meter_warning_phase(const PlayState &play, TellState &told, const Pictures &pics) {
    bool low = play.energy <= METER_WARNING_UNITS && play.alcohol <= METER_WARNING_UNITS;
    // A won game's panel carries the credits, and a lost one is over.
    if (told.classic || !low || play.win_state != 0 || (play.energy <= 0 && play.alcohol <= 0)) {
        told.meter_warning = 0;
        told.warning_beat = 0;
        return;
    }
    told.meter_warning = (told.warning_beat / METER_WARNING_BLINK) % 2 == 0 ? 1 : 0;
    told.warning_beat += 1;
    if (!told.meter_warning) return;
    for (const PanelLabel &l : {PANEL_REST_LABEL, PANEL_ALCOHOL_LABEL})
        my_rendertext(pics.screen, pics.screen_rect, pics.text_font, kWarningRed, PANEL_X + l.x, PANEL_Y + l.y,
                      l.text);
}

void keep_best_money(GameState &g) {
    if (g.money > g.best_money) g.best_money = g.money;
}

void tell_new_game(GameState &g) {
    g.caption = CAPTION_NONE;
    g.caption_passes = 0;
    g.caption_text[0] = '\0';
    g.best_money = 0;
    g.meter_warning = 0;
    g.warning_beat = 0;
}

std::vector<std::string> game_over_story(const GameState &g) {
    char reached[64], best[64];
    // The clock shows the hour before the counter (7:00 while it holds 8).
    snprintf(reached, sizeof reached, "He got as far as day %d, %s:00.", g.day_number,
             g.hour_text[0] ? g.hour_text : "7");
    snprintf(best, sizeof best, "His best money: $%d", g.best_money);
    return {"REST & FOOD and ALCOHOL ran out.", reached, best, "ENTER or N: new game"};
}
