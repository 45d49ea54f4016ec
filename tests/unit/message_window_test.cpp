// The modal message window: its key rules, its cycles, its layout and the
// picture a purchase stamps onto the status panel.
#include "pixels.h"
#include "shell/assets.h"
#include "shell/game_fonts.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "status/messages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// A platform whose event queue is given cycle by cycle: each 100 ms wait of
// the window starts the next cycle's events.
struct Script {
    // One inner list per cycle, in queue order. Once `cycle` has run past the last list, every
    // poll finds the queue empty.
    std::vector<std::vector<SDL_Event>> cycles;
    // Stays -1 until the first 100 ms wait, so a poll before that wait gets nothing; the wait then
    // makes it 0, the first list.
    int cycle = -1;
    size_t pos = 0;
    int taken = 0;     // events the window took from the queue
    int idles = 0;
    int presents = 0;
    uint32_t waited = 0;
    bool capture = false;
    std::vector<SDL_Surface *> shots;
    SDL_Surface *screen = nullptr;
};
// Shared by the platform functions below, the fixture and the tests, which assign a new Script()
// to start from zero. That assignment drops the pointers in `shots` without freeing them, so a
// test that captures has to free them first.
Script script;

// The clock is the sum of the waits asked for: a test takes no real time, and time moves only in
// s_delay.
uint32_t s_ticks() { return script.waited; }
void s_delay(uint32_t ms) {
    script.waited += ms;
    // Only a wait of exactly 100 ms begins a cycle; any other length just adds to the clock.
    // Events not taken by then are passed over, since `pos` starts again in the next list.
    if (ms == 100) {
        ++script.cycle;
        script.pos = 0;
    }
}
void s_frame_wait() {}
int s_poll(SDL_Event *ev) {
    if (script.cycle < 0 || script.cycle >= static_cast<int>(script.cycles.size())) return 0;
    const std::vector<SDL_Event> &now = script.cycles[script.cycle];
    if (script.pos >= now.size()) return 0;
    *ev = now[script.pos++];
    // Counts only events handed over, so a test can tell what stayed queued: "NY" closed by the N
    // leaves this at 1.
    ++script.taken;
    return 1;
}
void s_idle() {
    // A window its script fails to close would go on through empty cycles for ever; the 21st idle
    // call throws instead, so the test fails rather than hangs.
    if (++script.idles > 20) throw std::runtime_error("the window never closed");
}
void s_present(SDL_Surface *screen) {
    ++script.presents;
    // A copy is needed because later cycles draw on the same screen. The copies belong to the
    // script until a test or TearDown frees them.
    if (script.capture) script.shots.push_back(SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE));
}

// The window's platform on the script.
struct ScriptPlatform : WindowPlatform {
    uint32_t ticks() override { return s_ticks(); }
    void delay(uint32_t ms) override { s_delay(ms); }
    void frame_wait() override { s_frame_wait(); }
    int poll_event(SDL_Event *ev) override { return s_poll(ev); }
    void modal_idle() override { s_idle(); }
    void present(SDL_Surface *screen) override { s_present(screen); }
    void toggle_fullscreen() override {}
};
ScriptPlatform script_platform;

SDL_Event key_event(char c) {
    SDL_Event ev = {};
    ev.type = SDL_KEYDOWN;
    switch (c) {
    case 'N': ev.key.keysym.sym = SDLK_n; break;
    case 'Y': ev.key.keysym.sym = SDLK_y; break;
    case 'E': ev.key.keysym.sym = SDLK_ESCAPE; break;
    case 'x': ev.key.keysym.sym = SDLK_a; break;
    case 'Q': ev.type = SDL_QUIT; break;                                  // a window-close request
    case 'R': ev.type = SDL_KEYUP; ev.key.keysym.sym = SDLK_y; break;    // Y let go
    default: break;
    }
    ev.key.type = ev.type;
    return ev;
}

// "N|EY||x": cycles separated by '|', one letter per event.
std::vector<std::vector<SDL_Event>> cycles_of(const std::string &s) {
    // Starts with one cycle already open, so an empty string is one empty cycle, and "||E" is
    // three with the Escape in the last.
    std::vector<std::vector<SDL_Event>> out(1);
    for (char c : s) {
        if (c == '|') out.emplace_back();
        else out.back().push_back(key_event(c));
    }
    return out;
}

