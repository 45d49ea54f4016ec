#include "platform/present.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#if !SDL_VERSION_ATLEAST(2, 0, 0)
#include <dlfcn.h>  // the SDL 2 library under the compatibility layer
// Under the layer, on X11, a thread of its own sends the frames (see Sender).
#define KERBWICK_PRESENT_SENDER 1
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#else
#include "platform/sdl2/sdl12_names.h"
#endif

namespace present {

// The smaller of the two whole ratios, so the picture fits both ways: 1920x1080 gives min(3, 2) =
// 2. A window smaller than the picture still gets 1, so callers must test the size themselves.
int scale_for(int w, int h) {
    int s = std::min(w / 640, h / 480);
    return s < 1 ? 1 : s;
}

// Pitches count pixels here, not bytes. Bands come out from top to bottom without overlapping,
// with y1 and x1 exclusive; equal pictures give an empty list.
std::vector<Band> changed_bands(const uint32_t *now, int now_pitch, const uint32_t *shown, int shown_pitch, int w,
                                int h, int gap, size_t max_bands) {
    std::vector<Band> bands;
    const size_t row_bytes = static_cast<size_t>(w) * sizeof(uint32_t);
    for (int y = 0; y < h; ++y) {
        const uint32_t *a = now + static_cast<size_t>(y) * now_pitch;
        const uint32_t *b = shown + static_cast<size_t>(y) * shown_pitch;
        if (std::memcmp(a, b, row_bytes) == 0) continue;
        // The row is known to differ somewhere, which is what stops both scans before they leave
        // it.
        int left = 0, right = w;
        while (a[left] == b[left]) ++left;
        while (a[right - 1] == b[right - 1]) --right;
        // A few unchanged rows between two changes are sent along: with a gap of 4, a band ending
        // at y1 = 10 takes in a change in row 12, since 12 - 10 < 4. The band widens to cover both
        // column ranges.
        if (!bands.empty() && y - bands.back().y1 < gap) {
            Band &last = bands.back();
            last.y1 = y + 1;
            last.x0 = std::min(last.x0, left);
            last.x1 = std::max(last.x1, right);
        } else {
            bands.push_back(Band{y, y + 1, left, right});
        }
    }
    // Too many small pieces cost more in requests than they save in pixels:
    // join the two neighbours closest together until few enough are left.
    while (bands.size() > max_bands && bands.size() > 1) {
        size_t best = 0;
        // On a tie the upper pair stays chosen. One band is always left, even if max_bands is 0.
        for (size_t i = 1; i + 1 < bands.size(); ++i)
            if (bands[i + 1].y0 - bands[i].y1 < bands[best + 1].y0 - bands[best].y1) best = i;
        Band &a = bands[best];
        const Band &b = bands[best + 1];
        a.y1 = b.y1;
        a.x0 = std::min(a.x0, b.x0);
        a.x1 = std::max(a.x1, b.x1);
        bands.erase(bands.begin() + static_cast<long>(best) + 1);
    }
    return bands;
}

namespace {

// Three copies of each pixel: four pixels at a time, written as twelve in one
// go, which compilers turn into a few shuffles and wide stores (one pixel at
// a time, a stride of three defeats them, and 3x cost almost what 4x did).
void enlarge_row3(const uint32_t *s, uint32_t *d, int n) {
    int x = 0;
    for (; x + 4 <= n; x += 4, d += 12) {
        const uint32_t a = s[x], b = s[x + 1], c = s[x + 2], e = s[x + 3];
        const uint32_t twelve[12] = {a, a, a, b, b, b, c, c, c, e, e, e};
        std::memcpy(d, twelve, sizeof twelve);
    }
    for (; x < n; ++x, d += 3) d[0] = d[1] = d[2] = s[x];
}

}  // namespace

void enlarge(const uint32_t *src, int src_pitch, uint32_t *dst, int dst_pitch, const Band &b, int scale, int ox,
             int oy) {
    const int n = b.x1 - b.x0;
    if (n <= 0) return;
    const size_t out_bytes = static_cast<size_t>(n) * scale * sizeof(uint32_t);
    for (int y = b.y0; y < b.y1; ++y) {
        const uint32_t *s = src + static_cast<size_t>(y) * src_pitch + b.x0;
        uint32_t *first = dst + static_cast<size_t>(oy + y * scale) * dst_pitch + ox + b.x0 * scale;
        uint32_t *d = first;
        switch (scale) {
        case 1: std::memcpy(d, s, out_bytes); break;
        case 2:
            for (int x = 0; x < n; ++x, d += 2) d[0] = d[1] = s[x];
            break;
        case 3: enlarge_row3(s, d, n); break;
        case 4:
            for (int x = 0; x < n; ++x, d += 4) d[0] = d[1] = d[2] = d[3] = s[x];
            break;
        default:
            for (int x = 0; x < n; ++x)
                for (int k = 0; k < scale; ++k) *d++ = s[x];
            break;
        }
        for (int r = 1; r < scale; ++r) std::memcpy(first + static_cast<size_t>(r) * dst_pitch, first, out_bytes);
    }
}

namespace {

// The few SDL 2 types and calls the window needs, as the library underneath
// the compatibility layer defines them.
struct Format2 {
    uint32_t format;
    void *palette;
    uint8_t bits, bytes, pad[2];
    uint32_t rmask, gmask, bmask, amask;
};
struct Surface2 {
    uint32_t flags;
    Format2 *format;
    int w, h, pitch;
    void *pixels;
};
struct Rect2 {
    int x, y, w, h;
};
using Filter2 = int(SDLCALL *)(void *, void *);
constexpr uint32_t kWindowEvent2 = 0x200;
enum : uint8_t { kShown = 1, kExposed = 3, kResized = 5, kSizeChanged = 6, kMaximized = 8, kRestored = 9 };

// One frame's sending: the bands of the picture last sent (`shown`) to put,
// enlarged, into the window's framebuffer `ws`, and whether the window is
// cleared and sent whole.
struct Job {
    Surface2 *ws = nullptr;
    std::vector<Band> bands;
    bool whole = false;
};

struct Window {
    void *window = nullptr;
    Surface2 *(*surface)(void *) = nullptr;
    int (*update)(void *, const Rect2 *, int) = nullptr;
    int (*get_filter)(Filter2 *, void **) = nullptr;  // SDL_GetEventFilter
    bool on = false;
    bool whole = true;  // the next frame is sent whole
    Surface2 *last = nullptr;
    int last_w = 0, last_h = 0;
    std::vector<uint32_t> shown;  // the picture as last sent, 640 x 480
    bool have_shown = false;
    Counts counts;
};

Window g_win;
// Set by the window's events (a watch, on the thread that fetches them): the
// next frame is sent whole. Read and cleared by the main thread.
std::atomic<bool> g_repaint{false};

[[maybe_unused]] int SDLCALL watch(void *, void *event) {
    const uint8_t *e = static_cast<const uint8_t *>(event);
    uint32_t type;
    std::memcpy(&type, e, sizeof type);
    if (type != kWindowEvent2) return 1;
    switch (e[12]) {
    case kShown:
    case kExposed:
    case kResized:
    case kSizeChanged:
    case kMaximized:
    case kRestored: g_repaint = true; break;
    default: break;
    }
    return 1;
}

#if SDL_VERSION_ATLEAST(2, 0, 0) && !defined(__EMSCRIPTEN__)
int SDLCALL watch_sdl2(void *user, SDL_Event *event) { return watch(user, event); }
#endif

// Ignores case. An unset variable matches nothing.
[[maybe_unused]] bool env_is(const char *name, std::initializer_list<const char *> values) {
    const char *v = getenv(name);
    if (!v) return false;
    for (const char *w : values)
        if (strcasecmp(v, w) == 0) return true;
    return false;
}

void clear(Surface2 *ws) {
    // Row by row, since the pitch may be wider than the visible pixels.
    for (int y = 0; y < ws->h; ++y) std::memset(static_cast<uint8_t *>(ws->pixels) + y * ws->pitch, 0, ws->w * 4u);
}

// Does a job: the bands of `shown`, enlarged into the framebuffer, sent to
// the display (SDL's X11 framebuffer puts each rectangle, then waits for the
// X server to have taken them all).
void send(const Job &job) {
    Surface2 *ws = job.ws;
    if (job.whole) clear(ws);
    int scale = scale_for(ws->w, ws->h);
    int ox = (ws->w - 640 * scale) / 2, oy = (ws->h - 480 * scale) / 2;
    uint32_t *dst = static_cast<uint32_t *>(ws->pixels);
    int dst_pitch = ws->pitch / 4;
    std::vector<Rect2> rects;
    for (const Band &b : job.bands) {
        enlarge(g_win.shown.data(), 640, dst, dst_pitch, b, scale, ox, oy);
        rects.push_back(Rect2{ox + b.x0 * scale, oy + b.y0 * scale, (b.x1 - b.x0) * scale, (b.y1 - b.y0) * scale});
    }
    if (job.whole) rects.assign(1, Rect2{0, 0, ws->w, ws->h});
    if (!rects.empty()) g_win.update(g_win.window, rects.data(), static_cast<int>(rects.size()));
}

#ifdef KERBWICK_PRESENT_SENDER
// The sender: a thread that does each frame's job while the game goes on.
//
// Who touches what. The main thread hands over a job in frame(), after it
// has waited for the last one to be done, has asked SDL for the framebuffer
// and has copied the changed rows into `shown`. From the hand-over until the
// main thread next waits (settle()), the sender alone touches `shown` and the
// window's framebuffer, and it alone talks to SDL's window (the X library is
// thread-safe: SDL starts its threads support before it opens the display).
// Everything else that could touch them waits for the sender first:
// - frame() and refresh() wait on entry, before SDL_GetWindowSurface (which
//   frees the old framebuffer and builds another when the window changed
//   size), before reading or writing `shown` and before SDL_Flip.
// - The platform waits before it fetches the window's events (sdl_delay,
//   sdl_poll), so that no event is handled while the sender works, and
//   before it toggles fullscreen.
// - Events fetched anywhere else: our event filter, which SDL calls before
//   every watch (the renderer's, which on a size change builds the new
//   framebuffer at once, among them), waits for the sender on every window
//   event. Where the filter is not ours (someone set another since), frames
//   are sent on the main thread, as before.
// - An expose or a size change while the sender works only asks for a whole
//   repaint (g_repaint), taken by the next frame after it has waited: the
//   job in flight finishes as it was given.
// - The game ending: open() registers stop() with atexit after SDL_Quit was
//   registered, so it runs first: the sender finishes its job and the thread
//   is joined before SDL closes the window (and before the static objects
//   are destroyed). A new open() waits for the sender too.
// - The display lost: the X library calls the game's fatal-error handler on
//   whichever thread meets the closed connection, keeping the display locked
//   for good (every other X call then waits for ever), and the handler must
//   end the process. On the main thread it does so at once (the game's last
//   words, its save, first). Met by the sender, the handler hands the end
//   over (leave_to_main_thread) and the sender stops for good: the main
//   thread does it the next time it waits for the sender, which is before
//   its next X call (see above), at a moment when it writes nothing the
//   save reads; so the save is never made from a copy half written.
// The hand-over is a mutex, a condition variable and a flag (busy): the
// sender sleeps until there is a job, the main thread sleeps (rarely: a job
// takes a millisecond or two of the pass's 20 ms) until it is done.
class Sender {
public:
    // Hands a job over; the caller has waited for the last one. False when no
    // thread could be started (the caller then does the job itself).
    bool start(Job &job) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!thread_.joinable() && !launch()) return false;
        std::swap(job_, job);
        busy_ = true;
        lock.unlock();
        wake_.notify_all();
        return true;
    }
    // Returns when the sender is idle; or, when the sender met the display
    // lost, does the display's end here (which never returns).
    void settle() {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return !busy_ || lost_; });
        if (lost_) end_for_sender(lock);
    }
    void stop() {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return !busy_ || lost_; });
        if (lost_) end_for_sender(lock);
        quit_ = true;
        lock.unlock();
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
        quit_ = false;
    }

    // On the sender's thread: hands `end` to the main thread and stops for
    // good. Elsewhere: returns at once.
    void leave_to_main_thread(void (*end)()) {
        if (std::this_thread::get_id() != thread_id_) return;
        std::unique_lock<std::mutex> lock(mutex_);
        lost_ = end;
        wake_.notify_all();
        for (;;) wake_.wait(lock);  // the main thread ends the process
    }

