/*
 * Encodes a replay into a growing byte string and decodes it again, with a bound on each number
 * read. The write functions append and keep no state, so the caller supplies the order: one
 * header, then the items as they happen. Reading moves one Reader forward through read_header and
 * then read_item; a damaged number sets `bad` while running out of bytes does not, and that
 * difference is carried up to tell a corrupt file from one cut short. check_items holds the rules
 * between items, and check_bytes and dump are both that walk with a different callback. Writer and
 * reader mirror each other field by field, so a change to one needs the same change in the other.
 */
#include "record/replay_format.h"

#include "record/codec.h"

#include <cstdio>
#include <cstring>
#include <functional>

namespace replay {
namespace {

const char kMagic[4] = {'K', 'W', 'R', 'P'};
// The largest number five bits hold, so differences 0 to 30 fit in the tag byte itself and 31 is
// left over as the mark for a longer one.
constexpr uint8_t kBig = 31;           // a TICK's small value: a varint follows
constexpr uint8_t kEventClose = 16;    // an EVENT's small value for a close request
constexpr uint8_t kEventOther = 17;    // ... for anything else
// Keys from 16 on (the player's own keys' split meanings, platform/key_map.h)
// come after the two: small values 18 and up.
constexpr uint8_t kKeysAbove = 2;
static_assert(GAME_KEY_COUNT + kKeysAbove < kBig, "every key fits in an event's small value");
// Makes room for the two non-key values in the middle of the range: key 15 stays 15, key 16
// becomes 18 and key 17 becomes 19. Keys below 16 keep their numbers; read_item undoes the shift.
uint8_t key_small(GameKey k) {
    uint8_t v = static_cast<uint8_t>(k);
    return v < kEventClose ? v : static_cast<uint8_t>(v + kKeysAbove);
}
// Also bounds the work a damaged file can cause: a checkpoint may list no more changes than the
// header has fields, so read_item collects at most this many.
constexpr uint32_t kMaxFields = 4096;
constexpr uint32_t kMaxCheckEvery = 1000000;

using codec::fnv;
using codec::put_varint;
using codec::unzigzag;
using codec::zigzag;

// `small` must be below 32, or it would spill into the kind's bits. An EVENT (2) with small value
// 3 gives 0x40 | 3 = 0x43.
void put_tag(std::string &out, uint8_t kind, uint8_t small) {
    out.push_back(static_cast<char>((kind << 5) | small));
}

}  // namespace

// Takes a raw number, not a Kind, because a tag's three bits can also hold 7, which is no kind and
// gets the default text.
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

// The bytes are taken by shifting, lowest first, rather than from memory, so the checksum does not
// depend on the machine's byte order.
uint32_t hash_values(const std::vector<int64_t> &values) {
    uint32_t h = codec::FNV_START;
    for (int64_t v : values) {
        uint8_t b[8];
        for (int i = 0; i < 8; ++i) b[i] = static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i));
        h = fnv(h, b, 8);
    }
    return h;
}

// The newline after each name keeps the boundaries in the hash: without it the lists "ab", "c" and
// "a", "bc" would hash alike. The order of the names counts too.
uint32_t field_list_hash(const std::vector<std::string> &names) {
    uint32_t h = codec::FNV_START;
    for (const std::string &name : names) h = fnv(fnv(h, name.data(), name.size()), "\n", 1);
    return h;
}

// ---- writing ----

void write_header(std::string &out, const Header &h) {
    out.append(kMagic, sizeof kMagic);
    put_varint(out, h.format);
    // read_header refuses a version text longer than this, so a longer one is cut here to keep the
    // file readable.
    std::string version = h.game_version.substr(0, MAX_VERSION_TEXT);
    put_varint(out, version.size());
    out += version;
    put_varint(out, h.seed);
    put_varint(out, h.field_count);
    put_varint(out, h.field_hash);
    put_varint(out, h.check_every);
    // A format 1 header ends here; even a zero length would be read back as the first item.
    if (h.format < 2) return;
    put_varint(out, h.saved_game.size());
    out += h.saved_game;
}

void write_tick(std::string &out, uint32_t difference) {
    if (difference < kBig) {
        put_tag(out, TICK, static_cast<uint8_t>(difference));
    } else {
        put_tag(out, TICK, kBig);
        // Only the rest above 31 is written: a difference of 100 is tag 0x1f and the varint 69,
        // and exactly 31 is tag 0x1f and the varint 0.
        put_varint(out, difference - kBig);
    }
}

