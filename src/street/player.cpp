#include "street/player.h"

namespace {

// Frame choices by look: 0 plain, 1 shaved, 2 housed, 3 shaved and housed.
constexpr int kLeftKeyFrame[4] = {0, 8, 13, 19};
constexpr int kRightKeyFrame[4] = {4, 11, 17, 21};
constexpr int kUpKeyFrame[4] = {3, 3, 16, 16};
constexpr int kDownKeyFrame[4] = {2, 2, 15, 15};

int look(const GameState &g) {
    return (g.days_to_shave > 0 ? 1 : 0) + (g.rent_days_left > 0 ? 2 : 0);
}

}  // namespace

void player_key_up(GameState &g) {
    g.speed_x = 0;
    g.moving = 0;
    g.anim_frame = kUpKeyFrame[look(g)];
}

void player_key_down(GameState &g) {
    g.speed_x = 0;
    g.moving = 0;
    g.anim_frame = kDownKeyFrame[look(g)];
}

void player_key_right(GameState &g) {
    if (g.speed_x == 130) return;  // already walking right: the walk goes on as it is
    g.speed_x = 130;
    g.anim_frame = kRightKeyFrame[look(g)];
    g.moving = 1;
}

void player_key_left(GameState &g) {
    if (g.speed_x == -80) return;
    g.speed_x = -80;
    g.anim_frame = kLeftKeyFrame[look(g)];
    g.moving = 1;
}

void player_step_phase(GameState &) {}
void draw_player_phase(GameState &) {}
void player_to_street_phase(GameState &) {}
void player_anim_phase(GameState &) {}
void player_box_phase(GameState &) {}
