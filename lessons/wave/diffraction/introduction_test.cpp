// The introduction's physics against values worked out apart from it with
// python3: lambda / a for a doorway, and a CD's tracks as a grating.
#include <gtest/gtest.h>

#include <optional>

#include "lessons/wave/diffraction/introduction_model.h"

namespace {

using namespace diffraction_introduction;

TEST(DiffractionIntroductionModel, SpreadThroughADoor) {
  const struct {
    double lambda, a, radians;
    bool all_round;
    double degrees;
  } cases[] = {
      {1.0, 0.9, 1.11111111, true, 90},               // sound
      {0.3, 0.9, 0.33333333, false, 19.4712206},      // a higher note
      {500e-9, 0.9, 5.55555556e-7, false, 3.1831e-5}, // light
      {0.9, 0.9, 1.0, true, 90},                      // just all round
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(SpreadRadians(c.lambda, c.a), c.radians, 2e-8 * c.radians) << c.lambda;
    EXPECT_EQ(SpreadsAllRound(c.lambda, c.a), c.all_round) << c.lambda;
    EXPECT_NEAR(BendDegrees(c.lambda, c.a), c.degrees, 5e-6) << c.lambda;
  }
}

TEST(DiffractionIntroductionModel, HowWideTheLightHasGrown) {
  EXPECT_NEAR(SpreadAtDistance(500e-9, 0.9, 10), 5.5555556e-6, 5e-13);
  EXPECT_NEAR(SpreadAtDistance(1.0, 0.9, 2), 2.2222222, 5e-7);
}

TEST(DiffractionIntroductionModel, SoundOfAOneMetreWavelength) {
  EXPECT_NEAR(SoundFrequency(1.0), 343, 1e-9);
  EXPECT_NEAR(SoundFrequency(0.3), 1143.3333, 5e-4);
}

TEST(DiffractionIntroductionModel, LaserLightOffACompactDisc) {
  const struct {
    int m;
    double degrees;  // below -90: no such order
  } cases[] = {{0, 0}, {1, 23.3049594}, {-1, -23.3049594}, {2, 52.3024798}, {3, -100}};
  for (const auto& c : cases) {
    const std::optional<double> a = TrackOrderAngle(1.6e-6, 633e-9, c.m);
    if (c.degrees < -90) {
      EXPECT_FALSE(a.has_value()) << c.m;
    } else {
      ASSERT_TRUE(a.has_value()) << c.m;
      EXPECT_NEAR(*a, c.degrees, 5e-7) << c.m;
    }
  }
}

}  // namespace
