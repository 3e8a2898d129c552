// Reflecting prisms against values worked out by hand apart from the code:
// critical angles from sin = n2 / n1, the 45 and 22.5 degree reflections,
// the Dove prism's 72.7 degrees at its base, and tilted rays refracted in.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lessons/ray/prisms/reflecting_prisms_model.h"

namespace {

using namespace reflecting_prisms;

TEST(ReflectingPrismsModel, CriticalAngles) {
  const struct {
    double n, outside, critical;
  } cases[] = {
      {1.52, 1.0, 41.13951},   // crown in air
      {1.52, 1.333, 61.27943},  // crown under water
      {1.41421356, 1.0, 45.0},
      {1.90, 1.0, 31.75686},
      {1.333, 1.52, 90.0},  // water against glass: nothing reflects totally
  };
  for (const auto& c : cases) EXPECT_NEAR(CriticalAngle(c.n, c.outside), c.critical, 5e-5) << c.n << " " << c.outside;
}

TEST(ReflectingPrismsModel, TotalReflectionAtFortyFiveDegrees) {
  EXPECT_NEAR(LeastIndex(45), 1.41421, 5e-6);
  EXPECT_NEAR(LeastIndex(22.5), 2.61313, 5e-6);
  const struct {
    double angle, n, outside;
    bool total;
  } cases[] = {
      {45, 1.52, 1.0, true},    {45, 1.52, 1.333, false}, {45, 1.414, 1.0, false}, {45, 1.415, 1.0, true},
      {22.5, 1.52, 1.0, false},  // why a pentaprism is silvered
      {72.72, 1.52, 1.0, true},  {38.44, 1.52, 1.0, false}, {51.56, 1.52, 1.0, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Total(c.angle, c.n, c.outside), c.total) << c.angle << " " << c.n << " " << c.outside;
  }
  // Under water the light that leaks leaves the long face at 53.7 degrees.
  EXPECT_NEAR(Refracted(45, 1.52, 1.333), 53.73631, 5e-5);
  EXPECT_NEAR(DoveImageTurn(45), 90, 1e-12);
  EXPECT_NEAR(DoveImageTurn(10), 20, 1e-12);
}

// The events and angles of a trace, to compare with a table.
struct Expected {
  Event event;
  double angle;
};

void ExpectTrace(const std::vector<Hit>& hits, const std::vector<Expected>& want) {
  ASSERT_EQ(hits.size(), want.size());
  for (size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(hits[k].event, want[k].event) << "face " << k;
    EXPECT_NEAR(hits[k].angle, want[k].angle, 5e-5) << "face " << k;
  }
}

TEST(ReflectingPrismsModel, TheRightAnglePrismTurnsABeamThroughNinetyDegrees) {
  const Prism p = RightAnglePrism({100, 300}, 200);
  const auto hits = TraceRay(p, {0, 200}, {1, 0}, 1.52);
  ExpectTrace(hits, {{Event::kIn, 0}, {Event::kTotal, 45}, {Event::kOut, 0}});
  // It meets the long face at (200, 200) and leaves going straight down.
  EXPECT_NEAR(hits[1].at.x, 200, 1e-9);
  EXPECT_NEAR(hits[1].at.y, 200, 1e-9);
  EXPECT_NEAR(hits[2].leaving.x, 0, 1e-9);
  EXPECT_NEAR(hits[2].leaving.y, 1, 1e-9);
}

TEST(ReflectingPrismsModel, ATiltedRayMeetsTheLongFaceAtFortyFiveDegreesLessOrMoreItsRefractedTilt) {
  // Tilted 10 degrees upward it is bent to 6.56 degrees inside (n 1.52) and
  // meets the long face at 38.44 degrees, below the critical angle.
  const Prism p = RightAnglePrism({100, 300}, 200);
  const double t = 10 * kPi / 180;
  ExpectTrace(TraceRay(p, {0, 220}, {std::cos(t), -std::sin(t)}, 1.52),
              {{Event::kIn, 10}, {Event::kLeak, 38.44008}, {Event::kOut, 6.55992}});
  ExpectTrace(TraceRay(p, {0, 180}, {std::cos(t), std::sin(t)}, 1.52),
              {{Event::kIn, 10}, {Event::kTotal, 51.55992}, {Event::kOut, 6.55992}});
  // With n 1.90 the upward tilt is bent to 5.24 degrees, and 39.76 is above 31.76.
  ExpectTrace(TraceRay(p, {0, 220}, {std::cos(t), -std::sin(t)}, 1.90),
              {{Event::kIn, 10}, {Event::kTotal, 39.75620}, {Event::kOut, 5.24380}});
}

TEST(ReflectingPrismsModel, UnderWaterTheLongFaceLeaks) {
  const Prism p = RightAnglePrism({100, 300}, 200);
  const auto hits = TraceRay(p, {0, 200}, {1, 0}, 1.52, kWater);
  ExpectTrace(hits, {{Event::kIn, 0}, {Event::kLeak, 45}, {Event::kOut, 0}});
  // The light that leaks goes on at 53.7 degrees from the long face's normal.
  const Vec normal = OutwardNormal(p, hits[1].face);
  EXPECT_NEAR(AngleToNormal(hits[1].leaving, normal), 53.73631, 5e-5);
}

TEST(ReflectingPrismsModel, ThePorroPrismSendsTheBeamBackShifted) {
  const Prism p = PorroPrism({300, 300}, 200);
  const auto hits = TraceRay(p, {250, 400}, {0, -1}, 1.52);
  ExpectTrace(hits, {{Event::kIn, 0}, {Event::kTotal, 45}, {Event::kTotal, 45}, {Event::kOut, 0}});
  EXPECT_NEAR(hits[3].at.x, 350, 1e-9);
  EXPECT_NEAR(hits[3].at.y, 300, 1e-9);
  EXPECT_NEAR(hits[3].leaving.y, 1, 1e-9);
}

TEST(ReflectingPrismsModel, TheDovePrismReflectsOnceAtItsBaseAndKeepsTheDirection) {
  // n 1.52: in at 45, bent to 27.72, so 72.72 at the base; the ray runs
  // 17.28 degrees below the base's line, and out the other end level again.
  const double h = 50, base = 4.214 * h;
  const Prism p = DovePrism({100, 300}, base, h);
  const auto hits = TraceRay(p, {0, 300 - h / 2}, {1, 0}, 1.52);
  ExpectTrace(hits, {{Event::kIn, 45}, {Event::kTotal, 72.72328}, {Event::kOut, 27.72328}});
  EXPECT_NEAR(hits[2].leaving.x, 1, 1e-9);
  EXPECT_NEAR(hits[2].leaving.y, 0, 1e-9);
  // Of two rays going in, the higher comes out the lower: the image is turned over.
  const auto high = TraceRay(p, {0, 300 - h / 2 - 6}, {1, 0}, 1.52);
  const auto low = TraceRay(p, {0, 300 - h / 2 + 6}, {1, 0}, 1.52);
  ASSERT_EQ(high.size(), 3u);
  ASSERT_EQ(low.size(), 3u);
  EXPECT_GT(high[2].at.y, low[2].at.y + 6);
}

TEST(ReflectingPrismsModel, ThePentaprismTurnsTheBeamThroughNinetyDegreesWithTwoSilveredFaces) {
  const Prism p = Pentaprism({100, 300}, 100);
  // Every corner but the right angle is 112.5 degrees.
  const int count = static_cast<int>(p.corners.size());
  ASSERT_EQ(count, 5);
  for (int k = 0; k < count; ++k) {
    const Vec a = p.corners[(k + count - 1) % count], b = p.corners[k], c = p.corners[(k + 1) % count];
    const double angle = std::acos(Dot(Unit(a - b), Unit(c - b))) * 180 / kPi;
    EXPECT_NEAR(angle, k == 0 ? 90 : 112.5, 1e-9) << "corner " << k;
  }
  for (double y : {230.0, 250.0, 270.0}) {
    const auto hits = TraceRay(p, {0, y}, {1, 0}, 1.52);
    ExpectTrace(hits, {{Event::kIn, 0}, {Event::kSilvered, 22.5}, {Event::kSilvered, 22.5}, {Event::kOut, 0}});
    EXPECT_NEAR(hits[3].leaving.x, 0, 1e-9);
    EXPECT_NEAR(hits[3].leaving.y, 1, 1e-9);
  }
}

TEST(ReflectingPrismsModel, ARayThatMissesThePrismMeetsNothing) {
  const Prism p = RightAnglePrism({100, 300}, 200);
  EXPECT_TRUE(TraceRay(p, {0, 50}, {1, 0}, 1.52).empty());
  EXPECT_TRUE(TraceRay(p, {0, 200}, {-1, 0}, 1.52).empty());
}

}  // namespace
