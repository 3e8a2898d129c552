// Examples of interference: Newton's rings under a lens on flat glass, the
// Michelson interferometer and its fringe counting, the straight fringes of
// an air wedge, the colours of butterflies' wings and holograms; then an
// experiment (mirror M2 of a Michelson moved in eighths of a wavelength,
// the rings on the screen and a count of the fringes that pass) and a quiz
// on a mirror moved half a wavelength.
#include <cmath>
#include <string>

#include "lessons/wave/interference/examples_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/colours.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using interference_examples::FringesCounted;
using interference_examples::FringesPassed;
using interference_examples::RingIntensity;
using interference_examples::RingReflection;
using interference_examples::TwoBeamIntensity;
using interference_examples::WedgeReflection;
using interference_examples::WedgeSpacing;

constexpr const char* kHeading = "Examples of Interference";

// Colours of the pictures (palette entries: 0 is white, 15 black).
constexpr int kLabelColour = 15;
constexpr int kGlassColour = 11;  // light cyan glass
constexpr int kMirrorColour = 1;  // dark blue mirrors
constexpr int kFrameColour = 8;   // grey frames and boxes
constexpr int kDark = 15;         // the black of a dark fringe

// The two lamps of the pages: sodium (589 nm, yellow) and helium-neon
// (632.8 nm, red), and the red drawn thin on the white page.
constexpr double kSodium = 589e-9;
constexpr double kHeNe = 632.8e-9;
const int kSodiumColour = WavelengthColour(589);
const int kHeNeColour = WavelengthColour(632.8);
const int kHeNeBeamColour = WavelengthColour(632.8, true);

int Px(double v) { return static_cast<int>(std::lround(v)); }

// Small text whose top-left is at (x, y), in a colour.
void Label(int x, int y, const char* s, int colour = kLabelColour) { SmallAt(x, y, s, colour); }

// Body text with markup whose top-left is at (x, y).
void MarkupAt(int x, int y, const char* s, int colour = kLabelColour) {
  setcolor(colour);
  moveto(x, y);
  OutMarkup(s);
}

// A pixel of light of an intensity from 0 to 1 in `colour` on black: set
// where the fill pattern of that density has its bit, as a patterned bar
// would show it.
void LightPixel(int x, int y, double intensity, int colour) {
  const int level = IntensityLevel(intensity);
  bool on = level >= 8;
  if (level > 0 && level < 8) on = (FillPatterns[level][y & 7] & (0x80 >> (x & 7))) != 0;
  putpixel(x, y, on ? colour : kDark);
}

// A dimension line from (x1, y) to (x2, y) with arrowheads at both ends.
void Dimension(int x1, int x2, int y) {
  setlinestyle(SOLID_LINE, 0, 1);
  line(x1, y, x2, y);
  ArrowHead({static_cast<double>(x2), static_cast<double>(y)}, {1, 0}, 5);
  ArrowHead({static_cast<double>(x1), static_cast<double>(y)}, {-1, 0}, 5);
}

// ---- page 1: Newton's rings ----

const PageLine kRingsText[] = {
    {"A gently curved lens on flat glass traps a film of air, none"},
    {"at the middle and thicker outward.  Light reflected at the"},
    {"film's top and at its bottom interferes: Newton's rings."},
    {"The middle is dark, as one of the reflections flips by half"},
    {"a wave.  At r from the middle the film is t = r~2/2R thick"},
    {"(R: the lens's radius), and a ring is dark where 2t = m\\l:", Advance::kWide},
    {"r = sqrt(m \\l R)", Advance::kWide, 240},
    {"Example:  R = 1.00 m,  \\l = 589 nm,  m = 10:", Advance::kWide},
    {"r = sqrt(10 \xFA 589\xFA" "10~-~9 m \xFA 1.00 m) = 2.43 mm", Advance::kLine, 104},
};

