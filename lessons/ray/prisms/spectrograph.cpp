// The prism spectrograph: how the index of glass depends on the wavelength,
// crown glass against flint, the instrument and the lines of hydrogen; then
// an experiment with four lamps, two glasses and a cursor that reads the
// deviation along the detector's strip, and a quiz question.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "lessons/ray/prisms/spectrograph_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/colours.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using spectrograph::Cauchy;
using spectrograph::kLamps;
using spectrograph::kRadPerDeg;
using spectrograph::Lamp;

constexpr const char* kHeading = "Prism  Spectrograph";
constexpr const char* kGlassNames[] = {"BK7 crown", "F2 flint"};
constexpr const char* kGlassLabels[] = {"BK7", "F2"};

std::string Fixed(double v, int decimals) { return FixedField(v, 0, decimals); }

// ---- the instrument ----

// Where the instrument is drawn: the prism's apex, its side, how far below
// the apex the light crosses it, and whether the glass's name is written
// on the prism (the experiment has it in a readout beside).
struct InstrumentView {
  int apex_x, apex_y;
  int side;
  int depth;
  bool name_glass;
};

// How many times wider than life the colours are fanned out in the drawing.
constexpr double kFanWidening = 6;

// Distances along the light, in pixels: behind the entry point the
// collimator, the slit and the lamp; beyond the exit point the camera lens
// and the detector.
constexpr int kCollimatorBack = 80, kSlitBack = 125, kLampBack = 145;
constexpr int kCameraAhead = 70, kDetectorAhead = 150;

struct Point {
  double x, y;
};

// A point `t` pixels from p in the direction `angle` degrees below the
// horizontal, going right.
Point Along(Point p, double angle, double t) {
  return {p.x + t * std::cos(angle * kRadPerDeg), p.y + t * std::sin(angle * kRadPerDeg)};
}

// A point `t` pixels back from p along light that rises at `angle` degrees
// above the horizontal, going right: down and to the left of p.
Point Back(Point p, double angle, double t) {
  return {p.x - t * std::cos(angle * kRadPerDeg), p.y + t * std::sin(angle * kRadPerDeg)};
}

int Px(double v) { return static_cast<int>(std::lround(v)); }

void LineBetween(Point a, Point b) { line(Px(a.x), Px(a.y), Px(b.x), Px(b.y)); }

// A lens seen edge-on across a beam going at `angle` below the horizontal:
// an ellipse `half` pixels high across the beam and `thick` along it,
// filled light cyan and outlined in dark blue.
void DrawLens(Point c, double angle, int half, int thick) {
  const double ca = std::cos(angle * kRadPerDeg), sa = std::sin(angle * kRadPerDeg);
  setcolor(1);
  setlinestyle(SOLID_LINE, 0, 1);
  constexpr int kSegments = 28;
  Point last{};
  for (int k = 0; k <= kSegments; ++k) {
    const double t = 2 * spectrograph::kPi * k / kSegments;
    const double u = thick * std::cos(t), v = half * std::sin(t);  // along, across
    const Point p{c.x + u * ca - v * sa, c.y + u * sa + v * ca};
    if (k > 0) LineBetween(last, p);
    last = p;
  }
  setfillstyle(SOLID_FILL, 11);
  floodfill(Px(c.x), Px(c.y), 1);
}

// A thick bar across a beam going at `angle` below the horizontal, through
// c, from `from` to `to` pixels across it (positive below the beam).
void AcrossBeam(Point c, double angle, double from, double to) {
  const double sa = std::sin(angle * kRadPerDeg), ca = std::cos(angle * kRadPerDeg);
  LineBetween({c.x - from * sa, c.y + from * ca}, {c.x - to * sa, c.y + to * ca});
}

// The lamp's colour as it glows.
int LampGlow(int lamp) {
  constexpr int kGlow[] = {13, 12, 14, 9};
  return kGlow[std::clamp(lamp, 0, spectrograph::kLampCount - 1)];
}

// Where the parts of a drawn instrument stand.
struct InstrumentParts {
  Point lamp, slit, collimator, entry, exit, camera, detector;
};

