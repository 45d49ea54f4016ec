// The message windows. A phase that wants one sets player_busy and
// pending_message to its MessageWindow; the message phase of the next pass
// opens it with its kind number: up to LAST_OFFER_KIND an offer that can be
// bought, above it a notice that can only be closed.
#pragma once

enum MessageWindow {
    NO_WINDOW = 0,
    WINDOW_BAG_OFFER = 1,       // the store's big plastic bag
    WINDOW_TICKET_OFFER = 2,    // the ticket booth's week ticket
    WINDOW_ALCOHOL_DEATH = 3,   // one drink too many on the park bench
    WINDOW_BAR_MEETING = 4,     // urvo and heikku at the bar
};
constexpr int LAST_WINDOW = WINDOW_BAR_MEETING;

constexpr int LAST_OFFER_KIND = 239;

// The window picture (PIC_MESSAGE_WINDOW), the offers' pictures (the big bag
// and the week ticket, stamped onto the status panel once bought) and the bar
// meeting's picture.
constexpr int MESSAGE_WINDOW_W = 530, MESSAGE_WINDOW_H = 232;
constexpr int OFFER_PICTURE_W = 40, OFFER_PICTURE_H = 40;
constexpr int BAR_PICTURE_W = 96, BAR_PICTURE_H = 84;

// The kind number each window is opened with.
constexpr int window_kind(MessageWindow w) {
    switch (w) {
    case WINDOW_BAG_OFFER: return 0;
    case WINDOW_TICKET_OFFER: return 1;
    case WINDOW_ALCOHOL_DEATH: return 255;
    case WINDOW_BAR_MEETING: return 254;
    default: return -1;
    }
}
