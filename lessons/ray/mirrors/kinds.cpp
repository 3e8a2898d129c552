// Kinds of mirrors: plane, concave and convex mirrors side by side with
// their focal lengths, the sphere against the parabola, the images a plane
// and a convex mirror make, and one quiz question on a convex mirror.
#include <algorithm>
#include <cmath>
#include <string>

#include "lessons/ray/mirrors/kinds_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using mirror_kinds::ConcaveFocalLength;
using mirror_kinds::ConvexFocalLength;
using mirror_kinds::ImageDistance;
using mirror_kinds::Magnification;
using mirror_kinds::ParabolaDepth;
using mirror_kinds::PlaneImageDistance;
using mirror_kinds::SphereAxisCrossing;
using mirror_kinds::SphereDepth;

constexpr double kPi = 3.14159265358979323846;

// Palette entries of the pictures (entry 15 shows black, 0 white).
constexpr int kInk = 15;         // axis, marks and labels
constexpr int kMirrorInk = 1;    // a mirror's face
constexpr int kBackInk = 8;      // the hatching on a mirror's back
constexpr int kRayInk = 4;       // rays and their dashed extensions
constexpr int kMarkedRayInk = 2; // the one ray the text talks about
constexpr int kObjectInk = 5;    // objects and their images

int Px(double v) { return static_cast<int>(std::lround(v)); }

void Segment(double x1, double y1, double x2, double y2) { line(Px(x1), Px(y1), Px(x2), Px(y2)); }

// ---- drawing helpers ----

// A chevron the fraction `at` of the way along the segment, pointing from
// its first end to its second.
void DirectionMark(double x1, double y1, double x2, double y2, double at) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (len < 12) return;
  const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  const double tx = x1 + at * (x2 - x1) + 3 * ux, ty = y1 + at * (y2 - y1) + 3 * uy;
  const double bx = tx - 6 * ux, by = ty - 6 * uy;
  Segment(tx, ty, bx - 4 * uy, by + 4 * ux);
  Segment(tx, ty, bx + 4 * uy, by - 4 * ux);
}

// A ray: a solid line, with a chevron the fraction `mark_at` of the way
// along showing which way the light goes (none for 0).
void Ray(double x1, double y1, double x2, double y2, double mark_at = 0.5) {
  setlinestyle(SOLID_LINE, 0, 1);
  Segment(x1, y1, x2, y2);
  if (mark_at > 0) DirectionMark(x1, y1, x2, y2, mark_at);
}

// Where a reflected ray only seems to come from: a dashed line.
void Extension(double x1, double y1, double x2, double y2) {
  setlinestyle(DASHED_LINE, 0, 1);
  Segment(x1, y1, x2, y2);
  setlinestyle(SOLID_LINE, 0, 1);
}

// The ray from (x, y) along (dx, dy) until it leaves the box (left, top,
// right, bottom); returns where it ends in ex, ey.
void RayInBox(double x, double y, double dx, double dy, int left, int top, int right, int bottom,
              double& ex, double& ey) {
  double t = 1e9;
  if (dx < 0) t = std::min(t, (left - x) / dx);
  if (dx > 0) t = std::min(t, (right - x) / dx);
  if (dy < 0) t = std::min(t, (top - y) / dy);
  if (dy > 0) t = std::min(t, (bottom - y) / dy);
  ex = x + t * dx;
  ey = y + t * dy;
}

// Half the angle a mirror of radius `r` spans, in whole degrees, for a face
// about `half` pixels above and below the axis; sets `half` to the exact height.
int HalfAngle(double r, double& half) {
  const int a = Px(std::asin(half / r) * 180 / kPi);
  half = r * std::sin(a * kPi / 180);
  return a;
}

// Short strokes along the back of a mirror face: the silvered side.
// `face_x(k)` is the x of the face at height k above the axis.
template <typename FaceX>
void HatchBack(int y, double half, FaceX face_x) {
  setcolor(kBackInk);
  setlinestyle(SOLID_LINE, 0, 1);
  for (double k = -half + 6; k <= half; k += 10) {
    const double x = face_x(k);
    Segment(x + 3, y - k, x + 9, y - k - 6);
  }
}

// A concave mirror facing left: an arc of radius `r` about C, vertex at
// (vx, y), about `half` pixels above and below the axis.
void ConcaveMirror(int vx, int y, double r, double half) {
  const int a = HalfAngle(r, half);
  setcolor(kMirrorInk);
  setlinestyle(SOLID_LINE, 0, 3);
  arc(Px(vx - r), y, 360 - a, a, Px(r));
  HatchBack(y, half, [&](double k) { return vx - SphereDepth(k, r); });
}

