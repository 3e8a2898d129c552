// The trial-glasses model and experiment against values worked out apart
// from the code: the lens equation in cm by hand (an object at d is sharp
// when 1/d = 1/f + (P|g + a)/100 - 1/2.5 for some a from 0 to the
// accommodation), the pages' worked examples, and the experiment's lines
// after roads of keys, computed step by step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "lessons/vision/eyes/eye.h"
#include "lessons/vision/eyes/trial_glasses_model.h"
#include "toolkit/experiment.h"

namespace {

using namespace trial_glasses;

constexpr double kInf = kInfinity;

void ExpectDistance(double got, double want, const std::string& what) {
  if (std::isinf(want)) {
    EXPECT_TRUE(std::isinf(got)) << what << ": " << got;
  } else {
    EXPECT_NEAR(got, want, 5e-6) << what;
  }
}

TEST(TrialGlassesModel, RangeWithGlasses) {
  const struct {
    double f, accommodation, glasses;
    bool sharp;
    double far, near;
  } cases[] = {
      {2.5, 4, 0, true, kInf, 25.0},                      // the normal eye
      {2.4, 4, 0, true, 60.0, 17.647059},                 // nearsighted: 41.67 D
      {2.4, 4, -100.0 / 60, true, kInf, 25.0},            // corrected by -1/0.60 m
      {2.4, 4, -1.75, true, kInf, 25.531915},             // a little too much minus
      {2.6, 4, 0, true, kInf, 40.625},                    // farsighted: 38.46 D
      {2.6, 4, 40 - 100 / 2.6, true, kInf, 25.0},         // corrected by +1.54 D
      {2.6, 1, 0, false, 0, 0},                           // lacks 1.54 D, has 1
      {2.5, 1, 0, true, kInf, 100.0},                     // presbyopic
      {2.5, 1, 3, true, 33.333333, 25.0},                 // with reading glasses
      {2.5, 10, 0, true, kInf, 10.0},                     // a child's eye
      {1.65, 20, -10, true, 9.428571, 3.267327},          // every end at once
      {2.95, 1, 10, true, 25.652174, 20.415225},
      {2.95, 20, 0, true, kInf, 7.195122},
      {2.5, 4, -4, true, kInf, kInf},                     // only infinity, fully accommodated
      {2.5, 4, -4.25, false, 0, 0},
  };
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.f) + " cm, " + std::to_string(c.accommodation) + " D, " +
                             std::to_string(c.glasses) + " D";
    const ClearRange r = RangeWithGlasses(c.f, c.accommodation, c.glasses);
    EXPECT_EQ(r.sharp, c.sharp) << what;
    if (!c.sharp) continue;
    ExpectDistance(r.far_cm, c.far, what + " far");
    ExpectDistance(r.near_cm, c.near, what + " near");
  }
}

TEST(TrialGlassesModel, SuggestedGlasses) {
  const struct {
    double f, distance;
  } far[] = {{2.4, -1.666667}, {2.6, 1.538462}, {2.5, 0}, {1.65, -20.606061}, {2.95, 6.101695}};
  for (const auto& c : far) EXPECT_NEAR(DistanceGlasses(c.f), c.distance, 5e-6) << c.f;
  const struct {
    double f, accommodation, reading;
  } near[] = {{2.5, 1, 3.0}, {2.6, 4, 1.538462}, {2.5, 4, 0}, {2.4, 1, 1.333333}, {2.95, 1, 9.101695}};
  for (const auto& c : near) EXPECT_NEAR(ReadingGlasses(c.f, c.accommodation), c.reading, 5e-6) << c.f;
  // Worn, each suggestion does what it is for.
  EXPECT_TRUE(std::isinf(RangeWithGlasses(2.4, 4, DistanceGlasses(2.4)).far_cm));
  EXPECT_NEAR(RangeWithGlasses(2.5, 1, ReadingGlasses(2.5, 1)).near_cm, 25.0, 1e-9);
}

