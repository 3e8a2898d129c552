// The page's events into keys and pointer events. Keys come from the whole
// window (the page has nothing else to type into); presses from the
// canvas, moves and releases from the whole window, so that a release
// outside the canvas still arrives.
#include "platform/web/input.h"

#include <emscripten/em_js.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "platform/frontend.h"
#include "platform/shared/keymap.h"
#include "platform/shared/pointer_repeat.h"
#include "platform/web/video.h"
#include "platform/web/web.h"

namespace {

constexpr const char* kCanvas = "#screen";
constexpr const char* kView = "#view";  // the screen and the black border around it

struct Input {
  PointerRepeat repeat;
  int pointer_events = 0;
  long touch_id = -1;  // the finger that acts as the left button, or -1
};

Input g;

void Count(const PointerEvent& ev) {
  if (ev.kind != kPointerNone) ++g.pointer_events;
  WebRecordPointer(ev);
}

// The pointer is at page point (px, py): one move event when that changes
// the driver's position.
bool PointerAt(long px, long py) {
  int x, y;
  VideoPageToScreen(static_cast<int>(px), static_cast<int>(py), &x, &y);
  int top, bottom, now_x, now_y;
  PointerRangeY(&top, &bottom);
  PointerPosition(&now_x, &now_y);
  if (x == now_x && std::clamp(y, top, bottom) == now_y) return false;
  const PointerEvent ev = QueuePointerMove(x, y);
  Count(ev);
  return ev.kind != kPointerNone;
}

// A button goes down or up; a finger's press (`touch`) waits longer for its
// first repeat.
bool Button(int button, bool down, bool touch = false) {
  const PointerEvent ev = QueuePointerButton(button, down);
  Count(ev);
  if (down) g.repeat.Pressed(WebNowUs(), touch ? kTouchRepeatDelayUs : kRepeatDelayUs);
  if (PointerButtonsHeld() == 0) g.repeat.Released();
  return ev.kind != kPointerNone;
}

void Arrived(bool queued) {
  if (queued) WebInputArrived(false);
}

EM_JS(int, lumaris_key_for_page, (const char* key), { return Lumaris.keyForPage(UTF8ToString(key)) ? 1 : 0; });

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* e, void*) {
  // Enter or Space on a control of the page's bar presses it.
  if (lumaris_key_for_page(e->key)) return EM_FALSE;
  const int mods = (e->altKey ? kModAlt : 0) | (e->ctrlKey ? kModCtrl : 0) | (e->metaKey ? kModMeta : 0);
  // Ctrl+C puts the screen's text on the clipboard; the program never sees it.
  const bool one_char = e->key[0] != '\0' && e->key[1] == '\0';
  if (one_char && CopiesScreenText(static_cast<unsigned char>(e->key[0]), mods)) {
    if (!e->repeat) WebCopyScreenText();
    return EM_TRUE;
  }
  const KeyPress k = MapDomKey(e->code, e->key, mods);
  if (k.full_screen) {
    if (!e->repeat) VideoToggleFullScreen();
    return EM_TRUE;
  }
  // Keys the tutorial has no use for stay with the browser.
  if (k.count == 0) return EM_FALSE;
  // An extended key goes in whole or not at all.
  if (KeysWaiting() + k.count <= kKeyBufferSize) {
    for (int i = 0; i < k.count; ++i) QueueKey(k.bytes[i]);
    WebRecordKeys(k.bytes, k.count);
    WebInputArrived(true);
  }
  return EM_TRUE;
}

int ButtonOf(unsigned short dom_button) { return dom_button == 0 ? 1 : dom_button == 2 ? 2 : 0; }

EM_BOOL OnMouseDown(int, const EmscriptenMouseEvent* e, void*) {
  const int button = ButtonOf(e->button);
  if (button == 0) return EM_FALSE;
  // A press is told where it happens.
  bool queued = PointerAt(e->clientX, e->clientY);
  queued = Button(button, true) || queued;
  Arrived(queued);
  return EM_TRUE;
}

