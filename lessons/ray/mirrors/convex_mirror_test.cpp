// The convex mirror's physics against values worked out apart from the code
// (by hand and with exact fractions: the pages' example, the quiz, the
// experiment's start and both of its far corners).
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/ray/mirrors/convex_mirror_model.h"

namespace {

using namespace convex_mirror;

TEST(ConvexMirrorModel, FocalLengthIsMinusHalfTheRadius) {
  const struct {
    double radius, focal;
  } cases[] = {{40, -20}, {80, -40}, {20, -10}, {60, -30}, {0.5, -0.25}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(FocalLength(c.radius), c.focal) << c.radius;
}

TEST(ConvexMirrorModel, ImageDistanceAndMagnification) {
  const struct {
    double object, focal, image, m;
  } cases[] = {
      {30, -20, -12, 0.4},                               // the worked example
      {45, -20, -13.846153846153847, 0.3076923076923077},  // the experiment's start
      {5, -40, -4.444444444444445, 0.8888888888888888},    // nearest, flattest
      {97.5, -10, -9.069767441860465, 0.09302325581395349},  // farthest, most curved
      {10, -0.5, -0.47619047619047616, 0.047619047619047616},  // the car mirror, in metres
      {40, -20, -13.333333333333334, 0.3333333333333333},
      {20, -20, -10, 0.5},  // an object at |f|: the image halfway to F
  };
  for (const auto& c : cases) {
    const double image = ImageDistance(c.focal, c.object);
    EXPECT_NEAR(image, c.image, 1e-12) << c.object << " " << c.focal;
    EXPECT_NEAR(Magnification(c.object, image), c.m, 1e-12) << c.object << " " << c.focal;
  }
}

TEST(ConvexMirrorModel, LimitsOfTheObjectDistance) {
  // Far away, the image sits at F; right at the mirror, on it and as tall as the object.
  EXPECT_NEAR(ImageDistance(-20, 1e7), -19.99996000008, 1e-9);
  const double close = ImageDistance(-20, 0.001);
  EXPECT_NEAR(close, -0.000999950002499875, 1e-15);
  EXPECT_NEAR(Magnification(0.001, close), 0.999950002499875, 1e-12);
}

TEST(ConvexMirrorModel, EverySettingOfTheBenchGivesAVirtualUprightSmallerImage) {
  // Object distances and radii in the bench's pixels, 4 a centimetre, over their whole ranges.
  for (int d = 20; d <= 390; ++d) {
    for (int r = 80; r <= 320; ++r) {
      const double object = d / kPixelsPerCm, focal = FocalLength(r / kPixelsPerCm);
      const double image = ImageDistance(focal, object);
      const double m = Magnification(object, image);
      ASSERT_LT(image, 0) << d << " " << r;
      ASSERT_GT(image, focal) << d << " " << r;  // between the mirror and F
      ASSERT_NEAR(1 / object + 1 / image, 1 / focal, 1e-12) << d << " " << r;
      const ImageKind k = KindOf(image, m);
      ASSERT_TRUE(k.virtual_image && k.upright && k.reduced) << d << " " << r;
    }
  }
}

TEST(ConvexMirrorModel, KindsOfImageBySign) {
  const struct {
    double image, m;
    bool virtual_image, upright, reduced;
  } cases[] = {{-12, 0.4, true, true, true},
               {-30, 3, true, true, false},
               {15, -0.5, false, false, true},
               {60, -2, false, false, false}};
  for (const auto& c : cases) {
    const ImageKind k = KindOf(c.image, c.m);
    EXPECT_EQ(k.virtual_image, c.virtual_image) << c.image;
    EXPECT_EQ(k.upright, c.upright) << c.image;
    EXPECT_EQ(k.reduced, c.reduced) << c.image;
  }
}

TEST(ConvexMirrorModel, SagOfTheSurface) {
  const struct {
    double radius, height, sag;
  } cases[] = {{20, 7, 1.2650060048048068}, {40, 7, 0.6172626649695658}, {80, 10, 0.6274606680622838}, {60, 0, 0}};
  for (const auto& c : cases) EXPECT_NEAR(Sag(c.radius, c.height), c.sag, 1e-12) << c.radius << " " << c.height;
}

}  // namespace
