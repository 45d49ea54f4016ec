// Checks on the pictures the art program draws: what the game's code relies
// on (sizes, frame counts, the transparent colour, seamless skies), what the
// player must see (a door wherever a door answers, every sign text on a
// board), and that the status panel's erasers wipe their own row and no other.
#include "city.h"
#include "tables/city_tables.h"
#include "fonts.h"
#include "image.h"
#include "layout.h"
#include "palette.h"
#include "pictures.h"
#include "tables/tr.h"
#include "tables/picture_table.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <tuple>
#include <string>
#include <vector>

using namespace art;

namespace {

// The checks read the pictures in one language: KERBWICK_CHECK_LANGUAGE
// names it (the catalogue locale/<code>.mo beside gfx/, and the pictures the
// art program drew again in it, gfx/<code>/), English when unset. Every text
// the checks look for is then the language's.
std::string check_language() {
    static std::string code = [] {
        const char *c = std::getenv("KERBWICK_CHECK_LANGUAGE");
        std::string lang = c && *c ? c : "en";
        if (lang != "en") {
            std::string mo = std::string(GFX_DIR) + "/../locale/" + lang + ".mo";
            std::ifstream in(mo, std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            if (!in || !lang::use_catalogue(bytes.str())) {
                std::fprintf(stderr, "cannot read %s\n", mo.c_str());
                std::exit(1);
            }
        }
        return lang;
    }();
    return code;
}

const Image &pic(const std::string &name) {
    static std::map<std::string, std::unique_ptr<Image>> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        std::string own = std::string(GFX_DIR) + "/" + check_language() + "/" + name;
        std::ifstream there(own);
        std::string path = check_language() != "en" && there ? own : std::string(GFX_DIR) + "/" + name;
        it = cache.emplace(name, std::make_unique<Image>(Image::load(path))).first;
    }
    return *it->second;
}

const Fonts &fonts() {
    static Fonts f(FONT_FILE);
    return f;
}

struct Box {
    int x0, y0, x1, y1;  // exclusive ends
    bool intersects(const Box &o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool contains(const Box &o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
};

std::string str(const Box &b) {
    std::ostringstream s;
    s << "[" << b.x0 << ".." << b.x1 << ") x [" << b.y0 << ".." << b.y1 << ")";
    return s.str();
}

bool keyed_pixel(const Image &im, int x, int y) { return im.get(x, y) == kKey; }

// Rows [first, last] that hold anything but the key colour in columns [x0, x1).
bool drawn_rows(const Image &im, int x0, int x1, int &first, int &last) {
    first = -1;
    last = -1;
    for (int y = 0; y < im.h(); ++y)
        for (int x = x0; x < x1; ++x)
            if (!keyed_pixel(im, x, y)) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return first >= 0;
}

double luminance(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// The contrast ratio of two colours as the web's accessibility guidelines
// reckon it: (L1 + 0.05) / (L2 + 0.05) of their relative luminances, 1 to 21.
double relative_luminance(Rgb c) {
    auto lin = [](int v) {
        double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double contrast(Rgb a, Rgb b) {
    double la = relative_luminance(a), lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour that covers most of a picture.
Rgb main_colour(const Image &im) {
    std::map<std::tuple<int, int, int>, int> count;
    for (int y = 0; y < im.h(); ++y)
        for (int x = 0; x < im.w(); ++x) {
            Rgb c = im.get(x, y);
            ++count[{c.r, c.g, c.b}];
        }
    auto best = std::max_element(count.begin(), count.end(), [](auto &a, auto &b) { return a.second < b.second; });
    return Rgb{static_cast<uint8_t>(std::get<0>(best->first)), static_cast<uint8_t>(std::get<1>(best->first)),
               static_cast<uint8_t>(std::get<2>(best->first))};
}

// How far apart two colours lie on the colour wheel, in degrees, 0 to 180.
double hue_distance(Rgb a, Rgb b) {
    auto hue = [](Rgb c) {
        double r = c.r, g = c.g, bl = c.b, hi = std::max({r, g, bl}), lo = std::min({r, g, bl}), d = hi - lo;
        if (d == 0) return 0.0;
        double h = hi == r ? std::fmod((g - bl) / d, 6.0) : hi == g ? (bl - r) / d + 2 : (r - g) / d + 4;
        return std::fmod(h * 60 + 360, 360.0);
    };
    double d = std::fabs(hue(a) - hue(b));
    return std::min(d, 360 - d);
}

std::string city_file(int city, bool night) {
    return kPictureTable[street_picture(city, night)].file;
}

int stretch_at(int city, int x) {
    for (int i = 0; i < kDoorCounts[city]; ++i)
        if (x >= kDoorTables[city][i].lo && x < kDoorTables[city][i].hi) return i;
    return -1;
}

// ---------------------------------------------------------------- sizes

TEST(Sheets, FrameWidthsCountsAndHeights) {
    struct Case {
        const char *file;
        int frame_w, frames, h;
    } cases[] = {
        {"kerbwick_lurgo_anim.png", PLAYER_FRAME_W, 25, PLAYER_H},
        {"rosvo.png", 80, 8, WALKER_H},
        {"salkkumies.png", 56, 4, WALKER_H},
        {"salkkumies2.png", 56, 4, WALKER_H},
        {"salkkumies3.png", 56, 4, WALKER_H},
        {"salkkumies4.png", 56, 4, WALKER_H},
        {"salkkumies5.png", 56, 4, WALKER_H},
        {"lady.png", 56, 4, WALKER_H},
        {"police.png", 68, 4, WALKER_H},
        {"irs.png", 88, 4, WALKER_H},
    };
    for (const Case &c : cases) {
        const Image &im = pic(c.file);
        EXPECT_EQ(im.w(), c.frame_w * c.frames) << c.file;
        EXPECT_EQ(im.w() / c.frame_w, c.frames) << c.file;  // the game's frame count
        EXPECT_EQ(im.h(), c.h) << c.file;
        // every frame shows someone, and keeps transparent ground around him
        for (int f = 0; f < c.frames; ++f) {
            int first, last;
            EXPECT_TRUE(drawn_rows(im, f * c.frame_w, (f + 1) * c.frame_w, first, last)) << c.file << " frame " << f;
            EXPECT_TRUE(keyed_pixel(im, f * c.frame_w, 0)) << c.file << " frame " << f;
        }
    }
    EXPECT_EQ(WALKER_Y + WALKER_H, GROUND_Y);
    EXPECT_EQ(PLAYER_Y + PLAYER_H, GROUND_Y);
}

TEST(Sheets, FeetMeetTheSidewalk) {
    // Walkers are drawn at y 102, the player at 110, both feet on one line;
    // the lying player rests on the park bench's seat.
    struct Case {
        const char *file;
        int frame_w, frames, draw_y;
        std::vector<int> lying;
    } cases[] = {
        {"kerbwick_lurgo_anim.png", PLAYER_FRAME_W, 25, PLAYER_Y, {6, 12, 23, 24}},
        {"rosvo.png", 80, 8, WALKER_Y, {}},
        {"salkkumies.png", 56, 4, WALKER_Y, {}},
        {"salkkumies3.png", 56, 4, WALKER_Y, {}},
        {"lady.png", 56, 4, WALKER_Y, {}},
        {"police.png", 68, 4, WALKER_Y, {}},
        {"irs.png", 88, 4, WALKER_Y, {}},
    };
    for (const Case &c : cases)
        for (int f = 0; f < c.frames; ++f) {
            int first, last;
            ASSERT_TRUE(drawn_rows(pic(c.file), f * c.frame_w, (f + 1) * c.frame_w, first, last));
            bool lying = std::find(c.lying.begin(), c.lying.end(), f) != c.lying.end();
            if (lying)
                EXPECT_NEAR(PLAYER_LYING_Y + last + 1, BENCH_SEAT_Y, 2) << c.file << " frame " << f;
            else
                EXPECT_EQ(c.draw_y + last + 1, GROUND_Y) << c.file << " frame " << f;
        }
}

TEST(Sheets, PickupsLieOnTheSidewalkAtTheirPickUpPoint) {
    struct Case {
        const char *file;
        int draw_y;
    } cases[] = {{"coin.png", COIN_Y}, {"buck.png", COIN_Y}, {"bottle.png", BOTTLE_Y}};
    for (const Case &c : cases) {
        const Image &im = pic(c.file);
        int first, last;
        ASSERT_TRUE(drawn_rows(im, 0, im.w(), first, last)) << c.file;
        EXPECT_GE(c.draw_y + first, WALL_BASE_Y - 4) << c.file;
        EXPECT_LE(c.draw_y + last, 290) << c.file;
        EXPECT_TRUE(drawn_rows(im, PICK_DX, PICK_DX + 1, first, last)) << c.file << " not under its pick-up point";
    }
}

TEST(Pictures, FixedSizes) {
    struct Case {
        const char *file;
        int w, h;
    } cases[] = {
        {"vikapaa.png", PLAYER_FRAME_W, PLAYER_H}, {"salkkupng.png", PLAYER_FRAME_W, PLAYER_H},
        {"lasit.png", PLAYER_FRAME_W, PLAYER_H},   {"title2.png", 640, 480},
        {"stats_bg.png", PANEL_W, PANEL_H},        {"harmakki.png", COMPANION_W, COMPANION_H},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(pic(c.file).w(), c.w) << c.file;
        EXPECT_EQ(pic(c.file).h(), c.h) << c.file;
    }
    // the panel lies inside the window
    EXPECT_LE(PANEL_X + pic("stats_bg.png").w(), 640);
    EXPECT_LE(PANEL_Y + pic("stats_bg.png").h(), 480);
    // bag and week ticket fit the boxes that hide them on the panel
    for (auto [f, slot] : {std::pair{"megabag.png", PANEL_BAG_SLOT}, std::pair{"special_ticket.png", PANEL_WEEK_TICKET_SLOT}}) {
        EXPECT_LE(pic(f).w(), slot.w) << f;
        EXPECT_LE(pic(f).h(), slot.h) << f;
    }
    // the companion stands on the sidewalk
    EXPECT_EQ(COMPANION_Y + pic("harmakki.png").h(), GROUND_Y);
}

// A picture the game never keys would show the key colour as it is.
TEST(Pictures, NeverKeyedPicturesHoldNoKeyColour) {
    for (const PictureRow &row : kPictureTable) {
        if (row.key == KEYED) continue;
        const Image &im = pic(row.file);
        ASSERT_GT(im.w(), 0) << row.file;
        int found = 0;
        for (int y = 0; y < im.h(); ++y)
            for (int x = 0; x < im.w(); ++x) found += keyed_pixel(im, x, y);
        EXPECT_EQ(found, 0) << row.file;
    }
}

// Two places' houses may touch but not overlap; the fault names both.
TEST(Cities, OverlappingHousesAreAFaultNamingBoth) {
    struct Case {
        std::vector<House> houses;
        const char *first, *second;  // the two named, or null when none overlap
    } cases[] = {
        {{{0, 100, "A"}, {100, 200, "B"}, {300, 400, "C"}}, nullptr, nullptr},
        {{{150, 300, "B"}, {0, 200, "A"}}, "A", "B"},
        {{{0, 500, "A"}, {600, 700, "C"}, {100, 200, "B"}}, "A", "B"},
        {{{0, 100, "A"}, {200, 300, "B"}, {290, 310, "C"}}, "B", "C"},
        {{{5, 10, "A"}}, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        std::string fault = overlapping_houses(c.houses);
        if (!c.first) {
            EXPECT_EQ(fault, "");
            continue;
        }
        EXPECT_NE(fault.find(std::string("of ") + c.first + " ("), std::string::npos) << fault;
        EXPECT_NE(fault.find(std::string("of ") + c.second + " ("), std::string::npos) << fault;
        EXPECT_NE(fault.find("overlap"), std::string::npos) << fault;
    }
}

// The game decodes a one-byte-a-pixel file several times faster than a
// full-colour one, and the big pictures are loaded while the player waits.
TEST(Pictures, StoredWithAPaletteAndNoTransparencyChunk) {
    DIR *dir = opendir(GFX_DIR);
    ASSERT_NE(dir, nullptr);
    int files = 0;
    while (dirent *e = readdir(dir)) {
        std::string name = e->d_name;
        if (name.size() < 4 || name.substr(name.size() - 4) != ".png") continue;
        ++files;
        std::ifstream f(std::string(GFX_DIR) + "/" + name, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 33u) << name;
        EXPECT_EQ(bytes[24], 8) << name << ": bit depth";
        EXPECT_EQ(bytes[25], 3) << name << ": colour type";
        // walk the chunks: a tRNS would turn the key colour into transparency on load
        size_t at = 8;
        bool ended = false;
        while (at + 8 <= bytes.size()) {
            auto u8 = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])); };
            uint32_t len = u8(at) << 24 | u8(at + 1) << 16 | u8(at + 2) << 8 | u8(at + 3);
            std::string type = bytes.substr(at + 4, 4);
            EXPECT_NE(type, "tRNS") << name;
            if (type == "IEND") ended = true;
            at += 12 + static_cast<size_t>(len);
        }
        EXPECT_TRUE(ended) << name;
    }
    closedir(dir);
    EXPECT_GT(files, 40);
}

TEST(Pictures, PaletteFilesKeepEveryColourExactly) {
    char tmpl[] = "/tmp/kerbwick-palette-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    std::string path = std::string(tmpl) + "/p.png";
    Image im(64, 5, kKey);  // the key colour and 255 more, one a pixel
    for (int i = 0; i < 255; ++i) im.set(i % 64, 1 + i / 64, Rgb{static_cast<uint8_t>(i), static_cast<uint8_t>(i * 7), 66});
    ASSERT_TRUE(im.save(path));
    Image back = Image::load(path);
    ASSERT_EQ(back.w(), 64);
    ASSERT_EQ(back.h(), 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(back.get(x, y), im.get(x, y)) << x << "," << y;
    im.set(63, 4, Rgb{1, 2, 3});  // one colour too many
    im.set(62, 4, Rgb{1, 2, 4});
    EXPECT_FALSE(im.save(path));
    std::system(("rm -rf " + std::string(tmpl)).c_str());
}

// One icon at every desktop size: each size is the small or the large
// drawing blown up into whole pixels.
TEST(Pictures, TheIconAtEverySizeIsOnePicture) {
    bool window_icon = false;  // the game reads the 32-pixel one
    for (const PictureRow &row : kPictureTable) {
        int size = 0;
        if (std::sscanf(row.file, "icon_%d.png", &size) != 1) continue;
        window_icon |= size == 32;
        std::string f = row.file;
        const Image &im = pic(f);
        ASSERT_EQ(im.w(), size) << f;
        ASSERT_EQ(im.h(), size) << f;
        EXPECT_GE(im.colours().size(), 6u) << f;
        int base = size % 32 == 0 ? 32 : 16, k = size / base;
        const Image &master = pic("icon_" + std::to_string(base) + ".png");
        int differ = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) differ += im.get(x, y) != master.get(x / k, y / k);
        EXPECT_EQ(differ, 0) << f << " is not icon_" << base << " blown up";
    }
    EXPECT_TRUE(window_icon);
}

// ---------------------------------------------------------------- skies

TEST(Skies, SeamlessAtHalfTheirWidth) {
    for (const char *f : {"sky.png", "sky_night.png", "sky2.png", "sky2_night.png"}) {
        const Image &im = pic(f);
        int half = im.w() / 2;
        EXPECT_EQ(im.w() % 2, 0) << f;
        EXPECT_EQ(half % 2, 0) << f;  // the offset moves in steps of 2 from 3328
        EXPECT_GE(half, 3330) << f;
        EXPECT_LE(im.h(), 480) << f;
        int mismatched = -1;
        for (int x = 0; x < half && mismatched < 0; ++x)
            for (int y = 0; y < im.h(); ++y)
                if (im.get(x, y) != im.get(x + half, y)) {
                    mismatched = x;
                    break;
                }
        EXPECT_EQ(mismatched, -1) << f << ": column differs from the one half a width on";
    }
    EXPECT_EQ(pic("sky.png").w(), pic("sky_night.png").w());
    EXPECT_EQ(pic("sky.png").h(), pic("sky_night.png").h());
}

// ---------------------------------------------------------------- cities

TEST(Cities, SizesHoldEveryDoorAndSign) {
    for (int c = 0; c < CITY_COUNT; ++c) {
        const Image &day = pic(city_file(c, false)), &night = pic(city_file(c, true));
        EXPECT_EQ(day.h(), 480) << c;
        EXPECT_EQ(night.w(), day.w()) << c;
        EXPECT_EQ(night.h(), day.h()) << c;
        EXPECT_GE(day.w(), kFarthestDoorEnd[c]) << c;
        for (int i = 0; i < kSignCounts[c]; ++i) {
            const SignText &s = kSignTables[c][i];
            TextSize t = s.font == SIGN_FONT ? fonts().sign(sign_words(s)) : fonts().text(sign_words(s));
            EXPECT_LE(s.x + t.w, day.w()) << c << " \"" << sign_words(s) << "\"";
        }
        for (int i = 0; i < kDoorCounts[c]; ++i) EXPECT_LE(kDoorTables[c][i].hi, day.w());
    }
    // A first game starts at the jail door, where a new game also puts the player.
    EXPECT_EQ(pic(city_file(0, false)).w() - 224, 7900);
}

TEST(Cities, OpaqueWhereTheSkyDoesNotReach) {
    int sky_h = std::min(pic("sky.png").h(), pic("sky2.png").h());
    sky_h = std::min({sky_h, pic("sky_night.png").h(), pic("sky2_night.png").h()});
    for (int c = 0; c < CITY_COUNT; ++c)
        for (bool night : {false, true}) {
            const Image &im = pic(city_file(c, night));
            int holes = 0, see_through = 0;
            for (int y = 0; y < im.h(); ++y)
                for (int x = 0; x < im.w(); ++x)
                    if (keyed_pixel(im, x, y)) {
                        if (y >= sky_h) ++holes;
                        ++see_through;
                    }
            EXPECT_EQ(holes, 0) << city_file(c, night);
            EXPECT_GT(see_through, 0) << city_file(c, night) << ": the sky never shows";
        }
}

// What the player faces is what the door test answers: a door sill lies
// exactly under every door stretch and nowhere else, and door colours are
// seen at street level inside every stretch and nowhere outside.
TEST(Cities, DoorsStandExactlyAtTheirStretches) {
    for (int c = 0; c < CITY_COUNT; ++c)
        for (bool night : {false, true}) {
            const Image &im = pic(city_file(c, night));
            Rgb sill = door_colour(DC_SILL, night);
            int wrong_sill = 0, stray = 0, first_wrong = -1;
            for (int x = 0; x < im.w(); ++x) {
                bool in = stretch_at(c, x) >= 0;
                for (int y = SILL_Y0; y < SILL_Y1; ++y)
                    if ((im.get(x, y) == sill) != in) {
                        ++wrong_sill;
                        if (first_wrong < 0) first_wrong = x;
                    }
                if (!in)
                    for (int y = DOOR_PROBE_Y0; y < DOOR_PROBE_Y1; ++y) stray += is_door_colour(im.get(x, y), night);
            }
            EXPECT_EQ(wrong_sill, 0) << city_file(c, night) << " first at x " << first_wrong;
            EXPECT_EQ(stray, 0) << city_file(c, night) << ": door colours outside every door";
            for (int i = 0; i < kDoorCounts[c]; ++i) {
                const DoorEntry &d = kDoorTables[c][i];
                int door = 0, all = 0;
                for (int x = d.lo; x < d.hi; ++x)
                    for (int y = DOOR_PROBE_Y0; y < DOOR_PROBE_Y1; ++y, ++all) door += is_door_colour(im.get(x, y), night);
                EXPECT_GE(door * 4, all) << city_file(c, night) << ": " << d.what << " hardly shows";
            }
        }
}

// A sign text as the game draws it onto a city picture: its letters and,
// for a text hung so high that the picture's top edge cuts its letters, the
// rows cut and the copy of the letters its board carries, that many rows lower
// down to the foot of the game's letters.
struct SignLetters {
    const SignText &s;
    Mask m;
    Ink k;
    int cut;
    Rgb colour;
    SignLetters(const SignText &sign, bool night)
        : s(sign),
          m(sign.font == SIGN_FONT ? fonts().sign_mask(sign_words(sign)) : fonts().text_mask(sign_words(sign))),
          k(sign.font == SIGN_FONT ? fonts().sign_ink(sign_words(sign)) : fonts().text_ink(sign_words(sign))),
          cut(std::max(0, -(sign.y + k.y0))) {
        SignColour c = night ? SIGN_NIGHT_COLOUR : SIGN_DAY_COLOUR;
        colour = Rgb{c.r, c.g, c.b};
    }
    bool game_ink(int x, int y) const { return m.at(x - s.x, y - s.y); }
    bool board_copy(int x, int y) const {
        int r = y - s.y - cut;
        return cut > 0 && r >= k.y0 && r + cut < k.y1 && m.at(x - s.x, r);
    }
};

TEST(Cities, EverySignTextLiesOnABoard) {
    for (int c = 0; c < CITY_COUNT; ++c)
        for (bool night : {false, true}) {
            const Image &im = pic(city_file(c, night));
            Rgb face = board_face(night);
            std::vector<SignLetters> all;
            for (int i = 0; i < kSignCounts[c]; ++i) all.emplace_back(kSignTables[c][i], night);
            // the copies of the cut letters may reach into the box of the line under them
            auto board_copy = [&](int x, int y) {
                for (const SignLetters &l : all)
                    if (l.board_copy(x, y)) return true;
                return false;
            };
            for (int i = 0; i < kSignCounts[c]; ++i) {
                const SignText &s = kSignTables[c][i];
                const SignLetters &letters = all[i];
                TextSize t = s.font == SIGN_FONT ? fonts().sign(sign_words(s)) : fonts().text(sign_words(s));
                // the board ends, rim and all, above the panel's top row: a low
                // text keeps its letters above it and its board stops there
                EXPECT_LE(s.y + letters.k.y1, PANEL_Y - 1) << city_file(c, night) << " \"" << sign_words(s) << "\"";
                int off = 0;
                for (int y = std::max(s.y, 0); y < std::min(s.y + t.h, PANEL_Y - 1); ++y)
                    for (int x = s.x; x < s.x + t.w; ++x)
                        off += im.get(x, y) != face && !(board_copy(x, y) && im.get(x, y) == letters.colour);
                EXPECT_EQ(off, 0) << city_file(c, night) << " \"" << sign_words(s) << "\" at " << s.x << "," << s.y;
            }
        }
}

// The texts hung at the top of the street (y -5) would lose the top row of
// their letters to the picture's edge. What the player sees, the picture with
// the game's letters over it, holds every letter whole: each row of its
// pixels, from its top on the picture's first row down to the foot of the
// game's letters, in the sign's colour.
TEST(Cities, LettersHungAtTheTopAreSeenWhole) {
    int texts = 0;
    for (int c = 0; c < CITY_COUNT; ++c)
        for (bool night : {false, true}) {
            const Image &im = pic(city_file(c, night));
            for (int i = 0; i < kSignCounts[c]; ++i) {
                SignLetters l(kSignTables[c][i], night);
                if (l.cut == 0) continue;
                ++texts;
                int missing = 0;
                for (int r = l.k.y0; r + l.cut < l.k.y1; ++r)
                    for (int x = l.k.x0; x < l.k.x1; ++x) {
                        if (!l.m.at(x, r)) continue;
                        int px = l.s.x + x, py = l.s.y + r + l.cut;  // the row moved down by the cut
                        bool seen = py >= 0 && (l.game_ink(px, py) || im.get(px, py) == l.colour);
                        missing += !seen;
                    }
                EXPECT_EQ(missing, 0) << city_file(c, night) << " \"" << sign_words(l.s) << "\": " << missing
                                      << " pixels of its letters are not seen";
            }
        }
    EXPECT_GT(texts, 0);  // the texts at y -5 were found
}

// Under the panel the street is the panel's own dark frame, so that a
// message window (which hides the panel) shows a frame, not a road.
TEST(Cities, DarkGroundUnderThePanelInThePanelsColours) {
    std::vector<Rgb> panel_colours = pic("stats_bg.png").colours();
    for (int c = 0; c < CITY_COUNT; ++c)
        for (bool night : {false, true}) {
            const Image &im = pic(city_file(c, night));
            int foreign = 0, first_y = -1;
            double sum = 0;
            for (int y = PANEL_Y; y < im.h(); ++y)
                for (int x = 0; x < im.w(); ++x) {
                    Rgb p = im.get(x, y);
                    sum += luminance(p);
                    if (!std::binary_search(panel_colours.begin(), panel_colours.end(), p, [](Rgb a, Rgb b) {
                            return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b);
                        })) {
                        ++foreign;
                        if (first_y < 0) first_y = y;
                    }
                }
            EXPECT_EQ(foreign, 0) << city_file(c, night) << ": colours not of the panel, first on row " << first_y;
            EXPECT_LT(sum / (static_cast<double>(im.w()) * (im.h() - PANEL_Y)), 50) << city_file(c, night);
        }
}

// Every door reads as its place: over each door stretch hangs a badge with
// the pictogram of its kind of place, on a plate in the colour of the boards
// of the sign that names it. The pictograms are compared with each other:
// one kind, one picture; two kinds, two pictures.
struct DoorIdentity {
    int city;
    int lo;                // the door stretch, by its left end
    const char *kind;      // what the pictogram shows
    const char *sign;      // a sign text naming the place, or null (route maps)
};

const DoorIdentity kIdentities[] = {
    {0, 7952, "bars", "  CITY  JAIL"},       {0, 6996, "bottle", "      STORE"},
    {0, 6072, "bowl", " SOUP  KITCHEN"},     {0, 5432, "coin", "PAWN"},
    {0, 5072, "bed", "    CITY  HOTEL"},     {0, 4777, "metro", "  TICKET $2"},
    {0, 4541, "metro", nullptr},             {0, 4429, "metro", nullptr},
    {0, 4317, "metro", nullptr},             {0, 4205, "metro", nullptr},
    {0, 3802, "fork", "    TERMINAL  LUNCH"}, {0, 3166, "bottle", "    NATES   WINES"},
    {0, 2511, "bed", "  ROACH  HOTEL"},      {0, 2231, "bone", "   MEAT  PACKING"},
    {0, 1248, "bottle", "  STANS  MARKET"},  {0, 947, "keep out", "   JUNKYARD"},
    {1, 7026, "burger", "  FRANKS"},         {1, 6656, "pump", "HI  TEST"},
    {1, 6048, "fork", "MEAL  $4"},           {1, 5039, "bed", "APARTMENT"},
    {1, 4415, "mug", " WESTSIDE"},           {1, 4103, "metro", "   KORSO"},
    {1, 3863, "metro", nullptr},             {1, 3751, "metro", nullptr},
    {1, 3639, "metro", nullptr},             {1, 3523, "metro", nullptr},
    {1, 3125, "fork", "    WESTSIDE  LUNCH"}, {1, 2841, "bottle", " PACKAGE  STORE"},
    {1, 2472, "scissors", " BARBER  SHOP"},  {1, 1836, "bed", "OK  ROOMS"},
    {1, 1559, "fork", "FRANCOIS"},           {1, 1192, "briefcase", " EMPLOYEE"},
    {1, 876, "burger", " BIG  BURGER"},
    {2, 3973, "book", " CITY  HIGH"},        {2, 3697, "burger", "  EAST  CITY  PIZZA  PALACE"},
    {2, 3045, "metro", "   ESPOO"},          {2, 2805, "metro", nullptr},
    {2, 2693, "metro", nullptr},             {2, 2582, "metro", nullptr},
    {2, 2470, "metro", nullptr},             {2, 2070, "fork", "  EASTSIDE  LUNCH"},
    {2, 1473, "bed", "  CAMPUS  ROOMS"},     {2, 842, "book", "  STATE  COLLEGE"},
    {3, 4673, "briefcase", "INDUSTRIES"},    {3, 3378, "bed", "NORTHCREST"},
    {3, 3047, "metro", "KULOSAARI"},         {3, 2850, "metro", nullptr},
    {3, 2738, "metro", nullptr},             {3, 2626, "metro", nullptr},
    {3, 2510, "metro", nullptr},             {3, 2101, "fork", " BUSINESS  LUNCH"},
    {3, 1470, "coin", " MUTUAL  FUNDS"},     {3, 841, "briefcase", " EXECUTIVE  TOWERS"},
};

struct Badge {
    bool found = false;
    int x = 0, y = 0;
    std::vector<bool> ink;  // BADGE x BADGE, row by row
};

// The badge over a door: the topmost, then leftmost badge pixel above the
// door's leaf inside the stretch.
Badge badge_over(const Image &im, const DoorEntry &d) {
    Badge b;
    for (int y = 0; y < DOOR_PROBE_Y0 && !b.found; ++y)
        for (int x = d.lo; x < d.hi; ++x)
            if (im.get(x, y) == badge_face()) {
                b = {true, x, y, {}};
                break;
            }
    if (!b.found) return b;
    for (int y = 0; y < BADGE; ++y)
        for (int x = 0; x < BADGE; ++x) b.ink.push_back(im.get(b.x + x, b.y + y) == badge_ink());
    return b;
}

// The rim of the board under a sign text: the first colour left of the text
// that is not the board's face, on the middle row of its letters.
Rgb rim_of(const Image &im, const SignText &s, bool night) {
    Ink k = fonts().sign_ink(sign_words(s));
    int y = std::max(s.y + (k.y0 + k.y1) / 2, 1);
    int x = s.x;
    while (x > 0 && im.get(x, y) == board_face(night)) --x;
    return im.get(x, y);
}

TEST(Cities, EveryDoorCarriesItsPlacesBadgeAndColour) {
    int listed[CITY_COUNT] = {};
    for (const DoorIdentity &id : kIdentities) ++listed[id.city];
    for (int c = 0; c < CITY_COUNT; ++c) {
        int bench = 0;
        for (int i = 0; i < kDoorCounts[c]; ++i) bench += kDoorTables[c][i].id == DOOR_PARK_BENCH;
        EXPECT_EQ(listed[c] + bench, kDoorCounts[c]) << "city " << c << ": a door without its identity here";
    }
    for (bool night : {false, true}) {
        std::map<std::string, std::vector<bool>> by_kind;
        for (int c = 0; c < CITY_COUNT; ++c) {
            const Image &im = pic(city_file(c, night));
            std::vector<Rgb> plates;
            for (const DoorIdentity &id : kIdentities) {
                if (id.city != c) continue;
                const DoorEntry *d = nullptr;
                for (int i = 0; i < kDoorCounts[c]; ++i)
                    if (kDoorTables[c][i].lo == id.lo) d = &kDoorTables[c][i];
                ASSERT_NE(d, nullptr) << id.lo;
                std::string where = city_file(c, night) + ": " + d->what;
                Badge b = badge_over(im, *d);
                ASSERT_TRUE(b.found) << where << ": no badge";
                EXPECT_GE(b.x, d->lo) << where;
                EXPECT_LE(b.x + BADGE, d->hi) << where << ": the badge leaves the stretch";
                int inked = static_cast<int>(std::count(b.ink.begin(), b.ink.end(), true));
                EXPECT_GT(inked, 20) << where << ": an empty badge";
                auto known = by_kind.find(id.kind);
                if (known == by_kind.end()) {
                    for (const auto &other : by_kind)
                        EXPECT_TRUE(other.second != b.ink) << where << ": " << id.kind << " looks like " << other.first;
                    by_kind[id.kind] = b.ink;
                } else {
                    EXPECT_TRUE(known->second == b.ink) << where << ": not the " << id.kind << " of the others";
                }
                Rgb plate = im.get(b.x - 1, b.y);
                for (Rgb other : plates) EXPECT_NE(other, plate) << where << ": two plates of one colour";
                plates.push_back(plate);
                if (!id.sign) continue;
                const SignText *sign = nullptr;
                for (int k = 0; k < kSignCounts[c]; ++k)
                    if (std::string(kSignTables[c][k].text) == id.sign) sign = &kSignTables[c][k];
                ASSERT_NE(sign, nullptr) << id.sign;
                EXPECT_EQ(rim_of(im, *sign, night), plate) << where << ": the board of \"" << id.sign
                                                            << "\" is not in the plate's colour";
            }
        }
    }
}

TEST(Cities, NightBoardsAreLitAndFacadesDark) {
    // Blue sign texts need a light board; the night street is darker than the day one.
    EXPECT_GT(luminance(board_face(true)), 200);
    EXPECT_GT(luminance(board_face(false)), 200);
    for (int c = 0; c < CITY_COUNT; ++c) {
        const Image &day = pic(city_file(c, false)), &night = pic(city_file(c, true));
        double d = 0, n = 0;
        for (int y = 60; y < 240; y += 3)
            for (int x = 0; x < day.w(); x += 3) {
                if (!keyed_pixel(day, x, y)) d += luminance(day.get(x, y));
                if (!keyed_pixel(night, x, y)) n += luminance(night.get(x, y));
            }
        EXPECT_LT(n, 0.6 * d) << c;  // lit windows and boards keep night from going black
    }
}

// ---------------------------------------------------------------- accessories

TEST(Accessories, OneFrameInSizeAndOnTheBody) {
    // They are stamped onto the walking-left frames 0 and 1 of a won game.
    const Image &sheet = pic("kerbwick_lurgo_anim.png");
    auto body = [&](int frame, int x, int y) { return !keyed_pixel(sheet, frame * PLAYER_FRAME_W + x, y); };
    struct Case {
        const char *file;
        bool inside_body;  // wholly over the figure (glasses) or only touching it
    } cases[] = {{"vikapaa.png", false}, {"salkkupng.png", false}, {"lasit.png", true}};
    for (const Case &c : cases) {
        const Image &im = pic(c.file);
        ASSERT_EQ(im.w(), PLAYER_FRAME_W) << c.file;
        ASSERT_EQ(im.h(), sheet.h()) << c.file;
        for (int frame : {0, 1}) {
            int drawn = 0, over = 0, near = 0;
            for (int y = 0; y < im.h(); ++y)
                for (int x = 0; x < im.w(); ++x) {
                    if (keyed_pixel(im, x, y)) continue;
                    ++drawn;
                    over += body(frame, x, y);
                    for (int dy = -2; dy <= 2; ++dy)
                        if (y + dy >= 0 && y + dy < im.h() && body(frame, x, y + dy)) {
                            ++near;
                            break;
                        }
                }
            EXPECT_GT(drawn, 10) << c.file;
            if (c.inside_body)
                EXPECT_EQ(over, drawn) << c.file << " frame " << frame;
            else
                EXPECT_GT(near, 0) << c.file << " frame " << frame << ": not on the player";
        }
    }
}

// ---------------------------------------------------------------- status panel

// Where the game paints on the panel, and with what it erases.
struct Row {
    const char *name;
    std::vector<Box> wiped;    // the most the row's repaint draws; its erasers must cover it
    std::vector<Box> kept;     // drawn with the row but not erased with it: no other eraser may touch it
    std::vector<Box> erasers;  // where its erasers and black boxes land
};

// `count` icons of a row, each step cut toward zero as the game does.
Box icon_run(const char *icon, const IconRow &row, int count) {
    const Image &im = pic(icon);
    double x = row.x;
    int last = row.x;
    for (int i = 0; i < count; ++i) {
        last = static_cast<int>(x);
        x = std::trunc(x + row.step * im.w());
    }
    return {row.x, row.y, last + im.w(), row.y + im.h()};
}

Box box(const PanelBox &b) { return {b.x, b.y, b.x + b.w, b.y + b.h}; }

Box text_box(const char *text, int x, int y) {
    Ink k = fonts().text_ink(text);
    return {x + k.x0, y + k.y0, x + k.x1, y + k.y1};
}

Box text_box(const char *text, PanelPoint at) { return text_box(text, at.x, at.y); }
Box text_box(const PanelLabel &l) { return text_box(tr(l.text), l.x, l.y); }

Box image_at(const char *file, int x, int y) { return {x, y, x + pic(file).w(), y + pic(file).h()}; }
Box image_at(const char *file, PanelPoint at) { return image_at(file, at.x, at.y); }
Box image_at(const char *file, const IconRow &row) { return image_at(file, row.x, row.y); }

std::vector<Row> panel_rows() {
    const PanelCountdown &shave = PANEL_SHAVE_COUNTDOWN, &rent = PANEL_RENT_COUNTDOWN, &ticket = PANEL_TICKET_COUNTDOWN;
    return {
        {"tickets", {icon_run("metro_ticket.png", PANEL_TICKETS, 5)}, {}, {image_at("clear.png", PANEL_TICKETS_ERASER)}},
        {"bottles", {icon_run("bottle_stats.png", PANEL_BOTTLES, 5)}, {}, {image_at("clear2.png", PANEL_BOTTLES_ERASER)}},
        {"bones", {icon_run("bone_stats.png", PANEL_BONES, 5)}, {}, {box(PANEL_BONES_BOX)}},
        {"coins", {icon_run("coin_stats.png", PANEL_COINS, 9)}, {}, {image_at("clear.png", PANEL_COINS_ERASER)}},
        // nine notes and a tenth picked up, at the wider of the two steps
        {"bucks", {icon_run("buck_stats.png", PANEL_BUCKS, 10)}, {}, {image_at("clear2.png", PANEL_BUCKS_ERASER)}},
        {"money", {text_box("-1000000", PANEL_MONEY), text_box("0123456789", PANEL_MONEY)}, {},
         {image_at("clear.png", PANEL_MONEY_ERASER)}},
        {"meters",
         {icon_run("energy.png", PANEL_ENERGY, METER_MAX), icon_run("alcohol.png", PANEL_ALCOHOL, METER_MAX),
          icon_run("high.png", PANEL_EDUCATION, 3), icon_run("college.png", PANEL_COLLEGE, 3)},
         {text_box(PANEL_HIGH_LABEL), text_box(PANEL_REST_LABEL), text_box(PANEL_ALCOHOL_LABEL),
          text_box(PANEL_COLLEGE_LABEL)},
         {image_at("clear4.png", PANEL_ENERGY), image_at("clear4.png", PANEL_ALCOHOL),
          image_at("clear4.png", PANEL_EDUCATION)}},
        {"countdowns",
         {},
         {text_box(shave.label), text_box("99", shave.number), text_box(rent.label), text_box("99", rent.number),
          text_box(ticket.label), text_box("7", ticket.number)},
         {box(shave.box), box(rent.box), box(ticket.box)}},
        {"clock", {}, {text_box(PANEL_DAY_LABEL), text_box("9999", PANEL_DAY_NUMBER), text_box("23", PANEL_HOUR),
                       text_box(":00", PANEL_HOUR_ZEROS)},
         {box(PANEL_DAY_BOX), image_at("clear.png", PANEL_HOUR_ERASER)}},
        {"bottle count", {}, {text_box("40", PANEL_BOTTLE_COUNT)},
         {box(PANEL_BOTTLE_COUNT_BOX), box(PANEL_BOTTLE_COUNT_TOP)}},
        {"week ticket", {image_at("special_ticket.png", PANEL_WEEK_TICKET_SLOT.x, PANEL_WEEK_TICKET_SLOT.y)}, {},
         {box(PANEL_WEEK_TICKET_SLOT)}},
        {"bag", {image_at("megabag.png", PANEL_BAG_SLOT.x, PANEL_BAG_SLOT.y)}, {}, {box(PANEL_BAG_SLOT)}},
    };
}

TEST(Panel, EachEraserCoversItsRowAndNothingElse) {
    std::vector<Row> rows = panel_rows();
    Box panel{0, 0, PANEL_W, PANEL_H};
    for (const Row &r : rows) {
        for (const Box &c : r.wiped) {
            EXPECT_TRUE(panel.contains(c)) << r.name << " " << str(c);
            bool covered = false;
            for (const Box &e : r.erasers) covered |= e.contains(c);
            EXPECT_TRUE(covered) << r.name << " " << str(c) << " is not wiped by its eraser";
        }
        for (const Box &e : r.erasers)
            for (const Row &o : rows) {
                if (&o == &r) continue;
                std::vector<Box> all = o.wiped;
                all.insert(all.end(), o.kept.begin(), o.kept.end());
                for (const Box &c : all)
                    EXPECT_FALSE(e.intersects(c)) << "the " << r.name << " eraser " << str(e) << " wipes " << o.name
                                                  << " " << str(c);
            }
    }
}

TEST(Panel, ErasersMatchTheGroundTheyWipe) {
    // Wiping a row must leave the panel as it was drawn, not a patch.
    const Image &panel = pic("stats_bg.png");
    struct Case {
        const char *eraser;
        int x, y;
    } cases[] = {{"clear.png", PANEL_TICKETS_ERASER.x, PANEL_TICKETS_ERASER.y},
                 {"clear.png", PANEL_COINS_ERASER.x, PANEL_COINS_ERASER.y},
                 {"clear.png", PANEL_MONEY_ERASER.x, PANEL_MONEY_ERASER.y},
                 {"clear.png", PANEL_HOUR_ERASER.x, PANEL_HOUR_ERASER.y},
                 {"clear2.png", PANEL_BOTTLES_ERASER.x, PANEL_BOTTLES_ERASER.y},
                 {"clear2.png", PANEL_BUCKS_ERASER.x, PANEL_BUCKS_ERASER.y},
                 {"clear4.png", PANEL_ENERGY.x, PANEL_ENERGY.y},
                 {"clear4.png", PANEL_ALCOHOL.x, PANEL_ALCOHOL.y}};
    for (const Case &c : cases) {
        const Image &e = pic(c.eraser);
        int differ = 0;
        for (int y = 0; y < e.h(); ++y)
            for (int x = 0; x < e.w(); ++x) {
                int px = c.x + x, py = c.y + y;
                if (px < 0 || py < 0 || px >= panel.w() || py >= panel.h()) continue;
                differ += panel.get(px, py) != e.get(x, y);
            }
        EXPECT_EQ(differ, 0) << c.eraser << " at " << c.x << "," << c.y;
    }
}

// The game wipes some rows with plain black boxes and writes white (and the
// money green) straight onto the panel: the ground there must be black.
TEST(Panel, BlackBoxesAndLightTextsLieOnBlack) {
    const Image &panel = pic("stats_bg.png");
    std::vector<Box> black = {box(PANEL_SHAVE_COUNTDOWN.box), box(PANEL_RENT_COUNTDOWN.box),
                              box(PANEL_TICKET_COUNTDOWN.box), box(PANEL_DAY_BOX), box(PANEL_WEEK_TICKET_SLOT),
                              box(PANEL_BAG_SLOT), box(PANEL_BOTTLE_COUNT_BOX), box(PANEL_BONES_BOX),
                              box(PANEL_EDUCATION_SLOT),
                              // the rows above the hour's eraser, the day's box and the bottle
                              // count's box, wiped with them
                              {PANEL_HOUR_ERASER.x, PANEL_HOUR_TOP_Y, std::min(PANEL_HOUR_ERASER.x + CLEAR_W, PANEL_W),
                               PANEL_HOUR_ERASER.y},
                              box(PANEL_DAY_TOP), box(PANEL_BOTTLE_COUNT_TOP)};
    for (const Row &r : panel_rows()) {
        std::string n = r.name;
        if (n == "countdowns" || n == "clock" || n == "bottle count") black.insert(black.end(), r.kept.begin(), r.kept.end());
        if (n == "money") black.insert(black.end(), r.wiped.begin(), r.wiped.end());
    }
    for (const Box &b : black)
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) ASSERT_EQ(panel.get(x, y), (Rgb{0, 0, 0})) << str(b) << " at " << x << "," << y;
}

// The black row labels read over the meters: every pixel under a label's
// letters, on the empty bar and on every meter cell that can lie there, is
// light enough for black letters (4.5:1, the contrast asked of body text).
TEST(Panel, BlackLabelsReadOverTheMeters) {
    struct Case {
        PanelLabel label;
        int row_y;
        std::vector<const char *> under;
    } cases[] = {
        {PANEL_HIGH_LABEL, PANEL_EDUCATION.y, {"clear4.png", "high.png"}},
        {PANEL_COLLEGE_LABEL, PANEL_COLLEGE.y, {"clear4.png", "college.png"}},
        {PANEL_REST_LABEL, PANEL_ENERGY.y, {"clear4.png", "energy.png"}},
        {PANEL_ALCOHOL_LABEL, PANEL_ALCOHOL.y, {"clear4.png", "alcohol.png"}},
    };
    const Image &panel = pic("stats_bg.png");
    const Box slot = box(PANEL_EDUCATION_SLOT);
    const Rgb black{0, 0, 0};
    for (const Case &c : cases) {
        Box b = text_box(c.label);
        for (const char *f : c.under) {
            const Image &im = pic(f);
            for (int y = b.y0 - c.row_y; y < b.y1 - c.row_y; ++y)
                for (int x = 0; x < im.w(); ++x)
                    ASSERT_GE(contrast(im.get(x, y), black), 4.5) << c.label.text << " over " << f << " at " << x << "," << y;
        }
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) {
                if (slot.contains({x, y, x + 1, y + 1})) continue;  // the slot between HIGH and COLLEGE
                ASSERT_GE(contrast(panel.get(x, y), black), 4.5) << c.label.text << " at " << x << "," << y;
            }
    }
}

// A meter reads at a glance: its cells stand out from the empty bar at least
// 3:1 (the contrast asked of the parts of a graphic that carry meaning), each
// meter in a colour of its own, and the HIGH and COLLEGE cells, which share a
// bar, can be told apart.
TEST(Panel, MeterCellsStandOutFromTheirBar) {
    Rgb bar = main_colour(pic("clear4.png"));
    struct Meter {
        const char *file;
        Rgb fill;
    } meters[] = {{"energy.png", {}}, {"alcohol.png", {}}, {"high.png", {}}, {"college.png", {}}};
    for (Meter &m : meters) {
        m.fill = main_colour(pic(m.file));
        EXPECT_GE(contrast(m.fill, bar), 3.0) << m.file;
    }
    for (const Meter &a : meters)
        for (const Meter &b : meters)
            if (&a < &b) {
                EXPECT_GE(hue_distance(a.fill, b.fill), 40) << a.file << " and " << b.file;
            }
}

// ---------------------------------------------------------------- windows

TEST(Windows, MessageWindowHoldsItsTexts) {
    const Image &win = pic("menu_ingame.png");
    EXPECT_LE(100 + win.w(), 640);
    EXPECT_LE(20 + win.h(), 480);
    Box inside{2, 2, win.w() - 2, win.h() - 2};
    struct Case {
        const char *text;
        int x, y;
    } cases[] = {
        {"Welcome and happy shopping!", 120, 13},
        {"Our policy strictly prohibits selling valuable stuff to ", 10, 50},
        {"bums. However, we have an overstock of ULTRA-", 10, 70},
        {"MEGA plastic bags. Only $10 per product!", 10, 90},
        {"Are you interested in becoming one of the premium", 10, 50},
        {"customers? For $40 you can travel free through the", 10, 70},
        {"You've met urvo & heikku", 120, 13},
        {"As you walked in the bar, you spotted urvo and heikku", 10, 50},
        {"sitting in the dark corner. They drag you to their", 10, 70},
        {"You spent your time more with Harmakki than in ", 10, 50},
        {"You got so wasted, that you died. Sorry :(", 10, 90},
        {"ULTRAMEGA Plastic Bag", 120, 180},
        {"Regular customer ticket", 120, 180},
        {"press ESC to continue", 120, 180},
        {"Y to purchase, N to quit...", 120, 200},
        {"$40", 340, 180},
    };
    for (const Case &c : cases) {
        Box b = text_box(tr(c.text), c.x, c.y);
        EXPECT_TRUE(inside.contains(b)) << tr(c.text) << " " << str(b);
        // black letters need a light ground
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) ASSERT_GT(luminance(win.get(x, y)), 120) << c.text;
    }
    // the pictures sit inside the window and leave line 4 and the lines above free
    Box bar = image_at("urvo_heikku_bar.png", 19, 141), bag = image_at("megabag.png", 120, 140);
    EXPECT_TRUE(inside.contains(bar));
    EXPECT_TRUE(inside.contains(bag));
    for (const Box &p : {bar, bag}) {
        EXPECT_FALSE(p.intersects(text_box("press ESC to continue", 120, 180))) << str(p);
        EXPECT_FALSE(p.intersects(text_box("ULTRAMEGA Plastic Bag", 120, 180))) << str(p);
        EXPECT_FALSE(p.intersects(text_box("You got so wasted, that you died. Sorry :(", 10, 90))) << str(p);
    }
}

