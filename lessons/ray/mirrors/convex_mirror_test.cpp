// The convex mirror's physics against values worked out apart from the code
// (by hand and with exact fractions: the pages' example, the quiz, the
// experiment's start and both of its far corners), and the experiment's
// controls and readouts as the student meets them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/ray/mirrors/convex_mirror_model.h"
#include "toolkit/experiment.h"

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

// ---- the experiment as registered ----

const Experiment& ConvexExperiment() {
  for (const Experiment* e : Experiments()) {
    if (std::string(e->id) == "ray/mirrors/convex_mirror") return *e;
  }
  ADD_FAILURE() << "the convex mirror experiment is not registered";
  return *Experiments().front();
}

std::vector<std::string> Lines(const Experiment& e, double distance, double radius) {
  ExperimentState s;
  s.values[0] = distance;
  s.values[1] = radius;
  std::vector<std::string> lines;
  for (int i = 0; i < e.readout_count; ++i) lines.push_back(ReadoutLine(e.readouts[i], s.values));
  return lines;
}

TEST(ConvexMirrorExperiment, StartsAt45CmBeforeAMirrorOfFocalLengthMinus20) {
  const Experiment& e = ConvexExperiment();
  const ExperimentState s = StartState(e);
  EXPECT_EQ(s.values[0], 180);  // pixels: 45 cm
  EXPECT_EQ(s.values[1], 160);  // pixels: R 40 cm
  const std::vector<std::string> want = {"f = -20.0 cm", "R = 40.0 cm",  "d|o = 45.0 cm",
                                         "d|i = -13.8 cm", "h|i = 2.2 cm", "M = 0.31",
                                         "d|i < 0 and 0 < M < 1, so the image is",
                                         "virtual, upright, reduced"};
  EXPECT_EQ(Lines(e, s.values[0], s.values[1]), want);
}

TEST(ConvexMirrorExperiment, ReadoutsAtTheCornersAndAtThePagesExample) {
  const Experiment& e = ConvexExperiment();
  const struct {
    double distance, radius;
    std::vector<std::string> first_six;
  } cases[] = {
      {20, 320, {"f = -40.0 cm", "R = 80.0 cm", "d|o = 5.0 cm", "d|i = -4.4 cm", "h|i = 6.2 cm", "M = 0.89"}},
      {390, 80, {"f = -10.0 cm", "R = 20.0 cm", "d|o = 97.5 cm", "d|i = -9.1 cm", "h|i = 0.7 cm", "M = 0.09"}},
      {120, 160, {"f = -20.0 cm", "R = 40.0 cm", "d|o = 30.0 cm", "d|i = -12.0 cm", "h|i = 2.8 cm", "M = 0.40"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines = Lines(e, c.distance, c.radius);
    EXPECT_EQ(lines.back(), "virtual, upright, reduced") << c.distance << " " << c.radius;
    lines.resize(6);
    EXPECT_EQ(lines, c.first_six) << c.distance << " " << c.radius;
  }
}

TEST(ConvexMirrorExperiment, StepsOfTheTwoControls) {
  const Experiment& e = ConvexExperiment();
  // Command 0 farther, 1 nearer, 2 a larger radius, 3 a smaller one; the
  // values after each press from the start, worked out by hand. The radius
  // steps stop at their ends on the last press.
  const struct {
    int command;
    std::vector<double> values;
  } cases[] = {
      {0, {189, 198, 208, 218, 229}},
      {1, {170, 161, 152, 143, 135}},
      {2, {176, 194, 213, 234, 257, 283, 311, 320}},
      {3, {145, 132, 120, 109, 99, 90, 82, 80}},
  };
  for (const auto& c : cases) {
    ExperimentState s = StartState(e);
    for (size_t i = 0; i < c.values.size(); ++i) {
      bool stopped = false;
      StepControl(e, s, c.command, &stopped);
      EXPECT_EQ(s.values[c.command / 2], c.values[i]) << "command " << c.command << " press " << i + 1;
      EXPECT_EQ(stopped, c.command >= 2 && i + 1 == c.values.size())
          << "command " << c.command << " press " << i + 1;
    }
  }
}

TEST(ConvexMirrorExperiment, BothEndsOfBothRangesAreReached) {
  const Experiment& e = ConvexExperiment();
  const struct {
    int command, presses;
    double end;
  } cases[] = {{0, 16, 390}, {1, 33, 20}, {2, 8, 320}, {3, 8, 80}};
  for (const auto& c : cases) {
    ExperimentState s = StartState(e);
    bool stopped = false;
    int presses = 0;
    while (!stopped && presses < 100) {
      StepControl(e, s, c.command, &stopped);
      ++presses;
    }
    // The press that would go past the end stops there (nearer lands on 20
    // exactly at the 32nd press, and the 33rd stops).
    EXPECT_EQ(presses, c.presses) << "command " << c.command;
    EXPECT_EQ(s.values[c.command / 2], c.end) << "command " << c.command;
  }
}

}  // namespace
