// The diffraction experiment: a page on where the first dark band falls,
// then the experiment (plane waves on a slit whose width and wavelength the
// student sets, a second slit on request, the pattern on a screen 1.00 m
// away with its brightness curve, in millimetres), then a quiz.
#include <cmath>
#include <string>

#include "lessons/wave/diffraction/diffraction_draw.h"
#include "lessons/wave/diffraction/diffraction_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/colours.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using diffraction::kPi;

// The screen stands 1.00 m (1000 mm) from the slit.
constexpr double kScreenMm = 1000;
// Scales: the slit 10 um a pixel, the screen 0.25 mm a pixel.
constexpr double kSlitUmPerPixel = 10;
constexpr double kScreenMmPerPixel = 0.25;

// Values of the controls: the wavelength in nm, the slit width in um, and
// whether the second slit is there (0 or 1), 4 slit widths from the first.
double WavelengthNm(const double* v) { return v[0]; }
double WidthUm(const double* v) { return v[1]; }
bool TwoSlits(const double* v) { return v[2] > 0.5; }
double SpacingUm(const double* v) { return 4 * WidthUm(v); }

double FirstDarkDegrees(const double* v) {
  return diffraction::DarkAngle(1, WidthUm(v), WavelengthNm(v) / 1000) * 180 / kPi;
}
double FirstDarkMm(const double* v) {
  return diffraction::DarkBandY(1, WidthUm(v), WavelengthNm(v) / 1000, kScreenMm);
}
double CentralMm(const double* v) { return 2 * FirstDarkMm(v); }
double ScreenMetres(const double*) { return kScreenMm / 1000; }

// The intensity (share of the centre's) y mm from the middle of the screen.
double IntensityAtMm(const double* v, double y) {
  return diffraction::Intensity(WidthUm(v), TwoSlits(v) ? SpacingUm(v) : 0, WavelengthNm(v) / 1000,
                                kScreenMm, y);
}

// ---- the experiment's layout ----

constexpr int kSceneTop = 60, kSceneBottom = 438;
constexpr int kAxisY = 290;
// The barrier: four columns round x 105, 60 rows each side of the axis.
constexpr int kBarrierLeft = 104, kBarrierRight = 107, kBarrierHalf = 60;
constexpr int kWaveHalf = 58;
// The light spreading from the slit is drawn to here.
constexpr int kFanEnd = 412;
// The brightness curve, from I = 0 at its left to I = 1 at its right.
constexpr int kCurveLeft = 420, kCurveRight = 500;
// The screen: its white face inside a black frame; a ruler right of it.
constexpr int kFrameLeft = 502, kFrameRight = 592;
constexpr int kPanelLeft = 512, kPanelRight = 582;
constexpr int kPanelTop = kSceneTop + 2, kPanelBottom = kSceneBottom - 2;
constexpr int kRulerX = 594;
// The notes under the light, in the small font.
constexpr int kNotesY = 377;

// The row of a point y mm above the middle of the screen, and back.
int RowOfMm(double y) { return kAxisY - Round(y / kScreenMmPerPixel); }
double MmOfRow(int row) { return (kAxisY - row) * kScreenMmPerPixel; }

// The light of the central band between the slit and the brightness curve,
// drawn as if the screen stood where the panel is: its two edges (dashed)
// aim at the first dark bands, a sparse shading between them.
void DrawSpread(const double* v, int light, int dark) {
  const double y1 = FirstDarkMm(v) / kScreenMmPerPixel;  // pixels on the panel
  const double run = kPanelLeft - (kBarrierLeft + kBarrierRight) / 2.0;
  const int apex = kBarrierRight + 1;
  setfillpattern(FillPatterns[1], light);
  for (int x = apex; x <= kFanEnd; ++x) {
    const int h = Round(y1 * (x - apex) / run);
    bar(x, kAxisY - h, x, kAxisY + h);
  }
  const int end = Round(y1 * (kFanEnd - apex) / run);
  setcolor(dark);
  setlinestyle(DASHED_LINE, 0, 1);
  line(apex, kAxisY, kFanEnd, kAxisY - end);
  line(apex, kAxisY, kFanEnd, kAxisY + end);
  setcolor(1);
  line(apex + 2, kAxisY, kFanEnd, kAxisY);
  setlinestyle(SOLID_LINE, 0, 1);
}

