// Spherical aberration in a concave mirror: why rays far from the axis
// cross it short of the focus, worked to scale; how stopping down and a
// parabola cure it; the Hubble Space Telescope's mirror; the experiment (a
// ray, or a fan of seven, reflected by a sphere or a parabola of radius
// 300 px, with the crossing point and the aberration measured and a
// close-up of the focus); and a quiz on the shape that needs no cure.
#include <cmath>
#include <string>

#include "lessons/ray/aberrations/spherical_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using spherical_mirror::ParabolaCrossing;
using spherical_mirror::ParabolaSag;
using spherical_mirror::ParaxialFocus;
using spherical_mirror::SphereCrossing;
using spherical_mirror::SphereLsa;
using spherical_mirror::SphereSag;

constexpr char kHeading[] = "Spherical  Aberration  -  Mirrors";
constexpr double kPi = 3.14159265358979323846;

// Palette entries of the pictures (entry 15 shows black, 0 white).
constexpr int kInk = 15;          // axis, marks, labels
constexpr int kMirrorInk = 1;     // a mirror's face
constexpr int kBackInk = 8;       // the strokes on a mirror's back
constexpr int kDesignInk = 8;      // the shape a mirror should have had, dotted
constexpr int kRayInk = 4;        // rays
constexpr int kMarkedRayInk = 2;  // the ray the text or the readouts speak of
constexpr int kNormalInk = 9;     // the radius from C: the mirror's normal

// ---- drawing helpers ----

using Point = Vec2;

void Segment(Point a, Point b) { line(Round(a.x), Round(a.y), Round(b.x), Round(b.y)); }

// A chevron the fraction `at` of the way from a to b, pointing toward b.
void DirectionMark(Point a, Point b, double at) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  if (len < 24) return;
  const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
  const Point tip = {a.x + at * (b.x - a.x) + 3 * ux, a.y + at * (b.y - a.y) + 3 * uy};
  const Point back = {tip.x - 6 * ux, tip.y - 6 * uy};
  setlinestyle(SOLID_LINE, 0, 1);
  Segment(tip, {back.x - 4 * uy, back.y + 4 * ux});
  Segment(tip, {back.x + 4 * uy, back.y - 4 * ux});
}

// A ray from a to b, solid and thin, with its chevron `at` of the way along (none for 0).
void Ray(Point a, Point b, double at = 0.5) {
  setlinestyle(SOLID_LINE, 0, 1);
  Segment(a, b);
  if (at > 0) DirectionMark(a, b, at);
}

// A tick across the axis at x.
void Tick(int x, int axis_y) {
  setlinestyle(SOLID_LINE, 0, 1);
  line(x, axis_y - 3, x, axis_y + 3);
}

// An arc of `radius` about `centre` from angle a0 to a1 (degrees,
// anticlockwise from the right, as on the screen), with a small label at
// its middle, `label_at` pixels from the centre.
void AngleMark(Point centre, double radius, double a0, double a1, double label_at, const char* label) {
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  arc(Round(centre.x), Round(centre.y), Round(a0), Round(a1), Round(radius));
  const double mid = (a0 + a1) / 2 * kPi / 180;
  SmallAt(Round(centre.x + label_at * std::cos(mid)) - 4, Round(centre.y - label_at * std::sin(mid)) - 4, label);
}

// ---- the mirror on a bench ----

enum class Shape { kSphere, kParabola };

// Where a mirror is drawn: its vertex, the axis's row, pixels a unit of
// length; the mirror faces left, toward the light.
struct Bench {
  int vertex_x, axis_y;
  double scale;
};

// A place `along` units in front of the vertex, `up` above the axis.
Point At(const Bench& b, double along, double up) { return {b.vertex_x - along * b.scale, b.axis_y - up * b.scale}; }

double Sag(Shape shape, double h, double radius) {
  return shape == Shape::kSphere ? SphereSag(h, radius) : ParabolaSag(h, ParaxialFocus(radius));
}

