/*
 * Holds the kept games as a plain list state, changes that state one key at a time and draws it.
 * Keys go first to the delete question when it is up, otherwise to the line or the chosen button,
 * and files are reached only through the functions in KeptGamesFiles. After a game is moved, the
 * list is read again and the chosen line brought back into range, so an index never outlives the
 * list it was made for. Drawing leaves the state alone and reports the texts that do not fit. The
 * screen loop joins the two: a key, the new state, a redraw, until the outcome is to leave or the
 * platform asks for the end.
 */
#include "session/kept_games_screen.h"

#include "platform/platform.h"
#include "platform/report.h"
#include "tables/tr.h"
#include "shell/assets.h"
#include "tables/city_tables.h"
#include "tables/pause_layout.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <initializer_list>

// Each function keeps its own copy of the folder's name, so the set stays usable after the
// caller's string is gone. Nothing is read here: the folder is listed or changed only when one of
// them is called.
KeptGamesFiles kept_games_files(const std::string &folder) {
    KeptGamesFiles f;
    f.kept = [folder] { return list_kept_games(folder); };
    f.deleted = [folder] { return list_deleted_games(folder); };
    f.remove = [folder](const GameLine &game, std::string &why) { return delete_kept_game(folder, game, why); };
    f.restore = [folder](const GameLine &game, std::string &why) { return restore_deleted_game(folder, game, why); };
    f.why_not_continue = [folder](const GameLine &game) { return why_not_continue(folder, game); };
    return f;
}

// The order is both the drawing order from left to right and what KeptList::button counts in. The
// two views differ in length, so an index from one may be out of range in the other. The result
// must never be empty, as kept_list_key subtracts one from its size.
std::vector<KeptButton> kept_buttons(const KeptList &l) {
    if (l.deleted_view) return {KeptButton::RESTORE, KeptButton::BACK};
    return {KeptButton::CONTINUE, KeptButton::DELETE, KeptButton::DELETED_GAMES, KeptButton::BACK};
}

// draw_list dims a button by this answer, but press does not ask it and makes its own checks, so a
// new rule belongs in both. A true for CONTINUE is not final: why_not_continue may still refuse
// when the button is pressed.
bool kept_button_works(const KeptList &l, KeptButton b) {
    bool line = l.at < l.games.size();
    switch (b) {
    case KeptButton::CONTINUE: return line && l.games[l.at].state != GameLine::State::LOST;
    case KeptButton::DELETE:
    case KeptButton::RESTORE: return line;
    case KeptButton::DELETED_GAMES:
    case KeptButton::BACK: return true;
    }
    return false;
}