private:
    void end_for_sender(std::unique_lock<std::mutex> &lock) {
        void (*end)() = lost_;
        lock.unlock();
        end();
    }
    bool launch() {
        try {
            thread_ = std::thread([this] { run(); });
            thread_id_ = thread_.get_id();
        } catch (const std::system_error &) {
            return false;
        }
        return true;
    }
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return busy_ || quit_; });
            if (!busy_) return;
            lock.unlock();
            send(job_);
            lock.lock();
            busy_ = false;
            wake_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    Job job_;
    bool busy_ = false, quit_ = false;
    void (*lost_)() = nullptr;  // the display's end, handed over by the sender
    std::thread thread_;
    std::thread::id thread_id_;
};

Sender g_sender;

// The filter in front of the compatibility layer's own: waits for the
// sender on every window event, then passes the event on.
Filter2 g_next_filter = nullptr;
void *g_next_user = nullptr;
int SDLCALL guard(void *, void *event) {
    uint32_t type;
    std::memcpy(&type, event, sizeof type);
    if (type == kWindowEvent2) g_sender.settle();
    return g_next_filter ? g_next_filter(g_next_user, event) : 1;
}

// Whether the sender may work: its end is registered to come before SDL's,
// and the guard is still the filter SDL calls first.
bool g_stop_registered = false;
bool guarded() {
    Filter2 f = nullptr;
    void *user = nullptr;
    return g_stop_registered && g_win.get_filter && g_win.get_filter(&f, &user) != 0 && f == guard;
}

