// The contract every experiment of the lesson kit keeps, checked for each
// one registered: a random road of keys, clicks, holds and drags ends on
// the very screen that the shortest road of keys to the same values shows;
// every key of a control and its button give the same step; each control
// stops at both ends of its range with its tone; and leaving hands the next
// screen the keypad digits, the pointer's whole range, copy mode and the
// body text style. Entered each time as its menus leave things.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "menus/tree.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/graphics.h"
#include "platform/screen.h"
#include "tests/lessons/lesson_fixture.h"
#include "toolkit/experiment.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/text.h"

namespace {

using Screen = std::vector<uint8_t>;

Screen ScreenNow() { return Screen(ScreenPixels(), ScreenPixels() + kScreenWidth * kScreenHeight); }

int Differing(const Screen& a, const Screen& b) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

// The name gtest shows for an experiment.
std::string NameOf(const Experiment* e) {
  std::string name = e->id;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// One step of a road.
struct Step {
  enum Kind { kKey, kExtKey, kClick, kHold, kDrag } kind;
  int code = 0;        // the character, or the scan code
  int x = 0, y = 0;    // click, hold or drag start
  int x2 = 0, y2 = 0;  // drag end
  int ms = 0;          // hold length
};

constexpr int64_t kUp = 300;     // the experiment is drawn by then
constexpr int64_t kGap = 160;    // between steps (a limit's tone takes 40 ms)

// Puts the road on the timeline; returns the time after it.
int64_t Schedule(const std::vector<Step>& road) {
  int64_t t = kUp;
  for (const Step& s : road) {
    switch (s.kind) {
      case Step::kKey: HeadlessKeysAt(t, std::string(1, static_cast<char>(s.code))); break;
      case Step::kExtKey: HeadlessExtKeyAt(t, static_cast<uint8_t>(s.code)); break;
      case Step::kClick: HeadlessClickAt(t, 1, s.x, s.y); break;
      case Step::kHold:
        HeadlessHoldAt(t, 1, s.x, s.y, s.ms);
        t += s.ms;
        break;
      case Step::kDrag:
        HeadlessAt(t, [s] {
          QueuePointerMove(s.x, s.y);
          QueuePointerButton(1, true);
        });
        HeadlessAt(t + 40, [s] { QueuePointerMove((s.x + s.x2) / 2, (s.y + s.y2) / 2); });
        HeadlessAt(t + 80, [s] { QueuePointerMove(s.x2, s.y2); });
        HeadlessAt(t + 120, [] { QueuePointerButton(1, false); });
        t += 120;
        break;
    }
    t += kGap;
  }
  return t;
}

// What a run leaves: the screen, the values shown last, the tones heard.
struct RoadEnd {
  Screen screen;
  ExperimentState state;
  bool returned = false;
};

// Runs the experiment entered from its menus, with the road, then stops
// (or, with `quit`, presses Q and lets it return).
RoadEnd RunRoad(const Experiment& e, const std::vector<Step>& road, bool quit = false) {
  StartDisplay();
  EnterAsFromMenus(e.id);
  const int64_t end = Schedule(road);
  if (quit) HeadlessKeysAt(end, "Q");
  HeadlessStopAt(end + 400);
  RoadEnd r;
  try {
    RunExperiment(e);
    r.returned = true;
  } catch (const FrontEndStop&) {
  }
  r.screen = ScreenNow();
  r.state = LastExperimentState();
  return r;
}

// A key of the string as a step: a scan-code letter of a cursor key comes
// as that key (KeypadDigits is off in the experiment), the rest as typed.
Step KeyStep(char c) {
  static const std::map<char, int> kScan = {{'H', 72}, {'P', 80}, {'K', 75}, {'M', 77}};
  const auto it = kScan.find(c);
  if (it != kScan.end()) return {Step::kExtKey, it->second};
  return {Step::kKey, static_cast<uint8_t>(c)};
}

// The buttons of the experiment as drawn, by command.
std::map<int, HitBox> ButtonBoxes(const Experiment& e) {
  RunRoad(e, {});
  std::map<int, HitBox> boxes;
  int k = 1;
  for (int c = 0; c < e.control_count; ++c) {
    if (e.controls[c].up_label) boxes[2 * c] = Buttons[k++];
    if (e.controls[c].down_label) boxes[2 * c + 1] = Buttons[k++];
  }
  return boxes;
}

const char* KeysOf(const Control& c, int dir) { return dir == 0 ? c.up_keys : c.down_keys; }
bool HasKeys(const char* keys) { return keys != nullptr && *keys != '\0'; }
int Choices(const Control& c) { return c.choice_keys ? static_cast<int>(std::string(c.choice_keys).size()) : 0; }

// The fewest keys from the start to the values over all the controls at
// once, for an experiment whose values depend on one another (`adjust`).
std::vector<Step> ShortestJointRoad(const Experiment& e, const ExperimentState& target) {
  using Key = std::vector<long long>;
  const auto key = [&](const ExperimentState& s) {
    Key k;
    for (int c = 0; c < e.control_count; ++c) k.push_back(std::llround(s.values[c] * 1e9));
    return k;
  };
  std::map<Key, std::vector<char>> seen;
  std::queue<ExperimentState> open;
  const ExperimentState start = StartState(e);
  seen[key(start)] = {};
  open.push(start);
  while (!open.empty() && seen.count(key(target)) == 0 && seen.size() < 500000) {
    const ExperimentState v = open.front();
    open.pop();
    for (int c = 0; c < e.control_count; ++c) {
      const Control& control = e.controls[c];
      for (int m = 0; m < 2 + Choices(control); ++m) {
        ExperimentState s = v;
        char typed;
        if (m < 2) {
          if (!HasKeys(KeysOf(control, m))) continue;
          bool stopped = false;
          StepControl(e, s, 2 * c + m, &stopped);
          typed = KeysOf(control, m)[0];
        } else {
          ChooseControl(e, s, c, m - 2);
          typed = control.choice_keys[m - 2];
        }
        if (seen.count(key(s))) continue;
        std::vector<char> path = seen[key(v)];
        path.push_back(typed);
        seen[key(s)] = path;
        open.push(s);
      }
    }
  }
  std::vector<Step> road;
  const auto found = seen.find(key(target));
  EXPECT_NE(found, seen.end()) << "no road to the values";
  if (found != seen.end()) {
    for (char k : found->second) road.push_back(KeyStep(k));
  }
  return road;
}

// The fewest keys from the start to the values, one control at a time
// (controls are independent unless `adjust` ties them), found by search
// over the kit's own steps: up, down and each choice key.
std::vector<Step> ShortestRoad(const Experiment& e, const ExperimentState& target) {
  if (e.adjust) return ShortestJointRoad(e, target);
  std::vector<Step> road;
  for (int c = 0; c < e.control_count; ++c) {
    const Control& control = e.controls[c];
    const auto key = [](double v) { return std::llround(v * 1e9); };
    std::map<long long, std::vector<char>> seen;  // the keys to each value
    std::queue<double> open;
    seen[key(control.start)] = {};
    open.push(control.start);
    while (!open.empty() && seen.count(key(target.values[c])) == 0) {
      const double v = open.front();
      open.pop();
      const int moves = 2 + Choices(control);
      for (int m = 0; m < moves; ++m) {
        ExperimentState s;
        s.values[c] = v;
        char typed;
        if (m < 2) {
          if (!HasKeys(KeysOf(control, m))) continue;
          bool stopped = false;
          StepControl(e, s, 2 * c + m, &stopped);
          typed = KeysOf(control, m)[0];
        } else {
          ChooseControl(e, s, c, m - 2);
          typed = control.choice_keys[m - 2];
        }
        if (seen.count(key(s.values[c]))) continue;
        std::vector<char> path = seen[key(v)];
        path.push_back(typed);
        seen[key(s.values[c])] = path;
        open.push(s.values[c]);
      }
    }
    const auto found = seen.find(key(target.values[c]));
    EXPECT_NE(found, seen.end()) << "no road to " << target.values[c] << " for " << control.name;
    if (found == seen.end()) continue;
    for (char k : found->second) road.push_back(KeyStep(k));
  }
  return road;
}

// An experiment of the tests' own, with what no topic may have yet: a
// choice among four lamps by keys 1 to 4 or round by L, a glass that goes
// round by G, and a whole-number control on a multiplying step.
void DrawChoices(const double* v) {
  setfillstyle(SOLID_FILL, 9 + static_cast<int>(v[0]));
  bar(40, 100 + 20 * static_cast<int>(v[1]), 40 + static_cast<int>(v[2]), 200);
}
std::string DescribeChoices(const double* v) { return "Lamp " + std::to_string(static_cast<int>(v[0])); }
double Lamp(const double* v) { return v[0]; }
double Width(const double* v) { return v[2]; }
const Control kChoiceControls[] = {
    {.name = "lamp", .up_keys = "L", .down_keys = "", .up_label = "L Lamp", .down_label = nullptr,
     .min = 0, .max = 3, .start = 0, .up = {.offset = 1}, .down = {}, .wrap = true, .choice_keys = "1234"},
    {.name = "glass", .up_keys = "G", .down_keys = "", .up_label = "G Glass", .down_label = nullptr,
     .min = 0, .max = 1, .start = 0, .up = {.offset = 1}, .down = {}, .wrap = true},
    {.name = "width", .up_keys = ">M", .down_keys = "<K", .up_label = "> Wider", .down_label = "< Narrower",
     .min = 20, .max = 300, .start = 100, .up = {.factor = 1.1, .whole = true},
     .down = {.factor = 0.9, .offset = -1, .whole = true}},
};
const Readout kChoiceReadouts[] = {{"lamp", "", 0, Lamp}, {"w", "px", 0, Width}};
// The width never stands on 130 (it goes one on), and lamp 3 makes it at least 120.
void TieChoices(double* v, const double* before) {
  if (v[2] == 130) v[2] = before[2] < 130 ? 131 : 129;
  if (v[0] == 3 && v[2] < 120) v[2] = 120;
}
const Experiment kChoices = {
    .id = "kit/choices",
    .title = "Choices",
    .controls = kChoiceControls,
    .control_count = 3,
    .readouts = kChoiceReadouts,
    .readout_count = 2,
    .draw = DrawChoices,
    .describe = DescribeChoices,
    .scene = {60, 0, 438, 400},
    .adjust = TieChoices,
    .readout_x = 420,
};
[[maybe_unused]] const bool kChoicesRegistered = RegisterExperiment(kChoices);

class ExperimentContract : public ::testing::TestWithParam<const Experiment*> {};

TEST_P(ExperimentContract, RandomRoadsEndAsTheShortestRoad) {
  const Experiment& e = *GetParam();
  const std::map<int, HitBox> boxes = ButtonBoxes(e);
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<Step> road;
    for (int i = 0; i < 40; ++i) {
      const int c = uniform(0, e.control_count - 1);
      const int command = 2 * c + uniform(0, 1);
      const Control& control = e.controls[c];
      const auto box = boxes.find(command);
      const int what = uniform(0, 9);
      if (what == 4 && Choices(control) > 0) {
        road.push_back(KeyStep(control.choice_keys[uniform(0, Choices(control) - 1)]));
      } else if (!HasKeys(KeysOf(control, command % 2)) && box == boxes.end()) {
        continue;
      } else if (box != boxes.end() && (what >= 6 || !HasKeys(KeysOf(control, command % 2)))) {
        const HitBox& b = box->second;
        const int x = uniform(b.Left + 1, b.Right - 1), y = uniform(b.Top + 1, b.Bottom - 1);
        if (what == 9) {
          road.push_back({Step::kHold, 0, x, y, 0, 0, uniform(260, 700)});
        } else {
          road.push_back({Step::kClick, 0, x, y});
        }
      } else if (control.place != nullptr && what == 5) {
        const HitBox& z = control.drag_zone;
        // From where the value stands now is not known here: any point of the zone will do.
        const int x = uniform(z.Left, z.Right), y = uniform(z.Top, z.Bottom);
        const int x2 = uniform(z.Left, z.Right), y2 = uniform(z.Top, z.Bottom);
        road.push_back({Step::kDrag, 0, x, y, x2, y2});
      } else {
        const char* keys = command % 2 == 0 ? control.up_keys : control.down_keys;
        road.push_back(KeyStep(keys[uniform(0, static_cast<int>(std::string(keys).size()) - 1)]));
      }
    }
    const RoadEnd random = RunRoad(e, road);
    const RoadEnd direct = RunRoad(e, ShortestRoad(e, random.state));
    for (int c = 0; c < e.control_count; ++c) {
      EXPECT_DOUBLE_EQ(direct.state.values[c], random.state.values[c]) << e.controls[c].name;
    }
    EXPECT_EQ(Differing(random.screen, direct.screen), 0);
  }
}

TEST_P(ExperimentContract, EveryKeyAndTheButtonGiveTheSameStep) {
  const Experiment& e = *GetParam();
  const std::map<int, HitBox> boxes = ButtonBoxes(e);
  const Screen start = RunRoad(e, {}).screen;
  for (int command = 0; command < 2 * e.control_count; ++command) {
    const Control& control = e.controls[command / 2];
    const char* keys = command % 2 == 0 ? control.up_keys : control.down_keys;
    SCOPED_TRACE(std::string(control.name) + (command % 2 == 0 ? " up" : " down"));
    // A control steps up by a key at least; down may be left to going round.
    if (command % 2 == 0) {
      ASSERT_TRUE(HasKeys(keys)) << "a control without keys";
    }
    if (!HasKeys(keys)) continue;
    const RoadEnd first = RunRoad(e, {KeyStep(keys[0])});
    ExperimentState want = StartState(e);
    bool stopped = false;
    const bool moves = StepControl(e, want, command, &stopped);
    EXPECT_DOUBLE_EQ(first.state.values[command / 2], want.values[command / 2]);
    if (moves) {
      EXPECT_GT(Differing(first.screen, start), 0) << "a step that changes nothing shown";
    }
    for (const char* k = keys + 1; *k; ++k) {
      EXPECT_EQ(Differing(RunRoad(e, {KeyStep(*k)}).screen, first.screen), 0) << "key " << *k;
    }
    // Lower-case letters arrive as capitals.
    for (const char* k = keys; *k; ++k) {
      if (*k >= 'A' && *k <= 'Z' && std::string("HPKM").find(*k) == std::string::npos) {
        const Step lower{Step::kKey, *k - 'A' + 'a'};
        EXPECT_EQ(Differing(RunRoad(e, {lower}).screen, first.screen), 0) << "key " << char(*k - 'A' + 'a');
      }
    }
    const auto box = boxes.find(command);
    if (box != boxes.end()) {
      const HitBox& b = box->second;
      const std::pair<int, int> points[] = {
          {b.Left, b.Top}, {b.Right, b.Bottom}, {(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2}};
      for (auto [x, y] : points) {
        // The pointer's cell must lie in the box: its top-left pixel counts.
        const int cx = (x + 7) / 8 * 8, cy = (y + 7) / 8 * 8;
        if (cx > b.Right || cy > b.Bottom) continue;
        const std::vector<Step> click = {{Step::kClick, 0, cx, cy}};
        EXPECT_EQ(Differing(RunRoad(e, click).screen, first.screen), 0)
            << "a click at " << cx << ", " << cy;
      }
    }
  }
}

TEST_P(ExperimentContract, EachControlStopsAtBothEndsWithItsTone) {
  const Experiment& e = *GetParam();
  for (int c = 0; c < e.control_count; ++c) {
    const Control& control = e.controls[c];
    if (control.wrap) continue;  // it goes round instead (below)
    for (int dir = 0; dir < 2; ++dir) {
      SCOPED_TRACE(std::string(control.name) + (dir == 0 ? " up" : " down"));
      // The presses that reach the end, worked out with the kit's steps, and one more.
      ExperimentState s = StartState(e);
      int presses = 1;
      for (bool stopped = false; !stopped && presses < 2000; ++presses) StepControl(e, s, 2 * c + dir, &stopped);
      const double end = dir == 0 ? control.max : control.min;
      ASSERT_DOUBLE_EQ(s.values[c], end) << "the steps never reach the end";
      const char key = (dir == 0 ? control.up_keys : control.down_keys)[0];
      const RoadEnd run = RunRoad(e, std::vector<Step>(presses, KeyStep(key)));
      EXPECT_DOUBLE_EQ(run.state.values[c], end);
      // The tone of the end (Beep: 300 Hz) sounded.
      int tones = 0;
      for (const ToneChange& t : HeadlessTones()) tones += t.hz == 300;
      EXPECT_GE(tones, 1);
    }
  }
}

TEST_P(ExperimentContract, ChoiceKeysPickTheirValueAndWrappingControlsGoRound) {
  const Experiment& e = *GetParam();
  for (int c = 0; c < e.control_count; ++c) {
    const Control& control = e.controls[c];
    SCOPED_TRACE(control.name);
    for (int i = 0; i < Choices(control); ++i) {
      const RoadEnd run = RunRoad(e, {KeyStep(control.choice_keys[i])});
      EXPECT_DOUBLE_EQ(run.state.values[c], control.min + i) << "key " << control.choice_keys[i];
    }
    if (!control.wrap) continue;
    // Up from the start until past the end: the value comes round to the start.
    ExperimentState s = StartState(e);
    int presses = 0;
    do {
      bool stopped = false;
      StepControl(e, s, 2 * c, &stopped);
      EXPECT_FALSE(stopped);
      ++presses;
    } while (s.values[c] != control.start && presses < 100);
    ASSERT_LT(presses, 100) << "never comes round";
    const RoadEnd run = RunRoad(e, std::vector<Step>(presses, KeyStep(control.up_keys[0])));
    EXPECT_DOUBLE_EQ(run.state.values[c], control.start);
  }
}

TEST(ExperimentKit, AdjustRunsAfterEveryKindOfChange) {
  ExperimentState s = StartState(kChoices);  // lamp 0, glass 0, width 100
  bool stopped = false;
  // 100 -> 111 -> 123 -> 136: no 130 on the way; from 119 up: 119 * 1.1 = 131.
  s.values[2] = 119;
  EXPECT_TRUE(StepControl(kChoices, s, 4, &stopped));
  EXPECT_EQ(s.values[2], 131);
  s.values[2] = 145;  // 145 * 0.9 - 1 = 129.5 -> 130: goes one on, down
  EXPECT_TRUE(StepControl(kChoices, s, 5, &stopped));
  EXPECT_EQ(s.values[2], 129);
  s.values[2] = 100;
  EXPECT_TRUE(ChooseControl(kChoices, s, 0, 3));  // lamp 3 lifts the width
  EXPECT_EQ(s.values[2], 120);
  // On the screen too: the fourth lamp by its key, from the start.
  StartDisplay();
  HeadlessKeysAt(kUp, "4");
  HeadlessStopAt(kUp + 400);
  EXPECT_THROW(RunExperiment(kChoices), FrontEndStop);
  EXPECT_EQ(LastExperimentState().values[2], 120);
}

TEST_P(ExperimentContract, LeavingHandsTheMenuWhatItReliesOn) {
  const Experiment& e = *GetParam();
  StartDisplay();
  EnterAsFromMenus(e.id);
  const int level = PointerCursorLevel();
  HeadlessKeysAt(kUp, "Q");
  HeadlessStopAt(kUp + 2000);
  ASSERT_NO_THROW(RunExperiment(e)) << "Q must leave the experiment";
  EXPECT_EQ(CmdKey, ' ');
  EXPECT_TRUE(KeypadDigits);
  EXPECT_EQ(PointerCursorLevel(), level);
  int top = -5, bottom = -5;
  PointerRangeY(&top, &bottom);
  EXPECT_LE(top, 0);
  EXPECT_EQ(bottom, MaxY - 1);
  textsettingstype t;
  gettextsettings(&t);
  EXPECT_EQ(t.font, BodyFont);
  EXPECT_EQ(t.charsize, BodySize);
  // Copy mode: a line drawn twice stays.
  setcolor(4);
  line(10, 10, 30, 10);
  line(10, 10, 30, 10);
  EXPECT_EQ(getpixel(20, 10), 4);
  // And Escape leaves as Q does.
  StartDisplay();
  EnterAsFromMenus(e.id);
  HeadlessKeysAt(kUp, "\x1b");
  HeadlessStopAt(kUp + 2000);
  EXPECT_NO_THROW(RunExperiment(e)) << "Escape must leave the experiment";
}

INSTANTIATE_TEST_SUITE_P(Kit, ExperimentContract, ::testing::ValuesIn(Experiments()),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
