/*
 * Matches the system's language names against the built-in list, loads the chosen catalogue and
 * remembers which language is in use. A wished name is cut down to its bare code, compared with
 * the list, and handed to use_language, which swaps the catalogue and the current code together.
 * Reading another language's own name swaps them too for a moment, then puts them back. Picture
 * paths follow the current code.
 */
#include "shell/language.h"

#include "platform/system.h"
#include "tables/tr.h"
#include "shell/assets.h"

#include <cctype>
#include <cstdio>
#include <map>
#include <sys/stat.h>

const char ENGLISH[] = "en";

#ifndef KERBWICK_LANGUAGES
#define KERBWICK_LANGUAGES ""
#endif

namespace {

std::string g_current = ENGLISH;

bool is_file(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string catalogue_path(const std::string &code) { return "locale/" + code + ".mo"; }

// A short read may mean the end or an error, so ferror decides; on false `out` may hold part of
// the file.
bool read_whole(const std::string &path, std::string &out) {
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.clear();
    char buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

}  // namespace

std::vector<std::string> game_languages() {
    // The build names them, joined by ':' (po/LINGUAS).
    std::vector<std::string> out = {ENGLISH};
    std::string all = KERBWICK_LANGUAGES;
    // Empty entries (a doubled or trailing ':') and a second English are skipped. After the last
    // entry `at` is one past the size, which ends the loop.
    for (size_t at = 0; at < all.size();) {
        size_t end = all.find(':', at);
        if (end == std::string::npos) end = all.size();
        if (end > at && all.substr(at, end - at) != ENGLISH) out.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// "C" is too short and "POSIX" too long, so both give "".
std::string language_code(const std::string &name) {
    std::string code;
    for (char c : name) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        if (!std::isalpha(static_cast<unsigned char>(c))) return "";
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code.size() >= 2 && code.size() <= 3 ? code : "";
}

// The order of the wishes decides: {"de_DE", "sv_SE"} against {"en", "fi", "sv"} gives "sv".
std::string choose_language(const std::vector<std::string> &wished, const std::vector<std::string> &spoken) {
    for (const std::string &w : wished) {
        std::string code = language_code(w);
        for (const std::string &s : spoken)
            if (!code.empty() && code == s) return s;
    }
    return ENGLISH;
}

std::string system_language() { return choose_language(sys::preferred_languages(), game_languages()); }

namespace {

// use_language without telling the page (a catalogue read for a moment).
bool load_language(const std::string &code) {
    if (code == ENGLISH) {
        lang::use_english();
        g_current = ENGLISH;
        return true;
    }
    bool spoken = false;
    for (const std::string &s : game_languages()) spoken = spoken || s == code;
    std::string bytes, path = asset_path(catalogue_path(code).c_str());
    if (!spoken) {
        sys::report("The game speaks no language \"%s\"; it goes on in English\n", code.c_str());
    } else if (!read_whole(path, bytes) || !lang::use_catalogue(bytes)) {
        sys::report("Cannot read %s; the game goes on in English\n", path.c_str());
    } else {
        g_current = code;
        return true;
    }
    // Both failures end here, so the words and g_current agree on English whatever was spoken
    // before.
    lang::use_english();
    g_current = ENGLISH;
    return false;
}

}  // namespace

bool use_language(const std::string &code) {
    bool ok = load_language(code);
    // Passes g_current, not `code`: after a failure it is English.
    sys::speaking(g_current);
    return ok;
}

const std::string &current_language() { return g_current; }

std::string language_name(const std::string &code) {
    if (code == ENGLISH) return "English";
    static std::map<std::string, std::string> names;  // each catalogue is read for it once
    auto known = names.find(code);
    if (known != names.end()) return known->second;
    // A copy, since load_language changes g_current.
    std::string here = g_current;
    std::string name = code;
    if (load_language(code))
        // TRANSLATORS: the name of your language in itself ("suomi",
        // "svenska"), as the options screen offers it; at most 120 px.
        name = trc("the name of this language, in itself", "English");
    // Needed after a failed load too, which leaves English in use. The code then stands as the
    // name and is kept, so the catalogue isn't tried again.
    load_language(here);
    names[code] = name;
    return name;
}

std::string picture_in_language(const std::string &path) {
    if (g_current == ENGLISH || path.compare(0, 4, "gfx/") != 0) return path;
    static std::map<std::string, bool> drawn;  // whether gfx/<code>/name.png is there
    // In "fi", "gfx/a.png" becomes "gfx/fi/a.png"; with the code in the key, answers for different
    // languages never mix.
    std::string own = "gfx/" + g_current + "/" + path.substr(4);
    auto it = drawn.find(own);
    if (it == drawn.end()) it = drawn.emplace(own, is_file(asset_path(own.c_str()))).first;
    return it->second ? own : path;
}
