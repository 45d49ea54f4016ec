// The catalogue in use and the .mo reader: the game reads its own catalogues,
// the same way on every system and in the browser, without the C library's
// gettext (which Windows and the browser lack, and which would tie the words
// to the system's locale settings).
#include "tables/tr.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

// The two plural defaults serve a catalogue whose header gives no usable rule. read_header()
// replaces both together or neither, so the count and the rule always belong to each other.
struct Catalogue {
    // key: the msgid (its singular for a plural), after "context\4" when it
    // has one. value: the translation, its plural forms separated by '\0'.
    std::unordered_map<std::string, std::string> texts;
    std::string plural_rule = "n != 1";
    unsigned long plural_count = 2;
};

// Every catalogue loaded stays alive: a text handed out before a change of
// language keeps pointing at good memory.
std::vector<std::unique_ptr<Catalogue>> &loaded() {
    static std::vector<std::unique_ptr<Catalogue>> all;
    return all;
}
// Null means English. Otherwise it points at a catalogue owned by loaded(), whose unique_ptr keeps
// the address steady when the vector grows.
const Catalogue *g_current = nullptr;

// The plural rule, a C expression of n (as gettext writes them: n, numbers,
// ! * / % + - < > <= >= == != && || ?: and brackets), worked out on the spot.
class PluralRule {
public:
    // Each level of precedence has its method, which first calls the next tighter one, from
    // ternary() down to unary(). An error only clears ok_, and parsing goes on until eval()
    // reports it. The text is not copied, so it must outlive the object, and an object serves one
    // eval() since p_ only moves forward.
    PluralRule(const char *text, unsigned long n) : p_(text), n_(n) {}
    // The whole text must be used up: "n != 1 x" fails at the x. `out` is written even on failure,
    // so look at the result first.
    bool eval(unsigned long &out) {
        out = ternary();
        skip();
        return ok_ && *p_ == '\0';
    }

private:
    const char *p_;
    unsigned long n_;
    bool ok_ = true;
    int depth_ = 0;

    void skip() {
        while (*p_ == ' ' || *p_ == '\t' || *p_ == '\n') ++p_;
    }
    // Moves past op only on a match; otherwise nothing but blanks is skipped, so callers can try
    // one operator after another.
    bool eat(const char *op) {
        skip();
        size_t len = std::strlen(op);
        if (std::strncmp(p_, op, len) != 0) return false;
        // "<" is not the start of "<=", "!" not of "!=", "=" never alone
        if (len == 1 && (op[0] == '<' || op[0] == '>' || op[0] == '!') && p_[1] == '=') return false;
        if (len == 1 && (op[0] == '&' || op[0] == '|')) return false;
        p_ += len;
        return true;
    }
    // Brackets and the arms of ?: come back through here, so the depth limit keeps a deeply nested
    // rule from exhausting the stack. Both arms are worked out, because the text of the one not
    // taken must be passed over too; a division by zero in it fails the whole rule.
    unsigned long ternary() {
        if (++depth_ > 64) {
            ok_ = false;
            return 0;
        }
        unsigned long c = logical_or();
        if (eat("?")) {
            unsigned long a = ternary();
            if (!eat(":")) ok_ = false;
            unsigned long b = ternary();
            c = c ? a : b;
        }
        --depth_;
        return c;
    }
    unsigned long logical_or() {
        unsigned long v = logical_and();
        while (eat("||")) {
            // Parsed before the two are combined: written inside v || ..., it would be skipped for
            // a true v and its text left unread.
            unsigned long r = logical_and();
            v = (v || r);
        }
        return v;
    }
    unsigned long logical_and() {
        unsigned long v = equality();
        while (eat("&&")) {
            unsigned long r = equality();
            v = (v && r);
        }
        return v;
    }
    unsigned long equality() {
        unsigned long v = relation();
        for (;;) {
            if (eat("==")) v = (v == relation());
            else if (eat("!=")) v = (v != relation());
            else return v;
        }
    }
    unsigned long relation() {
        unsigned long v = sum();
        for (;;) {
            if (eat("<=")) v = (v <= sum());
            else if (eat(">=")) v = (v >= sum());
            else if (eat("<")) v = (v < sum());
            else if (eat(">")) v = (v > sum());
            else return v;
        }
    }
    unsigned long sum() {
        unsigned long v = product();
        for (;;) {
            if (eat("+")) v += product();
            else if (eat("-")) v -= product();
            else return v;
        }
    }
    unsigned long product() {
        unsigned long v = unary();
        for (;;) {
            if (eat("*")) {
                v *= unary();
            } else if (eat("/") || eat("%")) {
                // eat() has just stepped over the operator, so it is the character before p_. It
                // must be read before unary() moves on.
                char op = p_[-1];
                unsigned long d = unary();
                if (d == 0) {
                    ok_ = false;
                    return 0;
                }
                v = op == '/' ? v / d : v % d;
            } else {
                return v;
            }
        }
    }
    unsigned long unary() {
        if (eat("!")) return !unary();
        skip();
        if (*p_ == '(') {
            ++p_;
            unsigned long v = ternary();
            if (!eat(")")) ok_ = false;
            return v;
        }
        if (*p_ == 'n') {
            ++p_;
            return n_;
        }
        if (*p_ >= '0' && *p_ <= '9') {
            unsigned long v = 0;
            while (*p_ >= '0' && *p_ <= '9') v = v * 10 + static_cast<unsigned long>(*p_++ - '0');
            return v;
        }
        ok_ = false;
        return 0;
    }
};

