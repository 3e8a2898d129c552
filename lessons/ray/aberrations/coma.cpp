// Coma: why a star off the axis images as a comet, each zone of the lens
// giving a ring of radius r centred 2r from the sharp point, inside one
// 60-degree wedge, worked out for r = 0.05 mm; how coma grows with the
// opening and the field angle, and its cures; an experiment that moves a
// star off the axis and opens the lens zone by zone, with the rings drawn
// to scale in a close-up; and a quiz on which points coma blurs.
#include <cmath>
#include <string>

#include "lessons/ray/aberrations/coma_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using coma::FlareLength;
using coma::kPi;
using coma::kZones;
using coma::ModelRingRadius;

constexpr char kHeading[] = "Coma";

// Palette entries of the pictures (entry 15 shows black, 0 white). Zone i
// of a lens and its ring are drawn in entry i (1 to 6).
constexpr int kInk = 15;       // axes, labels, the sharp point
constexpr int kWedgeInk = 8;   // the wedge's edges, grey
constexpr int kLensInk = 1;    // a lens seen edge on
constexpr int kStopInk = 8;    // where a stop covers the lens

// ---- drawing helpers ----

void Segment(Vec2 a, Vec2 b) { line(Round(a.x), Round(a.y), Round(b.x), Round(b.y)); }

void Dot(Vec2 p, int radius, int colour) {
  setcolor(colour);
  setfillstyle(SOLID_FILL, colour);
  fillellipse(Round(p.x), Round(p.y), radius, radius);
}

// A lens seen face on: its six zones, each `zone` pixels wide, in their
// colours from the middle out; the zones past `open` covered by the stop.
void LensFace(int cx, int cy, int zone, int open) {
  for (int i = kZones; i >= 1; --i) {
    if (i > open) {
      setcolor(kStopInk);
      setfillpattern(FillPatterns[5], kStopInk);
    } else {
      setcolor(i);
      setfillstyle(SOLID_FILL, i);
    }
    fillellipse(cx, cy, i * zone, i * zone);
  }
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  circle(cx, cy, kZones * zone);
}

// The comet of a star: from the sharp point `head` along the unit vector
// `out`, the ring of each open zone (1 to `open`), the outermost of the
// whole lens being `outer` pixels in radius. `ink` below 0: each ring in
// its zone's colour. Rings too small to draw are dots.
void Comet(Vec2 head, Vec2 out, double outer, int open, int ink = -1) {
  setlinestyle(SOLID_LINE, 0, 1);
  for (int i = 1; i <= open; ++i) {
    const double h = static_cast<double>(i) / kZones;
    const double r = outer * h * h;
    const int colour = ink < 0 ? i : ink;
    const Vec2 centre = head + (2 * r) * out;
    setcolor(colour);
    if (r >= 1) {
      circle(Round(centre.x), Round(centre.y), Round(r));
    } else {
      putpixel(Round(centre.x), Round(centre.y), colour);
    }
  }
  Dot(head, 1, kInk);
}

// The wedge's two edges from the sharp point, 30 degrees each side of the
// flare, `length` pixels long, thin and grey.
void WedgeEdges(Vec2 head, double length) {
  setcolor(kWedgeInk);
  setlinestyle(SOLID_LINE, 0, 1);
  const double a = 30 * kPi / 180;
  Segment(head, {head.x + length * std::cos(a), head.y - length * std::sin(a)});
  Segment(head, {head.x + length * std::cos(a), head.y + length * std::sin(a)});
  setlinestyle(SOLID_LINE, 0, 1);
}

// A bracket along x from x1 to x2 at row y, with its name under it.
void Bracket(double x1, double x2, int y, const char* name, int colour) {
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(Round(x1), y, Round(x2), y);
  line(Round(x1), y - 3, Round(x1), y + 3);
  line(Round(x2), y - 3, Round(x2), y + 3);
  SmallCentred(Round((x1 + x2) / 2), y + 6, name);
}

// ---- page 1: the rings and the wedge ----

const PageLine kRingsText[] = {
    {"Light from a star off the axis meets the lens at a slant."},
    {"Each ring-shaped zone of the lens then images the star as"},
    {"a small ring of its own, beside the sharp point that rays"},
    {"through the middle give; the outer zones give larger rings"},
    {"farther out.  Together they make a comet: coma.  A zone's"},
    {"ring has radius r, and its centre lies 2r from the point.", Advance::kWide},
    {"Example:  r = 0.05 mm: its centre lies 0.10 mm out, so"},
    {"the flare reaches 0.10 + 0.05 = 0.15 mm.  From the point,"},
    {"the ring fills sin a = r / 2r = 1/2, a = 30\xF8 each side:"},
    {"every ring fits inside one 60\xF8 wedge."},
};

