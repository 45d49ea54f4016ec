// Kerbwick: Rizidaduri. The game takes no options and reads no configuration.
#include "shell/main_loop.h"

#include <ctime>

int main(int, char **) {
    static GameState g;
    int result = game_startup(g, static_cast<unsigned>(time(nullptr)));
    if (result != 0) return result;
    while (run_pass(g)) {
    }
    return game_shutdown(g);
}
