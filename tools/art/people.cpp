// Characters are drawn on a grid of 2 x 2 screen pixels, facing right; the
// frames facing left are mirror images.
#include "people.h"

#include "layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace art {
namespace {

// Paints the sprite sheets of the walking figures, the seated companion and the accessories out of
// small rectangles. A Look gives colours and features, and the draw functions put it in a pose on
// a grid image through a Pen, where later rectangles cover earlier ones, so the order of calls is
// the layering. put_frame then rims the grid picture and enlarges it by S into its slot of the
// sheet, mirrored for frames facing left. The rim has to come before the enlarging, and the ground
// must still be kKey by then, since that is how the shape is told from the ground.
constexpr int S = 2;  // screen pixels per grid cell

// Draws on the grid: one pixel of the pen's image is one cell.
struct Pen {
    // Held by reference, so the grid image has to outlive the pen.
    Image &im;
    void r(int x, int y, int w, int h, Rgb c) { im.rect(x, y, w, h, c); }
    void p(int x, int y, Rgb c) { r(x, y, 1, 1, c); }
    // A limb: a column of width w going from (x, y) down len cells, its lower
    // end shifted by dx cells.
    void limb(int x, int y, int len, int dx, int w, Rgb c) {
        // Both ends count, so a limb covers len + 1 rows. With dx 5 and len 19 the shift is 0 at i
        // = 1, 1 at i = 2 and the full 5 at i = 19. The max keeps a limb of length 0 from dividing
        // by zero.
        for (int i = 0; i <= len; ++i) {
            int xi = x + static_cast<int>(std::lround(double(dx) * i / std::max(len, 1)));
            r(xi, y + i, w, 1, c);
        }
    }
};

const Rgb kOutline{28, 22, 30};

// BUN_HAIR and BALD are ways of drawing the hair, chosen in the if chain of draw_head_side; the
// others but NO_HAT are put on top of ordinary hair by the switch at its end.
enum Hat { NO_HAT, BEANIE, POLICE_CAP, FEDORA, BUN_HAIR, BALD, CAP };
enum Carry { NOTHING, BRIEFCASE, HANDBAG, SACK, FOLDER, BOTTLE };

// The defaults make a plain bareheaded figure with empty hands, so a sheet sets just what differs.
struct Look {
    Rgb skin{232, 184, 142};
    Rgb hair{92, 60, 36};
    Rgb coat{120, 92, 60};
    Rgb pants{80, 80, 96};
    Rgb shoes{48, 36, 30};
    Rgb shirt{200, 200, 190};
    // Also colours the handbag, the beanie, the cap and the band of the fedora.
    Rgb accent{180, 40, 40};  // tie, badge, scarf
    bool stubble = false;
    bool patches = false;
    bool messy = false;
    bool tie = false;
    bool glasses = false;
    bool mask = false;
    bool skirt = false;
    bool long_coat = false;
    bool stripes = false;
    bool badge = false;
    bool moustache = false;
    bool beard = false;
    Hat hat = NO_HAT;
    Carry carry = NOTHING;
    // Half goes to the legs, rounded down, and the rest to the torso: 1 gives legs 19 and torso
    // 18, 2 gives legs 20 and torso 18.
    int tall = 0;  // extra cells of height
    // Added to half the torso's width, so one unit makes the figure two cells wider.
    int wide = 0;  // extra cells of girth
};

enum Pose { STRIDE, TOGETHER, RUN_A, RUN_B };

// Head facing right with its top-left corner at (x, y), 8 x 9 cells.
void draw_head_side(Pen &pen, int x, int y, const Look &k) {
    Rgb skin_d = scale(k.skin, 0.82);
    // Row y is left for the hair. The callers place the head ten rows above the torso, which puts
    // the neck shadow at y + 9 directly on top of the coat.
    pen.r(x, y + 1, 8, 8, k.skin);
    pen.r(x + 1, y + 9, 5, 1, skin_d);  // neck shadow
    pen.p(x + 8, y + 4, k.skin);         // nose
    pen.p(x + 8, y + 5, skin_d);
    pen.p(x + 6, y + 3, kOutline);       // eye
    pen.p(x + 6, y + 7, scale(k.skin, 0.6));  // mouth
    pen.p(x + 2, y + 4, skin_d);         // ear
    pen.p(x + 2, y + 5, skin_d);
    if (k.hat == BALD) {
        pen.r(x, y + 3, 2, 3, k.hair);
    } else if (k.hat == BUN_HAIR) {
        pen.r(x, y, 7, 2, k.hair);
        pen.r(x - 2, y, 3, 3, k.hair);
        pen.r(x, y + 2, 2, 7, k.hair);
    } else {
        pen.r(x, y, 7, 2, k.hair);
        pen.r(x, y + 2, 2, 4, k.hair);
        // These tufts stick out of the 8 x 9 box, one cell to the left and one above, so a frame
        // needs room there.
        if (k.messy) {
            pen.p(x + 7, y, k.hair);
            pen.p(x - 1, y + 1, k.hair);
            pen.p(x - 1, y + 4, k.hair);
            pen.p(x + 3, y - 1, k.hair);
        }
    }
    if (k.stubble) {
        // The zigzag runs (3,7), (4,8), (5,7), (6,8), (7,7) from the head's corner and so steps
        // round the mouth at (6,7), which stays visible.
        Rgb st = mix(k.skin, k.hair, 0.55);
        for (int i = 0; i < 5; ++i) pen.p(x + 3 + i, y + 7 + (i % 2), st);
        pen.p(x + 4, y + 6, st);
        pen.p(x + 7, y + 6, st);
    }
    // Covers the mouth, unlike the moustache, which lies one row above it.
    if (k.beard) pen.r(x + 3, y + 6, 5, 3, k.hair);
    if (k.moustache) pen.r(x + 5, y + 6, 3, 1, k.hair);
    if (k.glasses) {
        pen.r(x + 5, y + 3, 3, 1, kOutline);
        pen.p(x + 4, y + 3, kOutline);
    }
    // The mask hides the eye drawn earlier, so a pale one is set again in the same cell.
    if (k.mask) {
        pen.r(x + 2, y + 2, 7, 3, Rgb{30, 30, 36});
        pen.p(x + 6, y + 3, Rgb{240, 240, 240});
    }
    // Hats come last because they must cover the hair. They reach up to three rows above y, the
    // fedora highest.
    switch (k.hat) {
    case BEANIE:
        pen.r(x - 1, y - 2, 9, 4, k.accent);
        pen.r(x - 1, y + 1, 9, 1, scale(k.accent, 0.7));
        break;
    case POLICE_CAP:
        pen.r(x - 1, y - 2, 9, 3, Rgb{30, 40, 90});
        pen.r(x + 5, y + 1, 5, 1, Rgb{20, 20, 30});
        pen.p(x + 3, y - 1, Rgb{240, 210, 60});
        break;
    case FEDORA:
        // Taken from the coat, so the hat matches the suit. The band shares the crown's lowest row
        // and must be drawn after it.
        pen.r(x - 2, y, 12, 1, scale(k.coat, 0.6));
        pen.r(x, y - 3, 8, 3, scale(k.coat, 0.6));
        pen.r(x, y - 1, 8, 1, k.accent);
        break;
    case CAP:
        pen.r(x - 1, y - 2, 8, 3, k.accent);
        pen.r(x + 6, y, 4, 1, scale(k.accent, 0.6));
        break;
    default:
        break;
    }
}

// Head seen from behind, 8 x 9 cells.
void draw_head_back(Pen &pen, int x, int y, const Look &k) {
    // The hair then covers this down to y + 6, which leaves two rows of skin as the neck; the
    // single cells at either side are the ears.
    pen.r(x, y + 1, 8, 8, k.skin);
    pen.r(x, y, 8, 7, k.hair);
    pen.p(x - 1, y + 4, k.skin);
    pen.p(x + 8, y + 4, k.skin);
    if (k.messy) {
        pen.p(x + 1, y - 1, k.hair);
        pen.p(x + 5, y - 1, k.hair);
        pen.p(x - 1, y + 2, k.hair);
        pen.p(x + 8, y + 2, k.hair);
    }
}

// A whole figure facing right in a frame of fw x fh cells, feet on the bottom row.
void draw_walker(Pen &pen, int fw, int fh, const Look &k, Pose pose) {
    int cx = fw / 2;
    int foot = fh - 1;
    // Heights are worked out upwards from the feet. For tall 0 the hip is at foot - 20, the
    // torso's top at foot - 37 and the head at foot - 47. make_accessory and draw_back repeat
    // these numbers, so a change here must be made there too.
    int leg_len = 19 + k.tall / 2;
    int torso_h = 17 + (k.tall - k.tall / 2);
    int hip = foot - 1 - leg_len;
    int top = hip - torso_h;
    int head_y = top - 10;
    int half = 5 + k.wide;
    bool run = pose == RUN_A || pose == RUN_B;
    int lean = run ? 2 : 0;
    // Sideways reach of the feet from the hip; the back leg takes the same number negated. RUN_A
    // is the wide phase of the run and RUN_B the narrow one.
    int leg_dx = pose == STRIDE ? 5 : pose == TOGETHER ? 1 : pose == RUN_A ? 8 : 3;
    int arm_dx = pose == STRIDE ? 4 : pose == TOGETHER ? 1 : pose == RUN_A ? 6 : 2;
    Rgb coat_d = scale(k.coat, 0.72), pants_d = scale(k.pants, 0.72);

    // back arm and back leg, darker
    pen.limb(cx - 1 + lean, top + 1, run ? 11 : 14, -arm_dx, 3, coat_d);
    // The far limbs go first, so that the torso and the near limbs cover them. The leg ends on row
    // foot - 1, where the shoe is drawn over it.
    pen.limb(cx - 1, hip, leg_len, -leg_dx, 3, pants_d);
    pen.r(cx - 2 - leg_dx, foot - 1, 5, 2, scale(k.shoes, 0.8));
    // front leg
    if (k.skirt) {
        // The skirt reaches down to hip + 8, so the bare leg starts there and is shortened by the
        // same 8 to end at the shoe still.
        pen.limb(cx - 1, hip + 8, leg_len - 8, leg_dx, 2, k.skin);
    } else {
        pen.limb(cx - 1, hip, leg_len, leg_dx, 3, k.pants);
        // Half of leg_dx follows the slant of the leg: in a stride the limb has moved 2 cells by
        // row hip + 9, and 5 / 2 is 2 as well.
        if (k.patches) pen.r(cx - 1 + leg_dx / 2, hip + 9, 2, 2, Rgb{150, 120, 80});
    }
    pen.r(cx - 1 + leg_dx, foot - 1, 5, 2, k.shoes);
    // torso
    pen.r(cx - half + lean, top, 2 * half, torso_h + 1, k.coat);
    pen.r(cx - half + lean, top, 1, torso_h + 1, coat_d);
    // Hangs from the hip over the tops of both legs, so it has to follow them.
    if (k.long_coat) pen.r(cx - half, hip, 2 * half, 7, k.coat);
    if (k.skirt) pen.r(cx - half - 1, hip - 1, 2 * half + 2, 10, k.coat);
    // The else below belongs to this test, so a striped figure gets no shirt front and no tie. For
    // a torso of 17 the stripes fall on top + 2, 5, 8, 11 and 14, just clear of the belt at top +
    // 15.
    if (k.stripes)
        for (int yy = top + 2; yy < hip; yy += 3) pen.r(cx - half + lean, yy, 2 * half, 1, k.shirt);
    else {
        // The tie takes the right one of these two columns and runs three rows further down over
        // the coat.
        pen.r(cx + half - 3 + lean, top, 2, 5, k.shirt);  // collar / shirt front
        if (k.tie) pen.r(cx + half - 2 + lean, top + 1, 1, 7, k.accent);
    }
    if (k.patches) {
        pen.r(cx - 2 + lean, top + 6, 3, 3, Rgb{96, 110, 70});
        pen.p(cx + 2 + lean, top + 12, Rgb{70, 54, 40});
        pen.p(cx - 3 + lean, hip - 1, Rgb{70, 54, 40});
    }
    if (k.badge) pen.r(cx + 1 + lean, top + 3, 2, 2, Rgb{240, 210, 60});
    pen.r(cx - half + lean, hip - 2, 2 * half, 1, scale(k.coat, 0.55));  // belt
    // head
    draw_head_side(pen, cx - 4 + lean + (run ? 1 : 0), head_y, k);
    // front arm and what it carries
    int ax = cx - 1 + lean, alen = run ? 11 : 14;
    // The near arm is two limbs, a wide dark one under a narrow light one that is a row shorter.
    // What shows of the dark one sets the arm off from a coat of the same colour.
    pen.limb(ax - 1, top + 1, alen, arm_dx, 5, scale(k.coat, 0.55));
    pen.limb(ax, top + 1, alen - 1, arm_dx, 3, mix(k.coat, Rgb{255, 255, 255}, 0.12));
    // The hand starts on the row after the arm's last. In a stride that is cx + 3, top + 16, and
    // the carried things are placed from this point, over the arm and the legs.
    int hx = ax + arm_dx, hy = top + 1 + alen + 1;
    pen.r(hx, hy, 3, 2, k.skin);
    switch (k.carry) {
    case BRIEFCASE:
        pen.r(hx - 3, hy + 2, 8, 6, Rgb{96, 58, 30});
        pen.r(hx - 3, hy + 2, 8, 1, Rgb{130, 84, 44});
        pen.r(hx, hy + 4, 2, 1, Rgb{220, 190, 80});
        break;
    case HANDBAG:
        pen.r(hx - 1, hy + 2, 5, 4, k.accent);
        pen.p(hx + 1, hy + 1, k.accent);
        break;
    case SACK:
        pen.r(hx - 4, hy + 1, 8, 8, Rgb{170, 150, 100});
        pen.r(hx - 2, hy - 1, 4, 2, Rgb{150, 130, 86});
        pen.r(hx - 2, hy + 4, 4, 2, Rgb{40, 120, 50});  // the dollar mark
        break;
    case FOLDER:
        pen.r(hx - 2, hy - 3, 7, 9, Rgb{210, 200, 150});
        pen.r(hx - 1, hy - 1, 5, 1, Rgb{150, 40, 40});
        pen.r(hx - 1, hy + 1, 5, 1, Rgb{60, 60, 60});
        break;
    case BOTTLE:
        pen.r(hx, hy - 4, 2, 5, Rgb{60, 130, 60});
        pen.r(hx + 0, hy - 6, 1, 2, Rgb{60, 130, 60});
        break;
    default:
        break;
    }
}

// Seen from behind, standing (facing the houses).
void draw_back(Pen &pen, int fw, int fh, const Look &k) {
    int cx = fw / 2, foot = fh - 1;
    // The same heights as draw_walker gives for tall 0, so the man keeps his size when he turns to
    // the houses. Neither tall nor wide is read here.
    int hip = foot - 20, top = hip - 17, head_y = top - 10;
    Rgb coat_d = scale(k.coat, 0.72);
    pen.r(cx - 4, hip, 3, 19, k.pants);
    pen.r(cx + 1, hip, 3, 19, scale(k.pants, 0.85));
    pen.r(cx - 5, foot - 1, 4, 2, k.shoes);
    pen.r(cx + 1, foot - 1, 4, 2, k.shoes);
    pen.r(cx - 5, top, 10, 18, k.coat);
    pen.r(cx, top + 2, 1, 15, coat_d);  // seam
    if (k.patches) pen.r(cx - 4, top + 9, 3, 3, Rgb{96, 110, 70});
    // Arms of three cells on both sides of the ten-cell coat make the back view 16 cells wide,
    // from cx - 8 to cx + 7.
    pen.r(cx - 8, top + 1, 3, 15, coat_d);
    pen.r(cx + 5, top + 1, 3, 15, coat_d);
    pen.r(cx - 8, top + 16, 3, 2, k.skin);
    pen.r(cx + 5, top + 16, 3, 2, k.skin);
    pen.r(cx - 5, hip - 2, 10, 1, scale(k.coat, 0.55));
    draw_head_back(pen, cx - 4, head_y, k);
}

// Squatting to pick something up, seen from the front.
void draw_down(Pen &pen, int fw, int fh, const Look &k) {
    int cx = fw / 2, foot = fh - 1;
    Rgb coat_d = scale(k.coat, 0.72);
    // thighs and shins
    pen.r(cx - 8, foot - 11, 6, 4, k.pants);
    pen.r(cx + 2, foot - 11, 6, 4, k.pants);
    pen.r(cx - 8, foot - 8, 3, 7, scale(k.pants, 0.85));
    pen.r(cx + 5, foot - 8, 3, 7, scale(k.pants, 0.85));
    pen.r(cx - 9, foot - 1, 5, 2, k.shoes);
    pen.r(cx + 4, foot - 1, 5, 2, k.shoes);
    // body bent forward
    int top = foot - 27;
    // The body is as long as when standing but starts at foot - 27, which brings the top of the
    // head down from foot - 47 to foot - 35.
    pen.r(cx - 5, top, 10, 17, k.coat);
    pen.r(cx - 5, top, 10, 2, coat_d);
    if (k.patches) pen.r(cx + 1, top + 7, 3, 3, Rgb{96, 110, 70});
    // arm reaching to the ground
    pen.limb(cx + 4, top + 2, 20, 3, 3, k.coat);
    pen.r(cx + 7, foot - 2, 3, 2, k.skin);
    pen.limb(cx - 7, top + 2, 10, -1, 3, coat_d);
    // head bowed: the top of the head and a little face
    int hy = top - 8;
    // The face reaches onto the first row of the coat, so the head must be drawn after the body.
    pen.r(cx - 4, hy + 1, 8, 8, k.skin);
    pen.r(cx - 4, hy, 8, 4, k.hair);
    pen.p(cx - 2, hy + 5, kOutline);
    pen.p(cx + 1, hy + 5, kOutline);
    if (k.stubble) {
        Rgb st = mix(k.skin, k.hair, 0.55);
        for (int i = 0; i < 6; ++i) pen.p(cx - 3 + i, hy + 7 + (i % 2), st);
    }
    if (k.messy) {
        pen.p(cx - 5, hy + 1, k.hair);
        pen.p(cx + 4, hy, k.hair);
    }
}

// Lying on his back along the bottom of the frame, head to the left.
void draw_lying(Pen &pen, int fw, int bottom, const Look &k) {
    // Centres a span of 56 cells. From x0 the head takes 8 cells, the coat 20, the outstretched
    // leg 18 and the shoe 3.
    int x0 = (fw - 56) / 2;
    // bottom is the row just below him, so the body fills the rows bottom - 7 to bottom - 1.
    int y = bottom - 7;
    Rgb coat_d = scale(k.coat, 0.72);
    // head, face up
    pen.r(x0, y, 8, 7, k.skin);
    // He faces up, so the hair is along the lower rows, the nose points above y, and the stubble
    // lies towards the body, where the chin is.
    pen.r(x0, y + 4, 8, 3, k.hair);
    pen.p(x0 + 3, y, k.skin);
    pen.p(x0 + 4, y - 1, k.skin);  // nose
    pen.p(x0 + 2, y + 1, kOutline);
    if (k.stubble) {
        Rgb st = mix(k.skin, k.hair, 0.55);
        pen.r(x0 + 6, y + 1, 2, 3, st);
    }
    // body
    pen.r(x0 + 8, y, 20, 7, k.coat);
    pen.r(x0 + 8, y + 5, 20, 2, coat_d);
    if (k.patches) pen.r(x0 + 14, y + 1, 3, 3, Rgb{96, 110, 70});
    // arm folded over the chest
    pen.r(x0 + 12, y - 1, 10, 2, coat_d);
    pen.r(x0 + 22, y - 1, 2, 2, k.skin);
    // legs, one knee up
    pen.r(x0 + 28, y + 2, 18, 4, k.pants);
    pen.r(x0 + 28, y - 2, 8, 3, scale(k.pants, 0.85));
    pen.r(x0 + 36, y - 2, 3, 5, scale(k.pants, 0.85));
    pen.r(x0 + 46, y, 3, 6, k.shoes);
    pen.r(x0 + 38, y + 1, 2, 2, k.shoes);
}

// Shaving changes just the stubble and the untidy hair, housing just the clothes and their
// patches. Skin and hair colour are shared, so he stays the same man in all four looks.
Look player_look(bool shaved, bool housed) {
    Look k;
    k.skin = {226, 176, 134};
    k.hair = {70, 52, 38};
    k.stubble = !shaved;
    k.messy = !shaved;
    if (housed) {
        k.coat = {58, 92, 150};
        k.pants = {70, 70, 84};
        k.shoes = {40, 30, 26};
        k.shirt = {236, 236, 228};
    } else {
        k.coat = {128, 96, 58};
        k.pants = {96, 92, 86};
        k.shoes = {62, 46, 36};
        k.shirt = {176, 170, 150};
        k.patches = true;
    }
    return k;
}

// Gives every drawn shape a dark rim where it meets the transparent ground.
void outline(Image &g) {
    // Neighbours are looked up in this untouched copy. Reading g itself would take fresh rim cells
    // for part of the shape and let the rim spread on to the right and downwards.
    Image copy(g.w(), g.h(), kKey);
    copy.blit(g, 0, 0);
    for (int y = 0; y < g.h(); ++y)
        for (int x = 0; x < g.w(); ++x) {
            if (copy.get(x, y) != kKey) continue;
            bool edge = false;
            // Diagonal neighbours don't count, so a lone cell gets four rim cells in the form of a
            // plus.
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                int nx = x + dx, ny = y + dy;
                // Outside the grid there is nothing to paint, so a shape that touches the frame's
                // border, as the shoes do on the bottom row, has no rim on that side.
                if (nx >= 0 && ny >= 0 && nx < g.w() && ny < g.h() && copy.get(nx, ny) != kKey) edge = true;
            }
            if (edge) g.set(x, y, kOutline);
        }
}