void RingsPicture() {
  // The lens face on, its zones numbered by colour.
  LensFace(96, 336, 11, kZones);
  setcolor(kInk);
  SmallCentred(96, 416, "the lens: six zones");
  // The comet, its outer ring 54 px in radius.
  const Vec2 head = {236, 336};
  constexpr double r = 54;
  const double edge = r * std::sqrt(3.0) + 24;
  WedgeEdges(head, edge);
  Comet(head, {1, 0}, r, kZones);
  setcolor(kInk);
  SmallAt(Round(head.x) - 48, Round(head.y) - 4, "point");
  // The outer ring's radius, downward from its centre.
  const Vec2 centre = {head.x + 2 * r, head.y};
  setcolor(kZones);
  Segment(centre, {centre.x, centre.y + r});
  SmallAt(Round(centre.x) + 5, Round(centre.y + r / 2) - 4, "r");
  Bracket(head.x, centre.x, Round(head.y + r) + 10, "2r", kInk);
  Bracket(head.x, head.x + 3 * r, Round(head.y + r) + 28, "flare 3r", kInk);
  setcolor(kInk);
  const double a = 30 * kPi / 180;
  SmallAt(Round(head.x + edge * std::cos(a)) - 20, Round(head.y - edge * std::sin(a)) - 14, "30\xF8 each side");
  // What the rings mean, on the right.
  const char* const legend[] = {"Each colour: one zone",  "and its ring.  The",   "inner zones give small",
                                "rings near the point,", "the outer zone the",   "largest ring.",
                                "",                      "Once round a zone is", "twice round its ring."};
  int y = 280;
  for (const char* s : legend) {
    SmallAt(436, y, s);
    y += 14;
  }
}

void RingsPage() {
  PageTitle(kHeading);
  PageText(kRingsText);
  RingsPicture();
  DescribePicture(0, 250, 639, 450,
                  "Left, a lens face on with six zones in six colours. Right, the comet a star off the "
                  "axis makes: a sharp point, and beside it one ring for each zone in its colour, the "
                  "outer zone's ring of radius r centred 2r out, so the flare is 3r long; all the rings "
                  "lie between two grey lines 30 degrees either side of the flare.");
}

// ---- page 2: how coma grows, and its cures ----

const PageLine kGrowthText[] = {
    {"Coma grows as the square of the height h at which rays"},
    {"cross the lens, and in step with the field angle, how far"},
    {"off the axis the star is: a star on the axis has none.", Advance::kWide},
    {"Example:  stop the lens down to half its opening: the", Advance::kLine, 8, 4},
    {"outer ring shrinks to (1/2)~2 = 1/4 of 0.05 mm, 0.0125 mm,"},
    {"and the flare to 0.0375 mm.  Twice the angle: twice the flare.", Advance::kWide},
    {"Cures: a lens that keeps Abbe's sine condition (each zone"},
    {"magnifies alike) has none; bending a lens (the same f from"},
    {"other curves) reduces it.  A parabolic mirror, sharp on its"},
    {"axis, turns stars at the edge of its field into comets."},
};

// Three comets to one scale, one above another: the whole lens, half of
// it, twice the angle.
void GrowthComets() {
  constexpr double whole = 16;
  const struct {
    double y, outer;
    int open;
    const char* name;
  } comets[] = {{280, whole, kZones, "the whole lens at angle \xE9"},
                {332, whole, kZones / 2, "half the lens: 1/4 of the flare"},
                {398, 2 * whole, kZones, "angle 2\xE9: twice the flare"}};
  for (const auto& c : comets) {
    Comet({24, c.y}, {1, 0}, c.outer, c.open);
    setcolor(kInk);
    SmallAt(144, Round(c.y) - 4, c.name);
  }
}

