// Navigation bars, the page waits, the QUIT wait, the notice of topics not
// in this edition, and the flash of a chosen box.
#include "toolkit/navigation.h"

#include <cstdint>
#include <vector>

#include "platform/console.h"
#include "platform/graphics.h"
#include "toolkit/globals.h"
#include "toolkit/text.h"

namespace {

struct BarButton {
  int left, right;
  int label_x;
  const char* label;
};

// The strip along the bottom, the buttons on it, its top line and labels.
// Widths were measured by the caller in the text style in force before.
void DrawBar(bool solid_strip, const BarButton* buttons, int count) {
  if (MouseOn) MouseHide();
  const int px = getx(), py = gety();
  const int strip_top = MaxY - 3 * CellH;
  const int top = MaxY - 2 * CellH - 6;
  const int bottom = MaxY - 2;
  // A pixel below the strip's top line: capitals and brackets then stand a
  // row clear of the buttons' top frame instead of touching it.
  const int label_y = MaxY - 2 * CellH - 8 + 1;

  setfillstyle(solid_strip ? SOLID_FILL : EMPTY_FILL, BackColor);
  bar(0, strip_top, MaxX, MaxY);
  setlinestyle(SOLID_LINE, 0, 2);
  for (int k = 0; k < count; ++k) {
    const BarButton& b = buttons[k];
    Buttons[k + 1] = {static_cast<int16_t>(top), static_cast<int16_t>(b.left),
                      static_cast<int16_t>(bottom), static_cast<int16_t>(b.right)};
    setfillstyle(SOLID_FILL, ButtonFillColor);
    bar(b.left, top, b.right, bottom);
    setcolor(FrameColor);
    rectangle(b.left, top, b.right, bottom);
  }
  setcolor(FrameColor);
  moveto(0, strip_top);
  linerel(MaxX, 0);
  settextstyle(SMALL_FONT, HORIZ_DIR, 6);
  setcolor(BarTextColor);
  for (int k = 0; k < count; ++k) {
    moveto(buttons[k].label_x, label_y);
    outtext(buttons[k].label);
  }
  moveto(px, py);
  if (MouseOn) MouseShow();
}

// The loop every page wait shares: poll, let `choose` turn the pointer and
// the keys into a choice digit, until one of `digits` comes.
template <typename Choose>
void WaitFor(int delay, void (*draw_bar)(), const char* digits, Choose choose) {
  if (delay != 0) PauseMs(delay * 16);
  draw_bar();
  FlushInput();
  CmdKey = '#';
  KeypadDigits = false;
  for (;;) {
    PollInput();
    choose();
    bool done = false;
    for (const char* d = digits; *d; ++d) done = done || CmdKey == static_cast<uint8_t>(*d);
    if (done) break;
  }
}

}  // namespace

// The first button is measured on "< Go Ahead" though it reads "Escape":
// the bar has always looked so.
void DrawAheadBar() {
  const BarButton buttons[2] = {
      {16, 16 + textwidth("< Go Ahead") + 50, 24, "Escape"},
      {MaxX / 2, MaxX / 2 + textwidth("> Go Ahead") + 50, MaxX / 2 + 8, "> Go Ahead"},
  };
  DrawBar(false, buttons, 2);
}

void DrawBackBar() {
  const BarButton buttons[2] = {
      {16, 16 + textwidth("< Go Back") + 65, 24, "< Go Back"},
      {MaxX / 2, MaxX / 2 + textwidth("Escape") + 40, MaxX / 2 + 8, "Escape"},
  };
  DrawBar(false, buttons, 2);
}

void DrawThreeWayBar() {
  const int w = textwidth("< Go Back");
  const BarButton buttons[3] = {
      {11, w + 66, 24, "< GO BACK"},
      {MaxX / 3 + 3, MaxX / 3 + 3 + w + 30, MaxX / 3 + 8, "ESCAPE"},
      {(2 * MaxX) / 3 - 3, (2 * MaxX) / 3 - 3 + w + 60, (2 * MaxX) / 3 + 8, "> GO AHEAD"},
  };
  DrawBar(true, buttons, 3);
}

void WaitAhead(int delay) {
  WaitFor(delay, DrawAheadBar, "12", [] {
    if (MouseBtn != 0 && MouseRow * CellH > MaxY - 3 * CellH) {
      CmdKey = (MouseCol * CellW < MaxX / 2) ? '1' : '2';
    }
    switch (CmdKey) {
      case CmdEscape: case 'Q': case 'K': case 'P': CmdKey = '1'; break;
      case ' ': case '>': case '.': case 'M': case 'H': CmdKey = '2'; break;
      default: break;
    }
  });
  CmdKey = (CmdKey == '2') ? CmdAhead : CmdEscape;
  KeypadDigits = true;
  if (MouseOn) MouseLimitY(0, MaxY);
}

