// The twisted nematic cell against values worked out apart from the code
// (python3): the twist across a 5 micrometre layer, the light through
// crossed and parallel filters for twists from none to a right angle, the
// schematic twist at every quarter volt, the pixels of a 640 x 480 screen;
// and the experiment as registered, driven by its keys, against readouts
// worked out the same way.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lessons/wave/polarization/lcd_model.h"
#include "toolkit/experiment.h"

namespace {

using namespace lcd;

TEST(LcdCell, TwistAcrossTheLayer) {
  EXPECT_DOUBLE_EQ(TwistRate(kFullTwist, kLayerMicrons), 18);
  EXPECT_DOUBLE_EQ(TwistRate(90, 4), 22.5);
  EXPECT_DOUBLE_EQ(TwistRate(270, 6), 45);
  const struct {
    double depth, turned;
  } cases[] = {{0, 0}, {1, 18}, {2, 36}, {2.5, 45}, {3, 54}, {4, 72}, {5, 90}, {6, 90}, {-1, 0}};
  for (const auto& c : cases) EXPECT_NEAR(TurnedAt(c.depth, 90, 5), c.turned, 1e-12) << c.depth;
  // A half-twisted layer turns E half as far at each depth.
  EXPECT_NEAR(TurnedAt(2, 45, 5), 18, 1e-12);
}

TEST(LcdCell, CrossedAndParallelFilters) {
  // Crossed: 0.5 sin^2(twist); parallel: 0.5 cos^2(twist).
  const struct {
    double twist, crossed, parallel;
  } cases[] = {{90, 0.5, 0},         {45, 0.25, 0.25},          {0, 0, 0.5},
               {30, 0.125, 0.375},   {60, 0.375, 0.125},        {78.75, 0.48096988, 0.01903012},
               {11.25, 0.01903012, 0.48096988}, {67.5, 0.4267767, 0.0732233}};
  for (const auto& c : cases) {
    EXPECT_NEAR(Transmission(c.twist), c.crossed, 5e-9) << c.twist;
    EXPECT_NEAR(Transmission(c.twist, kCrossed), c.crossed, 5e-9) << c.twist;
    EXPECT_NEAR(Transmission(c.twist, kParallel), c.parallel, 5e-9) << c.twist;
  }
}

TEST(LcdCell, SchematicTwistAgainstVoltage) {
  // The whole twist to 1 V, none from 3 V, 45 degrees a volt between.
  const struct {
    double volts, twist, tilt;
  } cases[] = {{0, 90, 0},        {0.5, 90, 0},     {1, 90, 0},       {1.25, 78.75, 11.25},
               {1.5, 67.5, 22.5}, {1.75, 56.25, 33.75}, {2, 45, 45},  {2.25, 33.75, 56.25},
               {2.5, 22.5, 67.5}, {2.75, 11.25, 78.75}, {3, 0, 90},   {4, 0, 90},
               {5, 0, 90}};
  for (const auto& c : cases) {
    EXPECT_NEAR(TwistAt(c.volts), c.twist, 1e-12) << c.volts;
    EXPECT_NEAR(TiltFor(TwistAt(c.volts)), c.tilt, 1e-12) << c.volts;
  }
}

TEST(LcdScreen, PixelsAndTheLightTheyPass) {
  EXPECT_EQ(Pixels(640, 480), 307200);
  EXPECT_EQ(Subpixels(640, 480), 921600);
  EXPECT_EQ(Pixels(1920, 1080), 2073600);
  EXPECT_EQ(Subpixels(1920, 1080), 6220800);
  EXPECT_NEAR(MostThroughColourScreen(), 0.1666667, 5e-8);
}

// ---- the experiment as registered ----

const Experiment& CellExperiment() {
  for (const Experiment* e : Experiments()) {
    if (std::string(e->id) == "wave/polarization/lcd") return *e;
  }
  ADD_FAILURE() << "the cell experiment is not registered";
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
  const Experiment& e = CellExperiment();
  ExperimentState s = StartState(e);
  for (char k : keys) Press(e, s, k);
  std::vector<std::string> lines;
  for (int i = 0; i < e.readout_count; ++i) lines.push_back(ReadoutLine(e.readouts[i], s.values));
  return lines;
}

TEST(LcdExperiment, StartsUnpoweredBetweenCrossedFilters) {
  const Experiment& e = CellExperiment();
  const ExperimentState s = StartState(e);
  EXPECT_DOUBLE_EQ(s.values[0], 0);
  EXPECT_DOUBLE_EQ(e.controls[0].min, 0);
  EXPECT_DOUBLE_EQ(e.controls[0].max, 5);
  EXPECT_NE(std::strchr(e.controls[0].up_keys, '+'), nullptr);
  EXPECT_NE(std::strchr(e.controls[0].down_keys, '-'), nullptr);
}

TEST(LcdExperiment, KeysSetTheVoltage) {
  const struct {
    std::string keys;
    const char *volts, *twist, *transmission, *look, *filters;
  } cases[] = {
      {"", "0.00", "90.0", "50.0", "bright", "crossed"},
      {"++++", "1.00", "90.0", "50.0", "bright", "crossed"},
      {"+++++", "1.25", "78.8", "48.1", "bright", "crossed"},
      {"++++++", "1.50", "67.5", "42.7", "grey", "crossed"},
      {"++++++++", "2.00", "45.0", "25.0", "grey", "crossed"},
      {"+++++++++", "2.25", "33.8", "15.4", "grey", "crossed"},
      {"++++++++++", "2.50", "22.5", "7.3", "grey", "crossed"},
      {"+++++++++++", "2.75", "11.3", "1.9", "grey", "crossed"},
      {"++++++++++++", "3.00", "0.0", "0.0", "dark", "crossed"},
      {"+++++++++++++", "3.25", "0.0", "0.0", "dark", "crossed"},
      // The voltage stops at 5 V and at 0.
      {std::string(30, '+'), "5.00", "0.0", "0.0", "dark", "crossed"},
      {std::string(30, '+') + std::string(12, '-'), "2.00", "45.0", "25.0", "grey", "crossed"},
      {std::string(30, '+') + std::string(40, '-'), "0.00", "90.0", "50.0", "bright", "crossed"},
      // The other keys: = and Up step up, _ and Down step down.
      {"==HH_", "0.75", "90.0", "50.0", "bright", "crossed"},
      {"HHHHHHHHHP", "2.00", "45.0", "25.0", "grey", "crossed"},
      // The front filter along the rear one: dark when off, bright when on.
      {"F", "0.00", "90.0", "0.0", "dark", "parallel"},
      {"F+++++", "1.25", "78.8", "1.9", "grey", "parallel"},
      {"F++++++++++", "2.50", "22.5", "42.7", "grey", "parallel"},
      {"F+++++++++++", "2.75", "11.3", "48.1", "bright", "parallel"},
      {"F++++++++++++", "3.00", "0.0", "50.0", "bright", "parallel"},
      {"FF++++++++", "2.00", "45.0", "25.0", "grey", "crossed"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> want = {
        std::string("V = ") + c.volts + " V",
        std::string("\xED = ") + c.twist + "\xF8",
        std::string("transmission = ") + c.transmission + "%",
        std::string("pixel looks ") + c.look,
        std::string("filters ") + c.filters,
    };
    EXPECT_EQ(LinesAfter(c.keys), want) << "keys " << c.keys;
  }
}

}  // namespace
