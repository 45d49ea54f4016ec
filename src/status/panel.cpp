#include "status/panel.h"

#include "shell/assets.h"

#include <cstdio>

namespace {

constexpr int kPanelX = PANEL_X;
constexpr int kPanelY = PANEL_Y;
constexpr int kMeterMax = 16;
constexpr int kBuckRowX = 280;

// Text on the panel image, top-left corner at (x, y).
void panel_text(GameState &g, SDL_Color colour, int x, int y, const char *text) {
    my_rendertext(g.status_panel, g.full_rect, g.text_font, colour, x, y, text);
}

void panel_number(GameState &g, SDL_Color colour, int x, int y, int value) {
    char digits[16];
    snprintf(digits, sizeof digits, "%d", value);
    panel_text(g, colour, x, y, digits);
}

// `count` icons in a row from (x, y), each `step_w` times the icon's width
// further on, the step cut toward zero. Returns the x after the last one.
int icon_row(GameState &g, SDL_Surface *icon, int count, int x, int y, double step_w) {
    if (!icon) return x;
    for (int i = 0; i < count; ++i) {
        draw_image_at(icon, g.status_panel, x, y);
        x = static_cast<int>(x + step_w * icon->w);
    }
    return x;
}

// The labels and the three countdowns, in the order they overlap.
void paint_labels(GameState &g) {
    panel_text(g, g.black, 10, 46, "HIGH");
    panel_text(g, g.black, 10, 62, "REST & FOOD");
    panel_text(g, g.white, 0, 100, "Days left until next shave:");
    black_box(g.status_panel, 219, 103, 22, 15);
    panel_number(g, g.white, 220, 100, g.days_to_shave);
    panel_text(g, g.white, 0, 120, "Days left, rent:");
    black_box(g.status_panel, 129, 123, 22, 15);
    panel_number(g, g.white, 130, 120, g.rent_days_left);
    panel_text(g, g.white, 0, 140, "Days in metro ticket:");
    black_box(g.status_panel, 179, 143, 22, 15);
    panel_number(g, g.white, 180, 140, g.metro_ticket_days);
    panel_text(g, g.black, 10, 77, "ALCOHOL");
    panel_text(g, g.black, 140, 46, "COLLEGE");
    panel_text(g, g.white, 538, 49, "DAY");
}

}  // namespace

void erase_hour_digits(GameState &g) {
    draw_image_at(g.clear_img, g.status_panel, 511, 81);
    // The digits are drawn from y 76 and our font's figures start three rows
    // below that, above the eraser's top: wipe those rows too, or the tops of
    // the old hour stay on the clock.
    if (g.clear_img) black_box(g.status_panel, 511, 76, g.clear_img->w, 5);
}

void add_buck_icon(GameState &g) {
    if (!g.buck_stats_img) return;
    draw_image_at(g.buck_stats_img, g.status_panel, g.buck_icon_x, 68);
    g.buck_icon_x = static_cast<int16_t>(static_cast<int>(g.buck_icon_x + 1.25 * g.buck_stats_img->w));
}

void clear_bottle_count(GameState &g) {
    black_box(g.status_panel, 498, 4, 22, 15);
    // The count is drawn from y 0 and our font's figures start three rows
    // down, above that box: wipe the rows above it too, or the tops of the
    // old digits stay on the panel.
    black_box(g.status_panel, 498, 0, 22, 4);
}

void status_phase(GameState &g) {
    draw_image_at(g.status_panel, g.screen, kPanelX, kPanelY);
    if (g.labels_drawn == 0) {
        paint_labels(g);
        g.labels_drawn = 1;
    }
    if (g.clock_dirty == 1) {
        panel_text(g, g.white, 540, 76, g.hour_text);
        panel_text(g, g.white, 558, 76, ":00");
        g.clock_dirty = 0;
        black_box(g.status_panel, 575, 52, 48, 14);
        black_box(g.status_panel, 575, 48, 48, 4);  // the old day's top row lies above that box
        panel_number(g, g.white, 578, 48, g.day_number);
    }
    if (g.metro_ticket_days <= 0) black_box(g.status_panel, 522, 135, 41, 41);  // hides the week ticket
    if (g.bag_capacity == 5) black_box(g.status_panel, 566, 135, 41, 41);       // hides the big bag
}