namespace {

// Calling an unset std::function throws, so a list nobody supplied counts as an empty one.
std::vector<GameLine> listed(const std::function<std::vector<GameLine>()> &list) {
    return list ? list() : std::vector<GameLine>();
}

// The chosen line in view, and on the list.
void keep_in_view(KeptList &l) {
    // The empty list is settled first because size() - 1 below would wrap round to a huge number.
    if (l.games.empty()) {
        l.at = l.top = 0;
        return;
    }
    // Needed when the last line has just gone: with five games and at = 4, the reread list has
    // four and at becomes 3.
    l.at = std::min(l.at, l.games.size() - 1);
    if (l.at < l.top) l.top = l.at;
    if (l.at >= l.top + KEPT_ROWS) l.top = l.at + 1 - KEPT_ROWS;
    // A list that has shrunk pulls the view up, so no rows stand empty at the bottom while games
    // are hidden above. A list that fits whole has top = 0.
    l.top = std::min(l.top, l.games.size() > KEPT_ROWS ? l.games.size() - KEPT_ROWS : 0);
}

// Reads the files anew at each change of view and starts again at the first line. The button must
// go back to 0 too, since its old index may not exist among the other view's buttons.
void show_view(KeptList &l, bool deleted, const KeptGamesFiles &f) {
    l.deleted_view = deleted;
    l.games = listed(deleted ? f.deleted : f.kept);
    l.at = l.top = l.button = 0;
    l.note.clear();
}

std::string game_words(const GameLine &game) {
    return game.summary.empty() ? game.path : game.summary;
}

// A game in a few words, for the note line: "day 12 in Korso".
std::string few_words(const GameLine &game) {
    // A long city name is cut to fit. The translated format must keep its %d before its %s,
    // because the arguments are passed in that order.
    char text[128];
    // TRANSLATORS: a kept game in the list's notes: "day 12 in Korso"
    snprintf(text, sizeof text, tr("day %d in %s"), game.day, game.city_name.c_str());
    return text;
}

// The format must hold exactly one %s and no other conversion. What does not fit in 511 bytes is
// cut.
std::string said(const char *format, const std::string &what) {
    char text[512];
    snprintf(text, sizeof text, format, what.c_str());
    return text;
}

KeptOutcome answer(KeptList &l, bool yes, const KeptGamesFiles &f) {
    // The question comes down whatever the answer and whether or not the deletion works; a failure
    // is told in the note, and the player has to press Delete again.
    l.asking = false;
    if (!yes || l.at >= l.games.size()) {
        // TRANSLATORS: the kept games' note line, at most 600 px in the 16 px font
        l.note = tr("The game is kept as it was.");
        return KeptOutcome::STAY;
    }
    std::string why;
    // A copy, not a reference: the list is replaced below, before few_words needs the game's day
    // and city.
    GameLine game = l.games[l.at];
    if (f.remove && f.remove(game, why)) {
        l.games = listed(f.kept);
        // The index stays where it was, so the game that followed the deleted one is now chosen,
        // or the new last one if none followed.
        keep_in_view(l);
        // TRANSLATORS: %s is the game ("day 12, 14:00, Korso, $1,234"); %d the days
        char text[512];
        snprintf(text, sizeof text, trn("Deleted %s: kept %d day among the deleted games.",
                                        "Deleted %s: kept %d days among the deleted games.", DELETED_KEPT_DAYS),
                 few_words(game).c_str(), DELETED_KEPT_DAYS);
        l.note = text;
    } else {
        // TRANSLATORS: %s says why, as the saved games' folder said it
        l.note = said(tr("The game could not be deleted: %s"), tr_reason(why));
    }
    return KeptOutcome::STAY;
}

KeptOutcome press(KeptList &l, KeptButton b, const KeptGamesFiles &f, std::string &chosen) {
    // BACK and DELETED_GAMES come before the check for a chosen line because they must work on an
    // empty list as well. BACK leaves the screen only from the kept games.
    if (b == KeptButton::BACK) {
        if (!l.deleted_view) return KeptOutcome::BACK;
        show_view(l, false, f);
        return KeptOutcome::STAY;
    }
    if (b == KeptButton::DELETED_GAMES) {
        show_view(l, true, f);
        l.button = 0;
        return KeptOutcome::STAY;
    }
    // The remaining buttons all act on the chosen line, and the reference below is valid only with
    // this check. It points into l.games, so it must not be used once the list has been read
    // again.
    if (l.at >= l.games.size()) return KeptOutcome::STAY;
    const GameLine &game = l.games[l.at];
    if (b == KeptButton::CONTINUE) {
        if (game.state == GameLine::State::LOST) {
            l.note = tr("A lost game cannot be continued; it can be deleted.");
            return KeptOutcome::STAY;
        }
        // Asked at the moment of pressing, so the answer is about the game as it is then and not
        // as it was when listed. With no function supplied there is no objection.
        std::string why = f.why_not_continue ? f.why_not_continue(game) : "";
        if (!why.empty()) {
            // TRANSLATORS: %s says why, as the saved games' folder said it
            l.note = said(tr("This game cannot be continued now: %s"), tr_reason(why));
            return KeptOutcome::STAY;
        }
        chosen = game.path;
        return KeptOutcome::CONTINUE;
    }
    if (b == KeptButton::DELETE) {
        // Only puts the question up; the file is touched in answer. The choice starts at keeping
        // the game, so pressing Enter twice by mistake deletes nothing.
        l.asking = true;
        l.ask_yes = false;
        return KeptOutcome::STAY;
    }
    // RESTORE
    std::string why;
    // Copied because the list is replaced after a success, while the note still has to name this
    // game.
    GameLine back = game;
    if (f.restore && f.restore(back, why)) {
        l.games = listed(f.deleted);
        keep_in_view(l);
        l.note = said(tr("Brought back among the kept games: %s."), few_words(back));
    } else {
        l.note = said(tr("The game could not be brought back: %s"), tr_reason(why));
    }
    return KeptOutcome::STAY;
}

}  // namespace

KeptList open_kept_list(const KeptGamesFiles &files) {
    KeptList l;
    show_view(l, false, files);
    return l;
}

