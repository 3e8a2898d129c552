// Convex mirror: why the image lies behind the mirror and what the signs
// say, a worked example drawn to scale, the experiment (an object moved
// along a bench in front of a convex mirror whose radius the student sets,
// the two principal rays, their extensions meeting at the image, the
// mirror equation's values and what their signs say, and a close-up of the
// image) and a quiz on a car's side mirror.
#include <algorithm>
#include <cmath>
#include <string>

#include "lessons/ray/mirrors/convex_mirror_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using convex_mirror::FocalLength;
using convex_mirror::ImageDistance;
using convex_mirror::ImageHeight;
using convex_mirror::ImageKind;
using convex_mirror::KindOf;
using convex_mirror::kPixelsPerCm;
using convex_mirror::Magnification;
using convex_mirror::Sag;

// The object's height on every bench, and how far the mirror reaches
// above and below the axis on the experiment's bench.
constexpr double kObjectHeight = 7;
constexpr double kMirrorHalf = 10;

// ---- drawing on a bench ----

// A point on the screen, in pixels, before rounding.
using Point = Vec2;

// A bench: where the mirror's vertex and the axis stand, pixels a
// centimetre, the box that everything drawn keeps inside, and how far the
// mirror reaches from the axis (cm).
struct Bench {
  int vertex_x, axis_y;
  double scale;
  HitBox box;
  double mirror_half;
  bool letters = true;  // F and C named; else their ticks only
};

// A place on the bench: `along` cm behind the mirror (negative in front),
// `up` cm above the axis.
Point At(const Bench& b, double along, double up) {
  return {b.vertex_x + along * b.scale, b.axis_y - up * b.scale};
}

// Cuts the segment a-b to the box (edges included); false when no part of
// it lies inside.
// A point `far` pixels on from `from` in the direction of `toward`.
Point Beyond(Point from, Point toward, double far) {
  const double dx = toward.x - from.x, dy = toward.y - from.y;
  const double len = std::hypot(dx, dy);
  if (len == 0) return from;
  return {from.x + dx / len * far, from.y + dy / len * far};
}

// An open arrowhead at `tip` for a ray running from `from`, solid and thin,
// when the whole head fits in the box.
void RayArrow(Point from, Point tip, const HitBox& box) {
  const double dx = tip.x - from.x, dy = tip.y - from.y;
  const double len = std::hypot(dx, dy);
  if (len < 12) return;
  const double ux = dx / len, uy = dy / len;
  const Point wing1 = {tip.x - 6 * ux - 3 * uy, tip.y - 6 * uy + 3 * ux};
  const Point wing2 = {tip.x - 6 * ux + 3 * uy, tip.y - 6 * uy - 3 * ux};
  for (const Point& w : {wing1, wing2}) {
    if (w.x < box.Left || w.x > box.Right || w.y < box.Top || w.y > box.Bottom) return;
  }
  setlinestyle(SOLID_LINE, 0, 1);
  line(Round(wing1.x), Round(wing1.y), Round(tip.x), Round(tip.y));
  line(Round(wing2.x), Round(wing2.y), Round(tip.x), Round(tip.y));
}

// A ray from a to b, kept to the box, with an arrowhead `where` of the way
// along the part inside it (none on a part too short to carry one clearly).
void Ray(Point a, Point b, const HitBox& box, double where = 0.5) {
  setlinestyle(SOLID_LINE, 0, 1);
  LineInBox(a, b, box);
  Point from = a, to = b;
  if (!ClipLine(from, to, box)) return;
  const double len = std::hypot(to.x - from.x, to.y - from.y);
  if (len < 40) return;
  RayArrow(from, Beyond(from, to, where * len + 4), box);
}

// Small text when all of it fits inside the box.
void SmallInBox(int x, int y, const char* s, const HitBox& box) {
  const int w = 8 * static_cast<int>(std::string(s).size());
  if (x < box.Left || x + w - 1 > box.Right || y < box.Top || y + 7 > box.Bottom) return;
  SmallAt(x, y, s);
}

