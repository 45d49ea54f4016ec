// The title and game-over screen, and the start of a new game.
#pragma once

#include "platform/game_event.h"
#include "record/game_state.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

constexpr int SCREEN_GAME_OVER = 0;
constexpr int SCREEN_TITLE = 1;

// Shows the title (kind 1) or game-over (kind 0) screen and returns once
// Enter or N was pressed; every other event is dropped.
// What this game adds to the two screens' pictures; none of it in classic
// mode, where the screens are exactly the game's first pictures.
struct ScreenAdditions {
    bool title_menu = false;         // the title: the menu on its board by the lamp post
    std::vector<std::string> story;  // game over: the lost game's story, centred under its text
    std::string continue_line;       // the title: what C continues ("C: continue - day 12, ..."), or none
    bool offered = false;            // the title: C continues a saved game (in classic mode without the line)
    bool kept_games = false, options = false;  // the title: its menu has these lines (screens of their own)
    std::string notice;              // the title: what it says of the kept games (folder not writable...), or ""
    std::function<bool()> let_go;    // the title: asked once a second, see TitleScreens
};
void game_over_screen(SDL_Surface *screen, SDL_Rect src, TTF_Font *font, SDL_Color colour, int kind,
                      const ScreenAdditions &more = {});
// The texts a screen shows, in the player's language, each where it starts
// (its top-left corner), in the order they are drawn.
struct ScreenText {
    std::string text;
    int x, y;
};
std::vector<ScreenText> screen_texts(int kind, TTF_Font *font, const ScreenAdditions &more);
// The screens' additions for a game in or out of classic mode.
ScreenAdditions title_additions(const GameState &g);
ScreenAdditions game_over_additions(const GameState &g);
constexpr int GAME_OVER_STORY_Y = 240, GAME_OVER_STORY_STEP = 24;

// The title's menu (drawn but in classic mode, where the title is the game's
// first picture): its lines, top to bottom, and the highlighted one.
enum class TitleLine : uint8_t { CONTINUE, NEW_GAME, KEPT_GAMES, OPTIONS, HELP, QUIT };
struct TitleMenu {
    std::vector<TitleLine> lines;
    size_t at = 0;  // the highlighted line
};
// The menu of a title that offers a saved game or not, with a line for each
// screen it can open; "New game" highlighted, so that Enter starts a new
// game as it always has.
TitleMenu title_menu(bool offered, bool kept_games, bool options);

// What a key does on the title: Up and Down move the highlight (stopping at
// the ends); Enter and A take the highlighted line; N is always a new game,
// C always the offered game, F1 always help; Esc quits. The same in classic
// mode, which draws none of the menu: a game plays, and replays, alike in
// both modes.
enum class TitleAct : uint8_t { NONE, MOVED, NEW_GAME, CONTINUE, KEPT_GAMES, OPTIONS, HELP, QUIT, OFFER_AGAIN };
TitleAct title_key(TitleMenu &m, GameKey key, bool offered);

// A screen of its own that a title line opens (the kept games, the
// options): it draws over the whole picture, takes its keys through
// plat_poll in its own loop and returns when the player leaves it, or once
// plat_end_requested(). Then the title draws itself again and starts its
// wait afresh. CONTINUE: the player chose a saved game there (which the
// caller has made the title's offer), and the title continues it.
enum class TitleLeave { BACK, CONTINUE };
namespace replay {
class Recorder;
}
struct TitleScreens {
    std::function<TitleLeave(GameState &)> kept_games;  // the list of kept games; none: no line
    std::function<TitleLeave(GameState &)> options;     // the options; none: no line
    std::function<std::string()> offer;                 // what the title offers after a screen ("" for none)
    replay::Recorder *recorder = nullptr;               // the recording the screens are cut from; none
    // While the title offers nothing because another window plays the last
    // game: whether that window has let a game go since (asked about once a
    // second, the help card closed). The title then takes its offer again
    // (offer()) and, offering one, says no more of the other window; the
    // recording holds the title as if it had come then. None: never asked.
    std::function<bool()> let_go;
};

// The title with the offer of a saved game (what it holds, or empty for
// none; classic mode does not show it, but takes C all the same, so that a
// game plays and replays alike in both modes). NEW_GAME: Enter or N (or the
// menu's line); CONTINUE: C (a controller's X), the menu's line, or a game
// chosen in the kept games; QUIT: Esc or the menu's line, or the program
// was asked to end (plat_end_requested()).
//
// A recording (the screens' `recorder`) holds the title as if the screens
// it opened had never been: when one returns, what the title and the screen
// took since the title came is cut from the recording, and a game chosen
// there is recorded as C continuing the offered game (a replay never reads
// the player's files).
enum class TitleEnd { NEW_GAME, CONTINUE, QUIT };
// `notice`: what the title says of the kept games (the save folder cannot be
// written, the last game plays in another window), shown over the sky (not in
// classic mode), or "".
TitleEnd title_screen(GameState &g, const std::string &offer, const TitleScreens &screens = {},
                      const std::string &notice = "");
// A text cut into lines of at most `width` pixels in `font`, at its spaces
// (a word longer than a line stands alone), at most `most` lines (the last
// one ending in "..." when there was more, cut at a space where it can be).
std::vector<std::string> wrapped(TTF_Font *font, const std::string &text, int width, size_t most);

bool game_is_lost(const PlayState &g);
void new_game_phase(GameState &g);
