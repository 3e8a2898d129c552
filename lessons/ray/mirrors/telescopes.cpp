// Reflecting telescopes: why astronomers use mirrors, the Newtonian and
// the Cassegrain drawn side by side with their rays, then the three numbers
// that say what a telescope does (magnification, light grasp, the finest
// detail it resolves), each with a worked example, and a quiz.
#include <algorithm>
#include <cmath>

#include "lessons/ray/mirrors/telescopes_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/colours.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using telescopes::Vec;

constexpr const char* kHeading = "Reflecting  Telescopes";

// Colours of the pictures (palette entries: 0 is white, 15 black).
constexpr int kRayColour = 4;     // red rays
constexpr int kMirrorColour = 1;  // dark blue mirrors
constexpr int kTubeColour = 8;    // grey tubes, eyes and frames
constexpr int kLabelColour = 15;  // black labels

int Px(double v) { return static_cast<int>(std::lround(v)); }

void Segment(Vec a, Vec b) { line(Px(a.x), Px(a.y), Px(b.x), Px(b.y)); }

// A label in the small bitmap font, its top-left corner at (x, y).
void Label(int x, int y, const char* s) {
  setcolor(kLabelColour);
  moveto(x, y);
  OutSmall(s);
}

// A label in the body font, with markup.
void MarkupLabel(int x, int y, const char* s) {
  setcolor(kLabelColour);
  moveto(x, y);
  OutMarkup(s);
}

// ---- the two designs ----

// Where one telescope is drawn: its axis, its tube, its big mirror.
struct TubeView {
  int axis_y;
  int tube_left, tube_right;
  int half_height;     // the tube's half height
  double vertex_x;     // the big mirror's vertex
  double focal;        // its focal length, pixels
  double aperture;     // its half aperture, pixels
  double hole;         // the half width of a hole in its middle (0 for none)
};

// The heights, above and below the axis, of the rays drawn in each design.
constexpr double kRayHeights[] = {-46, -30, 30, 46};

Vec PrimaryPoint(const TubeView& v, double h) {
  const Vec p = telescopes::ParabolaPoint(v.focal, h);
  return {v.vertex_x + p.x, v.axis_y + p.y};
}

