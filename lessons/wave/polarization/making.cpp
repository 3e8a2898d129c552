// Making polarized light: the four ways (dichroism, reflection, scattering,
// birefringence), Brewster's angle (tan, not sin), how much light the two
// directions of E reflect (the Fresnel reflectances Rs and Rp, worked out for
// glass), the experiment (a lamp's light on a surface whose angle of
// incidence and index the student sets, the s and p reflected rays drawn as
// dense as they are strong, a graph of Rs and Rp, and BREWSTER where no p
// light comes back) and a quiz on Brewster's angle for water.
#include <algorithm>
#include <cmath>
#include <string>

#include "lessons/wave/polarization/polarization_draw.h"
#include "lessons/wave/polarization/polarization_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using polarization::BrewsterAngle;
using polarization::Fresnel;
using polarization::Radians;
using polarization::RefractionAngle;
using polarization::Reflectance;
using polarization_draw::Arrow;
using polarization_draw::Band;
using polarization_draw::FieldArrow;
using polarization_draw::FilterFace;
using polarization_draw::Px;
using polarization_draw::Segment;
using polarization_draw::UnpolarizedStar;

constexpr const char* kHeading = "Reflection  and  Polarization";

// The index of the air the light comes from.
constexpr double kAir = 1.0;
// Below this share of the light, p light counts as gone: Brewster's angle.
constexpr double kBrewsterShare = 0.001;

// Colours of the pictures (palette entries: 0 is white, 15 black).
constexpr int kLightColour = 14;  // unpolarized light, yellow
constexpr int kLightEdge = 6;     // its edges and marks, dark orange
constexpr int kSColour = 1;       // s light (E along the surface), dark blue
constexpr int kPColour = 4;       // p light (E in the plane of the rays), red
constexpr int kGlassColour = 11;  // light cyan
constexpr int kLabelColour = 15;
constexpr int kGuideColour = 8;   // normals, grid lines

void Label(int x, int y, const char* s, int colour = kLabelColour) { SmallAt(x, y, s, colour); }

Vec2 At(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }

// The point `reach` pixels from (x, y) toward the heading `deg`,
// anticlockwise from the right (as arc() counts).
Vec2 Toward(Vec2 from, double deg, double reach) {
  return {from.x + reach * std::cos(Radians(deg)), from.y - reach * std::sin(Radians(deg))};
}

// ---- marks of E on a ray seen from the side ----

// Dots along the ray from a to b (E out of the page: s light), every
// `spacing` pixels from `start` in, in `colour`.
void DotMarks(Vec2 a, Vec2 b, int colour, double start = 14, double spacing = 18) {
  const double len = Length(b - a);
  const Vec2 d = Unit(b - a);
  setcolor(colour);
  setfillstyle(SOLID_FILL, colour);
  for (double t = start; t < len - 4; t += spacing) {
    const Vec2 p = a + t * d;
    fillellipse(Px(p.x), Px(p.y), 2, 2);
  }
}

// Short strokes across the ray from a to b (E in the page: p light).
void StrokeMarks(Vec2 a, Vec2 b, int colour, double start = 14, double spacing = 18, double half = 5) {
  const double len = Length(b - a);
  const Vec2 d = Unit(b - a);
  const Vec2 n = {-d.y, d.x};
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, 1);
  for (double t = start; t < len - 4; t += spacing) {
    const Vec2 p = a + t * d;
    Segment(p - half * n, p + half * n);
  }
}

// Both, in turn: unpolarized light, E both ways.
void MixedMarks(Vec2 a, Vec2 b, int colour) {
  DotMarks(a, b, colour, 14, 36);
  StrokeMarks(a, b, colour, 32, 36);
}

// ---- the rays at the surface ----

// Where the rays are drawn: where the lamp's ray meets the surface, how far
// the lamp and the reflected rays reach, and the box they stay in (the
// glass fills it below the surface).
struct RayView {
  int hit_x, hit_y;
  int reach;
  int left, top, right, bottom;
};

