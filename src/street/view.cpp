#include "street/view.h"

bool is_night_hour(int hour) { return hour > 20 || hour <= 7; }

void camera_step(GameState &) {}
void sky_scroll_phase(GameState &) {}
void draw_background_phase(GameState &) {}
