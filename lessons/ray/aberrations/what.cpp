// What aberrations are: the small-angle model every simple lens rule rests
// on and how far it errs, the family of aberrations (the two kinds of
// chromatic and the five Seidel aberrations, each in a small picture) with
// a BK7 lens's colours worked out, the cures, and a quiz on what a mirror
// never shows.
#include <cmath>
#include <string>

#include "lessons/ray/aberrations/what_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using aberration_family::ComaCircle;
using aberration_family::DistortedRadius;
using aberration_family::kPi;
using aberration_family::Radians;
using aberration_family::SmallAngleErrorPercent;
using aberration_family::SphericalBlurScale;

constexpr char kHeading[] = "Optical  Aberrations";

// Palette entries of the pictures (entry 15 shows black, 0 white).
constexpr int kInk = 15;        // axes, outlines, labels
constexpr int kGlassInk = 1;    // lenses and mirrors
constexpr int kRayInk = 4;      // rays in one colour of light
constexpr int kRedInk = 12;     // red light
constexpr int kBlueInk = 9;     // blue light
constexpr int kMarkInk = 2;     // what the text points at

// ---- drawing helpers ----

void Segment(double x1, double y1, double x2, double y2) {
  line(Round(x1), Round(y1), Round(x2), Round(y2));
}

// A thin lens seen edge on: a narrow ellipse `half` pixels above and below the axis.
void Lens(int x, int y, int half) {
  setcolor(kGlassInk);
  setlinestyle(SOLID_LINE, 0, 1);
  ellipse(x, y, 0, 360, 4, half);
}

// A concave mirror facing left, its vertex at (x, y): an arc of `radius`
// reaching `half` pixels above and below the axis, with strokes on its back.
void ConcaveMirror(int x, int y, double radius, double half) {
  const int a = Round(std::asin(half / radius) * 180 / kPi);
  setcolor(kGlassInk);
  setlinestyle(SOLID_LINE, 0, 3);
  arc(Round(x - radius), y, 360 - a, 360, Round(radius));
  arc(Round(x - radius), y, 0, a, Round(radius));
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(8);
  for (double k = -half + 4; k <= half; k += 8) {
    const double fx = x - radius + std::sqrt(radius * radius - k * k);
    Segment(fx + 3, y - k, fx + 8, y - k - 5);
  }
}

// The axis from x1 to x2, thin.
void Axis(int x1, int x2, int y) {
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(x1, y, x2, y);
}

// ---- page 1: the paraxial ideal ----

const PageLine kIdealText[] = {
    {"A perfect lens or mirror would send all the light from one"},
    {"point of an object to one point of its image.  The simple"},
    {"rules rest on a model, the paraxial one: rays near the axis"},
    {"at small angles, where  sin \xE9 \xF7 \xE9  (\xE9 in radians).  The"},
    {"mirror and lens equation  1/d|o + 1/d|i = 1/f  is one of them.", Advance::kWide},
    {"Example:  at 10\xF8,  sin \xE9 = 0.1736  and  \xE9 = 0.1745 rad:"},
    {"only 0.5 % apart.  At 30\xF8 they are 4.7 % apart.", Advance::kWide},
    {"Real rays also run far out and steeply, where the model"},
    {"fails: images blur, bend or show colours.  Each way they"},
    {"fail is an aberration."},
};

// The graph: the angle 0 to 60 degrees across, the values 0 to 1.1 up.
constexpr int kPlotLeft = 96, kPlotRight = 456, kPlotBottom = 428, kPlotTop = 262;
constexpr double kPlotMaxDegrees = 60, kPlotMaxValue = 1.1;

double PlotX(double degrees) { return kPlotLeft + degrees / kPlotMaxDegrees * (kPlotRight - kPlotLeft); }
double PlotY(double value) { return kPlotBottom - value / kPlotMaxValue * (kPlotBottom - kPlotTop); }

