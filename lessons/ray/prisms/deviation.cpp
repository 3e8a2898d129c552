// The angle of deviation: a ray bent twice by a prism, the least deviation
// and the index it gives, rays trapped at the second face, an experiment
// with the angle of incidence, the index and the apex angle, and a quiz.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "lessons/ray/prisms/deviation_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using deviation::Path;
using deviation::Trace;

constexpr const char* kHeading = "ANGLE OF DEVIATION";

// ---- plane geometry on the screen: x right, y down; angles in degrees
// counted anticlockwise as the eye sees them, 0 pointing right ----

struct Vec {
  double x, y;
};

Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

Vec Heading(double degrees) { return {std::cos(degrees * deviation::kPi / 180), -std::sin(degrees * deviation::kPi / 180)}; }

int Px(double v) { return static_cast<int>(std::lround(v)); }

void Line(Vec a, Vec b) { line(Px(a.x), Px(a.y), Px(b.x), Px(b.y)); }

// How far a ray from `from` (inside the box) runs along `d` before it leaves the box.
double RunInBox(Vec from, Vec d, const HitBox& box) {
  double t = 1e9;
  if (d.x > 1e-9) t = std::min(t, (box.Right - from.x) / d.x);
  if (d.x < -1e-9) t = std::min(t, (box.Left - from.x) / d.x);
  if (d.y > 1e-9) t = std::min(t, (box.Bottom - from.y) / d.y);
  if (d.y < -1e-9) t = std::min(t, (box.Top - from.y) / d.y);
  return std::max(0.0, t);
}

// Where the lines a + s u and b + t v meet: s (the lines are not parallel).
double MeetAlong(Vec a, Vec u, Vec b, Vec v) { return Cross(b - a, v) / Cross(u, v); }

// A text in markup centred on (x, y).
void LabelAt(Vec at, const char* text) {
  moveto(Px(at.x) - MarkupWidth(text) / 2, Px(at.y) - 11);
  OutMarkup(text);
}

// ---- the prism and its ray ----

// Which angles a drawing names: none, the deviation, or all of them.
enum class Names { kNone, kDeviation, kAll };

// Where a prism is drawn: its apex, the length of its two faces, the box
// its rays stay in, and which angles it names.
struct PrismView {
  Vec apex;
  double side;
  HitBox box;
  Names names;
  double entry;   // how far down the first face the ray enters, as a part of it
};

// Colours of the drawing.
constexpr int kGlassFill = 11;
constexpr int kGlassEdge = 1;
constexpr int kRayColour = 4;
constexpr int kNormalColour = 8;
constexpr int kArcColour = 5;

// The corners of the prism: apex, the foot of the first face (left), the
// foot of the second (right).
struct Corners {
  Vec apex, foot1, foot2;
};

Corners CornersOf(const PrismView& v, double apex_angle) {
  const double h = apex_angle / 2 * deviation::kPi / 180;
  return {v.apex, v.apex + Vec{-v.side * std::sin(h), v.side * std::cos(h)},
          v.apex + Vec{v.side * std::sin(h), v.side * std::cos(h)}};
}

// The glass, filled row by row between its faces, and its outline.
void DrawGlass(const Corners& c) {
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(kGlassFill);
  const int top = Px(c.apex.y), bottom = Px(c.foot1.y);
  for (int y = top + 1; y < bottom; ++y) {
    const double f = (y - c.apex.y) / (c.foot1.y - c.apex.y);
    const int left = Px(c.apex.x + f * (c.foot1.x - c.apex.x)) + 1;
    const int right = Px(c.apex.x + f * (c.foot2.x - c.apex.x)) - 1;
    if (left <= right) line(left, y, right, y);
  }
  setcolor(kGlassEdge);
  setlinestyle(SOLID_LINE, 0, 2);
  Line(c.apex, c.foot1);
  Line(c.foot1, c.foot2);
  Line(c.foot2, c.apex);
}

