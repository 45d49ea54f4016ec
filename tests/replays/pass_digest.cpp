// kerbwick-pass-digest [--from PASS | --passes A-B,...] [--values] NAMES SCRIPT [SHOWN]:
// runs a scenario script (a
// replay's script from tests/replays) headless and prints, after the start-up
// and after every pass, one line: the pass, a hash of the named fields'
// values (NAMES: a file with one field name a line, as scenario scripts name
// them), a hash of the screen's pixels and a hash of the status panel's
// pixels; then, with SHOWN (field names joined by commas; "paused" and
// "second_sky", the second sky pair up, too), the
// values of those fields. With --from, the lines of the passes before PASS
// are left out (and their pictures not hashed): the end of a long game; with
// --passes, every line but those of the passes A to B (and the other
// stretches named) is. With --values, the three hashes are "-": the SHOWN
// values of every pass, quickly, to find where a long game does what.
//
// Two builds that print the same lines for the same script played the same
// game and showed the same pictures, pass by pass; run it with the old and the
// new build and compare the outputs before recording the replays again for a
// change that must not alter play (a new field list, say).
#include "scenario.h"

#include "record/fields.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A 64-bit multiply-and-rotate hash, eight bytes at a time: fast enough for
// a whole screen after each of 150,000 passes.
struct Hash {
    uint64_t h = 0x9E3779B97F4A7C15ull;
    void add(const void *data, size_t n) {
        const unsigned char *p = static_cast<const unsigned char *>(data);
        while (n >= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            mix(w);
            p += 8;
            n -= 8;
        }
        uint64_t w = 0;
        std::memcpy(&w, p, n);
        mix(w ^ (static_cast<uint64_t>(n) << 56));
    }
    void mix(uint64_t w) {
        h ^= w;
        h *= 0xFF51AFD7ED558CCDull;
        h = (h << 29) | (h >> 35);
    }
};

uint64_t surface_hash(SDL_Surface *s) {
    Hash h;
    if (!s) return 0;
    int dims[2] = {s->w, s->h};
    h.add(dims, sizeof dims);
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    const size_t row = static_cast<size_t>(s->w) * s->format->BytesPerPixel;
    for (int y = 0; y < s->h; ++y) h.add(static_cast<const char *>(s->pixels) + static_cast<size_t>(y) * s->pitch, row);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return h.h;
}

std::vector<std::string> g_names, g_shown;
long g_pass = 0;
long g_from = 0;
std::vector<std::pair<long, long>> g_stretches;  // --passes: the passes printed, first to last
bool g_values_only = false;

bool printed(long pass) {
    if (g_stretches.empty()) return pass >= g_from;
    for (const auto &s : g_stretches)
        if (s.first <= pass && pass <= s.second) return true;
    return false;
}

// "A-B,C-D": the stretches, or false.
bool read_stretches(const char *text) {
    std::stringstream list(text);
    for (std::string item; std::getline(list, item, ',');) {
        char *end = nullptr;
        long a = std::strtol(item.c_str(), &end, 10);
        if (*end != '-') return false;
        long b = std::strtol(end + 1, &end, 10);
        if (*end || a < 0 || b < a) return false;
        g_stretches.emplace_back(a, b);
    }
    return !g_stretches.empty();
}

void print_digest(GameState &g) {
    if (!printed(g_pass)) return;
    if (g_values_only) {
        printf("%ld - - -", g_pass);
    } else {
        Hash fields;
        for (const std::string &name : g_names) {
            FieldRef f = find_field(g, name.c_str());
            int64_t v = f.raw();
            fields.add(&v, sizeof v);
        }
        printf("%ld %016" PRIx64 " %016" PRIx64 " %016" PRIx64, g_pass, fields.h, surface_hash(g.screen),
               surface_hash(g.status_panel()));
    }
    for (const std::string &name : g_shown)
        printf(" %.9g", name == "paused" ? g.paused : name == "second_sky" ? g.day_sky == PIC_SKY2 : find_field(g, name.c_str()).get());
    printf("\n");
}

}  // namespace

int main(int argc, char **argv) {
    bool bad = false;
    if (argc >= 3 && std::strcmp(argv[1], "--from") == 0) {
        g_from = std::atol(argv[2]);
        argc -= 2;
        argv += 2;
    } else if (argc >= 3 && std::strcmp(argv[1], "--passes") == 0) {
        bad = !read_stretches(argv[2]);
        argc -= 2;
        argv += 2;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--values") == 0) {
        g_values_only = true;
        --argc;
        ++argv;
    }
    if (bad || (argc != 3 && argc != 4)) {
        printf("usage: kerbwick-pass-digest [--from PASS | --passes A-B,...] [--values] NAMES SCRIPT [SHOWN]\n");
        return 2;
    }
    if (argc == 4) {
        std::stringstream list(argv[3]);
        for (std::string name; std::getline(list, name, ',');) {
            if (name != "paused" && name != "second_sky" && !field_named(name)) {
                printf("unknown field %s\n", name.c_str());
                return 2;
            }
            g_shown.push_back(name);
        }
    }
    std::ifstream in(argv[1]);
    for (std::string name; std::getline(in, name);) {
        if (name.empty()) continue;
        if (!field_named(name)) {
            printf("unknown field %s\n", name.c_str());
            return 2;
        }
        g_names.push_back(name);
    }
    if (g_names.empty()) {
        printf("%s names no field\n", argv[1]);
        return 2;
    }
    ScenarioHooks hooks;
    hooks.after_startup = [](GameState &g) { print_digest(g); };
    hooks.after_pass = [](GameState &g) {
        ++g_pass;
        print_digest(g);
    };
    // The script's own expectations are reported on the same output.
    return run_scenario_file(argv[2], hooks);
}
