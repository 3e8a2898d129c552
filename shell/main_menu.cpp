// The main menu, its lens and ray animation, and the top-level loop.
#include "shell/main_menu.h"

#include "menus/tree.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "shell/about.h"
#include "shell/ordering.h"
#include "shell/shell.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/menus.h"
#include "toolkit/text.h"

int16_t CentreX = 319;
int16_t CentreY = 144;
int16_t LensRY = 47;
int16_t LensRX = 11;

namespace {

// The ray at height h: level from x = 10 to the lens, then straight on to
// (2 CentreX, CentreY - h), so every ray crosses the axis at 1.5 CentreX.
// Drawn in the current colour and write mode; in XOR a second call erases it.
void DrawRay(int h) {
  moveto(10, CentreY + h);
  lineto(CentreX, CentreY + h);
  linerel(CentreX, -2 * h);
}

// The publisher's notice in the upper right corner; the demo edition says what it is.
void DrawNotice() {
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  setcolor(15);
  moveto(480, 65);
  outtext("A program from");
  moveto(480, 80);
  outtext("Lumaris Learning");
  moveto(550, 94);
  outtext("Press");
  moveto(480, 109);
  outtext(DemoEdition() ? "Demonstration copy" : "Complete edition");
}

// The menus of the three areas, by the main menu's digit.
constexpr const char* kAreas[] = {"ray", "wave", "vision"};

}  // namespace

const char* MainMenuArea(int k) { return k >= 1 && k <= 3 ? kAreas[k - 1] : ""; }

namespace {

}  // namespace

void MainMenu() {
  const bool demo = DemoEdition();
  MenuTitle(demo ? "LUMARIS DEMO" : "LUMARIS");
  Menu4("1. RAY  OPTICS", "2. WAVE OPTICS", "3. EYES and COLORS", demo ? "4. ORDERING" : "4. ABOUT");

  CentreX = static_cast<int16_t>(MaxX / 2);
  CentreY = static_cast<int16_t>((Buttons[1].Top - 50) / 2 + 50);
  LensRY = static_cast<int16_t>((Buttons[1].Top - CentreY) / 2);
  LensRX = static_cast<int16_t>(LensRY / 4);

  // The pointer is kept below the lens, just above the first button at most.
  if (MouseOn) {
    MouseRead(MouseBtn, MouseCol, MouseRow);
    if (Buttons[1].Top / 8 > MouseRow) MouseMoveTo(MouseCol, Buttons[1].Top / 8);
    MouseLimitY(CentreY + LensRY, MaxY);
    MouseHide();
  }

  setlinestyle(SOLID_LINE, 0, 3);
  setcolor(13);
  rectangle(2, 2, MaxX - 2, MaxY - 2);

  DrawNotice();

  setcolor(13);
  ellipse(CentreX, CentreY, 0, 360, LensRX, LensRY);
  setfillpattern(FillPatterns[4], 5);
  floodfill(CentreX, CentreY, 13);

  setwritemode(XOR_PUT);
  setcolor(2);
  int h = -LensRY / 2;
  const int limit = (3 * LensRY) / 4;
  int step = 1;
  DrawRay(h);

  FlushInput();
  CmdKey = ' ';
  if (MouseOn) MouseShow();

  // No pause of its own: the front end paces the polls.
  do {
    PollInput();
    if (MouseBtn != 0) {
      for (int k = 1; k <= 5; ++k) {
        if (InBox(MouseCol * CellW, MouseRow * CellH, Buttons[k])) CmdKey = static_cast<uint8_t>('0' + k);
      }
    }
    if (CmdKey == CmdEscape || CmdKey == 'Q') CmdKey = '5';
    // One step a pass, or more on a slow machine: the ray keeps its speed.
    DrawRay(h);
    for (int n = AnimationSteps(); n > 0; --n) {
      h += step;
      if (h > limit) {
        h = limit;
        step = -1;
      }
      if (h < -limit) {
        h = -limit;
        step = 1;
      }
    }
    DrawRay(h);
  } while (CmdKey < '1' || CmdKey > '5');

  setwritemode(COPY_PUT);
}

void RunMainLoop() {
  for (;;) {
    MainMenu();
    switch (CmdKey) {
      case '1': case '2': case '3':
        RunMenu(kAreas[CmdKey - '1']);
        break;
      case '4':
        if (DemoEdition()) {
          OrderingPage();
        } else {
          AboutPage();
        }
        break;
      default:
        break;
    }
    if (CmdKey == CmdEscape || CmdKey == '5' || CmdKey == 'Q') return;
  }
}
