// The diffraction grating: where each order leaves (d sin theta = m lambda)
// and how many orders there are, white light's orders overlapping, and the
// resolving power that parts sodium's two yellow lines; then an experiment
// with the lines per mm, the wavelength and white light, and a quiz.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "lessons/wave/diffraction/grating_model.h"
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

using grating::Band;
using grating::kDegPerRad;
using grating::kRedNm;
using grating::kVioletNm;
using grating::OrderAngle;
using grating::SpacingNm;

constexpr const char* kHeading = "Diffraction  Grating";

// Palette entries (entry 15 shows black, 0 white).
constexpr int kInk = 15;      // outlines, axes and labels
constexpr int kFaint = 8;     // guide lines: the semicircle, normals
constexpr int kMarked = 4;    // what a page's text points at

int Px(double v) { return static_cast<int>(std::lround(v)); }

std::string Fixed(double v, int decimals) { return FixedField(v, 0, decimals); }

// Markup text with its top-left corner at (x, y).
void MarkupAt(int x, int y, const char* s) {
  moveto(x, y);
  OutMarkup(s);
}

// The point `r` pixels from (cx, cy) at `degrees` from straight up,
// positive to the right.
Vec2 Polar(double cx, double cy, double r, double degrees) {
  const double a = degrees / kDegPerRad;
  return {cx + r * std::sin(a), cy - r * std::cos(a)};
}

void Segment(Vec2 a, Vec2 b) { line(Px(a.x), Px(a.y), Px(b.x), Px(b.y)); }

// A ray of light in `colour`, three pixels thick; yellow and light cyan,
// pale on the white page, get a thin darker edge on each side.
void LightRay(Vec2 a, Vec2 b, int colour) {
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, 3);
  Segment(a, b);
  setlinestyle(SOLID_LINE, 0, 1);
  if (colour != 14 && colour != 11) return;
  const Vec2 u = Unit(b - a);
  const Vec2 n{-u.y, u.x};
  setcolor(colour == 14 ? 6 : 3);
  for (double side : {-2.0, 2.0}) Segment(a + side * n, b + side * n);
}

// A grating seen edge-on, lying across (cx, y): short dark strokes with
// gaps between them, `half` pixels to each side.
void DrawGratingEdge(int cx, int y, int half) {
  setfillstyle(SOLID_FILL, kInk);
  for (int x = cx - half; x + 2 <= cx + half; x += 5) bar(x, y - 2, x + 2, y + 2);
}

// Light arriving from below: three parallel upward arrows ending under (cx,
// y), thin, so yellow and light cyan take their darker shades.
void DrawIncomingLight(int cx, int y, int length, int colour) {
  setcolor(colour == 14 ? 6 : colour == 11 ? 3 : colour);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int dx : {-10, 0, 10}) {
    line(cx + dx, y + length, cx + dx, y + 5);
    ArrowHead({static_cast<double>(cx + dx), static_cast<double>(y + 5)}, {0, -1}, 6);
  }
}

// The spectrum from 400 to 700 nm as bars along a row, from the angle each
// wavelength of order m leaves at: angle a is at x(a), the row from `top`
// to `bottom`. Only the part of the order that leaves the grating.
template <typename ToX>
void DrawSpectrumRow(double spacing_nm, int m, int top, int bottom, ToX x_of) {
  for (double nm = kVioletNm; nm < kRedNm; nm += 2) {
    const std::optional<double> a = OrderAngle(spacing_nm, nm, m);
    const std::optional<double> b = OrderAngle(spacing_nm, nm + 2, m);
    if (!a) break;
    const int x1 = x_of(*a), x2 = x_of(b ? *b : (m > 0 ? 90.0 : -90.0));
    setfillstyle(SOLID_FILL, WavelengthColour(nm + 1));
    bar(std::min(x1, x2), top, std::max(x1, x2), bottom);
    if (!b) break;
  }
}

