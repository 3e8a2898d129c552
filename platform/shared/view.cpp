// The screen's place in the window.
#include "platform/shared/view.h"

#include <algorithm>

#include "platform/screen.h"

namespace {

// Division rounding toward minus infinity (window coordinates left of or
// above the screen are negative).
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

int FitScale(int w, int h) {
  return std::max(1, std::min(w / kScreenWidth, (h - kTitleBarRoom) / kScreenHeight));
}

View CentredView(int w, int h) {
  View v;
  v.scale = std::max(1, std::min(w / kScreenWidth, h / kScreenHeight));
  v.left = (w - kScreenWidth * v.scale) / 2;
  v.top = (h - kScreenHeight * v.scale) / 2;
  return v;
}

void WindowToScreen(const View& view, int win_w, int win_h, int out_w, int out_h, int wx, int wy,
                    int* x, int* y) {
  const int ox = win_w > 0 ? FloorDiv(wx * out_w, win_w) : wx;
  const int oy = win_h > 0 ? FloorDiv(wy * out_h, win_h) : wy;
  *x = std::clamp(FloorDiv(ox - view.left, view.scale), 0, kScreenWidth - 1);
  *y = std::clamp(FloorDiv(oy - view.top, view.scale), 0, kScreenHeight - 1);
}

void ScreenToWindow(const View& view, int win_w, int win_h, int out_w, int out_h, int x, int y,
                    int* wx, int* wy) {
  const int ox = view.left + x * view.scale + view.scale / 2;
  const int oy = view.top + y * view.scale + view.scale / 2;
  *wx = out_w > 0 ? ox * win_w / out_w : ox;
  *wy = out_h > 0 ? oy * win_h / out_h : oy;
}