void WaitBack(int delay) {
  WaitFor(delay, DrawBackBar, "12", [] {
    if (MouseBtn != 0 && MouseRow * CellH > Buttons[1].Top - 10) {
      CmdKey = (MouseCol * CellW < MaxX / 2) ? '1' : '2';
    }
    switch (CmdKey) {
      case ' ': case CmdEscape: case 'Q': case 'M': case 'H': CmdKey = '2'; break;
      case '<': case ',': case 8: case 'K': case 'P': CmdKey = '1'; break;
      default: break;
    }
  });
  CmdKey = (CmdKey == '1') ? CmdBack : CmdEscape;
  KeypadDigits = true;
}

void WaitThreeWay(int delay) {
  const int px = getx(), py = gety();
  WaitFor(delay, DrawThreeWayBar, "123", [] {
    if (MouseBtn != 0) {
      if (MouseRow * CellH > MaxY - 3 * CellH) {
        const int x = MouseCol * CellW;
        if (x < MaxX / 3 - 10) {
          CmdKey = '1';
        } else if (x < (2 * MaxX) / 3 - 10) {
          CmdKey = '2';
        } else {
          CmdKey = '3';
        }
      } else {
        MouseBtn = 0;
      }
    }
    switch (CmdKey) {
      case ',': case '<': case '4': case 'K': case 'P': CmdKey = '1'; break;
      case CmdEscape: case 'Q': CmdKey = '2'; break;
      case ' ': case '>': case '.': case '8': case '6': case 'M': case 'H': CmdKey = '3'; break;
      default: break;
    }
  });
  switch (CmdKey) {
    case '1': CmdKey = CmdBack; break;
    case '2': CmdKey = CmdEscape; break;
    default: CmdKey = CmdAhead; break;
  }
  KeypadDigits = true;
  moveto(px, py);
}

void WaitQuit() {
  const int q = 4 * CellH;
  if (MouseOn) MouseHide();
  const int px = getx(), py = gety();
  setlinestyle(SOLID_LINE, 0, 2);
  setfillstyle(EMPTY_FILL, BackColor);
  bar((2 * MaxX) / 3, MaxY - q, MaxX, MaxY);
  moveto(MaxX, MaxY - q);
  setlinestyle(SOLID_LINE, 0, 3);
  setcolor(FrameColor);
  linerel(-(MaxX / 3), 0);
  linerel(0, q);
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3);
  HitBox& box = Buttons[1];
  box = {static_cast<int16_t>(MaxY - q), static_cast<int16_t>((2 * MaxX) / 3), MaxY, MaxX};
  setfillpattern(FillPatterns[1], ButtonFillColor);
  bar(box.Left + 2, box.Top + 2, box.Right, box.Bottom);
  moveto((box.Right - box.Left) / 4 + box.Left, box.Top + 4);
  setcolor(ButtonTextColor);
  outtext("QUIT");

  FlushInput();
  if (MouseOn) {
    MouseShow();
    MouseMoveTo(MouseCol, (MaxY - 4 * q) / CellH);
    MouseLimitY(MaxY - 6 * q, MaxY);
  }
  CmdKey = '#';
  while (CmdKey == '#') {
    PollInput();
    if (MouseBtn != 0 && InBox(MouseCol * CellW, MouseRow * CellH, Buttons[1])) CmdKey = '1';
  }
  CmdKey = (CmdKey == '2') ? CmdAhead : CmdEscape;
  if (MouseOn) MouseLimitY(0, MaxY);
  moveto(px, py);
}

void ShowUnavailable() {
  moveto(40, 100);
  setcolor(4);
  OutBold(DemoEdition() ? "DISABLED  FOR  DEMO" : "COMING  SOON", 7);
  WaitQuit();
  CmdKey = ' ';
}

void FlashBox(const HitBox& box) {
  // The saved image lives in a vector: a front end may stop the program
  // during the pause, and nothing must leak then.
  std::vector<uint8_t> image(imagesize(box.Left, box.Top, box.Right, box.Bottom));
  getimage(box.Left, box.Top, box.Right, box.Bottom, image.data());
  setfillstyle(SOLID_FILL, 15);
  bar(box.Left, box.Top, box.Right, box.Bottom);
  PauseMs(55);
  putimage(box.Left, box.Top, image.data(), COPY_PUT);
}