// ---- page 1: d sin theta = m lambda ----

const PageLine kOrdersText[] = {
    {"A grating is a sheet with hundreds of fine lines to the"},
    {"millimetre, all d apart.  Light spreads out of every gap,"},
    {"and the waves build up only where each gap's wave is a"},
    {"whole number m of wavelengths behind the next one's:", Advance::kWide},
    {"d sin \xE9 = m \\l        m = 0, \xF1" "1, \xF1" "2, ...", Advance::kWide, 150},
    {"600 lines/mm:  d = 1 mm / 600 = 1.667 \xE6m.  For 589 nm:"},
    {"m = 1:  sin \xE9 = 0.589 / 1.667 = 0.353,  \xE9 = 20.7\xF8"},
    {"m = 2:  sin \xE9 = 0.707,  \xE9 = 45.0\xF8"},
    {"m = 3:  sin \xE9 = 1.060, more than 1: no third order."},
    {"m is at most d / \\l = 2.83, rounded down:  m|m|a|x = 2."},
};

// Three gaps of a grating with parallel rays leaving them at 30 degrees,
// the wavefront across the rays and the extra path d sin(theta); beside it
// the orders of 589 nm light from 600 lines/mm.
void OrdersPage() {
  PageTitle(kHeading);
  PageText(kOrdersText);

  // The close-up: the grating along y 398, gaps 80 px apart, light from below.
  constexpr int grating_y = 402, first_gap = 110, gap_step = 70;
  constexpr double theta = 30;
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 3);
  for (int k = 0; k < 4; ++k) {
    const int left = k == 0 ? 20 : first_gap + (k - 1) * gap_step + 5;
    const int right = k == 3 ? 330 : first_gap + k * gap_step - 5;
    line(left, grating_y, right, grating_y);
  }
  const Vec2 up = Polar(0, 0, 1, theta);
  constexpr double ray_length = 140;
  auto gap_at = [&](int k) { return Vec2{static_cast<double>(first_gap + k * gap_step), static_cast<double>(grating_y)}; };
  for (int k = 0; k < 3; ++k) {
    const Vec2 gap = gap_at(k);
    setcolor(kFaint);
    setlinestyle(SOLID_LINE, 0, 1);
    line(Px(gap.x), grating_y + 20, Px(gap.x), grating_y + 4);
    LightRay(gap, gap + ray_length * up, WavelengthColour(589, true));
    setcolor(6);
    ArrowHead(gap + (ray_length + 2) * up, up, 8);
  }
  setlinestyle(SOLID_LINE, 0, 1);
  // The normal at the third gap and the angle theta from it.
  const Vec2 third = gap_at(2);
  setcolor(kFaint);
  setlinestyle(DASHED_LINE, 0, 1);
  line(Px(third.x), grating_y, Px(third.x), grating_y - 110);
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(kInk);
  arc(Px(third.x), grating_y, 60, 90, 50);
  MarkupAt(Px(third.x) + 4, grating_y - 76, "\xE9");
  // The wavefront through the second gap meets the first gap's ray d sin(theta) along it.
  const Vec2 foot = gap_at(0) + (gap_step * std::sin(theta / kDegPerRad)) * up;
  setcolor(kFaint);
  setlinestyle(DASHED_LINE, 0, 1);
  Segment(gap_at(1), foot);
  setcolor(kMarked);
  setlinestyle(SOLID_LINE, 0, 3);
  Segment(gap_at(0), foot);
  setlinestyle(SOLID_LINE, 0, 1);
  MarkupAt(Px(foot.x) - 96, Px(foot.y) - 14, "d sin \xE9");
  // d between the first two gaps, under the grating.
  setcolor(kInk);
  line(first_gap, grating_y + 26, first_gap + gap_step, grating_y + 26);
  line(first_gap, grating_y + 22, first_gap, grating_y + 30);
  line(first_gap + gap_step, grating_y + 22, first_gap + gap_step, grating_y + 30);
  MarkupAt(first_gap + gap_step / 2 - 6, grating_y + 25, "d");

  // The orders of 589 nm from 600 lines/mm on a half circle.
  constexpr int cx = 466, cy = 420, r = 110;
  const double d = SpacingNm(600);
  setcolor(kFaint);
  arc(cx, cy, 0, 180, r);
  line(cx - r, cy, cx + r, cy);
  DrawGratingEdge(cx, cy, 26);
  DrawIncomingLight(cx, cy, 20, WavelengthColour(589, true));
  for (int m = -2; m <= 2; ++m) {
    const double a = *OrderAngle(d, 589, m);
    LightRay({static_cast<double>(cx), static_cast<double>(cy)}, Polar(cx, cy, r, a), WavelengthColour(589, true));
    setcolor(kInk);
    const Vec2 at = Polar(cx, cy, r + 12, a);
    // The angles stand beside the orders on the right.
    const std::string label = "m=" + IntField(m, 0) + (m > 0 ? " " + Fixed(a, 1) + "\xF8" : "");
    const int x = m > 0 ? Px(at.x) : m < 0 ? Px(at.x) - SmallWidth(label) : Px(at.x) - SmallWidth(label) / 2;
    SmallAt(x, Px(at.y) - 4, label);
  }
  setcolor(kInk);
  SmallAt(cx - 112, cy - r - 34, "589 nm, 600 lines/mm");
  DescribePicture(16, 240, 639, 450,
                  "Left: parallel rays leave three gaps of a grating at 30 degrees; the ray from each gap "
                  "is d sin(theta) behind the ray from the next. Right: 589 nm light leaves a 600 lines/mm "
                  "grating straight on and at 20.7 and 45.0 degrees to each side.");
}

