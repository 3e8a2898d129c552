// Thin-film interference: which reflections flip the wave over, counting
// the flips to find a film's bright colour (a soap film 100 nm thick, and
// why a very thin one is black), a lens's anti-reflection coating worked
// out, then an experiment on three films (soap in air, oil on water,
// magnesium fluoride on glass) whose thickness the student sets, with the
// two reflected rays, their flips, and the film's reflectance across the
// visible strip; and a quiz on the coating.
#include <algorithm>
#include <cmath>
#include <string>

#include "lessons/wave/interference/thin_films_model.h"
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

using thin_films::FilmSystem;
using thin_films::kSystems;

constexpr const char* kHeading = "Thin  Film  Interference";

int Px(double v) { return static_cast<int>(std::lround(v)); }
std::string Fixed(double v, int decimals) { return FixedField(v, 0, decimals); }

// Small text whose right end stands at x.
void SmallRightAt(int x, int y, const std::string& s) { SmallAt(x - 8 * static_cast<int>(s.size()), y, s); }

// Small text on a white box of its own, over a patterned fill.
void SmallOnWhite(int x, int y, const std::string& s) {
  setfillstyle(SOLID_FILL, 0);
  bar(x - 2, y - 2, x + 8 * static_cast<int>(s.size()) + 1, y + 9);
  SmallAt(x, y, s);
}

// How each of the three films is named and filled.
struct SystemLook {
  const char* name;    // for small labels and the screen's text
  const char* markup;  // the same for body text (a lowered 2)
  const char* above;
  const char* film;
  const char* below;
  int film_colour;                // solid fill of the film
  int below_colour, below_fill;   // fill of the medium below: colour, FillPatterns index (0: none)
};

constexpr SystemLook kLooks[] = {
    {"soap in air", "soap in air", "air", "soap", "air", 11, 0, 0},
    {"oil on water", "oil on water", "air", "oil", "water", 14, 9, 2},
    {"MgF2 on glass", "MgF|2 on glass", "air", "MgF2", "glass", 13, 3, 2},
};

int SystemOf(double v) { return std::clamp(static_cast<int>(v), 0, thin_films::kSystemCount - 1); }

// ---- the film with its two reflected rays ----

// Where a film is drawn: the sides, the top of the medium above, the film's
// top surface, the bottom of the medium below, where the light meets the
// top surface, and the film's drawn thickness, base + per_nm * t pixels
// (none at all at t = 0). Beside readouts, `rows` is the first readout's
// row: the labels then keep to the gaps between the readouts' rows, so
// that the screen's text never reads a label into a readout; and the rays
// go without their numbers, which would stand on the first row.
struct FilmView {
  int left, right;
  int top, surface_y, bottom;
  int hit_x;
  double base, per_nm;
  int rows = 0;
};

int DrawnThickness(const FilmView& v, double t) { return t > 0 ? Px(v.base + v.per_nm * t) : 0; }

// Readout rows are 24 pixels apart and their text 19 high: a small label
// (8 high) whose top lies 15 to 20 pixels below a row's top shares at most
// half its height with either row.
constexpr int kReadoutStep = 24;
constexpr int kGapFirst = 15, kGapLast = 20;

// The top for a label wanted at `want` and kept within lo to hi: itself
// without readouts beside, else the nearest top in a gap; -1 for none.
int LabelRow(const FilmView& v, int lo, int hi, int want) {
  if (v.rows == 0) return std::clamp(want, lo, std::max(lo, hi));
  int best = -1;
  for (int y = lo; y <= hi; ++y) {
    const int into = ((y - v.rows) % kReadoutStep + kReadoutStep) % kReadoutStep;
    if (into < kGapFirst || into > kGapLast) continue;
    if (best < 0 || std::abs(y - want) < std::abs(best - want)) best = y;
  }
  return best;
}

// The light comes in this far from the normal, in the medium above.
constexpr double kIncidence = 35;

// Angle from the normal in a medium of index n2 for a ray at `angle` in n1.
double Refracted(double angle, double n1, double n2) {
  const double s = n1 * std::sin(angle * thin_films::kPi / 180) / n2;
  return std::asin(std::min(s, 1.0)) * 180 / thin_films::kPi;
}

