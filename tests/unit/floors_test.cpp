// The house's floors: every #include of the game's sources points to the
// same floor or one below it, the subsystems' folders include one another
// without a cycle, and only the platform layer talks to SDL's window, clock
// and events. The floors, from the bottom:
//
//   0  the tables (the facts the game, the art program and the tests share;
//      no SDL) and the platform layer (src/platform)
//   1  the state record and the drawing primitives (src/shell, but main)
//   2  the subsystems (street, city, pickups, status, encounters, places)
//   3  the main loop, the session and the title (src/loop) and the mains
//      (src/shell/main.cpp, and the browser's, src/shell/web_main.cpp)
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The tables live with the subsystem they belong to, but sit on the bottom floor.
const std::set<std::string> kTables = {
    "city/city_tables.h",    "city/city_tables.cpp", "places/place_table.h",  "status/panel_layout.h",
    "status/window_table.h", "street/sprites.h",     "shell/picture_table.h", "shell/pause_layout.h",
};
const std::set<std::string> kSubsystems = {"street", "city", "pickups", "status", "encounters", "places"};

// -1: not a file of the game's floors.
int floor_of(const std::string &file) {
    if (kTables.count(file)) return 0;
    std::string folder = file.substr(0, file.find('/'));
    if (file == "shell/main.cpp" || file == "shell/web_main.cpp") return 3;
    if (folder == "platform") return 0;
    if (folder == "shell") return 1;
    if (kSubsystems.count(folder)) return 2;
    if (folder == "loop") return 3;
    return -1;
}

struct Include {
    std::string from, to;
};

std::vector<Include> includes_of(const fs::path &src, std::vector<std::string> &files) {
    std::vector<Include> out;
    std::regex line(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (const auto &entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        std::string file = fs::relative(entry.path(), src).generic_string();
        files.push_back(file);
        std::ifstream in(entry.path());
        std::string text;
        while (std::getline(in, text)) {
            std::smatch m;
            if (!std::regex_search(text, m, line)) continue;
            std::string to = m[1];
            // An include without a folder names a file beside this one.
            if (to.find('/') == std::string::npos) to = file.substr(0, file.find('/') + 1) + to;
            out.push_back({file, to});
        }
    }
    return out;
}

bool has_cycle(const std::map<std::string, std::set<std::string>> &edges, const std::string &at,
               std::set<std::string> &open, std::set<std::string> &done, std::string &path) {
    if (done.count(at)) return false;
    if (open.count(at)) {
        path += at;
        return true;
    }
    open.insert(at);
    auto e = edges.find(at);
    if (e != edges.end())
        for (const std::string &next : e->second)
            if (has_cycle(edges, next, open, done, path)) {
                path = at + " -> " + path;
                return true;
            }
    open.erase(at);
    done.insert(at);
    return false;
}

TEST(Floors, EveryIncludePointsToItsOwnFloorOrBelow) {
    std::vector<std::string> files;
    std::vector<Include> links = includes_of(KERBWICK_SOURCE_DIR "/src", files);
    ASSERT_GT(links.size(), 50u);
    for (const std::string &f : files) EXPECT_GE(floor_of(f), 0) << f << " is on no floor";
    std::map<std::string, std::set<std::string>> folders;
    for (const Include &l : links) {
        ASSERT_TRUE(fs::exists(fs::path(KERBWICK_SOURCE_DIR "/src") / l.to)) << l.from << " includes " << l.to;
        int from = floor_of(l.from), to = floor_of(l.to);
        EXPECT_LE(to, from) << l.from << " (floor " << from << ") includes " << l.to << " (floor " << to << ")";
        std::string a = l.from.substr(0, l.from.find('/')), b = l.to.substr(0, l.to.find('/'));
        if (from == 2 && to == 2 && a != b) folders[a].insert(b);
    }
    std::set<std::string> open, done;
    for (const auto &f : folders) {
        std::string path;
        if (has_cycle(folders, f.first, open, done, path)) {
            ADD_FAILURE() << "the subsystems include in a ring: " << path;
            break;
        }
    }
}

TEST(Floors, OnlyThePlatformTalksToTheWindowClockAndEvents) {
    std::regex sdl(R"(\bSDL_(Init|InitSubSystem|Quit|PollEvent|WaitEvent|PushEvent|PumpEvents|Event|SetVideoMode|Flip|)"
                   R"(UpdateRect|UpdateRects|GetVideoSurface|GetVideoInfo|VideoDriverName|WM_\w+|GetTicks|Delay|)"
                   R"(DisplayFormat|DisplayFormatAlpha|JoystickOpen|ShowCursor)\b)");
    std::vector<std::string> files;
    includes_of(KERBWICK_SOURCE_DIR "/src", files);
    for (const std::string &f : files) {
        if (f.rfind("platform/", 0) == 0) continue;
        std::ifstream in(fs::path(KERBWICK_SOURCE_DIR "/src") / f);
        std::string text;
        int n = 0;
        while (std::getline(in, text)) {
            ++n;
            std::smatch m;
            if (text.find("//") != std::string::npos) text = text.substr(0, text.find("//"));
            EXPECT_FALSE(std::regex_search(text, m, sdl)) << f << ":" << n << " calls " << m.str();
        }
    }
}

}  // namespace
