// The eye experiment with trial glasses, for the nearsightedness and
// farsightedness topics: the model eye of the eye experiment (its focal
// length and accommodation stepped as there) with a lens of -10 to +10 D
// worn on it. The scene is the eye experiment's eye with the trial lens
// before it and two bars on a logarithmic strip of distances: what the eye
// sees sharply without the glasses and with them. Also the pictures the two
// topics' pages share.
#include "lessons/vision/eyes/trial_glasses.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "lessons/vision/eyes/eye.h"
#include "platform/graphics.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/menus.h"
#include "toolkit/text.h"

namespace glasses_screen {

namespace {

using trial_glasses::ClearRange;
using trial_glasses::RangeWithGlasses;
using trial_glasses::Sight;

constexpr int kInk = 15;           // black on the white page
constexpr int kBareColour = 8;     // the eye alone: dark grey
constexpr int kGlassesColour = 2;  // with the glasses: green, as in the eye experiment
constexpr int kRayColour = 4;
constexpr int kRetinaColour = 6;
constexpr int kEyeballColour = 1;

// The strip: x = offset - 71 ln(cm), the eye experiment's scale moved left
// to leave room for the trial lens before the eye.
constexpr int kStripOffset = 554;
constexpr int kStripNearest = 446;

int16_t I16(int v) { return static_cast<int16_t>(v); }

// ---- the experiment's scene ----

constexpr int kSceneTop = 82, kSceneBottom = 242;
constexpr int kAxisY = 160;                       // the eye's axis and the glasses' bar
constexpr int kBareTop = 140, kBareBottom = 148;  // the eye alone
constexpr int kLensX = 478;                       // the trial lens
// A converging lens's half-height; a diverging one is always drawn 60 px
// high each way, and its arcs reach up to 74 px from the axis.
constexpr int kConvexHalfHeight = 50;

// A number with its sign: "+1.50", "-0.25", "0.00".
std::string Signed(double v, int decimals) {
  const std::string s = FixedField(v, 0, decimals);
  return (v > 0 && s.find_first_not_of("0.") != std::string::npos) ? "+" + s : s;
}

std::string DistanceText(const ClearRange& r, double cm) {
  if (!r.sharp) return "none";
  if (std::isinf(cm)) return "infinity";
  return FixedField(cm, 0, 1) + " cm";
}

double FocalLength(const double* v) { return v[0]; }
double Accommodation(const double* v) { return v[1]; }
double Glasses(const double* v) { return v[2]; }
ClearRange WithGlasses(const double* v) { return RangeWithGlasses(v[0], v[1], v[2]); }
ClearRange EyeAlone(const double* v) { return RangeWithGlasses(v[0], v[1], 0); }

double TotalPowerOf(const double* v) { return trial_glasses::TotalPower(v[0], v[2]); }
std::string GlassesLine(const double* v) { return "P|g = " + Signed(Glasses(v), 2) + " D"; }
std::string FarLine(const double* v) { return "FP = " + DistanceText(WithGlasses(v), WithGlasses(v).far_cm); }
std::string NearLine(const double* v) { return "NP = " + DistanceText(WithGlasses(v), WithGlasses(v).near_cm); }
std::string SuggestedLine(const double* v) {
  return "suggested P|g = " + Signed(trial_glasses::DistanceGlasses(v[0]), 2) + " D";
}
std::string ReadingLine(const double* v) {
  const double p = trial_glasses::ReadingGlasses(v[0], v[1]);
  return "reading P|g = " + (p < 0.005 ? std::string("none") : Signed(p, 2) + " D");
}

const char* SightText(Sight s) {
  switch (s) {
    case Sight::kBoth: return "Sharp far away and at 25 cm.";
    case Sight::kFarOnly: return "Sharp far away; a book at 25 cm blurs.";
    case Sight::kReadingOnly: return "A book at 25 cm is sharp; far away blurs.";
    case Sight::kNeither: return "Neither far away nor 25 cm is sharp.";
    case Sight::kNothing: break;
  }
  return "Nothing is sharp at any distance.";
}

std::string SightLine(const double* v) { return SightText(trial_glasses::SightWithGlasses(v[0], v[1], v[2])); }

const Readout kReadouts[] = {
    {"f", "cm", 2, FocalLength},
    {"A", "D", 2, Accommodation},
    {.name = "", .unit = "", .decimals = 0, .sentence = GlassesLine},
    {"P|t|o|t|a|l", "D", 2, TotalPowerOf},
    {.name = "", .unit = "", .decimals = 0, .sentence = FarLine},
    {.name = "", .unit = "", .decimals = 0, .sentence = NearLine},
    {.name = "", .unit = "", .decimals = 0, .sentence = SuggestedLine},
    {.name = "", .unit = "", .decimals = 0, .sentence = ReadingLine},
    {.name = "", .unit = "", .decimals = 0, .sentence = SightLine},
};

// The eye experiment's controls and keys, less "-", "_", "=" and "+", which
// here change the glasses; its steps and limits.
const Control kControls[] = {
    {.name = "focal length",
     .up_keys = "F,<1",
     .down_keys = "N.>2",
     .up_label = "F More Farsighted",
     .down_label = "N More Nearsighted",
     .min = 1.65,
     .max = 2.95,
     .start = 2.5,
     .up = {.factor = 1.007},
     .down = {.factor = 0.995}},
    {.name = "accommodation",
     .up_keys = "Y3",
     .down_keys = "O0)4",
     .up_label = "Y  Younger Eye",
     .down_label = "O  Older Eye",
     .min = 1,
     .max = 20,
     .start = 4,
     .up = {.factor = 1.07},
     .down = {.factor = 0.95}},
    {.name = "glasses",
     .up_keys = "+=",
     .down_keys = "-_",
     .up_label = "+  Glasses",
     .down_label = "-  Glasses",
     .min = -10,
     .max = 10,
     .start = 0,
     .up = {.offset = 0.25, .grid = 0.25},
     .down = {.offset = -0.25, .grid = 0.25}},
};

// A legend's swatch and words.
void Legend(int y, int colour, int pattern, const std::string& words) {
  setfillpattern(FillPatterns[pattern], colour);
  bar(8, y, 27, y + 7);
  setcolor(kInk);
  SmallAt(34, y, words.c_str());
}

// The trial lens, drawn as the eye experiment draws its suggested lens but
// half as curved (the strongest is 10 D here); none for 0 D.
void TrialLens(double power) {
  if (power == 0) return;
  const int16_t item_height = ItemHeight;
  ItemHeight = kConvexHalfHeight;
  const int r = std::min(700, Round(std::fabs(1400 / power)));
  setlinestyle(SOLID_LINE, 0, 2);
  if (power < 0) {
    DrawConcaveLens(kLensX, kAxisY, r, r);
  } else {
    DrawConvexLens(kLensX, kAxisY, r, r);
  }
  ItemHeight = item_height;
  setlinestyle(SOLID_LINE, 0, 1);
}

void DrawScene(const double* v) {
  const ClearRange alone = EyeAlone(v), with = WithGlasses(v);
  Legend(kSceneTop + 22, kBareColour, 4,
         "without glasses:  FP = " + DistanceText(alone, alone.far_cm) + ",  NP = " +
             DistanceText(alone, alone.near_cm));
  Legend(kSceneTop + 36, kGlassesColour, 7, "with the glasses on (below)");
  RangeBar(alone, kBareTop, kBareBottom, kBareColour, 4);
  RangeBar(with, kAxisY - 5, kAxisY + 5, kGlassesColour, 7);
  StripScale(kAxisY + 7);
  setcolor(kInk);
  SmallAt(8, kAxisY + 35, "Each bar: from the far point (left) to the near");
  SmallAt(8, kAxisY + 47, "point.  A thin-lens model; the glasses sit on the eye.");

  TrialLens(Glasses(v));
  EyeLayout eye;
  eye.EyeCentreY = I16(kAxisY);
  eye.EyeHalfHeight = 21;
  DrawEyePicture(eye);
  setlinestyle(SOLID_LINE, 0, 1);
}

std::string RangeWords(const ClearRange& r) {
  if (!r.sharp) return "nothing sharply";
  return "sharply from " + DistanceText(r, r.far_cm) + " to " + DistanceText(r, r.near_cm);
}

std::string Describe(const double* v) {
  const std::string eye = "The model eye, f " + FixedField(v[0], 0, 2) + " cm with " + FixedField(v[1], 0, 2) +
                          " D of accommodation, ";
  if (Glasses(v) == 0) return eye + "without glasses: it sees " + RangeWords(EyeAlone(v)) + ".";
  return eye + "wearing trial glasses of " + Signed(v[2], 2) + " D: it sees " + RangeWords(WithGlasses(v)) +
         "; without them " + RangeWords(EyeAlone(v)) + ".";
}

}  // namespace

Experiment GlassesExperiment(const char* id, const PageLine* text, int text_count) {
  return {
      .id = id,
      .title = "Trial  Glasses",
      .text = text,
      .text_count = text_count,
      .controls = kControls,
      .control_count = 3,
      .readouts = kReadouts,
      .readout_count = 9,
      .draw = DrawScene,
      .describe = Describe,
      .scene = {kSceneTop, 0, kSceneBottom, 639},
      .readout_x = 8,
      .readout_y = 252,
      .readout_width = 412,
      .readout_step = 24,
      .buttons = ButtonPlace::kColumn,
      .column_left = 428,
      .column_top = 246,
      .column_width = 204,
  };
}

// ---- the distance strip ----

int StripX(double cm) {
  if (std::isinf(cm)) return 0;
  return std::clamp(RangeX(cm, kStripOffset), 0, kStripNearest);
}

void StripScale(int y) {
  struct Tick {
    double cm;
    const char* name;
  };
  static const Tick kTicks[] = {{10, "10 cm"}, {25, "25 cm"}, {50, "50 cm"}, {100, "1 m"}, {500, "5 m"}};
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(0, y, kStripNearest, y);
  for (const Tick& t : kTicks) {
    const int x = StripX(t.cm);
    line(x, y, x, y + 5);
    SmallCentred(x, y + 9, t.name);
  }
  line(0, y, 0, y + 5);
  SmallAt(0, y + 9, "infinity");
}

void RangeBar(const ClearRange& range, int top, int bottom, int colour, int pattern) {
  if (!range.sharp) {
    setcolor(colour);
    SmallAt(8, (top + bottom) / 2 - 3, "nothing is sharp");
    return;
  }
  setfillpattern(FillPatterns[pattern], colour);
  bar(StripX(range.far_cm), top, std::max(StripX(range.near_cm), StripX(range.far_cm) + 1), bottom);
}

// ---- the eye in section ----

void DrawEyeball(const EyeSection& e, int lens_radius) {
  const int cx = e.lens_x + 50;
  setcolor(kEyeballColour);
  setlinestyle(SOLID_LINE, 0, 1);
  ellipse(cx, e.axis_y, 0, 360, 62, 56);
  setcolor(kRetinaColour);
  setlinestyle(SOLID_LINE, 0, 3);
  ellipse(cx, e.axis_y, 310, 360, 62, 56);
  ellipse(cx, e.axis_y, 0, 50, 62, 56);
  setlinestyle(SOLID_LINE, 0, 2);
  const int16_t item_height = ItemHeight;
  ItemHeight = 30;
  DrawConvexLens(e.lens_x, e.axis_y, lens_radius, lens_radius);
  ItemHeight = item_height;
  setlinestyle(SOLID_LINE, 0, 1);
}

void RaysToFocus(const EyeSection& e, int focus_x) {
  const int retina = RetinaX(e);
  setcolor(kRayColour);
  for (int h : kRayHeights) {
    const double y0 = e.axis_y + h;
    const auto y_at = [&](int x) { return Round(y0 + (e.axis_y - y0) * (x - e.lens_x) / (focus_x - e.lens_x)); };
    setlinestyle(SOLID_LINE, 0, 1);
    if (focus_x <= retina) {
      line(e.lens_x, Round(y0), retina, y_at(retina));
    } else {
      line(e.lens_x, Round(y0), retina, y_at(retina));
      setlinestyle(DASHED_LINE, 0, 1);
      line(retina, y_at(retina), focus_x, e.axis_y);
    }
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

void ParallelRaysIn(const EyeSection& e, int from_x) {
  setcolor(kRayColour);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int h : kRayHeights) line(from_x, e.axis_y + h, e.lens_x, e.axis_y + h);
}

void PointRaysIn(const EyeSection& e, int object_x) {
  setcolor(kRayColour);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int h : kRayHeights) line(object_x, e.axis_y, e.lens_x, e.axis_y + h);
  setfillstyle(SOLID_FILL, kInk);
  setcolor(kInk);
  fillellipse(object_x, e.axis_y, 3, 3);
}

void SmallEye(int x, int y) {
  setcolor(kEyeballColour);
  setlinestyle(SOLID_LINE, 0, 1);
  setfillstyle(SOLID_FILL, 0);
  fillellipse(x, y, 20, 11);
  setfillstyle(SOLID_FILL, 9);
  fillellipse(x - 9, y, 7, 7);
  setfillstyle(SOLID_FILL, kInk);
  fillellipse(x - 11, y, 3, 3);
  setcolor(kInk);
  SmallCentred(x, y + 15, "eye");
}

void SmallAt(int x, int y, const char* s) {
  moveto(x, y);
  OutSmall(s);
}

void SmallCentred(int x, int y, const char* s) { SmallAt(x - 4 * static_cast<int>(std::string(s).size()), y, s); }

}  // namespace glasses_screen
