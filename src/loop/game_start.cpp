#include "loop/game_start.h"

#include "tables/city_tables.h"
#include "city/metro.h"
#include "shell/assets.h"
#include "shell/pause.h"
#include "tables/pause_layout.h"
#include "platform/platform.h"
#include "platform/key_map.h"
#include "record/replay.h"
#include "platform/report.h"
#include "platform/settings.h"
#include "tables/tr.h"
#include "status/panel.h"
#include "status/tell.h"

#include <algorithm>
#include <memory>

namespace {

// TRANSLATORS: the game-over screen, white on black from x 152; at most 470 px (16 px font)
const char kGameOverText[] = N_("GAME OVER! PRESS N FOR NEW GAME!");
constexpr int kGameOverX = 152, kGameOverY = 180;

// Where the title offers the saved game: on the road, below the board and
// clear of the title's texts and of the credit line.
constexpr int kContinueX = 210, kContinueY = 422;
// Where a folder that cannot be saved in is said: over the sky, above the
// title's big name (which starts at row 55), two lines at most.
constexpr int kWarningY = 8;

}  // namespace

std::vector<ScreenText> screen_texts(int kind, TTF_Font *font, const ScreenAdditions &more) {
    std::vector<ScreenText> out;
    if (kind == SCREEN_GAME_OVER) {
        out.push_back({tr(kGameOverText), kGameOverX, kGameOverY});
        // The story of a lost game under the screen's text, each line
        // centred under it, the keys last and a little apart.
        int middle = kGameOverX + text_width(font, tr(kGameOverText)) / 2;
        int y = GAME_OVER_STORY_Y;
        for (size_t i = 0; i < more.story.size(); ++i) {
            if (i + 1 == more.story.size()) y += GAME_OVER_STORY_STEP;
            out.push_back({more.story[i], middle - text_width(font, more.story[i].c_str()) / 2, y});
            y += GAME_OVER_STORY_STEP;
        }
        return out;
    }
    out.push_back({"KERBWICK: RIZIDADURI", 210, 240});
    // TRANSLATORS: the title screen, from x 210; at most 420 px (16 px font)
    out.push_back({tr("Press ENTER to Start the game"), 210, 280});
    // TRANSLATORS: the title's credit line along the bottom, from x 0; at most 636 px
    out.push_back({tr("Original game by its first author - remade by the Kerbwick team"), 0, 460});
    // The offer on the road from where the title's texts begin, or further
    // left when it is long (a game with notes and coins), within the picture.
    for (const std::string &line : wrapped(font, more.continue_line, SCREEN_W - 16, 1))
        out.push_back({line, std::max(8, std::min(kContinueX, SCREEN_W - 8 - text_width(font, line.c_str()))), kContinueY});
    return out;
}

