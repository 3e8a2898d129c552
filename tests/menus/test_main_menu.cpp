// The main menu's ray animation, where each menu puts and confines the
// pointer, and the ordering page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "menus_test_support.h"
#include "platform/screen.h"
#include "platform/screen_text.h"

using menus_test::HeadingsFrom;
using menus_test::Line;
using menus_test::Lines;
using menus_test::Script;

namespace {

// The ray's height above (-) or below (+) the lens axis y = 144, read from
// the green run of its level part in pixel column 100; 999 when absent.
int RayHeightOnScreen() {
  const uint8_t* px = ScreenPixels();
  int sum = 0, count = 0;
  for (int y = 65; y < 239; ++y) {
    if (px[y * kScreenWidth + 100] == 2) {
      sum += y;
      ++count;
    }
  }
  return count == 0 ? 999 : sum / count - 144;
}

TEST(MainMenuRay, StartsAboveTheAxisMovesDownAndShowsTwiceAtEachEnd) {
  HeadlessStart(menus_test::kDemo);
  std::vector<int> samples;
  for (int t = 0; t < 400; ++t) HeadlessAt(t, [&] { samples.push_back(RayHeightOnScreen()); });
  HeadlessRunProgram();

  // Runs of equal heights, in order.
  std::vector<std::pair<int, int>> runs;  // (height, samples)
  for (int h : samples) {
    if (runs.empty() || runs.back().first != h) runs.push_back({h, 0});
    ++runs.back().second;
  }
  ASSERT_GT(runs.size(), 140u);
  EXPECT_EQ(runs[0].first, -23) << "the first ray is 23 pixels above the axis";

  // -23 down to +35, back up to -35, then down again.
  std::vector<int> expected;
  for (int h = -23; h <= 35; ++h) expected.push_back(h);
  for (int h = 34; h >= -35; --h) expected.push_back(h);
  for (int h = -34; expected.size() < runs.size(); ++h) expected.push_back(h);
  std::vector<int> heights;
  for (const auto& run : runs) heights.push_back(run.first);
  EXPECT_EQ(heights, expected);

  // Every pass of the loop takes the same time, so a height shown on two
  // passes in a row lasts twice as long as the others.
  const int pass = runs[1].second;
  for (size_t i = 1; i + 1 < runs.size(); ++i) {
    const bool end = runs[i].first == 35 || runs[i].first == -35;
    EXPECT_EQ(runs[i].second, end ? 2 * pass : pass) << "height " << runs[i].first;
  }
}

TEST(MainMenuRay, CrossesTheAxisAtTheSamePointWhateverItsHeight) {
  // Behind the lens the ray runs from (319, 144 + h) to (638, 144 - h), so it
  // crosses the axis at x = 478.5 whatever h is: the pixels of column 478
  // and 479 on the axis stay green while the ray moves.
  HeadlessStart(menus_test::kDemo);
  int frames = 0, on_axis = 0;
  for (int t = 0; t < 200; t += 7) {
    HeadlessAt(t, [&] {
      const uint8_t* px = ScreenPixels();
      ++frames;
      if (px[144 * kScreenWidth + 478] == 2 || px[144 * kScreenWidth + 479] == 2) ++on_axis;
    });
  }
  HeadlessRunProgram();
  EXPECT_GT(frames, 20);
  EXPECT_EQ(on_axis, frames);
}

// Where a menu leaves the pointer and how far up it may go.
struct PointerCase {
  const char* name;
  std::vector<std::string> path;  // keys from the main menu, after the pointer step
  bool check_position;
  int x, y;            // expected pointer pixel
  int top, bottom;     // expected vertical range in pixel rows
};

void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

class MenuPointer : public ::testing::TestWithParam<PointerCase> {};

TEST_P(MenuPointer, IsPlacedAndConfined) {
  const PointerCase& c = GetParam();
  HeadlessStart(menus_test::kDemo);
  Script script;
  // BASIC RAY OPTICS leaves the pointer free: park it near the top left,
  // then go back to the main menu and follow the path.
  script.Keys({"1", "1"}).Move(100, 40).Keys({"Escape", "Escape"}).Keys(c.path);
  int x = -1, y = -1, top = -1, bottom = -1, level = -99;
  script.Then([&] {
    PointerPosition(&x, &y);
    PointerRangeY(&top, &bottom);
    level = PointerCursorLevel();
  });
  HeadlessRunProgram();

  if (c.check_position) {
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
  EXPECT_EQ(top, c.top);
  EXPECT_EQ(bottom, c.bottom);
  EXPECT_EQ(level, 0) << "the menu waits with the pointer shown";
}

const PointerCase kPointerCases[] = {
    // Brought down to row 29, above the first button, and kept below the lens.
    {"MainMenu", {}, true, 96, 232, 190, 478},
    // Moved to the first item's row and kept below the lens's lowest point.
    {"Vision", {"3"}, true, 96, 288, 190, 478},
    // The EYES picture moved the shared centre up: one row more.
    {"VisionAfterEyes", {"3", "1", "Escape"}, false, 0, 0, 189, 478},
    {"Eyes", {"3", "1"}, false, 0, 0, 149, 469},
    {"ColorVision", {"3", "2"}, false, 0, 0, 149, 469},
    {"Diffraction", {"2", "2"}, false, 0, 0, 149, 469},
    {"PolarizedLight", {"2", "3"}, false, 0, 0, 149, 469},
    // From the main menu's row 29 it glides down to row 30, the first item's top.
    {"WaveOptics", {"2"}, true, 96, 240, 238, 478},
    {"Lasers", {"2", "4"}, true, 96, 240, 228, 478},
    // Menus that leave the range as they found it: free after WAVE OPTICS'
    // choice and after RAY OPTICS' choice.
    {"Interference", {"2", "1"}, false, 0, 0, 0, 478},
    {"Mirrors", {"1", "3"}, false, 0, 0, 0, 478},
    {"RayOptics", {"1"}, true, 96, 232, 190, 478},
};

INSTANTIATE_TEST_SUITE_P(Menus, MenuPointer, ::testing::ValuesIn(kPointerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MenuPointer, WaveOpticsPullsAPointerNearTheTopDownToTheFirstItem) {
  HeadlessStart(menus_test::kDemo);
  Script script;
  // INTERFERENCE leaves the pointer free; park it at the very top.
  script.Keys({"2", "1"}).Move(200, 0).Key("Escape");
  int x = -1, y = -1;
  script.Then([&] { PointerPosition(&x, &y); });
  // A click as high as the pointer can now go still misses the first item.
  script.Click(1, 320, 0).Pause(300);
  const int64_t click_from = script.Now() - 300;
  HeadlessRunProgram();
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 240);
  EXPECT_TRUE(HeadingsFrom(click_from).empty());
}

// The ordering page: a heading and 24 lines at fixed places, then any key or the QUIT box.
TEST(OrderingPage, LaysOutItsLinesSixteenPixelsApart) {
  HeadlessStart(menus_test::kDemo);
  Script script;
  script.Key("4");
  const int64_t from = script.Now();
  script.Pause(300);
  HeadlessRunProgram();

  std::vector<Line> lines;
  for (const Line& line : Lines(HeadlessTexts())) {
    if (line.t >= from && line.font != 1) lines.push_back(line);  // not the QUIT label
  }
  ASSERT_EQ(lines.size(), 25u) << "the heading and 24 lines";

  struct Place {
    int x, y, color;
  };
  std::vector<Place> expected = {{16, 4, 1}, {8, 33, 15}};
  for (int i = 0; i < 15; ++i) expected.push_back({8, 49 + 16 * i, 15});
  for (int i = 0; i < 3; ++i) expected.push_back({24, 289 + 16 * i, 15});
  for (int i = 0; i < 5; ++i) expected.push_back({32, 349 + 16 * i, 1});
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i) + ": " + lines[i].text);
    EXPECT_EQ(lines[i].x, expected[i].x);
    EXPECT_EQ(lines[i].y, expected[i].y);
    EXPECT_EQ(lines[i].color, expected[i].color);
    EXPECT_EQ(lines[i].font, i == 0 ? 3 : 2);
    EXPECT_LE(lines[i].text.size(), 255u);
  }
  // Catalogue lines: an indented code and a title, all of one width.
  for (size_t i = 2; i < 17; ++i) {
    EXPECT_EQ(lines[i].text.size(), 40u) << lines[i].text;
    EXPECT_EQ(lines[i].text[0], ' ') << lines[i].text;
  }
  // Plainly fictional telephone numbers.
  EXPECT_NE(lines[24].text.find("555-01"), std::string::npos) << lines[24].text;
}

