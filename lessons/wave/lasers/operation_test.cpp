// The laser-at-work model against values worked out apart from it (the
// pages' examples and the threshold of each output mirror, by hand and with
// python), the readouts as the screen writes them, the moving tube's rules,
// and the screen as it runs: ticks between polls, keys answered at once,
// a held picture that is what a fresh drawing shows and costs no ticks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lessons/wave/lasers/operation_model.h"
#include "lessons/wave/lasers/operation_screen.h"
#include "platform/frontend.h"
#include "platform/graphics.h"
#include "platform/screen.h"
#include "shell/shell.h"
#include "toolkit/experiment.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"

namespace {

using namespace laser_operation;

// ---- the model ----

TEST(LaserOperationModel, GainAndTheLeastOutputMirror) {
  EXPECT_NEAR(PassGain(8), 1.030455, 5e-7);         // e^0.03
  EXPECT_NEAR(RoundTripGain(8), 1.061837, 5e-7);    // e^0.06, "1.062" on the page
  EXPECT_NEAR(RoundTripGain(4), 1.030455, 5e-7);    // half the current, half the exponent
  EXPECT_NEAR(RoundTripGain(0), 1.0, 1e-12);
  EXPECT_NEAR(LeastOutputMirror(RoundTripGain(8)), 0.942707, 5e-7);          // 0.943
  EXPECT_NEAR(LeastOutputMirror(1.062), 0.942562, 5e-7);                     // as worked on the page
  EXPECT_NEAR(LeastOutputMirrorWithLoss(RoundTripGain(8)), 0.947444, 5e-7);  // 0.947
}

// Each output mirror: its threshold current ln(1/K) / 0.0075, its share of
// the losses, and the round-trip gain it needs, 1 / K.
TEST(LaserOperationModel, EachOutputMirror) {
  const struct {
    double r2, threshold, share, needed;
  } cases[] = {
      {0.90, 14.849808, 0.943396, 1.117812}, {0.95, 7.640845, 0.892857, 1.058980},
      {0.97, 4.862967, 0.833333, 1.037146},  {0.98, 3.495433, 0.769231, 1.026562},
      {0.99, 2.141784, 0.625000, 1.016193},  {0.995, 1.470078, 0.454545, 1.011087},
  };
  for (int i = 0; i < kOutputMirrorCount; ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.r2);
    EXPECT_DOUBLE_EQ(OutputMirror(i), c.r2);
    EXPECT_NEAR(ThresholdCurrent(c.r2), c.threshold, 5e-6);
    EXPECT_NEAR(OutputShare(c.r2), c.share, 5e-7);
    EXPECT_NEAR(GainNeeded(c.r2), c.needed, 5e-7);
    // At the threshold the gain just makes up the losses.
    EXPECT_NEAR(RoundTripGain(ThresholdCurrent(c.r2)) * RoundTripKept(c.r2), 1.0, 1e-12);
  }
}

// The beam and the light inside, from 0.5 mW/mA above threshold times the
// share, and n = P / (1 - R2) * 2L/c / (h c / 633.0 nm).
TEST(LaserOperationModel, OutputPowerAndCavityPhotons) {
  const struct {
    double current, r2;
    bool aligned, lasing;
    double power, photons;
  } cases[] = {
      {5.0, 0.99, true, true, 0.893193, 5.696206e8},   // the page's example
      {8.0, 0.99, true, true, 1.830693, 1.167498e9},
      {8.0, 0.95, true, true, 0.160337, 2.045053e7},   // 95 % lases only at the top
      {7.5, 0.95, true, false, 0, 0},
      {5.0, 0.97, true, true, 0.057097, 1.213765e7},
      {2.0, 0.995, true, true, 0.120437, 1.536137e8},
      {8.0, 0.995, true, true, 1.484073, 1.892892e9},
      {3.0, 0.98, true, false, 0, 0},
      {8.0, 0.90, true, false, 0, 0},                  // 90 % never does
      {5.0, 0.99, false, false, 0, 0},                 // a tilted mirror: no beam
      {0.0, 0.995, true, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " mA, R2 " << c.r2 << (c.aligned ? "" : " tilted"));
    EXPECT_EQ(Lasing(c.current, c.r2, c.aligned), c.lasing);
    EXPECT_NEAR(OutputPower(c.current, c.r2, c.aligned), c.power, 5e-7);
    EXPECT_NEAR(CavityPhotons(c.current, c.r2, c.aligned), c.photons, c.photons * 1e-6 + 1e-9);
  }
}

