// Liquid crystal displays: the twisted nematic cell (rod-shaped molecules
// that turn E by 90 degrees across a layer 5 micrometres thick), the cell
// between crossed filters (I = 1/2 I0 sin^2 of the twist, bright when no
// voltage is on, dark at full voltage), the pixels and subpixels of a
// colour screen and the light they let through, the experiment (the
// voltage across one cell set from 0 to 5 V, its molecules turning and
// standing up, E following them, and the light through the front filter,
// crossed or parallel) and a quiz on an unpowered pixel.
#include <algorithm>
#include <cmath>
#include <string>

#include "lessons/wave/polarization/lcd_model.h"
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

using lcd::kCrossed;
using lcd::kParallel;
using lcd::TiltFor;
using lcd::Transmission;
using lcd::TurnedAt;
using lcd::TwistAt;
using polarization::kPi;
using polarization::Radians;
using polarization_draw::FieldArrow;
using polarization_draw::FilterFace;
using polarization_draw::FillConvex;
using polarization_draw::HorizontalBeam;
using polarization_draw::LightLevel;
using polarization_draw::Px;
using polarization_draw::Segment;
using polarization_draw::SetLevelFill;
using polarization_draw::SmallText;
using polarization_draw::SmallTextCentred;
using polarization_draw::UnpolarizedStar;

constexpr const char* kHeading = "Liquid  Crystal  Displays";

// Colours of the pictures (palette entries: 0 is white, 15 black).
constexpr int kLightColour = 14;  // the backlight's light, yellow
constexpr int kLightEdge = 6;     // its edges, dark orange
constexpr int kFieldColour = 1;   // E, dark blue
constexpr int kRodColour = 13;    // the molecules, light magenta
constexpr int kRodEdge = 5;       // their outlines, magenta
constexpr int kGlassColour = 11;  // the glass plates, light cyan
constexpr int kRimColour = 15;    // a filter's rim
constexpr int kLabelColour = 15;
constexpr int kGuideColour = 8;   // dotted guides
constexpr int kCurveColour = 2;   // the light on the graphs, green
constexpr int kTwistColour = 5;   // the twist on the graph, magenta
constexpr int kMarkColour = 4;    // marked points, red

Vec2 At(double x, double y) { return {x, y}; }

// ---- a molecule, and the layer of them seen from the side ----

// A rod-shaped molecule centred on c, seen from the side of the cell (the
// beam runs left to right). Its long axis is turned `twist` degrees from
// upright toward the viewer (0: upright in the page, 90: pointing out of
// the page) and tilted `tilt` degrees out of the plates' plane toward the
// beam (90: along the beam). Drawn as the outline a rod `len` pixels
// half-long and `wide` half-wide shows from the side: an ellipse, a round
// end when it points at the viewer.
void Rod(Vec2 c, double twist, double tilt, double len, double wide) {
  const double t = Radians(tilt), a = Radians(twist);
  const Vec2 p = {std::sin(t), -std::cos(t) * std::cos(a)};
  const double p2 = std::min(1.0, Dot(p, p));
  const double half_long = std::sqrt(len * len * p2 + wide * wide * (1 - p2));
  const Vec2 u = p2 > 1e-9 ? Unit(p) : Vec2{1, 0};
  const Vec2 v = {-u.y, u.x};
  Vec2 corners[16];
  for (int k = 0; k < 16; ++k) {
    const double s = 2 * kPi * k / 16;
    corners[k] = c + (half_long * std::cos(s)) * u + (wide * std::sin(s)) * v;
  }
  setfillstyle(SOLID_FILL, kRodColour);
  FillConvex(corners, 16);
  setcolor(kRodEdge);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int k = 0; k < 16; ++k) Segment(corners[k], corners[(k + 1) % 16]);
}

// Where the columns of molecules stand between the plates' inner faces.
int ColumnX(int xl, int xr, int k, int columns) {
  constexpr int kMargin = 14;
  return xl + kMargin + Px(static_cast<double>(k) * (xr - xl - 2 * kMargin) / (columns - 1));
}