TEST(TrialGlassesModel, CorrectionsAndSpectacles) {
  EXPECT_NEAR(FarPointCorrection(60), -1.666667, 5e-6);
  EXPECT_NEAR(FarPointCorrection(50), -2.0, 1e-12);
  EXPECT_NEAR(FarPointCorrection(25), -4.0, 1e-12);
  EXPECT_NEAR(NearPointCorrection(100), 3.0, 1e-12);
  EXPECT_NEAR(NearPointCorrection(50), 2.0, 1e-12);
  EXPECT_NEAR(NearPointCorrection(40.625), 1.538462, 5e-6);
  const struct {
    double object, image, vertex, power;
  } spectacles[] = {
      {kInf, 50, 1.5, -2.061856},  // far point 50 cm, glasses 1.5 cm away
      {kInf, 50, 0, -2.0},         // the same on the eye
      {25, 100, 2, 3.327418},      // reading at 25 cm with a near point of 1 m, 2 cm away
      {25, 100, 0, 3.0},
      {kInf, 60, 0, -1.666667},
  };
  for (const auto& c : spectacles) {
    EXPECT_NEAR(SpectaclePower(c.object, c.image, c.vertex), c.power, 5e-6) << c.image << " " << c.vertex;
  }
}

TEST(TrialGlassesModel, WhatTheEyeSees) {
  const struct {
    double f, accommodation, glasses;
    Sight sight;
  } cases[] = {
      {2.5, 4, 0, Sight::kBoth},         {2.4, 4, 0, Sight::kReadingOnly}, {2.4, 4, -1.75, Sight::kFarOnly},
      {2.5, 1, 0, Sight::kFarOnly},      {2.5, 1, 3, Sight::kReadingOnly}, {2.5, 1, 2.75, Sight::kNeither},
      {2.6, 1, 0, Sight::kNothing},      {2.5, 4, -4, Sight::kFarOnly},    {2.5, 4, -4.25, Sight::kNothing},
      {2.5, 4, 10, Sight::kNeither},     {2.5, 1, 1.5, Sight::kNeither},   {2.6, 4, 40 - 100 / 2.6, Sight::kBoth},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SightWithGlasses(c.f, c.accommodation, c.glasses), c.sight)
        << c.f << " cm, " << c.accommodation << " D, " << c.glasses << " D";
  }
}

// Without glasses the model is the eye experiment's own: its far and near
// points agree wherever that experiment shows a finite distance.
TEST(TrialGlassesModel, AgreesWithTheEyeExperimentsModel) {
  for (double f = 1.65; f < 2.49; f *= 1.007) {
    for (double a : {1.0, 2.5, 4.0, 9.0, 20.0}) {
      EyeState eye;
      eye.FocalLength = f;
      eye.Accommodation = a;
      ComputeEyeModel(eye);
      const ClearRange r = RangeWithGlasses(f, a, 0);
      ASSERT_TRUE(r.sharp);
      if (eye.FarPoint < InfiniteDistance) {
        EXPECT_NEAR(r.far_cm, eye.FarPoint, 1e-9 * eye.FarPoint) << f;
      }
      if (eye.NearPoint < InfiniteDistance) {
        EXPECT_NEAR(r.near_cm, eye.NearPoint, 1e-9 * eye.NearPoint) << f;
      }
    }
  }
}