// ---- page 2: white light's orders overlap ----

const PageLine kOverlapText[] = {
    {"White light holds every wavelength from 400 to 700 nm, so"},
    {"each order is a whole spectrum, violet nearest the middle."},
    {"The first order never meets the second, as 2 x 400 nm is"},
    {"more than 700 nm; the higher orders do meet.  At 600 lines"},
    {"per mm, where d = 1.667 \xE6m:", Advance::kWide},
    {"second order, 700 nm:   sin \xE9 = 2 x 0.700 / 1.667 = 0.840", Advance::kLine, 24},
    {"third order, 400 nm:     sin \xE9 = 3 x 0.400 / 1.667 = 0.720", Advance::kWide, 24},
    {"The red end of the second order, at 57.1\xF8, lies beyond the"},
    {"violet start of the third, at 46.1\xF8: the two spectra"},
    {"overlap between those angles."},
};

// The first four orders of white light from 600 lines/mm along a scale of
// angles, with the second and third orders' shared angles marked.
void OverlapPage() {
  PageTitle(kHeading);
  PageText(kOverlapText);

  constexpr int left = 80, right = 620, axis_y = 400;
  constexpr int row_top = 262, row_step = 30, row_height = 16;
  auto x_of = [](double a) { return Px(left + a * (right - left) / 90.0); };
  const double d = SpacingNm(600);
  for (int m = 1; m <= 4; ++m) {
    const int top = row_top + (m - 1) * row_step;
    DrawSpectrumRow(d, m, top, top + row_height, x_of);
    setcolor(kInk);
    SmallAt(8, top + 4, "order " + IntField(m, 0));
  }
  // The overlap of the second and third orders, between dotted lines.
  const Band second = *grating::WhiteBand(d, 2);
  const Band third = *grating::WhiteBand(d, 3);
  setcolor(kMarked);
  setlinestyle(DOTTED_LINE, 0, 1);
  for (double a : {third.from, second.to}) line(x_of(a), row_top + row_step - 4, x_of(a), axis_y);
  setlinestyle(SOLID_LINE, 0, 2);
  const int bracket_y = row_top + 2 * row_step + row_height + 5;
  line(x_of(third.from), bracket_y, x_of(second.to), bracket_y);
  setlinestyle(SOLID_LINE, 0, 1);
  SmallAt(x_of(second.to) + 6, bracket_y - 3, "overlap, 46.1\xF8 to 57.1\xF8");
  SmallAt(x_of(second.to) + 6, row_top + row_step + 4, "700 nm at 57.1\xF8");
  SmallAt(x_of(third.from) - 6 - SmallWidth("400 nm at 46.1\xF8"), row_top + 2 * row_step + 4,
          "400 nm at 46.1\xF8");

  // The scale.
  setcolor(kInk);
  line(left, axis_y, right, axis_y);
  for (int a = 0; a <= 90; a += 10) {
    line(x_of(a), axis_y, x_of(a), axis_y + 5);
    SmallCentred(x_of(a), axis_y + 9, IntField(a, 0));
  }
  SmallAt(right - SmallWidth("angle from straight on, degrees"), axis_y + 22, "angle from straight on, degrees");
  DescribePicture(8, 258, 630, 438,
                  "The first four orders of white light from 600 lines/mm on a scale of 0 to 90 degrees: order 1 "
                  "from 13.9 to 24.8, order 2 from 28.7 to 57.1, order 3 from 46.1 to 90 and order 4 from 73.7 to 90 "
                  "degrees; orders 2 and 3 share 46.1 to 57.1 degrees.");
}

