// kerbwick-leak-fixture [leak]: starts SDL, the font library and a font the
// way the game does, loads one picture with the game's loader and frees it,
// or with "leak" forgets it. Under LeakSanitizer with the project's
// suppressions the first must pass and the second must be reported.
#include "shell/assets.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

__attribute__((noinline)) void load_one_picture(bool forget) {
    SDL_Surface *picture = load_image("gfx/bg_city4.png");
    if (!picture) {
        printf("the picture did not load\n");
        exit(2);
    }
    if (!forget) SDL_FreeSurface(picture);
}

}  // namespace

int main(int argc, char **argv) {
    bool forget = argc > 1 && strcmp(argv[1], "leak") == 0;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (TTF_Init() == -1) return 2;
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO) < 0) return 2;
    atexit(SDL_Quit);
    if (!SDL_SetVideoMode(640, 480, 32, SDL_DOUBLEBUF)) return 2;
    static TTF_Font *font = TTF_OpenFont(asset_path("fonts/DejaVuSans.ttf").c_str(), 16);
    if (!font) return 2;
    load_one_picture(forget);
    printf(forget ? "one picture forgotten\n" : "every picture freed\n");
    return 0;
}