// The lens on its plate seen from the side, its curve much exaggerated,
// with light coming down on it.
void DrawLensOnPlate(int left, int right, int plate_y) {
  const int mid = (left + right) / 2, half = (right - left) / 2;
  // The plate.
  setfillpattern(FillPatterns[3], kGlassColour);
  bar(left - 20, plate_y, right + 20, plate_y + 16);
  setcolor(kFrameColour);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(left - 20, plate_y, right + 20, plate_y + 16);
  // The lens: flat on top, its lower face a curve that rises 18 pixels at its rim.
  constexpr int kRise = 18, kThickness = 34;
  Vec2 outline[32];
  int n = 0;
  for (int i = 0; i <= 24; ++i) {
    const double u = -1 + i / 12.0;
    outline[n++] = {mid + u * half, plate_y - 1 - kRise * u * u};
  }
  outline[n++] = {static_cast<double>(right), plate_y - 1.0 - kRise - kThickness};
  outline[n++] = {static_cast<double>(left), plate_y - 1.0 - kRise - kThickness};
  FillPolygon(outline, n, kGlassColour);
  setcolor(kFrameColour);
  for (int i = 0; i + 1 < 25; ++i) {
    line(Px(outline[i].x), Px(outline[i].y), Px(outline[i + 1].x), Px(outline[i + 1].y));
  }
  rectangle(left, plate_y - 1 - kRise - kThickness, right, plate_y - 1 - kRise);
  // Light from above.
  setcolor(kLabelColour);
  for (int x = left + 20; x < right; x += 40) {
    ArrowDown(x, plate_y - kRise - kThickness - 40, 30);
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

// Newton's rings seen from above in sodium light: a disc `radius` pixels
// across, `mm_per_px` to scale, for a lens of radius 1.00 m.
void DrawRings(int cx, int cy, int radius, double mm_per_px) {
  for (int y = -radius; y <= radius; ++y) {
    for (int x = -radius; x <= radius; ++x) {
      const double d = std::hypot(x, y);
      if (d > radius) continue;
      LightPixel(cx + x, cy + y, RingReflection(d * mm_per_px * 1e-3, kSodium, 1.0), kSodiumColour);
    }
  }
  setcolor(kFrameColour);
  circle(cx, cy, radius + 1);
}

void RingsPage() {
  PageTitle(kHeading);
  PageText(kRingsText);
  DrawLensOnPlate(60, 300, 400);
  Label(164, 360, "lens");
  Label(330, 390, "air film");
  Label(330, 406, "flat glass");
  Label(40, 252, "from the side (curve enlarged)");
  // The rings from above, 30 pixels a millimetre, with a red line from the
  // middle out to the tenth dark ring.
  constexpr int cx = 510, cy = 342, radius = 84;
  constexpr double mm_per_px = 1 / 30.0;
  DrawRings(cx, cy, radius, mm_per_px);
  Label(cx - 60, 246, "seen from above");
  const int r10 = Px(interference_examples::DarkRingRadius(10, kSodium, 1.0) * 1e3 / mm_per_px);
  setcolor(4);
  setlinestyle(SOLID_LINE, 0, 3);
  line(cx, cy, cx + r10, cy);
  setlinestyle(SOLID_LINE, 0, 1);
  Label(cx - 124, cy + radius + 8, "red: to dark ring 10, 2.43 mm", 4);
  DescribePicture(0, 244, 639, 450,
                  "Left: a lens with a curved lower face resting on flat glass, a thin film of air "
                  "between them, lit from above. Right: Newton's rings in yellow sodium light, a dark "
                  "middle and dark rings closer together outward; the tenth dark ring is 2.43 mm out.");
}

// ---- the Michelson interferometer ----

// Where a Michelson interferometer is drawn: the beam from the laser along
// row beam_y to the half-silvered mirror at split_x; mirror M1 above it at
// row m1_y, mirror M2 to its right at m2_home_x when it has not moved, the
// screen below it at row screen_y; pixels a wavelength of M2's move.
struct MichelsonView {
  int laser_left, beam_y, split_x, m1_y, m2_home_x, screen_y;
  int px_per_lambda;
};

int MirrorX(const MichelsonView& v, double d) { return v.m2_home_x + Px(d * v.px_per_lambda); }

// A mirror: a thick line with short strokes on its back.
void Mirror(int x1, int y1, int x2, int y2, int back_dx, int back_dy) {
  setcolor(kMirrorColour);
  setlinestyle(SOLID_LINE, 0, 3);
  line(x1, y1, x2, y2);
  setlinestyle(SOLID_LINE, 0, 1);
  const int n = 6;
  for (int i = 0; i <= n; ++i) {
    const int x = x1 + (x2 - x1) * i / n, y = y1 + (y2 - y1) * i / n;
    line(x, y, x + back_dx, y + back_dy);
  }
}

// The interferometer with M2 moved d wavelengths out, the beams in red, and
// the move shown as an arrow under M2 from where it started.
void DrawMichelson(const MichelsonView& v, double d) {
  const int m2 = MirrorX(v, d);
  // The beams: laser to the half-silvered mirror, up to M1, across to M2,
  // and down to the screen.
  setcolor(kHeNeBeamColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(v.laser_left + 60, v.beam_y, m2 - 2, v.beam_y);
  line(v.split_x, v.beam_y, v.split_x, v.m1_y + 2);
  line(v.split_x, v.beam_y, v.split_x, v.screen_y - 2);
  ArrowHead({v.laser_left + 90.0, static_cast<double>(v.beam_y)}, {1, 0}, 6);
  ArrowHead({static_cast<double>(v.split_x), v.screen_y - 12.0}, {0, 1}, 6);
  // The laser.
  setfillstyle(SOLID_FILL, kFrameColour);
  bar(v.laser_left, v.beam_y - 8, v.laser_left + 60, v.beam_y + 8);
  // The half-silvered mirror, at 45 degrees.
  setcolor(kMirrorColour);
  setlinestyle(SOLID_LINE, 0, 3);
  line(v.split_x - 14, v.beam_y + 14, v.split_x + 14, v.beam_y - 14);
  setlinestyle(SOLID_LINE, 0, 1);
  // The two mirrors, M2 where it started dotted.
  Mirror(v.split_x - 22, v.m1_y, v.split_x + 22, v.m1_y, 4, -5);
  if (m2 != v.m2_home_x) {
    setcolor(kFrameColour);
    setlinestyle(DOTTED_LINE, 0, 1);
    line(v.m2_home_x, v.beam_y - 22, v.m2_home_x, v.beam_y + 30);
    setcolor(kLabelColour);
    if (m2 - v.m2_home_x >= 10) Dimension(v.m2_home_x, m2, v.beam_y + 28);
  }
  Mirror(m2, v.beam_y - 22, m2, v.beam_y + 22, 5, 4);
  // The screen.
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 3);
  line(v.split_x - 26, v.screen_y, v.split_x + 26, v.screen_y);
  setlinestyle(SOLID_LINE, 0, 1);
}

// The arms' lengths differ by this many wavelengths before M2 moves: rings
// need some difference to show.
constexpr double kArmsApart = 20;

// The rings on the screen, in a square box `half` pixels from its middle to
// its sides, for M2 moved d wavelengths: the light at each point is the
// two-beam intensity for the slant that reaches it, up to 0.5 radian at the
// box's sides.
void DrawMichelsonRings(int cx, int cy, int half, double d) {
  for (int y = -half; y <= half; ++y) {
    for (int x = -half; x <= half; ++x) {
      const double theta = 0.5 * std::hypot(x, y) / half;
      LightPixel(cx + x, cy + y, RingIntensity(kArmsApart + d, theta, 1), kHeNeColour);
    }
  }
  setcolor(kFrameColour);
  rectangle(cx - half - 1, cy - half - 1, cx + half + 1, cy + half + 1);
}

// ---- page 2: the Michelson interferometer ----

const PageLine kMichelsonText[] = {
    {"A Michelson interferometer splits a beam with a half-"},
    {"silvered mirror.  One half goes to mirror M1, the other to"},
    {"M2; both come back and meet on a screen in rings of fringes."},
    {"Move M2 by d and its light goes 2d farther, there and back."},
    {"Each wavelength of extra path moves the pattern on by one"},
    {"fringe, so the number of fringes that pass is", Advance::kWide},
    {"N = 2d / \\l", Advance::kWide, 240},
    {"Example:  M2 moves 0.100 mm in He-Ne light (\\l = 632.8 nm):", Advance::kWide},
    {"N = 2 \xFA 0.100\xFA" "10~-~3 m / 632.8\xFA" "10~-~9 m = 316 fringes.", Advance::kWide, 40},
    {"Counting fringes measures a length to a fraction of a \xE6m."},
};

constexpr MichelsonView kPageMichelson = {30, 344, 250, 282, 370, 430, 40};

void MichelsonPage() {
  PageTitle(kHeading);
  PageText(kMichelsonText);
  const MichelsonView& v = kPageMichelson;
  DrawMichelson(v, 1.0);
  Label(v.laser_left + 6, v.beam_y - 22, "laser");
  Label(v.split_x + 36, v.m1_y - 4, "M1");
  Label(MirrorX(v, 1.0) + 14, v.beam_y - 4, "M2");
  Label(v.m2_home_x + 16, v.beam_y + 34, "d");
  Label(v.split_x - 132, v.beam_y + 18, "half-silvered");
  Label(v.split_x + 32, v.screen_y - 4, "screen");
  DrawMichelsonRings(544, 364, 60, 1.0);
  Label(484, 286, "on the screen:");
  DescribePicture(0, 270, 639, 450,
                  "A laser beam split by a half-silvered mirror: one half goes up to mirror M1, the "
                  "other right to mirror M2, which has moved a distance d; both come back down to a "
                  "screen, where they make red rings of fringes.");
}

// ---- page 3: the air wedge ----

const PageLine kWedgeText[] = {
    {"Two flat glass plates that touch along one edge, with a thin"},
    {"spacer under the other, hold a wedge of air at a small angle"},
    {"\xE0.  The gap grows evenly, so the fringes are straight lines"},
    {"equally spaced: from one dark line to the next the gap grows"},
    {"by \\l/2.  With \xE0 in radians, the lines lie apart by", Advance::kWide},
    {"s = \\l / 2\xE0", Advance::kWide, 240},
    {"Example:  \\l = 589 nm,  \xE0 = 1.0\xFA" "10~-~4:", Advance::kWide},
    {"s = 589\xFA" "10~-~9 m / (2 \xFA 1.0\xFA" "10~-~4) = 2.9\xFA" "10~-~3 m = 2.9 mm", Advance::kWide, 40},
    {"A line that bends shows where a plate is not quite flat."},
};

// Pixels a millimetre in the wedge's view from above.
constexpr double kWedgePxPerMm = 14;

void WedgePage() {
  PageTitle(kHeading);
  PageText(kWedgeText);
  // From above: straight fringes in sodium light, dark where the plates touch at the left.
  constexpr int left = 60, right = 420, top = 262, bottom = 322;
  for (int x = left; x <= right; ++x) {
    const double mm = (x - left) / kWedgePxPerMm;
    const double light = WedgeReflection(mm * 1e-3, kSodium, 1.0e-4);
    for (int y = top; y <= bottom; ++y) LightPixel(x, y, light, kSodiumColour);
  }
  setcolor(kFrameColour);
  rectangle(left - 1, top - 1, right + 1, bottom + 1);
  Label(440, top + 10, "seen from above");
  // One spacing measured between two dark lines.
  const double s = WedgeSpacing(kSodium, 1.0e-4) * 1e3 * kWedgePxPerMm;
  const int x1 = left + Px(3 * s), x2 = left + Px(4 * s);
  setcolor(kLabelColour);
  line(x1, bottom + 2, x1, bottom + 14);
  line(x2, bottom + 2, x2, bottom + 14);
  Dimension(x1, x2, bottom + 10);
  MarkupAt(x2 + 8, bottom + 3, "s = 2.9 mm");
  // From the side: the lower plate, the upper one tilted on a spacer, the angle enlarged.
  constexpr int base = 414, rise = 50;
  setfillpattern(FillPatterns[3], kGlassColour);
  bar(left, base, right, base + 14);
  setcolor(kFrameColour);
  rectangle(left, base, right, base + 14);
  const Vec2 upper[4] = {{static_cast<double>(left), base - 1.0},
                         {static_cast<double>(right), base - 1.0 - rise},
                         {static_cast<double>(right), base - 15.0 - rise},
                         {static_cast<double>(left), base - 15.0}};
  FillPolygon(upper, 4, kGlassColour);
  setcolor(kFrameColour);
  for (int i = 0; i < 4; ++i) line(Px(upper[i].x), Px(upper[i].y), Px(upper[(i + 1) % 4].x), Px(upper[(i + 1) % 4].y));
  setfillstyle(SOLID_FILL, kLabelColour);
  bar(right - 8, base - rise, right - 4, base - 1);
  setcolor(kLabelColour);
  // The angle, between the lower plate's top and the upper plate's underside.
  const double pi = interference_examples::kPi;
  arc(left, base - 1, 0, Px(std::atan2(rise, right - left) * 180 / pi), 130);
  MarkupAt(left + 134, base - 19, "\xE0");
  Label(right + 8, base - 20, "spacer");
  Label(440, base + 4, "from the side");
  Label(440, base + 16, "(angle enlarged)");
  DescribePicture(0, 254, 639, 450,
                  "Above: straight yellow and dark fringes, equally spaced, 2.9 mm apart, with a dark "
                  "line where the plates touch at the left. Below: the two plates seen from the side, "
                  "touching at the left and held apart by a spacer at the right.");
}

// ---- page 4: colours from interference ----

const PageLine kColoursText[] = {
    {"Many bright colours in nature come from interference, not"},
    {"from dye.  The blue of some butterflies' wings comes from"},
    {"thin layers in their scales, stacked like a pile of films."},
    {"Light reflected by each layer meets the light of the others:"},
    {"for one colour they arrive in step and add, for the rest"},
    {"they cancel.  Tilt the wing and the paths change, so the"},
    {"colour shifts: iridescence, as on a soap bubble.", Advance::kWide},
    {"A hologram is an interference pattern kept on film: laser"},
    {"light from an object meeting a beam from the same laser."},
    {"Lit again, it rebuilds the light of the object, in depth."},
};

void ColoursPage() {
  PageTitle(kHeading);
  PageText(kColoursText);
  // Layers of a wing scale, with white light in and blue light out.
  constexpr int left = 120, right = 420, top = 330;
  constexpr int kLayers = 5, kLayer = 8, kGap = 12;
  for (int i = 0; i < kLayers; ++i) {
    const int y = top + i * (kLayer + kGap);
    setfillstyle(SOLID_FILL, 9);
    bar(left, y, right, y + kLayer);
  }
  // The light goes in at a slant; part of it comes back from each layer, the
  // returning rays parallel and in step.
  const int in_x = 170;
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 2);
  line(in_x - 70, top - 70, in_x, top);
  ArrowHead({static_cast<double>(in_x), static_cast<double>(top)}, {1, 1}, 8);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int i = 0; i < 4; ++i) {
    const int y = top + i * (kLayer + kGap);
    const int x = in_x + i * (kLayer + kGap);
    setcolor(kLabelColour);
    setlinestyle(DOTTED_LINE, 0, 1);
    if (i < 3) line(x, y, x + kLayer + kGap, y + kLayer + kGap);
    setcolor(1);
    setlinestyle(SOLID_LINE, 0, 2);
    const int out_x = x + (y - (top - 70));
    line(x, y, out_x, top - 70);
    setlinestyle(SOLID_LINE, 0, 1);
    ArrowHead({static_cast<double>(out_x), top - 70.0}, {1, -1}, 7);
  }
  Label(in_x - 132, top - 82, "white light in");
  Label(in_x + 140, top - 82, "blue out, in step");
  Label(left, top + kLayers * (kLayer + kGap) + 2, "layers in a butterfly's wing scale");
  // A patch of a hologram, much enlarged: the fringes that light from one
  // point of an object makes with a plane beam from the same laser, curved
  // about the point (off to the left of the patch).
  constexpr int hl = 464, ht = 290, hr = 624, hb = 410;
  constexpr double kPointX = 400, kPointY = 350, kDepth = 300, kWave = 4;
  for (int y = ht; y <= hb; ++y) {
    for (int x = hl; x <= hr; ++x) {
      const double rho = std::hypot(x - kPointX, y - kPointY);
      const double path = std::sqrt(rho * rho + kDepth * kDepth) - kDepth;
      LightPixel(x, y, TwoBeamIntensity(path, kWave), kHeNeColour);
    }
  }
  setcolor(kFrameColour);
  rectangle(hl - 1, ht - 1, hr + 1, hb + 1);
  Label(hl, ht - 18, "hologram, enlarged:");
  DescribePicture(0, 240, 639, 450,
                  "White light going into a stack of thin layers at a slant; from each layer a blue "
                  "ray comes back, all of them parallel and in step. Right: a patch of a hologram, "
                  "much enlarged: fine curved red and dark fringes.");
}

