// Rods and cones: the retina's two kinds of cells and the image a letter
// makes among the fovea's cones, the eye's sensitivity by day and by
// night (the Purkinje effect), red-green colour deficiency counted in a
// class, the experiment (a wavelength stepped or dragged along the
// spectrum, schematic S, M and L responses as curves and bars, and the L
// cones taken away) and a quiz on seeing in dim light.
#include <algorithm>
#include <cmath>
#include <string>

#include "lessons/vision/colors/colour_draw.h"
#include "lessons/vision/colors/colour_model.h"
#include "lessons/vision/colors/names_model.h"
#include "lessons/vision/colors/rods_cones_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using colour_draw::MarkerUp;
using colour_draw::Small;
using colour_draw::SmallCentred;
using colour_draw::SpectrumScale;
using colour_model::kBlackEntry;
using colour_names::kLongestNm;
using colour_names::kShortestNm;
using namespace rods_cones;

constexpr const char* kHeading = "Rods  and  Cones";

constexpr int kLabelColour = 15;  // black on the white page
constexpr int kDimColour = 8;     // dark grey: notes, and what is taken away
constexpr int kGridColour = 7;    // light grey: a graph's grid

// Each cone's colour: its curve on the white page, and its bar.
constexpr int kConeLine[kConeCount] = {1, 2, 4};
constexpr int kConeFill[kConeCount] = {9, 10, 12};

// ---- a graph of curves over the spectrum ----

// A graph whose columns follow a spectrum scale and whose rows run from
// 0 at `bottom` to the curves' peak at `top`.
struct Graph {
  SpectrumScale scale;
  int top, bottom;
  int Y(double share) const { return bottom - static_cast<int>(std::lround(share * (bottom - top))); }
};

// The graph's frame and a light grid at every half and every 50 nm.
void GraphFrame(const Graph& g) {
  setcolor(kGridColour);
  setlinestyle(DOTTED_LINE, 0, 1);
  for (double nm = 400; nm < kLongestNm; nm += 50) line(g.scale.X(nm), g.top, g.scale.X(nm), g.bottom);
  line(g.scale.left, g.Y(0.5), g.scale.Right(), g.Y(0.5));
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(kLabelColour);
  rectangle(g.scale.left - 1, g.top - 1, g.scale.Right(), g.bottom);
}

