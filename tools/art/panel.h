// The status panel with its icons and erasers, the things lying on the
// street, the message window with its pictures, and the title screen.
#pragma once

#include "fonts.h"
#include "image.h"

namespace art {

Image make_status_panel();
Image make_eraser(int w, int h, bool meter);  // meter rows are light
Image make_coin_icon();
Image make_buck_icon();
Image make_bottle_icon();
Image make_bone_icon();
Image make_ticket_icon();
Image make_meter_icon(int which);  // 0 energy, 1 alcohol, 2 high school, 3 college

Image make_street_coin();
Image make_street_buck();
Image make_street_bottle();

Image make_message_window(const Fonts &fonts);
Image make_megabag();
Image make_special_ticket();
Image make_bar_picture();
Image make_title(const Image &player_sheet);
Image make_icon(int size);  // the window and desktop icon, size x size

}  // namespace art