// The tube's outline and its big mirror, a parabola drawn point by point
// (with a gap for the hole, if it has one).
void DrawTubeAndPrimary(const TubeView& v) {
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(kTubeColour);
  rectangle(v.tube_left, v.axis_y - v.half_height, v.tube_right, v.axis_y + v.half_height);
  setcolor(kMirrorColour);
  setlinestyle(SOLID_LINE, 0, 3);
  for (int side : {-1, 1}) {
    // From the rim of the hole (or the vertex) out, in steps of 10 pixels:
    // thick lines in short steps would show every joint.
    const double from = v.hole > 0 ? v.hole + 1 : 0;
    Vec last = PrimaryPoint(v, side * from);
    for (double h = from + 10; h <= v.aperture + 0.5; h += 10) {
      const Vec p = PrimaryPoint(v, side * h);
      Segment(last, p);
      last = p;
    }
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

constexpr TubeView kNewtonian = {350, 30, 290, 58, 285, 200, 50, 0};
// The flat mirror crosses the axis this far before the focus, at 45 degrees.
constexpr double kDiagonalGap = 75;

// The Newtonian: light in from the left, the big mirror at the right end,
// a flat mirror at 45 degrees that turns the cone up to an eyepiece on top.
void DrawNewtonian() {
  const TubeView& v = kNewtonian;
  DrawTubeAndPrimary(v);
  const Vec focus{v.vertex_x - v.focal, static_cast<double>(v.axis_y)};
  const Vec diag_centre{focus.x + kDiagonalGap, focus.y};
  const Vec diag_along{1, 1};
  const Vec side_focus = telescopes::MirrorPoint(focus, diag_centre, diag_along);

  setcolor(kRayColour);
  for (double h : kRayHeights) {
    const Vec start{v.tube_left - 18.0, v.axis_y + h};
    const Vec hit = PrimaryPoint(v, h);
    const Vec back = telescopes::Reflect({1, 0}, telescopes::ParabolaNormal(v.focal, h));
    const Vec on_flat = hit + telescopes::Crossing(hit, back, diag_centre, diag_along) * back;
    Segment(start, hit);
    Segment(hit, on_flat);
    Segment(on_flat, side_focus);
  }
  // The flat mirror, just long enough to catch the cone.
  const double half = 24;
  setcolor(kMirrorColour);
  setlinestyle(SOLID_LINE, 0, 3);
  Segment({diag_centre.x - half, diag_centre.y - half}, {diag_centre.x + half, diag_centre.y + half});
  setlinestyle(SOLID_LINE, 0, 1);
  // The eyepiece: a short tube on top, the focus inside it.
  setcolor(kTubeColour);
  const int ex = Px(side_focus.x);
  rectangle(ex - 11, Px(side_focus.y) - 16, ex + 11, v.axis_y - v.half_height);
  setfillstyle(SOLID_FILL, kTubeColour);
  fillellipse(ex, Px(side_focus.y) - 19, 12, 3);

  MarkupLabel(20, 244, "Newtonian");
  Label(ex + 18, Px(side_focus.y) - 14, "eyepiece");
  Label(Px(diag_centre.x) - 44, v.axis_y + v.half_height + 8, "flat mirror");
  Label(Px(v.vertex_x) - 70, v.axis_y + v.half_height + 8, "big mirror");
}

constexpr TubeView kCassegrain = {350, 330, 556, 58, 545, 180, 50, 8};
// The small convex mirror's vertex lies this far before the big mirror's
// focus; the light comes to its focus this far behind the big mirror.
constexpr double kSecondaryGap = 60;
constexpr double kBackFocus = 38;

// The Cassegrain: the same big mirror with a hole in its middle, a small
// convex mirror that sends the cone back through the hole to an eyepiece
// behind it.
void DrawCassegrain() {
  const TubeView& v = kCassegrain;
  DrawTubeAndPrimary(v);
  const double f1 = v.vertex_x - v.focal;
  const double f2 = v.vertex_x + kBackFocus;
  const telescopes::Hyperbola second =
      telescopes::SecondaryMirror(f1, f2, f1 + kSecondaryGap, v.axis_y);
  const Vec focus1{f1, static_cast<double>(v.axis_y)};
  const Vec focus2{f2, static_cast<double>(v.axis_y)};

  setcolor(kRayColour);
  double reach = 0;  // the highest point on the small mirror a ray meets
  for (double h : kRayHeights) {
    const Vec start{v.tube_left - 18.0, v.axis_y + h};
    const Vec hit = PrimaryPoint(v, h);
    const Vec q = telescopes::MeetHyperbola(second, hit, focus1 - hit);
    reach = std::max(reach, std::fabs(q.y - v.axis_y));
    Segment(start, hit);
    Segment(hit, q);
    Segment(q, focus2);
  }
  // The small mirror, a little wider than the cone it meets.
  setcolor(kMirrorColour);
  setlinestyle(SOLID_LINE, 0, 3);
  const double half = reach + 5;
  Vec last{telescopes::HyperbolaX(second, v.axis_y - half), v.axis_y - half};
  for (double y = -half + 2; y <= half + 0.5; y += 2) {
    const Vec p{telescopes::HyperbolaX(second, v.axis_y + y), v.axis_y + y};
    Segment(last, p);
    last = p;
  }
  setlinestyle(SOLID_LINE, 0, 1);
  // The eyepiece behind the big mirror, the focus inside it.
  setcolor(kTubeColour);
  const int ex = Px(focus2.x);
  rectangle(Px(v.vertex_x) + 4, v.axis_y - 10, ex + 14, v.axis_y + 10);
  setfillstyle(SOLID_FILL, kTubeColour);
  fillellipse(ex + 17, v.axis_y, 3, 11);

  MarkupLabel(335, 244, "Cassegrain");
  Label(ex - 10, v.axis_y + 16, "eyepiece");
  Label(Px(second.cx - second.a) - 52, v.axis_y + v.half_height + 8, "convex mirror");
  Label(Px(v.vertex_x) - 40, v.axis_y + v.half_height + 8, "big mirror");
  Label(Px(v.vertex_x) - 44, v.axis_y + v.half_height + 22, "with a hole");
}

const PageLine kWhyText[] = {
    {"A telescope catches starlight with a big concave mirror,"},
    {"which brings it to a focus.  Why a mirror and not a lens?"},
    {"Glass bends blue light more than red, so a lens makes a"},
    {"blue image and a red one in slightly different places."},
    {"A mirror reflects every colour the same way: no colour"},
    {"fringes.  And a mirror can be held up from behind, so it"},
    {"can be made huge; a big lens would sag under its weight.", Advance::kWide},
    {"Newtonian: a flat mirror turns the light out the side."},
    {"Cassegrain: a convex mirror sends it back through a hole."},
};

void WhyMirrorsPage() {
  PageTitle(kHeading);
  PageText(kWhyText);
  DrawNewtonian();
  DrawCassegrain();
  DescribePicture(0, 240, 639, 450,
                  "Left, a Newtonian: parallel rays hit a big concave mirror, and a flat mirror at 45 "
                  "degrees turns the cone up to an eyepiece on top. Right, a Cassegrain: a small convex "
                  "mirror sends the cone back through a hole in the big mirror to an eyepiece behind it.");
}

// ---- magnification ----

// An eye seen from the side, looking left: its ball, its lens in front.
void DrawEye(int x, int y, int radius) {
  setcolor(kTubeColour);
  setlinestyle(SOLID_LINE, 0, 1);
  circle(x, y, radius);
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 3);
  line(x - radius, y - radius / 3, x - radius, y + radius / 3);
  setlinestyle(SOLID_LINE, 0, 1);
}

// The Moon's width as the eye sees it, in degrees, and through the
// telescope of the example.
constexpr double kMoonDegrees = 0.5;
constexpr double kExampleObjective = 1200, kExampleEyepiece = 25;
// How far from each eye the Moon is drawn, in pixels.
constexpr int kMoonDistance = 200;

// Two rays from the Moon's edges to the eye, each at its true angle: by
// eye on the left, through the eyepiece on the right (solid from the
// eyepiece, dashed back to the Moon as it looks).
void DrawMoonAngles() {
  setlinestyle(SOLID_LINE, 0, 1);
  const double pi = telescopes::kPi;
  const int y = 362;
  const double seen =
      kMoonDegrees * telescopes::Magnification(kExampleObjective, kExampleEyepiece);

  // By eye: the Moon is a dot 2 pixels wide.
  const int eye1 = 290;
  const int moon1 = eye1 - kMoonDistance;
  const double half1 = kMoonDistance * std::tan(kMoonDegrees / 2 * pi / 180);
  DrawEye(eye1 + 14, y, 14);
  setcolor(kRayColour);
  line(moon1, Px(y - half1), eye1, y);
  line(moon1, Px(y + half1), eye1, y);
  setcolor(6);
  setfillstyle(SOLID_FILL, 14);
  fillellipse(moon1, y, 1, 1);
  Label(moon1 - 16, y + 12, "Moon");
  Label(24, 270, "By eye: 0.5 degree wide");

  // Through the telescope: the Moon as it looks, 24 degrees wide.
  const int eye2 = 600;
  const int moon2 = eye2 - kMoonDistance;
  const int lens_x = eye2 - 40;
  const double slope = std::tan(seen / 2 * pi / 180);
  const int half2 = Px(kMoonDistance * slope);
  setcolor(6);
  setfillstyle(SOLID_FILL, 14);
  fillellipse(moon2, y, half2, half2);
  DrawEye(eye2 + 14, y, 14);
  setcolor(kMirrorColour);
  ellipse(lens_x, y, 0, 360, 4, 24);
  for (int side : {-1, 1}) {
    const int at_lens = Px(y + side * 40 * slope);
    setcolor(kRayColour);
    setlinestyle(SOLID_LINE, 0, 1);
    line(lens_x, at_lens, eye2, y);
    setlinestyle(DASHED_LINE, 0, 1);
    line(moon2, y + side * half2, lens_x, at_lens);
  }
  setlinestyle(SOLID_LINE, 0, 1);
  Label(lens_x - 40, y + 32, "eyepiece");
  Label(346, 270, "In the telescope: 24 degrees");
  Label(196, 430, "Both angles drawn true to size.");
  setcolor(kTubeColour);
  line(320, 266, 320, 420);
}

const PageLine kMagnificationText[] = {
    {"The big mirror is the objective: it makes a small image"},
    {"of the sky at its focus.  You look at that image through"},
    {"a little lens, the eyepiece.  The telescope magnifies by"},
    {"the ratio of their focal lengths:", Advance::kWide},
    {"M = f|o|b|j / f|e|y|e", Advance::kWide, 220},
    {"Example:  a mirror of focal length 1200 mm, used with a"},
    {"25 mm eyepiece, magnifies"},
    {"M = 1200 mm / 25 mm = 48 times.", Advance::kWide, 140},
    {"The Moon, half a degree wide to the eye, looks 24 degrees"},
    {"wide.  A shorter eyepiece would magnify more."},
};

void MagnificationPage() {
  PageTitle(kHeading);
  PageText(kMagnificationText);
  DrawMoonAngles();
  DescribePicture(0, 262, 639, 450,
                  "Left, two rays from the edges of the Moon reach the eye 0.5 degree apart. Right, "
                  "through the eyepiece they reach it 24 degrees apart: the Moon looks 48 times wider.");
}

// ---- light grasp ----

// Both halves share one scale: this many pixels to a millimetre.
constexpr double kGraspScale = 0.8;
constexpr double kMirrorMm = 200, kPupilMm = 7, kEyeMm = 24;
constexpr int kGraspAxis = 342;
// Rays one pupil apart: 29 of them span the mirror (200 / 7 = 28.6 gaps).
constexpr double kRaySpacing = kPupilMm * kGraspScale;
constexpr int kGraspRays = 29;

double RayHeight(int i) { return (i - (kGraspRays - 1) / 2.0) * kRaySpacing; }

// The same parallel rays from a star on both sides, one pupil apart: on the
// left only the one that meets the pupil gets into the eye (the rest pass
// it by), on the right the mirror brings every one of them to its focus.
void DrawLightGrasp() {
  setlinestyle(SOLID_LINE, 0, 1);
  const int y = kGraspAxis;
  // The eye, to scale.
  const int eye_r = Px(kEyeMm * kGraspScale / 2);
  const int eye_x = 250;
  const double pupil_half = kPupilMm * kGraspScale / 2;
  setcolor(kRayColour);
  for (int i = 0; i < kGraspRays; ++i) {
    const double h = RayHeight(i);
    const int ry = Px(y + h);
    if (std::fabs(h) < pupil_half) {
      line(20, ry, eye_x + eye_r - 2, ry);
    } else if (std::fabs(h) > eye_r) {
      line(20, ry, 300, ry);
    } else {
      // Stopped by the white of the eye.
      line(20, ry, Px(eye_x - std::sqrt(eye_r * eye_r - h * h)), ry);
    }
  }
  setcolor(kTubeColour);
  setfillstyle(SOLID_FILL, 0);
  fillellipse(eye_x, y, eye_r, eye_r);
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 3);
  line(eye_x - eye_r, Px(y - pupil_half), eye_x - eye_r, Px(y + pupil_half));
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(kRayColour);
  line(eye_x - eye_r, y, eye_x + eye_r - 2, y);
  Label(20, 246, "The eye: a 7 mm pupil");
  Label(20, 432, "One ray in 29 gets in.");

  // The mirror, to the same scale, and its focus.
  const double f = 150;
  const double vertex = 610;
  const Vec focus{vertex - f, static_cast<double>(y)};
  setcolor(kRayColour);
  for (int i = 0; i < kGraspRays; ++i) {
    const double h = RayHeight(i);
    const Vec p = telescopes::ParabolaPoint(f, h);
    const Vec hit{vertex + p.x, y + p.y};
    Segment({340, hit.y}, hit);
    Segment(hit, focus);
  }
  setcolor(kMirrorColour);
  setlinestyle(SOLID_LINE, 0, 3);
  const double top = kMirrorMm * kGraspScale / 2;
  Vec last{vertex + telescopes::ParabolaPoint(f, -top).x, y - top};
  for (double h = -top + 10; h <= top + 0.5; h += 10) {
    const Vec p{vertex + telescopes::ParabolaPoint(f, h).x, y + h};
    Segment(last, p);
    last = p;
  }
  setlinestyle(SOLID_LINE, 0, 1);
  Label(340, 246, "A 200 mm mirror: 28.6 pupils wide");
  Label(340, 432, "All of them meet at the focus.");
  setcolor(kTubeColour);
  line(320, 246, 320, 440);
}

