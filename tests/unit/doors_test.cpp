// Which door the player faces: the door tables and door_check.
#include "city/doors.h"

#include <gtest/gtest.h>

namespace {

constexpr int BOX_W = 124;  // the usual width of the player's box

TEST(DoorTables, EveryCityHasItsDoorsAndSigns) {
    const int doors[CITY_COUNT] = {17, 17, 10, 10};
    const int signs[CITY_COUNT] = {34, 54, 22, 29};
    for (int c = 0; c < CITY_COUNT; ++c) {
        EXPECT_EQ(kDoorCounts[c], doors[c]) << "city " << c;
        EXPECT_EQ(kSignCounts[c], signs[c]) << "city " << c;
    }
}

// A player standing at street x in the up pose, with the usual box.
TEST(DoorCheck, PlayerPositions) {
    struct Case {
        int city, x, door;
        const char *why;
    } cases[] = {
        // The store's inner stretch is crossed (7041 against 7038), yet it matches.
        {CITY_KONTULA, 6917, NO_DOOR, "box ends on the store's inner start"},
        {CITY_KONTULA, 6918, DOOR_STORE, "first x of the store"},
        {CITY_KONTULA, 7000, DOOR_STORE, "middle of the store"},
        {CITY_KONTULA, 7037, DOOR_STORE, "last x of the store"},
        {CITY_KONTULA, 7038, NO_DOOR, "box starts on the store's inner end"},
        {CITY_KORSO, 6577, NO_DOOR, "just short of HI TEST"},
        {CITY_KORSO, 6578, DOOR_HI_TEST, "first x of HI TEST"},
        {CITY_KORSO, 6674, DOOR_HI_TEST, "last x of HI TEST"},
        {CITY_KORSO, 6675, NO_DOOR, "just past HI TEST"},
        // Overlapping route-map boxes: the one farther right is listed first.
        {CITY_KONTULA, 4462, DOOR_NOWHERE, "Kontula's own box alone"},
        {CITY_KONTULA, 4463, DOOR_TO_KORSO, "korso and kontula overlap: korso wins"},
        {CITY_KONTULA, 4478, DOOR_TO_KORSO, "last overlapping x"},
        {CITY_KONTULA, 4330, DOOR_TO_ESPOO, "espoo box"},
        {CITY_KONTULA, 4240, DOOR_TO_ESPOO, "espoo and kulosaari overlap: espoo wins"},
        {CITY_KONTULA, 4200, DOOR_TO_KULOSAARI, "kulosaari box"},
        {CITY_KONTULA, 4780, DOOR_TICKET_BOOTH, "Kontula's ticket booth"},
        {CITY_KONTULA, 7900, DOOR_NOWHERE, "the jail door leads nowhere"},
        {CITY_KONTULA, 6700, DOOR_PARK_BENCH, "the park bench"},
        {CITY_KONTULA, 500, NO_DOOR, "open street"},
        // Where the trips leave the player.
        {CITY_KONTULA, 4541, DOOR_TO_KORSO, "arrival in Kontula"},
        {CITY_KORSO, 3751, DOOR_TO_KONTULA, "arrival in Korso"},
        {CITY_ESPOO, 2617, DOOR_TO_KONTULA, "arrival in Espoo"},
        {CITY_KULOSAARI, 2557, DOOR_TO_ESPOO, "arrival in Kulosaari"},
        {CITY_KULOSAARI, 2480, DOOR_THIS_STATION, "Kulosaari's own box"},
        {CITY_ESPOO, 2600, DOOR_NOWHERE, "Espoo's own box"},
        // The same x in every city.
        {CITY_KONTULA, 3751, DOOR_LUNCH, "3751 in Kontula: TERMINAL LUNCH"},
        {CITY_ESPOO, 3751, DOOR_SNACK, "3751 in Espoo: the pizza place"},
        {CITY_KULOSAARI, 3751, NO_DOOR, "3751 in Kulosaari: nothing"},
        // No table at all.
        {4, 7000, NO_DOOR, "a city past the last"},
        {-1, 7000, NO_DOOR, "a city before the first"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(door_check(c.x + BOX_W, c.x, 3, c.city), c.door) << c.why << " (x " << c.x << ")";
    }
}

TEST(DoorCheck, OnlyTheUpPoseOpensDoors) {
    for (int frame = 0; frame <= 24; ++frame) {
        bool opens = frame == 3 || frame == 7 || frame == 16;
        EXPECT_EQ(door_check(7000 + BOX_W, 7000, frame, CITY_KONTULA), opens ? DOOR_STORE : NO_DOOR)
            << "frame " << frame;
    }
}

TEST(DoorCheck, BothEdgesCompareStrictlyAndRightEdgeComesFirst) {
    // Kontula's ticket booth: lo 4777, hi 4892, inner stretch 4822 to 4847.
    struct Case {
        int right, left, door;
    } cases[] = {
        {4822, 4700, NO_DOOR},            // right edge on the inner start
        {4823, 4700, DOOR_TICKET_BOOTH},
        {4900, 4847, NO_DOOR},            // left edge on the inner end
        {4900, 4846, DOOR_TICKET_BOOTH},
        {4700, 4823, NO_DOOR},            // edges swapped: no overlap is seen
    };
    for (const Case &c : cases) {
        EXPECT_EQ(door_check(c.right, c.left, 16, CITY_KONTULA), c.door) << c.right << "," << c.left;
    }
}

}  // namespace