double Tan(double degrees) { return std::tan(degrees * thin_films::kPi / 180); }

void Segment(Vec2 a, Vec2 b) { line(Px(a.x), Px(a.y), Px(b.x), Px(b.y)); }

// A mark where a ray reflects: a dot when the wave comes back turned over,
// a ring when it does not; the word beside it, its right end at label_x.
void FlipMark(Vec2 at, bool flip, int colour, int label_x, int label_y) {
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(colour);
  setfillstyle(SOLID_FILL, flip ? colour : 0);
  fillellipse(Px(at.x), Px(at.y), 4, 4);
  setcolor(15);
  const std::string word = flip ? "flip" : "no flip";
  SmallOnWhite(label_x - 8 * static_cast<int>(word.size()), label_y, word);
}

// A ray from a to b, `colour`, 2 pixels wide, its arrowhead at b.
void RayTo(Vec2 a, Vec2 b, int colour) {
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, 2);
  Segment(a, b);
  ArrowHead(b, b - a, 9);
  setlinestyle(SOLID_LINE, 0, 1);
}

// The media and the film, the light coming in, ray 1 off the top surface,
// ray 2 through the film and back off its bottom, a mark at each
// reflection, and each layer named with its index.
void DrawFilm(const FilmView& v, int system, double t) {
  const FilmSystem& s = kSystems[system];
  const SystemLook& look = kLooks[system];
  const int h = DrawnThickness(v, t);
  const int floor_y = v.surface_y + h;
  const bool surface = h > 0 || s.n_below != s.n_above;

  // The medium below, then the film.
  if (look.below_fill > 0) {
    setfillpattern(FillPatterns[look.below_fill], look.below_colour);
    bar(v.left, floor_y, v.right, v.bottom);
  }
  if (h > 0) {
    setfillstyle(SOLID_FILL, look.film_colour);
    bar(v.left, v.surface_y, v.right, floor_y);
  }
  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 1);
  if (h > 0) line(v.left, v.surface_y, v.right, v.surface_y);
  if (surface) line(v.left, floor_y, v.right, floor_y);

  // The layers' names at the left.
  auto index = [](double n) { return "  n = " + Fixed(n, 2); };
  const int above_row = LabelRow(v, v.top, v.surface_y - 12, v.surface_y - 14);
  const int film_row = LabelRow(v, v.surface_y + 3, floor_y - 10, v.surface_y + h / 2 - 3);
  const int below_row = LabelRow(v, floor_y + 3, v.bottom - 9, floor_y + 6);
  setcolor(15);
  SmallAt(v.left + 6, above_row, look.above + index(s.n_above));
  if (h > 0 && film_row >= 0) SmallAt(v.left + 6, film_row, look.film + index(s.n_film));
  const std::string below = look.below + index(s.n_below);
  if (look.below_fill > 0) {
    SmallOnWhite(v.left + 6, below_row, below);
  } else if (surface) {
    SmallAt(v.left + 6, below_row, below);
  }

  // The rays: in at kIncidence, bent in the film and below it.
  const double film_angle = Refracted(kIncidence, s.n_above, s.n_film);
  const double rise = v.surface_y - v.top - 14;
  const double run = rise * Tan(kIncidence);
  const Vec2 hit{static_cast<double>(v.hit_x), static_cast<double>(v.surface_y)};
  const Vec2 start = hit - Vec2{run, rise};
  const Vec2 floor{hit.x + h * Tan(film_angle), static_cast<double>(floor_y)};
  const Vec2 out{hit.x + 2 * h * Tan(film_angle), hit.y};
  const Vec2 end1 = hit + Vec2{run, -rise};
  const Vec2 end2 = out + Vec2{run, -rise};

  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 2);
  Segment(start, hit);
  ArrowHead(0.5 * (start + hit), hit - start, 9);
  setlinestyle(SOLID_LINE, 0, 1);

  // What goes on through, dashed.
  const double below_angle = Refracted(kIncidence, s.n_above, s.n_below);
  const Vec2 through_from = h > 0 ? floor : hit;
  const double down = v.bottom - 4 - through_from.y;
  setcolor(8);
  setlinestyle(DASHED_LINE, 0, 1);
  Segment(through_from, through_from + Vec2{down * Tan(below_angle), down});
  setlinestyle(SOLID_LINE, 0, 1);

  if (!surface) return;  // air on air: nothing to reflect off
  RayTo(hit, end1, 4);
  setcolor(15);
  if (v.rows == 0) SmallAt(Px(end1.x) - 3, v.top + 2, "1");
  if (h > 0) {
    setcolor(1);
    setlinestyle(SOLID_LINE, 0, 2);
    Segment(hit, floor);
    Segment(floor, out);
    RayTo(out, end2, 1);
    setcolor(15);
    if (v.rows == 0) SmallAt(Px(end2.x) - 3, v.top + 2, "2");
    FlipMark(floor, thin_films::FlipsAtBottom(s), 1, Px(floor.x) - 10, below_row);
    FlipMark(hit, thin_films::FlipsAtTop(s), 4, v.hit_x - 16, above_row);
  } else {
    FlipMark(hit, thin_films::Flips(s.n_above, s.n_below), 4, v.hit_x - 16, above_row);
  }
}