KeptOutcome kept_list_key(KeptList &l, GameKey key, const KeptGamesFiles &f, std::string &chosen) {
    // With the question up every key ends in this switch, and one without a case does nothing. So
    // the chosen line cannot move while the question stands, and l.at still names the game asked
    // about.
    if (l.asking) {
        switch (key) {
        case GameKey::LEFT:
        case GameKey::RIGHT: l.ask_yes = !l.ask_yes; return KeptOutcome::STAY;
        case GameKey::Y: return answer(l, true, f);
        case GameKey::N:
        case GameKey::SAY_NO:
        case GameKey::ESCAPE:
        case GameKey::CLOSE_WINDOW:
        case GameKey::QUIT: return answer(l, false, f);
        case GameKey::RETURN:
        case GameKey::ACCEPT: return answer(l, l.ask_yes, f);
        default: return KeptOutcome::STAY;
        }
    }
    const std::vector<KeptButton> buttons = kept_buttons(l);
    // Keeps buttons[l.button] within range whatever index the caller's state brought, for instance
    // 3 from the kept games when the deleted ones have only 0 and 1.
    l.button = std::min(l.button, buttons.size() - 1);
    switch (key) {
    case GameKey::UP:
        if (l.at > 0) --l.at;
        // The note speaks of the last action, so it goes as soon as the player moves among the
        // lines, even when already at the end. Left and Right leave it standing.
        l.note.clear();
        break;
    case GameKey::DOWN:
        if (l.at + 1 < l.games.size()) ++l.at;
        l.note.clear();
        break;
    case GameKey::LEFT:
        if (l.button > 0) --l.button;
        break;
    case GameKey::RIGHT:
        if (l.button + 1 < buttons.size()) ++l.button;
        break;
    case GameKey::RETURN:
    case GameKey::ACCEPT: return press(l, buttons[l.button], f, chosen);
    case GameKey::CONTINUE:
        // In the deleted view this key does nothing: a game has to be brought back before it can
        // be continued.
        if (!l.deleted_view) return press(l, KeptButton::CONTINUE, f, chosen);
        break;
    case GameKey::ESCAPE:
    case GameKey::N:
    case GameKey::SAY_NO:  // (keys of his own for no, closing and quitting)
    case GameKey::CLOSE_WINDOW:
    case GameKey::QUIT: return press(l, KeptButton::BACK, f, chosen);
    default: break;
    }
    // Up and Down change only l.at above; this is what makes the view follow.
    keep_in_view(l);
    return KeptOutcome::STAY;
}

std::string money_text(int64_t dollars) {
    // Negated as an unsigned number because the lowest int64_t has no positive counterpart, and
    // negating it as signed would overflow.
    uint64_t n = dollars < 0 ? 0 - static_cast<uint64_t>(dollars) : static_cast<uint64_t>(dollars);
    std::string digits = std::to_string(n), grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, itself included, are a multiple of
        // three. For "1234" that is at i = 1, with three left, giving "1,234"; the test i > 0
        // keeps "123" from becoming ",123".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return (dollars < 0 ? "-$" : "$") + grouped;
}

// Spare seconds are dropped, not rounded: 45296 is 754 minutes and 56 seconds, shown as "12:34".
// Hours are not wrapped into days, so 360000 gives "100:00". A negative time counts as none.
std::string played_text(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    int64_t minutes = seconds / 60;
    char text[32];
    snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(minutes / 60),
             static_cast<long long>(minutes % 60));
    return text;
}

namespace {

// (one thread does everything: the C library's own struct will do)
bool local_time(time_t t, struct tm &out) {
    struct tm *local = localtime(&t);
    if (!local) return false;
    // localtime hands out one shared struct that its next call overwrites. when_text needs two
    // times side by side, so each is copied out.
    out = *local;
    return true;
}

}  // namespace

std::string when_text(int64_t seconds, time_t now) {
    time_t at = static_cast<time_t>(seconds);
    struct tm then_tm {}, now_tm {};
    // A time of zero or less, or one the C library cannot convert, leaves the column blank.
    if (seconds <= 0 || !local_time(at, then_tm) || !local_time(now, now_tm)) return "";
    char text[32];
    // The calendar year decides, not the age: a game saved on 28 December and looked at in January
    // shows its full date without the hour.
    strftime(text, sizeof text, then_tm.tm_year == now_tm.tm_year ? "%m-%d %H:%M" : "%Y-%m-%d", &then_tm);
    return text;
}

// ---- the screen ----

