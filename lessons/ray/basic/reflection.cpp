// Reflection: the law of reflection, the image in a plane mirror and the
// shortest mirror that shows you whole, a mirror turned under a fixed ray,
// the images between two mirrors at an angle, an experiment with a lamp and
// a mirror that tilts, and one quiz question on the turned mirror.
#include <algorithm>
#include <cmath>
#include <string>

#include "lessons/ray/basic/reflection_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using reflection::Radians;

constexpr const char* kHeading = "Reflection";

// Colours of the drawings.
constexpr int kRayColour = 4;       // the light
constexpr int kGhostColour = 12;    // a ray as it went before the mirror turned
constexpr int kMirrorColour = 3;    // the silvered face
constexpr int kBackColour = 8;      // the hatching on the mirror's back
constexpr int kNormalColour = 1;    // normals, arcs and their labels
constexpr int kSwingColour = 5;     // the arc of a ray's swing
constexpr int kLevelColour = 7;     // the mirror as it lay before it turned

// ---- drawing helpers ----

// A point a distance along a heading (degrees clockwise from straight up)
// from (x, y), on the screen.
struct Point {
  int x, y;
};

Point Along(int x, int y, double heading, double distance) {
  return {x + Round(distance * std::sin(Radians(heading))), y - Round(distance * std::cos(Radians(heading)))};
}

// An open arrowhead at (x, y) pointing along the heading.
void ArrowHead(int x, int y, double heading) {
  for (double side : {-28.0, 28.0}) {
    const Point p = Along(x, y, heading + 180 + side, 10);
    line(x, y, p.x, p.y);
  }
}

// A ray from one point to another with an arrowhead `at` of the way along
// (halfway unless told), in the current colour and style.
void Ray(Point from, Point to, double at = 0.5) {
  line(from.x, from.y, to.x, to.y);
  const double heading = reflection::Degrees(std::atan2(to.x - from.x, from.y - to.y));
  ArrowHead(from.x + Round(at * (to.x - from.x)), from.y + Round(at * (to.y - from.y)), heading);
}

// A plane mirror centred at (x, y), `half` pixels each way, turned `tilt`
// degrees anticlockwise from level, its silvered face up: the face in
// colour 3, the back hatched.
void Mirror(int x, int y, int half, double tilt) {
  const Point left = Along(x, y, 270 - tilt, half), right = Along(x, y, 90 - tilt, half);
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(kBackColour);
  for (int d = -half + 6; d <= half; d += 12) {
    const Point p = Along(x, y, 90 - tilt, d);
    const Point q = Along(p.x, p.y, 180 - tilt - 45, 9);
    line(p.x, p.y, q.x, q.y);
  }
  setcolor(kMirrorColour);
  setlinestyle(SOLID_LINE, 0, 3);
  line(left.x, left.y, right.x, right.y);
  setlinestyle(SOLID_LINE, 0, 1);
}

// An arc about (x, y) from one heading to the other, `r` pixels out.
void HeadingArc(int x, int y, double from, double to, int r) {
  const int a = Round(90 - std::max(from, to)), b = Round(90 - std::min(from, to));
  if (a == b) return;
  arc(x, y, a < 0 ? a + 360 : a, b < 0 ? b + 360 : b, r);
}

// Markup text centred on a point.
void LabelAt(Point p, const char* text) {
  moveto(p.x - MarkupWidth(text) / 2, p.y - 11);
  OutMarkup(text);
}

// A label for the angle between two headings, `r` pixels out: on the middle
// of the angle, or, when the angle is too narrow for it, just beyond the
// `outer` heading (the other one's far side).
void AngleLabel(int x, int y, double inner, double outer, int r, const char* text) {
  const double gap = std::fabs(outer - inner);
  double at = (inner + outer) / 2;
  if (gap < 26) at = outer + (outer > inner ? 1 : -1) * 14;
  LabelAt(Along(x, y, at, r), text);
}

// Whether the box around a label centred on the point, with a margin, is
// still blank: nothing drawn there yet.
bool Blank(Point p, const char* text) {
  const int w = MarkupWidth(text) / 2 + 3;
  for (int y = p.y - 12; y <= p.y + 12; ++y) {
    for (int x = p.x - w; x <= p.x + w; ++x) {
      if (getpixel(x, y) != 0) return false;
    }
  }
  return true;
}