void stop_sender() { g_sender.stop(); }

// Puts the guard in front of the filter already set, and the sender's end
// before SDL's.
void guard_window(void *sdl2) {
    g_win.get_filter = reinterpret_cast<int (*)(Filter2 *, void **)>(dlsym(sdl2, "SDL_GetEventFilter"));
    auto set_filter = reinterpret_cast<void (*)(Filter2, void *)>(dlsym(sdl2, "SDL_SetEventFilter"));
    if (!g_win.get_filter || !set_filter) return;
    Filter2 f = nullptr;
    void *user = nullptr;
    g_win.get_filter(&f, &user);
    if (f != guard) {
        g_next_filter = f;
        g_next_user = user;
        set_filter(guard, nullptr);
    }
    if (!g_stop_registered) g_stop_registered = atexit(stop_sender) == 0;
}
#endif

// Hands the job to the sender where it may take it; does it here otherwise.
void dispatch(Job &job) {
#ifdef KERBWICK_PRESENT_SENDER
    if (guarded() && g_sender.start(job)) return;
#endif
    send(job);
}

// The window's framebuffer, when the picture fits it; null otherwise.
Surface2 *framebuffer() {
    // Asked for afresh each time, because SDL 2 invalidates the surface when the window changes
    // size. A different surface or size holds none of the earlier picture, so it forces a whole
    // frame.
    Surface2 *ws = g_win.surface(g_win.window);
    if (!ws || !ws->pixels || ws->w < 640 || ws->h < 480) return nullptr;
    if (ws != g_win.last || ws->w != g_win.last_w || ws->h != g_win.last_h) g_win.whole = true;
    g_win.last = ws;
    g_win.last_w = ws->w;
    g_win.last_h = ws->h;
    return ws;
}

