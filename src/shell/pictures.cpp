#include "shell/pictures.h"

#include "city/city_tables.h"
#include "shell/game_state.h"
#include "shell/pause_layout.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <unistd.h>
#include <set>

namespace {

std::set<std::string> g_refused;

unsigned be32(const unsigned char *p) {
    return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | unsigned(p[3]);
}

enum Rule {
    ANY,     // any size within the limits
    STREET,  // a = city: 480 high and as long as the city's doors and signs need
    TWIN,    // the size of `like` (a night picture and its day picture)
    SHEET,   // a = frame width, b = frames drawn: at least a * b wide
    EXACT,   // exactly a by b
};

struct Picture {
    const char *file;  // under gfx/
    bool needed;       // the game cannot run without it
    Rule rule;
    int a, b;
    const char *like;  // for TWIN
};

// Every picture the game loads, at start-up and later; a picture compared
// with another comes after it.
const Picture kPictures[] = {
    {"bg_city1.png", true, STREET, CITY_KONTULA, 0, nullptr},
    {"bg_city1_night.png", true, TWIN, 0, 0, "bg_city1.png"},
    {"bg_city2.png", true, STREET, CITY_KORSO, 0, nullptr},
    {"bg_city2_night.png", true, TWIN, 0, 0, "bg_city2.png"},
    {"bg_city3.png", true, STREET, CITY_ESPOO, 0, nullptr},
    {"bg_city3_night.png", true, TWIN, 0, 0, "bg_city3.png"},
    {"bg_city4.png", true, STREET, CITY_KULOSAARI, 0, nullptr},
    {"bg_city4_night.png", true, TWIN, 0, 0, "bg_city4.png"},
    {"sky.png", true, ANY, 0, 0, nullptr},
    {"sky_night.png", true, TWIN, 0, 0, "sky.png"},
    {"sky2.png", true, ANY, 0, 0, nullptr},
    {"sky2_night.png", false, TWIN, 0, 0, "sky2.png"},
    {"rosvo.png", true, SHEET, ROBBER_FRAME_W, ROBBER_FRAME_COUNT, nullptr},
    {"salkkumies.png", true, SHEET, BRIEFCASE_FRAME_W, BRIEFCASE_FRAME_COUNT, nullptr},
    {"lady.png", false, TWIN, 0, 0, "salkkumies.png"},
    {"salkkumies2.png", false, TWIN, 0, 0, "salkkumies.png"},
    {"salkkumies3.png", false, TWIN, 0, 0, "salkkumies.png"},
    {"salkkumies4.png", false, TWIN, 0, 0, "salkkumies.png"},
    {"salkkumies5.png", false, TWIN, 0, 0, "salkkumies.png"},
    {"harmakki.png", false, ANY, 0, 0, nullptr},
    {"kerbwick_lurgo_anim.png", true, SHEET, PLAYER_FRAME_W, PLAYER_FRAME_COUNT, nullptr},
    {"police.png", true, SHEET, POLICE_FRAME_W, POLICE_FRAME_COUNT, nullptr},
    {"irs.png", true, SHEET, TAXMAN_FRAME_W, TAXMAN_FRAME_COUNT, nullptr},
    {"stats_bg.png", true, ANY, 0, 0, nullptr},
    {"coin_stats.png", false, ANY, 0, 0, nullptr},
    {"buck_stats.png", false, ANY, 0, 0, nullptr},
    {"energy.png", false, ANY, 0, 0, nullptr},
    {"alcohol.png", false, ANY, 0, 0, nullptr},
    {"high.png", false, ANY, 0, 0, nullptr},
    {"college.png", false, ANY, 0, 0, nullptr},
    {"metro_ticket.png", false, ANY, 0, 0, nullptr},
    {"bone_stats.png", false, ANY, 0, 0, nullptr},
    {"bottle_stats.png", false, ANY, 0, 0, nullptr},
    {"coin.png", false, ANY, 0, 0, nullptr},
    {"buck.png", false, ANY, 0, 0, nullptr},
    {"bottle.png", false, ANY, 0, 0, nullptr},
    {"clear.png", false, ANY, 0, 0, nullptr},
    {"clear2.png", false, ANY, 0, 0, nullptr},
    {"clear4.png", false, ANY, 0, 0, nullptr},
    {"vikapaa.png", false, ANY, 0, 0, nullptr},
    {"salkkupng.png", false, ANY, 0, 0, nullptr},
    {"lasit.png", false, ANY, 0, 0, nullptr},
    {"title2.png", false, ANY, 0, 0, nullptr},
    {"menu_ingame.png", true, EXACT, MESSAGE_WINDOW_W, MESSAGE_WINDOW_H, nullptr},
    {"megabag.png", false, EXACT, OFFER_PICTURE_W, OFFER_PICTURE_H, nullptr},
    {"special_ticket.png", false, EXACT, OFFER_PICTURE_W, OFFER_PICTURE_H, nullptr},
    {"urvo_heikku_bar.png", false, EXACT, BAR_PICTURE_W, BAR_PICTURE_H, nullptr},
    {"paused.png", false, EXACT, PAUSED_PLATE_W, PAUSED_PLATE_H, nullptr},
    {"help.png", false, EXACT, HELP_CARD_W, HELP_CARD_H, nullptr},
};

struct Found {
    bool ok = false;
    int w = 0, h = 0;
};

std::string size_text(int w, int h) { return std::to_string(w) + " x " + std::to_string(h) + " pixels"; }

// What is wrong with a picture whose header was read, or an empty text.
std::string size_fault(const Picture &p, int w, int h, const Found *like) {
    switch (p.rule) {
    case ANY:
        return "";
    case STREET: {
        int need = std::max({SCREEN_W, kFarthestDoorEnd[p.a], kFarthestSignStart[p.a]});
        if (h == SCREEN_H && w >= need) return "";
        return "is " + size_text(w, h) + "; the " + kCities[p.a].name + " street must be " +
               std::to_string(SCREEN_H) + " high and at least " + std::to_string(need) + " long";
    }
    case TWIN:
        if (!like || !like->ok || (w == like->w && h == like->h)) return "";
        return "is " + size_text(w, h) + "; it must be the size of gfx/" + p.like + ", " + size_text(like->w, like->h);
    case SHEET:
        if (w >= p.a * p.b) return "";
        return "is " + std::to_string(w) + " pixels wide; the game draws " + std::to_string(p.b) + " frames of " +
               std::to_string(p.a) + " from it, " + std::to_string(p.a * p.b) + " pixels";
    case EXACT:
        if (w == p.a && h == p.b) return "";
        return "is " + size_text(w, h) + "; the game draws it " + size_text(p.a, p.b);
    }
    return "";
}

}  // namespace

