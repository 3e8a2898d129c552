// Distortion: a magnification that changes across the field, barrel and
// pincushion worked out in per cent; the rule r' = r (1 + k r^2) with its
// example; how the place of the stop decides the kind, with the chief ray
// traced; an experiment that bends a grid of 9 lines by 7 as k is set; and
// a quiz on a magnification that rises off the axis.
#include <cmath>
#include <string>

#include "lessons/ray/aberrations/distortion_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using distortion::ChiefRay;
using distortion::DistortionAt;
using distortion::DistortionPercent;
using distortion::GridPoint;
using distortion::ImagePoint;
using distortion::ImageRadius;
using distortion::Kind;
using distortion::KindOf;
using distortion::MagnificationRatio;
using distortion::TraceChiefRay;

constexpr char kHeading[] = "Distortion";

// Palette entries of the pictures (entry 15 shows black, 0 white).
constexpr int kInk = 15;         // axes, labels, the object
constexpr int kIdealInk = 8;     // where a perfect lens would put things, dotted
constexpr int kImageInk = 4;     // the distorted image
constexpr int kLensInk = 1;      // lenses
constexpr int kRayInk = 4;       // the chief ray
constexpr int kCornerInk = 2;    // the grid's corner and its values
constexpr int kEdgeInk = 5;      // the middle of a long side

// ---- drawing helpers ----

void Segment(Vec2 a, Vec2 b) { line(Round(a.x), Round(a.y), Round(b.x), Round(b.y)); }

// A filled dot.
void Dot(Vec2 p, int radius, int colour) {
  setcolor(colour);
  setfillstyle(SOLID_FILL, colour);
  fillellipse(Round(p.x), Round(p.y), radius, radius);
}

// Where a grid is drawn: its centre and how many pixels one corner-length
// (the distance from the centre to the corner) takes.
struct GridView {
  double cx, cy, scale;
};

Vec2 OnScreen(const GridView& g, distortion::Point p) { return {g.cx + p.x * g.scale, g.cy - p.y * g.scale}; }

// The 9 by 7 grid as the lens images it for k, each line traced through
// 24 points so that it bends; in the current colour and line style.
void DistortedGrid(const GridView& g, double k) {
  constexpr int kPieces = 24;
  for (int along = 0; along < 2; ++along) {
    const int lines = along == 0 ? distortion::kColumns : distortion::kRows;
    const double half_lines = (lines - 1) / 2.0;
    const double half_length = along == 0 ? (distortion::kRows - 1) / 2.0 : (distortion::kColumns - 1) / 2.0;
    for (int n = 0; n < lines; ++n) {
      const double fixed = n - half_lines;
      Vec2 last{};
      for (int j = 0; j <= kPieces; ++j) {
        const double t = -half_length + 2 * half_length * j / kPieces;
        const distortion::Point p = along == 0 ? GridPoint(fixed, t) : GridPoint(t, fixed);
        const Vec2 now = OnScreen(g, ImagePoint(p, k));
        if (j > 0) Segment(last, now);
        last = now;
      }
    }
  }
}

// The outline of the grid as a perfect lens images it, dotted, with the
// distorted grid over it.
void GridPair(const GridView& g, double k) {
  const Vec2 low = OnScreen(g, GridPoint(-4, -3)), high = OnScreen(g, GridPoint(4, 3));
  setcolor(kIdealInk);
  setlinestyle(DOTTED_LINE, 0, 1);
  rectangle(Round(low.x), Round(high.y), Round(high.x), Round(low.y));
  setcolor(kImageInk);
  setlinestyle(SOLID_LINE, 0, 1);
  DistortedGrid(g, k);
}

// ---- page 1: what distortion is ----

const PageLine kWhatText[] = {
    {"A lens with distortion images every point sharply, but"},
    {"not in the right place: its magnification M changes"},
    {"across the field.  When M falls away from the centre, the"},
    {"corners of a square are pulled in and its sides bulge"},
    {"out: barrel distortion.  When M rises away from the"},
    {"centre, the corners are pushed out: pincushion.", Advance::kWide},
    {"distortion = (actual - ideal) / ideal", Advance::kWide, 130},
    {"Example:  a point that a perfect lens would image 20.0 mm"},
    {"from the centre lands at 19.4 mm:  (19.4 - 20.0) / 20.0"},
    {"= -0.6 / 20.0 = -0.03 = -3 %.  Negative: barrel."},
};

