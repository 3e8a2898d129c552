// Refraction topic, driven in-process on the headless front end: the page
// machine, the Snell's law experiment's steps, limits and readout, the rays
// on the screen, the sweep's passes and the quartz question.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "lessons/ray/ray.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "platform/screen.h"
#include "tests/lessons/lesson_fixture.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/text.h"

namespace {

constexpr uint8_t kEsc = 27;
constexpr uint8_t kScanDown = 80, kScanLeft = 75, kScanEnd = 79, kScanPgDn = 81, kScanUp = 72;
constexpr int64_t kGap = 10;               // between experiment inputs
constexpr int64_t kSweepPass = 74 * 32;    // one pass of the sweep, pauses only
constexpr int64_t kFar = 200000;           // stops a run that never returns
constexpr int kReadout1 = 58, kReadout2 = 88;  // rows of the experiment's readout
const std::string kTheta = "\xE9";

// A text drawn character by character, the bold second copies dropped;
// raised and lowered characters belong to the line they stand in.
struct TextRun {
  int64_t t;
  int x, y, font, size, color;
  std::string text;
};

std::vector<TextRun> Runs() {
  std::vector<TextRun> runs;
  const TextRecord* last = nullptr;
  for (const TextRecord& r : HeadlessTexts()) {
    if (last && r.text == last->text && r.y == last->y && r.x == last->x + 1) {
      last = &r;
      continue;
    }
    TextRun* cur = runs.empty() ? nullptr : &runs.back();
    // Bold text comes one character at a time; a longer text stands alone.
    const bool same = cur && last && r.text.size() == 1 && last->text.size() == 1 &&
                      r.font == cur->font && r.size == cur->size &&
                      r.color == cur->color && r.x > last->x && std::abs(r.y - cur->y) <= 6;
    if (same) {
      cur->text += r.text;
    } else {
      runs.push_back({r.t, r.x, r.y, r.font, r.size, r.color, r.text});
    }
    last = &r;
  }
  return runs;
}

// The pages in the order they were shown, by a text that only each shows.
std::vector<std::string> PagesShown() {
  std::vector<std::string> pages;
  for (const TextRun& r : Runs()) {
    if (r.text == "Snell's  Law" && r.font == 3) pages.push_back("intro");
    if (r.text == "Snell's  Law Experiment" && r.font == 3) pages.push_back("experiment");
    if (r.text.rfind("Snell's Law is:", 0) == 0) pages.push_back("sweep");
    if (r.text.rfind("CRITICAL ANGLE:", 0) == 0) pages.push_back("example");
    if (r.text == "QUIZ") pages.push_back("quiz");
  }
  return pages;
}

// Virtual time from the sweep page's text to its navigation bar.
std::vector<int64_t> SweepDurations() {
  std::vector<int64_t> d;
  int64_t start = -1;
  for (const TextRun& r : Runs()) {
    if (r.text.rfind("Snell's Law is:", 0) == 0) start = r.t;
    if (r.text == "< GO BACK" && start >= 0) {
      d.push_back(r.t - start);
      start = -1;
    }
  }
  return d;
}

// Each readout line drawn in a row, in order.
std::vector<std::string> Readouts(int row) {
  std::vector<std::string> lines;
  for (const TextRun& r : Runs()) {
    if (r.y == row && r.font == 2 && r.text.rfind(kTheta, 0) == 0) lines.push_back(r.text);
  }
  return lines;
}

// The number after `label` in a readout line.
double Field(const std::string& line, const std::string& label) {
  const size_t at = line.find(label);
  return at == std::string::npos ? -1 : std::stod(line.substr(at + label.size()));
}
std::vector<double> Fields(int row, const std::string& label) {
  std::vector<double> v;
  for (const std::string& line : Readouts(row)) v.push_back(Field(line, label));
  return v;
}

// Times at which Chime began (244 Hz followed by 144 Hz).
std::vector<int64_t> Chimes() {
  std::vector<int64_t> at;
  const auto& tones = HeadlessTones();
  for (size_t i = 0; i + 1 < tones.size(); ++i) {
    if (tones[i].hz == 244 && tones[i + 1].hz == 144) at.push_back(tones[i].t);
  }
  return at;
}

// A pixel of `colour` within `reach` of (x, y).
bool ColourNear(int x, int y, int colour, int reach = 1) {
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (getpixel(x + dx, y + dy) == colour) return true;
    }
  }
  return false;
}