std::string png_header(const std::string &file, int &w, int &h) {
    w = h = 0;
    FILE *f = fopen(file.c_str(), "rb");
    if (!f) return errno == ENOENT ? "is missing" : std::string("cannot be read: ") + strerror(errno);
    // The signature, then the IHDR chunk: length 13, "IHDR", width, height,
    // bit depth, colour type.
    unsigned char head[26];
    size_t got = fread(head, 1, sizeof head, f);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::string fault;
    if (got < sizeof head || memcmp(head, kSignature, 8) != 0 || be32(head + 8) != 13 ||
        memcmp(head + 12, "IHDR", 4) != 0) {
        fault = got == 0 ? "is empty" : "is not a PNG picture";
    } else {
        unsigned uw = be32(head + 16), uh = be32(head + 20);
        if (uw == 0 || uh == 0) {
            fault = "is not a PNG picture (it says it has no pixels)";
        } else if (uw > unsigned(MAX_PICTURE_SIDE) || uh > unsigned(MAX_PICTURE_SIDE) ||
                   double(uw) * double(uh) > double(MAX_PICTURE_PIXELS)) {
            fault = "is " + size_text(int(std::min(uw, 0x7fffffffu)), int(std::min(uh, 0x7fffffffu))) +
                    ", more than any picture of the game can be (" + std::to_string(MAX_PICTURE_SIDE) +
                    " on a side, " + std::to_string(MAX_PICTURE_PIXELS) + " in all)";
        } else {
            w = int(uw);
            h = int(uh);
            // A whole file ends with the IEND chunk: length 0, "IEND", its CRC.
            unsigned char tail[12];
            if (fseek(f, -12, SEEK_END) != 0 || fread(tail, 1, sizeof tail, f) != sizeof tail ||
                be32(tail) != 0 || memcmp(tail + 4, "IEND", 4) != 0) {
                fault = "is cut short";
            }
        }
    }
    fclose(f);
    return fault;
}

bool check_pictures(const std::string &data_dir) {
    g_refused.clear();
    // The first line of a report names the folder the game read, once: a
    // stray gfx/ and fonts/ in the working directory hide an installation.
    std::string where;
    {
        char here[4096];
        std::string folder = data_dir.empty() ? (getcwd(here, sizeof here) ? here : ".") : data_dir;
        if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        where = " (the game's data folder is " + folder + ")";
    }
    auto first_line = [&]() {
        std::string w;
        w.swap(where);
        return w;
    };
    std::string gfx = data_dir + "gfx";
    DIR *dir = opendir(gfx.c_str());
    if (!dir) {
        printf("Cannot run: %s/ cannot be read: %s%s\n", gfx.c_str(), strerror(errno), first_line().c_str());
        fflush(stdout);
        return false;
    }
    closedir(dir);

    constexpr size_t kCount = sizeof kPictures / sizeof kPictures[0];
    Found found[kCount];
    auto index_of = [](const char *file) -> int {
        for (size_t i = 0; i < kCount; ++i)
            if (strcmp(kPictures[i].file, file) == 0) return static_cast<int>(i);
        return -1;
    };
    bool runs = true;
    for (size_t i = 0; i < kCount; ++i) {
        const Picture &p = kPictures[i];
        std::string relative = std::string("gfx/") + p.file;
        int w, h;
        std::string fault = png_header(data_dir + relative, w, h);
        if (fault.empty()) {
            int like = p.like ? index_of(p.like) : -1;
            fault = size_fault(p, w, h, like >= 0 ? &found[like] : nullptr);
            found[i] = Found{fault.empty(), w, h};
        }
        if (fault.empty()) continue;
        g_refused.insert(relative);
        if (p.needed) {
            printf("Cannot run: %s %s%s\n", relative.c_str(), fault.c_str(), first_line().c_str());
            runs = false;
        } else {
            printf("%s %s; the game goes on without it%s\n", relative.c_str(), fault.c_str(), first_line().c_str());
        }
    }
    fflush(stdout);
    return runs;
}

bool picture_refused(const std::string &relative) { return g_refused.count(relative) != 0; }