// Which of the catalogue's plural forms n takes; 0 when the rule fails.
unsigned long plural_index(const Catalogue &c, unsigned long n) {
    unsigned long i = 0;
    PluralRule rule(c.plural_rule.c_str(), n);
    // An index past the forms counts as a failure: the rule "n" with 2 forms and n = 5 gives 5, so
    // form 0 is used.
    if (!rule.eval(i) || i >= c.plural_count) return 0;
    return i;
}

const char *lookup(const std::string &key) {
    if (!g_current) return nullptr;
    auto it = g_current->texts.find(key);
    // An empty translation counts as none, so the caller falls back to the English.
    if (it == g_current->texts.end() || it->second.empty()) return nullptr;
    return it->second.c_str();
}

// The form'th of the '\0'-separated forms in a translation, or null.
const char *form(const char *forms, size_t total, unsigned long index) {
    // For "a\0bb" (total 4), index 1 steps 2 bytes to "bb"; index 2 steps 3 more, to 5, past the
    // end, and gives null. An empty form gives null as well.
    const char *p = forms;
    const char *end = forms + total;
    for (unsigned long i = 0; i < index; ++i) {
        p += std::strlen(p) + 1;
        if (p >= end) return nullptr;
    }
    return *p ? p : nullptr;
}

const char *plural_lookup(const std::string &key, const char *singular, const char *plural, unsigned long n) {
    if (g_current) {
        auto it = g_current->texts.find(key);
        if (it != g_current->texts.end()) {
            const char *f = form(it->second.data(), it->second.size(), plural_index(*g_current, n));
            if (f) return f;
        }
    }
    return n == 1 ? singular : plural;
}

// Does no range check: the caller makes sure that four bytes lie at `at`. memcpy allows any
// alignment. Swapping turns 0x01020304 into 0x04030201.
uint32_t word_at(const std::string &b, size_t at, bool swap) {
    uint32_t w;
    std::memcpy(&w, b.data() + at, 4);
    if (swap) w = (w >> 24) | ((w >> 8) & 0xff00u) | ((w << 8) & 0xff0000u) | (w << 24);
    return w;
}

