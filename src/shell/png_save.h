// The game's screen as a PNG file: what the end-to-end checks compare. With
// KERBWICK_LAST_FRAME naming a file, the game writes its last frame there
// when it ends (recording and playing back alike), so that two runs can be
// compared frame for frame without watching a moving window.
#pragma once

#include <SDL.h>

#include <string>

// Writes `picture` as a 24-bit PNG (stored, not compressed). False and why
// when it cannot.
bool save_png(SDL_Surface *picture, const char *path, std::string &why);

// The last frame to KERBWICK_LAST_FRAME, when it is set; a line when it
// cannot be written.
void save_last_frame(SDL_Surface *screen);