// The places of the parts for the glass: the light enters at the
// minimum-deviation angle for sodium yellow and crosses the prism level
// with its base, rising by incidence - 30 degrees before it and falling by
// as much after it.
InstrumentParts PartsOf(const InstrumentView& v, const Cauchy& glass) {
  const double tilt = spectrograph::SpectrographIncidence(glass) - spectrograph::kApex / 2;
  const double half_width = v.depth * std::tan(30 * kRadPerDeg);
  InstrumentParts p;
  p.entry = {v.apex_x - half_width, static_cast<double>(v.apex_y + v.depth)};
  p.exit = {v.apex_x + half_width, p.entry.y};
  p.lamp = Back(p.entry, tilt, kLampBack);
  p.slit = Back(p.entry, tilt, kSlitBack);
  p.collimator = Back(p.entry, tilt, kCollimatorBack);
  p.camera = Along(p.exit, tilt, kCameraAhead);
  p.detector = Along(p.exit, tilt, kDetectorAhead);
  return p;
}

// The prism, its light and the parts around it, for the glass and lamp:
// beyond the prism one ray a line of the lamp, fanned out kFanWidening
// times wider than the true angles between them, through the camera lens
// to the detector.
void DrawInstrument(const InstrumentView& v, int glass_index, int lamp_index) {
  const Cauchy glass = spectrograph::Glass(glass_index);
  const Lamp& lamp = kLamps[lamp_index];
  const double tilt = spectrograph::SpectrographIncidence(glass) - spectrograph::kApex / 2;
  const double deviation_ref = spectrograph::SpectrographDeviation(glass, spectrograph::kReferenceNm);
  const InstrumentParts p = PartsOf(v, glass);

  // The glass, filled row by row, then its outline and its name.
  const int height = Px(v.side * std::sqrt(3.0) / 2);
  setfillpattern(FillPatterns[glass_index == 0 ? 2 : 4], 3);
  for (int row = 1; row < height; ++row) {
    const int half = Px(row * std::tan(30 * kRadPerDeg));
    bar(v.apex_x - half + 1, v.apex_y + row, v.apex_x + half - 1, v.apex_y + row);
  }
  setcolor(1);
  setlinestyle(SOLID_LINE, 0, 2);
  line(v.apex_x, v.apex_y, v.apex_x - v.side / 2, v.apex_y + height);
  line(v.apex_x - v.side / 2, v.apex_y + height, v.apex_x + v.side / 2, v.apex_y + height);
  line(v.apex_x + v.side / 2, v.apex_y + height, v.apex_x, v.apex_y);
  setcolor(15);
  if (v.name_glass) SmallCentred(v.apex_x, v.apex_y + height - 12, kGlassLabels[glass_index]);

  // Up to the prism: the lamp's light through the slit and the collimator.
  DrawLens(p.collimator, -tilt, 20, 5);
  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 1);
  LineBetween(p.slit, p.entry);
  setlinestyle(SOLID_LINE, 0, 3);
  AcrossBeam(p.slit, -tilt, -14, -3);
  AcrossBeam(p.slit, -tilt, 3, 14);
  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 1);
  setfillstyle(SOLID_FILL, LampGlow(lamp_index));
  fillellipse(Px(p.lamp.x), Px(p.lamp.y), 9, 9);

  // Beyond it: the camera lens, one ray a line, and the detector across
  // them all, a little longer than the fan is wide.
  DrawLens(p.camera, tilt, 22, 5);
  setlinestyle(SOLID_LINE, 0, 2);
  double nearest = 0, farthest = 0;  // across the detector, from the reference
  for (int i = 0; i < lamp.count; ++i) {
    const double nm = lamp.lines[i];
    const double turn = kFanWidening * (spectrograph::SpectrographDeviation(glass, nm) - deviation_ref);
    setcolor(WavelengthColour(nm, true));
    LineBetween(p.exit, Along(p.exit, tilt + turn, kDetectorAhead / std::cos(turn * kRadPerDeg)));
    const double across = kDetectorAhead * std::tan(turn * kRadPerDeg);
    nearest = std::min(nearest, across);
    farthest = std::max(farthest, across);
  }
  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 3);
  AcrossBeam(p.detector, tilt, nearest - 14, farthest + 14);
  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 1);
  LineBetween(p.entry, p.exit);
}

