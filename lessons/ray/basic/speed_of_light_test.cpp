// The speed of light's physics against values worked out by hand: the
// pages' examples, the wheel's eclipses and the limits.
#include <gtest/gtest.h>

#include "lessons/ray/basic/speed_of_light_model.h"

namespace {

using namespace speed_of_light;

TEST(SpeedOfLightModel, LightInMaterials) {
  const struct {
    double n, v;
  } cases[] = {{1, 299792458}, {1.333, 224900568.642}, {1.5, 199861638.667}, {2.42, 123881181.0}};
  for (const auto& c : cases) EXPECT_NEAR(SpeedInMaterial(c.n), c.v, 1) << c.n;
}

TEST(SpeedOfLightModel, FizeauAndMichelson) {
  // 4 x 8633 x 720 x 12.6 and 16 x 35 400 x 528.
  EXPECT_DOUBLE_EQ(FizeauSpeed(8633, 720, 12.6), 313274304);
  EXPECT_DOUBLE_EQ(FizeauSpeed(8633, 720, 12.0), 298356480);
  EXPECT_DOUBLE_EQ(FizeauSpeed(8633, 720, 0), 0);
  EXPECT_DOUBLE_EQ(MichelsonSpeed(35400, 528), 299059200);
  EXPECT_DOUBLE_EQ(MichelsonSpeed(35400, 0), 0);
}

TEST(SpeedOfLightModel, TheWheelsEclipses) {
  // c / (4 L N) for Fizeau's wheel, and a wheel of 24 teeth as far away.
  EXPECT_NEAR(FirstEclipse(8633, 720), 12.0577555, 1e-6);
  EXPECT_NEAR(FirstEclipse(8633, 24), 361.732666, 1e-5);
  const double f1 = 12.0577555279;
  const struct {
    double f, turn, back;
  } cases[] = {
      {0, 0, 1},
      {f1, 0.5, 0},
      {2 * f1, 1, 1},
      {3 * f1, 1.5, 0},
      {f1 / 2, 0.25, 0.5},
      {12.0, 0.4976050465, 0.0047899070},
      {12.3, 0.5100451727, 0.0200903453},
      {6.0, 0.2488025232, 0.5023949535},
      {30.0, 1.2440126162, 0.5119747676},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(TurnWhileAway(8633, 720, c.f), c.turn, 1e-9) << c.f;
    EXPECT_NEAR(FizeauReturn(8633, 720, c.f), c.back, 1e-9) << c.f;
  }
}

TEST(SpeedOfLightModel, HalfASpacingAgainstTheTrip) {
  // At the eclipse the half spacing takes as long as the trip, 2L / c = 57.593 microseconds.
  EXPECT_NEAR(TravelTime(2 * 8633), 57.5931767e-6, 1e-12);
  EXPECT_NEAR(HalfSpacingTime(720, 12.0577555279), 57.5931767e-6, 1e-12);
  EXPECT_NEAR(HalfSpacingTime(720, 12.0), 57.8703704e-6, 1e-12);
}

TEST(SpeedOfLightModel, TravelTimesAndEchoes) {
  EXPECT_NEAR(TravelTime(1.496e11), 499.011886, 1e-5);
  EXPECT_NEAR(TravelTime(1.496e11) / 60, 8.3168648, 1e-6);
  EXPECT_NEAR(TravelTime(3.0), 10.0069e-9, 1e-12);
  EXPECT_NEAR(EchoDistance(2.56), 383734346.24, 1e-3);
  EXPECT_NEAR(EchoDistance(0), 0, 1e-12);
  // An echo and a travel time undo each other.
  EXPECT_NEAR(2 * TravelTime(EchoDistance(2.56)), 2.56, 1e-12);
}

}  // namespace
