#include "record/replay.h"

#include "platform/system.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#ifndef KERBWICK_VERSION
#define KERBWICK_VERSION "unknown"
#endif

namespace replay {
namespace {

// ---- the state of a recording or a replay, one session's ----

struct State {
    ReplayMode mode = ReplayMode::OFF;
    Checked checked;  // the game's values a checkpoint holds

    // recording
    FILE *out = nullptr;
    std::string path;  // the name the recording is to have
    std::string part;  // the name it has until the game has started ("" after)
    std::string named; // the name it has
    std::string buf;
    Header written;             // the header, written when start-up is done
    bool write_failed = false;
    uint64_t written_pass = 0;  // the last pass whose items reached the file whole
    bool end_noted = false;     // the recorded game's end request is in the file
    bool started = false;       // start-up is done: the header and its items are in the file

    // replaying
    std::vector<uint8_t> bytes;
    Header header;
    Reader reader;
    Item next;
    bool have_next = false;
    bool exhausted = false;     // the bytes ran out without the game's end (cut short)
    bool diverged = false;
    bool final_reached = false;
    bool viewer = false;        // stopped by the viewer or from outside
    bool closed = false;        // the recorded game was asked to end: a close event, an end request
    size_t dropped = 0;         // bytes after the last whole pass of a recording cut short
    std::string why;
    std::vector<int64_t> recorded;  // the field values as of the last checkpoint
    bool paced = false;         // a shown replay: the first clock reading has set the pace
    uint32_t pace_offset = 0;   // recorded time minus real time

    // both
    uint32_t last_tick = 0;
    uint64_t pass = 0;
    uint64_t checkpoints = 0;
    uint64_t end_tests = 0;  // end tests answered no since the last item
    std::vector<int64_t> last_values;
};

// What a recording and a replay share: the platform they wrap, which they
// alone call, and the state of the one recording or replay.
class Tape : public Recorder {
public:
    explicit Tape(Platform &in) : inner(in) {}
    ~Tape() override;
    Platform &inner;  // the window's platform (or a test's) that the recorder wraps
    State s;