// A ray inside the glass meeting a face: whether it gets out, and which way.
// `out` is the face's outward normal.
bool Refracts(Vec d, Vec out, double n, Vec* leaving) {
  const double cos_in = Dot(d, out);
  const double sin2 = n * n * (1 - cos_in * cos_in);
  if (sin2 > 1) return false;
  *leaving = n * d + (std::sqrt(1 - sin2) - n * cos_in) * out;
  return true;
}

Vec Reflected(Vec d, Vec out) { return d - 2 * Dot(d, out) * out; }

// The whole drawing for a ray at `i` through the prism: the glass, the
// normals at the two faces, the ray in, through and out (or reflected
// inside when the second face holds it), and the angle of deviation
// between the first direction carried on and the last carried back.
void DrawPrismRay(const PrismView& v, double i, double n, double apex_angle) {
  const Corners c = CornersOf(v, apex_angle);
  const double h = apex_angle / 2;
  const Path p = Trace(i, n, apex_angle);
  DrawGlass(c);

  // The ray enters where the view says, nearer the apex when it must
  // still meet the second face.
  const Vec face1 = (1 / v.side) * (c.foot1 - c.apex), face2 = (1 / v.side) * (c.foot2 - c.apex);
  const double cos_r1 = std::cos(p.r1 * deviation::kPi / 180);
  const double cos_r2 = std::cos(p.r2 * deviation::kPi / 180);
  const double down1 = v.side * std::min(v.entry, 0.85 * cos_r2 / cos_r1);
  const Vec enter = c.apex + down1 * face1;
  const Vec in_dir = Heading(i - h), inside = Heading(p.r1 - h);
  const Vec hit = c.apex + MeetAlong(c.apex, face2, enter, inside) * face2;
  const Vec out1 = Heading(180 - h), out2 = Heading(h);

  // The normals, dashed, out from the faces and a little way into the glass.
  setcolor(kNormalColour);
  setlinestyle(DASHED_LINE, 0, 1);
  Line(enter - 34 * out1, enter + 48 * out1);
  Line(hit - 34 * out2, hit + 48 * out2);

  setcolor(kRayColour);
  setlinestyle(SOLID_LINE, 0, 2);
  const double back = std::min(170.0, RunInBox(enter, -1 * in_dir, v.box));
  Line(enter - back * in_dir, enter);
  Line(enter, hit);

  Vec out_dir{};
  bool leaves = false;
  if (p.leaves) {
    out_dir = Heading(h - p.e);
    leaves = true;
    Line(hit, hit + std::min(200.0, RunInBox(hit, out_dir, v.box)) * out_dir);
  } else {
    // Reflected inside: on to another face, and out there if it can.
    const Vec from[3] = {c.apex, c.foot1, c.apex};
    const Vec along[3] = {face1, Vec{1, 0}, face2};
    const Vec normal[3] = {out1, Vec{0, 1}, out2};
    Vec at = hit, d = Reflected(inside, out2);
    int face = 2;
    for (int bounce = 0; bounce < 4; ++bounce) {
      // The first face the ray meets: for a point inside a triangle, the
      // nearest crossing of the other two faces' lines.
      int next_face = -1;
      double t = 1e9;
      for (int k = 0; k < 3; ++k) {
        if (k == face || std::fabs(Cross(d, along[k])) < 1e-12) continue;
        const double tk = MeetAlong(at, d, from[k], along[k]);
        if (tk > 1e-6 && tk < t) {
          t = tk;
          next_face = k;
        }
      }
      if (next_face < 0) break;
      const Vec next = at + t * d;
      Line(at, next);
      Vec leaving{};
      if (Refracts(d, normal[next_face], n, &leaving)) {
        Line(next, next + std::min(90.0, RunInBox(next, leaving, v.box)) * leaving);
        break;
      }
      at = next;
      d = Reflected(d, normal[next_face]);
      face = next_face;
    }
  }

  // The deviation: the first direction carried on (dotted) and the last
  // carried back, meeting at its corner.
  if (leaves) {
    const double s = MeetAlong(enter, in_dir, hit, out_dir);
    const Vec corner = enter + s * in_dir;
    // The arc stands clear of the second face's normal, outside the glass.
    const Vec gap = hit - corner;
    const double radius = std::sqrt(Dot(gap, gap)) + 58;
    setcolor(kNormalColour);
    setlinestyle(DOTTED_LINE, 0, 1);
    Line(enter, corner + (radius + 24) * in_dir);
    Line(hit, corner);
    setcolor(kArcColour);
    setlinestyle(SOLID_LINE, 0, 1);
    const int from = Px(h - p.e), to = Px(i - h);
    arc(Px(corner.x), Px(corner.y), from, to, Px(radius));
    arc(Px(corner.x), Px(corner.y), from, to, Px(radius) + 1);
    // The name in the middle of the arc when there is room, else beside it.
    const bool room = p.deviation >= 16;
    const double mid = room ? (i - h + h - p.e) / 2 : h - p.e - 9;
    const double at = room ? radius + 14 : radius;
    if (v.names != Names::kNone) LabelAt(corner + at * Heading(mid), "\xEB");
  }

  setcolor(TextColor);
  if (v.names == Names::kAll) {
    // Far enough down for the letter to clear both faces.
    LabelAt(c.apex + Vec{0, std::max(34.0, 12 / std::tan(h * deviation::kPi / 180) + 12)}, "A");
    LabelAt(enter + 34 * Heading(180 - h + i / 2), "i");
    if (leaves) LabelAt(hit + 34 * Heading(h - p.e / 2), "e");
    // The inside angles are narrow: their names stand past the ends of
    // the normals, nearer the normals than the ray.
    LabelAt(enter + 52 * Heading(-h + 0.4 * p.r1), "r|1");
    LabelAt(hit + 52 * Heading(180 + h - 0.4 * p.r2), "r|2");
  }
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(TextColor);
}

