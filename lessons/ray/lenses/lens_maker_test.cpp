// The thin-lens and lens maker's equations against values worked out by
// hand: the pages' examples (a real image, the biconvex and plano-convex
// lenses, the lens under water, the pair of lenses), the limits, and the
// signs the lens shop gives its radii.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/ray/lenses/lens_maker_model.h"

namespace {

using namespace lens_maker;

TEST(LensMakerModel, ThinLensEquation) {
  const struct {
    double focal, object, image, m;
  } cases[] = {
      {20, 50, 33.3333333, -0.6666667},  // the first page's example
      {10, 15, 30, -2},
      {15, 10, -30, 3},                  // inside the focus: virtual, upright
      {20, 60, 30, -0.5},
      {20, 40, 40, -1},                  // at 2F: the same size
      {20, 25, 100, -4},
      {20, 10, -20, 2},
      {-20, 30, -12, 0.4},               // a diverging lens
      {20, -20, 10, 0.5},                // light converging on a point beyond the lens
  };
  for (const auto& c : cases) {
    const double di = ImageDistance(c.focal, c.object);
    EXPECT_NEAR(di, c.image, 1e-7) << c.focal << " " << c.object;
    EXPECT_NEAR(Magnification(c.object, di), c.m, 1e-7) << c.focal << " " << c.object;
  }
  // An object at the focus: the light leaves parallel, no image.
  EXPECT_TRUE(std::isinf(ImageDistance(20, 20)));
}

TEST(LensMakerModel, LensMakersEquationInAirAndInWater) {
  const struct {
    double n, r1, r2, medium, focal;
  } cases[] = {
      {1.50, 20, -20, 1.0, 20},
      {1.50, 30, kInfinite, 1.0, 60},         // plano-convex, curved face first
      {1.50, kInfinite, -30, 1.0, 60},        // turned round: the same
      {1.50, -20, 20, 1.0, -20},
      {1.50, 20, -20, kWaterIndex, 79.8203593},  // the page's lens under water
      {1.50, 30, kInfinite, kWaterIndex, 239.4610778},
      {1.60, 20, -20, kWaterIndex, 49.9250936},
      {1.90, 10, -10, 1.0, 5.5555556},
      {1.30, 200, 100, 1.0, -666.6666667},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(FocalLength(c.n, c.r1, c.r2, c.medium), c.focal, 1e-6) << c.n << " " << c.r1 << " " << c.r2;
  }
  EXPECT_NEAR(InverseFocalLength(1.5, 20, -20), 0.05, 1e-12);
  EXPECT_NEAR(InverseFocalLength(1.5, 20, -20, kWaterIndex), 0.0125281, 1e-7);
  // No focus: both faces flat, one radius on both sides, or glass matching its medium.
  EXPECT_TRUE(std::isinf(FocalLength(1.5, kInfinite, kInfinite)));
  EXPECT_TRUE(std::isinf(FocalLength(1.5, 30, 30)));
  EXPECT_TRUE(std::isinf(FocalLength(1.333, 20, -20, kWaterIndex)));
  // Glass in a denser liquid turns a converging shape into a diverging lens.
  EXPECT_LT(FocalLength(1.5, 20, -20, 1.6), 0);
}

TEST(LensMakerModel, PowerInDiopters) {
  const struct {
    double focal, power;
  } cases[] = {{20, 5}, {60, 1.6666667}, {-20, -5}, {79.8203593, 1.2528132}, {5.5555556, 18}};
  for (const auto& c : cases) EXPECT_NEAR(Power(c.focal), c.power, 1e-6) << c.focal;
  EXPECT_EQ(Power(kInfinite), 0.0);
}

TEST(LensMakerModel, TwoLensesOneAfterTheOther) {
  const struct {
    double f1, f2, separation, object;
    double first_image, first_m, second_object, second_image, second_m, m;
  } cases[] = {
      {10, 15, 40, 15, 30, -2, 10, -30, 3, -6},     // the page's example
      {10, 20, 50, 20, 20, -1, 30, 60, -2, 2},      // two real images: upright in the end
      {20, -10, 10, 40, 40, -1, -30, -15, -0.5, 0.5},  // the first image would lie beyond lens 2
      {10, 15, 20, 15, 30, -2, -10, 6, 0.6, -1.2},
  };
  for (const auto& c : cases) {
    const TwoLensImage t = TwoLenses(c.f1, c.f2, c.separation, c.object);
    EXPECT_NEAR(t.first_image, c.first_image, 1e-9);
    EXPECT_NEAR(t.first_m, c.first_m, 1e-9);
    EXPECT_NEAR(t.second_object, c.second_object, 1e-9);
    EXPECT_NEAR(t.second_image, c.second_image, 1e-9);
    EXPECT_NEAR(t.second_m, c.second_m, 1e-9);
    EXPECT_NEAR(t.m, c.m, 1e-9);
  }
  // The first image at the second lens's focus: the light leaves parallel.
  EXPECT_TRUE(std::isinf(TwoLenses(10, 10, 30, 20).second_image));
}

TEST(LensMakerModel, ShopFacesTakeTheSignRule) {
  const struct {
    int bulge;
    double first, second;
  } cases[] = {
      {6, 20, -20},  // both faces bulging out: the biconvex lens, R1 > 0, R2 < 0
      {-6, -20, 20},
      {5, 30, -30},
      {1, 200, -200},
      {8, 10, -10},
      {-8, -10, 10},
      {-3, -60, 60},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstRadius(c.bulge), c.first) << c.bulge;
    EXPECT_EQ(SecondRadius(c.bulge), c.second) << c.bulge;
  }
  EXPECT_TRUE(std::isinf(FirstRadius(0)));
  EXPECT_TRUE(std::isinf(SecondRadius(0)));
  // The shop's starting lens and its plano-convex lens.
  EXPECT_NEAR(FocalLength(1.5, FirstRadius(6), SecondRadius(6)), 20, 1e-9);
  EXPECT_NEAR(FocalLength(1.5, FirstRadius(5), SecondRadius(0)), 60, 1e-9);
  // Bulging out means more converging, step by step, on either face.
  for (int b = -8; b < 8; ++b) {
    EXPECT_LT(InverseFocalLength(1.5, FirstRadius(b), SecondRadius(0)),
              InverseFocalLength(1.5, FirstRadius(b + 1), SecondRadius(0)))
        << b;
    EXPECT_LT(InverseFocalLength(1.5, FirstRadius(0), SecondRadius(b)),
              InverseFocalLength(1.5, FirstRadius(0), SecondRadius(b + 1)))
        << b;
  }
}

}  // namespace
