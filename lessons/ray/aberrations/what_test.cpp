// The aberrations' overview against values worked out apart from the code
// (with python3): the small-angle rule's error, BK7's colours, the blur's
// cube law and the patterns drawn for coma and distortion.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/ray/aberrations/what_model.h"

namespace {

using namespace aberration_family;

TEST(AberrationFamilyModel, SmallAngleRuleErrs) {
  const struct {
    double degrees, radians, sine, percent;
  } cases[] = {
      {10, 0.1745329, 0.1736482, 0.5095058},  // the first page: 0.5 % apart
      {1, 0.0174533, 0.0174524, 0.0050771},
      {5, 0.0872665, 0.0871557, 0.1270368},
      {20, 0.3490659, 0.3420201, 2.0600269},
      {30, 0.5235988, 0.5, 4.7197551},        // 4.7 %
      {45, 0.7853982, 0.7071068, 11.0720735},
      {60, 1.0471976, 0.8660254, 20.9199576},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Radians(c.degrees), c.radians, 5e-8) << c.degrees;
    EXPECT_NEAR(std::sin(Radians(c.degrees)), c.sine, 5e-8) << c.degrees;
    EXPECT_NEAR(SmallAngleErrorPercent(c.degrees), c.percent, 5e-7) << c.degrees;
  }
  // Smaller and smaller toward no angle at all.
  EXPECT_LT(SmallAngleErrorPercent(0.01), 1e-6);
}

TEST(AberrationFamilyModel, ABk7LensSpreadsTheColours) {
  // BK7: n_d 1.516800, n_F 1.522376, n_C 1.514322.
  EXPECT_NEAR(AbbeNumber(1.516800, 1.522376, 1.514322), 64.166874, 5e-6);
  const struct {
    double n, focal;
  } foci[] = {{1.514322, 100.481799}, {1.522376, 98.932570}, {1.516800, 100}};
  for (const auto& c : foci) EXPECT_NEAR(FocalLengthAt(100, 1.5168, c.n), c.focal, 5e-6) << c.n;
  // Red C light focuses farther than blue F light, 1.55 mm apart; the rule f / V gives 1.56.
  const double spread = FocalLengthAt(100, 1.5168, 1.514322) - FocalLengthAt(100, 1.5168, 1.522376);
  EXPECT_NEAR(spread, 1.549230, 5e-6);
  EXPECT_NEAR(ChromaticFocalSpread(100, 64), 1.5625, 1e-12);  // the page: 1.6 mm
  EXPECT_NEAR(ChromaticFocalSpread(100, AbbeNumber(1.516800, 1.522376, 1.514322)), 1.558437, 5e-6);
  EXPECT_NEAR(ChromaticFocalSpread(200, 64), 3.125, 1e-12);
}

TEST(AberrationFamilyModel, BlurGoesAsTheCubeOfTheOpening) {
  const struct {
    double fraction, blur, light;
  } cases[] = {{1, 1, 1}, {0.5, 0.125, 0.25}, {0.25, 0.015625, 0.0625}, {2, 8, 4}, {0, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(SphericalBlurScale(c.fraction), c.blur) << c.fraction;
    EXPECT_DOUBLE_EQ(LightScale(c.fraction), c.light) << c.fraction;
  }
}

TEST(AberrationFamilyModel, DistortionMovesPointsAlongTheirRadius) {
  const struct {
    double r, k, image;
  } cases[] = {{1, -0.1, 0.9},           // barrel: pulled in
               {0.5, -0.1, 0.4875},
               {1, 0.1, 1.1},            // pincushion: pushed out
               {20, -7.5e-5, 19.4},      // 20 mm imaged at 19.4 mm: -3 %
               {0, -0.3, 0},
               {0.7, 0, 0.7}};
  for (const auto& c : cases) EXPECT_NEAR(DistortedRadius(c.r, c.k), c.image, 1e-12) << c.r << " " << c.k;
}

TEST(AberrationFamilyModel, ComaCirclesFillASixtyDegreeCone) {
  const struct {
    double rho, size, centre, radius;
  } cases[] = {{1, 18, 36, 18}, {0.5, 18, 9, 4.5}, {0.2, 10, 0.8, 0.4}, {0, 18, 0, 0}};
  for (const auto& c : cases) {
    const Circle k = ComaCircle(c.rho, c.size);
    EXPECT_NEAR(k.centre, c.centre, 1e-12) << c.rho;
    EXPECT_NEAR(k.radius, c.radius, 1e-12) << c.rho;
  }
  // Each circle touches the two lines 30 degrees either side of the axis of the comet.
  for (double rho : {0.3, 0.6, 1.0}) {
    const Circle k = ComaCircle(rho, 18);
    EXPECT_NEAR(k.radius / k.centre, std::sin(Radians(30)), 1e-12) << rho;
  }
}

}  // namespace
