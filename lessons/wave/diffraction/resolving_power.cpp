// Diffraction at a round opening: the Airy disc and its rings, Rayleigh's
// rule for telling two points apart, what it means for eyes and telescopes,
// an experiment with two points and the opening's width, and a quiz.
#include <cmath>
#include <string>
#include <vector>

#include "lessons/wave/diffraction/resolving_power_model.h"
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

using resolving_power::kGreen;

constexpr const char* kHeading = "Diffraction at a circular aperture";

// Colours of the pictures (palette entries: 0 is white, 15 black).
constexpr int kSkyColour = 15;                                  // the dark behind the light
const int kLightColour = WavelengthColour(kGreen * 1e9);        // 550 nm light on the dark
const int kCurveColour = WavelengthColour(kGreen * 1e9, true);  // its graph on the page
constexpr int kFrameColour = 8;                                 // frames, axes, single images
constexpr int kMarkColour = 4;                                  // the dip and Rayleigh's line
constexpr int kLabelColour = 15;                                // labels

int Px(double v) { return static_cast<int>(std::lround(v)); }

// The pattern's brightness from a table made once: the pictures ask for it
// at every pixel.
double TabledAiry(double x) {
  constexpr double kStep = 1.0 / 256, kEnd = 48;
  static const std::vector<double> table = [] {
    std::vector<double> t(static_cast<size_t>(kEnd / kStep) + 2);
    for (size_t i = 0; i < t.size(); ++i) t[i] = resolving_power::AiryBrightness(i * kStep);
    return t;
  }();
  const double at = std::fabs(x) / kStep;
  if (at >= table.size() - 1) return 0;
  const size_t i = static_cast<size_t>(at);
  const double f = at - i;
  return table[i] + f * (table[i + 1] - table[i]);
}

// The brightest two points `separation` Rayleigh angles apart get (one: 1),
// kept for the last separation asked: the picture and the graph both need it.
double PeakOf(int n, double separation) {
  if (n != 2) return 1.0;
  static double last_separation = -1, last_peak = 1;
  if (separation != last_separation) {
    last_separation = separation;
    last_peak = resolving_power::PairPeak(separation);
  }
  return last_peak;
}

// A text in the small bitmap font or in markup, its top-left corner at (x, y).
void Label(int x, int y, const char* s) { SmallAt(x, y, s, kLabelColour); }

void MarkupAt(int x, int y, const char* s) {
  setcolor(kLabelColour);
  moveto(x, y);
  OutMarkup(s);
}

void MarkupCentred(int x, int y, const char* s) { MarkupAt(x - MarkupWidth(s) / 2, y, s); }

// ---- the light as it falls on a screen behind the opening ----

// A box of dark sky with one or two points' images in it: the images'
// centres lie on the row `cy`, at `centres` Rayleigh angles from `cx`,
// `per_rayleigh` pixels to a Rayleigh angle.
struct SkyView {
  int left, top, right, bottom;
  double cx, cy, per_rayleigh;
};

// Whether the pixel is lit in the fill pattern of density `level` (0 to 8).
bool Lit(int level, int x, int y) {
  if (level <= 0) return false;
  if (level >= 8) return true;
  return ((FillPatterns[level][y & 7] >> (7 - (x & 7))) & 1) != 0;
}

// Each pixel lit as densely as the light there: the images' brightness
// added, over the brightest, its square root taken so that the faint rings
// show at all (the first ring is 1.7 % of the centre; its root, 13 %).
void DrawSky(const SkyView& v, const double* centres, int n) {
  setfillstyle(SOLID_FILL, kSkyColour);
  bar(v.left, v.top, v.right, v.bottom);
  const double peak = PeakOf(n, n == 2 ? std::fabs(centres[1] - centres[0]) : 0);
  for (int y = v.top + 1; y < v.bottom; ++y) {
    const double dy = (y - v.cy) / v.per_rayleigh;
    for (int x = v.left + 1; x < v.right; ++x) {
      double b = 0;
      for (int i = 0; i < n; ++i) {
        const double dx = (x - v.cx) / v.per_rayleigh - centres[i];
        b += TabledAiry(resolving_power::kAiryXPerRayleigh * std::sqrt(dx * dx + dy * dy));
      }
      if (Lit(IntensityLevel(std::sqrt(b / peak)), x, y)) putpixel(x, y, kLightColour);
    }
  }
  setcolor(kFrameColour);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(v.left, v.top, v.right, v.bottom);
}

