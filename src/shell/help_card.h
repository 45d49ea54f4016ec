// The help card (F1): two pages of lines, drawn over the card's paper
// (PIC_HELP, drawn by the art program) when the card is shown, so that it
// says the keys as the player bound them and can speak his language.
//
// Every line of the card is a row of one table, kHelpLines
// (shell/help_lines.cpp), in the order they stand on the card. A key's
// name is written in braces and filled in as the card is drawn:
//   {walk_left}      every key of the action, "Left" or "Left or A"
//   {walk_left.1}    its first key only
//   {pad:yes}        a controller's buttons for the action, "A"
// with the actions' ids of platform/key_map.h. The texts are English and
// marked for translation (N_); the card tr()s each one before it fills in
// the keys.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

enum class HelpRow : uint8_t {
    HEADING,   // the page's heading, in the title's lettering, on the dark band
    LEFT,      // the lines below go into the left column, from its top
    RIGHT,     // ... the right one
    KEYS,      // a section of keys and what they do; `width`: the keys' column
    TEXT,      // a section of short paragraphs
    KEY,       // in a KEYS section: `key` (bold) and `text`
    BULLET,    // in a TEXT section: a line that begins a paragraph
    LINE,      // in a TEXT section: a line that goes on with it
    FOOT,      // the page's foot: how to turn the page and close the card
};

// When a row stands on the card: always, or only with some keys.
enum class HelpWhen : uint8_t {
    ALWAYS,
    CLOSE_IS_QUIT,       // "close a window" and "quit" have the same keys (Esc)
    CLOSE_IS_NOT_QUIT,   // the player gave them keys of their own
    PAD_ARROWS_AS_EVER,  // the d-pad and the stick walk, use doors and stoop
    PAD_ARROWS_MOVED,    // the player moved them
    NOT_BY_TOUCH,        // not played on the browser page's on-screen pad (which has no such key)
};

struct HelpLine {
    uint8_t page;  // 0 or 1
    HelpRow row;
    const char *key;   // KEY rows; else null
    const char *text;  // the words ("" for a KEY row that continues the line above)
    HelpWhen when;
    int width;         // KEYS rows: the width of the keys' column
};
extern const HelpLine kHelpLines[];
extern const int kHelpLineCount;

// A card text with its keys filled in (after tr()).
std::string help_text(const char *text);

// Whether a row stands on the card with the keys in use.
bool help_row_shown(const HelpLine &line);

// Draws the card's page (0 or 1) with its top-left corner at (x, y) of
// `target`: the paper (`paper`, or a plain one when that is missing), then
// the lines. The fonts are the game's (DejaVu Sans, 12 pixels, and its bold
// face when beside it), opened for the drawing. Returns how many lines run
// past their column (0 when every line fits).
int draw_help_card(SDL_Surface *target, int x, int y, int page, SDL_Surface *paper);
