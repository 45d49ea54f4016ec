#include "platform/system.h"
#include "tables/tr.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <climits>
#include <initializer_list>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__GLIBC__) || defined(__EMSCRIPTEN__)
#include <malloc.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#endif

namespace sys {

namespace {
void (*g_end)() = nullptr;
}  // namespace

void report(const char *format, ...) {
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
    fflush(stdout);
}

std::string working_dir() {
    std::error_code err;
    std::filesystem::path here = std::filesystem::current_path(err);
    if (err) return ".";
    try {
        std::string text = here.generic_string();
        return text.empty() ? "." : text;
    } catch (...) {  // a name the system's code page cannot spell
        return ".";
    }
}

#ifdef _WIN32

void set_env(const char *name, const char *value, bool unless_set) {
    if (unless_set && getenv(name)) return;
    // Both the C library's copy (getenv) and the process's own (what SDL
    // reads through the system) must hear it.
    std::string entry = std::string(name) + "=" + value;
    _putenv(entry.c_str());
    SetEnvironmentVariableA(name, value);
}

std::string program_dir() {
    // Long paths: grow the buffer until the whole name fits.
    std::wstring wide(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, &wide[0], static_cast<DWORD>(wide.size()));
        if (n == 0) return "";
        if (n < wide.size()) {
            wide.resize(n);
            break;
        }
        if (wide.size() >= 32768) return "";
        wide.resize(wide.size() * 2);
    }
    // The C library opens files by names in the system's code page: a folder
    // whose name that cannot spell is no folder to look in (the game started
    // from its own folder, as Explorer does, still finds its data there).
    BOOL lossy = FALSE;
    int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, nullptr, 0, nullptr, &lossy);
    if (n <= 0 || lossy) return "";
    std::string path(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, &path[0], n, nullptr, &lossy);
    path.resize(static_cast<size_t>(n) - 1);
    if (lossy) return "";
    for (char &c : path)
        if (c == '\\') c = '/';
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

namespace {

void on_signal(int sig) {
    signal(sig, on_signal);  // Windows resets a handler once it has run
    if (g_end) g_end();
}

BOOL WINAPI on_console(DWORD kind) {
    if (g_end) g_end();
    switch (kind) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT: return TRUE;  // handled: the game ends itself
    default:
        // The console is closing, or the user logs off, or the system shuts
        // down: the process ends when this returns, so give the game the
        // time to end its pass and leave (it exits long before this does).
        Sleep(4000);
        return TRUE;
    }
}

}  // namespace

void on_end_request(void (*end)()) {
    g_end = end;
    signal(SIGINT, on_signal);
    signal(SIGTERM, on_signal);
    SetConsoleCtrlHandler(on_console, TRUE);
}

void keep_big_blocks() {}

bool keys_by_touch() { return false; }

bool owns_console() {
    DWORD ids[2];
    return GetConsoleWindow() != nullptr && GetConsoleProcessList(ids, 2) == 1;
}

void leave_console() {
    if (owns_console()) FreeConsole();
}

void hold_console_on_error(int status) {
    if (status == 0 || !owns_console()) return;
    printf("\nPress Enter to close this window.\n");
    fflush(stdout);
    int c;
    while ((c = getchar()) != '\n' && c != EOF) {
    }
}

namespace {
// The system's text for an error code, without its line end and full stop.
std::string system_text(DWORD code) {
    char text[256] = "";
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                             sizeof text, nullptr);
    while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r' || text[n - 1] == '.')) text[--n] = '\0';
    return n > 0 ? text : "error " + std::to_string(code);
}
}  // namespace

bool replace_file(const char *from, const char *to, std::string &why) {
    if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    why = system_text(GetLastError());
    return false;
}

void exit_now(const char *line, int status) {
    fflush(stdout);
    int ignored = _write(1, line, static_cast<unsigned>(strlen(line)));
    (void)ignored;
    _exit(status);
}

bool may_replace(const std::string &path, std::string &why) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return true;
        why = system_text(code);
        return false;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) why = N_("it is a folder, not a file");
    else if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) why = N_("it is a link, not a file");
    else if (attributes & FILE_ATTRIBUTE_READONLY) why = N_("it is read-only");
    else if (attributes & FILE_ATTRIBUTE_DEVICE) why = N_("it is a device, not a file");
    return why.empty();
}

bool give_name(FILE *&file, const std::string &part, const std::string &to, std::string &why) {
    // Windows renames no file that is open: the file is closed, named and
    // opened again to go on at its end. Another game writing `to` holds it
    // open, and the rename fails.
    fclose(file);
    bool named = replace_file(part.c_str(), to.c_str(), why);
    file = fopen(named ? to.c_str() : part.c_str(), "ab");
    return named;
}

#else  // POSIX

void set_env(const char *name, const char *value, bool unless_set) { setenv(name, value, unless_set ? 0 : 1); }

std::string program_dir() {
#ifdef __linux__
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return "";
    exe[n] = '\0';
    std::string path(exe);
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
#else
    return "";
#endif
}

