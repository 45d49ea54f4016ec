// The player's own files: where they live, and writing and reading them so
// that a fault, a kill or a full disk never leaves a file half written.
#include "platform/system.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace sys {

namespace {

// A name no other writer picks: the process, a count and the clock.
std::string part_name_beside(const std::string &path) {
    static std::atomic<unsigned> count{0};
    size_t cut = path.find_last_of("/\\");
    std::string folder = cut == std::string::npos ? "" : path.substr(0, cut + 1);
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    unsigned long long now = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
#ifdef _WIN32
    unsigned long pid = GetCurrentProcessId();
#else
    unsigned long pid = static_cast<unsigned long>(getpid());
#endif
    char tail[96];
    snprintf(tail, sizeof tail, ".part-%lu-%u-%llx", pid, count.fetch_add(1), now);
    return folder + "." + name + tail;
}

}  // namespace

char path_separator() {
#ifdef _WIN32
    return '\\';
#else
    return '/';
#endif
}

#ifdef _WIN32

namespace {

std::wstring wide(const std::string &utf8) {
    if (utf8.empty()) return std::wstring();
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &out[0], n);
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

// A plain file or nothing: a folder or a link (a reparse point) is not.
bool plain_or_missing(const std::wstring &path) {
    DWORD attrs = GetFileAttributesW(path.c_str());
    if (attrs == INVALID_FILE_ATTRIBUTES) return true;
    return !(attrs & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE));
}

}  // namespace

std::string data_folder() {
    const wchar_t *appdata = _wgetenv(L"APPDATA");
    if (!appdata || !*appdata) return "";
    return narrow(appdata) + "\\Kerbwick";
}

bool make_folders(const std::string &path, std::string &why) {
    std::wstring w = wide(path);
    for (size_t i = 3; i <= w.size(); ++i) {
        if (i < w.size() && w[i] != L'\\' && w[i] != L'/') continue;
        std::wstring part = w.substr(0, i);
        if (!CreateDirectoryW(part.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            why = last_error();
            return false;
        }
    }
    DWORD attrs = GetFileAttributesW(w.c_str());
    if (attrs == INVALID_FILE_ATTRIBUTES || !(attrs & FILE_ATTRIBUTE_DIRECTORY)) {
        why = "not a folder";
        return false;
    }
    return true;
}

bool write_whole_file(const std::string &path, const std::string &bytes, std::string &why) {
    std::wstring target = wide(path);
    if (!plain_or_missing(target)) {
        why = "not a plain file";
        return false;
    }
    std::wstring part = wide(part_name_beside(path));
    HANDLE h = CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        why = last_error();
        return false;
    }
    size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        DWORD wrote = 0;
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
        ok = WriteFile(h, bytes.data() + done, chunk, &wrote, nullptr) && wrote > 0;
        done += wrote;
    }
    ok = ok && FlushFileBuffers(h);
    if (!ok) why = last_error();
    CloseHandle(h);
    if (ok && !MoveFileExW(part.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        why = last_error();
        ok = false;
    }
    if (!ok) DeleteFileW(part.c_str());
    return ok;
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
        why = "not a plain file";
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

std::vector<std::string> files_in(const std::string &folder, std::vector<std::string> *others) {
    std::vector<std::string> out;
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW(wide(folder + "\\*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return out;
    do {
        std::string name = narrow(found.cFileName);
        if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)))
            out.push_back(name);
        else if (others && name != "." && name != "..")
            others->push_back(name);
    } while (FindNextFileW(h, &found));
    FindClose(h);
    return out;
}

bool remove_file(const std::string &path) {
    std::wstring w = wide(path);
    return plain_or_missing(w) && DeleteFileW(w.c_str());
}

#else  // POSIX

namespace {

bool write_all(int fd, const std::string &bytes, std::string &why) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = n < 0 ? strerror(errno) : "nothing written";
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

void sync_folder_of(const std::string &path) {
    size_t cut = path.rfind('/');
    std::string folder = cut == std::string::npos ? "." : (cut == 0 ? "/" : path.substr(0, cut));
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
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

bool make_folders(const std::string &path, std::string &why) {
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') continue;
        std::string part = path.substr(0, i);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            why = strerror(errno);
            return false;
        }
    }
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        why = "not a folder";
        return false;
    }
    return true;
}

bool write_whole_file(const std::string &path, const std::string &bytes, std::string &why) {
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        why = "not a plain file";
        return false;
    }
    std::string part = part_name_beside(path);
    int fd = open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = strerror(errno);
        return false;
    }
    bool ok = write_all(fd, bytes, why);
    if (ok && fsync(fd) != 0) {
        why = strerror(errno);
        ok = false;
    }
    if (close(fd) != 0 && ok) {
        why = strerror(errno);
        ok = false;
    }
    if (ok && rename(part.c_str(), path.c_str()) != 0) {
        why = strerror(errno);
        ok = false;
    }
    if (!ok) {
        unlink(part.c_str());
        return false;
    }
    sync_folder_of(path);
    return true;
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
        why = "not a plain file";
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

std::vector<std::string> files_in(const std::string &folder, std::vector<std::string> *others) {
    std::vector<std::string> out;
    DIR *dir = opendir(folder.c_str());
    if (!dir) return out;
    while (struct dirent *e = readdir(dir)) {
        std::string name = e->d_name;
        struct stat st;
        if (lstat((folder + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
            out.push_back(name);
        else if (others && name != "." && name != "..")
            others->push_back(name);
    }
    closedir(dir);
    return out;
}

bool remove_file(const std::string &path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && unlink(path.c_str()) == 0;
}

#endif

bool folder_writable(const std::string &path, std::string &why) {
    if (!make_folders(path, why)) return false;
    std::string probe = path + path_separator() + ".kerbwick-probe";
    if (!write_whole_file(probe, "", why)) return false;
    remove_file(probe);
    return true;
}

void data_written() {
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.kerbwickSaved) Module.kerbwickSaved();
    });
#endif
}

}  // namespace sys
