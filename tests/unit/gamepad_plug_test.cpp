// A game controller plugged in and pulled out while the game looks at its
// events, through SDL's own event queue and the compatibility layer. The
// controller is one of SDL 2's virtual joysticks: no device is needed.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <vector>

namespace {

// SDL 2's virtual joysticks, from the library under the layer.
struct Virtual {
    int (*attach)(int type, int axes, int buttons, int hats) = nullptr;
    int (*detach)(int device) = nullptr;
    void *(*open)(int device) = nullptr;
    void (*close)(void *joystick) = nullptr;
    int (*button)(void *joystick, int button, Uint8 down) = nullptr;
    int (*axis)(void *joystick, int axis, Sint16 value) = nullptr;

    bool load() {
        void *sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (!sdl2) return false;
        attach = reinterpret_cast<decltype(attach)>(dlsym(sdl2, "SDL_JoystickAttachVirtual"));
        detach = reinterpret_cast<decltype(detach)>(dlsym(sdl2, "SDL_JoystickDetachVirtual"));
        open = reinterpret_cast<decltype(open)>(dlsym(sdl2, "SDL_JoystickOpen"));
        close = reinterpret_cast<decltype(close)>(dlsym(sdl2, "SDL_JoystickClose"));
        button = reinterpret_cast<decltype(button)>(dlsym(sdl2, "SDL_JoystickSetVirtualButton"));
        axis = reinterpret_cast<decltype(axis)>(dlsym(sdl2, "SDL_JoystickSetVirtualAxis"));
        dlclose(sdl2);
        return attach && detach && open && close && button && axis;
    }
};
constexpr int kGameControllerType = 1;                   // SDL_JOYSTICK_TYPE_GAMECONTROLLER
constexpr int kButtonA = 0, kButtonB = 1, kButtonStart = 6;  // the controller layout

// Every event the game takes in `ms` milliseconds of looking.
std::vector<GameEvent> take(int ms) {
    std::vector<GameEvent> got;
    for (int t = 0; t < ms; t += 10) {
        GameEvent ev;
        while (plat_poll(&ev)) got.push_back(ev);
        SDL_Delay(10);
    }
    return got;
}

int keys(const std::vector<GameEvent> &evs, GameKey k) {
    int n = 0;
    for (const GameEvent &e : evs) n += e.type == GameEvent::KEY && e.key == k;
    return n;
}

TEST(GamepadPlugging, AControllerComesAndGoesWhileTheGameRuns) {
    // The dummy window never has the keyboard, and SDL drops the input of a
    // game in the background unless told otherwise.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    prepare_presentation();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    ASSERT_NE(SDL_SetVideoMode(640, 480, 32, 0), nullptr);
    set_window_platform(nullptr);
    plat_clear_end_request();
    Virtual v;
    ASSERT_TRUE(v.load());

    EXPECT_TRUE(take(50).empty());  // the game opens its controllers: none yet
    EXPECT_EQ(SDL_NumJoysticks(), 0);

    // Plugged in: within a second the game has opened it.
    int device = v.attach(kGameControllerType, 6, 15, 0);
    ASSERT_GE(device, 0);
    take(1200);
    EXPECT_EQ(SDL_NumJoysticks(), 1);
    void *pad = v.open(device);
    ASSERT_NE(pad, nullptr);
    v.button(pad, kButtonA, 1);
    EXPECT_EQ(keys(take(60), GameKey::ACCEPT), 1);
    v.axis(pad, 0, -30000);
    EXPECT_EQ(keys(take(60), GameKey::LEFT), 1);

    // Pulled out with A held and the stick to the left: nothing follows.
    v.close(pad);
    v.detach(device);
    std::vector<GameEvent> after = take(1200);
    for (const GameEvent &e : after) EXPECT_NE(e.type, GameEvent::KEY) << "key " << int(e.key);
    EXPECT_EQ(SDL_NumJoysticks(), 0);

    // The keyboard goes on as ever.
    SDL_Event p;
    memset(&p, 0, sizeof p);
    p.type = SDL_KEYDOWN;
    p.key.keysym.sym = SDLK_p;
    SDL_PushEvent(&p);
    EXPECT_EQ(keys(take(30), GameKey::PAUSE), 1);

    // Plugged in again, a fresh controller with nothing held from before.
    device = v.attach(kGameControllerType, 6, 15, 0);
    take(1200);
    EXPECT_EQ(SDL_NumJoysticks(), 1);
    pad = v.open(device);
    v.button(pad, kButtonB, 1);
    v.button(pad, kButtonStart, 1);
    std::vector<GameEvent> again = take(60);
    EXPECT_EQ(keys(again, GameKey::N), 1);
    EXPECT_EQ(keys(again, GameKey::PAUSE), 1);
    v.close(pad);
    v.detach(device);
    take(30);
    SDL_Quit();
}

}  // namespace
