// The index of refraction's physics against values worked out apart from
// it, with python3: the pages' examples and their table, and the limits.
#include <gtest/gtest.h>

#include "lessons/ray/basic/index_of_refraction_model.h"

namespace {

using namespace index_of_refraction;

TEST(IndexOfRefractionModel, SpeedInEachMaterial) {
  const struct {
    double n, speed, centimetres;
  } cases[] = {{1.0, 3.0e8, 30.0},          {1.0003, 2.99910027e8, 29.991003}, {1.333, 2.25056264e8, 22.505626},
               {1.52, 1.97368421e8, 19.736842}, {1.62, 1.85185185e8, 18.518519}, {2.42, 1.23966942e8, 12.396694}};
  for (const auto& c : cases) {
    EXPECT_NEAR(Speed(c.n), c.speed, 5) << c.n;
    EXPECT_NEAR(CentimetresPerNanosecond(c.n), c.centimetres, 5e-6) << c.n;
    EXPECT_NEAR(IndexFromSpeed(c.speed), c.n, 5e-8) << c.n;
  }
  // The quiz: 2.25 x 10^8 m/s.
  EXPECT_NEAR(IndexFromSpeed(2.25e8), 1.3333333, 5e-8);
}

TEST(IndexOfRefractionModel, WavelengthShrinksAndFrequencyStays) {
  const struct {
    double nm, n, inside;
  } cases[] = {{589, 1.0003, 588.82335}, {589, 1.333, 441.86047}, {589, 1.52, 387.5},
               {589, 1.62, 363.58025},   {589, 2.42, 243.38843},  {589, 1.0, 589}};
  for (const auto& c : cases) {
    EXPECT_NEAR(WavelengthInside(c.nm, c.n), c.inside, 5e-6) << c.n;
    EXPECT_NEAR(Frequency(c.nm, c.n), 5.0933786e14, 5e7) << c.n;
  }
  EXPECT_NEAR(Frequency(400), 7.5e14, 1e6);
  EXPECT_NEAR(Frequency(750), 4.0e14, 1e6);
}

TEST(IndexOfRefractionModel, DepthSeenFromAbove) {
  const struct {
    double depth, n, seen;
  } cases[] = {{2.00, 1.333, 1.5003751}, {4.00, 1.333, 3.0007502}, {1.00, 1.0, 1.0}, {3.00, 2.42, 1.2396694}};
  for (const auto& c : cases) EXPECT_NEAR(ApparentDepth(c.depth, c.n), c.seen, 5e-7) << c.depth << " " << c.n;
}

TEST(IndexOfRefractionModel, RaysOutOfTheWater) {
  const struct {
    double angle, air;
  } cases[] = {{0, 0}, {8, 10.691319}, {10, 13.383810}, {30, 41.797504}, {48.6, 89.181870}, {48.7, 90}, {60, 90}};
  for (const auto& c : cases) EXPECT_NEAR(AngleInAir(c.angle, 1.333), c.air, 5e-6) << c.angle;
  // Traced back, two rays at 8 degrees cross 1.49 m down in a 2 m pool, near 2 / 1.333.
  EXPECT_NEAR(TracedBackDepth(2.0, 8, 1.333), 1.4888190, 5e-7);
  EXPECT_NEAR(TracedBackDepth(2.0, 60, 1.333), 0, 1e-12);
}

}  // namespace
