// Constructive interference: two waves added point by point, the phase that
// a path difference gives, the amplitude and the intensity of the sum for
// any phase (and where the light of the dark places goes), the experiment
// (wave 2 slid along wave 1 in eighths of a wavelength and made smaller,
// their sum drawn below them, the amplitudes added as arrows and the
// intensity on a bar) and a quiz on a path difference of 2.5 wavelengths.
#include <cmath>
#include <string>

#include "lessons/wave/interference/superposition_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using superposition::IntensityRatio;
using superposition::Kind;
using superposition::KindOf;
using superposition::MeanIntensityRatio;
using superposition::PhaseFromPath;
using superposition::ReducedPhase;
using superposition::ResultantAmplitude;

constexpr const char* kHeading = "Constructive  Interference";

// Colours of the pictures (palette entries: 0 is white, 15 black).
constexpr int kWave1Colour = 1;  // dark blue
constexpr int kWave2Colour = 4;  // red
constexpr int kSumColour = 2;    // green
constexpr int kAxisColour = 7;   // light grey
constexpr int kLabelColour = 15;

// ---- text with a capital delta ----

// Small text whose top-left is at (x, y), in a colour.
void Label(int x, int y, const char* s, int colour = kLabelColour) { SmallAt(x, y, s, colour); }

// Body text with markup whose top-left is at (x, y).
void MarkupAt(int x, int y, const char* s, int colour = kLabelColour) {
  setcolor(colour);
  moveto(x, y);
  OutMarkup(s);
}

// ---- waves one above another ----

// Where three waves are drawn: wave 1, wave 2 and their sum, each along its
// own axis, from `left` to `right`; pixels a wavelength and a unit of
// amplitude (wave 1's).
struct WaveView {
  int left, right;
  int lambda_px;
  int unit_px;
  int wave1_y, wave2_y, sum_y;
  int label_x;
};

// The screen's x of wave 1's first crest, a quarter wavelength in.
int FirstCrestX(const WaveView& v) { return v.left + v.lambda_px / 4; }

// sin(d degrees) from the sine table, for any whole d.
double TableSin(long d) {
  long r = d % 360;
  if (r < 0) r += 360;
  return SinTable[r];
}

// The phase, whole degrees, of a wave at x shifted by `delta` wavelengths.
long PhaseAt(const WaveView& v, int x, double delta) {
  return std::lround(360.0 * (x - v.left) / v.lambda_px - 360.0 * delta);
}

// The displacement in pixels of wave 1 plus a2 times wave 2 (weights w1, w2).
double Height(const WaveView& v, int x, double w1, double a2, double delta) {
  return v.unit_px * (w1 * TableSin(PhaseAt(v, x, 0)) + a2 * TableSin(PhaseAt(v, x, delta)));
}