EM_BOOL OnMouseUp(int, const EmscriptenMouseEvent* e, void*) {
  const int button = ButtonOf(e->button);
  if (button == 0 || (PointerButtonsHeld() & button) == 0) return EM_FALSE;
  bool queued = PointerAt(e->clientX, e->clientY);
  queued = Button(button, false) || queued;
  Arrived(queued);
  return EM_FALSE;
}

EM_BOOL OnMouseMove(int, const EmscriptenMouseEvent* e, void*) {
  // Over the black border the pointer is nowhere, unless a button is held.
  if (PointerButtonsHeld() == 0 && !VideoOnScreen(e->clientX, e->clientY)) return EM_FALSE;
  Arrived(PointerAt(e->clientX, e->clientY));
  return EM_FALSE;
}

EM_BOOL OnDoubleClick(int, const EmscriptenMouseEvent* e, void*) {
  // A double-click on the black border toggles full screen.
  if (!VideoOnScreen(e->clientX, e->clientY)) VideoToggleFullScreen();
  return EM_FALSE;
}

// The finger of this touch event that acts as the button, or null.
const EmscriptenTouchPoint* OurTouch(const EmscriptenTouchEvent* e) {
  for (int i = 0; i < e->numTouches; ++i) {
    if (e->touches[i].isChanged && e->touches[i].identifier == g.touch_id) return &e->touches[i];
  }
  return nullptr;
}

EM_BOOL OnTouchStart(int, const EmscriptenTouchEvent* e, void*) {
  // A finger on the screen is the left button; a second finger does nothing.
  if (g.touch_id < 0) {
    for (int i = 0; i < e->numTouches; ++i) {
      if (!e->touches[i].isChanged) continue;
      g.touch_id = e->touches[i].identifier;
      bool queued = PointerAt(e->touches[i].clientX, e->touches[i].clientY);
      queued = Button(1, true, true) || queued;
      Arrived(queued);
      break;
    }
  }
  // No scrolling, zooming or imitated mouse events over the screen: the
  // page cancels the touch events that may be cancelled (page.js).
  return EM_FALSE;
}

EM_BOOL OnTouchMove(int, const EmscriptenTouchEvent* e, void*) {
  if (const EmscriptenTouchPoint* t = OurTouch(e)) Arrived(PointerAt(t->clientX, t->clientY));
  return EM_FALSE;
}

EM_BOOL OnTouchEnd(int, const EmscriptenTouchEvent* e, void*) {
  if (const EmscriptenTouchPoint* t = OurTouch(e)) {
    g.touch_id = -1;
    bool queued = PointerAt(t->clientX, t->clientY);
    if (PointerButtonsHeld() & 1) queued = Button(1, false) || queued;
    Arrived(queued);
  }
  return EM_FALSE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void*) {
  // A button let go while the page has no focus would never come back up.
  const int held = PointerButtonsHeld();
  bool queued = false;
  if (held & 1) queued = Button(1, false) || queued;
  if (held & 2) queued = Button(2, false) || queued;
  g.touch_id = -1;
  g.repeat.Released();
  Arrived(queued);
  return EM_FALSE;
}

}  // namespace

void InputStart() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnKeyDown);
  emscripten_set_mousedown_callback(kCanvas, nullptr, EM_FALSE, OnMouseDown);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnMouseUp);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnMouseMove);
  emscripten_set_dblclick_callback(kView, nullptr, EM_FALSE, OnDoubleClick);
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, OnTouchStart);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, OnTouchMove);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, OnTouchEnd);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, OnTouchEnd);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnBlur);
}

bool InputTick(int64_t now_us) {
  if (PointerButtonsHeld() == 0) {
    g.repeat.Released();
    return false;
  }
  if (!g.repeat.Take(now_us)) return false;
  const PointerEvent ev = QueuePointerRepeat();
  Count(ev);
  return ev.kind != kPointerNone;
}

int64_t InputNextDue() { return g.repeat.Due(); }

int InputTakePointerEvents() {
  const int n = g.pointer_events;
  g.pointer_events = 0;
  return n;
}
