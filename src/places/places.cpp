#include "places/places.h"

#include "city/doors.h"
#include "city/metro.h"
#include "places/handlers.h"

namespace {

void run_door(GameState &g, int door) {
    switch (door) {
    case DOOR_SOUP_KITCHEN: soup_kitchen(g); break;
    case DOOR_TICKET_BOOTH: ticket_booth(g); break;
    case DOOR_STORE: store(g); break;
    case DOOR_PAWN_SHOP: pawn_shop(g); break;
    case DOOR_JUNKYARD: junkyard(g); break;
    case DOOR_MEAT_PACKING: meat_packing(g); break;
    case DOOR_LUNCH: lunch(g); break;
    case DOOR_WINE_STORE: wine_store(g); break;
    case DOOR_HOTEL: hotel(g); break;
    case DOOR_TO_KORSO: route_map_box(g, CITY_KORSO); break;
    case DOOR_BARBER: barber(g); break;
    case DOOR_TO_KONTULA: route_map_box(g, CITY_KONTULA); break;
    case DOOR_PACKAGE_STORE: package_store(g); break;
    case DOOR_SNACK: snack_stand(g); break;
    case DOOR_CHEZ_FRANCOIS: chez_francois(g); break;
    case DOOR_HI_TEST: hi_test(g); break;
    case DOOR_BAR: bar(g); break;
    case DOOR_CF_EMPLOYEES: cf_employees(g); break;
    case DOOR_APARTMENT: rented_home(g, 1, 20); break;
    case DOOR_OK_ROOMS: rented_home(g, 2, 10); break;
    case DOOR_TO_ESPOO: route_map_box(g, CITY_ESPOO); break;
    case DOOR_HIGH_SCHOOL: high_school(g); break;
    case DOOR_COLLEGE: college(g); break;
    case DOOR_TO_KULOSAARI: route_map_box(g, CITY_KULOSAARI); break;
    case DOOR_CITY_INDUSTRIES: city_industries(g); break;
    case DOOR_LOFT: rented_home(g, 3, 40); break;
    case DOOR_EXECUTIVE_TOWERS: executive_towers(g); break;
    case DOOR_MUTUAL_FUNDS: mutual_funds(g); break;
    case DOOR_PARK_BENCH: park_bench(g); break;
    default: break;  // the jail door, this station's own box and no door lead nowhere
    }
}

}  // namespace

void door_phase(GameState &g) {
    int door = door_check(static_cast<int>(g.player_right), static_cast<int>(g.player_left), g.anim_frame,
                          g.city);
    if (g.face_timer == 12) run_door(g, door);
}