// Blows a grid picture up into screen pixels at (x, y) of dst.
void enlarge(Image &dst, const Image &g, int x, int y, bool mirror) {
    for (int gy = 0; gy < g.h(); ++gy)
        for (int gx = 0; gx < g.w(); ++gx) {
            // Mirroring swaps the columns as they are read: in a grid 32 cells wide, column 0
            // takes column 31. Ground cells are copied along with the rest.
            Rgb c = g.get(mirror ? g.w() - 1 - gx : gx, gy);
            dst.rect(x + gx * S, y + gy * S, S, S, c);
        }
}

// Puts a pose drawn facing right into frame i of a sheet, mirrored if asked.
template <typename Draw>
void put_frame(Image &sheet, int fw, int i, bool mirror, Draw draw) {
    // A fresh grid for each frame, so outline sees one pose alone. fw and the sheet's height
    // should be multiples of S, or the division drops the last column or row.
    Image g(fw / S, sheet.h() / S, kKey);
    Pen pen{g};
    draw(pen);
    // Done at grid size, so the rim is a whole cell, 2 screen pixels, like the rest of the
    // drawing.
    outline(g);
    enlarge(sheet, g, i * fw, 0, mirror);
}

Image walker_sheet(int fw, int frames, const Look &k, bool robber) {
    Image sheet(fw * frames, WALKER_H, kKey);
    int gw = fw / S, gh = WALKER_H / S;
    // Frames 0 and 1 walk right and 2 and 3 walk left. With robber set, 4 and 5 run right and 6
    // and 7 run left, so such a sheet needs eight frames.
    put_frame(sheet, fw, 0, false, [&](Pen &p) { draw_walker(p, gw, gh, k, STRIDE); });
    put_frame(sheet, fw, 1, false, [&](Pen &p) { draw_walker(p, gw, gh, k, TOGETHER); });
    put_frame(sheet, fw, 2, true, [&](Pen &p) { draw_walker(p, gw, gh, k, STRIDE); });
    put_frame(sheet, fw, 3, true, [&](Pen &p) { draw_walker(p, gw, gh, k, TOGETHER); });
    if (robber) {
        // A copy, so that the sack shows in the running frames and not in the walking ones.
        Look loot = k;
        loot.carry = SACK;
        put_frame(sheet, fw, 4, false, [&](Pen &p) { draw_walker(p, gw, gh, loot, RUN_A); });
        put_frame(sheet, fw, 5, false, [&](Pen &p) { draw_walker(p, gw, gh, loot, RUN_B); });
        put_frame(sheet, fw, 6, true, [&](Pen &p) { draw_walker(p, gw, gh, loot, RUN_A); });
        put_frame(sheet, fw, 7, true, [&](Pen &p) { draw_walker(p, gw, gh, loot, RUN_B); });
    }
    return sheet;
}

}  // namespace