TEST(LaserOperationModel, TheGainClampsAtThreshold) {
  // Below threshold the light sees the gain the current gives; above it,
  // only what the losses need, however high the current.
  EXPECT_NEAR(ClampedRoundTripGain(2.0, 0.99, true), 1.015113, 5e-7);
  EXPECT_NEAR(ClampedRoundTripGain(2.5, 0.99, true), 1.016193, 5e-7);
  EXPECT_NEAR(ClampedRoundTripGain(8.0, 0.99, true), 1.016193, 5e-7);
  EXPECT_NEAR(ClampedRoundTripGain(8.0, 0.99, false), 1.061837, 5e-7);
}

// ---- the readouts ----

const Experiment& TheExperiment() { return OperationExperiment(); }

std::vector<std::string> Readouts(double current, int mirror, int tilted, int paused = 0) {
  const double v[kMaxControls] = {current, static_cast<double>(mirror), static_cast<double>(tilted),
                                  static_cast<double>(paused)};
  std::vector<std::string> lines;
  const Experiment& e = TheExperiment();
  for (int i = 0; i < e.readout_count; ++i) lines.push_back(ReadoutLine(e.readouts[i], v));
  return lines;
}

TEST(LaserOperationReadouts, AsTheScreenWritesThem) {
  const struct {
    double current;
    int mirror, tilted;
    std::vector<std::string> lines;
  } cases[] = {
      {5.0, 4, 0, {"I = 5.0 mA", "R|2 = 99.0%", "I|t|h = 2.14 mA", "gain 1.0162 = 1.0162 needed",
                   "cavity photons = 5.7\xFA" "10~8", "P|o|u|t = 0.89 mW", "LASING"}},
      {3.0, 3, 0, {"I = 3.0 mA", "R|2 = 98.0%", "I|t|h = 3.50 mA", "gain 1.0228 < 1.0266 needed",
                   "cavity photons: stray ones only", "P|o|u|t = 0.00 mW", "BELOW THRESHOLD"}},
      {8.0, 1, 0, {"I = 8.0 mA", "R|2 = 95.0%", "I|t|h = 7.64 mA", "gain 1.0590 = 1.0590 needed",
                   "cavity photons = 2.0\xFA" "10~7", "P|o|u|t = 0.16 mW", "LASING"}},
      {8.0, 0, 0, {"I = 8.0 mA", "R|2 = 90.0%", "I|t|h = 14.85 mA", "gain 1.0618 < 1.1178 needed",
                   "cavity photons: stray ones only", "P|o|u|t = 0.00 mW", "BELOW THRESHOLD"}},
      {5.0, 4, 1, {"I = 5.0 mA", "R|2 = 99.0%", "I|t|h: none, the mirror is tilted",
                   "gain 1.0382, the light is lost", "cavity photons: stray ones only", "P|o|u|t = 0.00 mW",
                   "BELOW THRESHOLD"}},
      {8.0, 5, 0, {"I = 8.0 mA", "R|2 = 99.5%", "I|t|h = 1.47 mA", "gain 1.0111 = 1.0111 needed",
                   "cavity photons = 1.9\xFA" "10~9", "P|o|u|t = 1.48 mW", "LASING"}},
      {0.0, 2, 0, {"I = 0.0 mA", "R|2 = 97.0%", "I|t|h = 4.86 mA", "gain 1.0000 < 1.0371 needed",
                   "cavity photons: stray ones only", "P|o|u|t = 0.00 mW", "BELOW THRESHOLD"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " mA, mirror " << c.mirror << ", tilted " << c.tilted);
    EXPECT_EQ(Readouts(c.current, c.mirror, c.tilted), c.lines);
  }
}

// Below threshold the gain shown is always less than the gain needed, also
// in the four decimals shown: every current the steps reach, every mirror.
TEST(LaserOperationReadouts, BelowThresholdTheGainShownFallsShort) {
  for (int mirror = 0; mirror < kOutputMirrorCount; ++mirror) {
    for (int step = 0; step <= 16; ++step) {
      const double current = 0.5 * step;
      const std::string line = Readouts(current, mirror, 0)[3];
      const bool lasing = Lasing(current, OutputMirror(mirror), true);
      EXPECT_EQ(line.find(lasing ? " = " : " < ") != std::string::npos, true) << line;
      if (!lasing) {
        const double shown = std::stod(line.substr(5, 6)), needed = std::stod(line.substr(14, 6));
        EXPECT_LT(shown, needed) << line;
      }
    }
  }
}

// ---- the tube's rules ----

// A repeatable source of whole numbers for the steps.
uint32_t g_seed = 1;
int Below(int n) {
  g_seed = g_seed * 1664525u + 1013904223u;
  return static_cast<int>((g_seed >> 8) % static_cast<uint32_t>(n));
}

struct Averages {
  double cavity = 0, upper = 0, leaving = 0;
};

// The tube run from switching on for `ticks` steps; the averages over the
// last three quarters.
Averages RunTube(double current, double r2, bool aligned, int ticks, TubeState* end = nullptr) {
  g_seed = 7;
  TubeState s;
  const Conditions c = ConditionsFor(current, r2, aligned);
  Averages a;
  int counted = 0;
  for (int t = 0; t < ticks; ++t) {
    Step(s, c, Below);
    for (const Photon& p : s.photons) {
      if (p.kind == kNone) continue;
      EXPECT_GE(p.x, kLeftTurn);
      EXPECT_LE(p.x + kPhotonLength, kSceneRight);
      if (p.kind == kInCavity) {
        EXPECT_LE(p.x + kPhotonLength, kRightTurn);
      }
    }
    for (int i = 0; i < kAtoms; ++i) {
      if (IsHelium(i)) {
        EXPECT_NE(s.level[i], kLower) << "helium has no lower laser level";
      }
    }
    if (t < ticks / 4) continue;
    ++counted;
    a.cavity += CountPhotons(s, kInCavity);
    a.leaving += CountPhotons(s, kLeaving);
    a.upper += CountAtoms(s, false, kUpper);
  }
  a.cavity /= counted;
  a.leaving /= counted;
  a.upper /= counted;
  if (end) *end = s;
  return a;
}

TEST(LaserOperationTube, WithoutCurrentNothingHappens) {
  TubeState end;
  const Averages a = RunTube(0, 0.99, true, 2000, &end);
  EXPECT_EQ(a.cavity, 0);
  EXPECT_EQ(a.upper, 0);
  for (int i = 0; i < kAtoms; ++i) EXPECT_EQ(end.level[i], kGround);
}

TEST(LaserOperationTube, BelowThresholdOnlyAFewStrayPhotons) {
  for (const auto& [current, r2] : {std::pair{8.0, 0.90}, {7.5, 0.95}, {4.5, 0.97}, {2.0, 0.99}}) {
    SCOPED_TRACE(testing::Message() << current << " mA, R2 " << r2);
    ASSERT_FALSE(Lasing(current, r2, true));
    const Averages a = RunTube(current, r2, true, 6000);
    EXPECT_LT(a.cavity, 1.5);
    EXPECT_LT(a.leaving, 0.2);
  }
}

TEST(LaserOperationTube, LasingHoldsAboutTheModelsCount) {
  for (const auto& [current, r2] : {std::pair{5.0, 0.99}, {8.0, 0.99}, {8.0, 0.995}, {8.0, 0.98}}) {
    SCOPED_TRACE(testing::Message() << current << " mA, R2 " << r2);
    const Conditions c = ConditionsFor(current, r2, true);
    ASSERT_TRUE(c.lasing);
    const Averages a = RunTube(current, r2, true, 6000);
    EXPECT_GT(a.cavity, c.target - 1.0);
    EXPECT_LT(a.cavity, c.target + kSpare + 0.5);
    EXPECT_GT(a.leaving, 0.1);  // the beam's photons are seen leaving
  }
}

TEST(LaserOperationTube, ATiltedMirrorLetsNoBeamOut) {
  const Averages a = RunTube(8, 0.995, false, 6000);
  EXPECT_EQ(a.leaving, 0);
  EXPECT_LT(a.cavity, 1.5);
}

// The inversion: in step with the current below threshold, held near its
// threshold value above it.
TEST(LaserOperationTube, TheInversionClamps) {
  const double below_4 = RunTube(4, 0.90, true, 8000).upper;
  const double below_8 = RunTube(8, 0.90, true, 8000).upper;
  EXPECT_GT(below_8, 1.6 * below_4);
  const double lasing_4 = RunTube(4, 0.995, true, 8000).upper;
  const double lasing_8 = RunTube(8, 0.995, true, 8000).upper;
  EXPECT_LT(lasing_8, 0.6 * below_8);
  EXPECT_LT(lasing_8 - lasing_4, 0.5 * (below_8 - below_4));
}

// ---- the screen ----

using Screen = std::vector<uint8_t>;
Screen ScreenNow() { return Screen(ScreenPixels(), ScreenPixels() + kScreenWidth * kScreenHeight); }

int Differing(const Screen& a, const Screen& b) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

// A front end of the test's own: a virtual clock that moves 1 ms a poll and
// the length of a pause, keys put in at given times, a stop, and a record
// of the waits and tones.
struct Clock {
  int64_t now = 0;
  int64_t stop = 0;
  std::multimap<int64_t, std::string> keys;
  std::vector<std::pair<int64_t, WaitKind>> waits;
  std::vector<std::pair<int64_t, int>> tones;
  std::function<void(int64_t)> at_each_wait;
};
Clock g_clock;

void ClockWait(WaitKind kind, int ms) {
  g_clock.waits.push_back({g_clock.now, kind});
  g_clock.now += kind == WaitKind::kPause ? ms : 1;
  while (!g_clock.keys.empty() && g_clock.keys.begin()->first <= g_clock.now) {
    for (char c : g_clock.keys.begin()->second) QueueKey(static_cast<uint8_t>(c));
    g_clock.keys.erase(g_clock.keys.begin());
  }
  if (g_clock.at_each_wait) g_clock.at_each_wait(g_clock.now);
  if (g_clock.now >= g_clock.stop) throw FrontEndStop{};
}

void ClockTone(int hz) { g_clock.tones.push_back({g_clock.now, hz}); }

class OperationScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    g_clock = Clock{};
    FrontEnd fe;
    fe.pointer_present = false;
    fe.wait = ClockWait;
    fe.tone = ClockTone;
    UseFrontEnd(&fe);
    InitDisplay();
  }
  // Runs the experiment from its start with the keys, the clock from 0
  // until `stop` ms; true when it returned (Quit) before then.
  static bool Run(std::multimap<int64_t, std::string> keys, int64_t stop) {
    g_clock.now = 0;
    g_clock.waits.clear();
    g_clock.tones.clear();
    g_clock.keys = std::move(keys);
    g_clock.stop = stop;
    try {
      RunAnimatedExperiment(TheExperiment(), OperationAnimation());
      return true;
    } catch (const FrontEndStop&) {
      return false;
    }
  }
  // The screen a fresh drawing of the values and of the tube as it is now gives.
  static Screen FreshScreen(const ExperimentState& s) {
    cleardevice();
    DrawExperiment(TheExperiment(), s);
    return ScreenNow();
  }
};

