// Figures and images of the graphics layer: line styles and thickness, write
// modes, arcs, flood fill, bars, filled ellipses, screen images, clipping and
// the conversion of a frame for display.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/screen.h"

namespace {

constexpr int kW = kScreenWidth;
constexpr int kH = kScreenHeight;
using Screen = std::vector<uint8_t>;

// Copies the whole screen, one byte per pixel and row after row, so that later drawing leaves the
// copy as it was and two moments can be compared.
Screen Snapshot() { return Screen(ScreenPixels(), ScreenPixels() + kW * kH); }

int CountColour(const Screen& screen, int colour) {
  return static_cast<int>(std::count(screen.begin(), screen.end(), colour));
}

// There is no bounds check, so x must lie in 0 to kW - 1 and y in 0 to kH - 1; the callers loop
// over the screen or stay within the area they saved.
int At(const Screen& s, int x, int y) { return s[y * kW + x]; }

// A background in which every pixel differs from its neighbours, so that an
// XOR figure drawn over it shows and a wrong restore cannot hide.
void PaintBackground() {
  // Writes the pixel bytes directly, so the current colour, write mode and fill pattern have no
  // effect. One step right adds 7 and one step down adds 3 modulo 16: (0,0) holds 0, (1,0) holds 7
  // and (0,1) holds 3, so direct neighbours are never equal.
  uint8_t* p = ScreenPixelsMutable();
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) p[y * kW + x] = static_cast<uint8_t>((x * 7 + y * 3) % 16);
  }
}

int CountNonZero() {
  const uint8_t* p = ScreenPixels();
  return static_cast<int>(std::count_if(p, p + kW * kH, [](uint8_t v) { return v != 0; }));
}

// Tells whether a fill pattern paints pixel (x, y). The pattern is tied to the screen and not to
// the figure: row y & 7 picks the byte and the highest bit is the leftmost pixel. With kChecker,
// (0,0) tests 0xAA against 0x80 and is set, while (1,0) tests it against 0x40 and is not.
bool PatternBit(const uint8_t pattern[8], int x, int y) {
  return (pattern[y & 7] & (0x80 >> (x & 7))) != 0;
}

