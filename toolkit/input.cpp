// Input polling, the command character, the pointer driver operations and
// the feedback sounds.
#include "toolkit/input.h"

#include <initializer_list>
#include <utility>

#include "platform/console.h"
#include "toolkit/globals.h"

uint8_t CmdKey = ' ';
int16_t MouseBtn = 0;
int16_t MouseCol = 0;
int16_t MouseRow = 0;
bool MouseOn = false;
int16_t MouseEvent = 0;
int16_t MouseHeld = 0;
bool KeypadDigits = true;
HitBox Buttons[9] = {};

namespace {

// The drag zone whose press this screen saw, while its button is held; -1 none.
int g_drag_zone = -1;
int g_drag_buttons = 0;

// Only the ASCII letters change; code page 437 letters above 127 stay.
uint8_t UpperCase(uint8_t c) {
  return (c >= 'a' && c <= 'z') ? static_cast<uint8_t>(c - 'a' + 'A') : c;
}

// Cursor and keypad keys, by scan-code character, as keypad digits.
uint8_t KeypadDigit(uint8_t c) {
  switch (c) {
    case 'H': return '8';  // Up
    case 'G': return '7';  // Home
    case 'M': return '6';  // Right
    case 'L': return '5';  // keypad centre
    case 'K': return '4';  // Left
    case 'Q': return '3';  // Page Down
    case 'P': return '2';  // Down
    case 'O': return '1';  // End
    default: return c;
  }
}

}  // namespace

void PollInput() {
  if (KeyWaiting()) {
    CmdKey = UpperCase(NextChar());
    // An extended key is 0 and its scan code. Two keys already waiting are
    // taken the same way: the first is dropped and the second counts.
    if (CmdKey == 0 || KeyWaiting()) {
      CmdKey = UpperCase(NextChar());
      ClickHigh();
      if (KeypadDigits) CmdKey = KeypadDigit(CmdKey);
    }
  }
  if (MouseOn) {
    MouseBtn = 0;
    MouseEvent = 0;
    PointerEvent ev = NextPointerEvent();
    if (ev.kind == kPointerNone) return;
    MouseCol = static_cast<int16_t>(ev.col);
    MouseRow = static_cast<int16_t>(ev.row);
    MouseEvent = static_cast<int16_t>(ev.kind);
    MouseHeld = static_cast<int16_t>(ev.buttons);
    if (ev.kind == kPointerMove) return;  // a move never counts as a click
    if (ev.buttons == 1) MouseBtn = 1;
    if (ev.buttons == 2) MouseBtn = 2;
  }
}

void FlushInput() {
  while (KeyWaiting()) NextChar();
  if (MouseOn) {
    MouseShow();
    // Also tells the driver that a button still held belongs to the screen
    // before: it must not auto-repeat into this one.
    PointerEventsFlush();
    while (NextPointerEvent().kind != kPointerNone) {
    }
  }
  MouseBtn = 0;
  CmdKey = ' ';
  g_drag_zone = -1;  // a new screen: no drag goes on
}

bool InBox(int x, int y, const HitBox& box) {
  return box.Left <= x && x <= box.Right && box.Top <= y && y <= box.Bottom;
}

int NextCommand(const CommandSet& set) {
  for (;;) {
    CmdKey = '#';
    PollInput();
    const int x = MouseCol * CellW, y = MouseRow * CellH;
    if (g_drag_zone >= 0 && (MouseHeld & g_drag_buttons) == 0) g_drag_zone = -1;
    if (MouseBtn != 0) {
      int box = 0;
      for (int k = 1; k <= set.boxes; ++k) {
        if (InBox(x, y, Buttons[k])) box = k;
      }
      if (box != 0) return set.box_command ? set.box_command[box - 1] : box - 1;
      if (MouseEvent == kPointerDown) {
        for (int z = 0; z < set.zones; ++z) {
          if (!InBox(x, y, set.drag_zones[z])) continue;
          g_drag_zone = z;
          g_drag_buttons = MouseHeld;
          return kDragCommand - z;
        }
      }
    } else if (g_drag_zone >= 0 && MouseEvent == kPointerMove) {
      return kDragCommand - g_drag_zone;
    }
    if (CmdKey != '#') {
      for (int i = 0; i < set.count; ++i) {
        for (const char* k = set.keys[i]; k && *k; ++k) {
          if (CmdKey == static_cast<uint8_t>(*k)) return i;
        }
      }
    }
    if (set.idle) set.idle();
  }
}

bool MouseDetect() {
  if (!PointerDriverInstalled()) return false;
  return PointerReset();
}

void MouseShow() { PointerShow(); }

void MouseHide() { PointerHide(); }

void MouseRead(int16_t& buttons, int16_t& col, int16_t& row) {
  int b = 0, x = 0, y = 0;
  PointerRead(&b, &x, &y);
  buttons = static_cast<int16_t>(b & 3);
  col = static_cast<int16_t>(x / 8);
  row = static_cast<int16_t>(y / 8);
}

void MouseMoveTo(int col, int row) { PointerSetPosition(col * 8, row * 8); }

// The driver's range is one row above the arguments, so MouseLimitY(0, MaxY)
// keeps the pointer off the bottom pixel row; every caller is written for that.
void MouseLimitY(int top, int bottom) { PointerSetRangeY(top - 1, bottom - 1); }

void MouseSetRatio(int horizontal, int vertical) { PointerSetRatio(horizontal, vertical); }

namespace {

void Tones(std::initializer_list<std::pair<int, int>> tones) {
  for (const auto& [hz, ms] : tones) {
    ToneOn(hz);
    PauseMs(ms);
  }
  ToneOff();
}

}  // namespace

void ClickHigh() { Tones({{200, 2}, {190, 2}, {180, 2}}); }

void ClickLow() { Tones({{100, 2}, {90, 2}, {85, 2}}); }

void Beep() { Tones({{300, 40}}); }

void Chime() { Tones({{244, 70}, {144, 60}}); }
