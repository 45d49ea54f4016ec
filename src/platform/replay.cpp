/*
 * Turns a run of the game into a stream of tagged items (clock readings, event queue answers, ends
 * of passes, checkpoints of the game's values) and plays such a stream back. Recording, the note
 * functions append to a buffer in the one shared state `s`, and each end of a pass writes it out.
 * Replaying, the take functions answer from the stream in the recorded order, and a kind of item
 * the game did not ask for is a divergence that stops the replay. A stream is checked whole before
 * its first item is played. The calls run: a start function, startup_done() once the game is up,
 * the take or note functions with pass_done() after each pass, then finish(), which gives the
 * verdict and clears the state.
 */
#include "platform/replay.h"

#include "platform/system.h"

#include <cerrno>
#include <cstddef>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <utility>

namespace replay {
namespace {

const char kMagic[4] = {'K', 'W', 'R', 'P'};
#ifndef KERBWICK_VERSION
#define KERBWICK_VERSION "unknown"
#endif

// These numbers are stored in the files, in the top three bits of each tag, so there is room for 0
// to 7 and changing one changes what existing recordings mean. item_line() also indexes its names
// by them.
enum Kind : uint8_t { TICK = 0, EMPTY = 1, EVENT = 2, PASS = 3, CHECK = 4, END = 5, FINAL = 6 };
// 31 is the largest value the tag's low five bits hold. Differences of 0 to 30 fit in the tag
// itself; 31 is written as this marker and a varint 0, 40 as the marker and a varint 9.
constexpr uint8_t kBig = 31;           // a TICK's small value: a varint follows
// A key's own code is its small value, and read_item() tests for keys first, so GAME_KEY_COUNT
// must not go above 16 or the last keys would hide these two.
constexpr uint8_t kEventClose = 16;    // an EVENT's small value for a close request
constexpr uint8_t kEventOther = 17;    // ... for anything else
// Bounds the field count a file may claim before that count sizes the replay's values or limits a
// checkpoint's list of changes.
constexpr uint32_t kMaxFields = 4096;
constexpr uint32_t kMaxCheckEvery = 1000000;

const char *kind_name(uint8_t k) {
    switch (k) {
    case TICK: return "a clock reading";
    case EMPTY: return "an empty event queue";
    case EVENT: return "an event";
    case PASS: return "the end of a pass";
    case CHECK: return "a checkpoint";
    case END: return "an end request";
    case FINAL: return "the game's end";
    default: return "an unknown item";
    }
}

// ---- the fields ----

uint32_t fnv(uint32_t h, const void *data, size_t n) {
    // FNV-1a: xor first, then multiply, modulo 2^32. The running hash comes in as `h`, so chained
    // calls give the same result as one call over the joined bytes.
    const uint8_t *p = static_cast<const uint8_t *>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 16777619u;
    }
    return h;
}

// Each value is fed in as eight bytes, lowest first, whatever the machine's own byte order, so a
// recording's checksums hold on another kind of machine.
uint32_t hash_values(const std::vector<int64_t> &values) {
    uint32_t h = 2166136261u;
    for (int64_t v : values) {
        uint8_t b[8];
        for (int i = 0; i < 8; ++i) b[i] = static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i));
        h = fnv(h, b, 8);
    }
    return h;
}

// The newline after each name keeps the boundaries in the hash: "ab", "c" and "a", "bc" would
// otherwise hash alike. Order counts too, because checkpoints name fields by index.
uint32_t field_list_hash(const std::vector<std::string> &names) {
    uint32_t h = 2166136261u;
    for (const std::string &name : names) h = fnv(fnv(h, name.data(), name.size()), "\n", 1);
    return h;
}

// ---- encoding ----

void put_varint(std::string &out, uint64_t v) {
    // Seven bits a byte, lowest first, with the top bit set on every byte but the last: 300
    // becomes 0xAC 0x02. A 64-bit value takes at most ten bytes.
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}
// Folds the sign into the lowest bit so that small differences of either sign make short varints:
// 0, -1, 1, -2 become 0, 1, 2, 3. The shift is done unsigned, so large values lose no bits to
// signed overflow.
uint64_t zigzag(int64_t v) { return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63); }
// The inverse: the low bit selects whether the rest is flipped, so 3 gives 1 ^ -1 = -2.
int64_t unzigzag(uint64_t v) { return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1); }
// `small` must stay below 32, or it would spill into the kind's bits. EVENT with 17 gives (2 << 5)
// | 17 = 0x51.
void put_tag(std::string &out, uint8_t kind, uint8_t small) {
    out.push_back(static_cast<char>((kind << 5) | small));
}