namespace {

const SDL_Color kInk = {236, 230, 208, 0}, kDim = {150, 150, 176, 0}, kGold = {255, 220, 90, 0};
const SDL_Color kOnMark = {16, 18, 34, 0}, kOnMarkDim = {96, 70, 40, 0}, kWon = {120, 220, 120, 0},
                kLost = {230, 110, 90, 0};
const SDL_Rect kWhole = {0, 0, SCREEN_W, SCREEN_H};

// The columns: where each begins (or, for the money, ends) on a line.
constexpr int kDayX = 6, kCityX = 95, kMoneyRight = 259, kNotesX = 264, kBestRight = 420, kPlayedX = 425,
              kWhenX = 485, kStateX = 586;

// The widest of some words in the font.
int widest(TTF_Font *font, std::initializer_list<std::string> words) {
    int w = 0;
    for (const std::string &word : words) w = std::max(w, text_width(font, word.c_str()));
    return w;
}

// Everything after the first letter is lowered, so "KORSO" becomes "Korso" and a second word would
// begin small. The cast matters because tolower is undefined for negative char values. The index
// must be below CITY_COUNT, as nothing checks it here.
std::string city_words(int city) {
    std::string name = kCities[city].name;
    for (size_t i = 1; i < name.size(); ++i) name[i] = static_cast<char>(tolower(static_cast<unsigned char>(name[i])));
    return name;
}

}  // namespace

std::string kept_columns_overlap(TTF_Font *font, int buck_w, int coin_w) {
    struct Extent {
        const char *name;
        int from, to;
    };
    auto left = [](const char *name, int x, int w) { return Extent{name, x, x + w}; };
    auto right = [](const char *name, int x, int w) { return Extent{name, x - w, x}; };
    int cities = 0;
    for (int c = 0; c < CITY_COUNT; ++c) cities = std::max(cities, text_width(font, city_words(c).c_str()));
    const std::string most = money_text(9999999);
    // One digit is allowed for each of the two counts, with the same gaps as in draw_line: 2 after
    // an icon, 8 after the first number. With icons 20 and 12 wide and a digit of 8, the column is
    // 60 wide and ends at 324.
    const int digit = text_width(font, "9");
    const Extent columns[] = {
        left("day", kDayX, widest(font, {"999, 23:00", tr("Day")})),
        left("city", kCityX, std::max(cities, text_width(font, tr("City")))),
        right("money", kMoneyRight, widest(font, {most, tr("Money")})),
        left("notes and coins", kNotesX, buck_w + 2 + digit + 8 + coin_w + 2 + digit),
        right("best", kBestRight, widest(font, {most, tr("Best")})),
        left("played", kPlayedX, widest(font, {"999:59", tr("Played")})),
        left("saved", kWhenX, widest(font, {"12-31 23:59", "2026-12-31", tr("Saved"), tr("Deleted")})),
        left("state", kStateX,
             widest(font, {trc("kept game", "won"), trc("kept game", "lost"), trc("kept game", "open")})),
    };
    const int n = sizeof columns / sizeof columns[0];
    auto said = [](const Extent &e) {
        return std::string(e.name) + " (" + std::to_string(e.from) + "-" + std::to_string(e.to) + ")";
    };
    // Only neighbours are compared, so the table above must stay in order from left to right. The
    // money ends at 259 and 259 + 4 is still below 264, where the notes begin, so that pair holds
    // as long as the notes' start is not moved left.
    for (int i = 0; i + 1 < n; ++i)
        if (columns[i].to + 4 > columns[i + 1].from) return said(columns[i]) + " runs into " + said(columns[i + 1]);
    if (columns[n - 1].to > KEPT_ROW_W - 2) return said(columns[n - 1]) + " runs off the line";
    return "";
}

