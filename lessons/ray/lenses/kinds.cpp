// Thin lenses: the six shapes, three that converge light and three that
// spread it, drawn and named; a lens's power in diopters, with a converging
// and a diverging lens drawn to scale; powers adding for lenses in contact;
// and a quiz.
#include <cmath>
#include <string>

#include "lessons/ray/lenses/kinds_model.h"
#include "lessons/ray/lenses/lens_sketch.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using lens_kinds::kFlat;

constexpr const char* kHeading = "Thin  Lenses";

// Colours of the pictures (palette entries: 0 is white, 15 black).
constexpr int kGlassEdge = 1;     // dark blue outlines
constexpr int kGlassFill = 11;    // light cyan glass
constexpr int kRayColour = 4;     // red rays
constexpr int kAxisColour = 8;    // grey axes
constexpr int kLabelColour = 15;  // black labels

// Benches are drawn at 4 pixels to the centimetre.
constexpr double kPixelsPerCm = 4;

int Px(double v) { return static_cast<int>(std::lround(v)); }

// A label in the small bitmap font, its top-left corner at (x, y).
void Label(int x, int y, const std::string& s) {
  setcolor(kLabelColour);
  moveto(x, y);
  OutSmall(s.c_str());
}

// A small label centred on x.
void CentredLabel(int x, int y, const std::string& s) { Label(x - 4 * static_cast<int>(s.size()), y, s); }

// A label in the body font, with markup.
void MarkupLabel(int x, int y, const char* s) {
  setcolor(kLabelColour);
  moveto(x, y);
  OutMarkup(s);
}

void DrawLensAt(double vertex, int y, double r1, double r2, int half, int fill = kGlassFill) {
  lens_sketch::DrawLensAt(vertex, y, r1, r2, half, kGlassEdge, fill);
}

// The same lens centred on x.
void DrawLens(int x, int y, double r1, double r2, int half, int fill = kGlassFill) {
  DrawLensAt(lens_sketch::VertexFor(x, r1, r2, half), y, r1, r2, half, fill);
}