// ---- page 1: the two bends ----

const PageLine kBendsText[] = {
    {"A prism bends a ray at both faces, each time toward its"},
    {"base: the ray leaves turned by the angle of deviation \xEB."},
    {"Inside, the angles to the two normals add up to the apex"},
    {"angle A, and the turns at the two faces add up to \xEB:", Advance::kWide},
    {"r|1 + r|2 = A            \xEB = i + e - A", Advance::kWide, 110},
    {"Example:  A = 60\xF8, n = 1.50, i = 40\xF8."},
    {"sin r|1 = sin 40\xF8 / 1.50 = 0.4285:  r|1 = 25.37\xF8 \xF7 25.4\xF8.", Advance::kLine, 8, 4},
    {"r|2 = 60\xF8 - 25.37\xF8 = 34.63\xF8 \xF7 34.6\xF8.", Advance::kLine, 8, 4},
    {"sin e = 1.50 sin 34.63\xF8 = 0.8524:  e = 58.5\xF8."},
    {"\xEB = 40\xF8 + 58.5\xF8 - 60\xF8 = 38.5\xF8."},
};

void BendsPage() {
  PageTitle(kHeading);
  PageText(kBendsText);
  const PrismView view = {{300, 258}, 210, {250, 8, 450, 631}, Names::kAll, 0.6};
  DrawPrismRay(view, 40, 1.5, 60);
  DescribePicture(8, 246, 631, 450,
                  "A 60 degree prism; a ray meets it at 40 degrees, bends toward the base at both "
                  "faces and leaves at 58.5 degrees, turned 38.5 degrees.");
}

// ---- page 2: the least deviation ----