Image make_player_sheet() {
    const int fw = PLAYER_FRAME_W, gw = fw / S, gh = PLAYER_H / S;
    Image sheet(fw * PLAYER_FRAME_COUNT, PLAYER_H, kKey);
    // The order is what the look numbers in kPlayerFrames point to: 0 unshaven and homeless, 1
    // shaved and homeless, 2 unshaven and housed, 3 both shaved and housed.
    const Look looks[4] = {player_look(false, false), player_look(true, false), player_look(false, true),
                           player_look(true, true)};
    // Drawn facing right; a frame facing left is the mirror image.
    for (int i = 0; i < PLAYER_FRAME_COUNT; ++i) {
        const PlayerFrame &f = kPlayerFrames[i];
        const Look &k = looks[f.look];
        // put_frame calls the drawing at once, so holding f and k by reference is fine here.
        put_frame(sheet, fw, i, f.facing == FACING_LEFT, [&](Pen &p) {
            switch (f.pose) {
            case POSE_STRIDE: draw_walker(p, gw, gh, k, STRIDE); break;
            case POSE_TOGETHER: draw_walker(p, gw, gh, k, TOGETHER); break;
            case POSE_DOWN: draw_down(p, gw, gh, k); break;
            case POSE_UP: draw_back(p, gw, gh, k); break;
            // Passes the bench seat's row within the frame, in grid cells, instead of the frame's
            // foot, so that he rests on the seat when the frame is placed at PLAYER_LYING_Y.
            // make_title relies on the same offset.
            case POSE_LYING: draw_lying(p, gw, (BENCH_SEAT_Y - PLAYER_LYING_Y) / S, k); break;
            }
        });
    }
    return sheet;
}