const PageLine kGraspText[] = {
    {"A telescope's second job is to gather light, so that"},
    {"faint stars show up at all.  The light a mirror catches"},
    {"grows with its area, and so with its diameter squared.", Advance::kWide},
    {"light grasp = (D|m|i|r|r|o|r / D|p|u|p|i|l)~2", Advance::kWide, 120},
    {"Example:  a 200 mm mirror, against the eye's pupil open"},
    {"to 7 mm in the dark, catches", Advance::kWide},
    {"(200 mm / 7 mm)~2 = 40 000 / 49 = 816 times as much light.", Advance::kWide, 8},
    {"Stars 816 times too faint for the eye alone can be seen."},
};

void LightGraspPage() {
  PageTitle(kHeading);
  PageText(kGraspText);
  DrawLightGrasp();
  DescribePicture(0, 246, 639, 440,
                  "Drawn to one scale: of 29 parallel rays from a star, one pupil width apart, one "
                  "enters a 7 mm pupil; a 200 mm mirror, 28.6 pupils wide, brings all 29 to its focus.");
}

// ---- resolution ----

constexpr double kGreen = 550e-9;
// Two stars as far apart as a 0.20 m mirror can just resolve, and the
// pixels that angle spans in the close-up pictures.
constexpr double kStarPixels = 22;