// The axis across the box, and F and C marked on it behind the mirror: a
// tick and a letter below the axis, or the letter and an arrow at the
// box's right edge for a point beyond it.
void DrawAxisAndMarks(const Bench& b, double radius) {
  setcolor(1);
  setlinestyle(SOLID_LINE, 0, 1);
  LineInBox({static_cast<double>(b.box.Left), static_cast<double>(b.axis_y)},
            {static_cast<double>(b.box.Right), static_cast<double>(b.axis_y)}, b.box);
  const struct {
    double along;
    const char* name;
  } marks[] = {{radius / 2, "F"}, {radius, "C"}};
  int label_end = b.box.Left;  // where the last letter drawn ends
  for (const auto& m : marks) {
    const int x = Round(At(b, m.along, 0).x);
    if (x < b.box.Left) continue;
    if (x + 8 <= b.box.Right) {
      line(x, b.axis_y - 3, x, b.axis_y + 3);
      if (b.letters) SmallInBox(x - 3, b.axis_y + 6, m.name, b.box);
      label_end = x + 5;
    } else if (b.letters) {
      const int right = b.box.Right - 2, y = b.axis_y + 10;
      // The letter and its arrow only where they keep clear of the letter before.
      if (right - 30 < label_end + 6) break;
      SmallInBox(right - 30, b.axis_y + 6, m.name, b.box);
      line(right - 18, y, right, y);
      line(right - 4, y - 3, right, y);
      line(right - 4, y + 3, right, y);
      break;  // C lies beyond F
    }
  }
}

// The mirror: a dotted arc about C of radius R, its vertex on the axis,
// reaching mirror_half above and below it; drawn as dots along the curve
// so that it keeps to the box at any scale.
void DrawMirror(const Bench& b, double radius) {
  setcolor(3);
  const double half = std::fmin(b.mirror_half, 0.95 * radius);
  // A dot every 3 pixels of height, each 2 x 2.
  const int steps = static_cast<int>(2 * half * b.scale / 3);
  for (int i = 0; i <= steps; ++i) {
    const double up = -half + 2 * half * i / steps;
    const Point p = At(b, Sag(radius, std::fabs(up)), up);
    const int x = Round(p.x), y = Round(p.y);
    if (x < b.box.Left || x + 1 > b.box.Right || y < b.box.Top || y + 1 > b.box.Bottom) continue;
    setfillstyle(SOLID_FILL, 3);
    bar(x, y, x + 1, y + 1);
  }
}

// The object: a solid arrow up from the axis.
void DrawObject(const Bench& b, double object, double height) {
  setcolor(5);
  ArrowUp(Round(At(b, -object, 0).x), b.axis_y, Round(height * b.scale));
  setlinestyle(SOLID_LINE, 0, 1);
}

// The image: a dotted arrow up from the axis (down for a negative height),
// its head drawn thin; clipped to the box.
void DrawImageArrow(const Bench& b, double along, double height) {
  setcolor(5);
  const Point foot = At(b, along, 0), tip = At(b, along, height);
  setlinestyle(DOTTED_LINE, 0, 3);
  LineInBox(foot, tip, b.box);
  const double len = std::fabs(tip.y - foot.y);
  const double head = std::fmin(8, std::fmax(3, len / 4));
  const double dir = height >= 0 ? 1 : -1;
  setlinestyle(SOLID_LINE, 0, 1);
  LineInBox({tip.x - head / 2, tip.y + dir * head}, tip, b.box);
  LineInBox({tip.x + head / 2, tip.y + dir * head}, tip, b.box);
}