namespace {

// The name of the key (as the player has bound it) that does what a line
// does: a new game's second key (N, the first being Enter, which takes any
// line), the others' first.
std::string key_of(keys::Action a, int slot) {
    if (!settings::in_use().hints) return "";  // the player turned the key hints off
    const keys::Bindings &b = keys::bindings();
    int key = b.key[a][slot] ? b.key[a][slot] : b.key[a][0];
    return key ? keys::key_name_of(key) : std::string();
}

// The words of the menu's lines and the key that does the same.
struct LineWords {
    const char *text;
    std::string key;
};
LineWords line_words(TitleLine line) {
    switch (line) {
    // TRANSLATORS: the title menu's lines, on a board: at most 110 px each in the 16 px font
    case TitleLine::CONTINUE: return {trc("title menu", "Continue"), key_of(keys::CONTINUE, 0)};
    case TitleLine::NEW_GAME: return {trc("title menu", "New game"), key_of(keys::START, 1)};
    case TitleLine::KEPT_GAMES: return {trc("title menu", "Kept games"), ""};
    case TitleLine::OPTIONS: return {trc("title menu", "Options"), ""};
    case TitleLine::HELP: return {trc("title menu", "Help"), key_of(keys::HELP, 0)};
    case TitleLine::QUIT: return {trc("title menu", "Quit"), key_of(keys::QUIT, 0)};
    }
    return {"", ""};
}

// The title's pictures, loaded while it shows.
struct TitleArt {
    SDL_Surface *title = nullptr, *board = nullptr, *mark = nullptr;
    TitleArt(bool menu) {
        title = load_image(PIC_TITLE);
        if (!menu) return;
        board = load_image(PIC_TITLE_MENU);
        mark = load_image(PIC_TITLE_MENU_MARK);
        if (board) SDL_SetColorKey(board, SDL_SRCCOLORKEY, SDL_MapRGB(board->format, 255, 66, 255));
    }
    ~TitleArt() {
        for (SDL_Surface *s : {title, board, mark}) free_image(s);
    }
    TitleArt(const TitleArt &) = delete;
    TitleArt &operator=(const TitleArt &) = delete;
};

// The menu's board cut to its lines, the lines on it, the highlighted one
// on the mark.
void draw_menu(SDL_Surface *screen, const TitleArt &art, TTF_Font *font, const TitleMenu &m) {
    const int rows = static_cast<int>(m.lines.size());
    const int body = TITLE_MENU_HEAD + rows * TITLE_MENU_ROW_H;
    SDL_Rect top = {0, 0, TITLE_MENU_W, static_cast<Uint16>(body)};
    SDL_Rect foot = {0, static_cast<Sint16>(TITLE_MENU_H - TITLE_MENU_FOOT), TITLE_MENU_W, TITLE_MENU_FOOT};
    draw_image(art.board, &top, screen, TITLE_MENU_X, TITLE_MENU_Y);
    draw_image(art.board, &foot, screen, TITLE_MENU_X, TITLE_MENU_Y + body);
    const SDL_Color ink = {236, 230, 208, 0}, key = {240, 150, 40, 0};
    const SDL_Color ink_on_mark = {16, 18, 34, 0}, key_on_mark = {120, 30, 20, 0};
    const SDL_Rect whole = {0, 0, SCREEN_W, SCREEN_H};
    const int text_dy = (TITLE_MENU_ROW_H - text_line_height(font)) / 2;
    for (int i = 0; i < rows; ++i) {
        int y = TITLE_MENU_Y + TITLE_MENU_HEAD + i * TITLE_MENU_ROW_H;
        bool marked = static_cast<size_t>(i) == m.at;
        if (marked) draw_image_at(art.mark, screen, TITLE_MENU_X + TITLE_MENU_MARK_X, y);
        LineWords words = line_words(m.lines[i]);
        my_rendertext(screen, whole, font, marked ? ink_on_mark : ink, TITLE_MENU_X + TITLE_MENU_TEXT_X, y + text_dy,
                      words.text);
        int key_x = TITLE_MENU_X + TITLE_MENU_W - TITLE_MENU_TEXT_X - text_width(font, words.key.c_str());
        my_rendertext(screen, whole, font, marked ? key_on_mark : key, key_x, y + text_dy, words.key.c_str());
    }
}

// What a screen's wait has seen so far.
struct Wait {
    bool wanted = false;
    TitleAct act = TitleAct::NONE;  // the title: what ended its wait
    bool help = false;
    int page = 0;
    std::vector<uint8_t> under_help;
};

// The screen that waits, and what it shows.
struct Shown {
    SDL_Surface *screen;
    int kind;
    const ScreenAdditions &more;
    const TitleArt *art;
    TTF_Font *font;
    TitleMenu menu;
};

// One event taken by the title or the game-over screen.
void take_key(Wait &w, const GameEvent &ev, Shown &s) {
    if (ev.type != GameEvent::KEY || ev.key == GameKey::FOCUS_LOST) return;
    if (w.help && ev.key == GameKey::HELP) {  // the card's other page
        w.page ^= 1;
        show_help_page(s.screen, w.under_help, w.page);
        return;
    }
    if (w.help) {
        close_help_card(s.screen, w.under_help);
        report_screen("title");
        w.help = false;
        return;
    }
    if (s.kind == SCREEN_GAME_OVER) {
        if (ev.key == GameKey::RETURN || ev.key == GameKey::N || ev.key == GameKey::ACCEPT) w.wanted = true;
        return;
    }
    if (w.wanted) return;
    TitleAct act = title_key(s.menu, ev.key, s.more.offered);
    if (act == TitleAct::MOVED && s.more.title_menu) {
        draw_menu(s.screen, *s.art, s.font, s.menu);
        plat_present(s.screen);
    } else if (act == TitleAct::HELP) {
        show_help_card(s.screen, w.under_help);
        report_screen("help");
        w.help = true;
        w.page = 0;
    } else if (act != TitleAct::NONE && act != TitleAct::MOVED) {
        w.wanted = true;
        w.act = act;
    }
}

// Keys that settle what the title does at its second's end: after one, C
// no longer continues at once, nor do Up and Down move the highlight.
bool settles(const GameEvent &ev) {
    if (ev.type != GameEvent::KEY) return false;
    return ev.key == GameKey::RETURN || ev.key == GameKey::N || ev.key == GameKey::ACCEPT || ev.key == GameKey::ESCAPE;
}

bool moves_highlight(const GameEvent &ev) {
    return ev.type == GameEvent::KEY && (ev.key == GameKey::UP || ev.key == GameKey::DOWN);
}

// The title's second with a saved game offered: C continues it within a
// tenth of a second, and the menu's highlight follows Up and Down as they
// come (while nothing else waits in the second); every other key is taken
// at the second's end, as without the offer. Whether any event came.
bool wait_a_second_for_c(Wait &w, Shown &s) {
    std::vector<GameEvent> held;
    bool any = false, settled = false, continued = false;
    for (int tenth = 0; tenth < 10 && !continued && !plat_end_requested(); ++tenth) {
        plat_delay(100);
        GameEvent ev;
        while (plat_poll(&ev)) {
            any = true;
            if (continued) continue;
            if (ev.type == GameEvent::KEY && ev.key == GameKey::CONTINUE && !settled) {
                continued = true;
            } else if (moves_highlight(ev) && held.empty()) {
                take_key(w, ev, s);
            } else {
                settled = settled || settles(ev);
                held.push_back(ev);
            }
        }
    }
    if (continued) {
        w.wanted = true;
        w.act = TitleAct::CONTINUE;
        return any;
    }
    for (const GameEvent &ev : held) take_key(w, ev, s);
    return any;
}

// The title's picture and its texts, with what this game adds to them.
void draw_title(Shown &s, SDL_Rect src, SDL_Color colour) {
    draw_image(s.art->title, &src, s.screen, 0, 0);
    if (s.more.title_menu) draw_menu(s.screen, *s.art, s.font, s.menu);
    for (const ScreenText &t : screen_texts(SCREEN_TITLE, s.font, s.more))
        my_rendertext(s.screen, src, s.font, colour, t.x, t.y, t.text.c_str());
    // What the title says of the kept games (a folder that cannot be saved
    // in, a game another window plays), over the sky, above the name.
    const SDL_Color warning = {240, 150, 40, 0};
    int y = kWarningY;
    for (const std::string &line : wrapped(s.font, s.more.notice, SCREEN_W - 16, 2)) {
        my_rendertext(s.screen, src, s.font, warning, (SCREEN_W - text_width(s.font, line.c_str())) / 2, y,
                      line.c_str());
        y += text_line_height(s.font);
    }
}

// Both screens: what ended the title's wait (NONE for the game-over screen).
TitleAct screen_wait(SDL_Surface *screen, SDL_Rect src, TTF_Font *font, SDL_Color colour, int kind,
                     const ScreenAdditions &more) {
    plat_modal_open(kind, 0);
    const bool title = kind == SCREEN_TITLE, menu = title && more.title_menu;
    std::unique_ptr<TitleArt> art(title ? new TitleArt(menu) : nullptr);
    Shown s{screen, kind, more, art.get(), font, title_menu(more.offered, more.kept_games, more.options)};
    if (!title) {
        if (screen) SDL_FillRect(screen, nullptr, 0);
        for (const ScreenText &t : screen_texts(SCREEN_GAME_OVER, font, more))
            my_rendertext(screen, src, font, colour, t.x, t.y, t.text.c_str());
    } else {
        draw_title(s, src, colour);
    }
    plat_present(screen);
    report_screen(title ? "title" : "game over");

    // A close request or a signal ends the wait too; the caller sees it in
    // plat_end_requested(). Enter or N (a game controller's A or B) starts
    // the game, C (a controller's X) continues the saved game offered; on the
    // title F1 shows the help card, F1 again its other page, and any other
    // key closes it. The menu's title looks at its keys every tenth of a
    // second, the first pictures' title once a second, as they always did.
    // The menu's title answers its keys at once but for those that end its
    // wait, which it takes at the end of its second, as ever (the rest of
    // that second waited out, the queue left for the street); but for a
    // quit, after which no street comes and nothing is read: the game ends
    // at once.
    Wait w;
    int tenths = 0;  // of the menu's title since it came
    while (!w.wanted && !plat_end_requested()) {
        bool any = false;
        if (more.offered && !w.help) {
            any = wait_a_second_for_c(w, s);
        } else {
            const bool tenth = w.help || menu;  // the card closes at once
            plat_delay(tenth ? 100 : 1000);
            if (tenth) ++tenths;
            GameEvent ev;
            while (plat_poll(&ev)) {
                any = true;
                take_key(w, ev, s);
            }
            if (w.wanted && menu && w.act != TitleAct::QUIT && tenths % 10 != 0)
                plat_delay(static_cast<uint32_t>(10 - tenths % 10) * 100);
            // Another window let the last game go: the title offers it now.
            if (!w.wanted && !w.help && more.let_go && (!menu || tenths % 10 == 0) && more.let_go()) {
                w.wanted = true;
                w.act = TitleAct::OFFER_AGAIN;
            }
        }
        if (!any && !w.wanted && !plat_end_requested()) plat_modal_idle();
    }
    return w.act;
}

}  // namespace