// Four-by-four ordered dithering thresholds, 0 to 15.
constexpr int kDither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Two stars' blurred images through a round mirror `diameter` across, in
// green light, as seen in a box (left, top, size): each pixel lit as
// densely as the two discs' brightness added.
void DrawTwoStars(int left, int top, int size, double diameter) {
  const double pi = telescopes::kPi;
  const double per_pixel = telescopes::ResolvingAngle(kGreen, 0.20) / kStarPixels;
  const double cx = left + size / 2.0, cy = top + size / 2.0;
  const double stars[2] = {cx - kStarPixels / 2, cx + kStarPixels / 2};
  const int colour = WavelengthColour(kGreen * 1e9, true);
  // The disc's brightness by distance in pixels, eight samples to a pixel.
  const SampledCurve disc([&](double r) { return telescopes::AiryBrightness(pi * diameter * r * per_pixel / kGreen); },
                          1.5 * size, 12 * size);
  for (int py = top + 1; py < top + size; ++py) {
    for (int px = left + 1; px < left + size; ++px) {
      double b = 0;
      for (double sx : stars) b += disc(std::hypot(px - sx, py - cy));
      // Below a sixteenth nothing shows: the faint rings would only speckle.
      if (std::min(b, 1.0) * 16 > kDither[py & 3][px & 3] + 1) putpixel(px, py, colour);
    }
  }
  // A mirror so large that each disc is smaller than a pixel: two points.
  if (diameter > 2) {
    setfillstyle(SOLID_FILL, colour);
    setcolor(colour);
    for (double sx : stars) fillellipse(Px(sx), Px(cy), 1, 1);
  }
  setcolor(kTubeColour);
  rectangle(left, top, left + size, top + size);
}

