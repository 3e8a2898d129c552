// Spontaneous and stimulated emission: a photon's energy, E = hc / lambda;
// the three ways light and an atom meet (absorption and Einstein's two
// kinds of emission); why a warm gas has next to no excited atoms, so that a
// laser must be pumped; then one atom with a 1.96 eV gap under fire from
// photons of the energy the student sets, and a quiz on the red photon.
#include <cmath>
#include <string>

#include "lessons/wave/lasers/animated_experiment.h"
#include "lessons/wave/lasers/laser_draw.h"
#include "lessons/wave/lasers/stimulated_emission_model.h"
#include "lessons/wave/lasers/stimulated_emission_screen.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/colours.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/pages.h"
#include "toolkit/quiz.h"
#include "toolkit/text.h"

namespace stimulated_emission {

namespace {

using namespace laser_draw;

constexpr const char* kHeading = "SPONTANEOUS  EMISSION";

// ---- photons as wave trains ----

// The rows of a wave train `length` pixels long from x0, centred on row
// y0, `period` pixels from crest to crest, `amplitude` high: for each column
// the run of rows from the curve at the column before to the curve at this
// one, so that every pixel belongs to one column only.
template <typename Plot>
void WaveTrain(int x0, int y0, int length, double period, int amplitude, Plot plot) {
  const double k = 2 * laser::kPi / period;
  int before = y0 - Px(amplitude * std::sin(0.0));
  for (int i = 0; i < length; ++i) {
    const int y = y0 - Px(amplitude * std::sin(k * i));
    const int lo = std::min(before, y), hi = std::max(before, y);
    for (int r = lo; r <= hi; ++r) plot(x0 + i, r);
    before = y;
  }
}

// A wave train drawn over what is there.
void DrawWave(int x0, int y0, int length, double period, int amplitude, int colour) {
  WaveTrain(x0, y0, length, period, amplitude, [&](int x, int y) { putpixel(x, y, colour); });
}

// The same in XOR: drawn again at the same place, it is gone.
void XorWave(int x0, int y0, int length, double period, int amplitude, int colour) {
  WaveTrain(x0, y0, length, period, amplitude, [&](int x, int y) { putpixel(x, y, getpixel(x, y) ^ colour); });
}

// A photon's crest-to-crest length on the screen: 1 pixel for each 25 nm.
double PeriodPx(double nm) { return nm / 25; }

// ---- page 1: the energy of a photon ----

const PageLine kEnergyText[] = {
    {"Light comes in packets of energy, photons.  The shorter the"},
    {"wavelength, the more energy each photon carries:", Advance::kWide},
    {"E = hf = hc / \\l,     hc = 1239.8 eV nm", Advance::kWide, 136},
    {"Example:  the red light of a He-Ne laser, \\l = 632.8 nm:", Advance::kWide},
    {"E = 1239.8 eV nm / 632.8 nm = 1.96 eV", Advance::kWide, 104},
    {"= 1.96 \xFA 1.602\xFA" "10~-~1~9 J = 3.14\xFA" "10~-~1~9 J", Advance::kWide, 152},
    {"An atom can take in or give out only photons whose energy"},
    {"fits the gap between two of its levels."},
};

void EnergyPage() {
  PageTitle(kHeading);
  PageText(kEnergyText);
  const double lines[3] = {700, 632.8, 400};
  for (int i = 0; i < 3; ++i) {
    const double nm = lines[i];
    const int y = 300 + 52 * i;
    // To scale against each other: 1 pixel for each 25 nm.
    DrawWave(60, y, 300, PeriodPx(nm), 10, WavelengthColour(nm, true));
    const std::string label = FixedField(nm, 0, nm == 632.8 ? 1 : 0) + " nm:  E = " +
                              FixedField(laser::PhotonEnergy(nm), 0, 2) + " eV";
    MarkupAt(380, y - 10, label.c_str());
  }
  SmallAt(60, 264, "wave trains to scale, red to violet:");
  DescribePicture(0, 260, 639, 420,
                  "Three wave trains drawn to scale: red 700 nm with photons of 1.77 eV, He-Ne red 632.8 nm "
                  "with 1.96 eV, and violet 400 nm, the shortest waves, with 3.10 eV.");
}

// ---- page 2: absorption and the two emissions ----

const PageLine kThreeText[] = {
    {"Einstein showed in 1917 that light and an atom meet in three"},
    {"ways.  A photon that fits the gap can be absorbed: the atom"},
    {"goes up.  An excited atom can drop by itself, at a moment"},
    {"and in a direction left to chance: spontaneous emission."},
    {"Or a passing photon that fits makes it drop: stimulated"},
    {"emission.  The new photon copies the first one, in frequency,"},
    {"phase, direction and polarisation: one 1.96 eV photon in,"},
    {"two alike out.  A laser is light made that way."},
};

// An atom as its two levels, the electron on the lower or the upper.
void TwoLevels(int x, int y, bool up) {
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 3);
  line(x - 18, y, x + 18, y);
  line(x - 18, y - 36, x + 18, y - 36);
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(kInk);
  setfillstyle(SOLID_FILL, kHighReflector);
  fillellipse(x, up ? y - 42 : y - 6, 4, 4);
}

// One of the three meetings: before at the left, after at the right.
void Meeting(int left, const char* title, bool up_before, bool photon_in, bool up_after, int out,
             const char* note) {
  const int base = 380, red = WavelengthColour(632.8, true);
  const double period = PeriodPx(632.8);
  SmallAt(left + 4, 262, title);
  TwoLevels(left + 50, base, up_before);
  TwoLevels(left + 140, base, up_after);
  setcolor(kInk);
  ArrowRight(left + 76, base - 18, 36);
  setlinestyle(SOLID_LINE, 0, 1);
  if (photon_in) DrawWave(left + 2, base - 18, 28, period, 5, red);
  if (out == 1 && !photon_in) {
    // Spontaneous: off in any direction, here up and to the right.
    for (int i = 0; i < 40; ++i) {
      const int y = base - 50 - i - Px(4 * std::sin(2 * laser::kPi * i / period));
      putpixel(left + 164 + i, y, red);
      putpixel(left + 164 + i, y + 1, red);
    }
  }
  if (out == 2) {
    DrawWave(left + 164, base - 26, 46, period, 5, red);
    DrawWave(left + 164, base - 10, 46, period, 5, red);
  }
  SmallAt(left + 4, base + 14, note);
}

void ThreePage() {
  PageTitle(kHeading);
  PageText(kThreeText);
  Meeting(0, "absorption", false, true, true, 0, "one in, none out");
  Meeting(214, "spontaneous emission", true, false, false, 1, "none in, one out");
  Meeting(428, "stimulated emission", true, true, false, 2, "one in, two alike out");
  DescribePicture(0, 255, 639, 410,
                  "Three meetings of a red photon and a two-level atom. Absorption: the photon goes in, the "
                  "atom goes up. Spontaneous emission: the excited atom drops by itself and a photon leaves "
                  "in any direction. Stimulated emission: a photon passes the excited atom, it drops, and "
                  "two photons alike leave together.");
}

// ---- page 3: why the atoms must be pumped ----

const PageLine kPumpText[] = {
    {"In a gas at temperature T, each level holds fewer atoms"},
    {"than the one below it, by Boltzmann's factor:", Advance::kWide},
    {"N|2 / N|1 = e~-~\\D~E~/~k~T", Advance::kWide, 224},
    {"Example:  \\DE = 1.96 eV,  kT = 0.0259 eV at 300 K:", Advance::kWide},
    {"\\DE / kT = 75.8,   N|2 / N|1 = e~-~7~5~.~8 = 1\xFA" "10~-~3~3", Advance::kWide, 104},
    {"So nearly every atom is down, and light is absorbed far more"},
    {"often than it is copied.  A laser needs more atoms up than"},
    {"down, a population inversion, and no heating gives that:"},
    {"the atoms must be pumped, in a He-Ne laser by the current."},
};

void Population(int x, int y, int up, int down, const char* title, const char* note) {
  SmallAt(x - 60, y - 88, title);
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 3);
  line(x - 70, y, x + 70, y);
  line(x - 70, y - 56, x + 70, y - 56);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int i = 0; i < down; ++i) NeonDot(x - 60 + 13 * i, y - 7, kNeonGround, 4);
  for (int i = 0; i < up; ++i) NeonDot(x - 60 + 13 * i, y - 63, kNeonUpper, 4);
  SmallAt(x - 60, y + 10, note);
}