constexpr uint8_t kChecker[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
constexpr uint8_t kDense[8] = {0xBF, 0xFD, 0x7F, 0xF7, 0xFE, 0xDF, 0xFD, 0xEF};

// Starts each test from the reset state: an empty screen, copy mode and thin solid lines. Tests
// that loop over cases call ResetGraphicsState again themselves, because SetUp runs once per test
// and not once per case.
class Graphics : public ::testing::Test {
 protected:
  void SetUp() override { ResetGraphicsState(); }
};

// ---- line styles and thickness ----

TEST_F(Graphics, LineStylesRepeatTheirPatternAcrossEveryThickness) {
  // Walks along each line from its first end point, because the pattern is expected to start there
  // whichever way the line runs. At each step it counts the lit pixels across the line, so a gap
  // must be empty over the full thickness.
  struct Style {
    int style, on, period;  // pixels lit, then the length of one repeat
  };
  const Style styles[] = {{SOLID_LINE, 16, 16}, {DOTTED_LINE, 2, 4}, {DASHED_LINE, 5, 8}};
  struct Direction {
    int x1, y1, x2, y2;
    bool horizontal;
  };
  // 48 pixels long around row or column 100, drawn from either end.
  const Direction directions[] = {
      {20, 100, 67, 100, true}, {67, 100, 20, 100, true},
      {100, 20, 100, 67, false}, {100, 67, 100, 20, false}};
  for (const Style& st : styles) {
    for (int thickness = 1; thickness <= 3; ++thickness) {
      for (const Direction& d : directions) {
        ResetGraphicsState();
        setcolor(4);
        setlinestyle(st.style, 0, thickness);
        line(d.x1, d.y1, d.x2, d.y2);
        SCOPED_TRACE("style " + std::to_string(st.style) + " thickness " +
                     std::to_string(thickness) + " from " + std::to_string(d.x1) + "," +
                     std::to_string(d.y1));
        const int from = d.horizontal ? d.x1 : d.y1;
        const int step = (d.horizontal ? d.x2 : d.y2) > from ? 1 : -1;
        for (int k = 0; k < 48; ++k) {
          const int along = from + step * k;
          // For a dotted line steps 0 and 1 are lit and 2 and 3 are dark; for a dashed line steps
          // 0 to 4 are lit and 5 to 7 are dark, and then the pattern repeats.
          const bool lit = k % st.period < st.on;
          int count = 0;
          // Looks five pixels to either side, well beyond the widest stroke, so that a stray pixel
          // next to the line is counted too.
          for (int across = 95; across <= 105; ++across) {
            const int c = d.horizontal ? getpixel(along, across) : getpixel(across, along);
            if (c == 0) continue;
            EXPECT_EQ(c, 4);
            EXPECT_LE(std::abs(across - 100), 1);
            ++count;
          }
          EXPECT_EQ(count, lit ? thickness : 0) << "step " << k;
          if (lit) {
            EXPECT_EQ(d.horizontal ? getpixel(along, 100) : getpixel(100, along), 4) << "step " << k;
          }
        }
      }
    }
  }
}

// The line falls 70 rows over 190 columns, so it is flatter than 45 degrees and its thickness is
// measured down the columns.
TEST_F(Graphics, ThickDiagonalLineIsThreePixelsAcrossEveryColumn) {
  setcolor(2);
  setlinestyle(SOLID_LINE, 0, 3);
  setlinestyle(SOLID_LINE, 0, 4);  // refused: thickness 3 stays
  line(10, 10, 200, 80);
  for (int x = 10; x <= 200; ++x) {
    std::vector<int> rows;
    for (int y = 0; y < 100; ++y) {
      if (getpixel(x, y) != 0) rows.push_back(y);
    }
    // The rows were collected from top to bottom, so three of them with a distance of 2 between
    // first and last must be adjacent, without a gap.
    ASSERT_EQ(rows.size(), 3u) << "column " << x;
    EXPECT_EQ(rows[2] - rows[0], 2) << "column " << x;
  }
}

TEST_F(Graphics, ThickRectanglesHaveSquareCornersAndTwoPixelsGrowInward) {
  // outer: how far the outline reaches outside the edges; inner: how far inside.
  struct Case {
    int thickness, outer, inner;
  };
  // With thickness 2 the left edge covers columns 100 and 101 and the right edge 199 and 200, so
  // nothing lies outside the given corners. With thickness 3 the left edge covers 99 to 101, one
  // pixel to either side.
  for (const Case c : {Case{1, 0, 0}, Case{2, 0, 1}, Case{3, 1, 1}}) {
    ResetGraphicsState();
    setcolor(14);
    setlinestyle(SOLID_LINE, 0, c.thickness);
    rectangle(200, 150, 100, 100);  // corners in either order
    for (int y = 90; y <= 160; ++y) {
      for (int x = 90; x <= 210; ++x) {
        // The expected outline is a filled outer rectangle minus its hole. This makes the corners
        // square: at thickness 3 the pixel (99,99) must be lit, which four strokes ending at the
        // given corners would leave out.
        const bool in_outer = x >= 100 - c.outer && x <= 200 + c.outer && y >= 100 - c.outer &&
                              y <= 150 + c.outer;
        const bool in_hole = x > 100 + c.inner && x < 200 - c.inner && y > 100 + c.inner &&
                             y < 150 - c.inner;
        ASSERT_EQ(getpixel(x, y), in_outer && !in_hole ? 14 : 0)
            << "thickness " << c.thickness << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(Graphics, TwoPixelStrokesTakeTheRightHandSideOfTheirDirection) {
  setlinestyle(SOLID_LINE, 0, 2);
  setcolor(5);
  struct Case {
    int x1, y1, x2, y2;  // a stroke
    int nx, ny;          // where its second pixel lies, seen from its middle
  };
  const Case cases[] = {
      {100, 100, 200, 100, 0, 1},   // east: below
      {200, 100, 100, 100, 0, -1},  // west: above
      {100, 100, 100, 200, -1, 0},  // south: left
      {100, 200, 100, 100, 1, 0},   // north: right
  };
  for (const Case& c : cases) {
    // Clears the pixels but leaves the colour and line style set before the loop, which the later
    // strokes still need.
    cleardevice();
    line(c.x1, c.y1, c.x2, c.y2);
    const int mx = (c.x1 + c.x2) / 2, my = (c.y1 + c.y2) / 2;
    EXPECT_EQ(getpixel(mx, my), 5);
    EXPECT_EQ(getpixel(mx + c.nx, my + c.ny), 5);
    // The opposite side must stay empty; otherwise a stroke of three pixels would pass as well.
    EXPECT_EQ(getpixel(mx - c.nx, my - c.ny), 0);
  }
}

TEST_F(Graphics, CurvesHonourThicknessAcrossTheirOutline) {
  struct Curve {
    const char* name;
    std::function<void()> draw;
    int cx, cy, rx, ry;
  };
  const Curve curves[] = {
      {"circle", [] { circle(200, 200, 50); }, 200, 200, 50, 50},
      {"ellipse", [] { ellipse(300, 240, 0, 360, 80, 30); }, 300, 240, 80, 30},
      {"arc", [] { arc(200, 200, 0, 360, 60); }, 200, 200, 60, 60},
  };
  for (const Curve& c : curves) {
    for (int thickness = 1; thickness <= 3; ++thickness) {
      ResetGraphicsState();
      setcolor(5);
      setlinestyle(SOLID_LINE, 0, thickness);
      c.draw();
      SCOPED_TRACE(std::string(c.name) + " thickness " + std::to_string(thickness));
      // Counts the lit pixels on short cuts through the outline at its four outermost points,
      // where the curve runs square to the cut. The windows reach 5 pixels either way and the
      // smallest radius is 30, so no cut meets the opposite side of the curve.
      int right = 0, left = 0, top = 0, bottom = 0;
      for (int d = -5; d <= 5; ++d) {
        right += getpixel(c.cx + c.rx + d, c.cy) != 0;
        left += getpixel(c.cx - c.rx + d, c.cy) != 0;
        top += getpixel(c.cx, c.cy - c.ry + d) != 0;
        bottom += getpixel(c.cx, c.cy + c.ry + d) != 0;
      }
      EXPECT_EQ(right, thickness);
      EXPECT_EQ(left, thickness);
      EXPECT_EQ(top, thickness);
      EXPECT_EQ(bottom, thickness);
      EXPECT_EQ(getpixel(c.cx + c.rx, c.cy), 5);
      EXPECT_EQ(getpixel(c.cx, c.cy - c.ry), 5);
    }
  }
}

TEST_F(Graphics, DottedAndDashedCurvesLeaveGapsAlongTheArc) {
  setcolor(3);
  arc(320, 240, 0, 90, 100);
  // The solid arc serves as the reference for both styles: it gives the set of pixels they may use
  // and the number from which their share is computed.
  const Screen solid = Snapshot();
  const int solid_count = CountColour(solid, 3);
  for (int style : {DOTTED_LINE, DASHED_LINE}) {
    cleardevice();
    setlinestyle(style, 0, 1);
    arc(320, 240, 0, 90, 100);
    const Screen styled = Snapshot();
    const int count = CountColour(styled, 3);
    // Every styled pixel is one of the solid arc's, and the pattern's gaps show.
    for (size_t i = 0; i < styled.size(); ++i) {
      if (styled[i] == 3) {
        EXPECT_EQ(solid[i], 3) << style;
      }
    }
    // A dotted line lights 2 of 4 pixels and a dashed one 5 of 8, which is 10 of 16. The arc's
    // length need not be a whole number of repeats, so the count may differ by a tenth of the
    // solid arc's pixels.
    const double kept = style == DOTTED_LINE ? 0.5 : 10.0 / 16;
    EXPECT_NEAR(count, solid_count * kept, solid_count * 0.1) << style;
    // The arc's start is drawn (the pattern starts with a set bit there).
    EXPECT_EQ(getpixel(420, 240), 3) << style;
  }
}

// ---- write modes ----

TEST_F(Graphics, XorFigureCombinesEachPixelOnceAndTwiceRestores) {
  struct Figure {
    const char* name;
    std::function<void()> draw;
  };
  // Many of these figures could easily visit a pixel twice: rectangles at their corners, flat or
  // one-pixel rectangles along their whole length, curves where their symmetric parts meet. In XOR
  // mode a second visit cancels the first and leaves a hole, which the comparison with the
  // copy-mode shape reveals.
  const Figure figures[] = {
      {"steep line", [] { line(300, 20, 320, 300); }},
      {"shallow line", [] { line(20, 200, 600, 230); }},
      {"lineto", [] { moveto(50, 50); lineto(400, 300); }},
      {"linerel", [] { moveto(600, 400); linerel(-500, -30); }},
      {"line off both sides", [] { line(-1000, 50, 2000, 60); }},
      {"rectangle", [] { rectangle(100, 100, 300, 200); }},
      {"rectangle given from its far corner", [] { rectangle(300, 200, 100, 100); }},
      {"flat rectangle", [] { rectangle(100, 150, 300, 150); }},
      {"one-pixel rectangle", [] { rectangle(5, 5, 5, 5); }},
      {"circle", [] { circle(320, 240, 100); }},
      {"circle of radius 1", [] { circle(50, 50, 1); }},
      {"circle over the corner", [] { circle(630, 10, 40); }},
      {"arc 335 to 0", [] { arc(320, 240, 335, 0, 80); }},
      {"wide arc", [] { arc(320, 240, 30, 300, 60); }},
      {"elliptical arc", [] { ellipse(200, 300, 45, 200, 90, 40); }},
      {"ellipse", [] { ellipse(200, 300, 0, 360, 90, 40); }},
      {"huge circle touching the screen", [] { circle(320, 100240, 100000); }},
  };
  const int thicknesses[] = {1, 2, 3};
  const int styles[] = {SOLID_LINE, DASHED_LINE};
  for (const Figure& f : figures) {
    for (int thickness : thicknesses) {
      for (int style : styles) {
        SCOPED_TRACE(std::string(f.name) + " thickness " + std::to_string(thickness) +
                     " style " + std::to_string(style));
        // The figure's pixels, drawn in copy mode on an empty screen.
        ResetGraphicsState();
        setlinestyle(style, 0, thickness);
        setcolor(13);
        f.draw();
        const Screen shape = Snapshot();
        // An empty shape would let all the comparisons below pass without testing anything.
        ASSERT_GT(CountNonZero(), 0);

        ResetGraphicsState();
        PaintBackground();
        const Screen before = Snapshot();
        // The reset before the background was painted also dropped the line style and colour, so
        // both are set again before the same figure is drawn.
        setlinestyle(style, 0, thickness);
        setcolor(13);
        f.draw();  // copy mode: exactly the figure's pixels take the colour
        Screen after = Snapshot();
        int wrong = 0;
        // The shape is used as a mask: where it is set the pixel must be 13, elsewhere the
        // background must be untouched. Screens are compared by counting wrong pixels, so a
        // failure prints one number instead of a line for each pixel.
        for (int i = 0; i < kW * kH; ++i) wrong += after[i] != (shape[i] ? 13 : before[i]);
        EXPECT_EQ(wrong, 0) << "copy mode";

        // Puts the background back before XOR is switched on, so that the first XOR drawing starts
        // from the known values and not from the copy-mode figure.
        std::copy(before.begin(), before.end(), ScreenPixelsMutable());
        setwritemode(XOR_PUT);
        f.draw();
        after = Snapshot();
        wrong = 0;
        // A background pixel of 5 becomes 5 ^ 13 = 8 under the figure, and the second drawing
        // turns it back, as 8 ^ 13 = 5.
        for (int i = 0; i < kW * kH; ++i) wrong += after[i] != (shape[i] ? (before[i] ^ 13) : before[i]);
        EXPECT_EQ(wrong, 0) << "first XOR drawing";
        f.draw();
        EXPECT_TRUE(Snapshot() == before) << "second XOR drawing";
      }
    }
  }
}

// Within one figure a pixel is combined once, but that rule ends at the figure's border: two
// lineto calls share the corner (100,50), which becomes 6 and then 6 ^ 6 = 0, while its neighbours
// on both strokes stay 6.
TEST_F(Graphics, EachLinetoIsItsOwnFigureInXor) {
  setcolor(6);
  setwritemode(XOR_PUT);
  moveto(10, 50);
  lineto(100, 50);
  lineto(100, 150);
  // The joint belongs to both strokes and is combined by each.
  EXPECT_EQ(getpixel(100, 50), 0);
  EXPECT_EQ(getpixel(99, 50), 6);
  EXPECT_EQ(getpixel(100, 51), 6);
  // The position now stands at (100,150), so it must be moved back to the start. Repeating both
  // strokes combines the corner two more times and the other pixels once more, which leaves the
  // screen empty.
  moveto(10, 50);
  lineto(100, 50);
  lineto(100, 150);
  EXPECT_EQ(CountNonZero(), 0);
}

TEST_F(Graphics, FilledFiguresPaintEvenInXorMode) {
  // The varied background matters here: on an empty screen XOR and copy give the same result, so a
  // fill that wrongly used XOR would not show.
  PaintBackground();
  setwritemode(XOR_PUT);
  setfillstyle(SOLID_FILL, 6);
  bar(10, 10, 50, 50);
  setcolor(4);
  fillellipse(200, 200, 30, 20);
  for (int y = 10; y <= 50; ++y) {
    for (int x = 10; x <= 50; ++x) ASSERT_EQ(getpixel(x, y), 6);
  }
  // Stays 10 pixels short of the ellipse's ends at x = 170 and 230, so that the outline in colour
  // 4 is not met.
  for (int x = 180; x <= 220; ++x) EXPECT_EQ(getpixel(x, 200), 6);

  // The area holds two colours (neither the border's); the fill replaces both.
  setwritemode(COPY_PUT);
  // The checker writes 7 and 0 alternately inside the later border. The border itself must be
  // drawn in copy mode to hold plain colour 4, which the fill looks for; XOR is switched on
  // afterwards.
  setfillpattern(kChecker, 7);
  bar(301, 301, 399, 399);
  setcolor(4);
  rectangle(300, 300, 400, 400);
  setwritemode(XOR_PUT);
  setfillstyle(SOLID_FILL, 9);
  floodfill(350, 350, 4);
  for (int y = 301; y < 400; ++y) {
    for (int x = 301; x < 400; ++x) ASSERT_EQ(getpixel(x, y), 9);
  }
}

// ---- arcs ----

double ScreenAngle(int x, int y, int cx, int cy) {
  // Rows grow downwards, so the vertical difference is taken as cy - y to make angles run
  // anticlockwise as seen on the screen. A pixel 100 rows above the centre gives atan2(100, 0),
  // which is 90 degrees.
  double a = std::atan2(static_cast<double>(cy - y), static_cast<double>(x - cx)) * 180 /
             std::numbers::pi;
  // atan2 returns values from -180 to 180; the lower half of the screen is moved up, so that -90
  // becomes 270.
  return a < 0 ? a + 360 : a;
}

TEST_F(Graphics, ArcsRunAnticlockwiseFromStartToEnd) {
  struct Case {
    int start, end;
    double from, span;  // the arc that must be drawn
  };
  // The last two numbers restate the arc as a start from 0 to 359 and a length, which removes the
  // wrap at 360: 335 to 0 is 25 degrees long, and -90 to 0 starts at 270 and is 90 long.
  const Case cases[] = {
      {0, 90, 0, 90},     {90, 180, 90, 90},   {45, 135, 45, 90},
      {335, 0, 335, 25},  {350, 20, 350, 30},  {200, 340, 200, 140},
      {-90, 0, 270, 90},  {30, 300, 30, 270},  {0, 360, 0, 360},
  };
  const int cx = 320, cy = 240, r = 100;
  const double tolerance = 1.5;  // degrees; a pixel is about 0.6 at this radius
  for (const Case& c : cases) {
    ResetGraphicsState();
    setcolor(12);
    arc(cx, cy, c.start, c.end, r);
    SCOPED_TRACE("arc " + std::to_string(c.start) + " to " + std::to_string(c.end));
    int outside = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        if (getpixel(x, y) == 0) continue;
        // Measures the angle from the arc's start. Adding 720 keeps the argument of fmod positive:
        // for the arc 350 to 20, a pixel at 10 degrees gives 10 - 350 + 720 = 380 and so 20, which
        // is inside the span of 30.
        double rel = std::fmod(ScreenAngle(x, y, cx, cy) - c.from + 720, 360);
        // A pixel slightly before the start has an angle close to 360, so the tolerance has to be
        // allowed at both ends of the range. A full circle has no outside.
        if (c.span < 360 && rel > c.span + tolerance && rel < 360 - tolerance) ++outside;
      }
    }
    EXPECT_EQ(outside, 0);
    // Samples the arc every 5 degrees and keeps 2 degrees away from the ends, where rounding
    // decides the last pixel. The angle t may pass 360, which does no harm to sine and cosine.
    for (double t = c.from + 2; t <= c.from + c.span - 2; t += 5) {
      const double rad = t * std::numbers::pi / 180;
      const int px = cx + static_cast<int>(std::lround(r * std::cos(rad)));
      const int py = cy - static_cast<int>(std::lround(r * std::sin(rad)));
      int near = 0;
      // The point computed here and the drawn curve may round to neighbouring pixels, so a lit
      // pixel anywhere in the 3 by 3 block counts.
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) near += getpixel(px + dx, py + dy) != 0;
      }
      EXPECT_GT(near, 0) << "nothing drawn at " << t << " degrees";
    }
  }
}

TEST_F(Graphics, ArcCoordsGiveTheCentreAndTheDrawnEnds) {
  struct Case {
    int x, y, start, end, rx, ry;
  };
  const Case cases[] = {
      {200, 150, 30, 120, 50, 50}, {520, 288, 160, 200, 200, 200}, {100, 100, 90, 180, 40, 20},
      {300, 300, 335, 0, 70, 70},  {320, 240, 10, 350, 90, 45},    {50, 400, 0, 13, 300, 300},
  };
  for (const Case& c : cases) {
    ResetGraphicsState();
    setcolor(7);
    ellipse(c.x, c.y, c.start, c.end, c.rx, c.ry);
    arccoordstype a;
    getarccoords(&a);
    SCOPED_TRACE("arc from " + std::to_string(c.start) + " to " + std::to_string(c.end));
    EXPECT_EQ(a.x, c.x);
    EXPECT_EQ(a.y, c.y);
    const double s = c.start * std::numbers::pi / 180, e = c.end * std::numbers::pi / 180;
    // Half a pixel is the largest error that rounding to the nearest pixel can cause, so the
    // reported ends must be the nearest ones to the exact points on the ellipse.
    EXPECT_LE(std::fabs(a.xstart - (c.x + c.rx * std::cos(s))), 0.5);
    EXPECT_LE(std::fabs(a.ystart - (c.y - c.ry * std::sin(s))), 0.5);
    EXPECT_LE(std::fabs(a.xend - (c.x + c.rx * std::cos(e))), 0.5);
    EXPECT_LE(std::fabs(a.yend - (c.y - c.ry * std::sin(e))), 0.5);
    // The reported ends must also be lit, since figures are closed by drawing lines to them and a
    // missing end pixel would open a gap.
    EXPECT_EQ(getpixel(a.xstart, a.ystart), 7);
    EXPECT_EQ(getpixel(a.xend, a.yend), 7);
  }
  // The front surface of the doublet lens: its ends meet the lens edges.
  arc(520, 288, 160, 200, 200);
  arccoordstype a;
  getarccoords(&a);
  // 200 * cos(160) is about -187.9 and 200 * sin(160) about 68.4, so the start is (332.1, 219.6),
  // rounded to (332, 220), and the end is (332.1, 356.4), rounded to (332, 356).
  EXPECT_EQ(a.xstart, 332);
  EXPECT_EQ(a.ystart, 220);
  EXPECT_EQ(a.xend, 332);
  EXPECT_EQ(a.yend, 356);
}

// A lens outline as the lessons build it: a left-facing arc, a right-facing
// surface of two arcs meeting on the axis, and two edges joining their ends.
void DrawLensOutline(int cx, int cy, int r, int half_angle) {
  arccoordstype left, upper, lower;
  arc(cx + r + 10, cy, 180 - half_angle, 180 + half_angle, r);
  // getarccoords reports the latest arc, so it has to be called before the next arc is drawn.
  getarccoords(&left);
  arc(cx - r - 10, cy, 0, half_angle, r);
  getarccoords(&upper);
  arc(cx - r - 10, cy, 360 - half_angle, 360, r);
  getarccoords(&lower);
  // Angles grow anticlockwise, so the left-facing arc starts at its top and ends at its bottom,
  // while the upper arc ends at the top and the lower one starts at the bottom. Pairing the ends
  // differently would draw the edges crosswise through the lens.
  line(left.xstart, left.ystart, upper.xend, upper.yend);
  line(left.xend, left.yend, lower.xstart, lower.ystart);
}

TEST_F(Graphics, LensOutlinesFromArcEndsHoldAFloodFill) {
  const int radii[] = {34, 60, 115, 300};
  for (int r : radii) {
    for (int thickness = 1; thickness <= 2; ++thickness) {
      ResetGraphicsState();
      setcolor(3);
      setlinestyle(SOLID_LINE, 0, thickness);
      // Chosen so that lenses of different curvature get similar heights: radius 60 gives atan(1)
      // = 45 degrees plus 1, so 46, and radius 300 gives 11.3 plus 1, rounded to 12.
      const int half_angle = static_cast<int>(
          std::lround(std::atan(60.0 / r) * 180 / std::numbers::pi + 1));
      DrawLensOutline(300, 350, r, half_angle);
      // Finds the box around the outline before the fill. The start values are reversed, so that
      // the first outline pixel sets all four sides.
      int x0 = kW, x1 = -1, y0 = kH, y1 = -1;
      for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
          if (getpixel(x, y) != 3) continue;
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
      }
      setfillpattern(kChecker, 5);
      // The surfaces cross the axis 10 pixels to either side of the centre, at x = 290 and 310, so
      // the seed (300,350) lies inside the lens for all the radii.
      floodfill(300, 350, 3);
      int inside = 0, leaked = 0;
      for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
          if (getpixel(x, y) != 5) continue;
          (x < x0 || x > x1 || y < y0 || y > y1 ? leaked : inside)++;
        }
      }
      SCOPED_TRACE("radius " + std::to_string(r) + " thickness " + std::to_string(thickness));
      EXPECT_EQ(leaked, 0);
      // Without this, a fill that painted nothing would pass as one that does not leak.
      EXPECT_GT(inside, 0);
    }
  }
}