// The bench as the mirror equation gives it: the object `object` cm in
// front of a convex mirror of radius `radius`, `height` tall. The ray
// parallel to the axis meets the mirror and leaves as if from F; the ray to
// the vertex leaves at the same angle below the axis; their extensions
// behind the mirror (dashed) meet at the image, drawn where the equation
// puts it.
void DrawBench(const Bench& b, double object, double radius, double height) {
  const double focal = FocalLength(radius);
  const double image = ImageDistance(focal, object);
  const double m = Magnification(object, image);
  DrawAxisAndMarks(b, radius);

  const Point tip = At(b, -object, height);
  const Point hit = At(b, Sag(radius, height), height);
  const Point f = At(b, -focal, 0);
  const Point vertex = At(b, 0, 0);
  const Point image_tip = At(b, -image, ImageHeight(m, height));
  const double far = 2000;
  setcolor(4);
  Ray(tip, hit, b.box);
  Ray(hit, Beyond(f, hit, std::hypot(hit.x - f.x, hit.y - f.y) + far), b.box);
  Ray(tip, vertex, b.box);
  Ray(vertex, {vertex.x - (vertex.x - tip.x) * far, vertex.y - (tip.y - vertex.y) * far}, b.box);
  setlinestyle(DASHED_LINE, 0, 1);
  LineInBox(hit, f, b.box);
  LineInBox(vertex, image_tip, b.box);

  DrawMirror(b, radius);
  DrawObject(b, object, height);
  DrawImageArrow(b, -image, ImageHeight(m, height));
  setlinestyle(SOLID_LINE, 0, 1);
}

// ---- page 1: the idea and the signs ----

const PageLine kIdeaText[] = {
    {"A convex mirror bulges out toward you, like the back of a"},
    {"spoon or the round mirror at a blind corner.  Light that"},
    {"strikes it spreads apart after it reflects, so the rays"},
    {"never meet in front of it.  Followed back, they seem to"},
    {"come from a point behind the mirror: the image you see."},
    {"It is virtual, upright and smaller than the object.", Advance::kWide},
    {"Signs: a distance in front of the mirror is positive, one"},
    {"behind it negative.  F lies behind, so  f = -R/2.", Advance::kWide},
    {"1/d|o + 1/d|i = 1/f           M = -d|i / d|o", Advance::kWide, 104},
};

constexpr Bench kIdeaBench = {300, 345, 4, {244, 0, 446, 639}, 20};

// Light from far away: rays parallel to the axis strike the mirror and
// leave as if from F; traced back (dashed) they meet there.
void DrawParallelRays(const Bench& b, double radius) {
  DrawAxisAndMarks(b, radius);
  const Point f = At(b, -FocalLength(radius), 0);
  for (double up : {-15.0, -7.5, 7.5, 15.0}) {
    const Point start = {b.box.Left + 24.0, At(b, 0, up).y};
    const Point hit = At(b, Sag(radius, std::fabs(up)), up);
    setcolor(4);
    Ray(start, hit, b.box, 0.25);
    Ray(hit, Beyond(f, hit, std::hypot(hit.x - f.x, hit.y - f.y) + 400), b.box, 0.2);
    setlinestyle(DASHED_LINE, 0, 1);
    LineInBox(hit, f, b.box);
  }
  DrawMirror(b, radius);
  setlinestyle(SOLID_LINE, 0, 1);
}

void IdeaPage() {
  PageTitle("Convex Mirror Experiment");
  PageText(kIdeaText);
  DrawParallelRays(kIdeaBench, 60);
  setcolor(1);
  SmallAt(40, 327, "light from far away");
  SmallAt(430, 326, "seems to come from F");
  SmallAt(40, 356, "in front: +");
  SmallAt(330, 430, "behind: -");
  DescribePicture(kIdeaBench.box.Left, kIdeaBench.box.Top, kIdeaBench.box.Right, kIdeaBench.box.Bottom,
                  "Four rays parallel to the axis strike a convex mirror and spread apart; traced "
                  "back behind the mirror, they meet at its focal point F, halfway to its centre C.");
}

// ---- page 2: a worked example ----

const PageLine kExampleText[] = {
    {"Example:  f = -20 cm (R = 40 cm), and d|o = 30 cm.", Advance::kWide},
    {"1/d|i = 1/f - 1/d|o = -1/20 - 1/30 = -5/60 = -1/12", Advance::kWide},
    {"d|i = -12 cm:  the image is 12 cm behind the mirror.", Advance::kWide},
    {"M = -d|i / d|o = -(-12 cm) / (30 cm) = +0.40", Advance::kWide},
    {"The image is upright (M > 0) and 0.40 times as tall.", Advance::kWide},
    {"Forget that f is negative and you get +60 cm: a real"},
    {"image in front, which no convex mirror can make."},
};