Image make_robber_sheet() {
    Look k;
    k.coat = {44, 44, 52};
    k.shirt = {200, 200, 200};
    k.stripes = true;
    k.pants = {40, 40, 50};
    k.hair = {30, 24, 20};
    k.mask = true;
    // The beanie ends at row y + 1 of the head and the mask begins at y + 2, so no forehead shows
    // between them.
    k.hat = BEANIE;
    k.accent = {40, 40, 48};
    return walker_sheet(ROBBER_FRAME_W, ROBBER_FRAME_COUNT, k, true);
}

Image make_lady_sheet() {
    Look k;
    k.skin = {238, 196, 160};
    k.hair = {200, 150, 60};
    k.coat = {170, 60, 100};
    k.accent = {240, 220, 80};
    k.shirt = {250, 220, 230};
    k.shoes = {120, 20, 40};
    // The skirt takes the coat's colour, and the front leg is drawn in the skin colour.
    k.skirt = true;
    k.hat = BUN_HAIR;
    k.carry = HANDBAG;
    // She uses the frame size and count of the briefcase men, so changing those constants changes
    // her sheet as well.
    return walker_sheet(BRIEFCASE_FRAME_W, BRIEFCASE_FRAME_COUNT, k, false);
}

Image make_briefcase_sheet(int which) {
    Look k;
    // Common to the men below; the default case takes the tie away again but keeps the briefcase.
    k.tie = true;
    k.carry = BRIEFCASE;
    // Numbers outside 1 to 4 give the man in the green jacket.
    switch (which) {
    case 1:  // grey suit, red tie
        k.coat = {110, 112, 120};
        k.pants = {90, 92, 100};
        k.accent = {200, 40, 40};
        break;
    case 2:  // navy suit, hat, moustache
        k.coat = {40, 50, 96};
        k.pants = {36, 42, 80};
        k.accent = {230, 200, 60};
        k.hat = FEDORA;
        k.moustache = true;
        break;
    case 3:  // brown suit, glasses, bald
        k.coat = {130, 90, 50};
        k.pants = {100, 70, 40};
        k.accent = {40, 120, 60};
        k.glasses = true;
        k.hat = BALD;
        k.hair = {120, 110, 100};
        k.wide = 1;
        break;
    case 4:  // black suit, long coat, beard, tall
        k.coat = {34, 34, 38};
        k.pants = {30, 30, 34};
        k.accent = {150, 150, 160};
        k.long_coat = true;
        k.beard = true;
        k.hair = {40, 30, 24};
        k.tall = 2;
        break;
    default:  // green jacket, ginger, cap
        k.coat = {60, 110, 70};
        k.pants = {200, 190, 160};
        k.accent = {230, 120, 30};
        k.hair = {200, 100, 40};
        k.skin = {240, 200, 170};
        k.hat = CAP;
        k.tie = false;
        break;
    }
    return walker_sheet(BRIEFCASE_FRAME_W, BRIEFCASE_FRAME_COUNT, k, false);
}

