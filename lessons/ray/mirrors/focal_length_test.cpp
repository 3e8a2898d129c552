// The focal length equation's physics against values worked out apart from
// it: 1/d_i = 1/f - 1/d_o and M = -d_i/d_o by hand, in fractions.
#include <gtest/gtest.h>

#include <limits>

#include "lessons/ray/mirrors/focal_length_model.h"

namespace {

using namespace focal_length_equation;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(FocalLengthModel, ImageDistanceAndMagnification) {
  const struct {
    double f, d_o, d_i, m;
  } cases[] = {
      {15, 10, -30, 3},           // 1/15 - 1/10 = -1/30
      {-0.5, 10, -0.476190, 0.047619},  // -2 - 0.1 = -2.1; 1/2.1, 1/21
      {20, 30, 60, -2},           // 1/20 - 1/30 = 1/60
      {20, 60, 30, -0.5},         // 1/20 - 1/60 = 1/30
      {20, 40, 40, -1},           // at C the image is at C
      {-20, 30, -12, 0.4},        // -1/20 - 1/30 = -1/12
      {10, 30, 15, -0.5},         // 1/10 - 1/30 = 1/15
      {kInfinity, 200, -200, 1},  // a plane mirror
  };
  for (const auto& c : cases) {
    const double d_i = ImageDistance(c.f, c.d_o);
    EXPECT_NEAR(d_i, c.d_i, 5e-7) << c.f << " " << c.d_o;
    EXPECT_NEAR(Magnification(c.d_o, d_i), c.m, 5e-7) << c.f << " " << c.d_o;
  }
}

TEST(FocalLengthModel, TheLimits) {
  // An object far away images at F; one at F images at infinity.
  EXPECT_DOUBLE_EQ(ImageDistance(20, kInfinity), 20);
  EXPECT_DOUBLE_EQ(ImageDistance(-20, kInfinity), -20);
  EXPECT_TRUE(std::isinf(ImageDistance(20, 20)));
  // Just inside F the image is virtual and far behind; just outside, real and
  // far in front: f d_o / (d_o - f) = 20 x 19.9 / -0.1 and 20 x 20.1 / 0.1.
  EXPECT_NEAR(ImageDistance(20, 19.9), -3980, 1e-6);
  EXPECT_NEAR(ImageDistance(20, 20.1), 4020, 1e-6);
}

TEST(FocalLengthModel, AddingTheReciprocalsIsTheSlip) {
  // 1/10 + 1/15 = 1/6: the sum gives 6 cm, the equation -30 cm.
  EXPECT_NEAR(1 / (1.0 / 10 + 1.0 / 15), 6, 1e-12);
  EXPECT_NEAR(ImageDistance(15, 10), -30, 1e-12);
}

TEST(FocalLengthModel, DesigningTheMagnification) {
  const struct {
    double f, m, d_o, d_i;
  } cases[] = {
      {20, -2, 30, 60},   // twice the size, real: d_o = 1.5 f
      {15, 3, 10, -30},   // three times, upright: d_o = 2f/3
      {20, -1, 40, 40},   // same size: at C
      {20, -0.5, 60, 30}, // half size: d_o = 3f
      {-20, 0.4, 30, -12},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ObjectDistanceFor(c.f, c.m), c.d_o, 1e-9) << c.f << " " << c.m;
    EXPECT_NEAR(ImageDistanceFor(c.f, c.m), c.d_i, 1e-9) << c.f << " " << c.m;
    // The design put back into the equation gives the image and M it promised.
    const double d_i = ImageDistance(c.f, c.d_o);
    EXPECT_NEAR(d_i, c.d_i, 1e-9) << c.f << " " << c.m;
    EXPECT_NEAR(Magnification(c.d_o, d_i), c.m, 1e-9) << c.f << " " << c.m;
  }
}

TEST(FocalLengthModel, WhatTheSignsSay) {
  const struct {
    double d_i, m;
    const char* kind;
  } cases[] = {
      {30, -0.5, "real, inverted, reduced"},      {60, -2, "real, inverted, enlarged"},
      {-30, 3, "virtual, upright, enlarged"},     {-12, 0.4, "virtual, upright, reduced"},
      {-200, 1, "virtual, upright, same size"},   {40, -1, "real, inverted, same size"},
  };
  for (const auto& c : cases) EXPECT_EQ(ImageKind(c.d_i, c.m), c.kind) << c.d_i << " " << c.m;
}

}  // namespace
