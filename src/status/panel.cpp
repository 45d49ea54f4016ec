#include "status/panel.h"

#include "tables/tr.h"
#include "shell/assets.h"

#include <cstdio>

namespace {

// Text on the panel image, top-left corner at (x, y).
void panel_text(const Pictures &g, SDL_Color colour, int x, int y, const char *text) {
    my_rendertext(g.status_panel(), g.full_rect, g.text_font, colour, x, y, text);
}

void panel_text(const Pictures &g, SDL_Color colour, PanelPoint at, const char *text) {
    panel_text(g, colour, at.x, at.y, text);
}

void panel_label(const Pictures &g, SDL_Color colour, const PanelLabel &l) { panel_text(g, colour, l.x, l.y, tr(l.text)); }

void panel_number(const Pictures &g, SDL_Color colour, PanelPoint at, int value) {
    char digits[16];
    snprintf(digits, sizeof digits, "%d", value);
    panel_text(g, colour, at, digits);
}

void panel_box(const Pictures &g, const PanelBox &b) { black_box(g.status_panel(), b.x, b.y, b.w, b.h); }

void panel_image(const Pictures &g, SDL_Surface *image, PanelPoint at) { draw_image_at(image, g.status_panel(), at.x, at.y); }

// `count` icons in a row from (x, y), each `step_w` times the icon's width
// further on, the step cut toward zero. Returns the x after the last one.
int icon_row(const Pictures &g, SDL_Surface *icon, int count, const IconRow &row) {
    int x = row.x;
    if (!icon) return x;
    for (int i = 0; i < count; ++i) {
        draw_image_at(icon, g.status_panel(), x, row.y);
        x = static_cast<int>(x + row.step * icon->w);
    }
    return x;
}

// A countdown's label, its box wiped and the number in it.
void countdown(const Pictures &g, const PanelCountdown &c, int value) {
    panel_label(g, g.white, c.label);
    panel_box(g, c.box);
    panel_number(g, g.white, c.number, value);
}

// The rent as the panel shows it: a day below zero is floored by the
// bookkeeping of the same pass, and the home is gone.
int rent_to_show(const PlayState &g) { return g.rent_days_left < 0 ? 0 : g.rent_days_left; }

// The three countdowns, and what they show from now on.
void paint_countdowns(const PlayState &play, const Pictures &pics, PanelCache &panel) {
    countdown(pics, PANEL_SHAVE_COUNTDOWN, play.days_to_shave);
    countdown(pics, PANEL_RENT_COUNTDOWN, rent_to_show(play));
    countdown(pics, PANEL_TICKET_COUNTDOWN, play.metro_ticket_days);
    panel.shave_shown = play.days_to_shave;
    panel.rent_shown = rent_to_show(play);
    panel.ticket_days_shown = play.metro_ticket_days;
}

bool countdowns_stale(const PlayState &play, const PanelCache &panel) {
    return panel.shave_shown != play.days_to_shave || panel.rent_shown != rent_to_show(play) ||
           panel.ticket_days_shown != play.metro_ticket_days;
}

// The labels and the three countdowns, in the order they overlap.
void paint_labels(const PlayState &play, const Pictures &pics, PanelCache &panel) {
    panel_label(pics, pics.black, PANEL_HIGH_LABEL);
    panel_label(pics, pics.black, PANEL_REST_LABEL);
    paint_countdowns(play, pics, panel);
    panel_label(pics, pics.black, PANEL_ALCOHOL_LABEL);
    panel_label(pics, pics.black, PANEL_COLLEGE_LABEL);
    panel_label(pics, pics.white, PANEL_DAY_LABEL);
}

}  // namespace

void erase_hour_digits(GameState &g) {
    panel_image(g, g.picture[PIC_CLEAR], PANEL_HOUR_ERASER);
    // The digits are drawn from PANEL_HOUR's row and our font's figures start
    // three rows below that, above the eraser's top: wipe those rows too, or
    // the tops of the old hour stay on the clock.
    if (g.picture[PIC_CLEAR])
        black_box(g.status_panel(), PANEL_HOUR_ERASER.x, PANEL_HOUR_TOP_Y, g.picture[PIC_CLEAR]->w,
                  PANEL_HOUR_ERASER.y - PANEL_HOUR_TOP_Y);
}

void add_buck_icon(GameState &g) {
    if (!g.picture[PIC_BUCK_ICON]) return;
    draw_image_at(g.picture[PIC_BUCK_ICON], g.status_panel(), g.buck_icon_x, PANEL_BUCKS.y);
    g.buck_icon_x = static_cast<int16_t>(static_cast<int>(g.buck_icon_x + PANEL_BUCKS.step * g.picture[PIC_BUCK_ICON]->w));
}

