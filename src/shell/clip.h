// The one clipping rule: what a copy of a picture really covers. Every
// drawing primitive copies exactly what it gives, and the rules that need to
// know where something stands on the window ask it too, never the drawing:
// the player and the street character are held at the window's left edge by
// it (street/player.cpp, encounters/walker.cpp), and the pickups' and the
// drinking companion's rectangles are the parts of them it leaves on the
// window.
//
// It cuts as SDL's blit does. First the part of the picture asked for is cut
// to the picture; a part that starts above or left of the picture moves the
// copy down or right by as much. Then the copy is cut to the area (the window,
// or a surface's clip rectangle): cut at the left or top edge, its x or y moves
// to that edge. Nothing left: a width and height of 0, x and y as the cuts left
// them.
#pragma once

struct ClipRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Clipped {
    ClipRect part;   // the part of the picture that is copied
    ClipRect drawn;  // where it lands
    bool empty() const { return drawn.w == 0; }
};

// A copy of `part` of a picture `picture_w` x `picture_h` with its top-left
// corner at (x, y) on `area`.
Clipped clip_copy(ClipRect part, int picture_w, int picture_h, int x, int y, ClipRect area);

// A copy of `size.w` x `size.h` pixels from the top-left of something that
// needs no cut of its own (a picture that is missing still has its place) with
// its corner at (x, y) on `area`; size.x and size.y are where in the source it
// starts.
Clipped clip_to_area(ClipRect size, int x, int y, ClipRect area);