// ---- reflectance against wavelength ----

// A graph of R from 0 to r_top (a share, 0.08 for 8 %) over 400 to 700 nm,
// ticked every r_step, its wavelengths labelled every nm_step.
struct Graph {
  int left, top, right, bottom;
  double r_top, r_step;
  int nm_step;
};

int GraphX(const Graph& g, double nm) { return Px(g.left + (nm - 400) * (g.right - g.left) / 300.0); }
int GraphY(const Graph& g, double r) { return Px(g.bottom - std::min(r, g.r_top) * (g.bottom - g.top) / g.r_top); }

// The axes, the R ticks in per cent on the left and the wavelengths below;
// a band of the colours under the axis when `band`.
void DrawAxes(const Graph& g, bool band) {
  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 1);
  line(g.left, g.top, g.left, g.bottom);
  line(g.left, g.bottom, g.right, g.bottom);
  const int ticks = Round(g.r_top / g.r_step);
  for (int k = 0; k <= ticks; ++k) {
    const int y = GraphY(g, k * g.r_step);
    line(g.left - 4, y, g.left, y);
    SmallRightAt(g.left - 7, y - 3, IntField(Round(100 * k * g.r_step), 0) + "%");
  }
  int label_y = g.bottom + 5;
  if (band) {
    for (int x = g.left; x <= g.right; ++x) {
      setfillstyle(SOLID_FILL, WavelengthColour(400 + (x - g.left + 0.5) * 300.0 / (g.right - g.left)));
      bar(x, g.bottom + 3, x, g.bottom + 8);
    }
    label_y = g.bottom + 12;
  }
  setcolor(15);
  for (int nm = 400; nm <= 700; nm += g.nm_step) {
    const int x = GraphX(g, nm);
    line(x, g.bottom, x, g.bottom + 2);
    SmallAt(x - 12, label_y, IntField(nm, 0));
  }
}

