// Reflecting prisms: total internal reflection at 45 degrees in a
// right-angle prism, the Porro prism of binoculars and the prism that leaks
// under water, the Dove prism that turns an image and the silvered
// pentaprism, an experiment with the four prisms, and a quiz.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "lessons/ray/prisms/reflecting_prisms_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using reflecting_prisms::Event;
using reflecting_prisms::Face;
using reflecting_prisms::Hit;
using reflecting_prisms::Prism;
using reflecting_prisms::TraceRay;
using reflecting_prisms::Vec;

constexpr const char* kHeading = "Reflecting  Prisms";

// Colours of the drawings.
constexpr int kGlassFill = 11;
constexpr int kGlassEdge = 1;
constexpr int kSilver = 8;
constexpr int kRayColour = 4;
constexpr int kSecondRay = 1;
constexpr int kNormalColour = 8;

int Px(double v) { return static_cast<int>(std::lround(v)); }
void Line(Vec a, Vec b) { line(Px(a.x), Px(a.y), Px(b.x), Px(b.y)); }

// The direction at `degrees` anticlockwise from the right, as the eye sees it.
Vec Heading(double degrees) {
  const double r = degrees * reflecting_prisms::kPi / 180;
  return {std::cos(r), -std::sin(r)};
}

// A text in markup centred on (x, y).
void LabelAt(Vec at, const char* text) {
  moveto(Px(at.x) - MarkupWidth(text) / 2, Px(at.y) - 11);
  OutMarkup(text);
}

