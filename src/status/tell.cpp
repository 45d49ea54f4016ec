#include "status/tell.h"
#include "platform/settings.h"

#include "tables/place_table.h"
#include "shell/assets.h"
#include "tables/pause_layout.h"
#include "tables/panel_layout.h"
#include "tables/tr.h"
#include "tables/money_words.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// The captions' words: each a sentence of its own for the translators, the
// numbers put in by printf, never cut.
std::string say(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string say(const char *format, ...) {
    va_list args, again;
    va_start(args, format);
    va_copy(again, args);
    int n = vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) vsnprintf(&text[0], text.size() + 1, format, again);
    va_end(again);
    return text;
}

// TRANSLATORS: a caption's count of the one-dollar notes he had ("ROBBED: 3 notes")
std::string notes(int n) { return say(trn("%d note", "%d notes", static_cast<unsigned long>(n)), n); }

// What a shift paid, in the words of its sign: "$5 in notes", "$2 in notes and $10".
std::string wage(int in_notes, int in_dollars) {
    // TRANSLATORS: a shift's pay in notes and dollars, put into "SHIFT OVER: paid %s"
    if (in_notes && in_dollars) return say(tr("$%d in notes and $%d"), in_notes, in_dollars);
    // TRANSLATORS: a shift's pay in notes, put into "SHIFT OVER: paid %s"
    if (in_notes) return say(tr("$%d in notes"), in_notes);
    return say("$%d", in_dollars);
}

std::string class_over(int course, int days, int of) {
    bool high = course == HIGH_SCHOOL_DIPLOMA;
    if (days >= of)
        // TRANSLATORS: captions (the plate over the road) hold at most 560 px in the 16 px font
        return high ? tr("SCHOOL DAY OVER: the high school diploma!") : tr("COLLEGE DAY OVER: the college degree!");
    if (high)
        // TRANSLATORS: caption: the days of high school done, of all (HIGH is the panel's row)
        return say(tr("SCHOOL DAY OVER: HIGH %d of %d"), days, of);
    // TRANSLATORS: caption: the days of college done, of all (COLLEGE is the panel's row)
    return say(tr("COLLEGE DAY OVER: COLLEGE %d of %d"), days, of);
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
    case EVENT_ROBBED:
        // TRANSLATORS: caption: a robber took his notes; %s is "3 notes"
        tell(g, CAPTION_ROBBED, say(tr("ROBBED: %s"), notes(e.a).c_str()));
        break;
    case EVENT_TAXED:
        // TRANSLATORS: caption: the tax man took all his money
        tell(g, CAPTION_TAXED, say(tr("TAXED: $%d"), e.a));
        break;
    case EVENT_ARRESTED:
        // TRANSLATORS: caption: the police took him, unshaven, to the jail door
        tell(g, CAPTION_ARRESTED, tr("ARRESTED: unshaven - back at the jail"));
        break;
    case EVENT_BENCH_DRINK:
        // TRANSLATORS: caption: Harmakki (a name) drinks with him on the bench; ALCOHOL is the panel's meter
        tell(g, CAPTION_BENCH_DRINK, say(tr("HARMAKKI SHARES HIS BOTTLE: ALCOHOL +%d"), e.a));
        break;
    case EVENT_TICKET_SOLD:
        // TRANSLATORS: caption, at most 560 px
        tell(g, CAPTION_TICKET_SOLD, say(tr("PAWN SHOP: your metro ticket, sold for $%d"), e.a));
        break;
    case EVENT_SLEPT:
        tell(g, CAPTION_SLEPT,
             // TRANSLATORS: caption: a night in the home he rents; REST & FOOD is the
             // panel's meter, the second number the hour he gets up; at most 560 px
             say(e.c ? tr("A NIGHT AT HOME: REST & FOOD +%d, up at %d:00")
                     // TRANSLATORS: caption: a night at a hotel; at most 560 px
                     : tr("A NIGHT AT THE HOTEL: REST & FOOD +%d, up at %d:00"),
                 e.a, e.b));
        break;
    case EVENT_SHIFT_OVER:
        // TRANSLATORS: caption: a day job done; %s is the pay ("$5", "$2 in notes")
        tell(g, CAPTION_SHIFT_OVER, say(tr("SHIFT OVER: paid %s"), wage(e.a, e.b).c_str()));
        break;
    case EVENT_CLASS_OVER: tell(g, CAPTION_SCHOOL_DAY_OVER, class_over(e.a, e.b, e.c)); break;
    case EVENT_NEW_GAME:
        // Nothing of the last game is told; why it ended, when no
        // game-over screen said it, is.
        tell_new_game(g);
        if (e.a)
            // TRANSLATORS: caption over the next game's first street, at most 560 px
            tell(g, CAPTION_DRANK_TO_DEATH, tr("DRANK HIMSELF TO DEATH ON THE BENCH - a new game"));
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
                      tr(l.text));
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
    // The clock shows the hour before the counter (7:00 while it holds 8).
    // TRANSLATORS: the game-over screen's story, each line centred under
    // "GAME OVER!..." (at x 387); at most 470 px. %d the day, %s the hour
    std::string reached = say(tr("He got as far as day %d, %s:00."), g.day_number, g.hour_text[0] ? g.hour_text : "7");
    // TRANSLATORS: the game-over story: the most money he ever had ("$12, 3 notes and 4 coins"); at most 470 px
    std::string best = say(tr("His best money: %s"), money_words(g.best_money, g.best_notes, g.best_coins).c_str());
    // TRANSLATORS: the game-over story, first line: both meters of the panel
    // (REST & FOOD, ALCOHOL) empty; at most 470 px
    return {tr("REST & FOOD and ALCOHOL ran out."), reached, best,
            // TRANSLATORS: the game-over story, last line: the keys; at most 470 px
            tr("ENTER or N: new game")};
}