const PageLine kMinimumText[] = {
    {"Turn the ray, and \xEB changes.  It is least when the ray"},
    {"goes through evenly: i = e and r|1 = r|2 = A/2, so inside", Advance::kLine, 8, 4},
    {"the glass the ray runs parallel to the base.  Measure this"},
    {"minimum deviation \xEB|m and the apex angle A, and you have n:", Advance::kWide},
    {"n = sin((A + \xEB|m)/2) / sin(A/2)", Advance::kWide, 170},
    {"Example:  A = 60\xF8, n = 1.50:  r|1 = 30\xF8, so", Advance::kLine, 8, 4},
    {"sin i = 1.50 sin 30\xF8 = 0.75,  i = e = 48.6\xF8,  and"},
    {"\xEB|m = 2 x 48.6\xF8 - 60\xF8 = 37.2\xF8.  Any other i turns it more."},
};

// The graph of the deviation against the angle of incidence.
struct Graph {
  int left, right, top, bottom;
  double i0, i1, d0, d1;
  int X(double i) const { return Px(left + (i - i0) / (i1 - i0) * (right - left)); }
  int Y(double d) const { return Px(bottom - (d - d0) / (d1 - d0) * (bottom - top)); }
};

void DrawDeviationGraph(const Graph& g, double n, double apex) {
  setcolor(TextColor);
  setlinestyle(SOLID_LINE, 0, 1);
  line(g.left, g.bottom, g.right + 10, g.bottom);
  line(g.left, g.bottom, g.left, g.top - 10);
  settextstyle(SMALL_FONT, HORIZ_DIR, 4);
  for (int i = 30; i <= 90; i += 10) {
    line(g.X(i), g.bottom, g.X(i), g.bottom + 4);
    const std::string label = std::to_string(i) + "\xF8";
    outtextxy(g.X(i) - textwidth(label.c_str()) / 2, g.bottom + 5, label.c_str());
  }
  for (int d = 30; d <= 60; d += 10) {
    line(g.left - 4, g.Y(d), g.left, g.Y(d));
    const std::string label = std::to_string(d) + "\xF8";
    outtextxy(g.left - 8 - textwidth(label.c_str()), g.Y(d) - 6, label.c_str());
  }
  settextstyle(BodyFont, HORIZ_DIR, BodySize);
  moveto(g.right + 16, g.bottom - 10);
  OutMarkup("i");
  moveto(g.left - 6, g.top - 34);
  OutMarkup("\xEB");

  // The curve, from the least angle that gets out to grazing incidence.
  const double first = *deviation::LeastLeavingIncidence(n, apex);
  setcolor(kRayColour);
  setlinestyle(SOLID_LINE, 0, 2);
  bool started = false;
  for (double i = first; i <= 90.0001; i += 0.25) {
    const Path p = Trace(std::min(i, 90.0), n, apex);
    if (!p.leaves) continue;
    const int x = g.X(std::min(i, 90.0)), y = g.Y(p.deviation);
    if (started) {
      lineto(x, y);
    } else {
      moveto(x, y);
      started = true;
    }
  }

  // The minimum, marked and named.
  const double im = *deviation::MinimumIncidence(n, apex), dm = *deviation::MinimumDeviation(n, apex);
  setcolor(kNormalColour);
  setlinestyle(DASHED_LINE, 0, 1);
  line(g.X(im), g.Y(dm), g.X(im), g.bottom);
  line(g.left, g.Y(dm), g.X(im), g.Y(dm));
  setcolor(kArcColour);
  setfillstyle(SOLID_FILL, kArcColour);
  fillellipse(g.X(im), g.Y(dm), 3, 3);
  setcolor(TextColor);
  moveto(g.X(im) + 14, g.Y(dm) + 8);
  OutMarkup("\xEB|m = 37.2\xF8 at i = 48.6\xF8");
  setlinestyle(SOLID_LINE, 0, 1);
}