// The prism filled row by row inside its outline, then the outline, its
// silvered faces thick and grey.
void DrawPrism(const Prism& p) {
  const int count = static_cast<int>(p.corners.size());
  double top = 1e9, bottom = -1e9;
  for (const Vec& c : p.corners) {
    top = std::min(top, c.y);
    bottom = std::max(bottom, c.y);
  }
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(kGlassFill);
  for (int y = Px(top) + 1; y < Px(bottom); ++y) {
    double left = 1e9, right = -1e9;
    for (int k = 0; k < count; ++k) {
      const Vec a = p.corners[k], b = p.corners[(k + 1) % count];
      if ((a.y - y) * (b.y - y) > 0 || a.y == b.y) continue;
      const double x = a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (left + 1 <= right - 1) line(Px(left) + 1, y, Px(right) - 1, y);
  }
  for (int k = 0; k < count; ++k) {
    const bool silvered = p.faces[k] == Face::kSilvered;
    setcolor(silvered ? kSilver : kGlassEdge);
    setlinestyle(SOLID_LINE, 0, silvered ? 3 : 2);
    Line(p.corners[k], p.corners[(k + 1) % count]);
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

// An open arrowhead at `at` pointing along `d`, in the current colour.
void ArrowMark(Vec at, Vec d) {
  const Vec u = reflecting_prisms::Unit(d), side{-u.y, u.x};
  setlinestyle(SOLID_LINE, 0, 2);
  Line(at, at - 9 * u + 5 * side);
  Line(at, at - 9 * u - 5 * side);
}

// How far a ray from `from` (inside the box) runs along `d` before it leaves the box.
double RunInBox(Vec from, Vec d, const HitBox& box) {
  double t = 1e9;
  if (d.x > 1e-9) t = std::min(t, (box.Right - from.x) / d.x);
  if (d.x < -1e-9) t = std::min(t, (box.Left - from.x) / d.x);
  if (d.y > 1e-9) t = std::min(t, (box.Bottom - from.y) / d.y);
  if (d.y < -1e-9) t = std::min(t, (box.Top - from.y) / d.y);
  return std::max(0.0, t);
}

// The ray from `from` along `d` through the prism, in `colour`: solid while
// all its light goes on, dashed after a face let some out; the light that
// leaves at a leak is drawn `leak_length` long and the light that leaves
// at the end `out_length` long, both stopping at the edge of `box` if given.
std::vector<Hit> DrawRay(const Prism& p, Vec from, Vec d, double n, double outside, int colour,
                         double out_length, double leak_length, const HitBox* box = nullptr) {
  const auto clipped = [box](Vec at, Vec dir, double length) {
    return box ? std::min(length, RunInBox(at, dir, *box)) : length;
  };
  const std::vector<Hit> hits = TraceRay(p, from, d, n, outside);
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, 2);
  if (hits.empty()) {
    Line(from, from + out_length * reflecting_prisms::Unit(d));
    return hits;
  }
  Line(from, hits[0].at);
  ArrowMark(from + 0.6 * (hits[0].at - from), d);
  bool weakened = false;
  for (size_t k = 1; k < hits.size(); ++k) {
    setlinestyle(weakened ? DASHED_LINE : SOLID_LINE, 0, weakened ? 1 : 2);
    Line(hits[k - 1].at, hits[k].at);
    if (hits[k].event == Event::kLeak) {
      setlinestyle(SOLID_LINE, 0, 2);
      Line(hits[k].at, hits[k].at + clipped(hits[k].at, hits[k].leaving, leak_length) * hits[k].leaving);
      weakened = true;
    }
  }
  const Hit& last = hits.back();
  if (last.event == Event::kOut) {
    setlinestyle(weakened ? DASHED_LINE : SOLID_LINE, 0, weakened ? 1 : 2);
    const double length = clipped(last.at, last.leaving, out_length);
    Line(last.at, last.at + length * last.leaving);
    if (length > 20) ArrowMark(last.at + 0.6 * length * last.leaving, last.leaving);
  }
  setlinestyle(SOLID_LINE, 0, 1);
  return hits;
}

// The normal of a face through a point, dashed, `length` each way.
void DrawNormal(const Prism& p, int face, Vec at, double length) {
  const Vec normal = reflecting_prisms::OutwardNormal(p, face);
  setcolor(kNormalColour);
  setlinestyle(DASHED_LINE, 0, 1);
  Line(at - length * normal, at + length * normal);
  setlinestyle(SOLID_LINE, 0, 1);
}

// The letter F drawn with lines, `size` half its height, centred on
// `centre`: mirrored left to right when `mirrored`, then turned `turn`
// degrees anticlockwise.
void DrawF(Vec centre, double size, double turn, bool mirrored) {
  const auto place = [&](double x, double y) {
    if (mirrored) x = -x;
    const double r = turn * reflecting_prisms::kPi / 180;
    // y down on the screen: anticlockwise as seen is a turn the other way in these axes.
    return centre + Vec{x * std::cos(r) + y * std::sin(r), -x * std::sin(r) + y * std::cos(r)};
  };
  setcolor(TextColor);
  setlinestyle(SOLID_LINE, 0, 3);
  const double s = size, w = size * 0.35;
  Line(place(-w, s), place(-w, -s));
  Line(place(-w, -s), place(w + s * 0.35, -s));
  Line(place(-w, 0), place(w, 0));
  setlinestyle(SOLID_LINE, 0, 1);
}

// ---- page 1: total reflection at 45 degrees ----

const PageLine kTotalText[] = {
    {"Light in glass that meets a face at more than the"},
    {"critical angle \xE9|c is reflected totally: none of it is", Advance::kLine, 8, 4},
    {"lost, as some is at a silvered mirror.  A prism with 45\xF8"},
    {"corners meets the light at 45\xF8, so it reflects totally"},
    {"when sin 45\xF8 > 1/n, that is when", Advance::kWide},
    {"n  >  1 / sin 45\xF8  =  1.414", Advance::kWide, 190},
    {"Example:  crown glass, n = 1.52:  sin \xE9|c = 1 / 1.52,", Advance::kLine, 8, 4},
    {"\xE9|c = 41.1\xF8.  This is less than 45\xF8, so the long face", Advance::kLine, 8, 4},
    {"reflects all the light, and the beam turns through 90\xF8."},
};

void TotalPage() {
  PageTitle(kHeading);
  PageText(kTotalText);
  const Prism p = reflecting_prisms::RightAnglePrism({220, 425}, 170);
  DrawPrism(p);
  const auto hits = DrawRay(p, {70, 350}, {1, 0}, reflecting_prisms::kCrown, reflecting_prisms::kAir, kRayColour, 24, 0);
  if (hits.size() >= 2) {
    DrawNormal(p, hits[1].face, hits[1].at, 44);
    setcolor(TextColor);
    // Inside the glass, each side of the normal: the ray in and the ray reflected.
    LabelAt(hits[1].at + 50 * Heading(202.5), "45\xF8");
    LabelAt(hits[1].at + 50 * Heading(247.5) + Vec{-3, 0}, "45\xF8");
  }
  setcolor(TextColor);
  moveto(420, 300);
  OutMarkup("n = 1.52");
  moveto(420, 328);
  OutMarkup("\xE9|c = 41.1\xF8 < 45\xF8");
  moveto(420, 356);
  OutMarkup("reflected totally");
  DescribePicture(60, 246, 631, 450,
                  "A right-angle prism of crown glass: a ray goes in level, meets the long face at 45 degrees, "
                  "more than the critical angle of 41.1 degrees, and is reflected straight down.");
}

// ---- page 2: Porro prisms, and a prism under water ----

const PageLine kPorroText[] = {
    {"Light can also go in through the long face.  The two"},
    {"short faces then reflect it in turn, and it comes back"},
    {"the way it came, shifted and turned over (left).  Binoculars"},
    {"hold two such Porro prisms, crossed: one turns the image"},
    {"top to bottom, the other left to right, so you see it upright.", Advance::kWide},
    {"Under water the outside index is 1.333, not 1.00:"},
    {"sin \xE9|c = 1.333 / 1.52,  \xE9|c = 61.3\xF8.  Now 45\xF8 is less than", Advance::kLine, 8, 4},
    {"\xE9|c: some light leaks out into the water, and the prism is", Advance::kLine, 8, 4},
    {"a poor mirror (right)."},
};

void PorroPage() {
  PageTitle(kHeading);
  PageText(kPorroText);

  // Two rays, red and blue, up into a Porro prism: they come back in the other order.
  const Vec centre{165, 412};
  const Prism porro = reflecting_prisms::PorroPrism(centre, 230);
  DrawPrism(porro);
  DrawRay(porro, {centre.x - 80, 449}, {0, -1}, reflecting_prisms::kCrown, reflecting_prisms::kAir, kRayColour, 36, 0);
  DrawRay(porro, {centre.x - 36, 449}, {0, -1}, reflecting_prisms::kCrown, reflecting_prisms::kAir, kSecondRay, 36, 0);
  setcolor(TextColor);
  LabelAt({centre.x, 268}, "Porro prism");

  // The right-angle prism in a tank of water.
  const HitBox tank = {262, 350, 449, 631};
  setfillpattern(FillPatterns[2], 9);
  bar(tank.Left, tank.Top, tank.Right, tank.Bottom);
  setcolor(1);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(tank.Left, tank.Top, tank.Right, tank.Bottom);
  const Prism wet = reflecting_prisms::RightAnglePrism({440, 420}, 120);
  DrawPrism(wet);
  const auto hits = DrawRay(wet, {360, 360}, {1, 0}, reflecting_prisms::kCrown, reflecting_prisms::kWater, kRayColour, 26, 80);
  // The names on clear patches of the water.
  const auto name = [](int x, int y, const char* text) {
    ClearBox({static_cast<int16_t>(y - 1), static_cast<int16_t>(x - 4), static_cast<int16_t>(y + 21),
              static_cast<int16_t>(x + MarkupWidth(text) + 4)});
    setcolor(TextColor);
    moveto(x, y);
    OutMarkup(text);
  };
  name(tank.Left + 8, tank.Top + 6, "water");
  if (hits.size() >= 2) name(Px(hits[1].at.x) + 50, Px(hits[1].at.y) - 44, "leaks");
  DescribePicture(8, 256, 631, 450,
                  "Left: a red and a blue ray go up into a Porro prism's long face, are reflected by both "
                  "short faces and come back down in the other order. Right: under water the long face of "
                  "a right-angle prism lets part of the light out.");
}

// ---- page 3: the Dove prism and the pentaprism ----

const PageLine kDoveText[] = {
    {"A Dove prism is a block with slanted ends.  Light bends in"},
    {"at one end, is reflected totally by the base, and bends"},
    {"out at the other end in its first direction, turned over."},
    {"Turn the prism 45\xF8 about the beam and the image turns 90\xF8:"},
    {"twice as far, as with any mirror (below, left).", Advance::kWide},
    {"A pentaprism turns a beam through 90\xF8.  Its two mirror"},
    {"faces meet the light at 22.5\xF8, less than \xE9|c, so they are", Advance::kLine, 8, 4},
    {"silvered.  Two reflections undo each other's reversal:"},
    {"the image is not mirrored (right)."},
};

void DovePage() {
  PageTitle(kHeading);
  PageText(kDoveText);

  // The Dove prism with a red and a blue ray: in high and low, out low and high.
  const double height = 50, base = 4.214 * height;
  const Vec base_left{48, 318};
  const Prism dove = reflecting_prisms::DovePrism(base_left, base, height);
  DrawPrism(dove);
  DrawRay(dove, {8, base_left.y - height / 2 - 8}, {1, 0}, reflecting_prisms::kCrown, reflecting_prisms::kAir,
          kRayColour, 46, 0);
  DrawRay(dove, {8, base_left.y - height / 2 + 8}, {1, 0}, reflecting_prisms::kCrown, reflecting_prisms::kAir,
          kSecondRay, 46, 0);

  // What it does to an F: turned over, then turned a further 90 degrees
  // when the prism is turned 45 degrees.
  const double fy = 378;
  DrawF({62, fy}, 18, 0, false);
  DrawF({162, fy}, 18, 180, true);
  DrawF({268, fy}, 18, 180 + reflecting_prisms::DoveImageTurn(45), true);
  setcolor(TextColor);
  const struct {
    int x;
    const char* text;
  } captions[] = {{62, "object"}, {162, "image"}, {268, "prism at 45\xF8"}};
  for (const auto& c : captions) {
    moveto(c.x - 4 * static_cast<int>(std::string(c.text).size()), 414);
    OutSmall(c.text);
  }

  // The pentaprism: in from the left, out downward.
  const Vec corner{420, 420};
  const Prism penta = reflecting_prisms::Pentaprism(corner, 110);
  DrawPrism(penta);
  const auto hits = DrawRay(penta, {340, corner.y - 55}, {1, 0}, reflecting_prisms::kCrown,
                            reflecting_prisms::kAir, kRayColour, 28, 0);
  if (hits.size() >= 3) {
    DrawNormal(penta, hits[1].face, hits[1].at, 30);
    DrawNormal(penta, hits[2].face, hits[2].at, 30);
    setcolor(TextColor);
    LabelAt(hits[1].at + Vec{48, 28}, "22.5\xF8");
    LabelAt(hits[2].at + Vec{-52, -16}, "22.5\xF8");
  }
  moveto(500, 428);
  OutMarkup("pentaprism");
  DescribePicture(8, 246, 631, 450,
                  "Left: a Dove prism; a red and a blue ray go in level, reflect once off the base and come "
                  "out level in the other order; below, an F, its image upside down, and that image turned "
                  "90 degrees when the prism is turned 45 degrees. Right: a pentaprism turning a ray through "
                  "90 degrees by two silvered faces.");
}

// ---- the experiment ----

const PageLine kExperimentText[] = {
    {"Pick a prism (1 to 4), tilt the ray, change the glass:"},
    {"where does it stop reflecting totally?"},
};

// The values: which prism (1 to 4), the ray's tilt, the index in hundredths.
enum { kWhich, kTilt, kHundredths };

const Control kControls[] = {
    {.name = "prism",
     .up_keys = "N",
     .down_keys = "",
     .up_label = "N  Prism",
     .down_label = nullptr,
     .min = 1,
     .max = 4,
     .start = 1,
     .up = {.offset = 1},
     .down = {},
     .wrap = true,
     .choice_keys = "1234"},
    {.name = "tilt of the ray",
     .up_keys = ">.M",
     .down_keys = "<,K",
     .up_label = ">  Tilt +",
     .down_label = "<  Tilt -",
     .min = -10,
     .max = 10,
     .start = 0,
     .up = {.offset = 1},
     .down = {.offset = -1}},
    // Whole hundredths, so that every index on the way is exact.
    {.name = "index of refraction",
     .up_keys = "+=",
     .down_keys = "-_",
     .up_label = "+  n +",
     .down_label = "-  n -",
     .min = 133,
     .max = 190,
     .start = 152,
     .up = {.offset = 1, .whole = true},
     .down = {.offset = -1, .whole = true}},
};

constexpr HitBox kScene = {76, 0, 436, 404};

// One prism of the bench: its shape, where the ray goes in and which way
// it goes with no tilt, and how it is named.
struct Bench {
  Prism prism;
  Vec entry;
  double heading;  // degrees, anticlockwise from the right
  double lead;     // the length of ray drawn before the prism
  const char* name;  // for the readout
  const char* noun;  // for the description
};

Bench BenchOf(double which) {
  switch (static_cast<int>(which)) {
    case 2:
      return {reflecting_prisms::PorroPrism({200, 330}, 280), {130, 330}, 90, 100, "2: Porro, 180\xF8", "A Porro prism"};
    case 3:
      return {reflecting_prisms::DovePrism({24, 300}, 4.214 * 70, 70), {59, 265}, 0, 52, "3: Dove prism", "A Dove prism"};
    case 4:
      return {reflecting_prisms::Pentaprism({110, 390}, 150), {110, 315}, 0, 100, "4: pentaprism, 90\xF8", "A pentaprism"};
    default:
      return {reflecting_prisms::RightAnglePrism({130, 370}, 200), {130, 270}, 0, 120, "1: right-angle, 90\xF8", "A right-angle prism"};
  }
}

double IndexOf(const double* v) { return v[kHundredths] / 100; }

Vec RayHeading(const Bench& b, const double* v) { return Heading(b.heading + v[kTilt]); }

// The faces where the light is reflected, in order.
std::vector<Hit> Reflections(const double* v) {
  const Bench b = BenchOf(v[kWhich]);
  const Vec d = RayHeading(b, v);
  std::vector<Hit> out;
  for (const Hit& h : TraceRay(b.prism, b.entry - b.lead * d, d, IndexOf(v))) {
    if (h.event == Event::kTotal || h.event == Event::kLeak || h.event == Event::kSilvered) out.push_back(h);
  }
  return out;
}

std::string Degrees(double value) { return FixedField(value, 0, 1) + "\xF8"; }

std::string WhichLine(const double* v) { return BenchOf(v[kWhich]).name; }
double Tilt(const double* v) { return v[kTilt]; }
double Index(const double* v) { return IndexOf(v); }
double Critical(const double* v) { return reflecting_prisms::CriticalAngle(IndexOf(v)); }

std::string FaceAngle(const double* v, size_t k) {
  const auto hits = Reflections(v);
  const std::string name = "\xE9|" + std::to_string(k + 1);
  return k < hits.size() ? name + " = " + Degrees(hits[k].angle) : "";
}

std::string FaceWhat(const double* v, size_t k) {
  const auto hits = Reflections(v);
  if (k >= hits.size()) return "";
  const std::string face = "face " + std::to_string(k + 1) + ": ";
  switch (hits[k].event) {
    case Event::kLeak: return face + "leaks";
    case Event::kSilvered: return face + "silvered";
    default: return face + "total";
  }
}

std::string FirstAngle(const double* v) { return FaceAngle(v, 0); }
std::string FirstWhat(const double* v) { return FaceWhat(v, 0); }
std::string SecondAngle(const double* v) { return FaceAngle(v, 1); }
std::string SecondWhat(const double* v) { return FaceWhat(v, 1); }

const Readout kReadouts[] = {
    {.name = "prism", .unit = "", .decimals = 0, .sentence = WhichLine},
    {"tilt", "\xF8", 1, Tilt},
    {"n", "", 2, Index},
    {"\xE9|c", "\xF8", 1, Critical},
    {.name = "face 1", .unit = "", .decimals = 0, .sentence = FirstAngle},
    {.name = "face 1 is", .unit = "", .decimals = 0, .sentence = FirstWhat},
    {.name = "face 2", .unit = "", .decimals = 0, .sentence = SecondAngle},
    {.name = "face 2 is", .unit = "", .decimals = 0, .sentence = SecondWhat},
};

void DrawScene(const double* v) {
  const Bench b = BenchOf(v[kWhich]);
  DrawPrism(b.prism);
  const Vec d = RayHeading(b, v);
  const auto hits = DrawRay(b.prism, b.entry - b.lead * d, d, IndexOf(v), reflecting_prisms::kAir, kRayColour,
                            110, 60, &kScene);
  for (const Hit& h : hits) {
    if (h.event == Event::kTotal || h.event == Event::kLeak || h.event == Event::kSilvered) {
      DrawNormal(b.prism, h.face, h.at, 34);
    }
  }
}

std::string Describe(const double* v) {
  const Bench b = BenchOf(v[kWhich]);
  std::string s = std::string(b.noun) + " of index " + FixedField(IndexOf(v), 0, 2) + ", the ray tilted " +
                  FixedField(v[kTilt], 0, 0) + " degrees";
  const auto hits = Reflections(v);
  for (size_t k = 0; k < hits.size() && k < 2; ++k) {
    s += std::string(k == 0 ? ": " : "; ") + "face " + std::to_string(k + 1) + " at " +
         FixedField(hits[k].angle, 0, 1) + " degrees, " +
         (hits[k].event == Event::kLeak ? "leaks" : hits[k].event == Event::kSilvered ? "silvered" : "total");
  }
  return s + ".";
}

const Experiment kExperiment = {
    .id = "ray/prisms/reflecting_prisms",
    .title = kHeading,
    .text = kExperimentText,
    .text_count = 2,
    .controls = kControls,
    .control_count = 3,
    .readouts = kReadouts,
    .readout_count = 8,
    .draw = DrawScene,
    .describe = Describe,
    .scene = kScene,
    .readout_x = 410,
    .readout_y = 84,
    .readout_width = 226,
    .readout_step = 28,
};

// ---- the quiz ----

const QuizSpec kQuiz = {
    "A prism must reflect totally where light meets its",
    "face at 45\xF8.  What is the least index its glass can have?",
    {"1.41", "0.71", "1.00", "2.00", "1.33"},
    1,
    "n sin 45\xF8 \xF2 1,  so  n \xF2 1 / sin 45\xF8 = 1 / 0.707 = 1.41",
};

void QuizQuestion() { QuizPage(kQuiz); }

const Page kPages[] = {
    {TotalPage},
    {PorroPage},
    {DovePage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestion, PageEnd::kOwn},
};

void ReflectingPrismsTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/prisms/reflecting_prisms",
                                                         .run = ReflectingPrismsTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
