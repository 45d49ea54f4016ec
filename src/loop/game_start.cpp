#include "loop/game_start.h"

#include "city/city_tables.h"
#include "city/metro.h"
#include "shell/assets.h"
#include "shell/pause.h"
#include "shell/pause_layout.h"
#include "platform/platform.h"
#include "platform/report.h"
#include "status/panel.h"
#include "status/tell.h"

namespace {

const char kGameOverText[] = "GAME OVER! PRESS N FOR NEW GAME!";
constexpr int kGameOverX = 152, kGameOverY = 180;

// The story of a lost game under the screen's text, each line centred under
// it, the keys last and a little apart.
void draw_story(SDL_Surface *screen, SDL_Rect src, TTF_Font *font, SDL_Color colour,
                const std::vector<std::string> &story) {
    int middle = kGameOverX + text_width(font, kGameOverText) / 2;
    int y = GAME_OVER_STORY_Y;
    for (size_t i = 0; i < story.size(); ++i) {
        if (i + 1 == story.size()) y += GAME_OVER_STORY_STEP;
        my_rendertext(screen, src, font, colour, middle - text_width(font, story[i].c_str()) / 2, y, story[i].c_str());
        y += GAME_OVER_STORY_STEP;
    }
}

// Where the title offers the saved game: on the road, below the board and
// clear of the title's texts and of the credit line.
constexpr int kContinueX = 210, kContinueY = 422;

// What a screen's wait has seen so far.
struct Wait {
    bool wanted = false, continued = false;
    bool help = false;
    int page = 0;
    std::vector<uint8_t> under_help;
};

// One event taken by the title or the game-over screen.
void take_key(Wait &w, const GameEvent &ev, SDL_Surface *screen, int kind, bool offered) {
    if (ev.type != GameEvent::KEY || ev.key == GameKey::FOCUS_LOST) return;
    if (w.help && ev.key == GameKey::HELP) {  // the card's other page
        w.page ^= 1;
        show_help_page(screen, w.under_help, w.page);
    } else if (w.help) {
        close_help_card(screen, w.under_help);
        report_screen("title");
        w.help = false;
    } else if (ev.key == GameKey::RETURN || ev.key == GameKey::N || ev.key == GameKey::ACCEPT) {
        w.wanted = true;
    } else if (ev.key == GameKey::CONTINUE && offered && !w.wanted) {
        w.wanted = w.continued = true;
    } else if (ev.key == GameKey::HELP && kind == SCREEN_TITLE && !w.wanted) {
        show_help_card(screen, w.under_help);
        report_screen("help");
        w.help = true;
        w.page = 0;
    }
}

bool starts_a_game(const GameEvent &ev) {
    return ev.type == GameEvent::KEY &&
           (ev.key == GameKey::RETURN || ev.key == GameKey::N || ev.key == GameKey::ACCEPT);
}

// The title's second with a saved game offered: C continues it within a
// tenth of a second; every other key is taken at the second's end, as
// without the offer. Whether any event came.
bool wait_a_second_for_c(Wait &w, SDL_Surface *screen) {
    std::vector<GameEvent> held;
    bool any = false, new_game = false;
    for (int tenth = 0; tenth < 10 && !w.continued && !plat_end_requested(); ++tenth) {
        plat_delay(100);
        GameEvent ev;
        while (plat_poll(&ev)) {
            any = true;
            new_game = new_game || starts_a_game(ev);
            if (ev.type == GameEvent::KEY && ev.key == GameKey::CONTINUE && !new_game)
                w.wanted = w.continued = true;
            else if (!w.continued)
                held.push_back(ev);
        }
    }
    if (!w.continued)
        for (const GameEvent &ev : held) take_key(w, ev, screen, SCREEN_TITLE, true);
    return any;
}

// Both screens; true when the player chose to continue the saved game.
bool screen_wait(SDL_Surface *screen, SDL_Rect src, TTF_Font *font, SDL_Color colour, int kind,
                 const ScreenAdditions &more) {
    plat_modal_open(kind, 0);
    if (kind == SCREEN_GAME_OVER) {
        if (screen) SDL_FillRect(screen, nullptr, 0);
        my_rendertext(screen, src, font, colour, kGameOverX, kGameOverY, kGameOverText);
        draw_story(screen, src, font, colour, more.story);
    } else {
        SDL_Surface *title = load_image(PIC_TITLE);
        draw_image(title, &src, screen, 0, 0);
        free_image(title);
        if (more.title_keys) {
            SDL_Surface *keys = load_image(PIC_TITLE_KEYS);
            draw_image_at(keys, screen, TITLE_KEYS_X, TITLE_KEYS_Y);
            free_image(keys);
        }
        my_rendertext(screen, src, font, colour, 210, 240, "KERBWICK: RIZIDADURI");
        my_rendertext(screen, src, font, colour, 210, 280, "Press ENTER to Start the game");
        my_rendertext(screen, src, font, colour, 0, 460,
                      "Original game by its first author - remade by the Kerbwick team");
        if (!more.continue_line.empty())
            my_rendertext(screen, src, font, colour, kContinueX, kContinueY, more.continue_line.c_str());
    }
    plat_present(screen);
    report_screen(kind == SCREEN_TITLE ? "title" : "game over");

    // A close request or a signal ends the wait too; the caller sees it in
    // plat_end_requested(). Enter or N (a game controller's A or B) starts
    // the game, C (a controller's X) continues the saved game offered; on the
    // title F1 shows the help card, F1 again its other page, and any other
    // key closes it.
    Wait w;
    const bool offered = more.offered;
    while (!w.wanted && !plat_end_requested()) {
        bool any = false;
        if (offered && !w.help) {
            any = wait_a_second_for_c(w, screen);
        } else {
            plat_delay(w.help ? 100 : 1000);  // the card closes at once
            GameEvent ev;
            while (plat_poll(&ev)) {
                any = true;
                take_key(w, ev, screen, kind, offered);
            }
        }
        if (!any && !w.wanted && !plat_end_requested()) plat_modal_idle();
    }
    return w.continued;
}

}  // namespace