// A label for the angle between two headings whose arc is `r` pixels out,
// put on the first blank place: on the middle of the angle a little beyond
// the arc, or farther out, then ever farther to either side. Draw it after
// the lines it must keep clear of.
void ClearAngleLabel(int x, int y, double from, double to, int r, const char* text) {
  const double middle = (from + to) / 2;
  for (int k = 0; k <= 12; ++k) {
    for (int out = r + 20; out <= r + 50; out += 10) {
      for (int side : {1, -1}) {
        const Point p = Along(x, y, middle + side * 5 * k, out);
        if (Blank(p, text)) {
          LabelAt(p, text);
          return;
        }
        if (k == 0) break;
      }
    }
  }
  LabelAt(Along(x, y, middle, r + 20), text);
}

std::string Degrees1(double v) { return FixedField(v, 0, 1) + "\xF8"; }

// ---- page 1: the law of reflection ----

const PageLine kLawText[] = {
    {"A mirror sends light back by one simple rule.  At the spot"},
    {"where the ray lands, draw the normal: the line at right"},
    {"angles to the mirror.  Measure both angles from it:", Advance::kWide},
    {"angle of reflection = angle of incidence,   \xE9|r = \xE9|i", Advance::kWider, 24},
    {"Example:  a ray meets a mirror 35\xF8 off its surface."},
    {"\xE9|i = 90\xF8 - 35\xF8 = 55\xF8,  so  \xE9|r = 55\xF8 as well.", Advance::kWide, 40},
    {"The ray is turned through 180\xF8 - 2\xE9|i = 70\xF8: the way it goes"},
    {"after the mirror is 70\xF8 away from the way it was going."},
};

void LawPage() {
  PageTitle(kHeading);
  PageText(kLawText);

  const int x = 320, y = 404;
  Mirror(x, y, 190, 0);
  // The normal, dashed, and its name.
  setcolor(kNormalColour);
  setlinestyle(DASHED_LINE, 0, 1);
  line(x, y, x, 262);
  setlinestyle(SOLID_LINE, 0, 1);
  moveto(x + 8, 254);
  OutMarkup("normal");
  // The incoming ray, its way on through the glass (dotted) and the reflected ray.
  const Point lamp = Along(x, y, -55, 160), out = Along(x, y, 55, 160), on = Along(x, y, 125, 66);
  setcolor(kRayColour);
  setlinestyle(SOLID_LINE, 0, 3);
  Ray(lamp, {x, y});
  Ray({x, y}, out);
  setcolor(kGhostColour);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(x, y, on.x, on.y);
  setlinestyle(SOLID_LINE, 0, 1);
  moveto(x - 136, y + 28);
  OutSmall("the way it was going");
  // The angles: both from the normal, the glancing one from the surface,
  // the turn between the way on and the reflected ray.
  setcolor(kNormalColour);
  HeadingArc(x, y, -55, 0, 46);
  HeadingArc(x, y, 0, 55, 46);
  AngleLabel(x, y, 0, -55, 66, "55\xF8");
  AngleLabel(x, y, 0, 55, 66, "55\xF8");
  HeadingArc(x, y, -90, -55, 118);
  LabelAt(Along(x, y, -78, 140), "35\xF8");
  setcolor(kSwingColour);
  HeadingArc(x, y, 55, 125, 56);
  LabelAt(Along(x, y, 75, 86), "70\xF8");
  DescribePicture(120, 240, 520, 420,
                  "A ray comes down to a level mirror 35\xF8 off its surface, 55\xF8 from the normal, "
                  "and leaves 55\xF8 on the other side of the normal, turned 70\xF8.");
}

// ---- page 2: the image in a plane mirror ----

const PageLine kImageText[] = {
    {"Light from you reaches your eye as if it came from behind"},
    {"the glass: your image is as far behind the mirror as you"},
    {"stand in front of it, upright and the same size.  Stand"},
    {"1.20 m away and it is 1.20 m behind, 2.40 m from you.", Advance::kWide},
    {"Example:  you are 1.80 m tall, your eyes 1.68 m up.  The"},
    {"shortest mirror that shows all of you is half your height:"},
    {"1.80 m / 2 = 0.90 m, its lower edge halfway up to your"},
    {"eyes, 1.68 m / 2 = 0.84 m above the floor.  It need not"},
    {"be any taller, however far back you step."},
};

