#include "status/messages.h"

#include "tables/place_table.h"
#include "shell/assets.h"
#include "platform/platform.h"
#include "platform/report.h"
#include "tables/tr.h"

namespace {

struct WindowPicture {
    int kind;
    PictureId picture;
    int x, y;              // in the window image
    int stamp_x, stamp_y;  // on the status panel after a purchase; -1 for none
};

const WindowPicture kWindowPictures[] = {
    {window_kind(WINDOW_BAG_OFFER), PIC_MEGABAG, 120, 140, PANEL_BAG_SLOT.x, PANEL_BAG_SLOT.y},
    {window_kind(WINDOW_TICKET_OFFER), PIC_SPECIAL_TICKET, 120, 140, PANEL_WEEK_TICKET_SLOT.x,
     PANEL_WEEK_TICKET_SLOT.y},
    {window_kind(WINDOW_BAR_MEETING), PIC_BAR, 19, 141, -1, -1},
    {window_kind(WINDOW_ALCOHOL_DEATH), PIC_MEGABAG, 120, 140, -1, -1},
};

const WindowPicture *picture_of(int kind) {
    for (const WindowPicture &p : kWindowPictures) {
        if (p.kind == kind) return &p;
    }
    return nullptr;
}

// A whole-image copy (`src` is larger than any picture of the window).
void copy_whole(SDL_Surface *image, SDL_Rect src, SDL_Surface *target, int x, int y) {
    draw_image(image, &src, target, x, y);
}

struct WindowText {
    const char *title;
    const char *line1;
    const char *line2;
    const char *line3;
    const char *line4;
    const char *price_text;
};

// The windows' words. The window (530 x 232) holds, in its own pixels: the
// title at x 120, the three lines at x 10, line 4 at (120, 180) and, in an
// offer, the price at (340, 180).
const WindowText kBagOffer = {
    // TRANSLATORS: the store's offer, its title; at most 390 px (16 px font)
    N_("Welcome and happy shopping!"),
    // TRANSLATORS: the store's offer, line 1 of 3 (one sentence runs on to
    // line 3); each line at most 510 px in the 16 px font
    N_("Our policy strictly prohibits selling valuable stuff to "),
    // TRANSLATORS: the store's offer, line 2 of 3; at most 510 px
    N_("bums. However, we have an overstock of ULTRA-"),
    // TRANSLATORS: the store's offer, line 3 of 3; at most 510 px
    N_("MEGA plastic bags. Only $10 per product!"),
    // TRANSLATORS: what the store offers, beside its price; at most 210 px
    N_("ULTRAMEGA Plastic Bag"),
    "$10",
};

const WindowText kTicketOffer = {
    // TRANSLATORS: the ticket booth's offer, its title; at most 390 px
    N_("Special offer just for you!"),
    // TRANSLATORS: the ticket booth's offer, line 1 of 3; at most 510 px
    N_("Are you interested in becoming one of the premium"),
    // TRANSLATORS: the ticket booth's offer, line 2 of 3; at most 510 px
    N_("customers? For $40 you can travel free through the"),
    // TRANSLATORS: the ticket booth's offer, line 3 of 3; at most 510 px
    N_("cities for 1 week!  "),
    // TRANSLATORS: what the booth offers, beside its price; at most 210 px
    N_("Regular customer ticket"),
    "$40",
};

const WindowText kAlcoholDeath = {
    // TRANSLATORS: the window when he drinks himself to death on the park
    // bench with Harmakki (a name: keep it), its title; at most 390 px
    N_("Unhappy event occurred!"),
    // TRANSLATORS: drink death, line 1 of 3; at most 510 px
    N_("You spent your time more with Harmakki than in "),
    // TRANSLATORS: drink death, line 2 of 3; at most 510 px
    N_("streets or at work. Unfortunately"),
    // TRANSLATORS: drink death, line 3 of 3; at most 510 px
    N_("You got so wasted, that you died. Sorry :("),
    // TRANSLATORS: drink death, the key that closes it; at most 390 px
    N_("Press N for new Game"),
    "0",
};

const WindowText kBarMeeting = {
    // TRANSLATORS: the bar meeting; urvo and heikku are names, written in
    // small letters: keep them. The title; at most 390 px
    N_("You've met urvo & heikku"),
    // TRANSLATORS: the bar meeting, line 1 of 3; at most 510 px
    N_("As you walked in the bar, you spotted urvo and heikku"),
    // TRANSLATORS: the bar meeting, line 2 of 3; at most 510 px
    N_("sitting in the dark corner. They drag you to their"),
    // TRANSLATORS: the bar meeting, line 3 of 3; at most 390 px (its
    // picture stands at the right)
    N_("table. You join them for free drinks!"),
    // TRANSLATORS: the bar meeting, the key that closes it; at most 390 px
    N_("press ESC to continue"),
    "0",
};

int open_window(GameState &g, const WindowText &t, MessageWindow w, int price) {
    return ingamemenu(g.screen, g.status_panel(), g.full_rect, g.text_font, g.black, tr(t.title), tr(t.line1),
                      tr(t.line2), tr(t.line3), tr(t.line4), t.price_text, window_kind(w), price, g.money);
}

const char *offer_keys() {
    // TRANSLATORS: the offers' keys, under line 4; at most 390 px
    return tr("Y to purchase, N to quit...");
}

const WindowText *text_of(MessageWindow w) {
    switch (w) {
    case WINDOW_BAG_OFFER: return &kBagOffer;
    case WINDOW_TICKET_OFFER: return &kTicketOffer;
    case WINDOW_ALCOHOL_DEATH: return &kAlcoholDeath;
    case WINDOW_BAR_MEETING: return &kBarMeeting;
    default: return nullptr;
    }
}

// After an offer, bought or not, or one that was not worth showing.
void release_after_offer(GameState &g) {
    g.player_busy = 0;
    g.pending_message = NO_WINDOW;
    g.anim_frame = FRAME_LEFT_STRIDE_PLAIN;
    g.speed_x = 0;
}

}  // namespace

