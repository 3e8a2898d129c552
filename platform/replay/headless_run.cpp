// Running the whole program on the headless front end. Kept apart from
// headless.cpp so that the platform tests link the front end without the
// program.
#include "platform/frontend.h"
#include "platform/replay/headless.h"

void HeadlessSetRunning(bool running);
void HeadlessSetEnded(int code);

int HeadlessRunProgram() {
  HeadlessSetRunning(true);
  try {
    int code = RunLumaris();
    HeadlessSetRunning(false);
    HeadlessSetEnded(code);
    return code;
  } catch (const FrontEndStop&) {
    HeadlessSetRunning(false);
    return -1;
  } catch (...) {
    HeadlessSetRunning(false);
    throw;
  }
}
