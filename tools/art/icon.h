// The game's icon for desktop menus, at the usual sizes.
#pragma once

#include <string>

namespace art {

// Writes icon_16.png, icon_32.png ... icon_256.png (square, with
// transparency) into dir; false when one cannot be written.
bool write_icons(const std::string &dir);

}  // namespace art
