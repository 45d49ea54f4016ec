// A scratch folder of its own under the system's temporary folder, removed
// with everything in it at the end; paths with '/' on every system.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

class ScratchDir {
public:
    explicit ScratchDir(const char *prefix) {
        namespace fs = std::filesystem;
        auto seed = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
        for (unsigned n = 0; n < 1000; ++n) {
            fs::path p = fs::temp_directory_path() / (prefix + std::to_string((seed + n * 7919ull) % 1000000007ull));
            std::error_code err;
            if (fs::create_directory(p, err)) {
                path_ = p.generic_string();
                return;
            }
        }
    }
    ~ScratchDir() {
        std::error_code err;
        if (!path_.empty()) std::filesystem::remove_all(path_, err);
    }
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;

    const std::string &path() const { return path_; }  // "" when none could be made
    // Empties the folder, keeping it.
    void clear() const {
        std::error_code err;
        for (const auto &e : std::filesystem::directory_iterator(path_, err)) std::filesystem::remove_all(e.path(), err);
    }
    // Makes the folders above `file` (a path below the scratch folder, or a
    // folder when it ends in '/').
    static void make_parents(const std::string &file) {
        std::error_code err;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path(), err);
    }

private:
    std::string path_;
};
