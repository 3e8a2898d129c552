// Mirror ray diagrams: the three principal rays and a worked example, the
// five places an object can stand before a concave mirror, the convex
// mirror, then a step-through in which the student adds the rays of each
// case one at a time and watches the image form; a quiz question ends it.
#include <algorithm>
#include <cmath>
#include <string>

#include "lessons/ray/mirrors/ray_diagrams_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using ray_diagrams::HasImage;
using ray_diagrams::ImageDistance;
using ray_diagrams::ImageKind;
using ray_diagrams::KindOf;
using ray_diagrams::Magnification;
using ray_diagrams::PrincipalRay;
using ray_diagrams::RayKind;
using ray_diagrams::RayOfStep;

constexpr char kHeading[] = "Mirror Ray Diagrams";

// ---- colours ----

constexpr int kObjectColour = 15;
constexpr int kImageColour = 5;
constexpr int kAxisColour = 7;
constexpr int kMirrorColour = 3;
constexpr int kMarkColour = 15;

int RayColour(RayKind kind) {
  switch (kind) {
    case RayKind::kParallel: return 4;
    case RayKind::kFocal: return 1;
    case RayKind::kCentre: return 2;
    case RayKind::kVertex: return 6;
  }
  return 15;
}

// ---- where a diagram is drawn ----

// A diagram's bench: the mirror's vertex on the screen, the scale, the box
// the rays are cut to (nothing of the diagram is drawn outside it) and the
// object's height.
struct Bench {
  int mirror_x, axis_y;
  double scale;  // pixels a centimetre
  HitBox area;
  double height;  // object height, cm
};

// The drawn mirror is an arc of this radius, flatter than the true curve:
// near the axis, which is all the rules describe, every mirror is nearly flat.
constexpr double kArcRadius = 1000;

// One diagram: a mirror and an object before it.
struct Setup {
  double f, d_o;
};

struct Point {
  double x, y;
};

double ScreenX(const Bench& b, double cm) { return b.mirror_x - cm * b.scale; }
double ScreenY(const Bench& b, double cm) { return b.axis_y - cm * b.scale; }

