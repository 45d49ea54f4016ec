// The icon: an empty bottle and a coin on the pavement under a night sky, in
// a rounded square. Drawn with cairo as shapes, so every size is sharp.
#include "icon.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>

namespace art {

namespace {

void rounded_square(cairo_t *cr, double x, double y, double s, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + s - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + s - r, y + s - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + s - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Drawn on a 64-unit square, scaled to the icon's size.
void draw(cairo_t *cr) {
    // Night sky over the pavement.
    rounded_square(cr, 2, 2, 60, 10);
    cairo_pattern_t *sky = cairo_pattern_create_linear(0, 2, 0, 62);
    cairo_pattern_add_color_stop_rgb(sky, 0.0, 0.10, 0.14, 0.36);
    cairo_pattern_add_color_stop_rgb(sky, 0.7, 0.22, 0.30, 0.58);
    cairo_pattern_add_color_stop_rgb(sky, 0.7, 0.45, 0.45, 0.48);
    cairo_pattern_add_color_stop_rgb(sky, 1.0, 0.33, 0.33, 0.36);
    cairo_set_source(cr, sky);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sky);
    cairo_set_source_rgb(cr, 0.06, 0.07, 0.16);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);

    // The moon.
    cairo_arc(cr, 47, 15, 7, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.98, 0.93, 0.66);
    cairo_fill(cr);

    // The bottle: body, shoulders and neck, with a light stripe.
    cairo_move_to(cr, 16, 54);
    cairo_line_to(cr, 16, 30);
    cairo_curve_to(cr, 16, 25, 21, 24, 21, 19);
    cairo_line_to(cr, 21, 10);
    cairo_line_to(cr, 27, 10);
    cairo_line_to(cr, 27, 19);
    cairo_curve_to(cr, 27, 24, 32, 25, 32, 30);
    cairo_line_to(cr, 32, 54);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.16, 0.58, 0.26);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.04, 0.20, 0.08);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, 19.5, 32, 3, 18);
    cairo_set_source_rgb(cr, 0.62, 0.90, 0.62);
    cairo_fill(cr);

    // The coin, with a dollar sign.
    cairo_arc(cr, 45, 45, 11, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.96, 0.76, 0.18);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.45, 0.30, 0.02);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.6);
    cairo_move_to(cr, 49, 40.5);
    cairo_curve_to(cr, 46, 38, 40.5, 39, 41.5, 42.5);
    cairo_curve_to(cr, 42.5, 45.5, 49, 44, 49, 48);
    cairo_curve_to(cr, 49, 51.5, 43, 51.5, 41, 49.5);
    cairo_move_to(cr, 45, 36.5);
    cairo_line_to(cr, 45, 53.5);
    cairo_stroke(cr);
}

}  // namespace

bool write_icons(const std::string &dir) {
    bool ok = true;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t *cr = cairo_create(s);
        cairo_scale(cr, size / 64.0, size / 64.0);
        draw(cr);
        cairo_destroy(cr);
        char name[32];
        std::snprintf(name, sizeof name, "/icon_%d.png", size);
        std::string path = dir + name;
        if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
            std::printf("cannot write %s\n", path.c_str());
            ok = false;
        }
        cairo_surface_destroy(s);
    }
    return ok;
}

}  // namespace art
