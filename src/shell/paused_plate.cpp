#include "shell/paused_plate.h"

#include "platform/key_map.h"
#include "platform/settings.h"
#include "shell/assets.h"
#include "shell/card_text.h"
#include "shell/help_card.h"
#include "tables/pause_layout.h"
#include "tables/tr.h"

namespace {

// TRANSLATORS: the pause plate's line, 11 px, centred under the word; at
// most 196 px with the default keys ({pause.1} is P, {help.1} F1). Keep
// the keys' names in braces: the game fills in the keys the player bound.
const char kBoth[] = N_("{pause.1}: play on     {help.1}: help");
// TRANSLATORS: the pause plate's line when the player's own keys' names
// are too long for both: the key that plays on alone; 11 px, at most 196 px
const char kPlayOnly[] = N_("{pause.1}: play on");

const card::Rgb kHintInk{230, 230, 255};

// Every run of more than two spaces made two.
std::string closer(const std::string &text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' && i + 2 < text.size() && text[i + 1] == ' ' && text[i + 2] == ' ') continue;
        out += text[i];
    }
    return out;
}

// The plate with its line lettered under the word (none without `line`).
bool letter(SDL_Surface *target, int x, int y, SDL_Surface *plate, bool line) {
    draw_image_at(plate, target, x, y);
    if (!line) return true;
    TTF_Font *font = card::Faces::open_game_font(PAUSED_HINT_POINTS);
    if (!font) return true;  // no font, no game: start-up stops without it
    std::string hint = paused_hint(font);
    int w = card::width_of(font, hint);
    card::print(target, font, x + (PAUSED_PLATE_W - w) / 2, y + PAUSED_HINT_BASELINE, hint, kHintInk);
    TTF_CloseFont(font);
    return !hint.empty();
}

}  // namespace

std::vector<std::string> paused_hint_forms() {
    std::string both = help_text(kBoth);
    return {both, closer(both), help_text(kPlayOnly)};
}

std::string paused_hint(TTF_Font *font) {
    for (const std::string &form : paused_hint_forms())
        if (card::width_of(font, form) <= PAUSED_PLATE_W - 2 * PAUSED_HINT_MARGIN) return form;
    return "";
}

bool paused_keys_as_ever() {
    const keys::Bindings &b = keys::bindings(), d = keys::default_bindings();
    auto first = [](const int *k) { return k[0] ? k[0] : k[1]; };
    return first(b.key[keys::PAUSE]) == first(d.key[keys::PAUSE]) &&
           first(b.key[keys::HELP]) == first(d.key[keys::HELP]);
}

bool draw_paused_plate(SDL_Surface *target, SDL_Surface *plate, bool classic) {
    if (!target) return true;
    if (!classic) return !plate || letter(target, PAUSED_PLATE_X, PAUSED_PLATE_Y, plate, settings::in_use().hints);
    const int x = PAUSED_PLATE_CLASSIC_X, y = PAUSED_PLATE_CLASSIC_Y;
    SDL_Surface *first = paused_keys_as_ever() ? load_image(PIC_PAUSED_CLASSIC) : nullptr;
    bool fits = true;
    if (first)
        draw_image_at(first, target, x, y);
    else if (plate)  // the player's own keys, or no classic picture
        fits = letter(target, x, y, plate, settings::in_use().hints);
    free_image(first);
    return fits;
}