// A convex mirror facing left: an arc bulging toward the light, about C behind it.
void ConvexMirror(int vx, int y, double r, double half) {
  const int a = HalfAngle(r, half);
  setcolor(kMirrorInk);
  setlinestyle(SOLID_LINE, 0, 3);
  arc(Px(vx + r), y, 180 - a, 180 + a, Px(r));
  HatchBack(y, half, [&](double k) { return vx + SphereDepth(k, r); });
}

// A plane mirror facing left: a straight face from `top` to `bottom` at x.
void PlaneMirror(int x, int top, int bottom) {
  setcolor(kMirrorInk);
  setlinestyle(SOLID_LINE, 0, 3);
  line(x, top, x, bottom);
  setcolor(kBackInk);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int y = top + 8; y <= bottom; y += 10) line(x + 3, y, x + 9, y - 6);
}

// A parabolic mirror of focal length `f` pixels facing left, vertex at (vx, y).
void ParabolicMirror(int vx, int y, double f, double half) {
  setcolor(kMirrorInk);
  setlinestyle(SOLID_LINE, 0, 3);
  moveto(Px(vx - ParabolaDepth(half, f)), Px(y - half));
  for (double k = half - 4; k > -half; k -= 4) lineto(Px(vx - ParabolaDepth(k, f)), Px(y - k));
  lineto(Px(vx - ParabolaDepth(half, f)), Px(y + half));
  HatchBack(y, half, [&](double k) { return vx - ParabolaDepth(k, f); });
}

// The axis from `left` to `right`, thin.
void Axis(int left, int right, int y) {
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(left, y, right, y);
}

// Body text centred on x with its top at y.
void LabelAt(int x, int y, const char* s) {
  moveto(x - MarkupWidth(s) / 2, y);
  OutMarkup(s);
}

// A point on the axis: a dot, and its letter just below the axis.
void AxisPoint(int x, int y, const char* name) {
  setcolor(kInk);
  setfillstyle(SOLID_FILL, kInk);
  fillellipse(x, y, 2, 2);
  LabelAt(x + 1, y + 4, name);
}

// An arrow standing on the axis at x, `height` pixels up (down when
// negative), solid for an object and dotted for an image.
void Arrow(int x, int y, int height, bool dotted) {
  setcolor(kObjectInk);
  setlinestyle(dotted ? DOTTED_LINE : SOLID_LINE, 0, 3);
  const int tip = y - height;
  line(x, y, x, tip);
  const int head = std::max(4, std::min(8, std::abs(height) / 3));
  const int back = height > 0 ? tip + head : tip - head;
  setlinestyle(SOLID_LINE, 0, 1);
  line(x, tip, x - head / 2 - 1, back);
  line(x, tip, x + head / 2 + 1, back);
  line(x - head / 2 - 1, back, x + head / 2 + 1, back);
}

// ---- page 1: three mirrors in a row ----

// The three panels share one row, one axis height and one scale: R 40 cm
// is drawn 100 pixels, so a centimetre is 2.5 pixels.
constexpr int kRowAxis = 330;
constexpr double kRowRadius = 100;
constexpr double kRowHalf = 50;
constexpr double kRowHeights[] = {14, 28, 42};

void PlanePanel(int x0) {
  const int mx = x0 + 150;
  PlaneMirror(mx, kRowAxis - 50, kRowAxis + 50);
  // A parallel beam slanting down at 30 degrees leaves slanting down the other way.
  const double slope = std::tan(30 * kPi / 180);
  setcolor(kRayInk);
  for (double hit : {300.0, 318.0, 336.0}) {
    const double run = 80;
    Ray(mx - run, hit - run * slope, mx - 1, hit, 0.3);
    Ray(mx - 1, hit, mx - run, hit + run * slope, 0.7);
  }
  // The normal at the middle ray.
  setcolor(kInk);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(mx - 2, 318, mx - 60, 318);
  setlinestyle(SOLID_LINE, 0, 1);
  LabelAt(x0 + 100, 392, "plane");
  LabelAt(x0 + 100, 412, "no focal point");
}