TEST(TrialGlassesPages, WorkedExamples) {
  // Nearsightedness: f 2.40 cm is 41.67 D, FP 60 cm, NP 17.6 cm; -1.67 D
  // gives FP infinity and NP 25 cm.
  EXPECT_NEAR(Power(2.4), 41.67, 0.005);
  EXPECT_NEAR(RangeWithGlasses(2.4, 4, 0).far_cm, 60.0, 1e-9);
  EXPECT_NEAR(RangeWithGlasses(2.4, 4, 0).near_cm, 17.6, 0.05);
  EXPECT_NEAR(100 / 5.67, 17.6, 0.05);  // as the page works it, with the numbers it shows
  EXPECT_NEAR(FarPointCorrection(60), -1.67, 0.005);
  EXPECT_NEAR(RangeWithGlasses(2.4, 4, -100.0 / 60).near_cm, 25.0, 1e-9);
  EXPECT_NEAR(SpectaclePower(kInf, 50, 1.5), -2.06, 0.005);
  // Farsightedness: f 2.60 cm is 38.46 D, 1.54 D short for infinity, NP 40.6 cm.
  EXPECT_NEAR(Power(2.6), 38.462, 0.0005);
  EXPECT_NEAR(DistanceGlasses(2.6), 1.538, 0.0005);
  EXPECT_NEAR(RangeWithGlasses(2.6, 4, 0).near_cm, 40.6, 0.05);
  EXPECT_NEAR(100 / 2.462, 40.6, 0.05);
  EXPECT_NEAR(NearPointCorrection(100), 3.0, 1e-12);
  EXPECT_NEAR(SpectaclePower(25, 100, 2), 3.33, 0.005);
  EXPECT_NEAR(100 / 23.0, 4.348, 0.0005);
  EXPECT_NEAR(100 / 98.0, 1.020, 0.0005);
  // Presbyopia: NP 1.0 m with 1 D; +3 D gives NP 25 cm and FP 33.3 cm.
  EXPECT_NEAR(RangeWithGlasses(2.5, 1, 0).near_cm, 100.0, 1e-9);
  EXPECT_NEAR(RangeWithGlasses(2.5, 1, 3).near_cm, 25.0, 1e-9);
  EXPECT_NEAR(RangeWithGlasses(2.5, 1, 3).far_cm, 33.3, 0.05);
  // The quizzes: FP 25 cm needs -4.0 D; NP 50 cm needs +2.0 D.
  EXPECT_NEAR(FarPointCorrection(25), -4.0, 1e-12);
  EXPECT_NEAR(NearPointCorrection(50), 2.0, 1e-12);
}

// ---- the experiment as registered, in both topics ----

const Experiment* Find(const char* id) {
  for (const Experiment* e : Experiments()) {
    if (std::strcmp(e->id, id) == 0) return e;
  }
  return nullptr;
}

constexpr const char* kIds[] = {"vision/eyes/nearsighted", "vision/eyes/farsighted"};

TEST(TrialGlassesExperiment, ControlsKeepTheEyeExperimentsStepsAndAddTheGlasses) {
  for (const char* id : kIds) {
    SCOPED_TRACE(id);
    const Experiment* e = Find(id);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->control_count, 3);
    const struct {
      const char *up, *down;
      double min, max, start;
    } want[] = {{"F,<1", "N.>2", 1.65, 2.95, 2.5}, {"Y3", "O0)4", 1, 20, 4}, {"+=", "-_", -10, 10, 0}};
    for (int c = 0; c < 3; ++c) {
      EXPECT_STREQ(e->controls[c].up_keys, want[c].up);
      EXPECT_STREQ(e->controls[c].down_keys, want[c].down);
      EXPECT_EQ(e->controls[c].min, want[c].min);
      EXPECT_EQ(e->controls[c].max, want[c].max);
      EXPECT_EQ(e->controls[c].start, want[c].start);
    }
    // One step each way from the start.
    const struct {
      int command;
      double value;
    } steps[] = {{0, 2.5175}, {1, 2.4875}, {2, 4.28}, {3, 3.8}, {4, 0.25}, {5, -0.25}};
    for (const auto& s : steps) {
      ExperimentState state = StartState(*e);
      bool stopped = false;
      EXPECT_TRUE(StepControl(*e, state, s.command, &stopped));
      EXPECT_NEAR(state.values[s.command / 2], s.value, 1e-12) << s.command;
      EXPECT_FALSE(stopped);
    }
  }
}

