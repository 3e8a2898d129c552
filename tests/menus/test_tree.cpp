// The menu tree walked from the main menu: every menu, every placeholder,
// the keys and clicks a menu takes, the arrows that mark real content.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "menus/tree.h"
#include "menus_test_support.h"
#include "platform/screen.h"
#include "shell/main_menu.h"
#include "toolkit/input.h"

using menus_test::HeadingsFrom;
using menus_test::Script;

namespace {

const char* const kDemoNotice = "DISABLED  FOR  DEMO";
const char* const kNotice = kDemoNotice;
const char* const kMain = "LUMARIS DEMO";

// Any key leaves a placeholder; the walk takes turns with these.
const char* const kLeaveKeys[] = {"Escape", "Space", "x", "2", "Q", "Enter", "Down"};

// A walk over a menu and everything below it: every submenu and every
// placeholder, each left again, then the menu's own Quit digit.
struct TreeWalk {
  Script script;
  std::vector<std::string> expected;
  const char* notice;
  int placeholders = 0;
  int topics = 0;

  void Menu(const MenuTable& menu, const std::string& above) {
    for (int k = 1; k <= menu.count; ++k) {
      const ItemTarget target = ResolveItem(menu, k);
      if (target.kind == ItemTarget::kTopic) {
        ++topics;
        continue;
      }
      script.Key(std::to_string(k));
      if (target.kind == ItemTarget::kMenu) {
        expected.push_back(target.menu->title);
        Menu(*target.menu, menu.title);
      } else {
        expected.insert(expected.end(), {target.heading, notice});
        script.Key(kLeaveKeys[placeholders++ % std::size(kLeaveKeys)]);
        expected.push_back(menu.title);  // drawn again after the placeholder
      }
    }
    script.Key(std::to_string(menu.count + 1));
    expected.push_back(above);
  }
};

TEST(MenuTree, WalkReachesEveryMenuAndPlaceholderAndQuitsCleanlyInBothEditions) {
  const struct {
    bool demo;
    const char* main;
    const char* notice;
  } editions[] = {{true, kMain, kDemoNotice}, {false, "LUMARIS", "COMING  SOON"}};
  for (const auto& e : editions) {
    SCOPED_TRACE(e.main);
    HeadlessOptions options;
    options.demo_edition = e.demo;
    HeadlessStart(options);
    TreeWalk walk;
    walk.notice = e.notice;
    walk.expected = {e.main};
    for (int area = 1; area <= 3; ++area) {
      const MenuTable* menu = FindMenu(MainMenuArea(area));
      ASSERT_NE(menu, nullptr) << MainMenuArea(area);
      walk.script.Key(std::to_string(area));
      walk.expected.push_back(menu->title);
      walk.Menu(*menu, e.main);
    }
    walk.script.Key("5").Pause(300);

    const int code = HeadlessRunProgram();

    // The demo edition has its six topics; every other one of the 52 is a placeholder.
    EXPECT_EQ(walk.placeholders + walk.topics, 52);
    if (e.demo) {
      EXPECT_EQ(walk.placeholders, 46);
    }
    EXPECT_EQ(code, 0);
    EXPECT_EQ(HeadingsFrom(0), walk.expected);
    EXPECT_TRUE(HeadlessTextLines().empty()) << "a normal end writes nothing";
    EXPECT_FALSE(HeadlessGraphicsOn());
  }
}

// Every registered menu hangs below the main menu's three areas, every topic
// is listed by exactly one menu or by none (a kit example), and every item
// leads somewhere: fourteen menus, 52 topics.
TEST(MenuTree, IsOneTreeOfFourteenMenusAndFiftyTwoTopics) {
  std::set<std::string> reached;
  int leaves = 0;
  std::function<void(const MenuTable&)> visit = [&](const MenuTable& m) {
    EXPECT_TRUE(reached.insert(m.id).second) << m.id << " reached twice";
    for (int k = 1; k <= m.count; ++k) {
      const std::string label = m.items[k - 1].label;
      EXPECT_EQ(label.substr(0, 3), std::to_string(k) + ". ") << m.id;
      const ItemTarget t = ResolveItem(m, k);
      if (t.kind == ItemTarget::kMenu) {
        visit(*t.menu);
      } else {
        ++leaves;
        EXPECT_TRUE(reached.insert(t.id).second) << t.id << " listed twice";
        ASSERT_NE(t.heading, nullptr) << t.id << " has no placeholder heading";
      }
    }
  };
  for (int area = 1; area <= 3; ++area) visit(*FindMenu(MainMenuArea(area)));
  EXPECT_EQ(leaves, 52);
  EXPECT_EQ(AllMenus().size(), 14u);
  for (const MenuTable* m : AllMenus()) EXPECT_EQ(reached.count(m->id), 1u) << m->id << " unreachable";
  for (const TopicEntry* t : AllTopics()) {
    // A topic outside the tree is reachable only by its id (lumaris --topic).
    if (!PathTo(t->id).empty()) {
      EXPECT_EQ(reached.count(t->id), 1u) << t->id;
    }
    EXPECT_EQ(FindTopic(t->id), t) << t->id << " registered twice";
  }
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
  HeadlessStart(menus_test::kDemo);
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
  HeadlessStart(menus_test::kDemo);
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

// The keys from the main menu to the menu with this id, read from the tree.
std::vector<std::string> KeysToMenu(const std::string& id) {
  std::vector<std::string> keys;
  const std::string area = id.substr(0, id.find('/'));
  for (int k = 1; k <= 3; ++k) {
    if (area == MainMenuArea(k)) keys.push_back(std::to_string(k));
  }
  if (area == id) return keys;
  const MenuTable* above = FindMenu(area);
  for (int k = 1; k <= above->count; ++k) {
    if (ResolveItem(*above, k).id == id) keys.push_back(std::to_string(k));
  }
  return keys;
}

// In the complete edition every menu marks exactly the items that lead to an
// experiment, with the arrows of its layout: from the left edge, 10 pixels
// into a button of seven, to the edge of one of five, 10 pixels short otherwise.
TEST(MenuArrows, MarkTheItemsThatLeadToAnExperimentInTheCompleteEdition) {
  int marked = 0;
  for (const MenuTable* menu : AllMenus()) {
    SCOPED_TRACE(menu->id);
    HeadlessStart();
    Script script;
    script.Keys(KeysToMenu(menu->id));
    std::vector<std::pair<int, int>> runs;  // per item: first and last red x on its arrow row
    std::vector<bool> want;
    std::vector<int> tips;
    script.Then([&] {
      const uint8_t* px = ScreenPixels();
      for (int k = 1; k <= menu->count; ++k) {
        const int row = Buttons[k].Top + 10;
        int first = -1, last = -1;
        for (int x = 0; x < Buttons[k].Left + 12; ++x) {
          if (px[row * kScreenWidth + x] == 4) {
            if (first < 0) first = x;
            last = x;
          }
        }
        runs.push_back({first, last});
        want.push_back(ItemMarked(*menu, k));
        const int reach = menu->count == 7 ? 10 : menu->count == 5 ? 0 : -10;
        tips.push_back(Buttons[k].Left + reach);
      }
    });
    HeadlessRunProgram();
    ASSERT_EQ(runs.size(), static_cast<size_t>(menu->count));
    for (int k = 0; k < menu->count; ++k) {
      SCOPED_TRACE(k + 1);
      if (want[k]) {
        ++marked;
        EXPECT_EQ(runs[k].first, 0);
        EXPECT_NEAR(runs[k].second, tips[k], 1);
      } else {
        EXPECT_EQ(runs[k].first, -1) << "an arrow on an item without an experiment";
      }
    }
  }
  // At least refraction, the concave mirror, the two slits and the eye, and
  // the four menus above them.
  EXPECT_GE(marked, 4 + 4);
}

}  // namespace
