#include "loop/main_loop.h"

#include "city/metro.h"
#include "city/signs.h"
#include "encounters/walker.h"
#include "pickups/pickups.h"
#include "places/places.h"
#include "shell/assets.h"
#include "loop/game_start.h"
#include "shell/pause.h"
#include "shell/pictures.h"
#include "platform/platform.h"
#include "tables/random.h"
#include "platform/system.h"
#include "platform/report.h"
#include "shell/png_save.h"
#include "status/clock.h"
#include "status/game_end.h"
#include "status/messages.h"
#include "status/panel.h"
#include "status/tell.h"
#include "street/player.h"
#include "street/view.h"

#include <cstdio>
#include <cstdlib>

namespace {

const char kCaption[] = "Kerbwick - Rizidaduri - Self Leaked Beta 0.32";

// Rectangles and values that follow from the sizes of the images.
void set_fixed_rects(GameState &g) {
    g.street_length = g.bg_day()->w;
    g.full_rect = SDL_Rect{0, 0, static_cast<Uint16>(g.bg_day()->w), static_cast<Uint16>(g.bg_day()->h)};
    g.player_x = static_cast<int16_t>(g.street_length - 224);
    g.sky_w = static_cast<uint16_t>(g.sky_day()->w);
    g.sky_h = static_cast<uint16_t>(g.sky_day()->h);
    g.walker_rect = SDL_Rect{static_cast<Sint16>(g.street_length - 740), 102, 56, 148};
    Uint16 coin_w = g.picture[PIC_COIN] ? g.picture[PIC_COIN]->w : 0, coin_h = g.picture[PIC_COIN] ? g.picture[PIC_COIN]->h : 0;
    Uint16 bottle_w = g.picture[PIC_BOTTLE] ? g.picture[PIC_BOTTLE]->w : 0, bottle_h = g.picture[PIC_BOTTLE] ? g.picture[PIC_BOTTLE]->h : 0;
    for (int i = 0; i < COIN_COUNT; ++i) g.coin_rect[i] = SDL_Rect{88, 210, coin_w, coin_h};
    for (int i = 0; i < BOTTLE_COUNT; ++i) g.bottle_rect[i] = SDL_Rect{0, 240, bottle_w, bottle_h};
    g.buck_rect = SDL_Rect{88, 210, static_cast<Uint16>(g.picture[PIC_BUCK] ? g.picture[PIC_BUCK]->w : 0),
                           static_cast<Uint16>(g.picture[PIC_BUCK] ? g.picture[PIC_BUCK]->h : 0)};
    g.companion_rect = SDL_Rect{0, 75, 0, 0};
}

}  // namespace

int game_startup(GameState &g, unsigned seed, StartChoice *choice) {
    prepare_picture_memory();
    if (TTF_Init() == -1) sys::report("Unable to initialize SDL_ttf: %s \n", TTF_GetError());
    game_srand(seed);
    int32_t classic = g.classic;  // the session's choice outlives the record's fresh start
    g = GameState();
    g.classic = classic;
    // A broken installation is said before a window opens for nothing.
    if (!game_data_found() || !check_pictures(asset_path(""))) return 1;
    SDL_Surface *icon = load_window_icon();
    g.screen = plat_open_window(kCaption, icon, SCREEN_W, SCREEN_H);
    free_image(icon);
    if (!g.screen) return 1;
    if (!load_startup_assets(g)) return 1;
    set_fixed_rects(g);
    set_colour_keys(g);
    g.walker_side = game_rand() % 10;
    my_rendertext(g.status_panel(), g.full_rect, g.text_font, g.white, PANEL_HOUR.x, PANEL_HOUR.y, "7");
    bool straight = choice && choice->straight;
    TitleEnd end = straight ? TitleEnd::CONTINUE
                            : title_screen(g, choice ? choice->offer : std::string(),
                                           choice ? choice->screens : TitleScreens(),
                                           choice ? choice->notice : std::string());
    bool chosen = end == TitleEnd::CONTINUE;
    // Closed, ended or left on the title: the first pass's quit test ends the program.
    if (plat_end_requested() || end == TitleEnd::QUIT) {
        g.quit_requested = 1;
        return 0;
    }
    if (choice) choice->continued = chosen;
    // A continued game goes straight to its street.
    if (!chosen) make_it_blank(g.screen);
    return 0;
}

void show_black_seconds(GameState &g) {
    // A close request or a signal ends the wait: the next pass ends the game.
    for (; g.black_seconds_asked > 0; --g.black_seconds_asked)
        if (!plat_end_requested()) make_it_blank(g.screen);
}

void frame_time_phase(GameState &g) {
    uint32_t now = plat_ticks();
    g.frame_dt = static_cast<float>(now - g.prev_ticks) / 1000.0f;
    g.prev_ticks = now;
}