void take_repaint_request() {
    if (g_repaint.exchange(false)) g_win.whole = true;
}

// Counts a job about to be done and notes that the window is whole again.
void count(const Job &job) {
    for (const Band &b : job.bands) g_win.counts.rows += static_cast<uint64_t>(b.y1 - b.y0);
    ++g_win.counts.frames;
    if (job.whole) ++g_win.counts.full;
    g_win.whole = false;
}

}  // namespace

void settle() {
#ifdef KERBWICK_PRESENT_SENDER
    g_sender.settle();
#endif
}

void leave_to_main_thread(void (*end)()) {
#ifdef KERBWICK_PRESENT_SENDER
    g_sender.leave_to_main_thread(end);
#else
    (void)end;
#endif
}

bool open(SDL_Surface *screen) {
    settle();
    g_win = Window();
    g_repaint = false;
#ifdef __EMSCRIPTEN__
    (void)screen;
    return false;  // the page shows the canvas at its own size
#else
    if (!screen || screen->w != 640 || screen->h != 480 || screen->format->BytesPerPixel != 4) return false;
#if SDL_VERSION_ATLEAST(2, 0, 0)
    // On SDL 2 itself (Windows) the window is the game's own and nothing
    // else would enlarge the picture.
    g_win.window = sdl12_names_window();
    g_win.surface = [](void *w) { return reinterpret_cast<Surface2 *>(SDL_GetWindowSurface(static_cast<SDL_Window *>(w))); };
    g_win.update = [](void *w, const Rect2 *r, int n) {
        return SDL_UpdateWindowSurfaceRects(static_cast<SDL_Window *>(w), reinterpret_cast<const SDL_Rect *>(r), n);
    };
    void (*add_watch)(int(SDLCALL *)(void *, void *), void *) = [](int(SDLCALL *)(void *, void *), void *) {
        SDL_AddEventWatch(watch_sdl2, nullptr);
    };
#else
    char driver[32] = "";
    if (!SDL_VideoDriverName(driver, sizeof driver) || strcmp(driver, "x11") != 0) return false;
    // A presentation the player chose instead of the game's: leave it to the layer.
    if (!env_is("SDL_RENDER_DRIVER", {"software"})) return false;
    if (!env_is("SDL_FRAMEBUFFER_ACCELERATION", {"0", "false", "software"})) return false;
    if (env_is("SDL12COMPAT_SCALE_METHOD", {"linear"})) return false;

    auto get_window = reinterpret_cast<void *(*)()>(dlsym(RTLD_DEFAULT, "SDL12COMPAT_GetWindow"));
    void *sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!get_window || !sdl2) return false;
    g_win.surface = reinterpret_cast<Surface2 *(*)(void *)>(dlsym(sdl2, "SDL_GetWindowSurface"));
    g_win.update = reinterpret_cast<int (*)(void *, const Rect2 *, int)>(dlsym(sdl2, "SDL_UpdateWindowSurfaceRects"));
    auto add_watch = reinterpret_cast<void (*)(int(SDLCALL *)(void *, void *), void *)>(dlsym(sdl2, "SDL_AddEventWatch"));
    g_win.window = get_window();
    guard_window(sdl2);
    dlclose(sdl2);  // loaded by the layer for the life of the process
