// Rods and cones against values worked out apart from the code (by hand
// and with python3): the letter's image and the cones it spans, the
// schematic cone, day and night curves at their peaks and away from them,
// the patterns of the responses and the runs of wavelengths that share
// one, with and without L cones; the class's expected count; and the
// experiment's keys, range, steps and readouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/vision/colors/names_model.h"
#include "lessons/vision/colors/rods_cones_model.h"
#include "toolkit/experiment.h"

namespace {

using namespace rods_cones;

TEST(RodsConesModel, ALetterOnTheRetina) {
  const struct {
    double height, distance, image_mm, cones;
  } cases[] = {
      {10, 250, 0.68, 272},      // 1 cm at 25 cm: the page's example
      {1000, 10000, 1.7, 680},   // 1 m at 10 m
      {10, 500, 0.34, 136},      // twice as far, half the size
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(RetinalImageMm(c.height, c.distance), c.image_mm, 1e-12) << c.height << " at " << c.distance;
    EXPECT_NEAR(ConesAcross(c.image_mm), c.cones, 1e-9) << c.image_mm;
  }
}

TEST(RodsConesModel, ConeResponses) {
  // exp(-((nm - peak) / width)^2 / 2) with peaks 420, 534, 564 and widths
  // 30, 40, 45 nm, worked out with python3.
  const struct {
    double nm, s, m, l;
  } cases[] = {
      {380, 0.411112, 0.000604, 0.000234}, {420, 1, 0.017227, 0.005976}, {450, 0.606531, 0.110251, 0.040401},
      {500, 0.028566, 0.696805, 0.363725}, {534, 0.000732, 1, 0.800737}, {564, 0.000010, 0.754840, 1},
      {600, 0, 0.256340, 0.726149},        {650, 0, 0.014921, 0.161029}, {750, 0, 0, 0.000195},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ConeResponse(kS, c.nm), c.s, 1e-6) << c.nm;
    EXPECT_NEAR(ConeResponse(kM, c.nm), c.m, 1e-6) << c.nm;
    EXPECT_NEAR(ConeResponse(kL, c.nm), c.l, 1e-6) << c.nm;
    const Responses without_l = ConeResponses(c.nm, false);
    EXPECT_NEAR(without_l.m, c.m, 1e-6) << c.nm;
    EXPECT_EQ(without_l.l, 0) << c.nm;
  }
}

TEST(RodsConesModel, TheRedConePeaksInTheGreen) {
  // The L cone, often called the red one, peaks at 564 nm: in the green band, near yellow.
  EXPECT_STREQ(colour_names::ColourName(kConePeakNm[kL]), "green");
  EXPECT_STREQ(colour_names::ColourName(kConePeakNm[kM]), "green");
  EXPECT_STREQ(colour_names::ColourName(kConePeakNm[kS]), "violet");
}

TEST(RodsConesModel, DayAndNight) {
  const struct {
    double nm, day, night;
  } cases[] = {
      {450, 0.043937, 0.362289}, {507, 0.520450, 1},        {555, 1, 0.486752},
      {600, 0.563279, 0.067017}, {650, 0.077451, 0.001678}, {700, 0.002581, 0.000009},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(DaySensitivity(c.nm), c.day, 1e-6) << c.nm;
    EXPECT_NEAR(NightSensitivity(c.nm), c.night, 1e-6) << c.nm;
  }
  EXPECT_EQ(kDayPeakNm - kNightPeakNm, 48);
}

TEST(RodsConesModel, PatternsAddUpTo100) {
  // Whole per cent of the sum, leftover points to the largest remainders.
  const struct {
    double nm;
    Pattern with_l, without_l;
  } cases[] = {
      {380, {100, 0, 0}, {100, 0, 0}}, {400, {99, 1, 0}, {100, 0, 0}}, {420, {98, 2, 0}, {98, 2, 0}},
      {450, {80, 15, 5}, {85, 15, 0}}, {500, {3, 64, 33}, {4, 96, 0}}, {534, {0, 56, 44}, {0, 100, 0}},
      {550, {0, 49, 51}, {0, 100, 0}}, {600, {0, 26, 74}, {0, 100, 0}}, {650, {0, 8, 92}, {0, 100, 0}},
      {700, {0, 2, 98}, {0, 100, 0}},  {750, {0, 0, 100}, {0, 100, 0}},
  };
  for (const auto& c : cases) {
    const Pattern with_l = PatternOf(ConeResponses(c.nm, true));
    const Pattern without_l = PatternOf(ConeResponses(c.nm, false));
    EXPECT_EQ(with_l, c.with_l) << c.nm << ": " << with_l.s << " " << with_l.m << " " << with_l.l;
    EXPECT_EQ(without_l, c.without_l) << c.nm << ": " << without_l.s << " " << without_l.m << " " << without_l.l;
    EXPECT_EQ(with_l.s + with_l.m + with_l.l, 100) << c.nm;
  }
  // Thirds: 33.33 each, the one point left to the first.
  EXPECT_EQ(PatternOf({1, 1, 1}), (Pattern{34, 33, 33}));
  EXPECT_EQ(PatternOf({0, 0, 0}), (Pattern{0, 0, 0}));
}