void WhatPicture() {
  const struct {
    double cx, k;
    const char* name;
    const char* more;
  } cells[] = {{110, 0, "the object", "a grid of squares"},
               {320, -0.2, "barrel", "M falls outward"},
               {530, 0.2, "pincushion", "M rises outward"}};
  for (const auto& c : cells) {
    const GridView g = {c.cx, 338, 70};
    if (c.k == 0) {
      setcolor(kInk);
      setlinestyle(SOLID_LINE, 0, 1);
      DistortedGrid(g, 0);
    } else {
      GridPair(g, c.k);
    }
    setcolor(kInk);
    SmallCentred(Round(c.cx), 404, c.name);
    SmallCentred(Round(c.cx), 416, c.more);
  }
  SmallAt(8, 436, "dotted: the outline a perfect lens would give");
}

void WhatPage() {
  PageTitle(kHeading);
  PageText(kWhatText);
  WhatPicture();
  DescribePicture(0, 262, 639, 450,
                  "Three grids of 9 lines by 7: the object, a grid of squares; its image with barrel distortion, "
                  "the corners pulled in and the sides bulging out; and with pincushion distortion, the "
                  "corners pushed out and the sides sagging in. Dotted: the outline a perfect lens would give.");
}

// ---- page 2: the rule r' = r (1 + k r^2) ----

const PageLine kRuleText[] = {
    {"Distortion moves each point straight out from the centre"},
    {"of the field, or straight in.  A simple rule describes it:", Advance::kWide},
    {"r' = r (1 + k r~2)", Advance::kWide, 220},
    {"r is where a perfect lens would put the point, r' where it"},
    {"lands.  k < 0 gives barrel, k > 0 pincushion.  The shift,", Advance::kLine, 8, 3},
    {"k r~2 of r, grows as r~2: twice as far out, four times as much.", Advance::kWide},
    {"Example:  k = -7.5 \xFA 10~-~5 mm~-~2  at  r = 20 mm:", Advance::kLine, 8, 4},
    {"k r~2 = -7.5 \xFA 10~-~5 \xFA 400 = -0.03 = -3 %,  and"},
    {"r' = 20 mm \xFA (1 - 0.03) = 19.4 mm: the first page's lens."},
};

// The graph of the distortion of that lens: r 0 to 25 mm across, 0 to -5 % down.
constexpr double kRuleK = -7.5e-5;
constexpr int kRuleLeft = 70, kRuleRight = 320, kRuleTop = 282, kRuleBottom = 420;
constexpr double kRuleMaxR = 25, kRuleMaxPercent = 5;

Vec2 RuleAt(double r, double percent) {
  return {kRuleLeft + r / kRuleMaxR * (kRuleRight - kRuleLeft),
          kRuleTop - percent / kRuleMaxPercent * (kRuleBottom - kRuleTop)};
}

void RuleGraph() {
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(kRuleLeft, kRuleTop, kRuleRight + 6, kRuleTop);
  line(kRuleLeft, kRuleTop, kRuleLeft, kRuleBottom + 4);
  for (int r = 5; r <= 25; r += 5) {
    const int x = Round(RuleAt(r, 0).x);
    line(x, kRuleTop - 3, x, kRuleTop);
    SmallCentred(x, kRuleTop - 12, std::to_string(r).c_str());
  }
  SmallAt(kRuleRight - 40, kRuleTop - 26, "r (mm)");
  for (int p = 0; p <= 5; ++p) {
    const int y = Round(RuleAt(0, -p).y);
    line(kRuleLeft - 3, y, kRuleLeft, y);
    const std::string s = p == 0 ? "0" : "-" + std::to_string(p);
    SmallAt(kRuleLeft - 8 - 8 * static_cast<int>(s.size()), y - 3, s.c_str());
  }
  SmallAt(8, kRuleBottom + 14, "distortion (%)");
  setcolor(kImageInk);
  setlinestyle(SOLID_LINE, 0, 3);
  moveto(Round(RuleAt(0, 0).x), Round(RuleAt(0, 0).y));
  for (double r = 0.5; r <= kRuleMaxR + 1e-9; r += 0.5) {
    const Vec2 p = RuleAt(r, DistortionAt(r, kRuleK));
    lineto(Round(p.x), Round(p.y));
  }
  setlinestyle(SOLID_LINE, 0, 1);
  // The two worked points: 10 mm and 20 mm, a quarter and the whole of 3 %.
  for (double r : {10.0, 20.0}) {
    const Vec2 p = RuleAt(r, DistortionAt(r, kRuleK));
    Dot(p, 2, kCornerInk);
    setcolor(kCornerInk);
    const std::string s = FixedField(DistortionAt(r, kRuleK), 0, r < 15 ? 2 : 1) + " %";
    SmallAt(Round(p.x) - 8 * static_cast<int>(s.size()) - 6, Round(p.y) + 6, s.c_str());
  }
}

