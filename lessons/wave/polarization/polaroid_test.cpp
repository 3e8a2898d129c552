// Polaroid sheets against values worked out apart from the code (python3):
// two ideal sheets in 100 W/m^2 of lamp light, glare of 90 parts with E
// horizontal and 10 with E vertical through filters turned every way and
// through plain dark glasses, and the two pictures of a 3-D film through
// the glasses on a head tilted by up to a right angle.
#include <gtest/gtest.h>

#include "lessons/wave/polarization/polaroid_model.h"

namespace {

using namespace polaroid;

TEST(PolaroidSheets, TwoIdealSheetsInLampLight) {
  // 0.5 * 100 * cos^2(gap).
  const struct {
    double gap, out;
  } cases[] = {{0, 50}, {90, 0}, {30, 37.5}, {45, 25}, {60, 12.5}, {120, 12.5}, {180, 50}, {10, 48.4923155}};
  for (const auto& c : cases) EXPECT_NEAR(ThroughTwoSheets(100, c.gap), c.out, 5e-7) << c.gap;
  EXPECT_NEAR(ThroughTwoSheets(80, 0), 40, 1e-12);
}

TEST(PolaroidGlare, FiltersTurnedEveryWay) {
  // 90 sin^2(axis) + 10 cos^2(axis): the horizontal part passes as the
  // axis lies down, the vertical part as it stands up.
  const Parts glare = {90, 10};
  const struct {
    double axis, passed, cut;
  } cases[] = {{0, 10, 0.9}, {90, 90, 0.1}, {45, 50, 0.5}, {30, 30, 0.7},
               {60, 70, 0.3}, {135, 50, 0.5}, {180, 10, 0.9}, {10, 12.4122952, 0.8758770}};
  for (const auto& c : cases) {
    EXPECT_NEAR(PassedBy(glare, c.axis), c.passed, 5e-7) << c.axis;
    EXPECT_NEAR(CutShare(glare, c.axis), c.cut, 5e-8) << c.axis;
  }
  EXPECT_DOUBLE_EQ(Total(glare), 100);
}

TEST(PolaroidGlare, TheSceneKeepsHalfWhicheverWayTheAxisPoints) {
  const Parts scene = Unpolarized(100);
  EXPECT_DOUBLE_EQ(scene.horizontal, 50);
  EXPECT_DOUBLE_EQ(scene.vertical, 50);
  for (double axis : {0.0, 15.0, 45.0, 90.0, 170.0}) {
    EXPECT_NEAR(PassedBy(scene, axis), 50, 1e-9) << axis;
    EXPECT_NEAR(CutShare(scene, axis), 0.5, 1e-12) << axis;
  }
  EXPECT_DOUBLE_EQ(CutShare({0, 0}, 0), 0);
}

TEST(PolaroidGlare, PlainDarkGlassesCutGlareNoMoreThanTheScene) {
  // Glasses passing half of every direction: 50 of the 100 units of glare,
  // where the vertical polarizer keeps 10.
  const struct {
    double share, glare_kept, scene_kept;
  } cases[] = {{0.5, 50, 50}, {0.2, 20, 20}, {1, 100, 100}, {0, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(PassedByTint({90, 10}, c.share), c.glare_kept, 1e-12) << c.share;
    EXPECT_NEAR(PassedByTint(Unpolarized(100), c.share), c.scene_kept, 1e-12) << c.share;
  }
}

TEST(PolaroidStereo, TiltedHead) {
  // Own picture cos^2(tilt), the other sin^2(tilt), for either lens and
  // either way of tilting.
  const struct {
    double tilt, own, other;
  } cases[] = {{0, 1, 0},
               {10, 0.9698463, 0.0301537},
               {-10, 0.9698463, 0.0301537},
               {5, 0.9924039, 0.0075961},
               {20, 0.8830222, 0.1169778},
               {45, 0.5, 0.5},
               {90, 0, 1}};
  for (const auto& c : cases) {
    const StereoShares left = LeftLens(c.tilt), right = RightLens(c.tilt);
    EXPECT_NEAR(left.own, c.own, 5e-8) << c.tilt;
    EXPECT_NEAR(left.other, c.other, 5e-8) << c.tilt;
    EXPECT_NEAR(right.own, c.own, 5e-8) << c.tilt;
    EXPECT_NEAR(right.other, c.other, 5e-8) << c.tilt;
  }
}

}  // namespace
