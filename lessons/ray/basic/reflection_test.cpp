// Reflection's physics against values worked out by hand: the pages'
// examples, the law of reflection at every angle of the experiment, the
// mirror that turns under a fixed ray, and the limits.
#include <gtest/gtest.h>

#include <cstdlib>

#include "lessons/ray/basic/reflection_model.h"

namespace {

using namespace reflection;

TEST(ReflectionModel, RayMeetingTheMirrorOffItsSurface) {
  const struct {
    double glancing, incidence, deviation;
  } cases[] = {{35, 55, 70}, {90, 0, 180}, {0, 90, 0}, {10, 80, 20}, {60, 30, 120}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(IncidenceFromGlancing(c.glancing), c.incidence) << c.glancing;
    EXPECT_DOUBLE_EQ(Deviation(IncidenceFromGlancing(c.glancing)), c.deviation) << c.glancing;
  }
}

// A lamp `lamp` degrees left of the vertical, a mirror turned `tilt`
// anticlockwise: the normal is `tilt` left of the vertical, so the angle
// of incidence is |lamp - tilt| and the reflected ray leaves at
// lamp - 2 tilt clockwise from straight up.
TEST(ReflectionModel, RayFromAFixedLampOnATiltedMirror) {
  const struct {
    double lamp, tilt, incidence, deviation, heading;
  } cases[] = {
      {55, 0, 55, 70, 55},     {0, 0, 0, 180, 0},       {89, 0, 89, 2, 89},
      {55, 10, 45, 90, 35},    {55, -10, 65, 50, 75},   {55, 30, 25, 130, -5},
      {10, 30, 20, 140, -50},  {0, -30, 30, 120, 60},   {30, 30, 0, 180, -30},
      {60, -30, 90, 0, 120},   {45, 5, 40, 100, 35},    {20, 25, 5, 170, -30},
  };
  for (const auto& c : cases) {
    const MirrorRay r = RayOnMirror(c.lamp, c.tilt);
    SCOPED_TRACE(testing::Message() << "lamp " << c.lamp << ", tilt " << c.tilt);
    EXPECT_TRUE(r.reflects);
    EXPECT_NEAR(r.incidence, c.incidence, 1e-6);
    EXPECT_NEAR(r.reflection, c.incidence, 1e-6);
    EXPECT_NEAR(r.deviation, c.deviation, 1e-6);
    EXPECT_NEAR(r.heading, c.heading, 1e-6);
  }
}

// Every lamp angle and tilt that the experiment offers: the angle from the
// tilted normal is |lamp - tilt|; in front of the face the ray is turned
// 180 - 2 theta and swings twice the tilt, and past 90 it reaches the back.
TEST(ReflectionModel, EveryLampAndTiltOfTheExperiment) {
  for (int lamp = 0; lamp <= 89; ++lamp) {
    for (int tilt = -30; tilt <= 30; tilt += 5) {
      SCOPED_TRACE(testing::Message() << "lamp " << lamp << ", tilt " << tilt);
      const MirrorRay r = RayOnMirror(lamp, tilt);
      const double incidence = std::abs(lamp - tilt);
      EXPECT_NEAR(r.incidence, incidence, 1e-6);
      EXPECT_EQ(r.reflects, incidence <= 90);
      if (!r.reflects) continue;
      EXPECT_NEAR(r.reflection, incidence, 1e-6);
      EXPECT_NEAR(r.deviation, 180 - 2 * incidence, 1e-6);
      EXPECT_NEAR(Swing(lamp, tilt), 2 * tilt, 1e-6);
    }
  }
}

TEST(ReflectionModel, LampBehindTheMirrorsPlaneLightsItsBack) {
  const struct {
    double lamp, tilt, incidence;
  } cases[] = {{89, -30, 119}, {61, -30, 91}, {70, -25, 95}, {89, -5, 94}};
  for (const auto& c : cases) {
    const MirrorRay r = RayOnMirror(c.lamp, c.tilt);
    EXPECT_FALSE(r.reflects) << c.lamp << " " << c.tilt;
    EXPECT_NEAR(r.incidence, c.incidence, 1e-6) << c.lamp << " " << c.tilt;
  }
}

TEST(ReflectionModel, TurningTheMirrorTurnsTheRayTwiceAsFar) {
  EXPECT_DOUBLE_EQ(TurnOfRay(15), 30);
  EXPECT_DOUBLE_EQ(TurnOfRay(12), 24);
  EXPECT_DOUBLE_EQ(TurnOfRay(0), 0);
  const struct {
    double lamp, tilt, swing;
  } cases[] = {{55, 15, 30}, {55, -15, -30}, {40, -20, -40}, {0, 30, 60},
               {10, 30, 60}, {60, -30, -60}, {89, 5, 10},    {55, 0, 0}};
  for (const auto& c : cases) EXPECT_NEAR(Swing(c.lamp, c.tilt), c.swing, 1e-6) << c.lamp << " " << c.tilt;
}

TEST(ReflectionModel, PlaneMirrorImages) {
  EXPECT_DOUBLE_EQ(ImageDistance(1.5), 1.5);
  EXPECT_DOUBLE_EQ(ImageDistance(0.2), 0.2);
  const struct {
    double height, eyes, glass, bottom, top;
  } cases[] = {{1.80, 1.68, 0.90, 0.84, 1.74}, {1.50, 1.40, 0.75, 0.70, 1.45}, {2.00, 1.88, 1.00, 0.94, 1.94}};
  for (const auto& c : cases) {
    const FullLengthMirror m = ShortestFullMirror(c.height, c.eyes);
    EXPECT_NEAR(m.height, c.glass, 1e-12) << c.height;
    EXPECT_NEAR(m.bottom, c.bottom, 1e-12) << c.height;
    EXPECT_NEAR(m.top, c.top, 1e-12) << c.height;
  }
}

TEST(ReflectionModel, ImagesBetweenTwoMirrors) {
  const struct {
    double alpha;
    int images;
  } cases[] = {{60, 5}, {90, 3}, {45, 7}, {72, 4}, {120, 2}, {180, 1}, {30, 11}, {15, 23},
               {50, -1}, {0, -1}, {200, -1}};
  for (const auto& c : cases) EXPECT_EQ(ImageCount(c.alpha), c.images) << c.alpha;
}

}  // namespace
