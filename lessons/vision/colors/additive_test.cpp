// Adding light and the screen's colours, against values worked out apart
// from the code (by hand and with python3): the pages' sums, complements,
// the nearest of the 16 entries and the closest mix of dots, the entries
// that stand for full lamps, the regions of three discs and the colour
// counts; and the experiment's keys and its readouts for every mix of lamps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/vision/colors/additive_model.h"
#include "lessons/vision/colors/colour_model.h"
#include "toolkit/experiment.h"

namespace {

using colour_model::Rgb;

TEST(AdditiveModel, LightsAddChannelByChannel) {
  const struct {
    Rgb a, b, sum;
  } cases[] = {
      {{255, 0, 0}, {0, 255, 0}, {255, 255, 0}},        // red + green = yellow
      {{0, 255, 0}, {0, 0, 255}, {0, 255, 255}},        // green + blue = cyan
      {{255, 0, 0}, {0, 0, 255}, {255, 0, 255}},        // red + blue = magenta
      {{255, 255, 0}, {0, 0, 255}, {255, 255, 255}},    // yellow + blue = white
      {{255, 128, 0}, {0, 127, 255}, {255, 255, 255}},  // orange + azure = white
      {{100, 20, 0}, {50, 30, 7}, {150, 50, 7}},
      {{200, 200, 200}, {100, 0, 60}, {255, 200, 255}},  // a screen stops at 255
      {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(colour_model::Add(c.a, c.b), c.sum) << colour_model::RgbText(c.a) << " + " << colour_model::RgbText(c.b);
    EXPECT_EQ(colour_model::Add(c.b, c.a), c.sum);
  }
}

TEST(AdditiveModel, ComplementsMakeWhite) {
  const struct {
    Rgb c, complement;
  } cases[] = {
      {{255, 0, 0}, {0, 255, 255}},    // red and cyan
      {{0, 255, 0}, {255, 0, 255}},    // green and magenta
      {{0, 0, 255}, {255, 255, 0}},    // blue and yellow
      {{255, 128, 0}, {0, 127, 255}},  // orange and azure
      {{255, 255, 255}, {0, 0, 0}},
      {{10, 200, 99}, {245, 55, 156}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(colour_model::Complement(c.c), c.complement) << colour_model::RgbText(c.c);
    EXPECT_EQ(colour_model::Complement(c.complement), c.c);
    EXPECT_EQ(colour_model::Add(c.c, c.complement), (Rgb{255, 255, 255}));
  }
}

TEST(AdditiveModel, NamesAndTextOfFullLights) {
  const struct {
    int mask;
    Rgb light;
    const char* name;
    const char* text;
  } cases[] = {
      {0, {0, 0, 0}, "black", "(0,0,0)"},          {1, {255, 0, 0}, "red", "(255,0,0)"},
      {2, {0, 255, 0}, "green", "(0,255,0)"},      {3, {255, 255, 0}, "yellow", "(255,255,0)"},
      {4, {0, 0, 255}, "blue", "(0,0,255)"},       {5, {255, 0, 255}, "magenta", "(255,0,255)"},
      {6, {0, 255, 255}, "cyan", "(0,255,255)"},   {7, {255, 255, 255}, "white", "(255,255,255)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(colour_model::FullLight(c.mask), c.light) << c.mask;
    EXPECT_STREQ(colour_model::MaskName(c.mask), c.name) << c.mask;
    EXPECT_EQ(colour_model::RgbText(c.light), c.text) << c.mask;
    EXPECT_EQ(colour_model::MaskOf(c.light), c.mask) << c.mask;
  }
  EXPECT_EQ(colour_model::MaskOf({163, 0, 1}), 5);
}

TEST(AdditiveModel, NearestOfTheSixteenEntries) {
  // Worked out with python3 by the straight-line distance over every entry.
  const struct {
    Rgb c;
    int entry;
  } cases[] = {
      {{255, 0, 0}, 4},      {{0, 255, 0}, 2},      {{0, 0, 255}, 1},     {{255, 255, 0}, 14},
      {{0, 255, 255}, 11},   {{255, 0, 255}, 13},   {{255, 255, 255}, 0}, {{0, 0, 0}, 15},
      {{255, 128, 0}, 6},    // as near to 12 as to 6: the lower entry
      {{0, 127, 255}, 9},    {{163, 0, 0}, 4},      {{204, 204, 0}, 14},  {{128, 128, 128}, 7},
      {{200, 100, 0}, 6},    {{90, 90, 90}, 8},
  };
  for (const auto& c : cases) EXPECT_EQ(colour_model::NearestEntry(c.c), c.entry) << colour_model::RgbText(c.c);
}

TEST(AdditiveModel, EntriesForFullLampsKeepTheirLampsAt255) {
  // No lamp, red, green, red+green, blue, red+blue, green+blue, all three.
  const int entries[8] = {15, 12, 10, 14, 9, 13, 11, 0};
  for (int mask = 0; mask < 8; ++mask) {
    EXPECT_EQ(colour_model::LitEntry(mask), entries[mask]) << mask;
    // Each lit channel of the entry is at full strength, the others at a third.
    const Rgb p = colour_model::kPalette[entries[mask]];
    if (mask == 0) continue;
    EXPECT_EQ(p.r, (mask & 1) ? 255 : 85) << mask;
    EXPECT_EQ(p.g, (mask & 2) ? 255 : 85) << mask;
    EXPECT_EQ(p.b, (mask & 4) ? 255 : 85) << mask;
  }
}

TEST(AdditiveModel, ClosestMixOfDotsOfTwoEntries) {
  // Worked out with python3: entries alone first, then pairs at levels 1 to 7.
  const struct {
    Rgb c;
    colour_model::Dither d;
    double distance_squared;
  } cases[] = {
      {{255, 128, 0}, {4, 14, 4}, 3612.75},   // orange: dark red and yellow, half and half
      {{0, 127, 255}, {1, 11, 4}, 3612.75},   // azure: dark blue and light cyan
      {{255, 0, 0}, {4, 12, 5}, 4854.296875},  // red: 5 dots in 8 dark red
      {{170, 0, 0}, {4, 4, 8}, 0},             // an entry of its own
      {{0, 0, 0}, {15, 15, 8}, 0},
      {{128, 128, 128}, {0, 8, 2}, 0.75},
      {{163, 0, 0}, {4, 4, 8}, 49},
  };
  for (const auto& c : cases) {
    const colour_model::Dither d = colour_model::BestDither(c.c);
    EXPECT_EQ(d.first, c.d.first) << colour_model::RgbText(c.c);
    EXPECT_EQ(d.second, c.d.second) << colour_model::RgbText(c.c);
    EXPECT_EQ(d.level, c.d.level) << colour_model::RgbText(c.c);
    EXPECT_NEAR(colour_model::MeanDistanceSquared(colour_model::DitherMean(d), c.c), c.distance_squared, 1e-9);
  }
  // Orange's dots and azure's dots, dot for dot, are complements: they make white.
  const colour_model::Mean o = colour_model::DitherMean({4, 14, 4}), a = colour_model::DitherMean({1, 11, 4});
  EXPECT_DOUBLE_EQ(o.r, 212.5);
  EXPECT_DOUBLE_EQ(o.g, 127.5);
  EXPECT_DOUBLE_EQ(o.b, 42.5);
  EXPECT_DOUBLE_EQ(a.r + o.r, 255);
  EXPECT_DOUBLE_EQ(a.g + o.g, 255);
  EXPECT_DOUBLE_EQ(a.b + o.b, 255);
}

TEST(AdditiveModel, RegionsOfThreeDiscs) {
  const struct {
    int lamps;
    int regions[7];
    int count;
  } cases[] = {
      {0, {}, 0},
      {1, {1}, 1},
      {4, {4}, 1},
      {3, {1, 2, 3}, 3},
      {5, {1, 4, 5}, 3},
      {6, {2, 4, 6}, 3},
      {7, {1, 2, 4, 3, 6, 5, 7}, 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(additive::RegionCount(c.lamps), c.count) << c.lamps;
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(additive::RegionAt(c.lamps, i), c.regions[i]) << c.lamps << " " << i;
    EXPECT_EQ(additive::RegionAt(c.lamps, c.count), 0) << c.lamps;
  }
  const struct {
    int mask;
    const char* name;
    Rgb light;
  } names[] = {{1, "R", {255, 0, 0}},        {2, "G", {0, 255, 0}},       {4, "B", {0, 0, 255}},
               {3, "R+G", {255, 255, 0}},    {6, "G+B", {0, 255, 255}},   {5, "R+B", {255, 0, 255}},
               {7, "R+G+B", {255, 255, 255}}};
  for (const auto& n : names) {
    EXPECT_EQ(additive::RegionName(n.mask), n.name);
    EXPECT_EQ(additive::RegionLight(n.mask), n.light) << n.name;
  }
}

TEST(AdditiveModel, ColoursOfAScreen) {
  const struct {
    int bits;
    long levels, colours;
  } cases[] = {{1, 2, 8}, {2, 4, 64}, {4, 16, 4096}, {8, 256, 16777216}, {10, 1024, 1073741824}};
  for (const auto& c : cases) {
    EXPECT_EQ(additive::Levels(c.bits), c.levels) << c.bits;
    EXPECT_EQ(additive::ColourCount(c.bits), c.colours) << c.bits;
  }
  // The EGA screen's four levels are the channels of its palette.
  const int ega[4] = {0, 85, 170, 255};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(additive::LevelValue(2, i), ega[i]) << i;
  for (const Rgb& p : colour_model::kPalette) {
    for (int v : {p.r, p.g, p.b}) EXPECT_TRUE(v == 0 || v == 85 || v == 170 || v == 255) << v;
  }
  EXPECT_EQ(additive::LevelValue(8, 0), 0);
  EXPECT_EQ(additive::LevelValue(8, 128), 128);
  EXPECT_EQ(additive::LevelValue(8, 255), 255);
}

const Experiment& LampsExperiment() {
  for (const Experiment* e : Experiments()) {
    if (std::string(e->id) == "vision/colors/additive") return *e;
  }
  ADD_FAILURE() << "the additive experiment is not registered";
  return *Experiments().front();
}

std::vector<std::string> Lines(const Experiment& e, const ExperimentState& s) {
  std::vector<std::string> lines;
  for (int i = 0; i < e.readout_count; ++i) lines.push_back(ReadoutLine(e.readouts[i], s.values));
  return lines;
}

TEST(AdditiveExperiment, ThreeLampsThatGoRoundOnAndOffByRGAndB) {
  const Experiment& e = LampsExperiment();
  ASSERT_EQ(e.control_count, 3);
  const char* const keys[3] = {"R", "G", "B"};
  for (int c = 0; c < 3; ++c) {
    const Control& control = e.controls[c];
    EXPECT_STREQ(control.up_keys, keys[c]);
    EXPECT_STREQ(control.down_keys, "");
    EXPECT_EQ(control.min, 0);
    EXPECT_EQ(control.max, 1);
    EXPECT_EQ(control.start, 1);  // every lamp on at the start
    EXPECT_TRUE(control.wrap);
    // Off, then on again.
    ExperimentState s = StartState(e);
    bool stopped = false;
    EXPECT_TRUE(StepControl(e, s, 2 * c, &stopped));
    EXPECT_EQ(s.values[c], 0);
    EXPECT_TRUE(StepControl(e, s, 2 * c, &stopped));
    EXPECT_EQ(s.values[c], 1);
    EXPECT_FALSE(stopped);
  }
}

TEST(AdditiveExperiment, ReadoutsForEveryMixOfLamps) {
  const Experiment& e = LampsExperiment();
  const std::string note = "picture: nearest of 16 colours";
  const struct {
    double red, green, blue;
    std::vector<std::string> lines;
  } cases[] = {
      {1, 1, 1,
       {"lamps on: red, green, blue", "R = (255,0,0) red", "G = (0,255,0) green", "B = (0,0,255) blue",
        "R+G = (255,255,0) yellow", "G+B = (0,255,255) cyan", "R+B = (255,0,255) magenta",
        "R+G+B = (255,255,255) white", "white: it lacks nothing", note}},
      {0, 0, 0, {"lamps on: none", "", "", "", "", "", "", "", "no light: the wall is black", note}},
      {1, 0, 0, {"lamps on: red", "R = (255,0,0) red", "", "", "", "", "", "", "red's complement: cyan", note}},
      {0, 1, 0,
       {"lamps on: green", "G = (0,255,0) green", "", "", "", "", "", "", "green's complement: magenta", note}},
      {0, 0, 1, {"lamps on: blue", "B = (0,0,255) blue", "", "", "", "", "", "", "blue's complement: yellow", note}},
      {1, 1, 0,
       {"lamps on: red, green", "R = (255,0,0) red", "G = (0,255,0) green", "R+G = (255,255,0) yellow", "", "", "",
        "", "yellow's complement: blue", note}},
      {0, 1, 1,
       {"lamps on: green, blue", "G = (0,255,0) green", "B = (0,0,255) blue", "G+B = (0,255,255) cyan", "", "", "",
        "", "cyan's complement: red", note}},
      {1, 0, 1,
       {"lamps on: red, blue", "R = (255,0,0) red", "B = (0,0,255) blue", "R+B = (255,0,255) magenta", "", "", "",
        "", "magenta's complement: green", note}},
  };
  for (const auto& c : cases) {
    ExperimentState s;
    s.values[0] = c.red;
    s.values[1] = c.green;
    s.values[2] = c.blue;
    EXPECT_EQ(Lines(e, s), c.lines) << c.red << c.green << c.blue;
  }
}

}  // namespace
