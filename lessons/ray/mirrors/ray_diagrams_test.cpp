// The ray diagram physics against values worked out by hand: the mirror
// equation for the pages' examples and the five concave cases, and the
// principal rays drawn by their rules from the tip, which must all pass
// through the image's tip the equation gives. Then the step-through as it
// draws: inside its scene, ray by ray, crossing where the image is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "lessons/ray/mirrors/ray_diagrams_model.h"
#include "platform/frontend.h"
#include "platform/graphics.h"
#include "shell/shell.h"
#include "toolkit/experiment.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"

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

// ---- the step-through as drawn ----

namespace screen {

// The step-through, found among the registered experiments.
const Experiment& StepThrough() {
  for (const Experiment* e : Experiments()) {
    if (std::string(e->id) == "ray/mirrors/ray_diagrams") return *e;
  }
  ADD_FAILURE() << "the step-through is not registered";
  static const Experiment none{};
  return none;
}

// A display as start-up leaves it, on a front end with no pointer.
class StepThroughScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    FrontEnd fe;
    fe.pointer_present = false;
    UseFrontEnd(&fe);
    InitDisplay();
  }
  // Draws the scene for `rays` shown of case `n` (1 to 6) on a clear screen.
  static void Draw(int rays, int n) {
    setfillstyle(SOLID_FILL, BackColor);
    bar(0, 0, MaxX, MaxY);
    const double values[kMaxControls] = {static_cast<double>(rays), static_cast<double>(n)};
    StepThrough().draw(values);
  }
  static int Count(int colour, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) count += getpixel(x, y) == colour;
    return count;
  }
};

// The rays' colours, by the step that draws them in each case: red for the
// parallel ray, blue through F, green through C, brown to the vertex.
constexpr int kRayColours[6][3] = {{4, 1, 2}, {4, 1, 6}, {4, 1, 2}, {4, 6, 2}, {4, 1, 2}, {4, 1, 2}};
constexpr int kImageColour = 5;
// Where the rays are drawn: above the notes, beside the readouts.
constexpr int kRaysTop = 96, kRaysBottom = 360, kRaysRight = 462;

TEST_F(StepThroughScreen, DrawsNothingOutsideItsScene) {
  const HitBox scene = StepThrough().scene;
  for (int n = 1; n <= 6; ++n) {
    for (int rays = 0; rays <= 4; ++rays) {
      Draw(rays, n);
      int outside = 0;
      for (int y = 0; y <= MaxY; ++y)
        for (int x = 0; x <= MaxX; ++x)
          if (!InBox(x, y, scene)) outside += getpixel(x, y) != BackColor;
      EXPECT_EQ(outside, 0) << "case " << n << ", " << rays << " rays";
    }
  }
}

TEST_F(StepThroughScreen, EachStepAddsItsRayInItsOwnColour) {
  for (int n = 1; n <= 6; ++n) {
    for (int step = 1; step <= 3; ++step) {
      SCOPED_TRACE(testing::Message() << "case " << n << ", step " << step);
      const int colour = kRayColours[n - 1][step - 1];
      Draw(step - 1, n);
      const int before = Count(colour, 0, kRaysTop, kRaysRight, kRaysBottom);
      Draw(step, n);
      const int after = Count(colour, 0, kRaysTop, kRaysRight, kRaysBottom);
      // A ray runs at least from the object to the mirror and some way back.
      EXPECT_GT(after - before, 150);
    }
  }
}

// The image's tip on the screen, from the mirror equation: the mirror's
// vertex at (280, 264), 4 pixels a centimetre, the object 9 cm tall.
// Case 1: di 30, hi -4.5; case 2: 40, -9; case 3: 60, -18.
TEST_F(StepThroughScreen, TheThreeRaysCrossAtTheRealImagesTip) {
  const struct {
    int n, x, y;
  } cases[] = {{1, 160, 282}, {2, 120, 300}, {3, 40, 336}};
  for (const auto& c : cases) {
    Draw(3, c.n);
    for (int step = 1; step <= 3; ++step) {
      const int colour = kRayColours[c.n - 1][step - 1];
      EXPECT_GT(Count(colour, c.x - 3, c.y - 3, c.x + 3, c.y + 3), 0) << "case " << c.n << ", ray " << step;
    }
  }
}

