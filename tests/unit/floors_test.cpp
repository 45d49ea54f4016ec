// The house's floors: every #include of the game's sources points to the
// same floor or one below it, the subsystems' folders include one another
// without a cycle, and only the platform layer talks to SDL's window, clock
// and events. The floors, from the bottom, a folder each:
//
//   0  the tables (src/tables: the facts the game, the art program and the
//      tests share, the game's random numbers and the player's words in his
//      language; no SDL) and the platform
//      layer (src/platform: the window, events, time, files, the browser's
//      and Windows' glue)
//   1  the record (src/record: the state record, its fields by name, a saved
//      game's file, a replay's file and the recorder)
//   2  the drawing primitives and assets, pause and help (src/shell)
//   3  the subsystems (street, city, pickups, status, encounters, places)
//   4  the main loop, the title and the new game (src/loop)
//   5  the session, the kept games and the mains (src/session)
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

const std::map<std::string, int> kFloors = {
    {"tables", 0}, {"platform", 0}, {"record", 1}, {"shell", 2}, {"street", 3},  {"city", 3},
    {"pickups", 3}, {"status", 3},  {"encounters", 3}, {"places", 3}, {"loop", 4}, {"session", 5},
};
constexpr int SUBSYSTEMS = 3;

// -1: not a file of the game's floors.
int floor_of(const std::string &file) {
    auto f = kFloors.find(file.substr(0, file.find('/')));
    return f == kFloors.end() ? -1 : f->second;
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
        // The art program builds the tables without SDL and without the game.
        if (a == "tables") {
            EXPECT_EQ(b, "tables") << l.from << " includes " << l.to;
        }
        // What the platform's own files share: the recorder and the rest of
        // the game wrap or call the platform only through platform.h.
        if (l.to == "platform/platform_parts.h") {
            EXPECT_EQ(a, "platform") << l.from << " includes " << l.to;
        }
        if (from == SUBSYSTEMS && to == SUBSYSTEMS && a != b) folders[a].insert(b);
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