void SineGraph() {
  // The paraxial zone, lightly shaded.
  setfillpattern(FillPatterns[1], kMarkInk);
  bar(kPlotLeft + 1, kPlotTop, Round(PlotX(10)), kPlotBottom - 1);
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(kPlotLeft, kPlotTop - 6, kPlotLeft, kPlotBottom);
  line(kPlotLeft, kPlotBottom, kPlotRight + 6, kPlotBottom);
  for (int d = 0; d <= 60; d += 10) {
    const int x = Round(PlotX(d));
    line(x, kPlotBottom, x, kPlotBottom + 3);
    const std::string s = std::to_string(d) + "\xF8";
    SmallCentred(x, kPlotBottom + 7, s.c_str());
  }
  for (int tenth = 0; tenth <= 10; tenth += 5) {
    const int y = Round(PlotY(tenth / 10.0));
    line(kPlotLeft - 3, y, kPlotLeft, y);
    const std::string s = FixedField(tenth / 10.0, 0, 1);
    SmallAt(kPlotLeft - 8 - 8 * static_cast<int>(s.size()), y - 3, s.c_str());
  }
  // Right of the shaded zone, where both curves are still low.
  SmallAt(Round(PlotX(10)) + 6, kPlotTop + 2, "< paraxial zone: below 10\xF8");
  // The angle in radians: a straight line; its sine bends away below it.
  setcolor(kBlueInk);
  setlinestyle(SOLID_LINE, 0, 3);
  line(Round(PlotX(0)), Round(PlotY(0)), Round(PlotX(60)), Round(PlotY(Radians(60))));
  SmallAt(Round(PlotX(60)) + 8, Round(PlotY(Radians(60))) - 4, "\xE9 in radians");
  setcolor(kRedInk);
  moveto(Round(PlotX(0)), Round(PlotY(0)));
  for (double d = 1; d <= 60; d += 1) lineto(Round(PlotX(d)), Round(PlotY(std::sin(Radians(d)))));
  SmallAt(Round(PlotX(60)) + 8, Round(PlotY(std::sin(Radians(60)))) - 4, "sin \xE9");
  setlinestyle(SOLID_LINE, 0, 1);
  // The two examples: how far apart at 10 and 30 degrees.
  setcolor(kInk);
  for (double d : {10.0, 30.0}) {
    const int x = Round(PlotX(d));
    setlinestyle(DOTTED_LINE, 0, 1);
    line(x, Round(PlotY(Radians(d))) - 4, x, kPlotBottom - 1);
    setlinestyle(SOLID_LINE, 0, 1);
    // Just above the angle axis, right of the line, below both curves.
    const std::string gap = FixedField(SmallAngleErrorPercent(d), 0, 1) + " % apart";
    SmallAt(x + 6, kPlotBottom - 14, gap.c_str());
  }
}

void IdealPage() {
  PageTitle(kHeading);
  PageText(kIdealText);
  SineGraph();
  DescribePicture(0, 244, 639, 450,
                  "A graph from 0 to 60 degrees: the angle in radians rises as a straight line, and its "
                  "sine bends away below it; they are 0.5 % apart at 10 degrees, in the shaded paraxial "
                  "zone, and 4.7 % apart at 30 degrees.");
}

// ---- page 2: the family, one small picture each ----

const PageLine kFamilyText[] = {
    {"Aberrations come in two families.  Chromatic aberration"},
    {"comes from the glass: each colour has its own focus (axial)"},
    {"and its own image size (lateral).  The five Seidel"},
    {"aberrations come from the shape, even in light of one"},
    {"colour: spherical, coma, astigmatism, curvature of field"},
    {"and distortion.  Only spherical and chromatic aberration"},
    {"blur a point on the axis; the rest grow away from it.", Advance::kWide},
    {"Example:  BK7 glass has V = 64 (the larger V, the less a"},
    {"glass spreads colours).  A 100 mm BK7 lens focuses red C"},
    {"and blue F light  f / V = 100 mm / 64 = 1.6 mm  apart."},
};

// One picture cell: its middle and the axis's row.
constexpr int kCellWidth = 90, kCellAxis = 332;
int CellMiddle(int i) { return 5 + kCellWidth * i + kCellWidth / 2; }

// Axial colour: blue light focuses nearer the lens than red.
void AxialColour(int cx) {
  const int y = kCellAxis, lens = cx - 28;
  Axis(cx - 42, cx + 42, y);
  for (int side : {-1, 1}) {
    setcolor(kBlueInk);
    Segment(cx - 42, y + side * 22, lens, y + side * 22);
    Segment(lens, y + side * 22, cx + 10, y);
    setcolor(kRedInk);
    Segment(lens, y + side * 21, cx + 34, y);
  }
  Lens(lens, y, 28);
}