// "Plural-Forms: nplurals=2; plural=(n != 1);" out of the header.
void read_header(Catalogue &c, const std::string &header) {
    size_t at = header.find("Plural-Forms:");
    if (at == std::string::npos) return;
    // Without a line end, npos - at is still longer than what remains, and substr stops at the end
    // of the header.
    std::string line = header.substr(at, header.find('\n', at) - at);
    size_t np = line.find("nplurals=");
    size_t pl = line.find("plural=", np == std::string::npos ? 0 : np + 9);
    if (np == std::string::npos || pl == std::string::npos) return;
    unsigned long count = std::strtoul(line.c_str() + np + 9, nullptr, 10);
    std::string rule = line.substr(pl + 7);
    while (!rule.empty() && (rule.back() == ';' || rule.back() == ' ' || rule.back() == '\r')) rule.pop_back();
    unsigned long probe = 0;
    // A trial run with n = 1 shows whether the rule parses. A count that is not a number reads as
    // 0 and is refused here too.
    if (count < 1 || count > 6 || !PluralRule(rule.c_str(), 1).eval(probe)) return;
    c.plural_count = count;
    c.plural_rule = rule;
}

}  // namespace

// Without a translation the very pointer passed in comes back; tr_reason() compares addresses to
// tell whether a text was translated.
const char *tr(const char *msgid) {
    const char *t = lookup(msgid);
    return t ? t : msgid;
}

std::string tr_reason(const std::string &why) {
    if (why.empty()) return why;
    const char *whole = tr(why.c_str());
    if (whole != why.c_str()) return whole;
    // "cannot read (x.txt)" splits into "cannot read", which is looked up, and " (x.txt)", which
    // is put back unchanged.
    size_t open = why.find(" (");
    if (open == std::string::npos || why.back() != ')') return why;
    std::string head = why.substr(0, open);
    const char *words = tr(head.c_str());
    return words == head.c_str() ? why : words + why.substr(open);
}

// The context is only part of the key; the fallback is the bare msgid.
const char *trc(const char *context, const char *msgid) {
    const char *t = lookup(std::string(context) + '\4' + msgid);
    return t ? t : msgid;
}

const char *trn(const char *singular, const char *plural, unsigned long n) {
    return plural_lookup(singular, singular, plural, n);
}

const char *trnc(const char *context, const char *singular, const char *plural, unsigned long n) {
    return plural_lookup(std::string(context) + '\4' + singular, singular, plural, n);
}

namespace lang {

// Everything is built in a catalogue of its own and made current only at the end, so any early
// return leaves the old one in use.
bool use_catalogue(const std::string &b) {
    if (b.size() < 28) return false;
    uint32_t magic;
    std::memcpy(&magic, b.data(), 4);
    bool swap;
    if (magic == 0x950412deu) swap = false;
    else if (magic == 0xde120495u) swap = true;
    else return false;
    if (word_at(b, 4, swap) >> 16 != 0) return false;  // a major revision we do not know
    // 64-bit sums keep the range checks honest: a count of 0x20000000 times 8 would wrap to 0 in
    // 32 bits and pass.
    uint64_t count = word_at(b, 8, swap);
    uint64_t originals = word_at(b, 12, swap), translations = word_at(b, 16, swap);
    if (originals + count * 8 > b.size() || translations + count * 8 > b.size()) return false;

    auto cat = std::make_unique<Catalogue>();
    // A table entry is a length and an offset. The length leaves out the closing '\0', hence the +
    // 1, but counts those between plural forms.
    auto text_at = [&](uint64_t table, uint64_t i, std::string &out) {
        uint64_t len = word_at(b, table + i * 8, swap), off = word_at(b, table + i * 8 + 4, swap);
        if (off + len + 1 > b.size() || b[off + len] != '\0') return false;
        out.assign(b.data() + off, len);
        return true;
    };
    for (uint64_t i = 0; i < count; ++i) {
        std::string id, text;
        if (!text_at(originals, i, id) || !text_at(translations, i, text)) return false;
        // The entry with the empty msgid is the header, so it is not stored as a text.
        if (id.empty()) {
            read_header(*cat, text);
            continue;
        }
        // A plural's msgid is "singular\0plural": it is found by its singular.
        id.resize(std::strlen(id.c_str()));
        cat->texts[id] = text;
    }
    loaded().push_back(std::move(cat));
    g_current = loaded().back().get();
    return true;
}

// The catalogues stay in loaded(), so texts already handed out remain valid.
void use_english() { g_current = nullptr; }

size_t catalogue_size() { return g_current ? g_current->texts.size() : 0; }

}  // namespace lang