constexpr Bench kExampleBench = {400, 360, 8, {244, 0, 446, 639}, 8};

// A dimension line at row y from x1 to x2, with end ticks.
void DimensionLine(int x1, int x2, int y) {
  setlinestyle(SOLID_LINE, 0, 1);
  line(x1, y, x2, y);
  line(x1, y - 4, x1, y + 4);
  line(x2, y - 4, x2, y + 4);
}

void ExamplePage() {
  PageTitle("Convex Mirror Experiment");
  PageText(kExampleText);
  const Bench& b = kExampleBench;
  DrawBench(b, 30, 40, kObjectHeight);
  const double image = ImageDistance(FocalLength(40), 30);
  const int object_x = Round(At(b, -30, 0).x), image_x = Round(At(b, -image, 0).x);
  setcolor(1);
  SmallAt(object_x - 56, b.axis_y - Round(kObjectHeight * b.scale) - 4, "object");
  SmallAt(image_x - 20, b.axis_y + 6, "image");
  setcolor(15);
  DimensionLine(object_x, b.vertex_x, 440);
  DimensionLine(b.vertex_x, image_x, 440);
  moveto((object_x + b.vertex_x) / 2 - 52, 414);
  OutMarkup("d|o = 30 cm");
  setcolor(1);
  SmallAt(500, 250, "10 cm");
  DimensionLine(548, 548 + Round(10 * b.scale), 253);
  moveto(image_x + 10, 430);
  OutMarkup("d|i = -12 cm");
  DescribePicture(b.box.Left, b.box.Top, b.box.Right, b.box.Bottom,
                  "Drawn to scale: an object 30 cm in front of a convex mirror with f = -20 cm; the "
                  "reflected rays, traced back, meet at an upright image 12 cm behind the mirror, "
                  "0.40 times as tall.");
}

// ---- the experiment ----

// The controls' values: the object distance and the radius, in pixels of
// the bench (4 a centimetre).
double ObjectCm(const double* v) { return v[0] / kPixelsPerCm; }
double RadiusCm(const double* v) { return v[1] / kPixelsPerCm; }
double FocalCm(const double* v) { return FocalLength(RadiusCm(v)); }
double ImageCm(const double* v) { return ImageDistance(FocalCm(v), ObjectCm(v)); }
double MagnificationOf(const double* v) { return Magnification(ObjectCm(v), ImageCm(v)); }
double ImageHeightCm(const double* v) { return ImageHeight(MagnificationOf(v), kObjectHeight); }

const PageLine kExperimentText[] = {
    {"Move the object (7.0 cm tall) with < and >, or drag it;"},
    {"+ and - change R.  A model for rays near the axis:"},
    {"1/d|o + 1/d|i = 1/f          M = -d|i / d|o", Advance::kLine, 104},
};

constexpr int kVertexX = 400;
constexpr int kAxisY = 210;
// The row of the labels over the bench, and the bench below them.
constexpr int kLabelY = 100;
constexpr Bench kExperimentBench = {kVertexX, kAxisY, kPixelsPerCm, {112, 0, 252, 639}, kMirrorHalf};

// The readouts, one a line, below the bench. No other text shares their
// rows, so that each reads as a line of its own.
constexpr int kReadoutX = 8, kReadoutY = 256, kReadoutStep = 24, kReadoutWidth = 400;

// The close-up of the image beside the readouts (a drawing without
// letters), and its caption on the bench above it.
constexpr HitBox kCloseUpFrame = {258, 416, 436, 632};
constexpr int kCaptionX = 424, kCaptionY = 242;

int ObjectPlace(double d) { return kVertexX - Round(d); }

