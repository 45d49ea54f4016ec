// The one street character at a time, and the drinking companion of the
// Kontula park.
//
// The walker's x is a street x from phase 19 of one pass to phase 7 of the
// next, and a screen x from phase 7 to phase 19 while it walks. Its entry and
// exit at the left edge of the window rest on the clipping rule (shell/clip.h):
// when it is drawn, walker_rect becomes what the rule leaves of its frame on
// the window, so that with a negative screen x its x becomes 0 and its width
// the visible width.
#include "encounters/walker.h"

#include "tables/city_tables.h"
#include "city/metro.h"
#include "shell/assets.h"
#include "tables/random.h"
#include "street/player.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kWaitLeftX = -200;       // street x where a left-side walker waits, and where an arrest leaves one
constexpr int kWalkSpeed = 150;
constexpr int kRunBackSpeed = -200;
constexpr int kSlideStart = 50;
constexpr int kCompanionStreetX = 6860;

bool enters_from_left(const PlayState &g) { return g.walker_side > 5; }

bool taxman_allowed(const PlayState &g) { return g.city == CITY_ESPOO || g.city == CITY_KULOSAARI; }

// Each kind's picture, by WalkerKind.
constexpr PictureId kKindPicture[WALKER_KIND_COUNT] = {
    PIC_BRIEFCASE, PIC_ROBBER, PIC_LADY, PIC_POLICE, PIC_BRIEFCASE2, PIC_BRIEFCASE3, PIC_BRIEFCASE4, PIC_BRIEFCASE5,
    PIC_TAXMAN,
};

SDL_Surface *kind_image(const Pictures &g, int kind) {
    return kind >= 0 && kind < WALKER_KIND_COUNT ? g.picture[kKindPicture[kind]] : nullptr;
}

// The lady and every briefcase man are cut with the first briefcase man's table.
const SpriteSheet &kind_sheet(const Pictures &g, int kind) {
    switch (kind) {
    case ROBBER: return g.robber_sheet;
    case POLICE: return g.police_sheet;
    case TAX_MAN: return g.taxman_sheet;
    default: return g.briefcase_sheet;
    }
}

int kind_frame_width(int kind) {
    switch (kind) {
    case ROBBER: return ROBBER_FRAME_W;
    case POLICE: return POLICE_FRAME_W;
    case TAX_MAN: return TAXMAN_FRAME_W;
    default: return BRIEFCASE_FRAME_W;
    }
}

void set_kind_flags(PlayState &g, int kind) {
    g.walker_is_robber = kind == ROBBER ? 1 : 0;
    g.walker_is_police = kind == POLICE ? 1 : 0;
    g.walker_is_taxman = kind == TAX_MAN ? 1 : 0;
}

// A frame left by the previous walker may lie beyond this kind's sheet (a
// robber running back uses 4 to 7): fold it onto the same direction of a
// four-frame sheet.
int frame_for_sheet(int frame, int count) {
    if (count <= 0) return -1;
    if (frame >= 0 && frame < count) return frame;
    int span = count >= 4 ? 4 : count;
    int f = frame % span;
    return f < 0 ? f + span : f;
}

// What drawing the walker showed: the frame drawn (folded onto his sheet;
// -1 for none) and the rectangle it covers on the window. Nothing is drawn
// for a tax man on a street that has none.
struct WalkerDrawn {
    bool shown = false;
    int frame = -1;
    SDL_Rect at = {0, 0, 0, 0};
};

WalkerDrawn draw_walker(const PlayState &play, const Pictures &pics) {
    int kind = play.walker_kind;
    const std::vector<SDL_Rect> &frames = kind_sheet(pics, kind).frames;
    int frame = frame_for_sheet(play.walker_frame, static_cast<int>(frames.size()));
    SDL_Surface *image = kind_image(pics, kind);
    // Its frame, cut to its picture; a walker whose picture is missing still
    // comes in and goes out over the edges like the others.
    SDL_Rect part = frame >= 0 ? frames[frame]
                               : SDL_Rect{0, 0, static_cast<Uint16>(kind_frame_width(kind)), play.walker_rect.h};
    Clipped on_window = clip_on_window(frame >= 0 ? image : nullptr, &part, play.walker_rect.x, play.walker_rect.y);
    if (image && frame >= 0) draw_image(image, &part, pics.screen, play.walker_rect.x, play.walker_rect.y);
    return WalkerDrawn{true, frame, drawn_rect(on_window)};
}