void clear_bottle_count(GameState &g) {
    panel_box(g, PANEL_BOTTLE_COUNT_BOX);
    // The count is drawn from the header's top row and our font's figures
    // start three rows down, above that box: wipe the rows above it too, or
    // the tops of the old digits stay on the panel.
    panel_box(g, PANEL_BOTTLE_COUNT_TOP);
}

void paint_status(const PlayState &play, const Pictures &pics, PanelCache &panel) {
    // A countdown that a place, the clock, a window or an arrest changed
    // shows its new number in this very picture, not only when a meter's row
    // comes round again (an hour away, or never while the meters stand still).
    if (countdowns_stale(play, panel)) paint_countdowns(play, pics, panel);
    draw_image_at(pics.status_panel(), pics.screen, PANEL_X, PANEL_Y);
    if (panel.labels_drawn == 0) {
        paint_labels(play, pics, panel);
        panel.labels_drawn = 1;
    }
    if (play.clock_dirty == 1) {
        panel_text(pics, pics.white, PANEL_HOUR, play.hour_text);
        panel_text(pics, pics.white, PANEL_HOUR_ZEROS, ":00");
        panel_box(pics, PANEL_DAY_BOX);
        panel_box(pics, PANEL_DAY_TOP);  // the old day's top row lies above that box
        panel_number(pics, pics.white, PANEL_DAY_NUMBER, play.day_number);
    }
    if (play.metro_ticket_days <= 0) panel_box(pics, PANEL_WEEK_TICKET_SLOT);  // hides the week ticket
    if (play.bag_capacity == 5) panel_box(pics, PANEL_BAG_SLOT);               // hides the big bag
}

void clock_row_painted(PlayState &play) { play.clock_dirty = 0; }

bool panel_whole(const PlayState &p, const PanelCache &panel) {
    return panel.labels_drawn != 0 && !p.clock_dirty && !p.energy_dirty && !p.alcohol_dirty && !p.money_dirty &&
           !p.bucks_dirty && !p.coins_dirty && !p.bones_dirty && !p.tickets_dirty && !p.high_school_dirty &&
           !p.education_clear_pending;
}

void status_phase(GameState &g) {
    paint_status(g, g, g);
    clock_row_painted(g);  // kept on purpose: the painted clock lowers its play flag
}

BookkeepingNews bookkeeping_rules(PlayState &g) {
    BookkeepingNews n;
    // 1. Rent ran out: the rented home is gone.
    if (g.rent_days_left <= 0) {
        g.rent_days_left = 0;
        g.housing = 0;
    }
    // 2. Notes owed are paid by breaking one ten.
    if (g.money > 9 && g.bucks <= -1) {
        g.money -= 10;
        g.bucks += 10;
        g.money_dirty = 1;
        g.bucks_dirty = 1;
    }
    // 3. The bag holds what it holds.
    if (g.bottles >= g.bag_capacity) g.bottles = g.bag_capacity;
    // 4. Bottles: shown as icons up to five, as a number above; the number
    //    is kept fresh, so the row's flag stays up while there are more.
    n.bottles = g.bottles_dirty != 0;
    if (n.bottles && g.bottles <= 5) g.bottles_dirty = 0;
    // 5. Bones.
    n.bones = g.bones_dirty != 0;
    g.bones_dirty = 0;
    // 6. Ten coins make a buck, unless the notes are full already.
    if (g.coins > 9) {
        g.coins -= 10;
        n.coins_changed = true;
        if (g.bucks <= 9) {
            g.bucks += 1;
            n.buck_from_coins = true;
        }
    }
    // 7. The coins row waits until the coins fit in it.
    n.coins = g.coins_dirty != 0 && g.coins <= 9;
    if (n.coins) g.coins_dirty = 0;
    // 8. Ten bucks make ten dollars.
    if (g.bucks > 9) {
        g.bucks -= 10;
        g.money += 10;
        g.money_dirty = 1;
        n.bucks_changed = true;
    }
    // 9. The bucks row is wiped while the notes do not fit, and shown once they do.
    n.bucks = g.bucks_dirty != 0;
    if (n.bucks && g.bucks <= 9) g.bucks_dirty = 0;
    // 10. Money.
    n.money = g.money_dirty != 0;
    g.money_dirty = 0;
    // 11. REST & FOOD is cut to the meter when its row is repainted.
    n.energy = g.energy_dirty != 0;
    if (n.energy) {
        if (g.energy > METER_MAX) g.energy = METER_MAX;
        if (g.energy < 0) g.energy = 0;
        g.energy_dirty = 0;
    }
    // 12. Alcohol never stays below empty.
    if (g.alcohol <= 0) g.alcohol = 0;
    // 13. ALCOHOL, cut the same way.
    n.alcohol = g.alcohol_dirty != 0;
    if (n.alcohol) {
        if (g.alcohol > METER_MAX) g.alcohol = METER_MAX;
        g.alcohol_dirty = 0;
    }
    // 14. A fresh education area.
    n.education_cleared = g.education_clear_pending != 0;
    g.education_clear_pending = 0;
    // 15. HIGH.
    n.high_school = g.high_school_dirty != 0;
    g.high_school_dirty = 0;
    // 16. COLLEGE shows only with the high-school diploma; until then its flag stays up.
    n.college = g.college_dirty != 0 && g.high_school == 3;
    if (n.college) g.college_dirty = 0;
    // 17. Single metro tickets.
    n.tickets = g.tickets_dirty != 0;
    g.tickets_dirty = 0;
    return n;
}

