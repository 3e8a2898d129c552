// Two-slit interference topic, driven in-process on the headless front end:
// the page sequence, the experiment's steps and limits, its keys and buttons,
// and the fringe pattern on the screen panel.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "lessons/wave/wave.h"
#include "platform/graphics.h"
#include "tests/lessons/lesson_fixture.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/text.h"

namespace {

constexpr int64_t kPageGap = 200;  // between page keys
constexpr int64_t kStepGap = 100;  // between experiment keys
constexpr int kWavelengthRow = 355;
constexpr int kSpacingRow = 377;
constexpr int kAxisY = 270;
constexpr int kFringeLeft = 532;
constexpr int kFringeRight = 562;
constexpr uint8_t kEsc = 27;

// The value last drawn in a readout row before `to`, or -1 when none was:
// the digits that end the row's last drawing.
int ReadoutBefore(int row, int64_t to) {
  int64_t last = -1;
  for (const TextRecord& r : HeadlessTexts()) {
    if (r.t < to && r.y == row && r.color == 1) last = r.t;
  }
  if (last < 0) return -1;
  std::string s =
      Drawn([&](const TextRecord& r) { return r.t == last && r.y == row && r.color == 1; });
  std::string digits;
  for (auto it = s.rbegin();
       it != s.rend() && (*it == ' ' || std::isdigit(static_cast<uint8_t>(*it))); ++it)
    if (*it != ' ') digits.insert(digits.begin(), *it);
  return digits.empty() ? -1 : std::stoi(digits);
}

// Which page of the topic was drawn in [from, to); 0 for none.
int PageIn(int64_t from, int64_t to) {
  std::string s = DrawnIn(from, to);
  auto has = [&](const char* part) { return s.find(part) != std::string::npos; };
  if (has("Q  Quit")) return 6;
  if (has("Interference  Experiment")) return 5;
  if (has("EXAMPLE:  Given that the slit spacing is d = 0.03 mm and")) return 4;
  if (has("Bright spots:    m  ")) return 3;
  if (has("INTERFERENCE  THEORY")) return 2;
  if (has("Two  Slit  Interference")) return 1;
  return 0;
}

class TwoSlitTest : public LessonTest {
 protected:
  // Five "go ahead" keys bring the topic to the experiment; returns when it is drawn.
  static int64_t ToExperiment() {
    for (int k = 1; k <= 5; ++k) HeadlessKeysAt(k * kPageGap, ".");
    return 5 * kPageGap;
  }

  // The experiment's control boxes as laid out from the body font's widths.
  static HitBox Control(int k) {
    settextstyle(BodyFont, HORIZ_DIR, BodySize);
    const int16_t w = static_cast<int16_t>(textwidth("<  Shorter") + 40);
    const int16_t q = static_cast<int16_t>(textwidth("Q  QUIT") + 30);
    switch (k) {
      case 1:
        return {415, 20, 439, static_cast<int16_t>(20 + w)};
      case 2:
        return {446, 20, 470, static_cast<int16_t>(20 + w)};
      case 3:
        return {415, static_cast<int16_t>(40 + w), 439, static_cast<int16_t>(40 + 2 * w)};
      case 4:
        return {446, static_cast<int16_t>(40 + w), 470, static_cast<int16_t>(40 + 2 * w)};
      default:
        return {446, static_cast<int16_t>(60 + 2 * w), 470, static_cast<int16_t>(60 + 2 * w + q)};
    }
  }
  static Input ClickOn(int k) {
    HitBox b = Control(k);
    return Click(b.Left + 12, b.Top + 12);
  }
};

// ---- page sequence ----

TEST_F(TwoSlitTest, PagesFollowTheTopicSequence) {
  const std::string esc(1, static_cast<char>(kEsc));
  const PageWalk cases[] = {
      {".,", {1, 2, 1}, false},
      {"..,", {1, 2, 3, 1}, false},  // back from page 3 skips page 2
      {"...,", {1, 2, 3, 4, 3}, false},
      {"....,.", {1, 2, 3, 4, 5, 4, 5}, false},
      {".....", {1, 2, 3, 4, 5, 6}, false},
      {esc, {1}, true},
      {"." + esc, {1, 2}, true},
      {".." + esc, {1, 2, 3}, true},
      {"..." + esc, {1, 2, 3, 4}, true},
      {"...." + esc, {1, 2, 3, 4, 5}, true},
  };
  for (const PageWalk& c : cases) {
    SCOPED_TRACE("keys \"" + c.keys + "\"");
    SetUp();
    ExpectPageWalk(c, kPageGap, TwoSlitTopic, PageIn);
  }
}

// ---- experiment ----

TEST_F(TwoSlitTest, StepsFollowTheirSequencesAndBeepAtTheLimits) {
  struct Case {
    const char* keys;         // one step each
    int row;                  // the readout that changes
    std::vector<int> values;  // shown after each step
    const char* beeps;        // 'B' where the step beeps
  };
  const Case cases[] = {
      {".....................",
       kWavelengthRow,
       {14, 16, 18, 20, 23, 26, 29, 32, 36, 40, 44, 49, 54, 59, 65, 71, 78, 85, 93, 100, 100},
       "...................BB"},
      {",,,,,,", kWavelengthRow, {10, 8, 6, 5, 4, 4}, ".....B"},
      {"BBBBBBBBBBBB",
       kSpacingRow,
       {33, 37, 41, 45, 50, 55, 60, 66, 72, 79, 80, 80},
       "..........BB"},
      {"SSSSSSSSSSSSS",
       kSpacingRow,
       {27, 24, 22, 20, 18, 16, 14, 12, 10, 8, 7, 6, 6},
       "............B"},
      {"SSSBS", kSpacingRow, {27, 24, 22, 25, 22}, "....."},  // 25 smaller gives 22
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("keys ") + c.keys);
    SetUp();
    const int64_t start = ToExperiment();
    const int n = static_cast<int>(std::string(c.keys).size());
    ASSERT_EQ(static_cast<int>(c.values.size()), n);
    ScheduleKeys(c.keys, kStepGap, start);
    EXPECT_FALSE(RunTopic(TwoSlitTopic));
    const int other = c.row == kWavelengthRow ? kSpacingRow : kWavelengthRow;
    EXPECT_EQ(ReadoutBefore(kWavelengthRow, start + kStepGap), 12);
    EXPECT_EQ(ReadoutBefore(kSpacingRow, start + kStepGap), 30);
    for (int k = 0; k < n; ++k) {
      const int64_t from = start + (k + 1) * kStepGap, to = from + kStepGap;
      EXPECT_EQ(ReadoutBefore(c.row, to), c.values[k]) << "step " << k + 1;
      EXPECT_EQ(TonesIn(300, from, to), c.beeps[k] == 'B' ? 1 : 0) << "step " << k + 1;
    }
    EXPECT_EQ(ReadoutBefore(other, start + (n + 1) * kStepGap), other == kWavelengthRow ? 12 : 30);
  }
}

