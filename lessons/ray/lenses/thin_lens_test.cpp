// The thin lens's physics against values worked out apart from it, with
// python3's exact fractions: the pages' and quizzes' examples, the ends of
// both experiments' ranges, and the object's steps across the focal point.
#include <gtest/gtest.h>

#include "lessons/ray/lenses/thin_lens_model.h"

namespace {

using namespace thin_lens;

TEST(ThinLensModel, ImageDistanceMagnificationAndHeight) {
  // f and do in cm; di, M and the image of an 8 cm object.
  const struct {
    double f, d_o, d_i, m, h_i;
  } cases[] = {
      {20, 50, 33.333333, -0.666667, -5.333333},   // the convex start: 33.3 cm, M -0.67
      {20, 25, 100, -4, -32},                      // 25 cm: 100 cm, M -4
      {20, 15, -60, 4, 32},                        // 15 cm, inside F: -60 cm, M +4
      {10, 15, 30, -2, -16},                       // the convex quiz: 30 cm
      {20, 40, 40, -1, -8},                        // at 2F: the same size, at 2F'
      {20, 10, -20, 2, 16},                        // the magnifier
      {40, 5, -5.714286, 1.142857, 9.142857},      // nearest object, longest f
      {10, 75, 11.538462, -0.153846, -1.230769},   // farthest object, shortest f
      {40, 75, 85.714286, -1.142857, -9.142857},
      {-20, 50, -14.285714, 0.285714, 2.285714},   // the concave start: -14.3 cm, M 0.29
      {-20, 30, -12, 0.4, 3.2},                    // the concave quiz: -12 cm
      {-40, 5, -4.444444, 0.888889, 7.111111},     // the largest M, 0.89
      {-10, 75, -8.823529, 0.117647, 0.941176},    // the smallest M, 0.12
      {-40, 75, -26.086957, 0.347826, 2.782609},
      {-10, 5, -3.333333, 0.666667, 5.333333},
  };
  for (const auto& c : cases) {
    const Image image = ImageOf(c.f, c.d_o);
    EXPECT_TRUE(image.formed) << c.f << " " << c.d_o;
    EXPECT_NEAR(image.distance, c.d_i, 5e-6) << c.f << " " << c.d_o;
    EXPECT_NEAR(image.magnification, c.m, 5e-7) << c.f << " " << c.d_o;
    EXPECT_NEAR(ImageHeight(image, 8), c.h_i, 5e-6) << c.f << " " << c.d_o;
    // The thin-lens equation holds for what came out.
    EXPECT_NEAR(1 / c.d_o + 1 / image.distance, 1 / c.f, 1e-12) << c.f << " " << c.d_o;
  }
}

TEST(ThinLensModel, TheSameInPixels) {
  // The benches' units: 4 px to the cm. The convex start, 200 px with f 80 px.
  const Image image = ImageOf(80, 200);
  EXPECT_NEAR(image.distance, 133.333333, 5e-6);
  EXPECT_NEAR(Cm(image.distance), 33.333333, 5e-6);
  EXPECT_NEAR(image.magnification, -0.666667, 5e-7);
  EXPECT_DOUBLE_EQ(Cm(300), 75);
  EXPECT_DOUBLE_EQ(Cm(20), 5);
}

TEST(ThinLensModel, NoImageWithTheObjectAtTheFocalPoint) {
  for (double f : {40.0, 80.0, 160.0, 10.0}) {
    const Image image = ImageOf(f, f);
    EXPECT_FALSE(image.formed) << f;
    EXPECT_EQ(image.distance, 0) << f;
    EXPECT_EQ(image.magnification, 0) << f;
    EXPECT_EQ(Kind(image), "no image: rays parallel") << f;
  }
  // A pixel either side, the image is far off on either side of the lens.
  EXPECT_NEAR(ImageOf(80, 81).distance, 6480, 1e-9);
  EXPECT_NEAR(ImageOf(80, 79).distance, -6320, 1e-9);
}

TEST(ThinLensModel, PowerInDiopters) {
  const struct {
    double f_cm, p;
  } cases[] = {{20, 5}, {10, 10}, {40, 2.5}, {25, 4}, {-20, -5}, {-40, -2.5}, {-10, -10}, {33.25, 3.007519}};
  for (const auto& c : cases) EXPECT_NEAR(PowerDiopters(c.f_cm), c.p, 5e-7) << c.f_cm;
}

TEST(ThinLensModel, KindOfImage) {
  const struct {
    double f, d_o;
    const char* kind;
  } cases[] = {
      {20, 50, "real, inverted, reduced"},   {20, 25, "real, inverted, enlarged"},
      {20, 40, "real, inverted, same size"}, {20, 15, "virtual, upright, enlarged"},
      {-20, 50, "virtual, upright, reduced"}, {-40, 5, "virtual, upright, reduced"},
      {80, 160, "real, inverted, same size"},
  };
  for (const auto& c : cases) EXPECT_EQ(Kind(ImageOf(c.f, c.d_o)), c.kind) << c.f << " " << c.d_o;
}

TEST(ThinLensModel, ObjectStepsAndSkipsTheFocalPoint) {
  // Pixels on the bench, from 20 to 300; by hand: v * 1.05 and v * 0.95 - 1,
  // rounded, exact halves down.
  const struct {
    double d_o, f;
    bool farther;
    double after;
    bool stopped;
  } cases[] = {
      {200, 80, true, 210, false},   {210, 80, true, 220, false},  // 220.5 rounds down
      {220, 80, true, 231, false},   {200, 80, false, 189, false},
      {82, 80, false, 77, false},    // 76.9: over f without landing on it
      {76, 80, true, 81, false},     // 79.8 lands on f = 80: one pixel on
      {85, 80, false, 79, false},    // 79.75 lands on f: one pixel on, inside
      {38, 40, true, 41, false},     // 39.9 -> 40 = f
      {295, 80, true, 300, true},    {300, 80, true, 300, true},
      {21, 80, false, 20, true},     {20, 80, false, 20, true},
      {30, 80, true, 31, false},     // 31.5 rounds down
  };
  for (const auto& c : cases) {
    bool stopped = true;
    EXPECT_EQ(StepObject(c.d_o, c.f, c.farther, 20, 300, &stopped), c.after) << c.d_o << " " << c.f;
    EXPECT_EQ(stopped, c.stopped) << c.d_o << " " << c.f;
  }
  // Stepping out from the nearest place with f = 80 never stands on 80.
  double d = 20;
  for (int i = 0; i < 80 && d < 300; ++i) {
    bool stopped = false;
    d = StepObject(d, 80, true, 20, 300, &stopped);
    EXPECT_NE(d, 80);
  }
  EXPECT_EQ(d, 300);
}

TEST(ThinLensModel, FocalStepThatLandsOnTheObjectMovesItAcross) {
  const struct {
    double d_o, f_before, f, after;
  } cases[] = {
      {88, 80, 88, 87},    // f grew onto the object: it is now inside F
      {73, 80, 73, 74},    // f shrank onto it: now just outside
      {100, 80, 88, 100},  // no landing: it stays
      {40, 44, 40, 41},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ObjectAfterFocusStep(c.d_o, c.f_before, c.f), c.after) << c.d_o << " " << c.f;
  }
}

}  // namespace