void write_empty(std::string &out) { put_tag(out, EMPTY, 0); }

void write_event(std::string &out, const GameEvent &ev) {
    uint8_t small = ev.type == GameEvent::KEY     ? key_small(ev.key)
                    : ev.type == GameEvent::CLOSE ? kEventClose
                                                  : kEventOther;
    put_tag(out, EVENT, small);
}

void write_pass(std::string &out) { put_tag(out, PASS, 0); }

void write_end(std::string &out, uint64_t end_tests_before) {
    put_tag(out, END, 0);
    put_varint(out, end_tests_before);
}

// The checksum covers all values, the list only those that changed. `last` must be at least as
// long as `now`, since both are indexed together.
void write_checkpoint(std::string &out, Kind kind, uint64_t pass, const std::vector<int64_t> &now,
                      const std::vector<int64_t> &last) {
    put_tag(out, kind, 0);
    put_varint(out, pass);
    put_varint(out, hash_values(now));
    std::vector<Change> changes;
    for (uint32_t i = 0; i < now.size(); ++i)
        if (now[i] != last[i])
            changes.push_back({i, static_cast<int64_t>(static_cast<uint64_t>(now[i]) - static_cast<uint64_t>(last[i]))});
    put_varint(out, changes.size());
    uint32_t prev = 0;
    for (size_t i = 0; i < changes.size(); ++i) {
        // The first index is written as it is, later ones as the step from the one before: changes
        // in fields 3 and 7 are written as 3 and 4. Indexes rise, so a later step is at least 1,
        // and read_item relies on that.
        put_varint(out, changes[i].index - (i == 0 ? 0 : prev));
        prev = changes[i].index;
        put_varint(out, zigzag(changes[i].delta));
    }
}

// ---- reading ----

bool Reader::byte(uint8_t &b) {
    if (pos >= n) return false;
    b = p[pos++];
    return true;
}

