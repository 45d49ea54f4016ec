/*
 * Draws the title or the game-over text and blocks until Return or N is pressed, and judges from
 * the game's record whether play has ended. The screen is painted and presented once, before the
 * wait begins.
 */
#include "shell/game_start.h"

#include "shell/assets.h"
#include "shell/platform.h"

void game_over_screen(SDL_Surface *screen, SDL_Rect src, TTF_Font *font, SDL_Color colour, int kind) {
    if (kind == SCREEN_GAME_OVER) {
        if (screen) SDL_FillRect(screen, nullptr, 0);
        my_rendertext(screen, src, font, colour, 152, 180, "GAME OVER! PRESS N FOR NEW GAME!");
    } else {
        SDL_Surface *title = load_image("gfx/title2.png");
        SDL_Rect at = {0, 0, 0, 0};
        draw_image(title, &src, screen, &at);
        free_image(title);
        my_rendertext(screen, src, font, colour, 210, 240, "KERBWICK: RIZIDADURI");
        my_rendertext(screen, src, font, colour, 210, 280, "Press ENTER to Start the game");
        my_rendertext(screen, src, font, colour, 0, 460,
                      "Original game by its first author - remade by the Kerbwick team");
    }
    plat_present(screen);

    // The queue is looked at once a second and emptied to the end, so events queued behind the
    // wanted key are dropped with it.
    bool wanted = false;
    while (!wanted) {
        plat_delay(1000);
        SDL_Event ev;
        bool any = false;
        while (plat_poll(&ev)) {
            any = true;
            if (ev.type == SDL_KEYDOWN && (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_n)) {
                wanted = true;
            }
        }
        if (!any && !wanted) plat_modal_idle();
    }
}

bool game_is_lost(const GameState &g) {
    // Both meters must be used up: energy 0 with alcohol 1 still plays on. A requested restart
    // counts as lost whatever the meters say.
    return (g.energy <= 0 && g.alcohol <= 0) || g.restart_requested == 1;
}

void new_game_phase(GameState &) {}
