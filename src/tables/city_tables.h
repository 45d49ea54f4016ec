// The fixed data of the four cities: names, door tables and
// the building-sign texts. Shared by the game and by the art program, which
// draws a door at every door stretch and a sign board under every sign text.
#pragma once

#include "tables/tr.h"

enum CityIndex { CITY_KONTULA = 0, CITY_KORSO = 1, CITY_ESPOO = 2, CITY_KULOSAARI = 3 };
constexpr int CITY_COUNT = 4;

enum DoorId {
    DOOR_NOWHERE = 0,
    DOOR_SOUP_KITCHEN = 1,
    DOOR_TICKET_BOOTH = 2,
    DOOR_STORE = 3,
    DOOR_PAWN_SHOP = 4,
    DOOR_JUNKYARD = 5,
    DOOR_MEAT_PACKING = 6,
    DOOR_LUNCH = 7,
    DOOR_WINE_STORE = 8,
    DOOR_HOTEL = 9,
    DOOR_TO_KORSO = 10,
    DOOR_BARBER = 11,
    DOOR_TO_KONTULA = 12,
    DOOR_PACKAGE_STORE = 13,
    DOOR_SNACK = 14,
    DOOR_CHEZ_FRANCOIS = 15,
    DOOR_HI_TEST = 16,
    DOOR_BAR = 17,
    DOOR_CF_EMPLOYEES = 18,
    DOOR_APARTMENT = 19,
    DOOR_OK_ROOMS = 20,
    DOOR_TO_ESPOO = 21,
    DOOR_HIGH_SCHOOL = 22,
    DOOR_COLLEGE = 23,
    DOOR_TO_KULOSAARI = 24,
    DOOR_CITY_INDUSTRIES = 25,
    DOOR_LOFT = 26,
    DOOR_EXECUTIVE_TOWERS = 27,
    DOOR_MUTUAL_FUNDS = 28,
    DOOR_PARK_BENCH = 253,
    DOOR_THIS_STATION = 254,
    NO_DOOR = 255,
};

// Where the player stands at Kontula's jail door: a first and every new game
// start there, an arrest leaves him there and the rich man's walk begins there.
constexpr int JAIL_DOOR_X = 7900;

// A door is entered through its inner stretch: lo + DOOR_MARGIN to hi - DOOR_MARGIN.
constexpr int DOOR_MARGIN = 45;

// What the artwork draws at a door stretch: a place's door (or the park
// bench), a metro route map box, or the jail's steel door.
enum DoorKind { DOOR_KIND_PLACE = 0, DOOR_KIND_ROUTE_MAP, DOOR_KIND_JAIL };

struct DoorEntry {
    int lo;            // street x where the stretch begins
    int hi;            // street x where it ends
    int id;            // DoorId
    const char *what;  // what stands there, for people reading the table
    // The name on the plate the artwork hangs over a place's door (and the
    // jail's); null for a route map box and the park bench. Translated
    // (trc("door plate", ...)) where it is drawn.
    const char *plate = nullptr;
    DoorKind kind = DOOR_KIND_PLACE;
};

// The city a route map box names: where it leads, or for the station's own
// box (which leads nowhere) the city it stands in.
constexpr int route_map_city(int door, int here) {
    switch (door) {
    case DOOR_TO_KONTULA: return CITY_KONTULA;
    case DOOR_TO_KORSO: return CITY_KORSO;
    case DOOR_TO_ESPOO: return CITY_ESPOO;
    case DOOR_TO_KULOSAARI: return CITY_KULOSAARI;
    default: return here;
    }
}

// Open ground along a street, where the artwork puts no house: what lies
// over a stretch of street x. A place's door may stand in it (the junkyard's,
// the park bench, the pumps' cashier); houses round the other doors push it
// back where they reach into it.
enum ZoneKind { ZONE_VACANT, ZONE_JUNKYARD, ZONE_PARK, ZONE_GAS_STATION, ZONE_FIELD, ZONE_LAWN, ZONE_PARKING, ZONE_WORKS };

// A zone's x1 that runs to the end of the street, however long its picture.
constexpr int STREET_END = 1 << 30;

struct ZoneEntry {
    int x0, x1;  // street x: from x0 up to (not including) x1
    ZoneKind kind;
};

enum SignFont { SIGN_FONT = 0, ROUTE_MAP_FONT = 1 };

// The sign texts' colour: black on the day picture, blue on the night one,
// whose boards are lit.
struct SignColour {
    unsigned char r, g, b;
};
constexpr SignColour SIGN_DAY_COLOUR{0, 0, 0};
constexpr SignColour SIGN_NIGHT_COLOUR{57, 49, 165};

struct SignText {
    int x;            // top-left corner of the text in the background image
    int y;            // may be negative: the top of the text is cut off
    const char *text; // leading blanks are part of the text; trc("sign") or trc("route map") it
    int font;         // SignFont
    // The DoorId of the place the sign names, or -1: the artwork paints its
    // board's rim in the colour of that place's plate. Where a city has two
    // places behind one DoorId, a sign names the nearer one.
    int names = -1;
};

// A sign's words in the player's language.
inline const char *sign_words(const SignText &s) {
    return trc(s.font == ROUTE_MAP_FONT ? "route map" : "sign", s.text);
}

// A city's street pictures are street_picture(city, night) (tables/picture_table.h).
struct CityInfo {
    const char *name;  // as on the station sign; trc("city", name) in the player's language
};

extern const CityInfo kCities[CITY_COUNT];

// A city's name as a line of text writes it ("Kontula"), in the player's
// language ("Gårdsbacka" in Swedish); "?" for no city.
const char *city_name(int city);

// Door tables, right end of the street first; the first match wins.
extern const DoorEntry *const kDoorTables[CITY_COUNT];
extern const int kDoorCounts[CITY_COUNT];

// Each street's open ground, left end first.
extern const ZoneEntry *const kZoneTables[CITY_COUNT];
extern const int kZoneCounts[CITY_COUNT];

// Sign texts in drawing order.
extern const SignText *const kSignTables[CITY_COUNT];
extern const int kSignCounts[CITY_COUNT];

// The least street length each city needs: its farthest door end and sign start.
extern const int kFarthestDoorEnd[CITY_COUNT];
extern const int kFarthestSignStart[CITY_COUNT];