// Points of a grid moved along their radius: a dot where a perfect lens puts
// each, a line to where it lands (k drawn far larger than the example's).
void RadialShifts() {
  const GridView g = {500, 348, 110};
  constexpr double k = -0.25;
  setcolor(kIdealInk);
  setlinestyle(DOTTED_LINE, 0, 1);
  DistortedGrid(g, 0);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int i = -4; i <= 4; i += 2) {
    for (int j = -3; j <= 3; j += 3) {
      const Vec2 from = OnScreen(g, GridPoint(i, j)), to = OnScreen(g, ImagePoint(GridPoint(i, j), k));
      setcolor(kImageInk);
      Segment(from, to);
      Dot(to, 2, kImageInk);
      setcolor(kIdealInk);
      circle(Round(from.x), Round(from.y), 2);
    }
  }
  Dot({g.cx, g.cy}, 2, kInk);
  setcolor(kIdealInk);
  circle(412, 431, 2);
  setcolor(kInk);
  SmallAt(420, 428, "ideal");
  Dot({476, 431}, 2, kImageInk);
  setcolor(kInk);
  SmallAt(484, 428, "image (k larger)");
}

void RulePage() {
  PageTitle(kHeading);
  PageText(kRuleText);
  RuleGraph();
  RadialShifts();
  DescribePicture(0, 250, 639, 450,
                  "Left, a graph of the distortion against r for k = -7.5 times 10 to the -5 per square mm: "
                  "-0.75 % at 10 mm, -3 % at 20 mm, falling ever faster. Right, points of a grid, each moved "
                  "straight toward the centre by an amount that grows with its distance: barrel.");
}

// ---- page 3: the place of the stop ----

const PageLine kStopText[] = {
    {"Which kind a lens shows depends on where its stop is.  From"},
    {"each point of the object the stop lets through a narrow"},
    {"beam around the chief ray, the ray through its middle.  The"},
    {"outer parts of a lens bend light a little too much.  With"},
    {"the stop in front, the chief ray from a high point crosses"},
    {"the lens low down, and the extra bend lifts it toward the"},
    {"axis: barrel.  With the stop behind, it crosses high up and"},
    {"is bent away from the axis: pincushion.  A stop at the lens"},
    {"gives neither; camera lenses put it between two matching"},
    {"halves, whose distortions cancel."},
};

// The traced geometry of the picture, in pixels: the object u in front of a
// lens of focal length f, its tip y0 above the axis; the stop |s| from the lens.
constexpr double kStopU = 130, kStopY0 = 60, kStopF = 65, kStopS = 55, kStopExtraBend = 4e-5;
constexpr int kStopAxisY = 336;

void StopPanel(int x0, double s, const char* name) {
  const double object_x = x0 + 20, lens_x = object_x + kStopU;
  const double v = kStopU * kStopF / (kStopU - kStopF);
  const double image_x = lens_x + v, y = kStopAxisY;
  const ChiefRay ray = TraceChiefRay(kStopU, kStopY0, s, kStopF, kStopExtraBend);
  // The axis and the object arrow.
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(x0 + 8, kStopAxisY, Round(image_x) + 16, kStopAxisY);
  setlinestyle(SOLID_LINE, 0, 3);
  line(Round(object_x), kStopAxisY, Round(object_x), Round(y - kStopY0));
  setlinestyle(SOLID_LINE, 0, 1);
  ArrowHead({object_x, y - kStopY0}, {0, -1}, 7);
  // The ideal image, dotted, to where a perfect lens puts the tip.
  setcolor(kIdealInk);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(Round(image_x), kStopAxisY, Round(image_x), Round(y - ray.ideal_height));
  setlinestyle(SOLID_LINE, 0, 1);
  // The stop: two plates with a small hole on the axis.
  const int stop_x = Round(lens_x + s);
  setfillstyle(SOLID_FILL, kInk);
  bar(stop_x - 1, kStopAxisY - 62, stop_x + 1, kStopAxisY - 6);
  bar(stop_x - 1, kStopAxisY + 6, stop_x + 1, kStopAxisY + 62);
  // The lens.
  setcolor(kLensInk);
  ellipse(Round(lens_x), kStopAxisY, 0, 360, 6, 62);
  // The chief ray: from the tip to the lens (through the stop in front),
  // then to the image plane (through the stop behind).
  const Vec2 tip = {object_x, y - kStopY0}, at_lens = {lens_x, y - ray.lens_height},
             lands = {image_x, y - ray.image_height}, ideal = {image_x, y - ray.ideal_height};
  setcolor(kRayInk);
  Segment(tip, at_lens);
  Segment(at_lens, lands);
  ArrowHead(tip + 0.5 * (at_lens - tip), at_lens - tip, 6);
  ArrowHead(at_lens + 0.6 * (lands - at_lens), lands - at_lens, 6);
  Dot(lands, 2, kRayInk);
  setcolor(kInk);
  circle(Round(ideal.x), Round(ideal.y), 4);
  // What the panel shows, below it.
  const double percent = DistortionPercent(ray.image_height, ray.ideal_height);
  SmallCentred(x0 + 156, 410, name);
  const std::string lands_at = "lands " + FixedField(std::fabs(percent), 0, 1) +
                               (percent < 0 ? " % nearer the axis" : " % farther out");
  SmallCentred(x0 + 156, 422, lands_at.c_str());
}