// ---- flood fill ----

TEST_F(Graphics, FloodFillInsideACircleStopsAtIt) {
  struct Fill {
    const char* name;
    int style;  // SOLID_FILL, EMPTY_FILL or USER_FILL
    const uint8_t* pattern;
    int color;
  };
  // Several cases paint the border's or the area's own colour. A fill that recognised finished
  // pixels by their new colour would stop too early or go round for ever on these.
  const Fill fills[] = {
      {"solid", SOLID_FILL, nullptr, 2},
      {"solid in the border colour", SOLID_FILL, nullptr, 4},
      {"empty", EMPTY_FILL, nullptr, 2},
      {"checker in the border colour", USER_FILL, kChecker, 4},
      {"dense pattern in the area's colour", USER_FILL, kDense, 0},
      {"dense pattern", USER_FILL, kDense, 9},
  };
  const int cx = 100, cy = 100, r = 30;
  for (const Fill& f : fills) {
    ResetGraphicsState();
    setcolor(4);
    circle(cx, cy, r);
    const Screen outline = Snapshot();
    if (f.style == USER_FILL) {
      setfillpattern(f.pattern, f.color);
    } else {
      setfillstyle(f.style, f.color);
    }
    floodfill(cx, cy, 4);
    SCOPED_TRACE(f.name);
    int wrong = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        // Pixels within one pixel of the radius that are not part of the outline may fall on
        // either side of it through rounding, so they are not checked. Here that is the ring from
        // 29 to 31.
        const double d = std::hypot(x - cx, y - cy);
        const int c = getpixel(x, y);
        if (At(outline, x, y) != 0) {
          wrong += c != 4;
        } else if (d > r + 1) {
          wrong += c != 0;
        } else if (d < r - 1) {
          // An empty fill has no bit set and therefore expects 0 throughout the inside, whatever
          // its colour is.
          const bool bit = f.style == SOLID_FILL || (f.style == USER_FILL && PatternBit(f.pattern, x, y));
          wrong += c != (bit ? f.color : 0);
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(Graphics, FloodFillSpreadsOnlyThroughEdges) {
  // A one-pixel diagonal divides the square: a 4-connected fill cannot cross it.
  setcolor(4);
  rectangle(10, 10, 110, 110);
  line(10, 10, 110, 110);
  setfillstyle(SOLID_FILL, 2);
  // The seed lies above and to the right of the diagonal. Pixels on the two sides of it touch only
  // at corners, so the far corner (109,11) is filled while (30,80) and (11,109) stay empty.
  floodfill(80, 30, 4);
  EXPECT_EQ(getpixel(80, 30), 2);
  EXPECT_EQ(getpixel(109, 11), 2);
  EXPECT_EQ(getpixel(30, 80), 0);
  EXPECT_EQ(getpixel(11, 109), 0);
}

TEST_F(Graphics, FloodFillSeedsThatFillNothingOrEverything) {
  setcolor(4);
  circle(100, 100, 30);
  setfillstyle(SOLID_FILL, 2);
  const Screen before = Snapshot();
  // The first seed lies on the circle itself, at 100 + 30, where the border colour stops the fill
  // at once; the others lie off the screen, the last at the limits of int.
  const int seeds[][2] = {{130, 100}, {-1, 100}, {100, -1}, {kW, 5}, {5, kH}, {INT_MIN, INT_MAX}};
  for (const auto& s : seeds) {
    floodfill(s[0], s[1], 4);
    EXPECT_TRUE(Snapshot() == before) << "seed " << s[0] << ", " << s[1];
  }
  // No border colour on the screen: the whole screen is one area.
  ResetGraphicsState();
  // Colour 0 on an empty screen changes no pixel, so this fill must end by its own bookkeeping.
  // The solid fill after it then has to reach the whole screen.
  setfillpattern(kChecker, 0);  // paints the area's own colour
  floodfill(320, 240, 4);
  setfillstyle(SOLID_FILL, 2);
  floodfill(0, 0, 4);
  const uint8_t* p = ScreenPixels();
  EXPECT_TRUE(std::all_of(p, p + kW * kH, [](uint8_t v) { return v == 2; }));
}

// Random walls of the border colour, dense enough to make narrow passages,
// pockets and overhangs on either side of each run: the fill must take
// exactly the 4-connected area of the seed, found here by a plain search,
// and paint it in the pattern, even a pattern that paints the border colour.
TEST_F(Graphics, FloodFillTakesExactlyTheAreaReachableFromTheSeed) {
  constexpr uint8_t kPattern[8] = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0xFF};
  // A fixed start value gives the same walls on each run, so a failure can be repeated. The low
  // eight bits are dropped below because the low bits of such a generator repeat after short
  // periods.
  uint32_t state = 12345;
  auto next = [&] {
    state = state * 1103515245u + 12345u;
    return state >> 8;
  };
  for (int density : {15, 30, 38}) {
    SCOPED_TRACE("walls " + std::to_string(density) + "%");
    uint8_t* p = ScreenPixelsMutable();
    for (int i = 0; i < kW * kH; ++i) {
      // The given percentage of pixels becomes wall in colour 4 and the rest gets 0 to 3, so the
      // area to fill is itself of mixed colours.
      p[i] = static_cast<uint8_t>(next() % 100 < static_cast<uint32_t>(density) ? 4 : next() % 4);
    }
    const Screen before = Snapshot();
    const int sx = 320, sy = 240;
    // Clears a possible wall from the seed, since a seed on the border colour would fill nothing.
    p[sy * kW + sx] = 1;
    // The reference: a plain search of the area.
    std::vector<uint8_t> in(kW * kH, 0);
    std::vector<int> todo = {sy * kW + sx};
    in[sy * kW + sx] = 1;
    // The search must finish before floodfill is called, because it reads the walls from the live
    // screen, which the fill overwrites with the same colour 4. Pixels are marked when they are
    // queued, so none is queued twice.
    while (!todo.empty()) {
      const int i = todo.back();
      todo.pop_back();
      const int x = i % kW, y = i / kW;
      const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& n : around) {
        if (n[0] < 0 || n[1] < 0 || n[0] >= kW || n[1] >= kH) continue;
        const int j = n[1] * kW + n[0];
        if (in[j] || p[j] == 4) continue;
        in[j] = 1;
        todo.push_back(j);
      }
    }
    setfillpattern(kPattern, 4);  // paints the border colour itself
    floodfill(sx, sy, 4);
    int wrong = 0, area = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const int i = y * kW + x;
        // Inside the area the pattern decides between 4 and 0: the seed has x & 7 and y & 7 both
        // 0, so 0x81 against 0x80 is set and 4 is expected. Outside, the old pixel must remain.
        const int want = in[i] ? ((kPattern[y & 7] & (0x80 >> (x & 7))) ? 4 : 0) : (i == sy * kW + sx ? 1 : before[i]);
        area += in[i];
        wrong += ScreenPixels()[i] != want;
      }
    }
    // Guards against walls that shut the seed into a tiny pocket, where the comparison would prove
    // little.
    EXPECT_GT(area, 50);
    EXPECT_EQ(wrong, 0);
  }
}

