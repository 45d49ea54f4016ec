/*
 * Turns an ini text into a Settings and back, driven by one table of rows that says for each
 * setting where it stands, how it is written and how it is read. read() loads the file and hands
 * its text to parse(), which collects in `said` a message for each value it had to replace. save()
 * has render() work new values into the text that read() kept in the File, so comments and unknown
 * lines survive, and writes the result. A File must therefore pass through read() before save(),
 * which also relies on the `exists` and `not_writable` that read() leaves there.
 */
#include "platform/settings.h"
#include "tables/tr.h"

#include "platform/system.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace settings {
namespace {

// A file over this limit counts as one that cannot be read: the defaults apply and save() leaves
// the file alone.
constexpr size_t kMaxBytes = 64 * 1024;

// render() looks for exactly this text at the start of the file. If the wording changes, a file
// with the former wording gets the new header on top and keeps the former lines below it as
// ordinary comments.
const char kHeader[] =
    "# Kerbwick's settings. The game writes this file when you change a setting on\n"
    "# its options screen (the title's menu, or kerbwick --options); you may edit it\n"
    "# too: a line the game does not know is kept. Keys: up to two an action, \", \"\n"
    "# between them, named as the options screen names them (Left, Enter, Esc, F1, A,\n"
    "# Space ...). The command line's --scale, --fullscreen, --windowed, --speed and\n"
    "# --classic win for one run and are not written here.\n";

// Carriage returns count as blanks, so a file with CRLF line ends reads the same. With "  fit ", a
// is 2 and b is 4, which gives the 3 characters "fit"; a text of blanks alone gives an empty
// string.
std::string trim(const std::string &s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::string lower(std::string s) {
    // The cast matters for bytes above 127: tolower() is undefined for a negative char.
    for (char &c : s) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return s;
}

bool read_flag(const std::string &v, bool &out) {
    std::string l = lower(v);
    // The comma expression assigns first and then returns true; the setters below use the same
    // form. For an unknown word `out` stays untouched.
    if (l == "yes" || l == "on" || l == "true" || l == "1") return out = true, true;
    if (l == "no" || l == "off" || l == "false" || l == "0") return out = false, true;
    return false;
}
std::string flag(bool b) { return b ? "yes" : "no"; }

bool read_int(const std::string &v, int &out) {
    // Six characters at most keep the number at 999999 or below, so it fits an int and strtol
    // cannot overflow.
    if (v.empty() || v.size() > 6) return false;
    char *end = nullptr;
    long n = strtol(v.c_str(), &end, 10);
    // Anything left after the digits makes the value bad: "2x" stops at the x and is refused.
    if (*end) return false;
    out = static_cast<int>(n);
    return true;
}

// The values a setting takes, and how it is written and read.
struct Row {
    // Bare pointers, so the texts must outlive the table. Both names must be in lower case,
    // because they are compared with text that line_kind() has lowered.
    const char *section, *name;
    std::function<std::string(const Settings &)> get;
    // false when the value is bad; `expected` then says what it should be
    std::function<bool(Settings &, const std::string &)> set;
    const char *expected;
    std::function<std::string(const Settings &)> fallback;  // the default, as written
};

// Empty slots are skipped, so an action without keys is written as an empty value, which
// read_names() takes back as no keys.
std::string keys_text(const int (&slots)[keys::SLOTS]) {
    std::string out;
    for (int k : slots)
        if (k) out += (out.empty() ? "" : ", ") + keys::key_name_of(k);
    return out;
}
std::string pads_text(const keys::PadInput (&slots)[keys::SLOTS]) {
    std::string out;
    for (keys::PadInput p : slots)
        if (p) out += (out.empty() ? "" : ", ") + keys::pad_name_of(p);
    return out;
}

// "A, B": up to two names read by `of` (0 unknown).
template <typename T>
bool read_names(const std::string &v, T (&slots)[keys::SLOTS], std::function<T(const std::string &)> of) {
    // Names gather here and reach `slots` only once the whole value has proved good, so a refused
    // value leaves the old bindings whole.
    T got[keys::SLOTS] = {};
    int n = 0;
    size_t at = 0;
    std::string rest = trim(v);
    // An empty value is valid and clears both slots. For a controller row that stands; for a
    // keyboard row parse() puts the default keys back afterwards.
    if (rest.empty()) {
        for (T &s : slots) s = T();
        return true;
    }
    while (at <= rest.size()) {
        size_t comma = rest.find(',', at);
        // "," itself is a key: a comma with nothing but blanks before the next
        std::string name = trim(rest.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        // For "Left, ,", the second piece is blank up to the comma at index 6, so that comma is
        // the name, and the search for a separator goes on behind it. A value of "," alone works
        // the same way.
        if (name.empty() && comma != std::string::npos) {
            name = ",";
            comma = rest.find(',', comma + 1);
        }
        T k = of(name);
        // A name too many fails the whole value rather than being dropped.
        if (!k || n == keys::SLOTS) return false;
        got[n++] = k;
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    for (int i = 0; i < keys::SLOTS; ++i) slots[i] = got[i];
    return true;
}

std::vector<Row> make_rows() {
    std::vector<Row> rows = {
        {"window", "scale", [](const Settings &s) { return s.scale ? std::to_string(s.scale) : std::string("fit"); },
         [](Settings &s, const std::string &v) {
             int n = 0;
             // Fit is stored as 0. A typed "0" is still refused, since numbers have to start at 1,
             // so the file has one spelling for it.
             if (lower(v) == "fit") return s.scale = 0, true;
             if (!read_int(v, n) || n < 1 || n > MAX_SCALE) return false;
             return s.scale = n, true;
         },
         "fit, 1, 2, 3 or 4", nullptr},
        {"window", "fullscreen", [](const Settings &s) { return flag(s.fullscreen); },
         [](Settings &s, const std::string &v) { return read_flag(v, s.fullscreen); }, "yes or no", nullptr},
        {"window", "whole_pixels", [](const Settings &s) { return flag(s.whole_pixels); },
         [](Settings &s, const std::string &v) { return read_flag(v, s.whole_pixels); }, "yes or no", nullptr},
        {"window", "language", [](const Settings &s) { return s.language; },
         [](Settings &s, const std::string &v) {
             // An empty value passes, as the loop has nothing to refuse. The narrow character set
             // also keeps separators and blanks out of the code.
             for (char c : v)
                 if (!isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '@') return false;
             return s.language = v, true;
         },
         "a language's code (fi, de, pt_BR) or nothing", nullptr},
        {"pace", "speed", [](const Settings &s) { return std::to_string(s.speed); },
         [](Settings &s, const std::string &v) {
             int n = 0;
             std::string t = v;
             // "90%" and "90 %" are both taken as 90; the value is written back without the sign.
             if (!t.empty() && t.back() == '%') t = trim(t.substr(0, t.size() - 1));
             if (!read_int(t, n) || !is_speed(n)) return false;
             return s.speed = n, true;
         },
         "100, 90, 80, 70, 60 or 50", nullptr},
        {"extras", "captions", [](const Settings &s) { return flag(s.captions); },
         [](Settings &s, const std::string &v) { return read_flag(v, s.captions); }, "yes or no", nullptr},
        {"extras", "meter_warning", [](const Settings &s) { return flag(s.meter_warning); },
         [](Settings &s, const std::string &v) { return read_flag(v, s.meter_warning); }, "yes or no", nullptr},
        {"extras", "hints", [](const Settings &s) { return flag(s.hints); },
         [](Settings &s, const std::string &v) { return read_flag(v, s.hints); }, "yes or no", nullptr},
        {"extras", "classic", [](const Settings &s) { return flag(s.classic); },
         [](Settings &s, const std::string &v) { return read_flag(v, s.classic); }, "yes or no", nullptr},
    };
    for (int i = 0; i < keys::ACTION_COUNT; ++i) {
        // The lambdas outlive this loop, so they must capture i by value.
        rows.push_back({"keys", keys::kActions[i].id, [i](const Settings &s) { return keys_text(s.keys.key[i]); },
                        [i](Settings &s, const std::string &v) {
                            // The type is given outright because the compiler cannot deduce T from
                            // a lambda passed as a std::function.
                            return read_names<int>(v, s.keys.key[i], [](const std::string &n) { return keys::key_of_name(n); });
                        },
                        "up to two key names, \", \" between them", nullptr});
    }
    for (int i = 0; i < keys::ACTION_COUNT; ++i) {
        rows.push_back({"controller", keys::kActions[i].id,
                        [i](const Settings &s) { return pads_text(s.keys.pad[i]); },
                        [i](Settings &s, const std::string &v) {
                            return read_names<keys::PadInput>(v, s.keys.pad[i], [](const std::string &n) {
                                return keys::pad_of_name(n);
                            });
                        },
                        "up to two of A, B, X, Y, LB, RB, Start, Back, D-pad up ..., stick up ...", nullptr});
    }
    return rows;
}

const std::vector<Row> &rows() {
    // Built once, at the first call. The order then stays fixed, which render() needs as it marks
    // rows by their index.
    static const std::vector<Row> r = make_rows();
    return r;
}

std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t nl = text.find('\n', at);
        // A last line without a newline still counts, and a final newline adds no empty line. So
        // render(), which ends every line with a newline, does not make the file grow at each
        // save.
        if (nl == std::string::npos) nl = text.size();
        out.push_back(text.substr(at, nl - at));
        at = nl + 1;
    }
    return out;
}

// A line's section ("[name]") or its name and value; false for a blank or
// a comment.
enum class LineKind { BLANK, SECTION, SETTING, OTHER };
// Fills `a` with the section's name, or `a` and `b` with a setting's name and value, and leaves
// both alone for the other kinds. Names are lowered but the value keeps its case, as a language
// code such as pt_BR needs.
LineKind line_kind(const std::string &raw, std::string &a, std::string &b) {
    std::string l = trim(raw);
    if (l.empty() || l[0] == '#' || l[0] == ';') return LineKind::BLANK;
    if (l[0] == '[' && l.back() == ']') {
        a = lower(trim(l.substr(1, l.size() - 2)));
        return LineKind::SECTION;
    }
    // The first equals sign divides the line, so "x = a=b" gives "x" and "a=b".
    size_t eq = l.find('=');
    if (eq == std::string::npos) return LineKind::OTHER;
    a = lower(trim(l.substr(0, eq)));
    b = trim(l.substr(eq + 1));
    return LineKind::SETTING;
}

bool is_text(const std::string &bytes) {
    // Bytes above 127 pass, so comments in UTF-8 do not disqualify a file.
    for (unsigned char c : bytes)
        if (c == 0 || (c < 32 && c != '\n' && c != '\r' && c != '\t')) return false;
    return true;
}

// Two independent copies: nothing here carries a change from one to the other, and save() writes
// the Settings it is handed, not either of these.
Settings g_in_use, g_saved;
File g_file;

}  // namespace

// A new field of Settings must be added here too, or two settings that differ only in it compare
// equal.
bool Settings::operator==(const Settings &o) const {
    return scale == o.scale && fullscreen == o.fullscreen && whole_pixels == o.whole_pixels && speed == o.speed &&
           captions == o.captions && meter_warning == o.meter_warning && hints == o.hints && classic == o.classic &&
           language == o.language && keys == o.keys;
}

bool is_speed(int percent) {
    for (int s : SPEEDS)
        if (s == percent) return true;
    return false;
}

std::string default_path() {
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
    // Beside the saved games: %APPDATA%\Kerbwick, the page's storage.
    std::string folder = sys::data_folder();
#else
    std::string folder;
    const char *xdg = getenv("XDG_CONFIG_HOME");
    // Only an absolute path counts: "/cfg" gives the folder /cfg/kerbwick, while a relative or
    // empty value falls through to HOME.
    if (xdg && xdg[0] == '/') {
        folder = std::string(xdg) + "/kerbwick";
    } else if (const char *home = getenv("HOME")) {
        if (home[0]) folder = std::string(home) + "/.config/kerbwick";
    }
#endif
    // With no folder known the path is empty; read() then gives the defaults and save() refuses.
    if (folder.empty()) return "";
    return folder + sys::path_separator() + "settings.ini";
}

// Works on top of what `out` already holds, so the caller sets the defaults first. When a setting
// stands twice, the later good line wins.
void parse(const std::string &path, const std::string &text, Settings &out, std::vector<std::string> &said) {
    std::vector<std::string> lines = lines_of(text);
    std::string section;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string a, b;
        LineKind kind = line_kind(lines[i], a, b);
        if (kind == LineKind::SECTION) section = a;
        if (kind != LineKind::SETTING) continue;
        for (const Row &r : rows()) {
            // A name only counts under its own section. One that matches no row is passed over
            // without a message.
            if (section != r.section || a != r.name) continue;
            // The setter works on a copy, so a bad value cannot leave `out` half changed.
            Settings probe = out;
            if (r.set(probe, b)) {
                out = probe;
            } else {
                Settings d;
                said.push_back(path + " line " + std::to_string(i + 1) + ": " + r.name + " = " + b + " is not " +
                               r.expected + "; using " + (r.get(d).empty() ? "none" : r.get(d)));
            }
        }
    }
    // Every action keeps a key on the keyboard, as the options screen keeps
    // it: a row left empty would leave a game that cannot be started, or a
    // door that cannot be used.
    for (int a = 0; a < keys::ACTION_COUNT; ++a) {
        bool any = false;
        for (int k = 0; k < keys::SLOTS; ++k) any |= out.keys.key[a][k] != 0;
        if (any) continue;
        for (int k = 0; k < keys::SLOTS; ++k) out.keys.key[a][k] = keys::kActions[a].keys[k];
        std::string names;
        for (int k = 0; k < keys::SLOTS; ++k)
            if (keys::kActions[a].keys[k])
                names += (names.empty() ? "" : ", ") + keys::key_name_of(keys::kActions[a].keys[k]);
        said.push_back(path + ": " + keys::kActions[a].id + " has no key; using " + names);
    }
    // This has to follow the loop above, since a default key put back there may already serve
    // another action. The whole set of bindings is replaced then, the controller's included.
    if (!keys::consistent(out.keys)) {
        said.push_back(path + ": its keys give one key to two actions that cannot share it; using the default keys");
        out.keys = keys::default_bindings();
    }
}