void ConcavePanel(int x0) {
  const int vx = x0 + 185, y = kRowAxis;
  const double r = kRowRadius;
  Axis(x0 + 4, vx, y);
  setcolor(kRayInk);
  for (double h : kRowHeights) {
    const double hit_x = vx - SphereDepth(h, r);
    Ray(x0 + 8, y - h, hit_x, y - h, 0.4);
    Ray(hit_x, y - h, vx - SphereAxisCrossing(h, r), y, h == kRowHeights[2] ? 0.5 : 0);
  }
  ConcaveMirror(vx, y, r, kRowHalf);
  AxisPoint(Px(vx - ConcaveFocalLength(r)), y, "F");
  AxisPoint(Px(vx - r), y, "C");
  LabelAt(x0 + 100, 392, "concave");
  LabelAt(x0 + 100, 412, ("f = +" + FixedField(ConcaveFocalLength(40), 0, 0) + " cm").c_str());
}

void ConvexPanel(int x0) {
  const int vx = x0 + 75, y = kRowAxis;
  const double r = kRowRadius;
  Axis(x0 + 4, x0 + 196, y);
  setcolor(kRayInk);
  for (double h : kRowHeights) {
    const double hit_x = vx + SphereDepth(h, r), cross_x = vx + SphereAxisCrossing(h, r);
    Ray(x0 + 8, y - h, hit_x, y - h, 0.3);
    double ex = 0, ey = 0;
    RayInBox(hit_x, y - h, hit_x - cross_x, -h, x0 + 8, y - 80, x0 + 196, y, ex, ey);
    Ray(hit_x, y - h, ex, ey, h == kRowHeights[2] ? 0.6 : 0);
    Extension(hit_x, y - h, cross_x, y);
  }
  ConvexMirror(vx, y, r, kRowHalf);
  AxisPoint(Px(vx - ConvexFocalLength(r)), y, "F");
  AxisPoint(Px(vx + r), y, "C");
  LabelAt(x0 + 100, 392, "convex");
  LabelAt(x0 + 100, 412, ("f = " + FixedField(ConvexFocalLength(40), 0, 0) + " cm").c_str());
}

const PageLine kKindsText[] = {
    {"A mirror may be flat, or cut from a sphere.  A concave"},
    {"mirror curves inward like the bowl of a spoon; a convex"},
    {"mirror bulges outward like its back.  The centre of the"},
    {"sphere is C, and its radius R.  Rays parallel to the axis,"},
    {"close to it, meet at the focal point F, halfway to C:", Advance::kWide},
    {"f = R / 2", Advance::kWide, 250},
    {"Example:  a concave mirror with R = 40 cm has f = 20 cm."},
    {"A convex one with R = 40 cm has f = -20 cm: its F lies"},
    {"behind the glass, where reflected rays only seem to start."},
};

void KindsPage() {
  PageTitle("Kinds of Mirrors");
  PageText(kKindsText);
  PlanePanel(10);
  ConcavePanel(220);
  ConvexPanel(430);
  DescribePicture(10, 250, 630, 430,
                  "Three mirrors in a row. Plane: a parallel beam stays parallel. Concave: "
                  "parallel rays meet at F, 20 cm in front, halfway to C. Convex: they spread "
                  "as if from F, 20 cm behind.");
}

// ---- page 2: the sphere against the parabola ----

// Both panels: f 20 cm drawn 60 pixels (3 pixels a centimetre), rays 5 to
// 25 cm from the axis; the one 10 cm out is the page's example.
constexpr int kShapeAxis = 340;
constexpr double kShapeFocal = 60;
constexpr double kShapeHalf = 86;
constexpr double kShapeHeights[] = {15, 30, 45, 60, 75};
constexpr double kMarkedHeight = 30;

void SpherePanel(int x0) {
  const int vx = x0 + 290, y = kShapeAxis;
  const double r = 2 * kShapeFocal;
  Axis(x0 + 4, vx, y);
  for (double h : kShapeHeights) {
    setcolor(h == kMarkedHeight ? kMarkedRayInk : kRayInk);
    const double hit_x = vx - SphereDepth(h, r);
    Ray(x0 + 10, y - h, hit_x, y - h);
    Ray(hit_x, y - h, vx - SphereAxisCrossing(h, r), y, 0);
  }
  ConcaveMirror(vx, y, r, kShapeHalf);
  AxisPoint(Px(vx - kShapeFocal), y, "F");
  AxisPoint(Px(vx - r), y, "C");
  LabelAt(x0 + 120, 372, "sphere: the outer rays");
  LabelAt(x0 + 120, 391, "cross short of F");
}

void ParabolaPanel(int x0) {
  const int vx = x0 + 290, y = kShapeAxis;
  Axis(x0 + 4, vx, y);
  for (double h : kShapeHeights) {
    setcolor(h == kMarkedHeight ? kMarkedRayInk : kRayInk);
    const double hit_x = vx - ParabolaDepth(h, kShapeFocal);
    Ray(x0 + 10, y - h, hit_x, y - h);
    Ray(hit_x, y - h, vx - kShapeFocal, y, 0);
  }
  ParabolicMirror(vx, y, kShapeFocal, kShapeHalf);
  AxisPoint(Px(vx - kShapeFocal), y, "F");
  LabelAt(x0 + 120, 372, "parabola: every ray");
  LabelAt(x0 + 120, 391, "meets at F");
}