TEST_F(OperationScreen, TicksRunBetweenPollsAndEachDrawsOnlyWhatChanged) {
  EXPECT_FALSE(Run({}, 2200));
  // A tick is a 20 ms pause and a poll of 1 ms each for the keys and the pointer.
  EXPECT_GE(AnimationTicks(), 2200 / 22);
  EXPECT_LE(AnimationTicks(), 2200 / 20);
  int pauses = 0;
  for (const auto& [t, kind] : g_clock.waits) pauses += kind == WaitKind::kPause && t > 0;
  EXPECT_GE(pauses, AnimationTicks());
  // After all those ticks the screen is what a fresh drawing of the tube shows.
  const Screen shown = ScreenNow();
  EXPECT_EQ(Differing(shown, FreshScreen(LastExperimentState())), 0);
}

TEST_F(OperationScreen, IncrementalTicksMatchAFreshDrawingForEveryKindOfTube) {
  const double kStates[][4] = {{5, 4, 0, 0}, {8, 5, 0, 0}, {8, 0, 0, 0}, {8, 5, 1, 0}, {2.5, 3, 0, 0}};
  for (const auto& v : kStates) {
    SCOPED_TRACE(testing::Message() << v[0] << " mA, mirror " << v[1] << ", tilted " << v[2]);
    ExperimentState s;
    for (int c = 0; c < 4; ++c) s.values[c] = v[c];
    OperationAnimation().start(s.values);
    cleardevice();
    DrawExperiment(TheExperiment(), s);
    for (int tick = 1; tick <= 400; ++tick) {
      OperationAnimation().tick(s.values);
      if (tick % 100 != 0) continue;
      const Screen shown = ScreenNow();
      const TubeState tube = Tube();
      ASSERT_EQ(Differing(shown, FreshScreen(s)), 0) << "after " << tick << " ticks";
      Tube() = tube;
    }
  }
}

