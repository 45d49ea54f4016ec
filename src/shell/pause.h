// Pausing, and the help card.
//
// P (or a game controller's Start) pauses the street, and so does the window
// losing the keyboard or being minimised; P again plays on (only P: a key
// pressed to bring the window back must not walk the man into the road).
// While paused no pass runs the game's phases: the clock, the meters, the
// characters and the sky stand still, and the "PAUSED" plate shows over the
// street. Escape, the close button and signals end the game as ever. The
// next pass after a pause leaves the pause out of its frame time, so a
// walking man goes on from where he stood.
//
// F1 shows the help card, over the paused street or over the title; F1 on
// the card turns to its other page, and any other key closes it. Opened in play, closing it plays on; opened while paused, it
// goes back to the plate.
//
// M (or a controller's Y) shows the map over the paused street, in play or
// paused; any key closes it (Escape too), back to play or to the plate.
//
// The title, the game-over screen and the message windows are not paused:
// they wait for their keys anyway.
#pragma once

#include "record/game_state.h"
#include "platform/platform.h"

#include <vector>

// The street's event drain hands every event here first: true when it paused
// the game (P, F1, the focus lost).
bool pause_on(GameState &g, const GameEvent &ev);

// A pass of a paused game, in place of the game's phases: shows the plate or
// the card when it changed, waits a moment and takes the events.
void paused_pass(GameState &g);

// The help card over a modal screen (the title): draws it over what the
// screen shows, keeping that in `under`; closing puts it back. Both present.
void show_help_card(SDL_Surface *screen, std::vector<uint8_t> &under);
// The card's page (0 or 1) over what `under` holds.
void show_help_page(SDL_Surface *screen, const std::vector<uint8_t> &under, int page);
void close_help_card(SDL_Surface *screen, const std::vector<uint8_t> &under);

// A pause asked while a game's first picture is still being drawn waits
// until the picture is whole, at most this many passes into the game.
constexpr int FIRST_SECOND_PASSES = 50;

// After a pass: a pause asked before the picture was whole begins now if it is.
void pause_when_whole(GameState &g);

// How long a paused pass waits before it looks at the keys.
constexpr uint32_t PAUSED_WAIT_MS = 20;