// A curve of the graph, column by column, in a colour and thickness;
// `dashed` leaves out every other run of 5 columns.
template <class Share>
void Curve(const Graph& g, Share share, int colour, bool dashed, int thickness) {
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, thickness);
  int prev = g.Y(share(g.scale.NmAt(g.scale.left)));
  for (int x = g.scale.left + 1; x < g.scale.Right(); ++x) {
    const int y = g.Y(share(g.scale.NmAt(x)));
    if (!dashed || (x - g.scale.left) / 5 % 2 == 0) line(x - 1, prev, x, y);
    prev = y;
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

// A note of 8 x 8 lines on a white patch inside a graph, clear of its grid.
void GraphNote(int x, int y, const char* const* lines, int count) {
  int width = 0;
  for (int i = 0; i < count; ++i) width = std::max(width, 8 * static_cast<int>(std::string(lines[i]).size()));
  setfillstyle(SOLID_FILL, 0);
  bar(x - 4, y - 4, x + width + 3, y + 12 * count + 1);
  for (int i = 0; i < count; ++i) Small(x, y + 12 * i, lines[i], kDimColour);
}

// ---- page 1: the retina's cells ----

const PageLine kRetinaText[] = {
    {"The retina at the back of your eye is lined with cells"},
    {"that turn light into nerve signals: about 120 million rods"},
    {"and 6 million cones.  Rods work in dim light but are all of"},
    {"one kind.  Cones need more light and come in three kinds."},
    {"They crowd into the fovea, the spot you look at things with.", Advance::kWide},
    {"Example:  a 1 cm letter 25 cm away.  The eye's optical"},
    {"centre is 17 mm in front of the retina, so the image is", Advance::kWide},
    {"h' = 10 mm \xFA 17 mm / 250 mm = 0.68 mm = 680 \xE6m", Advance::kWide, 40},
    {"Foveal cones stand 2.5 \xE6m apart: 680 / 2.5 = 272, so the"},
    {"letter's image is about 270 cones high, plenty to read it."},
};

// The eye seen from the side (not to scale): cornea at the left, the
// optical centre, the retina at the right.
constexpr int kEyeX = 312, kEyeY = 338, kEyeR = 72;
constexpr int kCentreX = kEyeX - 30;  // where the rays cross
constexpr int kLetterX = 40, kLetterHalf = 26;

// A patch of retina magnified, from (x, y), `w` x `h`: a grid of cones
// coloured by kind (two L to each M, an S now and then), and in `rods`
// mode rods between sparser cones.
void RetinaPatch(int x, int y, int w, int h, bool rods) {
  setfillstyle(SOLID_FILL, 7);
  bar(x, y, x + w, y + h);
  setcolor(kLabelColour);
  rectangle(x, y, x + w, y + h);
  const int step = rods ? 24 : 12;
  int n = 0;
  for (int row = 0, cy = y + step / 2; cy + step / 2 <= y + h; ++row, cy += step) {
    for (int cx = x + step / 2 + (row % 2) * step / 2; cx + step / 2 <= x + w; cx += step, ++n) {
      // The kinds in a fixed order that looks scattered: L, M, L, L, M, L, ... with an S every 11th.
      const int kind = n % 11 == 5 ? kS : (n * 7 % 3 == 1 ? kM : kL);
      setfillstyle(SOLID_FILL, kConeFill[kind]);
      setcolor(kConeLine[kind]);
      fillellipse(cx, cy, rods ? 6 : 5, rods ? 6 : 5);
    }
  }
  if (!rods) return;
  setfillstyle(SOLID_FILL, kDimColour);
  setcolor(kDimColour);
  for (int cy = y + 4; cy + 3 <= y + h; cy += 6) {
    for (int cx = x + 4; cx + 3 <= x + w; cx += 6) {
      // Rods fill the gaps between the cones.
      bool clear = true;
      for (int row = 0, ky = y + step / 2; ky + step / 2 <= y + h; ++row, ky += step) {
        for (int kx = x + step / 2 + (row % 2) * step / 2; kx + step / 2 <= x + w; kx += step) {
          if ((cx - kx) * (cx - kx) + (cy - ky) * (cy - ky) < 81) clear = false;
        }
      }
      if (clear) fillellipse(cx, cy, 2, 2);
    }
  }
}

void RetinaPage() {
  PageTitle(kHeading);
  PageText(kRetinaText);
  // The eye: its outline, its lens, the retina lining its back.
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  circle(kEyeX, kEyeY, kEyeR);
  setcolor(6);
  setlinestyle(SOLID_LINE, 0, 3);
  arc(kEyeX, kEyeY, 300, 60, kEyeR - 3);
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(1);
  ellipse(kEyeX - kEyeR + 20, kEyeY, 0, 360, 8, 24);
  // The letter and the two rays through the eye's centre to the retina.
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 3);
  line(kLetterX, kEyeY - kLetterHalf, kLetterX, kEyeY + kLetterHalf);
  line(kLetterX, kEyeY - kLetterHalf, kLetterX + 16, kEyeY - kLetterHalf);
  line(kLetterX, kEyeY - 2, kLetterX + 12, kEyeY - 2);
  setlinestyle(SOLID_LINE, 0, 1);
  const int retina_x = kEyeX + kEyeR - 3;
  const double spread = static_cast<double>(retina_x - kCentreX) / (kCentreX - kLetterX);
  for (int side : {-1, 1}) {
    const int image_y = kEyeY - static_cast<int>(std::lround(side * kLetterHalf * spread));
    setcolor(4);
    line(kLetterX, kEyeY + side * kLetterHalf, retina_x, image_y);
  }
  setfillstyle(SOLID_FILL, kLabelColour);
  fillellipse(kCentreX, kEyeY, 2, 2);
  // The image on the retina, upside down.
  const int image_top = kEyeY - static_cast<int>(std::lround(kLetterHalf * spread));
  setcolor(4);
  setlinestyle(SOLID_LINE, 0, 3);
  line(retina_x - 4, image_top, retina_x - 4, 2 * kEyeY - image_top);
  setlinestyle(SOLID_LINE, 0, 1);
  Small(kLetterX - 24, kEyeY + kLetterHalf + 8, "1 cm letter", kLabelColour);
  Small(kLetterX + 20, kEyeY + kLetterHalf + 28, "25 cm away, not to scale", kLabelColour);
  Small(kEyeX - kEyeR + 4, kEyeY + kEyeR + 6, "lens", 1);
  Small(kEyeX + kEyeR - 40, kEyeY + kEyeR + 6, "retina", 6);
  Small(kEyeX + kEyeR + 8, kEyeY - 4, "fovea", kLabelColour);
  // The retina magnified: the fovea's packed cones, and rods among cones elsewhere.
  RetinaPatch(452, 262, 96, 72, false);
  RetinaPatch(452, 358, 96, 72, true);
  Small(556, 282, "fovea:", kLabelColour);
  Small(556, 294, "cones", kLabelColour);
  Small(556, 306, "only", kLabelColour);
  Small(556, 378, "outside:", kLabelColour);
  Small(556, 390, "rods and", kLabelColour);
  Small(556, 402, "cones", kLabelColour);
  DescribePicture(0, 256, 639, 446,
                  "A 1 cm letter 25 cm from an eye: rays from its ends cross at the eye's centre and form "
                  "a small upside-down image on the fovea. Beside it the retina magnified: in the fovea "
                  "cones packed tight, outside it rods among fewer cones.");
}