void read(File &file, Settings &out, std::vector<std::string> &said) {
    out = Settings();
    file.exists = false;
    file.text.clear();
    file.not_writable.clear();
    if (file.path.empty()) return;
    std::string bytes, why;
    if (!sys::read_small_file(file.path, kMaxBytes, bytes, why)) {
        // Nothing there: the defaults, and a file made at the first change.
        // Anything else there (unreadable, a folder, too big) is not his
        // settings file to write over.
        errno = 0;
        FILE *probe = fopen(file.path.c_str(), "rb");
        // `exists` stays false and `not_writable` empty, which is what lets save() create the file
        // later.
        if (!probe && errno == ENOENT) return;
        if (probe) fclose(probe);
        file.exists = true;
        file.not_writable = why.empty() ? N_("it cannot be read") : why;
        said.push_back(file.path + ": cannot be read (" + file.not_writable + "); using the default settings");
        return;
    }
    file.exists = true;
    if (!is_text(bytes)) {
        // TRANSLATORS: why the settings file is left as it is (a file of some other kind)
        file.not_writable = N_("it is no settings file");
        said.push_back(file.path + ": no settings file (it is not text); using the default settings, and it is left as it is");
        return;
    }
    file.text = bytes;
    std::string ro;
    // A file that may not be replaced is still parsed: its settings apply, and only saving is
    // refused.
    if (!sys::may_replace(file.path, ro)) file.not_writable = ro;
    parse(file.path, bytes, out, said);
}