// One wave along its axis: w1 of wave 1 plus a2 of wave 2 shifted by delta,
// in the current colour, `thickness` pixels wide; the axis thin and grey below it.
void DrawWave(const WaveView& v, int axis_y, double w1, double a2, double delta, int colour, int thickness) {
  setcolor(kAxisColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(v.left, axis_y, v.right, axis_y);
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, thickness);
  int px = v.left;
  int py = axis_y - static_cast<int>(std::lround(Height(v, px, w1, a2, delta)));
  for (int x = v.left + 2; x <= v.right; x += 2) {
    const int y = axis_y - static_cast<int>(std::lround(Height(v, x, w1, a2, delta)));
    line(px, py, x, y);
    px = x;
    py = y;
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

// The three waves with their names at the left: wave 1 of amplitude 1,
// wave 2 of amplitude a2 shifted delta wavelengths on, and their sum; with
// `amplitudes`, each name has its amplitude under it.
void DrawWaveStack(const WaveView& v, double delta, double a2, bool amplitudes = false) {
  DrawWave(v, v.wave1_y, 1, 0, 0, kWave1Colour, 2);
  DrawWave(v, v.wave2_y, 0, a2, delta, kWave2Colour, 2);
  DrawWave(v, v.sum_y, 1, a2, delta, kSumColour, 3);
  const struct {
    int y;
    const char* name;
    double amplitude;
    int colour;
  } names[] = {{v.wave1_y, "wave 1", 1, kWave1Colour},
               {v.wave2_y, "wave 2", a2, kWave2Colour},
               {v.sum_y, "sum", ResultantAmplitude(1, a2, PhaseFromPath(delta)), kSumColour}};
  for (const auto& n : names) {
    if (!amplitudes) {
      Label(v.label_x, n.y - 4, n.name, n.colour);
      continue;
    }
    Label(v.label_x, n.y - 10, n.name, n.colour);
    Label(v.label_x, n.y + 2, ("A=" + FixedField(n.amplitude, 0, 2)).c_str(), n.colour);
  }
}

// The path difference shown on the waves: a dotted line down through wave
// 1's first crest and the crest of wave 2 that set out with it, and an
// arrow between them at row y with a delta under its middle.
void DrawShift(const WaveView& v, double delta, double a2, int y) {
  const int x1 = FirstCrestX(v);
  const int x2 = x1 + static_cast<int>(std::lround(delta * v.lambda_px));
  setcolor(kLabelColour);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(x1, v.wave1_y - v.unit_px, x1, y + 4);
  if (x2 != x1) line(x2, v.wave2_y - static_cast<int>(std::lround(a2 * v.unit_px)), x2, y + 4);
  setlinestyle(SOLID_LINE, 0, 1);
  if (x2 - x1 >= 8) {
    line(x1, y, x2, y);
    ArrowHead({static_cast<double>(x2), static_cast<double>(y)}, {1, 0}, 6);
    ArrowHead({static_cast<double>(x1), static_cast<double>(y)}, {-1, 0}, 6);
    moveto((x1 + x2) / 2 - 6, y + 2);
    DrawDelta();
  }
}

// ---- the amplitudes as arrows ----

// Wave 1's arrow, `unit` pixels long, to the right from (x, y); wave 2's
// from its end, a2 as long and turned phi clockwise (wave 2 lags); the sum's
// from the start of the first to the end of the second, thick. With
// `circle`, a dotted circle shows every place wave 2's arrow may end.
void DrawArrows(int x, int y, int unit, double a2, double phi, bool circle_too) {
  const double rad = ReducedPhase(phi) * superposition::kPi / 180;
  const Vec2 o = {static_cast<double>(x), static_cast<double>(y)};
  const Vec2 e1 = {x + static_cast<double>(unit), static_cast<double>(y)};
  const Vec2 e2 = {e1.x + a2 * unit * std::cos(rad), e1.y + a2 * unit * std::sin(rad)};
  const int r2 = static_cast<int>(std::lround(a2 * unit));
  setcolor(kAxisColour);
  setlinestyle(DOTTED_LINE, 0, 1);
  if (circle_too) circle(static_cast<int>(e1.x), static_cast<int>(e1.y), r2);
  // Wave 1's direction carried on past its end, from which phi is measured.
  line(static_cast<int>(e1.x), y, static_cast<int>(e1.x) + (circle_too ? r2 + 6 : 30), y);
  setlinestyle(SOLID_LINE, 0, 1);
  const auto arrow = [](Vec2 a, Vec2 b, int colour, int thickness) {
    setcolor(colour);
    setlinestyle(SOLID_LINE, 0, thickness);
    line(static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
         static_cast<int>(std::lround(b.x)), static_cast<int>(std::lround(b.y)));
    setlinestyle(SOLID_LINE, 0, 1);
    if (Length(b - a) >= 10) ArrowHead(b, b - a, 8);
  };
  // The sum first, so that where the three lie along one line the two thin
  // arrows still show on it.
  arrow(o, e2, kSumColour, 3);
  arrow(o, e1, kWave1Colour, 2);
  // Turned back by half a cycle, wave 2's arrow would hide wave 1's: it is
  // drawn a few pixels below it.
  const Vec2 below = {0, ReducedPhase(phi) == 180 ? 5.0 : 0.0};
  arrow(e1 + below, e2 + below, kWave2Colour, 2);
  // The angle phi at the end of wave 1's arrow, clockwise from its direction.
  const int turn = static_cast<int>(std::lround(ReducedPhase(phi)));
  if (turn > 0) {
    setcolor(kLabelColour);
    arc(static_cast<int>(e1.x), y, 360 - turn, 360, 12);
  }
}

// ---- page 1: adding two waves ----

const PageLine kAddingText[] = {
    {"Where two waves meet, each moves the medium (for light, the"},
    {"electric field) as if the other were not there.  The total"},
    {"at each point is the sum of the two: superposition."},
    {"Two waves of one amplitude A that arrive in phase put crest"},
    {"on crest and trough on trough.  They make a wave twice as"},
    {"tall: constructive interference.  The intensity of a wave"},
    {"grows as the square of its amplitude, so the sum is four", Advance::kLine},
    {"times as bright as one wave alone:", Advance::kWide},
    {"A|R = A + A = 2A           I = (2A)~2 / A~2 \xFA I|0 = 4 I|0", Advance::kWide, 40},
};

constexpr WaveView kAddingView = {120, 600, 160, 20, 270, 326, 398, 24};

// A dimension at the right end of a wave: a line up from its axis to the
// height of its crests, named at its side.
void HeightMark(int x, int axis_y, int height, const char* name, int colour) {
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(x, axis_y, x, axis_y - height);
  line(x - 3, axis_y - height, x + 3, axis_y - height);
  Label(x + 6, axis_y - height / 2 - 4, name, colour);
}

void AddingPage() {
  PageTitle(kHeading);
  PageText(kAddingText);
  const WaveView& v = kAddingView;
  DrawWaveStack(v, 0, 1);
  HeightMark(v.right + 8, v.wave1_y, v.unit_px, "A", kWave1Colour);
  HeightMark(v.right + 8, v.wave2_y, v.unit_px, "A", kWave2Colour);
  HeightMark(v.right + 8, v.sum_y, 2 * v.unit_px, "2A", kSumColour);
  DescribePicture(0, 244, 639, 446,
                  "Wave 1 and wave 2, each of amplitude A and in phase, one above the other; their "
                  "sum below them has crests where both have crests, of amplitude 2A.");
}

// ---- page 2: phase from path difference ----

const PageLine kPathText[] = {
    {"Waves from one source that come by roads of different"},
    {"lengths arrive out of step.  Each wavelength of extra"},
    {"path (the path difference \\D) puts one wave a whole cycle,"},
    {"360\xF8, further behind, so the phase difference is", Advance::kWide},
    {"\xED = 360\xF8 \xFA \\D / \\l", Advance::kWide, 200},
    {"Example:  \\D = 1.5 \\l  gives  \xED = 360\xF8 \xFA 1.5 = 540\xF8,"},
    {"which is 360\xF8 + 180\xF8: a whole cycle, which changes nothing,"},
    {"and half a cycle more: crest meets trough, destructive."},
    {"(Whole \\l: constructive.  Odd halves of \\l: destructive.)"},
};

constexpr WaveView kPathView = {120, 600, 160, 20, 270, 328, 412, 24};

void PathPage() {
  PageTitle(kHeading);
  PageText(kPathText);
  const WaveView& v = kPathView;
  DrawWaveStack(v, 1.5, 1);
  DrawShift(v, 1.5, 1, 358);
  MarkupAt(FirstCrestX(v) + 132, 361, "= 1.5 \\l");
  // Where wave 1 has its first crest, wave 2 has a trough.
  Label(FirstCrestX(v) - 44, 234, "crest meets trough");
  Label(v.right - 136, v.sum_y + 8, "flat: amplitude 0", kSumColour);
  DescribePicture(0, 244, 639, 446,
                  "Wave 1, and below it wave 2 shifted on by 1.5 wavelengths, so that its troughs "
                  "stand under wave 1's crests; their sum is a flat line.");
}

// ---- page 3: amplitude and intensity ----

const PageLine kAmplitudeText[] = {
    {"Two waves of one amplitude A, a phase \xED apart, add to", Advance::kWide},
    {"A|R = 2A \\|cos(\xED/2)\\|          I = 4 I|0 cos~2(\xED/2)", Advance::kWide, 56},
    {"Example:  \xED = 90\xF8:  A|R = 2A cos 45\xF8 = 1.41 A,  and", Advance::kWide},
    {"I = 4 I|0 cos~2 45\xF8 = 4 I|0 \xFA 0.5 = 2 I|0.", Advance::kWide, 104},
    {"Unequal amplitudes add as arrows do (below, left):", Advance::kWide},
    {"A|R = sqrt(A|1~2 + A|2~2 + 2 A|1 A|2 cos \xED)      I/I|0 = (A|R/A|1)~2", Advance::kWide, 16},
    {"With A|1 = A|2 = A it is the first formula again.", Advance::kWide},
    {"Energy moves, none is lost: 4 I|0 in the bright places, 0 in"},
    {"the dark ones, and 2 I|0 on average, what the two waves bring."},
};

// The intensity against the phase, 0 to 720 degrees, with its average.
void DrawIntensityGraph(int left, int bottom, int width, int height) {
  const int right = left + width, top = bottom - height;
  const auto x_of = [&](double phi) { return left + static_cast<int>(std::lround(phi / 720 * width)); };
  const auto y_of = [&](double i) { return bottom - static_cast<int>(std::lround(i / 4 * height)); };
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(left, bottom, right + 6, bottom);
  line(left, bottom, left, top - 6);
  for (int phi = 0; phi <= 720; phi += 180) line(x_of(phi), bottom, x_of(phi), bottom + 3);
  for (int i = 0; i <= 4; i += 2) line(left - 3, y_of(i), left, y_of(i));
  Label(left - 12, y_of(4) - 4, "4");
  Label(left - 12, y_of(2) - 4, "2");
  Label(left - 12, y_of(0) - 4, "0");
  Label(x_of(360) - 12, bottom + 6, "360");
  Label(x_of(720) - 12, bottom + 6, "720");
  MarkupAt(left - 8, top - 30, "I/I|0");
  MarkupAt(right + 14, bottom - 8, "\xED");
  // The average.
  setcolor(kAxisColour);
  setlinestyle(DASHED_LINE, 0, 1);
  line(left + 1, y_of(2), right, y_of(2));
  setlinestyle(SOLID_LINE, 0, 1);
  Label(x_of(540) - 28, y_of(2) - 12, "average", kLabelColour);
  // The curve, 4 cos^2(phi / 2), from the sine table.
  setcolor(kSumColour);
  setlinestyle(SOLID_LINE, 0, 2);
  int px = left, py = y_of(4);
  for (int phi = 4; phi <= 720; phi += 4) {
    const double c = TableSin(phi / 2 + 90);
    const int x = x_of(phi), y = y_of(4 * c * c);
    line(px, py, x, y);
    px = x;
    py = y;
  }
  setlinestyle(SOLID_LINE, 0, 1);
  // The example: 2 I0 at 90 degrees.
  setcolor(kWave2Colour);
  setfillstyle(SOLID_FILL, kWave2Colour);
  fillellipse(x_of(90), y_of(2), 3, 3);
  Label(x_of(90) + 8, y_of(2) - 14, "90\xF8", kWave2Colour);
}

void AmplitudePage() {
  PageTitle(kHeading);
  PageText(kAmplitudeText);
  // The example's arrows: A and A at 90 degrees make 1.41 A.
  constexpr int ox = 60, oy = 300, unit = 100;
  DrawArrows(ox, oy, unit, 1, 90, false);
  Label(ox + unit / 2 - 4, oy - 14, "A", kWave1Colour);
  Label(ox + unit + 8, oy + unit / 2 - 4, "A", kWave2Colour);
  MarkupAt(8, oy + unit - 8, "A|R = 1.41 A", kSumColour);
  Label(ox + unit + 18, oy + 14, "90\xF8");
  DrawIntensityGraph(330, 420, 270, 100);
  DescribePicture(0, 272, 639, 446,
                  "Left: an arrow A, a second arrow A turned 90 degrees at its end, and the arrow "
                  "from start to end, 1.41 A long. Right: the intensity 4 I0 cos squared of half "
                  "the phase, from 4 at 0 degrees to 0 at 180 and back, with its average of 2 I0 "
                  "dashed and 2 I0 marked at 90 degrees.");
}

// ---- the experiment ----

constexpr WaveView kBenchView = {72, 432, 144, 22, 108, 166, 266, 4};
// The path difference's arrow, and where the arrows and the intensity bar stand.
constexpr int kShiftY = 196;
constexpr int kArrowsX = 474, kArrowsY = 158, kArrowsUnit = 58;
constexpr int kBarLeft = 470, kBarTop = 262, kBarUnit = 40;
// The readouts, one a line, below the waves; nothing else on their rows.
constexpr int kReadoutX = 28, kReadoutY = 320;

double Delta(const double* v) { return v[0]; }
double Phase(const double* v) { return PhaseFromPath(v[0]); }
double Resultant(const double* v) { return ResultantAmplitude(1, v[1], Phase(v)); }
double Intensity(const double* v) { return IntensityRatio(1, v[1], Phase(v)); }

std::string Verdict(const double* v) {
  switch (KindOf(Phase(v))) {
    case Kind::kConstructive: return "constructive: crest meets crest";
    case Kind::kDestructive: return "destructive: crest meets trough";
    case Kind::kPartial: break;
  }
  return "partial: neither in step nor opposite";
}

int CrestPlace(double delta) { return FirstCrestX(kBenchView) + static_cast<int>(std::lround(delta * kBenchView.lambda_px)); }

const Control kControls[] = {
    {.name = "path difference",
     .up_keys = ">.M",  // Right, as a scan-code letter
     .down_keys = "<,K",
     .up_label = ">  +\\l/8",
     .down_label = "<  -\\l/8",
     .min = 0,
     .max = 2,
     .start = 0,
     .up = {.offset = 0.125, .grid = 0.125},
     .down = {.offset = -0.125, .grid = 0.125},
     .place = CrestPlace,
     .drag_zone = {kBenchView.wave2_y - 30, kBenchView.left, kShiftY + 18, kBenchView.right}},
    {.name = "amplitude of wave 2",
     .up_keys = "+=H",  // Up, as a scan-code letter
     .down_keys = "-_P",
     .up_label = "+  Taller",
     .down_label = "-  Shorter",
     .min = 0.25,
     .max = 1,
     .start = 1,
     .up = {.offset = 0.25, .grid = 0.25},
     .down = {.offset = -0.25, .grid = 0.25}},
};

// The first readout's name is the capital delta, drawn in the scene just
// left of its line (the readout's own text cannot hold it).
const Readout kReadouts[] = {
    {"\\D", "\\l", 3, Delta},
    {"\xED", "\xF8", 1, Phase},
    {"A|R", "A", 2, Resultant},
    {"I/I|0", "", 2, Intensity},
    {.name = "", .unit = "", .decimals = 0, .sentence = Verdict},
};

const PageLine kExperimentText[] = {
    {"< and > shift wave 2 by \\l/8 (or drag it); + and - set its"},
    {"amplitude.  Wave 1's amplitude A is 1; their sum is thick."},
};

// The intensity of the sum on a bar from 0 to 4 I0, the average over all
// phases marked on it.
void DrawIntensityBar(double a2, double intensity) {
  Label(kBarLeft, kBarTop - 24, "I/I0, \x1F its average", kLabelColour);
  const int bottom = kBarTop + 14, right = kBarLeft + 4 * kBarUnit;
  const int filled = static_cast<int>(std::lround(intensity * kBarUnit));
  if (filled > 0) {
    setfillstyle(SOLID_FILL, kSumColour);
    bar(kBarLeft, kBarTop, kBarLeft + filled, bottom);
  }
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(kBarLeft, kBarTop, right, bottom);
  for (int i = 0; i <= 4; ++i) {
    const int x = kBarLeft + i * kBarUnit;
    line(x, bottom, x, bottom + 3);
    const char digit[2] = {static_cast<char>('0' + i), '\0'};
    Label(x - 3, bottom + 6, digit);
  }
  // The average: a small triangle under the bar.
  const int mean_x = kBarLeft + static_cast<int>(std::lround(MeanIntensityRatio(1, a2) * kBarUnit));
  const Vec2 mark[3] = {{static_cast<double>(mean_x), static_cast<double>(kBarTop - 1)},
                        {mean_x - 5.0, kBarTop - 8.0},
                        {mean_x + 5.0, kBarTop - 8.0}};
  FillPolygon(mark, 3, kWave2Colour);
}

void DrawScene(const double* v) {
  const WaveView& w = kBenchView;
  DrawWaveStack(w, v[0], v[1], true);
  DrawShift(w, v[0], v[1], kShiftY);
  // The sum's amplitude, dashed above and below its axis.
  const int r = static_cast<int>(std::lround(Resultant(v) * w.unit_px));
  if (r > 0) {
    setcolor(kSumColour);
    setlinestyle(DASHED_LINE, 0, 1);
    line(w.left, w.sum_y - r, w.right, w.sum_y - r);
    line(w.left, w.sum_y + r, w.right, w.sum_y + r);
    setlinestyle(SOLID_LINE, 0, 1);
  }
  Label(kArrowsX - 18, 84, "amplitudes as arrows:");
  DrawArrows(kArrowsX, kArrowsY, kArrowsUnit, v[1], Phase(v), true);
  DrawIntensityBar(v[1], Intensity(v));
}

std::string Describe(const double* v) {
  return "Wave 1 of amplitude 1, wave 2 of amplitude " + FixedField(v[1], 0, 2) + " shifted " +
         FixedField(v[0], 0, 3) + " wavelength on, and their sum below, of amplitude " +
         FixedField(Resultant(v), 0, 2) + ", dashed lines at plus and minus that; right, the two amplitudes added as arrows at " +
         FixedField(Phase(v), 0, 0) + " degrees, and a bar of the intensity, " + FixedField(Intensity(v), 0, 2) +
         " I0, against its average of " + FixedField(MeanIntensityRatio(1, v[1]), 0, 2) + " I0.";
}

const Experiment kExperiment = {
    .id = "wave/interference/superposition",
    .title = kHeading,
    .text = kExperimentText,
    .text_count = 2,
    .controls = kControls,
    .control_count = 2,
    .readouts = kReadouts,
    .readout_count = 5,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {76, 0, 440, 639},
    .readout_x = kReadoutX,
    .readout_y = kReadoutY,
    .readout_width = 420,
    .readout_step = 24,
    .buttons = ButtonPlace::kBar,
};

// ---- the quiz ----

const QuizSpec kPathQuiz = {
    "Two waves of one amplitude meet with a path difference",
    "of 2.5 \\l.  What kind of interference do they make?",
    {"destructive: crest meets trough", "constructive: crest meets crest",
     "partial: an amplitude of 1.41 A", "constructive: four times the intensity",
     "none: waves pass through each other"},
    1,
    "\xED = 360\xF8 \xFA 2.5 = 900\xF8 = 720\xF8 + 180\xF8:  destructive",
};

void QuizQuestionPage() { QuizPage(kPathQuiz); }

const Page kPages[] = {
    {AddingPage},
    {PathPage},
    {AmplitudePage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void SuperpositionTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "wave/interference/superposition",
                                                         .run = SuperpositionTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
