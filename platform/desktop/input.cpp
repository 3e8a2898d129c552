// Window events into keys and pointer events.
#include "platform/desktop/input.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/shared/keymap.h"
#include "platform/desktop/session.h"
#include "platform/desktop/video.h"
#include "platform/frontend.h"
#include "platform/screen_text.h"

// The key mapping names keys by USB HID usage; the window library's
// scancodes are the same numbers.
static_assert(SDL_SCANCODE_RETURN == hid::kEnter && SDL_SCANCODE_ESCAPE == hid::kEscape &&
              SDL_SCANCODE_BACKSPACE == hid::kBackspace && SDL_SCANCODE_TAB == hid::kTab &&
              SDL_SCANCODE_F1 == hid::kF1 && SDL_SCANCODE_F10 == hid::kF10 &&
              SDL_SCANCODE_INSERT == hid::kInsert && SDL_SCANCODE_HOME == hid::kHome &&
              SDL_SCANCODE_PAGEUP == hid::kPageUp && SDL_SCANCODE_DELETE == hid::kDelete &&
              SDL_SCANCODE_END == hid::kEnd && SDL_SCANCODE_PAGEDOWN == hid::kPageDown &&
              SDL_SCANCODE_RIGHT == hid::kRight && SDL_SCANCODE_LEFT == hid::kLeft &&
              SDL_SCANCODE_DOWN == hid::kDown && SDL_SCANCODE_UP == hid::kUp &&
              SDL_SCANCODE_KP_ENTER == hid::kKeypadEnter && SDL_SCANCODE_KP_1 == hid::kKeypad1 &&
              SDL_SCANCODE_KP_9 == hid::kKeypad9 && SDL_SCANCODE_KP_0 == hid::kKeypad0 &&
              SDL_SCANCODE_KP_PERIOD == hid::kKeypadPeriod && SDL_SCANCODE_A == hid::kA);

namespace {

// The last warp that kept the pointer within the program's rows: asked for
// with the pointer at `from`, to `to` (window coordinates).
struct KeptWarp {
  bool asked = false;
  int from_x = 0, from_y = 0, to_x = 0, to_y = 0;
};

struct Input {
  KeptWarp warp;
  bool move_waiting = false;  // a move held back until kMoveEveryUs has passed
  int move_x = 0, move_y = 0;
  int64_t last_move = -kMoveEveryUs;
  PointerRepeat repeat;
  int pointer_events = 0;
};

Input g;

void Count(const PointerEvent& ev) {
  if (ev.kind != kPointerNone) ++g.pointer_events;
  RecordPointer(ev);
}

// The latest position the program has been or will be told of.
void LatestPosition(int* x, int* y) {
  if (g.move_waiting) {
    *x = g.move_x;
    *y = g.move_y;
  } else {
    PointerPosition(x, y);
  }
}

bool QueueWaitingMove(int64_t now) {
  if (!g.move_waiting) return false;
  g.move_waiting = false;
  g.last_move = now;
  PointerEvent ev = QueuePointerMove(g.move_x, g.move_y);
  Count(ev);
  return ev.kind != kPointerNone;
}

// A window point for screen pixel (x, row) that maps back within rows top to
// bottom: on a shrunk screen not every row has a point of its own.
void KeptPoint(int x, int row, int top, int bottom, int* wx, int* wy) {
  const int step = row <= top ? 1 : -1;
  for (int r = row; r >= top && r <= bottom; r += step) {
    VideoScreenToWindow(x, r, wx, wy);
    int sx, sy;
    VideoWindowToScreen(*wx, *wy, &sx, &sy);
    if (sy >= top && sy <= bottom) return;
  }
  VideoScreenToWindow(x, row, wx, wy);
}

// The pointer is over the window at window coordinates (wx, wy).
bool PointerAt(int wx, int wy, int64_t now, bool at_once) {
  int x, y;
  VideoWindowToScreen(wx, wy, &x, &y);
  int top, bottom;
  PointerRangeY(&top, &bottom);
  const int kept = std::clamp(y, top, bottom);
  KeptWarp& w = g.warp;
  if (kept == y || (w.asked && wx == w.to_x && wy == w.to_y)) w.asked = false;  // in range, or it took
  if (kept != y && VideoHasFocus() && VideoPointerOver()) {
    // The driver keeps the pointer within the rows the program allows. A
    // warp that left the pointer where it was is not asked for again: the
    // window system refused it, and would refuse it for every motion.
    int kx, ky;
    KeptPoint(x, kept, top, bottom, &kx, &ky);
    const bool refused = w.asked && wx == w.from_x && wy == w.from_y && kx == w.to_x && ky == w.to_y;
    if (!refused && VideoWarp(kx, ky)) w = KeptWarp{true, wx, wy, kx, ky};
  }
  y = kept;
  int lx, ly;
  LatestPosition(&lx, &ly);
  if (x != lx || y != ly) {
    g.move_waiting = true;
    g.move_x = x;
    g.move_y = y;
  }
  if (at_once || now - g.last_move >= kMoveEveryUs) return QueueWaitingMove(now);
  return false;
}

bool Button(const SDL_MouseButtonEvent& e, bool down, int64_t now) {
  int button = e.button == SDL_BUTTON_LEFT ? 1 : e.button == SDL_BUTTON_RIGHT ? 2 : 0;
  if (button == 0) return false;
  // A press or release is told where it happens.
  bool queued = PointerAt(e.x, e.y, now, true);
  PointerEvent ev = QueuePointerButton(button, down);
  Count(ev);
  if (down) g.repeat.Pressed(now);
  if (PointerButtonsHeld() == 0) g.repeat.Released();
  return queued || ev.kind != kPointerNone;
}

void ReleaseButtons() {
  const int held = PointerButtonsHeld();
  if (held & 1) Count(QueuePointerButton(1, false));
  if (held & 2) Count(QueuePointerButton(2, false));
  g.repeat.Released();
}

bool Key(const SDL_KeyboardEvent& e) {
  int mods = 0;
  if (e.keysym.mod & KMOD_NUM) mods |= kModNumLock;
  if (e.keysym.mod & KMOD_ALT) mods |= kModAlt;
  if (e.keysym.mod & KMOD_CTRL) mods |= kModCtrl;
  // Ctrl+C puts the screen's text on the clipboard; the program never sees it.
  if (CopiesScreenText(static_cast<char32_t>(e.keysym.sym), mods)) {
    if (!e.repeat) SDL_SetClipboardText(ScreenTextUtf8().c_str());
    return false;
  }
  // F11 switches between whole pixels and filling the window; the program
  // has no use for it.
  if (e.keysym.scancode == SDL_SCANCODE_F11) {
    if (!e.repeat) VideoToggleWholePixels();
    return false;
  }
  const KeyPress k = MapKeyPress(e.keysym.scancode, mods);
  if (k.full_screen) {
    if (!e.repeat) VideoToggleFullScreen();
    return false;
  }
  // An extended key goes in whole or not at all.
  if (k.count == 0 || KeysWaiting() + k.count > kKeyBufferSize) return false;
  for (int i = 0; i < k.count; ++i) QueueKey(k.bytes[i]);
  RecordKeys(k.bytes, k.count);
  return true;
}

bool Text(const char* text) {
  bool queued = false;
  for (char c : TextToCp437(text)) {
    const uint8_t byte = static_cast<uint8_t>(c);
    if (!QueueKey(byte)) continue;
    RecordKeys(&byte, 1);
    queued = true;
  }
  return queued;
}

}  // namespace

