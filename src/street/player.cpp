#include "street/player.h"

#include "shell/assets.h"
#include "street/view.h"

#include <algorithm>

namespace {

// Frame choices by look (a FrameLook: plain, shaved, housed, both).
constexpr int kLeftKeyFrame[4] = {FRAME_LEFT_STRIDE_PLAIN, FRAME_LEFT_TOGETHER_SHAVED, FRAME_LEFT_STRIDE_HOUSED,
                                  FRAME_LEFT_TOGETHER_BOTH};
constexpr int kRightKeyFrame[4] = {FRAME_RIGHT_STRIDE_PLAIN, FRAME_RIGHT_TOGETHER_SHAVED, FRAME_RIGHT_STRIDE_HOUSED,
                                   FRAME_RIGHT_STRIDE_BOTH};
constexpr int kUpKeyFrame[4] = {FRAME_UP_PLAIN, FRAME_UP_PLAIN, FRAME_UP_HOUSED, FRAME_UP_HOUSED};
constexpr int kDownKeyFrame[4] = {FRAME_DOWN_PLAIN, FRAME_DOWN_PLAIN, FRAME_DOWN_HOUSED, FRAME_DOWN_HOUSED};
// The steps of the walk: early at ticks 4 and 8, late at tick 16.
constexpr int kLeftStepEarly[4] = {FRAME_LEFT_TOGETHER_PLAIN, FRAME_LEFT_TOGETHER_SHAVED, FRAME_LEFT_TOGETHER_HOUSED,
                                   FRAME_LEFT_STRIDE_BOTH};
constexpr int kLeftStepLate[4] = {FRAME_LEFT_STRIDE_PLAIN, FRAME_LEFT_STRIDE_SHAVED, FRAME_LEFT_STRIDE_HOUSED,
                                  FRAME_LEFT_TOGETHER_BOTH};
constexpr int kRightStepEarly[4] = {FRAME_RIGHT_STRIDE_PLAIN, FRAME_RIGHT_STRIDE_SHAVED, FRAME_RIGHT_STRIDE_HOUSED,
                                    FRAME_RIGHT_STRIDE_BOTH};
constexpr int kRightStepLate[4] = {FRAME_RIGHT_TOGETHER_PLAIN, FRAME_RIGHT_TOGETHER_SHAVED,
                                   FRAME_RIGHT_TOGETHER_HOUSED, FRAME_RIGHT_TOGETHER_BOTH};
// Standing again after 24 passes up or down.
constexpr int kStandingFrame[4] = {FRAME_LEFT_TOGETHER_PLAIN, FRAME_LEFT_TOGETHER_SHAVED, FRAME_LEFT_TOGETHER_HOUSED,
                                   FRAME_LEFT_TOGETHER_BOTH};
// On the bench; -1: the plain look keeps its frame.
constexpr int kLyingFrame[4] = {-1, FRAME_LYING_SHAVED, FRAME_LYING_HOUSED, FRAME_LYING_BOTH};

constexpr int kFacePasses = 24;   // the up and down poses last this long
constexpr int kBenchDrink = 3;    // what the companion pours, every night hour

int look(const GameState &g) {
    return (g.days_to_shave > 0 ? LOOK_SHAVED : LOOK_PLAIN) | (g.rent_days_left > 0 ? LOOK_HOUSED : LOOK_PLAIN);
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
    if (g.speed_x == WALK_RIGHT_SPEED) return;  // already walking right: the walk goes on as it is
    g.speed_x = WALK_RIGHT_SPEED;
    g.anim_frame = kRightKeyFrame[look(g)];
    g.moving = 1;
}

void player_key_left(GameState &g) {
    if (g.speed_x == WALK_LEFT_SPEED) return;
    g.speed_x = WALK_LEFT_SPEED;
    g.anim_frame = kLeftKeyFrame[look(g)];
    g.moving = 1;
}

void player_step_phase(GameState &g) {
    // The step is cut toward zero after every pass: a step right loses up to a
    // pixel, a step left gains up to one.
    double x = g.player_x + g.speed_x * static_cast<double>(g.frame_dt);
    // A pass of minutes (a stopped process, a suspended laptop) must not
    // wrap the position: past either end of the street he goes no further
    // than the street's own length, which the end tests below and the
    // clipped blit bring back to the street as they do after any step.
    x = std::clamp(x, -static_cast<double>(g.street_length), static_cast<double>(g.street_length));
    g.player_x = static_cast<int16_t>(static_cast<int32_t>(x));
    camera_step(g);
    if (g.player_x + PLAYER_FRAME_W > g.street_length) g.player_x = static_cast<int16_t>(g.street_length - PLAYER_FRAME_W);
    g.player_x = static_cast<int16_t>(g.player_x - g.camera_x);
}

SDL_Rect draw_player(const PlayState &play, const Pictures &pics) {
    const std::vector<SDL_Rect> &frames = pics.player_sheet.frames;
    SDL_Surface *sheet = pics.picture[PIC_PLAYER];
    const bool has_frame = play.anim_frame >= 0 && play.anim_frame < static_cast<int>(frames.size()) && sheet;
    // He is where the clipping rule leaves his frame on the window: cut at
    // its left edge, he stands at x 0, which is the street's left end. With no
    // frame to draw his last size still has its place, and the edge holds him
    // the same way.
    SDL_Rect part = has_frame ? frames[play.anim_frame] : SDL_Rect{0, 0, play.player_w, play.player_h};
    Clipped on_window = clip_on_window(has_frame ? sheet : nullptr, &part, play.player_x, play.player_y);
    if (has_frame) draw_image(sheet, &part, pics.screen, play.player_x, play.player_y);
    return drawn_rect(on_window);
}

void take_drawn_box(PlayState &play, const SDL_Rect &drawn) {
    play.player_x = drawn.x;
    play.player_y = drawn.y;
    play.player_w = drawn.w;
    play.player_h = drawn.h;
}

void draw_player_phase(GameState &g) { take_drawn_box(g, draw_player(g, g)); }

void player_to_street_phase(GameState &g) { g.player_x = static_cast<int16_t>(g.player_x + g.camera_x); }

namespace {

bool is_frame(int frame, int a, int b, int c) { return frame == a || frame == b || frame == c; }

// In the up or down pose: the look may change under him; after 24 passes he
// stands. Leaving the pose early keeps the count.
void face_pass(GameState &g, int pose_frame, int look_now) {
    g.anim_frame = pose_frame;
    g.face_timer += 1;
    if (g.face_timer >= kFacePasses) {
        g.face_timer = 0;
        g.anim_frame = kStandingFrame[look_now];
    }
}

// On the park bench at night, a drink every night hour on even days.
void night_drinking(GameState &g) {
    if (g.day_number % 2 != 0 || g.hour > 6 || g.hour_units != 0 || g.tick != 16) return;
    g.alcohol += kBenchDrink;
    g.alcohol_dirty = 1;
    note_event(g, EVENT_BENCH_DRINK, kBenchDrink);
    if (g.alcohol > 15) {
        g.player_busy = 1;
        g.pending_message = WINDOW_ALCOHOL_DEATH;  // one drink too many
    }
}

}  // namespace

void player_anim_phase(GameState &g) {
    g.player_y = PLAYER_Y;
    const int f = g.anim_frame;
    const int l = look(g);
    const bool early = g.tick == 4 || g.tick == 8;
    const bool late = g.tick == 16;
    const bool walking_left = g.moving == 1 && g.speed_x < 0;
    const bool walking_right = g.moving == 1 && g.speed_x > 1;

    if (is_frame(f, FRAME_LEFT_STRIDE_PLAIN, FRAME_LEFT_STRIDE_SHAVED, FRAME_LEFT_STRIDE_HOUSED) ||
        (f == FRAME_LEFT_TOGETHER_BOTH && walking_left)) {
        if (early) g.anim_frame = kLeftStepEarly[l];
    } else if (is_frame(f, FRAME_RIGHT_TOGETHER_PLAIN, FRAME_RIGHT_TOGETHER_SHAVED, FRAME_RIGHT_TOGETHER_HOUSED) ||
               (f == FRAME_RIGHT_TOGETHER_BOTH && walking_right)) {
        if (early) g.anim_frame = kRightStepEarly[l];
    } else if (frame_has_pose(f, POSE_DOWN)) {
        face_pass(g, kDownKeyFrame[l], l);
    } else if (f == FRAME_UP_PLAIN || f == FRAME_UP_HOUSED) {  // not the spare up frame
        face_pass(g, kUpKeyFrame[l], l);
    } else if (is_frame(f, FRAME_RIGHT_STRIDE_PLAIN, FRAME_RIGHT_STRIDE_SHAVED, FRAME_RIGHT_STRIDE_HOUSED) ||
               (f == FRAME_RIGHT_STRIDE_BOTH && walking_right)) {
        if (late) g.anim_frame = kRightStepLate[l];
    } else if (walking_left) {
        if (late) g.anim_frame = kLeftStepLate[l];
    } else if (frame_has_pose(f, POSE_LYING)) {
        if (kLyingFrame[l] >= 0) g.anim_frame = kLyingFrame[l];
        g.player_y = PLAYER_LYING_Y;
        night_drinking(g);
    }
}

void player_box_phase(GameState &g) {
    g.player_left = static_cast<float>(g.player_x);
    g.player_right = static_cast<float>(g.player_x + g.player_w);
    // The street character's edges, for the encounters.
    g.walker_left = static_cast<float>(g.walker_rect.x);
    g.walker_right = static_cast<float>(g.walker_rect.x + g.walker_rect.w);
}