void paint_bookkeeping(GameState &g, const BookkeepingNews &n) {
    if (n.bottles) {
        if (g.bottles <= 5) {
            panel_image(g, g.picture[PIC_CLEAR2], PANEL_BOTTLES_ERASER);
            icon_row(g, g.picture[PIC_BOTTLE_ICON], g.bottles, PANEL_BOTTLES);
        } else {
            clear_bottle_count(g);
            panel_number(g, g.white, PANEL_BOTTLE_COUNT, g.bottles);
        }
    }
    if (n.bones) {
        panel_box(g, PANEL_BONES_BOX);
        icon_row(g, g.picture[PIC_BONE_ICON], g.bones, PANEL_BONES);
    }
    if (n.coins_changed) {
        if (n.buck_from_coins) {
            add_buck_icon(g);
        } else {
            panel_image(g, g.picture[PIC_CLEAR2], PANEL_BUCKS_ERASER);
            g.buck_icon_x = PANEL_BUCKS.x;
        }
        panel_image(g, g.picture[PIC_CLEAR], PANEL_COINS_ERASER);
    }
    if (n.coins) {
        panel_image(g, g.picture[PIC_CLEAR], PANEL_COINS_ERASER);
        icon_row(g, g.picture[PIC_COIN_ICON], g.coins, PANEL_COINS);
    }
    if (n.bucks_changed) {
        panel_image(g, g.picture[PIC_CLEAR2], PANEL_BUCKS_ERASER);
        g.buck_icon_x = PANEL_BUCKS.x;
    }
    // The next buck icon goes after the last one painted.
    if (n.bucks) {
        g.buck_icon_x = PANEL_BUCKS.x;
        panel_image(g, g.picture[PIC_CLEAR2], PANEL_BUCKS_ERASER);
        if (g.bucks <= 9) g.buck_icon_x = static_cast<int16_t>(icon_row(g, g.picture[PIC_BUCK_ICON], g.bucks, PANEL_BUCKS));
    }
    if (n.money) {
        panel_image(g, g.picture[PIC_CLEAR], PANEL_MONEY_ERASER);
        panel_number(g, g.money_green, PANEL_MONEY, g.money);
    }
    // A meter's row covers its label, so the labels come again.
    if (n.energy) {
        panel_image(g, g.picture[PIC_CLEAR4], {PANEL_ENERGY.x, PANEL_ENERGY.y});
        icon_row(g, g.picture[PIC_ENERGY], g.energy, PANEL_ENERGY);
        g.labels_drawn = 0;
    }
    if (n.alcohol) {
        panel_image(g, g.picture[PIC_CLEAR4], {PANEL_ALCOHOL.x, PANEL_ALCOHOL.y});
        icon_row(g, g.picture[PIC_ALCOHOL], g.alcohol, PANEL_ALCOHOL);
        g.labels_drawn = 0;
    }
    if (n.education_cleared) {
        panel_image(g, g.picture[PIC_CLEAR4], {PANEL_EDUCATION.x, PANEL_EDUCATION.y});
        panel_box(g, PANEL_EDUCATION_SLOT);
    }
    // HIGH and COLLEGE icons are only ever added over the old ones.
    if (n.high_school) {
        icon_row(g, g.picture[PIC_HIGH], g.high_school, PANEL_EDUCATION);
        g.labels_drawn = 0;
    }
    if (n.college) {
        icon_row(g, g.picture[PIC_COLLEGE], g.college, PANEL_COLLEGE);
        g.labels_drawn = 0;
    }
    if (n.tickets) {
        panel_image(g, g.picture[PIC_CLEAR], PANEL_TICKETS_ERASER);
        icon_row(g, g.picture[PIC_TICKET_ICON], g.metro_tickets, PANEL_TICKETS);
    }
}

void bookkeeping_phase(GameState &g) { paint_bookkeeping(g, bookkeeping_rules(g)); }
