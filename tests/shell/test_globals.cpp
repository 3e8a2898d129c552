// The globals that start-up leaves: metrics, palette exchange, pointer,
// flags, the sine table and the fill patterns.
#include <gtest/gtest.h>

#include <bitset>
#include <cmath>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/replay/headless.h"
#include "platform/screen.h"
#include "shell/shell.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/text.h"

namespace {

// The headless platform is started before InitDisplay, so the tests read the globals as start-up
// leaves them for this pointer setting.
void StartUp(bool pointer) {
  HeadlessOptions options;
  options.pointer = pointer;
  HeadlessStart(options);
  InitDisplay();
}

TEST(StartUpGlobals, MetricsPaletteAndFlags) {
  StartUp(true);
  EXPECT_EQ(MaxX, 639);
  EXPECT_EQ(MaxY, 479);
  EXPECT_EQ(ScreenW, 640);
  EXPECT_EQ(ScreenH, 480);
  EXPECT_EQ(CellW, 8);
  EXPECT_EQ(CellH, 8);
  Rgb palette[16];
  ScreenPalette(palette);
  // One sum covers all three channels: 765 needs 255 in each, and 0 needs each one empty.
  EXPECT_EQ(palette[0].r + palette[0].g + palette[0].b, 3 * 255) << "entry 0 shows white";
  EXPECT_EQ(palette[15].r + palette[15].g + palette[15].b, 0) << "entry 15 shows black";
  // Entries 0 and 15 trade colours, so only 1 to 14 must still map to themselves.
  for (int entry = 1; entry < 15; ++entry) EXPECT_EQ(getpalette(entry), entry);
  EXPECT_TRUE(MouseOn);
  EXPECT_EQ(PointerCursorLevel(), 0) << "start-up shows the pointer";
  EXPECT_TRUE(KeypadDigits);
  EXPECT_TRUE(SoundOn);
  EXPECT_EQ(CharGap, 1);
  EXPECT_EQ(BodyFont, 2);
  EXPECT_EQ(BodySize, 6);
  textsettingstype text;
  gettextsettings(&text);
  EXPECT_EQ(text.horiz, LEFT_TEXT);
  EXPECT_EQ(text.vert, TOP_TEXT);
}

TEST(StartUpGlobals, NoPointerDriverLeavesMouseOff) {
  StartUp(false);
  EXPECT_FALSE(MouseOn);
}

TEST(StartUpGlobals, CursorCounterNestsAndNeverRisesAboveVisible) {
  StartUp(true);
  PointerShow();
  EXPECT_EQ(PointerCursorLevel(), 0) << "a show while visible changes nothing";
  // Had the extra show above been counted, one show after these two hides would already bring the
  // level back to 0.
  PointerHide();
  PointerHide();
  PointerShow();
  EXPECT_LT(PointerCursorLevel(), 0) << "two hides take two shows";
  PointerShow();
  EXPECT_EQ(PointerCursorLevel(), 0);
}

TEST(SineTable, ComputedValuesAndExactMirrors) {
  BuildSinTable();
  EXPECT_DOUBLE_EQ(SinTable[30], 0.5);
  EXPECT_EQ(SinTable[90], 1.0);
  EXPECT_EQ(SinTable[450], 1.0);
  EXPECT_EQ(SinTable[270], -1.0);
  for (int zero : {0, 180, 360, 540, 720}) {
    EXPECT_EQ(SinTable[zero], 0.0) << zero;
    // -0.0 compares equal to 0.0, so the sign bit needs its own check.
    EXPECT_FALSE(std::signbit(SinTable[zero])) << "no negative zero at " << zero;
  }
  // The first quadrant fixes the other three: d = 30 checks 150, 210 and 330.
  for (int d = 0; d <= 90; ++d) {
    EXPECT_EQ(SinTable[180 - d], SinTable[d]) << d;
    EXPECT_EQ(SinTable[180 + d], -SinTable[d]) << d;
    EXPECT_EQ(SinTable[360 - d], -SinTable[d]) << d;
  }
  // The second turn must repeat the first exactly, up to index 720; std::sin gets a tolerance
  // because M_PI is rounded.
  for (int d = 0; d <= 360; ++d) {
    EXPECT_EQ(SinTable[d + 360], SinTable[d]) << d;
    EXPECT_NEAR(SinTable[d], std::sin(d * M_PI / 180.0), 1e-12) << d;
  }
}

TEST(FillPatternTable, DensityRisesByEightPixels) {
  // Of 64 pixels, pattern 1 sets 8 and pattern 7 sets 56.
  for (int k = 1; k <= 7; ++k) {
    int set = 0;
    for (int row = 0; row < 8; ++row) set += static_cast<int>(std::bitset<8>(FillPatterns[k][row]).count());
    EXPECT_EQ(set, 8 * k) << "pattern " << k;
  }
}

}  // namespace