// A cursor over bytes it does not own: the buffer must neither move nor shrink while items are
// still to be read. `pos` never passes `n`.
struct Reader {
    const uint8_t *p = nullptr;
    size_t n = 0;
    size_t pos = 0;

    bool byte(uint8_t &b) {
        if (pos >= n) return false;
        b = p[pos++];
        return true;
    }
    // At most 10 bytes; values above `max` are refused.
    bool varint(uint64_t &v, uint64_t max, bool &bad) {
        // False has two meanings: `bad` set means a malformed value or one above `max`, `bad` left
        // alone means that the bytes ran out. The caller must therefore clear `bad` beforehand.
        v = 0;
        for (int shift = 0; shift < 70; shift += 7) {
            uint8_t b;
            if (!byte(b)) return false;
            // Nine bytes have filled 63 bits, so the tenth may add just one. A larger byte would
            // either overflow 64 bits or announce an eleventh byte.
            if (shift == 63 && b > 1) {
                bad = true;
                return false;
            }
            v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) {
                if (v > max) {
                    bad = true;
                    return false;
                }
                return true;
            }
        }
        bad = true;
        return false;
    }
};

// One field's difference from its value at the checkpoint before. Fields that did not change are
// not listed.
struct Change {
    uint32_t index;
    int64_t delta;
};

// One Item is reused for the whole stream and read_item() sets only what the kind uses, so the
// other members may still hold an earlier item's data. Look at `kind` before reading them.
struct Item {
    uint8_t kind = 0;
    size_t at = 0;       // its byte offset
    uint64_t value = 0;  // TICK: the difference; END: the end tests before it; CHECK, FINAL: the pass
    GameEvent event;     // EVENT
    uint32_t hash = 0;   // CHECK, FINAL
    std::vector<Change> changes;
};

// 1 an item, 0 the end of the bytes, -1 a bad item, -2 an item cut off by
// the end of the bytes (`err` either way).
int read_item(Reader &r, const Header &h, Item &it, std::string &err) {
    it.at = r.pos;
    uint8_t tag;
    // Running out of bytes is a proper end only here, between two items; anywhere later it means
    // the item was cut off.
    if (!r.byte(tag)) return 0;
    it.kind = tag >> 5;
    uint8_t small = tag & 31;
    bool bad = false;
    char where[64];
    snprintf(where, sizeof where, " at byte %zu", it.at);
    // Turns a failed varint read into the result and message that fit: a malformed value gives -1,
    // missing bytes give -2, which check_items() tolerates as an interrupted recording.
    auto cut = [&]() {
        err = bad ? std::string("corrupt ") + kind_name(it.kind) + where : std::string("truncated") + where;
        return bad ? -1 : -2;
    };
    switch (it.kind) {
    case TICK:
        it.value = small;
        if (small == kBig) {
            uint64_t more;
            // The limit leaves room for the 31 added next, so the sum still fits the 32-bit clock.
            if (!r.varint(more, 0xFFFFFFFFu - kBig, bad)) return cut();
            it.value = kBig + more;
        }
        return 1;
    case EMPTY:
    case PASS:
        if (small != 0) break;
        return 1;
    case EVENT:
        if (small < GAME_KEY_COUNT) {
            it.event.type = GameEvent::KEY;
            it.event.key = static_cast<GameKey>(small);
        } else if (small == kEventClose) {
            it.event = GameEvent{GameEvent::CLOSE, GameKey::OTHER};
        } else if (small == kEventOther) {
            it.event = GameEvent{GameEvent::OTHER, GameKey::OTHER};
        } else {
            break;
        }
        return 1;
    case END:
        if (small != 0) break;
        if (!r.varint(it.value, 0xFFFFFFFFu, bad)) return cut();
        return 1;
    case CHECK:
    case FINAL: {
        if (small != 0) break;
        uint64_t hash, count;
        if (!r.varint(it.value, UINT64_MAX >> 1, bad)) return cut();
        if (!r.varint(hash, 0xFFFFFFFFu, bad)) return cut();
        if (!r.varint(count, h.field_count, bad)) return cut();
        it.hash = static_cast<uint32_t>(hash);
        it.changes.clear();
        uint64_t index = 0;
        for (uint64_t i = 0; i < count; ++i) {
            uint64_t step, delta;
            if (!r.varint(step, h.field_count, bad)) return cut();
            // The first step is the field's index itself and may be 0; later ones are distances
            // from the index before, where 0 would name the same field twice. Fields 2, 5 and 6
            // are stored as 2, 3, 1.
            if (i > 0 && step == 0) {
                bad = true;
                return cut();
            }
            index += step;
            // compare_checkpoint() uses the index on the recorded values without testing it again,
            // so it has to be refused here.
            if (index >= h.field_count) {
                bad = true;
                return cut();
            }
            if (!r.varint(delta, UINT64_MAX, bad)) return cut();
            it.changes.push_back({static_cast<uint32_t>(index), unzigzag(delta)});
        }
        return 1;
    }
    default:
        break;
    }
    // Reached by the unknown kind 7, by an event code that is neither a key nor one of the two
    // special ones, and by a nonzero small value on a kind that uses none.
    err = std::string("corrupt item (tag ") + std::to_string(tag) + ")" + where;
    return -1;
}