// ---- the experiment ----

constexpr MichelsonView kBench = {12, 190, 200, 100, 290, 290, 32};
constexpr int kRingsX = 540, kRingsY = 168, kRingsHalf = 68;
constexpr int kTraceLeft = 460, kTraceTop = 272, kTraceBottom = 302, kTracePxPerLambda = 40;
// The readouts, one a line, below the interferometer; nothing else on their rows.
constexpr int kReadoutX = 8, kReadoutY = 320;

double Distance(const double* v) { return v[0]; }
double PathChange(const double* v) { return 2 * v[0]; }
double DistanceNm(const double* v) { return v[0] * kHeNe * 1e9; }
double Counted(const double* v) { return FringesCounted(v[0], 1); }

std::string MiddleSentence(const double* v) {
  const double light = TwoBeamIntensity(2 * (kArmsApart + v[0]), 1);
  if (light > 0.99) return "the middle of the rings is bright";
  if (light < 0.01) return "the middle of the rings is dark";
  return "the middle is half bright: between fringes";
}

int MirrorPlace(double d) { return MirrorX(kBench, d); }

const Control kControls[] = {
    {.name = "mirror M2's move",
     .up_keys = ">.M",  // Right, as a scan-code letter
     .down_keys = "<,K",
     .up_label = ">  Move out",
     .down_label = "<  Move in",
     .min = 0,
     .max = 4,
     .start = 0,
     .up = {.offset = 0.125, .grid = 0.125},
     .down = {.offset = -0.125, .grid = 0.125},
     .place = MirrorPlace,
     .drag_zone = {kBench.beam_y - 30, kBench.m2_home_x - 12, kBench.beam_y + 34,
                   kBench.m2_home_x + 4 * kBench.px_per_lambda + 12}},
};