ScreenAdditions title_additions(const GameState &g) {
    ScreenAdditions more;
    more.title_keys = !g.classic;
    return more;
}

ScreenAdditions game_over_additions(const GameState &g) {
    ScreenAdditions more;
    if (!g.classic) more.story = game_over_story(g);
    return more;
}

void game_over_screen(SDL_Surface *screen, SDL_Rect src, TTF_Font *font, SDL_Color colour, int kind,
                      const ScreenAdditions &more) {
    screen_wait(screen, src, font, colour, kind, more);
}

bool title_screen(GameState &g, const std::string &offer) {
    ScreenAdditions more = title_additions(g);
    more.offered = !offer.empty();
    if (!g.classic && more.offered) more.continue_line = "C: continue - " + offer;
    return screen_wait(g.screen, g.screen_rect, g.text_font, g.white, SCREEN_TITLE, more);
}

bool game_is_lost(const PlayState &g) {
    return (g.energy <= 0 && g.alcohol <= 0) || g.restart_requested == 1;
}

void new_game_phase(GameState &g) {
    if (!game_is_lost(g)) return;
    // Drinking oneself to death on the bench goes straight to the next game.
    if (g.restart_requested != 1) {
        game_over_screen(g.screen, g.screen_rect, g.text_font, g.white, SCREEN_GAME_OVER, game_over_additions(g));
        if (plat_end_requested()) return;  // closed: the program ends, no new game
    }
    note_event(g, EVENT_NEW_GAME, g.restart_requested == 1 ? 1 : 0);

    g.anim_frame = FRAME_LEFT_STRIDE_PLAIN;
    g.hour_advance_requested = 1;
    g.player_x = JAIL_DOOR_X;
    g.hour = 7;
    g.day_number = 1;
    g.metro_tickets = 1;
    g.bones = 1;
    g.bag_capacity = 5;
    g.bottles = 1;
    g.metro_ticket_days = 0;
    g.coins = 1;
    g.bucks = 2;
    g.money = 0;
    g.daily_income = 0;  // a fund bought in the lost game pays nothing in the next one
    g.energy = 3;
    g.alcohol = 3;
    g.rent_days_left = 0;
    g.housing = 0;
    g.days_to_shave = 0;
    g.high_school = 0;
    g.college = 0;
    g.education_clear_pending = 1;
    g.moving = 0;
    g.speed_x = 0;
    g.restart_requested = 0;

    g.bottles_dirty = 1;
    g.coins_dirty = 1;
    g.bucks_dirty = 1;
    g.money_dirty = 1;
    g.energy_dirty = 1;
    g.alcohol_dirty = 1;
    g.bones_dirty = 1;
    g.tickets_dirty = 1;

    // Every new game begins in Kontula; a street character of the old city is sent off.
    if (g.city != CITY_KONTULA) {
        load_city(g, CITY_KONTULA, JAIL_DOOR_X);
        g.walker_rect.x = -200;
    }
    clear_bottle_count(g);
}
