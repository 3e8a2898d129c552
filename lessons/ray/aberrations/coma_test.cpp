// Coma's physics against values worked out apart from the code (with
// python3): the first page's ring and wedge, where the rays of a zone land
// on its ring, the square law of the opening and the model lens.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/ray/aberrations/coma_model.h"

namespace {

using namespace coma;

TEST(ComaModel, ARingCentredTwiceItsRadiusOutFillsSixtyDegrees) {
  const struct {
    double radius, centre, flare;
  } cases[] = {
      {0.05, 0.10, 0.15},      // the first page
      {0.0125, 0.025, 0.0375}, // half the opening: a quarter of it
      {0.125, 0.25, 0.375},
      {1, 2, 3},
  };
  for (const auto& c : cases) {
    const Ring ring = ZoneRing(c.radius);
    EXPECT_NEAR(ring.centre, c.centre, 1e-12) << c.radius;
    EXPECT_NEAR(ring.radius, c.radius, 1e-12) << c.radius;
    EXPECT_NEAR(FlareLength(c.radius), c.flare, 1e-12) << c.radius;
    EXPECT_NEAR(WedgeHalfAngle(ring), 30.0, 1e-9) << c.radius;  // asin 1/2, whatever the size
  }
}

TEST(ComaModel, OnceRoundTheZoneIsTwiceRoundTheRing) {
  const double r = 0.05;
  const struct {
    double phi, along, across;
  } cases[] = {
      {0, 0.15, 0},         // the far end of the flare
      {45, 0.10, 0.05},     // the top of the ring
      {90, 0.05, 0},        // its near end
      {135, 0.10, -0.05},   // its bottom
      {180, 0.15, 0},       // half round the zone: round the ring once
      {30, 0.125, 0.0433013},
      {60, 0.075, 0.0433013},  // on the wedge's edge: 30 degrees from the flare
      {270, 0.05, 0},
  };
  for (const auto& c : cases) {
    const Landing at = RayLanding(r, c.phi);
    EXPECT_NEAR(at.along, c.along, 5e-8) << c.phi;
    EXPECT_NEAR(at.across, c.across, 5e-8) << c.phi;
    // Every landing lies on the ring: 2r from the point along, r from its centre.
    EXPECT_NEAR(std::hypot(at.along - 2 * r, at.across), r, 1e-12) << c.phi;
  }
  // None lies outside the wedge: at most 30 degrees from the flare's line.
  for (int phi = 0; phi < 360; ++phi) {
    const Landing at = RayLanding(r, phi);
    EXPECT_LE(std::atan2(std::fabs(at.across), at.along) * 180 / kPi, 30.0 + 1e-9) << phi;
  }
}

TEST(ComaModel, GrowsAsTheSquareOfTheOpeningAndWithTheAngle) {
  const struct {
    double height, angle, scale;
  } cases[] = {{1, 1, 1}, {0.5, 1, 0.25}, {1, 2, 2}, {0.5, 2, 0.5}, {0.25, 1, 0.0625}, {1, 0, 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ComaScale(c.height, c.angle), c.scale) << c.height << " " << c.angle;
}

TEST(ComaModel, TheModelLensGivesTheFirstPagesRingAtTwoDegrees) {
  const struct {
    double field;
    int zone;
    double radius, flare;
  } cases[] = {
      {2, 6, 0.05, 0.15},
      {2, 3, 0.0125, 0.0375},
      {5, 6, 0.125, 0.375},
      {0.5, 1, 0.000347222, 0.001041667},
      {0, 6, 0, 0},  // on the axis: no coma
      {1, 4, 0.011111111, 0.033333333},
      {3.5, 5, 0.060763889, 0.182291667},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ModelRingRadius(c.field, c.zone), c.radius, 5e-10) << c.field << " " << c.zone;
    EXPECT_NEAR(FlareLength(ModelRingRadius(c.field, c.zone)), c.flare, 5e-10) << c.field << " " << c.zone;
  }
}

}  // namespace
