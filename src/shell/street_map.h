// The map (M, over the paused street): the whole street of the city he is
// in as a strip, every door that does something marked with the name on its
// plate and the hours the clock shows while it serves, the metro station,
// where he stands and which way he faces; and the four cities on the metro
// line. Everything on it comes from the city and place tables; drawing it
// changes nothing of play.
#pragma once

#include "record/game_state.h"

#include <string>
#include <vector>

// What a mark says a place is for: its colour on the map and in the key.
enum MapKind { MAP_FOOD, MAP_DRINK, MAP_BED, MAP_JOB, MAP_SCHOOL, MAP_SHOP, MAP_METRO, MAP_JAIL, MAP_KIND_COUNT };

struct MapMark {
    int lo, hi;         // the street x its door (or the station's booth and boxes) take
    MapKind kind;
    std::string name;   // on its plate ("SOUP KITCHEN", "METRO")
    std::string hours;  // the clock's hours while it serves ("11-18", "job 13:00"); empty: any hour
};

// A city's marks, from the left end of its street: every door with a place
// behind it, the jail, and the station (its ticket booth and route map) as
// one mark.
std::vector<MapMark> map_marks(int city);

struct MapColour {
    Uint8 r, g, b;
};
MapColour map_kind_colour(MapKind kind);

// The map over whatever the screen shows, for the play state's city, with
// him where the play state says.
void draw_map(const PlayState &play, const Pictures &pics);
