// The screen's place in the window.
#include "platform/shared/view.h"

#include <algorithm>

#include "platform/screen.h"

namespace {

// Division rounding toward minus infinity (window coordinates left of or
// above the screen are negative).
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

int CeilDiv(int a, int b) { return -FloorDiv(-a, b); }

// The largest 4:3 size within w x h (each side at least 1).
void Fit43(int w, int h, int* fw, int* fh) {
  w = std::max(w, 1);
  h = std::max(h, 1);
  if (w * kScreenHeight <= h * kScreenWidth) {
    *fw = w;
    *fh = std::max(1, w * kScreenHeight / kScreenWidth);
  } else {
    *fh = h;
    *fw = std::max(1, h * kScreenWidth / kScreenHeight);
  }
}

}  // namespace

int FitScale(int w, int h) {
  return std::max(1, std::min(w / kScreenWidth, (h - kTitleBarRoom) / kScreenHeight));
}

void StartSize(int w, int h, int* win_w, int* win_h) {
  const int room_h = h - kTitleBarRoom;
  if (w >= kScreenWidth && room_h >= kScreenHeight) {
    const int scale = FitScale(w, h);
    *win_w = kScreenWidth * scale;
    *win_h = kScreenHeight * scale;
    return;
  }
  Fit43(w, room_h, win_w, win_h);
  *win_w = std::max(*win_w, kMinWindowW);
  *win_h = std::max(*win_h, kMinWindowH);
}

View CentredView(int w, int h) {
  View v;
  if (w >= kScreenWidth && h >= kScreenHeight) {
    v.scale = std::min(w / kScreenWidth, h / kScreenHeight);
    v.w = kScreenWidth * v.scale;
    v.h = kScreenHeight * v.scale;
  } else {
    // Below one screen pixel per drawable pixel the whole screen still
    // shows, shrunk: a cropped screen would hide its bottom bar.
    Fit43(w, h, &v.w, &v.h);
  }
  v.left = (w - v.w) / 2;
  v.top = (h - v.h) / 2;
  return v;
}

View FitView(int w, int h) {
  if (w < kScreenWidth || h < kScreenHeight) return CentredView(w, h);
  View v;
  Fit43(w, h, &v.w, &v.h);
  // A box of whole multiples of the screen is that whole-number scale.
  const int whole = std::min(v.w / kScreenWidth, v.h / kScreenHeight);
  if (v.w == kScreenWidth * whole && v.h == kScreenHeight * whole) {
    v.scale = whole;
  } else {
    v.scale = 0;
  }
  v.left = (w - v.w) / 2;
  v.top = (h - v.h) / 2;
  return v;
}

void WindowToScreen(const View& view, int win_w, int win_h, int out_w, int out_h, int wx, int wy,
                    int* x, int* y) {
  const int ox = win_w > 0 ? FloorDiv(wx * out_w, win_w) : wx;
  const int oy = win_h > 0 ? FloorDiv(wy * out_h, win_h) : wy;
  if (view.w >= kScreenWidth) {
    // The screen pixel under the drawable pixel's centre: between
    // whole-number scales a screen pixel spans a fraction of drawable
    // pixels, and the one it covers most is its own.
    *x = std::clamp(FloorDiv((2 * (ox - view.left) + 1) * kScreenWidth, 2 * view.w), 0, kScreenWidth - 1);
    *y = std::clamp(FloorDiv((2 * (oy - view.top) + 1) * kScreenHeight, 2 * view.h), 0, kScreenHeight - 1);
    return;
  }
  *x = std::clamp(FloorDiv((ox - view.left) * kScreenWidth, std::max(view.w, 1)), 0, kScreenWidth - 1);
  *y = std::clamp(FloorDiv((oy - view.top) * kScreenHeight, std::max(view.h, 1)), 0, kScreenHeight - 1);
}

void ScreenToWindow(const View& view, int win_w, int win_h, int out_w, int out_h, int x, int y,
                    int* wx, int* wy) {
  if (view.w >= kScreenWidth) {
    // The middle of the pixel's span (of its square at a whole-number scale).
    const int ox = view.left + (2 * x + 1) * view.w / (2 * kScreenWidth);
    const int oy = view.top + (2 * y + 1) * view.h / (2 * kScreenHeight);
    *wx = out_w > 0 ? ox * win_w / out_w : ox;
    *wy = out_h > 0 ? oy * win_h / out_h : oy;
    return;
  }
  // The first drawable pixel whose screen pixel is x or later, and the
  // first window point within it (rounding up to window units).
  const int ox = view.left + std::min(CeilDiv(x * view.w, kScreenWidth), view.w - 1);
  const int oy = view.top + std::min(CeilDiv(y * view.h, kScreenHeight), view.h - 1);
  *wx = out_w > 0 ? CeilDiv(ox * win_w, out_w) : ox;
  *wy = out_h > 0 ? CeilDiv(oy * win_h, out_h) : oy;
}