// ---- the detector's strip ----

// The strip: lines placed by their deviation at kStripScale pixels a
// degree, the same for both glasses, centred on the glass's spread from
// 400 to 700 nm; larger deviations to the right.
constexpr int kStripLeft = 16, kStripRight = 624;
constexpr int kStripTop = 328, kStripBottom = 372;
constexpr double kStripScale = 150;

double StripCentre(const Cauchy& glass) {
  return (spectrograph::SpectrographDeviation(glass, 400) + spectrograph::SpectrographDeviation(glass, 700)) / 2;
}

int StripX(const Cauchy& glass, double deviation) {
  return Px((kStripLeft + kStripRight) / 2.0 + kStripScale * (deviation - StripCentre(glass)));
}

int LineX(const Cauchy& glass, double nm) { return StripX(glass, spectrograph::SpectrographDeviation(glass, nm)); }

// The black strip with the lamp's lines in their colours and whole-nm
// labels above them, in up to three rows so that none overlaps another;
// the cursor's dotted line behind the lines and its pointer below; the
// degree scale under it all.
void DrawStrip(int glass_index, const Lamp& lamp, double cursor_nm) {
  const Cauchy glass = spectrograph::Glass(glass_index);
  setfillstyle(SOLID_FILL, 15);
  bar(kStripLeft, kStripTop, kStripRight, kStripBottom);

  const int cx = LineX(glass, cursor_nm);
  setcolor(0);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(cx, kStripTop + 1, cx, kStripBottom - 1);
  setlinestyle(SOLID_LINE, 0, 1);

  // Labels from left to right, each in the first row where it clears the one before.
  std::vector<int> order(lamp.count);
  for (int i = 0; i < lamp.count; ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](int a, int b) { return LineX(glass, lamp.lines[a]) < LineX(glass, lamp.lines[b]); });
  int row_end[3] = {-1000, -1000, -1000};
  for (int i : order) {
    const double nm = lamp.lines[i];
    const int x = LineX(glass, nm);
    setfillstyle(SOLID_FILL, WavelengthColour(nm));
    bar(x, kStripTop + 2, x + 1, kStripBottom - 2);
    const std::string label = IntField(Round(nm), 0);
    const int left = x - 12;
    int row = 0;
    while (row < 2 && left < row_end[row] + 4) ++row;
    row_end[row] = left + 24;
    setcolor(15);
    SmallAt(left, kStripTop - 10 - 10 * row, label);
  }

  // The cursor's pointer under the strip.
  setcolor(15);
  setfillstyle(SOLID_FILL, 15);
  for (int r = 0; r < 8; ++r) bar(cx - r / 2, kStripBottom + 2 + r, cx + r / 2, kStripBottom + 2 + r);

  // The scale: a tick each half degree, a number at each.
  const double first = std::ceil(((kStripLeft - (kStripLeft + kStripRight) / 2.0) / kStripScale + StripCentre(glass)) * 2) / 2;
  setcolor(15);
  line(kStripLeft, kStripBottom + 12, kStripRight, kStripBottom + 12);
  for (double d = first;; d += 0.5) {
    const int x = StripX(glass, d);
    if (x > kStripRight) break;
    line(x, kStripBottom + 12, x, kStripBottom + 17);
    if (x - 16 >= kStripLeft && x + 16 <= kStripRight) SmallCentred(x, kStripBottom + 21, Fixed(d, 1));
  }
  SmallAt(kStripLeft, kStripBottom + 36,
          "The detector's strip, to scale: deviation in degrees, red to violet");
}

// ---- page 1: dispersion ----