// ---- page 3: resolving power ----

constexpr double kSodium1 = 588.995, kSodium2 = 589.592;

const PageLine kResolvingText[] = {
    {"Sodium's yellow light is two lines close together, at"},
    {"588.995 nm and 589.592 nm.  Each order of a line is a bright"},
    {"peak, and the more of the grating's lines the light falls on,"},
    {"the narrower it is.  To part two lines \xEB\\l apart, a grating"},
    {"needs the resolving power", Advance::kWide},
    {"R = \\l / \xEB\\l = m N        (N: the lines lit)", Advance::kWide, 150},
    {"Sodium:  R = 589.29 nm / 0.597 nm = 987, about 990.  In the"},
    {"first order that takes about 990 lines, a beam just 1.65 mm"},
    {"wide on 600 lines/mm; in the second order half as many, 494."},
};

// Sodium's pair in the first order through 500, 990 and 2000 lit lines:
// the summed brightness across 588.2 to 590.4 nm.
void ResolvingPage() {
  PageTitle(kHeading);
  PageText(kResolvingText);

  constexpr int kLines[] = {500, 990, 2000};
  constexpr const char* kVerdicts[] = {"one blur", "just two", "clearly two"};
  constexpr double from_nm = 588.2, to_nm = 590.4, top_value = 1.7;
  constexpr int graph_top = 282, graph_bottom = 392, graph_width = 180, first_left = 24, graph_step = 208;
  for (int g = 0; g < 3; ++g) {
    const int left = first_left + g * graph_step, right = left + graph_width;
    auto x_of = [&](double nm) { return Px(left + (nm - from_nm) * graph_width / (to_nm - from_nm)); };
    auto y_of = [&](double v) { return Px(graph_bottom - v * (graph_bottom - graph_top) / top_value); };
    setcolor(kInk);
    setlinestyle(SOLID_LINE, 0, 1);
    line(left, graph_bottom, right, graph_bottom);
    line(left, graph_top, left, graph_bottom);
    // The two lines' places under the axis, then the summed brightness.
    for (double nm : {kSodium1, kSodium2}) {
      setfillstyle(SOLID_FILL, 6);
      bar(x_of(nm) - 2, graph_bottom + 3, x_of(nm) + 2, graph_bottom + 11);
      setfillstyle(SOLID_FILL, WavelengthColour(nm));
      bar(x_of(nm) - 1, graph_bottom + 4, x_of(nm) + 1, graph_bottom + 10);
    }
    setcolor(6);
    setlinestyle(SOLID_LINE, 0, 2);
    Vec2 last{};
    for (int i = 0; i <= graph_width; ++i) {
      const double nm = from_nm + i * (to_nm - from_nm) / graph_width;
      const Vec2 p{static_cast<double>(left + i),
                   static_cast<double>(y_of(grating::PairIntensity(kLines[g], 1, kSodium1, kSodium2, nm)))};
      if (i > 0) Segment(last, p);
      last = p;
    }
    setlinestyle(SOLID_LINE, 0, 1);
    setcolor(kInk);
    SmallCentred((left + right) / 2, graph_top - 18, "N = " + IntField(kLines[g], 0) + ": " + kVerdicts[g]);
    SmallCentred(x_of(589), graph_bottom + 16, "589");
    SmallCentred(x_of(590), graph_bottom + 16, "590");
  }
  SmallAt(first_left, graph_bottom + 32, "brightness in the first order, 588.2 to 590.4 nm; the lines marked");
  DescribePicture(16, 260, 630, 440,
                  "Sodium's two lines through 500, 990 and 2000 lit lines of a grating: with 500 they blur into "
                  "one peak, with 990 a dip to 80 percent just parts them, with 2000 they stand clearly apart.");
}

