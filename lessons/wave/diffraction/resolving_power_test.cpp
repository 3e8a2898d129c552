// The resolving power's physics against values worked out apart from the
// code: J1 summed by its power series in python, maxima found by a fine
// sweep there, and the pages' examples by hand.
#include <gtest/gtest.h>

#include "lessons/wave/diffraction/resolving_power_model.h"

namespace {

using namespace resolving_power;

TEST(ResolvingPowerModel, RayleighAngleOfARoundOpening) {
  const struct {
    double wavelength, diameter, radians, arcminutes;
  } cases[] = {
      {550e-9, 3e-3, 2.236667e-4, 0.76891},   // the eye's pupil
      {550e-9, 1e-3, 6.710001e-4, 2.30673},   // the experiment's narrowest opening
      {550e-9, 10e-3, 6.710000e-5, 0.23067},  // and its widest
      {550e-9, 2.4, 2.795833e-7, 0.000961},   // Hubble
      {400e-9, 3e-3, 1.626667e-4, 0.55921},   // violet light resolves finer
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(RayleighAngle(c.wavelength, c.diameter), c.radians, c.radians * 1e-6) << c.diameter;
    EXPECT_NEAR(ToArcminutes(RayleighAngle(c.wavelength, c.diameter)), c.arcminutes, 2e-5) << c.diameter;
  }
  EXPECT_NEAR(ToArcseconds(RayleighAngle(550e-9, 2.4)), 0.05767, 1e-5);
  EXPECT_NEAR(ToArcseconds(RayleighAngle(550e-9, 0.2)), 0.69202, 1e-5);
}

TEST(ResolvingPowerModel, AiryPatternCentreRingsAndDarkRings) {
  const struct {
    double x, brightness;
  } cases[] = {
      {0, 1},
      {0.5, 0.93910409},
      {1, 0.77457807},
      {-1, 0.77457807},
      {2, 0.33261150},
      {3, 0.05109377},
      {3.8317059702, 0},  // the first dark ring
      {5.1356223, 0.01749786},  // the first bright ring: 1.7 % of the centre
      {7.0155867, 0},  // the second dark ring
      {8.4172441, 0.00415800},  // the second bright ring
      {10, 0.00007560},
  };
  for (const auto& c : cases) EXPECT_NEAR(AiryBrightness(c.x), c.brightness, 2e-8) << c.x;
}

TEST(ResolvingPowerModel, RayleighsAngleIsWhereTheFirstDarkRingLies) {
  // The same x for every opening and wavelength: 1.22 pi, a hair past the
  // first zero of J1 (3.83171).
  for (double d : {1e-3, 3e-3, 10e-3, 2.4}) {
    EXPECT_NEAR(AiryXAtRayleighMultiple(1, 550e-9, d), 3.832743, 1e-5) << d;
    EXPECT_NEAR(AiryXAtRayleighMultiple(0.5, 633e-9, d), 1.916372, 1e-5) << d;
  }
  EXPECT_LT(AiryBrightness(AiryXAtRayleighMultiple(1, 550e-9, 3e-3)), 1e-6);
}

TEST(ResolvingPowerModel, BrightnessAlongTheLineThroughTwoPoints) {
  const struct {
    double u, separation, brightness;
  } cases[] = {
      {0, 1, 0.734594},     // midway at Rayleigh's angle
      {0.5, 1, 1.000000},   // on one image, the other's dark ring
      {-0.5, 1, 1.000000},
      {0, 0.2, 1.927665},   // nearly on top of each other
      {0, 2, 0.000000},     // midway, on both first dark rings
      {0, 3, 0.024485},     // midway, on both first bright rings
      {0.8, 0.8, 0.550607},  // 0.4 beyond one image's centre
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(PairBrightness(c.u, c.separation), c.brightness, 2e-6) << c.u << " " << c.separation;
  }
}

TEST(ResolvingPowerModel, DipHalfwayBetweenTwoPoints) {
  const struct {
    double separation, peak, percent;
  } cases[] = {
      {0.2, 1.927665, 100},        // one hump
      {0.5, 1.582571, 100},
      {0.7, 1.252337, 100},
      {0.8, 1.082301, 99.450626},  // a hint of a dip
      {0.9, 1.012330, 89.083234},
      {0.95, 1.002435, 81.496974},
      {1.0, 1.000000, 73.459374},  // Rayleigh: 73.5 %
      {1.05, 1.001596, 65.428570},
      {1.1, 1.005082, 57.675841},
      {1.5, 1.012445, 14.127094},
      {2.0, 1.002080, 0.000009},
      {2.5, 1.000907, 3.068943},
      {3.0, 1.001577, 2.444689},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(PairPeak(c.separation), c.peak, 2e-6) << c.separation;
    EXPECT_NEAR(MidpointPercent(c.separation), c.percent, 2e-4) << c.separation;
  }
}

TEST(ResolvingPowerModel, RayleighsVerdict) {
  const struct {
    double separation;
    Verdict verdict;
  } cases[] = {
      {0.2, Verdict::kNotResolved},  {0.91, Verdict::kNotResolved}, {0.949, Verdict::kNotResolved},
      {0.95, Verdict::kJustResolved}, {0.96, Verdict::kJustResolved}, {1.0, Verdict::kJustResolved},
      {1.05, Verdict::kJustResolved}, {1.051, Verdict::kResolved},     {1.1, Verdict::kResolved},
      {3.0, Verdict::kResolved},
      // Steps of a tenth up from 0.85, as a control reaches them.
      {0.85 + 0.1, Verdict::kJustResolved}, {0.95 + 0.1, Verdict::kJustResolved},
  };
  for (const auto& c : cases) EXPECT_EQ(VerdictFor(c.separation), c.verdict) << c.separation;
  EXPECT_STREQ(VerdictText(Verdict::kNotResolved), "not resolved");
  EXPECT_STREQ(VerdictText(Verdict::kJustResolved), "just resolved");
  EXPECT_STREQ(VerdictText(Verdict::kResolved), "resolved");
}

TEST(ResolvingPowerModel, HowFarAwayTwoHeadlightsStandThatAngleApart) {
  const struct {
    double spacing, angle, distance;
  } cases[] = {
      {1.2, 2.236667e-4, 5365.127},    // the eye: 5.4 km
      {1.2, 6.710001e-4, 1788.375},
      {1.2, 2.795833e-7, 4292101.3},   // Hubble: 4300 km
      {1.2, 1.342000e-5, 89418.78},    // 50 mm binoculars
      {1.2, 3.355000e-6, 357675.11},   // a 0.2 m telescope
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(DistanceForAngle(c.spacing, c.angle), c.distance, c.distance * 1e-6) << c.angle;
  }
}

TEST(ResolvingPowerModel, ScientificForm) {
  const struct {
    double v;
    int decimals;
    double mantissa;
    int exponent;
  } cases[] = {
      {2.236667e-4, 2, 2.24, -4}, {2.795833e-7, 1, 2.8, -7}, {6.71e-5, 2, 6.71, -5},
      {9.996e-5, 2, 1.00, -4},    // rounds up to the next power
      {1e-4, 2, 1.00, -4},        {1.342e-5, 2, 1.34, -5},   {5365.127, 1, 5.4, 3},
      {0, 2, 0, 0},
  };
  for (const auto& c : cases) {
    const Scientific s = ToScientific(c.v, c.decimals);
    EXPECT_NEAR(s.mantissa, c.mantissa, 1e-12) << c.v;
    EXPECT_EQ(s.exponent, c.exponent) << c.v;
  }
}

}  // namespace
