// Laser operation ("Watch It Operate"): the threshold worked out on a
// stated model of a He-Ne tube, what happens above threshold, then the
// tube at work: the current pumps helium, helium hands its energy to neon,
// and photons of the red line bounce between the mirrors, copied by the
// excited neon they pass, until some leave through the output mirror as
// the beam. The current, the output mirror, its alignment and a pause are
// the controls; a quiz on population inversion ends it.
#include <algorithm>
#include <cstdint>
#include <string>

#include "lessons/wave/lasers/animated_experiment.h"
#include "lessons/wave/lasers/laser_draw.h"
#include "lessons/wave/lasers/operation_animation.h"
#include "lessons/wave/lasers/operation_model.h"
#include "lessons/wave/lasers/operation_screen.h"
#include "menus/tree.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/pages.h"
#include "toolkit/quiz.h"
#include "toolkit/text.h"

namespace laser_operation {

namespace {

using namespace laser_draw;

constexpr const char* kHeading = "LASER  OPERATION";

// ---- page 1: the threshold ----

const PageLine kThresholdText[] = {
    {"Light in the tube runs back and forth between two mirrors."},
    {"On each pass the excited neon makes it stronger by the gain"},
    {"G; at each mirror some is lost.  It builds up into a beam"},
    {"only if a round trip gains at least what it loses:", Advance::kWide},
    {"R|1 R|2 G~2 \xF2 1", Advance::kWide, 240},
    {"Model:  G = e~0~.~0~3 per pass at the full 8 mA, so G~2 = 1.062;", Advance::kLine},
    {"the back mirror has R|1 = 0.999.  The output mirror needs", Advance::kWide},
    {"R|2 \xF2 1 / (0.999 \xFA 1.062) = 0.943", Advance::kWide, 104},
    {"A 99 % mirror lases, a 90 % one cannot.  The windows and gas"},
    {"take 0.5 % more, so the model's tube needs R|2 \xF2 0.947."},
};

// A round trip drawn as a loop between the two mirrors, turning just in
// front of each, with what each stretch of it does to the light.
void DrawRoundTrip() {
  const int hr = 120, oc = 520, top = 300, bottom = 380, mid = (top + bottom) / 2;
  const int r = (bottom - top) / 2;
  FlatMirror(hr, top - 20, bottom + 20, kHighReflector, -1);
  FlatMirror(oc, top - 20, bottom + 20, kOutputMirror, 1);
  setcolor(kDarkRed);
  setlinestyle(SOLID_LINE, 0, 2);
  line(hr + 4 + r, top, oc - 4 - r, top);
  line(hr + 4 + r, bottom, oc - 4 - r, bottom);
  arc(oc - 4 - r, mid, 270, 450, r);
  arc(hr + 4 + r, mid, 90, 270, r);
  ArrowHead({oc - 120.0, static_cast<double>(top)}, {1, 0}, 9);
  ArrowHead({hr + 120.0, static_cast<double>(bottom)}, {-1, 0}, 9);
  // The beam that leaves.
  setlinestyle(SOLID_LINE, 0, 3);
  line(oc + 10, mid, 620, mid);
  ArrowHead({620.0, static_cast<double>(mid)}, {1, 0}, 9);
  setlinestyle(SOLID_LINE, 0, 1);
  MarkupAt(250, top - 28, "each pass:  \xFA G");
  MarkupAt(250, bottom + 6, "each pass:  \xFA G");
  MarkupAt(oc - 136, mid - 10, "mirror: \xFA R|2");
  MarkupAt(hr + 52, mid - 10, "mirror: \xFA R|1");
  SmallAt(hr - 44, bottom + 30, "back mirror");
  SmallAt(oc - 40, bottom + 30, "output mirror");
  SmallAt(oc + 30, mid - 20, "beam");
}

void ThresholdPage() {
  PageTitle(kHeading);
  PageText(kThresholdText);
  DrawRoundTrip();
  DescribePicture(40, 270, 639, 420,
                  "Light going round between a back mirror and an output mirror: it gains a factor G on "
                  "each pass, keeps R1 and R2 of itself at the mirrors, and some leaves as the beam.");
}

// ---- page 2: above threshold ----

const PageLine kAboveText[] = {
    {"Below the threshold current I|t|h the light dies out.  Above"},
    {"it, every extra excited atom is soon made to emit by the"},
    {"light: the inversion, and so the gain, stays at the value"},
    {"that just makes up the losses.  The extra current goes into"},
    {"the beam.  In the model each mA above I|t|h makes 0.5 mW, of"},
    {"which the output mirror's share of all the losses leaves:", Advance::kWide},
    {"P|o|u|t = 0.5 mW/mA \xFA (I - I|t|h) \xFA (1 - R|2) / (1 - R|2 + 0.006)", Advance::kWide, 16},
    {"Example:  R|2 = 0.99,  I|t|h = 2.14 mA,  I = 5.0 mA:", Advance::kWide},
    {"P|o|u|t = 0.5 \xFA (5.0 - 2.14) \xFA 0.010 / 0.016 = 0.89 mW", Advance::kLine, 40},
};

// The model's output power against the current, for R2 = 0.99, to scale:
// nothing up to the threshold, then a straight line.
void DrawPowerCurve() {
  const int left = 120, right = 440, bottom = 420, top = 270;
  const double px_per_ma = (right - left) / kFullCurrent, px_per_mw = (bottom - top) / 2.0;
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(left, bottom, right + 10, bottom);
  line(left, bottom, left, top - 6);
  for (int ma = 0; ma <= 8; ma += 2) {
    const int x = left + Px(ma * px_per_ma);
    line(x, bottom, x, bottom + 4);
    const std::string label = std::to_string(ma);
    SmallAt(x - 3, bottom + 8, label.c_str());
  }
  for (int mw = 0; mw <= 2; ++mw) {
    const int y = bottom - Px(mw * px_per_mw);
    line(left - 4, y, left, y);
    const std::string label = std::to_string(mw);
    SmallAt(left - 16, y - 3, label.c_str());
  }
  SmallAt(right + 16, bottom - 4, "I, mA");
  SmallAt(left - 32, top - 20, "P out, mW");
  const double r2 = 0.99;
  const double th = ThresholdCurrent(r2);
  setcolor(kDarkRed);
  setlinestyle(SOLID_LINE, 0, 3);
  const int xth = left + Px(th * px_per_ma);
  line(left, bottom - 1, xth, bottom - 1);
  line(xth, bottom - 1, right, bottom - Px(OutputPower(kFullCurrent, r2, true) * px_per_mw));
  setlinestyle(SOLID_LINE, 0, 1);
  // The example's point.
  const int x5 = left + Px(5 * px_per_ma), y5 = bottom - Px(OutputPower(5, r2, true) * px_per_mw);
  setcolor(kInk);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(x5, y5, x5, bottom);
  line(left, y5, x5, y5);
  setlinestyle(SOLID_LINE, 0, 1);
  SmallAt(xth - 20, bottom - 22, "I th");
  SmallAt(x5 + 8, y5 + 8, "0.89 mW at 5 mA");
  SmallAt(470, 300, "R2 = 99 %");
  SmallAt(470, 316, "I th = 2.14 mA");
}

void AbovePage() {
  PageTitle(kHeading);
  PageText(kAboveText);
  DrawPowerCurve();
  DescribePicture(60, 250, 639, 440,
                  "The model's output power against the current for R2 = 99 %: none up to 2.14 mA, then "
                  "a straight line rising to 1.83 mW at 8 mA; 0.89 mW at 5 mA.");
}

// ---- the experiment ----

// The values: the current in mA, the output mirror's place in the list of
// mirrors, the output mirror tilted (1) or aligned (0), paused (1) or not.
double CurrentOf(const double* v) { return v[0]; }
double MirrorOf(const double* v) { return OutputMirror(static_cast<int>(v[1])); }
bool AlignedOf(const double* v) { return v[2] == 0; }
bool PausedOf(const double* v) { return v[3] != 0; }

// Where the tube and its mirrors stand.
constexpr TubeView kTube = {80, 508, kBoreTop, kBoreBottom, 150, 490, 166, 254, 170, 330};
constexpr int kHighReflectorX = 60, kOutputMirrorX = 578;
constexpr int kMirrorTop = 180, kMirrorBottom = 240;
constexpr int kBeamLeft = 590;

// The level inset above the tube, right of the key to the dots. Its rows
// are a sketch, not to scale: the broken scale keeps it small.
constexpr int kInsetLeft = 356, kInsetTop = 84, kInsetRight = 636, kInsetBottom = 162;
constexpr int kHeLeft = 374, kHeRight = 406, kNeLeft = 444, kNeRight = 480;
constexpr int kUpperY = 98, kLowerY = 124, kOneSY = 142, kGroundY = 157;

// The atoms counted, level by level, below the inset, right of the
// readouts: no text on the readouts' rows, only bars 5 pixels an atom.
constexpr int kBarsTop = 276, kBarStep = 30, kBarHeight = 12;
constexpr int kBarDotX = 368, kBarLeft = 382;

TubeState g_tube;

int NeonColour(uint8_t level) {
  if (level == kUpper) return kNeonUpper;
  if (level == kLower) return kNeonLower;
  return kNeonGround;
}

void DrawAtom(int i, uint8_t level) {
  if (IsHelium(i)) {
    HeliumDot(AtomX(i), AtomY(i), level == kUpper);
  } else {
    NeonDot(AtomX(i), AtomY(i), NeonColour(level));
  }
}

// A photon as a dash, in XOR: red on white, white on the red beam; drawn
// again it is gone.
void XorPhoton(const Photon& p) {
  setwritemode(XOR_PUT);
  setcolor(kRed);
  setlinestyle(SOLID_LINE, 0, 1);
  line(p.x, p.y, p.x + kPhotonLength - 1, p.y);
  line(p.x, p.y + 1, p.x + kPhotonLength - 1, p.y + 1);
  setwritemode(COPY_PUT);
}

void XorPhotons(const TubeState& s) {
  for (const Photon& p : s.photons) {
    if (p.kind != kNone) XorPhoton(p);
  }
}

// The bars, top to bottom: neon upper, lower and ground, helium excited.
struct BarKind {
  bool helium;
  Level level;
  int colour;
};
constexpr BarKind kBars[4] = {{false, kUpper, kNeonUpper},
                              {false, kLower, kNeonLower},
                              {false, kGround, kNeonGround},
                              {true, kUpper, kHeliumExcited}};

// Bar b from `from` atoms to `to`: the stretch between drawn in its colour
// when it grows, cleared when it shrinks.
void PopulationBar(int b, int from, int to) {
  if (from == to) return;
  const int y = kBarsTop + b * kBarStep;
  const int lo = from < to ? from : to, hi = from < to ? to : from;
  setfillstyle(SOLID_FILL, to > from ? kBars[b].colour : 0);
  bar(kBarLeft + 5 * lo, y, kBarLeft + 5 * hi - 1, y + kBarHeight - 1);
}

void PopulationBars(const TubeState& before, const TubeState& after) {
  for (int b = 0; b < 4; ++b) {
    const BarKind& k = kBars[b];
    PopulationBar(b, CountAtoms(before, k.helium, k.level), CountAtoms(after, k.helium, k.level));
  }
}

// The bars' dots and frame; what the bars hold is drawn with the atoms.
void DrawBarsFrame() {
  SmallAt(kInsetLeft + 4, 256, "atoms in each level now:");
  for (int b = 0; b < 4; ++b) {
    const int y = kBarsTop + b * kBarStep + kBarHeight / 2;
    if (kBars[b].helium) {
      HeliumDot(kBarDotX, y, true, 3);
    } else {
      NeonDot(kBarDotX, y, kBars[b].colour, 4);
    }
  }
  setcolor(kGlass);
  setlinestyle(SOLID_LINE, 0, 1);
  line(kBarLeft - 1, kBarsTop - 4, kBarLeft - 1, kBarsTop + 3 * kBarStep + kBarHeight + 3);
}

// The levels of the red line, with the dots that stand for atoms in them.
void DrawInset(const double* v) {
  const bool lasing = Lasing(CurrentOf(v), MirrorOf(v), AlignedOf(v));
  setcolor(kGlass);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(kInsetLeft, kInsetTop - 2, kInsetRight, kInsetBottom + 2);
  SmallAt(kHeLeft, kInsetTop + 2, "He");
  SmallAt(kNeLeft + 4, kInsetTop + 2, "Ne");
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 3);
  line(kHeLeft, kUpperY + 1, kHeRight, kUpperY + 1);
  line(kNeLeft, kUpperY, kNeRight, kUpperY);
  line(kNeLeft, kLowerY, kNeRight, kLowerY);
  line(kNeLeft, kOneSY, kNeRight, kOneSY);
  line(kHeLeft, kGroundY, kNeRight, kGroundY);
  setlinestyle(SOLID_LINE, 0, 1);
  // Electrons pump helium; helium hands over to neon; neon lases, then empties.
  const int pump_x = kHeLeft + 6;
  setcolor(kHighReflector);
  ArrowUp(pump_x, kGroundY - 3, kGroundY - kUpperY - 6);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(kHeRight + 2, kUpperY + 1, kNeLeft - 2, kUpperY);
  setlinestyle(SOLID_LINE, 0, 1);
  const int lase_x = (kNeLeft + kNeRight) / 2;
  setcolor(lasing ? kRed : kDarkRed);
  ArrowDown(lase_x, kUpperY + 3, kLowerY - kUpperY - 6);
  if (lasing) {
    setlinestyle(SOLID_LINE, 0, 3);
    line(lase_x, kUpperY + 3, lase_x, kLowerY - 6);
  }
  setcolor(kNeonLower);
  ArrowDown(lase_x, kLowerY + 3, kOneSY - kLowerY - 6);
  setcolor(kGlass);
  ArrowDown(lase_x, kOneSY + 3, kGroundY - kOneSY - 6);
  setlinestyle(SOLID_LINE, 0, 1);
  SmallAt(kHeLeft + 12, kUpperY + 6, "20.61");
  SmallAt(lase_x + 6, kUpperY + 10, "632.8 nm", kDarkRed);
  // A photon of the red line, as the tube shows one.
  setcolor(kRed);
  line(lase_x + 74, kUpperY + 13, lase_x + 79, kUpperY + 13);
  line(lase_x + 74, kUpperY + 14, lase_x + 79, kUpperY + 14);
  // The dots of each level, and its name and energy in eV.
  NeonDot(kNeRight + 10, kUpperY, kNeonUpper);
  SmallAt(kNeRight + 18, kUpperY - 3, "3s2 20.66 upper");
  NeonDot(kNeRight + 10, kLowerY, kNeonLower);
  SmallAt(kNeRight + 18, kLowerY - 3, "2p4 18.70 lower");
  SmallAt(kNeRight + 18, kOneSY - 3, "1s  16.7 (wall)");
  NeonDot(kNeRight + 10, kGroundY, kNeonGround);
  SmallAt(kNeRight + 18, kGroundY - 3, "0 eV");
  HeliumDot(kHeLeft - 8, kUpperY + 1, true);
  HeliumDot(kHeLeft - 8, kGroundY, false);
}

// The output beam, as thick as its power; or the place where it was, cleared.
void DrawBeam(const double* v, bool on) {
  const int half = std::min(6, Px(3 * OutputPower(CurrentOf(v), MirrorOf(v), AlignedOf(v))));
  setfillstyle(SOLID_FILL, on ? kRed : 0);
  bar(kBeamLeft, kAxisY - (on ? half : 6), kSceneRight, kAxisY + (on ? half : 6));
}

// The tube, the mirrors, the beam and the labels: all that stands still.
void DrawFixed(const double* v) {
  const double r2 = MirrorOf(v);
  const bool aligned = AlignedOf(v);
  DrawInset(v);
  DrawBarsFrame();
  // The tube and its electrodes.
  DrawTube(kTube);
  SmallAt(kTube.anode_x - 4, kTube.envelope_top - 28, "+");
  SmallAt(kTube.cathode_x - 4, kTube.envelope_top - 28, "-");
  SmallAt(kTube.anode_x + 22, kTube.envelope_top - 14, "discharge");
  SmallAt(kTube.envelope_left + 60, kTube.envelope_bottom - 12, "He : Ne = 10 : 1");
  SmallAt(16, 244, "Brewster window");
  // The mirrors.
  FlatMirror(kHighReflectorX, kMirrorTop, kMirrorBottom, kHighReflector, -1);
  SmallAt(8, 150, "back mirror");
  SmallAt(8, 162, "R1 = 99.9 %");
  if (aligned) {
    FlatMirror(kOutputMirrorX, kMirrorTop, kMirrorBottom, kOutputMirror, 1);
    SmallAt(524, 244, "output mirror");
  } else {
    TiltedMirror(kOutputMirrorX - 8, kMirrorTop + 2, kOutputMirrorX + 8, kMirrorBottom - 2, kOutputMirror);
    SmallAt(524, 244, "tilted mirror", kDarkRed);
  }
  // The beam, once the light has built up.
  if (OutputPower(CurrentOf(v), r2, aligned) > 0) {
    SmallAt(600, 228, "beam");
    if (g_tube.beam) DrawBeam(v, true);
  }
  if (PausedOf(v)) MarkupAt(8, 100, "HELD", kDarkRed);
}

// The scene whole: what stands still, the atoms, their bars and the photons.
void DrawScene(const double* v) {
  DrawFixed(v);
  for (int i = 0; i < kAtoms; ++i) DrawAtom(i, g_tube.level[i]);
  for (int b = 0; b < 4; ++b) PopulationBar(b, 0, CountAtoms(g_tube, kBars[b].helium, kBars[b].level));
  XorPhotons(g_tube);
  setlinestyle(SOLID_LINE, 0, 1);
}

std::string Describe(const double* v) {
  const double current = CurrentOf(v), r2 = MirrorOf(v);
  const bool aligned = AlignedOf(v);
  std::string s = "A He-Ne tube between a back mirror and an output mirror of R2 " + FixedField(100 * r2, 0, 1) +
                  " %" + (aligned ? "" : ", tilted") + ", at " + FixedField(current, 0, 1) +
                  " mA: helium atoms flash yellow as the current excites them and pass the energy to neon atoms, "
                  "which turn red; ";
  if (Lasing(current, r2, aligned)) {
    s += "red photons bounce between the mirrors, copied by the red atoms they pass, and a beam " +
         FixedField(OutputPower(current, r2, aligned), 0, 2) + " mW leaves the output mirror.";
  } else {
    s += "now and then a photon starts along the tube and dies out: no beam.";
  }
  s += " Above, the levels of the red line; below right, bars count the atoms in each level.";
  if (PausedOf(v)) s += " Held still.";
  return s;
}

const Control kControls[] = {
    {.name = "current",
     .up_keys = "+=",
     .down_keys = "-_",
     .up_label = "+ More I",
     .down_label = "- Less I",
     .min = 0,
     .max = 8,
     .start = 5,
     .up = {.offset = 0.5, .grid = 0.5},
     .down = {.offset = -0.5, .grid = 0.5}},
    {.name = "output mirror",
     .up_keys = "R",
     .down_keys = "",
     .up_label = "R Mirror",
     .down_label = nullptr,
     .min = 0,
     .max = kOutputMirrorCount - 1,
     .start = 4,
     .up = {.offset = 1, .whole = true},
     .down = {},
     .wrap = true},
    {.name = "output mirror tilted",
     .up_keys = "A",
     .down_keys = "",
     .up_label = "A Align",
     .down_label = nullptr,
     .min = 0,
     .max = 1,
     .start = 0,
     .up = {.offset = 1, .whole = true},
     .down = {},
     .wrap = true},
    {.name = "paused",
     .up_keys = " ",
     .down_keys = "",
     .up_label = "Spc Hold",
     .down_label = nullptr,
     .min = 0,
     .max = 1,
     .start = 0,
     .up = {.offset = 1, .whole = true},
     .down = {},
     .wrap = true},
};

double MirrorPercent(const double* v) { return 100 * MirrorOf(v); }

std::string ThresholdLine(const double* v) {
  if (!AlignedOf(v)) return "I|t|h: none, the mirror is tilted";
  return "I|t|h = " + FixedField(ThresholdCurrent(MirrorOf(v)), 0, 2) + " mA";
}

std::string GainLine(const double* v) {
  const double current = CurrentOf(v), r2 = MirrorOf(v);
  const bool aligned = AlignedOf(v);
  const std::string gain = FixedField(ClampedRoundTripGain(current, r2, aligned), 0, 4);
  if (!aligned) return "gain " + gain + ", the light is lost";
  const std::string needed = FixedField(GainNeeded(r2), 0, 4);
  if (Lasing(current, r2, aligned)) return "gain " + gain + " = " + needed + " needed";
  return "gain " + gain + " < " + needed + " needed";
}

std::string PhotonsLine(const double* v) {
  const double n = CavityPhotons(CurrentOf(v), MirrorOf(v), AlignedOf(v));
  if (n <= 0) return "cavity photons: stray ones only";
  int exponent = 0;
  double mantissa = n;
  while (mantissa >= 9.95) {
    mantissa /= 10;
    ++exponent;
  }
  return "cavity photons = " + FixedField(mantissa, 0, 1) + "\xFA" "10~" + std::to_string(exponent);
}

double PowerOf(const double* v) { return OutputPower(CurrentOf(v), MirrorOf(v), AlignedOf(v)); }

std::string StateLine(const double* v) {
  return Lasing(CurrentOf(v), MirrorOf(v), AlignedOf(v)) ? "LASING" : "BELOW THRESHOLD";
}

const Readout kReadouts[] = {
    {"I", "mA", 1, CurrentOf},
    {"R|2", "%", 1, MirrorPercent},
    {.name = "", .unit = "", .decimals = 0, .sentence = ThresholdLine},
    {.name = "", .unit = "", .decimals = 0, .sentence = GainLine},
    {.name = "", .unit = "", .decimals = 0, .sentence = PhotonsLine},
    {"P|o|u|t", "mW", 2, PowerOf},
    {.name = "", .unit = "", .decimals = 0, .sentence = StateLine},
};

const PageLine kExperimentText[] = {
    {"+ and - set the current,  R the output mirror,  A tilts it,", Advance::kWide},
    {"Space holds.  A model: the gain per pass is e~0~.~0~3 at 8 mA."},
};

const Experiment kExperiment = {
    .id = "wave/lasers/operation",
    .title = kHeading,
    .text = kExperimentText,
    .text_count = 2,
    .controls = kControls,
    .control_count = 4,
    .readouts = kReadouts,
    .readout_count = 7,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {82, 0, 438, 639},
    .readout_x = 8,
    .readout_y = 268,
    .readout_width = 336,
    .readout_step = 24,
    .buttons = ButtonPlace::kBar,
};

// ---- the animation ----

// Every atom in its ground state and no light: the tube as it is switched on.
void StartTube(const double*) { g_tube = TubeState{}; }

bool Running(const double* v) { return !PausedOf(v); }

void TickTube(const double* v) {
  const TubeState before = g_tube;
  Step(g_tube, ConditionsFor(CurrentOf(v), MirrorOf(v), AlignedOf(v)), RandomBelow);
  XorPhotons(before);
  if (g_tube.beam != before.beam) DrawBeam(v, g_tube.beam);
  for (int i = 0; i < kAtoms; ++i) {
    if (g_tube.level[i] != before.level[i]) DrawAtom(i, g_tube.level[i]);
  }
  PopulationBars(before, g_tube);
  XorPhotons(g_tube);
  setlinestyle(SOLID_LINE, 0, 1);
}

// The beam starts with a click.
void Changed(const double* before, const double* after) {
  const bool was = Lasing(CurrentOf(before), MirrorOf(before), AlignedOf(before));
  if (!was && Lasing(CurrentOf(after), MirrorOf(after), AlignedOf(after))) ClickHigh();
}

const Animation kAnimation = {
    .start = StartTube,
    .running = Running,
    .tick = TickTube,
    .changed = Changed,
};

// Quit moves on to the quiz.
void ExperimentPage() {
  RunAnimatedExperiment(kExperiment, kAnimation);
  CmdKey = CmdAhead;
}

// ---- the quiz ----

const QuizSpec kInversionQuiz = {
    "What must the neon in a He-Ne tube have before the light",
    "passing through it grows instead of being absorbed?",
    {"a population inversion", "more atoms in the lower level", "the helium excited to 20.61 eV",
     "mirrors that reflect 100 %", "a current of at least 8 mA"},
    1,
    "More atoms in 3s|2 than in 2p|4: copies beat absorptions.",
};

void QuizQuestionPage() { QuizPage(kInversionQuiz); }

const Page kPages[] = {
    {ThresholdPage},
    {AbovePage},
    {ExperimentPage, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void OperationTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "wave/lasers/operation",
                                                         .run = OperationTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace

const Experiment& OperationExperiment() { return kExperiment; }
const Animation& OperationAnimation() { return kAnimation; }
TubeState& Tube() { return g_tube; }

}  // namespace laser_operation