// ---- the experiment ----

const PageLine kExperimentText[] = {
    {"+ and - set the lines per mm, < and > the wavelength, W"},
    {"white light.  Under the circle: the same angles laid flat."},
};

// The scene: the grating at the middle of a half circle, light from below;
// under it the angles laid flat, at kStripScale pixels a degree.
constexpr int kSceneTop = 82, kSceneBottom = 438, kSceneRight = 392;
constexpr int kCx = 200, kCy = 336, kRadius = 160;
constexpr int kStripLeft = 36, kStripRight = 364;
constexpr double kStripScale = (kStripRight - kStripLeft) / 180.0;
constexpr int kRowTop = 366, kRowStep = 10, kRowHeight = 7;  // white light: orders 1, 2, 3 and the rest
constexpr int kMarkTop = 384, kMarkBottom = 404;             // one wavelength: a mark per order
constexpr int kAxisY = 408;

int StripX(double degrees) { return Px(kCx + degrees * kStripScale); }

double LinesOf(const double* v) { return v[0]; }
double SpacingOf(const double* v) { return SpacingNm(v[0]); }
double NmOf(const double* v) { return v[1]; }
bool White(const double* v) { return v[2] > 0.5; }
int MaxOrderOf(const double* v) { return grating::MaxOrder(SpacingOf(v), NmOf(v)); }

// The labels of the one-wavelength strip: the number of every order, or
// of every 2nd, 5th, 10th... where they would crowd, and the highest order
// where it has room, above the marks.
void LabelOrders(const double* v) {
  const int top = MaxOrderOf(v);
  struct Label {
    int m, left, right;
  };
  const auto label_of = [&](int m) {
    const std::string text = IntField(m, 0);
    const int left = StripX(*OrderAngle(SpacingOf(v), NmOf(v), m)) - SmallWidth(text) / 2;
    return Label{m, left, left + SmallWidth(text)};
  };
  const auto clear_of = [](const Label& a, const std::vector<Label>& placed) {
    return std::none_of(placed.begin(), placed.end(),
                        [&](const Label& b) { return a.left < b.right + 4 && a.right > b.left - 4; });
  };
  std::vector<Label> placed;
  for (int every : {1, 2, 5, 10, 20, 50}) {
    placed.clear();
    bool fits = true;
    for (int m = -(top / every) * every; m <= top && fits; m += every) {
      const Label l = label_of(m);
      fits = clear_of(l, placed);
      placed.push_back(l);
    }
    if (fits) break;
  }
  for (int m : {-top, top}) {
    const Label l = label_of(m);
    if (std::none_of(placed.begin(), placed.end(), [&](const Label& b) { return b.m == m; }) && clear_of(l, placed)) {
      placed.push_back(l);
    }
  }
  setcolor(kInk);
  SmallAt(2, kMarkTop - 11, "m:");
  for (const Label& l : placed) SmallAt(l.left, kMarkTop - 11, IntField(l.m, 0));
}

