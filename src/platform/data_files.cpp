// The player's own files: where they live, and writing and reading them so
// that a fault, a kill or a full disk never leaves a file half written; the
// hold a running game keeps on its file.
#include "platform/system.h"
#include "tables/tr.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <set>
#include <system_error>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace sys {

namespace fs = std::filesystem;

namespace {
// What a name is, the name itself: a link is never followed, so that no
// file of the player's is listed, written or removed through one.
enum class Kind { MISSING, PLAIN, OTHER };
// A name as the game spells it (UTF-8) as the system's path, and back.
fs::path os_path(const std::string &name);
std::string name_of(const fs::path &path);
Kind kind_of(const fs::path &path);
}  // namespace

char path_separator() {
#ifdef _WIN32
    return '\\';
#else
    return '/';
#endif
}

#ifdef _WIN32

// Windows' own calls stay where std::filesystem cannot do the same safely:
// a part file is made with CREATE_NEW (never through a file or a link
// there), a file is moved only to a free name, a read file is checked by
// its open handle, a link is told by its attributes, and the hold is a
// handle shared with nobody.

namespace {

// A name as the system's wide characters: the game's own names (the data
// folder's) are UTF-8; a name from the command line that is not UTF-8 is in
// the system's code page.
std::wstring wide(const std::string &name) {
    if (name.empty()) return std::wstring();
    UINT page = CP_UTF8;
    int n = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, name.data(), static_cast<int>(name.size()), nullptr, 0);
    if (n <= 0) {
        page = CP_ACP;
        n = MultiByteToWideChar(page, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
    }
    std::wstring out(static_cast<size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(page, 0, name.data(), static_cast<int>(name.size()), &out[0], n);
    return out;
}

std::string narrow(const wchar_t *w) {
    int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return std::string();
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w, -1, &out[0], n, nullptr, nullptr);
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

std::string last_error() {
    DWORD code = GetLastError();
    char text[256] = "";
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                             sizeof text, nullptr);
    while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r' || text[n - 1] == '.')) text[--n] = '\0';
    return n > 0 ? text : "error " + std::to_string(code);
}

// What a name is, the link itself and never what it points to: the file
// attributes say it (a link is a reparse point), since std::filesystem's
// symlink_status follows links on Windows.
Kind kind_of(const std::wstring &path) {
    DWORD attrs = GetFileAttributesW(path.c_str());
    if (attrs == INVALID_FILE_ATTRIBUTES) return Kind::MISSING;
    return attrs & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE) ? Kind::OTHER
                                                                                                     : Kind::PLAIN;
}
bool plain_or_missing(const std::wstring &path) { return kind_of(path) != Kind::OTHER; }

// The game's names are UTF-8 (see wide); std::filesystem would read a
// narrow name in the system's code page.
fs::path os_path(const std::string &name) { return fs::path(wide(name)); }
std::string name_of(const fs::path &path) { return narrow(path.c_str()); }
Kind kind_of(const fs::path &path) { return kind_of(path.native()); }

}  // namespace

std::string data_folder() {
    const wchar_t *appdata = _wgetenv(L"APPDATA");
    if (!appdata || !*appdata) return "";
    return narrow(appdata) + "\\Kerbwick";
}

bool read_small_file(const std::string &path, size_t max_bytes, std::string &bytes, std::string &why) {
    std::wstring w = wide(path);
    HANDLE h = CreateFileW(w.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        why = last_error();
        return false;
    }
    bool ok = false;
    LARGE_INTEGER size;
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileSizeEx(h, &size)) {
        why = N_("not a plain file");
    } else if (static_cast<unsigned long long>(size.QuadPart) > max_bytes) {
        why = "larger than " + std::to_string(max_bytes) + " bytes";
    } else {
        bytes.assign(static_cast<size_t>(size.QuadPart), '\0');
        DWORD got = 0;
        ok = bytes.empty() || (ReadFile(h, &bytes[0], static_cast<DWORD>(bytes.size()), &got, nullptr) &&
                               got == bytes.size());
        if (!ok) why = last_error();
    }
    CloseHandle(h);
    return ok;
}