// ---- bars and filled ellipses ----

TEST_F(Graphics, BarFillsItsRectangleFromAnyCornersWithoutOutline) {
  const int corners[][4] = {{20, 30, 60, 50}, {60, 50, 20, 30}, {60, 30, 20, 50}, {20, 50, 60, 30}};
  for (const auto& c : corners) {
    ResetGraphicsState();
    // The drawing colour differs from the fill colour, so an outline would show up as wrong
    // pixels.
    setcolor(9);
    setfillpattern(kChecker, 5);
    bar(c[0], c[1], c[2], c[3]);
    int wrong = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const bool in = x >= 20 && x <= 60 && y >= 30 && y <= 50;
        wrong += getpixel(x, y) != (in && PatternBit(kChecker, x, y) ? 5 : 0);
      }
    }
    EXPECT_EQ(wrong, 0) << "corners " << c[0] << "," << c[1] << " " << c[2] << "," << c[3];
  }
  ResetGraphicsState();
  setfillstyle(SOLID_FILL, 3);
  bar(-50, -50, 10, 10);
  bar(630, 470, 100000, 100000);
  EXPECT_EQ(getpixel(0, 0), 3);
  EXPECT_EQ(getpixel(10, 10), 3);
  EXPECT_EQ(getpixel(11, 10), 0);
  EXPECT_EQ(getpixel(639, 479), 3);
  // Both corners are inclusive: columns and rows 0 to 10 make 11 by 11 pixels, and 630 to 639 by
  // 470 to 479 makes 10 by 10.
  EXPECT_EQ(CountNonZero(), 11 * 11 + 10 * 10);
}

