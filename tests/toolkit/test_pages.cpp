// The lesson kit's pages and drawing helpers: the page runner's roads
// through a topic, page text tables, the lambda of the markup, wavelengths
// as colours, intensities as fill densities, and the kit's buttons.
#include <algorithm>
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/screen_text.h"
#include "toolkit/buttons.h"
#include "toolkit/colours.h"
#include "toolkit/pages.h"

namespace {

// ---- the page runner ----

// The pages a run visits, by number.
std::vector<int> g_visits;
template <int N>
void Visit() {
  g_visits.push_back(N);
  PageTitle("Page");
}
// A page that ends itself: ahead the first time, back the second.
void OwnPage() {
  g_visits.push_back(9);
  CmdKey = std::count(g_visits.begin(), g_visits.end(), 9) == 1 ? CmdAhead : CmdBack;
}

struct RoadCase {
  const char* name;
  std::vector<Page> pages;
  std::string keys;  // one a page visit
  std::vector<int> visits;
};

class PageRoads : public Toolkit, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(PageRoads, FollowTheChosenBarsAndOverrides) {
  const RoadCase& c = GetParam();
  g_visits.clear();
  int64_t t = Soon(100);
  for (char k : c.keys) {
    HeadlessKeysAt(t, std::string(1, k));
    t += 200;
  }
  RunPages(c.pages.data(), static_cast<int>(c.pages.size()));
  EXPECT_EQ(g_visits, c.visits);
  EXPECT_EQ(CmdKey, ' ');
  EXPECT_TRUE(KeypadDigits);
}

const RoadCase kRoads[] = {
    // First page ahead only ("<" does nothing there), the middle three ways, the last back only.
    {"AheadToTheEndAndBack", {{Visit<0>}, {Visit<1>}, {Visit<2>}}, "<..,,\x1b", {0, 1, 2, 1, 0}},
    {"AheadFromTheLastDoesNothingEscapeLeaves", {{Visit<0>}, {Visit<1>}, {Visit<2>}}, "..>\x1b", {0, 1, 2}},
    {"EscapeFromTheMiddle", {{Visit<0>}, {Visit<1>}, {Visit<2>}}, ".\x1b", {0, 1}},
    {"BackLinkSkipsAPage", {{Visit<0>}, {Visit<1>}, {Visit<2>, PageEnd::kAuto, 0}}, "..,\x1b", {0, 1, 2, 0}},
    {"AheadLinkLeaves", {{Visit<0>}, {Visit<1>, PageEnd::kAuto, kPreviousPage, kLeaveTopic}, {Visit<2>}},
     "..", {0, 1}},
    {"OwnPageLeadsOnAndBack", {{Visit<0>}, {OwnPage, PageEnd::kOwn}, {Visit<2>}}, "..,\x1b", {0, 9, 2, 9, 0}},
    {"ASinglePageWaitsOnItsQuitBox", {{Visit<0>}}, "x", {0}},
    {"AnExplicitEndOverridesThePlace", {{Visit<0>, PageEnd::kThreeWay}, {Visit<1>}}, ",", {0}},
};

INSTANTIATE_TEST_SUITE_P(Kit, PageRoads, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- page text ----

TEST_F(Toolkit, PageTextDrawsEachLineAtItsPlaceWithItsAdvance) {
  PageTitle("Page");
  const PageLine lines[] = {
      {"first"},
      {"wide", Advance::kWide, 40},
      {"wider n|1", Advance::kWider},
      {"none", Advance::kNone, 300},
      {"extra", Advance::kLine, 8, 5},
  };
  Mark();
  PageText(lines);
  const struct {
    const char* first;
    int x, y;
  } want[] = {{"f", 8, 33}, {"w", 40, 52}, {"w", 8, 80}, {"n", 300, 118}, {"e", 8, 118}};
  const auto texts = Texts();
  for (const auto& w : want) {
    SCOPED_TRACE(w.first);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const TextRecord& r) {
      return r.text == w.first && r.x == w.x && r.y == w.y;
    }));
  }
  EXPECT_EQ(TextY, 118 + 19 + 5);
  EXPECT_EQ(getx(), 8);
}

// ---- the signs of markup, and the width markup takes ----