TEST(Windows, TitleLeavesDarkGroundForItsWhiteTexts) {
    const Image &t = pic("title2.png");
    ASSERT_EQ(t.w(), 640);
    ASSERT_EQ(t.h(), 480);
    Box boxes[] = {text_box("KERBWICK: RIZIDADURI", 210, 240), text_box("Press ENTER to Start the game", 210, 280),
                   {0, 460, 640, 480}};
    for (const Box &b : boxes)
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) ASSERT_LT(luminance(t.get(x, y)), 60) << str(b) << " at " << x << "," << y;
}

// ---------------------------------------------------------------- repeatability

std::string slurp(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(Generation, SameBytesEveryTime) {
    char tmpl[] = "/tmp/kerbwick-art-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    std::string dir = tmpl;
    std::string cmd = std::string("\"") + ART_PROGRAM + "\" " + dir + " \"" + FONT_FILE + "\" > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const char *files[] = {"bg_city1.png", "bg_city3_night.png", "sky2.png", "kerbwick_lurgo_anim.png",
                           "rosvo.png", "stats_bg.png", "title2.png", "menu_ingame.png", "lasit.png", "coin.png"};
    for (const char *f : files) {
        std::string fresh = slurp(dir + "/" + f), built = slurp(std::string(GFX_DIR) + "/" + f);
        EXPECT_FALSE(fresh.empty()) << f;
        EXPECT_TRUE(fresh == built) << f << " differs between two runs";
    }
    std::system(("rm -rf " + dir).c_str());
}

}  // namespace