// Returns "" when the header is good, and then leaves the reader on the first item; otherwise the
// text of the error.
std::string read_header(Reader &r, Header &h) {
    if (r.n == 0) return "truncated header: the file is empty";
    // A short file that agrees with the magic as far as it goes counts as truncated, not foreign:
    // "KW" alone is a truncated header, "AB" is not a replay.
    if (r.n < sizeof kMagic || std::memcmp(r.p, kMagic, sizeof kMagic) != 0)
        return r.n < sizeof kMagic && std::memcmp(r.p, kMagic, r.n) == 0 ? "truncated header"
                                                                         : "bad header: not a replay of this game";
    r.pos = sizeof kMagic;
    bool bad = false;
    uint64_t v;
    // Every field lands in the same `v`, so each value must be stored before the next call
    // overwrites it.
    auto field = [&](uint64_t max, const char *what) -> std::string {
        if (r.varint(v, max, bad)) return "";
        return bad ? std::string("bad header: ") + what + " out of range" : "truncated header";
    };
    std::string err;
    if (!(err = field(0xFFFFFFFFu, "format version")).empty()) return err;
    h.format = static_cast<uint32_t>(v);
    if (h.format != FORMAT_VERSION)
        return "wrong version: replay format " + std::to_string(h.format) + ", this game reads format " +
               std::to_string(FORMAT_VERSION);
    if (!(err = field(MAX_VERSION_TEXT, "game version length")).empty()) return err;
    // Compared against the bytes left rather than by adding to the position, so the sum cannot
    // overflow; the text is copied only once it is known to be there.
    if (r.n - r.pos < v) return "truncated header";
    h.game_version.assign(reinterpret_cast<const char *>(r.p + r.pos), static_cast<size_t>(v));
    r.pos += static_cast<size_t>(v);
    // The version is printed in messages and in the dump, so only printable ASCII is let through.
    // Bytes above 126 fail whether char is signed or not.
    for (char c : h.game_version)
        if (c < 32 || c > 126) return "bad header: the game version is not text";
    if (!(err = field(0xFFFFFFFFu, "seed")).empty()) return err;
    h.seed = static_cast<uint32_t>(v);
    if (!(err = field(kMaxFields, "field count")).empty()) return err;
    h.field_count = static_cast<uint32_t>(v);
    if (h.field_count == 0) return "bad header: no fields";
    if (!(err = field(0xFFFFFFFFu, "field hash")).empty()) return err;
    h.field_hash = static_cast<uint32_t>(v);
    // Playing back does not use the interval to find checkpoints: a CHECK item is compared
    // wherever it stands in the stream.
    if (!(err = field(kMaxCheckEvery, "checkpoint interval")).empty()) return err;
    h.check_every = static_cast<uint32_t>(v);
    if (h.check_every == 0) return "bad header: checkpoint interval 0";
    return "";
}

// ---- the state of a recording or a replay ----

struct State {
    // stop() resets by assigning a fresh State, so every default here must be the idle value.
    ReplayMode mode = ReplayMode::OFF;
    Checked checked;  // the game's values a checkpoint holds

    // recording
    FILE *out = nullptr;
    std::string path;  // the name the recording is to have
    std::string part;  // the name it has until the game has started ("" after)
    std::string buf;
    bool write_failed = false;
    uint64_t written_pass = 0;  // the last pass whose items reached the file whole

    // replaying
    std::vector<uint8_t> bytes;
    Header header;
    Reader reader;
    // The item read ahead, valid while have_next is set. peek() returns a pointer to it, and the
    // first peek() after a consume() overwrites it.
    Item next;
    bool have_next = false;
    bool exhausted = false;     // the bytes ran out without the game's end (cut short)
    bool diverged = false;
    bool final_reached = false;
    bool viewer = false;
    size_t dropped = 0;         // bytes after the last whole pass of a recording cut short
    std::string why;
    std::vector<int64_t> recorded;  // the field values as of the last checkpoint

