#include "pickups/pickups.h"

#include "shell/assets.h"
#include "tables/random.h"

namespace {

// The pick-up frames: bent down, plain or housed.
bool facing_down(int frame) { return frame_has_pose(frame, POSE_DOWN); }

// The first of six items whose pick-up point lies strictly inside (left, right),
// numbered from 1; 0 for none or when the player is not bent down.
int first_hit(int base, const int (&p)[6], int left, int right, int frame) {
    if (!facing_down(frame)) return 0;
    for (int i = 0; i < 6; ++i) {
        int x = base + p[i];
        if (left < x && x < right) return i + 1;
    }
    return 0;
}

// Coins and bottles keep their screen x one pass behind the camera.
void place_rects(SDL_Rect *rects, const int32_t *pos, int count, int32_t offset) {
    for (int i = 0; i < count; ++i) rects[i].x = static_cast<Sint16>(pos[i] + offset);
}

}  // namespace

int randomize_item(int range, int window_left, int window_width) {
    int r = game_rand() % range - 100;
    if (r > 80) return -r;
    // A short first draw: draw again until the distance falls in the window.
    do {
        r = game_rand() % range - 100;
    } while (!(window_left <= r && r <= window_left + window_width && r > 80));
    return -r;
}

int coin_hit(int base, int p1, int p2, int p3, int p4, int p5, int p6, int left, int right, int frame) {
    const int p[6] = {p1, p2, p3, p4, p5, p6};
    return first_hit(base, p, left, right, frame);
}

void compute_item_offset(GameState &g) {
    g.item_offset = g.street_length - g.camera_x - SCREEN_W + 600;
}

void place_pickups(PlayState &g) {
    if (!g.coins_placed) {
        for (int i = 0; i < COIN_COUNT; ++i) g.coin_pos[i] = randomize_item(g.street_length, g.camera_x, SCREEN_W);
        g.coins_placed = 1;
    }
    if (!g.bottles_placed) {
        for (int i = 0; i < BOTTLE_COUNT; ++i)
            g.bottle_pos[i] = randomize_item(g.street_length, g.camera_x, SCREEN_W);
        g.bottles_placed = 1;
    }
    if (!g.buck_placed) {
        // The banknote may land anywhere on the street, seen or not.
        int r;
        do {
            r = game_rand() % g.street_length - 100;
        } while (r <= 80);
        g.buck_pos = -r;
        g.buck_placed = 1;
    }
}

PickupsDrawn draw_pickups(const PlayState &play, const Pictures &pics) {
    PickupsDrawn d;
    for (int i = 0; i < COIN_COUNT; ++i)
        d.coins[i] = draw_covering(pics.picture[PIC_COIN], &pics.full_rect, pics.screen, play.coin_rect[i]);
    for (int i = 0; i < BOTTLE_COUNT; ++i)
        d.bottles[i] = draw_covering(pics.picture[PIC_BOTTLE], &pics.full_rect, pics.screen, play.bottle_rect[i]);
    SDL_Rect buck = play.buck_rect;
    buck.x = static_cast<Sint16>(play.buck_pos + play.item_offset);
    d.buck = draw_covering(pics.picture[PIC_BUCK], &pics.full_rect, pics.screen, buck);
    return d;
}

void keep_pickup_rects(PlayState &g, const PickupsDrawn &d) {
    for (int i = 0; i < COIN_COUNT; ++i) g.coin_rect[i] = d.coins[i];
    place_rects(g.coin_rect, g.coin_pos, COIN_COUNT, g.item_offset);
    for (int i = 0; i < BOTTLE_COUNT; ++i) g.bottle_rect[i] = d.bottles[i];
    place_rects(g.bottle_rect, g.bottle_pos, BOTTLE_COUNT, g.item_offset);
    g.buck_rect = d.buck;
}

void pickups_draw_phase(GameState &g) {
    place_pickups(g);                        // kept on purpose: the first drawing places them
    keep_pickup_rects(g, draw_pickups(g, g));  // kept on purpose: the drawn rectangles are play
}

void pickups_test_phase(GameState &g) {
    const int left = g.player_x;
    const int right = g.player_x + g.player_w;
    const int *c = g.coin_pos;
    int i = coin_hit(g.street_length, c[0], c[1], c[2], c[3], c[4], c[5], left, right, g.anim_frame);
    if (i != 0) {
        if (g.coins <= 9) {
            g.coins += 1;
            g.coins_dirty = 1;
        }
        g.coin_pos[i - 1] = randomize_item(g.street_length, g.camera_x, SCREEN_W);
    }

    const int *b = g.bottle_pos;
    i = bottle_hit(g.street_length, b[0], b[1], b[2], b[3], b[4], b[5], left, right, g.anim_frame);
    if (i != 0) {
        if (g.bottles >= g.bag_capacity) note_event(g, EVENT_BAG_FULL, g.bag_capacity);
        if (g.bottles <= g.bag_capacity) {
            g.bottles += 1;
            g.bottles_dirty = 1;
        }
        // The bottle that fills the bag stays on the street.
        if (g.bottles < g.bag_capacity) g.bottle_pos[i - 1] = randomize_item(g.street_length, g.camera_x, SCREEN_W);
    }

    float f = static_cast<float>(g.street_length + g.buck_pos);
    if (g.player_left < f && f < g.player_right && facing_down(g.anim_frame)) {
        g.buck_placed = 0;
        if (g.bucks <= 9) {
            g.bucks += 1;
            // The icon goes straight onto the panel, a little closer than the row's own spacing.
            draw_image_at(g.picture[PIC_BUCK_ICON], g.status_panel(), g.buck_icon_x, PANEL_BUCKS.y);
            int w = g.picture[PIC_BUCK_ICON] ? g.picture[PIC_BUCK_ICON]->w : 0;
            g.buck_icon_x = static_cast<int16_t>(static_cast<int>(g.buck_icon_x + PANEL_PICKED_BUCK_STEP * w));
        }
    }
}