// Each known line is rewritten in full, a badly valued one too, while others keep their text.
// Starting from an empty text gives a complete file with every section.
std::string render(const Settings &s, const std::string &old_text) {
    std::vector<std::string> lines = lines_of(old_text);
    std::vector<bool> done(rows().size(), false);
    std::string section;
    // Known lines take their values where they stand.
    for (std::string &line : lines) {
        std::string a, b;
        LineKind kind = line_kind(line, a, b);
        if (kind == LineKind::SECTION) section = a;
        if (kind != LineKind::SETTING) continue;
        for (size_t r = 0; r < rows().size(); ++r) {
            const Row &row = rows()[r];
            if (section != row.section || a != row.name) continue;
            line = std::string(row.name) + " = " + row.get(s);
            done[r] = true;
        }
    }
    // The missing ones at the end of their sections, or in a new section.
    for (const char *sec : {"window", "pace", "extras", "keys", "controller"}) {
        std::vector<std::string> add;
        for (size_t r = 0; r < rows().size(); ++r)
            if (!done[r] && strcmp(rows()[r].section, sec) == 0)
                add.push_back(std::string(rows()[r].name) + " = " + rows()[r].get(s));
        if (add.empty()) continue;
        // After the section's last line that is no blank.
        int at = -1;
        std::string cur;
        // The positions are looked up afresh for each section, because the lines inserted for the
        // one before have moved them.
        for (size_t i = 0; i < lines.size(); ++i) {
            std::string a, b;
            LineKind kind = line_kind(lines[i], a, b);
            if (kind == LineKind::SECTION) cur = a;
            // Comments count as blank here. For "[window]", "scale = 2", "", "[pace]", `at` ends
            // at 1 and the new lines go in at index 2, ahead of the empty line.
            if (cur == sec && kind != LineKind::BLANK) at = static_cast<int>(i);
        }
        if (at < 0) {
            if (!lines.empty() && !trim(lines.back()).empty()) lines.push_back("");
            lines.push_back(std::string("[") + sec + "]");
            // The new header is now the last line, so the insertion below appends to the end.
            at = static_cast<int>(lines.size()) - 1;
        }
        lines.insert(lines.begin() + at + 1, add.begin(), add.end());
    }
    std::string out;
    if (old_text.compare(0, strlen(kHeader), kHeader) != 0) out = kHeader;
    if (!out.empty() && !lines.empty() && !trim(lines.front()).empty()) out += "\n";
    for (const std::string &l : lines) out += l + "\n";
    return out;
}