#endif
    if (!g_win.surface || !g_win.update || !add_watch || !g_win.window) return false;

    Surface2 *ws = g_win.surface(g_win.window);
    if (!ws || !ws->format || ws->format->bytes != 4 || ws->format->rmask != screen->format->Rmask ||
        ws->format->gmask != screen->format->Gmask || ws->format->bmask != screen->format->Bmask)
        return false;
    add_watch(watch, nullptr);
    g_win.shown.assign(640u * 480u, 0);
    g_win.on = true;
    g_win.whole = true;
    return true;
#endif
}

bool active() { return g_win.on; }

void frame(SDL_Surface *screen) {
    if (!g_win.on) {
        if (screen) SDL_Flip(screen);
        return;
    }
    if (!screen) return;
    settle();  // the sender is done with `shown` and the framebuffer
    take_repaint_request();
    Surface2 *ws = framebuffer();
    if (!ws) {  // smaller than the picture: the layer shrinks it
        SDL_Flip(screen);
        g_win.whole = true;
        return;
    }
    const uint32_t *now = static_cast<const uint32_t *>(screen->pixels);
    const int pitch = screen->pitch / 4;
    Job job;
    job.ws = ws;
    job.whole = g_win.whole || !g_win.have_shown;
    if (job.whole)
        job.bands.push_back(Band{0, 480, 0, 640});
    else
        job.bands = changed_bands(now, pitch, g_win.shown.data(), 640, 640, 480);
    for (const Band &b : job.bands)
        for (int y = b.y0; y < b.y1; ++y)
            std::memcpy(&g_win.shown[static_cast<size_t>(y) * 640 + b.x0], now + static_cast<size_t>(y) * pitch + b.x0,
                        static_cast<size_t>(b.x1 - b.x0) * 4);
    g_win.have_shown = true;
    count(job);
    if (!job.bands.empty()) dispatch(job);
}

void refresh() {
    if (!g_win.on || !g_win.have_shown) return;
    settle();
    take_repaint_request();
    Surface2 *ws = framebuffer();
    if (!ws || !g_win.whole) return;
    Job job;
    job.ws = ws;
    job.whole = true;
    job.bands.push_back(Band{0, 480, 0, 640});
    count(job);
    send(job);
}

Counts counts() { return g_win.counts; }

}  // namespace present