// The glass plates outside the inner faces xl and xr, from y_top to
// y_bottom, and between them `columns` columns of `rows` molecules: the
// first column, at the rear plate, turned 0, each one further on turned
// evenly on to `twist` at the front plate, all tilted as far as the twist
// has gone (the schematic of lcd_model.h).
void Layer(int xl, int xr, int y_top, int y_bottom, double twist, int columns, int rows) {
  setfillpattern(FillPatterns[3], kGlassColour);
  bar(xl - 6, y_top, xl - 1, y_bottom);
  bar(xr + 1, y_top, xr + 6, y_bottom);
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(xl - 6, y_top, xl - 1, y_bottom);
  rectangle(xr + 1, y_top, xr + 6, y_bottom);
  const double tilt = TiltFor(twist);
  const double row_gap = static_cast<double>(y_bottom - y_top) / rows;
  for (int k = 0; k < columns; ++k) {
    const double turned = twist * k / (columns - 1);
    for (int j = 0; j < rows; ++j) {
      Rod(At(ColumnX(xl, xr, k, columns), y_top + row_gap * (j + 0.5)), turned, tilt, 12, 4);
    }
  }
}

// ---- the cell in a beam: backlight, filters, layer, E along the way ----

// Where a row is drawn: the backlight's left edge and the beam's row.
struct RowView {
  int x0, y;
};

// The places along a row, from its left edge.
constexpr int kRearDx = 52;    // the rear filter's centre
constexpr int kInnerLDx = 104; // the layer's rear and front faces
constexpr int kInnerRDx = 292;
constexpr int kFrontDx = 342;  // the front filter's centre
constexpr int kEndDx = 398;    // where the light ends, on the pixel
constexpr int kFaceR = 26;
constexpr int kLayerHalf = 58;
constexpr int kFieldDy = 86;   // E drawn this far above the beam
constexpr int kFieldR = 13;
constexpr int kColumns = 6;    // one a micrometre, 0 to 5