bool save(File &file, const Settings &s, std::string &why, std::string *words) {
    // Why, in English for the log and in the player's words for the screen.
    auto refused = [&](const char *format, const std::string &reason) {
        // Builds one sentence from either language's format, so the format must take the path
        // first and the reason second. A very long line is cut to fit the buffer.
        auto put = [&](const char *f, const std::string &r) {
            char line[1024];
            snprintf(line, sizeof line, f, file.path.c_str(), r.c_str());
            return std::string(line);
        };
        why = format ? put(format, reason) : reason;
        if (words) *words = format ? put(tr(format), tr_reason(reason)) : tr_reason(reason);
        return false;
    };
    // TRANSLATORS: the options screen, after "Not saved: "; at most 560 px with the file's path
    if (file.path.empty()) return refused(nullptr, N_("the system names no folder for settings"));
    // TRANSLATORS: the options screen, after "Not saved: ": the settings file, then why
    const char *left = N_("%s is left as it is: %s");
    if (!file.not_writable.empty()) return refused(left, file.not_writable);
    std::string text = render(s, file.text);
    // Nothing changed, so the file is not touched. A file that does not exist yet is written even
    // so.
    if (file.exists && text == file.text) return true;
    std::string ro;
    // Asked again although read() asked before, as the file may have changed in the meantime.
    if (!sys::may_replace(file.path, ro)) return refused(left, ro);
    std::string folder = file.path.substr(0, file.path.find_last_of("/\\"));
    std::string cause;
    if (!sys::make_folders(folder, cause) || !sys::write_whole_file(file.path, text, cause))
        // TRANSLATORS: the options screen, after "Not saved: ": the settings file, then why
        return refused(N_("cannot write %s: %s"), cause);
    // Updated only after the write succeeded, so after a failure the next save() still compares
    // with the earlier text and tries again.
    file.text = text;
    file.exists = true;
    sys::data_written();
    return true;
}

Settings &in_use() { return g_in_use; }
Settings &saved() { return g_saved; }
File &file() { return g_file; }

}  // namespace settings