// ---- page 2: day and night ----

const PageLine kDayNightText[] = {
    {"By day your cones do the seeing, and the eye is most"},
    {"sensitive to yellow-green light near 555 nm.  In dim light"},
    {"only the rods still work.  They see no colour, since they"},
    {"are all of one kind, and they are most sensitive near"},
    {"507 nm, in the blue-green.  The fovea's centre has no rods:"},
    {"a faint star is easier to see a little to one side.", Advance::kWide},
    {"Example:  the peak moves 555 - 507 = 48 nm toward blue.", Advance::kWide},
    {"So at dusk red things darken first: a red rose looks black"},
    {"while its leaves still look grey.  This is the"},
    {"Purkinje effect, after the Czech scientist who noticed it."},
};

constexpr Graph kDayNightGraph = {{42, kShortestNm, kLongestNm, 1.5}, 282, 390};

void DayNightPage() {
  PageTitle(kHeading);
  PageText(kDayNightText);
  const Graph& g = kDayNightGraph;
  GraphFrame(g);
  Curve(g, NightSensitivity, 1, true, 3);
  Curve(g, DaySensitivity, kLabelColour, false, 3);
  colour_draw::SpectrumStrip(g.scale, g.bottom + 3, g.bottom + 12);
  colour_draw::SpectrumTicks(g.scale, g.bottom + 13, 400, 50, kLabelColour);
  // The peaks, named beside them.
  const std::string night = "night, rods: 507 nm";
  Small(g.scale.X(kNightPeakNm) + 8 - 8 * static_cast<int>(night.size()), g.top - 13, night.c_str(), 1);
  Small(g.scale.X(kDayPeakNm) - 8, g.top - 13, "day, cones: 555 nm", kLabelColour);
  Small(g.scale.left, g.bottom + 34, "Model: schematic curves, each scaled to its own peak.", kDimColour);
  DescribePicture(0, 262, 639, 446,
                  "Two bell-shaped curves of the eye's sensitivity over the spectrum: by night (rods) "
                  "peaking at 507 nm, by day (cones) at 555 nm; at the red end the night curve has "
                  "fallen to nearly nothing.");
}

