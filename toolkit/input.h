// Input polling, the command character, the pointer and the feedback sounds.
#pragma once

#include <cstdint>

// A rectangle of pixels, edges included.
struct HitBox {
  int16_t Top;
  int16_t Left;
  int16_t Bottom;
  int16_t Right;
};

// Command characters with a meaning of their own.
inline constexpr uint8_t CmdBack = 8;
inline constexpr uint8_t CmdAhead = 21;
inline constexpr uint8_t CmdEscape = 27;

// The current command character.
extern uint8_t CmdKey;
// 0 no button event in the last poll, 1 left, 2 right.
extern int16_t MouseBtn;
// Pointer position in 8 x 8-pixel cells.
extern int16_t MouseCol;
extern int16_t MouseRow;
// Pointer events are available.
extern bool MouseOn;
// The kind of the last pointer event taken (PointerEventKind: 1 down, 2 up,
// 4 move, 8 auto-repeat) and the buttons held with it (1 left, 2 right).
extern int16_t MouseEvent;
extern int16_t MouseHeld;
// Cursor and keypad keys arrive as digits.
extern bool KeypadDigits;
// The button rectangles of the screen now shown, index 1 to 8 (0 unused).
extern HitBox Buttons[9];

// One poll of keyboard and pointer into CmdKey and the pointer globals.
void PollInput();
// Discards waiting keys and pointer events, shows the pointer, clears MouseBtn and CmdKey.
void FlushInput();
// True when (x, y) lies in the box, edges included.
bool InBox(int x, int y, const HitBox& box);

// What NextCommand waits for: command i is given by any of the characters
// of keys[i] (as PollInput leaves them in CmdKey: letters upper-cased,
// extended keys as their scan-code letters or keypad digits), and by a
// click (either button, or a held button's repeat) in one of
// Buttons[1..boxes]: box k gives box_command[k - 1], or k - 1 when
// box_command is null; the last box hit wins, and a click beats a key of
// the same poll. A press in one of the drag zones, and every move while
// that button stays held, gives kDragCommand - zone (the position in
// MouseCol and MouseRow). `idle` runs after each poll that gave nothing.
struct CommandSet {
  const char* const* keys = nullptr;
  int count = 0;
  int boxes = 0;
  const int* box_command = nullptr;
  const HitBox* drag_zones = nullptr;
  int zones = 0;
  void (*idle)() = nullptr;
};
inline constexpr int kDragCommand = -100;
// Polls until a command comes and returns it. It flushes nothing: the
// screen flushes its input once, before its first command.
int NextCommand(const CommandSet& set);

// True when a pointer driver is installed and answers a reset.
bool MouseDetect();
// Shows the pointer cursor (nesting with hides).
void MouseShow();
// Hides the pointer cursor.
void MouseHide();
// Buttons held and position in cells.
void MouseRead(int16_t& buttons, int16_t& col, int16_t& row);
// Places the pointer on the top-left pixel of a cell.
void MouseMoveTo(int col, int row);
// Restricts the pointer to pixel rows top - 1 to bottom - 1.
void MouseLimitY(int top, int bottom);
// Mickeys per 8 pixels.
void MouseSetRatio(int horizontal, int vertical);

// 200, 190, 180 Hz, 2 ms each.
void ClickHigh();
// 100, 90, 85 Hz, 2 ms each.
void ClickLow();
// 300 Hz for 40 ms.
void Beep();
// 244 Hz for 70 ms, 144 Hz for 60 ms.
void Chime();