    ReplayMode mode() const override { return s.mode; }
    void set_offered(const std::string &saved_game) override;
    size_t startup_mark() const override;
    void startup_back_to(size_t mark, const std::vector<GameEvent> &instead) override;
    const std::string &offered_save() const override;
    void stopped_from_outside() override { s.viewer = true; }
    void startup_done() override;
    void pass_done() override;
    int finish(std::string &message) override;
    uint64_t passes_done() const override { return s.pass; }


std::vector<int64_t> values_now() {
    std::vector<int64_t> v;
    s.checked.read(v);
    return v;
}

// ---- recording ----

// The items so far to the file; once it cannot be written, they are dropped.
void flush_out() {
    if (s.buf.empty()) return;
    bool writing = s.out && !s.write_failed;
    if (writing && (fwrite(s.buf.data(), 1, s.buf.size(), s.out) != s.buf.size() || fflush(s.out) != 0)) {
        printf("the replay could not be written (%s); recording stops\n", strerror(errno));
        s.write_failed = true;
    }
    if (writing && !s.write_failed) s.written_pass = s.pass;
    s.buf.clear();
}

// Every item but a checkpoint's ends a run of end tests.
void item_written() { s.end_tests = 0; }

void note_checkpoint(Kind kind) {
    std::vector<int64_t> now = values_now();
    write_checkpoint(s.buf, kind, s.pass, now, s.last_values);
    item_written();
    s.last_values = std::move(now);
    ++s.checkpoints;
}

// ---- replaying ----

bool stopped() { return s.diverged || s.exhausted || s.final_reached || s.viewer; }

// The next item, or nullptr at the end of the bytes (the replay stops there).
const Item *peek() {
    if (!s.have_next) {
        std::string err;
        int got = read_item(s.reader, s.header, s.next, err);
        if (got <= 0) {  // the bytes were checked whole before: only their end is left
            s.exhausted = true;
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

void diverge(const std::string &what) {
    if (s.diverged) return;
    s.diverged = true;
    s.why = "pass " + std::to_string(s.pass) + ": " + what;
}

void mismatch(const char *game_did, const Item *it) {
    diverge(std::string("the game ") + game_did + " where the replay holds " + kind_name(it->kind) + " (byte " +
            std::to_string(it->at) + ")");
}

void compare_checkpoint(const Item &it) {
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

uint32_t take_ticks() {
    if (!stopped()) {
        const Item *it = peek();
        if (it && it->kind == TICK) {
            s.last_tick += static_cast<uint32_t>(it->value);
            consume();
        } else if (it) {
            mismatch("read the clock", it);
        }
    }
    return s.last_tick;
}

int take_event(GameEvent &ev) {
    if (stopped()) return 0;
    const Item *it = peek();
    if (!it) return 0;
    if (it->kind == EMPTY) {
        consume();
        return 0;
    }
    if (it->kind == EVENT) {
        ev = it->event;
        consume();
        return 1;
    }
    mismatch("looked at the event queue", it);
    return 0;
}

// An end test: whether the recorded game was asked to end from outside at
// this one.
bool take_end() {
    if (stopped()) return false;
    const Item *it = peek();
    if (!it || it->kind != END) return false;
    if (s.end_tests < it->value) {
        ++s.end_tests;
        return false;
    }
    consume();
    return true;
}

// After a pass's own end: a checkpoint, then perhaps the game's end.
void replay_pass_done() {
    ++s.pass;
    if (stopped()) return;
    const Item *it = peek();
    if (!it) return;
    if (it->kind != PASS) {
        mismatch("ended a pass", it);
        return;
    }
    consume();
    it = peek();
    if (!it) return;
    if (it->kind == CHECK) {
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
        if (!s.diverged) s.final_reached = true;
    }
}


};


// The window's platform, everything it hands the game written down.
class RecordingPlatform : public Tape {
public:
    using Tape::Tape;
    uint32_t ticks() override {
        uint32_t t = inner.ticks();
        write_tick(s.buf, t - s.last_tick);
        item_written();
        s.last_tick = t;
        return t;
    }
    int poll(GameEvent &ev) override {
        int got = inner.poll(ev);
        if (!got) {
            write_empty(s.buf);
        } else {
            write_event(s.buf, ev);
            if (ev.type == GameEvent::CLOSE) s.end_noted = true;  // the replay's own close request ends it there
        }
        item_written();
        return got;
    }
    bool end_requested() override {
        bool ended = inner.end_requested();
        if (s.end_noted) return ended;
        if (!ended) {
            ++s.end_tests;
        } else {
            write_end(s.buf, s.end_tests);
            item_written();
            s.end_noted = true;
        }
        return ended;
    }
    void delay(uint32_t ms) override { inner.delay(ms); }
    void frame_wait() override { inner.frame_wait(); }
    void modal_idle() override { inner.modal_idle(); }
    void present(SDL_Surface *screen) override { inner.present(screen); }
};

// The recorded game in place of the window's: its clock readings, events
// and end requests. Verifying shows nothing and waits for nothing; a
// timedemo shows every frame without waiting; a shown replay is paced by
// the recorded clock and the viewer's Escape (or the close button) ends it.
class ReplayPlatform : public Tape {
public:
    using Tape::Tape;
    uint32_t ticks() override {
        uint32_t t = take_ticks();
        if (s.mode == ReplayMode::PLAY) pace_to(t);
        return t;
    }
    int poll(GameEvent &ev) override {
        if (s.mode != ReplayMode::VERIFY) viewer_events();
        int got = take_event(ev);
        if (got && ev.type == GameEvent::CLOSE) s.closed = true;
        return got;
    }
    bool end_requested() override {
        if (!ended() && take_end()) s.closed = true;
        return ended();
    }
    void delay(uint32_t ms) override {
        if (s.mode == ReplayMode::PLAY && !ended()) inner.delay(ms);
    }
    void frame_wait() override {}  // the recorded clock paces a shown replay
    void modal_idle() override { inner.modal_idle(); }
    void present(SDL_Surface *screen) override {
        if (s.mode != ReplayMode::VERIFY) inner.present(screen);
    }

private:
    bool ended() { return s.closed || stopped() || inner.end_requested(); }

    // The viewer's own keys do nothing but Escape (and the close button) end
    // the replay; F11 and Alt+Enter still toggle fullscreen.
    void viewer_events() {
        GameEvent ev;
        while (inner.poll(ev))
            if (ev.type == GameEvent::CLOSE || (ev.type == GameEvent::KEY && (ev.key == GameKey::ESCAPE || ev.key == GameKey::QUIT)))
                s.viewer = true;
    }

    // Wait until as much time has gone by since the first clock reading as
    // went by in the recorded game.
    void pace_to(uint32_t recorded) {
        uint32_t now = inner.ticks();
        if (!s.paced) {
            s.paced = true;
            s.pace_offset = recorded - now;
            return;
        }
        while (!ended()) {
            uint32_t ahead = recorded - (inner.ticks() + s.pace_offset);
            if (static_cast<int32_t>(ahead) <= 0) return;
            inner.delay(ahead < 10 ? ahead : 10);
            viewer_events();
        }
    }
};

// The file closed: a recording whose game never started leaves the old file
// as it was (its part goes).
void close_recording(State &s) {
    if (!s.out) return;
    fclose(s.out);
    s.out = nullptr;
    if (!s.part.empty()) remove(s.part.c_str());
    s.part.clear();
}

Tape::~Tape() {
    flush_out();
    close_recording(s);
}

void Tape::set_offered(const std::string &saved_game) {
    if (recording()) s.written.saved_game = saved_game;
}

const std::string &Tape::offered_save() const {
    static const std::string none;
    return replaying() ? s.header.saved_game : none;
}

size_t Tape::startup_mark() const { return recording() && !s.started ? s.buf.size() : 0; }

void Tape::startup_back_to(size_t mark, const std::vector<GameEvent> &instead) {
    if (!recording() || s.started || mark > s.buf.size()) return;
    s.buf.resize(mark);
    for (const GameEvent &ev : instead) {
        write_event(s.buf, ev);
        write_empty(s.buf);
    }
    item_written();
}

void Tape::startup_done() {
    if (!recording()) return;
    s.started = true;
    std::string head;
    write_header(head, s.written);
    s.buf.insert(0, head);
    flush_out();
    if (!s.part.empty() && s.write_failed) {
        // Not even its start could be written (a full disk): the old file
        // stays as it was, and the part goes.
        close_recording(s);
        s.named.clear();
    }
    if (!s.part.empty()) {
        std::string why;
        if (sys::give_name(s.out, s.part, s.path, why))
            s.named = s.path;
        else
            printf("cannot name the replay %s (%s); it is recorded as %s\n", s.path.c_str(), why.c_str(),
                   s.part.c_str());
        if (!s.out && !s.write_failed) {
            printf("the replay could not be written (%s); recording stops\n", strerror(errno));
            s.write_failed = true;
        }
        s.part.clear();
    }
}

void Tape::pass_done() {
    if (recording()) {
        write_pass(s.buf);
        item_written();
        ++s.pass;
        if (s.pass % CHECK_EVERY == 0) note_checkpoint(CHECK);
        flush_out();
        return;
    }
    if (replaying()) replay_pass_done();
}

int Tape::finish(std::string &message) {
    if (recording()) {
        note_checkpoint(FINAL);
        flush_out();
        bool failed = s.write_failed;
        message = (failed ? "the recording is cut short: it could not be written after pass " +
                                std::to_string(s.written_pass) + " of " + std::to_string(s.pass)
                          : "recorded " + std::to_string(s.pass) + " passes") +
                  (s.named.empty() ? "; nothing was kept, " + s.path + " is as it was" : " to " + s.named);
        close_recording(s);
        s.mode = ReplayMode::OFF;  // finished: nothing more is written
        return failed ? 1 : 0;
    }
    if (!replaying()) return 0;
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
    return result;
}

}  // namespace

std::string read_file(const char *path, std::vector<uint8_t> &bytes) {
    bytes.clear();
    std::string text, why;
    if (!sys::read_small_file(path, MAX_FILE_BYTES, text, why)) return "cannot read: " + why;
    bytes.assign(text.begin(), text.end());
    return "";
}

std::unique_ptr<Recorder> start_recording(Platform &inner, const char *path, unsigned seed, const Checked &checked,
                                          std::string &err) {
    auto rec = std::make_unique<RecordingPlatform>(inner);
    State &s = rec->s;
    s.checked = checked;
    // The new recording is written beside the old file, in a part file of
    // its own, and takes its name once the game has started: a game that
    // cannot start (no display, no pictures) must not cost the player the
    // replay he had. Only a file may be replaced, and not a read-only one.
    std::string why;
    if (!sys::may_replace(path, why)) {
        err = std::string("cannot record to ") + path + ": " + why;
        return nullptr;
    }
    s.path = path;
    s.out = sys::create_part_file(path, s.part, why);
    if (!s.out) {
        err = std::string("cannot write a recording beside ") + path + ": " + why;
        return nullptr;
    }
    s.named = s.part;
    s.mode = ReplayMode::RECORD;
    Header &h = s.written;
    h.format = FORMAT_VERSION;
    h.game_version = KERBWICK_VERSION;
    h.seed = seed;
    h.field_count = static_cast<uint32_t>(s.checked.names.size());
    h.field_hash = field_list_hash(s.checked.names);
    h.check_every = CHECK_EVERY;
    // The header ends with the saved game the title may yet continue: it is
    // written before start-up's items once start-up is done.
    s.last_values.assign(s.checked.names.size(), 0);
    return rec;
}

std::unique_ptr<Recorder> start_replaying(Platform &inner, std::vector<uint8_t> bytes, ReplayMode mode, unsigned &seed,
                                          const Checked &checked, std::string &err) {
    Summary sum;
    err = check_bytes(bytes, sum);
    if (!err.empty()) return nullptr;
    if (sum.header.field_count != checked.names.size() || sum.header.field_hash != field_list_hash(checked.names)) {
        err = "recorded by a game with other fields in its record (game " + sum.header.game_version +
              "); record it again";
        return nullptr;
    }
    auto rec = std::make_unique<ReplayPlatform>(inner);
    State &s = rec->s;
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
    s.reader.p = s.bytes.data();
    s.reader.n = s.bytes.size();
    Header again;
    read_header(s.reader, again);
    s.recorded.assign(s.header.field_count, 0);
    seed = s.header.seed;
    if (mode == ReplayMode::VERIFY) sys::set_env("SDL_VIDEODRIVER", "dummy", false);  // no window
    return rec;
}

}  // namespace replay
