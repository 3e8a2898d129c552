// Ideal polarizing filters against values worked out apart from the code:
// the pages' examples (100 W/m^2 of lamp light, a second filter at 30, 60
// and 90 degrees, three filters at 0, 45 and 90), and chains of filters
// multiplied out by hand; and the experiment as registered, driven by its
// keys, against readouts worked out the same way (python3).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lessons/wave/polarization/polarization_model.h"
#include "toolkit/experiment.h"

namespace {

using namespace polarization;

TEST(PolarizationFilters, MalusShareIsCosineSquared) {
  const struct {
    double gap, share;
  } cases[] = {{0, 1}, {15, 0.93301270}, {30, 0.75}, {45, 0.5}, {60, 0.25}, {75, 0.06698730},
               {90, 0}, {120, 0.25}, {180, 1}};
  for (const auto& c : cases) EXPECT_NEAR(MalusShare(c.gap), c.share, 1e-8) << c.gap;
}

TEST(PolarizationFilters, AxesFoldIntoAQuarterTurn) {
  const struct {
    double a, b, gap;
  } cases[] = {{0, 45, 45}, {45, 0, 45}, {170, 10, 20}, {0, 180, 0}, {15, 165, 30},
               {0, 90, 90}, {30, 135, 75}, {180, 90, 90}};
  for (const auto& c : cases) EXPECT_NEAR(AxisGap(c.a, c.b), c.gap, 1e-12) << c.a << " " << c.b;
}

TEST(PolarizationFilters, ASecondFilterAfterTheFirst) {
  // 100 W/m^2 unpolarized: 50 after the first filter, then 50 cos^2.
  const struct {
    double second, after;
  } cases[] = {{0, 50}, {30, 37.5}, {60, 12.5}, {90, 0}, {135, 25}, {180, 50}};
  for (const auto& c : cases) {
    const double axes[2] = {0, c.second};
    const bool present[2] = {true, true};
    double after[2];
    EXPECT_NEAR(ThroughFilters(100, axes, present, 2, after), c.after, 1e-9) << c.second;
    EXPECT_NEAR(after[0], 50, 1e-12);
  }
}

TEST(PolarizationFilters, ChainsOfThree) {
  const struct {
    double axes[3];
    bool present[3];
    double after[3];
  } cases[] = {
      {{0, 45, 90}, {true, true, true}, {50, 25, 12.5}},
      {{0, 45, 90}, {true, false, true}, {50, 50, 0}},
      {{0, 30, 90}, {true, true, true}, {50, 37.5, 9.375}},
      {{0, 60, 120}, {true, true, true}, {50, 12.5, 3.125}},
      {{15, 165, 105}, {true, true, true}, {50, 37.5, 9.375}},
      {{0, 0, 0}, {true, true, true}, {50, 50, 50}},
      {{0, 90, 45}, {true, true, true}, {50, 0, 0}},
      {{30, 75, 180}, {true, false, true}, {50, 50, 37.5}},
      {{0, 15, 30}, {true, true, true}, {50, 46.650635, 43.525635}},
      {{180, 0, 90}, {true, true, true}, {50, 50, 0}},
  };
  for (const auto& c : cases) {
    double after[3];
    const double out = ThroughFilters(100, c.axes, c.present, 3, after);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(after[i], c.after[i], 1e-6) << c.axes[0] << " " << c.axes[1] << " " << c.axes[2] << " #" << i;
    }
    EXPECT_NEAR(out, c.after[2], 1e-6);
  }
}

TEST(PolarizationFilters, NoFilterLeavesTheLampAsItIs) {
  const double axes[3] = {0, 45, 90};
  const bool present[3] = {false, false, false};
  double after[3];
  EXPECT_DOUBLE_EQ(ThroughFilters(80, axes, present, 3, after), 80);
  EXPECT_DOUBLE_EQ(after[1], 80);
  // The first filter met halves it, wherever it stands in the row.
  const bool last_only[3] = {false, false, true};
  EXPECT_DOUBLE_EQ(ThroughFilters(80, axes, last_only, 3, after), 40);
  EXPECT_DOUBLE_EQ(after[0], 80);
}

