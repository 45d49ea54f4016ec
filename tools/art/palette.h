// Colours kept for doors and sign boards alone: no other part of a city
// picture uses them, so what stands where can be read back from the picture.
#pragma once

#include "image.h"

namespace art {

// Doors, counters, map boxes and the bench, by day.
enum DoorColour {
    DC_WOOD, DC_WOOD_DARK, DC_GLASS, DC_GLASS_LIGHT, DC_METAL, DC_METAL_DARK, DC_HANDLE, DC_RED, DC_RED_LIGHT,
    DC_COUNTER, DC_MAP, DC_MAP_LINE, DC_MAP_DOT, DC_FRAME, DC_SILL,
    // each route map box in the colour of the station it takes you to
    DC_MAP_KULOSAARI, DC_MAP_ESPOO, DC_MAP_KONTULA, DC_MAP_KORSO, DC_COUNT
};

inline Rgb door_colour(int which, bool night) {
    static const Rgb day[DC_COUNT] = {
        {121, 71, 37}, {91, 51, 27}, {97, 153, 165}, {151, 199, 203}, {113, 117, 125}, {73, 77, 85},
        {225, 185, 65}, {171, 51, 45}, {225, 223, 211}, {199, 167, 95}, {233, 229, 213}, {41, 121, 187},
        {219, 63, 51}, {55, 39, 31}, {143, 139, 131},
        {37, 97, 199}, {47, 155, 83}, {237, 137, 29}, {153, 67, 171},
    };
    // At night the doors are in shadow, but their glass and the map boxes are lit.
    static const Rgb dark[DC_COUNT] = {
        {61, 37, 23}, {45, 27, 17}, {231, 197, 105}, {253, 225, 147}, {57, 61, 75}, {35, 39, 51},
        {163, 133, 47}, {101, 31, 35}, {147, 145, 141}, {125, 105, 61}, {229, 225, 187}, {39, 101, 171},
        {207, 59, 47}, {25, 19, 21}, {75, 73, 79},
        {57, 117, 221}, {61, 175, 101}, {245, 151, 45}, {171, 87, 191},
    };
    return night ? dark[which] : day[which];
}

inline bool is_door_colour(Rgb c, bool night) {
    for (int i = 0; i < DC_COUNT; ++i)
        if (door_colour(i, night) == c) return true;
    return false;
}

// The face of a sign board; the game paints the sign texts on it, black by
// day and blue at night, when the boards are lit.
inline Rgb board_face(bool night) { return night ? Rgb{255, 247, 189} : Rgb{241, 235, 203}; }
inline Rgb board_rim(bool night) { return night ? Rgb{121, 101, 59} : Rgb{77, 63, 49}; }

// The badge over every door: a light square with the place's pictogram in
// dark ink, the same by day and by night (it is lit). Kept for badges and
// plate letters alone, so that a badge can be found in the picture.
inline Rgb badge_face() { return Rgb{249, 243, 221}; }
inline Rgb badge_ink() { return Rgb{33, 29, 41}; }

// The ground under the status panel: a dark frame in the panel's colours,
// seen around a message window and in the strip left of the panel.
inline Rgb panel_ground() { return Rgb{28, 34, 54}; }
inline Rgb panel_ground_dark() { return Rgb{42, 52, 80}; }
inline Rgb panel_ground_light() { return Rgb{118, 136, 178}; }

}  // namespace art