// Lateral colour: the blue image of an arrow is taller than the red one.
void LateralColour(int cx) {
  const int y = kCellAxis, lens = cx - 28;
  Axis(cx - 42, cx + 42, y);
  Lens(lens, y, 28);
  setlinestyle(SOLID_LINE, 0, 1);
  const struct {
    int x, height, colour;
  } arrows[] = {{cx + 18, 26, kRedInk}, {cx + 28, 34, kBlueInk}};
  for (const auto& a : arrows) {
    setcolor(a.colour);
    setlinestyle(SOLID_LINE, 0, 3);
    line(a.x, y, a.x, y - a.height);
    setlinestyle(SOLID_LINE, 0, 1);
    line(a.x, y - a.height, a.x - 4, y - a.height + 6);
    line(a.x, y - a.height, a.x + 4, y - a.height + 6);
  }
}

// Spherical: the outer rays cross the axis nearer the lens.
void Spherical(int cx) {
  const int y = kCellAxis, lens = cx - 30;
  Axis(cx - 42, cx + 42, y);
  for (double h : {8.0, 16.0, 24.0}) {
    setcolor(h == 24 ? kMarkInk : kRayInk);
    const double cross = cx + 36 - 0.045 * h * h;
    for (int side : {-1, 1}) {
      Segment(cx - 42, y + side * h, lens, y + side * h);
      Segment(lens, y + side * h, cross, y);
    }
  }
  Lens(lens, y, 28);
}

// Coma: a star off the axis spread into a comet of circles.
void Coma(int cx) {
  const int y = kCellAxis;
  const double apex = cx - 26, size = 16;
  setcolor(kRayInk);
  setlinestyle(SOLID_LINE, 0, 1);
  for (double rho = 0.3; rho <= 1.0001; rho += 0.175) {
    const auto c = ComaCircle(rho, size);
    circle(Round(apex + c.centre), y, Round(c.radius));
  }
  setfillstyle(SOLID_FILL, kRayInk);
  fillellipse(Round(apex), y, 2, 2);
}

// Astigmatism: one focus is a short line across, another a line up and
// down, and between them the smallest blur.
void Astigmatism(int cx) {
  const int y = kCellAxis;
  setcolor(kInk);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(cx - 42, y, cx + 42, y);
  setcolor(kRayInk);
  setlinestyle(SOLID_LINE, 0, 3);
  line(cx - 36, y, cx - 20, y);
  line(cx + 28, y - 10, cx + 28, y + 10);
  setlinestyle(SOLID_LINE, 0, 1);
  circle(cx + 2, y, 5);
}

// Curvature of field: the sharp image of a flat object lies on a curve
// (solid), not on the flat screen (dashed).
void CurvatureOfField(int cx) {
  const int y = kCellAxis, lens = cx - 30, screen = cx + 30;
  Axis(cx - 42, cx + 42, y);
  Lens(lens, y, 28);
  setcolor(kInk);
  setlinestyle(DASHED_LINE, 0, 1);
  line(screen, y - 34, screen, y + 34);
  setcolor(kMarkInk);
  setlinestyle(SOLID_LINE, 0, 3);
  arc(screen + 70, y, 151, 209, 70);
  setlinestyle(SOLID_LINE, 0, 1);
}

// Distortion: a square grid imaged with its corners pulled in (barrel).
void Distortion(int cx) {
  const int y = kCellAxis;
  const double half = 32, k = -0.22;
  setcolor(kRayInk);
  setlinestyle(SOLID_LINE, 0, 1);
  // A point of the grid (u, v from -1 to 1) where the lens images it.
  const auto image = [&](double u, double v, double& x, double& yy) {
    const double r = std::hypot(u, v);
    const double s = r == 0 ? 1 : DistortedRadius(r, k) / r;
    x = cx + half * u * s;
    yy = y - half * v * s;
  };
  for (int i = -2; i <= 2; ++i) {
    for (int along = 0; along < 2; ++along) {
      double x0 = 0, y0 = 0;
      for (int j = 0; j <= 20; ++j) {
        const double t = -1 + j / 10.0, fixed = i / 2.0;
        double x = 0, yy = 0;
        if (along == 0) {
          image(t, fixed, x, yy);
        } else {
          image(fixed, t, x, yy);
        }
        if (j > 0) Segment(x0, y0, x, yy);
        x0 = x;
        y0 = yy;
      }
    }
  }
}

// A bracket over cells `first` to `last` with its name above.
void GroupBracket(int first, int last, const char* name) {
  const int x1 = CellMiddle(first) - 40, x2 = CellMiddle(last) + 40, y = 252;
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(x1, y, x2, y);
  line(x1, y, x1, y + 4);
  line(x2, y, x2, y + 4);
  SmallCentred((x1 + x2) / 2, y - 10, name);
}

