#include "city/doors.h"

int door_check(int, int, int, int) { return NO_DOOR; }