// The density of a reflected band for its share R of its light: none below
// 0.1 % (where Brewster's angle is read), else the square root of R on the
// scale of FillPatterns, so that a few per cent still shows.
int ReflectedLevel(double r) {
  if (r < kBrewsterShare) return 0;
  return std::max(1, IntensityLevel(std::sqrt(r)));
}

// The length along heading `deg` from the hit point to where a band of rays
// ends inside the view's edge, its corners included; at most `reach`.
double ToEdge(const RayView& v, double deg, double reach) {
  constexpr int kMargin = 11;
  const double dx = std::cos(Radians(deg)), dy = -std::sin(Radians(deg));
  double t = reach;
  if (dx > 1e-9) t = std::min(t, (v.right - kMargin - v.hit_x) / dx);
  if (dx < -1e-9) t = std::min(t, (v.left + kMargin - v.hit_x) / dx);
  if (dy > 1e-9) t = std::min(t, (v.bottom - kMargin - v.hit_y) / dy);
  if (dy < -1e-9) t = std::min(t, (v.top + kMargin - v.hit_y) / dy);
  return t;
}

// The lamp's centre for an angle of incidence.
Vec2 LampAt(const RayView& v, double incidence) {
  return Toward(At(v.hit_x, v.hit_y), 90 + incidence, v.reach);
}

// The lamp's ray in at `incidence` (unpolarized: dots and strokes), the s
// and p reflected rays side by side, each as dense as it is strong, the
// surface with the glass below it and the normal, the refracted ray, and
// the angles of incidence and refraction as arcs. What reaches below the
// surface of the rays above it (near grazing) the glass covers.
void DrawRays(const RayView& v, double incidence, double n2) {
  const Vec2 hit = At(v.hit_x, v.hit_y);
  const double t = RefractionAngle(incidence, kAir, n2);
  const Reflectance r = Fresnel(incidence, kAir, n2);

  // In: from the lamp to the hit point.
  const Vec2 lamp = LampAt(v, incidence);
  Band(lamp, hit, 8, 8, kLightColour, false);
  Band(lamp, hit, 8, 0, kLightEdge, true);
  MixedMarks(lamp, hit, kLightEdge);
  setcolor(kLightEdge);
  Arrow(lamp, lamp + 0.55 * (hit - lamp), 7);

  // Reflected: side by side on the ray's side away from the surface, so
  // that near grazing neither dips into the glass; p nearer the surface.
  const double rd = 90 - incidence;
  const Vec2 end = Toward(hit, rd, ToEdge(v, rd, v.reach + 10));
  const Vec2 d = Unit(end - hit);
  const Vec2 away = {d.y, -d.x};
  const Vec2 s0 = hit + 14 * away, s1 = end + 14 * away, p0 = hit + 5 * away, p1 = end + 5 * away;
  Band(s0, s1, 4, ReflectedLevel(r.s), kSColour, true);
  if (ReflectedLevel(r.s) > 0) DotMarks(s0, s1, kSColour, 20);
  if (ReflectedLevel(r.p) > 0) {
    Band(p0, p1, 4, ReflectedLevel(r.p), kPColour, true);
    StrokeMarks(p0, p1, kPColour, 29, 18, 4);
  } else {
    // No p light comes back: only where it would be, dotted.
    setcolor(kPColour);
    setlinestyle(DOTTED_LINE, 0, 1);
    Segment(p0, p1);
    setlinestyle(SOLID_LINE, 0, 1);
  }

  // The glass, its surface and the normal.
  setfillpattern(FillPatterns[2], kGlassColour);
  bar(v.left, v.hit_y + 1, v.right, v.bottom);
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 2);
  line(v.left, v.hit_y, v.right, v.hit_y);
  setcolor(kGuideColour);
  setlinestyle(DASHED_LINE, 0, 1);
  line(v.hit_x, std::max(v.top + 2, v.hit_y - 110), v.hit_x, std::min(v.bottom - 2, v.hit_y + 110));
  setlinestyle(SOLID_LINE, 0, 1);

  // Refracted: what is not reflected, nearly all of it.
  const double td = 270 + t;
  const Vec2 out = Toward(hit, td, ToEdge(v, td, 400));
  const double passed = 1 - (r.s + r.p) / 2;
  Band(hit, out, 8, polarization_draw::LightLevel(passed), kLightColour, false);
  Band(hit, out, 8, 0, kLightEdge, true);
  MixedMarks(hit, out, kLightEdge);

  // The angles, from the normal.
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  if (incidence >= 1) arc(v.hit_x, v.hit_y, 90, 90 + Px(incidence), 34);
  if (t >= 1) arc(v.hit_x, v.hit_y, 270, 270 + Px(t), 46);
  // The lamp.
  setcolor(15);
  setfillstyle(SOLID_FILL, kLightColour);
  fillellipse(Px(lamp.x), Px(lamp.y), 7, 7);
}