TEST_F(TwoSlitTest, KeysAndButtonsChooseTheirStep) {
  struct Case {
    const char* name;
    Input input;
    int wavelength, spacing;  // readouts after the input
    bool click_low;           // refused as an unknown key
  };
  // Inputs refer to the layout, so the cases are built after start-up.
  auto cases = [] {
    return std::vector<Case>{
        {"Up", Ext(72), 14, 30, false},
        {"Right", Ext(77), 14, 30, false},
        {"Left", Ext(75), 10, 30, false},
        {"Down", Ext(80), 10, 30, false},
        {"h", Char('h'), 14, 30, false},
        {"M", Char('M'), 14, 30, false},
        {"L", Char('L'), 14, 30, false},
        {">", Char('>'), 14, 30, false},
        {"k", Char('k'), 10, 30, false},
        {"P", Char('P'), 10, 30, false},
        {"<", Char('<'), 10, 30, false},
        {"b", Char('b'), 12, 33, false},
        {"s", Char('s'), 12, 27, false},
        {"4", Char('4'), 12, 27, false},
        {"x", Char('x'), 12, 30, true},
        {"Home", Ext(71), 12, 30, true},
        {"click Longer", ClickOn(1), 14, 30, false},
        {"click Shorter", ClickOn(2), 10, 30, false},
        {"click Bigger", ClickOn(3), 12, 33, false},
        {"click Smaller", ClickOn(4), 12, 27, false},
        {"click between rows", Click(40, 442), 12, 30, false},
    };
  };
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    SetUp();
    const int64_t t = ToExperiment() + kStepGap;
    Schedule(t, c.input);
    HeadlessStopAt(t + kStepGap);
    EXPECT_FALSE(RunTopic(TwoSlitTopic));
    EXPECT_EQ(ReadoutBefore(kWavelengthRow, t + kStepGap), c.wavelength);
    EXPECT_EQ(ReadoutBefore(kSpacingRow, t + kStepGap), c.spacing);
    EXPECT_EQ(TonesIn(100, t, t + kStepGap), c.click_low ? 1 : 0);
    EXPECT_FALSE(KeypadDigits);
  }
}

