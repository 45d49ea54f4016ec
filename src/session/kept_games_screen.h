// The list of kept games, opened from the title's menu: every kept game one
// line (the day and hour, the city, the money with the notes and coins he
// holds, the best money, how long it was played, when it was last saved,
// whether it was won or lost), the newest first, scrolled when they are
// many. The player continues one, deletes one (asked first: it is moved
// into deleted/ beside the saves, where it is kept DELETED_KEPT_DAYS), or
// brings one back from the deleted games.
//
// The list's state and what each key does to it are kept apart from the
// screen that draws it and from the files it acts on, which it is handed.
#pragma once

#include "loop/game_start.h"
#include "session/saves.h"
#include "platform/game_event.h"
#include "record/game_state.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

// What the list reads and does to the files: the folder's (kept_games_files)
// or a test's own.
struct KeptGamesFiles {
    std::function<std::vector<GameLine>()> kept;     // newest first
    std::function<std::vector<GameLine>()> deleted;  // the newest deleted first
    std::function<bool(const GameLine &, std::string &why)> remove;   // into deleted/
    std::function<bool(const GameLine &, std::string &why)> restore;  // out of deleted/
    std::function<std::string(const GameLine &)> why_not_continue;    // "" when it can be
};
KeptGamesFiles kept_games_files(const std::string &folder);

// The buttons under the list.
enum class KeptButton : uint8_t { CONTINUE, DELETE, DELETED_GAMES, BACK, RESTORE };

struct KeptList {
    bool deleted_view = false;   // the deleted games rather than the kept ones
    std::vector<GameLine> games;
    size_t at = 0, top = 0;      // the chosen line, the first line in view
    size_t button = 0;           // the chosen button
    bool asking = false;         // the question before a game is deleted is up
    bool ask_yes = false;        // its chosen answer: "Delete" (else "Keep it", the first)
    std::string note;            // what the list last had to say
};

std::vector<KeptButton> kept_buttons(const KeptList &l);
// Whether a button can do anything for the chosen line (a lost game cannot
// be continued, an empty list has nothing to delete).
bool kept_button_works(const KeptList &l, KeptButton b);

// The list as it opens: the kept games, the first line and button chosen.
KeptList open_kept_list(const KeptGamesFiles &files);

// What a key does. Up and Down choose the line (the view scrolls with it),
// Left and Right the button, Enter (a controller's A) does what the button
// says for the chosen line, C continues the chosen line, Esc and N (a
// controller's B) go back: from the deleted games to the kept ones, from
// the kept ones to the title. With the question up, Left and Right choose
// the answer, Enter takes it, Y deletes, N and Esc keep the game.
// CONTINUE: `chosen` is the file to continue.
enum class KeptOutcome { STAY, BACK, CONTINUE };
KeptOutcome kept_list_key(KeptList &l, GameKey key, const KeptGamesFiles &files, std::string &chosen);

// The words of a line's columns.
std::string money_text(int64_t dollars);       // "$1,234", "-$5"
std::string played_text(int64_t seconds);      // "0:05", "12:34" (hours and minutes)
// "01-03 05:12" in the year `now` is in, else "2026-12-28".
std::string when_text(int64_t seconds, time_t now);

// The columns' widest words (a day of three digits and its hour, the
// longest city, money in the millions, the notes and coins with their icons
// of these widths, the longest time played, either form of the date, the
// states) each end at least 4 pixels before the next column begins, and the
// last within the line: "" or the first column that does not.
std::string kept_columns_overlap(TTF_Font *font, int buck_w, int coin_w);

// Draws the list as `l` says onto g.screen, in g's fonts, with its icons.
// How many more games are above the view stands at the heading's left,
// how many below at the note's right, where the note leaves room for it.
// Returns every text that runs out of its place, each named with its words:
// the heading into the words beside it, a note cut, a button's word, the
// foot or the question's lines off their plates. Empty when every text fits.
std::vector<std::string> draw_kept_list(GameState &g, const KeptList &l);

// The screen: shows the list until the player goes back or chooses a game
// (CONTINUE, `chosen` its file) or the end is asked for. It takes its keys
// through plat_poll, a tenth of a second apart.
TitleLeave kept_games_screen(GameState &g, const KeptGamesFiles &files, std::string &chosen);

// A replay reads no player's files: its list says so, shows no game and
// answers no key, until the replay ends.
void kept_games_screen_in_replay(GameState &g);
