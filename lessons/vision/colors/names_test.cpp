// Colour names, frequencies and photon energies against values worked out
// apart from the code (by hand and with python3): the bands at and next to
// their edges, the pages' examples and the ends of the visible range, the
// screen's colour for every band, brown as a dimmed orange; and the
// experiment's keys, range, steps and readouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/vision/colors/colour_model.h"
#include "lessons/vision/colors/names_model.h"
#include "toolkit/experiment.h"

namespace {

using colour_model::Rgb;
using namespace colour_names;

TEST(ColourNamesModel, BandsHoldTheirShortEdge) {
  const struct {
    double nm;
    const char* name;
    int band;
  } cases[] = {
      {379, "ultraviolet", -1}, {380, "violet", 0}, {449, "violet", 0}, {450, "blue", 1},  {494, "blue", 1},
      {495, "green", 2},        {550, "green", 2},  {569, "green", 2},  {570, "yellow", 3}, {589, "yellow", 3},
      {590, "orange", 4},       {600, "orange", 4}, {619, "orange", 4}, {620, "red", 5},    {700, "red", 5},
      {750, "red", 5},          {751, "infrared", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BandOf(c.nm), c.band) << c.nm;
    EXPECT_STREQ(ColourName(c.nm), c.name) << c.nm;
  }
}

TEST(ColourNamesModel, BandsTileTheVisibleRange) {
  EXPECT_EQ(kBands[0].from, kShortestNm);
  EXPECT_EQ(kBands[kBandCount - 1].to, kLongestNm);
  for (int i = 1; i < kBandCount; ++i) EXPECT_EQ(kBands[i].from, kBands[i - 1].to) << kBands[i].name;
}

TEST(ColourNamesModel, FrequencyAndPhotonEnergy) {
  // f = 3.00e8 / (nm 1e-9) and E = 1240 / nm, worked out with python3.
  const struct {
    double nm, hz, ev;
  } cases[] = {
      {550, 5.454545e14, 2.254545},  // the pages' examples
      {400, 7.5e14, 3.1},
      {700, 4.285714e14, 1.771429},
      {600, 5.0e14, 2.066667},
      {620, 4.838710e14, 2.0},
      {380, 7.894737e14, 3.263158},  // the ends of what eyes see
      {750, 4.0e14, 1.653333},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Frequency(c.nm), c.hz, 1e8) << c.nm;
    EXPECT_NEAR(PhotonEnergy(c.nm), c.ev, 1e-6) << c.nm;
  }
}

TEST(ColourNamesModel, ScreenColourOfEachBand) {
  // Violet 13, blue 9, the green band's bluish start 11, green 10, yellow
  // 14, orange 6 (brown), red 12.
  const struct {
    double nm;
    int entry;
    const char* name;
  } cases[] = {
      {380, 13, "light magenta"}, {445, 13, "light magenta"}, {450, 9, "light blue"}, {490, 9, "light blue"},
      {495, 11, "light cyan"},    {515, 11, "light cyan"},    {520, 10, "light green"}, {565, 10, "light green"},
      {570, 14, "yellow"},        {585, 14, "yellow"},        {590, 6, "brown"},        {615, 6, "brown"},
      {620, 12, "light red"},     {750, 12, "light red"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SwatchEntry(c.nm), c.entry) << c.nm;
    EXPECT_STREQ(colour_model::EntryName(SwatchEntry(c.nm)), c.name) << c.nm;
  }
  EXPECT_STREQ(colour_model::EntryName(colour_model::kWhiteEntry), "white");
  EXPECT_STREQ(colour_model::EntryName(colour_model::kBlackEntry), "black");
}

TEST(ColourNamesModel, BrownIsDimmedOrange) {
  // 2/3 of (255,128,0) is (170, 85.33, 0); halves round up.
  EXPECT_EQ(Dimmed({255, 128, 0}, 2.0 / 3), colour_model::kPalette[6]);
  EXPECT_EQ(Dimmed({255, 255, 255}, 0.5), (Rgb{128, 128, 128}));
  EXPECT_EQ(Dimmed({255, 85, 85}, 1), (Rgb{255, 85, 85}));
  EXPECT_EQ(Dimmed({255, 85, 85}, 0), (Rgb{0, 0, 0}));
}