// ---- the brightness along the line through the images ----

// A graph of brightness (0 to 1 of the brightest) against the place along
// that line, `per_rayleigh` pixels to a Rayleigh angle, `cx` the midpoint.
struct Graph {
  int left, right, top, bottom;
  double cx, per_rayleigh;
  int X(double u) const { return Px(cx + u * per_rayleigh); }
  int Y(double b) const { return Px(bottom - b * (bottom - top)); }
};

// What a graph shows besides the brightness of the light together.
struct GraphMarks {
  bool singles;    // each image's own brightness, thin and dashed
  bool dip;        // the midpoint's brightness, marked
  bool reference;  // the 73.5 % line, labelled at the left
};

void Axes(const Graph& g) {
  setcolor(kFrameColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(g.left, g.bottom, g.right, g.bottom);
  line(g.left, g.bottom, g.left, g.top - 6);
  line(g.left - 3, g.top, g.left, g.top);
}

// The brightness of the images at `centres` traced column by column,
// `scale` times taller, clipped at the graph's top.
void Trace(const Graph& g, const double* centres, int n, int only, double scale, double peak) {
  bool started = false;
  for (int x = g.left + 1; x <= g.right; ++x) {
    const double u = (x - g.cx) / g.per_rayleigh;
    double b = 0;
    for (int i = 0; i < n; ++i) {
      if (only >= 0 && i != only) continue;
      b += TabledAiry(resolving_power::kAiryXPerRayleigh * (u - centres[i]));
    }
    const int y = g.Y(std::fmin(1.0, scale * b / peak));
    if (started) {
      lineto(x, y);
    } else {
      moveto(x, y);
      started = true;
    }
  }
}

void DrawProfile(const Graph& g, const double* centres, int n, const GraphMarks& marks) {
  const double separation = n == 2 ? std::fabs(centres[1] - centres[0]) : 0;
  const double peak = PeakOf(n, separation);
  Axes(g);
  if (marks.reference) {
    // How deep the dip is at Rayleigh's angle.
    const int y = g.Y(resolving_power::MidpointPercent(1.0) / 100);
    setcolor(kMarkColour);
    setlinestyle(DASHED_LINE, 0, 1);
    line(g.left + 1, y, g.right, y);
    moveto(g.left - 46, y - 4);
    OutSmall("73.5%");
  }
  if (marks.singles && n == 2) {
    setcolor(kFrameColour);
    setlinestyle(DASHED_LINE, 0, 1);
    for (int i = 0; i < n; ++i) Trace(g, centres, n, i, 1, peak);
  }
  setcolor(kCurveColour);
  setlinestyle(SOLID_LINE, 0, 3);
  Trace(g, centres, n, -1, 1, peak);
  setlinestyle(SOLID_LINE, 0, 1);
  if (marks.dip && n == 2) {
    const double mid = resolving_power::PairBrightness(0, separation) / peak;
    setcolor(kMarkColour);
    setlinestyle(DOTTED_LINE, 0, 1);
    line(g.X(0), g.bottom, g.X(0), g.Y(mid));
    setlinestyle(SOLID_LINE, 0, 1);
    setfillstyle(SOLID_FILL, kMarkColour);
    fillellipse(g.X(0), g.Y(mid), 3, 3);
  }
}

// ---- page 1: the Airy disc ----

const PageLine kDiscText[] = {
    {"Light that passes a round hole of diameter D spreads out,"},
    {"as it does through a slit.  A point of light makes a bright"},
    {"disc, the Airy disc, with faint rings round it.  Its first"},
    {"dark ring lies at the angle \xE9 from the centre where", Advance::kWide},
    {"sin \xE9 = 1.22 \\l / D,   so for small angles   \xE9 \xF7 1.22 \\l / D", Advance::kWide, 48},
    {"A slit of width a has its first dark band at a sin \xE9 = \\l:"},
    {"the 1.22 belongs to round holes.  Angles are in radians.", Advance::kWide},
    {"Example: \\l = 550 nm, D = 3 mm (1' is 1/60 of a degree):", Advance::kLine, 8, 10},
    {"\xE9 = 1.22 \xFA 550\xFA" "10~-~9 m / 3\xFA" "10~-~3 m = 2.24\xFA" "10~-~4 rad = 0.77'", Advance::kWide, 40},
};

void DiscPage() {
  PageTitle(kHeading);
  PageText(kDiscText);
  const double one[1] = {0};
  const SkyView sky = {30, 254, 214, 438, 122, 346, 46};
  DrawSky(sky, one, 1);

  const Graph g = {300, 620, 278, 414, 460, 58};
  // The rings are faint: drawn again twenty times taller, dotted, outside
  // the first dark ring.
  setcolor(kCurveColour);
  setlinestyle(DOTTED_LINE, 0, 1);
  const Graph left_rings = {g.left, g.X(-1), g.top, g.bottom, g.cx, g.per_rayleigh};
  const Graph right_rings = {g.X(1) - 1, g.right, g.top, g.bottom, g.cx, g.per_rayleigh};
  Trace(left_rings, one, 1, -1, 20, 1);
  Trace(right_rings, one, 1, -1, 20, 1);
  DrawProfile(g, one, 1, {false, false, false});
  setcolor(kFrameColour);
  setlinestyle(DOTTED_LINE, 0, 1);
  for (int side : {-1, 1}) line(g.X(side), g.top - 6, g.X(side), g.bottom);
  setlinestyle(SOLID_LINE, 0, 1);
  Label(g.left - 38, g.top - 4, "100%");
  Label(g.left - 12, g.bottom - 4, "0");
  MarkupCentred(g.X(1), g.bottom + 6, "\xE9");
  MarkupCentred(g.X(-1), g.bottom + 6, "-\xE9");
  Label(g.X(1.45), g.top + 50, "rings x 20");
  Label(g.X(1.45), g.top + 62, "(dotted)");
  DescribePicture(20, 250, 630, 450,
                  "Left, the Airy disc of a point of light: a bright disc with faint rings round it. "
                  "Right, its brightness across the middle: a peak falling to its first dark ring at "
                  "theta on each side, the rings dotted twenty times taller.");
}

// ---- page 2: Rayleigh's rule ----

const PageLine kRayleighText[] = {
    {"Two points of light close together, two stars or a car's"},
    {"two headlights far off, make two Airy discs that overlap."},
    {"Rayleigh's rule: they are just seen as two when the centre"},
    {"of one falls on the first dark ring of the other, that is"},
    {"when they are \xE9|R = 1.22 \\l / D apart.  Midway between them", Advance::kLine, 8, 4},
    {"the light then dips to 73.5 % of the brightest.", Advance::kWide},
    {"Example: headlights 1.2 m apart, seen with a 3 mm pupil"},
    {"from L away, are 1.2 m / L apart.  That is \xE9|R when", Advance::kLine, 8, 4},
    {"L = 1.2 m / 2.24\xFA" "10~-~4 = 5400 m = 5.4 km.  Nearer, they look", Advance::kLine, 8, 4},
    {"like two lamps; farther, like one (for an ideal eye)."},
};

void RayleighPage() {
  PageTitle(kHeading);
  PageText(kRayleighText);
  const struct {
    int left;
    double separation;
    const char* gap;
    const char* verdict;
  } cases[] = {{14, 0.7, "\xE0 = 0.7 \xE9|R", "not resolved"},
               {222, 1.0, "\xE0 = \xE9|R", "just resolved"},
               {430, 1.5, "\xE0 = 1.5 \xE9|R", "resolved"}};
  for (const auto& c : cases) {
    const double centres[2] = {-c.separation / 2, c.separation / 2};
    const int width = 196;
    const double cx = c.left + width / 2.0;
    DrawSky({c.left, 254, c.left + width, 330, cx, 292, 40}, centres, 2);
    const Graph g = {c.left, c.left + width, 342, 398, cx, 40};
    DrawProfile(g, centres, 2, {true, true, false});
    MarkupCentred(Px(cx), 404, c.gap);
    MarkupCentred(Px(cx), 424, c.verdict);
  }
  DescribePicture(8, 250, 631, 450,
                  "Three pairs of points and the brightness along the line through them. At 0.7 "
                  "theta R the two discs make one hump: not resolved. At theta R the light midway "
                  "dips to 73.5 %: just resolved. At 1.5 theta R it dips to 14 %: resolved.");
}

// ---- page 3: eyes and telescopes ----

const PageLine kTelescopeText[] = {
    {"The wider the opening, the smaller \xE9|R and the finer the", Advance::kLine, 8, 4},
    {"detail: a telescope's mirror is far wider than your pupil."},
    {"Shorter wavelengths help too.", Advance::kWide},
    {"Example: the Hubble Space Telescope's mirror is 2.4 m wide:", Advance::kWide},
    {"\xE9|R = 1.22 \xFA 550\xFA" "10~-~9 m / 2.4 m = 2.8\xFA" "10~-~7 rad = 0.058''", Advance::kWide, 40},
    {"(1'' is one arc second, a 3600th of a degree.)  That is 800"},
    {"times finer than a 3 mm pupil, and out in space no air"},
    {"blurs it.  It could tell two headlights apart at 4300 km."},
};

void TelescopePage() {
  PageTitle(kHeading);
  PageText(kTelescopeText);
  // A scale of angles, ten times finer at each step to the left, and
  // above it each instrument's name, width and reach, in columns.
  const int left = 80, right = 560, axis = 370;
  const auto x_of = [&](double radians) { return Px(left + (std::log10(radians) + 7) / 4 * (right - left)); };
  MarkupCentred(320, 246, "The smallest angle each can resolve, \xE9|R, at 550 nm,");
  MarkupCentred(320, 266, "and how far off two headlights 1.2 m apart look like two:");
  setcolor(kFrameColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(left, axis, right, axis);
  const char* const decades[] = {"10~-~7", "10~-~6", "10~-~5", "10~-~4", "10~-~3"};
  for (int k = 0; k <= 4; ++k) {
    const int x = left + k * (right - left) / 4;
    setcolor(kFrameColour);
    line(x, axis - 4, x, axis + 4);
    MarkupCentred(x, axis + 10, decades[k]);
  }
  MarkupAt(right + 36, axis + 10, "rad");
  const struct {
    double diameter;
    const char* name;
    const char* size;
    const char* reach;
  } seers[] = {{2.4, "Hubble", "D = 2.4 m", "4300 km"},
               {0.2, "telescope", "D = 0.2 m", "358 km"},
               {0.05, "binoculars", "D = 50 mm", "89 km"},
               {3e-3, "eye", "D = 3 mm", "5.4 km"}};
  int column = 100;
  for (const auto& s : seers) {
    const int x = x_of(resolving_power::RayleighAngle(kGreen, s.diameter));
    setcolor(kFrameColour);
    line(column, 348, x, axis - 6);
    setfillstyle(SOLID_FILL, kMarkColour);
    setcolor(kMarkColour);
    fillellipse(x, axis, 4, 4);
    MarkupCentred(column, 292, s.name);
    MarkupCentred(column, 310, s.size);
    MarkupCentred(column, 328, s.reach);
    column += 146;
  }
  setcolor(kFrameColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(left, 420, 280, 420);
  ArrowHead({static_cast<double>(left), 420}, {-1, 0}, 10);
  MarkupAt(292, 410, "finer detail");
  DescribePicture(8, 240, 631, 450,
                  "A scale of angles from 10 to the minus 7 to 10 to the minus 3 radians. Hubble "
                  "resolves 2.8 times 10 to the minus 7 rad, a 0.2 m telescope 3.4 times 10 to the "
                  "minus 6, 50 mm binoculars 1.3 times 10 to the minus 5, a 3 mm pupil 2.2 times 10 "
                  "to the minus 4: headlights 1.2 m apart look like two out to 4300 km, 358 km, 89 "
                  "km and 5.4 km.");
}

// ---- the experiment ----

const PageLine kExperimentText[] = {
    {"Two points of 550 nm light seen through a hole D wide."},
    {"< > set their gap \xE0, counted in \xE9|R; + - set D, and so \xE9|R.", Advance::kLine, 8, 2},
    {"L: how far off two headlights 1.2 m apart look \xE0 apart."},
};

// The values: the gap between the points in Rayleigh angles, and the
// opening's diameter in mm.
enum { kGap, kOpening };

const Control kControls[] = {
    {.name = "separation",
     .up_keys = ">.M",  // Right, as a scan-code letter: farther apart
     .down_keys = "<,K",
     .up_label = ">  Apart",
     .down_label = "<  Closer",
     .min = 0.2,
     .max = 3.0,
     .start = 1.0,
     .up = {.factor = 1.1, .grid = 0.01},
     .down = {.factor = 1 / 1.1, .grid = 0.01}},
    {.name = "aperture",
     .up_keys = "+=H",  // Up, as a scan-code letter: a wider hole
     .down_keys = "-_P",
     .up_label = "+  Wider",
     .down_label = "-  Narrow",
     .min = 1.0,
     .max = 10.0,
     .start = 3.0,
     .up = {.offset = 0.5, .grid = 0.5},
     .down = {.offset = -0.5, .grid = 0.5}},
};

double Diameter(const double* v) { return v[kOpening]; }
double Rayleigh(const double* v) { return resolving_power::RayleighAngle(kGreen, v[kOpening] * 1e-3); }
double GapAngle(const double* v) { return v[kGap] * Rayleigh(v); }
double Ratio(const double* v) { return v[kGap]; }
double Dip(const double* v) { return resolving_power::MidpointPercent(v[kGap]); }
double Distance(const double* v) { return resolving_power::DistanceForAngle(1.2, GapAngle(v)) / 1000; }

// "2.24·10-4 rad", the power raised.
std::string Radians(double v) {
  const resolving_power::Scientific s = resolving_power::ToScientific(v, 2);
  std::string power;
  for (char c : std::to_string(s.exponent)) power += std::string("~") + c;
  return FixedField(s.mantissa, 0, 2) + "\xFA" "10" + power + " rad";
}

std::string RayleighLine(const double* v) { return "\xE9|R = " + Radians(Rayleigh(v)); }
std::string ArcminuteLine(const double* v) {
  return "\xE9|R = " + FixedField(resolving_power::ToArcminutes(Rayleigh(v)), 0, 2) + "'";
}
std::string GapLine(const double* v) { return "\xE0 = " + Radians(GapAngle(v)); }
std::string VerdictLine(const double* v) {
  return resolving_power::VerdictText(resolving_power::VerdictFor(v[kGap]));
}

const Readout kReadouts[] = {
    {"D", "mm", 1, Diameter},
    {.name = "\xE9|R", .unit = "rad", .decimals = 2, .sentence = RayleighLine},
    {.name = "\xE9|R", .unit = "'", .decimals = 2, .sentence = ArcminuteLine},
    {.name = "\xE0", .unit = "rad", .decimals = 2, .sentence = GapLine},
    {"\xE0/\xE9|R", "", 2, Ratio},
    {"dip", "%", 1, Dip},
    {.name = "verdict", .unit = "", .decimals = 0, .sentence = VerdictLine},
    {"L", "km", 1, Distance},
};

constexpr HitBox kScene = {92, 0, 440, 636};
constexpr int kReadoutX = 424;
// The picture and the graph share one scale, the graph under the picture.
constexpr double kPerRayleigh = 50;
constexpr SkyView kSky = {52, 96, 408, 286, 230, 191, kPerRayleigh};
constexpr Graph kGraph = {52, 408, 310, 420, 230, kPerRayleigh};

void DrawScene(const double* v) {
  const double centres[2] = {-v[kGap] / 2, v[kGap] / 2};
  DrawSky(kSky, centres, 2);
  DrawProfile(kGraph, centres, 2, {true, true, true});
  Label(kGraph.left - 40, kGraph.top - 4, "100%");
  Label(kGraph.left - 12, kGraph.bottom - 4, "0");
  // A Rayleigh angle's length under the axis.
  setcolor(kFrameColour);
  setlinestyle(SOLID_LINE, 0, 1);
  const int y = kGraph.bottom + 8;
  line(kGraph.right - Px(kPerRayleigh), y, kGraph.right, y);
  for (int x : {kGraph.right - Px(kPerRayleigh), kGraph.right}) line(x, y - 3, x, y + 3);
  MarkupAt(kGraph.right - Px(kPerRayleigh) - 30, y - 10, "\xE9|R");
  // What the lines of the graph are.
  const int lx = 432;
  setcolor(kCurveColour);
  setlinestyle(SOLID_LINE, 0, 3);
  line(lx, 354, lx + 24, 354);
  setcolor(kFrameColour);
  setlinestyle(DASHED_LINE, 0, 1);
  line(lx, 370, lx + 24, 370);
  setcolor(kMarkColour);
  setlinestyle(SOLID_LINE, 0, 1);
  setfillstyle(SOLID_FILL, kMarkColour);
  fillellipse(lx + 12, 386, 3, 3);
  Label(lx + 34, 350, "both together");
  Label(lx + 34, 366, "each alone");
  Label(lx + 34, 382, "midway: the dip");
  Label(lx, 292, "Rings brightened to show.");
}

std::string Describe(const double* v) {
  const double dip = Dip(v);
  std::string s = "Above, two points of green light " + FixedField(v[kGap], 0, 2) +
                  " Rayleigh angles apart, seen through a hole " + FixedField(v[kOpening], 0, 1) +
                  " mm wide, their rings brightened to show; below, the brightness along the line "
                  "through them, ";
  if (dip >= 99.95) return s + "one hump: " + VerdictLine(v) + ".";
  return s + "dipping midway to " + FixedField(dip, 0, 1) + " % of the brightest: " + VerdictLine(v) + ".";
}

const Experiment kExperiment = {
    .id = "wave/diffraction/resolving_power",
    .title = kHeading,
    .text = kExperimentText,
    .text_count = 3,
    .controls = kControls,
    .control_count = 2,
    .readouts = kReadouts,
    .readout_count = 8,
    .draw = DrawScene,
    .describe = Describe,
    .scene = kScene,
    .readout_x = kReadoutX,
    .readout_y = 100,
    .readout_width = 636 - kReadoutX,
    .readout_step = 24,
};

// ---- the quiz ----

const QuizSpec kQuiz = {
    "Hubble's mirror is 2.4 m across.  What is the smallest",
    "angle it resolves at 550 nm?  (1 microradian = 10~-~6 rad)",
    {"0.28 microradians", "0.23 microradians", "0.56 microradians", "280 microradians",
     "0.058 radians"},
    1,
    "1.22 \xFA 550 nm / 2.4 m = 2.8\xFA" "10~-~7 rad = 0.28 microradians",
};

void QuizQuestion() { QuizPage(kQuiz); }

const Page kPages[] = {
    {DiscPage},
    {RayleighPage},
    {TelescopePage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestion, PageEnd::kOwn},
};

void ResolvingPowerTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "wave/diffraction/resolving_power",
                                                         .run = ResolvingPowerTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