namespace {

// Owns the list's pictures from construction to destruction. Copying is forbidden because both
// copies would free the same surfaces. The screens keep one for their whole life, while
// draw_kept_list loads a set for a single drawing.
struct ListPictures {
    SDL_Surface *board = nullptr, *mark = nullptr, *button = nullptr, *button_mark = nullptr, *ask = nullptr;
    ListPictures() {
        board = load_image(PIC_KEPT_BOARD);
        mark = load_image(PIC_KEPT_ROW_MARK);
        button = load_image(PIC_KEPT_BUTTON);
        button_mark = load_image(PIC_KEPT_BUTTON_MARK);
        ask = load_image(PIC_KEPT_ASK);
    }
    ~ListPictures() {
        for (SDL_Surface *s : {board, mark, button, button_mark, ask}) free_image(s);
    }
    ListPictures(const ListPictures &) = delete;
    ListPictures &operator=(const ListPictures &) = delete;
};

void text(GameState &g, TTF_Font *font, SDL_Color c, int x, int y, const std::string &words) {
    my_rendertext(g.screen, kWhole, font, c, x, y, words.c_str());
}
void text_right(GameState &g, TTF_Font *font, SDL_Color c, int right, int y, const std::string &words) {
    text(g, font, c, right - text_width(font, words.c_str()), y, words);
}
void text_centred(GameState &g, TTF_Font *font, SDL_Color c, int middle, int y, const std::string &words) {
    text(g, font, c, middle - text_width(font, words.c_str()) / 2, y, words);
}

const char *button_words(KeptButton b) {
    switch (b) {
    // TRANSLATORS: the kept games' buttons, at most 130 px each in the 16 px font
    case KeptButton::CONTINUE: return trc("kept games", "Continue");
    case KeptButton::DELETE: return trc("kept games", "Delete");
    case KeptButton::DELETED_GAMES: return trc("kept games", "Deleted games");
    case KeptButton::BACK: return trc("kept games", "Back");
    case KeptButton::RESTORE: return trc("kept games", "Bring back");
    }
    return "";
}

// What runs out of its place, each named with its words.
using Overruns = std::vector<std::string>;
void overrun(Overruns &out, const char *what, const std::string &words, const char *how) {
    out.push_back(std::string(what) + " \"" + words + "\" " + how);
}
// `words` in `font` at most `room` wide.
void within(Overruns &out, TTF_Font *font, const char *what, const std::string &words, int room) {
    if (text_width(font, words.c_str()) > room)
        overrun(out, what, words, ("is wider than its " + std::to_string(room) + " px").c_str());
}

// The heading on its band, how many games the list holds at its right, how
// many more are above the view at its left.
void draw_heading(GameState &g, const char *heading, const std::string &count, const std::string &above,
                  Overruns &out) {
    int band_text_y = KEPT_HEAD_Y + (KEPT_HEAD_H - text_line_height(g.sign_font)) / 2;
    text_centred(g, g.sign_font, kGold, SCREEN_W / 2, band_text_y, heading);
    const int small_y = KEPT_HEAD_Y + (KEPT_HEAD_H - text_line_height(g.text_font)) / 2;
    // the heading clear of both
    int count_x = SCREEN_W - 20 - (count.empty() ? 0 : text_width(g.text_font, count.c_str()) + 8);
    int above_end = 20 + (above.empty() ? 0 : text_width(g.text_font, above.c_str()) + 8);
    // The heading is centred, so its room is twice the narrower side. Were the screen 640 wide, a
    // count of 72 px would begin its margin at 540, leaving 220 on the right against 300 on an
    // empty left, and so 440 in all.
    within(out, g.sign_font, "heading", heading, 2 * std::min(count_x - SCREEN_W / 2, SCREEN_W / 2 - above_end));
    if (!count.empty()) text_right(g, g.text_font, kDim, SCREEN_W - 20, small_y, count);
    if (!above.empty()) text(g, g.text_font, kGold, 20, small_y, above);
}

void draw_line(GameState &g, const KeptList &l, const GameLine &game, int y, bool marked, time_t now) {
    const int x0 = KEPT_ROWS_X, ty = y + (KEPT_ROW_H - text_line_height(g.text_font)) / 2;
    SDL_Color ink = marked ? kOnMark : kInk, dim = marked ? kOnMarkDim : kDim;
    char day[48];
    // TRANSLATORS: a kept game's day and hour: "12, 14:00"
    snprintf(day, sizeof day, tr("%d, %s:00"), game.day, game.hour.c_str());
    text(g, g.text_font, ink, x0 + kDayX, ty, day);
    text(g, g.text_font, ink, x0 + kCityX, ty, game.city_name);
    text_right(g, g.text_font, ink, x0 + kMoneyRight, ty, money_text(game.money));
    // the notes and the coins he holds, with the panel's own icons
    int x = x0 + kNotesX;
    SDL_Surface *buck = g.picture[PIC_BUCK_ICON], *coin = g.picture[PIC_COIN_ICON];
    // Here x runs on from what was drawn, not from fixed columns: a wider first count pushes the
    // coins to the right, and a missing icon lets its number move left into the place.
    for (int i = 0; i < 2; ++i) {
        SDL_Surface *icon = i == 0 ? buck : coin;
        int64_t count = i == 0 ? game.bucks : game.coins;
        if (icon) {
            draw_image_at(icon, g.screen, x, y + (KEPT_ROW_H - icon->h) / 2);
            x += icon->w + 2;
        }
        std::string n = std::to_string(count);
        text(g, g.text_font, dim, x, ty, n);
        x += text_width(g.text_font, n.c_str()) + 8;
    }
    text_right(g, g.text_font, ink, x0 + kBestRight, ty, money_text(game.best_money));
    text(g, g.text_font, ink, x0 + kPlayedX, ty, game.seconds_played > 0 ? played_text(game.seconds_played) : "-");
    text(g, g.text_font, dim, x0 + kWhenX, ty, when_text(l.deleted_view ? game.deleted_at : game.saved_at, now));
    if (game.state == GameLine::State::WON)
        // TRANSLATORS: a kept game's state, at most 40 px
        text(g, g.text_font, marked ? kOnMark : kWon, x0 + kStateX, ty, trc("kept game", "won"));
    else if (game.state == GameLine::State::LOST)
        text(g, g.text_font, marked ? kOnMark : kLost, x0 + kStateX, ty, trc("kept game", "lost"));
    else if (game.held)
        text(g, g.text_font, dim, x0 + kStateX, ty, trc("kept game", "open"));
}

Overruns draw_list(GameState &g, const ListPictures &p, const KeptList &l) {
    Overruns out;
    // Nothing can be drawn without a screen, and the empty result then reads the same as one where
    // every text fits.
    if (!g.screen) return out;
    if (p.board)
        draw_image_at(p.board, g.screen, 0, 0);
    else
        SDL_FillRect(g.screen, nullptr, 0);
    // The size is cast because %d takes an int and a size_t may be wider; trn is given the number
    // as well, to choose between singular and plural.
    char count[64];
    // TRANSLATORS: how many games the list holds, top right
    snprintf(count, sizeof count, trn("%d game", "%d games", l.games.size()), static_cast<int>(l.games.size()));
    // This buffer serves twice, first for the games above and later for those below. That works
    // because the heading is drawn before it is written again.
    char more[64] = "";
    if (l.top > 0) snprintf(more, sizeof more, trn("%d more above", "%d more above", l.top), static_cast<int>(l.top));
    // TRANSLATORS: the list's headings, in bold capitals, at most 340 px
    draw_heading(g, l.deleted_view ? tr("DELETED GAMES") : tr("KEPT GAMES"), l.games.empty() ? "" : count, more, out);

    // the columns' names
    const int x0 = KEPT_ROWS_X, cy = KEPT_COLUMNS_Y;
    // TRANSLATORS: the kept games' columns; each at most as wide as its column (70 to 90 px)
    text(g, g.text_font, kDim, x0 + kDayX, cy, tr("Day"));
    text(g, g.text_font, kDim, x0 + kCityX, cy, tr("City"));
    text_right(g, g.text_font, kDim, x0 + kMoneyRight, cy, tr("Money"));
    text_right(g, g.text_font, kDim, x0 + kBestRight, cy, tr("Best"));
    text(g, g.text_font, kDim, x0 + kPlayedX, cy, tr("Played"));
    text(g, g.text_font, kDim, x0 + kWhenX, cy, l.deleted_view ? tr("Deleted") : tr("Saved"));

    time_t now = time(nullptr);
    for (size_t i = l.top; i < l.games.size() && i < l.top + KEPT_ROWS; ++i) {
        int y = KEPT_ROWS_Y + static_cast<int>(i - l.top) * KEPT_ROW_H;
        bool marked = i == l.at;
        if (marked) draw_image_at(p.mark, g.screen, KEPT_ROWS_X, y);
        draw_line(g, l, l.games[i], y, marked, now);
    }
    if (l.games.empty()) {
        const char *none = l.deleted_view ? tr("No deleted games.") : tr("No kept games.");
        text_centred(g, g.text_font, kInk, SCREEN_W / 2, KEPT_ROWS_Y + 4 * KEPT_ROW_H, none);
        within(out, g.text_font, "no games", none, KEPT_ROW_W - 8);
    }
    // more below the view: on the note's line, at its right, where the note leaves room
    size_t below = l.games.size() > l.top + KEPT_ROWS ? l.games.size() - l.top - KEPT_ROWS : 0;
    std::string note = l.note;
    // The reminder only fills an empty note line, so the result of bringing a game back hides it
    // until Up or Down clears the note.
    if (note.empty() && l.deleted_view) {
        char kept[200];
        // TRANSLATORS: under the deleted games; %d is the days
        snprintf(kept, sizeof kept, trn("A deleted game is kept here %d day, then removed for good.",
                                        "A deleted game is kept here %d days, then removed for good.",
                                        DELETED_KEPT_DAYS),
                 DELETED_KEPT_DAYS);
        note = kept;
    }
    if (below > 0) {
        snprintf(more, sizeof more, trn("%d more below", "%d more below", below), static_cast<int>(below));
        // The note comes first: the count is left out when the two would come closer than 8 px.
        // With 30 games, 10 rows and top = 5 it would speak of 15 more.
        int more_x = SCREEN_W - 16 - text_width(g.text_font, more);
        if (note.empty() || KEPT_ROWS_X + 4 + text_width(g.text_font, note.c_str()) + 8 <= more_x)
            text(g, g.text_font, kGold, more_x, KEPT_NOTE_Y, more);
    }
    // the note on one line, whole
    for (const std::string &line : wrapped(g.text_font, note, KEPT_ROW_W - 8, 1)) {
        text(g, g.text_font, kInk, KEPT_ROWS_X + 4, KEPT_NOTE_Y, line);
        // Only one line is asked of wrapped, so a line that differs from the whole note shows that
        // something was left out.
        if (line != note) overrun(out, "note", note, "is cut");
    }

    // the buttons, the chosen one marked; one that can do nothing now is dim
    std::vector<KeptButton> buttons = kept_buttons(l);
    int n = static_cast<int>(buttons.size());
    // Centres n buttons with n - 1 gaps between them. Were they 130 wide with gaps of 10 on a
    // screen of 640, four would take 550 and begin at 45.
    int x = (SCREEN_W - (n * KEPT_BUTTON_W + (n - 1) * KEPT_BUTTON_GAP)) / 2;
    for (int i = 0; i < n; ++i, x += KEPT_BUTTON_W + KEPT_BUTTON_GAP) {
        // While the question is up the mark belongs to its answers, so none of these buttons
        // carries it.
        bool marked = static_cast<size_t>(i) == l.button && !l.asking;
        draw_image_at(marked ? p.button_mark : p.button, g.screen, x, KEPT_BUTTONS_Y);
        bool works = kept_button_works(l, buttons[i]);
        SDL_Color c = marked ? (works ? kOnMark : kOnMarkDim) : (works ? kInk : kDim);
        text_centred(g, g.text_font, c, x + KEPT_BUTTON_W / 2,
                     KEPT_BUTTONS_Y + (KEPT_BUTTON_H - 3 - text_line_height(g.text_font)) / 2, button_words(buttons[i]));
        within(out, g.text_font, "button", button_words(buttons[i]), KEPT_BUTTON_W - 8);
    }
    // TRANSLATORS: the keys, at the foot of the list, at most 600 px
    const char *foot = l.deleted_view
                           ? tr("Up/Down: a game   Left/Right: a button   Enter: do it   Esc: the kept games")
                           : tr("Up/Down: a game   Left/Right: a button   Enter: do it   Esc: the title");
    text_centred(g, g.text_font, kDim, SCREEN_W / 2, KEPT_KEYS_Y, foot);
    within(out, g.text_font, "foot", foot, SCREEN_W - 40);

    // The same bound as in answer: without a chosen line there is no game to ask about. The
    // overruns found so far are still returned.
    if (!l.asking || l.at >= l.games.size()) return out;
    // the question, on its plate over the list
    draw_image_at(p.ask, g.screen, KEPT_ASK_X, KEPT_ASK_Y);
    const int mid = KEPT_ASK_X + KEPT_ASK_W / 2;
    text_centred(g, g.sign_font, kGold, mid, KEPT_ASK_Y + 6, tr("DELETE THIS GAME?"));
    within(out, g.sign_font, "question", tr("DELETE THIS GAME?"), KEPT_ASK_W - 24);
    for (const std::string &line : wrapped(g.text_font, game_words(l.games[l.at]), KEPT_ASK_W - 24, 1)) {
        text_centred(g, g.text_font, kInk, mid, KEPT_ASK_Y + 44, line);
        if (line != game_words(l.games[l.at])) overrun(out, "the game asked about", game_words(l.games[l.at]), "is cut");
    }
    char where[200];
    // TRANSLATORS: under the question; %d is the days
    snprintf(where, sizeof where, trn("It goes to the deleted games, kept there %d day.",
                                      "It goes to the deleted games, kept there %d days.", DELETED_KEPT_DAYS),
             DELETED_KEPT_DAYS);
    text_centred(g, g.text_font, kDim, mid, KEPT_ASK_Y + 66, where);
    within(out, g.text_font, "question's line", where, KEPT_ASK_W - 24);
    // The order is tied to ask_yes: index 0 is marked when it is false, index 1 when it is true.
    const char *answers[2] = {trc("kept games", "Keep it"), trc("kept games", "Delete")};
    // Puts the middle of the gap between the two answers on the plate's middle.
    int ax = mid - KEPT_BUTTON_W - KEPT_BUTTON_GAP / 2;
    for (int i = 0; i < 2; ++i, ax += KEPT_BUTTON_W + KEPT_BUTTON_GAP) {
        bool marked = (i == 1) == l.ask_yes;
        draw_image_at(marked ? p.button_mark : p.button, g.screen, ax, KEPT_ASK_Y + KEPT_ASK_H - KEPT_BUTTON_H - 14);
        text_centred(g, g.text_font, marked ? kOnMark : kInk, ax + KEPT_BUTTON_W / 2,
                     KEPT_ASK_Y + KEPT_ASK_H - KEPT_BUTTON_H - 14 + (KEPT_BUTTON_H - 3 - text_line_height(g.text_font)) / 2,
                     answers[i]);
        within(out, g.text_font, "answer", answers[i], KEPT_BUTTON_W - 8);
    }
    return out;
}

// One round of the screen's wait: a tenth of a second, then every event
// that came, handed to `take` (false: the screen is done).
template <class Take>
void wait_rounds(Take take) {
    bool done = false;
    while (!done && !plat_end_requested()) {
        plat_delay(100);
        bool any = false;
        GameEvent ev;
        // The queue is emptied even after the screen is done, so keys that came in the same round
        // as the last one are dropped here and not left for the next screen. `take` is not called
        // again once it has returned false.
        while (plat_poll(&ev)) {
            any = true;
            if (!done && ev.type == GameEvent::KEY && ev.key != GameKey::FOCUS_LOST) done = !take(ev.key);
        }
        // Idle work is done only in a round without events, and not once the screen is ending.
        if (!any && !done && !plat_end_requested()) plat_modal_idle();
    }
}

}  // namespace