std::vector<std::string> wrapped(TTF_Font *font, const std::string &text, int width, size_t most) {
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < text.size() && lines.size() < most) {
        size_t end = text.find(' ', at);
        std::string word = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        std::string longer = line.empty() ? word : line + " " + word;
        if (line.empty() || text_width(font, longer.c_str()) <= width) {
            line = longer;
            continue;
        }
        lines.push_back(line);
        line = word;
    }
    if (!line.empty() && lines.size() < most) {
        lines.push_back(line);
    } else if (!line.empty() || at < text.size()) {  // more than fits: the last line says so
        std::string &last = lines.back();  // whole words off its end, then letters if need be
        while (!last.empty() && text_width(font, (last + "...").c_str()) > width) {
            size_t space = last.find_last_of(' ');
            if (space != std::string::npos)
                last.erase(space);
            else
                last.pop_back();
        }
        last += "...";
    }
    return lines;
}

TitleMenu title_menu(bool offered, bool kept_games, bool options) {
    TitleMenu m;
    if (offered) m.lines.push_back(TitleLine::CONTINUE);
    m.at = m.lines.size();
    m.lines.push_back(TitleLine::NEW_GAME);
    if (kept_games) m.lines.push_back(TitleLine::KEPT_GAMES);
    if (options) m.lines.push_back(TitleLine::OPTIONS);
    m.lines.push_back(TitleLine::HELP);
    m.lines.push_back(TitleLine::QUIT);
    return m;
}