// The film's reflectance across the graph, one point a pixel column; in
// dashes `dash` columns long with gaps as long, when `dash` is not 0.
void DrawCurve(const Graph& g, const FilmSystem& s, double t, int thickness, int dash = 0) {
  setlinestyle(SOLID_LINE, 0, thickness);
  int last_y = GraphY(g, thin_films::Reflectance(s, t, 400));
  for (int x = g.left + 1; x <= g.right; ++x) {
    const double nm = 400 + (x - g.left) * 300.0 / (g.right - g.left);
    const int y = GraphY(g, thin_films::Reflectance(s, t, nm));
    if (dash == 0 || ((x - g.left) / dash) % 2 == 0) line(x - 1, last_y, x, y);
    last_y = y;
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

// A dot on the curve at a wavelength, filled in its colour, or a ring.
void CurveMark(const Graph& g, const FilmSystem& s, double t, int nm, bool filled) {
  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 1);
  setfillstyle(SOLID_FILL, filled ? WavelengthColour(nm) : 0);
  fillellipse(GraphX(g, nm), GraphY(g, thin_films::Reflectance(s, t, nm)), 4, 4);
}

// ---- page 1: flips ----

const PageLine kFlipText[] = {
    {"Light falling on a soap film sends two waves back: one"},
    {"off its front surface and one off its back.  They add or"},
    {"cancel, and two things decide which: how far the second"},
    {"wave goes, and whether each one flipped.", Advance::kWide},
    {"A wave that reflects off a medium with a higher index"},
    {"comes back turned over, crests for troughs: half a wave"},
    {"out of step.  Off a lower index it comes back unchanged.", Advance::kWide},
    {"A soap film, n = 1.33, in air, n = 1.00:"},
    {"front, air to soap (1.00 to 1.33): higher, a flip", Advance::kLine, 24},
    {"back, soap to air (1.33 to 1.00): lower, no flip", Advance::kLine, 24},
};

constexpr FilmView kFlipView = {8, 370, 250, 318, 440, 200, 60, 0};

// A pulse on a string, `len` pixels long from x along the row y: a hump
// in its middle third, pointing down when `over`.
void Pulse(int x, int y, int len, bool over, int colour) {
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, 2);
  int last_y = y;
  for (int i = 1; i <= len; ++i) {
    const double u = 3.0 * i / len - 1;  // 0 to 1 across the middle third
    const int wy = u > 0 && u < 1 ? y - Px((over ? -14 : 14) * std::sin(thin_films::kPi * u)) : y;
    line(x + i - 1, last_y, x + i, wy);
    last_y = wy;
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

// Before and after a reflection: turned over off a higher index, the same
// off a lower one.
void DrawWaveFlips(int left, int top) {
  const struct {
    const char* title;
    const char* after;
    bool over;
  } rows[] = {{"off a higher index:", "turned over", true}, {"off a lower index:", "unchanged", false}};
  for (int i = 0; i < 2; ++i) {
    const int y = top + 22 + 84 * i;
    setcolor(15);
    SmallAt(left, y - 22, rows[i].title);
    Pulse(left, y + 8, 72, false, 4);
    setcolor(15);
    setlinestyle(SOLID_LINE, 0, 1);
    line(left + 80, y + 8, left + 108, y + 8);
    ArrowHead({left + 108.0, y + 8.0}, {1, 0}, 7);
    Pulse(left + 120, y + 8, 72, rows[i].over, 4);
    setcolor(15);
    SmallAt(left + 4, y + 26, "going in");
    SmallAt(left + 120, y + 26, rows[i].after);
  }
}

void FlipPage() {
  PageTitle(kHeading);
  PageText(kFlipText);
  DrawFilm(kFlipView, 0, 100);
  DrawWaveFlips(420, 244);
  DescribePicture(kFlipView.left, kFlipView.top, kFlipView.right, kFlipView.bottom,
                  "A soap film in air: ray 1 reflects off its front surface and flips, ray 2 reflects off "
                  "its back surface and does not.");
  DescribePicture(420, 244, 630, 430,
                  "A pulse reflected off a higher index comes back upside down; off a lower index, the same "
                  "way up.");
}

// ---- page 2: counting the flips ----

const PageLine kCountText[] = {
    {"The wave off the back crosses the film twice: it travels 2t"},
    {"further, where waves are n times shorter, so it falls 2nt"},
    {"behind.  Count the flips, then:", Advance::kWide},
    {"one flip:           bright when  2nt = (m + 1/2) \\l", Advance::kLine, 24},
    {"none or two flips:  bright when  2nt = m \\l", Advance::kWide, 24},
    {"Soap, t = 100 nm:  2nt = 2 \xFA 1.33 \xFA 100 nm = 266 nm, and"},
    {"m = 0 gives  \\l = 266 nm / (0 + 1/2) = 532 nm.", Advance::kWide},
    {"As t shrinks to 0 the lag goes but the flip stays: the"},
    {"waves cancel at every colour, and the film turns black."},
};

constexpr Graph kCountGraph = {120, 262, 600, 408, 0.08, 0.02, 50};

void CountPage() {
  PageTitle(kHeading);
  PageText(kCountText);
  const Graph& g = kCountGraph;
  DrawAxes(g, true);
  setcolor(15);
  DrawCurve(g, kSystems[0], 100, 3);
  DrawCurve(g, kSystems[0], 40, 2, 6);
  DrawCurve(g, kSystems[0], 10, 1);
  // The curves' names, above them near the red end.
  const struct {
    double t;
    const char* label;
  } names[] = {{100, "t = 100 nm"}, {40, "t = 40 nm"}, {10, "t = 10 nm: nearly black"}};
  for (const auto& n : names) {
    const int nm = n.t < 20 ? 520 : 620;
    SmallAt(GraphX(g, nm), GraphY(g, thin_films::Reflectance(kSystems[0], n.t, nm)) - 14, n.label);
  }
  const double peak = thin_films::Reflectance(kSystems[0], 100, 532);
  setfillstyle(SOLID_FILL, WavelengthColour(532));
  fillellipse(GraphX(g, 532), GraphY(g, peak), 4, 4);
  SmallAt(GraphX(g, 532) - 52, GraphY(g, peak) + 10, "532 nm: " + Fixed(100 * peak, 1) + "%");
  SmallAt(g.left - 40, g.top - 12, "reflected");
  SmallAt(g.right - 112, g.bottom + 24, "wavelength, nm");
  DescribePicture(g.left - 40, g.top - 12, g.right, g.bottom + 32,
                  "A graph of the light a soap film reflects from 400 to 700 nm: 100 nm thick it peaks at "
                  "532 nm with 7.7 %; 40 nm and 10 nm thick it reflects less and less at every colour.");
}

// ---- page 3: coatings ----

const PageLine kCoatText[] = {
    {"Bare glass, n = 1.52, reflects  R = ((n - 1)/(n + 1))~2", Advance::kWide},
    {"= (0.52 / 2.52)~2 = 4.3 %  of the light at each surface.", Advance::kWide, 24},
    {"A layer of MgF|2 (n = 1.38) flips at both its surfaces,"},
    {"1.00 to 1.38 and 1.38 to 1.52: two flips, so it is dark"},
    {"when 2nt = (m + 1/2) \\l; the thinnest is a quarter wave,"},
    {"t = \\l / 4n = 550 / (4 \xFA 1.38) = 99.6 nm.  Its reflections"},
    {"differ (2.5 % and 0.2 %), so they only partly cancel:", Advance::kWide},
    {"R = ((1.52 - 1.38~2) / (1.52 + 1.38~2))~2 = 1.3 %  at 550 nm", Advance::kLine, 24},
};

constexpr FilmView kCoatView = {8, 300, 250, 312, 440, 220, 50, 0};
constexpr Graph kCoatGraph = {368, 262, 624, 408, 0.05, 0.01, 100};

void CoatPage() {
  PageTitle(kHeading);
  PageText(kCoatText);
  DrawFilm(kCoatView, 2, 100);
  const Graph& g = kCoatGraph;
  DrawAxes(g, true);
  const double quarter = thin_films::QuarterWave(550, 1.38);
  const FilmSystem bare = {1.00, 1.52, 1.52};  // no film: glass on glass below air
  setcolor(15);
  DrawCurve(g, bare, 0, 2, 6);
  DrawCurve(g, kSystems[2], quarter, 3);
  SmallAt(GraphX(g, 420), GraphY(g, 0.0426) - 14, "bare glass 4.3%");
  const double low = thin_films::Reflectance(kSystems[2], quarter, 550);
  SmallAt(GraphX(g, 550) - 80, GraphY(g, low) + 8, "coated 99.6 nm: 1.3%");
  SmallAt(g.left - 40, g.top - 14, "reflected");
  SmallAt(g.right - 112, g.bottom + 24, "wavelength, nm");
  DescribePicture(kCoatView.left, kCoatView.top, g.right, g.bottom + 24,
                  "A layer of MgF2 on glass, flipping at both surfaces, and a graph: bare glass reflects "
                  "4.3 % at every colour, the coated glass 1.3 % at 550 nm and a little more toward violet "
                  "and red.");
}

// ---- the experiment ----

const PageLine kExperimentText[] = {
    {"< and > set the thickness t, or drag the film's floor."},
    {"N, or 1 to 3, changes the film.  The rays slant to stay"},
    {"apart: the numbers are for light falling straight on."},
};

// The first readout's row.
constexpr int kReadoutTop = 96;
// A pixel of drawn thickness every 10 nm, so that each step of a drag moves the floor.
constexpr FilmView kBenchView = {8, 372, 96, 154, 288, 220, 14, 0.1, kReadoutTop};

// The strip and the graph below the film and the readouts.
constexpr int kStripLeft = 80, kStripRight = 620, kStripTop = 293, kStripBottom = 311;
constexpr Graph kBenchGraph = {kStripLeft, 320, kStripRight, 396, 0.08, 0.02, 50};

// A value's full shade: 8 % reflected, one step of shade a per cent.
constexpr double kFullShade = 0.08;

int FloorPlace(double t) { return kBenchView.surface_y + DrawnThickness(kBenchView, t); }

const Control kControls[] = {
    {.name = "film thickness",
     .up_keys = ">.M",  // Right, as a scan-code letter, thickens the film
     .down_keys = "<,K",
     .up_label = ">  Thicker",
     .down_label = "<  Thinner",
     .min = 0,
     .max = 1000,
     .start = 100,
     .up = {.offset = 10, .whole = true},
     .down = {.offset = -10, .whole = true},
     .place = FloorPlace,
     .drag_zone = {static_cast<int16_t>(kBenchView.surface_y - 6), kBenchView.left,
                   static_cast<int16_t>(FloorPlace(1000) + 12), kBenchView.right},
     .vertical = true},
    {.name = "film",
     .up_keys = "N",
     .down_keys = "",
     .up_label = "N  Next film",
     .down_label = nullptr,
     .min = 0,
     .max = 2,
     .start = 0,
     .up = {.offset = 1},
     .down = {},
     .wrap = true,
     .choice_keys = "123"},
};

const FilmSystem& SystemIn(const double* v) { return kSystems[SystemOf(v[1])]; }

double Thickness(const double* v) { return v[0]; }
double FilmIndex(const double* v) { return SystemIn(v).n_film; }
double Flips(const double* v) { return thin_films::FlipCount(SystemIn(v)); }
double GreenReflectance(const double* v) { return 100 * thin_films::Reflectance(SystemIn(v), v[0], 550); }

std::string FilmReadout(const double* v) { return std::string("film = ") + kLooks[SystemOf(v[1])].markup; }
std::string RuleReadout(const double* v) {
  return thin_films::FlipCount(SystemIn(v)) == 1 ? "bright: 2nt = (m+1/2)\\l" : "bright: 2nt = m\\l";
}
std::string NmOrNone(int nm) { return nm > 0 ? IntField(nm, 0) + " nm" : "none"; }
std::string BrightestReadout(const double* v) {
  return "brightest \\l = " + NmOrNone(thin_films::BrightestNm(SystemIn(v), v[0]));
}
std::string DarkestReadout(const double* v) {
  return "darkest \\l = " + NmOrNone(thin_films::DarkestNm(SystemIn(v), v[0]));
}

const Readout kReadouts[] = {
    {.name = "", .unit = "", .decimals = 0, .sentence = FilmReadout},
    {"t", "nm", 0, Thickness},
    {"n", "", 2, FilmIndex},
    {"flips", "", 0, Flips},
    {.name = "", .unit = "", .decimals = 0, .sentence = RuleReadout},
    {.name = "", .unit = "", .decimals = 0, .sentence = BrightestReadout},
    {.name = "", .unit = "", .decimals = 0, .sentence = DarkestReadout},
    {"R(550 nm)", "%", 1, GreenReflectance},
};

// The strip: each pixel column in its wavelength's colour, one step of
// shade for each per cent the film reflects there, on black, as the film
// looks against a dark background: where it reflects nothing, it is black.
void DrawStrip(const FilmSystem& s, double t) {
  for (int x = kStripLeft; x <= kStripRight; ++x) {
    const double nm = 400 + (x - kStripLeft) * 300.0 / (kStripRight - kStripLeft);
    SetIntensityFill(thin_films::Reflectance(s, t, nm) / kFullShade, WavelengthColour(nm));
    bar(x, kStripTop, x, kStripBottom);
    for (int y = kStripTop; y <= kStripBottom; ++y) {
      if (getpixel(x, y) == 0) putpixel(x, y, 15);
    }
  }
  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(kStripLeft - 1, kStripTop - 1, kStripRight + 1, kStripBottom + 1);
  SmallAt(kStripLeft - 72, kStripTop + 6, "colours");
}

void DrawScene(const double* v) {
  const int system = SystemOf(v[1]);
  const FilmSystem& s = kSystems[system];
  DrawFilm(kBenchView, system, v[0]);
  if (v[0] <= 0) {
    setcolor(15);
    const int row = LabelRow(kBenchView, kBenchView.surface_y + 20, kBenchView.bottom - 9, kBenchView.surface_y + 28);
    SmallOnWhite(kBenchView.left + 6, row,
                 s.n_below == s.n_above ? "t = 0: no film at all" : "t = 0: no film, bare " + std::string(kLooks[system].below));
  }

  DrawStrip(s, v[0]);
  const Graph& g = kBenchGraph;
  DrawAxes(g, false);
  setcolor(15);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(GraphX(g, 550), g.top, GraphX(g, 550), g.bottom - 1);
  DrawCurve(g, s, v[0], 3);
  for (int nm : thin_films::StripExtremes(s, v[0], false)) CurveMark(g, s, v[0], nm, true);
  for (int nm : thin_films::StripExtremes(s, v[0], true)) CurveMark(g, s, v[0], nm, false);
  SmallAt(8, kBenchGraph.top - 2, "R");
  SmallAt(8, 415, "Strip, seen against black: each colour one step denser per 1 % reflected.");
  SmallAt(8, 427, "Graph: R in %; dots: its peaks (all as bright), rings: its dips.");
}

std::string Describe(const double* v) {
  const int system = SystemOf(v[1]);
  const FilmSystem& s = kSystems[system];
  const SystemLook& look = kLooks[system];
  std::string d = look.name;
  if (v[0] <= 0) {
    d += ", no film: ";
    d += s.n_below == s.n_above ? "nothing reflects" : std::string("only the bare ") + look.below + " reflects";
  } else {
    d += ", the film " + IntField(Round(v[0]), 0) + " nm thick: ray 1 off its top ";
    d += thin_films::FlipsAtTop(s) ? "flips" : "does not flip";
    d += ", ray 2 off its bottom ";
    d += thin_films::FlipsAtBottom(s) ? "flips" : "does not flip";
  }
  const int bright = thin_films::BrightestNm(s, v[0]);
  const int dark = thin_films::DarkestNm(s, v[0]);
  d += bright > 0 ? "; the strip is brightest at " + NmOrNone(bright) : "; the strip has no peak inside";
  d += dark > 0 ? ", darkest at " + NmOrNone(dark) : ", no dip inside";
  d += ", and R is " + Fixed(GreenReflectance(v), 1) + " % at 550 nm.";
  return d;
}

const Experiment kExperiment = {
    .id = "wave/interference/thin_films",
    .title = "Thin  Film  Experiment",
    .text = kExperimentText,
    .text_count = 3,
    .controls = kControls,
    .control_count = 2,
    .readouts = kReadouts,
    .readout_count = 8,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {92, 0, 440, 639},
    .readout_x = 384,
    .readout_y = kReadoutTop,
    .readout_width = 252,
    .readout_step = kReadoutStep,
};

// ---- the quiz ----

const QuizSpec kQuiz = {
    "A layer of MgF|2 (n = 1.38) on glass (n = 1.52) should cut",
    "the reflection of 550 nm light most.  How thin can it be?",
    {"100 nm", "199 nm", "138 nm", "90 nm", "275 nm"},
    1,
    "Two flips: dark at 2nt = \\l / 2, t = 550/(4 \xFA 1.38) = 99.6 nm.",
};

void QuizQuestionPage() { QuizPage(kQuiz); }

const Page kPages[] = {
    {FlipPage},
    {CountPage},
    {CoatPage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void ThinFilmsTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "wave/interference/thin_films",
                                                         .run = ThinFilmsTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
