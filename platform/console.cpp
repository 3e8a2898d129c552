// Console services on top of the front-end interface: the keyboard buffer,
// the speaker, pauses, the text screen, the random generator, the pointer
// driver with its cursor counter and the pointer event queue.
#include "platform/console.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <random>

#include "platform/frontend.h"
#include "platform/screen.h"

namespace {

FrontEnd g_front_end;  // a copy, so callers may pass a temporary
std::deque<uint8_t> g_keys;

// Pointer driver state, as a driver keeps it.
struct PointerDriver {
  bool reset_done = false;
  int buttons = 0;
  int x = 0, y = 0;
  int top = 0, bottom = kScreenHeight - 1;
  int cursor_level = -1;  // hidden after reset; 0 is visible and the highest
  int spent = 0;  // buttons held through a flush: they repeat nothing until released
  int pressed = 0;  // buttons that went down since the last read or flush
};
PointerDriver g_pointer;
bool g_events_on = false;
std::deque<PointerEvent> g_events;

std::mt19937 g_random{12345u};

void Wait(WaitKind kind, int ms) {
  if (g_front_end.wait) g_front_end.wait(kind, ms);
}

int ClampY(int y) { return std::clamp(y, g_pointer.top, g_pointer.bottom); }

int ClampX(int x) { return std::clamp(x, 0, kScreenWidth - 1); }

PointerEvent QueueEvent(int kind) {
  PointerEvent ev{kind, g_pointer.buttons, g_pointer.x / 8, g_pointer.y / 8};
  if (!g_events_on || !g_front_end.pointer_present) return PointerEvent{};
  // A full queue drops the newest event, as a small driver buffer would.
  if (static_cast<int>(g_events.size()) >= kPointerQueueSize) return PointerEvent{};
  g_events.push_back(ev);
  return ev;
}

void ShowCursor(bool visible) {
  if (g_front_end.show_cursor) g_front_end.show_cursor(visible);
}

}  // namespace

void UseFrontEnd(const FrontEnd* front_end) {
  g_front_end = front_end ? *front_end : FrontEnd{};
  g_keys.clear();
  g_pointer = PointerDriver{};
  g_events_on = false;
  g_events.clear();
  g_random.seed(12345u);
  ResetGraphicsState();
}

const FrontEnd& CurrentFrontEnd() { return g_front_end; }

bool DemoEdition() { return g_front_end.demo_edition; }

const char* StartTopic() { return g_front_end.start_topic ? g_front_end.start_topic : ""; }

// ---- keyboard ----

bool QueueKey(uint8_t c) {
  if (static_cast<int>(g_keys.size()) >= kKeyBufferSize) return false;
  g_keys.push_back(c);
  return true;
}

int KeysWaiting() { return static_cast<int>(g_keys.size()); }

bool KeyWaiting() {
  if (!g_keys.empty()) return true;
  Wait(WaitKind::kIdlePoll, 1);
  return !g_keys.empty();
}

uint8_t NextChar() {
  while (g_keys.empty()) Wait(WaitKind::kIdlePoll, 1);
  uint8_t c = g_keys.front();
  g_keys.pop_front();
  return c;
}

// ---- speaker and time ----

void ToneOn(int hz) {
  if (hz <= 0) hz = 0;
  if (g_front_end.tone) g_front_end.tone(hz);
}

void ToneOff() {
  if (g_front_end.tone) g_front_end.tone(0);
}

void PauseMs(int ms) {
  if (ms < 0) ms = 0;
  Wait(WaitKind::kPause, ms);
}

int AnimationSteps() { return g_front_end.animation_steps ? std::max(1, g_front_end.animation_steps()) : 1; }

// ---- text screen and ending ----

void RememberTextMode() {
  // The text screen is whatever the front end had before graphics began;
  // there is nothing to note beyond that.
}

void RestoreTextMode() {
  if (g_front_end.leave_graphics) g_front_end.leave_graphics();
}

void WriteTextLine(const char* text) {
  if (g_front_end.text_line) g_front_end.text_line(text ? text : "");
}

void WaitTextKey() {
  // Only a person at a terminal can answer; otherwise the prompt would hang.
  if (g_front_end.text_key_available && g_front_end.text_key_available()) {
    Wait(WaitKind::kTextKey, 0);
  }
}

void ExitProgram(int code) { throw ProgramExit{code}; }

// ---- random ----

void RandomizeFromClock() {
  g_random.seed(g_front_end.clock_seed ? g_front_end.clock_seed() : 1u);
}

