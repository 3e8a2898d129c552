// Newton's rings, the Michelson interferometer and the air wedge against
// values worked out apart from the code (by hand and with python3): the
// pages' examples, the quiz, the experiment's steps and the limits.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/wave/interference/examples_model.h"

namespace {

using namespace interference_examples;

TEST(InterferenceExamplesModel, DarkRingRadii) {
  const struct {
    int m;
    double lambda, R, r;
  } cases[] = {
      {10, 589e-9, 1.00, 0.002426932219902319},  // the page's example: 2.43 mm
      {0, 589e-9, 1.00, 0},                      // the dark middle
      {1, 589e-9, 1.00, 0.0007674633541739957},
      {2, 589e-9, 1.00, 0.0010853570840972109},
      {5, 589e-9, 1.00, 0.0017161002301730513},
      {20, 589e-9, 1.00, 0.0034322004603461027},
      {3, 632.8e-9, 0.5, 0.000974268956705488},
  };
  for (const auto& c : cases) EXPECT_NEAR(DarkRingRadius(c.m, c.lambda, c.R), c.r, 1e-15) << c.m;
}

TEST(InterferenceExamplesModel, AirGapUnderTheLens) {
  const struct {
    double r, R, exact, near;
  } cases[] = {
      {2.43e-3, 1.0, 2.9524543584402707e-06, 2.95245e-06},
      {0.01, 1.0, 5.000125006249245e-05, 5e-05},
      {0.05, 0.2, 0.00635083268962916, 0.00625},  // far from the middle the two part
      {0, 1.0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(AirGap(c.r, c.R), c.exact, 1e-15) << c.r;
    EXPECT_NEAR(AirGapNear(c.r, c.R), c.near, 1e-15) << c.r;
  }
}

TEST(InterferenceExamplesModel, RingsAreDarkAtTheirRadiiAndBrightBetween) {
  const double lambda = 589e-9, R = 1.0;
  for (int m = 0; m <= 20; ++m) {
    EXPECT_NEAR(RingReflection(DarkRingRadius(m, lambda, R), lambda, R), 0, 1e-12) << m;
    // Halfway in film thickness between dark rings, 2t = (m + 1/2) lambda: bright.
    EXPECT_NEAR(RingReflection(std::sqrt((m + 0.5) * lambda * R), lambda, R), 1, 1e-12) << m;
  }
  // A film an eighth of a wavelength thick: sin^2(45 degrees).
  EXPECT_NEAR(FilmReflection(589e-9 / 8, 589e-9), 0.5, 1e-12);
  EXPECT_NEAR(FilmReflection(0.1, 1), 0.3454915028125263, 1e-12);  // sin^2(36 degrees)
}

TEST(InterferenceExamplesModel, FringesPassedInTheMichelson) {
  const struct {
    double d, lambda, n;
    int counted;
  } cases[] = {
      {0.100e-3, 632.8e-9, 316.05562579013906, 316},  // the page's example
      {632.8e-9 / 2, 632.8e-9, 1, 1},                 // the quiz: half a wavelength, one fringe
      {632.8e-9 / 8, 632.8e-9, 0.25, 0},              // one step of the experiment
      {3 * 632.8e-9 / 8, 632.8e-9, 0.75, 0},
      {4 * 632.8e-9, 632.8e-9, 8, 8},                 // the experiment's far end
      {1e-6, 500e-9, 4, 4},
      {0, 632.8e-9, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(FringesPassed(c.d, c.lambda), c.n, 1e-9) << c.d;
    EXPECT_EQ(FringesCounted(c.d, c.lambda), c.counted) << c.d;
  }
  // In steps of an eighth of a wavelength, one fringe every four steps.
  for (int k = 0; k <= 32; ++k) EXPECT_EQ(FringesCounted(k * 0.125, 1), k / 4) << k;
}

TEST(InterferenceExamplesModel, TwoBeamsAndTheirRings) {
  const struct {
    double path, intensity;
  } cases[] = {{0, 1}, {0.5, 0}, {1, 1}, {0.25, 0.5}, {1.0 / 3, 0.25}, {1.5, 0}, {2, 1}};
  for (const auto& c : cases) EXPECT_NEAR(TwoBeamIntensity(c.path, 1), c.intensity, 1e-12) << c.path;
  // The middle of the rings (theta 0) follows the path 2 arms; away from it the slant shortens it.
  EXPECT_NEAR(RingIntensity(20, 0, 1), 1, 1e-12);
  EXPECT_NEAR(RingIntensity(20.25, 0, 1), 0, 1e-12);
  EXPECT_NEAR(RingIntensity(20 * 632.8e-9, 0.1, 632.8e-9), 0.6550062185006655, 1e-9);
  // A mirror moved an eighth of a wavelength: the middle from bright to half bright.
  EXPECT_NEAR(RingIntensity(20.125, 0, 1), 0.5, 1e-12);
}

TEST(InterferenceExamplesModel, WedgeFringes) {
  const struct {
    double lambda, alpha, spacing;
  } cases[] = {{589e-9, 1.0e-4, 0.0029449999999999997}, {632.8e-9, 5e-5, 0.006327999999999999}};
  for (const auto& c : cases) EXPECT_NEAR(WedgeSpacing(c.lambda, c.alpha), c.spacing, 1e-15) << c.lambda;
  // Dark at the edge where the plates touch and at every spacing from it, bright halfway.
  const double lambda = 589e-9, alpha = 1.0e-4, s = WedgeSpacing(lambda, alpha);
  for (int m = 0; m <= 10; ++m) {
    EXPECT_NEAR(WedgeReflection(m * s, lambda, alpha), 0, 1e-12) << m;
    EXPECT_NEAR(WedgeReflection((m + 0.5) * s, lambda, alpha), 1, 1e-12) << m;
  }
}

}  // namespace
