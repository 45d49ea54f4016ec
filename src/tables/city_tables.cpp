// The fixed data of the four cities. The door tables list each street's doors
// from its right end to its left end, so that of two overlapping stretches the
// one farther right wins; beside each stands the street's open ground, where
// the artwork puts no house. The sign texts are painted onto the backgrounds in
// the order given here; their leading blanks are part of them.
#include "city_tables.h"

const CityInfo kCities[CITY_COUNT] = {
    {"KONTULA"},
    {"KORSO"},
    {"ESPOO"},
    {"KULOSAARI"},
};

static const DoorEntry kKontulaDoors[] = {
    {7952, 8069, DOOR_NOWHERE, "CITY JAIL", "CITY JAIL", DOOR_KIND_JAIL},
    {6996, 7083, DOOR_STORE, "24 HOUR STORE", "24 HOUR STORE"},
    {6671, 6817, DOOR_PARK_BENCH, "CITY PARK bench"},
    {6072, 6171, DOOR_SOUP_KITCHEN, "SOUP KITCHEN", "SOUP KITCHEN"},
    {5432, 5531, DOOR_PAWN_SHOP, "PAWN SHOP", "PAWN SHOP"},
    {5072, 5179, DOOR_HOTEL, "CITY HOTEL", "CITY HOTEL"},
    {4777, 4892, DOOR_TICKET_BOOTH, "KONTULA ticket booth", "TICKET"},
    {4541, 4636, DOOR_TO_KORSO, "route map \"korso\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {4429, 4524, DOOR_NOWHERE, "route map \"kontula\" (here)", nullptr, DOOR_KIND_ROUTE_MAP},
    {4317, 4412, DOOR_TO_ESPOO, "route map \"espoo\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {4205, 4300, DOOR_TO_KULOSAARI, "route map \"kulosaari\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {3802, 3900, DOOR_LUNCH, "TERMINAL LUNCH", "TERMINAL LUNCH"},
    {3166, 3261, DOOR_WINE_STORE, "NATES WINES", "NATES WINES"},
    {2511, 2618, DOOR_HOTEL, "ROACH HOTEL", "ROACH HOTEL"},
    {2231, 2330, DOOR_MEAT_PACKING, "SOUTH CITY MEAT PACKING", "MEAT PACKING"},
    {1248, 1343, DOOR_STORE, "STANS MARKET", "STANS MARKET"},
    {947, 1050, DOOR_JUNKYARD, "JUNKYARD", "JUNKYARD"},
};

static const ZoneEntry kKontulaZones[] = {
    {0, 600, ZONE_VACANT},
    {640, 1090, ZONE_JUNKYARD},  // round the junkyard's gate
    {6290, 6960, ZONE_PARK},     // round the park bench
};

static const DoorEntry kKorsoDoors[] = {
    {7026, 7185, DOOR_SNACK, "FRANKS HOT DOG STAND", "FRANKS"},
    {6656, 6720, DOOR_HI_TEST, "HI TEST", "HI TEST"},
    {6048, 6166, DOOR_LUNCH, "MEAL $4", "MEAL $4"},
    {5039, 5149, DOOR_APARTMENT, "APARTMENT", "APARTMENT"},
    {4415, 4518, DOOR_BAR, "WESTSIDE BAR", "WESTSIDE BAR"},
    {4103, 4222, DOOR_TICKET_BOOTH, "KORSO ticket booth", "TICKET"},
    {3863, 3962, DOOR_NOWHERE, "route map \"korso\" (here)", nullptr, DOOR_KIND_ROUTE_MAP},
    {3751, 3850, DOOR_TO_KONTULA, "route map \"kontula\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {3639, 3738, DOOR_TO_ESPOO, "route map \"espoo\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {3523, 3626, DOOR_TO_KULOSAARI, "route map \"kulosaari\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {3125, 3226, DOOR_LUNCH, "WESTSIDE LUNCH", "WESTSIDE LUNCH"},
    {2841, 2940, DOOR_PACKAGE_STORE, "PACKAGE STORE", "PACKAGE STORE"},
    {2472, 2571, DOOR_BARBER, "BARBER SHOP", "BARBER SHOP"},
    {1836, 1927, DOOR_OK_ROOMS, "OK ROOMS", "OK ROOMS"},
    {1559, 1655, DOOR_CHEZ_FRANCOIS, "CHEZ FRANCOIS", "CHEZ FRANCOIS"},
    {1192, 1288, DOOR_CF_EMPLOYEES, "EMPLOYEE ENTERANCE (CHEZ FRANCOIS)", "EMPLOYEE ENTERANCE"},
    {876, 1047, DOOR_SNACK, "BIG BURGER", "BIG BURGER"},
};

static const ZoneEntry kKorsoZones[] = {
    {0, 560, ZONE_VACANT},
    {5600, 5860, ZONE_WORKS},        // the road closed
    {6440, 6900, ZONE_GAS_STATION},  // round the HI TEST cashier
    {7260, STREET_END, ZONE_FIELD},  // past the city limits
};

static const DoorEntry kEspooDoors[] = {
    {3973, 4086, DOOR_HIGH_SCHOOL, "CITY HIGH", "CITY HIGH"},
    {3697, 3806, DOOR_SNACK, "pizza place (OPEN 24 HR, $1 SLICE)", "PIZZA PALACE"},
    {3045, 3163, DOOR_TICKET_BOOTH, "ESPOO ticket booth", "TICKET"},
    {2805, 2920, DOOR_TO_KORSO, "route map \"korso\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {2693, 2792, DOOR_TO_KONTULA, "route map \"kontula\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {2582, 2680, DOOR_NOWHERE, "route map \"espoo\" (here)", nullptr, DOOR_KIND_ROUTE_MAP},
    {2470, 2569, DOOR_TO_KULOSAARI, "route map \"kulosaari\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {2070, 2171, DOOR_LUNCH, "EASTSIDE LUNCH", "EASTSIDE LUNCH"},
    {1473, 1601, DOOR_HOTEL, "CAMPUS ROOMS", "CAMPUS ROOMS"},
    {842, 981, DOOR_COLLEGE, "STATE COLLEGE", "STATE COLLEGE"},
};

static const ZoneEntry kEspooZones[] = {
    {0, 400, ZONE_LAWN},
    {1140, 1400, ZONE_LAWN},
    {1700, 1960, ZONE_LAWN},
    {3260, 3300, ZONE_LAWN},
    {4140, STREET_END, ZONE_LAWN},
};

static const DoorEntry kKulosaariDoors[] = {
    {4673, 4785, DOOR_CITY_INDUSTRIES, "CITY INDUSTRIES", "CITY INDUSTRIES"},
    {3378, 3489, DOOR_LOFT, "NORTHCREST LOFT", "NORTHCREST LOFT"},
    {3047, 3217, DOOR_TICKET_BOOTH, "KULOSAARI ticket booth", "TICKET"},
    {2850, 2949, DOOR_TO_KORSO, "route map \"korso\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {2738, 2837, DOOR_TO_KONTULA, "route map \"kontula\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {2626, 2725, DOOR_TO_ESPOO, "route map \"espoo\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {2510, 2609, DOOR_THIS_STATION, "route map \"kulosaari\" (here)", nullptr, DOOR_KIND_ROUTE_MAP},
    {2101, 2222, DOOR_LUNCH, "BUSINESS LUNCH", "BUSINESS LUNCH"},
    {1470, 1601, DOOR_MUTUAL_FUNDS, "MUTUAL FUNDS", "MUTUAL FUNDS"},
    {841, 982, DOOR_EXECUTIVE_TOWERS, "EXECUTIVE TOWERS", "EXECUTIVE TOWERS"},
};

static const ZoneEntry kKulosaariZones[] = {
    {0, 640, ZONE_PARKING},
    {4160, 4520, ZONE_WORKS},  // keep out
    {5060, STREET_END, ZONE_PARKING},
};

static const SignText kKontulaSigns[] = {
    {7939, 40, "  CITY  JAIL", SIGN_FONT, DOOR_NOWHERE},
    {7284, -5, "  24 HOUR", SIGN_FONT, DOOR_STORE},
    {7284, 15, "      STORE", SIGN_FONT, DOOR_STORE},
    {6340, 121, "   CITY  PARK", SIGN_FONT},
    {5776, 91, " SOUP  KITCHEN", SIGN_FONT, DOOR_SOUP_KITCHEN},
    {5776, 106, " OPEN 11 AM", SIGN_FONT, DOOR_SOUP_KITCHEN},
    {5268, 90, "PAWN", SIGN_FONT, DOOR_PAWN_SHOP},
    {5268, 105, "SHOP", SIGN_FONT, DOOR_PAWN_SHOP},
    {5024, 26, "    CITY  HOTEL", SIGN_FONT, DOOR_HOTEL},
    {5024, 41, "      $2 NIGHT", SIGN_FONT, DOOR_HOTEL},
    {4772, 12, " KONTULA", SIGN_FONT, DOOR_TICKET_BOOTH},
    {4772, 44, "  TICKET $2", SIGN_FONT, DOOR_TICKET_BOOTH},
    {4557, 12, "korso", ROUTE_MAP_FONT},
    {4429, 12, "kontula", ROUTE_MAP_FONT},
    {4333, 12, "espoo", ROUTE_MAP_FONT},
    {4205, 12, "kulosaari", ROUTE_MAP_FONT},
    {3981, 74, " LUNCH", SIGN_FONT, DOOR_LUNCH},
    {3981, 89, "   $4", SIGN_FONT, DOOR_LUNCH},
    {3730, 8, "    TERMINAL  LUNCH", SIGN_FONT, DOOR_LUNCH},
    {3390, 90, " SALE", SIGN_FONT, DOOR_WINE_STORE},
    {3390, 105, "WINE $2", SIGN_FONT, DOOR_WINE_STORE},
    {3102, 24, "    NATES   WINES", SIGN_FONT, DOOR_WINE_STORE},
    {2447, 11, "  ROACH  HOTEL", SIGN_FONT, DOOR_HOTEL},
    {2447, 26, "    $2 NIGHT", SIGN_FONT, DOOR_HOTEL},
    {2115, 11, "    SOUTH  CITY", SIGN_FONT, DOOR_MEAT_PACKING},
    {2115, 26, "   MEAT  PACKING", SIGN_FONT, DOOR_MEAT_PACKING},
    {2247, 139, " JOB", SIGN_FONT, DOOR_MEAT_PACKING},
    {2247, 154, " 1PM", SIGN_FONT, DOOR_MEAT_PACKING},
    {1967, 124, " BONES", SIGN_FONT, DOOR_MEAT_PACKING},
    {1967, 140, "  $1", SIGN_FONT, DOOR_MEAT_PACKING},
    {1201, 26, "  STANS  MARKET", SIGN_FONT, DOOR_STORE},
    {671, 123, "   KEEP  OUT", SIGN_FONT, DOOR_JUNKYARD},
    {671, 138, "   JUNKYARD", SIGN_FONT, DOOR_JUNKYARD},
    {127, 130, "  TO  CITY  -->", SIGN_FONT},
};

static const SignText kKorsoSigns[] = {
    {7405, 91, "  CITY", SIGN_FONT},
    {7405, 108, " LIMITS", SIGN_FONT},
    {7186, 75, "  FRANKS", SIGN_FONT, DOOR_SNACK},
    {7186, 90, "HOT  DOG", SIGN_FONT, DOOR_SNACK},
    {7186, 105, "  STAND", SIGN_FONT, DOOR_SNACK},
    {7059, 75, "HOT", SIGN_FONT, DOOR_SNACK},
    {7059, 90, "DOG", SIGN_FONT, DOOR_SNACK},
    {7059, 105, " $1", SIGN_FONT, DOOR_SNACK},
    {6820, 107, "JOB", SIGN_FONT, DOOR_HI_TEST},
    {6820, 122, "2PM", SIGN_FONT, DOOR_HI_TEST},
    {6759, 91, "85", SIGN_FONT, DOOR_HI_TEST},
    {6532, 91, "80", SIGN_FONT, DOOR_HI_TEST},
    {6530, 10, "HI  TEST", SIGN_FONT, DOOR_HI_TEST},
    {5930, 76, "MEAL  $4", SIGN_FONT, DOOR_LUNCH},
    {5665, 139, " ROAD  CLOSED", SIGN_FONT},
    {5364, 106, "APARTMENT", SIGN_FONT, DOOR_APARTMENT},
    {5364, 121, "$20  WEEK", SIGN_FONT, DOOR_APARTMENT},
    {4765, 138, " JOB", SIGN_FONT, DOOR_BAR},
    {4765, 153, "10 AM", SIGN_FONT, DOOR_BAR},
    {4690, 74, "OPEN", SIGN_FONT, DOOR_BAR},
    {4690, 89, "8 PM", SIGN_FONT, DOOR_BAR},
    {4402, 42, " WESTSIDE", SIGN_FONT, DOOR_BAR},
    {4402, 57, "     BAR", SIGN_FONT, DOOR_BAR},
    {4095, -5, "STATION OF", SIGN_FONT, DOOR_TICKET_BOOTH},
    {4095, 10, "   KORSO", SIGN_FONT, DOOR_TICKET_BOOTH},
    {4095, 42, "  TICKET $2", SIGN_FONT, DOOR_TICKET_BOOTH},
    {3880, 12, "korso", ROUTE_MAP_FONT},
    {3752, 12, "kontula", ROUTE_MAP_FONT},
    {3657, 12, "espoo", ROUTE_MAP_FONT},
    {3529, 12, "kulosaari", ROUTE_MAP_FONT},
    {3305, 74, " LUNCH", SIGN_FONT, DOOR_LUNCH},
    {3305, 89, "   $4", SIGN_FONT, DOOR_LUNCH},
    {3053, 8, "    WESTSIDE  LUNCH", SIGN_FONT, DOOR_LUNCH},
    {2877, 154, "24", SIGN_FONT, DOOR_PACKAGE_STORE},
    {2877, 169, "HR", SIGN_FONT, DOOR_PACKAGE_STORE},
    {2746, -5, " PACKAGE  STORE", SIGN_FONT, DOOR_PACKAGE_STORE},
    {2749, 74, "GIN", SIGN_FONT, DOOR_PACKAGE_STORE},
    {2749, 89, " $2", SIGN_FONT, DOOR_PACKAGE_STORE},
    {2619, 90, "HAIR", SIGN_FONT, DOOR_BARBER},
    {2619, 105, "CUT", SIGN_FONT, DOOR_BARBER},
    {2619, 120, "  $4", SIGN_FONT, DOOR_BARBER},
    {2478, -5, " BARBER  SHOP", SIGN_FONT, DOOR_BARBER},
    {1823, 26, "OK  ROOMS", SIGN_FONT, DOOR_OK_ROOMS},
    {1823, 41, "$10  WEEK", SIGN_FONT, DOOR_OK_ROOMS},
    {1599, 44, "    CHEZ", SIGN_FONT, DOOR_CHEZ_FRANCOIS},
    {1599, 59, "FRANCOIS", SIGN_FONT, DOOR_CHEZ_FRANCOIS},
    {1180, 11, " EMPLOYEE", SIGN_FONT, DOOR_CF_EMPLOYEES},
    {1180, 26, "ENTERANCE", SIGN_FONT, DOOR_CF_EMPLOYEES},
    {1226, 76, "CF", SIGN_FONT, DOOR_CF_EMPLOYEES},
    {1219, 106, "JOB", SIGN_FONT, DOOR_CF_EMPLOYEES},
    {1219, 121, "4PM", SIGN_FONT, DOOR_CF_EMPLOYEES},
    {778, 10, " BIG  BURGER", SIGN_FONT, DOOR_SNACK},
    {602, 74, " BURGER  $1", SIGN_FONT, DOOR_SNACK},
    {140, 130, "  TO  CITY  -->", SIGN_FONT},
};

static const SignText kEspooSigns[] = {
    {4227, 90, " CITY  HIGH", SIGN_FONT, DOOR_HIGH_SCHOOL},
    {4227, 105, "CLASS 8 AM", SIGN_FONT, DOOR_HIGH_SCHOOL},
    {3720, 122, " OPEN", SIGN_FONT, DOOR_SNACK},
    {3720, 137, "  24", SIGN_FONT, DOOR_SNACK},
    {3720, 152, "  HR", SIGN_FONT, DOOR_SNACK},
    {3320, 10, "  EAST  CITY  PIZZA  PALACE", SIGN_FONT, DOOR_SNACK},
    {3392, 42, "$1  SLICE", SIGN_FONT, DOOR_SNACK},
    {3037, -5, "STATION OF", SIGN_FONT, DOOR_TICKET_BOOTH},
    {3037, 10, "   ESPOO", SIGN_FONT, DOOR_TICKET_BOOTH},
    {3039, 42, "  TICKET $2", SIGN_FONT, DOOR_TICKET_BOOTH},
    {2827, 12, "korso", ROUTE_MAP_FONT},
    {2697, 12, "kontula", ROUTE_MAP_FONT},
    {2602, 12, "espoo", ROUTE_MAP_FONT},
    {2474, 12, "kulosaari", ROUTE_MAP_FONT},
    {2268, 75, "EAT", SIGN_FONT, DOOR_LUNCH},
    {2268, 90, " $4", SIGN_FONT, DOOR_LUNCH},
    {2013, 10, "  EASTSIDE  LUNCH", SIGN_FONT, DOOR_LUNCH},
    {1373, -5, "  CAMPUS  ROOMS", SIGN_FONT, DOOR_HOTEL},
    {1373, 10, "     $2  NIGHT", SIGN_FONT, DOOR_HOTEL},
    {1037, 171, "  STATE  COLLEGE", SIGN_FONT, DOOR_COLLEGE},
    {700, 282, " CLASS  10  AM", SIGN_FONT, DOOR_COLLEGE},
    {446, 282, "  TUITION  $100", SIGN_FONT, DOOR_COLLEGE},
};

static const SignText kKulosaariSigns[] = {
    {4916, 138, " EMPLOYMENT", SIGN_FONT, DOOR_CITY_INDUSTRIES},
    {4906, 153, "<- OFFICE", SIGN_FONT, DOOR_CITY_INDUSTRIES},
    {4916, 168, "JOB  8  AM", SIGN_FONT, DOOR_CITY_INDUSTRIES},
    {4597, 282, "      HIGH SCHOOL DIPLOMA REQUIRED", SIGN_FONT, DOOR_CITY_INDUSTRIES},
    {4700, 25, "     CITY", SIGN_FONT, DOOR_CITY_INDUSTRIES},
    {4700, 40, "INDUSTRIES", SIGN_FONT, DOOR_CITY_INDUSTRIES},
    {4244, 155, "  KEEP OUT", SIGN_FONT},
    {3587, 91, "LOFT", SIGN_FONT, DOOR_LOFT},
    {3587, 106, "$  40", SIGN_FONT, DOOR_LOFT},
    {3587, 121, "WEEK", SIGN_FONT, DOOR_LOFT},
    {3360, 43, "NORTHCREST", SIGN_FONT, DOOR_LOFT},
    {3076, 42, "  TICKET  $2", SIGN_FONT, DOOR_TICKET_BOOTH},
    {3078, -5, "STATION OF", SIGN_FONT, DOOR_TICKET_BOOTH},
    {3078, 10, "KULOSAARI", SIGN_FONT, DOOR_TICKET_BOOTH},
    {2867, 12, "korso", ROUTE_MAP_FONT},
    {2737, 12, "kontula", ROUTE_MAP_FONT},
    {2642, 12, "espoo", ROUTE_MAP_FONT},
    {2514, 12, "kulosaari", ROUTE_MAP_FONT},
    {2291, 75, " MEALS", SIGN_FONT, DOOR_LUNCH},
    {2291, 90, "  $4", SIGN_FONT, DOOR_LUNCH},
    {2060, 11, " BUSINESS  LUNCH", SIGN_FONT, DOOR_LUNCH},
    {1417, 282, "    DAILY  DIVIDEND  ON  EACH  $10 000  INVESTED", SIGN_FONT, DOOR_MUTUAL_FUNDS},
    {1700, -5, " MUTUAL  FUNDS", SIGN_FONT, DOOR_MUTUAL_FUNDS},
    {1700, 10, "   UNLIMITED", SIGN_FONT, DOOR_MUTUAL_FUNDS},
    {1192, 282, "8  AM", SIGN_FONT, DOOR_EXECUTIVE_TOWERS},
    {782, 282, "   COLLEGE  DEGREE  REQUIRED", SIGN_FONT, DOOR_EXECUTIVE_TOWERS},
    {462, 282, " HIGH  PAYING  CAREER", SIGN_FONT, DOOR_EXECUTIVE_TOWERS},
    {802, 42, " EXECUTIVE  TOWERS", SIGN_FONT, DOOR_EXECUTIVE_TOWERS},
    {200, 123, " PARKING", SIGN_FONT},
};

#define COUNT_OF(a) static_cast<int>(sizeof(a) / sizeof((a)[0]))

const DoorEntry *const kDoorTables[CITY_COUNT] = {kKontulaDoors, kKorsoDoors, kEspooDoors, kKulosaariDoors};
const int kDoorCounts[CITY_COUNT] = {COUNT_OF(kKontulaDoors), COUNT_OF(kKorsoDoors), COUNT_OF(kEspooDoors),
                                     COUNT_OF(kKulosaariDoors)};

const ZoneEntry *const kZoneTables[CITY_COUNT] = {kKontulaZones, kKorsoZones, kEspooZones, kKulosaariZones};
const int kZoneCounts[CITY_COUNT] = {COUNT_OF(kKontulaZones), COUNT_OF(kKorsoZones), COUNT_OF(kEspooZones),
                                     COUNT_OF(kKulosaariZones)};

const SignText *const kSignTables[CITY_COUNT] = {kKontulaSigns, kKorsoSigns, kEspooSigns, kKulosaariSigns};
const int kSignCounts[CITY_COUNT] = {COUNT_OF(kKontulaSigns), COUNT_OF(kKorsoSigns), COUNT_OF(kEspooSigns),
                                     COUNT_OF(kKulosaariSigns)};

// The streets must reach past these: Kontula's jail door and sign, Korso's
// city-limits sign, Espoo's high school, Kulosaari's employment office.
const int kFarthestDoorEnd[CITY_COUNT] = {8069, 7185, 4086, 4785};
const int kFarthestSignStart[CITY_COUNT] = {7939, 7405, 4227, 4916};