namespace {

int process_id() { return static_cast<int>(GetCurrentProcessId()); }

// A new file exclusively (CREATE_NEW fails on any file, folder or link of
// the name); errno EEXIST when the name is taken.
int create_new(const std::string &name, std::string &why) {
    HANDLE h = CreateFileW(wide(name).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        DWORD code = GetLastError();
        errno = code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS ? EEXIST : EACCES;
        why = last_error();
        return -1;
    }
    int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(h);
        why = N_("cannot open it");
    }
    return fd;
}
FILE *open_written(int fd) { return _fdopen(fd, "wb"); }
void close_fd(int fd) { _close(fd); }
bool sync_file(FILE *f) { return _commit(_fileno(f)) == 0; }
bool plain_or_missing_path(const std::string &path) { return plain_or_missing(wide(path)); }
bool rename_over(const std::string &from, const std::string &to, std::string &why) {
    if (MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    why = last_error();
    return false;
}
void remove_part(const std::string &part) { DeleteFileW(wide(part).c_str()); }
void sync_folder_of(const std::string &) {}  // MOVEFILE_WRITE_THROUGH
std::set<std::string> g_holding;  // the lock files this process holds

}  // namespace

bool move_to_new_name(const std::string &from, const std::string &to, std::string &why) {
    if (!plain_or_missing(wide(from))) {
        why = N_("not a plain file");
        return false;
    }
    if (MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_WRITE_THROUGH)) return true;
    why = GetLastError() == ERROR_ALREADY_EXISTS || GetLastError() == ERROR_FILE_EXISTS ? "a file of that name is there"
                                                                                        : last_error();
    return false;
}

int64_t file_time(const std::string &path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(wide(path).c_str(), GetFileExInfoStandard, &data)) return 0;
    ULARGE_INTEGER t;
    t.LowPart = data.ftLastWriteTime.dwLowDateTime;
    t.HighPart = data.ftLastWriteTime.dwHighDateTime;
    return static_cast<int64_t>(t.QuadPart / 10000000ull) - 11644473600ll;
}

bool remove_if_unused(const std::string &path) {
    // A part file still open for writing shares no deleting: it stays.
    return remove_file(path);
}

// The lock file is opened shared with nobody and goes when its handle is
// closed, also when the process is killed.
Hold take_hold(const std::string &path, FileHold &hold, std::string &why) {
    for (int tries = 0; tries < 4; ++tries) {
        HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            hold.handle = reinterpret_cast<intptr_t>(h);
            hold.path = path;
            g_holding.insert(path);
            return Hold::TAKEN;
        }
        DWORD code = GetLastError();
        if (code != ERROR_SHARING_VIOLATION && code != ERROR_ACCESS_DENIED) {
            why = last_error();
            return Hold::FAILED;
        }
        Sleep(20);  // perhaps only looked at by another game's list
    }
    return Hold::HELD_ELSEWHERE;
}

void let_go(FileHold &hold) {
    if (hold.handle == -1) return;
    CloseHandle(reinterpret_cast<HANDLE>(hold.handle));
    g_holding.erase(hold.path);
    hold = FileHold();
}

bool held_elsewhere(const std::string &path) {
    if (g_holding.count(path)) return false;
    HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION || GetLastError() == ERROR_ACCESS_DENIED;
}

#else  // POSIX

// The system's own calls stay where std::filesystem cannot do the same
// safely: a file read is checked by the open descriptor's fstat (the file
// read is the file looked at); a part file is made with O_EXCL|O_NOFOLLOW
// and held with flock; a file is moved only to a free name (link(), where
// rename() and std::filesystem::rename replace a file there); a folder is
// synced by its own descriptor; a file's time is lstat's (the C++17 file
// clock has no conversion to the calendar's seconds); the hold is flock.

namespace {

void sync_folder_of(const std::string &path) {
    size_t cut = path.rfind('/');
    std::string folder = cut == std::string::npos ? "." : (cut == 0 ? "/" : path.substr(0, cut));
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

fs::path os_path(const std::string &name) { return fs::path(name); }
std::string name_of(const fs::path &path) { return path.string(); }
Kind kind_of(const fs::path &path) {
    std::error_code err;
    fs::file_status st = fs::symlink_status(path, err);  // lstat's answer
    if (!fs::exists(st)) return Kind::MISSING;
    return fs::is_regular_file(st) ? Kind::PLAIN : Kind::OTHER;
}

}  // namespace

std::string data_folder() {
    const char *xdg = getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is to be ignored.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/kerbwick";
    const char *home = getenv("HOME");
#ifdef __EMSCRIPTEN__
    if (!home || !*home) home = "/home/web_user";
#endif
    if (!home || home[0] != '/') return "";
    return std::string(home) + "/.local/share/kerbwick";
}

bool read_small_file(const std::string &path, size_t max_bytes, std::string &bytes, std::string &why) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = strerror(errno);
        return false;
    }
    struct stat st;
    bool ok = false;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = N_("not a plain file");
    } else if (static_cast<unsigned long long>(st.st_size) > max_bytes) {
        why = "larger than " + std::to_string(max_bytes) + " bytes";
    } else {
        bytes.clear();
        char chunk[65536];
        ok = true;
        for (;;) {
            ssize_t n = read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = strerror(errno);
                ok = false;
                break;
            }
            if (n == 0) break;
            bytes.append(chunk, static_cast<size_t>(n));
            if (bytes.size() > max_bytes) {  // it grew while read
                why = "larger than " + std::to_string(max_bytes) + " bytes";
                ok = false;
                break;
            }
        }
    }
    close(fd);
    return ok;
}

