/*
 * Routes clock, wait, event and present calls through one shared table of function pointers,
 * g_platform. The plat_ wrappers read it at each call, so a table installed by set_platform takes
 * effect from the next call. The modal hook is kept apart from the table and survives such a swap.
 */
#include "shell/platform.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>

namespace {

uint32_t sdl_ticks() { return SDL_GetTicks(); }
void sdl_delay(uint32_t ms) { SDL_Delay(ms); }
void sdl_frame_wait() { SDL_Delay(20); }
int sdl_poll(SDL_Event *ev) { return SDL_PollEvent(ev); }
void sdl_modal_idle() {}
void sdl_present(SDL_Surface *screen) {
    if (screen) SDL_Flip(screen);
}

Platform g_platform = sdl_platform();
void (*g_modal_open_hook)(int, int) = nullptr;

}  // namespace

void prepare_picture_memory() {
    constexpr size_t kReserve = 96u << 20;
    constexpr uintptr_t kLargePage = 2u << 20;
    // Big blocks come from the heap and stay there when freed, so the next
    // city's pictures reuse the memory of the last one's.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    char *block = static_cast<char *>(malloc(kReserve));
    if (!block) return;
    // Start rounds up and end rounds down, leaving only whole 2 MiB pages inside the block: a
    // block at 0x100010 gives 0x200000 to 0x6000000, 94 of the 96 MiB.
    uintptr_t from = (reinterpret_cast<uintptr_t>(block) + kLargePage - 1) & ~(kLargePage - 1);
    uintptr_t to = (reinterpret_cast<uintptr_t>(block) + kReserve) & ~(kLargePage - 1);
    if (to > from) madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
    free(block);
}

Platform sdl_platform() {
    return Platform{sdl_ticks, sdl_delay, sdl_frame_wait, sdl_poll, sdl_modal_idle, sdl_present};
}

// Every pointer in p must be set, since the wrappers call them without a null check.
void set_platform(const Platform &p) { g_platform = p; }

void set_modal_open_hook(void (*hook)(int, int)) { g_modal_open_hook = hook; }
void plat_modal_open(int screen, int kind) {
    if (g_modal_open_hook) g_modal_open_hook(screen, kind);
}

uint32_t plat_ticks() { return g_platform.ticks(); }
void plat_delay(uint32_t ms) { g_platform.delay(ms); }
void plat_frame_wait() { g_platform.frame_wait(); }
int plat_poll(SDL_Event *ev) { return g_platform.poll_event(ev); }
void plat_modal_idle() { g_platform.modal_idle(); }
void plat_present(SDL_Surface *screen) { g_platform.present(screen); }
