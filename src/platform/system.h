// What the game asks of the operating system itself, apart from SDL: its
// environment, the folder it was started from, the requests to end that come
// from outside, and how the heap holds big pictures. Linux (and any POSIX
// system) and Windows each answer in their own way; nothing above this file
// needs to know which it runs on.
#pragma once

#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

// The languages the user reads, most wanted first, as the system names them
// ("fi_FI.UTF-8", "sv-FI", "en"): on Linux from LANGUAGE (a list joined by
// ':'), LC_ALL, LC_MESSAGES and LANG, as gettext reads them (a "C" or "POSIX"
// locale means no language, and LANGUAGE is then not read); on Windows the
// user's own language of the system's windows; in the browser
// navigator.languages. Empty when nothing is said.
std::vector<std::string> preferred_languages();
// The game speaks `code` from now on ("en", "fi"): the browser's page says
// its own words in it too (Module.onLanguage), so that one screen holds one
// language. Nothing elsewhere.
void speaking(const std::string &code);
// The POSIX rule above, for any environment.
std::vector<std::string> languages_from_env(const char *(*getenv_of)(const char *name));

// The folder that holds the running program (no trailing separator, '/'
// between folders), or "" when the system does not say.
std::string program_dir();

// `end` is called when the program is asked from outside to end: on POSIX
// systems SIGTERM, SIGINT (Ctrl+C) and SIGHUP (the terminal gone); on Windows
// Ctrl+C, Ctrl+Break, the console window closed, the user logging off and
// the system shutting down. It runs in a signal handler or on the console's
// own thread: it may only set a flag. On Windows the close, log-off and
// shut-down requests wait (the system allows five seconds at most) so that
// the game can end cleanly before the process is taken away. On POSIX
// systems it also has a write past the file size limit fail rather than
// end the process (SIGXFSZ ignored).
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

// Writing a file that is to replace another (a recording, a save, the
// probe of a folder) goes through a part file of its own, which takes the
// name when it is ready. There is one way to make one and one naming:
//
// A new file for writing beside `path`, named `path` + "." + the process id
// + "-" + a count + ".part" (part_file_name), a name no other run of the
// game takes: created exclusively, so that no file already there, nor the
// file a link there points to, is written through or truncated. On POSIX
// systems it is held (flock) while it is open, which give_name and the
// start-up clean-up ask. The open file and its name in `name`, or null and
// the system's reason.
FILE *create_part_file(const std::string &path, std::string &name, std::string &why);
std::string part_file_name(const std::string &path, int process, unsigned count);
// The name a folder's probe's part files are made beside (folder_writable).
constexpr const char *PROBE_NAME = "kerbwick-probe";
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

// Whether the player's keys come from the browser page's on-screen pad (a
// touch screen with no mouse or controller): the help card then names no
// key the pad lacks. Never outside the browser.
bool keys_by_touch();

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

// ---- the player's own files (saved games) ----

// The folder the game keeps the player's files in, without a trailing
// separator: on Linux $XDG_DATA_HOME/kerbwick (by default
// ~/.local/share/kerbwick), on Windows %APPDATA%\Kerbwick, in the browser
// /home/web_user/.local/share/kerbwick (the page keeps it in the browser's
// storage). "" when the system names no such place.
std::string data_folder();
// The folder `path` and the folders above it, made where missing. false and
// why when it is not there after.
bool make_folders(const std::string &path, std::string &why);
// Whether `path` is a folder the game can write a file in; why not.
bool folder_writable(const std::string &path, std::string &why);
// A file was written to the data folder: the browser's page copies the
// folder to its storage. Nothing elsewhere.
void data_written();

// Writes `bytes` as the file `path` so that at every moment `path` is
// either the old file whole or the new one whole: into a new file of a
// unique name beside it (made exclusively, never through a link), synced,
// renamed over `path`, and the folder synced. An existing `path` that is
// not a plain file (a link, a folder) is refused and left alone. On any
// failure (a full disk among them) the part is removed and `path` is as it
// was; false and why.
bool write_whole_file(const std::string &path, const std::string &bytes, std::string &why);

// Reads the plain file `path` whole when it holds at most `max_bytes`;
// false and why otherwise (missing, not a plain file, larger). Never
// changes the file.
bool read_small_file(const std::string &path, size_t max_bytes, std::string &bytes, std::string &why);

// The plain files in a folder (names only); empty when it cannot be read.
// `others`, when given, receives the names of everything else there (links,
// folders, devices, pipes), "." and ".." left out.
std::vector<std::string> files_in(const std::string &folder, std::vector<std::string> *others = nullptr);

// Removes a plain file; false when it could not.
bool remove_file(const std::string &path);
// Removes a plain file unless a running program still writes it (a part
// file held open); false when it stays.
bool remove_if_unused(const std::string &path);
// Gives the plain file `from` the name `to`, which must be free: a file
// there is never replaced. false and why.
bool move_to_new_name(const std::string &from, const std::string &to, std::string &why);
// When a file was last written, in seconds since 1970; 0 when unknown.
int64_t file_time(const std::string &path);

// ---- a running game's hold on its file ----
//
// A running game holds a lock file beside its save for as long as it plays
// it, so that a second window (or a second tab of the page) of the same game
// is refused instead of overwriting its progress. POSIX: the lock file is
// held with flock, which the system lets go of when the process ends in any
// way; letting go removes it. Windows: the lock file is opened shared with
// nobody and removed when its handle closes (also when the process is
// killed). The browser: the page's Web Locks, through Module.kerbwickHold
// (data_files.cpp).
struct FileHold {
    intptr_t handle = -1;
    std::string path;
};
enum class Hold { TAKEN, HELD_ELSEWHERE, FAILED };
Hold take_hold(const std::string &lock_path, FileHold &hold, std::string &why);
void let_go(FileHold &hold);
// Whether another running program holds `lock_path` (never this one's own).
bool held_elsewhere(const std::string &lock_path);

// The folder separator the system shows in paths ('\\' on Windows).
char path_separator();

}  // namespace sys