TEST_F(Toolkit, MarkupDrawsItsSignsForTheirEscapesAndMeasuresWhatItDraws) {
  settextstyle(BodyFont, HORIZ_DIR, BodySize);
  const char* const cases[] = {"\\l", "m \\l = d sin \xE9", "n|1 and x~2", "a|\\lb", "plain text", "\\", "l\\",
                               "\\D = 2 \\l", "\\|x\\|", "|\\D~\\|", "\\Dx"};
  for (const char* s : cases) {
    SCOPED_TRACE(s);
    cleardevice();
    moveto(100, 200);
    OutMarkup(s);
    EXPECT_EQ(getx() - 100, MarkupWidth(s));
    EXPECT_EQ(gety(), 200);
  }
  cleardevice();
  moveto(100, 200);
  OutMarkup("m \\l = d");
  EXPECT_EQ(ScreenTextLines(), std::vector<std::string>{"m \xCE\xBB = d"});
  // Raised characters read as what they stand for: powers, an inverse, a degree sign.
  cleardevice();
  moveto(100, 200);
  OutMarkup("c = 3.00\xFA" "10~8 m/s, sin~-~1 at 90~o, x~2, n|1, 10~x");
  EXPECT_EQ(ScreenTextLines(), std::vector<std::string>{
                                   "c = 3.00\xC2\xB7" "10\xE2\x81\xB8 m/s, sin\xE2\x81\xBB\xC2\xB9 at 90\xC2\xB0, x\xC2\xB2, n1, 10x"});
  // The delta is drawn with lines and read as a delta; "\\|" is a bar, not a lowering.
  cleardevice();
  moveto(100, 200);
  OutMarkup("\\D = 2A \\|cos\\|");
  EXPECT_EQ(ScreenTextLines(), std::vector<std::string>{"\xCE\x94 = 2A |cos|"});
  EXPECT_EQ(getpixel(100, 214), 15);  // the delta's base
  EXPECT_EQ(getpixel(105, 202), 15);  // and its apex
  // A lowered lambda is drawn 6 pixels lower: its first stroke starts at y + 3 + 6.
  cleardevice();
  moveto(100, 200);
  OutMarkup("|\\l");
  EXPECT_EQ(getpixel(100, 209), 15);
  EXPECT_EQ(getpixel(100, 203), 0);
  // A backslash without an "l" is a character of its own.
  cleardevice();
  moveto(100, 200);
  OutMarkup("a\\b");
  EXPECT_EQ(ScreenTextLines(), std::vector<std::string>{"a\\b"});
}

// ---- colours ----

TEST(Colours, WavelengthsTakeTheirBandsColour) {
  const struct {
    double nm;
    int light, dark;
  } cases[] = {
      {380, 13, 13}, {449.9, 13, 13}, {450, 9, 1},   {494, 9, 1},   {495, 11, 11}, {519, 11, 11},
      {520, 10, 2},  {569, 10, 2},    {570, 14, 14}, {589, 14, 14}, {590, 6, 6},   {619, 6, 6},
      {620, 12, 4},  {700, 12, 4},    {750, 12, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WavelengthColour(c.nm), c.light) << c.nm;
    EXPECT_EQ(WavelengthColour(c.nm, true), c.dark) << c.nm;
  }
}

TEST(Colours, IntensitiesTakeDensitiesFromNothingToSolid) {
  const struct {
    double intensity;
    int level;
  } cases[] = {{-1, 0}, {0, 0}, {0.06, 0}, {0.07, 1}, {0.5, 4}, {0.8, 6}, {0.94, 8}, {1, 8}, {3, 8}};
  for (const auto& c : cases) EXPECT_EQ(IntensityLevel(c.intensity), c.level) << c.intensity;
}

// ---- buttons ----

// Pixels of `colour` in the box that lie on its two-pixel frame or outside its inner part.
int OnFrame(const HitBox& b, int colour) {
  int n = 0;
  for (int y = b.Top; y <= b.Bottom; ++y)
    for (int x = b.Left; x <= b.Right; ++x) {
      const bool inner = y >= b.Top + 2 && y <= b.Bottom - 2 && x >= b.Left + 2 && x <= b.Right - 2;
      n += !inner && getpixel(x, y) == colour;
    }
  return n;
}

TEST_F(Toolkit, ButtonBarsSpreadEvenlyWithTheirLabelsInside) {
  const char* const labels[] = {"< d|o", "> d|o", "+ R", "- R", "Q Quit", "\\l +", "\\l -", "x"};
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    ClearPage();
    ButtonBar(labels, n);
    const int width = Buttons[1].Right - Buttons[1].Left;
    for (int k = 1; k <= n; ++k) {
      SCOPED_TRACE(k);
      const HitBox b = Buttons[k];
      EXPECT_EQ(b.Top, kButtonBarTop);
      EXPECT_EQ(b.Bottom, kButtonBarBottom);
      EXPECT_EQ(b.Right - b.Left, width);
      EXPECT_GE(b.Left, 4);
      EXPECT_LE(b.Right, MaxX - 4);
      if (k > 1) {
        EXPECT_GE(b.Left - Buttons[k - 1].Right, 8);
      }
      int ink = 0;
      for (int y = b.Top; y <= b.Bottom; ++y)
        for (int x = b.Left; x <= b.Right; ++x) ink += getpixel(x, y) == ButtonTextColor;
      EXPECT_GT(ink, 10);
      EXPECT_EQ(OnFrame(b, ButtonTextColor), 0);
    }
  }
}

TEST_F(Toolkit, ButtonColumnStacksItsButtons) {
  ClearPage();
  const char* const labels[] = {"B  \xE9|i Bigger", "S  \xE9|i Smaller", "Q  Quit"};
  ButtonColumn(labels, 3, 460, 100, 170, 26, 8);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Buttons[k].Top, 100 + (k - 1) * 34);
    EXPECT_EQ(Buttons[k].Bottom, Buttons[k].Top + 26);
    EXPECT_EQ(Buttons[k].Left, 460);
    EXPECT_EQ(Buttons[k].Right, 630);
    EXPECT_EQ(OnFrame(Buttons[k], ButtonTextColor), 0);
  }
  const std::vector<std::string> lines = ScreenTextLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "B  \xCE\xB8i Bigger"), lines.end())
      << ::testing::PrintToString(lines);
}

}  // namespace
