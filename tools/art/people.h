// The player's sprite sheet, the street characters, the drinking companion and
// the accessories of the won game.
#pragma once

#include "image.h"

namespace art {

Image make_player_sheet();
Image make_robber_sheet();
Image make_lady_sheet();
Image make_briefcase_sheet(int which);  // 1 to 5
Image make_police_sheet();
Image make_taxman_sheet();
Image make_companion();
Image make_accessory(int which);  // 0 hat, 1 briefcase, 2 sunglasses

}  // namespace art
