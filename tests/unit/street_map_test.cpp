// The map of each city against the tables: every door that does something
// has its mark at its door's place on the strip, in its kind's colour, and
// nothing is marked where no door stands; he is drawn where he stands,
// facing the way he walks.
#include "tables/city_tables.h"
#include "tables/place_table.h"
#include "shell/assets.h"
#include "shell/game_fonts.h"
#include "tables/pause_layout.h"
#include "shell/street_map.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MapFixture : ::testing::Test {
    static GameState g;
    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_Init(), 0);
        std::string path = asset_path("fonts/DejaVuSans.ttf");
        g.text_font = open_text_font(path.c_str());
        g.sign_font = open_sign_font(path.c_str());
        ASSERT_NE(g.text_font, nullptr);
        g.screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 480, 32, 0xff0000, 0xff00, 0xff, 0);
        ASSERT_NE(g.screen, nullptr);
    }
    static void TearDownTestSuite() {
        SDL_FreeSurface(g.screen);
        TTF_CloseFont(g.text_font);
        TTF_CloseFont(g.sign_font);
        g = GameState();
    }
    MapColour at(int x, int y) const {
        Uint32 p = static_cast<Uint32 *>(g.screen->pixels)[y * g.screen->pitch / 4 + x];
        return MapColour{static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p)};
    }
};
GameState MapFixture::g;

bool same(MapColour a, MapColour b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

bool does_something(const DoorEntry &d) { return d.kind == DOOR_KIND_JAIL || find_place(d.id) != nullptr; }

// The mark that takes in a door, by the tables: the one whose stretch holds it.
const MapMark *mark_of(const std::vector<MapMark> &marks, const DoorEntry &d) {
    for (const MapMark &m : marks)
        if (m.lo <= d.lo && d.hi <= m.hi) return &m;
    return nullptr;
}

}  // namespace

TEST_F(MapFixture, EveryDoorHasItsMarkAtItsPlaceAndNothingElseIsMarked) {
    for (int city = 0; city < CITY_COUNT; ++city) {
        SCOPED_TRACE(kCities[city].name);
        const int length = kFarthestSignStart[city] + 700;  // a street of about its picture's length
        g.city = city;
        g.street_length = length;
        g.player_x = 100;
        std::vector<MapMark> marks = map_marks(city);
        SDL_FillRect(g.screen, nullptr, 0);
        draw_map(g, g);
        const int y = MAP_MARK_Y + 2;  // between the mark's top and the road: only marks are drawn there
        bool door_there[640] = {};
        for (int i = 0; i < kDoorCounts[city]; ++i) {
            const DoorEntry &d = kDoorTables[city][i];
            if (!does_something(d)) continue;
            const MapMark *m = mark_of(marks, d);
            ASSERT_NE(m, nullptr) << d.what << ": no mark";
            int mid = map_x((d.lo + d.hi) / 2, length);
            EXPECT_TRUE(same(at(mid, y), map_kind_colour(m->kind))) << d.what << " at x " << mid;
            // the room a mark may take round its door: its least width, its frame
            for (int x = map_x(m->lo, length) - MAP_MARK_W; x <= map_x(m->hi, length) + MAP_MARK_W; ++x)
                if (x >= 0 && x < 640) door_there[x] = true;
        }
        const MapColour paper = at(MAP_STRIP_X0 - 4, y);
        for (int x = MAP_STRIP_X0; x < MAP_STRIP_X1; ++x)
            if (!door_there[x]) EXPECT_TRUE(same(at(x, y), paper)) << "a mark where no door stands, x " << x;
    }
}

TEST_F(MapFixture, EveryMarkNamesItsPlaceAndTheHoursOnItsSign) {
    struct Case {
        int city;
        const char *name, *hours;
    } cases[] = {
        {CITY_KONTULA, "SOUP KITCHEN", "11-18"}, {CITY_KONTULA, "CITY HOTEL", "20-4"},
        {CITY_KONTULA, "24 HOUR STORE", ""},     {CITY_KONTULA, "MEAT PACKING", "job 13:00, 7-18"},
        {CITY_KORSO, "BARBER SHOP", "7-18"},     {CITY_KORSO, "WESTSIDE BAR", "job 10:00, 20-4"},
        {CITY_ESPOO, "CITY HIGH", "class 8:00"}, {CITY_ESPOO, "METRO", ""},
        {CITY_KULOSAARI, "EXECUTIVE TOWERS", "job 8:00"},
    };
    for (const Case &c : cases) {
        bool found = false;
        for (const MapMark &m : map_marks(c.city))
            if (m.name == c.name) {
                found = true;
                EXPECT_EQ(m.hours, c.hours) << c.name;
            }
        EXPECT_TRUE(found) << c.name;
    }
}

TEST_F(MapFixture, HeStandsWhereHeIsFacingTheWayHeWalks) {
    const MapColour you{255, 221, 0};
    struct Case {
        int speed;  // his walk; 0 standing, facing as his frame does
        int ahead;  // the side the arrow's tip points to: -1 left, 1 right
    } cases[] = {{-130, -1}, {130, 1}};
    for (const Case &c : cases) {
        g.city = CITY_KONTULA;
        g.street_length = 8400;
        g.player_x = 3000;
        g.player_w = PLAYER_FRAME_W;
        g.speed_x = c.speed;
        g.moving = 1;
        SDL_FillRect(g.screen, nullptr, 0);
        draw_map(g, g);
        const int x = map_x(g.player_x + g.player_w / 2, g.street_length);
        const int mid = MAP_STRIP_Y + MAP_STRIP_H / 2;
        EXPECT_TRUE(same(at(x, mid), you)) << c.speed;
        // the arrow is broad behind him and pointed ahead
        EXPECT_TRUE(same(at(x - 3 * c.ahead, mid - 4), you)) << c.speed;
        EXPECT_FALSE(same(at(x + 3 * c.ahead, mid - 4), you)) << c.speed;
    }
}