// ---- a graph of Rs and Rp against the angle of incidence ----

// Rs and Rp for light from air into index n, 0 to 90 degrees across `width`
// pixels, 0 to 100 % up `height`; with `mark` at 0 or above, a line up at
// that angle of incidence and its two values as dots. Brewster's angle
// marked under the axis.
void ReflectanceGraph(int left, int bottom, int width, int height, double n, double mark) {
  const auto x_of = [&](double deg) { return left + Px(deg / 90 * width); };
  const auto y_of = [&](double share) { return bottom - Px(share * height); };
  setcolor(kGuideColour);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(left, y_of(0.5), left + width, y_of(0.5));
  line(left, y_of(1), left + width, y_of(1));
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(left, bottom, left + width + 6, bottom);
  line(left, bottom, left, y_of(1) - 6);
  for (int deg = 0; deg <= 90; deg += 30) {
    line(x_of(deg), bottom, x_of(deg), bottom + 3);
  }
  Label(left - 4, bottom + 6, "0");
  Label(x_of(90) - 12, bottom + 6, "90\xF8");
  Label(left - 34, y_of(1) - 4, "100%");
  Label(left - 26, y_of(0.5) - 4, "50%");
  const double brewster = BrewsterAngle(kAir, n);
  // Brewster's angle: a tick under the axis.
  setcolor(kPColour);
  line(x_of(brewster), bottom + 1, x_of(brewster), bottom + 5);
  Label(x_of(brewster) - 8, bottom + 6, "\xE9" "B", kPColour);
  // The two curves, a pixel at a time.
  for (int which = 0; which < 2; ++which) {
    setcolor(which == 0 ? kSColour : kPColour);
    setlinestyle(SOLID_LINE, 0, 2);
    int px = x_of(0), py = y_of(Fresnel(0, kAir, n).s);
    for (int x = left + 1; x <= left + width; ++x) {
      const double deg = std::min(89.99, 90.0 * (x - left) / width);
      const Reflectance r = Fresnel(deg, kAir, n);
      const int y = y_of(which == 0 ? r.s : r.p);
      line(px, py, x, y);
      px = x;
      py = y;
    }
  }
  setlinestyle(SOLID_LINE, 0, 1);
  if (mark >= 0) {
    const Reflectance r = Fresnel(mark, kAir, n);
    setcolor(kGuideColour);
    setlinestyle(DASHED_LINE, 0, 1);
    line(x_of(mark), bottom - 1, x_of(mark), y_of(1));
    setlinestyle(SOLID_LINE, 0, 1);
    for (int which = 0; which < 2; ++which) {
      const int colour = which == 0 ? kSColour : kPColour;
      setcolor(colour);
      setfillstyle(SOLID_FILL, colour);
      fillellipse(x_of(mark), y_of(which == 0 ? r.s : r.p), 3, 3);
    }
  }
}

// ---- page 1: four ways ----

const PageLine kWaysText[] = {
    {"Four things polarize light:"},
    {"Dichroism:  some crystals and stretched plastic sheets soak"},
    {"up E along one line and let E across it through."},
    {"Reflection:  glare off water, glass or a wet road is partly"},
    {"polarized, with E mostly parallel to the surface."},
    {"Scattering:  the blue light of the sky is polarized, most of"},
    {"all 90\xF8 away from the Sun."},
    {"Birefringence:  calcite has two indices, 1.658 and 1.486,"},
    {"for two directions of E, and splits a ray in two:", Advance::kWide},
    {"\\Dn = 1.658 - 1.486 = 0.172", Advance::kWide, 200},
};

