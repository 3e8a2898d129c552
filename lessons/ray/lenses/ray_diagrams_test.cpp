// Lens ray diagrams against values worked out apart from the code: the
// thin-lens equation in fractions by hand, and each principal ray's height
// and slopes from the straight line through two known points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lessons/ray/lenses/ray_diagrams_model.h"

namespace {

using namespace lens_rays;

TEST(LensRayDiagramsModel, ImageDistanceAndMagnification) {
  const struct {
    double f, d_o, d_i, m;
  } cases[] = {
      {10, 15, 30, -2},                 // 1/10 - 1/15 = 1/30
      {20, 60, 30, -0.5},               // 1/20 - 1/60 = 1/30
      {20, 40, 40, -1},                 // 1/20 - 1/40 = 1/40
      {20, 30, 60, -2},                 // 1/20 - 1/30 = 1/60
      {20, 10, -20, 2},                 // 1/20 - 1/10 = -1/20
      {-20, 30, -12, 0.4},              // -1/20 - 1/30 = -5/60
      {20, 50, 33.333333, -0.666667},   // 1/20 - 1/50 = 3/100
      {20, 25, 100, -4},                // 1/20 - 1/25 = 1/100
      {20, 15, -60, 4},                 // 1/20 - 1/15 = -1/60
      {-20, 50, -14.285714, 0.285714},  // -1/20 - 1/50 = -7/100
  };
  for (const auto& c : cases) {
    const double d_i = ImageDistance(c.f, c.d_o);
    EXPECT_NEAR(d_i, c.d_i, 5e-6) << c.f << " " << c.d_o;
    EXPECT_NEAR(Magnification(c.d_o, d_i), c.m, 5e-6) << c.f << " " << c.d_o;
  }
}

TEST(LensRayDiagramsModel, AtTheFocusThereIsNoImage) {
  EXPECT_TRUE(AtFocus(20, 20));
  EXPECT_TRUE(AtFocus(10, 10));
  EXPECT_FALSE(AtFocus(20, 19.9));
  EXPECT_FALSE(AtFocus(-20, 20));
  EXPECT_TRUE(std::isinf(ImageDistance(20, 20)));
  // Just outside F the image is real and far off; just inside, virtual and far off.
  EXPECT_GT(ImageDistance(20, 20.01), 39000);
  EXPECT_LT(ImageDistance(20, 19.99), -39000);
}

TEST(LensRayDiagramsModel, WhatKindOfImage) {
  const struct {
    double f, d_o;
    const char* kind;
  } cases[] = {
      {20, 60, "real, inverted, reduced"},   {20, 40, "real, inverted, same size"},
      {20, 30, "real, inverted, enlarged"},  {20, 20, "no image"},
      {20, 10, "virtual, upright, enlarged"}, {-20, 30, "virtual, upright, reduced"},
      {-20, 5, "virtual, upright, reduced"},  {10, 15, "real, inverted, enlarged"},
  };
  for (const auto& c : cases) EXPECT_EQ(ImageKind(c.f, c.d_o), c.kind) << c.f << " " << c.d_o;
}

TEST(LensRayDiagramsModel, WhereTheObjectStands) {
  const struct {
    double f, d_o;
    const char* place;
  } cases[] = {
      {20, 60, "beyond 2F"}, {20, 40, "at 2F"},   {20, 30, "between F and 2F"},
      {20, 20, "at F"},      {20, 10, "inside F"}, {10, 15, "between F and 2F"},
      {-20, 30, "in front of the lens"},
  };
  for (const auto& c : cases) EXPECT_EQ(ObjectPlace(c.f, c.d_o), c.place) << c.f << " " << c.d_o;
}

// Heights and slopes with an object 8 tall: the parallel ray meets the lens
// at 8 and leaves along the line to F' (or from F); the central ray runs
// from (-d_o, 8) to (0, 0); the focal ray runs on the line through the tip
// and (-f, 0) and leaves flat.
TEST(LensRayDiagramsModel, ThePrincipalRays) {
  const struct {
    double f, d_o;
    Principal which;
    double lens_y, in, out;
  } cases[] = {
      {20, 30, Principal::kParallel, 8, 0, -0.4},
      {20, 30, Principal::kCentre, 0, -0.266667, -0.266667},
      {20, 30, Principal::kFocal, -16, -0.8, 0},
      {20, 10, Principal::kParallel, 8, 0, -0.4},
      {20, 10, Principal::kCentre, 0, -0.8, -0.8},
      {20, 10, Principal::kFocal, 16, 0.8, 0},
      {20, 60, Principal::kFocal, -4, -0.2, 0},
      {-20, 30, Principal::kParallel, 8, 0, 0.4},
      {-20, 30, Principal::kCentre, 0, -0.266667, -0.266667},
      {-20, 30, Principal::kFocal, 3.2, -0.16, 0},
      // At F the focal ray stands in for any other: to the lens at -8, out at the central ray's slope.
      {20, 20, Principal::kFocal, -8, -0.8, -0.4},
      {20, 20, Principal::kCentre, 0, -0.4, -0.4},
  };
  for (const auto& c : cases) {
    const Ray r = PrincipalRay(c.which, c.f, c.d_o, 8);
    const std::string where = std::to_string(c.f) + " " + std::to_string(c.d_o) + " ray " +
                              std::to_string(static_cast<int>(c.which));
    EXPECT_NEAR(r.lens_y, c.lens_y, 5e-6) << where;
    EXPECT_NEAR(r.slope_in, c.in, 5e-6) << where;
    EXPECT_NEAR(r.slope_out, c.out, 5e-6) << where;
  }
}

// Every pair of principal rays, or their extensions back, meets at the
// image's tip, (d_i, M h), found above by the equation; at F they leave
// parallel and never meet.
TEST(LensRayDiagramsModel, TheRaysMeetAtTheImagesTip) {
  const struct {
    double f, d_o, tip_x, tip_y;
  } cases[] = {{10, 15, 30, -16}, {20, 60, 30, -4}, {20, 40, 40, -8},
               {20, 30, 60, -16}, {20, 10, -20, 16}, {-20, 30, -12, 3.2}};
  const Principal all[] = {Principal::kParallel, Principal::kCentre, Principal::kFocal};
  for (const auto& c : cases) {
    for (int i = 0; i < 3; ++i) {
      const Ray a = PrincipalRay(all[i], c.f, c.d_o, 8);
      EXPECT_NEAR(HeightOut(a, c.tip_x), c.tip_y, 5e-6) << c.f << " " << c.d_o << " ray " << i;
      const Ray b = PrincipalRay(all[(i + 1) % 3], c.f, c.d_o, 8);
      EXPECT_NEAR(CrossingX(a, b), c.tip_x, 5e-6) << c.f << " " << c.d_o << " rays " << i;
    }
  }
  for (int i = 0; i < 3; ++i) {
    const Ray a = PrincipalRay(all[i], 20, 20, 8);
    const Ray b = PrincipalRay(all[(i + 1) % 3], 20, 20, 8);
    EXPECT_TRUE(std::isinf(CrossingX(a, b))) << "rays " << i;
  }
}

TEST(LensRayDiagramsModel, RaysRunStraightUpToTheLens) {
  // The central ray of the object 30 away passes (-15, 4) on its way in;
  // the focal ray of the object 10 away comes from F, (-20, 0).
  const Ray centre = PrincipalRay(Principal::kCentre, 20, 30, 8);
  EXPECT_NEAR(HeightIn(centre, -15), 4, 5e-9);
  EXPECT_NEAR(HeightIn(centre, -30), 8, 5e-9);
  const Ray focal = PrincipalRay(Principal::kFocal, 20, 10, 8);
  EXPECT_NEAR(HeightIn(focal, -20), 0, 5e-9);
  // The diverging lens's focal ray heads for F', (20, 0), before the lens bends it.
  const Ray aimed = PrincipalRay(Principal::kFocal, -20, 30, 8);
  EXPECT_NEAR(HeightIn(aimed, 20), 0, 5e-9);
  // Its parallel ray leaves as if from F, (-20, 0).
  const Ray spread = PrincipalRay(Principal::kParallel, -20, 30, 8);
  EXPECT_NEAR(HeightOut(spread, -20), 0, 5e-9);
}

}  // namespace
