// Polarized light: light as a transverse wave and what a polarizing filter
// does to it (half of unpolarized light), Malus's law for a second filter,
// the third filter that lets light back through crossed filters, the
// experiment (three filters in a lamp's beam, each turned in steps of 15
// degrees, the middle one taken out and put back) and a quiz on a filter
// at 60 degrees.
#include <cmath>
#include <string>

#include "lessons/wave/polarization/polarization_draw.h"
#include "lessons/wave/polarization/polarization_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using polarization::MalusShare;
using polarization::ThroughFilters;
using polarization_draw::Arrow;
using polarization_draw::AxisDirection;
using polarization_draw::FieldArrow;
using polarization_draw::FilterFace;
using polarization_draw::LightLevel;
using polarization_draw::Px;
using polarization_draw::SetLevelFill;
using polarization_draw::UnpolarizedStar;

constexpr const char* kHeading = "Polarized  Light";

// Colours of the pictures (palette entries: 0 is white, 15 black).
constexpr int kBeamColour = 14;    // the lamp's light, yellow
constexpr int kBeamEdge = 6;       // its edges, dark orange
constexpr int kFieldColour = 1;    // E, dark blue
constexpr int kRimColour = 15;     // a filter's rim
constexpr int kChosenColour = 4;   // the filter that < and > turn, red
constexpr int kLabelColour = 15;
constexpr int kGuideColour = 8;    // dotted guides and grid lines

void Label(int x, int y, const char* s, int colour = kLabelColour) { SmallAt(x, y, s, colour); }

void MarkupAt(int x, int y, const char* s, int colour = kLabelColour) {
  setcolor(colour);
  moveto(x, y);
  OutMarkup(s);
}

// Small text centred on x.
void LabelCentred(int x, int y, const char* s, int colour = kLabelColour) { SmallCentred(x, y, s, colour); }

// A horizontal beam from x0 to x1 on row y, `half` pixels either side,
// filled at the density of its share of the lamp's light, edged thinly.
void BeamPiece(int x0, int x1, int y, int half, double share) {
  const int level = LightLevel(share);
  if (level > 0) {
    SetLevelFill(level, kBeamColour);
    bar(x0, y - half, x1, y + half);
  }
  setcolor(kBeamEdge);
  setlinestyle(SOLID_LINE, 0, 1);
  line(x0, y - half, x1, y - half);
  line(x0, y + half, x1, y + half);
}

// A lamp: a bulb on its stand, centred on (x, y).
void Lamp(int x, int y) {
  setcolor(15);
  setfillstyle(SOLID_FILL, 14);
  fillellipse(x, y, 11, 11);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int k = 0; k < 8; ++k) {
    const Vec2 u = AxisDirection(45.0 * k);
    const Vec2 c = {static_cast<double>(x), static_cast<double>(y)};
    polarization_draw::Segment(c + 14 * u, c + 19 * u);
  }
}

// ---- page 1: a transverse wave and a filter ----

const PageLine kIntroText[] = {
    {"Light is a transverse wave: its electric field E shakes at"},
    {"right angles to the way the light goes.  In the light of a"},
    {"lamp or of the Sun, E points every way across the beam in"},
    {"turn: such light is unpolarized.", Advance::kWide},
    {"A polarizing filter passes only the part of E along its"},
    {"axis.  What comes out is polarized: its E shakes along one"},
    {"line.  An ideal filter passes half of unpolarized light,"},
    {"whichever way it is turned:", Advance::kWide},
    {"Example:  100 W/m~2 in:   0.5 \xFA 100 W/m~2 = 50 W/m~2 out", Advance::kWide, 40},
};