// Two stars' light, a small angle apart, falling on a concave mirror and
// coming to two foci side by side (circled).
void DrawTwoFoci() {
  setlinestyle(SOLID_LINE, 0, 1);
  const int y = 330;
  const double vertex = 238, f = 150, tilt = 8 * telescopes::kPi / 180;
  const Vec focus{vertex - f, static_cast<double>(y)};
  const Vec focus_b{focus.x, y + f * std::tan(tilt)};
  const int colours[2] = {2, 6};
  for (int star = 0; star < 2; ++star) {
    setcolor(colours[star]);
    const double slope = star == 0 ? 0 : std::tan(tilt);
    for (double h : {-40.0, 40.0}) {
      const Vec hit{vertex + telescopes::ParabolaPoint(f, h).x, y + h};
      const double run = hit.x - 14;
      Segment({14, hit.y - slope * run}, hit);
      Segment(hit, star == 0 ? focus : focus_b);
    }
  }
  setcolor(kMirrorColour);
  setlinestyle(SOLID_LINE, 0, 3);
  Vec last{vertex + telescopes::ParabolaPoint(f, -46).x, y - 46.0};
  for (double h = -36; h <= 46.5; h += 10) {
    const Vec p{vertex + telescopes::ParabolaPoint(f, h).x, y + h};
    Segment(last, p);
    last = p;
  }
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(kTubeColour);
  circle(Px(focus.x), Px((focus.y + focus_b.y) / 2), 16);
  Label(14, 408, "Two stars' light meets");
  Label(14, 424, "at two foci (circled).");
}