TEST_F(Graphics, FillEllipseHasAFilledInsideAndAnOutlineInTheDrawingColour) {
  const int radii[][2] = {{30, 20}, {5, 5}, {1, 1}, {40, 3}, {3, 40}, {0, 0}, {12, 0}, {100, 60}};
  const int cx = 320, cy = 240;
  for (const auto& rr : radii) {
    const int rx = rr[0], ry = rr[1];
    ResetGraphicsState();
    setcolor(4);
    setfillstyle(SOLID_FILL, 2);
    fillellipse(cx, cy, rx, ry);
    SCOPED_TRACE("radii " + std::to_string(rx) + " x " + std::to_string(ry));
    EXPECT_EQ(getpixel(cx + rx, cy), 4);
    EXPECT_EQ(getpixel(cx - rx, cy), 4);
    EXPECT_EQ(getpixel(cx, cy - ry), 4);
    EXPECT_EQ(getpixel(cx, cy + ry), 4);
    EXPECT_EQ(getpixel(cx + rx + 1, cy), 0);
    EXPECT_EQ(getpixel(cx, cy + ry + 1), 0);
    // Each row runs fill, then outline, then nothing: no gap, no stray pixel.
    for (int y = cy - ry; y <= cy + ry; ++y) {
      for (int dir : {-1, 1}) {
        // The walk outward from the centre column has three phases: 0 is fill, 1 is outline, 2 is
        // empty screen. Rows without fill at the centre, such as the top row or an ellipse of
        // radius 0, begin with the outline.
        int x = cx, phase = getpixel(cx, y) == 2 ? 0 : 1;
        EXPECT_NE(getpixel(cx, y), 0) << "row " << y;
        for (; x >= 0 && x < kW; x += dir) {
          const int c = getpixel(x, y);
          const int want = phase == 0 ? 2 : phase == 1 ? 4 : 0;
          if (c == want) continue;
          // A change of colour moves on by exactly one phase, and the new pixel must fit it. Fill
          // followed directly by empty screen therefore fails, as does anything lit after the
          // outline has ended.
          ++phase;
          ASSERT_LE(phase, 2) << "row " << y << " x " << x;
          ASSERT_EQ(c, phase == 1 ? 4 : 0) << "row " << y << " x " << x;
        }
      }
    }
    // The limit is an ellipse one pixel larger in both radii, which leaves room for rounding and
    // also avoids a division by zero for radius 0.
    const double ex = rx + 1.0, ey = ry + 1.0;
    int outside = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const double v = std::pow((x - cx) / ex, 2) + std::pow((y - cy) / ey, 2);
        outside += v > 1 && getpixel(x, y) != 0;
      }
    }
    EXPECT_EQ(outside, 0);
  }
  // A pattern fills the inside by screen position.
  ResetGraphicsState();
  setcolor(4);
  setfillpattern(kDense, 9);
  fillellipse(cx, cy, 30, 20);
  for (int x = cx - 25; x <= cx + 25; ++x) {
    EXPECT_EQ(getpixel(x, cy), PatternBit(kDense, x, cy) ? 9 : 0);
  }
}