void WaysPage() {
  PageTitle(kHeading);
  PageText(kWaysText);
  constexpr int label_y = 262;
  // Dichroism: lamp light through a sheet, E upright after it.
  Label(20, label_y, "dichroism");
  setfillpattern(FillPatterns[6], kLightColour);
  bar(14, 340, 84, 352);
  setfillpattern(FillPatterns[3], kLightColour);
  bar(84, 340, 150, 352);
  UnpolarizedStar(34, 312, 14, kSColour);
  FilterFace(84, 346, 30, 0, kLabelColour, false);
  FieldArrow(132, 312, 14, 0, kSColour);
  // Reflection: light off a surface, s light back.
  Label(176, label_y, "reflection");
  const RayView small = {240, 370, 90, 166, 280, 318, 440};
  {
    const Vec2 hit = At(small.hit_x, small.hit_y);
    setfillpattern(FillPatterns[2], kGlassColour);
    bar(small.left, small.hit_y + 1, small.right, small.bottom);
    setcolor(kLabelColour);
    setlinestyle(SOLID_LINE, 0, 2);
    line(small.left, small.hit_y, small.right, small.hit_y);
    const Vec2 in = Toward(hit, 90 + 56, 80), back = Toward(hit, 90 - 56, 80);
    setlinestyle(SOLID_LINE, 0, 2);
    setcolor(kLightEdge);
    Arrow(in, hit, 7);
    MixedMarks(in, hit, kLightEdge);
    setcolor(kSColour);
    setlinestyle(SOLID_LINE, 0, 2);
    Arrow(hit, back, 7);
    setlinestyle(SOLID_LINE, 0, 1);
    DotMarks(hit, back, kSColour, 16, 16);
  }
  // Scattering: sunlight across the page, scattered down toward an eye,
  // E out of the page on the way down.
  Label(336, label_y, "scattering");
  setcolor(kLabelColour);
  setfillstyle(SOLID_FILL, kLightColour);
  fillellipse(350, 300, 12, 12);
  setcolor(kLightEdge);
  setlinestyle(SOLID_LINE, 0, 2);
  Arrow(At(364, 300), At(416, 300), 7);
  line(416, 300, 440, 300);
  setcolor(kLabelColour);
  setfillstyle(SOLID_FILL, kLabelColour);
  fillellipse(444, 300, 4, 4);
  setcolor(kSColour);
  Arrow(At(444, 306), At(444, 400), 7);
  setlinestyle(SOLID_LINE, 0, 1);
  DotMarks(At(444, 306), At(444, 400), kSColour, 14, 18);
  setcolor(kLabelColour);
  line(444, 312, 456, 312);
  line(456, 312, 456, 300);
  Label(462, 318, "90\xF8");
  ellipse(444, 414, 0, 360, 12, 5);  // the eye below
  Label(424, 278, "air");
  // Birefringence: a calcite rhomb splits the ray into two, E crossed.
  Label(500, label_y, "birefringence");
  const Vec2 rhomb[4] = {{520, 300}, {600, 300}, {620, 400}, {540, 400}};
  setfillpattern(FillPatterns[2], kGlassColour);
  polarization_draw::FillConvex(rhomb, 4);
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int i = 0; i < 4; ++i) Segment(rhomb[i], rhomb[(i + 1) % 4]);
  setcolor(kLightEdge);
  setlinestyle(SOLID_LINE, 0, 2);
  line(566, 280, 566, 300);
  setcolor(kSColour);
  line(566, 300, 566, 400);
  Arrow(At(566, 400), At(566, 436), 6);
  setcolor(kPColour);
  line(566, 300, 586, 400);
  Arrow(At(586, 400), At(586, 436), 6);
  setlinestyle(SOLID_LINE, 0, 1);
  DotMarks(At(566, 300), At(566, 436), kSColour, 10, 20);
  StrokeMarks(At(566, 300), At(586, 400), kPColour, 20, 20, 4);
  Label(490, 420, "calcite");
  DescribePicture(0, 256, 639, 446,
                  "Four small pictures: lamp light through a sheet polarizer comes out with E upright; "
                  "light reflected off a surface comes back with E along the surface (dots); sunlight "
                  "scattered down at 90 degrees has E out of the page (dots); a calcite crystal splits one "
                  "ray into two with E at right angles.");
}