const PageLine kDispersionText[] = {
    {"Glass holds violet light back a little more than red, so"},
    {"its index of refraction n depends on the wavelength \\l."},
    {"This is dispersion.  Across the visible colours it follows"},
    {"Cauchy's rule closely:", Advance::kWide},
    {"n = A + B / \\l~2", Advance::kWide, 220},
    {"BK7 crown glass has n = 1.5224 at 486.1 nm (blue) and"},
    {"n = 1.5143 at 656.3 nm (red).  Those two points fix B and A:", Advance::kWide},
    {"B = (1.5224 - 1.5143) / (1/486.1~2 - 1/656.3~2) = 4240 nm~2", Advance::kWide, 24},
    {"A = 1.5224 - 4240 / 486.1~2 = 1.5045", Advance::kLine, 24},
};

// The index of BK7 from 400 to 700 nm, with the two measured points.
void DispersionPage() {
  PageTitle(kHeading);
  PageText(kDispersionText);

  const Cauchy crown = spectrograph::Crown();
  constexpr int left = 110, right = 590, top = 262, bottom = 412;
  constexpr double n_low = 1.510, n_high = 1.535;
  auto gx = [](double nm) { return Px(left + (nm - 400) * (right - left) / 300.0); };
  auto gy = [](double n) { return Px(bottom - (n - n_low) * (bottom - top) / (n_high - n_low)); };

  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 1);
  line(left, top, left, bottom);
  line(left, bottom, right, bottom);
  for (int k = 0; k <= 5; ++k) {
    const double n = n_low + 0.005 * k;
    line(left - 4, gy(n), left, gy(n));
    SmallAt(left - 52, gy(n) - 3, Fixed(n, 3));
  }
  SmallAt(left - 52, top - 16, "index n");
  // The visible colours under the axis, then the wavelengths.
  for (int nm = 400; nm < 700; nm += 5) {
    setfillstyle(SOLID_FILL, WavelengthColour(nm + 2.5));
    bar(gx(nm), bottom + 3, gx(nm + 5), bottom + 9);
  }
  setcolor(15);
  for (int nm = 400; nm <= 700; nm += 50) {
    line(gx(nm), bottom, gx(nm), bottom + 11);
    SmallCentred(gx(nm), bottom + 15, IntField(nm, 0));
  }
  SmallAt(right - 104, bottom + 27, "wavelength, nm");

  // The curve, then the two measured indices on it.
  setcolor(1);
  setlinestyle(SOLID_LINE, 0, 2);
  for (int nm = 400; nm < 700; nm += 5) {
    line(gx(nm), gy(spectrograph::Index(crown, nm)), gx(nm + 5), gy(spectrograph::Index(crown, nm + 5)));
  }
  setlinestyle(SOLID_LINE, 0, 1);
  const struct {
    double nm, n;
    const char* label;
  } points[] = {{spectrograph::kLineF, 1.5224, "486.1 nm: 1.5224"}, {spectrograph::kLineC, 1.5143, "656.3 nm: 1.5143"}};
  for (const auto& p : points) {
    setcolor(15);
    setfillstyle(SOLID_FILL, WavelengthColour(p.nm));
    fillellipse(gx(p.nm), gy(p.n), 4, 4);
    // Above and right of the blue point, below and left of the red one: clear of the curve.
    if (p.nm < 600) {
      SmallAt(gx(p.nm) + 10, gy(p.n) - 14, p.label);
    } else {
      SmallAt(gx(p.nm) - 136, gy(p.n) + 8, p.label);
    }
  }
  SmallAt(gx(580), gy(1.528), "BK7 crown glass");
  DescribePicture(left - 52, top - 16, right, bottom + 35,
                  "A graph of BK7's index against wavelength from 400 to 700 nm: it falls from 1.531 "
                  "in the violet to 1.513 in the red, through 1.5224 at 486.1 nm and 1.5143 at 656.3 nm.");
}

// ---- page 2: crown against flint ----