// Seven bits a byte, lowest first, the top bit meaning more follow: 0xAC 0x02 is 44 + (2 << 7) =
// 300. False with `bad` set means a damaged number; false with `bad` untouched means the bytes ran
// out. `bad` is not cleared here, so the caller starts it at false.
bool Reader::varint(uint64_t &v, uint64_t max, bool &bad) {
    v = 0;
    for (int shift = 0; shift < 70; shift += 7) {
        uint8_t b;
        if (!byte(b)) return false;
        // Nine bytes have filled 63 bits, so the tenth may add only one; anything above 1 would
        // overflow or ask for an eleventh byte.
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

// Sets only the fields its kind uses, so in a reused Item the others still hold what an earlier
// item left. A `break` out of the switch means a tag that no writer makes, and ends in the corrupt
// item error at the bottom.
int read_item(Reader &r, const Header &h, Item &it, std::string &err) {
    it.at = r.pos;
    uint8_t tag;
    if (!r.byte(tag)) return 0;
    it.kind = tag >> 5;
    uint8_t small = tag & 31;
    bool bad = false;
    char where[64];
    snprintf(where, sizeof where, " at byte %zu", it.at);
    // Run after a failed varint: `bad` decides between damage (-1) and bytes that ended too early
    // (-2).
    auto cut = [&]() {
        err = bad ? std::string("corrupt ") + kind_name(it.kind) + where : std::string("truncated") + where;
        return bad ? -1 : -2;
    };
    switch (it.kind) {
    case TICK:
        it.value = small;
        if (small == kBig) {
            uint64_t more;
            // The limit leaves room for the 31 added back, so the difference still fits in 32
            // bits.
            if (!r.varint(more, 0xFFFFFFFFu - kBig, bad)) return cut();
            it.value = kBig + more;
        }
        return 1;
    case EMPTY:
    case PASS:
        if (small != 0) break;
        return 1;
    case EVENT:
        if (small < kEventClose && small < GAME_KEY_COUNT) {
            it.event.type = GameEvent::KEY;
            it.event.key = static_cast<GameKey>(small);
        } else if (small > kEventOther && small - kKeysAbove < GAME_KEY_COUNT) {
            it.event.type = GameEvent::KEY;
            it.event.key = static_cast<GameKey>(small - kKeysAbove);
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
            // Only the first step may be 0, meaning field 0. Later a 0 would name the same field
            // twice.
            if (i > 0 && step == 0) {
                bad = true;
                return cut();
            }
            index += step;
            // Checked after every step, so the index stays below the field count and the sum
            // cannot overflow.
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
    err = std::string("corrupt item (tag ") + std::to_string(tag) + ")" + where;
    return -1;
}

// Fields are read in write_header's order, and the first failure returns at once, which lets all
// of them share `v` and `bad`.
std::string read_header(Reader &r, Header &h) {
    if (r.n == 0) return "truncated header: the file is empty";
    // A file shorter than the magic counts as truncated if what it has agrees: "KW" is a cut
    // header, "KX" is not a replay.
    if (r.n < sizeof kMagic || std::memcmp(r.p, kMagic, sizeof kMagic) != 0)
        return r.n < sizeof kMagic && std::memcmp(r.p, kMagic, r.n) == 0 ? "truncated header"
                                                                         : "bad header: not a replay of this game";
    r.pos = sizeof kMagic;
    bool bad = false;
    uint64_t v;
    auto field = [&](uint64_t max, const char *what) -> std::string {
        if (r.varint(v, max, bad)) return "";
        return bad ? std::string("bad header: ") + what + " out of range" : "truncated header";
    };
    std::string err;
    if (!(err = field(0xFFFFFFFFu, "format version")).empty()) return err;
    h.format = static_cast<uint32_t>(v);
    if (h.format < OLDEST_FORMAT || h.format > FORMAT_VERSION)
        return "wrong version: replay format " + std::to_string(h.format) + ", this game reads formats " +
               std::to_string(OLDEST_FORMAT) + " to " + std::to_string(FORMAT_VERSION);
    if (!(err = field(MAX_VERSION_TEXT, "game version length")).empty()) return err;
    // The length comes from the file, so it is held against the bytes left before any are copied.
    if (r.n - r.pos < v) return "truncated header";
    h.game_version.assign(reinterpret_cast<const char *>(r.p + r.pos), static_cast<size_t>(v));
    r.pos += static_cast<size_t>(v);
    for (char c : h.game_version)
        if (c < 32 || c > 126) return "bad header: the game version is not text";
    if (!(err = field(0xFFFFFFFFu, "seed")).empty()) return err;
    h.seed = static_cast<uint32_t>(v);
    if (!(err = field(kMaxFields, "field count")).empty()) return err;
    h.field_count = static_cast<uint32_t>(v);
    if (h.field_count == 0) return "bad header: no fields";
    if (!(err = field(0xFFFFFFFFu, "field hash")).empty()) return err;
    h.field_hash = static_cast<uint32_t>(v);
    if (!(err = field(kMaxCheckEvery, "checkpoint interval")).empty()) return err;
    h.check_every = static_cast<uint32_t>(v);
    // Only the one interval is accepted, which also keeps a zero out of the modulo in check_items.
    if (h.check_every != CHECK_EVERY)
        return "bad header: a checkpoint every " + std::to_string(h.check_every) + " passes; this game keeps one every " +
               std::to_string(CHECK_EVERY);
    // Cleared before the format test, so a format 1 file leaves no saved game from an earlier use
    // of `h`.
    h.saved_game.clear();
    if (h.format < 2) return "";
    if (!(err = field(MAX_SAVED_GAME_BYTES, "saved game's length")).empty()) return err;
    if (r.n - r.pos < v) return "truncated header";
    h.saved_game.assign(reinterpret_cast<const char *>(r.p + r.pos), static_cast<size_t>(v));
    r.pos += static_cast<size_t>(v);
    return "";
}

namespace {

// The whole-file check, handing every whole item to `each` in order.
std::string check_items(const std::vector<uint8_t> &bytes, Summary &out, const std::function<void(const Item &)> &each) {
    out = Summary();
    if (bytes.size() > MAX_FILE_BYTES) return "too large: more than " + std::to_string(MAX_FILE_BYTES) + " bytes";
    Reader r;
    r.p = bytes.data();
    r.n = bytes.size();
    std::string err = read_header(r, out.header);
    if (!err.empty()) return err;
    Item it;
    out.whole_bytes = r.pos;
    bool checkpoint_due = false;  // the last pass was one of every interval's
    for (;;) {
        int got = read_item(r, out.header, it, err);
        // Bytes that end between items are accepted without a FINAL, even where a checkpoint was
        // due next; has_final then stays false.
        if (got == 0) return "";
        // The game's end is written whole or not at all: one that is there
        // but does not read is damaged, not cut short.
        if (got == -2 && out.has_final) return "corrupt: bytes after the game's end at byte " + std::to_string(it.at);
        if (got == -2 && it.kind == FINAL)
            return "corrupt: the game's end (its last checkpoint) at byte " + std::to_string(it.at) + " is not whole";
        // A recording stopped by a full disk or a kill ends in the middle of
        // an item: what came before it still plays.
        if (got == -2) {
            out.cut_inside_item = true;
            return "";
        }
        if (got < 0) return err;
        std::string where = " at byte " + std::to_string(it.at);
        if (out.has_final) return "corrupt: " + std::string(kind_name(it.kind)) + " after the game's end" + where;
        // Works both ways: after pass 50 the very next item must be a CHECK, and a CHECK anywhere
        // else is refused. A game that ends right after pass 50 therefore needs its CHECK before
        // the FINAL.
        if (checkpoint_due != (it.kind == CHECK))
            return checkpoint_due ? "corrupt: no checkpoint after pass " + std::to_string(out.passes) + where
                                  : "corrupt checkpoint" + where + ": pass " + std::to_string(it.value) +
                                        " is not one of every " + std::to_string(out.header.check_every);
        checkpoint_due = false;
        // Called before the pass number of a checkpoint is compared below, so the callback may
        // have seen items of a file that is then refused.
        each(it);
        switch (it.kind) {
        case TICK: ++out.ticks; break;
        case EVENT: ++out.events; break;
        case PASS:
            ++out.passes;
            // Moves only past a whole pass or checkpoint, so ticks and events of an unfinished
            // pass are not counted in.
            out.whole_bytes = r.pos;
            checkpoint_due = out.passes % out.header.check_every == 0;
            break;
        case CHECK:
        case FINAL:
            if (it.value != out.passes)
                return "corrupt checkpoint" + where + ": pass " + std::to_string(it.value) + " after " +
                       std::to_string(out.passes) + " passes";
            ++out.checkpoints;
            out.whole_bytes = r.pos;
            if (it.kind == FINAL) out.has_final = true;
            break;
        default: break;
        }
    }
}

// The key's number is the index into the table, so names must stand in GameKey's order. The assert
// catches a missing name, not two swapped ones.
const char *event_name(const GameEvent &ev) {
    static const char *const kKeys[] = {"other-key", "up",  "down",   "left",       "right",   "escape", "return",
                                        "n",         "y",   "pause",  "help",       "accept",  "focus-lost",
                                        "continue",  "say-no", "close-window", "quit", "map"};
    static_assert(sizeof kKeys / sizeof kKeys[0] == GAME_KEY_COUNT, "a name for every key");
    if (ev.type == GameEvent::CLOSE) return "close";
    if (ev.type == GameEvent::OTHER) return "other";
    return kKeys[static_cast<int>(ev.key)];
}

// Needs an item that read_item accepted: kind 7 would run past the end of the names. The tag is
// passed in because an Item does not keep it.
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

std::string dump(const std::vector<uint8_t> &bytes, std::string &text) {
    Summary sum;
    std::string items;
    // The lines are gathered apart because the header's values go in front of them, and `text` is
    // assigned only once the whole file has passed.
    std::string err = check_items(bytes, sum, [&](const Item &it) { items += item_line(it, bytes[it.at]); });
    if (!err.empty()) return err;
    const Header &h = sum.header;
    text = "format " + std::to_string(h.format) + "\ngame " + h.game_version + "\nseed " + std::to_string(h.seed) +
           "\nfields " + std::to_string(h.field_count) + "\nfield_hash " + std::to_string(h.field_hash) +
           "\ncheck_every " + std::to_string(h.check_every) + "\nsaved_game " + std::to_string(h.saved_game.size()) +
           " bytes\n" + items + "passes " + std::to_string(sum.passes) +
           "\ncheckpoints " + std::to_string(sum.checkpoints) + "\nfinal " + (sum.has_final ? "yes" : "no") +
           "\ncut_inside_item " + (sum.cut_inside_item ? "yes" : "no") + "\n";
    return "";
}

}  // namespace replay