// ---- page 2: Brewster's angle ----

const PageLine kBrewsterText[] = {
    {"At one angle of incidence, Brewster's angle \xE9|B, the"},
    {"reflected light is wholly polarized: its E lies along the"},
    {"surface (the dots below: E points out of the page).  Then"},
    {"the reflected and refracted rays stand at 90\xF8 to each other:"},
    {"\xE9|B + \xE9|t = 90\xF8, and Snell's law becomes", Advance::kWide},
    {"n|1 sin \xE9|B = n|2 sin(90\xF8 - \xE9|B) = n|2 cos \xE9|B,    so", Advance::kWide, 40},
    {"tan \xE9|B = n|2 / n|1       (from air:  tan \xE9|B = n)", Advance::kWide, 100},
    {"Example:  water, n = 1.333:  \xE9|B = tan~-~1 1.333 = 53.1\xF8", Advance::kWide},
    {"glass, n = 1.50:  \xE9|B = tan~-~1 1.50 = 56.3\xF8", Advance::kWide, 100},
    {"Tan, not sin:  sin \xE9 = 1/n gives the critical angle."},
};

constexpr RayView kBrewsterView = {300, 360, 110, 40, 274, 600, 448};

void BrewsterPage() {
  PageTitle(kHeading);
  PageText(kBrewsterText);
  const double brewster = BrewsterAngle(kAir, 1.5);
  DrawRays(kBrewsterView, brewster, 1.5);
  // The right angle between the reflected and the refracted ray.
  const Vec2 hit = At(kBrewsterView.hit_x, kBrewsterView.hit_y);
  const double t = RefractionAngle(brewster, kAir, 1.5);
  const Vec2 a = Toward(hit, 90 - brewster, 16), b = Toward(hit, 270 + t, 16);
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  Segment(a, a + (b - hit));
  Segment(b, a + (b - hit));
  Label(kBrewsterView.hit_x - 150, kBrewsterView.hit_y - 20, "\xE9" "B = 56.3\xF8");
  Label(kBrewsterView.hit_x - 92, kBrewsterView.hit_y + 44, "\xE9t = 33.7\xF8");
  Label(kBrewsterView.hit_x + 26, kBrewsterView.hit_y + 6, "90\xF8");
  Label(50, kBrewsterView.hit_y + 60, "glass, n = 1.50");
  Label(50, kBrewsterView.hit_y - 70, "air");
  DescribePicture(0, 274, 639, 448,
                  "Lamp light meets glass of index 1.50 at Brewster's angle, 56.3 degrees: the reflected "
                  "ray carries only s light (dots, E along the surface), no p light, and stands at 90 "
                  "degrees to the refracted ray, which leaves at 33.7 degrees.");
}

// ---- page 3: Rs and Rp ----

const PageLine kFresnelText[] = {
    {"How much a surface reflects depends on the way E points."},
    {"For E along the surface (s) and E in the plane of the rays"},
    {"(p), with \xE9|t the angle of refraction:", Advance::kWide},
    {"R|s = sin~2(\xE9|i - \xE9|t) / sin~2(\xE9|i + \xE9|t)", Advance::kWide, 40},
    {"R|p = tan~2(\xE9|i - \xE9|t) / tan~2(\xE9|i + \xE9|t)", Advance::kWide, 40},
    {"At Brewster's angle \xE9|i + \xE9|t = 90\xF8 and tan 90\xF8 is infinite:"},
    {"R|p = 0.  Example:  glass at 56.3\xF8, so \xE9|t = 33.7\xF8:", Advance::kWide},
    {"R|s = sin~2 22.6\xF8 / sin~2 90\xF8 = 0.148 = 14.8 %,   R|p = 0", Advance::kWide, 40},
    {"Straight in:  R = ((n - 1)/(n + 1))~2 = (0.5/2.5)~2 = 4 % each."},
};

