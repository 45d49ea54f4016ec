/*
 * Works out in plain integers what is left of a copy: clip_copy cuts the part to the picture, then
 * clip_to_area cuts the result to the area.
 */
#include "shell/clip.h"

Clipped clip_to_area(ClipRect size, int x, int y, ClipRect area) {
    int sx = size.x, sy = size.y, w = size.w, h = size.h;
    int d = area.x - x;
    if (d > 0) {  // cut at the left edge: the copy starts there
        w -= d;
        x += d;
        sx += d;
    }
    d = x + w - area.x - area.w;
    if (d > 0) w -= d;
    d = area.y - y;
    if (d > 0) {
        h -= d;
        y += d;
        sy += d;
    }
    d = y + h - area.y - area.h;
    if (d > 0) h -= d;
    Clipped c;
    // If either side is used up, both become 0, so Clipped::empty needs to test only the width.
    if (w > 0 && h > 0) {
        c.part = ClipRect{sx, sy, w, h};
        c.drawn = ClipRect{x, y, w, h};
    } else {
        c.part = ClipRect{sx, sy, 0, 0};
        c.drawn = ClipRect{x, y, 0, 0};
    }
    return c;
}

Clipped clip_copy(ClipRect part, int picture_w, int picture_h, int x, int y, ClipRect area) {
    int sx = part.x, sy = part.y, w = part.w, h = part.h;
    if (sx < 0) {
        // sx is negative here: sx = -5 with w = 20 leaves w = 15 and moves x right by 5.
        w += sx;
        x -= sx;
        sx = 0;
    }
    if (picture_w - sx < w) w = picture_w - sx;
    if (sy < 0) {
        h += sy;
        y -= sy;
        sy = 0;
    }
    if (picture_h - sy < h) h = picture_h - sy;
    return clip_to_area(ClipRect{sx, sy, w, h}, x, y, area);
}