void ImagePage() {
  PageTitle(kHeading);
  PageText(kImageText);

  // 1 pixel to the centimetre: the floor at 440, the wall 1.20 m from you.
  const int floor_y = 440, you = 214, wall = 334, image = 2 * wall - you;
  const int head = floor_y - 180, eye = floor_y - 168;
  const reflection::FullLengthMirror m = reflection::ShortestFullMirror(1.80, 1.68);
  const int glass_bottom = floor_y - Round(m.bottom * 100), glass_top = floor_y - Round(m.top * 100);

  setcolor(kBackColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(60, floor_y, 580, floor_y);
  line(wall + 2, 246, wall + 2, floor_y);
  setcolor(kMirrorColour);
  setlinestyle(SOLID_LINE, 0, 3);
  line(wall, glass_top, wall, glass_bottom);
  setlinestyle(SOLID_LINE, 0, 1);

  // You, facing the mirror, and your image, dotted, facing you.
  for (int side : {1, -1}) {
    const int x = side == 1 ? you : image;
    setcolor(side == 1 ? 15 : kLevelColour);
    setlinestyle(side == 1 ? SOLID_LINE : DOTTED_LINE, 0, 1);
    circle(x, head + 11, 11);
    line(x, head + 22, x, floor_y - 80);
    line(x, floor_y - 80, x - 10, floor_y);
    line(x, floor_y - 80, x + 10, floor_y);
    line(x, head + 40, x + side * 12, head + 82);
    line(x, head + 40, x - side * 12, head + 82);
    putpixel(x + side * 5, eye, side == 1 ? 15 : kLevelColour);
  }

  // Light from your feet and from the top of your head to your eye, and
  // where it seems to come from.
  setcolor(kRayColour);
  setlinestyle(SOLID_LINE, 0, 1);
  Ray({you, floor_y}, {wall, glass_bottom});
  Ray({wall, glass_bottom}, {you + 6, eye});
  Ray({you + 2, head}, {wall, glass_top}, 0.3);
  Ray({wall, glass_top}, {you + 6, eye}, 0.3);
  setcolor(kGhostColour);
  setlinestyle(DASHED_LINE, 0, 1);
  line(wall, glass_bottom, image, floor_y);
  line(wall, glass_top, image - 2, head);
  setlinestyle(SOLID_LINE, 0, 1);

  // The sizes: you, the glass and its lower edge.
  setcolor(kNormalColour);
  line(150, head, 150, floor_y);
  line(144, head, 156, head);
  moveto(82, 338);
  OutMarkup("1.80 m");
  line(wall + 12, glass_top, wall + 12, glass_bottom);
  line(wall + 8, glass_top, wall + 16, glass_top);
  line(wall + 8, glass_bottom, wall + 16, glass_bottom);
  moveto(wall + 20, 300);
  OutMarkup("0.90 m");
  line(wall - 6, glass_bottom + 9, wall - 6, floor_y - 1);
  ArrowHead(wall - 6, glass_bottom + 9, 0);
  moveto(wall - 78, 418);
  OutMarkup("0.84 m");
  moveto(image + 24, 338);
  OutMarkup("image");
  DescribePicture(60, 246, 580, 442,
                  "A person 1.80 m tall stands 1.20 m from a wall mirror 0.90 m high, its lower edge "
                  "0.84 m up; light from the feet and the top of the head reflects into the eyes; "
                  "the image stands 1.20 m behind the glass.");
}

// ---- page 3: turning a mirror ----

const PageLine kTurnText[] = {
    {"Keep a ray still and turn its mirror through an angle \xE0."},
    {"The normal turns through \xE0, so \xE9|i changes by \xE0, and"},
    {"\xE9|r changes by \xE0 too, measured from a normal that has"},
    {"itself moved \xE0: the reflected ray turns through 2\xE0.", Advance::kWide},
    {"Example:  a mirror is turned through 15\xF8.  The ray it"},
    {"sends back swings through 2 \xFA 15\xF8 = 30\xF8.", Advance::kWide, 40},
    {"A spot of light thrown on a far wall by a small mirror"},
    {"shows the tiniest turn of that mirror, doubled."},
};

void TurnPage() {
  PageTitle(kHeading);
  PageText(kTurnText);

  const int x = 320, y = 398;
  // The mirror level (dotted) and turned 15 degrees anticlockwise.
  const Point l0 = Along(x, y, 270, 170), r0 = Along(x, y, 90, 170);
  setcolor(kLevelColour);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(l0.x, l0.y, r0.x, r0.y);
  Mirror(x, y, 170, 15);
  // The fixed ray from the upper left, its reflection before (dashed) and after.
  const Point lamp = Along(x, y, -40, 150), after = Along(x, y, 10, 150), before = Along(x, y, 40, 150);
  setcolor(kRayColour);
  setlinestyle(SOLID_LINE, 0, 3);
  Ray(lamp, {x, y});
  Ray({x, y}, after);
  moveto(after.x + 8, after.y - 4);
  OutMarkup("after");
  setcolor(kGhostColour);
  setlinestyle(DASHED_LINE, 0, 1);
  line(x, y, before.x, before.y);
  setlinestyle(SOLID_LINE, 0, 1);
  moveto(before.x + 8, before.y - 12);
  OutMarkup("before");
  // The turn of the mirror and the swing of the ray.
  setcolor(kNormalColour);
  HeadingArc(x, y, 75, 90, 150);
  LabelAt(Along(x, y, 82, 170), "15\xF8");
  setcolor(kSwingColour);
  HeadingArc(x, y, 10, 40, 110);
  LabelAt(Along(x, y, 25, 130), "30\xF8");
  DescribePicture(140, 240, 500, 424,
                  "A ray falls on a mirror turned 15\xF8 from level; its reflection has swung 30\xF8 "
                  "from where it went off the level mirror.");
}

// ---- page 4: two mirrors at an angle ----

const PageLine kCountText[] = {
    {"Two mirrors that meet at an angle \xE0 reflect each other's"},
    {"images again and again.  When 360\xF8 / \xE0 is a whole number,"},
    {"an object between them shows", Advance::kWide},
    {"number of images = 360\xF8 / \xE0 - 1", Advance::kWide, 140},
    {"Example:  mirrors at 60\xF8 give 360\xF8 / 60\xF8 - 1 = 5 images."},
    {"At 90\xF8, as in the corner of a room, there are 3.  Parallel"},
    {"mirrors (\xE0 = 0) show a row of images without end."},
};

// Two mirrors meeting at (x, y), one level to the right and one at `alpha`
// anticlockwise from it, an object on the line between them and its
// images all round, each as far from the meeting point.
void MirrorPair(int x, int y, int alpha, const char* caption) {
  const int reach = 88, spot = 62;
  // The lines where the mirrors' images lie, dotted.
  setcolor(kLevelColour);
  setlinestyle(DOTTED_LINE, 0, 1);
  for (int a = 2 * alpha; a < 360; a += alpha) {
    const Point p = Along(x, y, 90 - a, reach);
    line(x, y, p.x, p.y);
  }
  setlinestyle(SOLID_LINE, 0, 3);
  setcolor(kMirrorColour);
  for (int a : {0, alpha}) {
    const Point p = Along(x, y, 90 - a, reach);
    line(x, y, p.x, p.y);
  }
  setlinestyle(SOLID_LINE, 0, 1);
  // The object halfway between the mirrors, its images at every other
  // place that a reflection in either mirror, or in both in turn, puts it.
  const int half = alpha / 2;
  for (int k = 0; k < 360 / alpha; ++k) {
    const int a = half + k * alpha;
    const Point p = Along(x, y, 90 - a, spot);
    if (k == 0) {
      setcolor(kRayColour);
      setfillstyle(SOLID_FILL, kGhostColour);
      fillellipse(p.x, p.y, 7, 7);
    } else {
      setcolor(kRayColour);
      circle(p.x, p.y, 7);
    }
  }
  setcolor(TextColor);
  moveto(x - MarkupWidth(caption) / 2, 246);
  OutMarkup(caption);
}

void CountPage() {
  PageTitle(kHeading);
  PageText(kCountText);
  MirrorPair(170, 352, 90, "90\xF8:  3 images");
  MirrorPair(470, 352, 60, "60\xF8:  5 images");
  DescribePicture(60, 240, 580, 450,
                  "Two mirrors at 90\xF8 with an object between them and its 3 images; two mirrors at "
                  "60\xF8 with an object and its 5 images, all round the meeting point.");
}

// ---- the experiment ----

const PageLine kExperimentText[] = {
    {"B and S turn the lamp, + and - tilt the mirror (or drag"},
    {"them).  \xE9|i is measured from the tilted mirror's normal;"},
    {"the lamp stays put, so the ray swings twice the tilt."},
};

// Where the ray meets the mirror, how far off the lamp stands, the mirror's
// half length and the scene's box.
constexpr int kHitX = 214, kHitY = 330;
constexpr int kLampReach = 180;
constexpr int kMirrorHalf = 150;
constexpr HitBox kScene = {100, 0, 470, 414};

// The lamp's x for its angle from the vertical, and the y of the mirror's
// right end for its tilt: where the pointer drags them.
int LampPlace(double lamp) { return Along(kHitX, kHitY, -lamp, kLampReach).x; }
int TiltPlace(double tilt) { return Along(kHitX, kHitY, 90 - tilt, kMirrorHalf).y; }

const Control kControls[] = {
    {.name = "lamp angle: the angle of incidence while the mirror lies level",
     .up_keys = "B",
     .down_keys = "S",
     .up_label = "B  Lamp Lower",
     .down_label = "S  Lamp Higher",
     .min = 0,
     .max = 89,
     .start = 55,
     .up = {.offset = 1},
     .down = {.offset = -1},
     .place = LampPlace,
     .drag_zone = {104, static_cast<int16_t>(kHitX - kLampReach - 12), kHitY + 6, kHitX + 12}},
    {.name = "mirror tilt",
     .up_keys = "+=",
     .down_keys = "-_",
     .up_label = "+  Anticlockwise",
     .down_label = "-  Clockwise",
     .min = -30,
     .max = 30,
     .start = 0,
     .up = {.offset = 5},
     .down = {.offset = -5},
     .place = TiltPlace,
     .drag_zone = {kHitY - kMirrorHalf / 2 - 14, kHitX + 100, kHitY + kMirrorHalf / 2 + 14,
                   kHitX + kMirrorHalf + 14},
     .vertical = true},
};

reflection::MirrorRay RayOf(const double* v) { return reflection::RayOnMirror(v[0], v[1]); }

double Incidence(const double* v) { return RayOf(v).incidence; }
double Tilt(const double* v) { return v[1]; }

std::string ReflectionLine(const double* v) {
  const reflection::MirrorRay r = RayOf(v);
  return "\xE9|r = " + (r.reflects ? Degrees1(r.reflection) : std::string("none"));
}

std::string DeviationLine(const double* v) {
  const reflection::MirrorRay r = RayOf(v);
  return "deviation = " + (r.reflects ? Degrees1(reflection::Deviation(r.incidence)) : std::string("none"));
}

std::string SwingLine(const double* v) {
  return "swing = " + (RayOf(v).reflects ? Degrees1(reflection::Swing(v[0], v[1])) : std::string("none"));
}

std::string Remark(const double* v) {
  const reflection::MirrorRay r = RayOf(v);
  if (!r.reflects) return "It hits the back!";
  if (std::fabs(r.incidence) < 0.05) return "Straight back.";
  if (std::fabs(r.incidence - 90) < 0.05) return "It grazes the glass.";
  return "";
}

const Readout kReadouts[] = {
    {"\xE9|i", "\xF8", 1, Incidence},
    {.name = "\xE9|r", .unit = "", .decimals = 1, .sentence = ReflectionLine},
    {"tilt", "\xF8", 1, Tilt},
    {.name = "deviation", .unit = "", .decimals = 1, .sentence = DeviationLine},
    {.name = "swing", .unit = "", .decimals = 1, .sentence = SwingLine},
    {.name = "", .unit = "", .decimals = 0, .sentence = Remark},
};

// Where a ray from the hit point along the heading leaves the scene, a
// margin inside its box, or `reach` pixels out if that comes first.
Point RayEnd(double heading, double reach) {
  const double dx = std::sin(Radians(heading)), dy = -std::cos(Radians(heading));
  double t = reach;
  if (dx > 1e-9) t = std::min(t, (kScene.Right - 6 - kHitX) / dx);
  if (dx < -1e-9) t = std::min(t, (kScene.Left + 6 - kHitX) / dx);
  if (dy > 1e-9) t = std::min(t, (kScene.Bottom - 6 - kHitY) / dy);
  if (dy < -1e-9) t = std::min(t, (kScene.Top + 6 - kHitY) / dy);
  return Along(kHitX, kHitY, heading, t);
}

void DrawScene(const double* v) {
  const double lamp = v[0], tilt = v[1];
  const reflection::MirrorRay r = RayOf(v);
  const int x = kHitX, y = kHitY;
  const bool turned = tilt != 0;

  // The mirror as it lay level, and the ray it sent back then.
  if (turned) {
    const Point a = Along(x, y, 270, kMirrorHalf), b = Along(x, y, 90, kMirrorHalf);
    setcolor(kLevelColour);
    setlinestyle(DOTTED_LINE, 0, 1);
    line(a.x, a.y, b.x, b.y);
    const Point e = RayEnd(lamp, 175);
    setcolor(kGhostColour);
    setlinestyle(DASHED_LINE, 0, 1);
    line(x, y, e.x, e.y);
  }
  Mirror(x, y, kMirrorHalf, tilt);

  // The tilted mirror's normal, dashed.
  const Point n = Along(x, y, -tilt, 150);
  setcolor(kNormalColour);
  setlinestyle(DASHED_LINE, 0, 1);
  line(x, y, n.x, n.y);
  setlinestyle(SOLID_LINE, 0, 1);

  // The lamp and its ray.
  const Point l = Along(x, y, -lamp, kLampReach);
  setcolor(kRayColour);
  setlinestyle(SOLID_LINE, 0, 3);
  Ray(l, {x, y});
  if (r.reflects) Ray({x, y}, RayEnd(r.heading, 175), 0.7);
  setlinestyle(SOLID_LINE, 0, 1);
  const Point back = Along(l.x, l.y, -lamp, 22);
  setcolor(kBackColour);
  setlinestyle(SOLID_LINE, 0, 3);
  line(l.x, l.y, back.x, back.y);
  setlinestyle(SOLID_LINE, 0, 1);
  setfillstyle(SOLID_FILL, 14);
  fillellipse(l.x, l.y, 8, 8);

  // The angles from the normal, and the ray's swing since the mirror lay level.
  if (r.reflects) {
    setcolor(kNormalColour);
    HeadingArc(x, y, -tilt, -lamp, 44);
    HeadingArc(x, y, -tilt, r.heading, 44);
    if (turned) {
      setcolor(kSwingColour);
      HeadingArc(x, y, lamp, r.heading, 100);
    }
    setcolor(kNormalColour);
    if (r.incidence >= 2.5) {
      ClearAngleLabel(x, y, -tilt, -lamp, 44, "\xE9|i");
      ClearAngleLabel(x, y, -tilt, r.heading, 44, "\xE9|r");
    }
    if (turned) {
      setcolor(kSwingColour);
      ClearAngleLabel(x, y, lamp, r.heading, 100, "swing");
    }
  }
  if (turned) {
    setcolor(kGhostColour);
    moveto(8, kScene.Bottom - 18);
    OutSmall("dashed: the ray off the level mirror");
  }
}

std::string Describe(const double* v) {
  const reflection::MirrorRay r = RayOf(v);
  std::string s = "A lamp " + FixedField(v[0], 0, 0) + "\xF8 from the vertical shines on ";
  if (v[1] == 0) {
    s += "a level mirror; ";
  } else {
    s += "a mirror tilted " + FixedField(std::fabs(v[1]), 0, 0) + (v[1] > 0 ? "\xF8 anticlockwise; " : "\xF8 clockwise; ");
  }
  if (!r.reflects) return s + "the lamp is behind the mirror's face, and its light falls on the back.";
  return s + "the ray meets it " + FixedField(r.incidence, 0, 1) + "\xF8 from the normal and leaves " +
         FixedField(r.reflection, 0, 1) + "\xF8 on the other side, turned " +
         FixedField(reflection::Deviation(r.incidence), 0, 1) + "\xF8" +
         (v[1] == 0 ? std::string(".") : ", swung " + FixedField(std::fabs(reflection::Swing(v[0], v[1])), 0, 1) +
                                              "\xF8 from where the level mirror sent it.");
}

const Experiment kExperiment = {
    .id = "ray/basic/reflection",
    .title = "Reflection  Experiment",
    .text = kExperimentText,
    .text_count = 3,
    .controls = kControls,
    .control_count = 2,
    .readouts = kReadouts,
    .readout_count = 6,
    .draw = DrawScene,
    .describe = Describe,
    .scene = kScene,
    .readout_x = 424,
    .readout_y = 112,
    .readout_width = 212,
    .buttons = ButtonPlace::kColumn,
    .column_left = 424,
    .column_top = 290,
    .column_width = 208,
};

// ---- the quiz ----

const QuizSpec kTurnQuiz = {
    "A mirror is turned through 12\xF8 while the ray falling on it",
    "stays where it is.  How far does the reflected ray swing?",
    {"24\xF8", "12\xF8", "6\xF8", "156\xF8", "48\xF8"},
    1,
    "The ray turns twice as far as the mirror:  2 \xFA 12\xF8 = 24\xF8.",
};

void TurnQuiz() { QuizPage(kTurnQuiz); }

const Page kPages[] = {
    {LawPage},
    {ImagePage},
    {TurnPage},
    {CountPage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {TurnQuiz, PageEnd::kOwn},
};

void ReflectionTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/basic/reflection",
                                                         .run = ReflectionTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