// ---- page 3: colour deficiency ----

const PageLine kDeficiencyText[] = {
    {"You tell colours apart by comparing your three kinds of"},
    {"cones.  If one kind is missing or shifted, colours that"},
    {"differ only for that kind look alike.  The commonest case,"},
    {"red-green deficiency, comes from faulty L or M cones."},
    {"Their genes lie on the X chromosome: boys have one X and"},
    {"girls two, so it is far commoner in boys: about 8 % of men"},
    {"and 0.5 % of women.", Advance::kWide},
    {"Example:  in a class of 15 boys and 15 girls, on average", Advance::kLine},
    {"15 \xFA 0.08 + 15 \xFA 0.005 = 1.2 + 0.075 = 1.275, about 1.3", Advance::kLine, 40},
    {"pupils: most classes have at least one."},
};

// A pupil as a small figure at (x, y) (the head's centre), its body shaded
// from the feet up by `share` (0 to 1) in `shade`.
void Pupil(int x, int y, double share, int shade) {
  constexpr int body_top = 9, body_bottom = 34;
  setfillstyle(SOLID_FILL, 0);
  bar(x - 7, y + body_top, x + 7, y + body_bottom);
  const int filled = static_cast<int>(std::lround(share * (body_bottom - body_top)));
  if (filled > 0) {
    setfillstyle(SOLID_FILL, shade);
    bar(x - 7, y + body_bottom - filled, x + 7, y + body_bottom);
  }
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(x - 7, y + body_top, x + 7, y + body_bottom);
  circle(x, y, 5);
}

// A row of 15 pupils from (x, y), the first ones shaded by how many of
// them are expected to have the deficiency.
void PupilRow(int x, int y, double expected) {
  for (int i = 0; i < 15; ++i) {
    const double share = std::fmin(1.0, std::fmax(0.0, expected - i));
    Pupil(x + 22 * i, y, share, 12);
  }
}

void DeficiencyPage() {
  PageTitle(kHeading);
  PageText(kDeficiencyText);
  constexpr int row_x = 96, boys_y = 282, girls_y = 358;
  Small(8, boys_y + 14, "15 boys", kLabelColour);
  Small(8, girls_y + 14, "15 girls", kLabelColour);
  PupilRow(row_x, boys_y, ExpectedDeficient(15, 0));
  PupilRow(row_x, girls_y, ExpectedDeficient(0, 15));
  Small(440, boys_y + 8, "15 \xFA 8 % = 1.2", kLabelColour);
  Small(440, boys_y + 20, "shaded: 1.2 boys", kLabelColour);
  Small(440, girls_y + 8, "15 \xFA 0.5 % = 0.075", kLabelColour);
  Small(440, girls_y + 20, "shaded: 0.075 girls", kLabelColour);
  Small(8, 420, "Red: how many are expected to have red-green deficiency, on average.", kDimColour);
  DescribePicture(0, 280, 639, 430,
                  "A class as two rows of figures: 15 boys, of whom 1.2 are shaded red, and 15 girls, of "
                  "whom 0.075 is shaded: on average 1.3 pupils with red-green deficiency.");
}

// ---- the experiment ----

constexpr Graph kBenchGraph = {{42, kShortestNm, kLongestNm, 1.5}, 100, 206};
constexpr int kBenchStripTop = 209, kBenchStripBottom = 221;
constexpr int kMarkerTop = kBenchStripBottom + 20;
// The bars: one a cone, from a common floor.
constexpr int kBarLeft = 28, kBarWidth = 44, kBarGap = 28, kBarFloor = 390, kBarHeight = 100;
constexpr int kReadoutX = 264, kReadoutY = 270;