TEST(RodsConesModel, RunsOfLightsThatLookAlike) {
  // In 5 nm steps from 380 to 750 nm, worked out with python3.
  const struct {
    double nm;
    bool has_l;
    double from, to;
  } cases[] = {
      {550, true, 550, 550}, {600, true, 600, 600}, {505, true, 505, 505}, {745, true, 735, 750},
      {380, true, 380, 395}, {715, true, 705, 730}, {550, false, 520, 750}, {600, false, 520, 750},
      {750, false, 520, 750}, {515, false, 510, 515}, {380, false, 380, 400}, {465, false, 465, 465},
  };
  for (const auto& c : cases) {
    const Span span = SamePattern(c.nm, c.has_l, 5, 380, 750);
    EXPECT_EQ(span.from, c.from) << c.nm << (c.has_l ? " with L" : " without L");
    EXPECT_EQ(span.to, c.to) << c.nm << (c.has_l ? " with L" : " without L");
  }
}

TEST(RodsConesModel, ExpectedColourDeficientPupils) {
  const struct {
    int boys, girls;
    double expected;
  } cases[] = {{15, 15, 1.275}, {15, 0, 1.2}, {0, 15, 0.075}, {30, 0, 2.4}, {0, 0, 0}, {100, 100, 8.5}};
  for (const auto& c : cases) {
    EXPECT_NEAR(ExpectedDeficient(c.boys, c.girls), c.expected, 1e-12) << c.boys << " boys, " << c.girls << " girls";
  }
}

const Experiment& ConesExperiment() {
  for (const Experiment* e : Experiments()) {
    if (std::string(e->id) == "vision/colors/rods_cones") return *e;
  }
  ADD_FAILURE() << "the rods and cones experiment is not registered";
  return *Experiments().front();
}

TEST(RodsConesExperiment, AWavelengthAndTheLConesTakenAway) {
  const Experiment& e = ConesExperiment();
  ASSERT_EQ(e.control_count, 2);
  const Control& nm = e.controls[0];
  EXPECT_STREQ(nm.up_keys, ">.M");
  EXPECT_STREQ(nm.down_keys, "<,K");
  EXPECT_EQ(nm.min, 380);
  EXPECT_EQ(nm.max, 750);
  EXPECT_EQ(nm.start, 550);
  EXPECT_NE(nm.place, nullptr);
  const Control& x = e.controls[1];
  EXPECT_STREQ(x.up_keys, "X");
  EXPECT_EQ(x.min, 0);
  EXPECT_EQ(x.max, 1);
  EXPECT_EQ(x.start, 0);  // all three kinds of cones at the start
  EXPECT_TRUE(x.wrap);
  ExperimentState s = StartState(e);
  bool stopped = false;
  EXPECT_TRUE(StepControl(e, s, 0, &stopped));  // ">" to 555 nm
  EXPECT_EQ(s.values[0], 555);
  EXPECT_TRUE(StepControl(e, s, 1, &stopped));  // "<" back to 550 nm
  EXPECT_TRUE(StepControl(e, s, 1, &stopped));
  EXPECT_EQ(s.values[0], 545);
  for (double want : {1, 0, 1}) {
    EXPECT_TRUE(StepControl(e, s, 2, &stopped));  // X: taken away, back, away
    EXPECT_EQ(s.values[1], want);
    EXPECT_FALSE(stopped);
  }
}

TEST(RodsConesExperiment, Readouts) {
  const Experiment& e = ConesExperiment();
  const struct {
    double nm, no_l;
    std::vector<std::string> lines;
  } cases[] = {
      {550, 0,
       {"\\l = 550 nm", "S = 0.0%", "M = 92.3%", "L = 95.3%", "pattern S : M : L = 0 : 49 : 51",
        "same pattern: 550 nm only"}},
      {550, 1,
       {"\\l = 550 nm", "S = 0.0%", "M = 92.3%", "L = 0.0%", "pattern S : M = 0 : 100",
        "same pattern: 520 to 750 nm"}},
      {600, 0,
       {"\\l = 600 nm", "S = 0.0%", "M = 25.6%", "L = 72.6%", "pattern S : M : L = 0 : 26 : 74",
        "same pattern: 600 nm only"}},
      {450, 0,
       {"\\l = 450 nm", "S = 60.7%", "M = 11.0%", "L = 4.0%", "pattern S : M : L = 80 : 15 : 5",
        "same pattern: 450 nm only"}},
      {450, 1,
       {"\\l = 450 nm", "S = 60.7%", "M = 11.0%", "L = 0.0%", "pattern S : M = 85 : 15",
        "same pattern: 450 nm only"}},
      {420, 0,
       {"\\l = 420 nm", "S = 100.0%", "M = 1.7%", "L = 0.6%", "pattern S : M : L = 98 : 2 : 0",
        "same pattern: 420 nm only"}},
      {380, 0,
       {"\\l = 380 nm", "S = 41.1%", "M = 0.1%", "L = 0.0%", "pattern S : M : L = 100 : 0 : 0",
        "same pattern: 380 to 395 nm"}},
      {750, 0,
       {"\\l = 750 nm", "S = 0.0%", "M = 0.0%", "L = 0.0%", "pattern S : M : L = 0 : 0 : 100",
        "same pattern: 735 to 750 nm"}},
  };
  for (const auto& c : cases) {
    ExperimentState s;
    s.values[0] = c.nm;
    s.values[1] = c.no_l;
    std::vector<std::string> lines;
    for (int i = 0; i < e.readout_count; ++i) lines.push_back(ReadoutLine(e.readouts[i], s.values));
    EXPECT_EQ(lines, c.lines) << c.nm << (c.no_l ? " without L" : " with L");
  }
}

}  // namespace
