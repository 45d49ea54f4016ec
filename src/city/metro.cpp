#include "city/metro.h"

#include "tables/city_tables.h"
#include "shell/assets.h"

#include <cstdio>

namespace {

// Where a trip leaves the player, by destination city: in front of the box
// that leads back the way he came (Kulosaari: the "espoo" box).
constexpr int kArrivalX[CITY_COUNT] = {4541, 3751, 2617, 2557};

// The street cannot be drawn or walked without these: stop the game cleanly
// (the loader has said which picture and why).
void missing(GameState &g) {
    g.quit_requested = 1;
    g.exit_code = 1;
}

}  // namespace

bool load_second_sky(GameState &g) {
    free_image(g.sky_night());
    free_image(g.sky_day());
    g.day_sky = PIC_SKY2;
    g.night_sky = PIC_SKY2_NIGHT;
    g.sky_night() = load_image(PIC_SKY2_NIGHT);  // without it only the night sky is left out
    g.sky_day() = load_needed_image(PIC_SKY2);
    if (!g.sky_day()) {
        missing(g);
        return false;
    }
    g.sky_w = static_cast<Uint16>(g.sky_day()->w);
    g.sky_h = static_cast<Uint16>(g.sky_day()->h);
    int half = g.sky_w / 2;
    if (half > 0 && (g.sky_offset < 0 || g.sky_offset >= half)) {
        g.sky_offset = static_cast<int16_t>(((g.sky_offset % half) + half) % half);
    }
    return true;
}

bool load_city(GameState &g, int city_index, int player_x) {
    if (city_index < 0 || city_index >= CITY_COUNT) return false;
    free_image(g.bg_day());
    free_image(g.bg_night());
    ask_black_second(g);
    g.day_street = street_picture(city_index, false);
    g.night_street = street_picture(city_index, true);
    g.bg_day() = load_needed_image(street_picture(city_index, false));
    g.bg_night() = load_needed_image(street_picture(city_index, true));
    if (!g.bg_day()) {
        missing(g);
        return false;
    }
    if (!g.bg_night()) {
        missing(g);
        return false;
    }
    if (!street_wide_enough(g.bg_day(), street_picture(city_index, false))) {
        g.quit_requested = 1;
        g.exit_code = 1;
        return false;
    }
    g.full_rect.w = static_cast<Uint16>(g.bg_day()->w);
    g.full_rect.h = static_cast<Uint16>(g.bg_day()->h);
    g.street_length = g.bg_day()->w;
    key_picture(g, g.day_street);
    key_picture(g, g.night_street);
    if (city_index == CITY_ESPOO && !load_second_sky(g)) return false;
    g.signs_dirty = 1;
    g.player_x = static_cast<int16_t>(player_x);
    g.city = city_index;
    return true;
}

// A box of the route map: the trip uses a single ticket unless the weekly
// ticket runs. It takes no game time, and the player keeps facing the map.
void route_map_box(GameState &g, int destination) {
    if (destination < 0 || destination >= CITY_COUNT) return;
    if (g.metro_tickets <= 0 && g.metro_ticket_days == 0) return;
    bool week_ticket = g.metro_ticket_days != 0;
    if (!week_ticket) {
        g.metro_tickets -= 1;
        g.tickets_dirty = 1;
    }
    if (load_city(g, destination, kArrivalX[destination]))
        note_event(g, EVENT_METRO_RIDE, destination, week_ticket ? 1 : 0);
}