// White light's orders on the half circle, a ray each quarter degree in the
// colour that leaves there; where two or more orders share an angle the
// rays take their colours in turn, so the shared angles show as stripes of
// both spectra.
void DrawWhiteFan(double spacing_nm) {
  const int top = grating::MaxOrder(spacing_nm, kVioletNm);
  const Vec2 centre{static_cast<double>(kCx), static_cast<double>(kCy)};
  setlinestyle(SOLID_LINE, 0, 1);
  int step = 0;
  for (double a = -89.75; a < 90; a += 0.25, ++step) {
    int colours[64];
    int count = 0;
    const double s = std::sin(std::fabs(a) / kDegPerRad);
    for (int m = 1; m <= top && count < 64; ++m) {
      const double nm = spacing_nm * s / m;
      if (nm >= kVioletNm && nm <= kRedNm) colours[count++] = WavelengthColour(nm);
    }
    if (count == 0) continue;
    setcolor(colours[step % count]);
    Segment(centre, Polar(kCx, kCy, kRadius - 1, a));
  }
}

// One row of the white-light strip: the orders from `low` to `high`, each
// column in the colour that leaves at its angle; where orders share the
// angle, neighbouring columns take their colours in turn.
void StripRow(double spacing_nm, int low, int high, int top) {
  for (int x = kStripLeft; x <= kStripRight; ++x) {
    const double s = std::sin(std::fabs(x - kCx) / kStripScale / kDegPerRad);
    int colours[64];
    int count = 0;
    for (int m = low; m <= high && count < 64; ++m) {
      const double nm = spacing_nm * s / m;
      if (nm >= kVioletNm && nm <= kRedNm) colours[count++] = WavelengthColour(nm);
    }
    if (count == 0) continue;
    setcolor(colours[x % count]);
    line(x, top, x, top + kRowHeight);
  }
}

