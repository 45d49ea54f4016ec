/*
 * Freezes the street and thaws it again. begin() copies the screen's pixels into g.under_pause;
 * while the game is paused, paused_pass draws the plate, the help card or the map over that copy
 * and hands the events to paused_event, until play_on puts the copy back. A change of view clears
 * g.pause_drawn, which makes the next paused_pass draw again. The help card functions at the end
 * work the same way on a buffer their caller keeps.
 */
#include "shell/pause.h"

#include "shell/assets.h"
#include "shell/help_card.h"
#include "shell/paused_plate.h"
#include "tables/pause_layout.h"
#include "shell/street_map.h"
#include "platform/report.h"

#include <cstring>

namespace {

void save_screen(SDL_Surface *screen, std::vector<uint8_t> &to) {
    if (!screen) return;
    size_t n = static_cast<size_t>(screen->pitch) * screen->h;
    to.assign(static_cast<const uint8_t *>(screen->pixels), static_cast<const uint8_t *>(screen->pixels) + n);
}

// Copies nothing unless the buffer holds exactly pitch times height bytes, so an empty copy, or
// one taken from a surface of another size, leaves the screen as it is.
void restore_screen(SDL_Surface *screen, const std::vector<uint8_t> &from) {
    if (!screen || from.size() != static_cast<size_t>(screen->pitch) * screen->h) return;
    std::memcpy(screen->pixels, from.data(), from.size());
}

void begin(GameState &g, bool help, bool map = false) {
    save_screen(g.screen, g.under_pause);
    g.pause_since = plat_ticks();
    g.paused = 1;
    g.help_shown = help ? 1 : 0;
    g.map_shown = map ? 1 : 0;
    // Set, closing the card or map goes straight back to play; opening either from the plate
    // clears it, and closing then shows the plate again.
    g.help_then_play = help || map ? 1 : 0;
    g.help_page = 0;
    g.pause_drawn = 0;
}

// Paused at tick 5000 and resumed at 8000, prev_ticks moves on by 3000, so the street sees no jump
// in time.
void play_on(GameState &g) {
    restore_screen(g.screen, g.under_pause);
    // The next frame time counts from where the pause began.
    g.prev_ticks += plat_ticks() - g.pause_since;
    g.paused = 0;
    g.help_shown = 0;
    g.map_shown = 0;
    g.help_then_play = 0;
    g.pause_drawn = 0;
}

void paused_event(GameState &g, const GameEvent &ev) {
    if (ev.type == GameEvent::CLOSE) {
        g.quit_requested = 1;
        return;
    }
    if (ev.type != GameEvent::KEY || ev.key == GameKey::FOCUS_LOST) return;
    // Tested before Escape, which must close the map here and not end the game; over the help card
    // Escape does end it.
    if (g.map_shown) {  // any key closes the map, Escape too
        g.map_shown = 0;
        g.pause_drawn = 0;
        if (g.help_then_play) play_on(g);
        return;
    }
    if (ev.key == GameKey::ESCAPE || ev.key == GameKey::QUIT) {
        g.quit_requested = 1;
        return;
    }
    if (g.help_shown && ev.key == GameKey::HELP) {  // F1 turns the card's page
        g.help_page ^= 1;
        g.pause_drawn = 0;
        return;
    }
    if (g.help_shown) {  // any other key closes the card
        g.help_shown = 0;
        g.pause_drawn = 0;
        if (g.help_then_play) play_on(g);
        return;
    }
    if (ev.key == GameKey::PAUSE) {
        play_on(g);
    } else if (ev.key == GameKey::HELP) {
        g.help_shown = 1;
        g.help_then_play = 0;
        g.help_page = 0;
        g.pause_drawn = 0;
    } else if (ev.key == GameKey::MAP) {
        g.map_shown = 1;
        g.help_then_play = 0;
        g.pause_drawn = 0;
    }
}

}  // namespace

bool pause_on(GameState &g, const GameEvent &ev) {
    if (ev.type != GameEvent::KEY) return false;
    bool pausing = ev.key == GameKey::PAUSE || ev.key == GameKey::FOCUS_LOST || ev.key == GameKey::HELP ||
                   ev.key == GameKey::MAP;
    // Not over a half-drawn street: it waits for the picture to be whole.
    if (pausing && !g.frame_whole && g.passes_into_game < FIRST_SECOND_PASSES) {
        // The first key asked for is kept and later ones are dropped, though true still marks them
        // as taken.
        if (!g.pause_asked) g.pause_asked = static_cast<int32_t>(ev.key);
        return true;
    }
    switch (ev.key) {
    case GameKey::PAUSE:
    case GameKey::FOCUS_LOST: begin(g, false); return true;
    case GameKey::HELP: begin(g, true); return true;
    case GameKey::MAP: begin(g, false, true); return true;
    default: return false;
    }
}

// The waiting test is the same as in pause_on, so the stored key sent through there begins the
// pause and is not stored a second time.
void pause_when_whole(GameState &g) {
    if (!g.pause_asked || g.paused || (!g.frame_whole && g.passes_into_game < FIRST_SECOND_PASSES)) return;
    GameEvent ev{GameEvent::KEY, static_cast<GameKey>(g.pause_asked)};
    g.pause_asked = 0;
    pause_on(g, ev);
}

void paused_pass(GameState &g) {
    if (!g.pause_drawn) {
        // Back to the bare street first, or a closed card would still show around the smaller
        // plate.
        restore_screen(g.screen, g.under_pause);
        if (g.map_shown)
            draw_map(g, g);
        else if (g.help_shown)
            draw_help_card(g.screen, HELP_CARD_X, HELP_CARD_Y, g.help_page, g.picture[PIC_HELP]);
        else
            draw_paused_plate(g.screen, g.picture[PIC_PAUSED], g.classic != 0);
        plat_present(g.screen);
        report_screen(g.map_shown ? "map" : g.help_shown ? "help" : "paused");
        g.pause_drawn = 1;
    }
    plat_delay(PAUSED_WAIT_MS);
    // Once playing on, the rest of the queue waits for the next pass's drain.
    GameEvent ev;
    while (g.paused && !g.quit_requested && plat_poll(&ev)) paused_event(g, ev);
}

void show_help_card(SDL_Surface *screen, std::vector<uint8_t> &under) {
    save_screen(screen, under);
    show_help_page(screen, under, 0);
}

// Takes the page from `under`, so show_help_card must have filled that before a page is turned.
void show_help_page(SDL_Surface *screen, const std::vector<uint8_t> &under, int page) {
    restore_screen(screen, under);
    SDL_Surface *paper = load_image(PIC_HELP);
    draw_help_card(screen, HELP_CARD_X, HELP_CARD_Y, page, paper);
    free_image(paper);
    plat_present(screen);
}

void close_help_card(SDL_Surface *screen, const std::vector<uint8_t> &under) {
    restore_screen(screen, under);
    plat_present(screen);
}
