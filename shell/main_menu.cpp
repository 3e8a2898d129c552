// The top-level loop. Until the main menu is built it waits for Escape.
#include "platform/console.h"
#include "shell/shell.h"

void RunMainLoop() {
  while (NextChar() != 27) {
  }
}