void DrawScene(const double* v) {
  const double d = SpacingOf(v);
  const double nm = NmOf(v);
  const Vec2 centre{static_cast<double>(kCx), static_cast<double>(kCy)};

  // The half circle with a tick each 10 degrees, longer each 30.
  setcolor(kFaint);
  setlinestyle(SOLID_LINE, 0, 1);
  arc(kCx, kCy, 0, 180, kRadius);
  line(kCx - kRadius, kCy, kCx + kRadius, kCy);
  setcolor(kInk);
  for (int a = -90; a <= 90; a += 10) Segment(Polar(kCx, kCy, kRadius, a), Polar(kCx, kCy, kRadius + (a % 30 ? 4 : 8), a));

  if (White(v)) {
    // Every order fanned out from violet to red; white light goes straight on.
    const int top = grating::MaxOrder(d, kVioletNm);
    DrawWhiteFan(d);
    setcolor(kInk);
    setlinestyle(SOLID_LINE, 0, 2);
    Segment(centre, Polar(kCx, kCy, kRadius, 0));
    setlinestyle(SOLID_LINE, 0, 1);
    // The chosen wavelength's orders as dots on the circle.
    setfillstyle(SOLID_FILL, kInk);
    for (int m = -MaxOrderOf(v); m <= MaxOrderOf(v); ++m) {
      const Vec2 p = Polar(kCx, kCy, kRadius, *OrderAngle(d, nm, m));
      fillellipse(Px(p.x), Px(p.y), 2, 2);
    }
    // The strip: orders 1, 2 and 3 a row each, the rest in a fourth.
    for (int row = 0; row < 4; ++row) {
      StripRow(d, row + 1, row == 3 ? top : row + 1, kRowTop + row * kRowStep);
    }
    setcolor(kInk);
    const char* names[] = {"m=1", "m=2", "m=3", "m>3"};
    for (int row = 0; row < std::min(top, 4); ++row) SmallAt(2, kRowTop + row * kRowStep - 1, names[row]);
    setfillstyle(SOLID_FILL, kInk);
    bar(StripX(0) - 1, kRowTop, StripX(0) + 1, kRowTop + 3 * kRowStep + kRowHeight);
    DrawIncomingLight(kCx, kCy, 24, kInk);
  } else {
    const int colour = WavelengthColour(nm, true);
    const int top = MaxOrderOf(v);
    for (int m = -top; m <= top; ++m) {
      const double a = *OrderAngle(d, nm, m);
      // Orders beyond the third in thin lines, so that many stay apart.
      if (std::abs(m) <= 3) {
        LightRay(centre, Polar(kCx, kCy, kRadius, a), colour);
      } else {
        setcolor(colour);
        Segment(centre, Polar(kCx, kCy, kRadius, a));
      }
      setfillstyle(SOLID_FILL, colour);
      bar(StripX(a) - 1, kMarkTop, StripX(a) + 1, kMarkBottom);
    }
    setlinestyle(SOLID_LINE, 0, 1);
    LabelOrders(v);
    DrawIncomingLight(kCx, kCy, 24, colour);
  }
  DrawGratingEdge(kCx, kCy, 40);
  setcolor(kInk);
  SmallAt(kCx - 112, kCy + 8, "grating");

  // The strip's scale: a tick each 10 degrees, a number each 30, both sides
  // counted from straight on.
  setcolor(kInk);
  line(kStripLeft, kAxisY, kStripRight, kAxisY);
  for (int a = -90; a <= 90; a += 10) {
    line(StripX(a), kAxisY, StripX(a), kAxisY + (a % 30 ? 3 : 6));
    if (a % 30 == 0) SmallCentred(StripX(a), kAxisY + 10, IntField(std::abs(a), 0));
  }
}

// "theta_m = 20.7 deg", or "none" when that order does not leave the grating.
std::string ThetaReadout(const double* v, int m) {
  const std::string head = "\xE9|" + IntField(m, 0) + " = ";
  const std::optional<double> a = OrderAngle(SpacingOf(v), NmOf(v), m);
  return a ? head + Fixed(*a, 1) + "\xF8" : head + "none";
}
std::string Theta1(const double* v) { return ThetaReadout(v, 1); }
std::string Theta2(const double* v) { return ThetaReadout(v, 2); }
std::string Theta3(const double* v) { return ThetaReadout(v, 3); }
double SpacingUm(const double* v) { return SpacingOf(v) / 1000; }
double MaxOrderValue(const double* v) { return MaxOrderOf(v); }
std::string LightReadout(const double* v) { return White(v) ? "light = white" : "light = one colour"; }
std::string SpreadReadout(const double* v) {
  if (!White(v)) return "";
  return "spread|1 = " + Fixed(grating::FirstOrderSpread(SpacingOf(v)), 1) + "\xF8";
}
std::string OverlapReadout(const double* v) {
  if (!White(v)) return "";
  const double d = SpacingOf(v);
  if (grating::FirstOverlappingOrder(d) == 0) return "no orders overlap";
  const int top = grating::MaxOrder(d, kVioletNm);
  // The highest order grazing at 90 degrees shares no angle with the one before.
  const int last = grating::OrdersOverlap(d, top - 1) ? top : top - 1;
  return last == 3 ? "orders 2 and 3 overlap" : "orders 2 to " + IntField(last, 0) + " overlap";
}