void MinimumPage() {
  PageTitle(kHeading);
  PageText(kMinimumText);
  const Graph g = {150, 560, 262, 420, 20, 90, 30, 60};
  DrawDeviationGraph(g, 1.5, 60);
  moveto(g.X(60), g.top - 16);
  OutMarkup("n = 1.50,  A = 60\xF8");
  DescribePicture(60, 236, 631, 450,
                  "A graph of the deviation against the angle of incidence for a 60 degree prism of "
                  "index 1.50: a curve falling to its least value, 37.2 degrees at 48.6 degrees, "
                  "and rising again.");
}

// ---- page 3: trapped rays ----

const PageLine kTrappedText[] = {
    {"At the second face the ray is inside the glass.  When r|2 is", Advance::kLine, 8, 4},
    {"more than the critical angle \xE9|c, the face reflects it all:", Advance::kLine, 8, 4},
    {"the ray is trapped, with no way out there.  The smaller i,"},
    {"the bigger r|2, so the trapped rays are those with", Advance::kWide, 8, 4},
    {"i < sin~-~1( n sin(A - \xE9|c) )", Advance::kWide, 170},
    {"Example:  n = 1.50, A = 60\xF8:  sin \xE9|c = 1 / 1.50, \xE9|c = 41.8\xF8.", Advance::kLine, 8, 4},
    {"sin i = 1.50 sin(60\xF8 - 41.8\xF8) = 0.468,  i = 27.9\xF8."},
    {"Below 27.9\xF8 the ray turns back into the glass (left)."},
};

void TrappedPage() {
  PageTitle(kHeading);
  PageText(kTrappedText);
  const PrismView trapped = {{170, 254}, 150, {240, 8, 410, 318}, Names::kDeviation, 0.5};
  const PrismView leaving = {{480, 254}, 150, {240, 322, 410, 631}, Names::kDeviation, 0.5};
  DrawPrismRay(trapped, 20, 1.5, 60);
  DrawPrismRay(leaving, 35, 1.5, 60);
  setcolor(TextColor);
  moveto(70, 428);
  OutMarkup("i = 20\xF8:  turned back");
  moveto(385, 428);
  OutMarkup("i = 35\xF8:  it leaves");
  DescribePicture(8, 240, 631, 450,
                  "Two 60 degree prisms of index 1.50. A ray at 20 degrees is reflected inside by "
                  "the second face and leaves through the base; a ray at 35 degrees leaves by the "
                  "second face.");
}

// ---- the experiment ----

// The scene names nothing, so that the screen's text beside it reads as the
// readouts alone; the arc is named here.
const PageLine kExperimentText[] = {
    {"Find the smallest \xEB (the arc).  A negative e means the"},
    {"ray leaves on the apex side of the normal."},
};

// The values: the angle of incidence, the index, the apex angle.
enum { kI, kN, kApex };

const Control kControls[] = {
    {.name = "angle of incidence",
     .up_keys = "B",
     .down_keys = "S",
     .up_label = "B  i +",
     .down_label = "S  i -",
     .min = 0,
     .max = 90,
     .start = 40,
     .up = {.offset = 1},
     .down = {.offset = -1}},
    {.name = "index of refraction",
     .up_keys = "+=",
     .down_keys = "-_",
     .up_label = "+  n +",
     .down_label = "-  n -",
     .min = 1.30,
     .max = 2.00,
     .start = 1.50,
     .up = {.factor = 1.01},
     .down = {.factor = 1 / 1.01}},
    {.name = "apex angle",
     .up_keys = "A",
     .down_keys = "Z",
     .up_label = "A  A +",
     .down_label = "Z  A -",
     .min = 30,
     .max = 75,
     .start = 60,
     .up = {.offset = 5},
     .down = {.offset = -5}},
};

Path PathOf(const double* v) { return Trace(v[kI], v[kN], v[kApex]); }

double AngleIn(const double* v) { return v[kI]; }
double Index(const double* v) { return v[kN]; }
double Apex(const double* v) { return v[kApex]; }
double R1(const double* v) { return PathOf(v).r1; }
double R2(const double* v) { return PathOf(v).r2; }