// Virtual images: case 5 di -20, hi +18 -> (360, 192); case 6 (convex,
// object 16 cm tall) di -12, hi +6.4 -> (328, 238); the image arrow stands
// from the axis up to there. Case 4 has none.
TEST_F(StepThroughScreen, TheLastStepDrawsTheImageWhereTheEquationPutsIt) {
  const struct {
    int n, x, tip_y;
  } cases[] = {{1, 160, 282}, {2, 120, 300}, {3, 40, 336}, {5, 360, 192}, {6, 328, 238}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << c.n);
    Draw(3, c.n);
    EXPECT_EQ(Count(kImageColour, 0, kRaysTop, kRaysRight, kRaysBottom), 0);
    Draw(4, c.n);
    const int top = std::min(c.tip_y, 264), bottom = std::max(c.tip_y, 264);
    // Its shaft: along the whole of it, within a pixel of its line (a dashed one half covered).
    const int shaft = Count(kImageColour, c.x - 1, top + 3, c.x + 1, bottom - 3);
    EXPECT_GE(shaft, (bottom - top - 6) / 2);
    // Its head reaches the tip and no further.
    EXPECT_GT(Count(kImageColour, c.x - 1, c.tip_y - 1, c.x + 1, c.tip_y + 1), 0);
    const int beyond = c.tip_y < 264 ? c.tip_y - 3 : c.tip_y + 3;
    EXPECT_EQ(Count(kImageColour, c.x - 6, beyond - 1, c.x + 6, beyond + 1), 0);
  }
  Draw(4, 4);
  EXPECT_EQ(Count(kImageColour, 0, kRaysTop, kRaysRight, kRaysBottom), 0);
}

// The readouts, by hand: the image's numbers once the image is drawn.
TEST_F(StepThroughScreen, ReadoutsGiveTheImageOnceItIsDrawn) {
  const Experiment& e = StepThrough();
  ASSERT_EQ(e.readout_count, 7);
  const struct {
    int n;
    const char* lines[7];
  } cases[] = {
      {1, {"case 1 of 6", "f = 20.0 cm", "d|o = 60.0 cm", "h|o = 9.0 cm", "d|i = 30.0 cm", "h|i = -4.5 cm", "M = -0.50"}},
      {2, {"case 2 of 6", "f = 20.0 cm", "d|o = 40.0 cm", "h|o = 9.0 cm", "d|i = 40.0 cm", "h|i = -9.0 cm", "M = -1.00"}},
      {3, {"case 3 of 6", "f = 20.0 cm", "d|o = 30.0 cm", "h|o = 9.0 cm", "d|i = 60.0 cm", "h|i = -18.0 cm", "M = -2.00"}},
      {4, {"case 4 of 6", "f = 20.0 cm", "d|o = 20.0 cm", "h|o = 9.0 cm", "d|i = none", "h|i = none", "M = none"}},
      {5, {"case 5 of 6", "f = 20.0 cm", "d|o = 10.0 cm", "h|o = 9.0 cm", "d|i = -20.0 cm", "h|i = 18.0 cm", "M = +2.00"}},
      {6, {"case 6 of 6", "f = -20.0 cm", "d|o = 30.0 cm", "h|o = 16.0 cm", "d|i = -12.0 cm", "h|i = 6.4 cm", "M = +0.40"}},
  };
  for (const auto& c : cases) {
    double values[kMaxControls] = {4, static_cast<double>(c.n)};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(ReadoutLine(e.readouts[i], values), c.lines[i]) << "case " << c.n;
    // Before the image: its three numbers are still to find.
    for (int rays = 0; rays <= 3; ++rays) {
      values[0] = rays;
      EXPECT_EQ(ReadoutLine(e.readouts[4], values), "d|i = ?");
      EXPECT_EQ(ReadoutLine(e.readouts[5], values), "h|i = ?");
      EXPECT_EQ(ReadoutLine(e.readouts[6], values), "M = ?");
      EXPECT_EQ(ReadoutLine(e.readouts[2], values), c.lines[2]);
    }
  }
}

}  // namespace screen