namespace {

int process_id() { return static_cast<int>(getpid()); }

// A new file exclusively, never through a link, held (flock) while it is
// open: the start-up clean-up leaves a part file alone while it is held.
int create_new(const std::string &name, std::string &why) {
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        why = strerror(errno);
        return -1;
    }
    flock(fd, LOCK_EX);  // a new file: nobody else holds it
    return fd;
}
FILE *open_written(int fd) { return fdopen(fd, "wb"); }
void close_fd(int fd) { close(fd); }
bool sync_file(FILE *f) { return fsync(fileno(f)) == 0; }
bool plain_or_missing_path(const std::string &path) { return kind_of(os_path(path)) != Kind::OTHER; }
bool rename_over(const std::string &from, const std::string &to, std::string &why) {
    if (rename(from.c_str(), to.c_str()) == 0) return true;
    why = strerror(errno);
    return false;
}
void remove_part(const std::string &part) { unlink(part.c_str()); }
std::set<std::string> g_holding;  // the lock files this process holds

}  // namespace

bool move_to_new_name(const std::string &from, const std::string &to, std::string &why) {
    struct stat st;
    if (lstat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        why = N_("not a plain file");
        return false;
    }
    // A second name, then the first one goes: a file already at `to` is
    // never replaced. Where the system makes no second names, a rename to a
    // name that is free.
    if (link(from.c_str(), to.c_str()) == 0) {
        unlink(from.c_str());
        sync_folder_of(to);
        sync_folder_of(from);
        return true;
    }
    if (errno == EEXIST || lstat(to.c_str(), &st) == 0) {
        why = N_("a file of that name is there");
        return false;
    }
    if (rename(from.c_str(), to.c_str()) != 0) {
        why = strerror(errno);
        return false;
    }
    sync_folder_of(to);
    sync_folder_of(from);
    return true;
}

int64_t file_time(const std::string &path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_mtime) : 0;
}

bool remove_if_unused(const std::string &path) {
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool removed = false;
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
        removed = unlink(path.c_str()) == 0;
    close(fd);
    return removed;
}

#ifdef __EMSCRIPTEN__
// The page holds a game with the browser's Web Locks (one lock a game's
// lock file, by its path), so that a second tab of the same game is
// refused: Module.kerbwickHold(path, what) answers at once, 1 or 0 (what:
// 1 take it, 0 let it go, 2 is it held by another tab). Without the page's
// hook a game is held by its tab alone.
namespace {
int page_hold(const std::string &path, int what) {
    return EM_ASM_INT({ return Module['kerbwickHold'] ? Module['kerbwickHold'](UTF8ToString($0), $1) : ($1 == 2 ? 0 : 1); },
                      path.c_str(), what);
}
}  // namespace

Hold take_hold(const std::string &path, FileHold &hold, std::string &) {
    if (!page_hold(path, 1)) return Hold::HELD_ELSEWHERE;
    hold.handle = 0;
    hold.path = path;
    g_holding.insert(path);
    return Hold::TAKEN;
}

void let_go(FileHold &hold) {
    if (hold.handle == -1) return;
    page_hold(hold.path, 0);
    g_holding.erase(hold.path);
    hold = FileHold();
}

bool held_elsewhere(const std::string &path) { return !g_holding.count(path) && page_hold(path, 2) != 0; }

#else

// The lock file is held with flock while the game runs; the system lets go
// of it when the process ends, however it ends. Letting go removes the name
// first, so a game that opened the old file finds the name gone or another
// file's and tries again.
Hold take_hold(const std::string &path, FileHold &hold, std::string &why) {
    for (int tries = 0; tries < 20; ++tries) {
        int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            why = strerror(errno);
            return Hold::FAILED;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            int err = errno;
            close(fd);
            if (err != EWOULDBLOCK) {
                why = strerror(err);
                return Hold::FAILED;
            }
            if (tries >= 3) return Hold::HELD_ELSEWHERE;
            usleep(20000);  // perhaps only looked at by another game's list
            continue;
        }
        struct stat mine, named;
        if (fstat(fd, &mine) == 0 && lstat(path.c_str(), &named) == 0 && S_ISREG(named.st_mode) &&
            mine.st_ino == named.st_ino && mine.st_dev == named.st_dev) {
            hold.handle = fd;
            hold.path = path;
            g_holding.insert(path);
            return Hold::TAKEN;
        }
        close(fd);
    }
    why = N_("its lock file keeps changing");
    return Hold::FAILED;
}