std::string Degrees(double value) { return FixedField(value, 0, 1) + "\xF8"; }

std::string AngleOut(const double* v) {
  const Path p = PathOf(v);
  return p.leaves ? "e = " + Degrees(p.e) : "e = none (trapped)";
}

std::string DeviationLine(const double* v) {
  const Path p = PathOf(v);
  return p.leaves ? "\xEB = " + Degrees(p.deviation) : "\xEB = none";
}

std::string LeastLine(const double* v) {
  const auto dm = deviation::MinimumDeviation(v[kN], v[kApex]);
  return dm ? "\xEB|m = " + Degrees(*dm) : "\xEB|m = none";
}

std::string TrapLine(const double* v) {
  const auto least = deviation::LeastLeavingIncidence(v[kN], v[kApex]);
  if (!least) return "every ray is trapped";
  if (*least <= 0) return "no ray is trapped";
  return "trapped if i < " + Degrees(*least);
}

std::string Status(const double* v) {
  const Path p = PathOf(v);
  if (!p.leaves) return "TIR at 2nd face";
  if (deviation::NearMinimum(p, v[kI])) return "MINIMUM";
  return "";
}

const Readout kReadouts[] = {
    {"i", "\xF8", 1, AngleIn},
    {"n", "", 2, Index},
    {"A", "\xF8", 1, Apex},
    {"r|1", "\xF8", 1, R1},
    {"r|2", "\xF8", 1, R2},
    {.name = "e", .unit = "", .decimals = 0, .sentence = AngleOut},
    {.name = "\xEB", .unit = "", .decimals = 0, .sentence = DeviationLine},
    {.name = "\xEB|m", .unit = "", .decimals = 0, .sentence = LeastLine},
    {.name = "trap", .unit = "", .decimals = 0, .sentence = TrapLine},
    {.name = "status", .unit = "", .decimals = 0, .sentence = Status},
};

constexpr HitBox kScene = {76, 0, 436, 404};

void DrawScene(const double* v) {
  const PrismView view = {{185, 146}, 250, {kScene.Top, kScene.Left, kScene.Bottom, kScene.Right}, Names::kNone, 0.5};
  DrawPrismRay(view, v[kI], v[kN], v[kApex]);
}

std::string Describe(const double* v) {
  const Path p = PathOf(v);
  std::string s = "A prism with apex angle " + FixedField(v[kApex], 0, 0) + " degrees and index " +
                  FixedField(v[kN], 0, 2) + "; a ray meets it at " + FixedField(v[kI], 0, 0) + " degrees";
  if (p.leaves) return s + " and leaves at " + FixedField(p.e, 0, 1) + ", turned " + FixedField(p.deviation, 0, 1) + " degrees.";
  return s + " and is reflected inside by the second face.";
}

const Experiment kExperiment = {
    .id = "ray/prisms/deviation",
    .title = kHeading,
    .text = kExperimentText,
    .text_count = 2,
    .controls = kControls,
    .control_count = 3,
    .readouts = kReadouts,
    .readout_count = 10,
    .draw = DrawScene,
    .describe = Describe,
    .scene = kScene,
    .readout_x = 420,
    .readout_y = 84,
    .readout_width = 216,
    .readout_step = 26,
};

// ---- the quiz ----

const QuizSpec kQuiz = {
    "A prism with apex angle 60\xF8 gives a minimum deviation",
    "of 40\xF8.  What is the index of refraction of its glass?",
    {"1.53", "1.14", "1.67", "1.88", "2.06"},
    1,
    "n = sin((60\xF8 + 40\xF8)/2) / sin 30\xF8 = 0.766 / 0.5 = 1.53",
};

void QuizQuestion() { QuizPage(kQuiz); }

const Page kPages[] = {
    {BendsPage},
    {MinimumPage},
    {TrappedPage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestion, PageEnd::kOwn},
};

void DeviationTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/prisms/deviation",
                                                         .run = DeviationTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