void FamilyPictures() {
  void (*const pictures[])(int) = {AxialColour, LateralColour,    Spherical, Coma,
                                   Astigmatism, CurvatureOfField, Distortion};
  const char* const names[][2] = {{"axial", "colour *"}, {"lateral", "colour"}, {"spherical", "*"},
                                  {"coma", ""},          {"astig-", "matism"}, {"curvature", "of field"},
                                  {"distortion", ""}};
  for (int i = 0; i < 7; ++i) {
    pictures[i](CellMiddle(i));
    setcolor(kInk);
    SmallCentred(CellMiddle(i), 384, names[i][0]);
    SmallCentred(CellMiddle(i), 396, names[i][1]);
  }
  GroupBracket(0, 1, "chromatic");
  GroupBracket(2, 6, "the five Seidel aberrations");
  setcolor(kInk);
  SmallAt(8, 420, "*  blurs even a point on the axis");
}

void FamilyPage() {
  PageTitle(kHeading);
  PageText(kFamilyText);
  FamilyPictures();
  DescribePicture(0, 240, 639, 450,
                  "Seven small pictures. Axial colour: blue light focuses nearer the lens than red. "
                  "Lateral colour: the blue image is taller than the red. Spherical: outer rays cross "
                  "the axis nearer the lens. Coma: a star spread into a comet of circles. "
                  "Astigmatism: a line across, a small blur, then a line up and down. Curvature of "
                  "field: the sharp image lies on a curve, not on the flat screen. Distortion: a "
                  "square grid bowed into a barrel.");
}

// ---- page 3: the cures ----

const PageLine kCuresText[] = {
    {"Stops:  the blur of spherical aberration grows as h~3,"},
    {"h being how far from the axis rays pass.  A stop that halves"},
    {"the opening leaves 1/2 \xFA 1/2 \xFA 1/2 = 1/8 of the blur, but"},
    {"also only a quarter of the light.", Advance::kWide},
    {"Aspheres:  a parabolic mirror or an aspheric lens has no"},
    {"spherical aberration on the axis.", Advance::kWide},
    {"Doublets:  crown and flint glass cemented together bring"},
    {"red and blue light to one focus.", Advance::kWide},
    {"Mirrors:  reflection turns every colour alike, so a mirror"},
    {"shows no chromatic aberration at all."},
};

// One panel of four: its left edge and the axis's row.
constexpr int kPanelWidth = 158, kPanelAxis = 318;
int PanelLeft(int i) { return 4 + kPanelWidth * i; }

// A stop before a lens: the outer rays end on it; below, the blur spots
// of the whole opening and of half of it, to scale against each other.
void StopPanel(int x0) {
  const int y = kPanelAxis, stop = x0 + 46, lens = x0 + 56, focus = x0 + 136;
  Axis(x0 + 6, x0 + 150, y);
  setcolor(kRayInk);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int side : {-1, 1}) {
    Segment(x0 + 8, y + side * 34, stop - 2, y + side * 34);
    Segment(x0 + 8, y + side * 12, lens, y + side * 12);
    Segment(lens, y + side * 12, focus, y);
  }
  setfillstyle(SOLID_FILL, kInk);
  bar(stop - 1, y - 44, stop + 1, y - 18);
  bar(stop - 1, y + 18, stop + 1, y + 44);
  Lens(lens, y, 40);
  // The blur spots: 24 pixels across for the whole opening, an eighth for half of it.
  const int whole = 12;
  const int half = Round(whole * SphericalBlurScale(0.5));
  setcolor(kRayInk);
  setfillstyle(SOLID_FILL, kRayInk);
  fillellipse(x0 + 40, 388, whole, whole);
  fillellipse(x0 + 112, 388, half > 0 ? half : 1, half > 0 ? half : 1);
  setcolor(kInk);
  SmallCentred(x0 + 40, 406, "whole");
  SmallCentred(x0 + 112, 406, "half: 1/8");
}

// A parabolic mirror: every ray parallel to its axis meets at F.
void AspherePanel(int x0) {
  const int y = kPanelAxis, vx = x0 + 146;
  const double focal = 60;
  Axis(x0 + 6, vx, y);
  setcolor(kRayInk);
  setlinestyle(SOLID_LINE, 0, 1);
  for (double h : {-36.0, -20.0, 20.0, 36.0}) {
    const double hit = vx - h * h / (4 * focal);
    Segment(x0 + 8, y - h, hit, y - h);
    Segment(hit, y - h, vx - focal, y);
  }
  setcolor(kGlassInk);
  setlinestyle(SOLID_LINE, 0, 3);
  moveto(Round(vx - 42.0 * 42 / (4 * focal)), y - 42);
  for (double h = 40; h >= -42; h -= 2) lineto(Round(vx - h * h / (4 * focal)), Round(y - h));
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(kInk);
  SmallAt(Round(vx - focal) - 12, y + 6, "F");
}