void bookkeeping_phase(GameState &g) {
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
    // 4. Bottles: icons up to five, a number above; the number is kept fresh.
    if (g.bottles_dirty) {
        if (g.bottles <= 5) {
            draw_image_at(g.clear2_img, g.status_panel, 265, 20);
            icon_row(g, g.bottle_stats_img, g.bottles, 280, 20, 1.1);
            g.bottles_dirty = 0;
        } else {
            clear_bottle_count(g);
            panel_number(g, g.white, 500, 0, g.bottles);
        }
    }
    // 5. Bones.
    if (g.bones_dirty) {
        black_box(g.status_panel, 125, 20, 124, 26);
        icon_row(g, g.bone_stats_img, g.bones, 140, 20, 1.1);
        g.bones_dirty = 0;
    }
    // 6. Ten coins make a buck, unless the notes are full already.
    if (g.coins > 9) {
        g.coins -= 10;
        if (g.bucks <= 9) {
            g.bucks += 1;
            add_buck_icon(g);
        } else {
            draw_image_at(g.clear2_img, g.status_panel, kBuckRowX, 68);
            g.buck_icon_x = kBuckRowX;
        }
        draw_image_at(g.clear_img, g.status_panel, 280, 48);
    }
    // 7. Coins row, once the coins fit in it.
    if (g.coins_dirty && g.coins <= 9) {
        draw_image_at(g.clear_img, g.status_panel, 280, 48);
        icon_row(g, g.coin_stats_img, g.coins, 280, 48, 2.0);
        g.coins_dirty = 0;
    }
    // 8. Ten bucks make ten dollars.
    if (g.bucks > 9) {
        draw_image_at(g.clear2_img, g.status_panel, kBuckRowX, 68);
        g.buck_icon_x = kBuckRowX;
        g.bucks -= 10;
        g.money += 10;
        g.money_dirty = 1;
    }
    // 9. Bucks row; the next buck icon goes after the last one painted.
    if (g.bucks_dirty) {
        g.buck_icon_x = kBuckRowX;
        draw_image_at(g.clear2_img, g.status_panel, kBuckRowX, 68);
        if (g.bucks <= 9) {
            int x = icon_row(g, g.buck_stats_img, g.bucks, kBuckRowX, 68, 1.25);
            g.buck_icon_x = static_cast<int16_t>(x);
            g.bucks_dirty = 0;
        }
    }
    // 10. Money.
    if (g.money_dirty) {
        draw_image_at(g.clear_img, g.status_panel, 280, 80);
        g.money_dirty = 0;
        panel_number(g, g.money_green, 350, 77, g.money);
    }
    // 11. REST & FOOD; the repaint covers its label, so the labels come again.
    if (g.energy_dirty) {
        draw_image_at(g.clear4_img, g.status_panel, 1, 64);
        if (g.energy > kMeterMax) g.energy = kMeterMax;
        if (g.energy < 0) g.energy = 0;
        icon_row(g, g.energy_img, g.energy, 1, 64, 1.0);
        g.energy_dirty = 0;
        g.labels_drawn = 0;
    }
    // 12. Alcohol never stays below empty.
    if (g.alcohol <= 0) g.alcohol = 0;
    // 13. ALCOHOL.
    if (g.alcohol_dirty) {
        draw_image_at(g.clear4_img, g.status_panel, 1, 80);
        if (g.alcohol > kMeterMax) g.alcohol = kMeterMax;
        icon_row(g, g.alcohol_img, g.alcohol, 1, 80, 1.0);
        g.alcohol_dirty = 0;
        g.labels_drawn = 0;
    }
    // 14. A fresh education area.
    if (g.education_clear_pending) {
        draw_image_at(g.clear4_img, g.status_panel, 1, 48);
        black_box(g.status_panel, 94, 49, 24, 14);
        g.education_clear_pending = 0;
    }
    // 15. HIGH: icons are only ever added over the old ones.
    if (g.high_school_dirty) {
        icon_row(g, g.high_img, g.high_school, 1, 48, 1.0);
        g.high_school_dirty = 0;
        g.labels_drawn = 0;
    }
    // 16. COLLEGE shows only with the high-school diploma.
    if (g.college_dirty && g.high_school == 3) {
        icon_row(g, g.college_img, g.college, 119, 48, 1.0);
        g.college_dirty = 0;
        g.labels_drawn = 0;
    }
    // 17. Single metro tickets.
    if (g.tickets_dirty) {
        draw_image_at(g.clear_img, g.status_panel, -90, 20);
        icon_row(g, g.metro_ticket_img, g.metro_tickets, 5, 20, 2.0);
        g.tickets_dirty = 0;
    }
}
