// The magnifying glass's physics against values worked out by hand: the
// pages' examples (a 1 mm insect at 25 cm, a 5 cm lens both ways), the
// quiz's 10 cm lens, and the limits of the rules.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/ray/lenses/magnifier_model.h"

namespace {

using namespace magnifier;

TEST(MagnifierModel, AngularSizeIsHeightOverDistance) {
  const struct {
    double height, distance, radians;
  } cases[] = {
      {0.1, 25, 0.004},  // a 1 mm insect at the near point: 4 mrad
      {0.1, 5, 0.02},    // the same insect at a 5 cm lens's focus
      {1, 25, 0.04},
      {2, 10, 0.2},
      {0, 25, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(AngularSize(c.height, c.distance), c.radians, 1e-12) << c.height << " at " << c.distance;
  }
  EXPECT_NEAR(AngularSize(0.1, 25) * kMilliradians, 4.0, 1e-9);
  EXPECT_NEAR(ToDegrees(0.004), 0.2291831, 1e-7);
}

TEST(MagnifierModel, TheSmallAngleRuleHoldsForSmallAngles) {
  const struct {
    double height, distance, radians;
  } cases[] = {{0.1, 25, 0.0039999787}, {1, 25, 0.0399786871}, {2, 10, 0.1973955598}, {1, 1, 0.7853981634}};
  for (const auto& c : cases) {
    EXPECT_NEAR(TrueAngle(c.height, c.distance), c.radians, 1e-9) << c.height << " at " << c.distance;
  }
  // A 1 mm insect at 25 cm: the rule is out by less than a thousandth of a percent.
  EXPECT_NEAR(AngularSize(0.1, 25) / TrueAngle(0.1, 25), 1.0, 1e-5);
}

TEST(MagnifierModel, RelaxedEyeMagnifiesTwentyFiveOverF) {
  const struct {
    double f, m;
  } cases[] = {{5, 5}, {10, 2.5}, {2.5, 10}, {25, 1}, {4, 6.25}, {50, 0.5}};
  for (const auto& c : cases) EXPECT_NEAR(RelaxedMagnification(c.f), c.m, 1e-12) << c.f;
}

TEST(MagnifierModel, EyeAtItsNearPointGainsOneMore) {
  const struct {
    double f, m;
  } cases[] = {{5, 6}, {10, 3.5}, {2.5, 11}, {25, 2}, {4, 7.25}};
  for (const auto& c : cases) {
    EXPECT_NEAR(NearPointMagnification(c.f), c.m, 1e-12) << c.f;
    EXPECT_NEAR(NearPointMagnification(c.f) - RelaxedMagnification(c.f), 1.0, 1e-12) << c.f;
  }
}

TEST(MagnifierModel, WhereTheThingStandsForAnImageAtTheNearPoint) {
  // 1/do = 1/f + 1/25 for an image 25 cm away on the thing's side.
  const struct {
    double f, object;
  } cases[] = {{5, 25.0 / 6}, {10, 50.0 / 7}, {2.5, 25.0 / 11}, {25, 12.5}};
  for (const auto& c : cases) {
    const double object = ObjectDistance(c.f, -kNearPoint);
    EXPECT_NEAR(object, c.object, 1e-12) << c.f;
    // That thing looks as much wider as 1 + 25/f says, by its angle and by its image.
    EXPECT_NEAR(AngularGain(object), NearPointMagnification(c.f), 1e-12) << c.f;
    EXPECT_NEAR(LateralMagnification(object, -kNearPoint), NearPointMagnification(c.f), 1e-12) << c.f;
  }
  EXPECT_NEAR(ObjectDistance(5, -25), 4.1666667, 1e-7);
}

TEST(MagnifierModel, ImagesOfAThinLens) {
  const struct {
    double f, object, image, m;
  } cases[] = {
      {5, 25.0 / 6, -25, 6},  // the near-point example
      {5, 3, -7.5, 2.5},      // inside the focus: virtual, upright, enlarged
      {10, 15, 30, -2},       // outside it: real and inverted
      {20, 10, -20, 2},
      {5, 5.5, 55, -10},
  };
  for (const auto& c : cases) {
    const double image = ImageDistance(c.f, c.object);
    EXPECT_NEAR(image, c.image, 1e-9) << c.f << " " << c.object;
    EXPECT_NEAR(LateralMagnification(c.object, image), c.m, 1e-9) << c.f << " " << c.object;
  }
  // At the focus the rays leave parallel: the image is at infinity.
  EXPECT_TRUE(std::isinf(ImageDistance(5, 5)));
  EXPECT_TRUE(std::isinf(ImageDistance(10, 10)));
}

}  // namespace
