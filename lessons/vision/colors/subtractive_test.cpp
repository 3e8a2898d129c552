// Filters and lit objects, against values worked out apart from the code
// (by hand and with python3): the pages' examples, every lamp with every
// set of filters and what each object then sends back, and the limits; and
// the experiment's keys and its readouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/vision/colors/colour_model.h"
#include "lessons/vision/colors/subtractive_model.h"
#include "toolkit/experiment.h"

namespace {

using colour_model::Rgb;
using namespace subtractive;

// Exact comparison holds here because FilterBands hands `pass` back untouched, with no arithmetic
// that could round it.
TEST(SubtractiveModel, EachFilterStopsOneBand) {
  const struct {
    int filter;
    Bands pass;
    int stopped;
  } cases[] = {{kCyan, {0, 0.8, 0.8}, 1}, {kMagenta, {0.8, 0, 0.8}, 2}, {kYellow, {0.8, 0.8, 0}, 4}};
  for (const auto& c : cases) {
    const Bands b = FilterBands(c.filter, kRealPass);
    EXPECT_DOUBLE_EQ(b.r, c.pass.r) << FilterName(c.filter);
    EXPECT_DOUBLE_EQ(b.g, c.pass.g) << FilterName(c.filter);
    EXPECT_DOUBLE_EQ(b.b, c.pass.b) << FilterName(c.filter);
    EXPECT_EQ(StoppedBit(c.filter), c.stopped);
    // The three band bits, 1, 2 and 4, add up to 7, so taking away the stopped one leaves the two
    // that pass: for cyan 7 - 1 = 6, green and blue.
    EXPECT_EQ(MaskOf(b), 7 - c.stopped);
  }
}

// A pass of 1.0 makes the filter ideal: the two bands it passes are multiplied by 1 and keep their
// full 255, and blue is multiplied by 0.
TEST(SubtractiveModel, IdealYellowFilterOnWhiteLight) {
  // White (255,255,255) in, (255,255,0) out.
  const bool yellow[kFilterCount] = {false, false, true};
  EXPECT_EQ(ToRgb(Through(kWhiteLamp, yellow, 1.0)), (Rgb{255, 255, 0}));
  // With no filter in the beam the loop in Through multiplies nothing, so the lamp's light must
  // come out unchanged whatever `pass` is.
  const bool none[kFilterCount] = {false, false, false};
  EXPECT_EQ(ToRgb(Through(kWhiteLamp, none, 1.0)), (Rgb{255, 255, 255}));
}

// Four lamps times the eight sets of three filters make the 32 rows below. A new lamp or filter
// needs its own rows, since nothing here derives them.
TEST(SubtractiveModel, FiltersMultiply) {
  // Worked out with python3: each lamp through every set of filters that
  // pass 80 %, the light's shares and as a colour; then which bands the
  // apple, the leaf and the paper send back (as masks: 1 red, 2 green, 4 blue).
  const struct {
    // A value of the Lamp enum: 0 white, 1 red, 2 green, 3 blue.
    int lamp;
    bool c, m, y;
    Bands light;
    Rgb rgb;
    // The apple can give just 0 or 1 and the leaf 0 or 2, as each sends back a single band; the
    // paper gives the mask of the light itself.
    int apple, leaf, paper;
  } cases[] = {
      {0, false, false, false, {1, 1, 1}, {255, 255, 255}, 1, 2, 7},
      {0, true, false, false, {0, 0.8, 0.8}, {0, 204, 204}, 0, 2, 6},
      {0, false, true, false, {0.8, 0, 0.8}, {204, 0, 204}, 1, 0, 5},
      {0, true, true, false, {0, 0, 0.64}, {0, 0, 163}, 0, 0, 4},
      {0, false, false, true, {0.8, 0.8, 0}, {204, 204, 0}, 1, 2, 3},
      {0, true, false, true, {0, 0.64, 0}, {0, 163, 0}, 0, 2, 2},
      {0, false, true, true, {0.64, 0, 0}, {163, 0, 0}, 1, 0, 1},
      {0, true, true, true, {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
      {1, false, false, false, {1, 0, 0}, {255, 0, 0}, 1, 0, 1},
      {1, true, false, false, {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
      {1, false, true, false, {0.8, 0, 0}, {204, 0, 0}, 1, 0, 1},
      {1, true, true, false, {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
      {1, false, false, true, {0.8, 0, 0}, {204, 0, 0}, 1, 0, 1},
      {1, true, false, true, {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
      {1, false, true, true, {0.64, 0, 0}, {163, 0, 0}, 1, 0, 1},
      {1, true, true, true, {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
      {2, false, false, false, {0, 1, 0}, {0, 255, 0}, 0, 2, 2},
      {2, true, false, false, {0, 0.8, 0}, {0, 204, 0}, 0, 2, 2},
      {2, false, true, false, {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
      {2, true, true, false, {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
      {2, false, false, true, {0, 0.8, 0}, {0, 204, 0}, 0, 2, 2},
      {2, true, false, true, {0, 0.64, 0}, {0, 163, 0}, 0, 2, 2},
      {2, false, true, true, {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
      {2, true, true, true, {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
      {3, false, false, false, {0, 0, 1}, {0, 0, 255}, 0, 0, 4},
      {3, true, false, false, {0, 0, 0.8}, {0, 0, 204}, 0, 0, 4},
      {3, false, true, false, {0, 0, 0.8}, {0, 0, 204}, 0, 0, 4},
      {3, true, true, false, {0, 0, 0.64}, {0, 0, 163}, 0, 0, 4},
      {3, false, false, true, {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
      {3, true, false, true, {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
      {3, false, true, true, {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
      {3, true, true, true, {0, 0, 0}, {0, 0, 0}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // Through looks filters up by their enum value, so this order must stay that of Filter: cyan,
    // magenta, yellow.
    const bool in[kFilterCount] = {c.c, c.m, c.y};
    const Bands light = Through(c.lamp, in, kRealPass);
    // Names the row in the message of any check that fails below, for example "red C Y"; it has to
    // stand before the checks it is to label.
    SCOPED_TRACE(std::string(LampName(c.lamp)) + (c.c ? " C" : "") + (c.m ? " M" : "") + (c.y ? " Y" : ""));
    // A tolerance is needed because 0.8 * 0.8 in binary floating point is not exactly the double
    // nearest to 0.64.
    EXPECT_NEAR(light.r, c.light.r, 1e-12);
    EXPECT_NEAR(light.g, c.light.g, 1e-12);
    EXPECT_NEAR(light.b, c.light.b, 1e-12);
    // That tiny error cannot reach the colour: 255 * 0.64 = 163.2, plus 0.5 is 163.7, and the
    // floor is 163, far from a step.
    EXPECT_EQ(ToRgb(light), c.rgb);
    // White light through cyan is (0, 0.8, 0.8); times the apple's (1, 0, 0) nothing is left, so
    // the mask is 0 and the apple looks black.
    EXPECT_EQ(MaskOf(Seen(light, kApple)), c.apple);
    EXPECT_EQ(MaskOf(Seen(light, kLeaf)), c.leaf);
    EXPECT_EQ(MaskOf(Seen(light, kPaper)), c.paper);
  }
}

TEST(SubtractiveModel, SeenObjectsInThePagesExamples) {
  const bool none[kFilterCount] = {false, false, false};
  // A red apple in white light looks red; in green light it looks black.
  EXPECT_EQ(ToRgb(Seen(Through(kWhiteLamp, none, kRealPass), kApple)), (Rgb{255, 0, 0}));
  // The green lamp's (0, 1, 0) and the apple's (1, 0, 0) share no band, so all three products are
  // 0.
  EXPECT_EQ(ToRgb(Seen(Through(kGreenLamp, none, kRealPass), kApple)), (Rgb{0, 0, 0}));
  // Paper sends back whatever falls on it.
  const bool magenta_yellow[kFilterCount] = {false, true, true};
  // Red passes both filters, 1 * 0.8 * 0.8 = 0.64, while magenta takes the green and yellow the
  // blue.
  const Bands red64 = Through(kWhiteLamp, magenta_yellow, kRealPass);
  EXPECT_NEAR(Seen(red64, kPaper).r, 0.64, 1e-12);
  EXPECT_NEAR(Strongest(Seen(red64, kPaper)), 0.64, 1e-12);
  // The leaf sends back green alone, which the magenta filter has already stopped. A product with
  // 0 is exactly 0, so no tolerance is needed.
  EXPECT_DOUBLE_EQ(Strongest(Seen(red64, kLeaf)), 0);
}

// Besides the halves, the last row fixes where a faint share vanishes: 0.255 + 0.5 floors to 0,
// but 0.51 + 0.5 floors to 1. MaskOf works from these rounded colours, so a share that rounds to 0
// looks the same to it as none.
TEST(SubtractiveModel, SharesAsColoursRoundHalvesUp) {
  const struct {
    Bands s;
    Rgb rgb;
  } cases[] = {{{0.5, 0.2, 0.1}, {128, 51, 26}},  // 127.5, 51, 25.5
               {{0.512, 0.64, 0.8}, {131, 163, 204}},
               {{1, 0, 1}, {255, 0, 255}},
               {{0.001, 0.002, 0}, {0, 1, 0}}};  // 0.255 and 0.51
  for (const auto& c : cases) EXPECT_EQ(ToRgb(c.s), c.rgb) << c.s.r << " " << c.s.g << " " << c.s.b;
}

// Finds the experiment by the text of its id among the registered ones.
const Experiment& FiltersExperiment() {
  for (const Experiment* e : Experiments()) {
    if (std::string(e->id) == "vision/colors/subtractive") return *e;
  }
  // ADD_FAILURE marks the test as failed but does not leave the function, which still has to
  // return a reference; the first registered experiment fills in, so the list must not be empty.
  ADD_FAILURE() << "the subtractive experiment is not registered";
  return *Experiments().front();
}

TEST(SubtractiveExperiment, FiltersThatGoInAndOutAndALampThatGoesRound) {
  const Experiment& e = FiltersExperiment();
  // ASSERT rather than EXPECT: the loop below indexes four controls, so the test has to stop here
  // if the count differs.
  ASSERT_EQ(e.control_count, 4);
  const char* const keys[4] = {"C", "M", "Y", "L"};
  // The filters switch between 0 and 1; the lamp runs up to 3, the value of kBlueLamp.
  const double max[4] = {1, 1, 1, 3};
  for (int c = 0; c < 4; ++c) {
    const Control& control = e.controls[c];
    EXPECT_STREQ(control.up_keys, keys[c]);
    EXPECT_EQ(control.min, 0);
    EXPECT_EQ(control.max, max[c]);
    EXPECT_EQ(control.start, 0);  // no filter in the beam, the white lamp
    EXPECT_TRUE(control.wrap);
  }
  // L: white, red, green, blue and round to white.
  ExperimentState s = StartState(e);
  bool stopped = false;
  for (double want : {1, 2, 3, 0}) {
    // Command 6 is the one that moves the lamp on by one, as the next check shows. The state
    // carries over between rounds, so the order of the wanted values matters.
    EXPECT_TRUE(StepControl(e, s, 6, &stopped));
    // The last round, from 3 to 0, is the one that proves the wrap.
    EXPECT_EQ(s.values[3], want);
  }
}

TEST(SubtractiveExperiment, Readouts) {
  const Experiment& e = FiltersExperiment();
  // The values stand in the order of the controls, C, M, Y and lamp. The colour's name follows the
  // bands present and not their strength: (204,204,0) is still yellow and (163,0,0) still red.
  const struct {
    double c, m, y, lamp;
    std::vector<std::string> lines;
  } cases[] = {
      {0, 0, 0, 0,
       {"lamp: white (red, green and blue)", "red band = 100.0%", "green band = 100.0%", "blue band = 100.0%",
        "light on the stage = (255,255,255) white", "seen: apple red, leaf green, paper white"}},
      {0, 0, 1, 0,
       {"lamp: white (red, green and blue)", "red band = 80.0%", "green band = 80.0%", "blue band = 0.0%",
        "light on the stage = (204,204,0) yellow", "seen: apple red, leaf green, paper yellow"}},
      {0, 1, 1, 0,
       {"lamp: white (red, green and blue)", "red band = 64.0%", "green band = 0.0%", "blue band = 0.0%",
        "light on the stage = (163,0,0) red", "seen: apple red, leaf black, paper red"}},
      {1, 0, 1, 0,
       {"lamp: white (red, green and blue)", "red band = 0.0%", "green band = 64.0%", "blue band = 0.0%",
        "light on the stage = (0,163,0) green", "seen: apple black, leaf green, paper green"}},
      {1, 1, 1, 0,
       {"lamp: white (red, green and blue)", "red band = 0.0%", "green band = 0.0%", "blue band = 0.0%",
        "light on the stage = (0,0,0) black", "seen: apple black, leaf black, paper black"}},
      {0, 0, 0, 2,
       {"lamp: green only", "red band = 0.0%", "green band = 100.0%", "blue band = 0.0%",
        "light on the stage = (0,255,0) green", "seen: apple black, leaf green, paper green"}},
      {1, 0, 0, 1,
       {"lamp: red only", "red band = 0.0%", "green band = 0.0%", "blue band = 0.0%",
        "light on the stage = (0,0,0) black", "seen: apple black, leaf black, paper black"}},
      {0, 1, 0, 1,
       {"lamp: red only", "red band = 80.0%", "green band = 0.0%", "blue band = 0.0%",
        "light on the stage = (204,0,0) red", "seen: apple red, leaf black, paper red"}},
      {1, 1, 0, 3,
       {"lamp: blue only", "red band = 0.0%", "green band = 0.0%", "blue band = 64.0%",
        "light on the stage = (0,0,163) blue", "seen: apple black, leaf black, paper blue"}},
  };
  for (const auto& c : cases) {
    // A fresh state for each row, so no setting leaks from one case into the next.
    ExperimentState s;
    s.values[0] = c.c;
    s.values[1] = c.m;
    s.values[2] = c.y;
    s.values[3] = c.lamp;
    std::vector<std::string> lines;
    // The lines are gathered in the experiment's own order and compared as a whole, so a missing,
    // extra or moved readout fails as well as a wrong text.
    for (int i = 0; i < e.readout_count; ++i) lines.push_back(ReadoutLine(e.readouts[i], s.values));
    EXPECT_EQ(lines, c.lines) << c.c << c.m << c.y << " lamp " << c.lamp;
  }
}

}  // namespace