Image make_police_sheet() {
    Look k;
    k.coat = {40, 60, 130};
    k.pants = {30, 40, 90};
    k.shirt = {170, 190, 230};
    k.hat = POLICE_CAP;
    k.badge = true;
    k.moustache = true;
    k.hair = {60, 40, 30};
    k.shoes = {20, 20, 24};
    k.wide = 1;
    return walker_sheet(POLICE_FRAME_W, POLICE_FRAME_COUNT, k, false);
}

Image make_taxman_sheet() {
    Look k;
    k.coat = {150, 150, 140};
    k.pants = {110, 110, 104};
    k.shirt = {240, 240, 240};
    k.accent = {30, 30, 30};
    k.tie = true;
    k.glasses = true;
    k.hat = FEDORA;
    k.carry = FOLDER;
    k.hair = {90, 90, 90};
    // Makes the torso 14 cells wide instead of 10.
    k.wide = 2;
    // An odd cell goes to the torso, so his legs are as long as those of the others with tall 0
    // while his head sits one row higher.
    k.tall = 1;
    return walker_sheet(TAXMAN_FRAME_W, TAXMAN_FRAME_COUNT, k, false);
}

Image make_companion() {
    int gw = COMPANION_W / S, gh = COMPANION_H / S;
    Image g(gw, gh, kKey);
    Pen pen{g};
    int cx = gw / 2, foot = gh - 1;
    Look k;
    k.skin = {214, 150, 120};
    k.hair = {190, 190, 184};
    k.coat = {84, 96, 70};
    k.pants = {70, 62, 56};
    k.shoes = {50, 40, 34};
    k.beard = true;
    k.messy = true;
    // a beer crate to sit on
    Rgb crate{200, 150, 40}, crate_d{150, 108, 24};
    // The crate's top is at foot - 9 and the thighs end on the row above it, so these heights
    // belong together.
    pen.r(cx - 7, foot - 9, 14, 10, crate);
    for (int i = 0; i < 3; ++i) pen.r(cx - 6 + i * 5, foot - 7, 3, 6, crate_d);
    // sitting: thighs forward, shins down
    int seat = foot - 10;
    pen.r(cx - 3, seat - 3, 10, 4, k.pants);
    pen.r(cx + 5, seat, 3, 10, scale(k.pants, 0.85));
    pen.r(cx + 5, foot - 1, 5, 2, k.shoes);
    // body leaning back a little
    int top = seat - 16;
    // Drawn after the thighs, to cover where they join the hip. The body ends on the row seat.
    pen.r(cx - 5, top, 9, 17, k.coat);
    pen.r(cx - 5, top, 1, 17, scale(k.coat, 0.7));
    draw_head_side(pen, cx - 4, top - 10, k);
    // arm raising a bottle
    pen.limb(cx, top + 2, 8, 5, 3, scale(k.coat, 0.85));
    pen.r(cx + 5, top + 8, 3, 2, k.skin);
    // Stands in the column right of the three-cell hand, with the neck rising two rows above it.
    pen.r(cx + 8, top + 2, 2, 8, Rgb{60, 140, 70});
    pen.r(cx + 8, top, 1, 2, Rgb{60, 140, 70});
    outline(g);
    Image im(COMPANION_W, COMPANION_H, kKey);
    // Keeps the feet on the picture's last row if the height is odd: 81 would give 40 grid rows
    // and a start at y = 1.
    enlarge(im, g, 0, COMPANION_H - gh * S, false);
    return im;
}