// Where the reflected ray from height h crosses the axis, from the vertex;
// the axial ray returns on itself through the paraxial focus.
double Crossing(Shape shape, double h, double radius) {
  if (h == 0) return ParaxialFocus(radius);
  return shape == Shape::kSphere ? SphereCrossing(std::fabs(h), radius)
                                 : ParabolaCrossing(h, ParaxialFocus(radius));
}

// The face from height `low` to `high` (units): a line through the true
// curve every 2 pixels, thick; or, `dotted`, a dot every 5 pixels.
void MirrorFace(const Bench& b, Shape shape, double radius, double low, double high, bool dotted) {
  const double step = (dotted ? 5 : 2) / b.scale;
  setlinestyle(SOLID_LINE, 0, 3);
  bool first = true;
  for (double h = low;; h += step) {
    if (h > high) h = high;
    const Point p = At(b, Sag(shape, h, radius), h);
    if (dotted) {
      setfillstyle(SOLID_FILL, getcolor());
      bar(Round(p.x) - 1, Round(p.y), Round(p.x), Round(p.y) + 1);
    } else if (first) {
      moveto(Round(p.x), Round(p.y));
    } else {
      lineto(Round(p.x), Round(p.y));
    }
    first = false;
    if (h >= high) break;
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

// The silvered back: short slanting strokes behind the face.
void MirrorBack(const Bench& b, Shape shape, double radius, double low, double high) {
  setcolor(kBackInk);
  setlinestyle(SOLID_LINE, 0, 1);
  for (double k = low * b.scale + 6; k <= high * b.scale; k += 10) {
    const Point p = At(b, Sag(shape, k / b.scale, radius), k / b.scale);
    Segment({p.x + 3, p.y}, {p.x + 9, p.y - 6});
  }
}

void Mirror(const Bench& b, Shape shape, double radius, double low, double high) {
  setcolor(kMirrorInk);
  MirrorFace(b, shape, radius, low, high, false);
  MirrorBack(b, shape, radius, low, high);
}

// A ray parallel to the axis at height h from `start_x`, its reflection
// and where it crosses the axis: in the current colour.
void AxialRay(const Bench& b, Shape shape, double radius, double h, double start_x, double mark_at = 0.5,
              double back_mark_at = 0.5) {
  const Point hit = At(b, Sag(shape, h, radius), h);
  const Point cross = At(b, Crossing(shape, h, radius), 0);
  Ray({start_x, hit.y}, hit, mark_at);
  if (h != 0) Ray(hit, cross, back_mark_at);
}

// A dot on the axis where a ray crosses it.
void CrossingDot(Point p, int colour) {
  setcolor(colour);
  setfillstyle(SOLID_FILL, colour);
  fillellipse(Round(p.x), Round(p.y), 2, 2);
}

// ---- page 1: the idea and the example ----

const PageLine kIdeaText[] = {
    {"A concave mirror cut from a sphere sends rays close to its"},
    {"axis through F, halfway to its centre C.  Rays that strike"},
    {"it farther out cross the axis nearer the mirror, and the"},
    {"image blurs: spherical aberration.  A ray at height h meets"},
    {"the mirror where sin \xE9 = h / R, and crosses the axis at", Advance::kWide},
    {"x = R - R / (2 cos \xE9)      from the mirror.", Advance::kWide, 120},
    {"Example:  R = 100 cm and h = 30 cm give sin \xE9 = 0.300,"},
    {"cos \xE9 = 0.954 and  x = 100 - 100 / 1.908 = 47.6 cm,  not"},
    {"50.0 cm: 2.4 cm short of F.  That gap is the longitudinal"},
    {"spherical aberration, the LSA."},
};

// The example at 4 pixels a centimetre: R 100 cm, the ray 30 cm out.
constexpr Bench kIdeaBench = {620, 425, 4};
constexpr double kIdeaRadius = 100, kIdeaHeight = 30, kIdeaNearHeight = 8;

void IdeaPicture() {
  const Bench& b = kIdeaBench;
  const double r = kIdeaRadius, h = kIdeaHeight;
  const Point c = At(b, r, 0), f = At(b, ParaxialFocus(r), 0);
  const Point hit = At(b, SphereSag(h, r), h);
  const Point cross = At(b, SphereCrossing(h, r), 0);
  // The axis, C and F.
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(12, b.axis_y, b.vertex_x, b.axis_y);
  Tick(Round(c.x), b.axis_y);
  SmallAt(Round(c.x) - 3, b.axis_y + 7, "C");
  Tick(Round(f.x), b.axis_y);
  SmallAt(Round(f.x) - 86, b.axis_y + 7, "F: 50.0 cm");
  SmallAt(Round(cross.x) + 5, b.axis_y + 7, "X: 47.6 cm");
  // The radius to where the ray strikes is the normal there.
  setcolor(kNormalInk);
  setlinestyle(DASHED_LINE, 0, 1);
  Segment(c, hit);
  SmallAt(420, 347, "R");
  // A ray near the axis meets F; the one 30 cm out crosses at X.
  setcolor(kRayInk);
  AxialRay(b, Shape::kSphere, r, kIdeaNearHeight, 20, 0.3);
  setcolor(kMarkedRayInk);
  AxialRay(b, Shape::kSphere, r, h, 20, 0.3);
  CrossingDot(cross, kMarkedRayInk);
  Mirror(b, Shape::kSphere, r, -5, 38);
  // Its height, and the three equal angles.
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  const int hx = 48, top = Round(hit.y);
  line(hx, top + 2, hx, b.axis_y - 2);
  line(hx - 3, top + 2, hx + 3, top + 2);
  line(hx - 3, b.axis_y - 2, hx + 3, b.axis_y - 2);
  SmallAt(hx + 8, (top + b.axis_y) / 2 - 12, "h = 30 cm");
  const double a = std::asin(h / r) * 180 / kPi;
  AngleMark(c, 56, 0, a, 70, "\xE9");
  AngleMark(hit, 44, 180, 180 + a, 56, "\xE9");
  AngleMark(hit, 64, 180 + a, 180 + 2 * a, 76, "\xE9");
}

void IdeaPage() {
  PageTitle(kHeading);
  PageText(kIdeaText);
  IdeaPicture();
  DescribePicture(0, 244, 639, 450,
                  "Drawn to scale: a concave spherical mirror of radius 100 cm. A ray 8 cm from the "
                  "axis reflects through F, 50.0 cm from the mirror; a ray 30 cm out reflects across "
                  "the axis at X, 47.6 cm from it. The radius from C to where it strikes makes the "
                  "angle theta with the axis and with both rays.");
}

// ---- page 2: stopping down, and the parabola ----

const PageLine kCuresText[] = {
    {"Near the axis the aberration fades fast.  Stop the mirror"},
    {"down until no ray strikes it over 10 cm out (sin \xE9 = 0.1):"},
    {"cos \xE9 = 0.995  and  x = 100 - 100 / 1.990 = 49.75 cm.", Advance::kWide},
    {"The LSA grows about as h~2 / 4R, so it drops from 2.4 cm"},
    {"to 0.25 cm: a third of the height, almost a tenth of the LSA.", Advance::kWide},
    {"A parabola,  y~2 = 4fx,  needs no stop: it sends every ray"},
    {"parallel to its axis through F.  The two shapes differ very"},
    {"little: 30 cm out, the sphere is 4.61 cm deep and the"},
    {"parabola 4.50 cm.  Off the axis a parabola blurs too."},
};

// The graph of LSA against h for R 100 cm: h 0 to 40 cm across, LSA 0 to 5 cm up.
constexpr int kGraphLeft = 64, kGraphRight = 284, kGraphBottom = 420, kGraphTop = 262;
constexpr double kGraphMaxH = 40, kGraphMaxLsa = 5;

Point GraphAt(double h, double lsa) {
  return {kGraphLeft + h / kGraphMaxH * (kGraphRight - kGraphLeft),
          kGraphBottom - lsa / kGraphMaxLsa * (kGraphBottom - kGraphTop)};
}

void LsaGraph() {
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(kGraphLeft, kGraphTop - 6, kGraphLeft, kGraphBottom);
  line(kGraphLeft, kGraphBottom, kGraphRight + 6, kGraphBottom);
  for (int h = 0; h <= 40; h += 10) {
    const int x = Round(GraphAt(h, 0).x);
    line(x, kGraphBottom, x, kGraphBottom + 3);
    const std::string s = std::to_string(h);
    SmallAt(x - 4 * static_cast<int>(s.size()), kGraphBottom + 7, s.c_str());
  }
  for (int l = 0; l <= 5; ++l) {
    const int y = Round(GraphAt(0, l).y);
    line(kGraphLeft - 3, y, kGraphLeft, y);
    SmallAt(kGraphLeft - 14, y - 3, std::to_string(l).c_str());
  }
  SmallAt(kGraphRight - 40, kGraphBottom + 20, "h (cm)");
  SmallAt(kGraphLeft - 40, kGraphTop - 18, "LSA (cm)");
  // The sphere's curve, R 100 cm.
  setcolor(kMarkedRayInk);
  setlinestyle(SOLID_LINE, 0, 3);
  moveto(Round(GraphAt(0, 0).x), Round(GraphAt(0, 0).y));
  for (double h = 0.5; h <= kGraphMaxH + 1e-9; h += 0.5) {
    const Point p = GraphAt(h, SphereLsa(h, kIdeaRadius));
    lineto(Round(p.x), Round(p.y));
  }
  SmallAt(Round(GraphAt(31, 0).x) - 44, Round(GraphAt(0, 4.55).y) - 4, "sphere");
  // The parabola's line along zero.
  setcolor(kMirrorInk);
  line(kGraphLeft, kGraphBottom - 1, kGraphRight, kGraphBottom - 1);
  SmallAt(Round(GraphAt(16, 0).x), kGraphBottom - 14, "parabola: 0");
  setlinestyle(SOLID_LINE, 0, 1);
  // The two examples.
  for (double h : {10.0, 30.0}) {
    const Point p = GraphAt(h, SphereLsa(h, kIdeaRadius));
    CrossingDot(p, kInk);
    const std::string value = FixedField(SphereLsa(h, kIdeaRadius), 0, h == 10 ? 2 : 1);
    setcolor(kInk);
    SmallAt(Round(p.x) - 12 - 8 * static_cast<int>(value.size()), Round(p.y) - 12, value.c_str());
  }
}

// A parabola of focal length 30 cm at 2 pixels a centimetre, rays to F.
constexpr Bench kParabolaBench = {618, 352, 2};
constexpr double kParabolaRadius = 60;

void ParabolaPicture() {
  const Bench& b = kParabolaBench;
  const double r = kParabolaRadius;
  const Point f = At(b, ParaxialFocus(r), 0);
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(352, b.axis_y, b.vertex_x, b.axis_y);
  Tick(Round(f.x), b.axis_y);
  SmallAt(Round(f.x) - 12, b.axis_y + 7, "F");
  for (double h : {-40.0, -26.0, -13.0, 13.0, 26.0, 40.0}) {
    setcolor(std::fabs(h) == 40 ? kMarkedRayInk : kRayInk);
    AxialRay(b, Shape::kParabola, r, h, 360, 0.3);
  }
  CrossingDot(f, kMarkedRayInk);
  Mirror(b, Shape::kParabola, r, -46, 46);
  setcolor(kInk);
  SmallAt(360, 250, "parabola: all rays to F");
}

void CuresPage() {
  PageTitle(kHeading);
  PageText(kCuresText);
  LsaGraph();
  ParabolaPicture();
  DescribePicture(0, 244, 639, 450,
                  "Left, a graph of the LSA of a sphere of radius 100 cm against the ray's height: "
                  "0.25 cm at 10 cm, 2.4 cm at 30 cm, rising ever faster; a parabola's stays at 0. "
                  "Right, a parabolic mirror sending six rays parallel to its axis through F.");
}

// ---- page 3: the Hubble Space Telescope ----

const PageLine kHubbleText[] = {
    {"The Hubble Space Telescope went up in 1990 with a main"},
    {"mirror 2.4 m across, polished very smoothly to the wrong"},
    {"shape: a test instrument had been set up 1.3 mm out of"},
    {"place.  The edge of the mirror came out about 2.2 \xE6m too"},
    {"flat (a hair is about 70 \xE6m thick).  Light from the edge"},
    {"met the axis farther out than light from the middle: every"},
    {"star wore a wide, faint halo: spherical aberration.", Advance::kWide},
    {"In 1993 astronauts fitted small mirrors with the opposite"},
    {"error, as glasses correct an eye.  The halo was gone."},
};

// The mirror as made, its error drawn very much larger than it was, and
// rays above the axis: light from the middle meets the axis at one point,
// light from the edge farther from the mirror.
constexpr Bench kHubbleBench = {392, 352, 1};
constexpr double kHubbleFocal = 150, kHubbleHalf = 92;

// How far in front of the vertex the mirror as made lies at h: the design
// less a flattening that grows toward the edge.
double HubbleSag(double h) {
  return ParabolaSag(h, kHubbleFocal) - 9 * std::pow(std::fabs(h) / kHubbleHalf, 4);
}

void HubblePicture() {
  const Bench& b = kHubbleBench;
  const double edge_focus = kHubbleFocal + 28;
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(24, b.axis_y, b.vertex_x, b.axis_y);
  const Point f = At(b, kHubbleFocal, 0), g = At(b, edge_focus, 0);
  Tick(Round(f.x), b.axis_y);
  Tick(Round(g.x), b.axis_y);
  SmallAt(Round(f.x) + 5, b.axis_y + 7, "from the middle");
  SmallAt(Round(g.x) - 109, b.axis_y + 7, "from the edge");
  for (double h : {14.0, 28.0, 70.0, 84.0}) {
    const bool edge = h > 50;
    setcolor(edge ? kRayInk : kMarkedRayInk);
    const Point hit = At(b, HubbleSag(h), h);
    Ray({32, hit.y}, hit, 0.3);
    Ray(hit, edge ? g : f, 0.5);
  }
  // The shape it should have had, dotted, and the flatter edge as made.
  setcolor(kDesignInk);
  MirrorFace(b, Shape::kParabola, 2 * kHubbleFocal, -kHubbleHalf, kHubbleHalf, true);
  setcolor(kMirrorInk);
  setcolor(kMirrorInk);
  setlinestyle(SOLID_LINE, 0, 3);
  for (double h = -kHubbleHalf; h <= kHubbleHalf; h += 2) {
    const Point p = At(b, HubbleSag(h), h);
    if (h == -kHubbleHalf) {
      moveto(Round(p.x), Round(p.y));
    } else {
      lineto(Round(p.x), Round(p.y));
    }
  }
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(kInk);
  SmallAt(40, 384, "not to scale: the edge is drawn");
  SmallAt(40, 396, "far flatter than it was.");
  SmallAt(40, 414, "dotted: the shape as designed");
}

// A star as the camera saw it: a small core, and around it the halo the
// edge's light made before the repair.
void StarImage(int x, int y, bool halo, const char* caption) {
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(x - 50, y - 50, x + 50, y + 50);
  if (halo) {
    setfillpattern(FillPatterns[1], kInk);
    fillellipse(x, y, 40, 40);
    setfillpattern(FillPatterns[3], kInk);
    fillellipse(x, y, 22, 22);
  }
  setfillstyle(SOLID_FILL, kInk);
  fillellipse(x, y, 3, 3);
  setcolor(kInk);
  SmallAt(x - 4 * static_cast<int>(std::string(caption).size()), y + 58, caption);
}

void HubblePage() {
  PageTitle(kHeading);
  PageText(kHubbleText);
  HubblePicture();
  StarImage(476, 340, true, "1990: halo");
  StarImage(584, 340, false, "1993: sharp");
  DescribePicture(0, 244, 639, 450,
                  "Left, not to scale: Hubble's mirror as made, flatter at the edge than designed; "
                  "light from its middle meets the axis at one point, light from its edge farther "
                  "out. Right, a star's image with a wide halo before the repair, and a sharp one after.");
}

// ---- the experiment ----

// The mirror of radius 300 px with its vertex at x 560; at 3 px a
// centimetre it is the first page's mirror.
constexpr double kRadius = 300;
constexpr double kPixelsPerCm = 3;
constexpr int kVertexX = 560, kAxisY = 262;
constexpr Bench kBench = {kVertexX, kAxisY, 1};
constexpr double kMirrorHalf = 150;
// Where the rays come in from, right of C.
constexpr double kStartX = 276;
// The readouts in a column at the left, the close-up of F below them.
constexpr int kReadoutX = 8, kReadoutY = 96, kReadoutStep = 24, kReadoutWidth = 244;
constexpr HitBox kCloseUp = {272, 8, 436, 250};
constexpr int kZoom = 5;
// The scene's x at the close-up's left edge, and its row at the close-up's middle.
constexpr double kCloseUpFromX = 402;

double Height(const double* v) { return v[0]; }
bool Fan(const double* v) { return v[1] != 0; }
Shape ShapeOf(const double* v) { return v[2] != 0 ? Shape::kParabola : Shape::kSphere; }
double CrossingPx(const double* v) { return Crossing(ShapeOf(v), Height(v), kRadius); }
double FocalPx(const double*) { return ParaxialFocus(kRadius); }
double LsaPx(const double* v) { return FocalPx(v) - CrossingPx(v); }

// The heights of the rays drawn: the one at h, or seven evenly spaced up to it.
int RayHeights(const double* v, double heights[7]) {
  const double h = Height(v);
  if (!Fan(v)) {
    heights[0] = h;
    return 1;
  }
  for (int k = 1; k <= 7; ++k) heights[k - 1] = h * k / 7;
  return 7;
}

const PageLine kExperimentText[] = {
    {"+ and - (or a drag) set the ray's height h; F shows a fan"},
    {"of 7 rays; P swaps sphere and parabola.  3 px = 1 cm."},
};

int RayPlace(double h) { return kAxisY - Round(h); }

const Control kControls[] = {
    {.name = "ray height",
     .up_keys = "+=",
     .down_keys = "-_",
     .up_label = "+  Higher",
     .down_label = "-  Lower",
     .min = 10,
     .max = 140,
     .start = 100,
     .up = {.offset = 10},
     .down = {.offset = -10},
     .place = RayPlace,
     .drag_zone = {kAxisY - 146, static_cast<int16_t>(kStartX) - 8, kAxisY - 4, 400},
     .vertical = true},
    {.name = "fan",
     .up_keys = "F",
     .down_keys = "",
     .up_label = "F  Fan",
     .down_label = nullptr,
     .min = 0,
     .max = 1,
     .start = 0,
     .up = {.offset = 1},
     .down = {},
     .wrap = true},
    {.name = "shape",
     .up_keys = "P",
     .down_keys = "",
     .up_label = "P  Shape",
     .down_label = nullptr,
     .min = 0,
     .max = 1,
     .start = 0,
     .up = {.offset = 1},
     .down = {},
     .wrap = true},
};

std::string ShapeSentence(const double* v) {
  return ShapeOf(v) == Shape::kSphere ? "sphere, R = 300 px" : "parabola, y~2 = 4fx";
}

std::string LsaInCm(const double* v) { return "LSA in cm: " + FixedField(LsaPx(v) / kPixelsPerCm, 0, 1); }

const Readout kReadouts[] = {
    {.name = "", .unit = "", .decimals = 0, .sentence = ShapeSentence},
    {"h", "px", 0, Height},
    {"crossing", "px", 1, CrossingPx},
    {"f", "px", 0, FocalPx},
    {"LSA", "px", 1, LsaPx},
    {.name = "", .unit = "", .decimals = 0, .sentence = LsaInCm},
};

// The axis's row in the close-up: low in it, as every ray comes from above.
constexpr int kCloseUpAxisY = kCloseUp.Bottom - 48;

// The close-up: the reflected rays near F, five times larger, where each
// crosses the axis, and the LSA as a thick line from F to the crossing of
// the ray at h.
Point CloseUpAt(Point p) {
  return {kCloseUp.Left + 1 + (p.x - kCloseUpFromX) * kZoom, kCloseUpAxisY + (p.y - kAxisY) * kZoom};
}

void DrawCloseUp(const double* v) {
  const HitBox inner = {static_cast<int16_t>(kCloseUp.Top + 1), static_cast<int16_t>(kCloseUp.Left + 1),
                        static_cast<int16_t>(kCloseUp.Bottom - 1), static_cast<int16_t>(kCloseUp.Right - 1)};
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(kCloseUp.Left, kCloseUp.Top, kCloseUp.Right, kCloseUp.Bottom);
  SmallAt(kCloseUp.Left, kCloseUp.Top - 14, "Close-up of F, 5 times larger");
  const int middle = kCloseUpAxisY;
  line(inner.Left, middle, inner.Right, middle);
  const Shape shape = ShapeOf(v);
  const Point f = CloseUpAt(At(kBench, ParaxialFocus(kRadius), 0));
  Tick(Round(f.x), middle);
  // Left of F and above the axis no reflected ray passes: they all cross at or past F.
  SmallAt(Round(f.x) - 12, middle - 12, "F");

  double heights[7];
  const int n = RayHeights(v, heights);
  for (int i = 0; i < n; ++i) {
    const double h = heights[i];
    const int colour = i == n - 1 ? kMarkedRayInk : kRayInk;
    setcolor(colour);
    setlinestyle(SOLID_LINE, 0, 1);
    const Point hit = CloseUpAt(At(kBench, Sag(shape, h, kRadius), h));
    const Point cross = CloseUpAt(At(kBench, Crossing(shape, h, kRadius), 0));
    LineInBox(hit, cross, inner);
    CrossingDot(cross, colour);
  }
  // The LSA: a thick line on the axis from F to where the ray at h crosses,
  // and a bracket below it, named.
  const Point cross = CloseUpAt(At(kBench, CrossingPx(v), 0));
  const int fx = Round(f.x), cx = Round(cross.x);
  setcolor(kMarkedRayInk);
  if (cx > fx) {
    setlinestyle(SOLID_LINE, 0, 3);
    line(fx, middle, cx, middle);
    setlinestyle(SOLID_LINE, 0, 1);
  }
  const int y = middle + 14;
  if (LsaPx(v) < 0.05) {
    SmallAt(fx - 16, y, "no LSA");
  } else {
    line(fx, y, cx, y);
    line(fx, y - 3, fx, y + 3);
    line(cx, y - 3, cx, y + 3);
    SmallAt((fx + cx) / 2 - 12, y + 8, "LSA");
  }
  setcolor(kInk);
}

void DrawScene(const double* v) {
  const Bench& b = kBench;
  const Shape shape = ShapeOf(v);
  setcolor(kInk);
  SmallAt(Round(kStartX) + 4, 98, "parallel light from far away");
  // The axis with C, F and the vertex.
  setlinestyle(SOLID_LINE, 0, 1);
  line(Round(kStartX) - 22, kAxisY, kVertexX, kAxisY);
  const Point c = At(b, kRadius, 0), f = At(b, ParaxialFocus(kRadius), 0);
  Tick(Round(c.x), kAxisY);
  SmallAt(Round(c.x) - 3, kAxisY + 7, "C");
  Tick(Round(f.x), kAxisY);
  SmallAt(Round(f.x) - 12, kAxisY + 7, "F");
  SmallAt(kVertexX + 12, kAxisY - 4, "V");

  // The rays, the one at h last and in its own colour, and where each crosses.
  double heights[7];
  const int n = RayHeights(v, heights);
  for (int i = 0; i < n; ++i) {
    const double h = heights[i];
    const int colour = i == n - 1 ? kMarkedRayInk : kRayInk;
    setcolor(colour);
    // Chevrons on the reflected rays of a fan would crowd together: the marked ray's
    // only; on the rays coming in, while they stand far enough apart.
    const bool marked = i == n - 1;
    AxialRay(b, shape, kRadius, h, kStartX, marked || Height(v) / 7 >= 8 ? 0.4 : 0, marked ? 0.5 : 0);
    CrossingDot(At(b, Crossing(shape, h, kRadius), 0), colour);
  }
  // Where the ray at h starts: the handle to drag.
  setcolor(kMarkedRayInk);
  setfillstyle(SOLID_FILL, kMarkedRayInk);
  fillellipse(Round(kStartX), kAxisY - Round(Height(v)), 3, 3);

  Mirror(b, shape, kRadius, -kMirrorHalf, kMirrorHalf);
  setcolor(kInk);
  SmallAt(kVertexX + 6, 134, shape == Shape::kSphere ? "sphere" : "parabola");
  // What the marks mean, below the axis, where no ray goes.
  const char* const legend[] = {"green: the ray at height h", "dots: where each ray crosses",
                                "F: the focus of rays near", "   the axis",
                                "crossing and f: measured", "   from the vertex V"};
  int y = 306;
  for (const char* line_text : legend) {
    SmallAt(Round(kStartX), y, line_text);
    y += 14;
  }
  DrawCloseUp(v);
}

std::string Describe(const double* v) {
  const bool sphere = ShapeOf(v) == Shape::kSphere;
  std::string s = std::string("A concave ") + (sphere ? "spherical mirror of radius 300 px" : "parabolic mirror") +
                  ", focal length 150 px; " +
                  (Fan(v) ? "a fan of seven rays parallel to the axis, up to " : "a ray parallel to the axis ") +
                  FixedField(Height(v), 0, 0) + " px from it; the ray at that height reflects across the axis " +
                  FixedField(CrossingPx(v), 0, 1) + " px from the mirror, ";
  s += LsaPx(v) < 0.05 ? "right at F." : FixedField(LsaPx(v), 0, 1) + " px short of F.";
  return s + " A close-up shows the crossing points near F five times larger.";
}

const Experiment kExperiment = {
    .id = "ray/aberrations/spherical",
    .title = kHeading,
    .text = kExperimentText,
    .text_count = 2,
    .controls = kControls,
    .control_count = 3,
    .readouts = kReadouts,
    .readout_count = 6,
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

const QuizSpec kShapeQuiz = {
    "Which concave mirror sends every ray parallel to its",
    "axis through one and the same focus?",
    {"a parabola", "a sphere", "a sphere of radius 2f", "a sphere with a smaller opening", "an ellipse"},
    1,
    "A parabola: on a sphere the outer rays cross short of F.",
};

void QuizQuestionPage() { QuizPage(kShapeQuiz); }

const Page kPages[] = {
    {IdeaPage},
    {CuresPage},
    {HubblePage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void SphericalTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/aberrations/spherical",
                                                         .run = SphericalTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
