// kerbwick-art: draws every picture of the game into a folder.
//   kerbwick-art <gfx folder> <DejaVuSans.ttf>
#include "city.h"
#include "fonts.h"
#include "layout.h"
#include "panel.h"
#include "people.h"
#include "sky.h"

#include <cstdio>
#include <string>

using namespace art;

namespace {

std::string g_dir;
int g_failures = 0;

void save(const Image &im, const char *name) {
    std::string path = g_dir + "/" + name;
    if (!im.save(path)) {
        std::printf("cannot write %s\n", path.c_str());
        ++g_failures;
    }
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::printf("usage: %s <gfx folder> <font.ttf>\n", argv[0]);
        return 2;
    }
    g_dir = argv[1];
    Fonts fonts(argv[2]);

    for (int c = 0; c < 4; ++c) {
        char day[32], night[32];
        std::snprintf(day, sizeof day, "bg_city%d.png", c + 1);
        std::snprintf(night, sizeof night, "bg_city%d_night.png", c + 1);
        save(make_city(c, false, fonts), day);
        save(make_city(c, true, fonts), night);
    }
    save(make_sky(SKY_DAY), "sky.png");
    save(make_sky(SKY_NIGHT), "sky_night.png");
    save(make_sky(SKY_DUSK), "sky2.png");
    save(make_sky(SKY_AURORA), "sky2_night.png");

    Image player = make_player_sheet();
    save(player, "kerbwick_lurgo_anim.png");
    save(make_robber_sheet(), "rosvo.png");
    save(make_lady_sheet(), "lady.png");
    save(make_briefcase_sheet(1), "salkkumies.png");
    for (int i = 2; i <= 5; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "salkkumies%d.png", i);
        save(make_briefcase_sheet(i), name);
    }
    save(make_police_sheet(), "police.png");
    save(make_taxman_sheet(), "irs.png");
    save(make_companion(), "harmakki.png");
    save(make_accessory(0), "vikapaa.png");
    save(make_accessory(1), "salkkupng.png");
    save(make_accessory(2), "lasit.png");

    save(make_status_panel(), "stats_bg.png");
    save(make_coin_icon(), "coin_stats.png");
    save(make_buck_icon(), "buck_stats.png");
    save(make_bottle_icon(), "bottle_stats.png");
    save(make_bone_icon(), "bone_stats.png");
    save(make_ticket_icon(), "metro_ticket.png");
    save(make_meter_icon(0), "energy.png");
    save(make_meter_icon(1), "alcohol.png");
    save(make_meter_icon(2), "high.png");
    save(make_meter_icon(3), "college.png");
    save(make_eraser(CLEAR_W, CLEAR_H, false), "clear.png");
    save(make_eraser(CLEAR2_W, CLEAR2_H, false), "clear2.png");
    save(make_eraser(CLEAR4_W, CLEAR4_H, true), "clear4.png");

    save(make_street_coin(), "coin.png");
    save(make_street_buck(), "buck.png");
    save(make_street_bottle(), "bottle.png");

    save(make_title(player), "title2.png");
    save(make_message_window(fonts), "menu_ingame.png");
    save(make_megabag(), "megabag.png");
    save(make_special_ticket(), "special_ticket.png");
    save(make_bar_picture(), "urvo_heikku_bar.png");
    for (int size : ICON_SIZES) {
        char name[32];
        std::snprintf(name, sizeof name, "icon_%d.png", size);
        save(make_icon(size), name);
    }
    return g_failures == 0 ? 0 : 1;
}
