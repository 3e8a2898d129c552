// The ray diagram physics against values worked out by hand: the mirror
// equation for the pages' examples and the five concave cases, and the
// principal rays drawn by their rules from the tip, which must all pass
// through the image's tip the equation gives.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/ray/mirrors/ray_diagrams_model.h"

namespace {

using namespace ray_diagrams;

// f, do -> di, M, from 1/di = 1/f - 1/do worked with fractions.
struct EquationCase {
  double f, d_o, d_i, m;
};
const EquationCase kEquationCases[] = {
    {10, 30, 15, -0.5},                          // the first page's example
    {20, 60, 30, -0.5},                          // beyond C
    {20, 40, 40, -1},                            // at C
    {20, 30, 60, -2},                            // between C and F
    {20, 10, -20, 2},                            // inside F
    {-20, 30, -12, 0.4},                         // convex
    {15, 10, -30, 3},                            // a magnifying make-up mirror
    {-20, 45, -13.846154, 0.307692},             // convex, 9/13 of 20
    {20, 1, -1.052632, 1.052632},                // very near: -20/19, nearly a plane mirror
    {-40, 5, -4.444444, 0.888889},               // -40/9
    {-10, 97.5, -9.069767, 0.093023},            // -390/43
    {20, 1e6, 20.000400, -0.000020},             // far away: the image at F
};

TEST(RayDiagramsModel, MirrorEquation) {
  for (const auto& c : kEquationCases) {
    SCOPED_TRACE(testing::Message() << "f " << c.f << " do " << c.d_o);
    ASSERT_TRUE(HasImage(c.f, c.d_o));
    const double d_i = ImageDistance(c.f, c.d_o);
    EXPECT_NEAR(d_i, c.d_i, 5e-6);
    EXPECT_NEAR(Magnification(c.d_o, d_i), c.m, 5e-6);
    // And back: 1/do + 1/di = 1/f.
    EXPECT_NEAR(1 / c.d_o + 1 / d_i, 1 / c.f, 1e-12);
  }
}

TEST(RayDiagramsModel, NoImageWithTheObjectAtF) {
  EXPECT_FALSE(HasImage(20, 20));
  EXPECT_FALSE(HasImage(10, 10));
  EXPECT_TRUE(std::isinf(ImageDistance(20, 20)));
  EXPECT_TRUE(HasImage(20, 20.5));
  EXPECT_TRUE(HasImage(20, 19.5));
  EXPECT_TRUE(HasImage(-20, 20));  // a convex mirror always gives one
}

TEST(RayDiagramsModel, KindsOfImage) {
  const struct {
    double f, d_o;
    bool real, upright;
    Size size;
  } cases[] = {
      {20, 60, true, false, Size::kReduced},  {20, 40, true, false, Size::kSameSize},
      {20, 30, true, false, Size::kEnlarged}, {20, 10, false, true, Size::kEnlarged},
      {-20, 30, false, true, Size::kReduced}, {10, 30, true, false, Size::kReduced},
      {-40, 5, false, true, Size::kReduced},  {20, 21, true, false, Size::kEnlarged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "f " << c.f << " do " << c.d_o);
    const ImageKind k = KindOf(c.d_o, ImageDistance(c.f, c.d_o));
    EXPECT_EQ(k.real, c.real);
    EXPECT_EQ(k.upright, c.upright);
    EXPECT_EQ(k.size, c.size);
  }
}

// Each ray's meeting height on the mirror and slope after it, from the
// lines through the tip (do, 8) and F, C or the vertex, worked by hand.
TEST(RayDiagramsModel, PrincipalRaysByTheirRules) {
  const double h = 8;
  const struct {
    RayKind kind;
    double f, d_o, hit, slope;
  } cases[] = {
      {RayKind::kParallel, 20, 30, 8, -0.4},     // through F: from (0, 8) to (20, 0)
      {RayKind::kFocal, 20, 30, -16, 0},         // (30, 8), (20, 0) -> (0, -16)
      {RayKind::kCentre, 20, 30, 32, -0.8},      // (30, 8), (40, 0) -> (0, 32)
      {RayKind::kVertex, 20, 30, 0, -0.266667},  // back at -8/30
      {RayKind::kFocal, 20, 60, -4, 0},          // (60, 8), (20, 0) -> (0, -4)
      {RayKind::kCentre, 20, 60, -16, 0.4},      // (60, 8), (40, 0) -> (0, -16)
      {RayKind::kFocal, 20, 10, 16, 0},          // as if from F: (20, 0), (10, 8) -> (0, 16)
      {RayKind::kCentre, 20, 10, 10.666667, -0.266667},
      {RayKind::kCentre, 20, 20, 16, -0.4},      // object at F: parallel to the first ray
      {RayKind::kParallel, -20, 30, 8, 0.4},     // as if from F 20 cm behind
      {RayKind::kFocal, -20, 30, 3.2, 0},        // toward F: (30, 8), (-20, 0) -> (0, 3.2)
      {RayKind::kCentre, -20, 30, 4.571429, 0.114286},  // toward C: 8 * 40/70
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " f " << c.f << " do "
                                    << c.d_o);
    ASSERT_TRUE(RayExists(c.kind, c.f, c.d_o));
    const PrincipalRay r = Ray(c.kind, c.f, c.d_o, h);
    EXPECT_NEAR(r.hit, c.hit, 5e-6);
    EXPECT_NEAR(r.slope, c.slope, 5e-6);
    // The incident ray's line passes through its aim point on the axis.
    const double aim = AimPoint(c.kind, c.f);
    if (c.kind == RayKind::kFocal || c.kind == RayKind::kCentre || c.kind == RayKind::kVertex) {
      EXPECT_NEAR(r.hit + (h - r.hit) * aim / c.d_o, 0, 1e-9);
    }
  }
}