TitleAct title_key(TitleMenu &m, GameKey key, bool offered) {
    switch (key) {
    case GameKey::N: return TitleAct::NEW_GAME;
    case GameKey::CONTINUE: return offered ? TitleAct::CONTINUE : TitleAct::NONE;
    case GameKey::HELP: return TitleAct::HELP;
    case GameKey::ESCAPE:
    case GameKey::QUIT: return TitleAct::QUIT;  // (a quit key of his own, apart from Esc)
    case GameKey::UP:
    case GameKey::DOWN: {
        size_t to = key == GameKey::UP ? (m.at > 0 ? m.at - 1 : 0) : std::min(m.at + 1, m.lines.size() - 1);
        if (m.lines.empty() || to == m.at) return TitleAct::NONE;
        m.at = to;
        return TitleAct::MOVED;
    }
    case GameKey::RETURN:
    case GameKey::ACCEPT:
        if (m.at >= m.lines.size()) return TitleAct::NEW_GAME;
        switch (m.lines[m.at]) {
        case TitleLine::CONTINUE: return offered ? TitleAct::CONTINUE : TitleAct::NONE;
        case TitleLine::NEW_GAME: return TitleAct::NEW_GAME;
        case TitleLine::KEPT_GAMES: return TitleAct::KEPT_GAMES;
        case TitleLine::OPTIONS: return TitleAct::OPTIONS;
        case TitleLine::HELP: return TitleAct::HELP;
        case TitleLine::QUIT: return TitleAct::QUIT;
        }
        return TitleAct::NONE;
    default: return TitleAct::NONE;
    }
}

ScreenAdditions title_additions(const GameState &g) {
    ScreenAdditions more;
    more.title_menu = !g.classic;
    return more;
}

ScreenAdditions game_over_additions(const GameState &g) {
    ScreenAdditions more;
    if (!g.classic) more.story = game_over_story(g);
    return more;
}