// ---- the experiment as registered ----

const Experiment& FiltersExperiment() {
  for (const Experiment* e : Experiments()) {
    if (std::string(e->id) == "wave/polarization/introduction") return *e;
  }
  ADD_FAILURE() << "the filters experiment is not registered";
  return *Experiments().front();
}

// The step a key gives, as the screen takes it: the first control, in
// order, with the key among its up keys or its down keys.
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
  const Experiment& e = FiltersExperiment();
  ExperimentState s = StartState(e);
  for (char k : keys) Press(e, s, k);
  std::vector<std::string> lines;
  for (int i = 0; i < e.readout_count; ++i) lines.push_back(ReadoutLine(e.readouts[i], s.values));
  return lines;
}

TEST(PolarizationFiltersExperiment, KeysChooseTurnAndTakeOutFilters) {
  const struct {
    const char* keys;
    const char* axis[3];
    const char* after[3];
    const char* turning;
  } cases[] = {
      {"", {"0.0", "45.0", "90.0"}, {"50.0", "25.0", "12.5"}, "turning: 2"},
      {"I", {"0.0", "45.0", "90.0"}, {"50.0", "50.0", "0.0"}, "turning: 2 (out)"},
      {"II", {"0.0", "45.0", "90.0"}, {"50.0", "25.0", "12.5"}, "turning: 2"},
      {">", {"0.0", "60.0", "90.0"}, {"50.0", "12.5", "9.4"}, "turning: 2"},
      {"3<<", {"0.0", "45.0", "60.0"}, {"50.0", "25.0", "23.3"}, "turning: 3"},
      // Stops at 180, a thirteenth step on changes nothing.
      {"1>>>>>>>>>>>>>", {"180.0", "45.0", "90.0"}, {"50.0", "25.0", "12.5"}, "turning: 1"},
      {"1>>", {"30.0", "45.0", "90.0"}, {"50.0", "46.7", "23.3"}, "turning: 1"},
      {"F>>>", {"0.0", "45.0", "135.0"}, {"50.0", "25.0", "0.0"}, "turning: 3"},
      {"FF<", {"0.0", "45.0", "90.0"}, {"50.0", "25.0", "12.5"}, "turning: 1"},
      {"2<<<", {"0.0", "0.0", "90.0"}, {"50.0", "50.0", "0.0"}, "turning: 2"},
      {"I3<", {"0.0", "45.0", "75.0"}, {"50.0", "50.0", "3.3"}, "turning: 3"},
      {">>>>>>>>>", {"0.0", "180.0", "90.0"}, {"50.0", "50.0", "0.0"}, "turning: 2"},
      {"1>>>>>>3<<<<<<", {"90.0", "45.0", "0.0"}, {"50.0", "25.0", "12.5"}, "turning: 3"},
      // The cursor keys turn too: Right (M) on, Left (K) back.
      {"MMK", {"0.0", "60.0", "90.0"}, {"50.0", "12.5", "9.4"}, "turning: 2"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> want;
    for (int i = 0; i < 3; ++i) {
      want.push_back("\xE9|" + std::to_string(i + 1) + " = " + c.axis[i] + "\xF8");
      want.push_back("I|" + std::to_string(i + 1) + " = " + c.after[i] + "%");
    }
    want.push_back(c.turning);
    EXPECT_EQ(LinesAfter(c.keys), want) << "keys " << c.keys;
  }
}

TEST(PolarizationFiltersExperiment, AFilterKeyOnlyChooses) {
  // Choosing a filter and choosing it again turns nothing: the axes stay as
  // they were, whatever was chosen before.
  const Experiment& e = FiltersExperiment();
  ExperimentState s = StartState(e);
  const ExperimentState start = s;
  for (char k : std::string("1231332211")) Press(e, s, k);
  for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(s.values[c], start.values[c]) << c;
  EXPECT_EQ(LinesAfter("1231332211").back(), "turning: 1");
}

}  // namespace
