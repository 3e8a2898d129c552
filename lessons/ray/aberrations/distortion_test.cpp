// Distortion's physics against values worked out apart from the code (with
// python3): the pages' examples, the grid of the experiment, and the chief
// ray through a stop in front of a lens, at it and behind it (the stop
// behind solved there by the secant method).
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/ray/aberrations/distortion_model.h"

namespace {

using namespace distortion;

TEST(DistortionModel, PerCentFromTheActualAndTheIdealHeight) {
  const struct {
    double actual, ideal, percent;
  } cases[] = {
      {19.4, 20.0, -3.0},   // the first page: barrel
      {20.6, 20.0, 3.0},    // as far out: pincushion
      {20.0, 20.0, 0.0},
      {0.7, 1.0, -30.0},    // the experiment's corner at k = -0.3
      {1.3, 1.0, 30.0},
      {9.5, 10.0, -5.0},
  };
  for (const auto& c : cases) EXPECT_NEAR(DistortionPercent(c.actual, c.ideal), c.percent, 1e-9) << c.actual;
}

TEST(DistortionModel, TheRuleMovesPointsAlongTheirRadius) {
  const struct {
    double r, k, image, percent, ratio;
  } cases[] = {
      {20, -7.5e-5, 19.4, -3.0, 0.97},  // the second page: -3 % at 20 mm
      {10, -7.5e-5, 9.925, -0.75, 0.9925},  // half as far out, a quarter of it
      {1, -0.3, 0.7, -30.0, 0.7},       // the experiment's ends, at the corner
      {1, 0.3, 1.3, 30.0, 1.3},
      {0.8, -0.15, 0.7232, -9.6, 0.904},  // the middle of a long side
      {0.6, 0.1, 0.6216, 3.6, 1.036},     // the middle of a short side
      {0, 0.3, 0, 0, 1},                  // the centre never moves
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ImageRadius(c.r, c.k), c.image, 1e-12) << c.r << " " << c.k;
    EXPECT_NEAR(DistortionAt(c.r, c.k), c.percent, 1e-9) << c.r << " " << c.k;
    EXPECT_NEAR(MagnificationRatio(c.r, c.k), c.ratio, 1e-12) << c.r << " " << c.k;
    if (c.r > 0) {
      EXPECT_NEAR(DistortionPercent(ImageRadius(c.r, c.k), c.r), c.percent, 1e-9) << c.r << " " << c.k;
    }
  }
  EXPECT_NEAR(CoefficientFor(-3, 20), -7.5e-5, 1e-15);
  EXPECT_NEAR(CoefficientFor(30, 1), 0.3, 1e-15);
  EXPECT_EQ(KindOf(-0.05), Kind::kBarrel);
  EXPECT_EQ(KindOf(0.0), Kind::kNone);
  EXPECT_EQ(KindOf(0.05), Kind::kPincushion);
}

TEST(DistortionModel, TheGridBowsAsABarrelOrAPincushion) {
  const struct {
    double k, corner_x, corner_y, bow, edge_x;
  } cases[] = {
      {-0.3, 0.56, 0.42, 0.1152, 0.6464},
      {-0.15, 0.68, 0.51, 0.0576, 0.7232},
      {0.0, 0.8, 0.6, 0.0, 0.8},
      {0.1, 0.88, 0.66, -0.0384, 0.8512},
      {0.3, 1.04, 0.78, -0.1152, 0.9536},
  };
  for (const auto& c : cases) {
    const Point corner = ImagePoint(GridPoint(4, 3), c.k);
    EXPECT_NEAR(corner.x, c.corner_x, 1e-12) << c.k;
    EXPECT_NEAR(corner.y, c.corner_y, 1e-12) << c.k;
    EXPECT_NEAR(TopEdgeBow(c.k), c.bow, 1e-12) << c.k;
    EXPECT_NEAR(ImagePoint(GridPoint(4, 0), c.k).x, c.edge_x, 1e-12) << c.k;
    EXPECT_NEAR(ImagePoint(GridPoint(0, 0), c.k).x, 0, 1e-15) << c.k;
  }
  // The corner of the grid lies at r = 1.
  const Point corner = GridPoint(4, 3);
  EXPECT_NEAR(std::hypot(corner.x, corner.y), 1, 1e-12);
  EXPECT_EQ(kColumns, 9);
  EXPECT_EQ(kRows, 7);
}

TEST(DistortionModel, TheStopInFrontGivesBarrelAndBehindPincushion) {
  const struct {
    double u, y0, s, f, c, lens, image, ideal;
  } cases[] = {
      {130, 60, -55, 65, 4e-5, -44.0, -53.185280, -60},  // the page's stop in front
      {130, 60, 55, 65, 4e-5, 52.479130, -71.562450, -60},  // and behind
      {130, 60, 0, 65, 4e-5, 0, -60, -60},                  // at the lens: none
      {130, 50, -55, 65, 5e-5, -36.666667, -45.070370, -50},
      {130, 50, 55, 65, 5e-5, 42.163475, -57.495648, -50},
      {130, 50, -55, 65, 0, -36.666667, -50, -50},            // a perfect lens: none
      {130, 50, 55, 65, 0, 36.666667, -50, -50},
      {200, 30, -40, 80, 1e-4, -7.5, -19.929688, -20},
      {200, 30, 40, 80, 1e-4, 8.617133, -20.106644, -20},
  };
  for (const auto& c : cases) {
    const ChiefRay ray = TraceChiefRay(c.u, c.y0, c.s, c.f, c.c);
    EXPECT_NEAR(ray.lens_height, c.lens, 5e-6) << c.s << " " << c.c;
    EXPECT_NEAR(ray.image_height, c.image, 5e-6) << c.s << " " << c.c;
    EXPECT_NEAR(ray.ideal_height, c.ideal, 1e-9) << c.s << " " << c.c;
  }
  // The page's two cases in per cent: -11.4 % and +19.3 %.
  const ChiefRay front = TraceChiefRay(130, 60, -55, 65, 4e-5), behind = TraceChiefRay(130, 60, 55, 65, 4e-5);
  EXPECT_NEAR(DistortionPercent(front.image_height, front.ideal_height), -11.3579, 5e-4);
  EXPECT_NEAR(DistortionPercent(behind.image_height, behind.ideal_height), 19.2707, 5e-4);
}

}  // namespace
