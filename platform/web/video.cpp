// The canvas: the box that changed is painted at the browser's next
// animation frame (a hidden tab gets none and so paints nothing). The
// screen fills the largest 4:3 box of its area, sharply: the canvas holds
// each screen pixel as a k x k square of its own pixels (k the smallest
// whole number at or above the scale in device pixels) and the browser
// smooths that down to the box, so that pixels stay square and even. In
// whole-pixel mode, or where the box is a whole multiple of the screen,
// the canvas is shown at exactly its pixels, on whole device pixels.
#include "platform/web/video.h"

#include <emscripten/em_js.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/screen.h"
#include "platform/shared/frame.h"
#include "platform/shared/view.h"

EM_JS(void, lumaris_paint, (const void* rgba, int x, int y, int w, int h),
      { Lumaris.paint(HEAPU8, rgba, x, y, w, h); });
EM_JS(int, lumaris_place, (double left, double top, double width, double height, int k, int sharp),
      { return Lumaris.place(left, top, width, height, k, sharp != 0) ? 1 : 0; });
EM_JS(int, lumaris_whole_pixels, (), { return Lumaris.wholePixels(); });
EM_JS(void, lumaris_show_screen, (int shown), { Lumaris.showScreen(shown != 0); });
EM_JS(void, lumaris_cursor, (int visible), { Lumaris.cursor(visible != 0); });
EM_JS(void, lumaris_full_screen, (), { Lumaris.fullScreen(); });

namespace {

constexpr const char* kView = "#view";  // the black area the canvas sits in

struct Video {
  bool active = false;            // between enter and leave graphics
  bool pending = false;           // the framebuffer changed since the last paint
  bool full = true;               // the whole canvas is to be painted
  bool frame_asked = false;       // an animation frame is on its way
  int64_t changes = 0;
  std::vector<uint8_t> shown;     // the screen as the canvas shows it
  Rgb shown_palette[16] = {};
  std::vector<uint32_t> rgba;     // the canvas's pixels, R G B A bytes
  // The stage in CSS pixels and in device pixels, and the screen's place on it.
  double css_w = kScreenWidth, css_h = kScreenHeight;
  int dev_w = kScreenWidth, dev_h = kScreenHeight;
  View view;
  bool want_cursor = true;
  int cursor_applied = -1;
  bool unseen = false;
};

Video g;

void Paint() {
  Rgb palette[16];
  ScreenPalette(palette);
  const bool full = g.full || std::memcmp(palette, g.shown_palette, sizeof palette) != 0;
  Box box{0, 0, kScreenWidth, kScreenHeight};
  if (!full && !ChangedBox(ScreenPixels(), g.shown.data(), &box)) return;
  uint32_t colours[16];
  for (int i = 0; i < 16; ++i) {
    colours[i] = 0xFF000000u | (uint32_t{palette[i].b} << 16) | (uint32_t{palette[i].g} << 8) | palette[i].r;
  }
  ScaleInto(ScreenPixels(), colours, box, 1, 0, 0, g.rgba.data(), kScreenWidth, kScreenHeight,
            kScreenWidth * 4);
  lumaris_paint(g.rgba.data(), box.x, box.y, box.w, box.h);
  std::memcpy(g.shown.data(), ScreenPixels(), g.shown.size());
  std::memcpy(g.shown_palette, palette, sizeof palette);
  g.full = false;
}

EM_BOOL OnFrame(double, void*) {
  g.frame_asked = false;
  if (g.active && g.pending && !g.unseen) {
    g.pending = false;
    Paint();
  }
  return EM_FALSE;
}

void AskFrame() {
  if (g.frame_asked) return;
  g.frame_asked = true;
  emscripten_request_animation_frame(OnFrame, nullptr);
}

// Places the canvas for the stage's present size and the display's pixel density.
void Place() {
  double w = 0, h = 0;
  if (emscripten_get_element_css_size(kView, &w, &h) != EMSCRIPTEN_RESULT_SUCCESS || w <= 0 || h <= 0) {
    w = kScreenWidth;
    h = kScreenHeight;
  }
  const double ratio = emscripten_get_device_pixel_ratio() > 0 ? emscripten_get_device_pixel_ratio() : 1;
  g.css_w = w;
  g.css_h = h;
  g.dev_w = static_cast<int>(std::lround(w * ratio));
  g.dev_h = static_cast<int>(std::lround(h * ratio));
  g.view = lumaris_whole_pixels() ? CentredView(g.dev_w, g.dev_h) : FitView(g.dev_w, g.dev_h);
  // Below one device pixel per screen pixel the browser shrinks the canvas
  // smoothly; at a whole-number scale it shows the canvas's own pixels;
  // between, the canvas holds the next whole scale up and is smoothed down.
  const bool shrunk = g.view.w < kScreenWidth;
  const int k = shrunk ? 1 : g.view.scale > 0 ? g.view.scale : (g.view.w + kScreenWidth - 1) / kScreenWidth;
  const bool sharp = !shrunk && g.view.scale > 0;
  if (lumaris_place(g.view.left / ratio, g.view.top / ratio, g.view.w / ratio, g.view.h / ratio, k, sharp ? 1 : 0)) {
    // New pixels: all of the screen goes on them at the next frame.
    g.full = true;
    g.pending = true;
    if (g.active) AskFrame();
  }
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
  Place();
  return EM_FALSE;
}

}  // namespace

void VideoStart() {
  g.shown.assign(kScreenWidth * kScreenHeight, 0);
  g.rgba.assign(kScreenWidth * kScreenHeight, 0xFF000000u);
  Place();
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnResize);
}

void VideoEnterGraphics() {
  g.active = true;
  g.full = true;
  g.pending = true;
  if (!g.unseen) lumaris_show_screen(1);
}

void VideoSetUnseen(bool unseen) {
  g.unseen = unseen;
  if (unseen || !g.active) return;
  lumaris_show_screen(1);
  g.full = true;
  g.pending = true;
  AskFrame();
}

void VideoLeaveGraphics() {
  if (!g.active) return;
  g.active = false;
  if (!g.unseen) lumaris_show_screen(0);
}

void VideoNote() {
  if (!g.active || g.unseen) return;
  const int want = g.want_cursor ? 1 : 0;
  if (want != g.cursor_applied) {
    lumaris_cursor(want);
    g.cursor_applied = want;
  }
  if (TakeScreenChanged()) {
    g.pending = true;
    ++g.changes;
  }
  if (g.pending) AskFrame();
}

int64_t VideoChanges() { return g.changes; }

void VideoShowCursor(bool visible) { g.want_cursor = visible; }

void VideoPageToScreen(int px, int py, int* x, int* y) {
  WindowToScreen(g.view, static_cast<int>(std::lround(g.css_w)), static_cast<int>(std::lround(g.css_h)),
                 g.dev_w, g.dev_h, px, py, x, y);
}

bool VideoOnScreen(int px, int py) {
  const int cw = static_cast<int>(std::lround(g.css_w)), ch = static_cast<int>(std::lround(g.css_h));
  if (cw <= 0 || ch <= 0) return false;
  const int ox = px * g.dev_w / cw, oy = py * g.dev_h / ch;
  return ox >= g.view.left && ox < g.view.left + g.view.w && oy >= g.view.top && oy < g.view.top + g.view.h;
}

// The page toggles it, catching a refusal (emscripten's request leaves the
// browser's promise unhandled, an error of the page when it is refused).
void VideoToggleFullScreen() { lumaris_full_screen(); }
