#include "city/doors.h"

#include "tables/sprites.h"

int door_check(int right_edge, int left_edge, int frame, int city) {
    if (!frame_has_pose(frame, POSE_UP)) return NO_DOOR;  // only the up pose opens doors
    if (city < 0 || city >= CITY_COUNT) return NO_DOOR;
    const DoorEntry *table = kDoorTables[city];
    for (int i = 0; i < kDoorCounts[city]; ++i) {
        // The player's box and the door's inner stretch overlap; the first
        // entry (the one farther right) wins.
        if (right_edge > table[i].lo + DOOR_MARGIN && left_edge < table[i].hi - DOOR_MARGIN) return table[i].id;
    }
    return NO_DOOR;
}
