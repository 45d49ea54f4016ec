// Saved games: the running game keeps itself in a file of its own in the
// player's data folder, at every hour step of the clock (between passes)
// and when the program ends in any way but a loss; a lost game's file is
// marked ended and no longer offered. The title offers the newest unfinished
// game, and continuing it plays on exactly where it was left.
//
// Every unfinished or won game is kept until the player deletes it. Lost
// games beyond the newest KEPT_LOST are tidied into the deleted/ folder, but
// only files this game named itself, that it reads, that no running game
// holds. A deleted game stays in deleted/ for DELETED_KEPT_DAYS, then goes
// at a start-up. A file that is not a save this version can read is said in
// one line and never touched.
//
// One writer a game: a running game holds its game (a lock file beside the
// save); a second window is refused. Newest wins: a save never replaces a
// later save (more passes) of its own game, and continuing an older copy of
// a game continues the newest save of it in the folder.
#pragma once

#include "record/game_state.h"
#include "tables/random.h"
#include "platform/system.h"
#include "record/save_file.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr int KEPT_LOST = 10;
constexpr int DELETED_KEPT_DAYS = 30;
// Part files and probes a killed game left are removed at the next start
// once they are this old (and no running game writes them).
constexpr int LEFT_PART_SECONDS = 10;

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
    bool last_failed = false;       // the last save the game tried failed
    std::string failed_path, failed_why;  // which file, and why
    std::string cannot_save;        // the folder cannot be written: the line that says so, or ""
    bool pruned = false;            // the running game's first save tidied the lost games
    sys::FileHold hold;             // the running game's hold on its game
    int64_t played_ms = 0;          // milliseconds of play (not paused) of the running game
    uint32_t last_clock = 0;        // the clock at the last pass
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

// The file a game saves to, in `folder`, and the lock file its running
// game holds.
std::string save_path(const std::string &folder, const std::string &game_id);
std::string lock_path(const std::string &folder, const std::string &game_id);

// ---- the list of kept games ----

// One kept game as the list shows it.
struct GameLine {
    enum class State { UNFINISHED, WON, LOST };
    std::string path;          // its file
    std::string game_id;
    int32_t day = 1;           // day_number
    std::string hour;          // the hour as the panel shows it: "14"
    int32_t city = 0;          // CityIndex
    std::string city_name;     // "Korso"
    int64_t money = 0;         // the green number (dollars)
    int64_t bucks = 0, coins = 0;  // the notes and the coins he holds
    int64_t best_money = 0;    // the most the game has held: its money,
    int64_t best_notes = 0, best_coins = 0;  // notes and coins (0 in older saves)
    uint64_t passes = 0;       // passes played
    int64_t seconds_played = 0;  // seconds of play, paused time left out (0 in older saves)
    int64_t saved_at = 0;      // last saved, seconds since 1970 (the save's own clock, else the file's time)
    std::string saved_local;   // saved_at in local time: "2027-01-03 05:12"
    State state = State::UNFINISHED;
    bool held = false;         // another running game holds it: it cannot be continued now
    std::string summary;       // the title's words: "day 12, 14:00, Korso, $1,234"
    int64_t deleted_at = 0;    // list_deleted_games: when it was moved there
};

// Every kept game in `folder` (lost and won too), newest first; a file the
// game cannot read is left out (and never touched).
std::vector<GameLine> list_kept_games(const std::string &folder);
GameLine game_line(const KeptGame &kept);
// One line as `kerbwick --saves` prints it.
std::string game_line_text(const GameLine &game);

// The folder deleted games are moved into, beside the saves.
std::string deleted_folder(const std::string &folder);
// Deletes a kept game (the screen asks first): moves its file into
// deleted/. false and why (a running game holds it, it is gone).
bool delete_kept_game(const std::string &folder, const GameLine &game, std::string &why);
// The deleted games, the newest deleted first (path: the file in deleted/).
std::vector<GameLine> list_deleted_games(const std::string &folder);
// Brings a deleted game back under its own name; a file of that name in the
// folder is never replaced. false and why.
bool restore_deleted_game(const std::string &folder, const GameLine &game, std::string &why);

// What continuing the save at `path` comes to, given the kept games in
// `folder` ("" when there is no folder to save in).
struct ContinuePlan {
    std::string path;          // the file to continue: a later save of the same game replaces the one asked for
    bool as_new_game = false;  // the game was lost later: this copy goes on as a game of its own
    std::string said;          // a line for the player about the choice, or ""
    std::string refused;       // why it cannot be continued now, or ""
};
ContinuePlan plan_continue(const std::string &folder, const std::string &path);
// The reason plan_continue gives for a game another window plays.
extern const char kHeldElsewhere[];
// For the title: when every game it could offer plays in another window, a
// line that says so (the list shows them), else "".
std::string held_elsewhere_note(const SaveKeeper &k);
// The lock paths of the games that line stands for (the games the title
// could offer, each played in another window).
std::vector<std::string> held_elsewhere_locks(const SaveKeeper &k);
// For the list: "" when the game can be continued now, else why not.
std::string why_not_continue(const std::string &folder, const GameLine &game);

// The saves in `folder`, newest first; with `ended`, the ended ones too.
// Every other file ending in ".sav" is said in one line (its name and why)
// when `say` is set, and left as it is.
std::vector<KeptGame> kept_games(const std::string &folder, bool ended, bool say);

// Reads one save file: "" or why not (the file is never changed).
std::string read_save(const std::string &path, save::Saved &out);

// At start-up, before the title: saving into `folder` ("" for the system's
// data folder). A folder that cannot be written is said in one line (and
// kept in `cannot_save` for the title); the game then plays without
// saving. The part files and probes a killed game left, stale lock files
// and deleted games older than DELETED_KEPT_DAYS are removed (only by this
// game's own names).
void saves_open(SaveKeeper &k, const std::string &folder, uint32_t (*clock)());
// The clean-up saves_open does; what it removed.
struct Tidied {
    int parts = 0, locks = 0, deleted = 0;
};
Tidied tidy_folder(const std::string &folder, int64_t now);

// After start-up, before the first pass: what the panel and the player's
// sheet look like as loaded, and a fresh name for the new game.
void saves_ready(SaveKeeper &k, GameState &g);

// Around every pass of the main loop: a lost game's file is marked ended
// (and the next game gets a file of its own); an hour step saves.
void saves_before_pass(SaveKeeper &k, GameState &g);
void saves_after_pass(SaveKeeper &k, GameState &g);
// The program ends: the game is saved unless it was lost; the hold on it
// is let go.
void saves_at_end(SaveKeeper &k, GameState &g);
// When the last save the game tried failed: the line that says which file
// and why (the program then ends with a status that is not 0), else "".
std::string last_save_failure(const SaveKeeper &k);
// The display is lost in the middle of a pass: the game is saved as the
// last pass left it (the panel as painted now).
void saves_in_haste(SaveKeeper &k, GameState &g);
// The page is hidden or left (the browser may end it without a word): the
// game is saved as the last pass left it, and goes on as it was.
void saves_on_leaving(SaveKeeper &k, GameState &g);

// Saves the running game now (between passes). false and why when it could not.
bool save_game(SaveKeeper &k, GameState &g, const std::string &path, std::string &why);

// Continues a saved game in `g`, a game just started: its city's pictures,
// its panel and everything of its play; the time from the save to now
// (plat_ticks) is left out of the next frame time. The game is held from
// now on (with `as_new_game` it is given a name of its own). "" or why not
// (another window holds it...; the game is then the new one, as it was).
std::string continue_game(SaveKeeper &k, GameState &g, const save::Saved &s, bool as_new_game = false);
