// What the game asks of the operating system itself, apart from SDL: its
// environment, the folder it was started from, the requests to end that come
// from outside, and how the heap holds big pictures. Linux (and any POSIX
// system) and Windows each answer in their own way; nothing above this file
// needs to know which it runs on.
#pragma once

#include <string>

namespace sys {

// How the game says what goes wrong, above all while it starts: one line (in
// printf's format) on the standard output, written out at once so that it
// stands before anything the game does next, even a crash.
void report(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Sets an environment variable for this process (and what it loads);
// `unless_set` leaves a value the user gave alone.
void set_env(const char *name, const char *value, bool unless_set);

// The folder that holds the running program (no trailing separator, '/'
// between folders), or "" when the system does not say.
std::string program_dir();

// `end` is called when the program is asked from outside to end: on POSIX
// systems SIGTERM, SIGINT (Ctrl+C) and SIGHUP (the terminal gone); on Windows
// Ctrl+C, Ctrl+Break, the console window closed, the user logging off and
// the system shutting down. It runs in a signal handler or on the console's
// own thread: it may only set a flag. On Windows the close, log-off and
// shut-down requests wait (the system allows five seconds at most) so that
// the game can end cleanly before the process is taken away.
void on_end_request(void (*end)());

// Big blocks (the city backgrounds, 60 MB and more) stay in the heap when
// freed, backed by large pages where the system offers them, so that loading
// the next city reuses the memory of the last. Where the C library keeps no
// such setting (Windows) nothing is done.
void keep_big_blocks();

// The working folder, as the game names it in its messages ('/' between
// folders), or "." when the system cannot say.
std::string working_dir();

// Renames the file `from` to `to`, replacing a file of that name in one
// step. false and the system's reason when it could not.
bool replace_file(const char *from, const char *to, std::string &why);

// Whether the program has a console window of its own: on Windows, started
// from Explorer rather than from a command prompt (whose console it shares).
// Never on POSIX systems.
bool owns_console();
// Closes that console window (the game's own window is open: the console
// would only stand behind it). Its output goes nowhere after.
void leave_console();
// Before the program ends with an error in a console window of its own:
// asks for Enter, so that the player can read why before the window closes.
void hold_console_on_error(int status);

// Writes a line to the standard output at once and ends the process with
// `status`, without any clean-up (safe in a fatal error handler).
[[noreturn]] void exit_now(const char *line, int status);

}  // namespace sys
