// Sizes and places shared by the art program and the checks on its pictures.
// Screen and image coordinates in pixels; y grows downwards.
#pragma once

#include "tables/panel_layout.h"
#include "tables/window_table.h"
#include "tables/sprites.h"

namespace art {

// Transparent pixels of the keyed pictures.
constexpr int KEY_R = 255, KEY_G = 66, KEY_B = 255;

// The street: people's feet meet the sidewalk at GROUND_Y; the houses stand on
// WALL_BASE_Y; everything from SKY_H down is opaque in the city pictures.
constexpr int GROUND_Y = 250;
constexpr int WALL_BASE_Y = 246;
constexpr int CITY_H = 480;
constexpr int CITY_W[4] = {8124, 7600, 4480, 5200};

// Skies repeat with a period of half their width.
constexpr int SKY_W = 6672;
constexpr int SKY_H = 256;

// Sprite sheets: their sizes come with the game's frame table.
using ::PLAYER_FRAME_W, ::PLAYER_H, ::PLAYER_Y, ::PLAYER_LYING_Y, ::WALKER_Y, ::WALKER_H;
using ::ROBBER_FRAME_W, ::BRIEFCASE_FRAME_W, ::POLICE_FRAME_W, ::TAXMAN_FRAME_W;

// The companion stands beside the park bench.
constexpr int COMPANION_Y = 75;
constexpr int COMPANION_W = 64, COMPANION_H = GROUND_Y - COMPANION_Y;

// The park bench of Kontula: the seat top, where a lying player rests.
constexpr int BENCH_SEAT_Y = 214;

// Pickups: the picture's left edge is PICK_DX left of the pick-up point.
constexpr int COIN_Y = 210, BOTTLE_Y = 240, PICK_DX = 40;
constexpr int ITEM_W = 80;
constexpr int COIN_H = 48;   // coin and banknote pictures
constexpr int BOTTLE_H = 18;

// Door sills: every door stretch has its sill on these rows, and nothing else does.
constexpr int SILL_Y0 = 246, SILL_Y1 = 250;
// Rows on which a door leaf, counter, map box or bench is seen.
constexpr int DOOR_PROBE_Y0 = 200, DOOR_PROBE_Y1 = 246;

// A place's plate over its door: a badge with its pictogram, then its name.
constexpr int BADGE = 20, PLATE_H = 24;

// The status panel's icons; the panel itself, its erasers and where things
// go on it are the game's panel layout.
constexpr int COIN_ICON_W = 12, COIN_ICON_H = 12;
constexpr int BUCK_ICON_W = 18, BUCK_ICON_H = 12;
constexpr int BOTTLE_ICON_W = 12, BOTTLE_ICON_H = 12;
constexpr int BONE_ICON_W = 18, BONE_ICON_H = 20;
constexpr int TICKET_ICON_W = 12, TICKET_ICON_H = 18;
constexpr int METER_ICON_W = 16, METER_ICON_H = 16;
constexpr int HIGH_ICON_W = 31, COLLEGE_ICON_W = 35;


}  // namespace art