bool HasL(const double* v) { return v[1] < 0.5; }
Responses ResponsesOf(const double* v) { return ConeResponses(v[0], HasL(v)); }

int MarkerPlace(double nm) { return kBenchGraph.scale.X(nm); }

double Nm(const double* v) { return v[0]; }
double SPercent(const double* v) { return 100 * ResponsesOf(v).s; }
double MPercent(const double* v) { return 100 * ResponsesOf(v).m; }
double LPercent(const double* v) { return 100 * ResponsesOf(v).l; }

std::string PatternLine(const double* v) {
  const Pattern p = PatternOf(ResponsesOf(v));
  if (!HasL(v)) return "pattern S : M = " + IntField(p.s, 0) + " : " + IntField(p.m, 0);
  return "pattern S : M : L = " + IntField(p.s, 0) + " : " + IntField(p.m, 0) + " : " + IntField(p.l, 0);
}

// The lights of the experiment's steps that show this light's pattern.
Span SameSpan(const double* v) { return SamePattern(v[0], HasL(v), 5, kShortestNm, kLongestNm); }

std::string SameLine(const double* v) {
  const Span span = SameSpan(v);
  if (span.from == span.to) return "same pattern: " + FixedField(v[0], 0, 0) + " nm only";
  return "same pattern: " + FixedField(span.from, 0, 0) + " to " + FixedField(span.to, 0, 0) + " nm";
}

const Control kControls[] = {
    {.name = "wavelength",
     .up_keys = ">.M",  // toward the red end; Right, as a scan-code letter
     .down_keys = "<,K",
     .up_label = ">  Redder",
     .down_label = "<  Bluer",
     .min = kShortestNm,
     .max = kLongestNm,
     .start = 550,
     .up = {.offset = 5, .whole = true},
     .down = {.offset = -5, .whole = true},
     .place = MarkerPlace,
     .drag_zone = {kBenchGraph.top, kBenchGraph.scale.left - 6, kMarkerTop + 12,
                   static_cast<int16_t>(kBenchGraph.scale.Right() + 6)}},
    {.name = "L cones removed",
     .up_keys = "X",
     .down_keys = "",
     .up_label = "X  L cones",
     .down_label = nullptr,
     .min = 0,
     .max = 1,
     .start = 0,
     .up = {.offset = 1, .whole = true},
     .down = {},
     .wrap = true},
};

const Readout kReadouts[] = {
    {"\\l", "nm", 0, Nm},
    {"S", "%", 1, SPercent},
    {"M", "%", 1, MPercent},
    {"L", "%", 1, LPercent},
    {.name = "", .unit = "", .decimals = 0, .sentence = PatternLine},
    {.name = "", .unit = "", .decimals = 0, .sentence = SameLine},
};

const PageLine kExperimentText[] = {
    {"< and > (or the arrow keys) step the wavelength by 5 nm;"},
    {"X takes the L cones away, as in red-green colour blindness."},
};

const char* const kModelNote[] = {"Model: schematic bell", "curves, each scaled", "to its own peak"};

