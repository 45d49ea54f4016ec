// What the game asks of the operating system itself, apart from SDL: its
// environment, the folder it was started from, the requests to end that come
// from outside, and how the heap holds big pictures. Linux (and any POSIX
// system) and Windows each answer in their own way; nothing above this file
// needs to know which it runs on.
#pragma once

#include <cstdio>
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

// Writing a file that is to replace another (a recording, a save) goes
// through a part file of its own, which takes the name when it is ready:
//
// A new file for writing beside `path`, named `path` + "." + a suffix no
// other run of the game takes (its process id and a count) + ".part":
// created exclusively, so that no file already there, nor the file a link
// there points to, is written through or truncated. On POSIX systems it is
// held (flock) while it is open, which give_name asks. The open file and
// its name in `name`, or null and the system's reason.
FILE *create_part_file(const std::string &path, std::string &name, std::string &why);
// Whether a new file may take the name `path`: nothing has it, or a regular
// file that is not read-only (not a folder, a link, a device or a pipe).
// false and the reason in words ("it is read-only") when not.
bool may_replace(const std::string &path, std::string &why);
// Gives the part file `part` (made by create_part_file, open for writing as
// `file`) the name `to`, replacing the file of that name, unless another run
// of the game is still writing that file (a part file of its own that took
// the name): then false and why, and the part keeps its name. Either way
// `file` goes on writing the same file (on Windows, which renames no open
// file, it is closed and opened again at its end; null when that fails).
bool give_name(FILE *&file, const std::string &part, const std::string &to, std::string &why);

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
