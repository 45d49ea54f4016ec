// The player's settings at the start of a run: the settings file read (never
// while a replay is verified), the command line's options for one run laid
// over it, and the result put to use (the keys, the pace, the window's scale
// and fullscreen, the extras, classic pictures).
//
// The options for one run, anywhere on the command line, win over the file
// and are never written to it:
//   --scale N      the window at N times 640x480 (1 to 4)
//   --fullscreen   --windowed
//   --speed P      the game's pace in per cent: 100, 90, 80, 70, 60 or 50
//   --classic      (read by the session's own options, session/session.h)
// and `--options` opens the options screen alone.
#pragma once

#include "session/session.h"

#include <string>

struct RunSettings {
    int scale = 0;        // 0: as the file says
    int fullscreen = -1;  // -1 as the file says, 0 windowed, 1 fullscreen
    int speed = 0;        // 0: as the file says
};

// Takes the options for one run out of argv (argc shrinks). false and why
// for a bad value.
bool take_run_options(int &argc, char **argv, RunSettings &run, std::string &why);

// Reads the settings file (`path`, "" for the player's own) unless the
// session verifies a replay, says each bad line, lays `run` over it and
// puts the result to use; `o.classic` is set when either asks for it.
void start_settings(const RunSettings &run, SessionOptions &o, const std::string &path = "");

extern const char kRunOptionsUsage[];

// `kerbwick --options`: the options screen alone, over the title's picture,
// in a window of its own (as a setup program would); the program's status.
int run_options_alone(GameState &g);