// The axis from x0 to x1 at y, thin and grey.
void Axis(int x0, int x1, int y) {
  setcolor(kAxisColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(x0, y, x1, y);
}

// A focal point: a dot on the axis and its name below it.
void FocalPoint(int x, int y, const char* name) {
  setcolor(kLabelColour);
  setfillstyle(SOLID_FILL, kLabelColour);
  fillellipse(x, y, 2, 2);
  Label(x - 4, y + 8, name);
}

// "Drawn to scale" and a bar 10 cm long, from (x, y).
void ScaleBar(int x, int y) {
  Label(x, y, "Drawn to scale:");
  const int left = x + 8 * 16, right = left + Px(10 * kPixelsPerCm);
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(left, y + 4, right, y + 4);
  line(left, y, left, y + 8);
  line(right, y, right, y + 8);
  Label(right + 8, y, "10 cm");
}

// ---- page 1: the six shapes ----

struct ShapeDrawing {
  double r1, r2;  // pixels
  const char* name;
};

// The top row converges light, the bottom row spreads it. The biconvex
// lens is drawn at 3 pixels to the centimetre: its faces have R 20 cm.
constexpr ShapeDrawing kShapes[2][3] = {
    {{60, -60, "biconvex"}, {kFlat, -50, "plano-convex"}, {40, 80, "positive meniscus"}},
    {{-60, 60, "biconcave"}, {kFlat, 50, "plano-concave"}, {80, 40, "negative meniscus"}},
};
constexpr int kShapeColumns[3] = {230, 370, 530};
constexpr int kShapeRows[2] = {282, 380};
constexpr int kShapeHalf = 32;

void DrawShapes() {
  for (int row = 0; row < 2; ++row) {
    Axis(150, 630, kShapeRows[row]);
    for (int col = 0; col < 3; ++col) {
      const ShapeDrawing& s = kShapes[row][col];
      DrawLens(kShapeColumns[col], kShapeRows[row], s.r1, s.r2, kShapeHalf);
      CentredLabel(kShapeColumns[col], kShapeRows[row] + kShapeHalf + 8, s.name);
    }
  }
  MarkupLabel(8, kShapeRows[0] - 20, "Converging");
  Label(8, kShapeRows[0] + 8, "thicker in");
  Label(8, kShapeRows[0] + 18, "the middle");
  MarkupLabel(8, kShapeRows[1] - 20, "Diverging");
  Label(8, kShapeRows[1] + 8, "thinner in");
  Label(8, kShapeRows[1] + 18, "the middle");
}

const PageLine kShapesText[] = {
    {"A lens is a piece of glass or plastic with two smooth"},
    {"faces, at least one of them curved.  Light bends at each"},
    {"face, so a lens can bring rays together or spread them."},
    {"A lens thicker in the middle than at its rim converges"},
    {"light; one thinner in the middle makes it diverge.  A"},
    {"meniscus has one face bulging out and the other curved"},
    {"in: most spectacle lenses and all contact lenses are.", Advance::kWide},
    {"The biconvex lens: R|1 = +20 cm, R|2 = -20 cm, n = 1.5."},
    {"1/f = (n - 1)(1/R|1 - 1/R|2) = 0.5 (1/20 + 1/20) = 1/20,", Advance::kLine, 24},
    {"so f = 20 cm.  R|2 < 0: its centre is on the incoming side."},
};

void ShapesPage() {
  PageTitle(kHeading);
  PageText(kShapesText);
  DrawShapes();
  DescribePicture(0, 250, 639, 425,
                  "Six lenses seen edge on. Top row, converging: biconvex, plano-convex and a positive "
                  "meniscus, each thicker in the middle. Bottom row, diverging: biconcave, plano-concave "
                  "and a negative meniscus, each thinner in the middle.");
}

// ---- page 2: diopters ----

// Parallel rays from x0 to the lens at lens_x, then toward a focus `focal`
// pixels beyond it (converging, f > 0) or away from one `focal` pixels
// before it (diverging, f < 0, traced back dashed), out to x1.
void ParallelRays(int x0, int lens_x, int x1, int y, double focal, const int* heights, int count) {
  const double fx = lens_x + focal;
  for (int i = 0; i < count; ++i) {
    const int h = heights[i];
    setcolor(kRayColour);
    setlinestyle(SOLID_LINE, 0, 1);
    line(x0, y + h, lens_x, y + h);
    lens_sketch::OpenArrowHead((x0 + lens_x) / 2.0 + 4, y + h, 1, 0);
    // Along the line through (lens_x, y + h) and the focus, out to x1.
    const double slope = -h / (fx - lens_x);
    line(lens_x, y + h, x1, Px(y + h + slope * (x1 - lens_x)));
    if (focal < 0) {
      setlinestyle(DASHED_LINE, 0, 1);
      line(lens_x, y + h, Px(fx), y);
      setlinestyle(SOLID_LINE, 0, 1);
    }
  }
}

constexpr int kRayHeights[] = {-40, -20, 20, 40};

void DrawPowerExamples() {
  const int y = 330;
  // A converging lens, f = +25 cm.
  const int lens1 = 80;
  const double f1 = 25 * kPixelsPerCm;
  Axis(16, 300, y);
  DrawLens(lens1, y, 110, -110, 50);
  ParallelRays(16, lens1, 290, y, f1, kRayHeights, 4);
  FocalPoint(Px(lens1 + f1), y, "F'");
  Label(30, 392, "converging:  f = +25 cm");
  Label(30, 406, "P = +4 D");

  // A diverging lens, f = -50 cm.
  const int lens2 = 560;
  const double f2 = -50 * kPixelsPerCm;
  Axis(340, 630, y);
  DrawLens(lens2, y, -110, 110, 50);
  ParallelRays(440, lens2, 630, y, f2, kRayHeights, 4);
  FocalPoint(Px(lens2 + f2), y, "F'");
  Label(370, 392, "diverging:  f = -50 cm");
  Label(370, 406, "P = -2 D");

  setcolor(kAxisColour);
  line(320, 262, 320, 420);
  ScaleBar(220, 432);
}

const PageLine kPowerText[] = {
    {"Opticians describe a lens by its power P, one over its"},
    {"focal length in metres.  The unit is the diopter, D:", Advance::kWide},
    {"P = 1 / f          (f in metres)", Advance::kWide, 150},
    {"A converging lens has f and P positive, a diverging lens"},
    {"has both negative.  The shorter f, the stronger the lens."},
    {"Examples:", Advance::kLine},
    {"f = +25 cm = +0.25 m:    P = 1 / (+0.25 m) = +4 D", Advance::kLine, 40},
    {"f = -50 cm = -0.50 m:    P = 1 / (-0.50 m) = -2 D", Advance::kLine, 40},
    {"The second is the lens of glasses marked -2.00, for a"},
    {"short-sighted eye."},
};

void PowerPage() {
  PageTitle(kHeading);
  PageText(kPowerText);
  DrawPowerExamples();
  DescribePicture(0, 262, 639, 440,
                  "Left, parallel rays pass a converging lens and meet at its focus 25 cm behind it: +4 D. "
                  "Right, parallel rays leave a diverging lens spreading, as if from a focus 50 cm before "
                  "it: -2 D.");
}

// ---- page 3: lenses in contact ----

// The diopter scale: x of a power.
constexpr int kScaleZero = 110;
constexpr int kPixelsPerDiopter = 40;
int DiopterX(double p) { return Px(kScaleZero + p * kPixelsPerDiopter); }

// A thick arrow along a row from power p0 to p1, its name above it.
void PowerArrow(double p0, double p1, int y, const char* name) {
  setcolor(kRayColour);
  setlinestyle(SOLID_LINE, 0, 3);
  line(DiopterX(p0), y, DiopterX(p1), y);
  setlinestyle(SOLID_LINE, 0, 1);
  const int dir = p1 > p0 ? 1 : -1;
  for (int k = 0; k < 2; ++k) lens_sketch::OpenArrowHead(DiopterX(p1) + dir * k, y + (k == 0 ? -1 : 1), dir, 0);
  const int mid = (DiopterX(p0) + DiopterX(p1)) / 2;
  CentredLabel(mid, y - 16, name);
}

void DrawPowerSum() {
  const int scale_y = 392;
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(DiopterX(-2), scale_y, DiopterX(5), scale_y);
  for (int p = -2; p <= 5; ++p) {
    line(DiopterX(p), scale_y - 4, DiopterX(p), scale_y + 4);
    const std::string n = p > 0 ? "+" + std::to_string(p) : std::to_string(p);
    CentredLabel(DiopterX(p), scale_y + 10, n);
  }
  Label(DiopterX(5) + 8, scale_y - 3, "D");
  PowerArrow(0, 4, 300, "+4 D");
  PowerArrow(4, 2.5, 346, "-1.5 D");
  // Where each arrow starts, and the sum, marked on the scale.
  setcolor(kAxisColour);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(DiopterX(0), 304, DiopterX(0), scale_y - 6);
  line(DiopterX(4), 304, DiopterX(4), 342);
  line(DiopterX(2.5), 350, DiopterX(2.5), scale_y - 6);
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(1);
  setfillstyle(SOLID_FILL, 1);
  fillellipse(DiopterX(2.5), scale_y, 4, 4);
  Label(DiopterX(2.5) - 60, scale_y + 26, "together: +2.5 D");

  // The two lenses pressed together, their faces fitting, and parallel
  // light brought to a focus 40 cm beyond them.
  const int y = 330;
  const int vertex = 400;
  const double r = 90;
  const lens_kinds::Outline convex = lens_kinds::LensOutline(r, -r, 50, 4);
  Axis(340, 630, y);
  DrawLensAt(vertex, y, r, -r, 50);
  DrawLensAt(vertex + convex.thickness, y, -r, kFlat, 50, 7);
  const int lens_x = Px(vertex + convex.thickness);
  const double f = 40 * kPixelsPerCm;
  const int heights[] = {-36, -18, 18, 36};
  ParallelRays(340, lens_x, 630, y, f, heights, 4);
  FocalPoint(Px(lens_x + f), y, "F'");
  // Where the +4 D lens alone would bring the light.
  setcolor(kLabelColour);
  const int alone = Px(lens_x + 25 * kPixelsPerCm);
  line(alone, y - 4, alone, y + 4);
  const int focus = Px(lens_x + f);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(alone, y + 6, alone, y + 42);
  line(focus, y + 18, focus, y + 42);
  setlinestyle(SOLID_LINE, 0, 1);
  CentredLabel(alone, y + 46, "+4 D alone");
  CentredLabel(focus, y + 58, "the pair");
  Label(360, 404, "+4 D and -1.5 D touching:");
  Label(360, 418, "f = 40 cm");
  ScaleBar(360, 436);
}

const PageLine kContactText[] = {
    {"Put two thin lenses together, touching, and they act as"},
    {"one lens.  Its power is the sum of the two powers:", Advance::kWide},
    {"P = P|1 + P|2", Advance::kWide, 220},
    {"Example:  a +4 D converging lens against a -1.5 D"},
    {"diverging lens:  P = +4 D + (-1.5 D) = +2.5 D,  so"},
    {"f = 1 / P = 1 / (2.5 D) = 0.40 m = 40 cm.", Advance::kWide, 40},
    {"The focal lengths, +25 cm and -66.7 cm, do not add up"},
    {"to it: powers add, which is why opticians use them."},
};

void ContactPage() {
  PageTitle(kHeading);
  PageText(kContactText);
  DrawPowerSum();
  DescribePicture(0, 270, 639, 440,
                  "Left, a scale of diopters: an arrow from 0 to +4, then back by 1.5 to +2.5. Right, a "
                  "+4 D lens and a -1.5 D lens touching bring parallel light to a focus 40 cm beyond "
                  "them, farther than the 25 cm of the +4 D lens alone.");
}

// ---- the quiz ----

const QuizSpec kQuiz = {
    "A lens has a focal length of -40 cm.",
    "What is its power?",
    {"-2.5 D", "+2.5 D", "-0.025 D", "-40 D", "-0.4 D"},
    1,
    "P = 1 / f = 1 / (-0.40 m) = -2.5 D: a diverging lens.",
};

void QuizQuestionPage() { QuizPage(kQuiz); }

const Page kPages[] = {
    {ShapesPage},
    {PowerPage},
    {ContactPage},
    {QuizQuestionPage, PageEnd::kOwn},
};

void ThinLensesTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/lenses/kinds",
                                                         .run = ThinLensesTopic,
                                                         .experiment = false,
                                                         .demo = false});

}  // namespace
