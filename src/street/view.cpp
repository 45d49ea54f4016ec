#include "street/view.h"

#include "shell/assets.h"

namespace {

constexpr int kSkyStep = 2;
constexpr int kSkyEndMargin = 620;  // the sky stands still this close to the camera's limits

// The sky repeats every half of its width, so an offset and the same offset
// plus half the width show the same picture. Keep the offset in 0..half:
// going left it wraps from 0 up to half, going right from half down to 0.
int wrap_sky(int offset, int half, bool going_left) {
    if (half <= 0) return 0;
    offset %= half;
    if (offset < 0) offset += half;
    if (going_left && offset == 0) offset = half;
    return offset;
}

}  // namespace

bool is_night_hour(int hour) { return hour > 20 || hour <= 7; }

void camera_step(GameState &g) {
    int cam = g.player_x + PLAYER_FRAME_W / 2 - SCREEN_W / 2;
    if (cam < 0) cam = 0;
    if (cam > g.street_length - SCREEN_W) cam = g.street_length - SCREEN_W;
    g.camera_x = static_cast<int16_t>(cam);
}

void sky_scroll_phase(GameState &g) {
    int half = g.sky_w / 2;
    int offset = g.sky_offset;
    if (offset < 0 || offset > half) offset = wrap_sky(offset, half, false);  // a narrower sky came in
    int cam = g.camera_x;
    if (g.speed_x < 0 && cam >= SCREEN_W - kSkyEndMargin && cam <= g.street_length - kSkyEndMargin) {
        offset = wrap_sky(offset - kSkyStep, half, true);
    }
    if (g.speed_x > 0 && cam <= g.street_length - SCREEN_W - kSkyEndMargin && cam >= SCREEN_W - kSkyEndMargin) {
        offset = wrap_sky(offset + kSkyStep, half, false);
    }
    g.sky_offset = static_cast<int16_t>(offset);
}

void draw_background_phase(const PlayState &play, const Pictures &pics) {
    bool night = is_night_hour(play.hour);
    SDL_Surface *sky = night ? pics.sky_night() : pics.sky_day();
    SDL_Surface *bg = night ? pics.bg_night() : pics.bg_day();

    // The sky from sky_offset on, clipped to the image and the window.
    SDL_Rect sky_src = {play.sky_offset, 0, play.sky_w, play.sky_h};
    draw_image(sky, &sky_src, pics.screen, 0, 0);

    // The houses in front; their key colour lets the sky through. The panel
    // is copied over the bottom right of the window later in the pass, so
    // that part is left out, unless a message window opens in this pass and
    // shows the street before the panel is drawn.
    bool window_opens = play.player_busy == 1 && play.pending_message > NO_WINDOW && play.pending_message <= LAST_WINDOW;
    SDL_Surface *panel = pics.status_panel();
    bool covered = pics.clip_background == 1 && !window_opens && panel && PANEL_X + panel->w >= SCREEN_W &&
                   PANEL_Y + panel->h >= SCREEN_H;
    if (!covered) {
        SDL_Rect bg_src = {play.camera_x, 0, SCREEN_W, SCREEN_H};
        draw_image(bg, &bg_src, pics.screen, 0, 0);
        return;
    }
    SDL_Rect above = {play.camera_x, 0, SCREEN_W, PANEL_Y};
    draw_image(bg, &above, pics.screen, 0, 0);
    SDL_Rect left = {play.camera_x, PANEL_Y, PANEL_X, SCREEN_H - PANEL_Y};
    draw_image(bg, &left, pics.screen, 0, PANEL_Y);
}
