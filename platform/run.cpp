// Runs the whole tutorial on the front end in use.
#include "platform/frontend.h"
#include "shell/shell.h"

int RunLumaris() {
  try {
    LumarisMain();
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
  return 0;
}
