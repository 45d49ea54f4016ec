// The sprite sheets as the game cuts them and the art program draws them:
// frame sizes and counts, where the people stand, and what each frame of the
// player's sheet shows. Shared by the game, the art program and the tests.
#pragma once

// Sheets of equal-width frames side by side. The game cuts a sheet at its
// nominal frame width and needs at least the frame count.
constexpr int PLAYER_FRAME_W = 124, PLAYER_FRAME_COUNT = 25, PLAYER_H = 140;
constexpr int ROBBER_FRAME_W = 80, ROBBER_FRAME_COUNT = 8;  // four walking, four running back
constexpr int BRIEFCASE_FRAME_W = 56, BRIEFCASE_FRAME_COUNT = 4;  // also cuts the lady and men 2 to 5
constexpr int POLICE_FRAME_W = 68, POLICE_FRAME_COUNT = 4;
constexpr int TAXMAN_FRAME_W = 88, TAXMAN_FRAME_COUNT = 4;

// Screen rows of the top of the people: the player standing and lying on the
// park bench, and every street character.
constexpr int PLAYER_Y = 110, PLAYER_LYING_Y = 80;
constexpr int WALKER_Y = 102, WALKER_H = 148;

// What a frame of the player's sheet shows.
enum FramePose {
    POSE_STRIDE,    // walking, legs apart
    POSE_TOGETHER,  // walking, legs together: also how he stands
    POSE_DOWN,      // bent down to the pavement
    POSE_UP,        // his back turned, facing the houses
    POSE_LYING,     // on the park bench
};
// The look: shaved and housed (a rented home gives him clean clothes) are bits.
enum FrameLook { LOOK_PLAIN = 0, LOOK_SHAVED = 1, LOOK_HOUSED = 2, LOOK_BOTH = 3 };
enum Facing { FACING_NONE, FACING_LEFT, FACING_RIGHT };

struct PlayerFrame {
    FramePose pose;
    FrameLook look;
    Facing facing;
};

enum PlayerFrameId {
    FRAME_LEFT_STRIDE_PLAIN = 0,
    FRAME_LEFT_TOGETHER_PLAIN = 1,
    FRAME_DOWN_PLAIN = 2,
    FRAME_UP_PLAIN = 3,
    FRAME_RIGHT_STRIDE_PLAIN = 4,
    FRAME_RIGHT_TOGETHER_PLAIN = 5,
    FRAME_LYING_PLAIN = 6,
    FRAME_UP_PLAIN_SPARE = 7,  // never chosen, but it opens doors like the other up frames
    FRAME_LEFT_TOGETHER_SHAVED = 8,
    FRAME_LEFT_STRIDE_SHAVED = 9,
    FRAME_RIGHT_STRIDE_SHAVED = 10,
    FRAME_RIGHT_TOGETHER_SHAVED = 11,
    FRAME_LYING_SHAVED = 12,
    FRAME_LEFT_STRIDE_HOUSED = 13,
    FRAME_LEFT_TOGETHER_HOUSED = 14,
    FRAME_DOWN_HOUSED = 15,
    FRAME_UP_HOUSED = 16,
    FRAME_RIGHT_STRIDE_HOUSED = 17,
    FRAME_RIGHT_TOGETHER_HOUSED = 18,
    FRAME_LEFT_TOGETHER_BOTH = 19,
    FRAME_LEFT_STRIDE_BOTH = 20,
    FRAME_RIGHT_STRIDE_BOTH = 21,
    FRAME_RIGHT_TOGETHER_BOTH = 22,
    FRAME_LYING_BOTH = 23,
    FRAME_LYING_HOUSED = 24,

    // Inside a place, before a message window and after a visit: no step of
    // the walk starts from this frame, so he stays as he is until a key.
    FRAME_STILL = FRAME_LEFT_TOGETHER_SHAVED,
};

// Indexed by PlayerFrameId. The shaved look has no down or up frames of its
// own (the plain ones serve), nor does the look with both.
inline constexpr PlayerFrame kPlayerFrames[PLAYER_FRAME_COUNT] = {
    {POSE_STRIDE, LOOK_PLAIN, FACING_LEFT},     // FRAME_LEFT_STRIDE_PLAIN
    {POSE_TOGETHER, LOOK_PLAIN, FACING_LEFT},   // FRAME_LEFT_TOGETHER_PLAIN
    {POSE_DOWN, LOOK_PLAIN, FACING_NONE},       // FRAME_DOWN_PLAIN
    {POSE_UP, LOOK_PLAIN, FACING_NONE},         // FRAME_UP_PLAIN
    {POSE_STRIDE, LOOK_PLAIN, FACING_RIGHT},    // FRAME_RIGHT_STRIDE_PLAIN
    {POSE_TOGETHER, LOOK_PLAIN, FACING_RIGHT},  // FRAME_RIGHT_TOGETHER_PLAIN
    {POSE_LYING, LOOK_PLAIN, FACING_NONE},      // FRAME_LYING_PLAIN
    {POSE_UP, LOOK_PLAIN, FACING_NONE},         // FRAME_UP_PLAIN_SPARE
    {POSE_TOGETHER, LOOK_SHAVED, FACING_LEFT},  // FRAME_LEFT_TOGETHER_SHAVED
    {POSE_STRIDE, LOOK_SHAVED, FACING_LEFT},    // FRAME_LEFT_STRIDE_SHAVED
    {POSE_STRIDE, LOOK_SHAVED, FACING_RIGHT},   // FRAME_RIGHT_STRIDE_SHAVED
    {POSE_TOGETHER, LOOK_SHAVED, FACING_RIGHT}, // FRAME_RIGHT_TOGETHER_SHAVED
    {POSE_LYING, LOOK_SHAVED, FACING_NONE},     // FRAME_LYING_SHAVED
    {POSE_STRIDE, LOOK_HOUSED, FACING_LEFT},    // FRAME_LEFT_STRIDE_HOUSED
    {POSE_TOGETHER, LOOK_HOUSED, FACING_LEFT},  // FRAME_LEFT_TOGETHER_HOUSED
    {POSE_DOWN, LOOK_HOUSED, FACING_NONE},      // FRAME_DOWN_HOUSED
    {POSE_UP, LOOK_HOUSED, FACING_NONE},        // FRAME_UP_HOUSED
    {POSE_STRIDE, LOOK_HOUSED, FACING_RIGHT},   // FRAME_RIGHT_STRIDE_HOUSED
    {POSE_TOGETHER, LOOK_HOUSED, FACING_RIGHT}, // FRAME_RIGHT_TOGETHER_HOUSED
    {POSE_TOGETHER, LOOK_BOTH, FACING_LEFT},    // FRAME_LEFT_TOGETHER_BOTH
    {POSE_STRIDE, LOOK_BOTH, FACING_LEFT},      // FRAME_LEFT_STRIDE_BOTH
    {POSE_STRIDE, LOOK_BOTH, FACING_RIGHT},     // FRAME_RIGHT_STRIDE_BOTH
    {POSE_TOGETHER, LOOK_BOTH, FACING_RIGHT},   // FRAME_RIGHT_TOGETHER_BOTH
    {POSE_LYING, LOOK_BOTH, FACING_NONE},       // FRAME_LYING_BOTH
    {POSE_LYING, LOOK_HOUSED, FACING_NONE},     // FRAME_LYING_HOUSED
};

// Whether `frame` (any number, in the sheet or not) shows the given pose.
constexpr bool frame_has_pose(int frame, FramePose pose) {
    return frame >= 0 && frame < PLAYER_FRAME_COUNT && kPlayerFrames[frame].pose == pose;
}