// Draws a square-root sign over `inside` at the text position and the text
// after it; the font has no such sign, so it is drawn with lines and the
// screen's text is told what it reads as.
void OutRoot(const char* inside) {
  const int x = getx(), y = gety();
  const int h = textheight("M");
  const int w = MarkupWidth(inside);
  // Over a raised character the bar goes higher.
  const int top = std::string(inside).find('~') == std::string::npos ? y - 1 : y - 6;
  setlinestyle(SOLID_LINE, 0, 1);
  line(x, y + h / 2 + 2, x + 3, y + h / 2);
  line(x + 3, y + h / 2, x + 7, y + h + 2);
  line(x + 7, y + h + 2, x + 12, top);
  line(x + 12, top, x + 16 + w, top);
  NoteSymbol(x, y, 14, h, "\xE2\x88\x9A");
  moveto(x + 15, y);
  OutMarkup(inside);
  moveto(x + 18 + w, y);
}

// Where the two depth formulas start.
constexpr int16_t kFormulaX = 112;

const PageLine kShapesIntro[] = {
    {"Only close to its axis does a sphere bring rays to one"},
    {"point.  A parabola sends every ray parallel to its axis"},
    {"through F, however far out the ray strikes.", Advance::kWide},
    {"How deep is each bowl 10 cm from the axis, with f = 20 cm?", Advance::kWide},
    {"parabola:", Advance::kNone},
    {"h~2 / 4f  =  10~2 / (4 \xFA 20)  =  1.25 cm", Advance::kWide, kFormulaX},
};

const PageLine kShapesAfter[] = {
    {"The sphere is only 0.2 mm deeper there, but its green ray"},
    {"crosses the axis 19.3 cm from the mirror, not at 20 cm."},
    {"Its rays meet in a blur: a big telescope needs a parabola."},
};

void ShapesPage() {
  PageTitle("Kinds of Mirrors");
  PageText(kShapesIntro);
  // The sphere's line: R - root(R^2 - h^2) = 40 - root(1500) = 1.27 cm.
  moveto(8, TextY);
  OutMarkup("sphere:");
  moveto(kFormulaX, TextY);
  OutMarkup("R - ");
  OutRoot("R~2 - h~2");
  OutMarkup(" =  40 - ");
  OutRoot("1500");
  OutMarkup(("  =  " + FixedField(SphereDepth(10, 40), 0, 2) + " cm").c_str());
  TextY = static_cast<int16_t>(TextY + LineStepWide);
  PageText(kShapesAfter);
  SpherePanel(10);
  ParabolaPanel(325);
  DescribePicture(10, 250, 630, 430,
                  "Left, a spherical mirror: parallel rays 5 to 25 cm from the axis cross it "
                  "at different points short of F, the one 10 cm out (green) at 19.3 cm. Right, "
                  "a parabolic mirror: every ray meets at F.");
}

// ---- page 3: the images of a plane and a convex mirror ----

// The plane mirror 2 m from the object, drawn 100 pixels to the metre.
void PlaneImagePanel() {
  const int mx = 160, floor_y = 380, object_x = 60, height = 60;
  const double d_i = PlaneImageDistance(2.0);
  const int image_x = Px(mx - 50 * d_i);
  const double eye_x = 24, eye_y = 276;
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(20, floor_y, mx, floor_y);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(mx, floor_y, 300, floor_y);
  PlaneMirror(mx, 262, 396);
  // From the object's tip and foot to the mirror and into the eye; traced
  // back, each seems to come from the image's tip or foot.
  setcolor(kRayInk);
  for (int rise : {height, 0}) {
    const double target_y = floor_y - rise;
    const double hit_y = eye_y + (target_y - eye_y) * (mx - eye_x) / (image_x - eye_x);
    Ray(object_x, target_y, mx - 1, hit_y, 0.25);
    Ray(mx - 1, hit_y, eye_x + 8, eye_y + (hit_y - eye_y) * 8 / (mx - eye_x), 0.5);
    Extension(mx, hit_y, image_x, target_y);
  }
  // The eye, looking right.
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  ellipse(Px(eye_x), Px(eye_y), 0, 360, 9, 5);
  setfillstyle(SOLID_FILL, kInk);
  fillellipse(Px(eye_x) + 4, Px(eye_y), 2, 2);
  Arrow(object_x, floor_y, height, false);
  Arrow(image_x, floor_y, height, true);
  setcolor(kInk);
  LabelAt(object_x, 386, "object");
  LabelAt(image_x, 386, "image");
  // How far each stands from the mirror.
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int end : {object_x, image_x}) {
    const int a = std::min(end, mx) + 2, b = std::max(end, mx) - 2;
    line(a, 432, b, 432);
    line(a, 428, a, 436);
    line(b, 428, b, 436);
    LabelAt((a + b) / 2, 410, "2 m");
  }
  LabelAt(90, 250, "plane mirror");
}

