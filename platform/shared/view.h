// Where the 640 x 480 screen sits in the window, centred on black: filling
// the largest 4:3 box that fits (any size, the screen's pixels scaled sharply
// by SharpScaleInto), or at the largest whole-number scale with square
// pixels; in a drawable smaller than the screen, shrunk to the largest 4:3
// size that fits. Free of the window library so that it can be tested alone.
#pragma once

struct View {
  int scale = 1;          // drawable pixels per screen pixel: 1 when shrunk, 0 between whole numbers
  int left = 0, top = 0;  // the screen's top-left corner in drawable pixels
  int w = 640, h = 480;   // the screen's size in drawable pixels; below 640 x 480 it is shrunk
};

// Room above the usable desktop height kept for the window's title bar.
inline constexpr int kTitleBarRoom = 48;
// The smallest window: a quarter of the screen's width and height.
inline constexpr int kMinWindowW = 160, kMinWindowH = 120;

// The largest whole-number scale (at least 1) at which a 640 x 480 window
// fits a desktop area of w x h.
int FitScale(int w, int h);

// The window's size at start on a desktop area of w x h: 640 x 480 at
// FitScale, or where even that does not fit, the largest 4:3 size that does
// (at least kMinWindowW x kMinWindowH).
void StartSize(int w, int h, int* win_w, int* win_h);

// The screen in a drawable of w x h pixels: the largest whole-number scale
// that fits, centred; where 1 does not fit, shrunk to the largest 4:3 size
// that does, centred.
View CentredView(int w, int h);

// The screen in a drawable of w x h pixels, filling the largest 4:3 box
// that fits, centred: at a whole-number scale when the box is a multiple of
// 640 x 480, between whole numbers otherwise; where 640 x 480 does not fit,
// shrunk as CentredView shrinks it.
View FitView(int w, int h);

// Window coordinates (wx, wy) to a screen pixel, clamped to the screen. The
// window measures win_w x win_h in its own units and out_w x out_h drawable
// pixels (they differ on high-density displays).
void WindowToScreen(const View& view, int win_w, int win_h, int out_w, int out_h, int wx, int wy,
                    int* x, int* y);

// The window coordinates of screen pixel (x, y): the middle of its square
// (of its span, between whole-number scales);
// on a shrunk screen, where several screen pixels share a window point, the
// first point that maps to that pixel or to a later one.
void ScreenToWindow(const View& view, int win_w, int win_h, int out_w, int out_h, int x, int y,
                    int* wx, int* wy);