struct OrderingExit {
  const char* name;
  std::vector<std::pair<int, int>> clicks;  // left clicks
  const char* key;                          // or null
  bool back_to_main;
};

void PrintTo(const OrderingExit& c, std::ostream* os) { *os << c.name; }

class OrderingPageExit : public ::testing::TestWithParam<OrderingExit> {};

TEST_P(OrderingPageExit, ReturnsToTheMainMenu) {
  const OrderingExit& c = GetParam();
  HeadlessStart(menus_test::kDemo);
  Script script;
  script.Key("4");
  const int64_t from = script.Now() + 100;
  for (const auto& [x, y] : c.clicks) script.Click(1, x, y);
  if (c.key != nullptr) script.Key(c.key);
  script.Pause(300);
  const int code = HeadlessRunProgram();

  const std::vector<std::string> back = {"LUMARIS DEMO"};
  EXPECT_EQ(HeadingsFrom(from), c.back_to_main ? back : std::vector<std::string>{});
  EXPECT_EQ(code, -1) << "leaving the page never ends the program";
}

const OrderingExit kOrderingExits[] = {
    {"AnyLetter", {}, "x", true},
    {"Escape", {}, "Escape", true},
    {"QuitDigitOfMainMenu", {}, "5", true},
    {"ClickOnQuit", {{500, 460}}, nullptr, true},
    {"ClickElsewhere", {{100, 300}, {420, 460}}, nullptr, false},
};

