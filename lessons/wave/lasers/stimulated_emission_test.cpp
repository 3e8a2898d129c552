// Photons and one atom against values worked out apart from the code (hc
// = 1239.84 eV nm, k = 8.617e-5 eV/K, by hand and with python): photon
// energies, Boltzmann's factor, what a photon does to the atom; the
// experiment's roads of keys and their readouts; and the fired photon as
// the screen shows it, ticking only while it flies.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lessons/wave/lasers/stimulated_emission_model.h"
#include "lessons/wave/lasers/stimulated_emission_screen.h"
#include "platform/frontend.h"
#include "platform/graphics.h"
#include "platform/screen.h"
#include "shell/shell.h"
#include "toolkit/experiment.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"

namespace {

using namespace stimulated_emission;

// ---- the model ----

TEST(StimulatedEmissionModel, PhotonEnergies) {
  const struct {
    double nm, ev;
  } cases[] = {{632.8, 1.959295}, {700, 1.771203}, {400, 3.099605}, {1239.841984, 1.0}};
  for (const auto& c : cases) EXPECT_NEAR(laser::PhotonEnergy(c.nm), c.ev, 5e-7) << c.nm;
  EXPECT_NEAR(laser::Joules(laser::PhotonEnergy(632.8)), 3.139137e-19, 5e-25);  // 3.14e-19 J
  EXPECT_NEAR(laser::PhotonWavelength(1.96), 632.5724, 5e-4);
  EXPECT_NEAR(laser::PhotonWavelength(1.51), 821.0874, 5e-4);
  EXPECT_NEAR(laser::PhotonWavelength(2.46), 504.0008, 5e-4);
}

TEST(StimulatedEmissionModel, BoltzmannsFactorAtRoomTemperature) {
  EXPECT_NEAR(1.96 / laser::ThermalEnergy(300), 75.816185, 5e-6);
  EXPECT_NEAR(laser::BoltzmannRatio(1.96, 300) / 1.184266e-33, 1.0, 1e-5);  // "1e-33"
  EXPECT_NEAR(laser::BoltzmannRatio(0.05, 300), 0.144556, 5e-6);            // the He-Ne mismatch: common
  EXPECT_NEAR(laser::BoltzmannRatio(1.96, 1e9), 1.0, 1e-4);                 // hot enough, half and half at most
}

TEST(StimulatedEmissionModel, WhatAPhotonDoesToTheAtom) {
  EXPECT_NEAR(kGap, 1.96, 1e-12);
  const struct {
    double ev;
    bool excited;
    Outcome outcome;
    bool after;
    int out;
  } cases[] = {
      {1.96, false, Outcome::kAbsorbed, true, 0},  {1.96, true, Outcome::kStimulated, false, 2},
      {1.51, false, Outcome::kPasses, false, 1},   {1.51, true, Outcome::kPasses, true, 1},
      {2.01, true, Outcome::kPasses, true, 1},     {1.91, false, Outcome::kPasses, false, 1},
      {2.46, false, Outcome::kPasses, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ev << " eV, " << (c.excited ? "excited" : "ground"));
    EXPECT_EQ(OutcomeOf(c.ev, c.excited), c.outcome);
    EXPECT_EQ(ExcitedAfter(c.ev, c.excited), c.after);
    EXPECT_EQ(PhotonsOut(c.outcome), c.out);
  }
}

TEST(StimulatedEmissionModel, ColourNames) {
  const struct {
    double nm;
    const char* name;
  } cases[] = {{821, "infrared"}, {750, "infrared"}, {749, "red"}, {633, "red"}, {600, "orange"},
               {580, "yellow"},   {504, "green"},    {480, "blue"}, {420, "violet"}, {370, "ultraviolet"}};
  for (const auto& c : cases) EXPECT_STREQ(ColourName(c.nm), c.name) << c.nm;
}

// ---- the experiment's values and readouts ----

const Experiment& TheExperiment() { return OneAtomExperiment(); }

// The values after a road of keys, each the first key of a control: "+",
// "-", "X" or "F", as the kit steps them.
ExperimentState After(const std::string& road) {
  const Experiment& e = TheExperiment();
  ExperimentState s = StartState(e);
  for (char k : road) {
    const int command = k == '+' ? 0 : k == '-' ? 1 : k == 'X' ? 2 : 4;
    bool stopped = false;
    StepControl(e, s, command, &stopped);
  }
  return s;
}

std::vector<std::string> Readouts(const ExperimentState& s) {
  std::vector<std::string> lines;
  for (int i = 0; i < TheExperiment().readout_count; ++i) lines.push_back(ReadoutLine(TheExperiment().readouts[i], s.values));
  return lines;
}

TEST(StimulatedEmissionExperiment, RoadsAndWhatTheyShow) {
  const std::string up9(9, '+');
  const struct {
    std::string road;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {"E = 1.51 eV", "\\l = 821 nm, infrared", "atom: in its ground state", "photons fired = 0",
            "Press F to fire a photon at the atom."}},
      {"F", {"E = 1.51 eV", "\\l = 821 nm, infrared", "atom: in its ground state", "photons fired = 1",
             "It passes: 1.51 eV does not fit 1.96 eV."}},
      {"F" + up9, {"E = 1.96 eV", "\\l = 633 nm, red", "atom: in its ground state", "photons fired = 0",
                   "Press F to fire a photon at the atom."}},
      {up9 + "F", {"E = 1.96 eV", "\\l = 633 nm, red", "atom: excited, 1.96 eV up", "photons fired = 1",
                   "Absorbed: the atom is excited."}},
      {up9 + "FF", {"E = 1.96 eV", "\\l = 633 nm, red", "atom: in its ground state", "photons fired = 2",
                    "Stimulated: two photons leave, in step."}},
      {up9 + "FFF", {"E = 1.96 eV", "\\l = 633 nm, red", "atom: excited, 1.96 eV up", "photons fired = 3",
                     "Absorbed: the atom is excited."}},
      {up9 + "X", {"E = 1.96 eV", "\\l = 633 nm, red", "atom: excited, 1.96 eV up", "photons fired = 0",
                   "Press F to fire a photon at the atom."}},
      {up9 + "XF", {"E = 1.96 eV", "\\l = 633 nm, red", "atom: in its ground state", "photons fired = 1",
                    "Stimulated: two photons leave, in step."}},
      {up9 + "F+F", {"E = 2.01 eV", "\\l = 617 nm, orange", "atom: excited, 1.96 eV up", "photons fired = 1",
                     "It passes: 2.01 eV does not fit 1.96 eV."}},
      {std::string(25, '+'), {"E = 2.46 eV", "\\l = 504 nm, green", "atom: in its ground state",
                              "photons fired = 0", "Press F to fire a photon at the atom."}},
  };
  for (const auto& c : cases) EXPECT_EQ(Readouts(After(c.road)), c.lines) << "road " << c.road;
}

