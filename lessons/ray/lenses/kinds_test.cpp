// The kinds of lenses against values worked out by hand: the lens maker's
// equation for the pages' lenses, diopters both ways, powers in contact,
// the six shapes from the signs of their radii, and the drawn outlines.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/ray/lenses/kinds_model.h"

namespace {

using namespace lens_kinds;

TEST(LensKindsModel, LensMakersEquationInAir) {
  const struct {
    double n, r1, r2, inverse, focal;
  } cases[] = {
      {1.5, 20, -20, 0.05, 20},            // the biconvex lens of the first page
      {1.5, 30, kFlat, 1.0 / 60, 60},      // plano-convex, curved face first
      {1.5, kFlat, -30, 1.0 / 60, 60},     // the same lens turned round
      {1.5, -20, 20, -0.05, -20},          // biconcave
      {1.5, kFlat, 30, -1.0 / 60, -60},    // plano-concave
      {1.5, 10, 20, 0.025, 40},            // positive meniscus
      {1.5, 20, 10, -0.025, -40},          // negative meniscus
      {1.6, 15, -30, 0.06, 16.6666667},
      {2.0, 10, -10, 0.2, 5},
      {1.3, 200, kFlat, 0.0015, 666.666667},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(InverseFocalLength(c.n, c.r1, c.r2), c.inverse, 1e-12) << c.r1 << " " << c.r2;
    EXPECT_NEAR(FocalLength(c.n, c.r1, c.r2), c.focal, 1e-6) << c.r1 << " " << c.r2;
  }
  // No focus: two flat faces, or a meniscus of one radius; and glass of the
  // index of the air around it.
  EXPECT_TRUE(std::isinf(FocalLength(1.5, kFlat, kFlat)));
  EXPECT_TRUE(std::isinf(FocalLength(1.5, 20, 20)));
  EXPECT_TRUE(std::isinf(FocalLength(1.0, 20, -20)));
}

TEST(LensKindsModel, PowerInDiopters) {
  const struct {
    double focal_cm, power;
  } cases[] = {{25, 4}, {-50, -2}, {40, 2.5}, {-40, -2.5}, {100, 1}, {20, 5}, {-66.6666667, -1.5}, {5, 20}};
  for (const auto& c : cases) {
    EXPECT_NEAR(Power(c.focal_cm), c.power, 1e-7) << c.focal_cm;
    EXPECT_NEAR(FocalFromPower(c.power), c.focal_cm, 1e-6) << c.power;
  }
  EXPECT_EQ(Power(kFlat), 0.0);
  EXPECT_TRUE(std::isinf(FocalFromPower(0)));
}

TEST(LensKindsModel, PowersAddInContact) {
  const struct {
    double p1, p2, sum, focal_cm;
  } cases[] = {{4, -1.5, 2.5, 40}, {4, -4, 0, kFlat}, {2, 3, 5, 20}, {-2, -0.5, -2.5, -40}};
  for (const auto& c : cases) {
    const double p = PowerInContact(c.p1, c.p2);
    EXPECT_NEAR(p, c.sum, 1e-12) << c.p1 << " " << c.p2;
    if (std::isinf(c.focal_cm)) {
      EXPECT_TRUE(std::isinf(FocalFromPower(p)));
    } else {
      EXPECT_NEAR(FocalFromPower(p), c.focal_cm, 1e-9);
    }
  }
  // Focal lengths do not add: 25 cm and -66.7 cm make 40 cm, not -41.7 cm.
  EXPECT_NEAR(FocalFromPower(PowerInContact(Power(25), Power(-66.6666667))), 40, 1e-6);
}

TEST(LensKindsModel, ShapesFromTheSignsOfTheRadii) {
  const struct {
    double r1, r2;
    Shape shape;
    bool converging, diverging;
  } cases[] = {
      {20, -20, Shape::kBiconvex, true, false},
      {30, kFlat, Shape::kPlanoConvex, true, false},
      {kFlat, -30, Shape::kPlanoConvex, true, false},
      {10, 20, Shape::kPositiveMeniscus, true, false},
      {-20, -10, Shape::kPositiveMeniscus, true, false},
      {-20, 20, Shape::kBiconcave, false, true},
      {kFlat, 30, Shape::kPlanoConcave, false, true},
      {-30, kFlat, Shape::kPlanoConcave, false, true},
      {20, 10, Shape::kNegativeMeniscus, false, true},
      {-10, -20, Shape::kNegativeMeniscus, false, true},
      {kFlat, kFlat, Shape::kFlatPlate, false, false},
      {20, 20, Shape::kEvenMeniscus, false, false},
  };
  for (const auto& c : cases) {
    const Shape s = ShapeOf(c.r1, c.r2);
    EXPECT_EQ(static_cast<int>(s), static_cast<int>(c.shape)) << c.r1 << " " << c.r2;
    EXPECT_EQ(Converging(s), c.converging) << c.r1 << " " << c.r2;
    EXPECT_EQ(Diverging(s), c.diverging) << c.r1 << " " << c.r2;
    // The shape agrees with the sign of the lens maker's 1/f for glass.
    const double inverse = InverseFocalLength(1.5, c.r1, c.r2);
    EXPECT_EQ(inverse > 0, c.converging) << c.r1 << " " << c.r2;
    EXPECT_EQ(inverse < 0, c.diverging) << c.r1 << " " << c.r2;
  }
  EXPECT_EQ(FirstFace(20), Face::kConvex);
  EXPECT_EQ(FirstFace(-20), Face::kConcave);
  EXPECT_EQ(SecondFace(-20), Face::kConvex);
  EXPECT_EQ(SecondFace(20), Face::kConcave);
  EXPECT_EQ(SecondFace(kFlat), Face::kFlat);
}

TEST(LensKindsModel, FacesSag) {
  const struct {
    double r, y, sag;
  } cases[] = {{20, 10, 2.6794919}, {-20, 10, -2.6794919}, {60, 32, 9.2456898}, {140, 60, 13.5088936},
               {1400, 60, 1.2863052}, {20, 0, 0}, {20, 20, 20}, {kFlat, 40, 0}};
  for (const auto& c : cases) EXPECT_NEAR(Sag(c.r, c.y), c.sag, 1e-7) << c.r << " " << c.y;
}

TEST(LensKindsModel, OutlinesKeepTheirThinnestPlace) {
  const struct {
    double r1, r2, thickness, left, right, vertex;  // vertex: the first one's x for a lens centred on 100
  } cases[] = {
      {60, -60, 22.4913797, 0, 22.4913797, 88.7543102},
      {-60, 60, 4, -9.2456898, 13.2456898, 98},
      {40, 80, 13.3212111, 0, 20, 90},
      {80, 40, 4, 0, 20, 90},
      {kFlat, -50, 15.5812546, 0, 15.5812546, 92.2093727},
      {kFlat, 50, 4, 0, 15.5812546, 92.2093727},
      {kFlat, kFlat, 4, 0, 4, 98},
  };
  for (const auto& c : cases) {
    const Outline o = LensOutline(c.r1, c.r2, 32, 4);
    EXPECT_NEAR(o.thickness, c.thickness, 1e-7) << c.r1 << " " << c.r2;
    EXPECT_NEAR(o.left, c.left, 1e-7) << c.r1 << " " << c.r2;
    EXPECT_NEAR(o.right, c.right, 1e-7) << c.r1 << " " << c.r2;
    EXPECT_NEAR(FirstVertexFor(o, 100), c.vertex, 1e-7) << c.r1 << " " << c.r2;
    // The thinnest place is 4: on the axis, or at the rim.
    const double rim = o.thickness + Sag(c.r2, 32) - Sag(c.r1, 32);
    EXPECT_NEAR(std::fmin(o.thickness, rim), 4, 1e-9) << c.r1 << " " << c.r2;
  }
}

}  // namespace
