// Screens that stay whole. For every experiment, a random road of keys,
// clicks and holds ends on the very screen that the shortest road to the
// same state shows; and one small fixture for each drawing fault mended: the
// concave mirror's erase, the Snell rays on the boundary and the normal, the
// eye labels' centring, the two-slit waves' band, the worked example, labels
// inside their frames and the approximately-equal sign.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <queue>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "lessons/ray/ray.h"
#include "lessons/vision/vision.h"
#include "lessons/wave/wave.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "platform/screen.h"
#include "tests/lessons/lesson_fixture.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/menus.h"
#include "toolkit/navigation.h"
#include "toolkit/text.h"

namespace {

using Screen = std::vector<uint8_t>;

constexpr uint8_t kScanUp = 72, kScanDown = 80, kScanLeft = 75, kScanRight = 77,
                  kScanHome = 71, kScanEnd = 79, kScanPgDn = 81;

Screen ScreenNow() { return Screen(ScreenPixels(), ScreenPixels() + kScreenWidth * kScreenHeight); }

// How two screens differ, for a failure message ("" when they are equal).
std::string Differences(const Screen& a, const Screen& b) {
  int n = 0, fx = -1, fy = -1;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (a[y * kScreenWidth + x] != b[y * kScreenWidth + x] && n++ == 0) {
        fx = x;
        fy = y;
      }
  if (n == 0) return "";
  return std::to_string(n) + " pixels differ, the first at (" + std::to_string(fx) + ", " +
         std::to_string(fy) + "): " + std::to_string(a[fy * kScreenWidth + fx]) + " against " +
         std::to_string(b[fy * kScreenWidth + fx]);
}

int Count(int colour, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += getpixel(x, y) == colour;
  return n;
}

// The pixels of a rectangle, row by row.
Screen Area(int x0, int y0, int x1, int y1) {
  Screen out;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) out.push_back(static_cast<uint8_t>(getpixel(x, y)));
  return out;
}

// ---- roads ----

// One step of a road: a character, an extended key, a click or a hold, or a
// pause. `after` is how long the road waits after the step.
struct Step {
  enum Kind { kChar, kExt, kClick, kHold, kWait } kind;
  int code = 0;
  int x = 0, y = 0;
  int64_t ms = 0;  // hold length, or pause
  int64_t after = 0;
};
Step Key(char c, int64_t after) { return {Step::kChar, static_cast<uint8_t>(c), 0, 0, 0, after}; }
Step ExtKey(int scan, int64_t after) { return {Step::kExt, scan, 0, 0, 0, after}; }
Step ClickAt(int x, int y, int64_t after) { return {Step::kClick, 1, x, y, 0, after}; }
Step HoldOn(int x, int y, int64_t ms, int64_t after) { return {Step::kHold, 1, x, y, ms, after}; }
Step Pause(int64_t ms) { return {Step::kWait, 0, 0, 0, ms, 0}; }

// Puts the road on the timeline from t; returns the time after it.
int64_t ScheduleRoad(int64_t t, const std::vector<Step>& road) {
  for (const Step& s : road) {
    switch (s.kind) {
      case Step::kChar: HeadlessKeysAt(t, std::string(1, static_cast<char>(s.code))); break;
      case Step::kExt: HeadlessExtKeyAt(t, static_cast<uint8_t>(s.code)); break;
      case Step::kClick: HeadlessClickAt(t, s.code, s.x, s.y); break;
      case Step::kHold: HeadlessHoldAt(t, s.code, s.x, s.y, s.ms); break;
      case Step::kWait: break;
    }
    t += s.ms + s.after;
  }
  return t;
}

// The shortest sequence of moves (indices into `moves`) from `start` to a
// value whose key equals `target`'s; with `nonempty`, at least one move.
// Values are compared by key, so that floating values reached in another
// order (equal but for the last bits) count as the same.
template <typename V, typename KeyOf>
std::vector<int> ShortestMoves(V start, V target, const std::vector<std::function<V(V)>>& moves,
                               KeyOf key, bool nonempty) {
  if (!nonempty && key(start) == key(target)) return {};
  std::map<decltype(key(start)), std::vector<int>> seen;
  std::queue<std::pair<V, std::vector<int>>> open;
  open.push({start, {}});
  while (!open.empty()) {
    auto [v, path] = open.front();
    open.pop();
    for (size_t m = 0; m < moves.size(); ++m) {
      V next = moves[m](v);
      std::vector<int> longer = path;
      longer.push_back(static_cast<int>(m));
      if (key(next) == key(target)) return longer;
      if (seen.emplace(key(next), longer).second) open.push({next, longer});
    }
  }
  ADD_FAILURE() << "no road to the state";
  return {};
}