const Control kControls[] = {
    {.name = "object distance",
     .up_keys = "<,K",  // Left, as a scan-code letter: farther from the mirror
     .down_keys = ">.M",
     .up_label = "<  Farther",
     .down_label = ">  Nearer",
     .min = 20,
     .max = 390,
     .start = 180,
     .up = {.factor = 1.05, .whole = true},
     .down = {.factor = 0.95, .offset = -1, .whole = true},
     .place = ObjectPlace,
     .drag_zone = {kAxisY - 40, 0, kAxisY + 14, kVertexX - 4}},
    {.name = "radius",
     .up_keys = "+=",
     .down_keys = "-_",
     .up_label = "+  Flatter",
     .down_label = "-  Curvier",
     .min = 80,
     .max = 320,
     .start = 160,
     .up = {.factor = 1.1, .whole = true},
     .down = {.factor = 1 / 1.1, .whole = true}},
};

// What the signs of di and M say, leading into the kind of image.
std::string SignsSentence(const double* v) {
  const double image = ImageCm(v), m = MagnificationOf(v);
  const char* where = image < 0 ? "d|i < 0" : "d|i > 0";
  const char* size = m > 0 ? (m < 1 ? "0 < M < 1" : "M > 1") : (m > -1 ? "-1 < M < 0" : "M < -1");
  return std::string(where) + " and " + size + ", so the image is";
}

std::string KindSentence(const double* v) {
  const ImageKind k = KindOf(ImageCm(v), MagnificationOf(v));
  return std::string(k.virtual_image ? "virtual" : "real") + ", " + (k.upright ? "upright" : "inverted") +
         ", " + (k.reduced ? "reduced" : "enlarged");
}

const Readout kReadouts[] = {
    {"f", "cm", 1, FocalCm},
    {"R", "cm", 1, RadiusCm},
    {"d|o", "cm", 1, ObjectCm},
    {"d|i", "cm", 1, ImageCm},
    {"h|i", "cm", 1, ImageHeightCm},
    {"M", "", 2, MagnificationOf},
    {.name = "", .unit = "", .decimals = 0, .sentence = SignsSentence},
    {.name = "", .unit = "", .decimals = 0, .sentence = KindSentence},
};

// Where the line from F through the image's tip, followed back, meets the
// mirror's surface: the parallel ray's extension of the mirror equation.
// Lengths in cm, `along` behind the vertex.
Point ExtensionOnMirror(double radius, double image_along, double image_up) {
  const double fx = radius / 2;
  // Points F + t (tip - F): t = 1 at the tip, t_plane on the vertex's plane.
  const auto along = [&](double t) { return fx + t * (image_along - fx); };
  const auto up = [&](double t) { return t * image_up; };
  double lo = 1, hi = fx / (fx - image_along);
  for (int i = 0; i < 60; ++i) {
    const double t = (lo + hi) / 2;
    if (along(t) > Sag(radius, std::fmin(std::fabs(up(t)), 0.95 * radius))) {
      lo = t;
    } else {
      hi = t;
    }
  }
  return {along(lo), up(lo)};
}

// How many times the close-up enlarges the image: 1, 2, 4, 8 or 16, the
// most that keeps it at most 80 pixels tall.
int CloseUpZoom(const double* v) {
  const double height = ImageHeightCm(v) * kPixelsPerCm;
  int zoom = 1;
  while (zoom < 16 && 2 * zoom * height <= 80) zoom *= 2;
  return zoom;
}