void let_go(FileHold &hold) {
    if (hold.handle == -1) return;
    unlink(hold.path.c_str());
    close(static_cast<int>(hold.handle));
    g_holding.erase(hold.path);
    hold = FileHold();
}

bool held_elsewhere(const std::string &path) {
    if (g_holding.count(path)) return false;
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool held = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return held;
}

#endif

#endif

// ---- folders and their files, on every system alike ----

bool make_folders(const std::string &path, std::string &why) {
    const fs::path folder = os_path(path);
    std::error_code err;
    // The folders that are not there yet, this one first.
    std::vector<fs::path> missing;
    for (fs::path p = folder; !p.empty() && kind_of(p) == Kind::MISSING; p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    fs::create_directories(folder, err);
    std::error_code looked;
    if (!fs::is_directory(folder, looked)) {
        // TRANSLATORS: why a file or folder cannot be used, after "...: " (the kept games, the title, the options)
        why = err && kind_of(folder) == Kind::MISSING ? err.message() : N_("not a folder");
        return false;
    }
#ifndef _WIN32
    // The folders it made are the player's alone (drwx------), as the
    // freedesktop's base folders are; those that were there keep theirs.
    for (const fs::path &made : missing) fs::permissions(made, fs::perms::owner_all, err);
#endif
    return true;
}

std::vector<std::string> files_in(const std::string &folder, std::vector<std::string> *others) {
    std::vector<std::string> out;
    std::error_code err;
    for (fs::directory_iterator it(os_path(folder), err), end; !err && it != end; it.increment(err)) {
        std::string name = name_of(it->path().filename());
        if (kind_of(it->path()) == Kind::PLAIN)
            out.push_back(name);
        else if (others)
            others->push_back(name);
    }
    return out;
}

bool remove_file(const std::string &path) {
    const fs::path file = os_path(path);
    std::error_code err;
    return kind_of(file) == Kind::PLAIN && fs::remove(file, err);
}

FILE *create_part_file(const std::string &path, std::string &name, std::string &why) {
    // The process id makes the name this run's; the count, one of its own
    // for each part file of the run and past any name already taken (a part
    // a killed run left, anything else of that name).
    static unsigned made = 0;
    for (int tries = 0; tries < 1000; ++tries) {
        name = part_file_name(path, process_id(), made++);
        int fd = create_new(name, why);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return nullptr;
        if (FILE *f = open_written(fd)) return f;
        why = strerror(errno);
        close_fd(fd);
        remove_part(name);
        return nullptr;
    }
    why = N_("every name for a part file is taken");
    return nullptr;
}

std::string part_file_name(const std::string &path, int process, unsigned count) {
    return path + "." + std::to_string(process) + "-" + std::to_string(count) + ".part";
}

bool write_whole_file(const std::string &path, const std::string &bytes, std::string &why) {
    if (!plain_or_missing_path(path)) {
        why = N_("not a plain file");
        return false;
    }
    std::string part;
    FILE *f = create_part_file(path, part, why);
    if (!f) return false;
    errno = 0;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && fflush(f) == 0;
    if (!ok) why = errno ? strerror(errno) : "not all of it was written";
    if (ok && !sync_file(f)) {
        why = strerror(errno);
        ok = false;
    }
    if (fclose(f) != 0 && ok) {
        why = strerror(errno);
        ok = false;
    }
    if (ok && !rename_over(part, path, why)) ok = false;
    if (!ok) {
        remove_part(part);
        return false;
    }
    sync_folder_of(path);
    return true;
}

bool folder_writable(const std::string &path, std::string &why) {
    if (!make_folders(path, why)) return false;
    // A probe of a name of its own each time: nothing already in the folder
    // (a file, a folder or a link of any name) can stand in its way.
    std::string probe;
    FILE *f = create_part_file(path + path_separator() + PROBE_NAME, probe, why);
    if (!f) return false;
    errno = 0;
    bool ok = fputc('k', f) != EOF && fflush(f) == 0;
    if (!ok) why = errno ? strerror(errno) : "nothing can be written";
    fclose(f);
    remove_part(probe);
    return ok;
}

void data_written() {
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.kerbwickSaved) Module.kerbwickSaved();
    });
#endif
}

}  // namespace sys
