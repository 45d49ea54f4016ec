// The dozen SDL 1.2 names the game uses that SDL2 does not have, for the
// builds on SDL2 (the browser and Windows). The compiler reads this before every source
// file of such a build (-include), so the game's own code stays written for
// SDL 1.2, which the native build takes from Debian's compatibility layer.
//
// The screen is a 640x480 surface of the native screen's format (32 bits,
// 0x00RRGGBB); SDL_Flip copies it to the window. On a desktop (Windows) the
// window opens at the scale the platform chose (SDL12COMPAT_WINDOW_SCALING,
// as the compatibility layer reads it natively) and the platform's own
// presentation (platform/present.h) enlarges the picture into it. Pictures are converted to
// that format as natively, so every blit, key and fill works on the same
// pixel values as in the native game.
#pragma once

#include <SDL.h>

#define SDL_SRCCOLORKEY SDL_TRUE
#define SDL_DOUBLEBUF 0x40000000u

typedef SDL_Keycode SDLKey;
typedef SDL_Keymod SDLMod;

typedef struct SDL_VideoInfo {
    int current_w;
    int current_h;
} SDL_VideoInfo;

#ifdef __cplusplus
extern "C" {
#endif

// The window (the page's canvas) at w x h and the screen surface the game
// draws on; the same surface again on a second call.
SDL_Surface *SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags);
SDL_Surface *SDL_GetVideoSurface(void);
// Shows the screen surface in the window. 0, or -1 when there is none.
int SDL_Flip(SDL_Surface *screen);
// A copy of `surface` in the screen's format, without its alpha channel.
SDL_Surface *SDL_DisplayFormat(SDL_Surface *surface);
void SDL_WM_SetCaption(const char *title, const char *icon);
void SDL_WM_SetIcon(SDL_Surface *icon, Uint8 *mask);
// Fills the screen with the window and back; 1 when it could ask for it.
int SDL_WM_ToggleFullScreen(SDL_Surface *screen);
char *SDL_VideoDriverName(char *namebuf, int maxlen);
const SDL_VideoInfo *SDL_GetVideoInfo(void);

// Not SDL 1.2's: the SDL2 window the screen is shown in, or null.
SDL_Window *sdl12_names_window(void);
#ifdef __EMSCRIPTEN__
// Not SDL 1.2's: the milliseconds spent copying pictures to the canvas since
// the last call.
double sdl12_flip_ms_taken(void);
#endif

#ifdef __cplusplus
}
#endif