    // both
    uint32_t last_tick = 0;
    uint64_t pass = 0;
    uint64_t checkpoints = 0;
    uint64_t end_tests = 0;  // end tests answered no since the last item
    // Set once an end request or a close event is in the recording; further end tests are then not
    // noted.
    bool end_noted = false;
    // What the recording side takes its differences against; `recorded` plays that part in a
    // replay. Both start as zeros and must move forward at the same checkpoints.
    std::vector<int64_t> last_values;
};

// One session at a time, recording or replaying. Nothing locks it, so every call has to come from
// the same thread.
State s;

std::vector<int64_t> values_now() {
    std::vector<int64_t> v;
    s.checked.read(v);
    return v;
}

// ---- recording ----

void flush_out() {
    if (!s.out || s.buf.empty()) return;
    // After one failure nothing more is written, so the file ends early but never has a gap in the
    // middle. The fflush hands each pass to the system, so the passes already flushed survive a
    // killed process.
    if (!s.write_failed && (fwrite(s.buf.data(), 1, s.buf.size(), s.out) != s.buf.size() || fflush(s.out) != 0)) {
        printf("the replay could not be written (%s); recording stops\n", strerror(errno));
        s.write_failed = true;
    }
    if (!s.write_failed) s.written_pass = s.pass;
    s.buf.clear();
}

void emit_tag(uint8_t kind, uint8_t small) {
    // The count of end tests runs from the last item, so every tag restarts it; consume() does the
    // same on the replaying side, and the two must stay in step.
    put_tag(s.buf, kind, small);
    s.end_tests = 0;
}

// Writes the pass, a hash of all values, then the changes since the last checkpoint. If {5, 0, 7}
// became {5, 2, 4}, the list is the count 2, then step 1 with +2 (stored as 4) and step 1 with -3
// (stored as 5). The values read must be as many as the names, since both lists are walked by one
// index.
void emit_checkpoint(uint8_t kind) {
    std::vector<int64_t> now = values_now();
    emit_tag(kind, 0);
    put_varint(s.buf, s.pass);
    put_varint(s.buf, hash_values(now));
    std::vector<Change> changes;
    // The difference is taken unsigned and wraps, so two values far apart do not overflow;
    // compare_checkpoint() adds it back with the same wrap and gets the exact value.
    for (uint32_t i = 0; i < now.size(); ++i)
        if (now[i] != s.last_values[i])
            changes.push_back({i, static_cast<int64_t>(static_cast<uint64_t>(now[i]) - static_cast<uint64_t>(s.last_values[i]))});
    put_varint(s.buf, changes.size());
    uint32_t prev = 0;
    for (size_t i = 0; i < changes.size(); ++i) {
        put_varint(s.buf, changes[i].index - (i == 0 ? 0 : prev));
        prev = changes[i].index;
        put_varint(s.buf, zigzag(changes[i].delta));
    }
    s.last_values = std::move(now);
    ++s.checkpoints;
}

// ---- replaying ----

bool stopped() { return s.diverged || s.exhausted || s.final_reached || s.viewer; }

// The next item, or nullptr at the end of the bytes (the replay stops there).
const Item *peek() {
    // Repeated calls return the same item until consume(), so a caller may look at the kind and
    // leave the item for another function.
    if (!s.have_next) {
        std::string err;
        int got = read_item(s.reader, s.header, s.next, err);
        if (got <= 0) {  // the bytes were checked whole before: only their end is left
            s.exhausted = true;
            plat_request_end();
            return nullptr;
        }
        s.have_next = true;
    }
    return &s.next;
}

void consume() {
    s.have_next = false;
    s.end_tests = 0;
}

// Only the first difference is kept, since later ones may just follow from it. The pass named is
// the number of passes done: a mismatch during the first pass says 0, one at its end says 1.
void diverge(const std::string &what) {
    if (s.diverged) return;
    s.diverged = true;
    s.why = "pass " + std::to_string(s.pass) + ": " + what;
    plat_request_end();
}

void mismatch(const char *game_did, const Item *it) {
    diverge(std::string("the game ") + game_did + " where the replay holds " + kind_name(it->kind) + " (byte " +
            std::to_string(it->at) + ")");
}