// A parabolic telescope's field: sharp in the middle, comets at the edges,
// each pointing away from the middle and longer the farther out it is.
void TelescopeField() {
  const HitBox frame = {256, 420, 414, 620};
  const Vec2 middle = {(frame.Left + frame.Right) / 2.0, (frame.Top + frame.Bottom) / 2.0};
  setfillstyle(SOLID_FILL, kInk);
  bar(frame.Left, frame.Top, frame.Right, frame.Bottom);
  const Vec2 stars[] = {{0, 0},    {-34, 18}, {40, -22},  {-52, -36}, {56, 38},
                        {60, -30}, {-60, 34}, {10, 54},   {-14, -54}, {66, 6}};
  for (const Vec2& s : stars) {
    const double far = Length(s);
    const Vec2 at = middle + s;
    if (far < 1) {
      Dot(at, 1, 0);
      continue;
    }
    Comet(at, Unit(s), far / 9, kZones, 0);
  }
  setcolor(kInk);
  SmallCentred((frame.Left + frame.Right) / 2, 424, "a parabolic mirror's field:");
  SmallCentred((frame.Left + frame.Right) / 2, 436, "sharp only in the middle");
}

void GrowthPage() {
  PageTitle(kHeading);
  PageText(kGrowthText);
  GrowthComets();
  TelescopeField();
  DescribePicture(0, 250, 639, 450,
                  "Left, three comets to one scale, one above another: the whole lens at one angle; half "
                  "the lens, a quarter as long; the whole lens at twice the angle, twice as long. Right, the stars "
                  "of a parabolic telescope's field: sharp in the middle, small comets pointing outward "
                  "at the edges, the longer the farther out.");
}

// ---- the experiment ----

const PageLine kExperimentText[] = {
    {"+ and - move the star off the axis; W and N open and close"},
    {"the lens zone by zone.  A model lens with coma alone."},
};

// The close-up of the image: 640 px a millimetre, the sharp point at its left.
constexpr HitBox kCloseUp = {100, 300, 336, 632};
constexpr double kPxPerMm = 640;
constexpr Vec2 kHead = {316, 226};
// The side view: the lens edge on, its zones 6 px apart, the image plane
// 440 px behind it, to true angles.
constexpr int kSideAxisY = 382, kSideLensX = 60, kSideImageX = 500, kSideZone = 6;
constexpr int kReadoutX = 8, kReadoutY = 100, kReadoutStep = 24, kReadoutWidth = 284;

double Field(const double* v) { return v[0]; }
int Open(const double* v) { return static_cast<int>(std::lround(v[1])); }
double OuterRing(const double* v) { return ModelRingRadius(Field(v), Open(v)); }
double Flare(const double* v) { return FlareLength(OuterRing(v)); }

const Control kControls[] = {
    {.name = "field angle",
     .up_keys = "+=",
     .down_keys = "-_",
     .up_label = "+  Off axis",
     .down_label = "-  To axis",
     .min = 0,
     .max = 5,
     .start = 2,
     .up = {.offset = 0.5, .grid = 0.5},
     .down = {.offset = -0.5, .grid = 0.5}},
    {.name = "zones open",
     .up_keys = "W",
     .down_keys = "N",
     .up_label = "W  Wider",
     .down_label = "N  Narrower",
     .min = 1,
     .max = kZones,
     .start = kZones,
     .up = {.offset = 1, .whole = true},
     .down = {.offset = -1, .whole = true}},
};

double OpenValue(const double* v) { return Open(v); }

std::string WedgeSentence(const double* v) {
  return Field(v) == 0 ? "on the axis: one sharp point" : "all rings inside a 60\xF8 wedge";
}

const Readout kReadouts[] = {
    {"field angle", "\xF8", 1, Field},
    {"zones open", "of 6", 0, OpenValue},
    {"outer ring r", "mm", 4, OuterRing},
    {"flare 3r", "mm", 4, Flare},
    {.name = "", .unit = "", .decimals = 0, .sentence = WedgeSentence},
};

void DrawCloseUp(const double* v) {
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(kCloseUp.Left, kCloseUp.Top, kCloseUp.Right, kCloseUp.Bottom);
  SmallAt(kCloseUp.Left, kCloseUp.Top - 12, "close-up of the star's image");
  const double r = OuterRing(v) * kPxPerMm;
  const int open = Open(v);
  if (r >= 0.5) WedgeEdges(kHead, r * std::sqrt(3.0) + 14);
  Comet(kHead, {1, 0}, ModelRingRadius(Field(v), kZones) * kPxPerMm, open);
  // The flare's length above the rings (its name and size are the readouts';
  // a label here would share their rows).
  if (r >= 2) Bracket(kHead.x, kHead.x + 3 * r, Round(kHead.y - r) - 16, "", kInk);
  // A scale bar: 0.05 mm.
  setcolor(kInk);
  const int y = kCloseUp.Bottom - 8;
  line(kCloseUp.Left + 6, y, kCloseUp.Left + 6 + Round(0.05 * kPxPerMm), y);
  line(kCloseUp.Left + 6, y - 3, kCloseUp.Left + 6, y + 3);
  line(kCloseUp.Left + 6 + Round(0.05 * kPxPerMm), y - 3, kCloseUp.Left + 6 + Round(0.05 * kPxPerMm), y + 3);
  SmallAt(kCloseUp.Left + 46, y - 4, "0.05 mm");
  SmallAt(kCloseUp.Right - 144, y - 4, "< toward the axis");
}