bool InputEvent(const SDL_Event& event, int64_t now_us) {
  switch (event.type) {
    case SDL_QUIT:
      throw FrontEndStop{};
    case SDL_KEYDOWN:
      return Key(event.key);
    case SDL_TEXTINPUT:
      return Text(event.text.text);
    case SDL_MOUSEMOTION:
      return PointerAt(event.motion.x, event.motion.y, now_us, false);
    case SDL_MOUSEBUTTONDOWN:
      return Button(event.button, true, now_us);
    case SDL_MOUSEBUTTONUP:
      return Button(event.button, false, now_us);
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          VideoRedraw();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST: {
          // A button let go elsewhere would never come back up.
          const bool held = PointerButtonsHeld() != 0;
          ReleaseButtons();
          return held;
        }
        default:
          break;
      }
      return false;
    default:
      return false;
  }
}

bool InputTick(int64_t now_us) {
  bool queued = false;
  if (g.move_waiting && now_us - g.last_move >= kMoveEveryUs) queued = QueueWaitingMove(now_us);
  if (PointerButtonsHeld() == 0) {
    g.repeat.Released();
  } else if (g.repeat.Take(now_us)) {
    PointerEvent ev = QueuePointerRepeat();
    Count(ev);
    queued = queued || ev.kind != kPointerNone;
  }
  return queued;
}

int64_t InputNextDue() {
  int64_t due = g.repeat.Due();
  if (g.move_waiting) due = std::min(due, g.last_move + kMoveEveryUs);
  return due;
}

int InputTakePointerEvents() {
  int n = g.pointer_events;
  g.pointer_events = 0;
  return n;
}

void InputWarpPointer(int x, int y) {
  // The program's own placing supersedes a move not yet told.
  g.move_waiting = false;
  if (!VideoHasFocus()) return;
  int wx, wy;
  VideoScreenToWindow(x, y, &wx, &wy);
  VideoWarp(wx, wy);
}