long long Key9(double v) { return std::llround(v * 1e9); }
int KeyInt(int v) { return v; }

// A random pick from a list.
template <typename T>
const T& Pick(std::mt19937& rng, const std::vector<T>& from) {
  return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
}
int Uniform(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// A key that gives a command: a character, or an extended key (code above 255).
struct CommandKey {
  int code;
  bool ext;
};
Step KeyStep(const CommandKey& k, int64_t after) {
  return k.ext ? ExtKey(k.code, after) : Key(static_cast<char>(k.code), after);
}

constexpr uint32_t kSeeds[] = {1, 2, 3, 4};

// ======================================================= Snell's law experiment

constexpr int64_t kSnellUp = 200;  // the experiment is drawn by then
constexpr int kY0 = 269, kX0 = 301;

void StartSnell() {
  StartDisplay();
  EnterAsFromMenus("ray/basic/refraction");
  CmdKey = ' ';
  HeadlessKeysAt(100, " ");
}

// The screen after the road, started in the experiment.
Screen SnellScreen(const std::vector<Step>& road) {
  StartSnell();
  HeadlessStopAt(ScheduleRoad(kSnellUp, road) + 300);
  EXPECT_FALSE(RunTopic(RefractionTopic));
  return ScreenNow();
}

HitBox SnellButtonBoxes[6];
void ProbeSnellButtons() {
  StartSnell();
  HeadlessStopAt(kSnellUp);
  RunTopic(RefractionTopic);
  for (int k = 1; k <= 5; ++k) SnellButtonBoxes[k] = Buttons[k];
}

struct SnellState {
  int angle = 45;
  double index = 1.5;
};
int SnellAngle(int a, int cmd) { return cmd == 1 ? std::min(90, static_cast<int>(std::lround(a * 1.01 + 1))) : std::max(0, a - 1); }
double SnellIndex(double n, int cmd) { return cmd == 3 ? std::min(10.0, n * 1.05) : std::max(1.0, n * 0.95); }
void ApplySnell(SnellState& s, int cmd) {
  if (cmd <= 2) s.angle = SnellAngle(s.angle, cmd);
  else s.index = SnellIndex(s.index, cmd);
}

const std::vector<CommandKey> kSnellKeys[5] = {
    {},
    {{'B', false}, {'b', false}, {'1', false}, {kScanEnd, true}},
    {{'S', false}, {'s', false}, {'2', false}, {kScanDown, true}},
    {{'+', false}, {'=', false}, {'3', false}, {kScanPgDn, true}},
    {{'-', false}, {'_', false}, {'4', false}, {kScanLeft, true}},
};

constexpr int kReadout1 = 58, kReadout2 = 88;  // rows of the readout lines

// The readout line last drawn in `row` (its subscripts 6 lower): the number
// after its `which`-th "=" (1 for theta, 2 for the index).
double ShownReadout(int row, int which) {
  int64_t last = -1;
  for (const TextRecord& r : HeadlessTexts())
    if (r.y == row && r.font == SMALL_FONT) last = r.t;
  const std::string line =
      Drawn([&](const TextRecord& r) { return r.t == last && (r.y == row || r.y == row + 6); });
  size_t at = std::string::npos;
  for (int k = 0; k < which; ++k) at = line.find('=', at == std::string::npos ? 0 : at + 1);
  return at == std::string::npos ? -1 : std::stod(line.substr(at + 1));
}

// A random road through the experiment; `s` follows the state it reaches.
std::vector<Step> RandomSnellRoad(std::mt19937& rng, SnellState& s) {
  std::vector<Step> road;
  for (int i = 0; i < 45; ++i) {
    const int what = Uniform(rng, 0, 19);
    const int cmd = Uniform(rng, 1, 4);
    const HitBox& b = SnellButtonBoxes[cmd];
    const int bx = (b.Left + b.Right) / 2, by = (b.Top + b.Bottom) / 2;
    if (what < 9) {
      road.push_back(KeyStep(Pick(rng, kSnellKeys[cmd]), 200));
      ApplySnell(s, cmd);
    } else if (what < 13) {
      road.push_back(ClickAt(bx, by, 200));
      ApplySnell(s, cmd);
    } else if (what < 18) {
      const int ms = Uniform(rng, 260, 700);
      const int presses = HoldPresses(ms);
      // A chime at a limit takes 130 ms; the presses queued meanwhile are
      // all taken before the next step.
      road.push_back(HoldOn(bx, by, ms, 300 + 140 * presses));
      for (int p = 0; p < presses; ++p) ApplySnell(s, cmd);
    } else {
      // Off to the sweep (by "Q" or the Quit button) and back.
      const HitBox& q = SnellButtonBoxes[5];
      road.push_back(what == 18 ? Key('Q', 9000) : ClickAt((q.Left + q.Right) / 2, (q.Top + q.Bottom) / 2, 9000));
      road.push_back(Key(',', 400));
    }
  }
  return road;
}

std::vector<Step> ShortestSnellRoad(const SnellState& target) {
  std::vector<Step> road;
  const auto angle_moves = ShortestMoves<int>(45, target.angle,
      {[](int a) { return SnellAngle(a, 1); }, [](int a) { return SnellAngle(a, 2); }}, KeyInt, false);
  for (int m : angle_moves) road.push_back(Key(m == 0 ? 'B' : 'S', 200));
  const auto index_moves = ShortestMoves<double>(1.5, target.index,
      {[](double n) { return SnellIndex(n, 3); }, [](double n) { return SnellIndex(n, 4); }}, Key9, false);
  for (int m : index_moves) road.push_back(Key(m == 0 ? '+' : '-', 200));
  return road;
}

TEST(WholeScreens, SnellRandomRoadsEndAsTheShortestRoad) {
  ProbeSnellButtons();
  for (uint32_t seed : kSeeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    SnellState s;
    const std::vector<Step> road = RandomSnellRoad(rng, s);
    const Screen random = SnellScreen(road);
    // The road reached the state worked out here.
    ASSERT_EQ(ShownReadout(kReadout1, 1), s.angle);
    ASSERT_NEAR(ShownReadout(kReadout2, 2), s.index, 0.005);
    const std::vector<Step> shortest = ShortestSnellRoad(s);
    const Screen direct = SnellScreen(shortest);
    EXPECT_EQ(Differences(random, direct), "") << "theta 1 = " << s.angle << ", n2 = " << s.index;
  }
}

// The boundary's two rows across the screen, and the normal's columns from
// its top to its bottom, both always black; every state and road below.
TEST(WholeScreens, SnellBoundaryAndNormalStayWholeUnderTheRays) {
  // The normal's columns, read where no ray is at the start.
  StartSnell();
  HeadlessStopAt(kSnellUp);
  RunTopic(RefractionTopic);
  std::vector<int> normal_columns;
  for (int x = kX0 - 3; x <= kX0 + 3; ++x)
    if (getpixel(x, 150) == 15) normal_columns.push_back(x);
  ASSERT_EQ(normal_columns.size(), 2u);
  const int boundary_rows = Count(15, 0, kY0, MaxX, kY0 + 1);
  ASSERT_EQ(boundary_rows, 2 * 640);

  std::vector<Step> up90(25, Key('B', 200)), down0(46, Key('S', 200)), n_down(8, Key('-', 200));
  auto then = [](std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const struct {
    const char* name;
    std::vector<Step> road;
    bool rays_on_lines;
  } cases[] = {
      {"theta 90, n2 1.50", up90, true},
      {"theta 90, n2 1.00", then(n_down, up90), true},
      {"theta 90, then back to 89", then(up90, {Key('S', 200)}), false},
      {"theta 0", down0, true},
      {"theta 0, n2 1.00", then(n_down, down0), true},
      {"theta 0, to the sweep and back, then bigger",
       then(down0, {Key('Q', 9000), Key(',', 400), Key('B', 200)}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SnellScreen(c.road);
    EXPECT_EQ(Count(15, 0, kY0, MaxX, kY0 + 1), 2 * 640);
    for (int x : normal_columns) {
      EXPECT_EQ(Count(15, x, 119, x, kY0 - 1), kY0 - 119);
      EXPECT_EQ(Count(15, x, kY0 + 2, x, 420), 420 - kY0 - 1);
    }
    // The ray that leaves the lines shows: in the green below the boundary,
    // XOR turns the pattern's green into light magenta.
    if (!c.rays_on_lines) {
      EXPECT_GT(Count(13, 0, kY0 + 2, MaxX, MaxY), 0);
    }
  }
}

// ========================================================= the critical sweep

constexpr int64_t kPass = 74 * 32;

// The sweep's screen after the road (from the experiment), with its bar up.
Screen SweepScreen(const std::vector<Step>& road) { return SnellScreen(road); }

TEST(WholeScreens, SweepRandomRoadsEndAsTheShortestRoad) {
  ProbeSnellButtons();
  // The shortest road: "Q", and three passes with nothing pressed.
  const Screen direct = SweepScreen({Key('Q', 3 * kPass + 600)});
  for (uint32_t seed : kSeeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::vector<Step> road;
    for (int visit = 0; visit < 3; ++visit) {
      // A few changes in the experiment, then on to the sweep.
      for (int k = Uniform(rng, 0, 4); k > 0; --k)
        road.push_back(Key(Pick(rng, std::vector<char>{'B', 'S', '+', '-'}), 200));
      road.push_back(Key('Q', 0));
      // During the first pass: nothing, a key, a click, or a hold that lasts
      // past the pass's end; a key or the hold stops the passes still to come.
      const int passes = visit == 0 ? 3 : 1;
      const int64_t at = Uniform(rng, 50, 2000);
      const int64_t bar_up = passes * kPass + 600;
      switch (Uniform(rng, 0, 3)) {
        case 0:
          road.push_back(Pause(bar_up));
          break;
        case 1:
          road.push_back(Pause(at));
          road.push_back(Key(Pick(rng, std::vector<char>{'x', ' ', '.', ',', 'Q'}), kPass + 600 - at));
          break;
        case 2:
          road.push_back(Pause(at));
          road.push_back(ClickAt(Uniform(rng, 0, 600), Uniform(rng, 40, 400), bar_up - at));
          break;
        default:
          road.push_back(Pause(at));
          road.push_back(HoldOn(300, 200, kPass - at + 200, 400));
          break;
      }
      if (visit == 2) break;
      // Then to the example and back, which ends the road on the sweep, or
      // back to the experiment for another visit.
      if (Uniform(rng, 0, 2) == 0) {
        road.push_back(Key('.', 400));
        road.push_back(Key(',', kPass + 600));
        break;
      }
      road.push_back(Key(',', 400));
    }
    EXPECT_EQ(Differences(SweepScreen(road), direct), "");
  }
}

// ==================================================== concave mirror experiment

HitBox MirrorBar[4];
int MirrorBarTop = 0;

// The screen after the road, and the object distance the status shows.
Screen MirrorScreen(const std::vector<Step>& road, int* distance = nullptr) {
  StartDisplay();
  HeadlessStopAt(ScheduleRoad(100, road) + 300);
  EXPECT_FALSE(RunTopic(ConcaveMirrorTopic));
  if (distance) {
    *distance = -1;
    for (const TextRecord& r : HeadlessTexts())
      if (r.x == 112 + 18 * 8 && r.y == MirrorBarTop - 48) *distance = std::stoi(r.text);
  }
  return ScreenNow();
}

void ProbeMirror() {
  MirrorScreen({});
  for (int k = 1; k <= 3; ++k) MirrorBar[k] = Buttons[k];
  MirrorBarTop = MirrorBar[1].Top;
}

int Farther(int u) {
  u = static_cast<int>(std::lround(u * 1.0499999999993));
  if (u >= 470) u = 470;
  return u == 80 ? 81 : u;
}
int Nearer(int u) {
  u = static_cast<int>(std::lround(u * 0.9499999999998 - 1));
  if (u < 20) u = 20;
  return u == 80 ? 79 : u;
}

const std::vector<CommandKey> kMirrorKeys[3] = {
    {},
    {{',', false}, {'<', false}, {'l', false}, {'L', false}, {kScanLeft, true}, {kScanDown, true}},
    {{' ', false}, {'>', false}, {'.', false}, {'r', false}, {kScanUp, true}, {kScanRight, true}},
};

TEST(WholeScreens, MirrorRandomRoadsEndAsTheShortestRoad) {
  ProbeMirror();
  for (uint32_t seed : kSeeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::vector<Step> road;
    // Runs of one direction, so that the road reaches near f, both range
    // ends and back.
    for (int run = 0; run < 8; ++run) {
      const int dir = Uniform(rng, 1, 2);
      for (int i = Uniform(rng, 1, 12); i > 0; --i) {
        const int what = Uniform(rng, 0, 9);
        const HitBox& b = MirrorBar[dir];
        const int x = Uniform(rng, b.Left + 2, b.Right - 2), y = Uniform(rng, b.Top, b.Bottom);
        if (what < 6) road.push_back(KeyStep(Pick(rng, kMirrorKeys[dir]), 150));
        else if (what < 8) road.push_back(ClickAt(x, y, 150));
        else road.push_back(HoldOn(x, y, Uniform(rng, 260, 600), 200));
      }
    }
    int u = 0;
    const Screen random = MirrorScreen(road, &u);
    ASSERT_GE(u, 20);
    // The first move takes the labels off and turns the status values blue
    // and a character wider, for good: the shortest road makes a move too.
    std::vector<Step> shortest;
    for (int m : ShortestMoves<int>(180, u, {Farther, Nearer}, KeyInt, true))
      shortest.push_back(Key(m == 0 ? ',' : '.', 150));
    int u_direct = 0;
    const Screen direct = MirrorScreen(shortest, &u_direct);
    EXPECT_EQ(u_direct, u);
    EXPECT_EQ(Differences(random, direct), "") << "u = " << u;
  }
}

// One key a step, 150 ms apart.
std::vector<Step> Keys(const std::string& keys) {
  std::vector<Step> road;
  for (char c : keys) road.push_back(Key(c, 150));
  return road;
}

TEST(WholeScreens, MirrorMovesLeaveTheFixedPictureWhole) {
  ProbeMirror();
  // What the set-up draws, read before any move.
  MirrorScreen({});
  const int axis = Count(1, 0, 210, MaxX, 210);
  const int c_mark = Count(1, 318, 210, 340, 230), f_mark = Count(1, 394, 211, 412, 230);
  const int mirror = Count(3, 440, 60, 490, 360);
  const Screen status = Area(96, 376, MaxX, 383);
  const Screen object_label = Area(112, 397, 255, 404);
  const Screen size_labels = Area(112, 414, 223, 421), image_size_label = Area(400, 414, 503, 421);
  const Screen bar = Area(0, MirrorBarTop - 6, MaxX, MaxY);
  ASSERT_GT(f_mark, 0);
  ASSERT_GT(c_mark, 0);
  ASSERT_GT(mirror, 50);
  ASSERT_GE(axis, 630);  // the mirror crosses it

  const struct {
    const char* name;
    std::vector<Step> road;
    bool panel_clear, bar_clear;  // the image arrow crosses neither
  } cases[] = {
      {"first move", {Key('.', 150)}, true, true},
      {"u = 99, the image over the status", std::vector<Step>(10, Key('.', 150)), false, false},
      {"u = 93, after the image crossed the status", std::vector<Step>(11, Key('.', 150)), true, false},
      {"u = 87, after the image crossed the bar", std::vector<Step>(12, Key('.', 150)), true, true},
      {"u = 94, the image over the Move Left button", Keys(".,............,,"), false, false},
      {"u = 88, after the image crossed the Move Left button", Keys(".,............,,."), true, true},
      {"u = 252", std::vector<Step>(7, Key(',', 150)), true, true},
      {"u = 412", std::vector<Step>(16, Key(',', 150)), true, true},
      {"u = 470 and back", [] {
         std::vector<Step> r(20, Key(',', 150));
         r.insert(r.end(), 25, Key('.', 150));
         return r;
       }(), true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MirrorScreen(c.road);
    EXPECT_EQ(Count(1, 0, 210, MaxX, 210), axis);
    EXPECT_EQ(Count(1, 318, 210, 340, 230), c_mark);
    EXPECT_EQ(Count(1, 394, 211, 412, 230), f_mark);
    EXPECT_EQ(Count(3, 440, 60, 490, 360), mirror);
    if (c.panel_clear) {
      EXPECT_TRUE(Area(96, 376, MaxX, 383) == status);
      EXPECT_TRUE(Area(112, 397, 255, 404) == object_label);
      EXPECT_TRUE(Area(112, 414, 223, 421) == size_labels);
      // The dot of the "i" of "size" included.
      EXPECT_TRUE(Area(400, 414, 503, 421) == image_size_label);
    }
    if (c.bar_clear) {
      EXPECT_TRUE(Area(0, MirrorBarTop - 6, MaxX, MaxY) == bar);
    }
  }
}

// ==================================================== interference experiment

constexpr int64_t kSlitUp = 5 * 200 + 200;
HitBox SlitButtons[6];

// The screen after the road (from page 6), and the two readout values.
Screen SlitScreen(const std::vector<Step>& road, int* wavelength = nullptr, int* spacing = nullptr) {
  StartDisplay();
  for (int k = 1; k <= 5; ++k) HeadlessKeysAt(k * 200, ".");
  HeadlessStopAt(ScheduleRoad(kSlitUp, road) + 300);
  EXPECT_FALSE(RunTopic(TwoSlitTopic));
  // The digits at the end of the last drawing in each readout row.
  auto value = [](int row) {
    int64_t last = -1;
    for (const TextRecord& r : HeadlessTexts())
      if (r.y == row && r.color == 1) last = r.t;
    std::string digits;
    for (const TextRecord& r : HeadlessTexts()) {
      if (r.t != last || r.y != row || r.color != 1) continue;
      if (r.text.size() == 1 && std::isdigit(static_cast<uint8_t>(r.text[0]))) {
        digits += r.text;
      } else if (r.text != " ") {
        digits.clear();
      }
    }
    // Bold draws each character twice.
    std::string once;
    for (size_t i = 0; i < digits.size(); i += 2) once += digits[i];
    return once.empty() ? -1 : std::stoi(once);
  };
  if (wavelength) *wavelength = value(355);
  if (spacing) *spacing = value(377);
  return ScreenNow();
}

int Longer(int w) { return std::min(100, static_cast<int>(std::lround(w * 1.08 + 1))); }
int Shorter(int w) { return std::max(4, static_cast<int>(std::lround(w * 0.92 - 1))); }
int Bigger(int d) { return std::min(80, static_cast<int>(std::lround(d * 1.08 + 1))); }
int Smaller(int d) { return std::max(6, static_cast<int>(std::lround(d * 0.9399999999996 - 1))); }

const std::vector<CommandKey> kSlitKeys[5] = {
    {},
    {{'>', false}, {'.', false}, {'l', false}, {'L', false}, {kScanUp, true}, {kScanRight, true}},
    {{'<', false}, {',', false}, {kScanLeft, true}, {kScanDown, true}},
    {{'B', false}, {'b', false}},
    {{'S', false}, {'s', false}},
};

TEST(WholeScreens, TwoSlitRandomRoadsEndAsTheShortestRoad) {
  SlitScreen({});
  for (int k = 1; k <= 5; ++k) SlitButtons[k] = Buttons[k];
  int w0 = 0, d0 = 0;
  SlitScreen({}, &w0, &d0);
  ASSERT_EQ(w0, 12);
  ASSERT_EQ(d0, 30);
  for (uint32_t seed : kSeeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::vector<Step> road;
    for (int run = 0; run < 10; ++run) {
      const int cmd = Uniform(rng, 1, 4);
      for (int i = Uniform(rng, 1, 9); i > 0; --i) {
        const int what = Uniform(rng, 0, 11);
        const HitBox& b = SlitButtons[cmd];
        const int x = Uniform(rng, b.Left + 1, b.Right - 1), y = Uniform(rng, b.Top + 8, b.Bottom);
        if (what < 6) road.push_back(KeyStep(Pick(rng, kSlitKeys[cmd]), 150));
        else if (what < 8) road.push_back(ClickAt(x, y, 150));
        else if (what < 10) road.push_back(HoldOn(x, y, Uniform(rng, 260, 600), 200));
        else road.push_back(Key(Pick(rng, std::vector<char>{'x', '7', '#'}), 150));  // refused
      }
    }
    int w = 0, d = 0;
    const Screen random = SlitScreen(road, &w, &d);
    std::vector<Step> shortest;
    for (int m : ShortestMoves<int>(12, w, {Longer, Shorter}, KeyInt, false))
      shortest.push_back(Key(m == 0 ? '>' : '<', 150));
    for (int m : ShortestMoves<int>(30, d, {Bigger, Smaller}, KeyInt, false))
      shortest.push_back(Key(m == 0 ? 'B' : 'S', 150));
    int w2 = 0, d2 = 0;
    const Screen direct = SlitScreen(shortest, &w2, &d2);
    EXPECT_EQ(w2, w);
    EXPECT_EQ(d2, d);
    EXPECT_EQ(Differences(random, direct), "") << "wavelength " << w << ", spacing " << d;
  }
}

TEST(WholeScreens, TwoSlitWavesLeaveNothingBesideTheirBand) {
  // Longer k times, then back to 12 by the shortest road: the page must
  // look as it did before the first key, the column just right of the bands
  // too (six presses used to leave the old wave's pixels at x = 101).
  const Screen before = SlitScreen({});
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE("k = " + std::to_string(k));
    int w = 12;
    std::vector<Step> road;
    for (int i = 0; i < k; ++i) {
      road.push_back(Key('>', 150));
      w = Longer(w);
    }
    for (int m : ShortestMoves<int>(w, 12, {Longer, Shorter}, KeyInt, false))
      road.push_back(Key(m == 0 ? '>' : '<', 150));
    int shown = 0;
    const Screen after = SlitScreen(road, &shown);
    ASSERT_EQ(shown, 12);
    EXPECT_EQ(Differences(after, before), "");
  }
}

// ============================================================ eye experiment

constexpr int64_t kEyeUp = 4 * 100;
HitBox EyeButtons[6];

Screen EyeScreen(const std::vector<Step>& road) {
  StartDisplay();
  EnterAsFromMenus("vision/eyes/normal");
  for (int k = 1; k <= 3; ++k) HeadlessKeysAt(k * 100, ".");
  HeadlessStopAt(ScheduleRoad(kEyeUp, road) + 300);
  EXPECT_FALSE(RunTopic(NormalEyesTopic));
  return ScreenNow();
}

// The eye's state, and whether a concave lens has been drawn: from then on
// convex lenses are drawn 60 high instead of the EYES menu's 40, for the
// rest of the run (the lens drawings share ItemHeight with the menus).
struct EyeState {
  double focal = 2.5, accommodation = 4.0;
  bool concave_seen = false;
};
bool ConcaveLens(double focal) {
  const double power = 40.0 - 100 / focal;
  return !(std::fabs(power) < 0.5) && power < 0;
}
double EyeFocal(double f, int cmd) { return cmd == 1 ? std::min(2.95, f * 1.007) : std::max(1.65, f * 0.995); }
double EyeAccommodation(double a, int cmd) { return cmd == 3 ? std::min(20.0, a * 1.07) : std::max(1.0, a * 0.95); }
void ApplyEye(EyeState& s, int cmd) {
  if (cmd <= 2) s.focal = EyeFocal(s.focal, cmd);
  else s.accommodation = EyeAccommodation(s.accommodation, cmd);
  s.concave_seen = s.concave_seen || ConcaveLens(s.focal);
}

const std::vector<CommandKey> kEyeKeys[5] = {
    {},
    {{'F', false}, {'f', false}, {',', false}, {'<', false}, {'1', false}, {kScanEnd, true}},
    {{'N', false}, {'n', false}, {'.', false}, {'>', false}, {'2', false}, {kScanDown, true}},
    {{'Y', false}, {'y', false}, {'-', false}, {'_', false}, {'3', false}, {kScanPgDn, true}},
    {{'O', false}, {'o', false}, {'0', false}, {')', false}, {'=', false}, {'+', false},
     {'4', false}, {kScanLeft, true}},
};

TEST(WholeScreens, EyeRandomRoadsEndAsTheShortestRoad) {
  EyeScreen({});
  for (int k = 1; k <= 5; ++k) EyeButtons[k] = Buttons[k];
  for (uint32_t seed : kSeeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    EyeState s;
    std::vector<Step> road;
    for (int run = 0; run < 10; ++run) {
      const int cmd = Uniform(rng, 1, 4);
      for (int i = Uniform(rng, 1, 12); i > 0; --i) {
        const int what = Uniform(rng, 0, 11);
        // A press counts by its row band alone, anywhere across the screen.
        const int x = Uniform(rng, 0, MaxX), y = EyeButtons[cmd].Top + Uniform(rng, 8, 20);
        if (what < 6) {
          road.push_back(KeyStep(Pick(rng, kEyeKeys[cmd]), 100));
          ApplyEye(s, cmd);
        } else if (what < 8) {
          road.push_back(ClickAt(x, y, 100));
          ApplyEye(s, cmd);
        } else if (what < 10) {
          const int ms = Uniform(rng, 260, 900);
          road.push_back(HoldOn(x, y, ms, 200));
          for (int p = HoldPresses(ms); p > 0; --p) ApplyEye(s, cmd);
        } else {
          // Ignored: Right, Home and Up arrive as 6, 7 and 8; "x" is no control.
          road.push_back(what == 10 ? ExtKey(Pick(rng, std::vector<int>{kScanRight, kScanHome, kScanUp}), 100)
                                    : Key('x', 100));
        }
      }
    }
    const Screen random = EyeScreen(road);
    ASSERT_EQ(ItemHeight, s.concave_seen ? 60 : 40);
    // The shortest road to the same focal length that has (or has not)
    // shown a concave lens on the way.
    using Focal = std::pair<double, bool>;
    auto focal_move = [](int cmd) {
      return [cmd](Focal f) {
        const double next = EyeFocal(f.first, cmd);
        return Focal{next, f.second || ConcaveLens(next)};
      };
    };
    std::vector<Step> shortest;
    for (int m : ShortestMoves<Focal>({2.5, false}, {s.focal, s.concave_seen}, {focal_move(1), focal_move(2)},
             [](Focal f) { return std::pair{Key9(f.first), f.second}; }, false))
      shortest.push_back(Key(m == 0 ? 'F' : 'N', 100));
    for (int m : ShortestMoves<double>(4.0, s.accommodation,
             {[](double a) { return EyeAccommodation(a, 3); }, [](double a) { return EyeAccommodation(a, 4); }},
             Key9, false))
      shortest.push_back(Key(m == 0 ? 'Y' : 'O', 100));
    EXPECT_EQ(Differences(random, EyeScreen(shortest)), "")
        << "focal length " << s.focal << ", accommodation " << s.accommodation;
  }
}

TEST(WholeScreens, EyeLabelsSitCentredInTheirButtons) {
  EyeScreen({});
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const HitBox b = Buttons[k];
    int lo = MaxX, hi = -1;
    for (int y = b.Top + 2; y <= b.Bottom - 2; ++y)
      for (int x = b.Left + 2; x <= b.Right - 2; ++x)
        if (getpixel(x, y) == ButtonTextColor) {
          lo = std::min(lo, x);
          hi = std::max(hi, x);
        }
    ASSERT_GE(hi, lo);
    const int left_margin = lo - b.Left, right_margin = b.Right - hi;
    EXPECT_LE(std::abs(left_margin - right_margin), 2) << left_margin << " left, " << right_margin << " right";
    EXPECT_GE(right_margin, 6);
  }
}

// ============================================================== the fixtures

TEST(WholeScreens, WorkedExampleAgreesWithItsIndex) {
  StartSnell();
  // Quit the experiment, wait out the sweep, go ahead to the example.
  HeadlessKeysAt(kSnellUp, "Q");
  HeadlessKeysAt(kSnellUp + 3 * kPass + 600, ".");
  const int64_t example = kSnellUp + 3 * kPass + 600;
  HeadlessStopAt(example + 500);
  EXPECT_FALSE(RunTopic(RefractionTopic));
  const std::string page = DrawnIn(example, example + 500);
  const std::string given = "and n2 = ", formula = "sin90 /", result = ") = ";
  const size_t g = page.find(given), f = page.find(formula);
  ASSERT_NE(g, std::string::npos) << page;
  ASSERT_NE(f, std::string::npos) << page;
  const double index = std::stod(page.substr(g + given.size()));
  const double in_formula = std::stod(page.substr(f + formula.size()));
  const size_t r = page.find(result, f);
  ASSERT_NE(r, std::string::npos);
  const double angle = std::stod(page.substr(r + result.size()));
  EXPECT_DOUBLE_EQ(index, 1.333);  // the index of water in the sweep
  EXPECT_DOUBLE_EQ(in_formula, index);
  EXPECT_NEAR(std::asin(1.0 / index) * 180 / 3.14159265358979323846, angle, 0.05);
}

// Pixels of `colour` in the box that lie on its two-pixel frame or outside
// its inner part.
int OnFrame(const HitBox& b, int colour) {
  int n = 0;
  for (int y = b.Top; y <= b.Bottom; ++y)
    for (int x = b.Left; x <= b.Right; ++x) {
      const bool inner = y >= b.Top + 2 && y <= b.Bottom - 2 && x >= b.Left + 2 && x <= b.Right - 2;
      n += !inner && getpixel(x, y) == colour;
    }
  return n;
}

TEST(WholeScreens, LabelsStayInsideTheirButtonFrames) {
  struct Case {
    const char* name;
    std::function<void()> draw;
    int boxes, colour;
  };
  auto bar = [](void (*draw)()) {
    return [draw] {
      StartDisplay();
      settextstyle(BodyFont, HORIZ_DIR, BodySize);
      draw();
    };
  };
  const Case cases[] = {
      {"ahead bar", bar(DrawAheadBar), 2, BarTextColor},
      {"back bar", bar(DrawBackBar), 2, BarTextColor},
      {"three-way bar", bar(DrawThreeWayBar), 3, BarTextColor},
      {"Snell buttons", [] { SnellScreen({}); }, 5, ButtonTextColor},
      {"mirror bar", [] { MirrorScreen({}); }, 3, ButtonTextColor},
      {"eye buttons", [] { EyeScreen({}); }, 5, ButtonTextColor},
      {"two-slit buttons", [] { SlitScreen({}); }, 5, ButtonTextColor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.draw();
    for (int k = 1; k <= c.boxes; ++k) {
      SCOPED_TRACE(k);
      const HitBox b = Buttons[k];
      // The label is there, and none of it on the frame.
      EXPECT_GT(Count(c.colour, b.Left, b.Top, b.Right, b.Bottom), 20);
      EXPECT_EQ(OnFrame(b, c.colour), 0);
    }
  }
}

// Groups of ink pixels touching by an edge, in a rectangle.
int InkGroups(int x0, int y0, int x1, int y1) {
  std::set<std::pair<int, int>> left;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (getpixel(x, y) != 0) left.insert({x, y});
  int groups = 0;
  while (!left.empty()) {
    ++groups;
    std::vector<std::pair<int, int>> todo = {*left.begin()};
    left.erase(left.begin());
    while (!todo.empty()) {
      auto [x, y] = todo.back();
      todo.pop_back();
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        auto it = left.find({x + dx, y + dy});
        if (it == left.end()) continue;
        todo.push_back(*it);
        left.erase(it);
      }
    }
  }
  return groups;
}

TEST(WholeScreens, ApproximatelyEqualIsTwoSeparateWaves) {
  // As the two-slit page draws it: body text, bold.
  StartDisplay();
  CharGap = 0;
  settextstyle(BodyFont, HORIZ_DIR, BodySize);
  moveto(100, 100);
  OutBold("\xF7", BodySize);
  const int w = BoldWidth("\xF7");
  EXPECT_EQ(InkGroups(95, 95, 100 + w + 5, 125), 2);
  // And a tilde is one wave.
  cleardevice();
  moveto(100, 100);
  OutBold("~", BodySize);
  EXPECT_EQ(InkGroups(95, 95, 100 + w + 5, 125), 1);
}

}  // namespace
