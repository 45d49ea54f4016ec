// Which door the player faces.
#pragma once

#include "tables/city_tables.h"

int door_check(int right_edge, int left_edge, int frame, int city);
