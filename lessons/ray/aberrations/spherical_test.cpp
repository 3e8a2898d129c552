// Spherical aberration's physics against values worked out apart from the
// code (with python3, from R - R / (2 cos a) and the law of reflection): the
// pages' examples, the experiment's mirror and the limits.
#include <gtest/gtest.h>

#include "lessons/ray/aberrations/spherical_model.h"

namespace {

using namespace spherical_mirror;

TEST(SphericalMirrorModel, SphereCrossesTheAxisShortOfTheFocus) {
  const struct {
    double h, radius, crossing, lsa;
  } cases[] = {
      {30, 100, 47.585758, 2.414242},    // the first page: 47.6 cm, not 50.0
      {10, 100, 49.748109, 0.251891},    // stopped down: 49.75 cm
      {20, 100, 48.968964, 1.031036},
      {40, 100, 45.445527, 4.554473},
      {100, 300, 140.900974, 9.099026},  // the experiment's mirror
      {140, 300, 130.399869, 19.600131}, // its highest ray
      {90, 300, 142.757274, 7.242726},   // the first page at 3 px a centimetre
      {10, 300, 149.916597, 0.083403},   // its lowest ray
      {150, 300, 126.794919, 23.205081}, // a = 30 degrees: R - R / sqrt 3
      {0.001, 100, 50.0, 0.0},           // on the axis: the paraxial focus
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(SphereCrossing(c.h, c.radius), c.crossing, 5e-6) << c.h << " " << c.radius;
    EXPECT_NEAR(SphereLsa(c.h, c.radius), c.lsa, 5e-6) << c.h << " " << c.radius;
  }
  EXPECT_DOUBLE_EQ(ParaxialFocus(300), 150);
  EXPECT_DOUBLE_EQ(ParaxialFocus(100), 50);
}

TEST(SphericalMirrorModel, TheLawOfReflectionGivesTheClosedForm) {
  // A ray traced off the sphere's surface crosses where R - R / (2 cos a) says.
  for (double radius : {100.0, 300.0}) {
    for (double h = 5; h < 0.8 * radius; h += 5) {
      EXPECT_NEAR(CrossingFromSurface(h, SphereSag(h, radius), SphereSlope(h, radius)), SphereCrossing(h, radius),
                  1e-9)
          << h << " " << radius;
    }
  }
}

TEST(SphericalMirrorModel, SurfacesAndTheirSlopes) {
  const struct {
    double h, radius, sag, slope;
  } spheres[] = {{30, 100, 4.606080, 0.314485}, {140, 300, 34.670017, 0.527645},
                 {150, 300, 40.192379, 0.577350}, {0, 300, 0, 0}};
  for (const auto& c : spheres) {
    EXPECT_NEAR(SphereSag(c.h, c.radius), c.sag, 5e-6) << c.h;
    EXPECT_NEAR(SphereSlope(c.h, c.radius), c.slope, 5e-6) << c.h;
  }
  const struct {
    double h, focal, sag, slope;
  } parabolas[] = {{140, 150, 32.666667, 0.466667}, {100, 150, 16.666667, 0.333333}, {60, 20, 45, 1.5}};
  for (const auto& c : parabolas) {
    EXPECT_NEAR(ParabolaSag(c.h, c.focal), c.sag, 5e-6) << c.h;
    EXPECT_NEAR(ParabolaSlope(c.h, c.focal), c.slope, 5e-6) << c.h;
  }
  // The sphere is the deeper bowl at every height off the axis.
  for (double h = 10; h <= 150; h += 10) EXPECT_GT(SphereSag(h, 300), ParabolaSag(h, 150)) << h;
}

TEST(SphericalMirrorModel, ReflectedRayLeavesAtTwiceTheSurfaceAngle) {
  const struct {
    double slope, along, up;
  } cases[] = {{0, 1, 0},
               {0.314485451, 0.82, -0.572364},    // h 30 on R 100: sin a = 0.3
               {0.577350269, 0.5, -0.866025},     // a = 30 degrees: 60 below the axis
               {1, 0, -1},                        // a = 45 degrees: straight across
               {-0.577350269, 0.5, 0.866025}};    // below the axis, upward
  for (const auto& c : cases) {
    const Direction d = ReflectedDirection(c.slope);
    EXPECT_NEAR(d.along, c.along, 5e-6) << c.slope;
    EXPECT_NEAR(d.up, c.up, 5e-6) << c.slope;
  }
}

TEST(SphericalMirrorModel, ParabolaSendsEveryAxialRayToItsFocus) {
  for (double focal : {150.0, 20.0, 50.0}) {
    for (double h : {-140.0, -60.0, -10.0, 0.0, 0.5, 10.0, 30.0, 100.0, 140.0}) {
      EXPECT_NEAR(ParabolaCrossing(h, focal), focal, 1e-9) << h << " " << focal;
    }
  }
}

TEST(SphericalMirrorModel, SmallHeightRuleAndTheBlurSpot) {
  // h^2 / 4R against the exact value: close near the axis, short farther out.
  const struct {
    double h, radius, approx;
  } rule[] = {{10, 100, 0.25}, {30, 100, 2.25}, {100, 300, 8.333333}, {140, 300, 16.333333}};
  for (const auto& c : rule) {
    EXPECT_NEAR(SphereLsaApprox(c.h, c.radius), c.approx, 5e-6) << c.h;
    EXPECT_LT(SphereLsaApprox(c.h, c.radius), SphereLsa(c.h, c.radius)) << c.h;
  }
  EXPECT_NEAR(SphereLsa(1, 100) / SphereLsaApprox(1, 100), 1.0, 1e-4);
  const struct {
    double h, radius, blur;
  } blur[] = {{30, 100, 1.685151}, {20, 100, 0.439220}, {10, 100, 0.051149}, {150, 300, 40.192379}};
  for (const auto& c : blur) EXPECT_NEAR(SphereBlurRadius(c.h, c.radius), c.blur, 5e-6) << c.h;
  // Half the height, an eighth of the blur, for small heights.
  EXPECT_NEAR(SphereBlurRadius(2, 100) / SphereBlurRadius(1, 100), 8.0, 0.01);
}

}  // namespace
