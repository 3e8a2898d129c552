// The screen's place in the window: scale, centring, and the mapping of
// window coordinates to screen pixels and back.
#include <gtest/gtest.h>

#include <utility>

#include "platform/shared/view.h"

namespace {

// Tables of sizes and expected results pin down the window arithmetic for a 640 x 480 screen.
// FitScale and StartSize are given a desktop size, while CentredView and FitView turn a drawable
// size into a View. The mapping tests pass such a View, with the window and drawable sizes it
// belongs to, through ScreenToWindow and WindowToScreen. The View counts in drawable pixels and
// window points in window units, so both sizes go into each call. The tests share no state.
TEST(View, WindowScaleIsTheLargestWholeNumberThatFitsTheDesktop) {
  struct Case {
    int w, h, scale;
  };
  // Some height is held back: 2560 x 1440 gives 2, although 3 * 480 is exactly 1440. The scale
  // does not drop below 1, even at 320 x 200.
  const Case cases[] = {
      {1024, 768, 1}, {1366, 768, 1}, {1920, 1080, 2}, {1920, 1200, 2}, {2560, 1440, 2},
      {2560, 1600, 3}, {3840, 2160, 4}, {800, 528, 1}, {640, 480, 1},  {320, 200, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(FitScale(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST(View, AWindowTooSmallForTheDesktopStartsShrunkToFit) {
  struct Case {
    int w, h, win_w, win_h;
  };
  // The expected sizes leave 48 rows of the desktop free: 800 x 400 gives 400 - 48 = 352 rows and
  // 352 * 4 / 3 = 469 columns. 160 x 120 is the floor, even on a smaller desktop.
  const Case cases[] = {
      {1024, 768, 640, 480},  {1920, 1200, 1280, 960}, {640, 528, 640, 480},
      {640, 480, 576, 432},   {800, 400, 469, 352},    {100, 60, 160, 120},
  };
  for (const Case& c : cases) {
    int w = 0, h = 0;
    StartSize(c.w, c.h, &w, &h);
    EXPECT_EQ(w, c.win_w) << c.w << "x" << c.h;
    EXPECT_EQ(h, c.win_h) << c.w << "x" << c.h;
  }
}

TEST(View, ScreenIsCentredWithBordersAtTheLargestScaleThatFitsOrShrunkToFit) {
  struct Case {
    int w, h;
    // Filled by position: scale, left, top, w, h.
    View view;
  };
  // Odd margins round down: 1279 wide leaves 639 spare columns, so left is 319. A shrunk view
  // still reports scale 1, so its w and h must be used for its real size. An empty window gives a
  // 1 x 1 view, not a zero size.
  const Case cases[] = {
      {640, 480, {1, 0, 0, 640, 480}},       {1280, 960, {2, 0, 0, 1280, 960}},
      {1920, 1080, {2, 320, 60, 1280, 960}}, {700, 500, {1, 30, 10, 640, 480}},
      {1279, 2000, {1, 319, 760, 640, 480}}, {2560, 1440, {3, 320, 0, 1920, 1440}},
      // Smaller than the screen: all of it, shrunk to 4:3, centred.
      {320, 240, {1, 0, 0, 320, 240}},       {600, 400, {1, 33, 0, 533, 400}},
      {640, 479, {1, 1, 0, 638, 479}},       {300, 900, {1, 0, 337, 300, 225}},
      {0, 0, {1, 0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    const View v = CentredView(c.w, c.h);
    EXPECT_EQ(v.scale, c.view.scale) << c.w << "x" << c.h;
    EXPECT_EQ(v.left, c.view.left) << c.w << "x" << c.h;
    EXPECT_EQ(v.top, c.view.top) << c.w << "x" << c.h;
    EXPECT_EQ(v.w, c.view.w) << c.w << "x" << c.h;
    EXPECT_EQ(v.h, c.view.h) << c.w << "x" << c.h;
  }
}

TEST(View, OnAShrunkScreenEveryPixelOfTheWindowPointsIntoTheScreen) {
  struct Case {
    const char* name;
    int win_w, win_h, out_w, out_h;
  };
  const Case cases[] = {
      {"half", 320, 240, 320, 240},
      {"600 x 400", 600, 400, 600, 400},
      {"high density, half", 160, 120, 320, 240},
  };
  for (const Case& c : cases) {
    const View v = CentredView(c.out_w, c.out_h);
    // Stops here if the view is not shrunk, as the bounds below assume it is.
    ASSERT_LT(v.w, 640) << c.name;
    // The shrunk screen's corners are the screen's corner cells: the bottom
    // bar can be reached.
    int x, y, wx, wy;
    // Multiplying by win / out turns the view's drawable position into window units.
    WindowToScreen(v, c.win_w, c.win_h, c.out_w, c.out_h, v.left * c.win_w / c.out_w,
                   v.top * c.win_h / c.out_h, &x, &y);
    EXPECT_EQ(x, 0) << c.name;
    EXPECT_EQ(y, 0) << c.name;
    WindowToScreen(v, c.win_w, c.win_h, c.out_w, c.out_h, (v.left + v.w) * c.win_w / c.out_w - 1,
                   (v.top + v.h) * c.win_h / c.out_h - 1, &x, &y);
    // Compares 8-pixel cells, since a shrunk window's last pixel stands for several screen pixels
    // and need not give 639 exactly.
    EXPECT_EQ(x / 8, 79) << c.name;
    EXPECT_EQ(y / 8, 59) << c.name;
    // A screen pixel's window point maps back to it, or where it shares its
    // window pixel with others, to one of the next few.
    const int reach_x = 640 / v.w + 1, reach_y = 480 / v.h + 1;
    for (int p = 0; p < 480; p += 7) {
      ScreenToWindow(v, c.win_w, c.win_h, c.out_w, c.out_h, p * 4 / 3, p, &wx, &wy);
      WindowToScreen(v, c.win_w, c.win_h, c.out_w, c.out_h, wx, wy, &x, &y);
      // The way back may land past the pixel but not before it. At half size p = 7 asks for x = 9,
      // and 9 to 12 pass.
      EXPECT_GE(x, p * 4 / 3) << c.name;
      EXPECT_LE(x, p * 4 / 3 + reach_x * c.out_w / c.win_w) << c.name;
      EXPECT_GE(y, p) << c.name;
      EXPECT_LE(y, p + reach_y * c.out_h / c.win_h) << c.name;
    }
  }
}

TEST(View, WindowPointsMapToScreenPixelsAndBack) {
  struct Case {
    const char* name;
    int win_w, win_h, out_w, out_h;
  };
  const Case cases[] = {
      {"1x", 640, 480, 640, 480},
      {"2x with borders", 1400, 1000, 1400, 1000},
      {"3x full screen", 1920, 1440, 1920, 1440},
      {"high density, 2 pixels a unit", 960, 720, 1920, 1440},
  };
  const int points[][2] = {{0, 0}, {639, 479}, {1, 1}, {320, 240}, {17, 401}, {638, 0}};
  for (const Case& c : cases) {
    const View v = CentredView(c.out_w, c.out_h);
    for (const auto& p : points) {
      int wx, wy, x, y;
      // An exact return is possible because a screen pixel here is at least as wide as a window
      // unit: 3 drawable pixels against 2 in the high density case.
      ScreenToWindow(v, c.win_w, c.win_h, c.out_w, c.out_h, p[0], p[1], &wx, &wy);
      WindowToScreen(v, c.win_w, c.win_h, c.out_w, c.out_h, wx, wy, &x, &y);
      EXPECT_EQ(x, p[0]) << c.name;
      EXPECT_EQ(y, p[1]) << c.name;
    }
    // Every window point inside a screen pixel's square maps to that pixel.
    const int unit = c.out_w / c.win_w;
    const int x0 = v.left + 5 * v.scale, y0 = v.top + 7 * v.scale;  // drawable pixels
    // Rounds up to the first window point inside the square. At high density y0 = 21 and unit = 2
    // give wy = 11, drawable row 22 of 21 to 23.
    for (int wy = (y0 + unit - 1) / unit; wy * unit < y0 + v.scale; ++wy) {
      for (int wx = (x0 + unit - 1) / unit; wx * unit < x0 + v.scale; ++wx) {
        int x, y;
        WindowToScreen(v, c.win_w, c.win_h, c.out_w, c.out_h, wx, wy, &x, &y);
        EXPECT_EQ(x, 5) << c.name << " at " << wx;
        EXPECT_EQ(y, 7) << c.name << " at " << wy;
      }
    }
    // Points in the borders, even beyond the window, clamp to the edge.
    int x, y;
    WindowToScreen(v, c.win_w, c.win_h, c.out_w, c.out_h, -30, -1, &x, &y);
    EXPECT_EQ(x, 0) << c.name;
    EXPECT_EQ(y, 0) << c.name;
    WindowToScreen(v, c.win_w, c.win_h, c.out_w, c.out_h, c.win_w + 9, c.win_h - 1, &x, &y);
    EXPECT_EQ(x, 639) << c.name;
    EXPECT_EQ(y, 479) << c.name;
  }
}


TEST(View, FitModeFillsTheLargest43BoxAtAnyScale) {
  struct Case {
    int w, h;
    View view;
  };
  // Scale 0 marks an enlarged view that is no whole multiple; w and h then carry the size.
  const Case cases[] = {
      // A Chromebook's or laptop's full screen: 1024 x 768, scale 1.6.
      {1366, 768, {0, 171, 0, 1024, 768}},
      {1920, 1080, {0, 240, 0, 1440, 1080}},
      // Whole multiples are whole-number scales.
      {1280, 960, {2, 0, 0, 1280, 960}},
      {1300, 1000, {0, 0, 12, 1300, 975}},
      {640, 480, {1, 0, 0, 640, 480}},
      {2000, 1440, {3, 40, 0, 1920, 1440}},
      // Taller than 4:3: the width is filled.
      {768, 1024, {0, 0, 224, 768, 576}},
      // Smaller than the screen: shrunk, as in whole-pixel mode.
      {600, 400, {1, 33, 0, 533, 400}},
      {390, 788, {1, 0, 248, 390, 292}},
  };
  for (const Case& c : cases) {
    const View v = FitView(c.w, c.h);
    EXPECT_EQ(v.scale, c.view.scale) << c.w << "x" << c.h;
    EXPECT_EQ(v.left, c.view.left) << c.w << "x" << c.h;
    EXPECT_EQ(v.top, c.view.top) << c.w << "x" << c.h;
    EXPECT_EQ(v.w, c.view.w) << c.w << "x" << c.h;
    EXPECT_EQ(v.h, c.view.h) << c.w << "x" << c.h;
  }
}

TEST(View, BetweenWholeScalesWindowPointsMapToScreenPixelsAndBack) {
  for (const auto& [w, h] : {std::pair{1366, 768}, std::pair{1000, 800}, std::pair{2400, 1350}}) {
    const View v = FitView(w, h);
    // Makes sure the sizes really exercise the fractional path.
    ASSERT_EQ(v.scale, 0) << w;
    for (int x = 0; x < 640; x += 13) {
      for (int y = 0; y < 480; y += 11) {
        int wx, wy, sx, sy;
        // At 1366 x 768 screen column 13 starts 13 * 1.6 = 20.8 pixels into the view, so pixel 21
        // is the first wholly inside it.
        ScreenToWindow(v, w, h, w, h, x, y, &wx, &wy);
        WindowToScreen(v, w, h, w, h, wx, wy, &sx, &sy);
        EXPECT_EQ(sx, x) << w << " at " << x << "," << y;
        EXPECT_EQ(sy, y) << w << " at " << x << "," << y;
      }
    }
    // The screen's corners are its corner pixels; the borders clamp.
    int x, y;
    WindowToScreen(v, w, h, w, h, v.left, v.top, &x, &y);
    EXPECT_EQ(x + y, 0) << w;
    WindowToScreen(v, w, h, w, h, v.left + v.w - 1, v.top + v.h - 1, &x, &y);
    EXPECT_EQ(x, 639) << w;
    EXPECT_EQ(y, 479) << w;
    // Each axis clamps on its own: left of the view gives 0 while below it gives 479.
    WindowToScreen(v, w, h, w, h, v.left - 5, v.top + v.h + 5, &x, &y);
    EXPECT_EQ(x, 0) << w;
    EXPECT_EQ(y, 479) << w;
  }
}

}  // namespace
