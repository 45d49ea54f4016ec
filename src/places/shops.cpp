#include "places/handlers.h"
#include "places/rules.h"

void soup_kitchen(GameState &) {}
void store(GameState &) {}
void pawn_shop(GameState &) {}
void junkyard(GameState &) {}
void meat_packing(GameState &) {}
void lunch(GameState &) {}
void wine_store(GameState &) {}
void barber(GameState &) {}
void package_store(GameState &) {}
void snack_stand(GameState &) {}
void chez_francois(GameState &) {}
void bar(GameState &) {}
void bottle_return(GameState &) {}