void compare_checkpoint(const Item &it) {
    // The recorded values have to be brought up to this checkpoint before anything is compared, as
    // the item holds only differences.
    for (const Change &c : it.changes)
        s.recorded[c.index] = static_cast<int64_t>(static_cast<uint64_t>(s.recorded[c.index]) + static_cast<uint64_t>(c.delta));
    ++s.checkpoints;
    std::vector<int64_t> now = values_now();
    std::string diff;
    int shown = 0, differing = 0;
    const std::vector<std::string> &names = s.checked.names;
    for (size_t i = 0; i < now.size(); ++i) {
        if (now[i] == s.recorded[i]) continue;
        ++differing;
        // At most four fields are spelled out and the rest counted: with six differing, the text
        // ends in "and 2 more".
        if (shown < 4) {
            diff += (shown ? ", " : "") + names[i] + " recorded " + s.checked.show(i, s.recorded[i]) + " now " + s.checked.show(i, now[i]);
            ++shown;
        }
    }
    if (differing > shown) diff += " and " + std::to_string(differing - shown) + " more";
    if (differing) {
        diverge("fields differ: " + diff);
    } else if (hash_values(now) != it.hash) {
        diverge("the checksum differs with the same field values (byte " + std::to_string(it.at) + ")");
    }
}

// The whole-file check, handing every whole item to `each` in order.
std::string check_items(const std::vector<uint8_t> &bytes, Summary &out, const std::function<void(const Item &)> &each) {
    // Reads with the same read_item() the replay uses, so a stream that passes here holds no item
    // that playing would refuse.
    out = Summary();
    if (bytes.size() > MAX_FILE_BYTES) return "too large: more than " + std::to_string(MAX_FILE_BYTES) + " bytes";
    Reader r;
    r.p = bytes.data();
    r.n = bytes.size();
    std::string err = read_header(r, out.header);
    if (!err.empty()) return err;
    Item it;
    out.whole_bytes = r.pos;
    for (;;) {
        int got = read_item(r, out.header, it, err);
        if (got == 0) return "";
        // A recording stopped by a full disk or a kill ends in the middle of
        // an item: what came before it still plays.
        if (got == -2 && !out.has_final) {
            out.cut_inside_item = true;
            return "";
        }
        // An item cut off after the game's end comes here too: nothing may follow FINAL, not even
        // part of an item.
        if (got < 0) return err;
        if (out.has_final) return "corrupt: " + std::string(kind_name(it.kind)) + " after the game's end at byte " + std::to_string(it.at);
        each(it);
        switch (it.kind) {
        case TICK: ++out.ticks; break;
        case EVENT: ++out.events; break;
        case PASS:
            ++out.passes;
            // Moves only past PASS, CHECK and FINAL, so it marks the end of the last whole pass.
            // start_replaying() cuts a recording without its end at this offset.
            out.whole_bytes = r.pos;
            break;
        case CHECK:
        case FINAL:
            // A checkpoint is written after its pass has been counted, so its number must equal
            // the PASS items read so far.
            if (it.value != out.passes)
                return "corrupt checkpoint at byte " + std::to_string(it.at) + ": pass " + std::to_string(it.value) +
                       " after " + std::to_string(out.passes) + " passes";
            ++out.checkpoints;
            out.whole_bytes = r.pos;
            if (it.kind == FINAL) out.has_final = true;
            break;
        default: break;
        }
    }
}

// The names are indexed by the key's value and must follow the order of GameKey. A key added
// without a name would leave a null pointer in its place.
const char *event_name(const GameEvent &ev) {
    static const char *const kKeys[GAME_KEY_COUNT] = {"other-key", "up",  "down",  "left", "right",  "escape",
                                                      "return",    "n",   "y",     "pause", "help", "accept",
                                                      "focus-lost"};
    if (ev.type == GameEvent::CLOSE) return "close";
    if (ev.type == GameEvent::OTHER) return "other";
    return kKeys[static_cast<int>(ev.key)];
}

// Gives a line such as "57 event left tag=0x43": offset, kind, what it holds and the raw tag.
// read_item() lets no kind above FINAL through, which keeps the index inside kKinds.
std::string item_line(const Item &it, uint8_t tag) {
    static const char *const kKinds[] = {"tick", "empty", "event", "pass", "check", "end", "final"};
    std::string line = std::to_string(it.at) + " " + kKinds[it.kind];
    if (it.kind == EVENT) line += std::string(" ") + event_name(it.event);
    if (it.kind == TICK || it.kind == END || it.kind == CHECK || it.kind == FINAL) line += " " + std::to_string(it.value);
    char hex[16];
    snprintf(hex, sizeof hex, " tag=0x%02x\n", tag);
    return line + hex;
}

}  // namespace

std::string check_bytes(const std::vector<uint8_t> &bytes, Summary &out) {
    return check_items(bytes, out, [](const Item &) {});
}

