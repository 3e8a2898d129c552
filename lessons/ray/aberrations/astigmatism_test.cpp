// Astigmatism's physics against values worked out apart from the code (with
// python3; the blurred line's share by summing the semicircle law in small
// steps): the pages' examples, the beam on the experiment's screen, a spoke
// blurred by an elliptical spot, and the limits.
#include <gtest/gtest.h>

#include "lessons/ray/aberrations/astigmatism_model.h"

namespace {

using namespace astigmatism;

TEST(AstigmatismModel, TwoMeridiansFocusAtTwoDistances) {
  const struct {
    double power, focal;
  } foci[] = {{4.17, 23.980815}, {4.00, 25.0}, {2.0, 50.0}, {43.0, 2.325581}, {44.5, 2.247191}};
  for (const auto& c : foci) EXPECT_NEAR(FocalLengthCm(c.power), c.focal, 5e-6) << c.power;
  EXPECT_NEAR(LeastConfusionCm(4.17, 4.00), 24.479804, 5e-6);  // the first page: 24.5 cm
  EXPECT_NEAR(LeastConfusionCm(4.00, 4.00), 25.0, 1e-12);       // no astigmatism: one focus
  // The least blur lies between the two lines.
  EXPECT_GT(LeastConfusionCm(4.17, 4.00), FocalLengthCm(4.17));
  EXPECT_LT(LeastConfusionCm(4.17, 4.00), FocalLengthCm(4.00));
}

TEST(AstigmatismModel, TheCorneasAstigmatismAndItsCylinder) {
  const struct {
    double stronger, weaker, astigmatism;
  } cases[] = {{44.5, 43.0, 1.5}, {4.17, 4.00, 0.17}, {42.0, 42.0, 0}, {45.25, 43.0, 2.25}};
  for (const auto& c : cases) {
    EXPECT_NEAR(Astigmatism(c.stronger, c.weaker), c.astigmatism, 1e-9) << c.stronger;
    EXPECT_NEAR(Astigmatism(c.weaker, c.stronger), c.astigmatism, 1e-9) << c.stronger;
    EXPECT_NEAR(CorrectingCylinder(c.stronger, c.weaker), c.astigmatism, 1e-9) << c.stronger;
    EXPECT_NEAR(c.weaker + CorrectingCylinder(c.stronger, c.weaker), c.stronger, 1e-9) << c.stronger;
  }
}

TEST(AstigmatismModel, TheBeamOnTheScreenInEachMeridian) {
  const struct {
    double distance, power, width;
  } cases[] = {
      {24.0, 4.17, 0.032},  // at the first line the beam is almost flat: a line across
      {24.0, 4.00, 1.6},
      {24.5, 4.17, 0.866},  // near the least blur: nearly round
      {24.5, 4.00, 0.8},
      {25.0, 4.17, 1.7},
      {25.0, 4.00, 0},      // at the second line: a line upright
      {23.0, 4.17, 1.636},  // the experiment's ends
      {26.0, 4.17, 3.368},
      {26.0, 4.00, 1.6},
      {0, 4.17, 40},        // at the lens: the lens's own width
  };
  for (const auto& c : cases) EXPECT_NEAR(BeamWidth(40, c.power, c.distance), c.width, 1e-9) << c.distance;
}

TEST(AstigmatismModel, WhatTheSpotLooksLike) {
  const struct {
    double width, height;
    Spot spot;
  } cases[] = {
      {1.6, 0.032, Spot::kLineAcross}, {0, 1.7, Spot::kLineUpright}, {0.8, 0.866, Spot::kRound},
      {0.96, 0.699, Spot::kWide},      {0.16, 1.54, Spot::kTall},    {0.01, 0.02, Spot::kPoint},
      {0.8, 0.8, Spot::kCircle},       {3.2, 3.2, Spot::kCircle},    {0.84, 0.8, Spot::kRound},
  };
  for (const auto& c : cases) EXPECT_EQ(SpotOf(c.width, c.height), c.spot) << c.width << " " << c.height;
}

TEST(AstigmatismModel, ALineIsBlurredByTheSpotsExtentAcrossIt) {
  const struct {
    double width, height, angle, blur;
  } cases[] = {
      {1.6, 0.032, 0, 0.032},  // a horizontal spoke: by the height only, sharp
      {1.6, 0.032, 90, 1.6},   // an upright one: by the width
      {1.6, 0.032, 30, 0.800480},
      {1.6, 0.032, 60, 1.385733},
      {0.8, 0.866, 45, 0.833653},
      {3, 4, 30, 3.774917},
  };
  for (const auto& c : cases) EXPECT_NEAR(LineBlur(c.width, c.height, c.angle), c.blur, 5e-6) << c.angle;
  // A round spot blurs every line alike.
  for (double a = 0; a < 180; a += 15) EXPECT_NEAR(LineBlur(0.7, 0.7, a), 0.7, 1e-12) << a;
}

TEST(AstigmatismModel, ABlurredLineSpreadsItsDarkness) {
  const struct {
    double z, share;
  } shares[] = {{0, 0}, {0.25, 0.157481}, {0.5, 0.304499}, {0.8, 0.447956}, {1, 0.5}, {1.5, 0.5}, {-0.5, -0.304499}};
  for (const auto& c : shares) EXPECT_NEAR(HalfDiscShare(c.z), c.share, 5e-6) << c.z;
  const struct {
    double offset, line_width, blur, darkness;
  } lines[] = {
      {0, 3, 10, 0.190267},  // a 3 px line blurred 10 px either side: a fifth as dark
      {5, 3, 10, 0.164282},
      {9, 3, 10, 0.072147},
      {12, 3, 10, 0},        // past the blur: none
      {0, 3, 1, 1},          // a blur smaller than the line: still black in the middle
      {0, 3, 0, 1},          // sharp
      {1.4, 3, 0, 1},
      {1.6, 3, 0, 0},
  };
  for (const auto& c : lines) {
    EXPECT_NEAR(BlurredLineDarkness(c.offset, c.line_width, c.blur), c.darkness, 5e-6) << c.offset << " " << c.blur;
  }
}

}  // namespace
