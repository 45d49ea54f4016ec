#include "platform/report.h"

#include "platform/present.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page hears each screen too (its checks wait for them).
EM_JS(void, kw_page_screen, (const char *screen), {
    if (Module['onScreen']) Module['onScreen'](UTF8ToString(screen));
});
#endif

namespace {

FILE *g_report = nullptr;
bool g_looked = false;
char g_last[32] = "";

}  // namespace

void report_screen(const char *screen) {
    if (!g_looked) {
        g_looked = true;
        const char *path = getenv("KERBWICK_REPORT");
        if (path && *path) g_report = fopen(path, "w");
    }
    // each second of black is a line of its own
    if (strncmp(g_last, screen, sizeof g_last) == 0 && strcmp(screen, "black") != 0) return;
    snprintf(g_last, sizeof g_last, "%s", screen);
#ifdef __EMSCRIPTEN__
    kw_page_screen(screen);
#endif
    if (!g_report) return;
    present::settle();  // the frame is on the screen, not only handed to the thread that sends it
    fprintf(g_report, "%s\n", screen);
    fflush(g_report);
}