void game_over_screen(SDL_Surface *screen, SDL_Rect src, TTF_Font *font, SDL_Color colour, int kind,
                      const ScreenAdditions &more) {
    screen_wait(screen, src, font, colour, kind, more);
}

TitleEnd title_screen(GameState &g, const std::string &first_offer, const TitleScreens &screens,
                      const std::string &notice) {
    std::string offer = first_offer, said = notice;
    replay::Recorder *recording = screens.recorder;
    const size_t mark = recording ? recording->startup_mark() : 0;
    for (;;) {
        ScreenAdditions more = title_additions(g);
        more.offered = !offer.empty();
        // TRANSLATORS: the title's offer of the kept game, from x 210 on the road;
        // %s is the game ("day 12, 14:00, Korso, $1,234"); at most 420 px in all
        if (!g.classic && more.offered) more.continue_line = std::string(tr("C: continue - ")) + offer;
        more.kept_games = static_cast<bool>(screens.kept_games);
        more.options = static_cast<bool>(screens.options);
        if (!g.classic) more.notice = said;
        if (offer.empty()) more.let_go = screens.let_go;
        TitleAct act = screen_wait(g.screen, g.screen_rect, g.text_font, g.white, SCREEN_TITLE, more);
        if (plat_end_requested()) return TitleEnd::QUIT;
        if (act == TitleAct::OFFER_AGAIN) {
            if (recording) recording->startup_back_to(mark);
            if (screens.offer) offer = screens.offer();
            if (!offer.empty()) said.clear();
            continue;
        }
        if (act == TitleAct::CONTINUE) return TitleEnd::CONTINUE;
        if (act == TitleAct::QUIT) return TitleEnd::QUIT;
        if (act != TitleAct::KEPT_GAMES && act != TitleAct::OPTIONS) return TitleEnd::NEW_GAME;
        TitleLeave leave = (act == TitleAct::KEPT_GAMES ? screens.kept_games : screens.options)(g);
        if (plat_end_requested()) return TitleEnd::QUIT;  // the recording ends where the player was
        if (leave == TitleLeave::CONTINUE) {
            if (recording) recording->startup_back_to(mark, {GameEvent{GameEvent::KEY, GameKey::CONTINUE}});
            return TitleEnd::CONTINUE;
        }
        if (recording) recording->startup_back_to(mark);
        if (screens.offer) offer = screens.offer();
    }
}

bool game_is_lost(const PlayState &g) {
    return (g.energy <= 0 && g.alcohol <= 0) || g.restart_requested == 1;
}

void new_game_phase(GameState &g) {
    if (!game_is_lost(g)) return;
    // Drinking oneself to death on the bench goes straight to the next game.
    if (g.restart_requested != 1) {
        game_over_screen(g.screen, g.screen_rect, g.text_font, g.white, SCREEN_GAME_OVER, game_over_additions(g));
        if (plat_end_requested()) return;  // closed: the program ends, no new game
    }
    note_event(g, EVENT_NEW_GAME, g.restart_requested == 1 ? 1 : 0);

    g.anim_frame = FRAME_LEFT_STRIDE_PLAIN;
    g.hour_advance_requested = 1;
    g.player_x = JAIL_DOOR_X;
    g.hour = 7;
    g.day_number = 1;
    g.metro_tickets = 1;
    g.bones = 1;
    g.bag_capacity = 5;
    g.bottles = 1;
    g.metro_ticket_days = 0;
    g.coins = 1;
    g.bucks = 2;
    g.money = 0;
    g.daily_income = 0;  // a fund bought in the lost game pays nothing in the next one
    g.energy = 3;
    g.alcohol = 3;
    g.rent_days_left = 0;
    g.housing = 0;
    g.days_to_shave = 0;
    g.high_school = 0;
    g.college = 0;
    g.education_clear_pending = 1;
    g.moving = 0;
    g.speed_x = 0;
    g.restart_requested = 0;

    g.bottles_dirty = 1;
    g.coins_dirty = 1;
    g.bucks_dirty = 1;
    g.money_dirty = 1;
    g.energy_dirty = 1;
    g.alcohol_dirty = 1;
    g.bones_dirty = 1;
    g.tickets_dirty = 1;

    // Every new game begins in Kontula; a street character of the old city is sent off.
    if (g.city != CITY_KONTULA) {
        load_city(g, CITY_KONTULA, JAIL_DOOR_X);
        g.walker_rect.x = -200;
    }
    clear_bottle_count(g);
}
