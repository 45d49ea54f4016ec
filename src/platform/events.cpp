// The window's events as the game names them.
#include "platform/key_map.h"
#include "platform/platform_parts.h"

#include <cstdint>
#include <cstring>

namespace {
pad::State g_pads;  // what the controllers' events told so far

// The touch pad's events: SDL's user events with this code, the game's key
// in data1, down or up in data2.
constexpr int kTouchCode = 0x4b57;

bool is_touch_event(const SDL_Event &ev, GameKey &key, bool &down) {
    if (ev.type != SDL_USEREVENT || ev.user.code != kTouchCode) return false;
    key = static_cast<GameKey>(reinterpret_cast<intptr_t>(ev.user.data1));
    down = ev.user.data2 != nullptr;
    return true;
}
}  // namespace

SDL_Event touch_event(GameKey key, bool down) {
    SDL_Event ev;
    memset(&ev, 0, sizeof ev);
    ev.type = SDL_USEREVENT;
    ev.user.code = kTouchCode;
    ev.user.data1 = reinterpret_cast<void *>(static_cast<intptr_t>(key));
    ev.user.data2 = reinterpret_cast<void *>(static_cast<intptr_t>(down ? 1 : 0));
    return ev;
}

GameKey plat_touch(const char *actions, bool down) {
    GameKey key = keys::game_key_of_ids(actions ? actions : "");
    if (key == GameKey::OTHER) return key;
    SDL_Event ev = touch_event(key, down);
    SDL_PushEvent(&ev);
    return key;
}

pad::State &window_pads() { return g_pads; }

bool is_window_key(const SDL_Event &ev) {
    if (ev.type != SDL_KEYDOWN) return false;
    SDLKey key = ev.key.keysym.sym;
    if (keys::is_fullscreen_key(key)) return true;
    return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (ev.key.keysym.mod & KMOD_ALT) != 0;
}

int next_window_event(GameEvent &out) {
    WindowPlatform &w = window_platform();
    SDL_Event ev;
    while (w.poll_event(&ev)) {
#if SDL_VERSION_ATLEAST(2, 0, 0)
        // SDL 1.2 sends a held key once; SDL 2 sends it again and again.
        if (ev.type == SDL_KEYDOWN && ev.key.repeat) continue;
#endif
        if (is_window_key(ev)) {
            w.toggle_fullscreen();
            continue;
        }
        if (pad::is_pad_event(ev)) {
            bool got = pad::event_of(ev, g_pads, out);
            if (g_pads.fullscreen_asked) {
                g_pads.fullscreen_asked = false;
                w.toggle_fullscreen();
            }
            if (!got) continue;
            return 1;
        }
        out = game_event_of(ev);
        return 1;
    }
    return 0;
}

GameEvent game_event_of(const SDL_Event &ev) {
    GameEvent out;
    if (ev.type == SDL_QUIT) {
        out.type = GameEvent::CLOSE;
        return out;
    }
#if SDL_VERSION_ATLEAST(2, 0, 0)
    // SDL2 (the browser): the page lost the keyboard or was hidden.
    if (ev.type == SDL_WINDOWEVENT &&
        (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST || ev.window.event == SDL_WINDOWEVENT_HIDDEN ||
         ev.window.event == SDL_WINDOWEVENT_MINIMIZED)) {
#else
    if (ev.type == SDL_ACTIVEEVENT && ev.active.gain == 0 &&
        (ev.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) != 0) {
#endif
        out.type = GameEvent::KEY;
        out.key = GameKey::FOCUS_LOST;
        return out;
    }
    GameKey touched;
    bool down;
    if (is_touch_event(ev, touched, down)) {
        if (down) {  // (let go: nothing but the queue not empty, as a key let go)
            out.type = GameEvent::KEY;
            out.key = touched;
        }
        return out;
    }
    if (ev.type != SDL_KEYDOWN) return out;
    out.type = GameEvent::KEY;
    // The player's keys (platform/key_map.h).
    out.key = keys::game_key_of_key(ev.key.keysym.sym);
    return out;
}

SDL_Event focus_lost_event() {
    SDL_Event ev;
    memset(&ev, 0, sizeof ev);
#if SDL_VERSION_ATLEAST(2, 0, 0)
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
#else
    ev.type = SDL_ACTIVEEVENT;
    ev.active.gain = 0;
    ev.active.state = SDL_APPINPUTFOCUS;
#endif
    return ev;
}

int plat_poll_raw(RawInput &out) {
    WindowPlatform &w = window_platform();
    pad::State &pads = g_pads;
    SDL_Event ev;
    while (w.poll_event(&ev)) {
        out = RawInput();
#if SDL_VERSION_ATLEAST(2, 0, 0)
        if (ev.type == SDL_KEYDOWN && ev.key.repeat) continue;
#endif
        if (ev.type == SDL_QUIT) {
            plat_request_end();
            out.type = RawInput::CLOSE;
            return 1;
        }
        if (pad::is_pad_event(ev)) {
            pads.last_input = 0;
            GameEvent got;
            bool pressed = pad::event_of(ev, pads, got);
            if (got.type == GameEvent::CLOSE && pressed) {  // Back and Start together
                out.type = RawInput::OTHER;
                return 1;
            }
            if (!pads.last_input) continue;  // a release, a stick at rest
            pads.fullscreen_asked = false;
            out.type = RawInput::PAD;
            out.pad = static_cast<keys::PadInput>(pads.last_input);
            return 1;
        }
        GameKey touched;
        bool down;
        if (is_touch_event(ev, touched, down)) {
            if (!down) continue;
            out.type = RawInput::TOUCH;
            out.touched = touched;
            return 1;
        }
        if (ev.type != SDL_KEYDOWN) continue;
        out.type = RawInput::KEY;
        out.key = ev.key.keysym.sym;
        out.alt = (ev.key.keysym.mod & KMOD_ALT) != 0;
        return 1;
    }
    return 0;
}

void plat_toggle_fullscreen() { window_platform().toggle_fullscreen(); }
