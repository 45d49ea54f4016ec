#include "status/tell.h"
#include "platform/settings.h"

#include "tables/place_table.h"
#include "shell/assets.h"
#include "tables/pause_layout.h"
#include "tables/panel_layout.h"
#include "tables/tr.h"
#include "tables/money_words.h"

#include <cstdio>
#include <cstring>

namespace {

std::string number(int n) { return std::to_string(n); }
std::string dollars(int n) { return "$" + number(n); }
std::string notes(int n) { return number(n) + (n == 1 ? " note" : " notes"); }

// What a shift paid, in the words of its sign: "$5 in notes", "$2 in notes and $10".
std::string wage(int in_notes, int in_dollars) {
    if (in_notes && in_dollars) return dollars(in_notes) + " in notes and " + dollars(in_dollars);
    if (in_notes) return dollars(in_notes) + " in notes";
    return dollars(in_dollars);
}

std::string class_over(int course, int days, int of) {
    bool high = course == HIGH_SCHOOL_DIPLOMA;
    std::string what = high ? "SCHOOL DAY OVER: " : "COLLEGE DAY OVER: ";
    if (days >= of) return what + (high ? "the high school diploma!" : "the college degree!");
    return what + (high ? "HIGH " : "COLLEGE ") + number(days) + " of " + number(of);
}

// A text with its numbers put in (the texts are printf formats).
std::string say(const char *format, int a, int b = 0) {
    char out[96];
    snprintf(out, sizeof out, format, a, b);
    return out;
}

// A city's name as a man says it: "Korso" for the station sign's KORSO.
std::string city_name(int city) {
    if (city < 0 || city >= CITY_COUNT) return "";
    std::string name = kCities[city].name;
    for (size_t i = 1; i < name.size(); ++i)
        if (name[i] >= 'A' && name[i] <= 'Z') name[i] = static_cast<char>(name[i] - 'A' + 'a');
    return name;
}

// What a counter gave him, by what it sells: a is the amount, now what the
// counter's field holds after it.
void tell_bought(GameState &g, int gain, int amount, int now) {
    switch (gain) {
    case GAIN_MEAL:
        // TRANSLATORS: a caption over the road, at most 560 px in the 16 px font
        tell(g, CAPTION_MEAL, say(tr("A MEAL: REST & FOOD +%d"), amount));
        break;
    case GAIN_FULL_MEAL: tell(g, CAPTION_MEAL, tr("A MEAL: REST & FOOD full")); break;
    case GAIN_DRINK: tell(g, CAPTION_DRINK, say(tr("A DRINK: ALCOHOL +%d"), amount)); break;
    case GAIN_SHAVE: tell(g, CAPTION_SHAVED, say(trn("SHAVED: %d day", "SHAVED: %d days", amount), amount)); break;
    case GAIN_TICKET:
        tell(g, CAPTION_TICKET_BOUGHT, say(tr("METRO TICKET BOUGHT: %d in the wallet"), now));
        break;
    case GAIN_BONES: tell(g, CAPTION_BONES_BOUGHT, say(tr("BONES BOUGHT: %d in the bag"), now)); break;
    default: break;
    }
}

void tell_event(GameState &g, const RuleEvent &e) {
    switch (e.kind) {
    case EVENT_ROBBED: tell(g, CAPTION_ROBBED, "ROBBED: " + notes(e.a)); break;
    case EVENT_TAXED: tell(g, CAPTION_TAXED, "TAXED: " + dollars(e.a)); break;
    case EVENT_ARRESTED: tell(g, CAPTION_ARRESTED, "ARRESTED: unshaven - back at the jail"); break;
    case EVENT_BENCH_DRINK: tell(g, CAPTION_BENCH_DRINK, "HARMAKKI SHARES HIS BOTTLE: ALCOHOL +" + number(e.a)); break;
    case EVENT_TICKET_SOLD:
        tell(g, CAPTION_TICKET_SOLD, "PAWN SHOP: your metro ticket, sold for " + dollars(e.a));
        break;
    case EVENT_SLEPT:
        tell(g, CAPTION_SLEPT, std::string(e.c ? "A NIGHT AT HOME" : "A NIGHT AT THE HOTEL") + ": REST & FOOD +" +
                                   number(e.a) + ", up at " + number(e.b) + ":00");
        break;
    case EVENT_SHIFT_OVER: tell(g, CAPTION_SHIFT_OVER, "SHIFT OVER: paid " + wage(e.a, e.b)); break;
    case EVENT_CLASS_OVER: tell(g, CAPTION_SCHOOL_DAY_OVER, class_over(e.a, e.b, e.c)); break;
    case EVENT_NEW_GAME:
        // Nothing of the last game is told; why it ended, when no
        // game-over screen said it, is.
        tell_new_game(g);
        if (e.a) tell(g, CAPTION_DRANK_TO_DEATH, "DRANK HIMSELF TO DEATH ON THE BENCH - a new game");
        break;
    case EVENT_SAVE_FAILED:
        // TRANSLATORS: caption over the street, at most 600 px in the caption's font
        tell(g, CAPTION_SAVE_FAILED, tr("THE GAME COULD NOT BE SAVED - is the disk full?"));
        break;
    case EVENT_BOTTLES_RETURNED:
        tell(g, CAPTION_BOTTLES_RETURNED,
             e.a == 1 ? say(tr("BOTTLE RETURNED: +%d coins"), e.b)
                      : say(trn("%d BOTTLE RETURNED: +%d coins", "%d BOTTLES RETURNED: +%d coins", e.a), e.a, e.b));
        break;
    case EVENT_BOUGHT: tell_bought(g, e.a, e.b, e.c); break;
    case EVENT_METRO_RIDE:
        tell(g, CAPTION_METRO_RIDE,
             std::string(tr("METRO: ")) + city_name(e.a) + (e.b ? tr(" - on the week ticket") : ""));
        break;
    case EVENT_BENCH_REST:
        tell(g, CAPTION_BENCH_REST, tr("ON THE BENCH: the next hour takes nothing from REST & FOOD"));
        break;
    case EVENT_BAG_FULL:
        tell(g, CAPTION_BAG_FULL, say(trn("THE BAG IS FULL: %d bottle", "THE BAG IS FULL: %d bottles", e.a), e.a));
        break;
    case EVENT_UP_UNHEARD:
        if (g.up_unheard_told) break;  // once a game is enough
        g.up_unheard_told = 1;
        tell(g, CAPTION_UP_UNHEARD, tr("TOO SOON AFTER THE LAST DOOR: Up again once he turns back"));
        break;
    default: break;
    }
}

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

void tell_events(GameState &g) {
    for (int i = 0; i < g.rule_event_count; ++i) tell_event(g, g.rule_events[i]);
    g.rule_event_count = 0;
}

void caption_phase(TellState &told, const Pictures &pics) {
    if (told.caption_passes <= 0) return;
    if (--told.caption_passes == 0) told.caption = CAPTION_NONE;
    if (told.classic || !settings::in_use().captions) return;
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
    if (told.classic || !settings::in_use().meter_warning || !low || play.win_state != 0 || (play.energy <= 0 && play.alcohol <= 0)) {
        told.meter_warning = 0;
        told.warning_beat = 0;
        return;
    }
    told.meter_warning = (told.warning_beat / METER_WARNING_BLINK) % 2 == 0 ? 1 : 0;
    if (++told.warning_beat >= WARNING_BEAT_WRAP) told.warning_beat = 0;
    if (!told.meter_warning) return;
    for (const PanelLabel &l : {PANEL_REST_LABEL, PANEL_ALCOHOL_LABEL})
        my_rendertext(pics.screen, pics.screen_rect, pics.text_font, kWarningRed, PANEL_X + l.x, PANEL_Y + l.y,
                      l.text);
}

void keep_best_money(GameState &g) {
    if (holding_in_coins(g.money, g.bucks, g.coins) <= holding_in_coins(g.best_money, g.best_notes, g.best_coins))
        return;
    g.best_money = g.money;
    g.best_notes = g.bucks;
    g.best_coins = g.coins;
}

void tell_new_game(GameState &g) {
    g.caption = CAPTION_NONE;
    g.caption_passes = 0;
    g.caption_text[0] = '\0';
    g.best_money = 0;
    g.best_notes = 0;
    g.best_coins = 0;
    g.up_unheard_told = 0;
    g.meter_warning = 0;
    g.warning_beat = 0;
}

std::vector<std::string> game_over_story(const GameState &g) {
    char reached[64], best[128];
    // The clock shows the hour before the counter (7:00 while it holds 8).
    snprintf(reached, sizeof reached, "He got as far as day %d, %s:00.", g.day_number,
             g.hour_text[0] ? g.hour_text : "7");
    snprintf(best, sizeof best, "His best money: %s", money_words(g.best_money, g.best_notes, g.best_coins).c_str());
    return {"REST & FOOD and ALCOHOL ran out.", reached, best, "ENTER or N: new game"};
}