// The convex mirror, f -20 cm, object 30 cm in front and 10 cm tall, drawn
// 4 pixels to the centimetre.
void ConvexImagePanel() {
  const int vx = 470, y = 370, object_x = 350;
  const double scale = 4, f = -20, d_o = 30, h_o = 10;
  const double d_i = ImageDistance(f, d_o);
  const double m = Magnification(d_o, d_i);
  const double r = -2 * f * scale;
  const double fx = vx - f * scale, ix = vx - d_i * scale;
  const double tip = y - h_o * scale, image_tip = y - m * h_o * scale;
  Axis(336, 636, y);
  setcolor(kRayInk);
  // Parallel to the axis: it leaves as if from F.
  const double hit1 = vx + SphereDepth(h_o * scale, r);
  Ray(object_x, tip, hit1, tip);
  double ex = 0, ey = 0;
  RayInBox(hit1, tip, hit1 - fx, tip - y, 360, 272, 636, 480, ex, ey);
  Ray(hit1, tip, ex, ey);
  Extension(hit1, tip, fx, y);
  // Aimed at F: it leaves parallel to the axis.
  const double hit2_y = tip + (y - tip) * (vx - object_x) / (fx - object_x);
  const double hit2 = vx + SphereDepth(y - hit2_y, r);
  Ray(object_x, tip, hit2, hit2_y, 0.75);
  Ray(hit2, hit2_y, object_x + 14, hit2_y);
  Extension(hit2, hit2_y, fx, y);
  Extension(hit2, hit2_y, ix, image_tip);
  ConvexMirror(vx, y, r, 70);
  AxisPoint(Px(fx), y, "F");
  AxisPoint(Px(vx + r) - 4, y, "C");
  Arrow(object_x, y, Px(h_o * scale), false);
  Arrow(Px(ix), y, Px(y - image_tip), true);
  setcolor(kInk);
  LabelAt(object_x, 376, "object");
  LabelAt(Px(ix) + 8, Px(image_tip) - 40, "image");
  LabelAt(480, 250, "convex mirror");
}

const PageLine kImagesText[] = {
    {"A plane mirror shows an image as far behind it as the"},
    {"object stands in front: upright, and just as big.", Advance::kWide},
    {"Example:  stand 2 m from a wall mirror, and your image"},
    {"stands 2 m behind it, 4 m from you:  d|i = -2 m, M = +1.", Advance::kWide},
    {"A convex mirror always shows a virtual, upright, reduced"},
    {"image.  With f = -20 cm, an object 30 cm away has its"},
    {"image 12 cm behind, 0.4 times as tall.  It shows a wide"},
    {"view, so shops and cars use one to see round corners."},
};

void ImagesPage() {
  PageTitle("Kinds of Mirrors");
  PageText(kImagesText);
  PlaneImagePanel();
  ConvexImagePanel();
  DescribePicture(10, 245, 630, 430,
                  "Left, a plane mirror: an object 2 m in front, and its same-size image 2 m "
                  "behind, where the rays reaching the eye seem to come from. Right, a convex "
                  "mirror: a small upright image behind it, between the mirror and F.");
}

// ---- the quiz ----

const QuizSpec kConvexQuiz = {
    "A convex mirror has a radius of curvature of 60 cm.",
    "What is its focal length?",
    {"-30 cm", "+30 cm", "-60 cm", "+60 cm", "-15 cm"},
    1,
    "f = -R / 2 = -60 cm / 2 = -30 cm: F lies behind the mirror.",
};

void KindsQuiz() { QuizPage(kConvexQuiz); }

const Page kPages[] = {
    {KindsPage},
    {ShapesPage},
    {ImagesPage},
    {KindsQuiz, PageEnd::kOwn},
};

void KindsTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/mirrors/kinds",
                                                         .run = KindsTopic,
                                                         .experiment = false,
                                                         .demo = false});

}  // namespace
