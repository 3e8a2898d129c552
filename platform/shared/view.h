// Where the 640 x 480 screen sits in the window: a whole-number scale with
// square pixels, centred, black borders around it. Free of the window
// library so that it can be tested alone.
#pragma once

struct View {
  int scale = 1;         // drawable pixels per screen pixel
  int left = 0, top = 0;  // the screen's top-left corner in drawable pixels
};

// Room above the usable desktop height kept for the window's title bar.
inline constexpr int kTitleBarRoom = 48;

// The largest whole-number scale (at least 1) at which a 640 x 480 window
// fits a desktop area of w x h.
int FitScale(int w, int h);

// The screen in a drawable of w x h pixels: the largest scale that fits
// (at least 1), centred.
View CentredView(int w, int h);

// Window coordinates (wx, wy) to a screen pixel, clamped to the screen. The
// window measures win_w x win_h in its own units and out_w x out_h drawable
// pixels (they differ on high-density displays).
void WindowToScreen(const View& view, int win_w, int win_h, int out_w, int out_h, int wx, int wy,
                    int* x, int* y);

// The window coordinates of the middle of screen pixel (x, y).
void ScreenToWindow(const View& view, int win_w, int win_h, int out_w, int out_h, int x, int y,
                    int* wx, int* wy);
