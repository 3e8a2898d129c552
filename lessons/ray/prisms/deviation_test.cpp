// The angle of deviation against values worked out by hand apart from the
// code (Snell's law at both faces, r1 + r2 = A, and the pages' examples).
#include <gtest/gtest.h>

#include "lessons/ray/prisms/deviation_model.h"

namespace {

using namespace deviation;

TEST(DeviationModel, RaysThatLeaveTheSecondFace) {
  const struct {
    double i, n, apex, r1, r2, e, deviation;
  } cases[] = {
      {40, 1.5, 60, 25.37399, 34.62601, 58.46556, 38.46556},     // the first page's example
      {48.59038, 1.5, 60, 30.0, 30.0, 48.59038, 37.18076},       // through symmetrically
      {0, 1.5, 30, 0.0, 30.0, 48.59038, 18.59038},               // straight in
      {90, 1.3, 30, 50.28486, -20.28486, -26.78823, 33.21177},   // grazing in, out on the apex side
      {60, 1.3, 45, 41.77241, 3.22759, 4.19740, 19.19740},
      {28, 1.5, 60, 18.23897, 41.76103, 87.48640, 55.48640},     // just above the trapping angle
      {30, 1.9, 40, 15.25752, 24.74248, 52.67669, 42.67669},
  };
  for (const auto& c : cases) {
    const Path p = Trace(c.i, c.n, c.apex);
    SCOPED_TRACE(testing::Message() << "i " << c.i << " n " << c.n << " A " << c.apex);
    EXPECT_NEAR(p.r1, c.r1, 5e-5);
    EXPECT_NEAR(p.r2, c.r2, 5e-5);
    ASSERT_TRUE(p.leaves);
    EXPECT_NEAR(p.e, c.e, 5e-5);
    EXPECT_NEAR(p.deviation, c.deviation, 5e-5);
    EXPECT_NEAR(p.deviation, Deviation(c.i, p.e, c.apex), 1e-12);
  }
}

TEST(DeviationModel, RaysTrappedAtTheSecondFace) {
  const struct {
    double i, n, apex, r1, r2;
  } cases[] = {
      {20, 1.5, 60, 13.18014, 46.81986},
      {0, 1.5, 60, 0.0, 60.0},
      {27, 1.5, 60, 17.61746, 42.38254},  // just below the trapping angle
      {90, 2.0, 75, 30.0, 45.0},          // no ray leaves this prism
  };
  for (const auto& c : cases) {
    const Path p = Trace(c.i, c.n, c.apex);
    SCOPED_TRACE(testing::Message() << "i " << c.i << " n " << c.n << " A " << c.apex);
    EXPECT_FALSE(p.leaves);
    EXPECT_NEAR(p.r1, c.r1, 5e-5);
    EXPECT_NEAR(p.r2, c.r2, 5e-5);
    EXPECT_FALSE(NearMinimum(p, c.i));
  }
}

TEST(DeviationModel, MinimumDeviation) {
  const struct {
    double n, apex, dm, i;
  } cases[] = {
      {1.5, 60, 37.18076, 48.59038}, {1.3, 30, 9.32327, 19.66163}, {1.9, 60, 83.61026, 71.80513},
      {1.3, 75, 29.63117, 52.31559}, {2.0, 60, 120.0, 90.0},  // grazing in and out
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.n << " A " << c.apex);
    ASSERT_TRUE(MinimumDeviation(c.n, c.apex).has_value());
    EXPECT_NEAR(*MinimumDeviation(c.n, c.apex), c.dm, 5e-5);
    EXPECT_NEAR(*MinimumIncidence(c.n, c.apex), c.i, 5e-5);
  }
  EXPECT_FALSE(MinimumDeviation(2.0, 75).has_value());
  EXPECT_FALSE(MinimumIncidence(2.0, 75).has_value());
}

TEST(DeviationModel, IndexFromTheMinimum) {
  const struct {
    double apex, dm, n;
  } cases[] = {{60, 40, 1.53209}, {60, 37.18076, 1.5}, {45, 30, 1.59077}, {60, 0, 1.0}};
  for (const auto& c : cases) EXPECT_NEAR(IndexFromMinimum(c.apex, c.dm), c.n, 5e-6) << c.apex << " " << c.dm;
}

TEST(DeviationModel, TheMinimumIsFlaggedWithinADegree) {
  // n 1.5, A 60: e is 49.19 at i 48, 48.18 at 49, 47.21 at 50.
  const struct {
    double i;
    bool minimum;
  } cases[] = {{47, false}, {48, false}, {49, true}, {50, false}, {40, false}};
  for (const auto& c : cases) EXPECT_EQ(NearMinimum(Trace(c.i, 1.5, 60), c.i), c.minimum) << c.i;
}

TEST(DeviationModel, CriticalAngleAndTheTrappingLimit) {
  const struct {
    double n, critical;
  } critical[] = {{1.5, 41.81031}, {1.3, 50.28486}, {2.0, 30.0}, {1.52, 41.13951}};
  for (const auto& c : critical) EXPECT_NEAR(CriticalAngle(c.n), c.critical, 5e-5) << c.n;

  const struct {
    double n, apex, least;
  } limits[] = {{1.5, 60, 27.92049}, {1.5, 30, 0.0}, {1.3, 75, 32.92489}, {1.5, 45, 4.78763}};
  for (const auto& c : limits) {
    SCOPED_TRACE(testing::Message() << "n " << c.n << " A " << c.apex);
    ASSERT_TRUE(LeastLeavingIncidence(c.n, c.apex).has_value());
    const double least = *LeastLeavingIncidence(c.n, c.apex);
    EXPECT_NEAR(least, c.least, 5e-5);
    // A degree above the limit the ray leaves; a degree below it is trapped.
    EXPECT_TRUE(Trace(least + 1, c.n, c.apex).leaves);
    if (least >= 1) {
      EXPECT_FALSE(Trace(least - 1, c.n, c.apex).leaves);
    }
  }
  EXPECT_FALSE(LeastLeavingIncidence(2.0, 75).has_value());
}

}  // namespace