// The row: the backlight, its beam (as dense as its light) through the
// rear filter (axis upright), the layer turning E by `twist`, the front
// filter at `front_axis`, onto the pixel. Above the beam, E seen along it:
// every way from the backlight, then in each column of the layer and past
// the front filter, as long as the field is strong. With `angles`, each
// column's E angle above it; with `wires`, wires from the plates to a
// supply below.
void CellRow(const RowView& r, double twist, double front_axis, bool angles, bool wires) {
  const int xl = r.x0 + kInnerLDx, xr = r.x0 + kInnerRDx;
  const int rear = r.x0 + kRearDx, front = r.x0 + kFrontDx, end = r.x0 + kEndDx;
  const double out = Transmission(twist, front_axis);
  HorizontalBeam(r.x0 + 10, rear, r.y, 10, 1, kLightColour, kLightEdge);
  HorizontalBeam(rear, xl - 6, r.y, 10, 0.5, kLightColour, kLightEdge);
  HorizontalBeam(xl, xr, r.y, 10, 0.5, kLightColour, kLightEdge);
  HorizontalBeam(xr + 6, front, r.y, 10, 0.5, kLightColour, kLightEdge);
  HorizontalBeam(front, end, r.y, 10, out, kLightColour, kLightEdge);
  // The backlight, and the pixel the light ends on, lit by it.
  setfillstyle(SOLID_FILL, kLightColour);
  bar(r.x0, r.y - 40, r.x0 + 9, r.y + 40);
  if (LightLevel(out) > 0) {
    SetLevelFill(LightLevel(out), kLightColour);
    bar(end, r.y - 30, end + 6, r.y + 30);
  }
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(r.x0, r.y - 40, r.x0 + 9, r.y + 40);
  rectangle(end, r.y - 30, end + 6, r.y + 30);
  Layer(xl, xr, r.y - kLayerHalf, r.y + kLayerHalf, twist, kColumns, 3);
  FilterFace(rear, r.y, kFaceR, 0, kRimColour, false);
  FilterFace(front, r.y, kFaceR, front_axis, kRimColour, false);
  SmallTextCentred(rear, r.y + kFaceR + 8, "rear", kLabelColour);
  SmallTextCentred(front, r.y + kFaceR + 8, "front", kLabelColour);
  // E seen along the beam.
  const int ye = r.y - kFieldDy;
  UnpolarizedStar(r.x0 + 22, ye, 11, kFieldColour);
  for (int k = 0; k < kColumns; ++k) {
    const int x = ColumnX(xl, xr, k, kColumns);
    const double turned = TurnedAt(k, twist, lcd::kLayerMicrons);
    setcolor(kGuideColour);
    setlinestyle(DOTTED_LINE, 0, 1);
    circle(x, ye, kFieldR);
    setlinestyle(SOLID_LINE, 0, 1);
    FieldArrow(x, ye, kFieldR - 2, turned, kFieldColour);
    if (angles) {
      const std::string a = FixedField(turned, 0, 0) + "\xF8";
      SmallTextCentred(x, ye - kFieldR - 12, a.c_str(), kFieldColour);
    }
    const std::string depth = k == kColumns - 1 ? "5 \xE6m" : std::to_string(k);
    SmallTextCentred(x + (k == kColumns - 1 ? 8 : 0), r.y - kLayerHalf - 12, depth.c_str(), kLabelColour);
  }
  const int after = (front + end) / 2;
  setcolor(kGuideColour);
  setlinestyle(DOTTED_LINE, 0, 1);
  circle(after, ye, kFieldR);
  setlinestyle(SOLID_LINE, 0, 1);
  FieldArrow(after, ye, (kFieldR - 2) * std::sqrt(std::min(1.0, out / 0.5)), front_axis, kFieldColour);
  if (wires) {
    const int yw = r.y + kLayerHalf + 14;
    const int mid = (xl + xr) / 2;
    setcolor(kLabelColour);
    setlinestyle(SOLID_LINE, 0, 1);
    line(xl - 3, r.y + kLayerHalf, xl - 3, yw);
    line(xr + 3, r.y + kLayerHalf, xr + 3, yw);
    line(xl - 3, yw, mid - 4, yw);
    line(mid + 4, yw, xr + 3, yw);
    // The supply: a cell's long and short plates.
    line(mid - 4, yw - 9, mid - 4, yw + 9);
    setlinestyle(SOLID_LINE, 0, 3);
    line(mid + 4, yw - 5, mid + 4, yw + 5);
    setlinestyle(SOLID_LINE, 0, 1);
  }
}

// ---- page 1: the twisted nematic cell ----

const PageLine kCellText[] = {
    {"A liquid crystal flows like a liquid, yet its long, thin"},
    {"molecules line up side by side as in a crystal.  In a"},
    {"twisted nematic (TN) cell a layer about 5 \xE6m thick lies"},
    {"between two glass plates, brushed in directions 90\xF8 apart."},
    {"The molecules line up with the brushing at each plate and"},
    {"turn steadily in between, like a spiral stair.  Polarized"},
    {"light follows the turn: its E turns with them.", Advance::kWide},
    {"twist rate = 90\xF8 / 5 \xE6m = 18\xF8 per \xE6m", Advance::kWide, 130},
    {"Example:  2 \xE6m in, E has turned 2 \xFA 18\xF8 = 36\xF8; at 5 \xE6m, 90\xF8."},
};

constexpr RowView kCellPageRow = {24, 364};

void CellPage() {
  PageTitle(kHeading);
  PageText(kCellText);
  CellRow(kCellPageRow, 90, kCrossed, true, false);
  SmallText(452, 268, "E, seen along", kFieldColour);
  SmallText(452, 280, "the beam", kFieldColour);
  SmallText(452, 336, "molecules, seen", kRodEdge);
  SmallText(452, 348, "from the side", kRodEdge);
  SmallText(452, 376, "glass plates", kLabelColour);
  SmallText(452, 388, "brushed 90\xF8 apart", kLabelColour);
  SmallText(8, 424, "backlight", kLabelColour);
  DescribePicture(0, 250, 639, 440,
                  "A backlight's beam through a filter with an upright axis, then through a layer of rod "
                  "molecules between two glass plates: the rods turn from upright at the rear plate to "
                  "pointing out of the page at the front, and E turns with them, 0, 18, 36, 54, 72 and 90 "
                  "degrees at 0 to 5 micrometres; then through a front filter with its axis across, "
                  "which the turned E passes.");
}