void DrawScene(const double* v) {
  const double nm = v[0];
  const bool has_l = HasL(v);
  const Graph& g = kBenchGraph;
  GraphFrame(g);
  GraphNote(g.scale.X(625), g.top + 8, kModelNote, 3);
  for (int c = 0; c < kConeCount; ++c) {
    const bool gone = c == kL && !has_l;
    Curve(g, [c](double x) { return ConeResponse(c, x); }, gone ? kDimColour : kConeLine[c], gone, gone ? 1 : 3);
    const int peak_x = g.scale.X(kConePeakNm[c]);
    SmallCentred(peak_x + (c == kM ? -8 : (c == kL ? 8 : 0)), g.top - 14, kConeNames[c],
                 gone ? kDimColour : kConeLine[c]);
  }
  colour_draw::SpectrumStrip(g.scale, kBenchStripTop, kBenchStripBottom);
  colour_draw::SpectrumTicks(g.scale, kBenchStripBottom + 1, 400, 50, kLabelColour);
  // The marker across the graph and the strip, and its pointer below.
  const int x = g.scale.X(nm);
  setcolor(kBlackEntry);
  setlinestyle(SOLID_LINE, 0, 1);
  line(x, g.top, x, kBenchStripBottom + 1);
  MarkerUp(x, kMarkerTop);
  // The bars: each cone's response at this wavelength.
  const Responses r = ConeResponses(nm, has_l);
  const double shares[kConeCount] = {r.s, r.m, r.l};
  Small(kBarLeft - 12, kBarFloor - kBarHeight - 16, "each cone's response:", kLabelColour);
  for (int c = 0; c < kConeCount; ++c) {
    const int left = kBarLeft + c * (kBarWidth + kBarGap);
    const int right = left + kBarWidth - 1;
    const int mid = (left + right) / 2;
    const bool gone = c == kL && !has_l;
    const int height = static_cast<int>(std::lround(shares[c] * kBarHeight));
    if (height > 0) {
      setfillstyle(SOLID_FILL, kConeFill[c]);
      bar(left, kBarFloor - height, right, kBarFloor);
    }
    setcolor(gone ? kDimColour : kLabelColour);
    setlinestyle(gone ? DOTTED_LINE : SOLID_LINE, 0, 1);
    rectangle(left, kBarFloor - kBarHeight, right, kBarFloor);
    setlinestyle(SOLID_LINE, 0, 1);
    const std::string name = std::string(kConeNames[c]) + (gone ? " gone" : " cones");
    const std::string peak = IntField(static_cast<long>(kConePeakNm[c]), 0) + " nm";
    SmallCentred(mid, kBarFloor + 8, name.c_str(), gone ? kDimColour : kLabelColour);
    if (!gone) SmallCentred(mid, kBarFloor + 20, peak.c_str(), kLabelColour);
  }
  Small(16, kBarFloor + 36, "Lights with the same pattern look the same colour, however bright.", kLabelColour);
}

std::string Describe(const double* v) {
  const Responses r = ResponsesOf(v);
  const auto percent = [](double share) { return FixedField(100 * share, 0, 1) + " percent"; };
  std::string s = "Schematic response curves of the S, M and L cones over the spectrum, peaking at 420, 534 "
                  "and 564 nm";
  s += HasL(v) ? "" : ", the L curve taken away";
  s += "; the marker at " + FixedField(v[0], 0, 0) + " nm, where the bars show S " + percent(r.s) + ", M " +
       percent(r.m);
  s += HasL(v) ? " and L " + percent(r.l) + "." : " and no L.";
  return s;
}

const Experiment kExperiment = {
    .id = "vision/colors/rods_cones",
    .title = kHeading,
    .text = kExperimentText,
    .text_count = 2,
    .controls = kControls,
    .control_count = 2,
    .readouts = kReadouts,
    .readout_count = 6,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {84, 0, 440, 639},
    .readout_x = kReadoutX,
    .readout_y = kReadoutY,
    .readout_width = 372,
    .readout_step = 24,
    .buttons = ButtonPlace::kBar,
};

// Quit moves on to the quiz.
void ExperimentPage() {
  RunExperiment(kExperiment);
  CmdKey = CmdAhead;
}

// ---- the quiz ----

const QuizSpec kQuiz = {
    "On a moonless night you can see shapes but hardly any",
    "colours.  Which cells of your retina are you seeing with?",
    {"the rods", "the S cones: night light is bluish", "the L cones, the most sensitive",
     "all three kinds of cones together", "the cones of the fovea"},
    1,
    "Only rods work in dim light, and one kind sees no colour.",
};

void QuizQuestionPage() { QuizPage(kQuiz); }

const Page kPages[] = {
    {RetinaPage},
    {DayNightPage},
    {DeficiencyPage},
    {ExperimentPage, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void RodsConesTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "vision/colors/rods_cones",
                                                         .run = RodsConesTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