TEST(StimulatedEmissionExperiment, TheStepsOfEnergyReachTheGapExactly) {
  // 1.51 + 9 x 0.05, and back down from the top: the same hundredths by any road.
  EXPECT_TRUE(Matches(After(std::string(9, '+')).values[0]));
  EXPECT_TRUE(Matches(After(std::string(19, '+') + std::string(10, '-')).values[0]));
  EXPECT_FALSE(Matches(After(std::string(8, '+')).values[0]));
  EXPECT_FALSE(Matches(After(std::string(10, '+')).values[0]));
  EXPECT_DOUBLE_EQ(After(std::string(19, '+')).values[0], 2.46);
  EXPECT_DOUBLE_EQ(After(std::string(30, '-')).values[0], 1.51);
}

// ---- the fired photon on the screen ----

using Screen = std::vector<uint8_t>;
Screen ScreenNow() { return Screen(ScreenPixels(), ScreenPixels() + kScreenWidth * kScreenHeight); }
int Differing(const Screen& a, const Screen& b) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

// A front end of the test's own: 1 ms a poll, a pause's length, keys at given times.
struct Clock {
  int64_t now = 0, stop = 0;
  std::multimap<int64_t, std::string> keys;
  std::vector<std::pair<int64_t, uint8_t>> atom;  // the atom's colour at each wait
};
Clock g_clock;

// A pixel of the atom's ball, clear of its rings and of the photons' rows.
constexpr int kBallX = 320, kBallY = 222;