const Readout kReadouts[] = {
    {"d", "\\l", 3, Distance},
    {"d", "nm", 0, DistanceNm},
    {"2d", "\\l", 3, PathChange},
    {"fringes passed", "", 0, Counted},
    {.name = "", .unit = "", .decimals = 0, .sentence = MiddleSentence},
};

const PageLine kExperimentText[] = {
    {"> and < move M2 by \\l/8 (or drag it), in He-Ne light.  A"},
    {"model: the arms differ by 20 \\l at first; moves enlarged."},
};

// The middle's brightness against M2's move from 0 to 4 wavelengths, and
// where M2 stands now.
void DrawTrace(double d) {
  const int right = kTraceLeft + 4 * kTracePxPerLambda;
  setcolor(kFrameColour);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(kTraceLeft, kTraceTop, right, kTraceBottom);
  setcolor(kHeNeBeamColour);
  int px = kTraceLeft, py = kTraceTop + 1;
  for (int x = kTraceLeft + 1; x <= right; ++x) {
    const double at = static_cast<double>(x - kTraceLeft) / kTracePxPerLambda;
    const int y = kTraceBottom - 1 - Px(TwoBeamIntensity(2 * (kArmsApart + at), 1) * (kTraceBottom - kTraceTop - 2));
    line(px, py, x, y);
    px = x;
    py = y;
  }
  const int now = kTraceLeft + Px(d * kTracePxPerLambda);
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 2);
  line(now, kTraceTop - 4, now, kTraceBottom + 4);
  setlinestyle(SOLID_LINE, 0, 1);
}