// A cemented doublet: a convex crown lens (magenta) and a flint lens
// (green) hollow on its far side; red and blue rays leave it for one focus.
void DoubletPanel(int x0) {
  const int y = kPanelAxis, lens = x0 + 60, focus = x0 + 140;
  setcolor(kGlassInk);
  setlinestyle(SOLID_LINE, 0, 1);
  ellipse(lens, y, 90, 270, 8, 40);
  ellipse(lens + 4, y, 270, 90, 8, 40);
  line(lens, y - 40, lens + 4, y - 40);
  line(lens, y + 40, lens + 4, y + 40);
  line(lens + 4, y - 40, lens + 20, y - 40);
  line(lens + 4, y + 40, lens + 20, y + 40);
  ellipse(lens + 20, y, 90, 270, 5, 40);
  setfillpattern(FillPatterns[3], 5);
  floodfill(lens, y + 20, kGlassInk);
  setfillpattern(FillPatterns[3], 2);
  floodfill(lens + 14, y + 36, kGlassInk);
  Axis(x0 + 6, lens - 8, y);
  Axis(lens + 20, x0 + 150, y);
  for (int side : {-1, 1}) {
    setcolor(kRedInk);
    Segment(x0 + 8, y + side * 30, lens - 6, y + side * 30);
    Segment(lens + 17, y + side * 30, focus, y);
    setcolor(kBlueInk);
    Segment(x0 + 8, y + side * 28, lens - 7, y + side * 28);
    Segment(lens + 17, y + side * 28, focus, y);
  }
  setcolor(kInk);
  SmallCentred(lens - 24, 370, "crown");
  SmallCentred(lens + 44, 370, "flint");
}

// A concave mirror: red and blue light reflect alike to one focus.
void MirrorPanel(int x0) {
  const int y = kPanelAxis, vx = x0 + 146;
  const double radius = 120;
  Axis(x0 + 6, vx, y);
  for (double h : {-30.0, 30.0}) {
    const double hit = vx - (radius - std::sqrt(radius * radius - h * h));
    const double cross = vx - (radius - radius / (2 * std::sqrt(1 - (h / radius) * (h / radius))));
    setcolor(kRedInk);
    Segment(x0 + 8, y - h - 1, hit, y - h - 1);
    Segment(hit, y - h - 1, cross, y);
    setcolor(kBlueInk);
    Segment(x0 + 8, y - h + 1, hit, y - h + 1);
    Segment(hit, y - h + 1, cross, y);
  }
  ConcaveMirror(vx, y, radius, 42);
}

void CuresPictures() {
  void (*const panels[])(int) = {StopPanel, AspherePanel, DoubletPanel, MirrorPanel};
  const char* const names[] = {"a stop", "an asphere", "a doublet", "a mirror"};
  for (int i = 0; i < 4; ++i) {
    panels[i](PanelLeft(i));
    setcolor(kInk);
    SmallCentred(PanelLeft(i) + kPanelWidth / 2, 426, names[i]);
  }
}

void CuresPage() {
  PageTitle(kHeading);
  PageText(kCuresText);
  CuresPictures();
  DescribePicture(0, 270, 639, 450,
                  "Four cures. A stop in front of a lens blocks the outer rays; the blur of half the "
                  "opening is an eighth of the whole one's. A parabolic mirror sends every ray to F. "
                  "A crown and a flint lens cemented together bring red and blue to one focus. A "
                  "mirror reflects red and blue alike.");
}

// ---- the quiz ----

const QuizSpec kMirrorQuiz = {
    "A telescope maker swaps her lens for a concave mirror.",
    "Which aberration can the mirror never show?",
    {"chromatic aberration", "spherical aberration", "coma", "astigmatism", "distortion"},
    1,
    "Reflection turns every colour alike: no chromatic aberration.",
};

void MirrorQuizPage() { QuizPage(kMirrorQuiz); }

const Page kPages[] = {
    {IdealPage},
    {FamilyPage},
    {CuresPage},
    {MirrorQuizPage, PageEnd::kOwn},
};

void AberrationsTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/aberrations/what",
                                                         .run = AberrationsTopic,
                                                         .experiment = false,
                                                         .demo = false});

}  // namespace