// A line cut to the bench's box (Liang-Barsky); nothing when it misses it.
void ClippedLine(const Bench& b, Point p, Point q) {
  double t0 = 0, t1 = 1;
  const double dx = q.x - p.x, dy = q.y - p.y;
  const double edges[4][2] = {{-dx, p.x - b.area.Left},
                              {dx, b.area.Right - p.x},
                              {-dy, p.y - b.area.Top},
                              {dy, b.area.Bottom - p.y}};
  for (const auto& e : edges) {
    if (e[0] == 0) {
      if (e[1] < 0) return;
      continue;
    }
    const double t = e[1] / e[0];
    if (e[0] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return;
  }
  line(Round(p.x + t0 * dx), Round(p.y + t0 * dy), Round(p.x + t1 * dx), Round(p.y + t1 * dy));
}

// The drawn mirror's surface at screen row y: the arc curves toward the
// object at its ends for a concave mirror, away from it for a convex one.
double SurfaceX(const Bench& b, double f, double y) {
  const double s = (y - b.axis_y) * (y - b.axis_y) / (2 * kArcRadius);
  return f > 0 ? b.mirror_x - s : b.mirror_x + s;
}

// Where the line from the tip to `on_vertex_plane` meets the drawn arc.
Point ArcHit(const Bench& b, double f, Point tip, Point on_vertex_plane) {
  const double slope = (on_vertex_plane.y - tip.y) / (on_vertex_plane.x - tip.x);
  Point p = on_vertex_plane;
  for (int i = 0; i < 6; ++i) {
    p.x = SurfaceX(b, f, p.y);
    p.y = tip.y + slope * (p.x - tip.x);
  }
  return p;
}

// An open arrowhead at p pointing along (dx, dy).
void ArrowHead(Point p, double dx, double dy) {
  const double n = std::hypot(dx, dy);
  if (n == 0) return;
  const double ux = dx / n, uy = dy / n;
  const double bx = p.x - 8 * ux, by = p.y - 8 * uy;
  line(Round(p.x), Round(p.y), Round(bx - 4 * uy), Round(by + 4 * ux));
  line(Round(p.x), Round(p.y), Round(bx + 4 * uy), Round(by - 4 * ux));
}

// The point `distance` pixels from p toward q.
Point Toward(Point p, Point q, double distance) {
  const double n = std::hypot(q.x - p.x, q.y - p.y);
  if (n == 0) return p;
  return {p.x + (q.x - p.x) * distance / n, p.y + (q.y - p.y) * distance / n};
}

// An arrow from the axis at x up (or down) to `tip_y`: a shaft, solid or
// dashed, `thickness` wide, and a solid head.
void Arrow(int x, int axis_y, int tip_y, bool dashed, int thickness = 2) {
  setlinestyle(dashed ? DASHED_LINE : SOLID_LINE, 0, thickness);
  line(x, axis_y, x, tip_y);
  setlinestyle(SOLID_LINE, 0, 2);
  const int dir = tip_y < axis_y ? 1 : -1;
  const int head = std::min(8, std::abs(tip_y - axis_y) / 2);
  line(x, tip_y, x - 4, tip_y + dir * head);
  line(x, tip_y, x + 4, tip_y + dir * head);
}

// ---- one ray ----

// What is known of a ray once it is drawn: where it met the mirror and the
// visible stretch of its reflection, where its label may go.
struct DrawnRay {
  Point hit;
  Point far;  // the reflected ray's end, well outside the box
};

// The ray of `kind` from the tip, reflected: solid where light goes, with
// arrowheads; dotted along the line it is aimed at or seems to come from
// where that line is not itself part of the ray; dashed where a reflected
// ray is traced back behind the mirror to a virtual image (or to F or C).
DrawnRay DrawRay(const Bench& b, const Setup& s, RayKind kind) {
  const PrincipalRay r = ray_diagrams::Ray(kind, s.f, s.d_o, b.height);
  const Point tip = {ScreenX(b, s.d_o), ScreenY(b, b.height)};
  const Point hit = ArcHit(b, s.f, tip, {static_cast<double>(b.mirror_x), ScreenY(b, r.hit)});
  // The reflection runs from the hit along the ray's slope, toward the front.
  const double ahead = 400;  // cm: far past any box
  const Point far = {hit.x - ahead * b.scale, hit.y - r.slope * ahead * b.scale};
  setcolor(RayColour(kind));

  // Dotted guides along F's line, drawn first so that the ray goes over them.
  setlinestyle(DOTTED_LINE, 0, 1);
  if (kind == RayKind::kFocal && s.f > 0 && s.d_o < s.f) {
    ClippedLine(b, {ScreenX(b, s.f), static_cast<double>(b.axis_y)}, tip);
  }
  if (kind == RayKind::kFocal && s.f < 0) {
    ClippedLine(b, hit, {ScreenX(b, s.f), static_cast<double>(b.axis_y)});
  }

  // Traced back behind the mirror, to the virtual image and, for a convex
  // mirror's parallel and centre rays, on to F or C.
  const bool virtual_image = HasImage(s.f, s.d_o) && ImageDistance(s.f, s.d_o) < 0;
  if (virtual_image) {
    double back = ImageDistance(s.f, s.d_o);
    if (s.f < 0 && kind == RayKind::kParallel) back = std::min(back, s.f);
    if (s.f < 0 && kind == RayKind::kCentre) back = std::min(back, 2 * s.f);
    setlinestyle(DASHED_LINE, 0, 1);
    ClippedLine(b, hit, {ScreenX(b, back), ScreenY(b, ray_diagrams::HeightAt(r, back))});
  }

  setlinestyle(SOLID_LINE, 0, 2);
  ClippedLine(b, tip, hit);
  ClippedLine(b, hit, far);
  // Arrowheads: halfway to the mirror, and on the way back; a ray that goes
  // back on itself shows its return past the object.
  const double to_tip = std::hypot(tip.x - hit.x, tip.y - hit.y);
  // A short way in (an object near the mirror) keeps its arrowhead off the others there.
  if (to_tip >= 48) ArrowHead({(tip.x + hit.x) / 2, (tip.y + hit.y) / 2}, hit.x - tip.x, hit.y - tip.y);
  const double back_at = kind == RayKind::kCentre ? to_tip + 36 : std::min(60.0, to_tip * 0.8);
  const Point head = Toward(hit, far, back_at);
  if (head.x >= b.area.Left + 4 && head.y >= b.area.Top + 4 && head.y <= b.area.Bottom - 4) {
    ArrowHead(head, far.x - hit.x, far.y - hit.y);
  }
  setlinestyle(SOLID_LINE, 0, 1);
  return {hit, far};
}

// ---- the whole diagram ----

void ClearArea(const Bench& b) { ClearBox(b.area); }

// The axis with the ticks of F and C, and the mirror.
void DrawAxisAndMirror(const Bench& b, double f) {
  setwritemode(COPY_PUT);
  setcolor(kAxisColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(b.area.Left, b.axis_y, b.area.Right, b.axis_y);
  setcolor(kMarkColour);
  for (double at : {f, 2 * f}) {
    const int x = Round(ScreenX(b, at));
    line(x, b.axis_y - 4, x, b.axis_y + 4);
  }
  // The mirror spans whole degrees of its circle, as many each way as the box holds.
  const auto degrees = [](int room) {
    return static_cast<int>(std::asin(std::min(1.0, (room - 2) / kArcRadius)) * 180 / 3.14159265358979323846);
  };
  const int up = degrees(b.axis_y - b.area.Top), down = degrees(b.area.Bottom - b.axis_y);
  setcolor(kMirrorColour);
  setlinestyle(DOTTED_LINE, 0, 3);
  if (f > 0) {
    arc(Round(b.mirror_x - kArcRadius), b.axis_y, 360 - down, up, Round(kArcRadius));
  } else {
    arc(Round(b.mirror_x + kArcRadius), b.axis_y, 180 - up, 180 + down, Round(kArcRadius));
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

// The axis, F and C, the mirror, `rays` of the three rays, the object and,
// with `image`, the image arrow. Fills `drawn` with the rays drawn.
void DrawBench(const Bench& b, const Setup& s, int rays, bool image, DrawnRay drawn[3]) {
  DrawAxisAndMirror(b, s.f);
  for (int step = 1; step <= rays && step <= 3; ++step) {
    drawn[step - 1] = DrawRay(b, s, RayOfStep(step, s.f, s.d_o));
  }

  setcolor(kObjectColour);
  Arrow(Round(ScreenX(b, s.d_o)), b.axis_y, Round(ScreenY(b, b.height)), false);
  if (image && HasImage(s.f, s.d_o)) {
    const double d_i = ImageDistance(s.f, s.d_o);
    setcolor(kImageColour);
    Arrow(Round(ScreenX(b, d_i)), b.axis_y, Round(ScreenY(b, Magnification(s.d_o, d_i) * b.height)), d_i < 0);
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

// ---- labels that sit on no line ----

// Whether a box of the screen lies inside the bench's box and holds only
// the background and, when `own` is not negative, that colour.
bool Clear(const Bench& b, int left, int top, int right, int bottom, int own = -1) {
  if (left < b.area.Left || right > b.area.Right || top < b.area.Top || bottom > b.area.Bottom) return false;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const int p = getpixel(x, y);
      if (p != BackColor && p != own) return false;
    }
  }
  return true;
}

// Where a label's text goes (its moveto point); x < 0: nowhere found.
struct Place {
  int x = -1, y = -1;
};

// Whether a label written at (x, y) would touch nothing: its ink and
// `margin` pixels round it are clear, and `wide` pixels round it hold
// nothing but the colour `own` (-1: that test is left out). Body text inks
// rows 2 to 18 of its line; the 8 x 8 font, its 8 rows.
bool FitsAt(const Bench& b, const char* text, bool small, int x, int y, int margin, int wide = 0,
            int own = -1) {
  const int w = small ? 8 * static_cast<int>(std::string(text).size()) : MarkupWidth(text) + 1;
  const int top = small ? y : y + 2, bottom = small ? y + 7 : y + 18;
  if (!Clear(b, x - margin, top - margin, x + w - 1 + margin, bottom + margin)) return false;
  return own < 0 || Clear(b, x - wide, top - wide, x + w - 1 + wide, bottom + wide, own);
}

void Write(const char* text, bool small, Place p, int colour) {
  if (p.x < 0) return;
  setcolor(colour);
  moveto(p.x, p.y);
  if (small) {
    OutSmall(text);
  } else {
    OutMarkup(text);
  }
}

// A mark's letter (8 x 8) beside its tick on the axis: the clear place
// nearest it, above or below the axis, within about 40 pixels.
Place MarkPlace(const Bench& b, const char* letter, int x) {
  Place best;
  double nearest = 1e9;
  for (int dx = 2; dx <= 34; dx += 4) {
    for (int side : {1, -1}) {
      const int left = side > 0 ? x + dx : x - dx - 8;
      for (int gap = 4; gap <= 36; gap += 4) {
        for (int up : {0, 1}) {
          // The letter's top `gap` below the axis, or its bottom `gap` above it.
          const int y = up ? b.axis_y - gap - 7 : b.axis_y + gap;
          const double distance = std::hypot(dx + 4.0, gap + 4.0);
          if (distance < nearest && FitsAt(b, letter, true, left, y, 2)) {
            nearest = distance;
            best = {left, y};
          }
        }
      }
    }
  }
  return best;
}

// A ray's number beside its reflection, where the rays have spread apart:
// from the edge of the box back toward the mirror, the first place that
// only its own ray comes near; failing that, one with other lines nearer.
Place TagPlace(const Bench& b, const char* number, const DrawnRay& r, int colour) {
  const double length = std::hypot(r.far.x - r.hit.x, r.far.y - r.hit.y);
  const double ux = (r.far.x - r.hit.x) / length, uy = (r.far.y - r.hit.y) / length;
  // How far the reflection runs inside the box.
  double inside = 0;
  while (inside + 2 < length) {
    const Point p = Toward(r.hit, r.far, inside + 2);
    if (p.x < b.area.Left || p.x > b.area.Right || p.y < b.area.Top || p.y > b.area.Bottom) break;
    inside += 2;
  }
  const int w = MarkupWidth(number);
  const struct {
    int margin, wide;
  } passes[] = {{4, 12}, {4, 8}, {4, 0}, {3, 0}};
  for (const auto& pass : passes) {
    for (double t = inside - 12; t >= 30; t -= 6) {
      const Point p = Toward(r.hit, r.far, t);
      for (double d : {13.0, 15.0, 17.0, 19.0, 22.0}) {
        for (int side : {1, -1}) {
          // Centred on a point `d` pixels off the ray, square to it.
          const double cx = p.x - side * uy * d, cy = p.y + side * ux * d;
          const int x = Round(cx - w / 2.0), y = Round(cy - 10);
          const int own = pass.wide > 0 ? colour : -1;
          if (FitsAt(b, number, false, x, y, pass.margin, pass.wide, own)) return {x, y};
        }
      }
    }
  }
  return {};
}

// Where the labels of a diagram go, worked out on the whole diagram so
// that they stay put while its rays come and go.
struct Labels {
  Place f, c;
  Place tags[3];
};

constexpr const char* kTags[3] = {"1", "2", "3"};

Labels PlaceLabels(const Bench& b, const Setup& s) {
  Labels l;
  DrawnRay drawn[3];
  ClearArea(b);
  DrawBench(b, s, 3, true, drawn);
  settextstyle(BodyFont, HORIZ_DIR, BodySize);
  l.f = MarkPlace(b, "F", Round(ScreenX(b, s.f)));
  Write("F", true, l.f, kMarkColour);
  l.c = MarkPlace(b, "C", Round(ScreenX(b, 2 * s.f)));
  Write("C", true, l.c, kMarkColour);
  for (int k = 0; k < 3; ++k) {
    l.tags[k] = TagPlace(b, kTags[k], drawn[k], RayColour(RayOfStep(k + 1, s.f, s.d_o)));
    Write(kTags[k], false, l.tags[k], RayColour(RayOfStep(k + 1, s.f, s.d_o)));
  }
  ClearArea(b);
  return l;
}

// The diagram with `rays` of its three rays and, at 4, the image too.
void DrawDiagram(const Bench& b, const Setup& s, int rays) {
  const Labels l = PlaceLabels(b, s);
  DrawnRay drawn[3];
  DrawBench(b, s, rays, rays >= 4, drawn);
  settextstyle(BodyFont, HORIZ_DIR, BodySize);
  Write("F", true, l.f, kMarkColour);
  Write("C", true, l.c, kMarkColour);
  for (int k = 0; k < 3 && k < rays; ++k) {
    Write(kTags[k], false, l.tags[k], RayColour(RayOfStep(k + 1, s.f, s.d_o)));
  }
  setcolor(TextColor);
}

// ---- words for rays and images ----

// What the ray of `kind` does, for an object at d_o before a mirror of f.
const char* RayWords(RayKind kind, double f, double d_o) {
  switch (kind) {
    case RayKind::kParallel:
      return f > 0 ? "parallel to the axis, then through F" : "parallel, then as if from F";
    case RayKind::kFocal:
      if (f < 0) return "toward F, then parallel to the axis";
      return d_o < f ? "as if from F, then parallel to the axis" : "through F, then parallel to the axis";
    case RayKind::kCentre:
      if (f < 0) return "toward C, then straight back";
      return d_o < 2 * f ? "as if from C, then straight back" : "through C, then straight back";
    case RayKind::kVertex: return "to the vertex, off at an equal angle";
  }
  return "";
}

// "real, inverted and enlarged", as the page sentences have it.
std::string KindWords(const ImageKind& k) {
  const char* size = k.size == ray_diagrams::Size::kEnlarged
                         ? "enlarged"
                         : (k.size == ray_diagrams::Size::kReduced ? "reduced" : "the same size");
  return std::string(k.real ? "real" : "virtual") + ", " + (k.upright ? "upright" : "inverted") + " and " +
         size;
}

std::string ImageSentence(const Setup& s) {
  if (!HasImage(s.f, s.d_o)) return "No image: the reflected rays are parallel.";
  return "Image: " + KindWords(KindOf(s.d_o, ImageDistance(s.f, s.d_o))) + ".";
}

// A signed magnification: "+2.00", "-0.50".
std::string Signed(double v, int decimals) {
  const std::string s = FixedField(v, 0, decimals);
  return v > 0 ? "+" + s : s;
}

// ---- page 1: the principal rays ----

const PageLine kRulesText[] = {
    {"A ray diagram finds an image with three rays from the"},
    {"object's tip (F: the focal point, C: centre of curvature):"},
    {"1   parallel to the axis, reflected through F", Advance::kLine, 24},
    {"2   through F, reflected parallel to the axis", Advance::kLine, 24},
    {"3   through C, reflected straight back on itself", Advance::kWide, 24},
    {"Example:  f = 10 cm, d|o = 30 cm.  From 1/d|o + 1/d|i = 1/f,", Advance::kWide},
    {"1/d|i = 1/10 - 1/30 = 2/30,   d|i = 15 cm   (real: d|i > 0)", Advance::kWide, 24},
    {"M = -d|i / d|o = -15/30 = -0.50   (inverted, half size)", Advance::kWide, 24},
    {"The rays cross at 15 cm: there is the image of the tip."},
};

constexpr Bench kRulesBench = {600, 316, 8, {244, 8, 450, 632}, 6};

// Page text whose lines 3 to 5 name the three rays, each in its ray's colour.
void RuleLines(const PageLine* lines, int count, const Setup& s) {
  PageText(lines, 2);
  for (int step = 1; step <= 3; ++step) {
    setcolor(RayColour(RayOfStep(step, s.f, s.d_o)));
    PageText(lines + 1 + step, 1);
  }
  setcolor(TextColor);
  PageText(lines + 5, count - 5);
}

void RulesPage() {
  PageTitle(kHeading);
  RuleLines(kRulesText, 9, {10, 30});
  DrawDiagram(kRulesBench, {10, 30}, 4);
  DescribePicture(kRulesBench.area.Left, kRulesBench.area.Top, kRulesBench.area.Right,
                  kRulesBench.area.Bottom,
                  "To scale: a concave mirror with f 10 cm and an object 30 cm in front; the three "
                  "rays from its tip cross 15 cm in front, where an inverted image half its height "
                  "hangs below the axis.");
}

// ---- page 2: the five concave cases ----

// The table of the five cases: its columns' left edges.
constexpr int16_t kColNumber = 24, kColObject = 64, kColImage = 180, kColM = 290, kColKind = 364;

const PageLine kCasesText[] = {
    {"With f = 20 cm (C at 40 cm),  1/d|i = 1/f - 1/d|o  gives:", Advance::kWide},
    {"d|o", Advance::kNone, kColObject},
    {"d|i", Advance::kNone, kColImage},
    {"M", Advance::kNone, kColM},
    {"the image", Advance::kWide, kColKind},
    {"1", Advance::kNone, kColNumber},
    {"60", Advance::kNone, kColObject},
    {"30", Advance::kNone, kColImage},
    {"-0.5", Advance::kNone, kColM},
    {"real, inverted, reduced", Advance::kLine, kColKind},
    {"2", Advance::kNone, kColNumber},
    {"40 (C)", Advance::kNone, kColObject},
    {"40 (C)", Advance::kNone, kColImage},
    {"-1", Advance::kNone, kColM},
    {"real, inverted, same size", Advance::kLine, kColKind},
    {"3", Advance::kNone, kColNumber},
    {"30", Advance::kNone, kColObject},
    {"60", Advance::kNone, kColImage},
    {"-2", Advance::kNone, kColM},
    {"real, inverted, enlarged", Advance::kLine, kColKind},
    {"4", Advance::kNone, kColNumber},
    {"20 (F)", Advance::kNone, kColObject},
    {"none: the rays leave parallel", Advance::kLine, kColImage},
    {"5", Advance::kNone, kColNumber},
    {"10", Advance::kNone, kColObject},
    {"-20", Advance::kNone, kColImage},
    {"+2", Advance::kNone, kColM},
    {"virtual, upright, enlarged", Advance::kWide, kColKind},
    {"For 3:  1/d|i = 1/20 - 1/30 = 1/60,  so  d|i = 60 cm.", Advance::kWide},
    {"1 and 3 swap places: light can run either way."},
};

// The five objects above the axis and their images, in the case's colour.
constexpr int kCaseColours[5] = {4, 1, 2, 6, 5};

void DrawCasesPicture() {
  const Bench b = {520, 344, 4, {244, 8, 450, 632}, 10};
  DrawAxisAndMirror(b, 20);
  setcolor(TextColor);
  moveto(8, 250);
  OutSmall("To scale.  Each image, drawn thinner, has its object's number.");
  settextstyle(BodyFont, HORIZ_DIR, BodySize);
  const double objects[5] = {60, 40, 30, 20, 10};
  for (int k = 0; k < 5; ++k) {
    const double d_o = objects[k];
    const int x = Round(ScreenX(b, d_o));
    const int top = Round(ScreenY(b, b.height));
    const std::string number = std::to_string(k + 1);
    setcolor(kCaseColours[k]);
    Arrow(x, b.axis_y, top, false, 3);
    moveto(x - MarkupWidth(number.c_str()) / 2, top - 24);
    OutMarkup(number.c_str());
    if (!HasImage(20, d_o)) continue;
    const double d_i = ImageDistance(20, d_o);
    const int ix = Round(ScreenX(b, d_i));
    const int itop = Round(ScreenY(b, Magnification(d_o, d_i) * b.height));
    setcolor(kCaseColours[k]);
    Arrow(ix, b.axis_y, itop, d_i < 0, 1);
    const int label_y = itop > b.axis_y ? itop + 2 : itop - 24;
    moveto(ix + 6, label_y);
    OutMarkup(number.c_str());
  }
  setcolor(kMarkColour);
  moveto(Round(ScreenX(b, 20)) + 4, b.axis_y + 4);
  OutMarkup("F");
  moveto(Round(ScreenX(b, 40)) - 4 - MarkupWidth("C"), b.axis_y + 4);
  OutMarkup("C");
  setcolor(TextColor);
  setlinestyle(SOLID_LINE, 0, 1);
}

void CasesPage() {
  PageTitle(kHeading);
  PageText(kCasesText);
  DrawCasesPicture();
  DescribePicture(8, 244, 632, 450,
                  "To scale: five objects before a concave mirror with f 20 cm, numbered as in the "
                  "table, and their images in the same colours: 1, 2 and 3 hang below the axis in "
                  "front, 5 stands upright behind the mirror, 4 has none.");
}

// ---- page 3: the convex mirror ----

const PageLine kConvexText[] = {
    {"A convex mirror bulges toward the object: F and C lie"},
    {"behind it, and f is negative.  The rays change a little:"},
    {"1   parallel to the axis, reflected as if from F", Advance::kLine, 24},
    {"2   aimed at F, reflected parallel to the axis", Advance::kLine, 24},
    {"3   aimed at C, reflected straight back", Advance::kWide, 24},
    {"The reflected rays spread; traced back (dashed) they meet"},
    {"behind the mirror.  With f = -20 cm and d|o = 30 cm:", Advance::kWide},
    {"1/d|i = -1/20 - 1/30 = -5/60,   d|i = -12 cm   (virtual)", Advance::kWide, 24},
    {"M = -d|i / d|o = -(-12)/30 = +0.40:  upright and reduced."},
};

constexpr Bench kConvexBench = {360, 416, 6, {244, 8, 450, 632}, 12};

void ConvexPage() {
  PageTitle(kHeading);
  RuleLines(kConvexText, 9, {-20, 30});
  DrawDiagram(kConvexBench, {-20, 30}, 4);
  DescribePicture(kConvexBench.area.Left, kConvexBench.area.Top, kConvexBench.area.Right,
                  kConvexBench.area.Bottom,
                  "To scale: a convex mirror with f -20 cm and an object 30 cm in front; the three "
                  "reflected rays spread out, and traced back they meet 12 cm behind the mirror "
                  "at an upright image 0.4 times the object's height.");
}

// ---- the step-through ----

struct StepCase {
  Setup setup;
  double height;  // the object's, cm: taller before the convex mirror, whose rays keep near the axis
  const char* caption;
  const char* where;  // for the description: where the object stands, after a comma
};

const StepCase kCases[6] = {
    {{20, 60}, 9, "Concave mirror: the object beyond C", ", beyond C"},
    {{20, 40}, 9, "Concave mirror: the object at C", ", at C"},
    {{20, 30}, 9, "Concave mirror: the object between C and F", ", between C and F"},
    {{20, 20}, 9, "Concave mirror: the object at F", ", at F"},
    {{20, 10}, 9, "Concave mirror: the object inside F", ", between F and the mirror"},
    {{-20, 30}, 16, "Convex mirror: F and C lie behind it", ""},
};

// The notes under the rays: a row (1 or 2), the text, the step from which it shows.
struct Note {
  int row;
  const char* text;
  int from;
};

constexpr char kRealNote[] = "The rays really meet there: a screen would show it.";
constexpr char kDashedNote[] = "Dashed: reflected rays traced back behind the mirror.";
constexpr char kDottedNote[] = "Dotted: the line through F that ray 2 lies on.";

struct CaseNotes {
  Note notes[2];
  int count;
};

const CaseNotes kNotes[6] = {
    {{{1, kRealNote, 4}}, 1},
    {{{1, "A ray through C runs straight down, missing the mirror.", 3}, {2, kRealNote, 4}}, 2},
    {{{1, kRealNote, 4}}, 1},
    {{{1, "A ray through F runs straight down, missing the mirror.", 2}}, 1},
    {{{1, kDashedNote, 1}, {2, kDottedNote, 2}}, 2},
    {{{1, kDashedNote, 1}, {2, kDottedNote, 2}}, 2},
};

constexpr char kModelNote[] = "A model: rays far from the axis would miss a little.";

// The scene's layout: 4 px to the cm, the mirror so placed that 60 cm in
// front and C of the convex mirror, 40 cm behind, both fit.
constexpr HitBox kScene = {72, 0, 479, 462};
constexpr Bench kStepBench = {280, 264, 4, {96, 0, 360, 462}, 9};
constexpr int kCaptionY = 74;
constexpr int kLegendY = 362;
constexpr int kSmallY = 442;

int RaysShown(const double* v) { return static_cast<int>(v[0]); }
int CaseIndex(const double* v) { return std::clamp(static_cast<int>(v[1]), 1, 6) - 1; }

void DrawStepScene(const double* v) {
  const StepCase& c = kCases[CaseIndex(v)];
  const Setup& s = c.setup;
  const int shown = RaysShown(v);
  settextstyle(BodyFont, HORIZ_DIR, BodySize);
  setcolor(TextColor);
  moveto(8, kCaptionY);
  OutMarkup(c.caption);

  Bench bench = kStepBench;
  bench.height = c.height;
  DrawDiagram(bench, s, shown);

  settextstyle(BodyFont, HORIZ_DIR, BodySize);
  for (int step = 1; step <= 3 && step <= shown; ++step) {
    const RayKind kind = RayOfStep(step, s.f, s.d_o);
    const std::string words = std::to_string(step) + "   " + RayWords(kind, s.f, s.d_o);
    setcolor(RayColour(kind));
    moveto(8, kLegendY + (step - 1) * 19);
    OutMarkup(words.c_str());
  }
  if (shown >= 4) {
    setcolor(kImageColour);
    moveto(8, kLegendY + 3 * 19);
    OutMarkup(ImageSentence(s).c_str());
  }
  setcolor(TextColor);
  const CaseNotes& notes = kNotes[CaseIndex(v)];
  for (int i = 0; i < notes.count; ++i) {
    const Note& n = notes.notes[i];
    if (shown < n.from) continue;
    moveto(8, kSmallY + (n.row - 1) * 12);
    OutSmall(n.text);
  }
  moveto(8, kSmallY + 24);
  OutSmall(kModelNote);
}

std::string DescribeStep(const double* v) {
  const StepCase& c = kCases[CaseIndex(v)];
  const Setup& s = c.setup;
  const int shown = RaysShown(v);
  std::string d = std::string("To scale: a ") + (s.f > 0 ? "concave" : "convex") + " mirror, f " +
                  FixedField(s.f, 0, 0) + " cm, and an object " + FixedField(s.d_o, 0, 0) +
                  " cm in front of it" + c.where + "; ";
  if (shown == 0) {
    d += "no rays drawn yet.";
    return d;
  }
  d += "rays drawn: ";
  for (int step = 1; step <= 3 && step <= shown; ++step) {
    if (step > 1) d += "; ";
    d += std::to_string(step) + " " + RayWords(RayOfStep(step, s.f, s.d_o), s.f, s.d_o);
  }
  d += ".";
  if (shown >= 4) {
    if (HasImage(s.f, s.d_o)) {
      const double d_i = ImageDistance(s.f, s.d_o);
      d += " " + ImageSentence(s) + " It stands " + FixedField(std::abs(d_i), 0, 0) + " cm " +
           (d_i > 0 ? "in front of" : "behind") + " the mirror.";
    } else {
      d += " " + ImageSentence(s);
    }
  }
  return d;
}

const PageLine kStepText[] = {
    {"> or Space adds a ray, < takes it away; + and - change"},
    {"the case, or press 1 to 6.  Watch the image form."},
};

const Control kStepControls[] = {
    {.name = "rays shown",
     .up_keys = ">. MH",  // Right and Up as scan-code letters, as on the page bars
     .down_keys = "<,KP",
     .up_label = ">  Add a ray",
     .down_label = "<  Take one off",
     .min = 0,
     .max = 4,
     .start = 0,
     .up = {.offset = 1, .whole = true},
     .down = {.offset = -1, .whole = true}},
    {.name = "case",
     .up_keys = "+=N",
     .down_keys = "-_",
     .up_label = "+  Next case",
     .down_label = "-  Case before",
     .min = 1,
     .max = 6,
     .start = 1,
     .up = {.offset = 1, .whole = true},
     .down = {.offset = -1, .whole = true},
     .wrap = true,
     .choice_keys = "123456"},
};

std::string CaseLine(const double* v) { return "case " + std::to_string(CaseIndex(v) + 1) + " of 6"; }
double Focal(const double* v) { return kCases[CaseIndex(v)].setup.f; }
double ObjectDistance(const double* v) { return kCases[CaseIndex(v)].setup.d_o; }
double ObjectHeight(const double* v) { return kCases[CaseIndex(v)].height; }

// The image's numbers show once the image is drawn.
std::string ImageLine(const double* v) {
  const Setup& s = kCases[CaseIndex(v)].setup;
  if (RaysShown(v) < 4) return "d|i = ?";
  if (!HasImage(s.f, s.d_o)) return "d|i = none";
  return "d|i = " + FixedField(ImageDistance(s.f, s.d_o), 0, 1) + " cm";
}

std::string ImageHeightLine(const double* v) {
  const StepCase& c = kCases[CaseIndex(v)];
  const Setup& s = c.setup;
  if (RaysShown(v) < 4) return "h|i = ?";
  if (!HasImage(s.f, s.d_o)) return "h|i = none";
  return "h|i = " + FixedField(Magnification(s.d_o, ImageDistance(s.f, s.d_o)) * c.height, 0, 1) + " cm";
}

std::string MagnificationLine(const double* v) {
  const Setup& s = kCases[CaseIndex(v)].setup;
  if (RaysShown(v) < 4) return "M = ?";
  if (!HasImage(s.f, s.d_o)) return "M = none";
  return "M = " + Signed(Magnification(s.d_o, ImageDistance(s.f, s.d_o)), 2);
}

const Readout kStepReadouts[] = {
    {.name = "", .unit = "", .decimals = 0, .sentence = CaseLine},
    {"f", "cm", 1, Focal},
    {"d|o", "cm", 1, ObjectDistance},
    {"h|o", "cm", 1, ObjectHeight},
    {.name = "", .unit = "", .decimals = 0, .sentence = ImageLine},
    {.name = "", .unit = "", .decimals = 0, .sentence = ImageHeightLine},
    {.name = "", .unit = "", .decimals = 0, .sentence = MagnificationLine},
};

const Experiment kStepThrough = {
    .id = "ray/mirrors/ray_diagrams",
    .title = kHeading,
    .text = kStepText,
    .text_count = 2,
    .controls = kStepControls,
    .control_count = 2,
    .readouts = kStepReadouts,
    .readout_count = 7,
    .draw = DrawStepScene,
    .describe = DescribeStep,
    .scene = kScene,
    .readout_x = 476,
    .readout_y = 96,
    .readout_width = 160,
    .buttons = ButtonPlace::kColumn,
    .column_left = 470,
    .column_top = 300,
    .column_width = 166,
};

// ---- the quiz ----

const QuizSpec kQuiz = {
    "An object stands at C, 40 cm in front of a concave",
    "mirror with f = 20 cm.  What image does it make?",
    {"real, inverted, the same size, at C", "virtual, upright, the same size, 40 cm behind",
     "real, inverted, half the size, at F", "none: the reflected rays leave parallel",
     "real, inverted, twice the size, at 80 cm"},
    1,
    "1/d|i = 1/20 - 1/40 = 1/40:  d|i = 40 cm, at C;  M = -1.",
};

void QuizStep() { QuizPage(kQuiz); }

const Page kPages[] = {
    {RulesPage},
    {CasesPage},
    {ConvexPage},
    {ExperimentPage<kStepThrough>, PageEnd::kOwn},
    {QuizStep, PageEnd::kOwn},
};

void RayDiagramsTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/mirrors/ray_diagrams",
                                                         .run = RayDiagramsTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kStepThrough);

}  // namespace