void DrawScene(const double* v) {
  const MichelsonView& b = kBench;
  DrawMichelson(b, v[0]);
  Label(b.laser_left + 6, b.beam_y - 20, "laser");
  Label(b.split_x + 36, b.m1_y - 4, "M1");
  Label(MirrorX(b, v[0]) - 8, b.beam_y - 34, "M2");
  if (v[0] > 0) Label(MirrorX(b, v[0]) + 8, b.beam_y + 24, "d");
  Label(b.split_x - 110, b.beam_y + 32, "half-silvered");
  Label(b.split_x - 62, b.beam_y + 42, "mirror");
  Label(b.split_x + 32, b.screen_y - 4, "screen");
  Label(kRingsX - kRingsHalf, 84, "on the screen:");
  DrawMichelsonRings(kRingsX, kRingsY, kRingsHalf, v[0]);
  Label(kTraceLeft, 244, "middle's brightness");
  Label(kTraceLeft, 256, "d: 0 to 4 wavelengths");
  DrawTrace(v[0]);
}

std::string Describe(const double* v) {
  return "A Michelson interferometer in red He-Ne light with mirror M2 moved " + FixedField(v[0], 0, 3) +
         " wavelength out; right, the rings on the screen, " + std::to_string(FringesCounted(v[0], 1)) +
         " of them having passed, and below them the brightness of the middle against M2's move.";
}

