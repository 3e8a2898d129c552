// Two waves added, against values worked out apart from the code (by hand
// and with python3): the pages' examples, the quiz, the experiment's ends
// and settings between them, unequal amplitudes and the limits.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/wave/interference/superposition_model.h"

namespace {

using namespace superposition;

TEST(SuperpositionModel, PhaseFromPathDifference) {
  const struct {
    double delta, phi;
  } cases[] = {{0, 0}, {0.125, 45}, {0.25, 90}, {0.5, 180}, {1, 360}, {1.5, 540}, {2, 720}, {2.5, 900}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(PhaseFromPath(c.delta), c.phi) << c.delta;
}

TEST(SuperpositionModel, ReducedPhase) {
  const struct {
    double phi, reduced;
  } cases[] = {{0, 0}, {540, 180}, {720, 0}, {900, 180}, {405, 45}, {-90, 270}, {359, 359}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ReducedPhase(c.phi), c.reduced) << c.phi;
}

TEST(SuperpositionModel, ResultantAmplitudeAndIntensity) {
  const struct {
    double a1, a2, phi, amplitude, intensity;
  } cases[] = {
      {1, 1, 0, 2, 4},                                      // in phase: 2A and 4 I0
      {1, 1, 90, 1.4142135623730951, 2},                    // a quarter cycle: 1.41 A, 2 I0
      {1, 1, 180, 0, 0},                                    // half a cycle: nothing
      {1, 1, 540, 0, 0},                                    // a path difference of 1.5 wavelengths
      {1, 1, 900, 0, 0},                                    // and of 2.5
      {1, 1, 720, 2, 4},                                    // two whole cycles
      {1, 1, 45, 1.8477590650225735, 3.414213562373095},    // one step of an eighth
      {1, 1, 270, 1.4142135623730951, 2},
      {1, 0.5, 0, 1.5, 2.25},
      {1, 0.5, 180, 0.5, 0.25},                             // unequal waves never cancel
      {1, 0.25, 90, 1.0307764064044151, 1.0625},            // sqrt(17)/4 and 17/16
      {1, 0.75, 135, 0.7084065416271781, 0.5018398282201788},
      {1, 0.5, 315, 1.3989663259659066, 1.9571067811865475},
      {2, 2, 0, 4, 4},                                      // I0 is wave 1's own intensity
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ResultantAmplitude(c.a1, c.a2, c.phi), c.amplitude, 1e-12) << c.a2 << " " << c.phi;
    EXPECT_NEAR(IntensityRatio(c.a1, c.a2, c.phi), c.intensity, 1e-12) << c.a2 << " " << c.phi;
  }
}

TEST(SuperpositionModel, EqualAmplitudesAgreeWithTheGeneralFormula) {
  for (int phi = 0; phi <= 720; phi += 15) {
    EXPECT_NEAR(EqualResultant(1, phi), ResultantAmplitude(1, 1, phi), 1e-12) << phi;
    EXPECT_NEAR(4 * std::pow(std::cos(phi / 2.0 * kPi / 180), 2), IntensityRatio(1, 1, phi), 1e-12) << phi;
  }
  EXPECT_NEAR(EqualResultant(1, 90), 1.4142135623730951, 1e-12);
  EXPECT_NEAR(EqualResultant(3, 120), 3, 1e-12);  // 2 * 3 * cos 60
}

TEST(SuperpositionModel, IntensityAveragedOverAllPhasesIsBothWavesIntensities) {
  const struct {
    double a2, mean;
  } cases[] = {{1, 2}, {0.5, 1.25}, {0.25, 1.0625}, {0.75, 1.5625}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(MeanIntensityRatio(1, c.a2), c.mean) << c.a2;
    // The average of the intensity over a whole cycle of phases, by the midpoint rule.
    double sum = 0;
    const int n = 3600;
    for (int i = 0; i < n; ++i) sum += IntensityRatio(1, c.a2, (i + 0.5) * 360.0 / n);
    EXPECT_NEAR(sum / n, c.mean, 1e-9) << c.a2;
  }
}

TEST(SuperpositionModel, PhaseOfTheSum) {
  const struct {
    double a2, phi, psi;
  } cases[] = {{1, 90, 45}, {1, 45, 22.5}, {0.5, 90, 26.56505117707799}, {0.75, 270, -36.86989764584403},
               {0.5, 180, 0}, {1, 0, 0}, {1, 720, 0}};
  for (const auto& c : cases) EXPECT_NEAR(ResultantPhase(1, c.a2, c.phi), c.psi, 1e-9) << c.a2 << " " << c.phi;
}

TEST(SuperpositionModel, KindOfInterference) {
  const struct {
    double phi;
    Kind kind;
  } cases[] = {{0, Kind::kConstructive},  {360, Kind::kConstructive}, {720, Kind::kConstructive},
               {180, Kind::kDestructive}, {540, Kind::kDestructive},  {900, Kind::kDestructive},
               {90, Kind::kPartial},      {45, Kind::kPartial},       {675, Kind::kPartial},
               {PhaseFromPath(1.5), Kind::kDestructive}, {PhaseFromPath(2.5), Kind::kDestructive}};
  for (const auto& c : cases) EXPECT_EQ(KindOf(c.phi), c.kind) << c.phi;
  // Every step of an eighth of a wavelength from 0 to 2.
  for (int k = 0; k <= 16; ++k) {
    const Kind expected = k % 8 == 0 ? Kind::kConstructive : (k % 4 == 0 ? Kind::kDestructive : Kind::kPartial);
    EXPECT_EQ(KindOf(PhaseFromPath(k * 0.125)), expected) << k;
  }
}

TEST(SuperpositionModel, DisplacementsAddToAWaveOfTheResultantAmplitude) {
  EXPECT_NEAR(Displacement(1, 0.25, 0), 1, 1e-15);
  EXPECT_NEAR(Displacement(1, 0.75, 0), -1, 1e-15);
  EXPECT_NEAR(Displacement(0.5, 0.3, 0.125), 0.5 * 0.8910065241883678, 1e-15);  // sin 63 degrees
  EXPECT_NEAR(Displacement(1, 0.25, 1), 1, 1e-12);  // a whole wavelength on: the same wave
  // The sum at every point is A_R sin(360 x - psi), psi the lag of the sum
  // behind wave 1: its peak is the resultant amplitude.
  for (double a2 : {0.25, 0.5, 0.75, 1.0}) {
    for (int k = 0; k <= 16; ++k) {
      const double delta = k * 0.125, phi = PhaseFromPath(delta);
      const double amplitude = ResultantAmplitude(1, a2, phi), psi = ResultantPhase(1, a2, phi);
      for (int i = 0; i < 40; ++i) {
        const double x = i / 40.0;
        const double sum = Displacement(1, x, 0) + Displacement(a2, x, delta);
        EXPECT_NEAR(sum, amplitude * std::sin((360 * x - psi) * kPi / 180), 1e-12) << a2 << " " << delta << " " << x;
      }
    }
  }
}

}  // namespace
