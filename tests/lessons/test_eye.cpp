// Normal eye topic and eye experiment, driven in-process on the headless
// front end: the page sequence, the experiment's readouts, range bar and
// spectacle lenses, the limits of its controls, its keys and the row bands
// of its pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lessons/vision/eyes/eye.h"
#include "lessons/vision/vision.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "tests/lessons/lesson_fixture.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/menus.h"
#include "toolkit/text.h"

namespace {

constexpr int64_t kPageGap = 100;  // between page keys
constexpr int64_t kStepGap = 20;   // between experiment inputs
constexpr int64_t kInExperiment = 4 * kPageGap;  // first input after the pages
constexpr int kValueRow = 225;
constexpr int kDataRow = 256;
constexpr int kGlassesRow = 318;
constexpr int kLensX = 300, kLensY = 350;
constexpr uint8_t kEsc = 27;

// What the last redraw of the experiment before `to` showed.
struct View {
  std::string far, near, data, glasses;
  bool operator==(const View&) const = default;
};
std::ostream& operator<<(std::ostream& os, const View& v) {
  return os << "{\"" << v.far << "\", \"" << v.near << "\", \"" << v.data << "\", \"" << v.glasses
            << "\"}";
}

// The time of the last redraw before `to`; -1 for none since `from`.
int64_t LastRedraw(int64_t from, int64_t to) {
  int64_t last = -1;
  for (const TextRecord& r : HeadlessTexts())
    if (r.t >= from && r.t < to && r.y == kDataRow) last = r.t;
  return last;
}

View ViewBefore(int64_t to) {
  const int64_t t = LastRedraw(0, to);
  auto at = [&](int y, int x0, int x1) {
    return Drawn([&](const TextRecord& r) { return r.t == t && r.y == y && r.x >= x0 && r.x < x1; });
  };
  return {at(kValueRow, 0, ScreenW / 2 - 20), at(kValueRow, ScreenW / 2 - 20, ScreenW),
          at(kDataRow, 0, ScreenW), at(kGlassesRow, 0, ScreenW)};
}

// Columns of the range bar (green) on the strip; {-1, -1} when there is none.
std::pair<int, int> BarColumns() {
  int lo = -1, hi = -1;
  for (int y = 200; y <= 210; ++y)
    for (int x = 0; x < ScreenW; ++x)
      if (getpixel(x, y) == 2) {
        if (lo < 0 || x < lo) lo = x;
        hi = std::max(hi, x);
      }
  return {lo, hi};
}

// Pixels of the spectacle lens (cyan outline, magenta fill) in the data area.
bool LensPixel(int x, int y) {
  const int c = getpixel(x, y);
  return c == 3 || c == 5;
}
// Half the lens's height above and below its centre row; 0 when none is drawn.
int LensHalfHeight() {
  int top = -1;
  for (int y = 256; y < ScreenH && top < 0; ++y)
    for (int x = 150; x <= 420; ++x)
      if (LensPixel(x, y)) {
        top = y;
        break;
      }
  return top < 0 ? 0 : kLensY - top;
}
// Width of the lens on row y, outline included.
int LensWidth(int y) {
  int lo = -1, hi = -1;
  for (int x = 150; x <= 420; ++x)
    if (LensPixel(x, y)) {
      if (lo < 0) lo = x;
      hi = x;
    }
  return lo < 0 ? 0 : hi - lo + 1;
}

// Which page of the topic was drawn in [from, to); 0 for none, 4 the experiment.
int PageIn(int64_t from, int64_t to) {
  const std::string s = DrawnIn(from, to);
  auto has = [&](const char* part) { return s.find(part) != std::string::npos; };
  if (has("EYE  EXPERIMENT")) return 4;
  if (has("Typical eye data:")) return 3;
  if (has("For near vision")) return 2;
  if (has("CORNEA")) return 1;
  return 0;
}

class EyeTest : public LessonTest {
 protected:
  void SetUp() override {
    LessonTest::SetUp();
    // As the program reaches this topic: after the first menu title and the
    // EYES menu, a three-item menu.
    EnterAsFromMenus("vision/eyes/normal");
    ASSERT_EQ(CharGap, 0);
    ASSERT_EQ(ItemHeight, 40);
  }

  // Three "go ahead" keys bring the topic to the experiment.
  static void ToExperiment(int64_t from = 0) {
    for (int k = 1; k <= 3; ++k) HeadlessKeysAt(from + k * kPageGap, ".");
  }