// The kind numbers the windows are opened with.
constexpr int BAG_OFFER = window_kind(WINDOW_BAG_OFFER), TICKET_OFFER = window_kind(WINDOW_TICKET_OFFER),
              BAR_MEETING = window_kind(WINDOW_BAR_MEETING), ALCOHOL_DEATH = window_kind(WINDOW_ALCOHOL_DEATH);

// Names the file the tests compare pixels with, both for the stamp on the panel and for the
// picture inside the window.
const char *picture_file(int kind) {
    switch (kind) {
    case BAG_OFFER: return "gfx/megabag.png";
    case TICKET_OFFER: return "gfx/special_ticket.png";
    case BAR_MEETING: return "gfx/urvo_heikku_bar.png";
    default: return "gfx/megabag.png";
    }
}

class Window : public testing::Test {
protected:
    void SetUp() override {
        // Has to come before SDL_Init, which picks the video driver; the dummy driver needs no
        // display.
        sys::set_env("SDL_VIDEODRIVER", "dummy", false);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
        ASSERT_EQ(TTF_Init(), 0);
        // This surface belongs to SDL, which is why TearDown frees the panel but not the screen.
        screen = SDL_SetVideoMode(640, 480, 32, 0);
        ASSERT_NE(screen, nullptr);
        font = open_text_font(asset_path("fonts/DejaVuSans.ttf").c_str());
        ASSERT_NE(font, nullptr);
        // Converting the screen gives the panel the same size and pixel format, so one fill value
        // means the same colour on both.
        panel = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
        SDL_FillRect(panel, nullptr, PANEL_FILL);
        SDL_FillRect(screen, nullptr, STREET_FILL);
        script = Script();
        // The window reaches the script only through this pointer. The object is a global, so it
        // outlives each test, and TearDown takes the pointer back.
        set_window_platform(&script_platform);
    }
    void TearDown() override {
        plat_clear_end_request();
        set_window_platform(nullptr);
        // Frees what the last capture left. The vector still holds the old pointers afterwards,
        // until the next SetUp replaces the script.
        for (SDL_Surface *s : script.shots) SDL_FreeSurface(s);
        SDL_FreeSurface(panel);
        TTF_CloseFont(font);
    }
    // Sets only the events. The cycle number and the counters carry on from the last window unless
    // the caller has reset `script` first.
    int open(int kind, int price, int money, const std::string &keys) {
        script.cycles = cycles_of(keys);
        return ingamemenu(screen, panel, full, font, black, "Title", "one", "two", "three", "four", "$40", kind,
                          price, money);
    }

    static constexpr Uint32 PANEL_FILL = 0x102030;
    static constexpr Uint32 STREET_FILL = 0x405060;
    SDL_Surface *screen = nullptr;
    SDL_Surface *panel = nullptr;
    TTF_Font *font = nullptr;
    SDL_Rect full = {0, 0, 8000, 400};
    SDL_Color black = {0, 0, 0, 0};
};