void PumpPage() {
  PageTitle(kHeading);
  PageText(kPumpText);
  Population(170, 420, 0, 10, "warm gas, 300 K", "all down: N2/N1 = 1E-33");
  Population(470, 420, 7, 3, "pumped: an inversion", "more up than down");
  setcolor(kInk);
  ArrowRight(276, 392, 80);
  setlinestyle(SOLID_LINE, 0, 1);
  SmallAt(282, 372, "pump");
  DescribePicture(0, 320, 639, 440,
                  "Two pairs of levels: in the warm gas all ten atoms are on the lower level; pumped, seven "
                  "are on the upper level and three on the lower, a population inversion.");
}

// ---- the experiment: one atom ----

// The values: the photon's energy in eV, the atom excited (1) or not (0),
// and how many photons have been fired since the energy or the atom was
// last set.
double EnergyOf(const double* v) { return v[0]; }
bool ExcitedOf(const double* v) { return v[1] != 0; }
int FiredOf(const double* v) { return static_cast<int>(v[2]); }

// Where things stand: the photons fly along row kFlightY from the source
// at the left, through the atom, off to the right.
constexpr int kFlightY = 196, kSourceX = 120, kAtomX = 320, kExitX = 620;
constexpr int kWaveLength = 64, kAmplitude = 7, kPairGap = 16;