// The screen's face shaded by brightness, row by row. The shading follows
// the square root of I, as an eye sees faint light: the side bands of a few
// per cent show.
void DrawPanel(const double* v, int light) {
  setfillstyle(SOLID_FILL, 15);
  bar(kFrameLeft, kSceneTop, kFrameRight, kSceneBottom);
  setfillstyle(SOLID_FILL, 0);
  bar(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom);
  for (int row = kPanelTop; row <= kPanelBottom; ++row) {
    const double i = IntensityAtMm(v, MmOfRow(row));
    if (IntensityLevel(std::sqrt(i)) == 0) continue;
    SetIntensityFill(std::sqrt(i), light);
    bar(kPanelLeft, row, kPanelRight, row);
  }
}

// A red mark on the screen's frame at a row: a triangle pointing at the face.
void FrameMark(int row) {
  setcolor(12);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int k = 0; k < 8; ++k) {
    const int half = (7 - k) / 2;
    line(kFrameLeft + 2 + k, row - half, kFrameLeft + 2 + k, row + half);
  }
}

// The brightness curve I(y) beside the screen, its base line, and the rows
// of the first dark bands dotted across it (marked on the screen's frame
// once it is drawn). Only the lower one is named: no text but the readouts
// stands in their rows, so that each reads as a line of its own.
void DrawCurve(const double* v) {
  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 1);
  line(kCurveLeft, kPanelTop, kCurveLeft, kPanelBottom);
  diffraction_draw::ProfileDown(kCurveLeft, kCurveRight - kCurveLeft, kPanelTop, kPanelBottom,
                                [v](int row) { return IntensityAtMm(v, MmOfRow(row)); });

  const int up = RowOfMm(FirstDarkMm(v)), down = RowOfMm(-FirstDarkMm(v));
  setcolor(4);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(kCurveLeft + 2, up, kFrameLeft - 2, up);
  line(kCurveLeft + 2, down, kFrameLeft - 2, down);
  setlinestyle(SOLID_LINE, 0, 1);
  // The name below the band, where the curve keeps to its left edge, or
  // inside it when there is no room below.
  const int below = down + 4;
  moveto(kCurveRight - 24, below + 21 <= kSceneBottom ? below : down - 26);
  OutMarkup("y|1");
}

// The ruler right of the screen: a long tick every 10 mm from the middle,
// a short one between; the distances below the middle only, out of the
// readouts' rows (the pattern is the same above).
void DrawRuler() {
  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int mm = -60; mm <= 60; mm += 5) {
    const int row = RowOfMm(mm);
    if (row < kPanelTop || row > kPanelBottom) continue;
    const bool long_tick = mm % 10 == 0;
    line(kRulerX, row, kRulerX + (long_tick ? 6 : 3), row);
    if (long_tick && mm <= 0 && row + 4 <= kPanelBottom) {
      const std::string label = std::to_string(-mm) + (mm == 0 ? " mm" : "");
      SmallAt(kRulerX + 9, row - 3, label.c_str());
    }
  }
}

// The notes on the scales and the model, under the light, in rows clear of
// the ruler's numbers.
void DrawNotes(const double* v) {
  setcolor(15);
  const struct {
    int row;
    const char* text;
  } notes[] = {
      {kNotesY, "Slit: 1 px = 10 \xE6m"},
      {kNotesY + 11, "Screen: 1 px = 0.25 mm"},
      {kNotesY + 22, "Spread drawn 10 x too wide"},
      {kNotesY + 39, "Faint bands shaded brighter"},
      {kNotesY + 50, TwoSlits(v) ? "Order 4 falls on a dark band" : "Curve: brightness I(y)"},
  };
  for (const auto& n : notes) SmallAt(8, n.row, n.text);
}

void DrawScene(const double* v) {
  const int light = WavelengthColour(WavelengthNm(v));
  const int dark = WavelengthColour(WavelengthNm(v), true);
  const double crest = WavelengthNm(v) / 20;  // pixels between crests, not to scale
  diffraction_draw::PlaneWaves(2, kBarrierLeft - 4, kAxisY, kWaveHalf, crest, dark);
  const int size = Round(WidthUm(v) / kSlitUmPerPixel);
  const int apart = TwoSlits(v) ? Round(SpacingUm(v) / kSlitUmPerPixel) : 0;
  diffraction_draw::Barrier(kBarrierLeft, kBarrierRight, kAxisY - kBarrierHalf, kAxisY + kBarrierHalf,
                            kAxisY, size, apart, 1);
  DrawSpread(v, light, dark);
  DrawCurve(v);
  DrawPanel(v, light);
  FrameMark(RowOfMm(FirstDarkMm(v)));
  FrameMark(RowOfMm(-FirstDarkMm(v)));
  DrawRuler();
  DrawNotes(v);
}