std::vector<std::string> draw_kept_list(GameState &g, const KeptList &l) {
    ListPictures p;
    return draw_list(g, p, l);
}

TitleLeave kept_games_screen(GameState &g, const KeptGamesFiles &files, std::string &chosen) {
    plat_modal_open(MODAL_KEPT_GAMES, 0);
    ListPictures p;
    KeptList l = open_kept_list(files);
    draw_list(g, p, l);
    plat_present(g.screen);
    report_screen("kept games");
    // Stands as the answer when the platform asks for the end, since the loop then stops without
    // any key having chosen.
    TitleLeave leave = TitleLeave::BACK;
    wait_rounds([&](GameKey key) {
        // Remembered before the key acts, so that a new screen is reported only when the question
        // or the view has changed, not at each move along the list.
        bool was_asking = l.asking, was_deleted = l.deleted_view;
        KeptOutcome out = kept_list_key(l, key, files, chosen);
        if (out == KeptOutcome::BACK) return false;
        if (out == KeptOutcome::CONTINUE) {
            leave = TitleLeave::CONTINUE;
            return false;
        }
        // Drawn again after each key that stays on the screen, as the whole picture is made from
        // the state and no part of it is tracked as changed.
        draw_list(g, p, l);
        plat_present(g.screen);
        if (l.asking != was_asking || l.deleted_view != was_deleted)
            report_screen(l.asking ? "delete asked" : l.deleted_view ? "deleted games" : "kept games");
        return true;
    });
    return leave;
}

void kept_games_screen_in_replay(GameState &g) {
    plat_modal_open(MODAL_KEPT_GAMES, 0);
    ListPictures p;
    // Left as constructed, with no games and no file functions, so nothing is ever read. As the
    // function below always returns true, keys are taken and dropped, and only the platform's
    // request to end stops the wait.
    KeptList l;
    l.note = tr("A replay shows no kept games.");
    draw_list(g, p, l);
    plat_present(g.screen);
    report_screen("kept games");
    wait_rounds([](GameKey) { return true; });
}
