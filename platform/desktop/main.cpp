// lumaris: the tutorial in a desktop window.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "platform/desktop/desktop.h"
#include "platform/frontend.h"

// Under LeakSanitizer: the window library opens a D-Bus connection whose
// memory the D-Bus library keeps to the end of the process by design; that
// is not a leak of ours. (Ignored by builds without the sanitizer.)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main() {
  SDL_SetMainReady();
  UseFrontEnd(&DesktopFrontEnd());
  int code = 0;
  bool stopped = false;
  try {
    code = RunLumaris();
  } catch (const FrontEndStop&) {
    // The window was closed: the tutorial ends where it stands.
    stopped = true;
    code = 0;
  }
  DesktopShutdown(!stopped);
  return code;
}