  // The topic up to the experiment, then one input every kStepGap from
  // kInExperiment; stops one gap after the last. Returns the time of input k
  // (0 based) through `at`.
  static bool RunInputs(const std::vector<Input>& inputs) {
    ToExperiment();
    HeadlessStopAt(ScheduleInputs(At(0), inputs, kStepGap));
    return RunTopic(NormalEyesTopic);
  }
  static int64_t At(size_t k) { return kInExperiment + static_cast<int64_t>(k) * kStepGap; }
};

// ---- the experiment page ----

TEST_F(EyeTest, StartsAsTheNormalEye) {
  EXPECT_FALSE(RunInputs({}));
  EXPECT_EQ(ViewBefore(At(0)),
            (View{"infinity", "  25.0 cm", "Data: accommodation= 4.00 diopters", "none"}));
  EXPECT_EQ(BarColumns(), std::make_pair(0, 376));
  EXPECT_EQ(LensHalfHeight(), 0);

  const std::string page = DrawnIn(3 * kPageGap, At(0));
  for (const char* part : {"EYE  EXPERIMENT", "See how bad you can mess up this eyeball.",
                           "Far Point                  Near Point", "F More Farsighted",
                           "N More Nearsighted", "Y  Younger Eye", "O  Older Eye", "Q  Quit", "EYE"})
    EXPECT_NE(page.find(part), std::string::npos) << part;

  // The legend: five boxes under the strip at the right edge, labels centred
  // on the width they are drawn with (a bold pixel more per character).
  settextstyle(BodyFont, HORIZ_DIR, BodySize);
  const int w = textwidth("F   More Farsighted") + 33;
  const char* labels[] = {"F More Farsighted", "N More Nearsighted", "Y  Younger Eye",
                          "O  Older Eye", "Q  Quit"};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const HitBox b = Buttons[k];
    EXPECT_EQ(b.Top, 259 + 42 * (k - 1));
    EXPECT_EQ(b.Bottom, b.Top + 28);
    EXPECT_EQ(b.Right, 632);
    EXPECT_EQ(b.Left, 632 - w);
    const int x = b.Left + (w - BoldWidth(labels[k - 1])) / 2;
    EXPECT_EQ(Drawn([&](const TextRecord& r) { return r.y == b.Top + 6 && r.x >= x && r.x < b.Right; }),
              labels[k - 1]);
  }
  // The eye: its outline round (560, 205), 50 wide and 41 high each way.
  EXPECT_EQ(getpixel(560, 205 - 41), 1);
  EXPECT_EQ(getpixel(510, 205), 1);
  EXPECT_EQ(getpixel(560, 205 - 43), 0);
}

TEST_F(EyeTest, StepsStopAtTheirLimitsWithAClick) {
  struct Case {
    char key;
    int limit_at;  // the press that reaches the limit
    View view;     // shown at the limit
    std::pair<int, int> bar;
    int lens_half;  // 0: no lens
  };
  const Case cases[] = {
      {'F', 24, {"infinity", "infinity", "Data: accommodation= 4.00 diopters", " 6.10 diopters"},
       {0, 0}, 43},  // convex, r 115, half-height 40 with a half-angle of 22
      {'N', 83, {"   4.9 cm", "   4.1 cm", "Data: accommodation= 4.00 diopters", "-20.61 diopters"},
       {491, 492}, 30},  // concave, r 34, half-angle 61
      {'Y', 24, {"infinity", "   5.0 cm", "Data: accommodation= 20.00 diopters", "none"}, {0, 491}, 0},
      {'O', 28, {"infinity", " 100.0 cm", "Data: accommodation= 1.00 diopters", "none"}, {0, 278}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("key ") + c.key);
    SetUp();
    const int n = c.limit_at + 1;  // one press beyond the limit
    EXPECT_FALSE(RunInputs(Repeat(c.key, n)));
    for (int k = 0; k < n; ++k)
      EXPECT_EQ(TonesIn(200, At(k), At(k + 1)), k + 1 >= c.limit_at ? 1 : 0) << "press " << k + 1;
    EXPECT_EQ(ViewBefore(At(c.limit_at)), c.view);
    EXPECT_EQ(ViewBefore(At(n)), c.view);
    EXPECT_NE(LastRedraw(At(n - 1), At(n)), -1);  // the press at the limit redraws
    EXPECT_EQ(BarColumns(), c.bar);
    EXPECT_NEAR(LensHalfHeight(), c.lens_half, c.lens_half ? 2 : 0);
  }
}