// A fired photon: where its wave train starts, whether it has reached the
// atom, and what it found there.
struct Flight {
  bool on = false;
  int x = kSourceX;
  double ev = 0;
  bool arrived = false;
  bool excited_before = false;
  Outcome outcome = Outcome::kPasses;
};
Flight g_flight;

int WaveColour(double ev) {
  const double nm = laser::PhotonWavelength(ev);
  return nm > 750 ? kGlass : WavelengthColour(nm, true);
}

// The photons of the flight in XOR: one before the atom; after it one, two
// in step, or none.
void XorFlight(const Flight& f) {
  if (!f.on) return;
  const int colour = WaveColour(f.ev);
  const double period = PeriodPx(laser::PhotonWavelength(f.ev));
  const int out = f.arrived ? PhotonsOut(f.outcome) : 1;
  if (out == 1) XorWave(f.x, kFlightY, kWaveLength, period, kAmplitude, colour);
  if (out == 2) {
    XorWave(f.x, kFlightY - kPairGap / 2, kWaveLength, period, kAmplitude, colour);
    XorWave(f.x, kFlightY + kPairGap / 2, kWaveLength, period, kAmplitude, colour);
  }
}

// The atom: a grey ball, red when excited, with its electron on the inner
// or the outer ring; and its two levels, 1.96 eV apart, at the right.
void DrawAtom(bool excited) {
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  setfillstyle(SOLID_FILL, excited ? kNeonUpper : kNeonGround);
  fillellipse(kAtomX, kFlightY, 34, 34);
  setcolor(kGlass);
  circle(kAtomX, kFlightY, 14);
  circle(kAtomX, kFlightY, 28);
  setcolor(kInk);
  setfillstyle(SOLID_FILL, kHighReflector);
  fillellipse(kAtomX + (excited ? 20 : 10), kFlightY - (excited ? 20 : 10), 4, 4);
  fillellipse(kAtomX, kFlightY, 3, 3);
  // The levels, with the electron on one of them.
  const int lx = 500, upper = 110, lower = 150;
  setfillstyle(SOLID_FILL, 0);
  bar(lx - 30, upper - 12, lx + 30, lower + 2);
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 3);
  line(lx - 26, upper, lx + 26, upper);
  line(lx - 26, lower, lx + 26, lower);
  setlinestyle(SOLID_LINE, 0, 1);
  setfillstyle(SOLID_FILL, kHighReflector);
  fillellipse(lx, excited ? upper - 5 : lower - 5, 4, 4);
  // The gap between them.
  setcolor(kInk);
  line(lx - 22, upper + 3, lx - 22, lower - 3);
  ArrowHead({lx - 22.0, upper + 3.0}, {0, -1}, 5);
  ArrowHead({lx - 22.0, lower - 3.0}, {0, 1}, 5);
}