// The item lines are gathered apart because the totals below them are known only after the check.
// MATCH here just means that the bytes could be read.
int dump(const std::vector<uint8_t> &bytes, std::string &text) {
    Summary sum;
    std::string items;
    std::string err = check_items(bytes, sum, [&](const Item &it) { items += item_line(it, bytes[it.at]); });
    if (!err.empty()) {
        text = "not a replay this game can read: " + err + "\n";
        return NOT_A_REPLAY;
    }
    const Header &h = sum.header;
    text = "format " + std::to_string(h.format) + "\ngame " + h.game_version + "\nseed " + std::to_string(h.seed) +
           "\nfields " + std::to_string(h.field_count) + "\nfield_hash " + std::to_string(h.field_hash) +
           "\ncheck_every " + std::to_string(h.check_every) + "\n" + items + "passes " + std::to_string(sum.passes) +
           "\ncheckpoints " + std::to_string(sum.checkpoints) + "\nfinal " + (sum.has_final ? "yes" : "no") +
           "\ncut_inside_item " + (sum.cut_inside_item ? "yes" : "no") + "\n";
    return MATCH;
}

std::string read_file(const char *path, std::vector<uint8_t> &bytes) {
    bytes.clear();
    FILE *f = fopen(path, "rb");
    if (!f) return std::string("cannot read: ") + strerror(errno);
    uint8_t chunk[65536];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) {
        // Tested before the chunk is added, so memory stays within the limit however long the file
        // is.
        if (bytes.size() + n > MAX_FILE_BYTES) {
            fclose(f);
            return "too large: more than " + std::to_string(MAX_FILE_BYTES) + " bytes";
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    // fread returns 0 at the end of the file and on an error alike; ferror tells them apart and
    // must be asked before the file is closed.
    bool failed = ferror(f) != 0;
    fclose(f);
    if (failed) return "cannot read the file";
    return "";
}

// Ends a session without a verdict. It writes no FINAL, so a recording stopped this way after the
// game started reads as cut short. The start functions call it first.
void stop() {
    if (s.out) {
        flush_out();
        fclose(s.out);
        // A recording whose game never started leaves the old file as it was.
        if (!s.part.empty()) remove(s.part.c_str());
    }
    s = State();
}

bool start_recording(const char *path, unsigned seed, const Checked &checked, std::string &err) {
    stop();
    s.checked = checked;
    // The new recording is written beside the old file and takes its name
    // once the game has started: a game that cannot start (no display, no
    // pictures) must not cost the player the replay he had.
    s.part = std::string(path) + ".part";
    s.path = path;
    s.out = fopen(s.part.c_str(), "wb");
    if (!s.out) {
        err = std::string("cannot write ") + s.part + ": " + strerror(errno);
        s = State();
        return false;
    }
    s.mode = ReplayMode::RECORD;
    // The order from here on must match read_header(): magic, format, version length and text,
    // seed, field count, field hash, interval.
    s.buf.append(kMagic, sizeof kMagic);
    put_varint(s.buf, FORMAT_VERSION);
    std::string version = KERBWICK_VERSION;
    // read_header() refuses a longer text, so an uncut one would make the recording unreadable.
    if (version.size() > MAX_VERSION_TEXT) version.resize(MAX_VERSION_TEXT);
    put_varint(s.buf, version.size());
    s.buf += version;
    put_varint(s.buf, seed);
    put_varint(s.buf, s.checked.names.size());
    put_varint(s.buf, field_list_hash(s.checked.names));
    put_varint(s.buf, CHECK_EVERY);
    // The first checkpoint is measured against zeros and so lists every nonzero field.
    // start_replaying() sets up the same zeros.
    s.last_values.assign(s.checked.names.size(), 0);
    flush_out();
    return true;
}

// Returns "" and sets `seed`, with which the game must then be started. On an error `seed` is
// untouched, but any earlier session has already been stopped.
std::string start_replaying(std::vector<uint8_t> bytes, ReplayMode mode, unsigned &seed, const Checked &checked) {
    stop();
    Summary sum;
    std::string err = check_bytes(bytes, sum);
    if (!err.empty()) return err;
    // Checkpoints name fields by index alone, so the names must agree in number, text and order;
    // otherwise differences would be added to the wrong fields.
    if (sum.header.field_count != checked.names.size() || sum.header.field_hash != field_list_hash(checked.names))
        return "recorded by a game with other fields in its record (game " + sum.header.game_version +
               "); record it again";
    s.mode = mode;
    s.checked = checked;
    s.bytes = std::move(bytes);
    // Without its end, a recording plays up to its last whole pass: the
    // clock readings and events of a pass it did not finish are dropped.
    if (!sum.has_final) {
        s.dropped = s.bytes.size() - sum.whole_bytes;
        s.bytes.resize(sum.whole_bytes);
    }
    s.header = sum.header;
    // Set only after the bytes have been moved and cut, since either can change where they lie or
    // how many count. They must not be resized from here on.
    s.reader.p = s.bytes.data();
    s.reader.n = s.bytes.size();
    Header again;
    // Read a second time only to move the reader to the first item; check_bytes() has already
    // accepted this header.
    read_header(s.reader, again);
    s.recorded.assign(s.header.field_count, 0);
    seed = s.header.seed;
    return "";
}

ReplayMode mode() { return s.mode; }
bool replaying() { return s.mode == ReplayMode::VERIFY || s.mode == ReplayMode::PLAY || s.mode == ReplayMode::TIMEDEMO; }
bool recording() { return s.mode == ReplayMode::RECORD; }

// Returns false, with `ticks` untouched, when no replay runs. Differences of 1000, 16 and 0 give
// 1000, 1016, 1016. Once the replay has stopped, the clock stands still at its last reading.
bool take_ticks(uint32_t &ticks) {
    if (!replaying()) return false;
    if (!stopped()) {
        const Item *it = peek();
        if (it && it->kind == TICK) {
            s.last_tick += static_cast<uint32_t>(it->value);
            consume();
        } else if (it) {
            mismatch("read the clock", it);
        }
    }
    ticks = s.last_tick;
    return true;
}

void note_ticks(uint32_t ticks) {
    if (!recording()) return;
    // Unsigned, so a clock that wraps still works: from 0xFFFFFFF0 to 0x10 is 32, written as kBig
    // and a varint 1, and take_ticks() wraps the same way when adding.
    uint32_t delta = ticks - s.last_tick;
    s.last_tick = ticks;
    if (delta < kBig) {
        emit_tag(TICK, static_cast<uint8_t>(delta));
    } else {
        emit_tag(TICK, kBig);
        put_varint(s.buf, delta - kBig);
    }
}

bool take_event(int &got, GameEvent &ev) {
    if (!replaying()) return false;
    got = 0;
    // A stopped replay answers with an empty queue, so the game can run on to its end without real
    // events getting in.
    if (stopped()) return true;
    const Item *it = peek();
    if (!it) return true;
    if (it->kind == EMPTY) {
        consume();
    } else if (it->kind == EVENT) {
        got = 1;
        ev = it->event;
        consume();
    } else {
        mismatch("looked at the event queue", it);
    }
    return true;
}

void note_event(int got, const GameEvent &ev) {
    if (!recording()) return;
    if (!got) {
        emit_tag(EMPTY, 0);
        return;
    }
    uint8_t small = ev.type == GameEvent::KEY     ? static_cast<uint8_t>(ev.key)
                    : ev.type == GameEvent::CLOSE ? kEventClose
                                                  : kEventOther;
    emit_tag(EVENT, small);
    if (ev.type == GameEvent::CLOSE) s.end_noted = true;  // the replay's own close request ends it there
}

// The item holds how many tests were answered no before the yes: with 2, the calls give false,
// false, true. Another kind of item is no mismatch here, just a no; an END the game never gets to
// shows up at the next clock, event or pass call.
bool take_end() {
    if (!replaying() || stopped()) return false;
    const Item *it = peek();
    if (!it || it->kind != END) return false;
    if (s.end_tests < it->value) {
        ++s.end_tests;
        return false;
    }
    consume();
    return true;
}

void note_end_test(bool ended) {
    if (!recording() || s.end_noted) return;
    if (!ended) {
        ++s.end_tests;
        return;
    }
    // Read before emit_tag(), which sets the count back to 0.
    uint64_t before = s.end_tests;
    emit_tag(END, 0);
    put_varint(s.buf, before);
    s.end_noted = true;
}

// Makes stopped() true, so no further items are used; finish() then reports the stop.
void viewer_stopped() { s.viewer = true; }

void startup_done() {
    if (!recording()) return;
    flush_out();
    if (!s.part.empty()) {
        // Windows renames no file that is open: the file is closed, named
        // and opened again to go on at its end.
        fclose(s.out);
        std::string why;
        const std::string *name = &s.path;
        if (!sys::replace_file(s.part.c_str(), s.path.c_str(), why)) {
            printf("cannot name the replay %s (%s); it is recorded as %s\n", s.path.c_str(), why.c_str(),
                   s.part.c_str());
            name = &s.part;
        }
        // Append mode keeps the header and whatever start-up has already written.
        s.out = fopen(name->c_str(), "ab");
        if (!s.out && !s.write_failed) {
            printf("the replay could not be written (%s); recording stops\n", strerror(errno));
            s.write_failed = true;
        }
        // stop() deletes the file named here, so clearing it is what keeps the recording, also
        // when the renaming failed and the file stays under its .part name.
        s.part.clear();
    }
}

void pass_done() {
    if (recording()) {
        // The tag, the count and the checkpoint must come in this order: a checkpoint carries the
        // number of passes including this one, and check_items() insists on it.
        emit_tag(PASS, 0);
        ++s.pass;
        if (s.pass % CHECK_EVERY == 0) emit_checkpoint(CHECK);
        flush_out();
        return;
    }
    if (!replaying()) return;
    ++s.pass;
    if (stopped()) return;
    const Item *it = peek();
    if (!it) return;
    if (it->kind != PASS) {
        mismatch("ended a pass", it);
        return;
    }
    consume();
    // The checkpoint is compared in the same call because the values must be those at the end of
    // this pass. This look ahead also finds the end of a cut recording right after its last pass
    // and asks the game to end.
    it = peek();
    if (!it) return;
    if (it->kind == CHECK) {
        // Copied because `it` points into the read-ahead slot, which consume() gives up for the
        // next item.
        Item item = *it;
        consume();
        compare_checkpoint(item);
        if (s.diverged) return;
        // A game that ended right after a checkpoint's pass (a script's
        // last pass a multiple of the interval) holds its end next.
        it = peek();
        if (!it) return;
    }
    if (it->kind == FINAL) {
        Item item = *it;
        consume();
        compare_checkpoint(item);
        if (!s.diverged) {
            s.final_reached = true;
            plat_request_end();
        }
    }
}

int finish(std::string &message) {
    if (recording()) {
        emit_checkpoint(FINAL);
        flush_out();
        bool failed = s.write_failed;
        message = failed ? "the recording is cut short: it could not be written after pass " + std::to_string(s.written_pass) +
                               " of " + std::to_string(s.pass)
                         : "recorded " + std::to_string(s.pass) + " passes";
        stop();
        return failed ? 1 : 0;
    }
    if (!replaying()) return 0;
    // A game that ends in the middle of a pass leaves its FINAL behind that pass's items, where
    // pass_done() does not see it, so it is compared here. With no bytes left, peek() marks the
    // recording as cut short.
    if (!stopped()) {
        const Item *it = peek();
        if (it && it->kind == FINAL) {
            Item item = *it;
            consume();
            compare_checkpoint(item);
            if (!s.diverged) s.final_reached = true;
        } else if (it) {
            diverge(std::string("the game ended where the replay holds ") + kind_name(it->kind) + " (byte " +
                    std::to_string(it->at) + ")");
        }
    }
    int result = MATCH;
    // Only VERIFY turns a stop or a cut recording into a failing result; the other replay modes
    // return MATCH for both, while a divergence fails in every mode.
    bool verifying = s.mode == ReplayMode::VERIFY;
    std::string head = "replay (game " + s.header.game_version + ", seed " + std::to_string(s.header.seed) + ")";
    if (s.viewer && verifying) {
        // Nobody watches a verification: only a signal stops it, and what
        // was not played was not checked.
        message = head + " interrupted at pass " + std::to_string(s.pass) + ": not verified past it";
        result = INTERRUPTED;
    } else if (s.viewer) {
        message = head + " stopped by the viewer at pass " + std::to_string(s.pass);
    } else if (s.diverged) {
        message = head + " differs at " + s.why;
        result = DIFFERS;
    } else if (s.final_reached) {
        message = head + " matches: " + std::to_string(s.pass) + " passes, " + std::to_string(s.checkpoints) +
                  " checkpoints";
    } else {
        std::string cut = s.dropped ? "; the recording was cut short (no final checkpoint; the " +
                                          std::to_string(s.dropped) + " bytes after its last whole pass were left out)"
                                    : "; the recording was cut short (no final checkpoint)";
        if (s.pass == 0)
            message = head + " holds no pass: nothing to verify" + cut;
        else
            message = head + " matches up to its end at pass " + std::to_string(s.pass) + ", " +
                      std::to_string(s.checkpoints) + " checkpoints" + cut;
        // Shown to its end, a cut recording has done what the viewer asked;
        // a verification of it has not verified a whole game.
        if (verifying) result = CUT_SHORT;
    }
    // The message and result are complete by now because this clears the state they are built
    // from; passes_done() gives 0 afterwards.
    stop();
    return result;
}

uint64_t passes_done() { return s.pass; }


}  // namespace replay
