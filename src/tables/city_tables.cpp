// The fixed data of the four cities. The door tables list each street's doors
// from its right end to its left end, so that of two overlapping stretches the
// one farther right wins; beside each stands the street's open ground, where
// the artwork puts no house. The sign texts are painted onto the backgrounds in
// the order given here; their leading blanks are part of them.
#include "city_tables.h"

const CityInfo kCities[CITY_COUNT] = {
    // TRANSLATORS: the city's name as its people write it (Swedish: GÅRDSBACKA)
    {NC_("city", "KONTULA")},
    // TRANSLATORS: the city's name as its people write it
    {NC_("city", "KORSO")},
    // TRANSLATORS: the city's name as its people write it (Swedish: ESBO)
    {NC_("city", "ESPOO")},
    // TRANSLATORS: the city's name as its people write it (Swedish: BRÄNDÖ)
    {NC_("city", "KULOSAARI")},
};

static const DoorEntry kKontulaDoors[] = {
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {7952, 8069, DOOR_NOWHERE, "CITY JAIL", NC_("door plate", "CITY JAIL"), DOOR_KIND_JAIL},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {6996, 7083, DOOR_STORE, "24 HOUR STORE", NC_("door plate", "24 HOUR STORE")},
    // TRANSLATORS: the park bench (it has no plate) as the street map names it, at most 200 px in the 16 px font
    {6671, 6817, DOOR_PARK_BENCH, NC_("map", "CITY PARK bench")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {6072, 6171, DOOR_SOUP_KITCHEN, "SOUP KITCHEN", NC_("door plate", "SOUP KITCHEN")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {5432, 5531, DOOR_PAWN_SHOP, "PAWN SHOP", NC_("door plate", "PAWN SHOP")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {5072, 5179, DOOR_HOTEL, "CITY HOTEL", NC_("door plate", "CITY HOTEL")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {4777, 4892, DOOR_TICKET_BOOTH, "KONTULA ticket booth", NC_("door plate", "TICKET")},
    {4541, 4636, DOOR_TO_KORSO, "route map \"korso\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {4429, 4524, DOOR_NOWHERE, "route map \"kontula\" (here)", nullptr, DOOR_KIND_ROUTE_MAP},
    {4317, 4412, DOOR_TO_ESPOO, "route map \"espoo\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {4205, 4300, DOOR_TO_KULOSAARI, "route map \"kulosaari\"", nullptr, DOOR_KIND_ROUTE_MAP},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {3802, 3900, DOOR_LUNCH, "TERMINAL LUNCH", NC_("door plate", "TERMINAL LUNCH")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {3166, 3261, DOOR_WINE_STORE, "NATES WINES", NC_("door plate", "NATES WINES")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {2511, 2618, DOOR_HOTEL, "ROACH HOTEL", NC_("door plate", "ROACH HOTEL")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {2231, 2330, DOOR_MEAT_PACKING, "SOUTH CITY MEAT PACKING", NC_("door plate", "MEAT PACKING")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {1248, 1343, DOOR_STORE, "STANS MARKET", NC_("door plate", "STANS MARKET")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {947, 1050, DOOR_JUNKYARD, "JUNKYARD", NC_("door plate", "JUNKYARD")},
};

static const ZoneEntry kKontulaZones[] = {
    {0, 600, ZONE_VACANT},
    {640, 1090, ZONE_JUNKYARD},  // round the junkyard's gate
    {6290, 6960, ZONE_PARK},     // round the park bench
};

static const DoorEntry kKorsoDoors[] = {
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {7026, 7185, DOOR_SNACK, "FRANKS HOT DOG STAND", NC_("door plate", "FRANKS")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {6656, 6720, DOOR_HI_TEST, "HI TEST", NC_("door plate", "HI TEST")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {6048, 6166, DOOR_LUNCH, "MEAL $4", NC_("door plate", "MEAL $4")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {5039, 5149, DOOR_APARTMENT, "APARTMENT", NC_("door plate", "APARTMENT")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {4415, 4518, DOOR_BAR, "WESTSIDE BAR", NC_("door plate", "WESTSIDE BAR")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {4103, 4222, DOOR_TICKET_BOOTH, "KORSO ticket booth", NC_("door plate", "TICKET")},
    {3863, 3962, DOOR_NOWHERE, "route map \"korso\" (here)", nullptr, DOOR_KIND_ROUTE_MAP},
    {3751, 3850, DOOR_TO_KONTULA, "route map \"kontula\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {3639, 3738, DOOR_TO_ESPOO, "route map \"espoo\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {3523, 3626, DOOR_TO_KULOSAARI, "route map \"kulosaari\"", nullptr, DOOR_KIND_ROUTE_MAP},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {3125, 3226, DOOR_LUNCH, "WESTSIDE LUNCH", NC_("door plate", "WESTSIDE LUNCH")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {2841, 2940, DOOR_PACKAGE_STORE, "PACKAGE STORE", NC_("door plate", "PACKAGE STORE")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {2472, 2571, DOOR_BARBER, "BARBER SHOP", NC_("door plate", "BARBER SHOP")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {1836, 1927, DOOR_OK_ROOMS, "OK ROOMS", NC_("door plate", "OK ROOMS")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {1559, 1655, DOOR_CHEZ_FRANCOIS, "CHEZ FRANCOIS", NC_("door plate", "CHEZ FRANCOIS")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {1192, 1288, DOOR_CF_EMPLOYEES, "EMPLOYEE ENTERANCE (CHEZ FRANCOIS)", NC_("door plate", "EMPLOYEE ENTERANCE")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {876, 1047, DOOR_SNACK, "BIG BURGER", NC_("door plate", "BIG BURGER")},
};

static const ZoneEntry kKorsoZones[] = {
    {0, 560, ZONE_VACANT},
    {5600, 5860, ZONE_WORKS},        // the road closed
    {6440, 6900, ZONE_GAS_STATION},  // round the HI TEST cashier
    {7260, STREET_END, ZONE_FIELD},  // past the city limits
};

static const DoorEntry kEspooDoors[] = {
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {3973, 4086, DOOR_HIGH_SCHOOL, "CITY HIGH", NC_("door plate", "CITY HIGH")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {3697, 3806, DOOR_SNACK, "pizza place (OPEN 24 HR, $1 SLICE)", NC_("door plate", "PIZZA PALACE")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {3045, 3163, DOOR_TICKET_BOOTH, "ESPOO ticket booth", NC_("door plate", "TICKET")},
    {2805, 2920, DOOR_TO_KORSO, "route map \"korso\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {2693, 2792, DOOR_TO_KONTULA, "route map \"kontula\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {2582, 2680, DOOR_NOWHERE, "route map \"espoo\" (here)", nullptr, DOOR_KIND_ROUTE_MAP},
    {2470, 2569, DOOR_TO_KULOSAARI, "route map \"kulosaari\"", nullptr, DOOR_KIND_ROUTE_MAP},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {2070, 2171, DOOR_LUNCH, "EASTSIDE LUNCH", NC_("door plate", "EASTSIDE LUNCH")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {1473, 1601, DOOR_HOTEL, "CAMPUS ROOMS", NC_("door plate", "CAMPUS ROOMS")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {842, 981, DOOR_COLLEGE, "STATE COLLEGE", NC_("door plate", "STATE COLLEGE")},
};

static const ZoneEntry kEspooZones[] = {
    {0, 400, ZONE_LAWN},
    {1140, 1400, ZONE_LAWN},
    {1700, 1960, ZONE_LAWN},
    {3260, 3300, ZONE_LAWN},
    {4140, STREET_END, ZONE_LAWN},
};

static const DoorEntry kKulosaariDoors[] = {
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {4673, 4785, DOOR_CITY_INDUSTRIES, "CITY INDUSTRIES", NC_("door plate", "CITY INDUSTRIES")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {3378, 3489, DOOR_LOFT, "NORTHCREST LOFT", NC_("door plate", "NORTHCREST LOFT")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {3047, 3217, DOOR_TICKET_BOOTH, "KULOSAARI ticket booth", NC_("door plate", "TICKET")},
    {2850, 2949, DOOR_TO_KORSO, "route map \"korso\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {2738, 2837, DOOR_TO_KONTULA, "route map \"kontula\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {2626, 2725, DOOR_TO_ESPOO, "route map \"espoo\"", nullptr, DOOR_KIND_ROUTE_MAP},
    {2510, 2609, DOOR_THIS_STATION, "route map \"kulosaari\" (here)", nullptr, DOOR_KIND_ROUTE_MAP},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {2101, 2222, DOOR_LUNCH, "BUSINESS LUNCH", NC_("door plate", "BUSINESS LUNCH")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {1470, 1601, DOOR_MUTUAL_FUNDS, "MUTUAL FUNDS", NC_("door plate", "MUTUAL FUNDS")},
    // TRANSLATORS: the name plate over the door (bold capitals, made to fit; the plate may not reach the signs)
    {841, 982, DOOR_EXECUTIVE_TOWERS, "EXECUTIVE TOWERS", NC_("door plate", "EXECUTIVE TOWERS")},
};

static const ZoneEntry kKulosaariZones[] = {
    {0, 640, ZONE_PARKING},
    {4160, 4520, ZONE_WORKS},  // keep out
    {5060, STREET_END, ZONE_PARKING},
};

static const SignText kKontulaSigns[] = {
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 109 px
    {7939, 40, NC_("sign", "  CITY  JAIL"), SIGN_FONT, DOOR_NOWHERE},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 103 px
    {7284, -5, NC_("sign", "  24 HOUR"), SIGN_FONT, DOOR_STORE},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 108 px
    {7284, 15, NC_("sign", "      STORE"), SIGN_FONT, DOOR_STORE},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 132 px
    {6340, 121, NC_("sign", "   CITY  PARK"), SIGN_FONT},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 159 px
    {5776, 91, NC_("sign", " SOUP  KITCHEN"), SIGN_FONT, DOOR_SOUP_KITCHEN},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 128 px
    {5776, 106, NC_("sign", " OPEN 11 AM"), SIGN_FONT, DOOR_SOUP_KITCHEN},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 56 px
    {5268, 90, NC_("sign", "PAWN"), SIGN_FONT, DOOR_PAWN_SHOP},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 55 px
    {5268, 105, NC_("sign", "SHOP"), SIGN_FONT, DOOR_PAWN_SHOP},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 152 px
    {5024, 26, NC_("sign", "    CITY  HOTEL"), SIGN_FONT, DOOR_HOTEL},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 137 px
    {5024, 41, NC_("sign", "      $2 NIGHT"), SIGN_FONT, DOOR_HOTEL},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 100 px
    {4772, 12, NC_("sign", " KONTULA"), SIGN_FONT, DOOR_TICKET_BOOTH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 114 px
    {4772, 44, NC_("sign", "  TICKET $2"), SIGN_FONT, DOOR_TICKET_BOOTH},
    // TRANSLATORS: a city's name on the metro route map, 16 px, small letters; the English is 44 px, at most 115 px
    {4557, 12, NC_("route map", "korso"), ROUTE_MAP_FONT},
    // TRANSLATORS: a city's name on the metro route map, 16 px, small letters; the English is 59 px, at most 115 px
    {4429, 12, NC_("route map", "kontula"), ROUTE_MAP_FONT},
    // TRANSLATORS: a city's name on the metro route map, 16 px, small letters; the English is 48 px, at most 115 px
    {4333, 12, NC_("route map", "espoo"), ROUTE_MAP_FONT},
    // TRANSLATORS: a city's name on the metro route map, 16 px, small letters; the English is 72 px, at most 115 px
    {4205, 12, NC_("route map", "kulosaari"), ROUTE_MAP_FONT},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 74 px
    {3981, 74, NC_("sign", " LUNCH"), SIGN_FONT, DOOR_LUNCH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 46 px
    {3981, 89, NC_("sign", "   $4"), SIGN_FONT, DOOR_LUNCH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 208 px
    {3730, 8, NC_("sign", "    TERMINAL  LUNCH"), SIGN_FONT, DOOR_LUNCH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 56 px
    {3390, 90, NC_("sign", " SALE"), SIGN_FONT, DOOR_WINE_STORE},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 82 px
    {3390, 105, NC_("sign", "WINE $2"), SIGN_FONT, DOOR_WINE_STORE},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 175 px
    {3102, 24, NC_("sign", "    NATES   WINES"), SIGN_FONT, DOOR_WINE_STORE},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 165 px
    {2447, 11, NC_("sign", "  ROACH  HOTEL"), SIGN_FONT, DOOR_HOTEL},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 123 px
    {2447, 26, NC_("sign", "    $2 NIGHT"), SIGN_FONT, DOOR_HOTEL},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 156 px
    {2115, 11, NC_("sign", "    SOUTH  CITY"), SIGN_FONT, DOOR_MEAT_PACKING},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 174 px
    {2115, 26, NC_("sign", "   MEAT  PACKING"), SIGN_FONT, DOOR_MEAT_PACKING},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 42 px
    {2247, 139, NC_("sign", " JOB"), SIGN_FONT, DOOR_MEAT_PACKING},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 48 px
    {2247, 154, NC_("sign", " 1PM"), SIGN_FONT, DOOR_MEAT_PACKING},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 74 px
    {1967, 124, NC_("sign", " BONES"), SIGN_FONT, DOOR_MEAT_PACKING},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 38 px
    {1967, 140, NC_("sign", "  $1"), SIGN_FONT, DOOR_MEAT_PACKING},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 173 px
    {1201, 26, NC_("sign", "  STANS  MARKET"), SIGN_FONT, DOOR_STORE},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 127 px
    {671, 123, NC_("sign", "   KEEP  OUT"), SIGN_FONT, DOOR_JUNKYARD},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 121 px
    {671, 138, NC_("sign", "   JUNKYARD"), SIGN_FONT, DOOR_JUNKYARD},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 145 px
    {127, 130, NC_("sign", "  TO  CITY  -->"), SIGN_FONT},
};

static const SignText kKorsoSigns[] = {
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 60 px
    {7405, 91, NC_("sign", "  CITY"), SIGN_FONT},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 72 px
    {7405, 108, NC_("sign", " LIMITS"), SIGN_FONT},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 91 px
    {7186, 75, NC_("sign", "  FRANKS"), SIGN_FONT, DOOR_SNACK},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 101 px
    {7186, 90, NC_("sign", "HOT  DOG"), SIGN_FONT, DOOR_SNACK},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 79 px
    {7186, 105, NC_("sign", "  STAND"), SIGN_FONT, DOOR_SNACK},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 44 px
    {7059, 75, NC_("sign", "HOT"), SIGN_FONT, DOOR_SNACK},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 45 px
    {7059, 90, NC_("sign", "DOG"), SIGN_FONT, DOOR_SNACK},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 31 px
    {7059, 105, NC_("sign", " $1"), SIGN_FONT, DOOR_SNACK},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 36 px
    {6820, 107, NC_("sign", "JOB"), SIGN_FONT, DOOR_HI_TEST},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 41 px
    {6820, 122, NC_("sign", "2PM"), SIGN_FONT, DOOR_HI_TEST},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 24 px
    {6759, 91, NC_("sign", "85"), SIGN_FONT, DOOR_HI_TEST},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 25 px
    {6532, 91, NC_("sign", "80"), SIGN_FONT, DOOR_HI_TEST},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 85 px
    {6530, 10, NC_("sign", "HI  TEST"), SIGN_FONT, DOOR_HI_TEST},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 92 px
    {5930, 76, NC_("sign", "MEAL  $4"), SIGN_FONT, DOOR_LUNCH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 157 px
    {5665, 139, NC_("sign", " ROAD  CLOSED"), SIGN_FONT},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 119 px
    {5364, 106, NC_("sign", "APARTMENT"), SIGN_FONT, DOOR_APARTMENT},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 108 px
    {5364, 121, NC_("sign", "$20  WEEK"), SIGN_FONT, DOOR_APARTMENT},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 42 px
    {4765, 138, NC_("sign", " JOB"), SIGN_FONT, DOOR_BAR},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 61 px
    {4765, 153, NC_("sign", "10 AM"), SIGN_FONT, DOOR_BAR},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 53 px
    {4690, 74, NC_("sign", "OPEN"), SIGN_FONT, DOOR_BAR},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 48 px
    {4690, 89, NC_("sign", "8 PM"), SIGN_FONT, DOOR_BAR},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 108 px
    {4402, 42, NC_("sign", " WESTSIDE"), SIGN_FONT, DOOR_BAR},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 75 px
    {4402, 57, NC_("sign", "     BAR"), SIGN_FONT, DOOR_BAR},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 116 px
    {4095, -5, NC_("sign", "STATION OF"), SIGN_FONT, DOOR_TICKET_BOOTH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 90 px
    {4095, 10, NC_("sign", "   KORSO"), SIGN_FONT, DOOR_TICKET_BOOTH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 114 px
    {4095, 42, NC_("sign", "  TICKET $2"), SIGN_FONT, DOOR_TICKET_BOOTH},
    // TRANSLATORS: a city's name on the metro route map, 16 px, small letters; the English is 44 px, at most 115 px
    {3880, 12, NC_("route map", "korso"), ROUTE_MAP_FONT},
    // TRANSLATORS: a city's name on the metro route map, 16 px, small letters; the English is 59 px, at most 115 px
    {3752, 12, NC_("route map", "kontula"), ROUTE_MAP_FONT},
    // TRANSLATORS: a city's name on the metro route map, 16 px, small letters; the English is 48 px, at most 115 px
    {3657, 12, NC_("route map", "espoo"), ROUTE_MAP_FONT},
    // TRANSLATORS: a city's name on the metro route map, 16 px, small letters; the English is 72 px, at most 115 px
    {3529, 12, NC_("route map", "kulosaari"), ROUTE_MAP_FONT},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 74 px
    {3305, 74, NC_("sign", " LUNCH"), SIGN_FONT, DOOR_LUNCH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 46 px
    {3305, 89, NC_("sign", "   $4"), SIGN_FONT, DOOR_LUNCH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 209 px
    {3053, 8, NC_("sign", "    WESTSIDE  LUNCH"), SIGN_FONT, DOOR_LUNCH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 25 px
    {2877, 154, NC_("sign", "24"), SIGN_FONT, DOOR_PACKAGE_STORE},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 29 px
    {2877, 169, NC_("sign", "HR"), SIGN_FONT, DOOR_PACKAGE_STORE},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 178 px
    {2746, -5, NC_("sign", " PACKAGE  STORE"), SIGN_FONT, DOOR_PACKAGE_STORE},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 35 px
    {2749, 74, NC_("sign", "GIN"), SIGN_FONT, DOOR_PACKAGE_STORE},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 31 px
    {2749, 89, NC_("sign", " $2"), SIGN_FONT, DOOR_PACKAGE_STORE},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 48 px
    {2619, 90, NC_("sign", "HAIR"), SIGN_FONT, DOOR_BARBER},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 42 px
    {2619, 105, NC_("sign", "CUT"), SIGN_FONT, DOOR_BARBER},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 39 px
    {2619, 120, NC_("sign", "  $4"), SIGN_FONT, DOOR_BARBER},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 155 px
    {2478, -5, NC_("sign", " BARBER  SHOP"), SIGN_FONT, DOOR_BARBER},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 116 px
    {1823, 26, NC_("sign", "OK  ROOMS"), SIGN_FONT, DOOR_OK_ROOMS},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 108 px
    {1823, 41, NC_("sign", "$10  WEEK"), SIGN_FONT, DOOR_OK_ROOMS},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 83 px
    {1599, 44, NC_("sign", "    CHEZ"), SIGN_FONT, DOOR_CHEZ_FRANCOIS},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 99 px
    {1599, 59, NC_("sign", "FRANCOIS"), SIGN_FONT, DOOR_CHEZ_FRANCOIS},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 110 px
    {1180, 11, NC_("sign", " EMPLOYEE"), SIGN_FONT, DOOR_CF_EMPLOYEES},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 117 px
    {1180, 26, NC_("sign", "ENTERANCE"), SIGN_FONT, DOOR_CF_EMPLOYEES},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 26 px
    {1226, 76, NC_("sign", "CF"), SIGN_FONT, DOOR_CF_EMPLOYEES},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 36 px
    {1219, 106, NC_("sign", "JOB"), SIGN_FONT, DOOR_CF_EMPLOYEES},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 41 px
    {1219, 121, NC_("sign", "4PM"), SIGN_FONT, DOOR_CF_EMPLOYEES},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 137 px
    {778, 10, NC_("sign", " BIG  BURGER"), SIGN_FONT, DOOR_SNACK},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 127 px
    {602, 74, NC_("sign", " BURGER  $1"), SIGN_FONT, DOOR_SNACK},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 145 px
    {140, 130, NC_("sign", "  TO  CITY  -->"), SIGN_FONT},
};

static const SignText kEspooSigns[] = {
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 116 px
    {4227, 90, NC_("sign", " CITY  HIGH"), SIGN_FONT, DOOR_HIGH_SCHOOL},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 118 px
    {4227, 105, NC_("sign", "CLASS 8 AM"), SIGN_FONT, DOOR_HIGH_SCHOOL},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 60 px
    {3720, 122, NC_("sign", " OPEN"), SIGN_FONT, DOOR_SNACK},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 39 px
    {3720, 137, NC_("sign", "  24"), SIGN_FONT, DOOR_SNACK},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 43 px
    {3720, 152, NC_("sign", "  HR"), SIGN_FONT, DOOR_SNACK},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 281 px
    {3320, 10, NC_("sign", "  EAST  CITY  PIZZA  PALACE"), SIGN_FONT, DOOR_SNACK},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 94 px
    {3392, 42, NC_("sign", "$1  SLICE"), SIGN_FONT, DOOR_SNACK},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 116 px
    {3037, -5, NC_("sign", "STATION OF"), SIGN_FONT, DOOR_TICKET_BOOTH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 88 px
    {3037, 10, NC_("sign", "   ESPOO"), SIGN_FONT, DOOR_TICKET_BOOTH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 114 px
    {3039, 42, NC_("sign", "  TICKET $2"), SIGN_FONT, DOOR_TICKET_BOOTH},
    // TRANSLATORS: a city's name on the metro route map, 16 px, small letters; the English is 44 px, at most 115 px
    {2827, 12, NC_("route map", "korso"), ROUTE_MAP_FONT},
    // TRANSLATORS: a city's name on the metro route map, 16 px, small letters; the English is 59 px, at most 115 px
    {2697, 12, NC_("route map", "kontula"), ROUTE_MAP_FONT},
    // TRANSLATORS: a city's name on the metro route map, 16 px, small letters; the English is 48 px, at most 115 px
    {2602, 12, NC_("route map", "espoo"), ROUTE_MAP_FONT},
    // TRANSLATORS: a city's name on the metro route map, 16 px, small letters; the English is 72 px, at most 115 px
    {2474, 12, NC_("route map", "kulosaari"), ROUTE_MAP_FONT},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 38 px
    {2268, 75, NC_("sign", "EAT"), SIGN_FONT, DOOR_LUNCH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 32 px
    {2268, 90, NC_("sign", " $4"), SIGN_FONT, DOOR_LUNCH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 189 px
    {2013, 10, NC_("sign", "  EASTSIDE  LUNCH"), SIGN_FONT, DOOR_LUNCH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 184 px
    {1373, -5, NC_("sign", "  CAMPUS  ROOMS"), SIGN_FONT, DOOR_HOTEL},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 137 px
    {1373, 10, NC_("sign", "     $2  NIGHT"), SIGN_FONT, DOOR_HOTEL},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 178 px
    {1037, 171, NC_("sign", "  STATE  COLLEGE"), SIGN_FONT, DOOR_COLLEGE},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 151 px
    {700, 282, NC_("sign", " CLASS  10  AM"), SIGN_FONT, DOOR_COLLEGE},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 156 px
    {446, 282, NC_("sign", "  TUITION  $100"), SIGN_FONT, DOOR_COLLEGE},
};

static const SignText kKulosaariSigns[] = {
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 142 px
    {4916, 138, NC_("sign", " EMPLOYMENT"), SIGN_FONT, DOOR_CITY_INDUSTRIES},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 101 px
    {4906, 153, NC_("sign", "<- OFFICE"), SIGN_FONT, DOOR_CITY_INDUSTRIES},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 105 px
    {4916, 168, NC_("sign", "JOB  8  AM"), SIGN_FONT, DOOR_CITY_INDUSTRIES},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 387 px
    {4597, 282, NC_("sign", "      HIGH SCHOOL DIPLOMA REQUIRED"), SIGN_FONT, DOOR_CITY_INDUSTRIES},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 81 px
    {4700, 25, NC_("sign", "     CITY"), SIGN_FONT, DOOR_CITY_INDUSTRIES},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 118 px
    {4700, 40, NC_("sign", "INDUSTRIES"), SIGN_FONT, DOOR_CITY_INDUSTRIES},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 113 px
    {4244, 155, NC_("sign", "  KEEP OUT"), SIGN_FONT},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 51 px
    {3587, 91, NC_("sign", "LOFT"), SIGN_FONT, DOOR_LOFT},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 51 px
    {3587, 106, NC_("sign", "$  40"), SIGN_FONT, DOOR_LOFT},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 58 px
    {3587, 121, NC_("sign", "WEEK"), SIGN_FONT, DOOR_LOFT},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 135 px
    {3360, 43, NC_("sign", "NORTHCREST"), SIGN_FONT, DOOR_LOFT},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 121 px
    {3076, 42, NC_("sign", "  TICKET  $2"), SIGN_FONT, DOOR_TICKET_BOOTH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 116 px
    {3078, -5, NC_("sign", "STATION OF"), SIGN_FONT, DOOR_TICKET_BOOTH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 111 px
    {3078, 10, NC_("sign", "KULOSAARI"), SIGN_FONT, DOOR_TICKET_BOOTH},
    // TRANSLATORS: a city's name on the metro route map, 16 px, small letters; the English is 44 px, at most 115 px
    {2867, 12, NC_("route map", "korso"), ROUTE_MAP_FONT},
    // TRANSLATORS: a city's name on the metro route map, 16 px, small letters; the English is 59 px, at most 115 px
    {2737, 12, NC_("route map", "kontula"), ROUTE_MAP_FONT},
    // TRANSLATORS: a city's name on the metro route map, 16 px, small letters; the English is 48 px, at most 115 px
    {2642, 12, NC_("route map", "espoo"), ROUTE_MAP_FONT},
    // TRANSLATORS: a city's name on the metro route map, 16 px, small letters; the English is 72 px, at most 115 px
    {2514, 12, NC_("route map", "kulosaari"), ROUTE_MAP_FONT},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 73 px
    {2291, 75, NC_("sign", " MEALS"), SIGN_FONT, DOOR_LUNCH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 39 px
    {2291, 90, NC_("sign", "  $4"), SIGN_FONT, DOOR_LUNCH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 183 px
    {2060, 11, NC_("sign", " BUSINESS  LUNCH"), SIGN_FONT, DOOR_LUNCH},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 507 px
    {1417, 282, NC_("sign", "    DAILY  DIVIDEND  ON  EACH  $10 000  INVESTED"), SIGN_FONT, DOOR_MUTUAL_FUNDS},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 169 px
    {1700, -5, NC_("sign", " MUTUAL  FUNDS"), SIGN_FONT, DOOR_MUTUAL_FUNDS},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 128 px
    {1700, 10, NC_("sign", "   UNLIMITED"), SIGN_FONT, DOOR_MUTUAL_FUNDS},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 56 px
    {1192, 282, NC_("sign", "8  AM"), SIGN_FONT, DOOR_EXECUTIVE_TOWERS},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 321 px
    {782, 282, NC_("sign", "   COLLEGE  DEGREE  REQUIRED"), SIGN_FONT, DOOR_EXECUTIVE_TOWERS},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 235 px
    {462, 282, NC_("sign", " HIGH  PAYING  CAREER"), SIGN_FONT, DOOR_EXECUTIVE_TOWERS},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 214 px
    {802, 42, NC_("sign", " EXECUTIVE  TOWERS"), SIGN_FONT, DOOR_EXECUTIVE_TOWERS},
    // TRANSLATORS: street sign, 18 px bold, on a board made as wide as it; the English is 93 px
    {200, 123, NC_("sign", " PARKING"), SIGN_FONT},
};

// TRANSLATORS: the cities' names in a line of text (the kept games, the
// title's offer of one): as the city's people write it
static const char *const kCityNames[CITY_COUNT] = {NC_("city name", "Kontula"), NC_("city name", "Korso"),
                                                   NC_("city name", "Espoo"), NC_("city name", "Kulosaari")};

const char *city_name(int city) { return city >= 0 && city < CITY_COUNT ? trc("city name", kCityNames[city]) : "?"; }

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