const Experiment kExperiment = {
    .id = "wave/interference/examples",
    .title = kHeading,
    .text = kExperimentText,
    .text_count = 2,
    .controls = kControls,
    .control_count = 1,
    .readouts = kReadouts,
    .readout_count = 5,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {76, 0, 440, 639},
    .readout_x = kReadoutX,
    .readout_y = kReadoutY,
    .readout_width = 440,
    .readout_step = 24,
    .buttons = ButtonPlace::kBar,
};

// ---- the quiz ----

const QuizSpec kMirrorQuiz = {
    "In a Michelson interferometer, mirror M2 moves by \\l/2.",
    "How many fringes pass the middle of the screen?",
    {"1: the path grows by one whole \\l", "1/2: the mirror moved half a \\l", "2: one bright and one dark",
     "4: the path grows by 4 times d", "none: a fringe needs a whole \\l of move"},
    1,
    "N = 2d / \\l = 2 \xFA (\\l/2) / \\l = 1:  the path grows by one \\l",
};

void QuizQuestionPage() { QuizPage(kMirrorQuiz); }

const Page kPages[] = {
    {RingsPage},
    {MichelsonPage},
    {WedgePage},
    {ColoursPage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void ExamplesTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "wave/interference/examples",
                                                         .run = ExamplesTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