// Each row gives the events and what the window should return, how many cycles it should last and
// how many events it should take. The last number separates keys that close at once from Escape,
// which lets the rest of its cycle be read: "NY" takes 1 event, "EY" takes 2 and buys.
TEST_F(Window, KeyRules) {
    struct Case {
        int kind, price, money;
        const char *keys;  // per cycle, see cycles_of
        int result, cycles, taken;
        const char *why;
    } cases[] = {
        {TICKET_OFFER, 40, 40, "Y", 1, 1, 1, "Y buys with enough money"},
        {TICKET_OFFER, 40, 39, "Y|N", 0, 2, 2, "Y without enough money is ignored"},
        {BAG_OFFER, 10, 9, "Y|E", 0, 2, 2, "bag at $9"},
        {BAG_OFFER, 10, 10, "Y", 1, 1, 1, "bag at $10"},
        {BAR_MEETING, 0, 1000, "Y|E", 0, 2, 2, "a notice sells nothing"},
        {ALCOHOL_DEATH, 0, 1000, "Y|N", 0, 2, 2, "a notice sells nothing"},
        {TICKET_OFFER, 40, 40, "NY", 0, 1, 1, "N closes at once: the Y stays queued"},
        {TICKET_OFFER, 40, 40, "YE", 1, 1, 1, "Y closes at once: the Escape stays queued"},
        {TICKET_OFFER, 40, 40, "EY", 1, 1, 2, "a Y queued after Escape still buys"},
        {TICKET_OFFER, 40, 40, "ExxR", 0, 1, 4, "Escape closes once the cycle's events are taken"},
        {TICKET_OFFER, 40, 40, "ExN", 0, 1, 3, "N after Escape"},
        {TICKET_OFFER, 40, 40, "QY", 0, 1, 1, "a close request closes as refused: the Y behind it stays queued"},
        {TICKET_OFFER, 40, 40, "EQY", 0, 1, 2, "a close request after Escape closes at once"},
        {TICKET_OFFER, 40, 40, "YQ", 1, 1, 1, "a Y before a close request still buys"},
        {TICKET_OFFER, 40, 40, "R|x|N", 0, 3, 3, "a released Y and other keys do nothing"},
        {BAR_MEETING, 0, 0, "||E", 0, 3, 1, "empty cycles wait"},
    };
    for (const Case &c : cases) {
        script = Script();
        plat_clear_end_request();
        EXPECT_EQ(open(c.kind, c.price, c.money, c.keys), c.result) << c.why;
        // `cycle` counts from -1, so adding 1 gives the number of 100 ms waits: "Y|N" without
        // enough money ends at cycle 1, which is 2 waits.
        EXPECT_EQ(script.cycle + 1, c.cycles) << c.why;
        EXPECT_EQ(script.presents, c.cycles) << c.why;
        // Together with the cycle count this rules out waits of any other length.
        EXPECT_EQ(script.waited, 100u * c.cycles) << c.why;
        EXPECT_EQ(script.taken, c.taken) << c.why;
        int empty_cycles = 0;
        // Each empty list adds 1. The window should idle only in a cycle that brought no event at
        // all: "||E" idles twice, while "R|x|N" never does, though its first two cycles change
        // nothing.
        for (int i = 0; i < c.cycles; ++i) empty_cycles += script.cycles[i].empty();
        EXPECT_EQ(script.idles, empty_cycles) << c.why;
    }
}

// A purchase stamps the item's picture onto the panel; nothing else does.
TEST_F(Window, PurchaseStampsThePicture) {
    struct Case {
        int kind, price, money;
        const char *keys;
        int stamp_x, stamp_y;  // -1: the panel stays as it was
    } cases[] = {
        {BAG_OFFER, 10, 10, "Y", 566, 135},
        {TICKET_OFFER, 40, 55, "EY", 522, 135},
        {TICKET_OFFER, 40, 39, "Y|N", -1, -1},
        {BAG_OFFER, 10, 50, "N", -1, -1},
        {BAR_MEETING, 0, 50, "Y|E", -1, -1},
        {ALCOHOL_DEATH, 0, 50, "Y|N", -1, -1},
    };
    for (const Case &c : cases) {
        // Wipes the stamp of the row before, which would otherwise count as a change made by this
        // one.
        SDL_FillRect(panel, nullptr, PANEL_FILL);
        script = Script();
        open(c.kind, c.price, c.money, c.keys);
        auto changed = pixels::ink(panel, PANEL_FILL);
        if (c.stamp_x < 0) {
            EXPECT_TRUE(changed.empty()) << "kind " << c.kind;
            continue;
        }
        SDL_Surface *pic = load_image(picture_file(c.kind));
        ASSERT_NE(pic, nullptr);
        SDL_Rect area = {static_cast<Sint16>(c.stamp_x), static_cast<Sint16>(c.stamp_y), static_cast<Uint16>(pic->w),
                         static_cast<Uint16>(pic->h)};
        // Two checks are needed: this one proves the whole picture is there, even where its colour
        // equals the fill, and the next that nothing outside its area changed.
        EXPECT_EQ(pixels::differing(panel, area, pic, 0, 0), 0) << "kind " << c.kind;
        for (const auto &p : changed) EXPECT_TRUE(pixels::inside(area, p.first, p.second)) << "kind " << c.kind;
        free_image(pic);
    }
}