void FresnelPage() {
  PageTitle(kHeading);
  PageText(kFresnelText);
  constexpr int left = 120, bottom = 426, width = 360, height = 140;
  ReflectanceGraph(left, bottom, width, height, 1.5, -1);
  const auto x_of = [&](double deg) { return left + Px(deg / 90 * width); };
  const auto y_of = [&](double share) { return bottom - Px(share * height); };
  const double brewster = BrewsterAngle(kAir, 1.5);
  const Reflectance at = Fresnel(brewster, kAir, 1.5);
  setfillstyle(SOLID_FILL, kSColour);
  setcolor(kSColour);
  fillellipse(x_of(brewster), y_of(at.s), 3, 3);
  Label(x_of(brewster) - 30, y_of(at.s) - 16, "14.8%", kSColour);
  setfillstyle(SOLID_FILL, kPColour);
  setcolor(kPColour);
  fillellipse(x_of(brewster), y_of(0), 3, 3);
  Label(x_of(0) + 6, y_of(0.04) - 14, "4%");
  Label(x_of(90) + 12, y_of(0.8), "Rs", kSColour);
  Label(x_of(90) + 12, y_of(0.6), "Rp", kPColour);
  Label(x_of(45) - 60, y_of(1) - 18, "glass, n = 1.50");
  DescribePicture(0, 270, 639, 446,
                  "A graph of Rs and Rp for glass against the angle of incidence, 0 to 90 degrees: both "
                  "4 % straight in; Rs rising to 14.8 % at 56.3 degrees and to 100 % at grazing; Rp "
                  "falling to 0 at 56.3 degrees, then rising to 100 %.");
}

// ---- the experiment ----

const PageLine kExperimentText[] = {
    {"B and S (or drag the lamp) set \xE9|i, + and - set n|2.  Blue:"},
    {"s light, E along the surface (dots); red: p, E in the page."},
};

// The values: the angle of incidence and the glass's index.
enum { kIncidence, kIndex };

constexpr RayView kBenchView = {214, 250, 150, 4, 80, 440, 436};
// The readouts, one a line, right of the rays; no scene text on their rows.
constexpr int kReadoutX = 452, kReadoutY = 84;
// The graph under the readouts.
constexpr int kGraphLeft = 490, kGraphBottom = 414, kGraphWidth = 136, kGraphHeight = 110;

int LampPlace(double incidence) { return Px(LampAt(kBenchView, incidence).x); }

const Control kControls[] = {
    {.name = "angle of incidence",
     .up_keys = "B",
     .down_keys = "S",
     .up_label = "B  \xE9|i up",
     .down_label = "S  \xE9|i down",
     .min = 0,
     .max = 89,
     .start = 45,
     .up = {.offset = 1},
     .down = {.offset = -1},
     .place = LampPlace,
     .drag_zone = {kBenchView.top, kBenchView.left, static_cast<int16_t>(kBenchView.hit_y - 2),
                   static_cast<int16_t>(kBenchView.hit_x)}},
    {.name = "index of refraction of the glass",
     .up_keys = "+=",
     .down_keys = "-_",
     .up_label = "+  n|2 up",
     .down_label = "-  n|2 down",
     .min = 1.2,
     .max = 2.5,
     .start = 1.5,
     .up = {.offset = 0.01, .grid = 0.01},
     .down = {.offset = -0.01, .grid = 0.01}},
};

double Incidence(const double* v) { return v[kIncidence]; }
double Index(const double* v) { return v[kIndex]; }
double Refraction(const double* v) { return RefractionAngle(v[kIncidence], kAir, v[kIndex]); }
double Rs(const double* v) { return 100 * Fresnel(v[kIncidence], kAir, v[kIndex]).s; }
double Rp(const double* v) { return 100 * Fresnel(v[kIncidence], kAir, v[kIndex]).p; }
double Sum(const double* v) { return Incidence(v) + Refraction(v); }
double Brewster(const double* v) { return BrewsterAngle(kAir, v[kIndex]); }
bool AtBrewster(const double* v) { return Fresnel(v[kIncidence], kAir, v[kIndex]).p < kBrewsterShare; }

