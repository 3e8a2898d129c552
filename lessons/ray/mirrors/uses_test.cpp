// The everyday mirrors' physics against values worked out by hand: the
// pages' examples (the solar dish, the makeup mirror, the car mirror, the
// Moon's echo) and the limits of the rules.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/ray/mirrors/uses_model.h"

namespace {

using namespace mirror_uses;

TEST(MirrorUsesModel, PowerCollectedByASolarDish) {
  const struct {
    double intensity, diameter, area, power;
  } cases[] = {{1000, 1.0, 0.7853982, 785.3982},
               {1000, 2.0, 3.1415927, 3141.5927},
               {800, 0.5, 0.1963495, 157.0796},
               {1000, 0, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(DishArea(c.diameter), c.area, 1e-7) << c.diameter;
    EXPECT_NEAR(CollectedPower(c.intensity, c.diameter), c.power, 1e-4) << c.diameter;
  }
}

TEST(MirrorUsesModel, MirrorEquationForConcaveAndConvexMirrors) {
  const struct {
    double focal, object, image, m;
  } cases[] = {
      {30, 15, -30, 2},                   // the makeup mirror
      {-0.5, 10, -0.4761905, 0.0476190},  // the car mirror, in metres
      {10, 30, 15, -0.5},                 // a real image, inverted
      {30, 60, 60, -1},                   // at C: same size
      {15, 10, -30, 3},
      {-20, 30, -12, 0.4},
      {-20, 45, -13.8461538, 0.3076923},
  };
  for (const auto& c : cases) {
    const double di = ImageDistance(c.focal, c.object);
    EXPECT_NEAR(di, c.image, 1e-7) << c.focal << " " << c.object;
    EXPECT_NEAR(Magnification(c.object, di), c.m, 1e-7) << c.focal << " " << c.object;
  }
  // A source at the focus sends its light out parallel: no image at all.
  EXPECT_TRUE(std::isinf(ImageDistance(30, 30)));
  // A convex mirror's image is always upright and smaller.
  for (double object : {0.1, 1.0, 10.0, 100.0}) {
    const double m = Magnification(object, ImageDistance(-0.5, object));
    EXPECT_GT(m, 0.0) << object;
    EXPECT_LT(m, 1.0) << object;
  }
}

TEST(MirrorUsesModel, EchoDistance) {
  const struct {
    double seconds, metres;
  } cases[] = {{2.56, 3.83744e8}, {1e-6, 149.9}, {0, 0}, {2.0, 2.998e8}};
  for (const auto& c : cases) EXPECT_NEAR(EchoDistance(c.seconds), c.metres, 1e-6 * (1 + c.metres)) << c.seconds;
}

TEST(MirrorUsesModel, LightFromTheFocusLeavesAlongTheAxis) {
  for (double f : {1.0, 40.0, 90.0}) {
    for (double v : {-1.8, -1.0, -0.4, 0.3, 1.2, 2.0}) {
      const Vec d = FromFocus(f, v * f);
      EXPECT_NEAR(d.y / d.x, 0.0, 1e-12) << f << " " << v;
      EXPECT_GT(d.x, 0.0) << f << " " << v;
    }
  }
  // Where the focus is: a point of the parabola as far from the focus as
  // from the line x = -f.
  const Vec p = ParabolaPoint(40, 60);
  EXPECT_NEAR(std::hypot(p.x - 40, p.y), p.x + 40, 1e-12);
}

TEST(MirrorUsesModel, ACornerSendsEveryRayBack) {
  const Vec ins[] = {{0.6, -0.8}, {-1, -2}, {-2, -1}, {-0.3, -0.95}, {-1, 0}};
  for (const Vec& d : ins) {
    const Vec r = CornerReturn(d);
    EXPECT_NEAR(r.x, -d.x, 1e-12);
    EXPECT_NEAR(r.y, -d.y, 1e-12);
  }
}

TEST(MirrorUsesModel, CornerBouncePoints) {
  const struct {
    Vec from, d, first, second;
  } cases[] = {
      {{4, 6}, {-1, -2}, {1, 0}, {0, 2}},   // the floor first
      {{6, 1}, {-2, -1}, {4, 0}, {0, 2}},
      {{1, 6}, {-1, -1}, {0, 5}, {5, 0}},   // the wall first
      {{1, 1}, {-1, 0}, {0, 1}, {0, 1}},    // square onto the wall: straight back
  };
  for (const auto& c : cases) {
    const CornerPath p = CornerBounces(c.from, c.d);
    EXPECT_NEAR(p.first.x, c.first.x, 1e-12);
    EXPECT_NEAR(p.first.y, c.first.y, 1e-12);
    EXPECT_NEAR(p.second.x, c.second.x, 1e-12);
    EXPECT_NEAR(p.second.y, c.second.y, 1e-12);
  }
}

}  // namespace
