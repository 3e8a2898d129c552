// The template topic's physics against values worked out apart from it
// (the page's example, and Snell's law by hand).
#include <gtest/gtest.h>

#include "lessons/template/apparent_depth_model.h"

namespace {

using namespace apparent_depth;

TEST(ApparentDepthModel, DepthSeenFromAbove) {
  const struct {
    double depth, seen;
  } cases[] = {{2.0, 1.50038}, {4.0, 3.00075}, {0.5, 0.37509}};
  // The tolerance is half a unit in the table's last decimal: 2 / 1.333 = 1.500375 is listed as
  // 1.50038.
  for (const auto& c : cases) EXPECT_NEAR(ApparentDepth(c.depth, kWaterIndex), c.seen, 5e-6) << c.depth;
}

TEST(ApparentDepthModel, RaysLeavingTheWater) {
  // 48.6 and 48.7 straddle the limit: 1.333 * sin gives 0.9999, then 1.0014, which AirAngle must
  // turn into 90 before asin sees it.
  const struct {
    double water, air;
  } cases[] = {{0, 0}, {10, 13.38381}, {30, 41.79750}, {48.6, 89.18187}, {48.7, 90}, {80, 90}};
  for (const auto& c : cases) EXPECT_NEAR(AirAngle(c.water, kWaterIndex), c.air, 5e-5) << c.water;
}

TEST(ApparentDepthModel, RaysTracedBackMeetNearDepthOverNForSmallAngles) {
  // At 2 m, 1 degree comes close to 2 / 1.333 = 1.50038; at 60 no ray leaves, hence 0.
  const struct {
    double depth, angle, meet;
  } cases[] = {{2.0, 10, 1.48214}, {2.0, 1, 1.50020}, {3.0, 30, 1.93736}, {2.0, 60, 0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(TracedBackDepth(c.depth, c.angle, kWaterIndex), c.meet, 5e-5) << c.depth << " " << c.angle;
  }
}

}  // namespace