std::string Verdict(const double* v) { return AtBrewster(v) ? "BREWSTER" : ""; }

const Readout kReadouts[] = {
    {"n|2", "", 2, Index},
    {"\xE9|i", "\xF8", 1, Incidence},
    {"\xE9|t", "\xF8", 1, Refraction},
    {"R|s", "%", 1, Rs},
    {"R|p", "%", 1, Rp},
    {"\xE9|i + \xE9|t", "\xF8", 1, Sum},
    {"\xE9|B", "\xF8", 1, Brewster},
    {.name = "", .unit = "", .decimals = 0, .sentence = Verdict},
};

void DrawScene(const double* v) {
  DrawRays(kBenchView, v[kIncidence], v[kIndex]);
  Label(kBenchView.left + 6, kBenchView.bottom - 14, ("glass, n2 = " + FixedField(v[kIndex], 0, 2)).c_str());
  Label(kBenchView.hit_x - 24, kBenchView.hit_y + 40, "\xE9t");
  ReflectanceGraph(kGraphLeft, kGraphBottom, kGraphWidth, kGraphHeight, v[kIndex], v[kIncidence]);
  Label(kGraphLeft - 36, kGraphBottom - kGraphHeight - 24, "Rs", kSColour);
  Label(kGraphLeft - 12, kGraphBottom - kGraphHeight - 24, "and", kLabelColour);
  Label(kGraphLeft + 20, kGraphBottom - kGraphHeight - 24, "Rp", kPColour);
  Label(kGraphLeft + 40, kGraphBottom - kGraphHeight - 24, "against \xE9i");
}

std::string Describe(const double* v) {
  const Reflectance r = Fresnel(v[kIncidence], kAir, v[kIndex]);
  std::string d = "Lamp light in air meets glass of index " + FixedField(v[kIndex], 0, 2) + " at " +
                  FixedField(v[kIncidence], 0, 0) + " degrees from the normal and bends to " +
                  FixedField(Refraction(v), 0, 1) + " degrees. Two reflected rays side by side: s light (E "
                  "along the surface), " + FixedField(100 * r.s, 0, 1) + " %, and p light, " +
                  FixedField(100 * r.p, 0, 1) + " %";
  d += AtBrewster(v) ? ", so little that it is drawn only dotted." : ", each as dense as it is strong.";
  d += " Right: a graph of Rs and Rp against the angle of incidence, 0 to 90 degrees, with this angle "
       "marked and Brewster's angle, " + FixedField(Brewster(v), 0, 1) + " degrees, under it.";
  return d;
}

const Experiment kExperiment = {
    .id = "wave/polarization/making",
    .title = kHeading,
    .text = kExperimentText,
    .text_count = 2,
    .controls = kControls,
    .control_count = 2,
    .readouts = kReadouts,
    .readout_count = 8,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {76, 0, 438, 639},
    .readout_x = kReadoutX,
    .readout_y = kReadoutY,
    .readout_width = 184,
    .readout_step = 24,
    .buttons = ButtonPlace::kBar,
};

// ---- the quiz ----

const QuizSpec kBrewsterQuiz = {
    "Glare comes off a still pond (n = 1.333).  At what angle",
    "of incidence is the reflected light wholly polarized?",
    {"53\xF8", "49\xF8", "37\xF8", "41\xF8", "45\xF8"},
    1,
    "tan \xE9|B = 1.333, so \xE9|B = 53.1\xF8   (49\xF8 is the critical angle)",
};

void QuizQuestionPage() { QuizPage(kBrewsterQuiz); }

const Page kPages[] = {
    {WaysPage},
    {BrewsterPage},
    {FresnelPage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void MakingTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "wave/polarization/making",
                                                         .run = MakingTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