namespace {
void on_signal(int) {
    if (g_end) g_end();
}
}  // namespace

void on_end_request(void (*end)()) {
    g_end = end;
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
    // A file grown past the size limit the user set (ulimit -f) fails its
    // write, said like a full disk, instead of ending the game on the spot.
    signal(SIGXFSZ, SIG_IGN);
}

void keep_big_blocks() {
#if defined(__GLIBC__) || defined(__EMSCRIPTEN__)
    constexpr size_t kReserve = 96u << 20;
    constexpr uintptr_t kLargePage = 2u << 20;
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    char *block = static_cast<char *>(malloc(kReserve));
    if (!block) return;
    uintptr_t from = (reinterpret_cast<uintptr_t>(block) + kLargePage - 1) & ~(kLargePage - 1);
    uintptr_t to = (reinterpret_cast<uintptr_t>(block) + kReserve) & ~(kLargePage - 1);
#ifdef MADV_HUGEPAGE
    if (to > from) madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#endif
    free(block);
#endif
}

bool owns_console() { return false; }
#ifdef __EMSCRIPTEN__
bool keys_by_touch() { return EM_ASM_INT({ return Module.kerbwickTouch ? 1 : 0; }) != 0; }
#else
bool keys_by_touch() { return false; }
#endif
void leave_console() {}
void hold_console_on_error(int) {}

bool replace_file(const char *from, const char *to, std::string &why) {
    if (rename(from, to) == 0) return true;
    why = strerror(errno);
    return false;
}

void exit_now(const char *line, int status) {
    fflush(stdout);
    ssize_t ignored = write(STDOUT_FILENO, line, strlen(line));
    (void)ignored;
    _exit(status);
}

bool may_replace(const std::string &path, std::string &why) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        why = strerror(errno);
        return false;
    }
    // TRANSLATORS: why a file cannot be used, after "...: " (the kept games, the title, the options)
    if (S_ISLNK(st.st_mode)) why = N_("it is a link, not a file");
    else if (S_ISDIR(st.st_mode)) why = N_("it is a folder, not a file");
    else if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) why = N_("it is a pipe, not a file");
    else if (!S_ISREG(st.st_mode)) why = N_("it is a device, not a file");
    // No write permission for anyone is read-only even to the superuser.
    else if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0)
        why = N_("it is read-only");
    return why.empty();
}

namespace {

// Whether another run of the game holds the regular file `path` (a part
// file of its own that took that name, still being written).
bool held_by_another(const std::string &path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool held = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return held;
}

}  // namespace

bool give_name(FILE *&file, const std::string &part, const std::string &to, std::string &why) {
    (void)file;  // renamed while open, it goes on being written and held
    // One run at a time names a file in this folder, so that two cannot
    // both find the name free and the second take it from the first.
    size_t slash = to.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : to.substr(0, slash);
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) flock(dir, LOCK_EX);
    bool named = false;
    if (held_by_another(to))
        why = "another game is recording to it";
    else
        named = replace_file(part.c_str(), to.c_str(), why);
    if (dir >= 0) close(dir);  // and the folder's lock with it
    return named;
}

#endif

std::vector<std::string> languages_from_env(const char *(*getenv_of)(const char *name)) {
    std::vector<std::string> out;
    const char *locale = nullptr;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *v = getenv_of(name);
        if (v && *v) {
            locale = v;
            break;
        }
    }
    if (!locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0 ||
        std::strncmp(locale, "C.", 2) == 0)
        return out;
    if (const char *list = getenv_of("LANGUAGE")) {
        std::string all = list;
        for (size_t at = 0; at <= all.size();) {
            size_t end = all.find(':', at);
            if (end == std::string::npos) end = all.size();
            if (end > at) out.push_back(all.substr(at, end - at));
            at = end + 1;
        }
    }
    out.push_back(locale);
    return out;
}

std::vector<std::string> preferred_languages() {
#if defined(_WIN32)
    char code[16] = "";
    LANGID id = GetUserDefaultUILanguage();
    if (GetLocaleInfoA(MAKELCID(id, SORT_DEFAULT), LOCALE_SISO639LANGNAME, code, sizeof code) > 0 && code[0])
        return {code};
    return {};
#elif defined(__EMSCRIPTEN__)
    char *list = emscripten_run_script_string(
        "(function(){try{return (navigator.languages&&navigator.languages.length?navigator.languages:"
        "[navigator.language||'']).join(':');}catch(e){return '';}})()");
    std::vector<std::string> out;
    std::string all = list ? list : "";
    for (size_t at = 0; at <= all.size();) {
        size_t end = all.find(':', at);
        if (end == std::string::npos) end = all.size();
        if (end > at) out.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    return out;
#else
    return languages_from_env([](const char *name) -> const char * { return std::getenv(name); });
#endif
}

void speaking(const std::string &code) {
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.onLanguage) Module.onLanguage(UTF8ToString($0));
    }, code.c_str());
#else
    (void)code;
#endif
}

}  // namespace sys