// ---- page 2: between crossed filters ----

const PageLine kCrossedText[] = {
    {"Put the cell between crossed filters: the rear one's axis"},
    {"upright, the front one's across.  Half the backlight"},
    {"passes the rear filter with E upright.  The cell turns E"},
    {"by its twist \xED, so E meets the front filter 90\xF8 - \xED from", Advance::kLine, 8, 4},
    {"its axis: Malus's law passes cos~2(90\xF8 - \xED) = sin~2 \xED.", Advance::kWide},
    {"I = 0.5 I|0 sin~2 \xED", Advance::kWide, 230},
    {"\xED = 90\xF8 (no voltage):   I = 0.5 \xFA 1 \xFA I|0 = 50 % of I|0:  bright", Advance::kLine, 8, 4},
    {"\xED = 45\xF8:   I = 0.5 \xFA 0.5 \xFA I|0 = 25 % of I|0:  grey", Advance::kLine, 8, 4},
    {"\xED = 0\xF8 (full voltage: the molecules stand up along the"},
    {"field and turn nothing):   I = 0:  dark"},
};

// I / I0 = 0.5 sin^2(twist) from 0 to 90 degrees, with the page's three
// examples marked.
void CrossedGraph(int left, int bottom, int width, int height) {
  const auto x_of = [&](double t) { return left + Px(t / 90 * width); };
  const auto y_of = [&](double share) { return bottom - Px(share / 0.5 * height); };
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(left, bottom, left + width + 8, bottom);
  line(left, bottom, left, bottom - height - 8);
  for (int t = 0; t <= 90; t += 45) {
    line(x_of(t), bottom, x_of(t), bottom + 3);
    const std::string s = std::to_string(t) + "\xF8";
    SmallTextCentred(x_of(t), bottom + 6, s.c_str(), kLabelColour);
  }
  for (int pct : {25, 50}) {
    line(left - 3, y_of(pct / 100.0), left, y_of(pct / 100.0));
    SmallText(left - 36, y_of(pct / 100.0) - 4, (std::to_string(pct) + "%").c_str(), kLabelColour);
  }
  SmallText(left - 20, bottom - height - 24, "I / I0", kLabelColour);
  SmallText(left + width + 14, bottom - 4, "\xED", kLabelColour);
  setcolor(kCurveColour);
  setlinestyle(SOLID_LINE, 0, 2);
  int px = x_of(0), py = y_of(0);
  for (int t = 1; t <= 90; ++t) {
    const int x = x_of(t), y = y_of(Transmission(t));
    line(px, py, x, y);
    px = x;
    py = y;
  }
  setlinestyle(SOLID_LINE, 0, 1);
  const struct {
    double t;
    const char* label;
    int dx, dy;
  } marks[] = {{0, "dark", -40, -12}, {45, "grey", 8, -4}, {90, "bright", -24, -16}};
  for (const auto& m : marks) {
    const int x = x_of(m.t), y = y_of(Transmission(m.t));
    setcolor(kMarkColour);
    setfillstyle(SOLID_FILL, kMarkColour);
    fillellipse(x, y, 3, 3);
    SmallText(x + m.dx, y + m.dy, m.label, kMarkColour);
  }
}

