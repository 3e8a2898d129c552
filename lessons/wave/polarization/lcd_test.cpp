// The twisted nematic cell against values worked out apart from the code
// (python3): the twist across a 5 micrometre layer, the light through
// crossed and parallel filters for twists from none to a right angle, the
// schematic twist at every quarter volt, the pixels of a 640 x 480 screen.
#include <gtest/gtest.h>

#include "lessons/wave/polarization/lcd_model.h"

namespace {

using namespace lcd;

TEST(LcdCell, TwistAcrossTheLayer) {
  EXPECT_DOUBLE_EQ(TwistRate(kFullTwist, kLayerMicrons), 18);
  EXPECT_DOUBLE_EQ(TwistRate(90, 4), 22.5);
  EXPECT_DOUBLE_EQ(TwistRate(270, 6), 45);
  const struct {
    double depth, turned;
  } cases[] = {{0, 0}, {1, 18}, {2, 36}, {2.5, 45}, {3, 54}, {4, 72}, {5, 90}, {6, 90}, {-1, 0}};
  for (const auto& c : cases) EXPECT_NEAR(TurnedAt(c.depth, 90, 5), c.turned, 1e-12) << c.depth;
  // A half-twisted layer turns E half as far at each depth.
  EXPECT_NEAR(TurnedAt(2, 45, 5), 18, 1e-12);
}

TEST(LcdCell, CrossedAndParallelFilters) {
  // Crossed: 0.5 sin^2(twist); parallel: 0.5 cos^2(twist).
  const struct {
    double twist, crossed, parallel;
  } cases[] = {{90, 0.5, 0},         {45, 0.25, 0.25},          {0, 0, 0.5},
               {30, 0.125, 0.375},   {60, 0.375, 0.125},        {78.75, 0.48096988, 0.01903012},
               {11.25, 0.01903012, 0.48096988}, {67.5, 0.4267767, 0.0732233}};
  for (const auto& c : cases) {
    EXPECT_NEAR(Transmission(c.twist), c.crossed, 5e-9) << c.twist;
    EXPECT_NEAR(Transmission(c.twist, kCrossed), c.crossed, 5e-9) << c.twist;
    EXPECT_NEAR(Transmission(c.twist, kParallel), c.parallel, 5e-9) << c.twist;
  }
}

TEST(LcdCell, SchematicTwistAgainstVoltage) {
  // The whole twist to 1 V, none from 3 V, 45 degrees a volt between.
  const struct {
    double volts, twist, tilt;
  } cases[] = {{0, 90, 0},        {0.5, 90, 0},     {1, 90, 0},       {1.25, 78.75, 11.25},
               {1.5, 67.5, 22.5}, {1.75, 56.25, 33.75}, {2, 45, 45},  {2.25, 33.75, 56.25},
               {2.5, 22.5, 67.5}, {2.75, 11.25, 78.75}, {3, 0, 90},   {4, 0, 90},
               {5, 0, 90}};
  for (const auto& c : cases) {
    EXPECT_NEAR(TwistAt(c.volts), c.twist, 1e-12) << c.volts;
    EXPECT_NEAR(TiltFor(TwistAt(c.volts)), c.tilt, 1e-12) << c.volts;
  }
}

TEST(LcdScreen, PixelsAndTheLightTheyPass) {
  EXPECT_EQ(Pixels(640, 480), 307200);
  EXPECT_EQ(Subpixels(640, 480), 921600);
  EXPECT_EQ(Pixels(1920, 1080), 2073600);
  EXPECT_EQ(Subpixels(1920, 1080), 6220800);
  EXPECT_NEAR(MostThroughColourScreen(), 0.1666667, 5e-8);
}

}  // namespace