Image make_accessory(int which) {
    // Fitted to the player's walking-left frames 0 and 1, where the won game
    // stamps them; the head and the front hand are the same in both.
    const int gw = PLAYER_FRAME_W / S, gh = PLAYER_H / S;
    Image g(gw, gh, kKey);
    Pen pen{g};
    int cx = gw / 2, foot = gh - 1;
    // Repeats draw_walker's measures for a figure with no extra height: legs 19, torso 17, head 10
    // above. If those change and these don't, the accessories slip off the man.
    int hip = foot - 1 - 19, top = hip - 17, head_y = top - 10, hx = cx - 4;
    if (which == 0) {  // a top hat
        Rgb hat{24, 24, 28}, band{170, 30, 40};
        pen.r(hx - 2, head_y, 12, 1, hat);
        // The crown rises seven rows above the head, to foot - 54, higher than the hats of
        // draw_head_side, so it decides how tall the player's frame must be.
        pen.r(hx, head_y - 7, 8, 7, hat);
        pen.r(hx, head_y - 2, 8, 1, band);
    } else if (which == 1) {  // a briefcase in the front hand (stride and standing)
        Rgb leather{110, 64, 30}, light{150, 96, 50}, metal{230, 200, 90};
        // Starts on the row right below the hand. The case spans cx - 2 to cx + 6, which takes in
        // the hand both in a stride, at cx + 3 to cx + 5, and standing, at cx to cx + 2.
        int ax = cx - 1, y = top + 1 + 14 + 3;
        pen.r(ax - 1, y, 9, 7, leather);
        pen.r(ax - 1, y, 9, 1, light);
        pen.r(ax + 2, y - 1, 3, 1, leather);
        pen.r(ax + 3, y + 2, 2, 1, metal);
    } else {  // sunglasses
        Rgb black{10, 10, 14}, shine{120, 160, 200};
        pen.r(hx + 4, head_y + 3, 4, 2, black);
        pen.r(hx + 2, head_y + 3, 2, 1, black);
        // Falls on the cell of the eye, which the lens covers.
        pen.p(hx + 6, head_y + 3, shine);
    }
    if (which != 2) outline(g);  // the glasses sit on the face, rimless
    Image out(PLAYER_FRAME_W, PLAYER_H, kKey);
    // Mirrored because it is built on the figure facing right but worn in frames facing left.
    enlarge(out, g, 0, 0, true);
    return out;
}

}  // namespace art