// Frame for the next draw; on ticks other than 4, 8 and 16 it stays.
void choose_frame(PlayState &g) {
    bool first_step = g.tick == 4 || g.tick == 8;
    if (!first_step && g.tick != 16) return;
    int step = first_step ? 0 : 1;
    int base;
    if (enters_from_left(g)) {
        base = g.walker_turned == 0 ? 0 : (g.walker_is_robber ? 6 : 2);
    } else {
        base = g.walker_turned == 0 ? 2 : (g.walker_is_robber ? 4 : 0);
    }
    g.walker_frame = base + step;
}

void turn_back(GameState &g) {
    g.walker_speed = kRunBackSpeed;
    g.walker_turned = 1;
}

void arrest(GameState &g) {
    g.anim_frame = FRAME_LEFT_STRIDE_PLAIN;
    g.moving = 0;
    g.speed_x = 0;
    g.walker_rect.x = static_cast<Sint16>(kWaitLeftX);
    g.energy += 3;
    g.energy_dirty = 1;
    note_event(g, EVENT_ARRESTED);
    if (g.city != CITY_KONTULA) {
        load_city(g, CITY_KONTULA, JAIL_DOOR_X);  // one second of black comes with the city
    } else {
        g.player_x = static_cast<int16_t>(JAIL_DOOR_X);
        ask_black_second(g);
    }
}

void setoff_from_left(GameState &g, int r) {
    int d = g.walker_rect.x - g.camera_x;
    if (r == 50 && d <= -200) {
        g.walker_active = 1;
        g.walker_slide = kSlideStart;
        g.walker_side_rolled = 0;
        g.walker_edge_passes = 0;
    } else if (d > 639 || d <= -100) {
        if (g.walker_side_rolled == 0) {
            g.walker_side = game_rand() % 10;
            g.walker_side_rolled = 1;
        }
        g.walker_rect.x = static_cast<Sint16>(kWaitLeftX);
        g.walker_active = 0;
        g.walker_kind = game_rand() % WALKER_KIND_COUNT;
        g.walker_hostility = game_rand() % 10;
        g.walker_edge_passes = 0;
    } else if (d == 0 && g.walker_turned == 1) {
        g.walker_rect.x = static_cast<Sint16>(g.walker_rect.x - 1000);
        g.walker_active = 0;
        g.walker_turned = 0;
        g.walker_speed = kWalkSpeed;
    } else if (g.walker_slide > 0) {
        g.walker_slide -= 2;
    } else {
        g.walker_slide = 0;
    }
}

void setoff_from_right(GameState &g, int r) {
    int d = g.walker_rect.x - g.camera_x - 640;
    if (r == 50 && d >= -640 && d <= 439) {
        g.walker_active = 1;
        g.walker_push = 0;
        g.walker_side_rolled = 0;
        g.walker_edge_passes = 0;
    } else if (d <= -700 || d > 640) {
        g.walker_active = 0;
        g.walker_rect.x = static_cast<Sint16>(g.camera_x + 640 + (g.speed_x == WALK_RIGHT_SPEED ? 410 : 0));
        g.walker_kind = game_rand() % WALKER_KIND_COUNT;
        g.walker_hostility = game_rand() % 10;
        if (g.walker_side_rolled == 0) {
            g.walker_side = game_rand() % 10;
            g.walker_side_rolled = 1;
        }
        g.walker_edge_passes = 0;
    } else if (d >= 0 && g.walker_turned == 1) {
        g.walker_active = 0;
        g.walker_rect.x = static_cast<Sint16>(g.camera_x + 1050);
        g.walker_turned = 0;
        g.walker_speed = kWalkSpeed;
        g.walker_kind = game_rand() % WALKER_KIND_COUNT;
        g.walker_edge_passes = 0;
    } else {
        // Out over the left edge. A long pass carries the walker past it; with
        // short passes the clipping would hold it at x 0 for ever, so once it
        // has been held there for a pass the push starts anyway.
        float ahead = static_cast<float>(g.walker_rect.x - g.camera_x) -
                      static_cast<float>(g.walker_speed) * g.frame_dt;
        if ((ahead < -4.0f || g.walker_edge_passes > 0) && g.walker_push > WALKER_PUSH_MIN) g.walker_push -= 4;
    }
}

}  // namespace