// ---------------------------------------------------------------- pause and help

#include "tables/pause_layout.h"

namespace {

// The plate and the card are drawn where the layout says, inside the window;
// the plate stays over the street, above the panel, so the panel still reads.
TEST(PauseAndHelp, PicturesFitWhereTheGameDrawsThem) {
    struct Case {
        const char *file;
        int w, h, x, y, bottom;
    } cases[] = {
        {"paused.png", PAUSED_PLATE_W, PAUSED_PLATE_H, PAUSED_PLATE_X, PAUSED_PLATE_Y, 480},
        {"paused.png", PAUSED_PLATE_W, PAUSED_PLATE_H, PAUSED_PLATE_CLASSIC_X, PAUSED_PLATE_CLASSIC_Y, PANEL_Y},
        {"paused_classic.png", PAUSED_PLATE_W, PAUSED_PLATE_H, PAUSED_PLATE_CLASSIC_X, PAUSED_PLATE_CLASSIC_Y, PANEL_Y},
        {"help.png", HELP_CARD_W, HELP_CARD_H, HELP_CARD_X, HELP_CARD_Y, 480},
        {"caption.png", CAPTION_PLATE_W, CAPTION_PLATE_H, (640 - CAPTION_PLATE_W) / 2, CAPTION_Y, PANEL_Y},
    };
    for (const Case &c : cases) {
        const Image &im = pic(c.file);
        EXPECT_EQ(im.w(), c.w) << c.file;
        EXPECT_EQ(im.h(), c.h) << c.file;
        EXPECT_GE(c.x, 0) << c.file;
        EXPECT_LE(c.x + im.w(), 640) << c.file;
        EXPECT_GE(c.y, 0) << c.file;
        EXPECT_LE(c.y + im.h(), c.bottom) << c.file;
        int keyed = 0;
        for (int y = 0; y < im.h(); ++y)
            for (int x = 0; x < im.w(); ++x) keyed += keyed_pixel(im, x, y);
        EXPECT_EQ(keyed, 0) << c.file << " is drawn unkeyed";
    }
}


// A paused game's plate lies on the panel's name plate, inside the panel, so
// no street of any city is under it, and nothing the panel tells is: no row,
// no label, no number and no eraser reaches the name plate.
TEST(PauseAndHelp, ThePausedPlateHidesNoStreetAndNothingThePanelTells) {
    Box plate{PAUSED_PLATE_X - PANEL_X, PAUSED_PLATE_Y - PANEL_Y, PAUSED_PLATE_X - PANEL_X + PAUSED_PLATE_W,
              PAUSED_PLATE_Y - PANEL_Y + PAUSED_PLATE_H};
    EXPECT_TRUE((Box{0, 0, PANEL_W, PANEL_H}).contains(plate)) << str(plate);
    EXPECT_EQ(plate.x0, PANEL_NAME_PLATE.x);
    EXPECT_EQ(plate.y0, PANEL_NAME_PLATE.y);
    for (const Row &r : panel_rows())
        for (const std::vector<Box> *boxes : {&r.wiped, &r.kept, &r.erasers})
            for (const Box &b : *boxes) EXPECT_FALSE(plate.intersects(b)) << r.name << " " << str(b);
}
}  // namespace