void ClockWait(WaitKind kind, int ms) {
  g_clock.now += kind == WaitKind::kPause ? ms : 1;
  while (!g_clock.keys.empty() && g_clock.keys.begin()->first <= g_clock.now) {
    for (char c : g_clock.keys.begin()->second) QueueKey(static_cast<uint8_t>(c));
    g_clock.keys.erase(g_clock.keys.begin());
  }
  g_clock.atom.push_back({g_clock.now, static_cast<uint8_t>(getpixel(kBallX, kBallY))});
  if (g_clock.now >= g_clock.stop) throw FrontEndStop{};
}

class OneAtomScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    g_clock = Clock{};
    FrontEnd fe;
    fe.pointer_present = false;
    fe.wait = ClockWait;
    UseFrontEnd(&fe);
    InitDisplay();
  }
  static void Run(std::multimap<int64_t, std::string> keys, int64_t stop) {
    g_clock.now = 0;
    g_clock.atom.clear();
    g_clock.keys = std::move(keys);
    g_clock.stop = stop;
    try {
      RunAnimatedExperiment(TheExperiment(), OneAtomAnimation());
    } catch (const FrontEndStop&) {
    }
  }
  static Screen Fresh(const ExperimentState& s) {
    cleardevice();
    DrawExperiment(TheExperiment(), s);
    return ScreenNow();
  }
  // The atom's colour at `t` ms.
  static int AtomAt(int64_t t) {
    int colour = -1;
    for (const auto& [when, c] : g_clock.atom) {
      if (when <= t) colour = c;
    }
    return colour;
  }
};

TEST_F(OneAtomScreen, StandingStillItDoesNotTick) {
  Run({}, 3000);
  EXPECT_EQ(AnimationTicks(), 0);
}

TEST_F(OneAtomScreen, AnAbsorbedPhotonFliesToTheAtomAndThenTheScreenIsAFreshOne) {
  Run({{200, "+"}, {300, "+"}, {400, "+"}, {500, "+"}, {600, "+"}, {700, "+"}, {800, "+"}, {900, "+"},
       {1000, "+"}, {2000, "F"}},
      6000);
  // Absorbed at the atom: from x 120 to it in 22 steps of 8 pixels, then no more ticks.
  EXPECT_GE(AnimationTicks(), 20);
  EXPECT_LE(AnimationTicks(), 24);
  EXPECT_DOUBLE_EQ(LastExperimentState().values[1], 1);
  const Screen shown = ScreenNow();
  EXPECT_EQ(Differing(shown, Fresh(LastExperimentState())), 0);
  // The atom turns red when the photon reaches it, not when F is pressed.
  EXPECT_EQ(AtomAt(2010), 7);
  EXPECT_EQ(AtomAt(2300), 7);
  EXPECT_EQ(AtomAt(2600), 12);
}

TEST_F(OneAtomScreen, APhotonThatPassesCrossesTheWholeScene) {
  Run({{500, "F"}}, 5000);
  // From x 120 until its train's end passes x 620: 56 steps.
  EXPECT_GE(AnimationTicks(), 54);
  EXPECT_LE(AnimationTicks(), 58);
  EXPECT_EQ(AtomAt(4000), 7);
  EXPECT_EQ(Differing(ScreenNow(), Fresh(LastExperimentState())), 0);
}

TEST_F(OneAtomScreen, EveryTickOfAFlightIsAFreshDrawingOfItsState) {
  for (const std::string& road : {std::string("F"), std::string(9, '+') + "F", std::string(9, '+') + "XF"}) {
    SCOPED_TRACE(road);
    const Experiment& e = TheExperiment();
    ExperimentState s = StartState(e);
    OneAtomAnimation().start(s.values);
    cleardevice();
    DrawExperiment(e, s);
    for (char k : road) {
      const ExperimentState before = s;
      bool stopped = false;
      StepControl(e, s, k == '+' ? 0 : k == 'X' ? 2 : 4, &stopped);
      OneAtomAnimation().changed(before.values, s.values);
      RedrawExperiment(e, s);
    }
    for (int tick = 1; OneAtomAnimation().running(s.values) && tick < 200; ++tick) {
      OneAtomAnimation().tick(s.values);
      if (tick % 5 != 0) continue;
      const Screen shown = ScreenNow();
      ASSERT_EQ(Differing(shown, Fresh(s)), 0) << "after " << tick << " ticks";
    }
    EXPECT_FALSE(OneAtomAnimation().running(s.values));
  }
}

}  // namespace