int RandomBelow(int n) {
  if (n <= 0) return 0;
  // The standard library's distributions are free to differ from one
  // library to the next; this one is spelt out, so that a seed gives the
  // same numbers on every build (the browser's library and the desktop's).
  // It is the nearly division-free method that GCC's library uses for a
  // 32-bit generator, so the desktop's numbers stay as they were: the high
  // half of draw x n, with the few low halves that would favour some
  // results thrown away.
  const uint32_t range = static_cast<uint32_t>(n);
  uint64_t product = uint64_t{static_cast<uint32_t>(g_random())} * range;
  uint32_t low = static_cast<uint32_t>(product);
  if (low < range) {
    const uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      product = uint64_t{static_cast<uint32_t>(g_random())} * range;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<int>(product >> 32);
}

// ---- pointer driver ----

bool PointerDriverInstalled() { return g_front_end.pointer_present; }

bool PointerReset() {
  if (!g_front_end.pointer_present) return false;
  int x = g_pointer.x, y = g_pointer.y;
  g_pointer = PointerDriver{};
  g_pointer.reset_done = true;
  // A reset centres nothing here: the pointer stays where the device left it.
  g_pointer.x = x;
  g_pointer.y = y;
  ShowCursor(false);
  return true;
}

void PointerShow() {
  if (g_pointer.cursor_level < 0) {
    ++g_pointer.cursor_level;
    if (g_pointer.cursor_level == 0) ShowCursor(true);
  }
}

void PointerHide() {
  if (g_pointer.cursor_level == 0) ShowCursor(false);
  --g_pointer.cursor_level;
}

void PointerRead(int* buttons, int* x, int* y) {
  // A button that went down since the last read counts as down once, though
  // it has come up again: a screen that looks at the buttons now and then
  // (an animation between its passes) sees a tap or a click, as it sees the
  // key typed meanwhile.
  if (buttons) *buttons = g_pointer.buttons | g_pointer.pressed;
  g_pointer.pressed = 0;
  if (x) *x = g_pointer.x;
  if (y) *y = g_pointer.y;
}

void PointerSetPosition(int x, int y) {
  g_pointer.x = ClampX(x);
  g_pointer.y = ClampY(y);
  if (g_front_end.warp_pointer) g_front_end.warp_pointer(g_pointer.x, g_pointer.y);
}

void PointerSetRangeY(int top, int bottom) {
  if (top > bottom) std::swap(top, bottom);
  g_pointer.top = std::clamp(top, 0, kScreenHeight - 1);
  g_pointer.bottom = std::clamp(bottom, 0, kScreenHeight - 1);
  int y = ClampY(g_pointer.y);
  if (y != g_pointer.y) {
    g_pointer.y = y;
    if (g_front_end.warp_pointer) g_front_end.warp_pointer(g_pointer.x, g_pointer.y);
  }
}

void PointerSetRatio(int, int) {
  // Motion comes from the window system already scaled to pixels.
}

int PointerCursorLevel() { return g_pointer.cursor_level; }

// ---- pointer event queue ----

void PointerEventsStart() {
  g_events.clear();
  g_events_on = g_front_end.pointer_present;
}

void PointerEventsStop() {
  g_events_on = false;
  g_events.clear();
}

bool PointerEventsAvailable() { return g_events_on; }

void PointerEventsFlush() {
  g_events.clear();
  g_pointer.pressed = 0;
  // A button still held was pressed for the screen that is going: its
  // repeats would click the new screen at the same spot, and the one after.
  g_pointer.spent |= g_pointer.buttons;
}

PointerEvent NextPointerEvent() {
  if (g_events.empty()) Wait(WaitKind::kIdlePoll, 1);
  if (g_events.empty()) return PointerEvent{};
  PointerEvent ev = g_events.front();
  g_events.pop_front();
  return ev;
}

// ---- feeding the pointer (front ends) ----

PointerEvent QueuePointerMove(int x, int y) {
  if (!g_front_end.pointer_present) return PointerEvent{};
  g_pointer.x = ClampX(x);
  g_pointer.y = ClampY(y);
  return QueueEvent(kPointerMove);
}

PointerEvent QueuePointerButton(int button, bool down) {
  if (!g_front_end.pointer_present) return PointerEvent{};
  int bit = button == 2 ? 2 : 1;
  if (down) {
    g_pointer.buttons |= bit;
    if (g_events_on) g_pointer.pressed |= bit;
  } else {
    g_pointer.buttons &= ~bit;
  }
  g_pointer.spent &= ~bit;  // a new press repeats again
  return QueueEvent(down ? kPointerDown : kPointerUp);
}

PointerEvent QueuePointerRepeat() {
  if (!g_front_end.pointer_present || g_pointer.buttons == 0) return PointerEvent{};
  // Only the screen that saw the press hears its repeats.
  if (g_pointer.buttons & g_pointer.spent) return PointerEvent{};
  return QueueEvent(kPointerRepeat);
}

int PointerButtonsHeld() { return g_pointer.buttons; }

void PointerPosition(int* x, int* y) {
  *x = g_pointer.x;
  *y = g_pointer.y;
}

void PointerRangeY(int* top, int* bottom) {
  *top = g_pointer.top;
  *bottom = g_pointer.bottom;
}