// The press on which each control reaches its end, as in the eye
// experiment: F on the 24th, N the 83rd, Y the 24th, O the 28th; the
// glasses after 40 steps of 0.25 D either way.
TEST(TrialGlassesExperiment, EachControlReachesItsEndOnItsPress) {
  const Experiment* e = Find(kIds[0]);
  ASSERT_NE(e, nullptr);
  const struct {
    int command, presses;
    double end;
  } cases[] = {{0, 24, 2.95}, {1, 83, 1.65}, {2, 24, 20}, {3, 28, 1}, {4, 40, 10}, {5, 40, -10}};
  for (const auto& c : cases) {
    ExperimentState s = StartState(*e);
    bool stopped = false;
    for (int i = 1; i < c.presses; ++i) {
      StepControl(*e, s, c.command, &stopped);
      EXPECT_FALSE(stopped) << c.command << " press " << i;
      EXPECT_NE(s.values[c.command / 2], c.end) << c.command << " press " << i;
    }
    StepControl(*e, s, c.command, &stopped);
    EXPECT_EQ(s.values[c.command / 2], c.end) << c.command;
    // The glasses land on the end itself; the eye's values stop there past it.
    EXPECT_EQ(stopped, c.command < 4) << c.command;
  }
}

// The lines after a road of keys, each key the first control's that has it.
std::vector<std::string> LinesAfter(const Experiment& e, const std::string& keys) {
  ExperimentState s = StartState(e);
  for (char k : keys) {
    bool found = false;
    for (int c = 0; c < e.control_count && !found; ++c) {
      const int dir = std::strchr(e.controls[c].up_keys, k) ? 0 : (std::strchr(e.controls[c].down_keys, k) ? 1 : -1);
      if (dir < 0) continue;
      bool stopped = false;
      StepControl(e, s, 2 * c + dir, &stopped);
      found = true;
    }
    EXPECT_TRUE(found) << "no control has the key " << k;
  }
  std::vector<std::string> lines;
  for (int i = 0; i < e.readout_count; ++i) lines.push_back(ReadoutLine(e.readouts[i], s.values));
  return lines;
}

std::string Times(char k, int n) { return std::string(n, k); }

