// The captions, told from what a phase of the pass did: the play state just
// before the phase, against the state it left. Watching changes nothing the
// rules read; a rule that did nothing tells nothing.
#pragma once

#include "shell/game_state.h"

// After the animation step: a drink with the companion on the bench.
void watch_bench(GameState &g, const PlayState &before);
// After the doors: a ticket sold at the pawn shop, a night's sleep, a shift
// or a school day over.
void watch_doors(GameState &g, const PlayState &before);
// After the encounters: robbed, taxed, arrested.
void watch_encounters(GameState &g, const PlayState &before);
// After the new-game phase: a new game begun, and why the last one ended
// when no game-over screen said it (drunk to death on the bench).
void watch_new_game(GameState &g, const PlayState &before);