const PageLine kResolutionText[] = {
    {"Even a perfect mirror shows a star as a tiny blurred disc,"},
    {"because light spreads as it passes the mirror's edge."},
    {"Two stars just show as two when they are this far apart:", Advance::kWide},
    {"\xE9 = 1.22 \\l / D      (in radians, for a round mirror)", Advance::kWide, 100},
    {"Example:  D = 0.20 m, in green light of \\l = 550 nm:", Advance::kWide},
    {"\xE9 = 1.22 \xFA 550\xFA" "10~-~9 m / 0.20 m = 3.4\xFA" "10~-~6 rad = 0.69''", Advance::kWide, 8},
    {"That is 0.69 arc seconds (1'' is 1/3600 of a degree)."},
    {"A 10 m Keck mirror could see 50 times finer, but air blurs"},
    {"stars to about 1''.  JWST's 6.5 m mirror is out in space."},
};

void ResolutionPage() {
  PageTitle(kHeading);
  PageText(kResolutionText);
  DrawTwoFoci();
  const int top = 262, size = 112;
  const struct {
    int left;
    double diameter;
    const char* name;
    const char* verdict;
  } boxes[] = {{262, 0.10, "D = 0.10 m", "one blur"},
               {384, 0.20, "D = 0.20 m", "just apart"},
               {506, 10.0, "D = 10 m", "far apart"}};
  for (const auto& b : boxes) {
    DrawTwoStars(b.left, top, size, b.diameter);
    Label(b.left + 16, top + size + 8, b.name);
    Label(b.left + 20, top + size + 24, b.verdict);
  }
  Label(262, 424, "Two stars 0.69'' apart, close up");
  DescribePicture(0, 262, 639, 440,
                  "Left, light from two stars a small angle apart comes to two foci. Right, close-ups "
                  "of two stars 0.69 arc seconds apart: one blur with a 0.10 m mirror, just apart with "
                  "0.20 m, two sharp points with 10 m.");
}

// ---- the quiz ----

const QuizSpec kQuiz = {
    "A telescope's mirror has a focal length of 1000 mm.",
    "How much does it magnify with a 20 mm eyepiece?",
    {"50 times", "20 000 times", "0.02 times", "2500 times", "100 times"},
    1,
    "M = f|o|b|j / f|e|y|e = 1000 mm / 20 mm = 50 times.",
};

void TelescopeQuiz() { QuizPage(kQuiz); }

const Page kPages[] = {
    {WhyMirrorsPage},
    {MagnificationPage},
    {LightGraspPage},
    {ResolutionPage},
    {TelescopeQuiz, PageEnd::kOwn},
};

void TelescopesTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/mirrors/telescopes",
                                                         .run = TelescopesTopic,
                                                         .experiment = false,
                                                         .demo = false});

}  // namespace