bool AtomShownExcited(const double* v) {
  if (g_flight.on && !g_flight.arrived) return g_flight.excited_before;
  return ExcitedOf(v);
}

void DrawScene(const double* v) {
  // The source and the labels.
  setfillstyle(SOLID_FILL, kGlass);
  bar(kSourceX - 14, kFlightY - 12, kSourceX - 4, kFlightY + 12);
  SmallAt(kSourceX - 14, kFlightY + 22, "photons in");
  SmallAt(kAtomX - 40, kFlightY + 44, "the atom");
  SmallAt(538, 106, "excited");
  SmallAt(538, 146, "ground");
  SmallAt(410, 126, "1.96 eV");
  SmallAt(452, 84, "its two levels:");
  DrawAtom(AtomShownExcited(v));
  XorFlight(g_flight);
}

std::string OutcomeLine(const double* v);

std::string Describe(const double* v) {
  return "A photon source at the left aims photons of " + FixedField(EnergyOf(v), 0, 2) +
         " eV at an atom whose two levels lie 1.96 eV apart; the atom is " +
         (ExcitedOf(v) ? "excited. " : "in its ground state. ") + OutcomeLine(v);
}

// After every change: a shot makes a photon that fits change the atom;
// setting the energy or the atom starts the count of shots again.
void Adjust(double* v, const double* before) {
  if (v[2] != before[2]) {
    v[1] = ExcitedAfter(v[0], before[1] != 0) ? 1 : 0;
  } else if (v[0] != before[0] || v[1] != before[1]) {
    v[2] = 0;
  }
}

const Control kControls[] = {
    {.name = "photon energy",
     .up_keys = "+=",
     .down_keys = "-_",
     .up_label = "+  More E",
     .down_label = "-  Less E",
     .min = kLeastEnergy,
     .max = kMostEnergy,
     .start = kLeastEnergy,
     .up = {.offset = kEnergyStep, .grid = 0.01},
     .down = {.offset = -kEnergyStep, .grid = 0.01}},
    {.name = "atom excited",
     .up_keys = "X",
     .down_keys = "",
     .up_label = "X  Atom",
     .down_label = nullptr,
     .min = 0,
     .max = 1,
     .start = 0,
     .up = {.offset = 1, .whole = true},
     .down = {},
     .wrap = true},
    {.name = "photons fired",
     .up_keys = "F",
     .down_keys = "",
     .up_label = "F  Fire",
     .down_label = nullptr,
     .min = 0,
     .max = 98,
     .start = 0,
     .up = {.offset = 1, .whole = true},
     .down = {},
     .wrap = true},
};

std::string WavelengthLine(const double* v) {
  const double nm = laser::PhotonWavelength(EnergyOf(v));
  return "\\l = " + FixedField(nm, 0, 0) + " nm, " + ColourName(nm);
}

std::string AtomLine(const double* v) {
  return ExcitedOf(v) ? "atom: excited, 1.96 eV up" : "atom: in its ground state";
}

double Fired(const double* v) { return v[2]; }

