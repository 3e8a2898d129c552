// The lens maker's equation: the thin-lens equation with its signs and a
// ray diagram to scale; the focal length from the glass and the radii of
// the two faces, with their centres of curvature drawn; the same lens under
// water; two lenses one after the other; a lens shop where the student
// shapes both faces and picks the glass; and a quiz.
#include <algorithm>
#include <cmath>
#include <string>

#include "lessons/ray/lenses/kinds_model.h"
#include "lessons/ray/lenses/lens_maker_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using lens_maker::kInfinite;

constexpr const char* kHeading = "Lens  Maker's  Equation";

// Colours of the pictures (palette entries: 0 is white, 15 black).
constexpr int kGlassEdge = 1;     // dark blue outlines
constexpr int kGlassFill = 11;    // light cyan glass
constexpr int kRayColour = 4;     // red rays
constexpr int kAxisColour = 8;    // grey axes and guides
constexpr int kLabelColour = 15;  // black labels
constexpr int kObjectColour = 2;  // green objects
constexpr int kImageColour = 5;   // magenta images

// Benches are drawn at 4 pixels to the centimetre.
constexpr double kPixelsPerCm = 4;

int Px(double v) { return static_cast<int>(std::lround(v)); }

std::string Fixed(double v, int decimals) { return FixedField(v, 0, decimals); }

// A signed number: "+20.0", "-20.0", "0.0".
std::string Signed(double v, int decimals) {
  const std::string s = Fixed(v, decimals);
  return (v > 0 && s.find_first_not_of("0.") != std::string::npos) ? "+" + s : s;
}

// A label in the small bitmap font, its top-left corner at (x, y).
void Label(int x, int y, const std::string& s) {
  setcolor(kLabelColour);
  moveto(x, y);
  OutSmall(s.c_str());
}

void CentredLabel(int x, int y, const std::string& s) { Label(x - 4 * static_cast<int>(s.size()), y, s); }

// A label in the body font, with markup.
void MarkupLabel(int x, int y, const char* s) {
  setcolor(kLabelColour);
  moveto(x, y);
  OutMarkup(s);
}

// A lens whose faces have radii r1 and r2 in pixels (signed: positive with
// the centre of curvature to the right; infinite for a flat face), `half`
// pixels high each way from the axis at y, its first vertex at `vertex`.
// Returns the outline it drew.
lens_kinds::Outline DrawLensAt(double vertex, int y, double r1, double r2, int half) {
  const lens_kinds::Outline o = lens_kinds::LensOutline(r1, r2, half, 4);
  setcolor(kGlassEdge);
  setlinestyle(SOLID_LINE, 0, 1);
  int last_x = Px(vertex + lens_kinds::Sag(r1, -half)), last_y = y - half;
  for (int h = -half + 2; h <= half; h += 2) {
    const int x = Px(vertex + lens_kinds::Sag(r1, h));
    line(last_x, last_y, x, y + h);
    last_x = x;
    last_y = y + h;
  }
  for (int h = half; h >= -half; h -= 2) {
    const int x = Px(vertex + o.thickness + lens_kinds::Sag(r2, h));
    line(last_x, last_y, x, y + h);
    last_x = x;
    last_y = y + h;
  }
  line(last_x, last_y, Px(vertex + lens_kinds::Sag(r1, -half)), y - half);
  setfillstyle(SOLID_FILL, kGlassFill);
  floodfill(Px(vertex + o.thickness / 2), y, kGlassEdge);
  return o;
}

// The first vertex of that lens when it is centred on x.
double VertexFor(int x, double r1, double r2, int half) {
  return lens_kinds::FirstVertexFor(lens_kinds::LensOutline(r1, r2, half, 4), x);
}

void DrawLens(int x, int y, double r1, double r2, int half) { DrawLensAt(VertexFor(x, r1, r2, half), y, r1, r2, half); }