void CrossedPage() {
  PageTitle(kHeading);
  PageText(kCrossedText);
  Layer(64, 184, 300, 420, 90, 4, 3);
  Layer(268, 388, 300, 420, 0, 4, 3);
  SmallTextCentred(124, 272, "0 V: twisted", kLabelColour);
  SmallTextCentred(124, 284, "E turns 90\xF8", kFieldColour);
  SmallTextCentred(328, 272, "5 V: standing up", kLabelColour);
  SmallTextCentred(328, 284, "E does not turn", kFieldColour);
  // The field between the plates of the powered cell.
  setcolor(kGuideColour);
  setlinestyle(DASHED_LINE, 0, 1);
  line(268, 428, 388, 428);
  setlinestyle(SOLID_LINE, 0, 1);
  ArrowHead(At(388, 428), At(1, 0), 6);
  SmallText(300, 432, "field", kGuideColour);
  CrossedGraph(474, 414, 130, 100);
  DescribePicture(0, 262, 639, 446,
                  "Left: the layer with no voltage, its rod molecules turning from upright to end on "
                  "across it; beside it the layer at 5 V, its molecules standing along the field. Right: "
                  "a graph of I / I0 = 0.5 sin squared phi from 0 at 0 degrees (dark) through 25 % at 45 "
                  "(grey) to 50 % at 90 (bright).");
}

// ---- page 3: pixels ----

const PageLine kPixelText[] = {
    {"A screen is a grid of such cells.  Each pixel of a colour"},
    {"screen is three subpixels, behind a red, a green and a"},
    {"blue filter; a tiny transistor beside each one sets its"},
    {"voltage, so each can be bright, dark or anything between.", Advance::kWide},
    {"Example:  a screen of 640 \xFA 480 pixels, like this one:"},
    {"pixels:   640 \xFA 480 = 307 200", Advance::kLine, 60},
    {"subpixels:   3 \xFA 307 200 = 921 600", Advance::kWide, 60},
    {"Half the backlight passes the rear filter, and a colour"},
    {"filter passes about a third of white light:  at most"},
    {"0.5 \xFA 1/3 = 0.167, about 17 %, gets through.", Advance::kLine, 60},
};

// One pixel as three upright stripes from (x, y), each `w` wide and `h`
// high: red, green and blue, each off (0, black), half lit (1, the deeper
// shade) or fully lit (2).
void Pixel(int x, int y, int w, int h, const int* lit) {
  const int full[3] = {12, 10, 9}, half[3] = {4, 2, 1};
  for (int i = 0; i < 3; ++i) {
    const int x0 = x + i * w;
    setfillstyle(SOLID_FILL, 15);
    bar(x0, y, x0 + w - 1, y + h - 1);
    if (lit[i] > 0) {
      setfillstyle(SOLID_FILL, lit[i] > 1 ? full[i] : half[i]);
      bar(x0 + 1, y + 1, x0 + w - 2, y + h - 2);
    }
  }
}

// A bar of the light budget: `share` of the backlight, up from `bottom`.
void BudgetBar(int x, int bottom, int height, double share, const char* label, const char* value) {
  const int h = Px(share * height);
  setfillstyle(SOLID_FILL, kLightColour);
  if (h > 0) bar(x - 14, bottom - h, x + 14, bottom);
  setcolor(kLightEdge);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(x - 14, bottom - h, x + 14, bottom);
  SmallTextCentred(x, bottom - h - 12, value, kLabelColour);
  SmallTextCentred(x, bottom + 6, label, kLabelColour);
}

