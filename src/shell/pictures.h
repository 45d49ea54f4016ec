// The game's picture files: what each must be, the size limits every picture
// is held to before it is decoded, and the check of a whole installation that
// start-up runs once.
#pragma once

#include "tables/window_table.h"

#include <string>

// SDL keeps the length of a picture row in bytes in 16 bits, so a 32-bit
// picture is at most 16383 pixels wide; no picture of the game is taller or
// has more pixels than the longest street it can draw.
constexpr int MAX_PICTURE_SIDE = 16383;
constexpr long MAX_PICTURE_PIXELS = 16383L * 480;

// Reads a PNG file's header and its last chunk, not its pixels. Returns an
// empty text and the size, or what is wrong ("missing", "is not a PNG
// picture", "is cut short", a size beyond the limits above).
std::string png_header(const std::string &file, int &w, int &h);

// Checks every picture of the picture table but the desktop's icons under
// data_dir + "gfx/": present, a readable PNG header, within the limits and of the size the game
// needs. Prints one line for each picture that is wrong (one line in all when
// gfx/ itself cannot be read). Returns false when the game cannot run: a
// street, a sky, a sprite sheet, the panel or the message window is wrong.
// The other pictures found wrong are left out of play without another word.
bool check_pictures(const std::string &data_dir);

// True when the start-up check found `relative` (picture_path(PIC_COIN))
// wrong and already said so: the loader then leaves it out quietly.
bool picture_refused(const std::string &relative);