TEST_F(TwoSlitTest, QuitLeavesWithKeypadDigitsBackOn) {
  struct Case {
    const char* name;
    Input input;
  };
  const Case cases[] = {{"Q", Char('q')},
                        {"space", Char(' ')},
                        {"Escape", Char(kEsc)},
                        {"PgDn", Ext(81)},
                        {"click Quit", ClickOn(5)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    const int64_t t = ToExperiment() + kStepGap;
    Schedule(t, Char('.'));
    Schedule(t + kStepGap, c.input);
    HeadlessStopAt(t + 2 * kStepGap);
    ASSERT_TRUE(RunTopic(TwoSlitTopic));
    EXPECT_EQ(CmdKey, ' ');
    EXPECT_TRUE(KeypadDigits);
    EXPECT_EQ(ReadoutBefore(kWavelengthRow, t + 2 * kStepGap), 14);
  }
}

TEST_F(TwoSlitTest, EachVisitStartsFromTheStartValues) {
  const int64_t t = ToExperiment() + kStepGap;
  HeadlessKeysAt(t, ".");
  HeadlessKeysAt(t + kStepGap, "B");
  HeadlessKeysAt(t + 2 * kStepGap, "B");
  HeadlessKeysAt(t + 3 * kStepGap, "Q");
  // The second visit, scheduled now so that the first one can read its Quit.
  const int64_t again = t + 4 * kStepGap;
  for (int k = 1; k <= 5; ++k) HeadlessKeysAt(again + k * kPageGap, ".");
  HeadlessStopAt(again + 6 * kPageGap);
  ASSERT_TRUE(RunTopic(TwoSlitTopic));
  ASSERT_EQ(ReadoutBefore(kWavelengthRow, t + 3 * kStepGap), 14);
  ASSERT_EQ(ReadoutBefore(kSpacingRow, t + 3 * kStepGap), 37);
  EXPECT_FALSE(RunTopic(TwoSlitTopic));
  const int64_t shown = again + 5 * kPageGap, end = shown + kPageGap;
  EXPECT_EQ(PageIn(shown, end), 6);
  EXPECT_EQ(ReadoutBefore(kWavelengthRow, end), 12);
  EXPECT_EQ(ReadoutBefore(kSpacingRow, end), 30);
}

// ---- fringes ----

// Pixels of colour `colour` in the fringe column on rows y0..y1.
int CountInColumn(int colour, int y0, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = kFringeLeft; x <= kFringeRight; ++x) n += getpixel(x, y) == colour;
  return n;
}

// Centres (pixel offsets from the axis) of the runs of bright strips on one
// side, leaving out the central fringe.
std::vector<double> BrightFringes(int side, int max_offset) {
  std::vector<double> centres;
  int first = 0, last = 0;  // offsets of the current run of bright strips
  for (int off = 4; off <= max_offset + 4; off += 4) {
    const int y = kAxisY + side * off;
    const bool bright = off <= max_offset && CountInColumn(10, y - 1, y + 1) > 0;
    if (bright) {
      if (first == 0) first = off;
      last = off;
    } else if (first != 0) {
      if (first > 4) centres.push_back((first + last) / 2.0);  // from 4 on it is the centre's
      first = 0;
    }
  }
  return centres;
}

TEST_F(TwoSlitTest, BrightFringesLieAtMultiplesOfTheFringeSpacing) {
  struct Case {
    const char* keys;  // from the start values 12 and 30
    int wavelength, spacing;
  };
  const Case cases[] = {
      {"", 12, 30},
      {",,,", 6, 30},
      {",,,,", 5, 30},
      {"BBBB", 12, 45},
      {"SSS", 12, 22},
      {"....", 20, 30},
      {",,,,,BBBBBBBBBBB", 4, 80},                   // the densest pattern
      {"....................SSSSSSSSSSSS", 100, 6},  // the widest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("keys ") + c.keys);
    SetUp();
    const int64_t start = ToExperiment();
    const std::string keys = c.keys;
    const int64_t end = ScheduleKeys(keys, kStepGap, start);
    EXPECT_FALSE(RunTopic(TwoSlitTopic));
    ASSERT_EQ(ReadoutBefore(kWavelengthRow, end), c.wavelength);
    ASSERT_EQ(ReadoutBefore(kSpacingRow, end), c.spacing);

    // The central strip: the checker in colour 10, nothing else.
    const int strip = 3 * (kFringeRight - kFringeLeft + 1);
    const int green = CountInColumn(10, kAxisY - 1, kAxisY + 1);
    EXPECT_NEAR(green, strip / 2, 2);
    EXPECT_EQ(green + CountInColumn(0, kAxisY - 1, kAxisY + 1), strip);

    const double period = 407.0 * c.wavelength / c.spacing;
    if (period < 40) continue;  // strips 4 pixels apart cannot resolve each fringe
    const struct { int side, reach; } sides[] = {{-1, 268}, {+1, 479 - kAxisY - 1}};
    for (const auto& s : sides) {
      std::vector<double> found = BrightFringes(s.side, s.reach);
      // Fringes whose bright part lies wholly on the screen; one more may
      // show cut off at the edge.
      int expected = 0;
      while ((expected + 1) * period <= s.reach - 8) ++expected;
      ASSERT_GE(static_cast<int>(found.size()), expected) << "side " << s.side;
      ASSERT_LE(static_cast<int>(found.size()), expected + 1) << "side " << s.side;
      for (int m = 1; m <= expected; ++m)
        EXPECT_NEAR(found[m - 1], m * period, 2.5) << "side " << s.side << " fringe " << m;
    }
  }
}

}  // namespace