class Refraction : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }

  void Start(uint32_t seed = 1) {
    HeadlessOptions options;
    options.seed = seed;
    StartDisplay(options);
    EnterAsFromMenus("ray/basic/refraction");
    CmdKey = ' ';
  }

  // Runs the topic; true when it returned, false when the timeline ran out.
  static bool RunTopic(int64_t stop_at = 60000) {
    HeadlessStopAt(stop_at);
    return ::RunTopic(RefractionTopic);
  }

  // Schedules inputs from `t` on, `gap` apart; returns the time after the last.
  static int64_t Inputs(int64_t t, const std::vector<Input>& inputs, int64_t gap = kGap) {
    return ScheduleInputs(t, inputs, gap);
  }

  // From the introduction into the experiment, which is up from kExperimentUp on.
  static constexpr int64_t kExperimentUp = 200;
  static int64_t ToExperiment() {
    Schedule(100, Char(' '));
    return kExperimentUp;
  }
};

// ------------------------------------------------------------- page moves

TEST_F(Refraction, PagesFollowTheCommandsOfEachPage) {
  struct Step {
    int64_t after;  // ms after the previous step
    Input in;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> pages;
    bool returns;
  };
  const int64_t kFirstSweep = 3 * kSweepPass + 300, kLaterSweep = kSweepPass + 300;
  const Case cases[] = {
      {"escape on the introduction", {{100, Char(kEsc)}}, {"intro"}, true},
      {"escape in the experiment moves on",
       {{100, Char(' ')}, {100, Char(kEsc)}, {kFirstSweep, Char(kEsc)}},
       {"intro", "experiment", "sweep"},
       true},
      {"Q, X, Up and the Quit button end the experiment",
       {{100, Char(' ')},
        {100, Char('q')},
        {kFirstSweep, Char(',')},
        {200, Char('X')},
        {kLaterSweep, Char('<')},
        {200, Ext(kScanUp)},
        {kLaterSweep, Char('<')},
        {200, Click(624, 288)},
        {kLaterSweep, Char('Q')}},
       {"intro", "experiment", "sweep", "experiment", "sweep", "experiment", "sweep",
        "experiment", "sweep"},
       true},
      {"back and ahead between sweep, example and quiz",
       {{100, Char(' ')},
        {100, Char('Q')},
        {kFirstSweep, Char(' ')},
        {200, Char('<')},
        {kLaterSweep, Char('>')},
        {200, Char('>')},
        {200, Char(kEsc)}},
       {"intro", "experiment", "sweep", "example", "sweep", "example", "quiz"},
       true},
      {"2 on the sweep leaves", {{100, Char(' ')}, {100, Char('Q')}, {kFirstSweep, Char('2')}},
       {"intro", "experiment", "sweep"}, true},
      {"escape on the example",
       {{100, Char(' ')}, {100, Char('Q')}, {kFirstSweep, Char('>')}, {200, Char(kEsc)}},
       {"intro", "experiment", "sweep", "example"}, true},
      {"keys that are no command on the introduction",
       {{100, Char('B')}, {100, Char('X')}, {100, Char('+')}},
       {"intro"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    int64_t t = 0;
    for (const Step& s : c.steps) {
      t += s.after;
      Schedule(t, s.in);
    }
    EXPECT_EQ(RunTopic(t + 5000), c.returns);
    EXPECT_EQ(PagesShown(), c.pages);
    if (c.returns) {
      EXPECT_EQ(CmdKey, ' ');
    }
  }
}

TEST_F(Refraction, ValuesLastForTheRunAndStartOverWithTheNextRun) {
  int64_t t = ToExperiment();
  t = Inputs(t, {Char('B'), Char('B'), Char('-')});
  Schedule(t + 100, Char('Q'));
  t += 100 + 3 * kSweepPass + 300;
  Schedule(t, Char('<'));  // back to the experiment
  Schedule(t + 300, Char('Q'));
  t += 300 + kSweepPass + 300;
  Schedule(t, Char(kEsc));
  ASSERT_TRUE(RunTopic(kFar));
  // Entry, three changes, and the second entry shows the values left there.
  EXPECT_EQ(Fields(kReadout1, "1 ="), (std::vector<double>{45, 46, 47, 47, 47}));
  EXPECT_EQ(Readouts(kReadout2).back(), Readouts(kReadout2)[3]);

  // A new run of the lesson starts from the initial values again.
  const size_t before = Readouts(kReadout1).size();
  const int64_t now = HeadlessNow();
  Schedule(now + 100, Char(' '));
  Schedule(now + 200, Char('Q'));
  const int64_t sweep = now + 200;
  Schedule(sweep + 3 * kSweepPass + 300, Char(kEsc));
  ASSERT_TRUE(RunTopic(kFar));
  // The sweep animates three passes again.
  const auto d = SweepDurations();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_GE(d[2], 3 * kSweepPass);
  const auto one = Readouts(kReadout1), two = Readouts(kReadout2);
  ASSERT_EQ(one.size(), before + 1);
  EXPECT_EQ(one.back(), kTheta + "1 =  45  n1 = 1.00   ");
  EXPECT_EQ(two.back(), kTheta + "2 =  28  n2 = 1.50   ");
}

// -------------------------------------------------------- the experiment

TEST_F(Refraction, StepsAndLimitsOfTheExperiment) {
  struct Case {
    const char* name;
    std::vector<Input> before;  // to reach the start value; not checked
    std::vector<Input> presses;
    int row;
    const char* label;
    std::vector<double> shown;  // readout after each press that changed a value
    int chimes;                 // in `presses`
    bool chime_last;            // the last press sounded it
  };
  std::vector<double> bigger = {46, 47, 48, 49};
  for (int a = 50; a <= 90; a += 2) bigger.push_back(a);
  std::vector<double> smaller, from_zero;
  for (int a = 44; a >= 0; --a) smaller.push_back(a);
  for (int a = 1; a <= 50; ++a) from_zero.push_back(a);
  from_zero.push_back(52);
  const Case cases[] = {
      {"B from 45 to 90, then the limit", {}, Repeat('B', 26), kReadout1, "1 =", bigger, 1, true},
      {"S from 45 to 0, then the limit", {}, Repeat('S', 46), kReadout1, "1 =", smaller, 1, true},
      {"B from 0 counts one by one to 50", Repeat('S', 45), Repeat('B', 51), kReadout1, "1 =",
       from_zero, 0, false},
      {"- from 1.50 clamps at 1.00", {}, Repeat('-', 9), kReadout2, "n2 =",
       {1.42, 1.35, 1.29, 1.22, 1.16, 1.10, 1.05, 1.00}, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    int64_t t = Inputs(ToExperiment(), c.before);
    const int64_t first = t + 200;
    t = Inputs(first, c.presses, 200);
    const int64_t last = t - 200;
    EXPECT_FALSE(RunTopic(t + 500));

    // What the presses showed, not the entry or the way to the start value.
    std::vector<double> shown;
    for (const TextRun& r : Runs()) {
      if (r.t >= first && r.y == c.row && r.text.rfind(kTheta, 0) == 0) {
        shown.push_back(Field(r.text, c.label));
      }
    }
    EXPECT_EQ(shown, c.shown);
    int chimes = 0, last_chime = 0;
    for (int64_t at : Chimes()) {
      if (at >= first) ++chimes;
      if (at >= last) ++last_chime;
    }
    EXPECT_EQ(chimes, c.chimes);
    EXPECT_EQ(last_chime, c.chime_last ? 1 : 0);
  }
}

TEST_F(Refraction, PlusReachesTenAndFillsItsField) {
  const int64_t t = Inputs(ToExperiment(), Repeat('+', 40), 200);
  EXPECT_FALSE(RunTopic(t + 500));
  const auto lines = Readouts(kReadout2);
  ASSERT_EQ(lines.size(), 40u);  // entry and 39 changes; the 40th press changes nothing
  EXPECT_NE(lines[38].find("n2 = 9.58"), std::string::npos) << lines[38];
  EXPECT_NE(lines[39].find("n2 =10.00   "), std::string::npos) << lines[39];
  ASSERT_EQ(Chimes().size(), 2u);
  EXPECT_GT(Chimes()[0], 200 + 37 * 200);
}

TEST_F(Refraction, EveryKeyAndButtonOfAControl) {
  // Buttons, top to bottom: Bigger, Smaller, n2 Bigger, n2 Smaller.
  struct Case {
    Input in;
    int angle;
    int refracted;
  };
  const Case cases[] = {
      {Char('B'), 46, 29},        {Char('b'), 46, 29},        {Char('1'), 46, 29},
      {Ext(kScanEnd), 46, 29},    {Click(624, 120), 46, 29},  {Char('S'), 44, 28},
      {Char('s'), 44, 28},        {Char('2'), 44, 28},        {Ext(kScanDown), 44, 28},
      {Click(624, 160), 44, 28},  {Char('+'), 45, 27},        {Char('='), 45, 27},
      {Char('3'), 45, 27},        {Ext(kScanPgDn), 45, 27},   {Click(624, 200), 45, 27},
      {Char('-'), 45, 30},        {Char('_'), 45, 30},        {Char('4'), 45, 30},
      {Ext(kScanLeft), 45, 30},   {Click(624, 240), 45, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case of angle " << c.angle << ", code " << c.in.code
                                    << ", click y " << c.in.y);
    Start();
    const int64_t t = Inputs(ToExperiment(), {c.in});
    EXPECT_FALSE(RunTopic(t + 300));
    EXPECT_EQ(Fields(kReadout1, "1 ="), (std::vector<double>{45, double(c.angle)}));
    EXPECT_EQ(Fields(kReadout2, "2 =").back(), c.refracted);
    EXPECT_EQ(PagesShown(), (std::vector<std::string>{"intro", "experiment"}));
  }
}

TEST_F(Refraction, ClicksOutsideTheButtonsAndWithoutAPointerDoNothing) {
  // Between two buttons, left of them, and in the readout.
  int64_t t = Inputs(ToExperiment(), {Click(624, 144), Click(200, 120), Click(624, 64)});
  EXPECT_FALSE(RunTopic(t + 300));
  EXPECT_EQ(Readouts(kReadout1).size(), 1u);
  EXPECT_EQ(PagesShown(), (std::vector<std::string>{"intro", "experiment"}));

  HeadlessOptions options;
  options.pointer = false;
  StartDisplay(options);
  t = Inputs(ToExperiment(), {Click(624, 120), Click(624, 288)});
  EXPECT_FALSE(RunTopic(t + 300));
  EXPECT_EQ(Readouts(kReadout1).size(), 1u);
  EXPECT_EQ(PagesShown(), (std::vector<std::string>{"intro", "experiment"}));
}

TEST_F(Refraction, ReadoutAtTheStartOfARun) {
  EXPECT_FALSE(RunTopic(ToExperiment() + 100));
  EXPECT_EQ(Readouts(kReadout1), std::vector<std::string>{kTheta + "1 =  45  n1 = 1.00   "});
  EXPECT_EQ(Readouts(kReadout2), std::vector<std::string>{kTheta + "2 =  28  n2 = 1.50   "});
}

TEST_F(Refraction, EqualIndicesKeepTheRayStraightUpToTheBoundary) {
  // n2 down to 1.00, then theta 1 up to 90.
  std::vector<Input> inputs = Repeat('-', 8);
  for (const Input& in : Repeat('B', 25)) inputs.push_back(in);
  // Presses wait out the chime: keys piling up meanwhile would be dropped.
  const int64_t gap = 150;
  const int64_t t = Inputs(ToExperiment(), inputs, gap);
  std::vector<int> straight_line, boundary_before, boundary_at_90;
  // At 45 degrees with n2 = 1.00 the refracted ray continues the incident one.
  HeadlessAt(kExperimentUp + 8 * gap - 10, [&] {
    for (int d : {60, 120, 180}) {
      straight_line.push_back(ColourNear(301 + d, 269 + d, 13) || ColourNear(301 + d, 269 + d, 15));
    }
    boundary_before.push_back(getpixel(450, 269));
  });
  HeadlessAt(t + 50, [&] { boundary_at_90.push_back(getpixel(450, 269)); });
  EXPECT_FALSE(RunTopic(t + 100));

  const auto one = Fields(kReadout1, "1 ="), two = Fields(kReadout2, "2 =");
  ASSERT_EQ(one.size(), two.size());
  ASSERT_GT(one.size(), 9u);
  for (size_t i = 8; i < one.size(); ++i) EXPECT_EQ(two[i], one[i]) << "readout " << i;
  EXPECT_EQ(one.back(), 90);
  EXPECT_EQ(two.back(), 90);
  EXPECT_EQ(straight_line, (std::vector<int>{1, 1, 1}));
  // The boundary line is black, and stays black under the grazing ray.
  EXPECT_EQ(boundary_before, std::vector<int>{15});
  EXPECT_EQ(boundary_at_90, std::vector<int>{15});
}

TEST_F(Refraction, InitialRaysOfTheIntroductionAndTheExperiment) {
  struct Point {
    int x, y;
    bool on;
  };
  // Introduction: incident (206, 176) to (319, 289), refracted toward (469, 570),
  // normal from (319, 183) down.
  const Point intro[] = {{206, 176, true},  {262, 232, true},  {203, 173, false},
                         {375, 394, true},  {427, 397, false}, {319, 186, true},
                         {319, 180, false}, {319, 440, true}};
  // Experiment: incident (88, 56) to (301, 269), refracted toward (443, 534),
  // normal from (301, 119) to (301, 420).
  const Point experiment[] = {{88, 56, true},   {194, 162, true},  {84, 52, false},
                              {372, 402, true}, {301, 125, true},  {301, 114, false},
                              {301, 415, true}, {301, 426, false}};
  std::vector<bool> in_intro, in_experiment;
  HeadlessAt(60, [&] {
    for (const Point& p : intro) in_intro.push_back(ColourNear(p.x, p.y, 15, 1));
  });
  HeadlessAt(ToExperiment() + 100, [&] {
    for (const Point& p : experiment) {
      // XOR over the green material shows 15 ^ 2.
      in_experiment.push_back(ColourNear(p.x, p.y, 15, 1) || ColourNear(p.x, p.y, 13, 1));
    }
  });
  EXPECT_FALSE(RunTopic(kExperimentUp + 200));
  ASSERT_EQ(in_intro.size(), std::size(intro));
  ASSERT_EQ(in_experiment.size(), std::size(experiment));
  for (size_t i = 0; i < std::size(intro); ++i) {
    EXPECT_EQ(in_intro[i], intro[i].on) << "introduction " << intro[i].x << "," << intro[i].y;
  }
  for (size_t i = 0; i < std::size(experiment); ++i) {
    EXPECT_EQ(in_experiment[i], experiment[i].on)
        << "experiment " << experiment[i].x << "," << experiment[i].y;
  }
}

TEST_F(Refraction, RedrawingTwiceRestoresTheScreen) {
  // S then B brings the same values back: the screen must be as it was.
  std::vector<uint8_t> first, again;
  const int64_t start = ToExperiment();
  auto grab = [](std::vector<uint8_t>& into) {
    return [&into] { into.assign(ScreenPixels(), ScreenPixels() + kScreenWidth * kScreenHeight); };
  };
  HeadlessAt(start - 10, grab(first));
  std::vector<uint8_t> changed;
  HeadlessAt(start + 25, grab(changed));
  const int64_t t = Inputs(start, {Char('S'), Char('B')}, 50);
  HeadlessAt(t + 10, grab(again));
  EXPECT_FALSE(RunTopic(t + 50));
  ASSERT_FALSE(first.empty());
  EXPECT_FALSE(changed == first);
  EXPECT_TRUE(again == first);
}

// --------------------------------------------------------------- the sweep

TEST_F(Refraction, SweepRunsThreePassesFirstAndOneLater) {
  struct Case {
    const char* name;
    std::function<void(int64_t sweep)> during;  // schedules input during the first pass
    int passes;
  };
  const Case cases[] = {
      {"undisturbed", [](int64_t) {}, 3},
      {"a key during the first pass", [](int64_t s) { Schedule(s + 1000, Char('X')); }, 1},
      // A click or a tap counts as a key does, though its button is up again
      // at the end of the pass; one from before the sweep does not.
      {"a click during the first pass", [](int64_t s) { Schedule(s + 1000, Click(10, 10)); }, 1},
      {"a click during the first pass, its button up long before its end",
       [](int64_t s) { Schedule(s + 100, Click(600, 20)); }, 1},
      {"a click just before the sweep", [](int64_t s) { Schedule(s - 50, Click(10, 10)); }, 3},
      {"a button held at the end of the first pass",
       [](int64_t s) {
         HeadlessAt(s + 2000, [] {
           QueuePointerMove(10, 10);
           QueuePointerButton(1, true);
         });
         HeadlessAt(s + kSweepPass + 500, [] { QueuePointerButton(1, false); });
       },
       1},
  };
  std::vector<uint8_t> reference;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    Schedule(100, Char(' '));
    Schedule(200, Char('Q'));
    c.during(200);
    const int64_t bar = 200 + c.passes * kSweepPass + 300;
    std::vector<uint8_t> picture;
    HeadlessAt(bar, [&] {
      picture.assign(ScreenPixels(), ScreenPixels() + kScreenWidth * kScreenHeight);
    });
    // Ahead to the example, back to the sweep, which now runs one pass.
    Schedule(bar + 10, Char(' '));
    Schedule(bar + 200, Char('<'));
    const int64_t end = bar + 200 + kSweepPass + 300;
    Schedule(end, Char(kEsc));
    ASSERT_TRUE(RunTopic(end + 1000));

    const auto d = SweepDurations();
    ASSERT_EQ(d.size(), 2u);
    // Each pass is 74 pauses of 32 ms; polls and the bar's delay add a little.
    EXPECT_GE(d[0], c.passes * kSweepPass + 16);
    EXPECT_LT(d[0], c.passes * kSweepPass + 120);
    EXPECT_GE(d[1], kSweepPass + 16);
    EXPECT_LT(d[1], kSweepPass + 120);
    EXPECT_EQ(PagesShown(), (std::vector<std::string>{"intro", "experiment", "sweep", "example", "sweep"}));

    // The final picture is the same however many passes ran.
    ASSERT_FALSE(picture.empty());
    if (reference.empty()) {
      reference = picture;
      // The grazing ray along the surface and the refracted ray at the critical
      // angle (the surface at 331: the text above has one pixel more, below n1).
      EXPECT_EQ(picture[331 * kScreenWidth + 260], 15);
      EXPECT_EQ(picture[366 * kScreenWidth + 359], 15);
      EXPECT_NE(picture[331 * kScreenWidth + 220], 15);
    } else {
      EXPECT_TRUE(picture == reference);
    }
  }
}

// ------------------------------------------------------------------- quiz

// Where the quiz put "43 degrees": its letter, from the rows of the answers.
char LetterOfRightAnswer() {
  for (const TextRun& r : Runs()) {
    if (r.text == "43 degrees" && r.x == 48) return static_cast<char>('A' + (r.y - 71) / 38);
  }
  return '?';
}

TEST_F(Refraction, QuizRightAndWrong) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right answer" : "wrong answer");
    Start(7);
    Schedule(100, Char(' '));
    Schedule(200, Char('Q'));
    const int64_t sweep_end = 200 + 3 * kSweepPass + 300;
    Schedule(sweep_end, Char(' '));
    Schedule(sweep_end + 200, Char(' '));
    const int64_t quiz = sweep_end + 400;
    char chosen = '?', correct = '?';
    HeadlessAt(quiz, [&] {
      correct = LetterOfRightAnswer();
      chosen = right ? correct : static_cast<char>(correct == 'A' ? 'B' : 'A');
      QueueKey(static_cast<uint8_t>(chosen));
    });
    int frame_at_correct = -1;
    const int64_t after = quiz + 4000;
    HeadlessAt(after, [&] {
      const int top = 71 + (correct - 'A') * 38;
      frame_at_correct = getpixel(300, top);
    });
    Schedule(after + 10, Char('<'));  // back to the example
    Schedule(after + 300, Char('>'));  // and the question again
    Schedule(after + 600, Char(kEsc));
    ASSERT_TRUE(RunTopic(after + 2000));
    ASSERT_NE(correct, '?');

    EXPECT_EQ(PagesShown(),
              (std::vector<std::string>{"intro", "experiment", "sweep", "example", "quiz",
                                        "example", "quiz"}));
    int64_t wrong_at = -1, formula_at = -1;
    bool banner = false;
    for (const TextRun& r : Runs()) {
      if (r.text == "W R O N G") {
        wrong_at = r.t;
        EXPECT_EQ(r.font, 1);
        EXPECT_EQ(r.color, 4);
      }
      if (r.text.rfind("critical angle = sin-1( 1.0*sin(90)/1.46 ) = 43o.", 0) == 0) formula_at = r.t;
      if (r.text == "RIGHT !") banner = true;
    }
    EXPECT_EQ(banner, right);
    EXPECT_EQ(frame_at_correct, FrameColor);
    if (right) {
      EXPECT_EQ(wrong_at, -1);
      EXPECT_EQ(formula_at, -1);
      EXPECT_TRUE(Chimes().empty());
    } else {
      ASSERT_GE(wrong_at, 0);
      ASSERT_EQ(Chimes().size(), 1u);
      EXPECT_GE(Chimes()[0], wrong_at);
      // Chime (130 ms), then the 1033 ms hold, then the explanation.
      EXPECT_EQ(formula_at - Chimes()[0], 130 + 1033);
    }
  }
}

}  // namespace