const Readout kReadouts[] = {
    {"grating", "lines/mm", 0, LinesOf},
    {"d", "\xE6m", 3, SpacingUm},
    {"\\l", "nm", 0, NmOf},
    {.name = "", .unit = "", .decimals = 0, .sentence = Theta1},
    {.name = "", .unit = "", .decimals = 0, .sentence = Theta2},
    {.name = "", .unit = "", .decimals = 0, .sentence = Theta3},
    {"m|m|a|x", "", 0, MaxOrderValue},
    {.name = "", .unit = "", .decimals = 0, .sentence = LightReadout},
    {.name = "", .unit = "", .decimals = 0, .sentence = SpreadReadout},
    {.name = "", .unit = "", .decimals = 0, .sentence = OverlapReadout},
};

std::string Describe(const double* v) {
  const double d = SpacingOf(v);
  std::string s = "A grating of " + IntField(Round(v[0]), 0) + " lines per mm lit from below by ";
  if (White(v)) {
    const Band first = *grating::WhiteBand(d, 1);
    s += "white light: each order fans out from violet to red, the first from " + Fixed(first.from, 1) + " to " +
         Fixed(first.to, 1) + " degrees to each side; ";
    const std::string overlap = OverlapReadout(v);
    return s + overlap + "; " + IntField(Round(v[1]), 0) + " nm is marked with dots.";
  }
  const int top = MaxOrderOf(v);
  s += IntField(Round(v[1]), 0) + " nm light: " + IntField(2 * top + 1, 0) + " rays leave it, straight on and at ";
  for (int m = 1; m <= std::min(top, 3); ++m) {
    if (m > 1) s += m == top ? " and " : ", ";
    s += Fixed(*OrderAngle(d, v[1], m), 1);
  }
  if (top > 3) s += " and so on to " + Fixed(*OrderAngle(d, v[1], top), 1);
  return s + " degrees to each side.";
}

const Control kControls[] = {
    {.name = "lines per mm",
     .up_keys = "+=H",  // Up, as a scan-code letter, adds lines too
     .down_keys = "-_P",
     .up_label = "+ More",
     .down_label = "- Fewer",
     .min = 100,
     .max = 1200,
     .start = 600,
     .up = {.factor = 1.1, .whole = true},
     .down = {.factor = 1 / 1.1, .whole = true}},
    {.name = "wavelength",
     .up_keys = ">.M",  // Right, as a scan-code letter, goes toward the red
     .down_keys = "<,K",
     .up_label = "> Redder",
     .down_label = "< Bluer",
     .min = 400,
     .max = 700,
     .start = 590,
     .up = {.offset = 10, .whole = true},
     .down = {.offset = -10, .whole = true}},
    {.name = "white light",
     .up_keys = "W",
     .down_keys = "",
     .up_label = "W White",
     .down_label = nullptr,
     .min = 0,
     .max = 1,
     .start = 0,
     .up = {.offset = 1},
     .down = {},
     .wrap = true},
};

const Experiment kExperiment = {
    .id = "wave/diffraction/grating",
    .title = "Grating  Experiment",
    .text = kExperimentText,
    .text_count = 2,
    .controls = kControls,
    .control_count = 3,
    .readouts = kReadouts,
    .readout_count = 10,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {kSceneTop, 0, kSceneBottom, kSceneRight},
    .readout_x = 396,
    .readout_y = 88,
    .readout_width = 243,
    .readout_step = 26,
    .quit_label = "Q Quit",
};

// ---- the quiz ----

const QuizSpec kQuiz = {
    "A grating has 500 lines per mm, and 600 nm light falls",
    "on it straight on.  At what angle is the first order?",
    {"17.5\xF8", "36.9\xF8", "16.7\xF8", "72.5\xF8", "none: sin \xE9 would be 1.2"},
    1,
    "d = 1/500 mm = 2.0 \xE6m, so sin \xE9|1 = 0.6/2.0 = 0.30: 17.5\xF8",
};

void QuizQuestionPage() { QuizPage(kQuiz); }

const Page kPages[] = {
    {OrdersPage},
    {OverlapPage},
    {ResolvingPage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void GratingTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "wave/diffraction/grating",
                                                         .run = GratingTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
