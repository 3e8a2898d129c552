// Start-up, display set-up and shutdown.
#include <cmath>
#include <string>

#include "menus/tree.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "shell/shell.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/text.h"

namespace {

// Ends the program after a failed registration. The message and the
// non-zero code keep a failed start from passing for a normal end.
[[noreturn]] void RegistrationFailed(const char* what) {
  WriteTextLine((std::string("ERROR.  Could not register the ") + what + ".").c_str());
  ExitProgram(1);
}

}  // namespace

void NoVgaAbort() {
  for (int hz = 400; hz >= 100; --hz) {
    ToneOn(hz);
    PauseMs(1);
  }
  ToneOff();
  RestoreTextMode();
  WriteTextLine("ERROR.  I could not find a VGA screen.");
  WriteTextLine("Program aborted.");
  // Exit code 1, not 0: a start that found no screen is a failure.
  ExitProgram(1);
}

void CheckGraphError(int code) {
  if (code == 0) return;
  WriteTextLine((std::string("Graphics error: ") + grapherrormsg(code)).c_str());
  // Waits for a key only when someone at a terminal can press one.
  WaitTextKey();
  ExitProgram(1);
}

void InitDisplay() {
  // 1. The compiled-in display driver and the three stroked fonts.
  if (registerbgidriver(EGAVGA_DRIVER) < 0) RegistrationFailed("display driver");
  if (registerbgifont(SANS_SERIF_FONT) < 0) RegistrationFailed("sans-serif font");
  if (registerbgifont(SMALL_FONT) < 0) RegistrationFailed("small font");
  if (registerbgifont(TRIPLEX_FONT) < 0) RegistrationFailed("triplex font");

  // 2. Detection: only VGA in its 640 x 480 mode will do.
  int driver = DETECT, mode = 0;
  detectgraph(&driver, &mode);
  if (driver != VGA || mode != VGAHI) NoVgaAbort();

  // 3. An error reported by detection.
  CheckGraphError(graphresult());

  // 4. and 5. Graphics on, then the 640 x 480 mode.
  driver = DETECT;
  mode = VGAMED;
  initgraph(&driver, &mode, "");
  if (driver < 6 || graphresult() != 0) NoVgaAbort();
  setgraphmode(VGAHI);
  if (graphresult() != 0) NoVgaAbort();

  // 6. Metrics.
  MaxY = static_cast<int16_t>(getmaxy());
  ScreenH = static_cast<int16_t>(MaxY + 1);
  MaxX = static_cast<int16_t>(getmaxx());
  ScreenW = static_cast<int16_t>(MaxX + 1);
  CellW = static_cast<int16_t>(ScreenW / 80);
  CellH = static_cast<int16_t>(std::round(ScreenH / 60.0));

  // 7. Colour scheme and the palette exchange: entry 0 shows white, 15 black.
  BackColor = 0;
  TextColor = 15;
  MediumColor = 2;
  TitleColor = 1;
  MenuTitleFill = 11;
  MenuTitleFrame = 14;
  ButtonTextColor = 15;
  BarTextColor = 4;
  ButtonFillColor = 7;
  FrameColor = 1;
  setbkcolor(BackColor);
  setpalette(0, 15);
  setpalette(15, 0);

  // 8. Copy mode, left/top text.
  setwritemode(COPY_PUT);
  settextjustify(LEFT_TEXT, TOP_TEXT);

  // 9. and 10. The pointer and its event queue.
  if (MouseDetect()) {
    MouseSetRatio(8, 16);
    MouseShow();
  }
  PointerEventsStart();
  MouseOn = PointerEventsAvailable();

  // 11. Text defaults and flags.
  CharGap = 1;
  BodyFont = 2;
  BodySize = 6;
  SoundOn = true;
  KeypadDigits = true;

  // 12. and 13.
  RandomizeFromClock();
  BuildSinTable();
}

void LumarisMain() {
  RememberTextMode();
  InitDisplay();
  // A topic asked for on the command line, through its menus; then as usual.
  if (*StartTopic() != '\0') RunTopicFromMenus(StartTopic());
  RunMainLoop();
  closegraph();
  PointerEventsStop();
  RestoreTextMode();
  ExitProgram(0);
}