std::string Describe(const double* v) {
  const std::string nm = FixedField(WavelengthNm(v), 0, 0), um = FixedField(WidthUm(v), 0, 0);
  std::string s = "Light of " + nm + " nm falls on ";
  s += TwoSlits(v) ? "two slits " + um + " \xE6m wide, " + FixedField(SpacingUm(v), 0, 0) + " \xE6m apart"
                   : "a slit " + um + " \xE6m wide";
  s += "; on a screen 1.00 m away the bright centre is " + FixedField(CentralMm(v), 0, 1) +
       " mm wide, with the first dark bands " + FixedField(FirstDarkMm(v), 0, 1) +
       " mm either side of the middle";
  if (TwoSlits(v)) {
    const double fringe = WavelengthNm(v) / 1000 * kScreenMm / SpacingUm(v);
    s += ", and bright fringes " + FixedField(fringe, 0, 2) + " mm apart inside it, the fourth missing";
  }
  return s + "; beside the screen its brightness as a curve.";
}

std::string SlitsSentence(const double* v) {
  if (!TwoSlits(v)) return "one slit";
  return "two slits, d = " + FixedField(SpacingUm(v), 0, 0) + " \xE6m";
}

const Control kControls[] = {
    {.name = "wavelength",
     .up_keys = ">.M",  // Right, as a scan-code letter
     .down_keys = "<,K",
     .up_label = "> Longer",
     .down_label = "< Shorter",
     .min = 400,
     .max = 700,
     .start = 550,
     .up = {.offset = 10, .whole = true},
     .down = {.offset = -10, .whole = true}},
    {.name = "slit width",
     .up_keys = "BH",  // Up
     .down_keys = "SP",
     .up_label = "B Bigger",
     .down_label = "S Smaller",
     .min = 20,
     .max = 200,
     .start = 50,
     .up = {.factor = 1.1, .whole = true},
     .down = {.factor = 1 / 1.1, .whole = true}},
    {.name = "second slit",
     .up_keys = "D",
     .down_keys = "",
     .up_label = "D 2 slits",
     .down_label = nullptr,
     .min = 0,
     .max = 1,
     .start = 0,
     .up = {.offset = 1, .whole = true},
     .down = {},
     .wrap = true},
};

const Readout kReadouts[] = {
    {"\\l", "nm", 0, WavelengthNm},
    {"a", "\xE6m", 0, WidthUm},
    {"L", "m", 2, ScreenMetres},
    {"\xE9|1", "\xF8", 2, FirstDarkDegrees},
    {"y|1", "mm", 1, FirstDarkMm},
    {"2y|1", "mm", 1, CentralMm},
    {.name = "", .unit = "", .decimals = 0, .sentence = SlitsSentence},
};

const PageLine kExperimentText[] = {
    {"A model, far from the slit:  I = (sin \xE1 / \xE1)~2,  \xE1 = \xE3 a sin \xE9 / \\l"},
};

const Experiment kExperiment = {
    .id = "wave/diffraction/experiment",
    .title = "Diffraction  Experiment",
    .text = kExperimentText,
    .text_count = 1,
    .controls = kControls,
    .control_count = 3,
    .readouts = kReadouts,
    .readout_count = 7,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {kSceneTop, 0, kSceneBottom, 639},
    .readout_x = 8,
    .readout_y = 64,
    .readout_width = 225,
    .readout_step = 24,
    .buttons = ButtonPlace::kBar,
    .quit_label = "Q Quit",
};

// ---- the page before: the first dark band ----

const PageLine kIdeaText[] = {
    {"Light of one colour passes a narrow slit and spreads out."},
    {"A screen far away shows a wide bright band in the middle"},
    {"and fainter bands beside it.  The dark gaps lie where", Advance::kWide},
    {"a sin \xE9 = m \\l        m = 1, 2, 3 ...", Advance::kWide, 150},
    {"(dark, not bright), the first one at  y|1 = L tan \xE9|1.", Advance::kWide},
    {"Example:  \\l = 550 nm,  a = 50 \xE6m,  L = 1.00 m", Advance::kWide},
    {"sin \xE9|1 = 0.550 \xE6m / 50 \xE6m = 0.0110,   \xE9|1 = 0.63\xF8", Advance::kWide, 40},
    {"y|1 = 1.00 m \xFA tan 0.63\xF8 = 11.0 mm;  centre 22.0 mm", Advance::kLine, 40},
};

