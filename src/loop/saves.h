// Saved games: the running game keeps itself in a file of its own in the
// player's data folder, at every hour step of the clock (between passes)
// and when the program ends in any way but a loss; a lost game's file is
// marked ended and no longer offered. The title offers the newest unfinished
// game, and continuing it plays on exactly where it was left.
//
// The last five unfinished games are kept (and five ended ones); older
// files are removed. A file that is not a save this version can read is
// said in one line and never touched.
#pragma once

#include "shell/game_state.h"
#include "platform/random.h"
#include "shell/save_file.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr int KEPT_UNFINISHED = 5;
constexpr int KEPT_ENDED = 5;

// A file of the folder that is a save this version reads.
struct KeptGame {
    std::string path;
    save::Saved saved;
};

// The saving of one run of the program.
struct SaveKeeper {
    bool enabled = false;    // there is a folder to save in
    std::string folder;
    std::string game_id;     // the running game's file
    uint64_t passes = 0;     // passes of the running game
    save::Baseline base;     // the panel and the sheet as start-up left them
    // The millisecond clock a save notes: the system's own, never read
    // through a replay (saving is no part of play).
    uint32_t (*clock)() = nullptr;
    int32_t hour = 0, day = 0;      // as the last pass left them
    bool said_failure = false;      // a failed save was said; said again only after one worked
    bool pruned = false;            // the running game's first save made room
    // The game as the last pass left it (the pictures aside), for a save
    // made in the middle of a pass: when the display is lost.
    struct Between {
        bool taken = false;
        PlayState play;
        PanelCache panel;
        TellState tell;
        Random random;
    } between;
};

// The file a game saves to, in `folder`.
std::string save_path(const std::string &folder, const std::string &game_id);

// The saves in `folder`, newest first; with `ended`, the ended ones too.
// Every other file ending in ".sav" is said in one line (its name and why)
// when `say` is set, and left as it is.
std::vector<KeptGame> kept_games(const std::string &folder, bool ended, bool say);

// Reads one save file: "" or why not (the file is never changed).
std::string read_save(const std::string &path, save::Saved &out);

// At start-up, before the title: saving into `folder` ("" for the system's
// data folder). A folder that cannot be written is said in one line; the
// game then plays without saving.
void saves_open(SaveKeeper &k, const std::string &folder, uint32_t (*clock)());

// After start-up, before the first pass: what the panel and the player's
// sheet look like as loaded, and a fresh name for the new game.
void saves_ready(SaveKeeper &k, GameState &g);

// Around every pass of the main loop: a lost game's file is marked ended
// (and the next game gets a file of its own); an hour step saves.
void saves_before_pass(SaveKeeper &k, GameState &g);
void saves_after_pass(SaveKeeper &k, GameState &g);
// The program ends: the game is saved unless it was lost.
void saves_at_end(SaveKeeper &k, GameState &g);
// The display is lost in the middle of a pass: the game is saved as the
// last pass left it (the panel as painted now).
void saves_in_haste(SaveKeeper &k, GameState &g);

// Saves the running game now (between passes). false and why when it could not.
bool save_game(SaveKeeper &k, GameState &g, const std::string &path, std::string &why);

// Continues a saved game in `g`, a game just started: its city's pictures,
// its panel and everything of its play; the time from the save to now
// (plat_ticks) is left out of the next frame time. "" or why not (the game
// is then the new one, as it was).
std::string continue_game(SaveKeeper &k, GameState &g, const save::Saved &s);
