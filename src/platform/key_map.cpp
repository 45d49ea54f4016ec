#include "platform/key_map.h"
#include "tables/tr.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <cstring>

namespace keys {

const ActionRow kActions[ACTION_COUNT] = {
    // TRANSLATORS: the actions as the options screen lists them, at most 158 px in the bold 12 px font
    // N starts a game on the title too: it holds "start a game" with "no".
    {START, "start", NC_("action", "start a game"), {SDLK_RETURN, SDLK_n}, {PAD_A, PAD_B}},
    {WALK_LEFT, "walk_left", NC_("action", "walk left"), {SDLK_LEFT, 0}, {PAD_DPAD_LEFT, PAD_STICK_LEFT}},
    {WALK_RIGHT, "walk_right", NC_("action", "walk right"), {SDLK_RIGHT, 0}, {PAD_DPAD_RIGHT, PAD_STICK_RIGHT}},
    {USE_DOOR, "use_door", NC_("action", "use a door, stop"), {SDLK_UP, 0}, {PAD_DPAD_UP, PAD_STICK_UP}},
    {PICK_UP, "pick_up", NC_("action", "pick up, stop"), {SDLK_DOWN, 0}, {PAD_DPAD_DOWN, PAD_STICK_DOWN}},
    {YES, "yes", NC_("action", "yes (buy)"), {SDLK_y, 0}, {PAD_A, PAD_NONE}},
    {NO, "no", NC_("action", "no"), {SDLK_n, 0}, {PAD_B, PAD_NONE}},
    {CLOSE, "close", NC_("action", "close a window"), {SDLK_ESCAPE, 0}, {PAD_NONE, PAD_NONE}},
    {PAUSE, "pause", NC_("action", "pause"), {SDLK_p, 0}, {PAD_START, PAD_NONE}},
    {HELP, "help", NC_("action", "help card"), {SDLK_F1, 0}, {PAD_NONE, PAD_NONE}},
    {CONTINUE, "continue", NC_("action", "continue a kept game"), {SDLK_c, 0}, {PAD_X, PAD_NONE}},
    {FULLSCREEN, "fullscreen", NC_("action", "fullscreen"), {SDLK_F11, 0}, {PAD_NONE, PAD_NONE}},
    {QUIT, "quit", NC_("action", "quit"), {SDLK_ESCAPE, 0}, {PAD_NONE, PAD_NONE}},
    {MAP, "map", NC_("action", "the map"), {SDLK_m, 0}, {PAD_Y, PAD_NONE}},
};

namespace {

constexpr uint32_t bit(Action a) { return 1u << a; }

// The game's keys and the actions each one means (platform/game_event.h).
struct Meaning {
    GameKey key;
    uint32_t actions;
};
const Meaning kMeanings[] = {
    {GameKey::RETURN, bit(START)},
    {GameKey::N, bit(START) | bit(NO)},
    {GameKey::ACCEPT, bit(START) | bit(YES)},
    {GameKey::Y, bit(YES)},
    {GameKey::SAY_NO, bit(NO)},
    {GameKey::ESCAPE, bit(CLOSE) | bit(QUIT)},
    {GameKey::CLOSE_WINDOW, bit(CLOSE)},
    {GameKey::QUIT, bit(QUIT)},
    {GameKey::LEFT, bit(WALK_LEFT)},
    {GameKey::RIGHT, bit(WALK_RIGHT)},
    {GameKey::UP, bit(USE_DOOR)},
    {GameKey::DOWN, bit(PICK_UP)},
    {GameKey::PAUSE, bit(PAUSE)},
    {GameKey::HELP, bit(HELP)},
    {GameKey::CONTINUE, bit(CONTINUE)},
    {GameKey::MAP, bit(MAP)},
};

// The pairs that one key may serve together.
bool may_share(Action a, Action b) {
    uint32_t both = bit(a) | bit(b);
    return both == (bit(START) | bit(YES)) || both == (bit(START) | bit(NO)) || both == (bit(CLOSE) | bit(QUIT));
}

struct KeyName {
    int key;
    const char *name;
};
// The keys' names as the settings file writes them; the player reads them
// in his language (key_name, pad_name).
// TRANSLATORS: the keys' names on the help card and the options screen; short
const KeyName kKeyNames[] = {
    {SDLK_LEFT, NC_("key", "Left")},         {SDLK_RIGHT, NC_("key", "Right")},      {SDLK_UP, NC_("key", "Up")},
    {SDLK_DOWN, NC_("key", "Down")},         {SDLK_RETURN, "Enter"},     {SDLK_ESCAPE, "Esc"},
    {SDLK_SPACE, NC_("key", "Space")},       {SDLK_TAB, "Tab"},          {SDLK_BACKSPACE, NC_("key", "Backspace")},
    {SDLK_INSERT, NC_("key", "Insert")},     {SDLK_DELETE, NC_("key", "Delete")},    {SDLK_HOME, NC_("key", "Home")},
    {SDLK_END, NC_("key", "End")},           {SDLK_PAGEUP, NC_("key", "Page Up")},   {SDLK_PAGEDOWN, NC_("key", "Page Down")},
    {SDLK_F1, "F1"},             {SDLK_F2, "F2"},            {SDLK_F3, "F3"},
    {SDLK_F4, "F4"},             {SDLK_F5, "F5"},            {SDLK_F6, "F6"},
    {SDLK_F7, "F7"},             {SDLK_F8, "F8"},            {SDLK_F9, "F9"},
    {SDLK_F10, "F10"},           {SDLK_F11, "F11"},          {SDLK_F12, "F12"},
    {SDLK_KP_ENTER, NC_("key", "Keypad Enter")},
    {SDLK_LSHIFT, NC_("key", "Left Shift")}, {SDLK_RSHIFT, NC_("key", "Right Shift")}, {SDLK_LCTRL, NC_("key", "Left Ctrl")},
    {SDLK_RCTRL, NC_("key", "Right Ctrl")},  {SDLK_LALT, NC_("key", "Left Alt")},    {SDLK_RALT, NC_("key", "Right Alt")},
    {SDLK_COMMA, ","},           {SDLK_PERIOD, "."},         {SDLK_SLASH, "/"},
    {SDLK_SEMICOLON, ";"},       {SDLK_QUOTE, "'"},          {SDLK_MINUS, "-"},
    {SDLK_EQUALS, "="},          {SDLK_LEFTBRACKET, "["},    {SDLK_RIGHTBRACKET, "]"},
    {SDLK_BACKSLASH, "\\"},      {SDLK_BACKQUOTE, "`"},
};

// TRANSLATORS: a game controller's buttons and sticks, on the help card; short
const char *const kPadNames[PAD_INPUT_COUNT] = {
    "",         "A",          "B",         "X",         "Y",          "Back",       "Guide",
    "Start",    NC_("pad", "left stick press"), NC_("pad", "right stick press"), "LB",      "RB",         NC_("pad", "D-pad up"),
    NC_("pad", "D-pad down"), NC_("pad", "D-pad left"), NC_("pad", "D-pad right"), NC_("pad", "stick up"), NC_("pad", "stick down"), NC_("pad", "stick left"), NC_("pad", "stick right"),
};

bool same_name(const std::string &a, const char *b) {
    if (a.size() != strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (tolower(static_cast<unsigned char>(a[i])) != tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

Bindings g_in_use = default_bindings();

template <typename T>
uint32_t actions_of(const T (&slots)[ACTION_COUNT][SLOTS], T input);

// Every key (input) serves a set of actions that a key of the game means,
// and the fullscreen key serves nothing else.
template <typename T>
bool consistent_slots(const T (&slots)[ACTION_COUNT][SLOTS]) {
    for (int a = 0; a < ACTION_COUNT; ++a)
        for (int s = 0; s < SLOTS; ++s) {
            T k = slots[a][s];
            if (k == T()) continue;
            uint32_t set = actions_of(slots, k);
            if (set & bit(FULLSCREEN) ? set != bit(FULLSCREEN) : game_key_of_actions(set) == GameKey::OTHER)
                return false;
        }
    return true;
}

// The actions an input serves, a bit each.
template <typename T>
uint32_t actions_of(const T (&slots)[ACTION_COUNT][SLOTS], T input) {
    uint32_t set = 0;
    if (input == T()) return 0;
    for (int a = 0; a < ACTION_COUNT; ++a)
        for (int s = 0; s < SLOTS; ++s)
            if (slots[a][s] == input) set |= 1u << a;
    return set;
}

// A reason for the player: the key's name and the action's, in his language.
std::string said(const char *format, const std::string &key, const char *action) {
    char text[256];
    snprintf(text, sizeof text, format, key.c_str(), trc("action", action));
    return text;
}

template <typename T>
bool bind(T (&slots)[ACTION_COUNT][SLOTS], Action a, int slot, T input, std::string &why,
          std::string (*name)(T)) {
    if (slot < 0 || slot >= SLOTS) return false;
    T before = slots[a][slot];
    if (input == before) return true;
    T next[ACTION_COUNT][SLOTS];
    memcpy(next, slots, sizeof next);
    // Another action that holds the key and may not share it takes this
    // slot's old key in its place (or none, when it has that one already).
    for (int o = 0; o < ACTION_COUNT; ++o) {
        if (o == a) continue;
        for (int s = 0; s < SLOTS; ++s) {
            if (slots[o][s] != input || may_share(a, static_cast<Action>(o))) continue;
            bool has_before = false;
            for (int t = 0; t < SLOTS; ++t) has_before |= before != T() && slots[o][t] == before;
            next[o][s] = has_before ? T() : before;
            bool left = false;
            for (int t = 0; t < SLOTS; ++t) left |= next[o][t] != T();
            if (!left) {
                // TRANSLATORS: options screen, after "Not set: ": the key, then the action it alone does
                why = said(tr("%s is the only key of \"%s\""), name(input), kActions[o].label);
                return false;
            }
        }
    }
    next[a][slot] = input;
    for (int s = 0; s < SLOTS; ++s)  // the same key twice in one row is one key
        if (s != slot && next[a][s] == input) next[a][s] = T();
    if (!consistent_slots(next)) {
        // TRANSLATORS: options screen, after "Not set: ": the key that would go to the action's place
        why = said(tr("%s cannot serve \"%s\"'s place"), name(before), kActions[a].label);
        return false;
    }
    memcpy(slots, next, sizeof next);
    return true;
}

std::string key_text(int k) { return trc("key", key_name_of(k).c_str()); }
std::string pad_text(PadInput p) { return trc("pad", pad_name_of(p).c_str()); }

}  // namespace

bool Bindings::operator==(const Bindings &o) const {
    return memcmp(key, o.key, sizeof key) == 0 && memcmp(pad, o.pad, sizeof pad) == 0;
}

Bindings default_bindings() {
    Bindings b;
    for (int a = 0; a < ACTION_COUNT; ++a)
        for (int s = 0; s < SLOTS; ++s) {
            b.key[a][s] = kActions[a].keys[s];
            b.pad[a][s] = kActions[a].pad[s];
        }
    // "no" holds N, which "start a game" holds with it; A and B the same way.
    return b;
}

const Bindings &bindings() { return g_in_use; }
void use_bindings(const Bindings &b) { g_in_use = b; }

GameKey game_key_of_actions(uint32_t actions) {
    for (const Meaning &m : kMeanings)
        if (m.actions == actions) return m.key;
    return GameKey::OTHER;
}

GameKey game_key_of_ids(const std::string &ids) {
    uint32_t set = 0;
    size_t at = 0;
    while (at < ids.size()) {
        size_t end = ids.find(' ', at);
        if (end == std::string::npos) end = ids.size();
        if (end > at) {
            Action a = action_of_id(ids.substr(at, end - at));
            if (a == ACTION_COUNT) return GameKey::OTHER;
            set |= bit(a);
        }
        at = end + 1;
    }
    return game_key_of_actions(set);
}

GameKey game_key_of_key(int sdl_key) { return game_key_of_actions(actions_of(g_in_use.key, sdl_key)); }
GameKey game_key_of_pad(PadInput input) { return game_key_of_actions(actions_of(g_in_use.pad, input)); }
bool is_fullscreen_key(int sdl_key) { return (actions_of(g_in_use.key, sdl_key) & bit(FULLSCREEN)) != 0; }
bool is_fullscreen_pad(PadInput input) { return (actions_of(g_in_use.pad, input) & bit(FULLSCREEN)) != 0; }

std::string key_name_of(int sdl_key) {
    if (sdl_key == 0) return "";
    for (const KeyName &k : kKeyNames)
        if (k.key == sdl_key) return k.name;
    if ((sdl_key >= 'a' && sdl_key <= 'z') || (sdl_key >= '0' && sdl_key <= '9'))
        return std::string(1, static_cast<char>(toupper(sdl_key)));
    const char *sdl = SDL_GetKeyName(static_cast<SDLKey>(sdl_key));
    if (sdl && sdl[0] && strcmp(sdl, "unknown key") != 0) {
        std::string n = sdl;
        n[0] = static_cast<char>(toupper(static_cast<unsigned char>(n[0])));
        return n;
    }
    return "key " + std::to_string(sdl_key);
}

int key_of_name(const std::string &name) {
    if (name.empty()) return 0;
    for (const KeyName &k : kKeyNames)
        if (same_name(name, k.name)) return k.key;
    if (name.size() == 1 && isalnum(static_cast<unsigned char>(name[0])))
        return tolower(static_cast<unsigned char>(name[0]));
    if (name.compare(0, 4, "key ") == 0) {
        int k = atoi(name.c_str() + 4);
        return k > 0 ? k : 0;
    }
    // The names SDL itself gives the other keys.
    for (int k = 1; k < 512; ++k) {
        const char *sdl = SDL_GetKeyName(static_cast<SDLKey>(k));
        if (sdl && same_name(name, sdl)) return k;
    }
    return 0;
}

std::string pad_name_of(PadInput input) { return input < PAD_INPUT_COUNT ? kPadNames[input] : ""; }

PadInput pad_of_name(const std::string &name) {
    if (name.empty()) return PAD_NONE;
    for (int i = 1; i < PAD_INPUT_COUNT; ++i)
        if (same_name(name, kPadNames[i])) return static_cast<PadInput>(i);
    return PAD_NONE;
}

std::string key_name(Action a, bool first_only) {
    std::string out;
    for (int s = 0; s < SLOTS; ++s) {
        int k = g_in_use.key[a][s];
        if (!k) continue;
        if (first_only && !out.empty()) break;
        // TRANSLATORS: between two keys that do the same ("Enter or N")
        if (!out.empty()) out += tr(" or ");
        out += trc("key", key_name_of(k).c_str());
    }
    return out;
}

std::string pad_name(Action a, bool first_only) {
    std::string out;
    for (int s = 0; s < SLOTS; ++s) {
        PadInput p = g_in_use.pad[a][s];
        if (!p) continue;
        if (first_only && !out.empty()) break;
        if (!out.empty()) out += tr(" or ");
        out += trc("pad", pad_name_of(p).c_str());
    }
    return out;
}

Action action_of_id(const std::string &id) {
    for (const ActionRow &r : kActions)
        if (id == r.id) return r.action;
    return ACTION_COUNT;
}

bool bind_key(Bindings &b, Action a, int slot, int sdl_key, std::string &why) {
    return bind(b.key, a, slot, sdl_key, why, key_text);
}
bool bind_pad(Bindings &b, Action a, int slot, PadInput input, std::string &why) {
    return bind(b.pad, a, slot, input, why, pad_text);
}

bool consistent(const Bindings &b) { return consistent_slots(b.key) && consistent_slots(b.pad); }

}  // namespace keys
