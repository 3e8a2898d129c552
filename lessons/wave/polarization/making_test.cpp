// Reflection at a boundary against values worked out apart from the code
// (python3, from the Fresnel equations in their sine and tangent forms): the
// pages' examples (glass and water at Brewster's angle, 4 % straight in),
// the grazing and total-internal-reflection limits, Brewster's and the
// critical angles; and the experiment as registered, driven by its keys,
// against readouts worked out the same way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "lessons/wave/polarization/polarization_model.h"
#include "toolkit/experiment.h"

namespace {

using namespace polarization;

TEST(PolarizationReflection, FresnelReflectances) {
  const struct {
    double incidence, n1, n2, rs, rp, refraction;
  } cases[] = {
      {0, 1, 1.5, 0.04, 0.04, 0},
      {30, 1, 1.5, 0.05779611, 0.02524915, 19.47122063},
      {45, 1, 1.5, 0.09201336, 0.00846646, 28.12550570},
      {56.3, 1, 1.5, 0.14786063, 0.00000001, 33.68565263},
      {60, 1, 1.5, 0.17657149, 0.00180194, 35.26438968},
      {80, 1, 1.5, 0.53859491, 0.23681380, 41.03641053},
      {89, 1, 1.5, 0.93947216, 0.86889774, 41.80251022},
      {90, 1, 1.5, 1, 1, 41.81031490},
      {0, 1, 1.333, 0.02037319, 0.02037319, 0},
      {53.1, 1, 1.333, 0.07817588, 0.00000003, 36.86370080},
      {45, 1, 2.42, 0.28297006, 0.08007206, 16.98928654},
      {20, 1, 2.5, 0.20237287, 0.16548417, 7.86318410},
      {0, 1, 1.2, 0.00826446, 0.00826446, 0},
      // From glass out into air: Brewster's angle inside is 33.7 degrees.
      {30, 1.5, 1, 0.10577279, 0.00460754, 48.59037789},
      {33.69, 1.5, 1, 0.14792795, 0, 56.30978054},
  };
  for (const auto& c : cases) {
    const Reflectance r = Fresnel(c.incidence, c.n1, c.n2);
    EXPECT_NEAR(r.s, c.rs, 5e-9) << c.incidence << " " << c.n1 << " " << c.n2;
    EXPECT_NEAR(r.p, c.rp, 5e-9) << c.incidence << " " << c.n1 << " " << c.n2;
    EXPECT_NEAR(RefractionAngle(c.incidence, c.n1, c.n2), c.refraction, 5e-8) << c.incidence;
    EXPECT_NEAR(UnpolarizedReflectance(c.incidence, c.n1, c.n2), (c.rs + c.rp) / 2, 5e-9);
  }
}

TEST(PolarizationReflection, BeyondTheCriticalAngleEverythingReflects) {
  for (double incidence : {41.9, 45.0, 60.0, 89.0}) {
    EXPECT_TRUE(std::isnan(RefractionAngle(incidence, 1.5, 1))) << incidence;
    const Reflectance r = Fresnel(incidence, 1.5, 1);
    EXPECT_DOUBLE_EQ(r.s, 1) << incidence;
    EXPECT_DOUBLE_EQ(r.p, 1) << incidence;
  }
  // Just inside it, nearly all.
  const Reflectance r = Fresnel(41.8, 1.5, 1);
  EXPECT_NEAR(r.s, 0.93073756, 5e-8);
  EXPECT_NEAR(r.p, 0.85080628, 5e-8);
}

TEST(PolarizationReflection, BrewsterAndCriticalAngles) {
  const struct {
    double n, brewster, critical;
  } cases[] = {{1.333, 53.123226, 48.606626}, {1.5, 56.309932, 41.810315},
               {2.42, 67.548454, 24.407469}, {1.2, 50.194429, 56.442690},
               {2.5, 68.198591, 23.578178}};
  for (const auto& c : cases) {
    EXPECT_NEAR(BrewsterAngle(1, c.n), c.brewster, 5e-7) << c.n;
    EXPECT_NEAR(CriticalAngle(c.n, 1), c.critical, 5e-7) << c.n;
    // At Brewster's angle no p light reflects, and the rays are square.
    EXPECT_NEAR(Fresnel(c.brewster, 1, c.n).p, 0, 1e-12) << c.n;
    EXPECT_NEAR(c.brewster + RefractionAngle(c.brewster, 1, c.n), 90, 5e-6) << c.n;
  }
  // Inside the glass it is the other angle of the right triangle.
  EXPECT_NEAR(BrewsterAngle(1.5, 1), 33.690068, 5e-7);
  EXPECT_TRUE(std::isnan(CriticalAngle(1, 1.5)));
}

TEST(PolarizationReflection, StraightInBothReflectAlike) {
  const struct {
    double n, r;
  } cases[] = {{1.5, 0.04}, {1.333, 0.02037319}, {1.2, 0.00826446}, {1, 0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(NormalReflectance(1, c.n), c.r, 5e-9) << c.n;
    EXPECT_NEAR(NormalReflectance(c.n, 1), c.r, 5e-9) << c.n;
    EXPECT_NEAR(Fresnel(0, 1, c.n).s, c.r, 5e-9) << c.n;
  }
}

// ---- the experiment as registered ----

const Experiment& BrewsterExperiment() {
  for (const Experiment* e : Experiments()) {
    if (std::string(e->id) == "wave/polarization/making") return *e;
  }
  ADD_FAILURE() << "the Brewster experiment is not registered";
  return *Experiments().front();
}

// The step a key gives: the first control with the key, up keys first.
void Press(const Experiment& e, ExperimentState& s, char key) {
  for (int c = 0; c < e.control_count; ++c) {
    const Control& control = e.controls[c];
    const int dir = std::strchr(control.up_keys, key) ? 0 : (std::strchr(control.down_keys, key) ? 1 : -1);
    if (dir < 0) continue;
    bool stopped = false;
    StepControl(e, s, 2 * c + dir, &stopped);
    return;
  }
  ADD_FAILURE() << "no control has the key " << key;
}

std::vector<std::string> LinesAfter(const std::string& keys) {
  const Experiment& e = BrewsterExperiment();
  ExperimentState s = StartState(e);
  for (char k : keys) Press(e, s, k);
  std::vector<std::string> lines;
  for (int i = 0; i < e.readout_count; ++i) lines.push_back(ReadoutLine(e.readouts[i], s.values));
  return lines;
}

TEST(PolarizationReflectionExperiment, KeysSetTheAngleAndTheIndex) {
  const struct {
    std::string keys;
    const char *n, *incidence, *refraction, *rs, *rp, *sum, *brewster, *verdict;
  } cases[] = {
      {"", "1.50", "45.0", "28.1", "9.2", "0.8", "73.1", "56.3", ""},
      // Glass near Brewster's angle: Rp 0.10 % at 53, 0.05 % at 54, 0.09 % at 59, 0.18 % at 60.
      {std::string(8, 'B'), "1.50", "53.0", "32.2", "12.7", "0.1", "85.2", "56.3", ""},
      {std::string(9, 'B'), "1.50", "54.0", "32.6", "13.3", "0.1", "86.6", "56.3", "BREWSTER"},
      {std::string(11, 'B'), "1.50", "56.0", "33.6", "14.6", "0.0", "89.6", "56.3", "BREWSTER"},
      {std::string(14, 'B'), "1.50", "59.0", "34.9", "16.8", "0.1", "93.9", "56.3", "BREWSTER"},
      {std::string(15, 'B'), "1.50", "60.0", "35.3", "17.7", "0.2", "95.3", "56.3", ""},
      // Water, n 1.33, from 1.50 in 17 steps down.
      {std::string(17, '-') + std::string(8, 'B'), "1.33", "53.0", "36.9", "7.7", "0.0", "89.9", "53.1", "BREWSTER"},
      {std::string(17, '-') + std::string(3, 'B'), "1.33", "48.0", "34.0", "6.0", "0.1", "82.0", "53.1", ""},
      // Straight in, 4 % each; the angle stops at 0 and at 89.
      {std::string(50, 'S'), "1.50", "0.0", "0.0", "4.0", "4.0", "0.0", "56.3", ""},
      {std::string(50, 'B'), "1.50", "89.0", "41.8", "93.9", "86.9", "130.8", "56.3", ""},
      // Diamond; the index stops at 2.50 and at 1.20.
      {std::string(92, '+') + std::string(22, 'B'), "2.42", "67.0", "22.4", "49.4", "0.0", "89.4", "67.5", "BREWSTER"},
      {std::string(200, '+'), "2.50", "45.0", "16.4", "29.7", "8.8", "61.4", "68.2", ""},
      {std::string(200, '-'), "1.20", "45.0", "36.1", "2.4", "0.1", "81.1", "50.2", "BREWSTER"},
      {std::string(30, '-') + std::string(45, 'S'), "1.20", "0.0", "0.0", "0.8", "0.8", "0.0", "50.2", ""},
      // The other keys of each control.
      {"==___", "1.49", "45.0", "28.3", "9.0", "0.8", "73.3", "56.1", ""},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> want = {
        std::string("n|2 = ") + c.n,
        std::string("\xE9|i = ") + c.incidence + "\xF8",
        std::string("\xE9|t = ") + c.refraction + "\xF8",
        std::string("R|s = ") + c.rs + "%",
        std::string("R|p = ") + c.rp + "%",
        std::string("\xE9|i + \xE9|t = ") + c.sum + "\xF8",
        std::string("\xE9|B = ") + c.brewster + "\xF8",
        c.verdict,
    };
    EXPECT_EQ(LinesAfter(c.keys), want) << "keys " << c.keys;
  }
}

}  // namespace
