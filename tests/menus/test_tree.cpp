// The menu tree walked from the main menu: every menu, every placeholder,
// the keys and clicks a menu takes, the arrows that mark real content.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "menus_test_support.h"
#include "platform/screen.h"

using menus_test::HeadingsFrom;
using menus_test::Script;

namespace {

const char* const kNotice = "DISABLED  FOR  DEMO";
const char* const kMain = "LUMARIS DEMO";

struct Leaf {
  const char* key;
  const char* heading;
};
struct Submenu {
  const char* key;
  const char* title;
  const char* quit;
  std::vector<Leaf> leaves;
};
struct Area {
  const char* key;
  const char* title;
  const char* quit;
  std::vector<Submenu> submenus;
  std::vector<Leaf> leaves;  // placeholders straight below the area (none)
};

// The tree below the main menu, without the six topics that have content.
const std::vector<Area>& Tree() {
  static const std::vector<Area> tree = {
      {"1", "RAY OPTICS", "6",
       {
           {"1", "BASIC RAY OPTICS", "5",
            {{"1", "Speed of Light"}, {"2", "Reflection"}, {"4", "Index of Refraction"}}},
           {"2", "PRISMS", "4",
            {{"1", "Reflecting  Prisms"}, {"2", "ANGLE OF DEVIATION"}, {"3", "Prism  Spectrograph"}}},
           {"3", "MIRRORS", "8",
            {{"1", "Kinds of Mirrors"},
             {"2", "Mirror Ray Diagrams"},
             {"4", "Convex Mirror Experiment"},
             {"5", "Focal  Length  Equation"},
             {"6", "Reflecting  Telescopes"},
             {"7", "Uses  of  Mirrors"}}},
           {"4", "LENSES", "8",
            {{"1", "Thin  Lenses"},
             {"2", "Lens Ray Diagrams"},
             {"3", "Convex  Lens  Experiment"},
             {"4", "Concave Lens Experiment"},
             {"5", "Lens  Maker's  Equation"},
             {"6", "Magnifying  Glass"},
             {"7", "Microscope"}}},
           {"5", "OPTICAL ABERRATIONS", "8",
            {{"1", "Optical  Aberrations"},
             {"3", "Spherical  Aberration  -  Mirrors"},
             {"4", "Distortion"},
             {"5", "Coma"},
             {"6", "Astigmatism"}}},
       },
       {}},
      {"2", "WAVE OPTICS", "5",
       {
           {"1", "INTERFERENCE", "5",
            {{"1", "Constructive  Interference"},
             {"3", "Thin  Film  Interference"},
             {"4", "Examples of Interference"}}},
           {"2", "DIFFRACTION", "6",
            {{"1", "Diffraction"},
             {"2", "Diffraction  Theory"},
             {"3", "Diffraction  Experiment"},
             {"4", "Diffraction  Grating"},
             {"5", "Diffraction at a circular aperture"}}},
           {"3", "POLARIZED LIGHT", "5",
            {{"1", "Polarized  Light"},
             {"2", "Reflection  and  Polarization"},
             {"3", "Polaroid"},
             {"4", "Liquid  Crystal  Displays"}}},
           {"4", "LASERS", "5",
            {{"1", "SPONTANEOUS  EMISSION"},
             {"2", "HELIUM  ENERGY  LEVELS"},
             {"3", "HELIUM-NEON  LASER  CONSTRUCTION"},
             {"4", "LASER  OPERATION"}}},
       },
       {}},
      {"3", "VISION", "3",
       {
           {"1", "EYES", "4", {{"2", "Nearsightedness"}, {"3", "Farsightedness"}}},
           {"2", "COLOR VISION", "5",
            {{"1", "Additive  Primaries"},
             {"2", "Subtractive  Primaries"},
             {"3", "Color Names"},
             {"4", "Rods  and  Cones"}}},
       },
       {}},
  };
  return tree;
}

// Any key leaves a placeholder; the walk takes turns with these.
const char* const kLeaveKeys[] = {"Escape", "Space", "x", "2", "Q", "Enter", "Down"};

TEST(MenuTree, WalkReachesEveryMenuAndPlaceholderAndQuitsCleanly) {
  HeadlessStart();
  Script script;
  std::vector<std::string> expected = {kMain};
  int placeholders = 0;
  for (const Area& area : Tree()) {
    script.Key(area.key);
    expected.push_back(area.title);
    for (const Submenu& sub : area.submenus) {
      script.Key(sub.key);
      expected.push_back(sub.title);
      for (const Leaf& leaf : sub.leaves) {
        script.Key(leaf.key);
        expected.insert(expected.end(), {leaf.heading, kNotice});
        script.Key(kLeaveKeys[placeholders++ % std::size(kLeaveKeys)]);
        expected.push_back(sub.title);  // drawn again after the placeholder
      }
      script.Key(sub.quit);
      expected.push_back(area.title);
    }
    script.Key(area.quit);
    expected.push_back(kMain);
  }
  script.Key("5").Pause(300);

  const int code = HeadlessRunProgram();

  EXPECT_EQ(placeholders, 46);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(HeadingsFrom(0), expected);
  EXPECT_TRUE(HeadlessTextLines().empty()) << "a normal end writes nothing";
  EXPECT_FALSE(HeadlessGraphicsOn());
}

// What one input does to the menu reached by `path` from the main menu.
struct InputCase {
  const char* name;
  std::vector<std::string> path;  // keys from the main menu
  std::vector<std::string> input;  // keys, or "L x y" / "R x y" for clicks
  std::vector<std::string> after;  // headings drawn after the input
  int exit_code;                   // -1: still running when the input ran out
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class MenuInput : public ::testing::TestWithParam<InputCase> {};

TEST_P(MenuInput, GivesTheExpectedScreens) {
  const InputCase& c = GetParam();
  HeadlessStart();
  Script script;
  script.Keys(c.path);
  const int64_t from = script.Now() + 100;
  for (const std::string& in : c.input) {
    int x = 0, y = 0;
    if ((in[0] == 'L' || in[0] == 'R') && in.size() > 1 && in[1] == ' ' &&
        std::sscanf(in.c_str() + 2, "%d %d", &x, &y) == 2) {
      script.Click(in[0] == 'L' ? 1 : 2, x, y);
    } else {
      script.Key(in);
    }
  }
  script.Pause(300);

  const int code = HeadlessRunProgram();

  EXPECT_EQ(HeadingsFrom(from), c.after);
  EXPECT_EQ(code, c.exit_code);
}

const InputCase kInputCases[] = {
    // The main menu.
    {"MainEscapeQuits", {}, {"Escape"}, {}, 0},
    {"MainLowerQQuits", {}, {"q"}, {}, 0},
    {"MainUpperQQuits", {}, {"Q"}, {}, 0},
    {"MainQuitDigit", {}, {"5"}, {}, 0},
    {"MainKeypadCentreQuits", {}, {"Center"}, {}, 0},
    {"MainEndChoosesRayOptics", {}, {"End"}, {"RAY OPTICS"}, -1},
    {"MainDownChoosesWaveOptics", {}, {"Down"}, {"WAVE OPTICS"}, -1},
    {"MainPageDownChoosesVision", {}, {"PgDn"}, {"VISION"}, -1},
    {"MainUpSixAndZeroIgnored", {}, {"Up", "6", "0", "Down"}, {"WAVE OPTICS"}, -1},
    {"MainClickInGapIgnored", {}, {"L 320 280", "Down"}, {"WAVE OPTICS"}, -1},
    {"MainClickOnLensIgnored", {}, {"L 319 144", "Down"}, {"WAVE OPTICS"}, -1},
    {"MainRightClickChooses", {}, {"R 320 300"}, {"WAVE OPTICS"}, -1},
    {"MainLeftClickOnQuit", {}, {"L 320 440"}, {}, 0},
    // Quitting a menu goes up one level, and never ends the program.
    {"EscapeInBasicRayOptics", {"1", "1"}, {"Escape"}, {"RAY OPTICS"}, -1},
    {"LowerQInVision", {"3"}, {"q"}, {kMain}, -1},
    {"QuitDigitInVision", {"3"}, {"3"}, {kMain}, -1},
    {"UpperQInLasers", {"2", "4"}, {"Q"}, {"WAVE OPTICS"}, -1},
    {"QuitDigitInMirrors", {"1", "3"}, {"8"}, {"RAY OPTICS"}, -1},
    {"UpIsQuitInLenses", {"1", "4"}, {"Up"}, {"RAY OPTICS"}, -1},
    {"EscapeInPolarizedLight", {"2", "3"}, {"Escape"}, {"WAVE OPTICS"}, -1},
    {"WaveOpticsQuitDigitIsMainQuitDigit", {"2"}, {"5"}, {kMain}, -1},
    // Down chooses item 2.
    {"DownInColorVision", {"3", "2"}, {"Down"}, {"Subtractive  Primaries", kNotice}, -1},
    {"DownInPrisms", {"1", "2"}, {"Down"}, {"ANGLE OF DEVIATION", kNotice}, -1},
    {"DownInDiffraction", {"2", "2"}, {"Down"}, {"Diffraction  Theory", kNotice}, -1},
    // Digits above the Quit digit are ignored.
    {"SixInInterference", {"2", "1"}, {"6", "Escape"}, {"WAVE OPTICS"}, -1},
    {"FiveInEyes", {"3", "1"}, {"5", "Escape"}, {"VISION"}, -1},
    {"UpInDiffraction", {"2", "2"}, {"Up", "Escape"}, {"WAVE OPTICS"}, -1},
    // Clicks: a gap between boxes chooses nothing, a right click chooses.
    {"GapInWaveOptics", {"2"}, {"L 320 328", "Escape"}, {kMain}, -1},
    {"RightClickInWaveOptics", {"2"}, {"R 320 340"}, {"POLARIZED LIGHT"}, -1},
    {"LeftClickOnQuitInRayOptics", {"1"}, {"L 320 440"}, {kMain}, -1},
    // A placeholder: its QUIT box or any key leaves, a click elsewhere does not.
    {"PlaceholderClickElsewhere", {"1", "1", "1"}, {"L 100 300"}, {}, -1},
    {"PlaceholderClickOnQuit", {"1", "1", "1"}, {"L 500 460"}, {"BASIC RAY OPTICS"}, -1},
    {"PlaceholderRightClickOnQuit", {"3", "2", "4"}, {"R 600 470"}, {"COLOR VISION"}, -1},
};

INSTANTIATE_TEST_SUITE_P(Keys, MenuInput, ::testing::ValuesIn(kInputCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The red arrows that mark items with content: row (the box's top + 10) and
// the x of the tip, from the menu layouts.
struct ArrowCase {
  const char* name;
  std::vector<std::string> path;
  std::vector<std::pair<int, int>> arrows;  // (row, tip x)
};

void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

class MenuArrows : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(MenuArrows, RunFromTheLeftEdgeToTheirTips) {
  const ArrowCase& c = GetParam();
  HeadlessStart();
  Script script;
  script.Keys(c.path);
  std::vector<std::pair<int, int>> seen;
  const uint8_t* px = nullptr;
  script.Then([&] {
    px = ScreenPixels();
    for (const auto& [row, tip] : c.arrows) {
      int first = -1, last = -1;
      for (int x = 0; x < kScreenWidth; ++x) {
        if (px[row * kScreenWidth + x] == 4) {
          if (first < 0) first = x;
          last = x;
        }
      }
      seen.push_back({first, last});
    }
  });
  HeadlessRunProgram();

  ASSERT_EQ(seen.size(), c.arrows.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].first, 0) << "arrow on row " << c.arrows[i].first;
    EXPECT_NEAR(seen[i].second, c.arrows[i].second, 1) << "arrow on row " << c.arrows[i].first;
  }
}

const ArrowCase kArrowCases[] = {
    {"RayOptics", {"1"}, {{225, 19}, {313, 19}, {401, 19}}},
    {"BasicRayOptics", {"1", "1"}, {{345, 9}}},
    {"Mirrors", {"1", "3"}, {{285, 19}}},
    {"OpticalAberrations", {"1", "5"}, {{251, 19}, {421, 19}}},
    {"WaveOptics", {"2"}, {{249, 28}}},
    {"Interference", {"2", "1"}, {{297, 9}}},
    {"Vision", {"3"}, {{300, 141}}},
    {"Eyes", {"3", "1"}, {{249, 10}}},
};

INSTANTIATE_TEST_SUITE_P(Menus, MenuArrows, ::testing::ValuesIn(kArrowCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
