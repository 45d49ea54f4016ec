// The player's settings and their file, settings.ini, which a person can
// read and edit: on Linux $XDG_CONFIG_HOME/kerbwick/settings.ini (by default
// ~/.config/kerbwick/), on Windows %APPDATA%\Kerbwick\settings.ini, in the
// browser beside the saved games in the page's storage.
//
// The file is read once at start-up (never by --verify, which plays only
// what the recording holds) and written, whole and safely, only when the
// player changes a setting on the options screen. A line it does not know
// is kept when it is written again; a bad value is said in one line naming
// the file, the line and the default used, and the file is left as it is
// until the player changes a setting. A file that is no text (a foreign or
// damaged one) is said once and never written over; nor is a read-only one.
//
// Nothing here changes play: the keys only say which key of the window
// makes which key of the game (platform/key_map.h), the pace only how long
// a pass lasts on the wall, the window and the extras only what is shown.
#pragma once

#include "platform/key_map.h"

#include <string>
#include <vector>

namespace settings {

constexpr int SPEEDS[] = {100, 90, 80, 70, 60, 50};
constexpr int MAX_SCALE = 4;

struct Settings {
    // The window: 0 the largest whole scale that fits (the game's own
    // choice), or 1 to MAX_SCALE; fullscreen at start; in the page,
    // enlarging by whole pixels only (else the page fills its space:
    // a whole multiple, then smoothly).
    int scale = 0;
    bool fullscreen = false;
    bool whole_pixels = false;
    // The pace: how fast the game runs, in per cent of its own speed.
    int speed = 100;
    // The extras: the captions over the road, the meters' warning, the key
    // hints (the title's board, the PAUSED plate's line), and the game's
    // first pictures only (as --classic).
    bool captions = true, meter_warning = true, hints = true, classic = false;
    // The language's code ("" the system's); the translations' own row.
    std::string language;
    keys::Bindings keys = keys::default_bindings();

    bool operator==(const Settings &o) const;
    bool operator!=(const Settings &o) const { return !(*this == o); }
};

// The settings file as read: its text, kept to be rewritten line by line.
struct File {
    std::string path;
    bool exists = false;
    std::string text;
    // Why the game will not write it ("" when it may): no text, read-only,
    // not a plain file.
    std::string not_writable;
};

// Where the settings file is (its folder made only when it is written);
// "" when the system names no such place.
std::string default_path();

// Reads the settings at `file.path` into `out` (defaults where it says
// nothing or something bad), one line in `said` for each bad value and
// for a file it cannot use.
void read(File &file, Settings &out, std::vector<std::string> &said);
// Reads settings from text (what read() does after reading the file).
void parse(const std::string &path, const std::string &text, Settings &out, std::vector<std::string> &said);

// The file's text with `s` written into it: every line it does not know
// kept where it stands, the known ones given their values, the missing
// ones added in their sections, a comment at the top.
std::string render(const Settings &s, const std::string &old_text);

// Writes `s` into the file (render, then the safe write beside it). false
// and why when it cannot (the file left as it was); true and nothing
// written when the file already says so.
// `words`, when given, gets the same reason in the player's words (the
// screen's; `why` is the log's, in English).
bool save(File &file, const Settings &s, std::string &why, std::string *words = nullptr);

// What the game shows this run: the settings in use, with the command
// line's for one run over the file's. The options screen changes both
// these and the file's.
Settings &in_use();
// The file's own, as the options screen writes them.
Settings &saved();
File &file();

// A speed or scale from the command line: whether it is one of the game's.
bool is_speed(int percent);

}  // namespace settings
