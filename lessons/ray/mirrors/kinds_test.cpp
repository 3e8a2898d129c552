// The kinds of mirrors' physics against values worked out apart from it:
// f = R / 2 by hand, the depths and crossings with a calculator, the images
// by the mirror equation by hand.
#include <gtest/gtest.h>

#include <limits>

#include "lessons/ray/mirrors/kinds_model.h"

namespace {

using namespace mirror_kinds;

// Halving and changing sign lose nothing in binary floating point, so these compare with
// EXPECT_DOUBLE_EQ instead of a tolerance.
TEST(MirrorKindsModel, FocalLengthIsHalfTheRadiusWithItsSign) {
  const struct {
    double radius, concave, convex;
  } cases[] = {{40, 20, -20}, {60, 30, -30}, {100, 50, -50}, {1, 0.5, -0.5}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ConcaveFocalLength(c.radius), c.concave) << c.radius;
    EXPECT_DOUBLE_EQ(ConvexFocalLength(c.radius), c.convex) << c.radius;
  }
}

TEST(MirrorKindsModel, ParabolaDepth) {
  const struct {
    double h, f, depth;
  } cases[] = {{10, 20, 1.25}, {5, 20, 0.3125}, {20, 20, 5.0}, {0, 20, 0}, {30, 50, 4.5}};
  for (const auto& c : cases) EXPECT_NEAR(ParabolaDepth(c.h, c.f), c.depth, 1e-9) << c.h;
}

TEST(MirrorKindsModel, SphereDepth) {
  // The expected depths are rounded to six decimals, hence the 5e-7 tolerance. The row with h = R
  // is the edge of the domain: the root is 0 and the depth is the whole radius; a larger h would
  // give NaN.
  const struct {
    double h, radius, depth;
  } cases[] = {{10, 40, 1.270167}, {5, 40, 0.313730}, {20, 40, 5.358984},
               {40, 40, 40.0},     {0, 40, 0},        {30, 100, 4.606080}};
  for (const auto& c : cases) EXPECT_NEAR(SphereDepth(c.h, c.radius), c.depth, 5e-7) << c.h;
}

TEST(MirrorKindsModel, SphereIsDeeperThanTheParabolaOfItsFocus) {
  // Near the axis the two agree; 10 cm out (f 20) they are 1.27 and 1.25 cm.
  EXPECT_NEAR(SphereDepth(0.1, 40), ParabolaDepth(0.1, 20), 1e-9);
  // The gap grows roughly as h^4 / 8R^3: about 2e-10 at 0.1, within the tolerance above, but 2e-6
  // at 1, enough for a strict comparison. A height of 0 would fail it, both depths being 0.
  const double heights[] = {1, 5, 10, 15, 20};
  for (double h : heights) EXPECT_GT(SphereDepth(h, 40), ParabolaDepth(h, 20)) << h;
  EXPECT_NEAR(SphereDepth(10, 40) - ParabolaDepth(10, 20), 0.020167, 5e-7);
}

TEST(MirrorKindsModel, SphereSendsOuterRaysShortOfTheFocus) {
  // For h = 20, R = 40: sin a = 0.5, cos a = 0.866025, so 40 - 40 / 1.732051 = 16.905989. Keep h
  // below R, since at h = R the cosine is 0 and the crossing is infinite.
  const struct {
    double h, radius, crossing;
  } cases[] = {{10, 40, 19.344089},  {20, 40, 16.905989}, {30, 100, 47.585758},
               {10, 100, 49.748109}, {0.01, 40, 19.999999}, {0, 40, 20.0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(SphereAxisCrossing(c.h, c.radius), c.crossing, 5e-7) << c.h << " " << c.radius;
  }
}

TEST(MirrorKindsModel, ImagesByTheMirrorEquation) {
  // No row has d_o equal to f, where the reciprocals cancel and there is no finite distance to
  // compare.
  const struct {
    double f, d_o, d_i, m;
  } cases[] = {{-20, 30, -12, 0.4}, {20, 60, 30, -0.5}, {20, 40, 40, -1},
               {20, 10, -20, 2},    {-20, 45, -13.846154, 0.307692}};
  for (const auto& c : cases) {
    const double d_i = ImageDistance(c.f, c.d_o);
    EXPECT_NEAR(d_i, c.d_i, 5e-7) << c.f << " " << c.d_o;
    // Takes the computed d_i, not the table's, so the two functions are checked chained together.
    EXPECT_NEAR(Magnification(c.d_o, d_i), c.m, 5e-7) << c.f << " " << c.d_o;
  }
}

// With f infinite, 1 / f is 0, so d = 2 gives 1 / (0 - 1/2) = -2.
TEST(MirrorKindsModel, PlaneMirrorImageIsAsFarBehindAndTheSameSize) {
  const double distances[] = {2, 0.5, 10};
  for (double d : distances) {
    EXPECT_DOUBLE_EQ(PlaneImageDistance(d), -d);
    EXPECT_DOUBLE_EQ(Magnification(d, PlaneImageDistance(d)), 1);
    // A plane mirror is a curved one of endless radius.
    EXPECT_DOUBLE_EQ(ImageDistance(std::numeric_limits<double>::infinity(), d), -d);
  }
}

TEST(MirrorKindsModel, ConvexImageIsAlwaysVirtualUprightAndReduced) {
  const double distances[] = {1, 5, 20, 30, 100, 1000};
  for (double d : distances) {
    // Here M works out to 20 / (d + 20), from 0.952 at d = 1 down to 0.0196 at d = 1000, strictly
    // between 0 and 1 for positive d.
    const double d_i = ImageDistance(-20, d);
    EXPECT_LT(d_i, 0) << d;
    EXPECT_GT(Magnification(d, d_i), 0) << d;
    EXPECT_LT(Magnification(d, d_i), 1) << d;
  }
}

}  // namespace
