// The pictures' geometry: reflection, lines cut to a box, filled polygons,
// arrowheads; and the kit's decimal step grid.
#include <cmath>

#include "fixture.h"
#include "toolkit/experiment.h"
#include "toolkit/geometry.h"

namespace {

TEST(Geometry, ReflectionTurnsTheComponentAlongTheNormal) {
  const struct {
    Vec2 d, n, want;
  } cases[] = {
      {{1, 1}, {0, -1}, {1, -1}},   // off a level surface
      {{1, 0}, {-3, 0}, {-1, 0}},   // straight back, whatever the normal's length
      {{0, 1}, {1, -1}, {1, 0}},    // a 45-degree mirror turns it through 90
      {{2, 5}, {1, 0}, {-2, 5}},
  };
  for (const auto& c : cases) {
    const Vec2 r = Reflect(c.d, c.n);
    EXPECT_NEAR(r.x, c.want.x, 1e-12);
    EXPECT_NEAR(r.y, c.want.y, 1e-12);
  }
}

TEST(Geometry, ClipLineKeepsThePartInsideTheBox) {
  const HitBox box{100, 100, 200, 300};  // top, left, bottom, right
  const struct {
    Vec2 a, b;
    bool any;
    Vec2 a2, b2;
  } cases[] = {
      {{150, 120}, {250, 180}, true, {150, 120}, {250, 180}},  // inside
      {{0, 150}, {400, 150}, true, {100, 150}, {300, 150}},    // across
      {{50, 50}, {350, 250}, true, {125, 100}, {275, 200}},    // through two corners' sides
      {{0, 0}, {50, 400}, false, {}, {}},                       // wholly left
      {{310, 90}, {400, 250}, false, {}, {}},                   // beside a corner
  };
  for (const auto& c : cases) {
    Vec2 a = c.a, b = c.b;
    EXPECT_EQ(ClipLine(a, b, box), c.any);
    if (!c.any) continue;
    EXPECT_NEAR(a.x, c.a2.x, 1e-9);
    EXPECT_NEAR(a.y, c.a2.y, 1e-9);
    EXPECT_NEAR(b.x, c.b2.x, 1e-9);
    EXPECT_NEAR(b.y, c.b2.y, 1e-9);
  }
}

TEST_F(Toolkit, FillPolygonCoversItsAreaAndNoMore) {
  cleardevice();
  const Vec2 triangle[] = {{100, 100}, {300, 100}, {200, 300}};
  FillPolygon(triangle, 3, 4);
  int inside = 0, outside = 0;
  for (int y = 80; y <= 320; ++y)
    for (int x = 80; x <= 320; ++x) {
      if (getpixel(x, y) != 4) continue;
      // Inside the triangle, a pixel of slack at its edges.
      const bool in = y >= 99 && y <= 301 && std::abs(x - 200) <= (301 - y) / 2.0 + 1;
      (in ? inside : outside)++;
    }
  EXPECT_NEAR(inside, 200 * 200 / 2, 300);  // its area, 20 000 pixels
  EXPECT_EQ(outside, 0);
  // A concave one: the notch stays empty.
  cleardevice();
  const Vec2 notched[] = {{100, 100}, {300, 100}, {300, 300}, {200, 150}, {100, 300}};
  FillPolygon(notched, 5, 4);
  EXPECT_EQ(getpixel(200, 250), 0);
  EXPECT_EQ(getpixel(150, 200), 4);
  EXPECT_EQ(getpixel(250, 200), 4);
}

TEST_F(Toolkit, ArrowHeadPointsAlongItsDirection) {
  cleardevice();
  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 1);
  ArrowHead({200, 200}, {1, 0}, 10);  // pointing right: the strokes run back to the left
  int left = 0, right = 0;
  for (int y = 190; y <= 210; ++y)
    for (int x = 185; x <= 215; ++x) {
      if (getpixel(x, y) != 15) continue;
      if (x < 200) ++left;
      if (x > 200) ++right;
    }
  EXPECT_GT(left, 10);
  EXPECT_EQ(right, 0);
}

TEST(StepGrid, DecimalStepsLandOnTheSameValuesByAnyRoad) {
  const StepRule up{.offset = 0.3, .grid = 0.1}, down{.offset = -0.3, .grid = 0.1};
  double a = 0, b = 0;
  for (int i = 0; i < 40; ++i) a = ApplyStep(up, a);             // 40 up
  for (int i = 0; i < 50; ++i) b = ApplyStep(up, b);             // 50 up, 10 down
  for (int i = 0; i < 10; ++i) b = ApplyStep(down, b);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, std::round(12.0 / 0.1) * 0.1);
  // Without a grid the same roads part in the last bits.
  const StepRule loose{.offset = 0.3};
  double c = 0;
  for (int i = 0; i < 40; ++i) c = ApplyStep(loose, c);
  EXPECT_NEAR(c, 12.0, 1e-9);
}

}  // namespace