INSTANTIATE_TEST_SUITE_P(Inputs, OrderingPageExit, ::testing::ValuesIn(kOrderingExits),
                         [](const auto& info) { return std::string(info.param.name); });

// The complete edition's main menu names the program without "DEMO", offers
// the about page instead of ordering, and the page comes back to it.
TEST(CompleteEdition, MainMenuAndAboutPage) {
  HeadlessStart();
  Script script;
  script.Pause(300);
  const int64_t about = script.Now() + 200;
  script.Key("4").Pause(300);
  std::vector<ScreenTextItem> items;
  script.Then([&] { items = ScreenTextItems(); });
  const int64_t back = script.Now() + 100;
  script.Key("x").Pause(300);
  HeadlessRunProgram();

  std::vector<std::string> menu_lines, page;
  for (const Line& line : Lines(HeadlessTexts())) {
    if (line.t < about) menu_lines.push_back(line.text);
    if (line.t >= about && line.t < back && line.font != 1) {
      page.push_back(line.text);
      // Every line of the page lies inside the screen and above the QUIT box.
      EXPECT_LE(line.y, 447 - 19) << line.text;
    }
  }
  ASSERT_FALSE(menu_lines.empty());
  EXPECT_EQ(menu_lines[0], "LUMARIS");
  for (const char* line : {"A program from", "Lumaris Learning", "Press", "Complete edition", "4. ABOUT"}) {
    EXPECT_NE(std::find(menu_lines.begin(), menu_lines.end(), line), menu_lines.end()) << line;
  }

  ASSERT_GE(page.size(), 10u);
  EXPECT_EQ(page[0], "About  Lumaris");
  auto holds = [&](const std::string& part) {
    for (const std::string& line : page) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(holds("Lumaris " LUMARIS_VERSION)) << "the version";
  EXPECT_TRUE(holds("MIT licence"));
  EXPECT_TRUE(holds("52 topics")) << "counted from the tree";
  for (const char* action : {"Escape", "Backspace", "click", "Ctrl+C", "Alt+Enter", "A to E"}) {
    EXPECT_TRUE(holds(action)) << action;
  }
  EXPECT_EQ(HeadingsFrom(back), std::vector<std::string>{"LUMARIS"});
  // No text runs off the page's right margin.
  ASSERT_FALSE(items.empty());
  for (const ScreenTextItem& item : items) EXPECT_LE(item.x + item.w, 632) << item.text;
}

}  // namespace