void StopPage() {
  PageTitle(kHeading);
  PageText(kStopText);
  setcolor(kInk);
  SmallAt(8, 252, "Not to scale: the extra bend at the lens's edge is drawn far larger.");
  StopPanel(0, -kStopS, "stop in front: barrel");
  StopPanel(324, kStopS, "stop behind: pincushion");
  setcolor(kInk);
  circle(12, 439, 4);
  SmallAt(24, 436, "where a perfect lens would image the tip;");
  Dot({376, 439}, 2, kRayInk);
  setcolor(kInk);
  SmallAt(386, 436, "where the chief ray lands");
  DescribePicture(0, 250, 639, 450,
                  "Two lenses, not to scale, each with an arrow in front and the chief ray from its tip "
                  "through the middle of the stop. With the stop in front of the lens the ray crosses "
                  "the lens below the axis and lands 11.4 % nearer the axis than a perfect lens would put "
                  "it: barrel. With the stop behind, it crosses above the axis and lands 19.3 % farther "
                  "out: pincushion.");
}

// ---- the experiment ----

const PageLine kExperimentText[] = {
    {"+ and - (or a drag of the corner) set k.  A model: every", Advance::kLine, 8, 3},
    {"point moves to r (1 + k r~2), with r = 1 at the corners."},
};

// The grid's centre and scale: the corner 150 px from the centre at k = 0.
constexpr GridView kBenchGrid = {466, 270, 150};
constexpr int kReadoutX = 8, kReadoutY = 96, kReadoutStep = 24, kReadoutWidth = 290;

double K(const double* v) { return v[0]; }
double CornerPercent(const double* v) { return DistortionAt(1, K(v)); }
double CornerMagnification(const double* v) { return MagnificationRatio(1, K(v)); }

// Where the image of the grid's right-hand corners stands for a k.
int CornerPlace(double k) { return Round(kBenchGrid.cx + kBenchGrid.scale * ImagePoint(GridPoint(4, 3), k).x); }

const Control kControls[] = {
    {.name = "distortion coefficient",
     .up_keys = "+=",
     .down_keys = "-_",
     .up_label = "+  Pincushion",
     .down_label = "-  Barrel",
     .min = -0.3,
     .max = 0.3,
     .start = 0,
     .up = {.offset = 0.05, .grid = 0.05},
     .down = {.offset = -0.05, .grid = 0.05},
     .place = CornerPlace,
     .drag_zone = {150, 540, 390, 636}},
};

std::string KindSentence(const double* v) {
  switch (KindOf(K(v))) {
    case Kind::kBarrel:
      return "barrel: the corners pulled in";
    case Kind::kPincushion:
      return "pincushion: corners pushed out";
    case Kind::kNone:
      break;
  }
  return "none: a true square grid";
}

const Readout kReadouts[] = {
    {"k", "", 2, K},
    {"corner distortion", "%", 1, CornerPercent},
    {"M(corner) / M(centre)", "", 2, CornerMagnification},
    {.name = "", .unit = "", .decimals = 0, .sentence = KindSentence},
};

// The graph of the distortion against r for the k set: r 0 to 1 across,
// -30 % to +30 % up.
constexpr int kGraphLeft = 56, kGraphRight = 276, kGraphTop = 236, kGraphBottom = 406;

Vec2 GraphAt(double r, double percent) {
  return {kGraphLeft + r * (kGraphRight - kGraphLeft),
          (kGraphTop + kGraphBottom) / 2.0 - percent / 30 * (kGraphBottom - kGraphTop) / 2};
}