void event_drain_phase(GameState &g) {
    GameEvent ev;
    // Once paused, the rest of the queue is the paused passes' to take.
    while (!g.paused && plat_poll(&ev)) {
        if (ev.type == GameEvent::CLOSE) {
            g.quit_requested = 1;
            continue;
        }
        if (ev.type != GameEvent::KEY) continue;
        if (ev.key == GameKey::ESCAPE || ev.key == GameKey::QUIT) {
            g.quit_requested = 1;
            continue;
        }
        if (pause_on(g, ev)) continue;  // P, F1, the window's focus lost
        if (g.player_busy != 0 || g.win_state != 0) continue;  // arrows are dropped, not kept
        switch (ev.key) {
        case GameKey::UP:
            if (up_goes_unheard(g)) note_event(g, EVENT_UP_UNHEARD);
            player_key_up(g);
            break;
        case GameKey::DOWN: player_key_down(g); break;
        case GameKey::RIGHT: player_key_right(g); break;
        case GameKey::LEFT: player_key_left(g); break;
        default: break;
        }
    }
}

bool run_pass(GameState &g) {
    if (plat_end_requested()) g.quit_requested = 1;  // a close on a modal screen, a signal
    if (g.quit_requested) return false;          //  1 quit test
    if (g.paused) {                              //    a paused game holds still
        paused_pass(g);
        return true;
    }
    if (game_is_lost(g)) g.passes_into_game = 0; //    (a new game begins: its picture is drawn afresh)
    new_game_phase(g);                           //  2 game over and new game
    tell_events(g);                              //    (what the rules did is told after each phase that does it)
    show_black_seconds(g);                       //    (a new game outside Kontula: its city's black second)
    if (plat_end_requested()) {                  //    the game-over screen was closed:
        g.quit_requested = 1;                    //    no street of a lost game is drawn
        return false;
    }
    clock_phase(g);                              //  3 clock
    frame_time_phase(g);                         //  4 frame time
    walker_setoff_phase(g);                      //  5 street character sets off
    player_step_phase(g);                        //  6 player step and camera
    walker_move_phase(g);                        //  7 street character moves
    sky_scroll_phase(g);                         //  8 sky scroll
    bool signs_on = g.signs_dirty == 0;          //    (the picture is whole with the signs on the streets...)
    draw_background_phase(g, g);                 //  9 sky and city background
    message_phase(g);                            // 10 pending message windows
    compute_item_offset(g);                      //    (the companion and the pickups share it)
    companion_phase(g);                          // 11 drinking companion
    draw_player_phase(g);                        // 12 player
    bool panel_on = panel_whole(g, g);           //    (...and the whole panel)
    status_phase(g);                             // 13 status panel
    meter_warning_phase(g, g, g);                //    (both meters nearly empty)
    sign_phase(g);                               // 14 building signs
    pickups_draw_phase(g);                       // 15 pickups
    walker_draw_phase(g);                        // 16 street character
    caption_phase(g, g);                         //    (what was just done to him)
    plat_present(g.screen);                      // 17 present
    g.frame_whole = signs_on && panel_on ? 1 : 0;
    g.passes_into_game += g.passes_into_game < FIRST_SECOND_PASSES ? 1 : 0;
    report_screen("street");
    player_to_street_phase(g);                   // 18 player back to street x
    walker_to_street_phase(g);                   // 19 street character back to street x
    plat_frame_wait();                           // 20 the 20 ms wait
    player_anim_phase(g);                        // 21 player animation
    tell_events(g);
    bookkeeping_phase(g);                        // 22 panel bookkeeping
    player_box_phase(g);                         // 23 player box
    door_phase(g);                               // 24 doors
    tell_events(g);
    show_black_seconds(g);                       //    (going inside, a metro trip)
    walker_meet_phase(g);                        // 25 encounters
    tell_events(g);
    show_black_seconds(g);                       //    (an arrest)
    pickups_test_phase(g);                       // 26 pick-up tests
    tell_events(g);
    win_phase(g);                                // 27 game won
    keep_best_money(g);
    show_black_seconds(g);                       //    (the walk back to Kontula)
    event_drain_phase(g);                        // 28 event drain
    tell_events(g);                              //    (nothing noted is left between passes)
    pause_when_whole(g);                         //    (a pause asked over a half-drawn street)
    return true;
}

int game_shutdown(GameState &g) {
    save_last_frame(g.screen);
    free_pictures(g);
    for (TTF_Font **font : {&g.text_font, &g.sign_font}) {
        if (*font) TTF_CloseFont(*font);
        *font = nullptr;
    }
    return g.exit_code;
}
