// The microscope's physics against values worked out apart from the code
// (by hand, and the blur's values from a Bessel function table): the pages'
// examples, the quiz's 10x and 40x, and the limits of the rules.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/ray/lenses/microscope_model.h"

namespace {

using namespace microscope;

TEST(MicroscopeModel, TheObjectiveMakesAnEnlargedInvertedImage) {
  const struct {
    double f, object, image, m;
  } cases[] = {
      {0.40, 0.42, 8.4, -20},   // the first page's objective
      {0.40, 0.41, 16.4, -40},  // the same lens with the standard tube
      {0.40, 0.80, 0.80, -1},   // at twice the focal length: the same size
      {1.6, 1.7, 27.2, -16},
      {0.40, 0.30, -1.2, 4},    // inside the focus: virtual and upright
  };
  for (const auto& c : cases) {
    const double image = ImageDistance(c.f, c.object);
    EXPECT_NEAR(image, c.image, 1e-9) << c.f << " " << c.object;
    EXPECT_NEAR(LateralMagnification(c.object, image), c.m, 1e-9) << c.f << " " << c.object;
    EXPECT_NEAR(ObjectDistance(c.f, c.image), c.object, 1e-9) << c.f << " " << c.image;
  }
  EXPECT_TRUE(std::isinf(ImageDistance(0.4, 0.4)));
}

TEST(MicroscopeModel, ObjectiveMagnificationFromTheTubeLength) {
  const struct {
    double tube, f, m;
  } cases[] = {{16, 0.40, -40}, {8.0, 0.40, -20}, {16, 1.6, -10}, {16, 0.16, -100}, {16, 4.0, -4}};
  for (const auto& c : cases) EXPECT_NEAR(ObjectiveMagnification(c.tube, c.f), c.m, 1e-12) << c.f;
  // The tube length counts from the focus: the first page's image 8.4 cm
  // from a 0.40 cm lens lies 8.0 cm beyond its focus, and both ways give -20.
  EXPECT_NEAR(ObjectiveMagnification(8.4 - 0.40, 0.40),
              LateralMagnification(0.42, ImageDistance(0.40, 0.42)), 1e-9);
}

TEST(MicroscopeModel, EyepieceMagnifiesAsAMagnifyingGlass) {
  const struct {
    double f, m;
  } cases[] = {{2.5, 10}, {5, 5}, {1.25, 20}, {25, 1}};
  for (const auto& c : cases) EXPECT_NEAR(EyepieceMagnification(c.f), c.m, 1e-12) << c.f;
}

TEST(MicroscopeModel, TheTwoMagnificationsMultiply) {
  const struct {
    double tube, objective, eyepiece, m;
  } cases[] = {
      {kTubeLength, 0.40, 2.5, -400},  // a 40x objective with a 10x eyepiece
      {16, 1.6, 2.5, -100},    // 10x and 10x
      {16, 0.16, 2.5, -1000},  // 100x and 10x
      {16, 0.40, 1.25, -800},
      {8.0, 0.40, 2.5, -200},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(TotalMagnification(c.tube, c.objective, c.eyepiece), c.m, 1e-9) << c.objective;
  }
}

TEST(MicroscopeModel, NumericalAperture) {
  const double degree = kPi / 180;
  const struct {
    double n, angle_degrees, aperture;
  } cases[] = {{1.0, 40.5416019, 0.65}, {1.0, 90, 1.0}, {1.0, 14.4775122, 0.25}, {1.515, 67.5, 1.3996775}};
  for (const auto& c : cases) {
    EXPECT_NEAR(NumericalAperture(c.n, c.angle_degrees * degree), c.aperture, 1e-7) << c.angle_degrees;
    EXPECT_NEAR(HalfAngle(c.aperture, c.n) / degree, c.angle_degrees, 1e-5) << c.aperture;
  }
}

TEST(MicroscopeModel, FinestDetailIsSixtyOneHundredthsOfLambdaOverNA) {
  const struct {
    double nm, aperture, detail;
  } cases[] = {
      {550, 0.65, 516.1538462},  // the page's example: 0.52 um
      {550, 1.4, 239.6428571},   // the best oil objective: about 0.24 um
      {400, 0.65, 375.3846154},  // violet light shows finer detail
      {700, 0.65, 656.9230769},  // red, coarser
      {550, 0.25, 1342},
  };
  for (const auto& c : cases) EXPECT_NEAR(FinestDetail(c.nm, c.aperture), c.detail, 1e-6) << c.nm << " " << c.aperture;
}

TEST(MicroscopeModel, ThePointsBlurredDisc) {
  const struct {
    double v, brightness;
  } cases[] = {{0, 1},
               {0.5, 0.9391041},
               {1, 0.7745781},
               {2, 0.3326115},
               {3, 0.0510938},
               {3.8317060, 0},           // the first dark ring
               {5.1356223, 0.0174979},   // the first bright ring
               {-2, 0.3326115}};
  for (const auto& c : cases) EXPECT_NEAR(AiryBrightness(c.v), c.brightness, 2e-7) << c.v;
  // The first dark ring lies 0.6098 lambda / NA from the centre, where the
  // rule of 0.61 puts the next point.
  EXPECT_NEAR(BlurBrightness(0.6098349 * 0.55 / 0.65, 0.55, 0.65), 0.0, 1e-12);
  EXPECT_LT(BlurBrightness(FinestDetail(0.55, 0.65), 0.55, 0.65), 1e-7);
  EXPECT_NEAR(BlurBrightness(0.2, 0.55, 0.65), 0.5602629, 2e-7);
  // Two points 0.61 lambda / NA apart: halfway between them the light dips
  // to about 73 % of a peak, which the eye sees as two.
  const double d = FinestDetail(0.55, 0.65);
  EXPECT_NEAR(2 * BlurBrightness(d / 2, 0.55, 0.65), 0.7345938, 2e-6);
}

TEST(MicroscopeModel, MagnifiedSizes) {
  const struct {
    double detail, m, size;
  } cases[] = {{0.52e-4, -400, 0.0208}, {0.24e-4, 1000, 0.024}, {0.1, -20, 2.0}, {0.05, -20, 1.0}};
  for (const auto& c : cases) EXPECT_NEAR(MagnifiedSize(c.detail, c.m), c.size, 1e-12) << c.detail;
}

}  // namespace