void DistortionGraph(double k) {
  const int zero = Round(GraphAt(0, 0).y);
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(kGraphLeft, kGraphTop - 4, kGraphLeft, kGraphBottom);
  line(kGraphLeft, zero, kGraphRight + 6, zero);
  for (int p = -30; p <= 30; p += 15) {
    const int y = Round(GraphAt(0, p).y);
    line(kGraphLeft - 3, y, kGraphLeft, y);
    const std::string s = (p > 0 ? "+" : "") + std::to_string(p);
    SmallAt(kGraphLeft - 8 - 8 * static_cast<int>(s.size()), y - 3, s.c_str());
  }
  for (int tenth = 2; tenth <= 10; tenth += 2) {
    const int x = Round(GraphAt(tenth / 10.0, 0).x);
    line(x, zero, x, zero + 3);
  }
  SmallAt(kGraphLeft + 4, kGraphTop - 16, "distortion (%)");
  SmallAt(kGraphRight + 10, zero - 3, "r");
  setcolor(kImageInk);
  setlinestyle(SOLID_LINE, 0, 3);
  moveto(kGraphLeft, zero);
  for (int i = 1; i <= 40; ++i) {
    const Vec2 p = GraphAt(i / 40.0, DistortionAt(i / 40.0, k));
    lineto(Round(p.x), Round(p.y));
  }
  setlinestyle(SOLID_LINE, 0, 1);
  Dot(GraphAt(0.8, DistortionAt(0.8, k)), 3, kEdgeInk);
  Dot(GraphAt(1, DistortionAt(1, k)), 3, kCornerInk);
  setcolor(kInk);
  SmallAt(8, kGraphBottom + 10, "r = 1: a corner (green dot);");
  SmallAt(8, kGraphBottom + 22, "0.8: a long side's middle (magenta)");
}

void DrawScene(const double* v) {
  const double k = K(v);
  const GridView& g = kBenchGrid;
  GridPair(g, k);
  // The centre, the corner and the middle of the right-hand side, where the
  // graph's dots stand.
  Dot({g.cx, g.cy}, 2, kInk);
  const Vec2 corner = OnScreen(g, ImagePoint(GridPoint(4, 3), k));
  const Vec2 edge = OnScreen(g, ImagePoint(GridPoint(4, 0), k));
  Dot(edge, 3, kEdgeInk);
  Dot(corner, 3, kCornerInk);
  DistortionGraph(k);
}

std::string Describe(const double* v) {
  const double k = K(v);
  std::string s = "A grid of 9 lines by 7 imaged with k = " + FixedField(k, 0, 2) + ": ";
  switch (KindOf(k)) {
    case Kind::kBarrel:
      s += "barrel, the corners pulled in by " + FixedField(-CornerPercent(v), 0, 1) +
           " % and the sides bulging out";
      break;
    case Kind::kPincushion:
      s += "pincushion, the corners pushed out by " + FixedField(CornerPercent(v), 0, 1) +
           " % and the sides sagging in";
      break;
    case Kind::kNone:
      s += "square, every line straight";
      break;
  }
  return s + "; dotted, the outline of the true grid. A graph shows the distortion growing as r squared, " +
         FixedField(DistortionAt(0.8, k), 0, 1) + " % at the middle of a long side.";
}

const Experiment kExperiment = {
    .id = "ray/aberrations/distortion",
    .title = kHeading,
    .text = kExperimentText,
    .text_count = 2,
    .controls = kControls,
    .control_count = 1,
    .readouts = kReadouts,
    .readout_count = 4,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {82, 0, 440, 639},
    .readout_x = kReadoutX,
    .readout_y = kReadoutY,
    .readout_width = kReadoutWidth,
    .readout_step = kReadoutStep,
    .buttons = ButtonPlace::kBar,
};

// ---- the quiz ----

const QuizSpec kPincushionQuiz = {
    "A lens magnifies more and more away from the axis.",
    "What does it make of a square grid?",
    {"pincushion: corners pushed out", "barrel: corners pulled in", "a larger square, still square",
     "sharp middle, blurred corners", "coloured fringes at the corners"},
    1,
    "M rises outward, so the far corners move out most: pincushion.",
};

void QuizQuestionPage() { QuizPage(kPincushionQuiz); }

const Page kPages[] = {
    {WhatPage},
    {RulePage},
    {StopPage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void DistortionTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/aberrations/distortion",
                                                         .run = DistortionTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
