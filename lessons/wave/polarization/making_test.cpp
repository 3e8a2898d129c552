// Reflection at a boundary against values worked out apart from the code
// (python3, from the Fresnel equations in their sine and tangent forms): the
// pages' examples (glass and water at Brewster's angle, 4 % straight in),
// the grazing and total-internal-reflection limits, Brewster's and the
// critical angles.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/wave/polarization/polarization_model.h"

namespace {

using namespace polarization;

TEST(PolarizationReflection, FresnelReflectances) {
  const struct {
    double incidence, n1, n2, rs, rp, refraction;
  } cases[] = {
      {0, 1, 1.5, 0.04, 0.04, 0},
      {30, 1, 1.5, 0.05779611, 0.02524915, 19.47122063},
      {45, 1, 1.5, 0.09201336, 0.00846646, 28.12550570},
      {56.3, 1, 1.5, 0.14786063, 0.00000001, 33.68565263},
      {60, 1, 1.5, 0.17657149, 0.00180194, 35.26438968},
      {80, 1, 1.5, 0.53859491, 0.23681380, 41.03641053},
      {89, 1, 1.5, 0.93947216, 0.86889774, 41.80251022},
      {90, 1, 1.5, 1, 1, 41.81031490},
      {0, 1, 1.333, 0.02037319, 0.02037319, 0},
      {53.1, 1, 1.333, 0.07817588, 0.00000003, 36.86370080},
      {45, 1, 2.42, 0.28297006, 0.08007206, 16.98928654},
      {20, 1, 2.5, 0.20237287, 0.16548417, 7.86318410},
      {0, 1, 1.2, 0.00826446, 0.00826446, 0},
      // From glass out into air: Brewster's angle inside is 33.7 degrees.
      {30, 1.5, 1, 0.10577279, 0.00460754, 48.59037789},
      {33.69, 1.5, 1, 0.14792795, 0, 56.30978054},
  };
  for (const auto& c : cases) {
    const Reflectance r = Fresnel(c.incidence, c.n1, c.n2);
    EXPECT_NEAR(r.s, c.rs, 5e-9) << c.incidence << " " << c.n1 << " " << c.n2;
    EXPECT_NEAR(r.p, c.rp, 5e-9) << c.incidence << " " << c.n1 << " " << c.n2;
    EXPECT_NEAR(RefractionAngle(c.incidence, c.n1, c.n2), c.refraction, 5e-8) << c.incidence;
    EXPECT_NEAR(UnpolarizedReflectance(c.incidence, c.n1, c.n2), (c.rs + c.rp) / 2, 5e-9);
  }
}

TEST(PolarizationReflection, BeyondTheCriticalAngleEverythingReflects) {
  for (double incidence : {41.9, 45.0, 60.0, 89.0}) {
    EXPECT_TRUE(std::isnan(RefractionAngle(incidence, 1.5, 1))) << incidence;
    const Reflectance r = Fresnel(incidence, 1.5, 1);
    EXPECT_DOUBLE_EQ(r.s, 1) << incidence;
    EXPECT_DOUBLE_EQ(r.p, 1) << incidence;
  }
  // Just inside it, nearly all.
  const Reflectance r = Fresnel(41.8, 1.5, 1);
  EXPECT_NEAR(r.s, 0.93073756, 5e-8);
  EXPECT_NEAR(r.p, 0.85080628, 5e-8);
}

TEST(PolarizationReflection, BrewsterAndCriticalAngles) {
  const struct {
    double n, brewster, critical;
  } cases[] = {{1.333, 53.123226, 48.606626}, {1.5, 56.309932, 41.810315},
               {2.42, 67.548454, 24.407469}, {1.2, 50.194429, 56.442690},
               {2.5, 68.198591, 23.578178}};
  for (const auto& c : cases) {
    EXPECT_NEAR(BrewsterAngle(1, c.n), c.brewster, 5e-7) << c.n;
    EXPECT_NEAR(CriticalAngle(c.n, 1), c.critical, 5e-7) << c.n;
    // At Brewster's angle no p light reflects, and the rays are square.
    EXPECT_NEAR(Fresnel(c.brewster, 1, c.n).p, 0, 1e-12) << c.n;
    EXPECT_NEAR(c.brewster + RefractionAngle(c.brewster, 1, c.n), 90, 5e-6) << c.n;
  }
  // Inside the glass it is the other angle of the right triangle.
  EXPECT_NEAR(BrewsterAngle(1.5, 1), 33.690068, 5e-7);
  EXPECT_TRUE(std::isnan(CriticalAngle(1, 1.5)));
}

TEST(PolarizationReflection, StraightInBothReflectAlike) {
  const struct {
    double n, r;
  } cases[] = {{1.5, 0.04}, {1.333, 0.02037319}, {1.2, 0.00826446}, {1, 0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(NormalReflectance(1, c.n), c.r, 5e-9) << c.n;
    EXPECT_NEAR(NormalReflectance(c.n, 1), c.r, 5e-9) << c.n;
    EXPECT_NEAR(Fresnel(0, 1, c.n).s, c.r, 5e-9) << c.n;
  }
}

}  // namespace