// The example as a sketch, its angle drawn far too big: plane waves on the
// slit, the light to the first dark bands on the screen, the pattern there.
void DrawIdeaPicture() {
  constexpr int axis = 340, barrier = 120, screen = 440, y1 = 70;
  const int colour = WavelengthColour(550, true);
  diffraction_draw::PlaneWaves(20, barrier - 8, axis, 40, 27, colour);
  diffraction_draw::Barrier(barrier - 2, barrier + 1, 262, 418, axis, 6, 0, 1);
  // The screen and the pattern on it, 11.0 mm drawn as 70 pixels.
  setfillstyle(SOLID_FILL, 15);
  bar(screen, 250, screen + 3, 430);
  const double mm_per_px = 11.0 / y1;
  for (int row = 250; row <= 430; ++row) {
    const double i = diffraction::Intensity(50, 0, 0.55, 1000, (axis - row) * mm_per_px);
    if (IntensityLevel(std::sqrt(i)) == 0) continue;
    SetIntensityFill(std::sqrt(i), WavelengthColour(550));
    bar(screen + 6, row, screen + 30, row);
  }
  const int apex = barrier + 2;
  setcolor(colour);
  setlinestyle(DASHED_LINE, 0, 1);
  line(apex, axis, screen - 2, axis - y1);
  line(apex, axis, screen - 2, axis + y1);
  setcolor(1);
  line(apex + 2, axis, screen - 2, axis);
  setlinestyle(SOLID_LINE, 0, 1);
  // The angle at the slit, and its name above the line; the names keep to
  // rows of their own.
  const double top = std::atan2(y1, screen - 2 - apex) * 180 / kPi;
  setcolor(15);
  arc(apex, axis, 0, Round(top), 90);
  moveto(apex + 80, axis - 44);
  OutMarkup("\xE9|1");
  // y1 beside the screen, with arrowheads at both ends.
  const int x = screen + 44;
  line(x, axis - y1, x, axis);
  line(x - 3, axis - y1 + 5, x, axis - y1);
  line(x + 3, axis - y1 + 5, x, axis - y1);
  line(x - 3, axis - 5, x, axis);
  line(x + 3, axis - 5, x, axis);
  moveto(x + 8, axis - 22);
  OutMarkup("y|1 = 11.0 mm");
  // L along the bottom.
  line(apex, 442, screen, 442);
  line(apex, 438, apex, 446);
  line(screen, 438, screen, 446);
  moveto((apex + screen) / 2 - 50, 417);
  OutMarkup("L = 1.00 m");
  setcolor(1);
  SmallAt(barrier - 16, 250, "slit");
  SmallAt(screen - 20, 238, "screen");
  SmallAt(screen + 44, 250, "not to scale");
}

void IdeaPage() {
  PageTitle("Diffraction  Experiment");
  PageText(kIdeaText);
  DrawIdeaPicture();
  DescribePicture(0, 238, 639, 450,
                  "Plane waves of 550 nm meet a slit 50 \xE6m wide; the light spreads to the first dark "
                  "bands 11.0 mm either side of the middle of a screen 1.00 m away, at the angle "
                  "0.63\xF8 from the slit; the bright centre between them is 22.0 mm wide.");
}

// ---- the quiz ----

const QuizSpec kFirstDarkQuiz = {
    "Light of 600 nm passes a slit 100 \xE6m wide.  How far from",
    "the middle of a screen 1.00 m away is the first dark band?",
    {"6.0 mm", "12 mm", "3.0 mm", "0.60 mm", "60 mm"},
    1,
    "y|1 \xF7 L \\l / a = 1.00 m \xFA 600 nm / 100 \xE6m = 6.0 mm",
};

void QuizQuestionPage() { QuizPage(kFirstDarkQuiz); }

const Page kPages[] = {
    {IdeaPage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void DiffractionExperimentTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "wave/diffraction/experiment",
                                                         .run = DiffractionExperimentTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