TEST_F(EyeTest, FirstConcaveLensOnTheThirdNearsightedStep) {
  // N, N, N, then F: each row is the view after that press.
  struct After {
    const char* far_unit;
    const char* glasses;
    bool lens;
  };
  const After after[] = {{" meters", "none", false},  // 497.5 cm
                         {" meters", "none", false},
                         {" cm", "-0.61 diopters", true},     // 165 cm
                         {" meters", "none", false}};  // the previous lens is cleared
  const std::vector<Input> inputs = {Char('N'), Char('N'), Char('N'), Char('F')};
  ToExperiment();
  for (size_t k = 0; k < inputs.size(); ++k) {
    Schedule(At(k), inputs[k]);
    HeadlessAt(At(k) + kStepGap / 2, [k, &after] {
      SCOPED_TRACE(k + 1);
      const View v = ViewBefore(HeadlessNow());
      const std::string unit = after[k].far_unit;
      EXPECT_EQ(v.far.substr(v.far.size() - unit.size()), unit);
      EXPECT_EQ(v.glasses, after[k].glasses);
      EXPECT_EQ(LensHalfHeight() != 0, after[k].lens);
      if (after[k].lens) {
        // Thin in the middle: 20 pixels between the vertices, wider above.
        EXPECT_NEAR(LensWidth(kLensY), 20, 2);
        EXPECT_GT(LensWidth(kLensY - 65), LensWidth(kLensY) + 3);
        // r 700 (the largest) with a half-angle of 6 reaches 700 sin 6 = 73.
        EXPECT_NEAR(LensHalfHeight(), 73, 2);
      }
    });
  }
  HeadlessStopAt(At(inputs.size()));
  EXPECT_FALSE(RunTopic(NormalEyesTopic));
}

// ---- controls ----

// One press of each control from the start, as (near point, data line).
const View kAfterFarsighted{"infinity", "  26.9 cm", "Data: accommodation= 4.00 diopters", "none"};
const View kAfterNearsighted{"", "  23.8 cm", "Data: accommodation= 4.00 diopters", "none"};
const View kAfterYounger{"infinity", "  23.4 cm", "Data: accommodation= 4.28 diopters", "none"};
const View kAfterOlder{"infinity", "  26.3 cm", "Data: accommodation= 3.80 diopters", "none"};

// The control that one input chose: 'F', 'N', 'Y', 'O', 'Q' (the topic
// returned) or '-' (nothing happened).
char Chosen(bool returned, int64_t from, int64_t to) {
  if (returned) return 'Q';
  if (LastRedraw(from, to) < 0) return '-';
  View v = ViewBefore(to);
  if (v.far.find("meters") != std::string::npos) v.far.clear();
  if (v == kAfterFarsighted) return 'F';
  if (v == kAfterNearsighted) return 'N';
  if (v == kAfterYounger) return 'Y';
  if (v == kAfterOlder) return 'O';
  ADD_FAILURE() << "unexpected view " << v;
  return '?';
}