int ingamemenu(SDL_Surface *screen, SDL_Surface *panel, SDL_Rect src, TTF_Font *font, SDL_Color colour,
               const char *title, const char *line1, const char *line2, const char *line3,
               const char *line4, const char *price_text, int kind, int price, int money) {
    plat_modal_open(MODAL_WINDOW, kind);
    const WindowPicture *pic = picture_of(kind);
    SDL_Surface *window = load_image(PIC_MESSAGE_WINDOW);
    SDL_Surface *picture = pic ? load_image(pic->picture) : nullptr;
    bool offer = kind <= LAST_OFFER_KIND;
    int result = 0;
    bool open = true;
    while (open) {
        // The window is shown before its texts are painted into it, so the
        // first cycle shows it bare and every later one shows it whole.
        copy_whole(window, src, screen, 100, 20);
        my_rendertext(window, src, font, colour, 120, 13, title);
        my_rendertext(window, src, font, colour, 10, 50, line1);
        my_rendertext(window, src, font, colour, 10, 70, line2);
        my_rendertext(window, src, font, colour, 10, 90, line3);
        my_rendertext(window, src, font, colour, 120, 180, line4);
        if (offer) {
            my_rendertext(window, src, font, colour, 120, 200, offer_keys());
            my_rendertext(window, src, font, colour, 340, 180, price_text);
        }
        if (pic) copy_whole(picture, src, window, pic->x, pic->y);
        plat_delay(100);
        plat_present(screen);
        report_screen("window");

        // Every event queued in this cycle is taken; only key presses count.
        bool closing = false;
        bool any = false;
        GameEvent ev;
        while (open && !plat_end_requested() && plat_poll(&ev)) {
            any = true;
            if (ev.type != GameEvent::KEY) continue;
            switch (ev.key) {
            case GameKey::N:
            case GameKey::SAY_NO:  // the player's own key for no
                open = false;
                break;
            case GameKey::ESCAPE:
            case GameKey::CLOSE_WINDOW:  // the player's own key for closing a window
                closing = true;  // closes once the rest of this cycle's keys are handled
                break;
            case GameKey::Y:
            case GameKey::ACCEPT:  // a game controller's A
                if (offer && money >= price) {
                    if (pic && pic->stamp_x >= 0) copy_whole(picture, src, panel, pic->stamp_x, pic->stamp_y);
                    result = 1;
                    open = false;
                }
                break;
            default:
                break;
            }
        }
        if (closing) open = false;
        // A close request or a signal closes the window as refused; the main
        // loop then ends at its next pass.
        if (plat_end_requested()) open = false;
        if (!any && open) plat_modal_idle();
    }
    free_image(picture);
    free_image(window);
    return result;
}

namespace {

// The offers: bought with money, the field set to `value`. One that the
// player already holds (the big bag, or a week ticket bought today) is not
// shown again.
struct Offer {
    MessageWindow window;
    const WindowText *text;
    int price;
    int32_t GameState::*field;
    int32_t value;
};

const Offer kOffers[] = {
    {WINDOW_BAG_OFFER, &kBagOffer, BIG_BAG_PRICE, &GameState::bag_capacity, BIG_BAG_CAPACITY},
    {WINDOW_TICKET_OFFER, &kTicketOffer, WEEK_TICKET_PRICE, &GameState::metro_ticket_days, WEEK_TICKET_DAYS},
};

}  // namespace

// Opens the window asked for in an earlier pass and applies its outcome.
void message_phase(GameState &g) {
    for (const Offer &o : kOffers) {
        if (g.player_busy != 1 || g.pending_message != o.window) continue;
        if (g.*o.field != o.value && open_window(g, *o.text, o.window, o.price) == 1) {
            g.money -= o.price;
            g.money_dirty = 1;
            g.*o.field = o.value;
        }
        release_after_offer(g);
    }
    if (g.player_busy == 1 && g.pending_message == WINDOW_ALCOHOL_DEATH) {
        open_window(g, kAlcoholDeath, WINDOW_ALCOHOL_DEATH, 0);
        g.energy = 0;
        g.alcohol = 0;
        g.energy_dirty = 1;
        g.alcohol_dirty = 1;
        g.restart_requested = 1;  // the next pass starts a new game, no game-over screen
        g.player_busy = 0;
        g.pending_message = NO_WINDOW;
    }
    if (g.player_busy == 1 && g.pending_message == WINDOW_BAR_MEETING) {
        open_window(g, kBarMeeting, WINDOW_BAR_MEETING, 0);
        g.alcohol = 16;
        g.alcohol_dirty = 1;
        g.hour += 3;
        g.hour_advance_requested = 1;
        g.player_busy = 0;
        g.pending_message = NO_WINDOW;
    }
}

WindowWords window_words(MessageWindow w) {
    const WindowText *t = text_of(w);
    if (!t) return {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    bool offer = window_kind(w) <= LAST_OFFER_KIND;
    return {tr(t->title), tr(t->line1), tr(t->line2), tr(t->line3), tr(t->line4),
            offer ? offer_keys() : nullptr, offer ? t->price_text : nullptr};
}