void PixelPage() {
  PageTitle(kHeading);
  PageText(kPixelText);
  // A screen, a patch of it marked, and the patch magnified.
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(24, 300, 184, 410);
  rectangle(28, 304, 180, 406);
  line(104, 410, 104, 424);
  line(80, 424, 128, 424);
  setfillpattern(FillPatterns[2], 9);
  bar(29, 305, 179, 405);
  rectangle(128, 340, 140, 352);
  setcolor(kGuideColour);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(140, 340, 226, 280);
  line(140, 352, 226, 430);
  setlinestyle(SOLID_LINE, 0, 1);
  // Three by three pixels, each of three subpixels.
  constexpr int kLeft = 226, kTop = 280, kW = 16, kH = 48, kGap = 3;
  const int shades[9][3] = {{2, 2, 2}, {2, 2, 0}, {0, 0, 0}, {2, 0, 0}, {1, 1, 1},
                            {0, 2, 2}, {0, 0, 2}, {2, 1, 0}, {0, 2, 0}};
  for (int i = 0; i < 9; ++i) {
    const int col = i % 3, row = i / 3;
    Pixel(kLeft + col * (3 * kW + kGap), kTop + row * (kH + kGap), kW, kH, shades[i]);
  }
  SmallTextCentred(kLeft + 75, 436, "3 x 3 pixels", kLabelColour);
  // Where the light goes.
  constexpr int kBottom = 414, kFull = 110;
  BudgetBar(462, kBottom, kFull, 1, "backlight", "100%");
  BudgetBar(534, kBottom, kFull, 0.5, "rear", "50%");
  BudgetBar(602, kBottom, kFull, lcd::MostThroughColourScreen(), "colour", "17%");
  SmallTextCentred(534, kBottom + 18, "filter", kLabelColour);
  SmallTextCentred(602, kBottom + 18, "filter", kLabelColour);
  SmallText(432, 270, "at most, of the backlight", kLabelColour);
  DescribePicture(0, 266, 639, 446,
                  "Left: a screen with a small patch marked; beside it the patch magnified, three by three "
                  "pixels, each three stripes of red, green and blue, lit in different mixes (white, "
                  "yellow, black, red, grey, cyan, blue, orange, green). Right: bars of the light: 100 % "
                  "of the backlight, 50 % after the rear filter, 17 % after a colour filter.");
}

// ---- the experiment ----

// The values: the voltage across the cell, and the front filter (0:
// crossed, 1: along the rear one).
enum { kVolts, kFront };

constexpr RowView kBenchRow = {14, 184};
// The graph of the light and the twist against the voltage, and the
// slider under it that sets the voltage, on one scale.
constexpr int kGraphLeft = 56, kPixelsPerVolt = 48;
constexpr int kGraphTop = 290, kGraphBottom = 380;
constexpr int kSliderY = 420;
// The pixel as the viewer sees it, right of the cell.
constexpr int kPixelLeft = 478, kPixelTop = 100, kPixelSize = 100;
// The readouts, one a line, right of the graph; no scene text on their rows.
constexpr int kReadoutX = 380, kReadoutY = 276;

int VoltsX(double volts) { return kGraphLeft + Px(volts * kPixelsPerVolt); }

double FrontAxis(const double* v) { return v[kFront] > 0.5 ? kParallel : kCrossed; }
double Volts(const double* v) { return v[kVolts]; }
double Twist(const double* v) { return TwistAt(v[kVolts]); }
double Share(const double* v) { return Transmission(Twist(v), FrontAxis(v)); }
double Percent(const double* v) { return 100 * Share(v); }

// How the pixel looks: as bright as it gets (nine tenths of it or more),
// dark (a fiftieth or less), or grey.
std::string Look(const double* v) {
  const double of_most = Share(v) / 0.5;
  if (of_most >= 0.9) return "pixel looks bright";
  if (of_most <= 0.02) return "pixel looks dark";
  return "pixel looks grey";
}

std::string Filters(const double* v) { return v[kFront] > 0.5 ? "filters parallel" : "filters crossed"; }

const Control kControls[] = {
    {.name = "voltage across the cell",
     .up_keys = "+=H",  // Up, as a scan-code letter
     .down_keys = "-_P",
     .up_label = "+  V up",
     .down_label = "-  V down",
     .min = 0,
     .max = 5,
     .start = 0,
     .up = {.offset = 0.25, .grid = 0.25},
     .down = {.offset = -0.25, .grid = 0.25},
     .place = VoltsX,
     .drag_zone = {kSliderY - 14, kGraphLeft - 12, kSliderY + 14, static_cast<int16_t>(VoltsX(5) + 12)}},
    {.name = "front filter along or across the rear one",
     .up_keys = "F",
     .down_keys = "",
     .up_label = "F  Front filter",
     .down_label = nullptr,
     .min = 0,
     .max = 1,
     .start = 0,
     .up = {.offset = 1},
     .down = {},
     .wrap = true},
};