void DrawSideView(const double* v) {
  const double slope = std::tan(Field(v) * kPi / 180);
  const Vec2 image = {static_cast<double>(kSideImageX), kSideAxisY + (kSideImageX - kSideLensX) * slope};
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(8, kSideAxisY, kSideImageX + 24, kSideAxisY);
  setlinestyle(DASHED_LINE, 0, 1);
  line(kSideImageX, kSideAxisY - 36, kSideImageX, 438);
  setlinestyle(SOLID_LINE, 0, 1);
  // The rays of each open zone, above and below the middle, in its colour.
  for (int i = Open(v); i >= 1; --i) {
    setcolor(i);
    for (int side : {-1, 1}) {
      const double y = kSideAxisY + side * i * kSideZone;
      const Vec2 in = {8, y - (kSideLensX - 8) * slope}, at = {static_cast<double>(kSideLensX), y};
      Segment(in, at);
      Segment(at, image);
    }
  }
  // The middle ray, straight through.
  setcolor(kInk);
  Segment({8, kSideAxisY - (kSideLensX - 8) * slope}, image);
  setcolor(kLensInk);
  ellipse(kSideLensX, kSideAxisY, 0, 360, 4, kZones * kSideZone + 2);
  setcolor(kStopInk);
  setfillstyle(SOLID_FILL, kStopInk);
  if (Open(v) < kZones) {
    const int gap = Open(v) * kSideZone + 2;
    bar(kSideLensX - 8, kSideAxisY - kZones * kSideZone - 4, kSideLensX - 6, kSideAxisY - gap);
    bar(kSideLensX - 8, kSideAxisY + gap, kSideLensX - 6, kSideAxisY + kZones * kSideZone + 4);
  }
  // The image point, boxed: the close-up above is of it.
  setcolor(kInk);
  rectangle(Round(image.x) - 4, Round(image.y) - 4, Round(image.x) + 4, Round(image.y) + 4);
  const std::string star =
      Field(v) == 0 ? std::string("a star on the axis") : "a star " + FixedField(Field(v), 0, 1) + "\xF8 off the axis";
  SmallAt(80, 330, star.c_str());
  SmallAt(kSideImageX + 12, Round(image.y) + (Field(v) > 2.5 ? -14 : 6), "image");
}

void DrawScene(const double* v) {
  LensFace(206, 282, 7, Open(v));
  setcolor(kInk);
  SmallAt(8, 264, "the lens,");
  SmallAt(8, 276, "face on");
  DrawCloseUp(v);
  DrawSideView(v);
}

std::string Describe(const double* v) {
  const int open = Open(v);
  std::string s = "A star " + FixedField(Field(v), 0, 1) + " degrees off the axis; " + std::to_string(open) +
                  " of the lens's 6 zones open. ";
  if (Field(v) == 0) return s + "On the axis its image is one sharp point.";
  return s + "Close-up: a sharp point with " + std::to_string(open) +
         " rings beside it, one for each open zone in its colour, the outer one " +
         FixedField(OuterRing(v), 0, 4) + " mm in radius, the flare " + FixedField(Flare(v), 0, 4) +
         " mm long (the bracket above), inside a 60-degree wedge. Below, the lens side on with the star's rays meeting "
         "at the image.";
}

const Experiment kExperiment = {
    .id = "ray/aberrations/coma",
    .title = kHeading,
    .text = kExperimentText,
    .text_count = 2,
    .controls = kControls,
    .control_count = 2,
    .readouts = kReadouts,
    .readout_count = 5,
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

const QuizSpec kOffAxisQuiz = {
    "A lens is free of every aberration but coma.",
    "Which stars of a star field does it blur?",
    {"only the stars off the axis", "only the star on the axis", "every star by the same amount",
     "only the brightest stars", "only the stars in blue light"},
    1,
    "Coma grows with the field angle; on the axis it is zero.",
};

void QuizQuestionPage() { QuizPage(kOffAxisQuiz); }

const Page kPages[] = {
    {RingsPage},
    {GrowthPage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void ComaTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/aberrations/coma",
                                                         .run = ComaTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