// An open arrowhead at (x, y) pointing along (dx, dy).
void ArrowHead(double x, double y, double dx, double dy) {
  const double length = std::hypot(dx, dy);
  const double ux = dx / length, uy = dy / length;
  setlinestyle(SOLID_LINE, 0, 1);
  line(Px(x), Px(y), Px(x - 7 * ux - 4 * uy), Px(y - 7 * uy + 4 * ux));
  line(Px(x), Px(y), Px(x - 7 * ux + 4 * uy), Px(y - 7 * uy - 4 * ux));
}

void Axis(int x0, int x1, int y) {
  setcolor(kAxisColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(x0, y, x1, y);
}

// A point on the axis: a dot and its name, centred `below` pixels under it
// or, with `right`, that far to the right of the dot.
void AxisPoint(int x, int y, const char* name, int below = 8, int right = 0) {
  setcolor(kLabelColour);
  setfillstyle(SOLID_FILL, kLabelColour);
  fillellipse(x, y, 2, 2);
  const int left = right != 0 ? x + right : x - 4 * static_cast<int>(std::string(name).size()) / 2;
  Label(left, y + below, name);
}

// An object (up, green) or image (down when negative, magenta) arrow from
// the axis at x, `height` pixels tall (positive up).
void Arrow(int x, int y, int height, int colour) {
  setcolor(colour);
  if (height >= 0) {
    ArrowUp(x, y, height);
  } else {
    ArrowDown(x, y, -height);
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

// A dimension line from x0 to x1 at y with end ticks and its name under it.
void Dimension(int x0, int x1, int y, const char* name) {
  setcolor(kAxisColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(x0, y, x1, y);
  line(x0, y - 4, x0, y + 4);
  line(x1, y - 4, x1, y + 4);
  const int w = MarkupWidth(name);
  MarkupLabel((x0 + x1 - w) / 2, y + 4, name);
}

// "Drawn to scale" and a bar 10 cm long, from (x, y).
void ScaleBar(int x, int y, double pixels_per_cm = kPixelsPerCm) {
  Label(x, y, "Drawn to scale:");
  const int left = x + 8 * 16, right = left + Px(10 * pixels_per_cm);
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(left, y + 4, right, y + 4);
  line(left, y, left, y + 8);
  line(right, y, right, y + 8);
  Label(right + 8, y, "10 cm");
}

// Parallel rays at `heights` from x0 to a thin lens at lens_x, then toward
// a focus `focal` pixels beyond it, out to x1.
void ParallelRays(int x0, int lens_x, int x1, int y, double focal, const int* heights, int count) {
  for (int i = 0; i < count; ++i) {
    const int h = heights[i];
    setcolor(kRayColour);
    setlinestyle(SOLID_LINE, 0, 1);
    line(x0, y + h, lens_x, y + h);
    ArrowHead((x0 + lens_x) / 2.0 + 4, y + h, 1, 0);
    line(lens_x, y + h, x1, Px(y + h - h * (x1 - lens_x) / focal));
  }
}

// ---- page 1: the thin-lens equation ----

void DrawRayDiagram() {
  const int y = 340, lens = 260;
  const double f = 20 * kPixelsPerCm, d_o = 50 * kPixelsPerCm;
  const double d_i = lens_maker::ImageDistance(f, d_o);
  const double h_o = 10 * kPixelsPerCm;
  const double h_i = h_o * lens_maker::Magnification(d_o, d_i);
  const int ox = Px(lens - d_o), ix = Px(lens + d_i);
  const double top = y - h_o, image_top = y - h_i;
  const int right = 470;
  Axis(30, 630, y);
  DrawLens(lens, y, 110, -110, 56);
  setcolor(kRayColour);
  setlinestyle(SOLID_LINE, 0, 1);
  // Parallel to the axis, then through F'.
  line(ox, Px(top), lens, Px(top));
  line(lens, Px(top), right, Px(top + (y - top) * (right - lens) / f));
  // Straight through the middle.
  line(ox, Px(top), right, Px(top + (y - top) * (right - ox) / (lens - ox)));
  // Through F, then parallel.
  line(ox, Px(top), lens, Px(image_top));
  line(lens, Px(image_top), right, Px(image_top));
  Arrow(ox, y, Px(h_o), kObjectColour);
  Arrow(ix, y, Px(h_i), kImageColour);
  AxisPoint(Px(lens - f), y, "F");
  // Above the axis and to the right, clear of the two rays crossing there.
  AxisPoint(Px(lens + f), y, "F'", -14, 4);
  Label(ox - 24, Px(top) - 14, "object");
  Label(ix - 44, Px(image_top) + 12, "image");
  Dimension(ox, lens, 410, "d|o = 50 cm");
  Dimension(lens, ix, 410, "d|i = 33.3 cm");
  Label(484, 290, "A real image:");
  Label(484, 304, "di > 0 and M < 0,");
  Label(484, 318, "upside down and");
  Label(484, 332, "smaller.");
  ScaleBar(416, 436);
}

const PageLine kThinLensText[] = {
    {"A thin lens of focal length f makes an image of an object"},
    {"at distance d|o in front of it, at the distance d|i behind it:", Advance::kWide},
    {"1/d|o + 1/d|i = 1/f          M = -d|i / d|o", Advance::kWide, 90},
    {"Signs: f > 0 for a converging lens, f < 0 for a diverging"},
    {"one.  d|i > 0 is a real image beyond the lens; d|i < 0 a"},
    {"virtual one on the object's side.  M < 0: upside down.", Advance::kWide},
    {"Example:  f = 20 cm,  d|o = 50 cm.", Advance::kLine},
    {"1/d|i = 1/20 - 1/50 = 3/100,   d|i = 33.3 cm,", Advance::kLine, 40},
    {"M = -33.3 / 50 = -0.67.", Advance::kLine, 40},
};

void ThinLensPage() {
  PageTitle(kHeading);
  PageText(kThinLensText);
  DrawRayDiagram();
  DescribePicture(0, 280, 639, 450,
                  "An object 50 cm before a converging lens of focal length 20 cm; three rays from its "
                  "tip meet again 33.3 cm behind the lens, at the tip of an image upside down and 0.67 "
                  "times as tall.");
}

// ---- page 2: the lens maker's equation ----

// Every third degree of a circle's arc from a0 to a1 (degrees, counter-
// clockwise from the right, y up), as dots.
void DottedArc(int cx, int cy, int radius, int a0, int a1) {
  for (int a = a0; a <= a1; a += 3) {
    const double t = a * 3.14159265358979323846 / 180;
    putpixel(Px(cx + radius * std::cos(t)), Px(cy - radius * std::sin(t)), kAxisColour);
  }
}

// The centre of a face's curvature: a dot on the axis, a dotted arc of the
// whole sphere about it and a dashed radius out to the rim at (rx, ry).
void CurvatureCentre(int cx, int y, int radius, int rx, int ry, int a0, int a1) {
  DottedArc(cx, y, radius, a0, a1);
  setcolor(kAxisColour);
  setlinestyle(DASHED_LINE, 0, 1);
  line(cx, y, rx, ry);
  setlinestyle(SOLID_LINE, 0, 1);
  setfillstyle(SOLID_FILL, kLabelColour);
  setcolor(kLabelColour);
  fillellipse(cx, y, 2, 2);
}

void DrawCentres() {
  const int y = 350, half = 56;
  // Biconvex, R 20 cm drawn at 5 pixels to the centimetre.
  const double r = 100;
  Axis(20, 300, y);
  const double v1 = VertexFor(170, r, -r, half);
  const lens_kinds::Outline o = DrawLensAt(v1, y, r, -r, half);
  const int c1 = Px(v1 + r), c2 = Px(v1 + o.thickness - r);
  const int rim1 = Px(v1 + lens_kinds::Sag(r, half));
  const int rim2 = Px(v1 + o.thickness + lens_kinds::Sag(-r, half));
  CurvatureCentre(c1, y, Px(r), rim1, y - half, 128, 232);
  CurvatureCentre(c2, y, Px(r), rim2, y + half, -52, 52);
  MarkupLabel(c1 - 8, y + 6, "C|1");
  MarkupLabel(c2 - 8, y - 28, "C|2");
  MarkupLabel(c1 - 30, y - 78, "R|1 = +20 cm");
  MarkupLabel(c2 - 80, y + 62, "R|2 = -20 cm");

  // Plano-convex, R 30 cm, its curved face first.
  const double rp = 150;
  Axis(330, 630, y);
  const double vp = VertexFor(420, rp, kInfinite, half);
  DrawLensAt(vp, y, rp, kInfinite, half);
  const int cp = Px(vp + rp);
  CurvatureCentre(cp, y, Px(rp), Px(vp + lens_kinds::Sag(rp, half)), y - half, 152, 208);
  MarkupLabel(cp - 8, y + 6, "C|1");
  MarkupLabel(470, y - 78, "R|1 = +30 cm");
  MarkupLabel(360, y + 62, "flat: 1/R|2 = 0");

  // The way the light goes.
  setcolor(kRayColour);
  ArrowRight(24, 262, 60);
  setlinestyle(SOLID_LINE, 0, 1);
  Label(96, 258, "light");
}

const PageLine kMakerText[] = {
    {"The glass and the curves of its two faces set f:", Advance::kWide},
    {"1/f = (n - 1)(1/R|1 - 1/R|2)", Advance::kWide, 170},
    {"Light goes left to right.  A face's radius R counts positive"},
    {"when its centre of curvature C lies on the outgoing side,"},
    {"negative on the incoming side.  A flat face has 1/R = 0.", Advance::kWide},
    {"Biconvex, n = 1.50, R|1 = +20 cm, R|2 = -20 cm:"},
    {"1/f = 0.50 (1/20 + 1/20) = 1/20,   f = 20 cm.", Advance::kLine, 40},
    {"Plano-convex, n = 1.50, R|1 = +30 cm, the second face flat:"},
    {"1/f = 0.50 (1/30 - 0) = 1/60,   f = 60 cm.", Advance::kLine, 40},
};

void MakerPage() {
  PageTitle(kHeading);
  PageText(kMakerText);
  DrawCentres();
  DescribePicture(0, 255, 639, 440,
                  "Left, a biconvex lens: its first face's centre of curvature C1 lies to the right, 20 "
                  "cm away, so R1 = +20 cm; its second face's C2 lies to the left, R2 = -20 cm. Right, a "
                  "plano-convex lens, R1 = +30 cm and a flat second face.");
}

// ---- page 3: under water ----

void DrawInWater() {
  const int lens = 80;
  const int heights[] = {-30, -15, 15, 30};
  const double f_air = lens_maker::FocalLength(1.5, 20, -20) * kPixelsPerCm;
  const double f_water = lens_maker::FocalLength(1.5, 20, -20, lens_maker::kWaterIndex) * kPixelsPerCm;

  const int air_y = 296, water_y = 392;
  setfillpattern(FillPatterns[2], 9);
  bar(0, 348, 639, 440);
  Axis(10, 630, air_y);
  Axis(10, 630, water_y);
  DrawLens(lens, air_y, 110, -110, 40);
  DrawLens(lens, water_y, 110, -110, 40);
  // Each ray ends where it is as far from the axis as it came in.
  ParallelRays(10, lens, std::min(630, Px(lens + 2 * f_air)), air_y, f_air, heights, 4);
  ParallelRays(10, lens, std::min(630, Px(lens + 2 * f_water)), water_y, f_water, heights, 4);
  AxisPoint(Px(lens + f_air), air_y, "F'");
  AxisPoint(Px(lens + f_water), water_y, "F'");
  Label(300, 262, "in air:  f = 20 cm");
  Label(300, 360, "in water:  f = 79.8 cm");
  ScaleBar(300, 276);
}

const PageLine kWaterText[] = {
    {"The lens maker's equation is for a lens in air.  In water,"},
    {"what counts is how much the glass's index differs from the"},
    {"water's: n becomes n|g|l|a|s|s / n|w|a|t|e|r.", Advance::kWide},
    {"Example:  the 20 cm lens (n = 1.50) under water (1.333):"},
    {"n = 1.50 / 1.333 = 1.1253", Advance::kLine, 40},
    {"1/f = (1.1253 - 1)(1/20 + 1/20) = 0.01253,   f = 79.8 cm.", Advance::kWide, 24},
    {"It bends light four times less.  The front of your eye"},
    {"loses most of its power under water in the same way:"},
    {"goggles help by keeping air in front of the eye."},
};

void WaterPage() {
  PageTitle(kHeading);
  PageText(kWaterText);
  DrawInWater();
  DescribePicture(0, 255, 639, 440,
                  "The same glass lens twice: in air it brings parallel rays to a focus 20 cm behind it; "
                  "under water, 79.8 cm behind it.");
}

// ---- page 4: two lenses ----

void DrawTwoLenses() {
  // Drawn at 6 pixels to the centimetre; lens 1 at x = 150.
  constexpr double k = 6;
  const int y = 310, l1 = 150;
  const lens_maker::TwoLensImage t = lens_maker::TwoLenses(10, 15, 40, 15);
  const double object_x = l1 - 15 * k, l2 = l1 + 40 * k;
  const double image1_x = l1 + t.first_image * k;
  const double final_x = l2 - t.second_image * -k;
  const double h0 = 3 * k, h1 = h0 * t.first_m, h2 = h0 * t.m;
  Axis(30, 630, y);
  DrawLens(l1, y, 90, -90, 30);
  DrawLens(Px(l2), y, 130, -130, 64);

  // Two rays from the object's tip: parallel to the axis, and through the
  // middle of lens 1. Both meet at the first image's tip, go on to lens 2
  // and leave it as if they came from the final image's tip.
  const double tip_y = y - h0;
  const double image1_y = y - h1, final_y = y - h2;
  const double at_lens1[] = {tip_y, static_cast<double>(y)};
  for (double a : at_lens1) {
    setcolor(kRayColour);
    setlinestyle(SOLID_LINE, 0, 1);
    line(Px(object_x), Px(tip_y), l1, Px(a));
    const double slope = (image1_y - a) / (image1_x - l1);
    const double at_lens2 = a + slope * (l2 - l1);
    line(l1, Px(a), Px(l2), Px(at_lens2));
    const double out = (at_lens2 - final_y) / (l2 - final_x);
    line(Px(l2), Px(at_lens2), 630, Px(at_lens2 + out * (630 - l2)));
    setlinestyle(DASHED_LINE, 0, 1);
    line(Px(l2), Px(at_lens2), Px(final_x), Px(final_y));
    setlinestyle(SOLID_LINE, 0, 1);
  }
  Arrow(Px(object_x), y, Px(h0), kObjectColour);
  Arrow(Px(image1_x), y, Px(h1), kImageColour);
  Arrow(Px(final_x), y, Px(h2), kImageColour);
  Label(Px(object_x) - 24, Px(tip_y) - 14, "object");
  Label(Px(image1_x) - 68, Px(image1_y) + 4, "image 1");
  Label(Px(final_x) - 96, Px(final_y) - 4, "final image");
  CentredLabel(l1, y - 58, "lens 1");
  CentredLabel(l1, y - 46, "f = 10 cm");
  Label(Px(l2) + 14, y - 62, "lens 2");
  Label(Px(l2) + 14, y - 50, "f = 15 cm");
  ScaleBar(400, 436, k);
}

const PageLine kTwoLensText[] = {
    {"With two lenses, the image made by the first is the object"},
    {"of the second.  Example: f|1 = 10 cm and f|2 = 15 cm, 40 cm"},
    {"apart, the object 15 cm before lens 1.", Advance::kWide},
    {"Lens 1:  1/d|i = 1/10 - 1/15 = 1/30, d|i = 30 cm, M|1 = -2"},
    {"Its image is 40 - 30 = 10 cm before lens 2, so d|o = 10 cm."},
    {"Lens 2:  1/d|i = 1/15 - 1/10 = -1/30, d|i = -30 cm, M|2 = +3", Advance::kWide},
    {"The magnifications multiply:  M = (-2)(+3) = -6.  The final"},
    {"image is virtual, 30 cm before lens 2, upside down and"},
    {"6 times as tall as the object."},
};

void TwoLensPage() {
  PageTitle(kHeading);
  PageText(kTwoLensText);
  DrawTwoLenses();
  DescribePicture(0, 250, 639, 440,
                  "Two converging lenses 40 cm apart. Rays from an object 15 cm before the first meet at "
                  "an image 30 cm beyond it, then leave the second lens spreading, as if from a final "
                  "image 30 cm before it, upside down and 6 times as tall.");
}

// ---- the lens shop ----

// The shop's bench: the lens's middle, the axis, the scene's edges. The
// lens is drawn at 8 pixels to the centimetre, twice the bench's scale.
constexpr int kShopLensX = 200, kShopAxisY = 236, kShopHalf = 60;
constexpr int kShopLeft = 0, kShopRight = 404, kShopTop = 74, kShopBottom = 440;
// The rays keep clear of the text above, the readouts to the right and the
// notes at the foot of the scene.
constexpr int kShopRaysTop = 82, kShopRaysRight = 396, kShopRaysBottom = 318;
constexpr double kLensPixelsPerCm = 8;
constexpr int kShopRays[] = {-48, -32, -16, 16, 32, 48};

int Bulge(double v) { return static_cast<int>(std::lround(v)); }
double R1(const double* v) { return lens_maker::FirstRadius(Bulge(v[0])); }
double R2(const double* v) { return lens_maker::SecondRadius(Bulge(v[1])); }
double Index(const double* v) { return v[2] / 100; }
double Focal(const double* v) { return lens_maker::FocalLength(Index(v), R1(v), R2(v)); }

// The segment from (x0, y0) to (x1, y1), cut to the rays' box (Liang and
// Barsky).
void ClippedLine(double x0, double y0, double x1, double y1) {
  double t0 = 0, t1 = 1;
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {x0 - kShopLeft, kShopRaysRight - x0, y0 - kShopRaysTop, kShopRaysBottom - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, r);
    } else {
      t1 = std::min(t1, r);
    }
  }
  if (t0 > t1) return;
  line(Px(x0 + t0 * dx), Px(y0 + t0 * dy), Px(x0 + t1 * dx), Px(y0 + t1 * dy));
}

const char* ShapeName(lens_kinds::Shape s) {
  switch (s) {
    case lens_kinds::Shape::kBiconvex: return "biconvex";
    case lens_kinds::Shape::kPlanoConvex: return "plano-convex";
    case lens_kinds::Shape::kPositiveMeniscus: return "positive meniscus";
    case lens_kinds::Shape::kBiconcave: return "biconcave";
    case lens_kinds::Shape::kPlanoConcave: return "plano-concave";
    case lens_kinds::Shape::kNegativeMeniscus: return "negative meniscus";
    case lens_kinds::Shape::kFlatPlate: return "flat plate";
    case lens_kinds::Shape::kEvenMeniscus: return "even meniscus";
  }
  return "";
}

lens_kinds::Shape ShapeOf(const double* v) { return lens_kinds::ShapeOf(R1(v), R2(v)); }

void DrawShop(const double* v) {
  const double f = Focal(v);
  const bool focus = !std::isinf(f);
  const double fx = kShopLensX + f * kPixelsPerCm;  // F', where the rays meet or seem to come from
  const int y = kShopAxisY;

  setcolor(kAxisColour);
  line(kShopLeft, y, kShopRaysRight, y);
  const double r1 = R1(v) * kLensPixelsPerCm, r2 = R2(v) * kLensPixelsPerCm;
  const double vertex = VertexFor(kShopLensX, r1, r2, kShopHalf);
  const lens_kinds::Outline o = DrawLensAt(vertex, y, r1, r2, kShopHalf);

  for (int h : kShopRays) {
    setcolor(kRayColour);
    setlinestyle(SOLID_LINE, 0, 1);
    line(kShopLeft, y + h, kShopLensX, y + h);
    ArrowHead(kShopLensX / 2.0 + 4, y + h, 1, 0);
    if (!focus) {
      line(kShopLensX, y + h, kShopRaysRight, y + h);
      continue;
    }
    // Along the line through the lens at height h and F', far enough to
    // leave the scene.
    const double run = 2 * (kShopRight - kShopLeft);
    const double slope = -h / (fx - kShopLensX);
    ClippedLine(kShopLensX, y + h, kShopLensX + run, y + h + slope * run);
    if (f < 0) {
      setlinestyle(DASHED_LINE, 0, 1);
      ClippedLine(kShopLensX, y + h, fx, y);
      setlinestyle(SOLID_LINE, 0, 1);
    }
  }

  // The focal points, F' where the light meets (or seems to spread from)
  // and F as far on the other side, when they are on the bench.
  if (focus) {
    const double other = 2 * kShopLensX - fx;
    const struct {
      double x;
      const char* name;
    } points[] = {{fx, "F'"}, {other, "F"}};
    for (const auto& p : points) {
      if (p.x < kShopLeft + 8 || p.x > kShopRaysRight - 8) continue;
      // A focus inside the drawn glass is named below the lens.
      const bool in_glass = p.x > vertex + o.left - 8 && p.x < vertex + o.right + 8;
      AxisPoint(Px(p.x), y, p.name, in_glass ? kShopHalf + 6 : 8);
    }
    if (fx > kShopRaysRight - 8) Label(kShopRaysRight - 8 * 13, y + 70, "F' further on");
    if (fx < kShopLeft + 8) Label(kShopLeft + 4, y + 70, "F' further back");
  }

  const char* what = !focus ? "No focus: the light goes on parallel."
                     : f > 0 ? "Converging: the light meets at F'."
                             : "Diverging: it spreads as if from F'.";
  Label(8, 330, what);
  Label(8, 346, "Bulging out on either face makes the lens");
  Label(8, 358, "more converging: R1 > 0 or R2 < 0.");
  Label(8, 398, "The bench is to scale; the lens is drawn");
  Label(8, 410, "twice as big.");
  ScaleBar(8, 426);
}

std::string RadiusLine(const char* name, double r) {
  if (std::isinf(r)) return std::string(name) + " = flat";
  return std::string(name) + " = " + Signed(r, 1) + " cm";
}
std::string R1Readout(const double* v) { return RadiusLine("R|1", R1(v)); }
std::string R2Readout(const double* v) { return RadiusLine("R|2", R2(v)); }
std::string FocalReadout(const double* v) {
  const double f = Focal(v);
  if (std::isinf(f)) return "1/f = 0: no focus";
  return "f = " + Signed(f, 1) + " cm";
}
std::string PowerReadout(const double* v) { return "P = " + Signed(lens_maker::Power(Focal(v)), 2) + " D"; }
std::string ShapeReadout(const double* v) { return ShapeName(ShapeOf(v)); }

const Readout kShopReadouts[] = {
    {.name = "", .unit = "", .decimals = 0, .sentence = R1Readout},
    {.name = "", .unit = "", .decimals = 0, .sentence = R2Readout},
    {"n", "", 2, Index},
    {.name = "", .unit = "", .decimals = 0, .sentence = FocalReadout},
    {.name = "", .unit = "", .decimals = 0, .sentence = PowerReadout},
    {.name = "", .unit = "", .decimals = 0, .sentence = ShapeReadout},
};

const Control kShopControls[] = {
    {.name = "left face (R1)",
     .up_keys = "A",
     .down_keys = "Z",
     .up_label = "A  Left face out",
     .down_label = "Z  Left face in",
     .min = -lens_maker::kMostCurved,
     .max = lens_maker::kMostCurved,
     .start = 6,
     .up = {.offset = 1, .whole = true},
     .down = {.offset = -1, .whole = true}},
    {.name = "right face (R2)",
     .up_keys = "S",
     .down_keys = "X",
     .up_label = "S  Right face out",
     .down_label = "X  Right face in",
     .min = -lens_maker::kMostCurved,
     .max = lens_maker::kMostCurved,
     .start = 6,
     .up = {.offset = 1, .whole = true},
     .down = {.offset = -1, .whole = true}},
    {.name = "index of refraction (hundredths)",
     .up_keys = "+=",
     .down_keys = "-_",
     .up_label = "+  n bigger",
     .down_label = "-  n smaller",
     .min = 130,
     .max = 200,
     .start = 150,
     .up = {.offset = 5, .whole = true},
     .down = {.offset = -5, .whole = true}},
};

const PageLine kShopText[] = {
    {"A, Z shape the left face, S, X the right; + and - the glass."},
    {"A thin-lens model: each ray bends once, in the lens's middle."},
};

std::string DescribeShop(const double* v) {
  const double f = Focal(v);
  const std::string shape = ShapeName(ShapeOf(v));
  const bool vowel = shape.find_first_of("aeiou") == 0;
  std::string s = std::string(vowel ? "An " : "A ") + shape + " lens, " + RadiusLine("R1", R1(v)) + ", " +
                  RadiusLine("R2", R2(v)) + ", n = " + Fixed(Index(v), 2) + ": ";
  if (std::isinf(f)) return s + "parallel rays go on parallel, no focus.";
  if (f > 0) return s + "parallel rays meet at its focus " + Fixed(f, 1) + " cm behind it.";
  return s + "parallel rays spread as if from a focus " + Fixed(-f, 1) + " cm before it.";
}

const Experiment kShop = {
    .id = "ray/lenses/lens_maker",
    .title = "Lens  Shop",
    .text = kShopText,
    .text_count = 2,
    .controls = kShopControls,
    .control_count = 3,
    .readouts = kShopReadouts,
    .readout_count = 6,
    .draw = DrawShop,
    .describe = DescribeShop,
    .scene = {kShopTop, kShopLeft, kShopBottom, kShopRight},
    .readout_x = 412,
    .readout_y = 80,
    .readout_width = 224,
    .buttons = ButtonPlace::kColumn,
    .column_left = 412,
    .column_top = 232,
    .column_width = 224,
};

void ShopPage() {
  RunExperiment(kShop);
  CmdKey = CmdAhead;
}

// ---- the quiz ----

const QuizSpec kQuiz = {
    "A plano-convex lens of glass with n = 1.5 has one face",
    "of radius 30 cm and one flat face.  What is its f?",
    {"60 cm", "30 cm", "15 cm", "45 cm", "-60 cm"},
    1,
    "1/f = (1.5 - 1)(1/30 - 0) = 0.5 / 30 = 1/60:  f = 60 cm.",
};

void QuizQuestionPage() { QuizPage(kQuiz); }

const Page kPages[] = {
    {ThinLensPage},
    {MakerPage},
    {WaterPage},
    {TwoLensPage},
    {ShopPage, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void LensMakerTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/lenses/lens_maker",
                                                         .run = LensMakerTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kShopRegistered = RegisterExperiment(kShop);

}  // namespace