const Readout kReadouts[] = {
    {"V", "V", 2, Volts},
    {"\xED", "\xF8", 1, Twist},
    {"transmission", "%", 1, Percent},
    {.name = "", .unit = "", .decimals = 0, .sentence = Look},
    {.name = "", .unit = "", .decimals = 0, .sentence = Filters},
};

const PageLine kExperimentText[] = {
    {"+ and - (or drag the slider) set the voltage, 0 to 5 V;"},
    {"F turns the front filter.  A model: the twist is a sketch."},
};

// The light (solid, 0 to 50 % of the backlight) and the twist (dashed, 0
// to 90 degrees) against the voltage, 0 to 5 V, with a line at `volts`.
void VoltageGraph(double volts, double front_axis) {
  const int height = kGraphBottom - kGraphTop;
  const auto y_of = [&](double share_of_most) { return kGraphBottom - Px(share_of_most * height); };
  setcolor(kGuideColour);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(kGraphLeft, kGraphTop, VoltsX(5), kGraphTop);
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(kGraphLeft, kGraphBottom, VoltsX(5) + 6, kGraphBottom);
  line(kGraphLeft, kGraphBottom, kGraphLeft, kGraphTop - 6);
  line(VoltsX(5), kGraphBottom, VoltsX(5), kGraphTop - 6);
  SmallText(kGraphLeft - 36, kGraphTop - 4, "50%", kCurveColour);
  SmallText(kGraphLeft - 12, kGraphBottom - 4, "0", kLabelColour);
  SmallText(VoltsX(5) + 6, kGraphTop - 4, "90\xF8", kTwistColour);
  SmallText(kGraphLeft + 4, kGraphTop - 18, "transmission", kCurveColour);
  SmallText(VoltsX(5) - 64, kGraphTop - 18, "twist \xED", kTwistColour);
  for (int which = 0; which < 2; ++which) {
    setcolor(which == 0 ? kTwistColour : kCurveColour);
    setlinestyle(which == 0 ? DASHED_LINE : SOLID_LINE, 0, which == 0 ? 1 : 2);
    int px = 0, py = 0;
    for (int x = kGraphLeft; x <= VoltsX(5); ++x) {
      const double v = static_cast<double>(x - kGraphLeft) / kPixelsPerVolt;
      const double t = TwistAt(v);
      const int y = y_of(which == 0 ? t / 90 : Transmission(t, front_axis) / 0.5);
      if (x > kGraphLeft) line(px, py, x, y);
      px = x;
      py = y;
    }
  }
  setlinestyle(SOLID_LINE, 0, 1);
  // This voltage.
  setcolor(kGuideColour);
  setlinestyle(DASHED_LINE, 0, 1);
  line(VoltsX(volts), kGraphTop, VoltsX(volts), kGraphBottom);
  setlinestyle(SOLID_LINE, 0, 1);
  const double t = TwistAt(volts);
  setcolor(kMarkColour);
  setfillstyle(SOLID_FILL, kMarkColour);
  fillellipse(VoltsX(volts), y_of(Transmission(t, front_axis) / 0.5), 3, 3);
  setcolor(kTwistColour);
  setfillstyle(SOLID_FILL, kTwistColour);
  fillellipse(VoltsX(volts), y_of(t / 90), 2, 2);
}

// The slider: its track with a tick and the volts at each whole volt, its
// knob at `volts`.
void Slider(double volts) {
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int v = 0; v <= 5; ++v) {
    line(VoltsX(v), kSliderY - 8, VoltsX(v), kSliderY - 4);
    SmallTextCentred(VoltsX(v), kGraphBottom + 6, (std::to_string(v) + (v == 5 ? " V" : "")).c_str(),
                     kLabelColour);
  }
  setfillstyle(SOLID_FILL, 7);
  bar(kGraphLeft, kSliderY - 2, VoltsX(5), kSliderY + 2);
  rectangle(kGraphLeft, kSliderY - 2, VoltsX(5), kSliderY + 2);
  const int x = VoltsX(volts);
  setfillstyle(SOLID_FILL, kMarkColour);
  bar(x - 4, kSliderY - 9, x + 4, kSliderY + 9);
  setcolor(kLabelColour);
  rectangle(x - 4, kSliderY - 9, x + 4, kSliderY + 9);
  SmallText(VoltsX(5) + 14, kSliderY - 4, "supply", kLabelColour);
}

