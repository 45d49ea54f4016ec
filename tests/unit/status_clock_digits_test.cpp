// The hour, the day and the bottle count on the panel with the game's own
// font: a new number, or a cleared count, leaves nothing of the old one behind.
#include "shell/assets.h"
#include "shell/game_fonts.h"
#include "status/panel.h"

#include <gtest/gtest.h>

#include "pixels.h"

#include <cstring>

namespace {

struct ClockPanel {
    GameState g;
    ClockPanel() {
        TTF_Init();
        g.text_font = open_text_font(asset_path("fonts/DejaVuSans.ttf").c_str());
        g.screen = pixels::plain(640, 480, 0);
        g.status_panel() = pixels::plain(624, 177, 0);
        g.picture[PIC_CLEAR] = pixels::plain(210, 20, 0);
        g.full_rect = SDL_Rect{0, 0, 8000, 480};
        g.labels_drawn = 1;
        g.metro_ticket_days = 1;  // leave the picture slots alone
        g.bag_capacity = 40;
    }
    ~ClockPanel() {
        if (g.text_font) TTF_CloseFont(g.text_font);
        SDL_FreeSurface(g.screen);
        SDL_FreeSurface(g.status_panel());
        SDL_FreeSurface(g.picture[PIC_CLEAR]);
    }
    void show(const char *hour, int day, bool hour_step) {
        if (hour_step) erase_hour_digits(g);
        snprintf(g.hour_text, sizeof g.hour_text, "%s", hour);
        g.day_number = day;
        g.clock_dirty = 1;
        status_phase(g);
    }
    // The bookkeeping's repaint of the bottle count (shown above five bottles).
    void count(int bottles) {
        g.bottles = bottles;
        g.bag_capacity = 40;
        g.bottles_dirty = 1;
        bookkeeping_phase(g);
    }
    // Pixels of the clock's corner of the panel, or of its top rows.
    bool same_corner(ClockPanel &other, int y0 = 40, int y1 = 110) {
        for (int y = y0; y < y1; ++y) {
            const Uint8 *a = static_cast<Uint8 *>(g.status_panel()->pixels) + y * g.status_panel()->pitch;
            const Uint8 *b = static_cast<Uint8 *>(other.g.status_panel()->pixels) + y * other.g.status_panel()->pitch;
            if (memcmp(a + 500 * 4, b + 500 * 4, 124 * 4) != 0) return false;
        }
        return true;
    }
};

TEST(PanelClock, ANewHourAndDayLeaveNoTraceOfTheOld) {
    struct Case {
        const char *before, *after;
        int day_before, day_after;
    } cases[] = {{"11", "7", 1, 1}, {"23", "0", 1, 2}, {"18", "19", 7, 10}, {"8", "14", 10, 11}};
    for (const Case &c : cases) {
        ClockPanel played, fresh;
        ASSERT_NE(played.g.text_font, nullptr);
        played.show(c.before, c.day_before, false);
        played.show(c.after, c.day_after, true);
        fresh.show(c.after, c.day_after, false);
        EXPECT_TRUE(played.same_corner(fresh)) << c.before << " -> " << c.after;
    }
}

TEST(PanelBottleCount, ANewCountOrAClearedOneLeavesNoTraceOfTheOld) {
    struct Case {
        int before, after;  // after 0: the bottles were returned and the count cleared
    } cases[] = {{17, 10}, {40, 6}, {17, 0}, {40, 0}, {8, 0}, {6, 7}};
    for (const Case &c : cases) {
        ClockPanel played, fresh;
        ASSERT_NE(played.g.text_font, nullptr);
        played.count(c.before);
        if (c.after == 0) {
            clear_bottle_count(played.g);
        } else {
            played.count(c.after);
            fresh.count(c.after);
        }
        EXPECT_TRUE(played.same_corner(fresh, 0, 40)) << c.before << " -> " << c.after;
    }
}

}  // namespace