TEST_F(OperationScreen, KeysAreAnsweredAtOnceWhileItRuns) {
  // "+" at 1000 ms: by the next tick's end the current is up a step.
  EXPECT_FALSE(Run({{1000, "+"}}, 1000 + 25));
  EXPECT_DOUBLE_EQ(LastExperimentState().values[0], 5.5);
  EXPECT_FALSE(Run({{1000, "R"}, {1500, "a"}}, 1500 + 25));
  EXPECT_DOUBLE_EQ(LastExperimentState().values[1], 5);
  EXPECT_DOUBLE_EQ(LastExperimentState().values[2], 1);
}

TEST_F(OperationScreen, HeldItStandsStillAsAFreshDrawingAndTicksNoMore) {
  const int64_t hold = 1500;
  std::vector<Screen> frames;
  long ticks_at_hold = -1;
  g_clock.at_each_wait = [&](int64_t now) {
    if (now == hold + 100) ticks_at_hold = AnimationTicks();
    if (now == hold + 100 || now == hold + 3000) frames.push_back(ScreenNow());
  };
  EXPECT_FALSE(Run({{hold, " "}}, hold + 3001));
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(AnimationTicks(), ticks_at_hold);
  EXPECT_EQ(Differing(frames[0], frames[1]), 0);
  // Only polls, no pauses, while held: the front end's idle wait.
  for (const auto& [t, kind] : g_clock.waits) {
    if (t > hold + 100) {
      EXPECT_EQ(kind, WaitKind::kIdlePoll) << "at " << t;
    }
  }
  EXPECT_DOUBLE_EQ(LastExperimentState().values[3], 1);
  EXPECT_EQ(Differing(frames[1], FreshScreen(LastExperimentState())), 0);
}

