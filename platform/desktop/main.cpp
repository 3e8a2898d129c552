// lumaris: the tutorial in a desktop window.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "platform/desktop/desktop.h"
#include "platform/frontend.h"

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
