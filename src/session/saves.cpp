#include "session/saves.h"

#include "city/metro.h"
#include "city/signs.h"
#include "loop/game_start.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "tables/money_words.h"
#include "tables/tr.h"
#include "shell/assets.h"
#include "shell/pictures.h"
#include "record/rule_events.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// TRANSLATORS: why a kept game cannot be continued or deleted now, after "...: "
const char kHeldElsewhere[] = N_("another window of the game plays it");

namespace {

const char kEnding[] = ".sav";

bool is_save_name(const std::string &name) {
    const size_t n = sizeof kEnding - 1;
    return name.size() > n && name.compare(name.size() - n, n, kEnding) == 0 && name[0] != '.';
}

// 16 hex digits no other game of this player has: the wall clock and the
// steady clock mixed (never the game's own random numbers, which are play).
std::string fresh_game_id() {
    uint64_t h = static_cast<uint64_t>(time(nullptr)) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    h ^= static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) << 17;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    char text[17];
    snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

bool newer(const KeptGame &a, const KeptGame &b) {
    if (a.saved.about.saved_at != b.saved.about.saved_at) return a.saved.about.saved_at > b.saved.about.saved_at;
    return a.path > b.path;
}

bool plain_id_char(char c) { return isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }

// `name` is `head` + a plain game id + `tail`; the id in `id`.
bool named_like(const std::string &name, const std::string &head, const std::string &tail, std::string *id = nullptr) {
    if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    std::string middle = name.substr(head.size(), name.size() - head.size() - tail.size());
    if (!std::all_of(middle.begin(), middle.end(), plain_id_char)) return false;
    if (id) *id = middle;
    return true;
}

std::string file_name_of(const std::string &path) {
    size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string in_folder(const std::string &folder, const std::string &name) {
    return folder + sys::path_separator() + name;
}

// Lost games beyond the newest KEPT_LOST are moved to deleted/: only files
// named by this game after the game they hold, that no running game holds.
// Unfinished and won games, and files of any other name, are never touched.
void tidy_lost(const SaveKeeper &k) {
    int lost = 0;
    for (const KeptGame &kept : kept_games(k.folder, true, false)) {
        if (!kept.saved.about.ended || kept.saved.about.game_id == k.game_id) continue;
        std::string id;
        if (!named_like(file_name_of(kept.path), "game-", ".sav", &id) || id != kept.saved.about.game_id) continue;
        if (sys::held_elsewhere(lock_path(k.folder, id))) continue;
        if (++lost <= KEPT_LOST) continue;
        GameLine line = game_line(kept);
        std::string why;
        delete_kept_game(k.folder, line, why);
    }
}

// The running game's hold on its game: taken at its first save (a new game)
// or when it is continued. false when another running game holds it.
bool hold_game(SaveKeeper &k, std::string &why) {
    std::string lock = lock_path(k.folder, k.game_id);
    if (k.hold.handle != -1 && k.hold.path == lock) return true;
    sys::let_go(k.hold);
    std::string failed;
    switch (sys::take_hold(lock, k.hold, failed)) {
    case sys::Hold::TAKEN: return true;
    case sys::Hold::HELD_ELSEWHERE: why = kHeldElsewhere; return false;
    case sys::Hold::FAILED: return true;  // no lock file (a full disk...): the save itself is what matters
    }
    return true;
}

// A save of this game that is later than the running game's (more passes)
// is never replaced by it.
bool later_save_there(const SaveKeeper &k, const std::string &path) {
    save::Saved there;
    return read_save(path, there).empty() && there.about.game_id == k.game_id && there.about.passes > k.passes;
}

void failed(SaveKeeper &k, GameState &g, const std::string &path, const std::string &why) {
    k.last_failed = true;
    k.failed_path = path;
    k.failed_why = why;
    if (k.said_failure) return;
    k.said_failure = true;
    printf("The game could not be saved to %s: %s\n", path.c_str(), why.c_str());
    fflush(stdout);
    note_event(g, EVENT_SAVE_FAILED);  // the caption, at the next pass
}

save::About about_now(const SaveKeeper &k, int32_t ended) {
    save::About about{k.game_id, k.passes, static_cast<int64_t>(time(nullptr)), k.clock ? k.clock() : 0, ended};
    about.seconds_played = k.played_ms / 1000;
    return about;
}

bool write_save(SaveKeeper &k, GameState &g, int32_t ended) {
    if (!k.enabled || k.game_id.empty()) return false;
    std::string why;
    std::string path = save_path(k.folder, k.game_id);
    if (!hold_game(k, why)) {
        failed(k, g, path, why);
        return false;
    }
    if (later_save_there(k, path)) {
        failed(k, g, path, "it holds a later save of this game");
        return false;
    }
    if (!sys::write_whole_file(path, save::encode(g, about_now(k, ended), k.base), why)) {
        failed(k, g, path, why);
        return false;
    }
    k.said_failure = false;
    k.last_failed = false;
    sys::data_written();
    // A game's first save tidies the lost games beyond the kept number.
    if (!k.pruned) tidy_lost(k);
    k.pruned = true;
    return true;
}

void start_fresh_game(SaveKeeper &k) {
    sys::let_go(k.hold);
    k.game_id = fresh_game_id();
    k.passes = 0;
    k.played_ms = 0;
    k.pruned = false;
}

std::string local_time(int64_t at) {
    char when[32] = "";
    time_t t = static_cast<time_t>(at);
    if (struct tm *local = localtime(&t)) strftime(when, sizeof when, "%Y-%m-%d %H:%M", local);
    return when;
}

// A deleted game's name in deleted/: when it was deleted, then its own name.
bool deleted_name(const std::string &name, int64_t &when, std::string &original) {
    size_t dash = name.find('-');
    if (dash == 0 || dash == std::string::npos || dash > 19 || !is_save_name(name.substr(dash + 1))) return false;
    for (size_t i = 0; i < dash; ++i)
        if (!isdigit(static_cast<unsigned char>(name[i]))) return false;
    when = strtoll(name.substr(0, dash).c_str(), nullptr, 10);
    original = name.substr(dash + 1);
    return true;
}

// The game between two passes, kept for a save in haste.
void take_between(SaveKeeper &k, GameState &g) {
    if (!k.enabled) return;
    k.between.play = g;
    k.between.panel = g;
    k.between.tell = g;
    k.between.random = game_random();
    k.between.taken = true;
}

}  // namespace

std::string save_path(const std::string &folder, const std::string &game_id) {
    return in_folder(folder, "game-" + game_id + kEnding);
}

std::string lock_path(const std::string &folder, const std::string &game_id) {
    return in_folder(folder, ".game-" + game_id + ".lock");
}

std::string read_save(const std::string &path, save::Saved &out) {
    std::string bytes, why;
    if (!sys::read_small_file(path, save::MAX_BYTES, bytes, why)) return why;
    return save::decode(bytes, out);
}

std::vector<KeptGame> kept_games(const std::string &folder, bool ended, bool say) {
    std::vector<KeptGame> out;
    if (folder.empty()) return out;
    std::vector<std::string> others;
    std::vector<std::string> names = sys::files_in(folder, &others);
    std::sort(names.begin(), names.end());
    std::sort(others.begin(), others.end());
    // A link, a folder or a device by a save's name is never read (nor
    // written: the game writes plain files only).
    for (const std::string &name : others)
        if (say && is_save_name(name))
            printf("Saved game %s%c%s left aside: not a plain file\n", folder.c_str(), sys::path_separator(), name.c_str());
    for (const std::string &name : names) {
        if (!is_save_name(name)) continue;
        KeptGame kept;
        kept.path = folder + sys::path_separator() + name;
        std::string why = read_save(kept.path, kept.saved);
        if (!why.empty()) {
            if (say) printf("Saved game %s left aside: %s\n", kept.path.c_str(), why.c_str());
            continue;
        }
        if (kept.saved.about.ended && !ended) continue;
        out.push_back(std::move(kept));
    }
    std::sort(out.begin(), out.end(), newer);
    return out;
}

void saves_open(SaveKeeper &k, const std::string &folder, uint32_t (*clock)()) {
    k.folder = folder.empty() ? sys::data_folder() : folder;
    k.clock = clock;
    // TRANSLATORS: why games cannot be saved (the title says it)
    std::string why = N_("the system names no folder for it");
    k.enabled = !k.folder.empty() && sys::folder_writable(k.folder, why);
    if (!k.enabled) {
        // TRANSLATORS: the title, over the sky, at most 624 px in two lines of the 16 px font: the
        // folder (or "a data folder"), then why
        const char *format = N_("Games cannot be saved in %s (%s): this game will not be kept");
        const char *somewhere = N_("a data folder");
        char line[512];
        snprintf(line, sizeof line, format, k.folder.empty() ? somewhere : k.folder.c_str(), why.c_str());
        printf("%s\n", line);
        snprintf(line, sizeof line, tr(format), k.folder.empty() ? tr(somewhere) : k.folder.c_str(),
                 tr_reason(why).c_str());
        k.cannot_save = line;  // in the player's words, on the title
        return;
    }
    tidy_folder(k.folder, static_cast<int64_t>(time(nullptr)));
}

Tidied tidy_folder(const std::string &folder, int64_t now) {
    Tidied done;
    for (const std::string &name : sys::files_in(folder)) {
        const std::string path = in_folder(folder, name);
        std::string target;
        // This game's part files: "game-ID.sav.PID-N.part" and the probe's,
        // and those of the versions that named them ".NAME.part-PID-N-TIME".
        bool part = false;
        size_t cut = name.rfind(".part");
        if (cut != std::string::npos && cut + 5 == name.size()) {
            size_t dot = name.rfind('.', cut - 1);
            std::string tail = dot == std::string::npos ? "" : name.substr(dot + 1, cut - dot - 1);
            size_t dash = tail.find('-');
            part = dash != std::string::npos && dash > 0 && dash + 1 < tail.size() &&
                   tail.find_first_not_of("0123456789-") == std::string::npos && tail.find('-', dash + 1) == std::string::npos;
            if (part) target = name.substr(0, dot);
        } else if (name.size() > 1 && name[0] == '.' && (cut = name.rfind(".part-")) != std::string::npos) {
            std::string tail = name.substr(cut + 6);
            part = !tail.empty() && tail.find_first_not_of("0123456789abcdef-") == std::string::npos &&
                   std::count(tail.begin(), tail.end(), '-') == 2;
            if (part) target = name.substr(1, cut - 1);
        }
        if (part && (target == sys::PROBE_NAME || named_like(target, "game-", kEnding))) {
            int64_t at = sys::file_time(path);
            if (at > 0 && now - at >= LEFT_PART_SECONDS && sys::remove_if_unused(path)) ++done.parts;
            continue;
        }
        // A lock file no running game holds any more (on POSIX systems it
        // stays after a kill): taken and let go, which removes it.
        std::string id;
        if (named_like(name, ".game-", ".lock", &id) && !sys::held_elsewhere(path)) {
            sys::FileHold hold;
            std::string why;
            if (sys::take_hold(path, hold, why) == sys::Hold::TAKEN) {
                sys::let_go(hold);
                ++done.locks;
            }
        }
    }
    // Deleted games older than DELETED_KEPT_DAYS: only by this game's own
    // names in deleted/, and only saves it reads.
    const std::string bin = deleted_folder(folder);
    for (const std::string &name : sys::files_in(bin)) {
        int64_t when = 0;
        std::string original;
        if (!deleted_name(name, when, original) || when > now || now - when < DELETED_KEPT_DAYS * 86400ll) continue;
        save::Saved s;
        if (read_save(in_folder(bin, name), s).empty() && sys::remove_file(in_folder(bin, name))) ++done.deleted;
    }
    return done;
}

void saves_ready(SaveKeeper &k, GameState &g) {
    save::take_baseline(g, k.base);
    start_fresh_game(k);
    k.last_clock = k.clock ? k.clock() : 0;
    k.hour = g.hour;
    k.day = g.day_number;
    take_between(k, g);
}

void saves_before_pass(SaveKeeper &k, GameState &g) {
    // The pass about to run starts the next game: this one's file is ended.
    // (A paused game runs no phase: it is ended when it plays on.)
    if (!g.quit_requested && !g.paused && game_is_lost(g) && !k.game_id.empty()) {
        write_save(k, g, 1);
        start_fresh_game(k);
    }
}

void saves_after_pass(SaveKeeper &k, GameState &g) {
    ++k.passes;
    // Time of play: the pauses and long waits (a window moved, the machine
    // asleep) left out.
    uint32_t now = k.clock ? k.clock() : 0;
    uint32_t step = now - k.last_clock;
    if (!g.paused && step < 5000) k.played_ms += step;
    k.last_clock = now;
    take_between(k, g);
    if (g.hour == k.hour && g.day_number == k.day) return;
    k.hour = g.hour;
    k.day = g.day_number;
    if (game_is_lost(g)) return;  // the next pass ends it
    write_save(k, g, 0);
}

void saves_at_end(SaveKeeper &k, GameState &g) {
    // The quit ends this run, not the game: it continues where it stood.
    int32_t quit = g.quit_requested;
    g.quit_requested = 0;
    write_save(k, g, game_is_lost(g) ? 1 : 0);
    g.quit_requested = quit;
    sys::let_go(k.hold);
}

std::string last_save_failure(const SaveKeeper &k) {
    if (!k.last_failed) return "";
    return "The game could not be saved to " + k.failed_path + ": " + k.failed_why;
}

void saves_in_haste(SaveKeeper &k, GameState &g) {
    if (!k.between.taken || k.passes == 0) return;
    static_cast<PlayState &>(g) = k.between.play;
    static_cast<PanelCache &>(g) = k.between.panel;
    static_cast<TellState &>(g) = k.between.tell;
    game_random() = k.between.random;
    saves_at_end(k, g);
}

void saves_on_leaving(SaveKeeper &k, GameState &g) {
    if (!k.between.taken || k.passes == 0 || game_is_lost(k.between.play)) return;
    // A copy takes the last pass's state; the running game is not touched
    // (the pictures are shared: the panel as painted now).
    static GameState copy;
    copy = g;
    static_cast<PlayState &>(copy) = k.between.play;
    static_cast<PanelCache &>(copy) = k.between.panel;
    static_cast<TellState &>(copy) = k.between.tell;
    Random now = game_random();
    game_random() = k.between.random;
    copy.quit_requested = 0;
    write_save(k, copy, 0);
    game_random() = now;
}

bool save_game(SaveKeeper &k, GameState &g, const std::string &path, std::string &why) {
    save::About about = about_now(k, game_is_lost(g) ? 1 : 0);
    if (about.game_id.empty()) about.game_id = fresh_game_id();
    return sys::write_whole_file(path, save::encode(g, about, k.base), why);
}

namespace {

// The saved street's length is the width of the street this game draws for
// the saved city: a save of pictures of another size, or a damaged one,
// would leave him walking beyond the street's end.
std::string street_fault(const save::Saved &s) {
    int64_t city = s.number("city", CITY_KONTULA);
    if (city < 0 || city >= CITY_COUNT) return "damaged (city out of range)";
    int w = 0, h = 0;
    std::string relative = picture_path(street_picture(static_cast<int>(city), false));
    if (!png_header(asset_path(relative.c_str()), w, h).empty()) return "";  // the city's loading says so
    if (s.number("street_length", w) != w)
        return "damaged (street_length " + std::to_string(s.number("street_length", w)) + " is not the length of " +
               kCities[city].name + "'s street, " + std::to_string(w) + ")";
    return "";
}

}  // namespace

std::string continue_game(SaveKeeper &k, GameState &g, const save::Saved &s, bool as_new_game) {
    if (s.about.ended) return "the game it holds was lost";
    std::string street = street_fault(s);
    if (!street.empty()) return street;
    // One window a game: the hold is taken before anything changes.
    std::string why;
    const std::string id_was = k.game_id;
    if (k.enabled && !as_new_game) {
        k.game_id = s.about.game_id;
        bool held = hold_game(k, why);
        k.game_id = id_was;
        if (!held) return why;
    }
    why = save::apply(s, g, k.base, plat_ticks());
    if (!why.empty()) {
        if (!as_new_game) sys::let_go(k.hold);
        return why;
    }
    // Its city's pictures and sky: loading them writes fields of play,
    // which stay as saved.
    const PlayState saved = g;
    bool second_sky = s.number("second_sky", 0) != 0;
    bool loaded = (g.city == CITY_KONTULA || load_city(g, g.city, g.player_x)) &&
                  (!second_sky || g.city == CITY_ESPOO || load_second_sky(g));
    static_cast<PlayState &>(g) = saved;
    if (!loaded) {  // the loader said which picture
        g.quit_requested = 1;
        g.exit_code = 1;
        return "";
    }
    // The signs were painted onto the backgrounds when they were loaded,
    // unless that was still to come.
    if (g.signs_dirty == 0) paint_signs(g, g);
    if (as_new_game) {
        start_fresh_game(k);
    } else {
        k.game_id = s.about.game_id;
    }
    k.played_ms = s.about.seconds_played * 1000;
    k.passes = s.about.passes;
    k.pruned = false;
    k.last_clock = k.clock ? k.clock() : 0;
    k.hour = g.hour;
    k.day = g.day_number;
    take_between(k, g);
    return "";
}

// ---- the list of kept games ----

GameLine game_line(const KeptGame &kept) {
    const save::Saved &s = kept.saved;
    GameLine line;
    line.path = kept.path;
    line.game_id = s.about.game_id;
    line.day = static_cast<int32_t>(s.number("day_number", 1));
    line.hour = s.text("hour_text");
    if (line.hour.empty()) line.hour = std::to_string(s.number("hour", 8) - 1);  // the 7 start-up drew
    line.city = static_cast<int32_t>(s.number("city", 0));
    if (line.city >= 0 && line.city < CITY_COUNT) {
        line.city_name = city_name(line.city);
    }
    line.money = s.number("money", 0);
    line.bucks = s.number("bucks", 0);
    line.coins = s.number("coins", 0);
    line.best_money = s.number("best_money", 0);
    line.best_notes = s.number("best_notes", 0);
    line.best_coins = s.number("best_coins", 0);
    if (holding_in_coins(line.money, line.bucks, line.coins) >
        holding_in_coins(line.best_money, line.best_notes, line.best_coins)) {
        line.best_money = line.money;  // a save from before the best was kept beside it
        line.best_notes = line.bucks;
        line.best_coins = line.coins;
    }
    line.passes = s.about.passes;
    line.seconds_played = s.about.seconds_played;
    line.saved_at = s.about.saved_at > 0 ? s.about.saved_at : sys::file_time(kept.path);
    line.saved_local = local_time(line.saved_at);
    line.state = s.about.ended ? GameLine::State::LOST
                 : s.number("win_state", 0) != 0 ? GameLine::State::WON
                                                 : GameLine::State::UNFINISHED;
    size_t cut = kept.path.find_last_of("/\\");
    std::string folder = cut == std::string::npos ? "." : kept.path.substr(0, cut);
    // A deleted game's hold is its folder's (deleted/ is beside the saves).
    if (file_name_of(folder) == "deleted") {
        size_t up = folder.find_last_of("/\\");
        if (up != std::string::npos) folder = folder.substr(0, up);
    }
    line.held = sys::held_elsewhere(lock_path(folder, line.game_id));
    line.summary = save::summary(s);
    return line;
}

std::vector<GameLine> list_kept_games(const std::string &folder) {
    std::vector<GameLine> out;
    for (const KeptGame &kept : kept_games(folder, true, false)) out.push_back(game_line(kept));
    std::stable_sort(out.begin(), out.end(), [](const GameLine &a, const GameLine &b) { return a.saved_at > b.saved_at; });
    return out;
}

std::string held_elsewhere_note(const SaveKeeper &k) {
    if (!k.enabled) return "";
    bool held = false;
    for (const GameLine &game : list_kept_games(k.folder)) {
        if (game.state == GameLine::State::LOST) continue;
        if (!game.held) return "";  // the title offers it
        held = true;
    }
    // TRANSLATORS: the title, over the sky, at most 624 px in two lines of the 16 px font
    return held ? tr("Your last game is open in another window: Kept games lists every game") : "";
}

std::vector<std::string> held_elsewhere_locks(const SaveKeeper &k) {
    std::vector<std::string> locks;
    if (!k.enabled) return locks;
    for (const GameLine &game : list_kept_games(k.folder))
        if (game.state != GameLine::State::LOST && game.held) locks.push_back(lock_path(k.folder, game.game_id));
    return locks;
}

std::string game_line_text(const GameLine &game) {
    char played[32];
    int64_t t = game.seconds_played;
    snprintf(played, sizeof played, "%lld:%02lld:%02lld", static_cast<long long>(t / 3600),
             static_cast<long long>(t / 60 % 60), static_cast<long long>(t % 60));
    const char *state = game.state == GameLine::State::LOST ? "lost" : game.state == GameLine::State::WON ? "won" : "unfinished";
    std::string text = game.path + ": day " + std::to_string(game.day) + ", " + game.hour + ":00, " +
                       (game.city_name.empty() ? "?" : game.city_name) + ", " +
                       money_words(game.money, game.bucks, game.coins) + "; best " +
                       money_words(game.best_money, game.best_notes, game.best_coins) + "; played " + played + " (" +
                       std::to_string(game.passes) +
                       " passes); saved " + game.saved_local + "; " + state;
    if (game.deleted_at > 0) text += "; deleted " + local_time(game.deleted_at);
    if (game.held) text += "; open in another window";
    return text;
}

std::string deleted_folder(const std::string &folder) { return in_folder(folder, "deleted"); }

bool delete_kept_game(const std::string &folder, const GameLine &game, std::string &why) {
    if (sys::held_elsewhere(lock_path(folder, game.game_id))) {
        why = kHeldElsewhere;
        return false;
    }
    const std::string bin = deleted_folder(folder);
    if (!sys::make_folders(bin, why)) return false;
    const std::string name = file_name_of(game.path);
    int64_t now = static_cast<int64_t>(time(nullptr));
    // A second deletion in the same second takes the next second's name.
    for (int tries = 0; tries < 100; ++tries) {
        std::string to = in_folder(bin, std::to_string(now + tries) + "-" + name);
        if (sys::move_to_new_name(game.path, to, why)) {
            sys::data_written();
            return true;
        }
        if (why != "a file of that name is there") return false;
    }
    return false;
}

std::vector<GameLine> list_deleted_games(const std::string &folder) {
    std::vector<GameLine> out;
    const std::string bin = deleted_folder(folder);
    for (const std::string &name : sys::files_in(bin)) {
        KeptGame kept;
        int64_t when = 0;
        std::string original;
        if (!deleted_name(name, when, original)) continue;
        kept.path = in_folder(bin, name);
        if (!read_save(kept.path, kept.saved).empty()) continue;
        out.push_back(game_line(kept));
        out.back().deleted_at = when;
    }
    std::sort(out.begin(), out.end(), [](const GameLine &a, const GameLine &b) {
        return a.deleted_at != b.deleted_at ? a.deleted_at > b.deleted_at : a.path > b.path;
    });
    return out;
}

bool restore_deleted_game(const std::string &folder, const GameLine &game, std::string &why) {
    int64_t when = 0;
    std::string original;
    if (!deleted_name(file_name_of(game.path), when, original)) {
        why = N_("not a deleted game");
        return false;
    }
    if (!sys::move_to_new_name(game.path, in_folder(folder, original), why)) return false;
    sys::data_written();
    return true;
}

ContinuePlan plan_continue(const std::string &folder, const std::string &path) {
    ContinuePlan plan;
    plan.path = path;
    save::Saved asked;
    std::string why = read_save(path, asked);
    if (!why.empty()) {
        plan.refused = why;
        return plan;
    }
    if (asked.about.ended) {
        // TRANSLATORS: why a kept game cannot be continued, after "This game cannot be continued now: "
        plan.refused = N_("the game it holds was lost");
        return plan;
    }
    if (folder.empty()) return plan;
    if (sys::held_elsewhere(lock_path(folder, asked.about.game_id))) {
        plan.refused = kHeldElsewhere;
        return plan;
    }
    // Newest wins, by the game's own count of passes (never by a clock).
    const KeptGame *latest = nullptr;
    std::vector<KeptGame> kept = kept_games(folder, true, false);
    for (const KeptGame &other : kept)
        if (other.saved.about.game_id == asked.about.game_id && other.saved.about.passes > asked.about.passes &&
            (!latest || other.saved.about.passes > latest->saved.about.passes))
            latest = &other;
    if (!latest) return plan;
    if (latest->saved.about.ended) {
        plan.as_new_game = true;
        plan.said = "The game of " + path + " was lost later (" + latest->path +
                    "): this copy is continued as a game of its own";
    } else {
        plan.path = latest->path;
        plan.said = "A later save of the game of " + path + " is kept: " + latest->path + " (" +
                    save::summary(latest->saved) + ") is continued";
    }
    return plan;
}

std::string why_not_continue(const std::string &folder, const GameLine &game) {
    return plan_continue(folder, game.path).refused;
}
