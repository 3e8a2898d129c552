// The trial-glasses model against values worked out apart
// from the code: the lens equation in cm by hand (an object at d is sharp
// when 1/d = 1/f + (P|g + a)/100 - 1/2.5 for some a from 0 to the
// accommodation), and the pages' worked examples.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lessons/vision/eyes/eye.h"
#include "lessons/vision/eyes/trial_glasses_model.h"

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

}  // namespace