const PageLine kFlintText[] = {
    {"A prism turns light toward its base.  The turn is least"},
    {"when the light crosses the prism level with the base, at"},
    {"minimum deviation.  For a 60\xF8 prism that turn is", Advance::kWide},
    {"\xEB|m = 2 sin~-~1(n sin 30\xF8) - 60\xF8", Advance::kWide, 170},
    {"BK7: n = 1.5224 gives 39.14\xF8 for 486.1 nm, n = 1.5143"},
    {"gives 38.43\xF8 for 656.3 nm, so blue and red part by 0.71\xF8.", Advance::kWide},
    {"F2 flint turns them by 49.38\xF8 and 47.71\xF8.  Turned round,"},
    {"n = 2 sin((60\xF8 + \xEB|m)/2) gives its n: 1.6321 and 1.6151,", Advance::kWide},
    {"so A = 1.5944 and B = 8909 nm~2, twice BK7's B: its"},
    {"colours part by 1.67\xF8, more than twice as far."},
};

// Both glasses' F and C deviations on one degree scale.
void FlintPage() {
  PageTitle(kHeading);
  PageText(kFlintText);

  constexpr int left = 60, right = 600, axis_y = 420;
  constexpr double d_low = 37, d_high = 51;
  auto gx = [](double d) { return Px(left + (d - d_low) * (right - left) / (d_high - d_low)); };
  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 1);
  line(left, axis_y, right, axis_y);
  for (int d = 37; d <= 51; ++d) {
    line(gx(d), axis_y, gx(d), axis_y + 5);
    SmallCentred(gx(d), axis_y + 9, IntField(d, 0));
  }
  SmallAt(right - 150, axis_y + 20, "deviation, degrees");
  const struct {
    int glass;
    int y;
  } rows[] = {{0, 316}, {1, 366}};
  for (const auto& r : rows) {
    const Cauchy glass = spectrograph::Glass(r.glass);
    const double dc = spectrograph::MinimumDeviation(spectrograph::Index(glass, spectrograph::kLineC));
    const double df = spectrograph::MinimumDeviation(spectrograph::Index(glass, spectrograph::kLineF));
    setlinestyle(DOTTED_LINE, 0, 1);
    setcolor(15);
    line(gx(dc), r.y + 12, gx(dc), axis_y - 1);
    line(gx(df), r.y + 12, gx(df), axis_y - 1);
    setlinestyle(SOLID_LINE, 0, 3);
    setcolor(WavelengthColour(spectrograph::kLineC, true));
    line(gx(dc), r.y - 12, gx(dc), r.y + 12);
    setcolor(WavelengthColour(spectrograph::kLineF, true));
    line(gx(df), r.y - 12, gx(df), r.y + 12);
    setlinestyle(SOLID_LINE, 0, 1);
    setcolor(15);
    line(gx(dc), r.y, gx(df), r.y);
    const int label_x = r.glass == 0 ? gx(df) + 12 : gx(dc) - 12 - 8 * 26;
    SmallAt(label_x, r.y - 14, std::string(kGlassNames[r.glass]) + ": " + Fixed(dc, 2) + "\xF8 to " + Fixed(df, 2) + "\xF8");
    SmallAt(label_x, r.y + 2, std::string("red and blue ") + Fixed(df - dc, 2) + "\xF8 apart");
  }
  DescribePicture(left, 300, right, axis_y + 28,
                  "A scale of deviation from 37 to 51 degrees: BK7 turns red and blue by 38.43 and 39.14 "
                  "degrees, F2 flint by 47.71 and 49.38.");
}

// ---- page 3: the instrument and hydrogen's lines ----

const PageLine kInstrumentText[] = {
    {"A spectrograph sorts a lamp's light by wavelength.  A slit"},
    {"lets in a thin line of light, a collimator lens makes its"},
    {"rays parallel, the prism turns each colour by its own"},
    {"angle, and a camera lens makes an image of the slit in"},
    {"each colour on the detector.  Each element has its own"},
    {"set of lines; hydrogen's visible four are on the right.", Advance::kWide},
    {"A photon's energy is  E = 1240 / \\l  (E in eV, \\l in nm).", Advance::kLine},
};

constexpr InstrumentView kPageInstrument = {205, 270, 100, 56, true};