// What the last photon did, worked out again from the values: with no
// shot since the last setting, nothing; a photon that misses the gap
// passes; one that fits was absorbed if the atom is up now, and made the
// atom emit if it is down.
std::string OutcomeLine(const double* v) {
  if (FiredOf(v) == 0) return "Press F to fire a photon at the atom.";
  if (!Matches(EnergyOf(v))) return "It passes: " + FixedField(EnergyOf(v), 0, 2) + " eV does not fit 1.96 eV.";
  if (ExcitedOf(v)) return "Absorbed: the atom is excited.";
  return "Stimulated: two photons leave, in step.";
}

const Readout kReadouts[] = {
    {"E", "eV", 2, EnergyOf},
    {.name = "", .unit = "", .decimals = 0, .sentence = WavelengthLine},
    {.name = "", .unit = "", .decimals = 0, .sentence = AtomLine},
    {"photons fired", "", 0, Fired},
    {.name = "", .unit = "", .decimals = 0, .sentence = OutcomeLine},
};

const PageLine kExperimentText[] = {
    {"+ and - set the photon's energy, F fires it at the atom,"},
    {"X lifts the atom to its excited level or lets it down."},
};

const Experiment kExperiment = {
    .id = "wave/lasers/stimulated_emission",
    .title = kHeading,
    .text = kExperimentText,
    .text_count = 2,
    .controls = kControls,
    .control_count = 3,
    .readouts = kReadouts,
    .readout_count = 5,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {76, 0, 300, 639},
    .adjust = Adjust,
    .readout_x = 8,
    .readout_y = 312,
    .readout_width = 630,
    .readout_step = 24,
    .buttons = ButtonPlace::kBar,
};

// ---- the flight ----

void StartFlight(const double*) { g_flight = Flight{}; }

bool Flying(const double*) { return g_flight.on; }

// One tick: the photons move 8 pixels; at the atom they do what the atom
// makes them do; past the right edge the flight is over.
void TickFlight(const double*) {
  const Flight before = g_flight;
  Flight& f = g_flight;
  f.x += 8;
  if (!f.arrived && f.x + kWaveLength / 2 >= kAtomX) f.arrived = true;
  XorFlight(before);
  if (f.arrived && !before.arrived && f.outcome != Outcome::kPasses) DrawAtom(f.outcome == Outcome::kAbsorbed);
  if (f.x + kWaveLength > kExitX || (f.arrived && f.outcome == Outcome::kAbsorbed)) f.on = false;
  XorFlight(f);
}

// A shot starts a flight; any other change ends the one under way.
void Changed(const double* before, const double* after) {
  if (after[2] != before[2]) {
    g_flight = Flight{};
    g_flight.on = true;
    g_flight.ev = after[0];
    g_flight.excited_before = before[1] != 0;
    g_flight.outcome = OutcomeOf(after[0], before[1] != 0);
  } else {
    g_flight = Flight{};
  }
}

const Animation kAnimation = {
    .start = StartFlight,
    .running = Flying,
    .tick = TickFlight,
    .changed = Changed,
};

// Quit moves on to the quiz.
void ExperimentPage() {
  RunAnimatedExperiment(kExperiment, kAnimation);
  CmdKey = CmdAhead;
}

// ---- the quiz ----

const QuizSpec kPhotonQuiz = {
    "What is the energy of a photon of the He-Ne laser's",
    "red light, 632.8 nm?",
    {"1.96 eV", "3.14 eV", "0.51 eV", "19.6 eV", "3.92 eV"},
    1,
    "E = hc / \\l = 1239.8 eV nm / 632.8 nm = 1.96 eV",
};

void QuizQuestionPage() { QuizPage(kPhotonQuiz); }

const Page kPages[] = {
    {EnergyPage},
    {ThreePage},
    {PumpPage},
    {ExperimentPage, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void StimulatedEmissionTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "wave/lasers/stimulated_emission",
                                                         .run = StimulatedEmissionTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace

const Experiment& OneAtomExperiment() { return kExperiment; }
const Animation& OneAtomAnimation() { return kAnimation; }

}  // namespace stimulated_emission
