#include "platform/report.h"

#include "platform/present.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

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
    if (!g_report || (strncmp(g_last, screen, sizeof g_last) == 0 && strcmp(screen, "black") != 0)) return;
    present::settle();  // the frame is on the screen, not only handed to the thread that sends it
    snprintf(g_last, sizeof g_last, "%s", screen);
    fprintf(g_report, "%s\n", screen);
    fflush(g_report);
}