// The first cycle shows the bare window; from the second on it carries the
// texts and the picture, and an offer also its price and the Y/N line.
TEST_F(Window, LayoutOfOffersAndNotices) {
    for (int kind : {TICKET_OFFER, BAR_MEETING}) {
        bool offer = kind == TICKET_OFFER;
        SDL_FillRect(screen, nullptr, STREET_FILL);
        // Must come before the script is replaced, or the copies of the kind before would be lost
        // unfreed.
        for (SDL_Surface *s : script.shots) SDL_FreeSurface(s);
        script = Script();
        script.capture = true;
        // Two ignored keys and then N give three presented frames. The notice is passed the same
        // price and "$40" as the offer, so their absence comes from its kind alone.
        open(kind, 40, 0, "x|x|N");
        ASSERT_EQ(script.shots.size(), 3u);
        SDL_Surface *bare = load_image("gfx/menu_ingame.png");
        SDL_Surface *pic = load_image(picture_file(kind));
        ASSERT_NE(bare, nullptr);
        ASSERT_NE(pic, nullptr);
        SDL_Rect window = {100, 20, static_cast<Uint16>(bare->w), static_cast<Uint16>(bare->h)};
        // The part beyond the 640 by 480 screen was never drawn, so it is cut off before
        // comparing: a picture 600 wide would be checked for 540 columns from x = 100.
        if (window.x + window.w > 640) window.w = static_cast<Uint16>(640 - window.x);
        if (window.y + window.h > 480) window.h = static_cast<Uint16>(480 - window.y);
        EXPECT_EQ(pixels::differing(script.shots[0], window, bare, 0, 0), 0) << "kind " << kind;

        int px = kind == BAR_MEETING ? 19 : 120, py = kind == BAR_MEETING ? 141 : 140;
        SDL_Rect picture = {static_cast<Sint16>(100 + px), static_cast<Sint16>(20 + py), static_cast<Uint16>(pic->w),
                            static_cast<Uint16>(pic->h)};
        EXPECT_EQ(pixels::differing(script.shots[1], picture, pic, 0, 0), 0) << "kind " << kind;

        // Positions count from the window's corner at (100, 20), so "Title" at (120, 13) is looked
        // for at (220, 33) on the screen.
        struct Text {
            int x, y;
            const char *text;
            bool shown;
        } texts[] = {
            {120, 13, "Title", true},  {10, 50, "one", true},     {10, 70, "two", true},
            {10, 90, "three", true},   {120, 180, "four", true},  {340, 180, "$40", offer},
            {120, 200, "Y to purchase, N to quit...", offer},
        };
        std::vector<SDL_Rect> allowed = {picture};
        for (const Text &t : texts) {
            SDL_Rect box = pixels::text_box(font, 100 + t.x, 20 + t.y, t.text);
            if (t.shown) allowed.push_back(box);
            int ink = 0;
            // Counts pixels that differ from the bare window at the same spot. Those under the
            // picture are skipped, as they would pass for text where a box overlaps it.
            for (int y = box.y; y < box.y + box.h; ++y)
                for (int x = box.x; x < box.x + box.w; ++x)
                    if (!pixels::inside(picture, x, y) && pixels::at(script.shots[1], x, y) != pixels::at(bare, x - 100, y - 20))
                        ++ink;
            if (t.shown) EXPECT_GT(ink, 0) << t.text << " missing, kind " << kind;
            else EXPECT_EQ(ink, 0) << t.text << " on a notice";
        }
        // The reverse check: every changed pixel of the window has to lie in the picture or in a
        // text that should be shown, which catches drawing in places the table doesn't name.
        int stray = 0;
        for (int y = window.y; y < window.y + window.h; ++y)
            for (int x = window.x; x < window.x + window.w; ++x) {
                if (pixels::at(script.shots[1], x, y) == pixels::at(bare, x - 100, y - 20)) continue;
                bool ok = false;
                for (const SDL_Rect &r : allowed) ok = ok || pixels::inside(r, x, y, 1);
                stray += !ok;
            }
        EXPECT_EQ(stray, 0) << "kind " << kind;
        // The street around the window is left alone.
        EXPECT_EQ(pixels::at(script.shots[2], 50, 300), STREET_FILL);
        free_image(bare);
        free_image(pic);
    }
}

}  // namespace
