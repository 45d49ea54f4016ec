#include "pictures.h"

#include "city.h"
#include "layout.h"
#include "panel.h"
#include "people.h"
#include "screens.h"
#include "sky.h"

namespace art {

// Keep one picture a line, starting `{"file.png",`: the build reads the names
// from here.
const Picture kPictures[] = {
    {"bg_city1.png", [](const Drawing &d) { return make_city(0, false, d.fonts); }},
    {"bg_city1_night.png", [](const Drawing &d) { return make_city(0, true, d.fonts); }},
    {"bg_city2.png", [](const Drawing &d) { return make_city(1, false, d.fonts); }},
    {"bg_city2_night.png", [](const Drawing &d) { return make_city(1, true, d.fonts); }},
    {"bg_city3.png", [](const Drawing &d) { return make_city(2, false, d.fonts); }},
    {"bg_city3_night.png", [](const Drawing &d) { return make_city(2, true, d.fonts); }},
    {"bg_city4.png", [](const Drawing &d) { return make_city(3, false, d.fonts); }},
    {"bg_city4_night.png", [](const Drawing &d) { return make_city(3, true, d.fonts); }},
    {"sky.png", [](const Drawing &) { return make_sky(SKY_DAY); }},
    {"sky_night.png", [](const Drawing &) { return make_sky(SKY_NIGHT); }},
    {"sky2.png", [](const Drawing &) { return make_sky(SKY_DUSK); }},
    {"sky2_night.png", [](const Drawing &) { return make_sky(SKY_AURORA); }},

    {"kerbwick_lurgo_anim.png", [](const Drawing &) { return make_player_sheet(); }},
    {"rosvo.png", [](const Drawing &) { return make_robber_sheet(); }},
    {"lady.png", [](const Drawing &) { return make_lady_sheet(); }},
    {"salkkumies.png", [](const Drawing &) { return make_briefcase_sheet(1); }},
    {"salkkumies2.png", [](const Drawing &) { return make_briefcase_sheet(2); }},
    {"salkkumies3.png", [](const Drawing &) { return make_briefcase_sheet(3); }},
    {"salkkumies4.png", [](const Drawing &) { return make_briefcase_sheet(4); }},
    {"salkkumies5.png", [](const Drawing &) { return make_briefcase_sheet(5); }},
    {"police.png", [](const Drawing &) { return make_police_sheet(); }},
    {"irs.png", [](const Drawing &) { return make_taxman_sheet(); }},
    {"harmakki.png", [](const Drawing &) { return make_companion(); }},
    {"vikapaa.png", [](const Drawing &) { return make_accessory(0); }},
    {"salkkupng.png", [](const Drawing &) { return make_accessory(1); }},
    {"lasit.png", [](const Drawing &) { return make_accessory(2); }},

    {"stats_bg.png", [](const Drawing &) { return make_status_panel(); }},
    {"coin_stats.png", [](const Drawing &) { return make_coin_icon(); }},
    {"buck_stats.png", [](const Drawing &) { return make_buck_icon(); }},
    {"bottle_stats.png", [](const Drawing &) { return make_bottle_icon(); }},
    {"bone_stats.png", [](const Drawing &) { return make_bone_icon(); }},
    {"metro_ticket.png", [](const Drawing &) { return make_ticket_icon(); }},
    {"energy.png", [](const Drawing &) { return make_meter_icon(0); }},
    {"alcohol.png", [](const Drawing &) { return make_meter_icon(1); }},
    {"high.png", [](const Drawing &) { return make_meter_icon(2); }},
    {"college.png", [](const Drawing &) { return make_meter_icon(3); }},
    {"clear.png", [](const Drawing &) { return make_eraser(CLEAR_W, CLEAR_H, false); }},
    {"clear2.png", [](const Drawing &) { return make_eraser(CLEAR2_W, CLEAR2_H, false); }},
    {"clear4.png", [](const Drawing &) { return make_eraser(CLEAR4_W, CLEAR4_H, true); }},

    {"coin.png", [](const Drawing &) { return make_street_coin(); }},
    {"buck.png", [](const Drawing &) { return make_street_buck(); }},
    {"bottle.png", [](const Drawing &) { return make_street_bottle(); }},

    {"title2.png", [](const Drawing &d) { return make_title(d.player_sheet); }},
    {"menu_ingame.png", [](const Drawing &d) { return make_message_window(d.fonts); }},
    {"megabag.png", [](const Drawing &) { return make_megabag(); }},
    {"special_ticket.png", [](const Drawing &) { return make_special_ticket(); }},
    {"urvo_heikku_bar.png", [](const Drawing &) { return make_bar_picture(); }},
    {"paused.png", [](const Drawing &) { return make_paused_plate(); }},
    {"help.png", [](const Drawing &) { return make_help_card(); }},

    // the window icon at the sizes a desktop asks for (icon_N.png, N x N)
    {"icon_16.png", [](const Drawing &) { return make_icon(16); }},
    {"icon_32.png", [](const Drawing &) { return make_icon(32); }},
    {"icon_48.png", [](const Drawing &) { return make_icon(48); }},
    {"icon_64.png", [](const Drawing &) { return make_icon(64); }},
    {"icon_128.png", [](const Drawing &) { return make_icon(128); }},
    {"icon_256.png", [](const Drawing &) { return make_icon(256); }},
};
const int kPictureCount = sizeof kPictures / sizeof kPictures[0];

}  // namespace art