TEST_F(EyeTest, KeysChooseTheirControl) {
  struct Case {
    const char* name;
    Input input;
    char control;
  };
  const Case cases[] = {
      {"f", Char('f'), 'F'},      {",", Char(','), 'F'},        {"<", Char('<'), 'F'},
      {"1", Char('1'), 'F'},      {"End", Ext(79), 'F'},        {"n", Char('n'), 'N'},
      {".", Char('.'), 'N'},      {">", Char('>'), 'N'},        {"2", Char('2'), 'N'},
      {"Down", Ext(80), 'N'},     {"y", Char('y'), 'Y'},        {"-", Char('-'), 'Y'},
      {"_", Char('_'), 'Y'},      {"3", Char('3'), 'Y'},        {"PgDn", Ext(81), 'Y'},
      {"o", Char('o'), 'O'},      {"0", Char('0'), 'O'},        {")", Char(')'), 'O'},
      {"=", Char('='), 'O'},      {"+", Char('+'), 'O'},        {"4", Char('4'), 'O'},
      {"Left", Ext(75), 'O'},     {"q", Char('q'), 'Q'},        {"Escape", Char(kEsc), 'Q'},
      {"Enter", Char(13), 'Q'},   {"5", Char('5'), 'Q'},        {"Center", Ext(76), 'Q'},
      {"x", Char('x'), '-'},      {"space", Char(' '), '-'},    {"6", Char('6'), '-'},
      {"Right", Ext(77), '-'},    {"Home", Ext(71), '-'},       {"Up", Ext(72), '-'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const bool returned = RunInputs({c.input});
    EXPECT_EQ(Chosen(returned, At(0), At(1)), c.control);
    if (returned) {
      EXPECT_EQ(CmdKey, ' ');
    }
    if (c.input.kind == Input::kChar && c.control != 'Q') {
      EXPECT_EQ(TonesIn(200, At(0), At(1)) + TonesIn(100, At(0), At(1)) +
                    TonesIn(300, At(0), At(1)),
                0);  // no sound for an accepted or an ignored key
    }
  }
}

TEST_F(EyeTest, PointerChoosesByRowBandsAlone) {
  struct Case {
    Input click;
    char control;
  };
  // Pixel rows count by the top of their 8-pixel cell: bands end 8 below
  // each box (295, 337, 379, 421, 463); rows up to 249 are ignored.
  const Case cases[] = {
      {Click(8, 240), '-'},   {Click(8, 248), '-'},   {Click(8, 256), 'F'},
      {Click(8, 288), 'F'},   {Click(8, 300), 'N'},   {Click(600, 336), 'N'},
      {Click(8, 344), 'Y'},   {Click(320, 376), 'Y'}, {Click(8, 384), 'O'},
      {Click(8, 416), 'O'},   {Click(8, 424), 'Q'},   {Click(8, 456), 'Q'},
      {Click(8, 464), '-'},   {Click(8, 470), '-'},   {Click(8, 300, 2), 'N'},
      {Click(560, 205), '-'},  // on the eye, above the bands
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("click at (" + std::to_string(c.click.x) + ", " + std::to_string(c.click.y) +
                 ") button " + std::to_string(c.click.code));
    SetUp();
    const bool returned = RunInputs({c.click});
    EXPECT_EQ(Chosen(returned, At(0), At(1)), c.control);
  }
}

// ---- the topic ----

TEST_F(EyeTest, PagesFollowTheTopicSequence) {
  const std::string esc(1, static_cast<char>(kEsc));
  const PageWalk cases[] = {
      {".,", {1, 2, 1}, false},    {"..,", {1, 2, 3, 1}, false},  // back from the data to the first
      {"...", {1, 2, 3, 4}, false}, {"...q", {1, 2, 3, 4, 0}, true},
      {",", {1, 0}, false},         {esc, {1}, true},
      {"." + esc, {1, 2}, true},    {".." + esc, {1, 2, 3}, true},
  };
  for (const PageWalk& c : cases) {
    SCOPED_TRACE("keys \"" + c.keys + "\"");
    SetUp();
    CmdKey = '7';  // entered with a command pending
    ExpectPageWalk(c, kPageGap, NormalEyesTopic, PageIn);
  }
}

TEST_F(EyeTest, DataPageLinesStandAtTheirRows) {
  struct Line {
    int y;
    const char* text;  // as drawn: subscripts in place, one row lower
  };
  const Line lines[] = {
      {33, "The change in the lens is called ACCOMMODATION. It is about"},
      {52, "4 diopters for a normal eye: Diopters=1/focal length(meters)"},
      {71, "Younger eyes have a more flexible lens with up to 1O"},
      {90, "diopters accommodation. Older eyes stiffen to one diopter"},
      {109, "accommodation at age 6O."},
      {137, "Typical eye data:   eyeball  length = 2.5 cm"},
      {165, "    Far point: do = infinity, di=2.5 cm,"},
      {193, "                          f=2.5 cm,  P = 4O diopters"},
      {221, "   Near point: do = 25 cm,    di=2.5 cm,"},
      {249, "                          f=2.27 cm, P = 44 diopters"},
      {277, "Notice that the change from far point to near point was"},
      {296, "4 diopters. A  very flexible 1O year old lens might adapt"},
      {315, "1O diopters, to 5O diopters at the near point."},
      {334, "(Optional problem)"},
      {353, "   What is the near point of the younger lens?"},
  };
  HeadlessKeysAt(kPageGap, ".");
  HeadlessKeysAt(2 * kPageGap, ".");
  HeadlessStopAt(3 * kPageGap - 1);
  EXPECT_FALSE(RunTopic(NormalEyesTopic));
  const int64_t from = 2 * kPageGap;
  for (const Line& l : lines) {
    const std::string s = Drawn([&](const TextRecord& r) {
      return r.t >= from && (r.y == l.y || r.y == l.y + 6) && r.font == BodyFont;
    });
    EXPECT_EQ(s, l.text) << "row " << l.y;
  }
  // The two subscripts of each markup line are the only characters lowered.
  for (int y : {165, 221})
    EXPECT_EQ(Drawn([&](const TextRecord& r) { return r.t >= from && r.y == y + 6; }), "oi");
}

TEST_F(EyeTest, EveryVisitStartsFromTheNormalEye) {
  ToExperiment();
  const std::vector<char> first = {'F', 'F', 'Y', 'Q'};
  for (size_t k = 0; k < first.size(); ++k) HeadlessKeysAt(At(k), std::string(1, first[k]));
  const int64_t again = At(first.size());
  ToExperiment(again);
  const int64_t shown = again + 4 * kPageGap;
  HeadlessStopAt(shown);
  ASSERT_TRUE(RunTopic(NormalEyesTopic));
  EXPECT_EQ(ViewBefore(At(3)).data, "Data: accommodation= 4.28 diopters");
  EXPECT_NE(ViewBefore(At(3)).near, "  25.0 cm");
  EXPECT_FALSE(RunTopic(NormalEyesTopic));
  EXPECT_EQ(ViewBefore(shown),
            (View{"infinity", "  25.0 cm", "Data: accommodation= 4.00 diopters", "none"}));
}

// The convex lens's half-height is the EYES menu's item height (40) until a
// concave lens has been drawn in the run, 60 after; each visit through the
// menu starts again at 40.
TEST_F(EyeTest, ConvexLensHeightFollowsTheMenusItemHeight) {
  ItemHeight = 60;  // left over from an earlier run; the EYES menu sets it again
  int64_t t = 300;
  auto key = [&](const std::string& k, int64_t gap = kPageGap) {
    HeadlessKeysAt(t, k);
    t += gap;
  };
  std::vector<int> seen;
  auto measure = [&] {
    HeadlessAt(t - kStepGap / 2, [&] { seen.push_back(LensHalfHeight()); });
  };
  key("3");
  key("1");  // VISION, then EYES
  // Visit 1: the farsighted limit straight away.
  key("1");
  for (int k = 0; k < 3; ++k) key(".");
  for (int k = 0; k < 24; ++k) key("F", kStepGap);
  measure();
  key("Q");
  // Visit 2: a concave lens first, then the farsighted limit.
  key("1");
  for (int k = 0; k < 3; ++k) key(".");
  for (int k = 0; k < 3; ++k) key("N", kStepGap);
  for (int k = 0; k < 26; ++k) key("F", kStepGap);
  measure();
  key("Q");
  // Visit 3: back to 40.
  key("1");
  for (int k = 0; k < 3; ++k) key(".");
  for (int k = 0; k < 24; ++k) key("F", kStepGap);
  measure();
  HeadlessStopAt(t);
  EXPECT_EQ(HeadlessRunProgram(), -1);
  ASSERT_EQ(seen.size(), 3u);
  // r 115: half-angle 22 at half-height 40 reaches 43; half-angle 32 at 60 reaches 61.
  EXPECT_NEAR(seen[0], 43, 2);
  EXPECT_NEAR(seen[1], 61, 2);
  EXPECT_NEAR(seen[2], 43, 2);
}

// ---- the drawings on their own ----

TEST_F(EyeTest, ConvexLensOfARadiusBelowItsHalfHeightStaysABall) {
  // No arc of radius 20 spans a half-chord of 60: the surfaces become
  // hemispheres, a closed ball whose fill stays inside it.
  cleardevice();
  setlinestyle(SOLID_LINE, 0, 2);
  ItemHeight = 60;
  DrawConvexLens(kLensX, kLensY, 20, -20);
  int inside = 0, outside = 0;
  for (int y = 0; y < ScreenH; ++y)
    for (int x = 0; x < ScreenW; ++x) {
      if (!LensPixel(x, y)) continue;
      const int dx = x - kLensX, dy = y - kLensY;
      (dx * dx + dy * dy <= 23 * 23 ? inside : outside)++;
    }
  EXPECT_GT(inside, 600);  // outline and checker fill of a disc of radius 20
  EXPECT_EQ(outside, 0);
}

}  // namespace