void InstrumentPage() {
  PageTitle(kHeading);
  PageText(kInstrumentText);

  const Lamp& hydrogen = kLamps[0];
  DrawInstrument(kPageInstrument, 0, 0);
  // The parts' names, clear of the light.
  const InstrumentParts p = PartsOf(kPageInstrument, spectrograph::Crown());
  setcolor(15);
  SmallAt(Px(p.lamp.x) - 14, Px(p.lamp.y) + 14, "lamp");
  SmallAt(Px(p.slit.x) - 12, Px(p.slit.y) - 30, "slit");
  SmallAt(Px(p.collimator.x) - 44, Px(p.collimator.y) - 36, "collimator");
  SmallAt(kPageInstrument.apex_x + 12, kPageInstrument.apex_y - 4, "prism");
  SmallAt(Px(p.camera.x) - 4, Px(p.camera.y) - 34, "camera");
  SmallAt(Px(p.detector.x) - 20, Px(p.detector.y) - 34, "detector");

  // Hydrogen's lines with their photon energies.
  constexpr int table_x = 420, table_y = 262;
  SmallAt(table_x, table_y, "Hydrogen's lines:");
  for (int i = 0; i < hydrogen.count; ++i) {
    const double nm = hydrogen.lines[i];
    const int y = table_y + 22 + 24 * i;
    setfillstyle(SOLID_FILL, 15);
    bar(table_x, y - 4, table_x + 44, y + 11);
    setfillstyle(SOLID_FILL, WavelengthColour(nm));
    bar(table_x + 20, y - 4, table_x + 23, y + 11);
    setcolor(15);
    SmallAt(table_x + 56, y, Fixed(nm, 1) + " nm  " + Fixed(spectrograph::PhotonEnergy(nm), 2) + " eV");
  }
  SmallAt(table_x, table_y + 124, "E = 1240 / 656.3 = 1.89 eV");
  DescribePicture(0, 250, 639, 450,
                  "A spectrograph: lamp, slit, collimator lens, prism, camera lens and detector, with hydrogen's "
                  "lines 656.3, 486.1, 434.0 and 410.2 nm and their energies 1.89, 2.55, 2.86 and 3.02 eV.");
}

// ---- the experiment ----

const PageLine kExperimentText[] = {
    {"Keys 1 to 4 pick a lamp at once: H, He, Na or Hg."},
    {"The prism is set at minimum deviation for 589 nm light."},
    {"The rays are fanned 6 times wider; the strip is to scale."},
};

constexpr InstrumentView kBenchInstrument = {200, 104, 110, 62, false};

// The cursor's place on the strip needs the glass in use: the values the
// experiment shows, which hold it while the cursor is dragged.
int CursorPlace(double nm) {
  const int glass = static_cast<int>(LastExperimentState().values[1]);
  return LineX(spectrograph::Glass(glass), nm);
}

const Control kControls[] = {
    {.name = "lamp",
     .up_keys = "L",
     .down_keys = "",
     .up_label = "L  Lamp",
     .down_label = nullptr,
     .min = 0,
     .max = 3,
     .start = 0,
     .up = {.offset = 1},
     .down = {},
     .wrap = true,
     .choice_keys = "1234"},
    {.name = "glass",
     .up_keys = "G",
     .down_keys = "",
     .up_label = "G  Glass",
     .down_label = nullptr,
     .min = 0,
     .max = 1,
     .start = 0,
     .up = {.offset = 1},
     .down = {},
     .wrap = true},
    {.name = "cursor wavelength",
     .up_keys = "<,K",  // the cursor goes left, toward the red: Left as a scan-code letter
     .down_keys = ">.M",
     .up_label = "<  Redder",
     .down_label = ">  Bluer",
     .min = 400,
     .max = 700,
     .start = 589,
     .up = {.offset = 1, .whole = true},
     .down = {.offset = -1, .whole = true},
     .place = CursorPlace,
     .drag_zone = {kStripTop - 30, kStripLeft, kStripBottom + 10, kStripRight}},
};

int LampIndex(const double* v) { return std::clamp(static_cast<int>(v[0]), 0, spectrograph::kLampCount - 1); }
const Lamp& LampOf(const double* v) { return kLamps[LampIndex(v)]; }
int GlassOf(const double* v) { return std::clamp(static_cast<int>(v[1]), 0, 1); }
double CursorDeviation(const double* v) { return spectrograph::SpectrographDeviation(spectrograph::Glass(GlassOf(v)), v[2]); }