TEST_F(OperationScreen, SpaceAgainSetsItGoing) {
  EXPECT_FALSE(Run({{1000, " "}, {2000, " "}}, 3000));
  EXPECT_DOUBLE_EQ(LastExperimentState().values[3], 0);
  // About 1000 ms held of the 3000: some 90 ticks, not 136.
  EXPECT_GE(AnimationTicks(), 80);
  EXPECT_LE(AnimationTicks(), 100);
}

TEST_F(OperationScreen, TheBeamStartsWithAClickAndTheEndsBeep) {
  // From 5 mA down to 2.0 (below 2.14 with R2 = 99 %), then up to 2.5.
  std::multimap<int64_t, std::string> keys;
  for (int i = 0; i < 6; ++i) keys.insert({500 + 100 * i, "-"});
  keys.insert({1500, "+"});
  // Then to the top and one more: the end's beep.
  for (int i = 0; i < 12; ++i) keys.insert({2000 + 100 * i, "+"});
  EXPECT_FALSE(Run(keys, 3500));
  EXPECT_DOUBLE_EQ(LastExperimentState().values[0], 8);
  int clicks_before = 0, clicks_at_onset = 0, beeps = 0;
  for (const auto& [t, hz] : g_clock.tones) {
    if (hz == 200 && t < 1500) ++clicks_before;
    if (hz == 200 && t >= 1500 && t < 1530) ++clicks_at_onset;
    if (hz == 300) ++beeps;
  }
  EXPECT_EQ(clicks_before, 0);
  EXPECT_EQ(clicks_at_onset, 1);
  EXPECT_EQ(beeps, 1);
}

// The beam leaves the output mirror only once the light in the tube has
// built up from the first spontaneous photons; it goes when lasing stops.
// Row 208 lies inside a 0.89 mW beam and between the photons' rows.
TEST_F(OperationScreen, TheBeamShowsOnceTheLightHasBuiltUp) {
  std::vector<std::pair<int64_t, int>> beam;
  g_clock.at_each_wait = [&](int64_t now) { beam.push_back({now, getpixel(620, 208)}); };
  std::multimap<int64_t, std::string> keys;
  for (int i = 0; i < 6; ++i) keys.insert({4000 + 100 * i, "-"});  // down to 2.0 mA: below threshold
  EXPECT_FALSE(Run(keys, 5000));
  const auto at = [&](int64_t t) {
    int colour = -1;
    for (const auto& [when, c] : beam) {
      if (when <= t) colour = c;
    }
    return colour;
  };
  EXPECT_EQ(at(50), 0);      // switched on: no light yet
  EXPECT_EQ(at(3900), 12);   // built up: the red beam
  EXPECT_EQ(at(4900), 0);    // below threshold: gone
}

TEST_F(OperationScreen, QuitLeavesAsTheKitLeaves) {
  EXPECT_TRUE(Run({{800, "Q"}}, 5000));
  EXPECT_EQ(CmdKey, ' ');
  EXPECT_TRUE(KeypadDigits);
  EXPECT_TRUE(Run({{300, std::string(1, static_cast<char>(CmdEscape))}}, 5000));
}

}  // namespace