// Every ray that can be drawn crosses the others at the image's tip (di, M h):
// for a virtual image, its line traced back behind the mirror does.
TEST(RayDiagramsModel, ReflectedRaysMeetAtTheImageTip) {
  const double h = 8;
  const struct {
    double f, d_o, d_i, tip;
  } cases[] = {
      {10, 30, 15, -4}, {20, 60, 30, -4}, {20, 40, 40, -8}, {20, 30, 60, -16},
      {20, 10, -20, 16}, {-20, 30, -12, 3.2}, {15, 10, -30, 24},
  };
  for (const auto& c : cases) {
    for (RayKind kind : {RayKind::kParallel, RayKind::kFocal, RayKind::kCentre, RayKind::kVertex}) {
      SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << " f " << c.f << " do "
                                      << c.d_o);
      if (!RayExists(kind, c.f, c.d_o)) continue;
      EXPECT_NEAR(HeightAt(Ray(kind, c.f, c.d_o, h), c.d_i), c.tip, 1e-9);
    }
  }
}

TEST(RayDiagramsModel, RaysThatCannotBeDrawnAndWhatTakesTheirPlace) {
  // At C the line through C and the tip runs straight up; at F so does the one through F.
  EXPECT_FALSE(RayExists(RayKind::kCentre, 20, 40));
  EXPECT_TRUE(RayExists(RayKind::kFocal, 20, 40));
  EXPECT_FALSE(RayExists(RayKind::kFocal, 20, 20));
  EXPECT_TRUE(RayExists(RayKind::kCentre, 20, 20));
  EXPECT_TRUE(RayExists(RayKind::kFocal, -20, 30));
  EXPECT_TRUE(RayExists(RayKind::kCentre, -20, 30));

  const struct {
    double f, d_o;
    RayKind steps[3];
  } cases[] = {
      {20, 60, {RayKind::kParallel, RayKind::kFocal, RayKind::kCentre}},
      {20, 40, {RayKind::kParallel, RayKind::kFocal, RayKind::kVertex}},
      {20, 30, {RayKind::kParallel, RayKind::kFocal, RayKind::kCentre}},
      {20, 20, {RayKind::kParallel, RayKind::kVertex, RayKind::kCentre}},
      {20, 10, {RayKind::kParallel, RayKind::kFocal, RayKind::kCentre}},
      {-20, 30, {RayKind::kParallel, RayKind::kFocal, RayKind::kCentre}},
  };
  for (const auto& c : cases) {
    for (int step = 1; step <= 3; ++step) {
      EXPECT_EQ(RayOfStep(step, c.f, c.d_o), c.steps[step - 1])
          << "f " << c.f << " do " << c.d_o << " step " << step;
    }
  }
}

TEST(RayDiagramsModel, WithTheObjectAtFTheReflectedRaysLeaveParallel) {
  const double h = 8;
  for (int step = 1; step <= 3; ++step) {
    const PrincipalRay r = Ray(RayOfStep(step, 20, 20), 20, 20, h);
    EXPECT_NEAR(r.slope, -0.4, 1e-12) << "step " << step;  // all at -h / f
  }
}

}  // namespace
