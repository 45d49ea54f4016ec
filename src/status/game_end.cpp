#include "status/game_end.h"

#include "tables/city_tables.h"
#include "city/metro.h"
#include "tables/tr.h"
#include "shell/assets.h"

namespace {

struct RollLine {
    int offset;  // below the roll's top
    const char *text;
};

// The credits that rise through the status panel once the game is won,
// white from x 0, each line at most 600 px in the 16 px font.
const RollLine kRoll[] = {
    // TRANSLATORS: the credits roll, one line: at most 600 px ("Kerbwick team" is a name)
    {140, N_("KERBWICK: RIZIDADURI - remade by the Kerbwick team")},
    // TRANSLATORS: the credits roll, one line: at most 600 px ("Kerbwick team" is a name)
    {160, N_("Programming and graphics: the Kerbwick team")},
    // TRANSLATORS: the credits roll, one line: at most 600 px ("Kerbwick team" is a name)
    {180, N_("Every picture drawn by our own art program")},
    // TRANSLATORS: the credits roll, one line: at most 600 px ("Kerbwick team" is a name)
    {200, N_("Debugging help: the headless runner and its scripts")},
    // TRANSLATORS: the credits roll, one line: at most 600 px ("Kerbwick team" is a name)
    {220, N_("Ideas: the older game this one remakes")},
    // TRANSLATORS: the credits roll, one line: at most 600 px ("Kerbwick team" is a name)
    {240, N_("Testing: everyone who walked these streets")},
    // TRANSLATORS: the credits roll, one line: at most 600 px ("Kerbwick team" is a name)
    {280, N_("Greetings to every bottle collector in town!")},
    // TRANSLATORS: the credits roll, one line: at most 600 px ("Kerbwick team" is a name)
    {320, N_("This game is for everyone who has spent")},
    // TRANSLATORS: the credits roll, one line: at most 600 px ("Kerbwick team" is a name)
    {340, N_("a cold night on a park bench.")},
    // TRANSLATORS: the credits roll, one line: at most 600 px ("Kerbwick team" is a name)
    {380, N_("\"Every empty bottle is a coin waiting to be found.\"")},
    // TRANSLATORS: the credits roll, one line: at most 600 px ("Kerbwick team" is a name)
    {440, N_("For the soup kitchens that keep")},
    // TRANSLATORS: the credits roll, one line: at most 600 px ("Kerbwick team" is a name)
    {460, N_("the city fed, day after day.")},
    // TRANSLATORS: the credits roll, one line: at most 600 px ("Kerbwick team" is a name)
    {520, N_("And for the barber, the bar and the metro,")},
    // TRANSLATORS: the credits roll, one line: at most 600 px ("Kerbwick team" is a name)
    {540, N_("who never asked where the money came from:")},
    // TRANSLATORS: the credits roll, one line: at most 600 px ("Kerbwick team" is a name)
    {560, N_("we raise an empty bottle.")},
    // TRANSLATORS: the credits roll, one line: at most 600 px ("Kerbwick team" is a name)
    {620, N_("Thank you for walking all the way")},
    // TRANSLATORS: the credits roll, one line: at most 600 px ("Kerbwick team" is a name)
    {700, N_("from the park bench to the executive towers.")},
    // TRANSLATORS: the credits roll, one line: at most 600 px ("Kerbwick team" is a name)
    {740, N_("CONGRATULATIONS! YOUR DAYS AS A BUM ARE OVER!")},
    // TRANSLATORS: the credits roll, one line: at most 600 px ("Kerbwick team" is a name)
    {800, N_("THANK YOU FOR PLAYING!")},
};

struct Accessory {
    PictureId picture;
    int threshold;  // stamped while player_x is at most this
};

const Accessory kAccessories[] = {
    {PIC_HAT, 7800},
    {PIC_BRIEFCASE_ACCESSORY, 6800},
    {PIC_GLASSES, 4800},
};

// The rich man's walk: back to Kontula, unshaven, heading left past the
// places where the hat, the briefcase and the glasses wait.
void begin_the_walk(GameState &g) {
    if (g.city != CITY_KONTULA) load_city(g, CITY_KONTULA, JAIL_DOOR_X);
    g.player_x = JAIL_DOOR_X;
    g.days_to_shave = 0;
    g.anim_frame = FRAME_LEFT_STRIDE_PLAIN;
    g.speed_x = -50;
    g.moving = 1;
}

// Paint the accessories the walk has reached onto the current frame of the
// player's own sheet, at the frame's top-left corner.
void stamp_accessories(const PlayState &play, const Pictures &pics) {
    const SpriteSheet &sheet = pics.player_sheet;
    if (play.anim_frame < 0 || play.anim_frame >= static_cast<int>(sheet.frames.size())) return;
    SDL_Surface *hat = pics.picture[PIC_HAT];  // all three are cut to the hat's size
    SDL_Rect src = {0, 0, static_cast<Uint16>(hat ? hat->w : 0), static_cast<Uint16>(hat ? hat->h : 0)};
    for (const Accessory &a : kAccessories) {
        if (play.player_x > a.threshold) continue;
        const SDL_Rect &frame = sheet.frames[play.anim_frame];
        draw_image(pics.picture[a.picture], &src, pics.image_of(sheet), frame.x, frame.y);
    }
}

// The credits over a blacked-out panel, as far as the roll has risen.
void paint_credits(const PlayState &play, const Pictures &pics) {
    black_out(pics.status_panel());
    const int panel_h = pics.status_panel() ? pics.status_panel()->h : 0;
    const int line_h = text_line_height(pics.text_font);
    for (const RollLine &line : kRoll) {
        int y = static_cast<int>(play.credits_offset + line.offset);
        if (y >= panel_h || y + line_h <= 0) continue;  // wholly off the panel
        my_rendertext(pics.status_panel(), pics.screen_rect, pics.text_font, pics.white, 0, y, tr(line.text));
    }
}

// The roll rises until its last line has passed; he walks on, never hungry.
void credits_step(PlayState &play) {
    if (play.credits_offset > -700) play.credits_offset = static_cast<float>(play.credits_offset - 0.3);
    play.energy = 1;
    play.moving = 1;
}

}  // namespace

void win_phase(GameState &g) {
    if (!(g.money > 999999 || g.win_state == 2)) return;
    if (g.win_state != 2) begin_the_walk(g);
    g.win_state = 2;
    paint_credits(g, g);
    stamp_accessories(g, g);
    credits_step(g);
}

std::vector<std::string> credits_lines() {
    std::vector<std::string> out;
    for (const RollLine &line : kRoll) out.push_back(tr(line.text));
    return out;
}
