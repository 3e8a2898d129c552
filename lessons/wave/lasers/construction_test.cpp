// How a He-Ne laser is built, against values worked out apart from the
// code (by hand and with python): the power in and the light out, the
// modes of 30 cm and 50 cm cavities and how many the gain curve lets lase,
// the Brewster windows' angle and what each polarisation keeps, and the
// beam's spread.
#include <gtest/gtest.h>

#include "lessons/wave/lasers/construction_model.h"

namespace {

using namespace construction;

TEST(ConstructionModel, PowerInAndLightOut) {
  EXPECT_DOUBLE_EQ(InputPower(2000, 0.005), 10);      // 2 kV at 5 mA
  EXPECT_NEAR(Efficiency(1e-3, 10), 1e-4, 1e-15);     // 0.01 %
  EXPECT_DOUBLE_EQ(InputPower(10000, 0.005), 50);     // at the striking voltage, were it to run on
}

TEST(ConstructionModel, TheCavitysModes) {
  const struct {
    double length, spacing, q;
  } cases[] = {
      {0.30, 499654096.7, 948166.88},   // 500 MHz, q about 948 000
      {0.50, 299792458.0, 1580278.1},   // the quiz: 300 MHz
      {0.15, 999308193.3, 474083.44},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(laser::ModeSpacing(c.length), c.spacing, 0.1) << c.length;
    EXPECT_NEAR(laser::ModeNumber(c.length, 632.8), c.q, 0.05) << c.length;
  }
  EXPECT_EQ(laser::ModesUnderGain(1.5e9, 0.30), 3);
  EXPECT_EQ(laser::ModesUnderGain(1.5e9, 0.15), 1);
}

TEST(ConstructionModel, TheGainCurveAndTheModesThatLase) {
  EXPECT_DOUBLE_EQ(GainCurve(0, 1.5e9), 1);
  EXPECT_NEAR(GainCurve(0.75e9, 1.5e9), 0.5, 1e-12);          // half height at half the width
  EXPECT_NEAR(GainCurve(499654096.7, 1.5e9), 0.735180, 5e-6);  // the next mode of a 30 cm tube
  EXPECT_NEAR(GainCurve(2 * 499654096.7, 1.5e9), 0.292130, 5e-6);
  EXPECT_EQ(ModesAbove(0.5, 1.5e9, 0.30), 3);
  EXPECT_EQ(ModesAbove(0.5, 1.5e9, 0.50), 5);   // 300 MHz apart: -600 to +600 MHz
  EXPECT_EQ(ModesAbove(0.5, 1.5e9, 0.10), 1);   // 1.5 GHz apart: one mode only
}

TEST(ConstructionModel, BrewsterWindows) {
  EXPECT_NEAR(BrewsterAngle(kSilicaIndex), 55.536563, 5e-6);  // 55.5 degrees
  EXPECT_NEAR(BrewsterAngle(1.5), 56.309932, 5e-6);           // crown glass
  EXPECT_NEAR(BrewsterAngle(1.333), 53.123226, 5e-6);         // water
  const double b = BrewsterAngle(kSilicaIndex);
  EXPECT_NEAR(ReflectanceP(kSilicaIndex, b), 0, 1e-20);
  EXPECT_NEAR(ReflectanceS(kSilicaIndex, b), 0.129283, 5e-6);     // 13 % a surface
  EXPECT_NEAR(LeftAfter(ReflectanceS(kSilicaIndex, b), 4), 0.574789, 5e-6);
  // Straight on, both keep the same: ((n - 1)/(n + 1))^2.
  EXPECT_NEAR(ReflectanceS(kSilicaIndex, 0), 0.034596, 5e-6);
  EXPECT_NEAR(ReflectanceP(kSilicaIndex, 0), 0.034596, 5e-6);
  EXPECT_NEAR(ReflectanceS(kSilicaIndex, 30), 0.050569, 5e-6);
  EXPECT_NEAR(ReflectanceP(kSilicaIndex, 30), 0.021471, 5e-6);
}

TEST(ConstructionModel, TheBeamsSpread) {
  EXPECT_NEAR(Spread(1e-3, 10), 0.01, 1e-15);   // 1 cm at 10 m
  EXPECT_NEAR(Spread(1e-3, 384.4e6), 384400, 1e-6);  // the Moon: 384 km
}

}  // namespace