// The image enlarged: behind the mirror only, where the extensions of the
// mirror equation's two rays meet exactly at its tip; F is the tick where
// the steeper extension meets the axis.
void DrawCloseUp(const double* v) {
  const HitBox& frame = kCloseUpFrame;
  const double radius = RadiusCm(v), image = ImageCm(v), height = ImageHeightCm(v);
  const int zoom = CloseUpZoom(v);

  setcolor(1);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(frame.Left, frame.Top, frame.Right, frame.Bottom);
  const std::string caption =
      zoom == 1 ? "The image, as drawn" : "The image, " + std::to_string(zoom) + " times larger";
  SmallAt(kCaptionX, kCaptionY, caption.c_str());

  Bench b;
  b.scale = kPixelsPerCm * zoom;
  b.axis_y = frame.Bottom - 24;
  b.mirror_half = kMirrorHalf;
  b.letters = false;
  const int inner_left = frame.Left + 2, inner_right = frame.Right - 2;
  const double image_px = -image * b.scale;
  // The vertex at the left when the image stands in the left half; else the image in the middle.
  if (image_px <= (inner_right - inner_left) / 2.0 - 14) {
    b.vertex_x = inner_left + 14;
  } else {
    b.vertex_x = Round((inner_left + inner_right) / 2.0 - image_px);
  }
  b.box = {static_cast<int16_t>(frame.Top + 2), static_cast<int16_t>(std::max(inner_left, b.vertex_x)),
           static_cast<int16_t>(frame.Bottom - 2), static_cast<int16_t>(inner_right)};

  DrawAxisAndMarks(b, radius);
  const Point tip = At(b, -image, height);
  const Point start = ExtensionOnMirror(radius, -image, height);
  setcolor(4);
  setlinestyle(DASHED_LINE, 0, 1);
  LineInBox(At(b, start.x, start.y), At(b, radius / 2, 0), b.box);
  LineInBox(At(b, 0, 0), tip, b.box);
  DrawMirror(b, radius);
  DrawImageArrow(b, -image, height);
  setlinestyle(SOLID_LINE, 0, 1);
}

void DrawScene(const double* v) {
  setcolor(1);
  SmallAt(8, kLabelY, "in front of the mirror: +");
  SmallAt(kVertexX + 12, kLabelY, "behind it: -");
  // A scale bar of 10 cm.
  SmallAt(540, kLabelY, "10 cm");
  DimensionLine(588, 588 + Round(10 * kPixelsPerCm), kLabelY + 3);
  DrawBench(kExperimentBench, ObjectCm(v), RadiusCm(v), kObjectHeight);
  // The image named below the axis, right of its foot, below the letters F and C.
  setcolor(5);
  SmallAt(Round(At(kExperimentBench, -ImageCm(v), 0).x) + 5, kAxisY + 18, "image");
  DrawCloseUp(v);
}

std::string Describe(const double* v) {
  return "A convex mirror of radius " + FixedField(RadiusCm(v), 0, 1) + " cm with an object " +
         FixedField(ObjectCm(v), 0, 1) + " cm in front of it; the reflected rays, traced back, meet at an "
         "upright image " + FixedField(-ImageCm(v), 0, 1) + " cm behind the mirror, " +
         FixedField(MagnificationOf(v), 0, 2) + " times as tall; below, beside the readouts, the image " +
         std::to_string(CloseUpZoom(v)) + " times larger.";
}

const Experiment kExperiment = {
    .id = "ray/mirrors/convex_mirror",
    .title = "Convex Mirror Experiment",
    .text = kExperimentText,
    .text_count = 3,
    .controls = kControls,
    .control_count = 2,
    .readouts = kReadouts,
    .readout_count = 8,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {92, 0, 436, 639},
    .readout_x = kReadoutX,
    .readout_y = kReadoutY,
    .readout_width = kReadoutWidth,
    .readout_step = kReadoutStep,
    .buttons = ButtonPlace::kBar,
};

// ---- the quiz ----

const QuizSpec kCarMirrorQuiz = {
    "A car's side mirror is convex, with f = -0.50 m.",
    "It shows a car 10 m away.  Where is the car's image?",
    {"d|i = -0.48 m: 48 cm behind the mirror", "d|i = +0.48 m: 48 cm in front of it",
     "d|i = +0.53 m: 53 cm in front of it", "d|i = -0.53 m: 53 cm behind the mirror",
     "d|i = -10 m: as far behind as the car"},
    1,
    "1/d|i = -1/0.50 - 1/10 = -2.1 per m,  so  d|i = -0.48 m",
};

void QuizQuestionPage() { QuizPage(kCarMirrorQuiz); }

const Page kPages[] = {
    {IdeaPage},
    {ExamplePage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void ConvexMirrorTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/mirrors/convex_mirror",
                                                         .run = ConvexMirrorTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