// A wave travelling right along row y from x0 to x1: its field drawn as
// upright arrows from the axis every 12 pixels, the wave through their tips.
void TransverseWave(int x0, int x1, int y, int amplitude, int wavelength) {
  setcolor(kGuideColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(x0, y, x1, y);
  setcolor(kFieldColour);
  for (int x = x0 + 6; x < x1; x += 12) {
    const double h = amplitude * std::sin(2 * polarization::kPi * (x - x0) / wavelength);
    if (std::fabs(h) < 5) continue;
    const Vec2 a = {static_cast<double>(x), static_cast<double>(y)};
    const Vec2 b = {static_cast<double>(x), y - h};
    Arrow(a, b, 4);
  }
  setlinestyle(SOLID_LINE, 0, 2);
  int px = x0, py = y;
  for (int x = x0 + 2; x <= x1; x += 2) {
    const int yy = y - Px(amplitude * std::sin(2 * polarization::kPi * (x - x0) / wavelength));
    line(px, py, x, yy);
    px = x;
    py = yy;
  }
  setlinestyle(SOLID_LINE, 0, 1);
  // Which way it goes.
  setcolor(kLabelColour);
  Arrow({x1 + 8.0, static_cast<double>(y)}, {x1 + 58.0, static_cast<double>(y)}, 7);
}

void IntroPage() {
  PageTitle(kHeading);
  PageText(kIntroText);
  TransverseWave(60, 420, 292, 30, 120);
  Label(68, 258, "E", kFieldColour);
  Label(488, 288, "travel");
  // Unpolarized light, the filter, polarized light: all seen along the beam.
  constexpr int y = 380;
  BeamPiece(60, 300, y, 10, 1);
  BeamPiece(300, 540, y, 10, 0.5);
  UnpolarizedStar(130, y, 26, kFieldColour);
  FilterFace(300, y, 34, 0, kRimColour, false);
  FieldArrow(470, y, 26, 0, kFieldColour);
  LabelCentred(130, 418, "unpolarized");
  LabelCentred(300, 422, "filter, axis upright");
  LabelCentred(470, 418, "polarized");
  MarkupAt(86, 332, "100 W/m~2");
  MarkupAt(430, 332, "50 W/m~2");
  DescribePicture(0, 250, 639, 440,
                  "Above: a wave going right, its field E drawn as upright arrows. Below, seen along "
                  "the beam: unpolarized light with E every way, 100 W/m2, a filter with an upright "
                  "axis, and polarized light with E upright, 50 W/m2.");
}

// ---- page 2: Malus's law ----

const PageLine kMalusText[] = {
    {"Send polarized light into a second filter whose axis is"},
    {"turned \xE9 from its E.  E splits into a part along the axis,"},
    {"E cos \xE9, which passes, and a part across it, which is"},
    {"stopped.  Intensity goes as E squared (Malus's law):", Advance::kWide},
    {"I = I|0 cos~2 \xE9", Advance::kWide, 230},
    {"Example:  I|0 = 50 W/m~2 from the first filter:", Advance::kWide},
    {"\xE9 = 30\xF8:   I = 50 \xFA cos~2 30\xF8 = 50 \xFA 0.75 = 37.5 W/m~2", Advance::kWide, 40},
    {"\xE9 = 60\xF8:   I = 50 \xFA cos~2 60\xF8 = 50 \xFA 0.25 = 12.5 W/m~2", Advance::kWide, 40},
    {"\xE9 = 90\xF8:   I = 50 \xFA 0 = 0    (crossed filters: dark)", Advance::kLine, 40},
};

// E upright split along an axis turned 30 degrees: the part that passes
// along the axis, the part that is stopped across it.
void SplitPicture(int x, int y, int len) {
  const Vec2 o = {static_cast<double>(x), static_cast<double>(y)};
  const Vec2 up = AxisDirection(0), axis = AxisDirection(30), across = AxisDirection(120);
  const double along = len * std::cos(polarization::Radians(30));
  // The filter's axis, dashed, through the foot of E.
  setcolor(kGuideColour);
  setlinestyle(DASHED_LINE, 0, 1);
  polarization_draw::Segment(o - 12 * axis, o + (len + 24.0) * axis);
  // From E's tip square onto the axis.
  setlinestyle(DOTTED_LINE, 0, 1);
  polarization_draw::Segment(o + len * up, o + along * axis);
  setlinestyle(SOLID_LINE, 0, 2);
  setcolor(kFieldColour);
  Arrow(o, o + len * up, 8);
  setcolor(2);
  Arrow(o, o + along * axis, 8);
  setcolor(kChosenColour);
  setlinestyle(SOLID_LINE, 0, 1);
  Arrow(o, o - len * std::sin(polarization::Radians(30)) * across, 6);
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(kLabelColour);
  arc(x, y, 60, 90, 40);
  Label(x - 14, y - len - 14, "E", kFieldColour);
  Label(x + 56, y - 68, "E cos \xE9: passes", 2);
  Label(x - 124, y - 52, "stopped", kChosenColour);
  Label(x + 6, y - 56, "\xE9");
  Label(x + 80, y - 118, "axis", kGuideColour);
}

// I = 50 cos^2(theta) from 0 to 90 degrees, with the page's three examples.
void MalusGraph(int left, int bottom, int width, int height) {
  const auto x_of = [&](double t) { return left + Px(t / 90 * width); };
  const auto y_of = [&](double i) { return bottom - Px(i / 50 * height); };
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(left, bottom, left + width + 8, bottom);
  line(left, bottom, left, bottom - height - 8);
  for (int t = 0; t <= 90; t += 30) {
    line(x_of(t), bottom, x_of(t), bottom + 3);
    const std::string s = std::to_string(t);
    LabelCentred(x_of(t), bottom + 6, (s + "\xF8").c_str());
  }
  for (int i = 0; i <= 50; i += 25) {
    line(left - 3, y_of(i), left, y_of(i));
    Label(left - 12 - 8 * (i >= 10), y_of(i) - 4, std::to_string(i).c_str());
  }
  Label(left - 28, bottom - height - 22, "I, W/m2");
  Label(left + width + 14, bottom - 4, "\xE9");
  setcolor(2);
  setlinestyle(SOLID_LINE, 0, 2);
  int px = x_of(0), py = y_of(50);
  for (int t = 1; t <= 90; ++t) {
    const int x = x_of(t), y = y_of(50 * MalusShare(t));
    line(px, py, x, y);
    px = x;
    py = y;
  }
  setlinestyle(SOLID_LINE, 0, 1);
  const struct {
    double t, i;
    const char* label;
    int dx;
  } marks[] = {{30, 37.5, "37.5", 7}, {60, 12.5, "12.5", 7}, {90, 0, "0", -4}};
  for (const auto& m : marks) {
    setcolor(kChosenColour);
    setfillstyle(SOLID_FILL, kChosenColour);
    fillellipse(x_of(m.t), y_of(m.i), 3, 3);
    Label(x_of(m.t) + m.dx, y_of(m.i) - 14, m.label, kChosenColour);
  }
}

void MalusPage() {
  PageTitle(kHeading);
  PageText(kMalusText);
  SplitPicture(190, 430, 120);
  MalusGraph(400, 420, 200, 120);
  DescribePicture(0, 296, 639, 446,
                  "Left: E upright, a filter's axis 30 degrees from it, and E split into the part along "
                  "the axis that passes and the part across it that is stopped. Right: I = 50 cos "
                  "squared theta falling from 50 at 0 degrees to 0 at 90, with 37.5 at 30 and 12.5 at "
                  "60 marked.");
}

// ---- page 3: the third filter ----

const PageLine kThirdText[] = {
    {"Cross two filters, at 0\xF8 and 90\xF8, and no light gets through."},
    {"Now slip a third filter at 45\xF8 between them: light comes"},
    {"back!  The middle filter adds no light.  It turns E to 45\xF8,"},
    {"so the last filter is no longer crossed with the light"},
    {"that reaches it.", Advance::kWide},
    {"Example:  filters at 0\xF8, 45\xF8 and 90\xF8, 100 W/m~2 in:", Advance::kWide},
    {"after 1:   0.5 \xFA 100 = 50 W/m~2", Advance::kWide, 40},
    {"after 2:   50 \xFA cos~2 45\xF8 = 50 \xFA 0.5 = 25 W/m~2", Advance::kWide, 40},
    {"after 3:   25 \xFA cos~2 45\xF8 = 25 \xFA 0.5 = 12.5 W/m~2", Advance::kWide, 40},
};

// A lamp's beam through filters at `axes` standing at `xs`, ending at
// `end`: each piece of beam at the density of its light, the field above it.
void FilterRow(int y, const double* axes, const int* xs, int count, int end, const char* const* labels) {
  bool present[3] = {true, true, true};
  double after[3];
  ThroughFilters(1, axes, present, count, after);
  constexpr int lamp_x = 40;
  int x0 = lamp_x + 12;
  for (int i = 0; i <= count; ++i) {
    const int x1 = i < count ? xs[i] : end;
    const double share = i == 0 ? 1 : after[i - 1];
    BeamPiece(x0, x1, y, 8, share);
    const int mid = (x0 + x1) / 2;
    if (i == 0) {
      UnpolarizedStar(mid, y - 34, 13, kFieldColour);
    } else {
      FieldArrow(mid, y - 34, 16 * std::sqrt(2 * share), axes[i - 1], kFieldColour);
    }
    LabelCentred(mid, y + 16, labels[i]);
    x0 = x1;
  }
  Lamp(lamp_x, y);
  for (int i = 0; i < count; ++i) FilterFace(xs[i], y, 20, axes[i], kRimColour, false);
}

void ThirdPage() {
  PageTitle(kHeading);
  PageText(kThirdText);
  const double crossed[2] = {0, 90};
  const int crossed_x[2] = {200, 360};
  const char* const crossed_labels[3] = {"100 W/m2", "50 W/m2", "0"};
  FilterRow(318, crossed, crossed_x, 2, 620, crossed_labels);
  const double three[3] = {0, 45, 90};
  const int three_x[3] = {200, 360, 500};
  const char* const three_labels[4] = {"100 W/m2", "50 W/m2", "25 W/m2", "12.5 W/m2"};
  FilterRow(408, three, three_x, 3, 620, three_labels);
  DescribePicture(0, 256, 639, 440,
                  "Above: a lamp's beam through filters at 0 and 90 degrees: 100, 50, then nothing. "
                  "Below: the same with a filter at 45 degrees between them: 100, 50, 25 and 12.5 W/m2, "
                  "E turning with each filter.");
}

// ---- the experiment ----

// The values: each filter's axis, the axis of the one that < and > turn
// (kept equal to it), whether filter 2 stands in the beam, and which filter
// is chosen (1 to 3).
enum { kAxis1, kAxis2, kAxis3, kTurn, kIn, kChosen };

// Where the experiment's beam runs and its filters stand; the field of each
// piece of beam above it, bars of each piece's light below.
constexpr int kBeamY = 192;
constexpr int kBeamHalf = 11;
constexpr int kLampX = 26;
constexpr int kFilterX[3] = {130, 250, 370};
constexpr int kCardX = 452;
constexpr int kFaceR = 32;
constexpr int kFieldY = 112;
constexpr int kFieldHalf = 24;
constexpr int kBarBottom = 418, kBarFull = 116, kBarHalfWidth = 18;
// The readouts, one a line, right of the scene; no scene text on their rows.
constexpr int kReadoutX = 476, kReadoutY = 84;

bool FilterIn(const double* v, int i) { return i != 1 || v[kIn] > 0.5; }
int Chosen(const double* v) { return static_cast<int>(std::lround(v[kChosen])); }

// The light after each filter's place, as a share of the lamp's.
struct Shares {
  double after[3];
};

Shares SharesOf(const double* v) {
  const double axes[3] = {v[kAxis1], v[kAxis2], v[kAxis3]};
  const bool present[3] = {true, FilterIn(v, 1), true};
  Shares s;
  ThroughFilters(1, axes, present, 3, s.after);
  return s;
}

// The axis of E in the light after filter i: that of the last filter in
// the beam at or before it.
double FieldAxisAfter(const double* v, int i) {
  if (!FilterIn(v, i)) i -= 1;
  return v[kAxis1 + i];
}

double Axis1(const double* v) { return v[kAxis1]; }
double Axis2(const double* v) { return v[kAxis2]; }
double Axis3(const double* v) { return v[kAxis3]; }
double After1(const double* v) { return 100 * SharesOf(v).after[0]; }
double After2(const double* v) { return 100 * SharesOf(v).after[1]; }
double After3(const double* v) { return 100 * SharesOf(v).after[2]; }

std::string ChosenLine(const double* v) {
  std::string s = "turning: " + std::to_string(Chosen(v));
  if (Chosen(v) == 2 && !FilterIn(v, 1)) s += " (out)";
  return s;
}

const Readout kReadouts[] = {
    {"\xE9|1", "\xF8", 1, Axis1},
    {"I|1", "%", 1, After1},
    {"\xE9|2", "\xF8", 1, Axis2},
    {"I|2", "%", 1, After2},
    {"\xE9|3", "\xF8", 1, Axis3},
    {"I|3", "%", 1, After3},
    {.name = "", .unit = "", .decimals = 0, .sentence = ChosenLine},
};

// Keys 1 to 3 choose a filter. The kit has no key that only chooses which
// value other keys step, so each filter's axis is a control whose key is
// its number: the kit steps that axis, and KeepTurnOnChosen puts it back
// and chooses the filter instead. Its axis changes only through < and >.
const StepRule kChooseStep = {.offset = 15};

const Control kControls[] = {
    {.name = "filter 1 (its key chooses it; its axis turns with < and >)",
     .up_keys = "1",
     .down_keys = "",
     .up_label = "Filter 1",
     .down_label = nullptr,
     .min = 0,
     .max = 180,
     .start = 0,
     .up = kChooseStep,
     .down = {},
     .wrap = true},
    {.name = "filter 2 (its key chooses it; its axis turns with < and >)",
     .up_keys = "2",
     .down_keys = "",
     .up_label = "Filter 2",
     .down_label = nullptr,
     .min = 0,
     .max = 180,
     .start = 45,
     .up = kChooseStep,
     .down = {},
     .wrap = true},
    {.name = "filter 3 (its key chooses it; its axis turns with < and >)",
     .up_keys = "3",
     .down_keys = "",
     .up_label = "Filter 3",
     .down_label = nullptr,
     .min = 0,
     .max = 180,
     .start = 90,
     .up = kChooseStep,
     .down = {},
     .wrap = true},
    {.name = "axis of the chosen filter",
     .up_keys = ">.M",  // Right, as a scan-code letter
     .down_keys = "<,K",
     .up_label = "> +15\xF8",
     .down_label = "< -15\xF8",
     .min = 0,
     .max = 180,
     .start = 45,
     .up = {.offset = 15},
     .down = {.offset = -15}},
    {.name = "filter 2 in the beam",
     .up_keys = "I",
     .down_keys = "",
     .up_label = "I In/out",
     .down_label = nullptr,
     .min = 0,
     .max = 1,
     .start = 1,
     .up = {.offset = 1},
     .down = {},
     .wrap = true},
    {.name = "chosen filter",
     .up_keys = "F",
     .down_keys = "",
     .up_label = nullptr,  // the buttons of the filters choose too
     .down_label = nullptr,
     .min = 1,
     .max = 3,
     .start = 2,
     .up = {.offset = 1},
     .down = {},
     .wrap = true},
};

// A filter's key chooses it (its axis as it was); a new choice brings its
// axis to < and >; a turn by < or > turns the chosen filter.
void KeepTurnOnChosen(double* v, const double* before) {
  for (int i = 0; i < 3; ++i) {
    if (v[kAxis1 + i] != before[kAxis1 + i]) {
      v[kAxis1 + i] = before[kAxis1 + i];
      v[kChosen] = i + 1;
    }
  }
  if (v[kChosen] != before[kChosen]) {
    v[kTurn] = v[kAxis1 + Chosen(v) - 1];
  } else if (v[kTurn] != before[kTurn]) {
    v[kAxis1 + Chosen(v) - 1] = v[kTurn];
  }
}

const PageLine kExperimentText[] = {
    {"Keys 1, 2, 3 (or F) choose a filter; < and > turn it 15\xF8."},
    {"I takes filter 2 out or back.  Ideal filters: a model."},
};

// The share of the lamp's light as a bar under its piece of beam.
void ShareBar(int x, double share) {
  const int h = Px(share * kBarFull);
  if (h > 0) {
    setfillstyle(SOLID_FILL, kBeamColour);
    bar(x - kBarHalfWidth, kBarBottom - h, x + kBarHalfWidth, kBarBottom);
  }
  setcolor(kBeamEdge);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(x - kBarHalfWidth, kBarBottom - h, x + kBarHalfWidth, kBarBottom);
}

void DrawScene(const double* v) {
  const Shares s = SharesOf(v);
  // The beam, piece by piece: lamp to filter 1, and on past each filter.
  int x0 = kLampX + 12;
  int mids[4];
  for (int i = 0; i <= 3; ++i) {
    const int x1 = i < 3 ? kFilterX[i] : kCardX;
    const double share = i == 0 ? 1 : s.after[i - 1];
    BeamPiece(x0, x1, kBeamY, kBeamHalf, share);
    mids[i] = (x0 + x1) / 2;
    x0 = x1;
  }
  // The card the light falls on, lit as the last piece of beam.
  if (LightLevel(s.after[2]) > 0) {
    SetLevelFill(LightLevel(s.after[2]), kBeamColour);
    bar(kCardX, kBeamY - 40, kCardX + 6, kBeamY + 40);
  }
  setcolor(15);
  rectangle(kCardX, kBeamY - 40, kCardX + 6, kBeamY + 40);
  Lamp(kLampX, kBeamY);
  // The filters on the beam, seen face on, and their names below.
  for (int i = 0; i < 3; ++i) {
    const bool chosen = Chosen(v) == i + 1;
    FilterFace(kFilterX[i], kBeamY, kFaceR, v[kAxis1 + i], chosen ? kChosenColour : kRimColour, chosen,
               !FilterIn(v, i));
    const std::string name = "filter " + std::to_string(i + 1) + (FilterIn(v, i) ? "" : " out");
    LabelCentred(kFilterX[i], 262, name.c_str(), chosen ? kChosenColour : kLabelColour);
  }
  // E in each piece: every way from the lamp, then along the last filter's
  // axis, as long as the field is strong (the square root of the light).
  UnpolarizedStar(mids[0], kFieldY, kFieldHalf * 0.8, kFieldColour);
  for (int i = 1; i <= 3; ++i) {
    const double half = kFieldHalf * std::sqrt(2 * s.after[i - 1]);
    setcolor(kGuideColour);
    setlinestyle(DOTTED_LINE, 0, 1);
    circle(mids[i], kFieldY, kFieldHalf + 2);
    setlinestyle(SOLID_LINE, 0, 1);
    FieldArrow(mids[i], kFieldY, half, FieldAxisAfter(v, i - 1), kFieldColour);
  }
  // The light of each piece as a bar, on a scale of the lamp's.
  setcolor(kGuideColour);
  setlinestyle(DOTTED_LINE, 0, 1);
  for (int pct : {25, 50, 100}) {
    const int y = kBarBottom - kBarFull * pct / 100;
    line(44, y, kCardX, y);
    Label(4, y - 4, (std::to_string(pct) + "%").c_str());
  }
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(kLabelColour);
  line(44, kBarBottom, kCardX, kBarBottom);
  for (int i = 0; i <= 3; ++i) ShareBar(mids[i], i == 0 ? 1 : s.after[i - 1]);
  LabelCentred(mids[0], kBarBottom + 6, "lamp");
  for (int i = 1; i <= 3; ++i) {
    LabelCentred(mids[i], kBarBottom + 6, ("after " + std::to_string(i)).c_str());
  }
}

std::string Describe(const double* v) {
  const Shares s = SharesOf(v);
  std::string d = "A lamp's beam through three filters seen face on, ";
  for (int i = 0; i < 3; ++i) {
    d += "filter " + std::to_string(i + 1) + (FilterIn(v, i) ? " at " : " taken out, at ") +
         FixedField(v[kAxis1 + i], 0, 0) + " degrees" + (i < 2 ? ", " : "; ");
  }
  d += "filter " + std::to_string(Chosen(v)) + " chosen. The light after each, as the beam's density and "
       "bars below: 100, " + FixedField(100 * s.after[0], 0, 1) + ", " + FixedField(100 * s.after[1], 0, 1) +
       " and " + FixedField(100 * s.after[2], 0, 1) + " % of the lamp's; above, E every way, then along "
       "the axis of the last filter passed, as long as the field is strong.";
  return d;
}

const Experiment kExperiment = {
    .id = "wave/polarization/introduction",
    .title = kHeading,
    .text = kExperimentText,
    .text_count = 2,
    .controls = kControls,
    .control_count = 6,
    .readouts = kReadouts,
    .readout_count = 7,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {76, 0, 438, 466},
    .adjust = KeepTurnOnChosen,
    .readout_x = kReadoutX,
    .readout_y = kReadoutY,
    .readout_width = 160,
    .readout_step = 24,
    .buttons = ButtonPlace::kBar,
};

// ---- the quiz ----

const QuizSpec kFilterQuiz = {
    "Polarized light meets a filter whose axis is turned 60\xF8",
    "from its E.  What share of the light gets through?",
    {"25 %", "50 %", "75 %", "12.5 %", "87 %"},
    1,
    "I / I|0 = cos~2 60\xF8 = 0.5 \xFA 0.5 = 0.25, a quarter:  25 %",
};

void QuizQuestionPage() { QuizPage(kFilterQuiz); }

const Page kPages[] = {
    {IntroPage},
    {MalusPage},
    {ThirdPage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void IntroductionTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "wave/polarization/introduction",
                                                         .run = IntroductionTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