void walker_setoff_phase(GameState &g) {
    int r = game_rand() % 51;
    if (enters_from_left(g)) {
        setoff_from_left(g, r);
    } else {
        setoff_from_right(g, r);
    }
}

void walker_move_phase(GameState &g) {
    if (g.walker_active != 1) return;
    float x = static_cast<float>(g.walker_rect.x - g.camera_x);
    float step = static_cast<float>(g.walker_speed) * g.frame_dt;
    x = enters_from_left(g) ? x + step : x - step + 1.0f;
    g.walker_rect.x = static_cast<Sint16>(static_cast<int>(x));
}

namespace {

// What drawing the walker does to play, in one place: the frame he was drawn
// in is his frame; his rectangle is what the clipping rule left of it on the
// window (so that a walker coming in over the left edge is held at x 0); his
// kind's flags follow his kind; a right-side walker held at that edge counts
// the passes; a tax man on a street without tax men is a robber from now on
// (and is not drawn in this pass); and the frame for the next draw is chosen.
void walker_drawn(PlayState &play, const WalkerDrawn &drawn) {
    if (!drawn.shown) {
        play.walker_kind = ROBBER;
    } else {
        int before = play.walker_rect.x;
        if (drawn.frame >= 0) play.walker_frame = drawn.frame;
        play.walker_rect = drawn.at;
        set_kind_flags(play, play.walker_kind);
        bool held_at_edge = !enters_from_left(play) && before < 0 && play.walker_rect.x == 0;
        play.walker_edge_passes = held_at_edge ? std::min(play.walker_edge_passes + 1, WALKER_EDGE_PASSES_MAX) : 0;
    }
    choose_frame(play);
}

bool companion_out(const PlayState &play) {
    return play.day_number % 2 == 0 && play.city == CITY_KONTULA && play.hour <= 6;
}

// The companion beside the park bench; his rectangle as the pickups' are
// kept: where he stands this pass, cut to the window where he is drawn.
SDL_Rect draw_companion(const PlayState &play, const Pictures &pics) {
    SDL_Rect at = play.companion_rect;
    at.x = static_cast<Sint16>(kCompanionStreetX - play.street_length + play.item_offset);
    return draw_covering(pics.picture[PIC_COMPANION], &pics.full_rect, pics.screen, at);
}

}  // namespace

void companion_phase(GameState &g) {
    if (!companion_out(g)) return;
    g.companion_rect = draw_companion(g, g);  // kept on purpose: the drawn rectangle is play
}

void walker_draw_phase(GameState &g) {
    if (g.walker_active != 1) return;
    WalkerDrawn drawn;
    if (g.walker_kind != TAX_MAN || taxman_allowed(g)) drawn = draw_walker(g, g);
    walker_drawn(g, drawn);  // kept on purpose: what the drawing does to play
}

void walker_to_street_phase(GameState &g) {
    if (g.walker_active != 1) return;
    int x = enters_from_left(g) ? g.walker_rect.x - g.walker_slide + g.camera_x
                                : g.walker_rect.x + g.camera_x + g.walker_push;
    g.walker_rect.x = static_cast<Sint16>(x);
}

void walker_meet_phase(GameState &g) {
    // Only a walker out on the street meets the player; one waiting unseen
    // beyond the window does not.
    if (g.walker_active != 1) return;
    if (g.player_left < g.walker_right && g.walker_left < g.player_right) {
        if (g.walker_is_robber == 1) {
            turn_back(g);
            if (g.bucks > 0) note_event(g, EVENT_ROBBED, g.bucks);
            g.bucks = 0;
            g.bucks_dirty = 1;
        }
        if (g.walker_is_police == 1 && g.days_to_shave <= 0 && g.win_state == 0) arrest(g);
        if (g.walker_is_taxman == 1) {
            if (g.money > 0) note_event(g, EVENT_TAXED, g.money);
            g.money = 0;
            g.money_dirty = 1;
            turn_back(g);
        }
    }
    bool hostile = g.walker_is_robber == 1 || g.walker_is_police == 1 || g.walker_is_taxman == 1;
    if (!hostile || g.walker_hostility <= 3) return;
    int e = static_cast<int16_t>(g.walker_rect.x) - static_cast<int16_t>(g.player_x);
    if (enters_from_left(g) ? (e >= -120 && e <= -100) : (e >= 110 && e <= 130)) turn_back(g);
}