TEST(TrialGlassesExperiment, ReadoutsAfterRoadsOfKeys) {
  const struct {
    std::string keys;
    const char* lines[9];
  } cases[] = {
      {"",
       {"f = 2.50 cm", "A = 4.00 D", "P|g = 0.00 D", "P|t|o|t|a|l = 40.00 D", "FP = infinity", "NP = 25.0 cm",
        "suggested P|g = 0.00 D", "reading P|g = none", "Sharp far away and at 25 cm."}},
      {Times('N', 8),
       {"f = 2.40 cm", "A = 4.00 D", "P|g = 0.00 D", "P|t|o|t|a|l = 41.64 D", "FP = 61.1 cm", "NP = 17.7 cm",
        "suggested P|g = -1.64 D", "reading P|g = none", "A book at 25 cm is sharp; far away blurs."}},
      {Times('N', 8) + Times('-', 7),
       {"f = 2.40 cm", "A = 4.00 D", "P|g = -1.75 D", "P|t|o|t|a|l = 39.89 D", "FP = infinity", "NP = 25.7 cm",
        "suggested P|g = -1.64 D", "reading P|g = none", "Sharp far away; a book at 25 cm blurs."}},
      {Times('.', 8) + Times('_', 6),
       {"f = 2.40 cm", "A = 4.00 D", "P|g = -1.50 D", "P|t|o|t|a|l = 40.14 D", "FP = 732.0 cm", "NP = 24.2 cm",
        "suggested P|g = -1.64 D", "reading P|g = none", "A book at 25 cm is sharp; far away blurs."}},
      {Times('O', 28),
       {"f = 2.50 cm", "A = 1.00 D", "P|g = 0.00 D", "P|t|o|t|a|l = 40.00 D", "FP = infinity", "NP = 100.0 cm",
        "suggested P|g = 0.00 D", "reading P|g = +3.00 D", "Sharp far away; a book at 25 cm blurs."}},
      {Times('0', 28) + Times('+', 12),
       {"f = 2.50 cm", "A = 1.00 D", "P|g = +3.00 D", "P|t|o|t|a|l = 43.00 D", "FP = 33.3 cm", "NP = 25.0 cm",
        "suggested P|g = 0.00 D", "reading P|g = +3.00 D", "A book at 25 cm is sharp; far away blurs."}},
      {Times('O', 28) + Times('=', 11),
       {"f = 2.50 cm", "A = 1.00 D", "P|g = +2.75 D", "P|t|o|t|a|l = 42.75 D", "FP = 36.4 cm", "NP = 26.7 cm",
        "suggested P|g = 0.00 D", "reading P|g = +3.00 D", "Neither far away nor 25 cm is sharp."}},
      {Times('F', 6) + Times('+', 6),
       {"f = 2.61 cm", "A = 4.00 D", "P|g = +1.50 D", "P|t|o|t|a|l = 39.86 D", "FP = infinity", "NP = 25.9 cm",
        "suggested P|g = +1.64 D", "reading P|g = +1.64 D", "Sharp far away; a book at 25 cm blurs."}},
      {Times('+', 41),
       {"f = 2.50 cm", "A = 4.00 D", "P|g = +10.00 D", "P|t|o|t|a|l = 50.00 D", "FP = 10.0 cm", "NP = 7.1 cm",
        "suggested P|g = 0.00 D", "reading P|g = none", "Neither far away nor 25 cm is sharp."}},
      {Times('-', 16),
       {"f = 2.50 cm", "A = 4.00 D", "P|g = -4.00 D", "P|t|o|t|a|l = 36.00 D", "FP = infinity", "NP = infinity",
        "suggested P|g = 0.00 D", "reading P|g = none", "Sharp far away; a book at 25 cm blurs."}},
      {Times('-', 41),
       {"f = 2.50 cm", "A = 4.00 D", "P|g = -10.00 D", "P|t|o|t|a|l = 30.00 D", "FP = none", "NP = none",
        "suggested P|g = 0.00 D", "reading P|g = none", "Nothing is sharp at any distance."}},
      {Times('<', 24),
       {"f = 2.95 cm", "A = 4.00 D", "P|g = 0.00 D", "P|t|o|t|a|l = 33.90 D", "FP = none", "NP = none",
        "suggested P|g = +6.10 D", "reading P|g = +6.10 D", "Nothing is sharp at any distance."}},
      {Times('1', 24) + Times('4', 28) + Times('+', 41),
       {"f = 2.95 cm", "A = 1.00 D", "P|g = +10.00 D", "P|t|o|t|a|l = 43.90 D", "FP = 25.7 cm", "NP = 20.4 cm",
        "suggested P|g = +6.10 D", "reading P|g = +9.10 D", "A book at 25 cm is sharp; far away blurs."}},
      {Times('>', 83),
       {"f = 1.65 cm", "A = 4.00 D", "P|g = 0.00 D", "P|t|o|t|a|l = 60.61 D", "FP = 4.9 cm", "NP = 4.1 cm",
        "suggested P|g = -20.61 D", "reading P|g = none", "Neither far away nor 25 cm is sharp."}},
      {Times('Y', 24) + Times('2', 83) + Times('-', 41),
       {"f = 1.65 cm", "A = 20.00 D", "P|g = -10.00 D", "P|t|o|t|a|l = 50.61 D", "FP = 9.4 cm", "NP = 3.3 cm",
        "suggested P|g = -20.61 D", "reading P|g = none", "Neither far away nor 25 cm is sharp."}},
      {Times('3', 24),
       {"f = 2.50 cm", "A = 20.00 D", "P|g = 0.00 D", "P|t|o|t|a|l = 40.00 D", "FP = infinity", "NP = 5.0 cm",
        "suggested P|g = 0.00 D", "reading P|g = none", "Sharp far away and at 25 cm."}},
  };
  for (const char* id : kIds) {
    const Experiment* e = Find(id);
    ASSERT_NE(e, nullptr) << id;
    for (const auto& c : cases) {
      const std::vector<std::string> want(std::begin(c.lines), std::end(c.lines));
      EXPECT_EQ(LinesAfter(*e, c.keys), want) << id << ", keys " << c.keys;
    }
  }
}

}  // namespace
