// What the game tells the programs that watch it (the end-to-end checks):
// with KERBWICK_REPORT naming a file, each screen the game shows is written
// there as one line once it is on the screen, whenever it changes: "title",
// "help", "street", "paused", "window", "black", "game over", and "black"
// again for each second of black that follows another. The file is
// started afresh by each run. Without the variable nothing is written; the
// game plays the same either way. In the browser the page hears each
// screen as well (Module.onScreen).
#pragma once

void report_screen(const char *screen);
