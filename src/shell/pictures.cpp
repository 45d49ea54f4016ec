/*
 * Checks the game's picture files before they are used, reading a few bytes at each end of a file
 * and decoding no pixels. check_pictures walks kPictureTable: png_header judges the file itself
 * and yields its size, then size_fault holds that size to the row's rule. A fault in a required
 * picture makes the result false, while one in another picture is reported and the game goes on.
 * Both kinds are kept in g_refused, which picture_refused answers from, so its answers mean
 * something only after check_pictures has run.
 */
#include "shell/pictures.h"

#include "tables/city_tables.h"
#include "record/game_state.h"
#include "tables/picture_table.h"
#include "platform/system.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <set>

namespace {

// Paths as picture_path gives them, without the data folder; missing files are in it too.
std::set<std::string> g_refused;

// PNG stores its numbers high byte first: the bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
unsigned be32(const unsigned char *p) {
    return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | unsigned(p[3]);
}

struct Found {
    bool ok = false;
    int w = 0, h = 0;
};

std::string size_text(int w, int h) { return std::to_string(w) + " x " + std::to_string(h) + " pixels"; }

// What is wrong with a picture whose header was read, or an empty text.
std::string size_fault(const PictureRow &p, int w, int h, const Found *like) {
    switch (p.rule) {
    case SIZE_ANY:
        return "";
    case SIZE_STREET: {
        // The largest of three needs: with a screen 640 wide, a door ending at 2000 and a sign
        // starting at 2100, the street must be at least 2100 long.
        int need = std::max({SCREEN_W, kFarthestDoorEnd[p.a], kFarthestSignStart[p.a]});
        if (h == SCREEN_H && w >= need) return "";
        return "is " + size_text(w, h) + "; the " + kCities[p.a].name + " street must be " +
               std::to_string(SCREEN_H) + " high and at least " + std::to_string(need) + " long";
    }
    case SIZE_TWIN:
        // With no sound picture to compare with, the twin passes, so one wrong picture does not
        // bring a second report about its twin.
        if (!like || !like->ok || (w == like->w && h == like->h)) return "";
        return "is " + size_text(w, h) + "; it must be the size of " + picture_path(p.like) + ", " +
               size_text(like->w, like->h);
    case SIZE_SHEET:
        // Four frames of 32 need 128 pixels; a wider sheet passes, and the height is not looked
        // at.
        if (w >= p.a * p.b) return "";
        return "is " + std::to_string(w) + " pixels wide; the game draws " + std::to_string(p.b) + " frames of " +
               std::to_string(p.a) + " from it, " + std::to_string(p.a * p.b) + " pixels";
    case SIZE_EXACT:
        if (w == p.a && h == p.b) return "";
        return "is " + size_text(w, h) + "; the game draws it " + size_text(p.a, p.b);
    }
    return "";
}

}  // namespace

// Returns the fault worded to follow the file's name, or an empty text. A file cut short has its w
// and h set all the same, so callers must go by the text and not by the size.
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
        // Kept unsigned so that a huge side does not turn negative and slip under the limits. The
        // area is multiplied as double because 65536 * 65536 would wrap to 0 in 32 bits.
        unsigned uw = be32(head + 16), uh = be32(head + 20);
        if (uw == 0 || uh == 0) {
            fault = "is not a PNG picture (it says it has no pixels)";
        } else if (uw > unsigned(MAX_PICTURE_SIDE) || uh > unsigned(MAX_PICTURE_SIDE) ||
                   double(uw) * double(uh) > double(MAX_PICTURE_PIXELS)) {
            // Clamped because a side above 0x7fffffff does not fit the int that size_text takes.
            fault = "is " + size_text(int(std::min(uw, 0x7fffffffu)), int(std::min(uh, 0x7fffffffu))) +
                    ", more than any picture of the game can be (" + std::to_string(MAX_PICTURE_SIDE) +
                    " on a side, " + std::to_string(MAX_PICTURE_PIXELS) + " in all)";
        } else {
            w = int(uw);
            h = int(uh);
            // A whole file ends with the IEND chunk: length 0, "IEND", its CRC.
            unsigned char tail[12];
            // The chunk must be the file's very last 12 bytes, so extra bytes after it fail as
            // well; the CRC is read but not compared.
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
        std::string folder = data_dir.empty() ? sys::working_dir() : data_dir;
        if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        where = " (the game's data folder is " + folder + ")";
    }
    auto first_line = [&]() {
        std::string w;
        w.swap(where);
        return w;
    };
    // Joined as it stands: data_dir must be empty or end in a slash.
    std::string gfx = data_dir + "gfx";
    DIR *dir = opendir(gfx.c_str());
    if (!dir) {
        sys::report("Cannot run: %s/ cannot be read: %s%s\n", gfx.c_str(), strerror(errno), first_line().c_str());
        return false;
    }
    closedir(dir);

    // Every picture the game loads, at start-up and later; a twin is held to
    // its picture's size only when that picture itself was right.
    Found found[PICTURE_COUNT];
    bool runs = true;
    // A twin's row must come after the row of the picture it is like: until that one is checked
    // its entry in `found` is not ok, and the twin would pass at any size. The loop runs on after
    // a fault, so one start reports them all.
    for (const PictureRow &p : kPictureTable) {
        if (p.need == PICTURE_DESKTOP) continue;
        std::string relative = picture_path(p.id);
        int w, h;
        std::string fault = png_header(data_dir + relative, w, h);
        if (fault.empty()) {
            fault = size_fault(p, w, h, p.like != PIC_NONE ? &found[p.like] : nullptr);
            found[p.id] = Found{fault.empty(), w, h};
        }
        if (fault.empty()) continue;
        g_refused.insert(relative);
        if (p.need == PICTURE_REQUIRED) {
            sys::report("Cannot run: %s %s%s\n", relative.c_str(), fault.c_str(), first_line().c_str());
            runs = false;
        } else {
            sys::report("%s %s; the game goes on without it%s\n", relative.c_str(), fault.c_str(), first_line().c_str());
        }
    }
    return runs;
}

bool picture_refused(const std::string &relative) { return g_refused.count(relative) != 0; }