const Experiment& NamesExperiment() {
  for (const Experiment* e : Experiments()) {
    if (std::string(e->id) == "vision/colors/names") return *e;
  }
  ADD_FAILURE() << "the colour names experiment is not registered";
  return *Experiments().front();
}

TEST(ColourNamesExperiment, TheWavelengthStepsBy5nmFrom380To750) {
  const Experiment& e = NamesExperiment();
  ASSERT_EQ(e.control_count, 1);
  const Control& c = e.controls[0];
  EXPECT_STREQ(c.up_keys, ">.M");    // ">", and Right as its scan-code letter
  EXPECT_STREQ(c.down_keys, "<,K");  // "<", and Left
  EXPECT_EQ(c.min, 380);
  EXPECT_EQ(c.max, 750);
  EXPECT_EQ(c.start, 550);
  EXPECT_NE(c.place, nullptr);  // the marker can be dragged
  ExperimentState s = StartState(e);
  bool stopped = false;
  // 40 steps of 5 nm to the red end, then a step that stops there.
  for (int i = 1; i <= 40; ++i) {
    EXPECT_TRUE(StepControl(e, s, 0, &stopped));
    EXPECT_EQ(s.values[0], 550 + 5 * i);
  }
  EXPECT_FALSE(StepControl(e, s, 0, &stopped));
  EXPECT_TRUE(stopped);
  EXPECT_EQ(s.values[0], 750);
  // 74 steps back to the violet end.
  for (int i = 1; i <= 74; ++i) {
    EXPECT_TRUE(StepControl(e, s, 1, &stopped));
    EXPECT_EQ(s.values[0], 750 - 5 * i);
  }
  EXPECT_FALSE(StepControl(e, s, 1, &stopped));
  EXPECT_TRUE(stopped);
  EXPECT_EQ(s.values[0], 380);
}

TEST(ColourNamesExperiment, Readouts) {
  const Experiment& e = NamesExperiment();
  const struct {
    double nm;
    std::vector<std::string> lines;
  } cases[] = {
      {550,
       {"\\l = 550 nm", "colour name = green", "band = 495 to 570 nm", "f = 5.45\xFA" "10~1~4 Hz", "E = 2.25 eV",
        "nearest swatch = 10 (light green)"}},
      {600,
       {"\\l = 600 nm", "colour name = orange", "band = 590 to 620 nm", "f = 5.00\xFA" "10~1~4 Hz",
        "E = 2.07 eV", "nearest swatch = 6 (brown)"}},
      {380,
       {"\\l = 380 nm", "colour name = violet", "band = 380 to 450 nm", "f = 7.89\xFA" "10~1~4 Hz",
        "E = 3.26 eV", "nearest swatch = 13 (light magenta)"}},
      {450,
       {"\\l = 450 nm", "colour name = blue", "band = 450 to 495 nm", "f = 6.67\xFA" "10~1~4 Hz", "E = 2.76 eV",
        "nearest swatch = 9 (light blue)"}},
      {500,
       {"\\l = 500 nm", "colour name = green", "band = 495 to 570 nm", "f = 6.00\xFA" "10~1~4 Hz",
        "E = 2.48 eV", "nearest swatch = 11 (light cyan)"}},
      {580,
       {"\\l = 580 nm", "colour name = yellow", "band = 570 to 590 nm", "f = 5.17\xFA" "10~1~4 Hz",
        "E = 2.14 eV", "nearest swatch = 14 (yellow)"}},
      {700,
       {"\\l = 700 nm", "colour name = red", "band = 620 to 750 nm", "f = 4.29\xFA" "10~1~4 Hz", "E = 1.77 eV",
        "nearest swatch = 12 (light red)"}},
      {750,
       {"\\l = 750 nm", "colour name = red", "band = 620 to 750 nm", "f = 4.00\xFA" "10~1~4 Hz", "E = 1.65 eV",
        "nearest swatch = 12 (light red)"}},
  };
  for (const auto& c : cases) {
    ExperimentState s;
    s.values[0] = c.nm;
    std::vector<std::string> lines;
    for (int i = 0; i < e.readout_count; ++i) lines.push_back(ReadoutLine(e.readouts[i], s.values));
    EXPECT_EQ(lines, c.lines) << c.nm;
  }
}

}  // namespace