std::string LampReadout(const double* v) {
  return std::string("lamp = ") + LampOf(v).name + " (" + LampOf(v).symbol + ")";
}
std::string GlassReadout(const double* v) { return std::string("glass = ") + kGlassNames[GlassOf(v)]; }
double CursorNm(const double* v) { return v[2]; }
double CursorEnergy(const double* v) { return spectrograph::PhotonEnergy(v[2]); }
double LampSpread(const double* v) { return spectrograph::Spread(LampOf(v), spectrograph::Glass(GlassOf(v))); }
// Angles as "name = value" with the degree sign straight after the number.
std::string DeviationReadout(const double* v) { return "\xEB = " + Fixed(CursorDeviation(v), 2) + "\xF8"; }
std::string SpreadReadout(const double* v) { return "spread = " + Fixed(LampSpread(v), 2) + "\xF8"; }
std::string LineReadout(const double* v) {
  const double* line = spectrograph::LineAt(LampOf(v), v[2]);
  if (line == nullptr) return "no line here";
  return "on the " + Fixed(*line, 1) + " nm line";
}

const Readout kReadouts[] = {
    {.name = "", .unit = "", .decimals = 0, .sentence = LampReadout},
    {.name = "", .unit = "", .decimals = 0, .sentence = GlassReadout},
    {"\\l", "nm", 0, CursorNm},
    {.name = "", .unit = "", .decimals = 0, .sentence = DeviationReadout},
    {"E", "eV", 2, CursorEnergy},
    {.name = "", .unit = "", .decimals = 0, .sentence = LineReadout},
    {.name = "", .unit = "", .decimals = 0, .sentence = SpreadReadout},
};

void DrawScene(const double* v) {
  DrawInstrument(kBenchInstrument, GlassOf(v), LampIndex(v));
  DrawStrip(GlassOf(v), LampOf(v), v[2]);
}

std::string Describe(const double* v) {
  const Lamp& lamp = LampOf(v);
  const Cauchy glass = spectrograph::Glass(GlassOf(v));
  std::string s = std::string("A ") + kGlassLabels[GlassOf(v)] + " prism spreads the " + lamp.name + " lamp's ";
  if (lamp.count == 1) {
    s += "one line, " + Fixed(lamp.lines[0], 1) + " nm, turned " +
         Fixed(spectrograph::SpectrographDeviation(glass, lamp.lines[0]), 2) + "\xF8";
  } else {
    s += IntField(lamp.count, 0) + " lines over " +
         Fixed(spectrograph::SpectrographDeviation(glass, lamp.lines[0]), 2) + "\xF8 to " +
         Fixed(spectrograph::SpectrographDeviation(glass, lamp.lines[lamp.count - 1]), 2) + "\xF8";
  }
  return s + " on the detector's strip; the cursor stands at " + IntField(Round(v[2]), 0) + " nm.";
}

const Experiment kExperiment = {
    .id = "ray/prisms/spectrograph",
    .title = "Spectrograph  Experiment",
    .text = kExperimentText,
    .text_count = 3,
    .controls = kControls,
    .control_count = 3,
    .readouts = kReadouts,
    .readout_count = 7,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {96, 0, 438, 639},
    .readout_x = 408,
    .readout_y = 104,
    .readout_width = 228,
};

// ---- the quiz ----

const QuizSpec kQuiz = {
    "White light goes through a glass prism.",
    "Which colour does the prism turn the most?",
    {"violet", "red", "green", "yellow", "all colours by the same angle"},
    1,
    "n = A + B/\\l~2 is largest for the shortest \\l: violet turns most.",
};

void QuizQuestionPage() { QuizPage(kQuiz); }

const Page kPages[] = {
    {DispersionPage},
    {FlintPage},
    {InstrumentPage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void SpectrographTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/prisms/spectrograph",
                                                         .run = SpectrographTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
