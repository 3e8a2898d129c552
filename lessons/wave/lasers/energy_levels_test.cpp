// The helium and neon levels against values worked out apart from the
// code (with hc = 1239.84 eV nm and the air's index 1.000277, by hand and
// with python): the near match of helium and neon, the lines of 3s2 and the
// levels they end on, the red photon's share; then the stepper's readouts
// and its scene, each step drawn in its own colour inside the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/wave/lasers/energy_levels_model.h"
#include "platform/frontend.h"
#include "platform/graphics.h"
#include "shell/shell.h"
#include "toolkit/experiment.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"

namespace {

using namespace energy_levels;

TEST(EnergyLevelsModel, HeliumMatchesNeonWithinAFewKT) {
  EXPECT_NEAR(SingletMismatch(), 0.05, 1e-12);     // 20.66 - 20.61
  EXPECT_NEAR(TripletMismatch(), -0.04, 1e-12);    // 19.78 - 19.82: 2s2 lies below
  EXPECT_NEAR(laser::ThermalEnergy(300), 0.025852, 5e-7);
  EXPECT_NEAR(InThermalEnergies(SingletMismatch(), 300), 1.934086, 5e-6);  // about 2 kT
}

TEST(EnergyLevelsModel, JumpsAndTheirWavelengths) {
  const struct {
    double upper, lower, nm;
  } cases[] = {
      {20.66, 18.70, 632.5724},   // 1.96 eV: 633 nm, the page's example
      {19.78, 18.70, 1148.0018},  // the 1152 nm line, from rounded levels
      {20.66, 20.29, 3350.9243},  // the 3391 nm line, from rounded levels
      {20.61, 0, 60.1573},        // helium's metastable level, far ultraviolet
  };
  for (const auto& c : cases) EXPECT_NEAR(JumpWavelength(c.upper, c.lower), c.nm, 5e-4) << c.upper << " " << c.lower;
  EXPECT_NEAR(laser::VacuumWavelength(632.8), 632.9753, 5e-4);  // 633.0 nm in vacuum
  EXPECT_NEAR(laser::AirWavelength(632.9753), 632.8, 5e-4);
}

TEST(EnergyLevelsModel, TheVisibleLinesOf3s2EndOnThe2pLevels) {
  const double lower[4] = {18.379414, 18.573653, 18.634344, 18.701247};  // 2p10, 2p8, 2p6, 2p4
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(LowerLevelOfLine(kVisibleLines[i]), lower[i], 5e-6) << kVisibleLines[i];
  // The red line's lower level is the 2p4 of the diagram, to its rounding.
  EXPECT_NEAR(LowerLevelOfLine(632.8), laser::kNe2p4, 0.005);
}

TEST(EnergyLevelsModel, TheRedPhotonsShare) {
  EXPECT_NEAR(RedShare(), 0.095099, 5e-7);  // 1.96 / 20.61
}

TEST(EnergyLevelsModel, TheCycleComesBackToTheGround) {
  ASSERT_EQ(kCycleSteps, 5);
  EXPECT_TRUE(kCycle[0].helium);
  EXPECT_DOUBLE_EQ(kCycle[0].to, laser::kHeSinglet);
  // Neon's steps follow one another down to the ground.
  for (int i = 2; i < kCycleSteps; ++i) EXPECT_DOUBLE_EQ(kCycle[i].from, kCycle[i - 1].to) << i;
  EXPECT_DOUBLE_EQ(kCycle[kCycleSteps - 1].to, 0);
}

// ---- the stepper ----

const Experiment& Stepper() {
  for (const Experiment* e : Experiments()) {
    if (std::string(e->id) == "wave/lasers/energy_levels") return *e;
  }
  ADD_FAILURE() << "the stepper is not registered";
  static const Experiment none{};
  return none;
}

std::vector<std::string> Readouts(int step) {
  const double v[kMaxControls] = {static_cast<double>(step)};
  std::vector<std::string> lines;
  for (int i = 0; i < Stepper().readout_count; ++i) lines.push_back(ReadoutLine(Stepper().readouts[i], v));
  return lines;
}

TEST(EnergyLevelsStepper, ReadoutsOfEachStep) {
  const std::vector<std::string> cases[5] = {
      {"step = 1 of 5", "An electron of the current hits a helium atom.", "helium: from 0.00 eV to 20.61 eV",
       "\\DE = +20.61 eV, from the electron's motion"},
      {"step = 2 of 5", "The helium hands its energy to a neon atom.", "neon: from 0.00 eV to 20.66 eV",
       "\\DE = +20.66 eV: 20.61 from helium, 0.05 from motion"},
      {"step = 3 of 5", "A red photon makes the neon atom emit its copy.", "neon: from 20.66 eV to 18.70 eV",
       "\\DE = -1.96 eV: the photon, 633 nm"},
      {"step = 4 of 5", "In about 10 ns the neon atom drops to 1s.", "neon: from 18.70 eV to 16.70 eV",
       "\\DE = -2.00 eV: the orange glow of neon signs"},
      {"step = 5 of 5", "At the bore's wall it loses the rest of it.", "neon: from 16.70 eV to 0.00 eV",
       "\\DE = -16.70 eV: it warms the glass"},
  };
  for (int step = 1; step <= 5; ++step) EXPECT_EQ(Readouts(step), cases[step - 1]) << "step " << step;
}

class StepperScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    FrontEnd fe;
    fe.pointer_present = false;
    UseFrontEnd(&fe);
    InitDisplay();
  }
  static void Draw(int step) {
    setfillstyle(SOLID_FILL, BackColor);
    bar(0, 0, MaxX, MaxY);
    const double v[kMaxControls] = {static_cast<double>(step)};
    Stepper().draw(v);
  }
  static int Count(int colour) {
    int n = 0;
    for (int y = 0; y <= MaxY; ++y)
      for (int x = 0; x <= MaxX; ++x) n += getpixel(x, y) == colour;
    return n;
  }
};

TEST_F(StepperScreen, DrawsNothingOutsideItsScene) {
  const HitBox scene = Stepper().scene;
  for (int step = 1; step <= 5; ++step) {
    Draw(step);
    int outside = 0;
    for (int y = 0; y <= MaxY; ++y)
      for (int x = 0; x <= MaxX; ++x)
        if (!InBox(x, y, scene)) outside += getpixel(x, y) != BackColor;
    EXPECT_EQ(outside, 0) << "step " << step;
  }
}

// Each step's arrow is drawn in its colour (blue electrons, magenta
// collision, dark red photon, brown drop, grey wall); the other steps'
// arrows are light grey then.
TEST_F(StepperScreen, EachStepDrawsItsArrowInItsColour) {
  const int colours[5] = {1, 5, 4, 6, 8};
  for (int step = 1; step <= 5; ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    Draw(step);
    const int shown = Count(colours[step - 1]);
    for (int other = 1; other <= 5; ++other) {
      if (other == step || colours[other - 1] == colours[step - 1]) continue;
      Draw(other);
      EXPECT_GT(shown, Count(colours[step - 1]) + 40) << "against step " << other;
    }
  }
}

}  // namespace