// ---- screen images ----

TEST_F(Graphics, ImagesSaveAndRestoreARectangleAlsoPartlyOffScreen) {
  struct Rect {
    int l, t, r, b;
  };
  const Rect rects[] = {{100, 80, 299, 179}, {600, 450, 700, 520}, {-30, -20, 40, 30},
                        {10, 10, 10, 10},     {150, 160, 100, 100}, {-10, 200, 650, 210}};
  for (const Rect& rc : rects) {
    ResetGraphicsState();
    PaintBackground();
    const Screen before = Snapshot();
    const int l = std::min(rc.l, rc.r), t = std::min(rc.t, rc.b);
    const int r = std::max(rc.l, rc.r), b = std::max(rc.t, rc.b);
    SCOPED_TRACE("rectangle " + std::to_string(l) + "," + std::to_string(t) + " " +
                 std::to_string(r) + "," + std::to_string(b));
    const unsigned size = imagesize(rc.l, rc.t, rc.r, rc.b);
    // The size is 4 bytes plus one per pixel with both edges included: (100,80) to (299,179) needs
    // 4 + 200 * 100 = 20004. Parts off the screen count as well.
    ASSERT_EQ(size, 4u + static_cast<unsigned>((r - l + 1) * (b - t + 1)));
    std::vector<uint8_t> image(size);  // exactly the size: overruns show under ASan
    getimage(rc.l, rc.t, rc.r, rc.b, image.data());
    cleardevice();
    // The image goes back to the upper left corner of the ordered rectangle, which differs from
    // the first corner given when the rectangle is listed from its far corner.
    putimage(l, t, image.data(), COPY_PUT);
    int wrong = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const bool in = x >= l && x <= r && y >= t && y <= b;
        wrong += getpixel(x, y) != (in ? At(before, x, y) : 0);
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(Graphics, PutImageCopiesElsewhereClippedAndXorTwiceRestores) {
  PaintBackground();
  const Screen source = Snapshot();
  std::vector<uint8_t> image(imagesize(50, 50, 149, 99));
  getimage(50, 50, 149, 99, image.data());
  // Covers a full copy, clipping at the lower right and upper left, and places where nothing is
  // visible: at x = -100 the 100 columns end just before column 0.
  const int places[][2] = {{300, 200}, {600, 450}, {-50, -30}, {-100, 0}, {INT_MAX - 10, 5},
                           {5, INT_MIN}};
  for (const auto& at : places) {
    cleardevice();
    putimage(at[0], at[1], image.data(), COPY_PUT);
    int wrong = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        // Calculated in 64 bits because subtracting a place such as INT_MIN from a row would
        // overflow int.
        const int64_t sx = int64_t{x} - at[0], sy = int64_t{y} - at[1];
        const bool in = sx >= 0 && sx < 100 && sy >= 0 && sy < 50;
        wrong += getpixel(x, y) != (in ? At(source, 50 + static_cast<int>(sx), 50 + static_cast<int>(sy)) : 0);
      }
    }
    EXPECT_EQ(wrong, 0) << "put at " << at[0] << ", " << at[1];
  }
  std::copy(source.begin(), source.end(), ScreenPixelsMutable());
  putimage(200, 100, image.data(), XOR_PUT);
  // Makes sure that the first XOR changed something, so that the restored screen below is not just
  // an image that was never drawn.
  EXPECT_FALSE(Snapshot() == source);
  putimage(200, 100, image.data(), XOR_PUT);
  EXPECT_TRUE(Snapshot() == source);
  // A rectangle too large for an image is refused, and null buffers do nothing.
  EXPECT_EQ(imagesize(0, 0, 100000, 10), 0u);
  getimage(0, 0, 10, 10, nullptr);
  putimage(0, 0, nullptr, COPY_PUT);
  EXPECT_TRUE(Snapshot() == source);
}

