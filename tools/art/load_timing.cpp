// kerbwick-load-timing: what loading a picture costs the game, in CPU time
// (clock(), so that other work on the machine does not count), the way the
// game loads it: IMG_Load, then SDL_DisplayFormat to the 32-bit screen.
//   kerbwick-load-timing [-formats] <picture.png>...
// With -formats it also converts each loaded picture to the other layouts a
// PNG file can give and times SDL_DisplayFormat from each of them.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr int kRounds = 5;

double ms(clock_t a, clock_t b) { return 1000.0 * static_cast<double>(b - a) / CLOCKS_PER_SEC; }

// The first of kRounds conversions of src to the display format (what the
// game pays: fresh memory) and the least of them.
struct Cost {
    double first = 0, best = 1e9;
    void add(double t, int round) {
        if (round == 0) first = t;
        if (t < best) best = t;
    }
};

Cost display_format_ms(SDL_Surface *src) {
    Cost c;
    for (int i = 0; i < kRounds; ++i) {
        clock_t t0 = clock();
        SDL_Surface *d = SDL_DisplayFormat(src);
        clock_t t1 = clock();
        SDL_FreeSurface(d);
        c.add(ms(t0, t1), i);
    }
    return c;
}

void try_formats(SDL_Surface *loaded) {
    struct Layout {
        const char *name;
        int bpp;
        Uint32 r, g, b, a;
    } layouts[] = {
        {"24-bit RGB bytes", 24, 0x0000ff, 0x00ff00, 0xff0000, 0},
        {"24-bit BGR bytes", 24, 0xff0000, 0x00ff00, 0x0000ff, 0},
        {"32-bit RGBA bytes", 32, 0x000000ff, 0x0000ff00, 0x00ff0000, 0xff000000},
        {"32-bit XRGB words", 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0},
    };
    for (const Layout &l : layouts) {
        SDL_Surface *model = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, l.bpp, l.r, l.g, l.b, l.a);
        SDL_Surface *conv = SDL_ConvertSurface(loaded, model->format, SDL_SWSURFACE);
        SDL_FreeSurface(model);
        if (!conv) continue;
        Cost c = display_format_ms(conv);
        std::printf("    from %-20s display format %7.2f ms (best %.2f)\n", l.name, c.first, c.best);
        SDL_FreeSurface(conv);
    }
}

}  // namespace

int main(int argc, char **argv) {
    bool formats = false;
    int first = 1;
    if (argc > 1 && std::strcmp(argv[1], "-formats") == 0) formats = true, first = 2;
    if (first >= argc) {
        std::printf("usage: %s [-formats] <picture.png>...\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) < 0 || !SDL_SetVideoMode(640, 480, 32, SDL_DOUBLEBUF)) {
        std::printf("no video: %s\n", SDL_GetError());
        return 1;
    }
    Cost total_load, total_conv;
    total_load.best = total_conv.best = 0;
    for (int i = first; i < argc; ++i) {
        Cost load;
        SDL_Surface *loaded = nullptr;
        for (int r = 0; r < kRounds; ++r) {
            if (loaded) SDL_FreeSurface(loaded);
            clock_t t0 = clock();
            loaded = IMG_Load(argv[i]);
            clock_t t1 = clock();
            if (!loaded) break;
            load.add(ms(t0, t1), r);
        }
        if (!loaded) {
            std::printf("%s: %s\n", argv[i], IMG_GetError());
            continue;
        }
        Cost conv = display_format_ms(loaded);
        total_load.first += load.first, total_load.best += load.best;
        total_conv.first += conv.first, total_conv.best += conv.best;
        std::printf("%-24s %5dx%-4d %2d-bit  IMG_Load %7.2f ms (best %6.2f)  display format %6.2f ms (best %5.2f)\n",
                    argv[i], loaded->w, loaded->h, loaded->format->BitsPerPixel, load.first, load.best, conv.first,
                    conv.best);
        if (formats) try_formats(loaded);
        SDL_FreeSurface(loaded);
    }
    std::printf("%-24s                  IMG_Load %7.2f ms (best %6.2f)  display format %6.2f ms (best %5.2f)\n",
                "total", total_load.first, total_load.best, total_conv.first, total_conv.best);
    SDL_Quit();
    return 0;
}
