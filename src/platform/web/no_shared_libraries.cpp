// The browser loads no shared libraries. The platform layer looks for two
// that a desktop may have loaded (SDL 2 under the compatibility layer, for
// the desktop's usable area, and the X library, for a lost display); here
// they are never there, as on a desktop without them, instead of the C
// library's dlopen stopping the program.
#include <dlfcn.h>

extern "C" {
void *dlopen(const char *, int) { return nullptr; }
void *dlsym(void *, const char *) { return nullptr; }
int dlclose(void *) { return 0; }
}