void DrawScene(const double* v) {
  const double twist = Twist(v);
  CellRow(kBenchRow, twist, FrontAxis(v), false, true);
  VoltageGraph(v[kVolts], FrontAxis(v));
  Slider(v[kVolts]);
  // The pixel as the viewer sees it: black, lit in the backlight's colour
  // as densely as it is bright beside its brightest.
  const int level = LightLevel(Share(v) / 0.5);
  setfillstyle(SOLID_FILL, level >= 8 ? kLightColour : 15);
  bar(kPixelLeft, kPixelTop, kPixelLeft + kPixelSize, kPixelTop + kPixelSize);
  if (level > 0 && level < 8) {
    for (int y = kPixelTop; y <= kPixelTop + kPixelSize; ++y) {
      const int row = FillPatterns[level][y % 8];
      for (int x = kPixelLeft; x <= kPixelLeft + kPixelSize; ++x) {
        if ((row >> (7 - x % 8)) & 1) putpixel(x, y, kLightColour);
      }
    }
  }
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(kPixelLeft - 1, kPixelTop - 1, kPixelLeft + kPixelSize + 1, kPixelTop + kPixelSize + 1);
  SmallTextCentred(kPixelLeft + kPixelSize / 2, kPixelTop + kPixelSize + 8, "the pixel, seen", kLabelColour);
  SmallTextCentred(kPixelLeft + kPixelSize / 2, kPixelTop + kPixelSize + 20, "from the front", kLabelColour);
}

std::string Describe(const double* v) {
  const double twist = Twist(v);
  std::string d = "A backlight's beam through a filter with an upright axis, a layer of rod molecules at " +
                  FixedField(v[kVolts], 0, 2) + " V, and a front filter " +
                  (v[kFront] > 0.5 ? "along the rear one" : "across the rear one") + ". The molecules turn " +
                  FixedField(twist, 0, 1) + " degrees across the layer and stand " + FixedField(TiltFor(twist), 0, 1) +
                  " degrees up toward the field; E turns with them. " + FixedField(Percent(v), 0, 1) +
                  " % of the backlight comes through: the pixel looks " +
                  Look(v).substr(std::string("pixel looks ").size()) +
                  ". Below, the light and the twist against the voltage from 0 to 5 V, and the slider.";
  return d;
}

const Experiment kExperiment = {
    .id = "wave/polarization/lcd",
    .title = kHeading,
    .text = kExperimentText,
    .text_count = 2,
    .controls = kControls,
    .control_count = 2,
    .readouts = kReadouts,
    .readout_count = 5,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {76, 0, 438, 639},
    .readout_x = kReadoutX,
    .readout_y = kReadoutY,
    .readout_width = 258,
    .readout_step = 24,
    .buttons = ButtonPlace::kBar,
};

// Quit moves on to the quiz.
void ExperimentPage() {
  RunExperiment(kExperiment);
  CmdKey = CmdAhead;
}

// ---- the quiz ----

const QuizSpec kPixelQuiz = {
    "A TN pixel stands between crossed filters, with no",
    "voltage across it.  How does it look?",
    {"Bright: the layer turns E by 90\xF8", "Dark: crossed filters let nothing by",
     "Grey: a quarter of the light passes", "Dark: no voltage, so no light",
     "Bright, but only between parallel filters"},
    1,
    "No voltage: \xED = 90\xF8, I = 0.5 I|0 sin~2 90\xF8 = 0.5 I|0: bright",
};

void QuizQuestionPage() { QuizPage(kPixelQuiz); }

const Page kPages[] = {
    {CellPage},
    {CrossedPage},
    {PixelPage},
    {ExperimentPage, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void LcdTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "wave/polarization/lcd",
                                                         .run = LcdTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