// ---- clipping ----

TEST_F(Graphics, FarCoordinatesAreClippedSilently) {
  struct Case {
    const char* name;
    std::function<void()> draw;
    std::function<bool()> holds;
  };
  auto all = [](int color) {
    const uint8_t* p = ScreenPixels();
    return std::all_of(p, p + kW * kH, [color](uint8_t v) { return v == color; });
  };
  // The expected counts follow from the visible part: a 45 degree diagonal crosses the 480 rows
  // once each, hence kH pixels, and a thick row covers 3 rows of 640. The huge circle has its top
  // at 100240 - 100000 = 240, and the huge arc its leftmost point at column 0.
  const Case cases[] = {
      {"diagonal through the screen", [] { line(-100000, -100000, 100000, 100000); },
       [] { return getpixel(5, 5) == 15 && getpixel(479, 479) == 15 && getpixel(5, 6) == 0 &&
                   CountNonZero() == kH; }},
      {"widest diagonal", [] { line(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
       [] { return getpixel(0, 0) == 15 && getpixel(300, 300) == 15 && CountNonZero() == kH; }},
      {"thick row across", [] { setlinestyle(SOLID_LINE, 0, 3); line(100000, 5, -100000, 5); },
       [] { return CountNonZero() == 3 * kW && getpixel(0, 4) == 15 && getpixel(639, 6) == 15; }},
      {"thick row above", [] { setlinestyle(SOLID_LINE, 0, 3); line(-100000, -5, 100000, -5); },
       [] { return CountNonZero() == 0; }},
      {"rectangle round the screen", [] { rectangle(-100000, -100000, 100000, 100000); },
       [] { return CountNonZero() == 0; }},
      {"circle round the screen", [] { circle(320, 240, 100000); },
       [] { return CountNonZero() == 0; }},
      {"huge circle touching the top", [] { circle(320, 100240, 100000); },
       [] { return getpixel(320, 240) == 15 && getpixel(320, 239) == 0 && getpixel(320, 241) == 0; }},
      {"huge arc touching the left edge", [] { arc(INT_MAX / 2, 240, 90, 270, INT_MAX / 2); },
       [] { return getpixel(0, 240) == 15 && getpixel(1, 240) == 0; }},
      {"radius 0", [] { circle(50, 50, 0); },
       [] { return getpixel(50, 50) == 15 && CountNonZero() == 1; }},
      {"negative radii", [] {
         // All four calls share one check, so a single pixel from any of them fails the case.
         circle(50, 50, -5);
         arc(50, 50, 0, 90, -5);
         ellipse(50, 50, 0, 360, -3, 4);
         fillellipse(50, 50, 4, -1);
       },
       [] { return CountNonZero() == 0; }},
      {"filled ellipse round the screen", [] { setfillstyle(SOLID_FILL, 2); fillellipse(320, 240, 100000, 100000); },
       [all] { return all(2); }},
      {"bar round the screen", [] { setfillstyle(SOLID_FILL, 2); bar(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
       [all] { return all(2); }},
      {"linerel past the integer range", [] { moveto(INT_MAX - 5, 10); linerel(INT_MAX, 0); },
       [] { return CountNonZero() == 0 && getx() == INT_MAX; }},
  };
  for (const Case& c : cases) {
    ResetGraphicsState();
    setcolor(15);
    // Some cases change the line or fill style in their drawing function, so the reset before each
    // case keeps these settings from reaching the next one.
    c.draw();
    EXPECT_TRUE(c.holds()) << c.name;
  }
}

// ---- frames for display ----

TEST_F(Graphics, FrameConversionGoesThroughThePalette) {
  // Puts colour c in column c of the top row, so that frame[c] shows what the palette makes of
  // colour c.
  for (int c = 0; c < 16; ++c) putpixel(c, 0, c);
  setpalette(0, 15);
  setpalette(15, 0);
  std::vector<uint32_t> frame(kW * kH);
  ScreenToRgba(frame.data());
  EXPECT_EQ(frame[0], 0xFFFFFFFFu);          // entry 0 shows white
  EXPECT_EQ(frame[15], 0xFF000000u);         // entry 15 shows black
  EXPECT_EQ(frame[4], 0xFFAA0000u);          // red
  EXPECT_EQ(frame[9], 0xFF5555FFu);          // light blue
  // The last pixel was not drawn and holds colour 0, so it shows white as well: the background
  // also goes through the swapped palette.
  EXPECT_EQ(frame[kW * kH - 1], 0xFFFFFFFFu);
  for (int c = 1; c < 15; ++c) {
    const Rgb rgb = StandardColor(c);
    // Entries 1 to 14 were not changed and must match the standard colours. The value holds a full
    // alpha byte on top, then red, green and blue, so red with r = 0xAA becomes 0xFFAA0000.
    EXPECT_EQ(frame[c], 0xFF000000u | (uint32_t{rgb.r} << 16) | (uint32_t{rgb.g} << 8) | rgb.b);
  }
}

}  // namespace
