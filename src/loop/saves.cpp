#include "loop/saves.h"

#include "city/metro.h"
#include "city/signs.h"
#include "loop/game_start.h"
#include "platform/platform.h"
#include "platform/system.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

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

// Old games beyond the kept numbers go; the running one always stays.
void prune(const SaveKeeper &k) {
    int unfinished = 0, ended = 0;
    for (const KeptGame &kept : kept_games(k.folder, true, false)) {
        if (kept.saved.about.game_id == k.game_id) continue;
        int &count = kept.saved.about.ended ? ended : unfinished;
        if (++count > (kept.saved.about.ended ? KEPT_ENDED : KEPT_UNFINISHED)) sys::remove_file(kept.path);
    }
}

bool write_save(SaveKeeper &k, GameState &g, int32_t ended) {
    if (!k.enabled || k.game_id.empty()) return false;
    std::string why;
    std::string path = save_path(k.folder, k.game_id);
    save::About about{k.game_id, k.passes, static_cast<int64_t>(time(nullptr)), k.clock ? k.clock() : 0, ended};
    if (!sys::write_whole_file(path, save::encode(g, about, k.base), why)) {
        if (!k.said_failure) printf("The game could not be saved to %s: %s\n", path.c_str(), why.c_str());
        k.said_failure = true;
        return false;
    }
    k.said_failure = false;
    sys::data_written();
    // A game's first save makes room: the oldest games beyond the kept ones go.
    if (!k.pruned) prune(k);
    k.pruned = true;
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
    return folder + sys::path_separator() + "game-" + game_id + kEnding;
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
    std::string why = "the system names no folder for it";
    k.enabled = !k.folder.empty() && sys::folder_writable(k.folder, why);
    if (!k.enabled)
        printf("Games cannot be saved in %s (%s): this game will not be kept\n",
               k.folder.empty() ? "a data folder" : k.folder.c_str(), why.c_str());
}

void saves_ready(SaveKeeper &k, GameState &g) {
    save::take_baseline(g, k.base);
    k.game_id = fresh_game_id();
    k.passes = 0;
    k.pruned = false;
    k.hour = g.hour;
    k.day = g.day_number;
    take_between(k, g);
}

void saves_before_pass(SaveKeeper &k, GameState &g) {
    // The pass about to run starts the next game: this one's file is ended.
    // (A paused game runs no phase: it is ended when it plays on.)
    if (!g.quit_requested && !g.paused && game_is_lost(g) && !k.game_id.empty()) {
        write_save(k, g, 1);
        k.game_id = fresh_game_id();
        k.passes = 0;
        k.pruned = false;
    }
}

void saves_after_pass(SaveKeeper &k, GameState &g) {
    ++k.passes;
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
}

void saves_in_haste(SaveKeeper &k, GameState &g) {
    if (!k.between.taken || k.passes == 0) return;
    static_cast<PlayState &>(g) = k.between.play;
    static_cast<PanelCache &>(g) = k.between.panel;
    static_cast<TellState &>(g) = k.between.tell;
    game_random() = k.between.random;
    saves_at_end(k, g);
}

bool save_game(SaveKeeper &k, GameState &g, const std::string &path, std::string &why) {
    save::About about{k.game_id.empty() ? fresh_game_id() : k.game_id, k.passes, static_cast<int64_t>(time(nullptr)),
                      k.clock ? k.clock() : 0, game_is_lost(g) ? 1 : 0};
    return sys::write_whole_file(path, save::encode(g, about, k.base), why);
}

std::string continue_game(SaveKeeper &k, GameState &g, const save::Saved &s) {
    if (s.about.ended) return "the game it holds was lost";
    std::string why = save::apply(s, g, k.base, plat_ticks());
    if (!why.empty()) return why;
    // Its city's pictures and sky: loading them writes fields of play,
    // which stay as saved.
    static PlayState saved;
    saved = g;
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
    k.game_id = s.about.game_id;
    k.passes = s.about.passes;
    k.pruned = false;
    k.hour = g.hour;
    k.day = g.day_number;
    take_between(k, g);
    return "";
}
