// Figures: styled and thick lines, rectangles, bars, circles, arcs and
// ellipses (outlined and filled) and flood fill, all clipped to the screen.
//
// Line figures (line, lineto, linerel, rectangle, circle, arc, ellipse and the
// outline of fillellipse) are combined with the screen in the current write
// mode. In XOR mode every pixel of one figure is combined exactly once, however
// many strokes of that figure cover it, so drawing the figure again restores
// the screen. Each call is one figure: the joint pixel of two lineto calls is
// combined by both, and each call drawn twice restores on its own.
// Bars, flood fills and the inside of fillellipse always paint (copy).
#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "platform/raster.h"
#include "platform/screen_text.h"

namespace {

constexpr int kW = kScreenWidth;
constexpr int kH = kScreenHeight;

// One stamp a pixel: a pixel belongs to the current figure (or flood fill)
// when its stamp equals the current generation. A new generation forgets
// every earlier figure without clearing the array.
uint32_t g_stamp[kW * kH];
uint32_t g_generation = 0;

uint32_t NextGeneration() {
  if (++g_generation == 0) {
    std::fill(std::begin(g_stamp), std::end(g_stamp), 0u);
    g_generation = 1;
  }
  return g_generation;
}

int ClampInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

// How a figure's pixels are combined: set, XOR, or XOR once per pixel for
// figures whose strokes can cover a pixel more than once.
enum class Mode { kCopy, kXor, kXorOnce };

// Combines the pixels of one line figure with the screen.
struct Pen {
  uint8_t* pixels;
  uint8_t color;
  Mode mode;
  uint32_t gen;

};

// Combines pixel i of the screen with the colour.
template <Mode M>
inline void CombineAt(uint8_t* pixels, size_t i, uint8_t color, uint32_t gen) {
  if constexpr (M == Mode::kXorOnce) {
    if (g_stamp[i] == gen) return;  // already combined by this figure
    g_stamp[i] = gen;
  }
  if constexpr (M == Mode::kCopy) {
    pixels[i] = color;
  } else {
    pixels[i] ^= color;
  }
}

// A pen for one figure. A single straight stroke never covers a pixel twice
// (one pixel across per step, one step per major coordinate), so it needs no
// record of the pixels combined.
Pen BeginFigure(bool single_stroke = false) {
  const GraphicsState& g = Gfx();
  Pen pen;
  pen.pixels = ScreenPixelsMutable();
  pen.color = static_cast<uint8_t>(g.color & 15);
  pen.mode = g.write_mode != XOR_PUT ? Mode::kCopy : single_stroke ? Mode::kXor : Mode::kXorOnce;
  pen.gen = pen.mode == Mode::kXorOnce ? NextGeneration() : 0;
  return pen;
}

// Offsets across a stroke of the given thickness, in rising order: 1 one
// pixel, 2 the pixel and its neighbour on the `outward` side (+1 or -1), 3 the
// pixel and both neighbours.
int StrokeOffsets(int thickness, int outward, int out[3]) {
  if (thickness == 2) {
    out[0] = outward < 0 ? -1 : 0;
    out[1] = out[0] + 1;
    return 2;
  }
  if (thickness == 3) {
    out[0] = -1;
    out[1] = 0;
    out[2] = 1;
    return 3;
  }
  out[0] = 0;
  return 1;
}

// A line prepared for stepping along its longer ("major") axis from step k0
// to k1, all of which lie on the screen.
struct LineSteps {
  int64_t a1, b1;     // first point (major, minor)
  int64_t d, dm, sm;  // major length, minor length, minor direction
  int64_t k0, k1;     // visible steps
  int64_t q, r;       // minor offset at k0 and its remainder
  bool x_major, swapped;
  unsigned pattern;
  int n;      // pixels across
  int first;  // offset across of the first of them; the others follow
};

// Combines `count` pixels from index i on, `stride` apart.
template <Mode M>
inline void CombineRun(uint8_t* pixels, size_t i, int64_t count, int64_t stride, uint8_t color, uint32_t gen) {
  if constexpr (M == Mode::kCopy) {
    if (stride == 1) {
      std::memset(pixels + i, color, static_cast<size_t>(count));
      return;
    }
  }
  for (int64_t k = 0; k < count; ++k) CombineAt<M>(pixels, i + static_cast<size_t>(k * stride), color, gen);
}

// Steps a line N pixels across. Everything is kept in locals: stores through
// the byte pointer could otherwise alias the pen and the steps and force
// reloads at every pixel. While all N pixels across lie on the screen the
// steps run without clip tests (checked again only when the minor coordinate
// moves); a solid straight stroke along an axis is written a run at a time.
template <Mode M, int N, bool kSolid>
void StepLine(const Pen& pen, const LineSteps& steps) {
  uint8_t* const pixels = pen.pixels;
  const uint8_t color = pen.color;
  const uint32_t gen = pen.gen;
  const LineSteps s = steps;
  const int64_t minor_limit = s.x_major ? kH : kW;
  const int64_t major_stride = s.x_major ? 1 : kW, minor_stride = s.x_major ? kW : 1;
  const int64_t minor_step = s.sm * minor_stride;
  const int64_t two_d = 2 * s.d, two_dm = 2 * s.dm;
  const int64_t first = s.first;
  const unsigned pattern = s.pattern;
  int64_t minor = s.b1 + s.sm * s.q, r = s.r;
  // All N pixels across the line at `m` lie on the screen.
  auto inside = [&](int64_t m) { return m + first >= 0 && m + first + N <= minor_limit; };
  // Index of the pixel (a1 + k, minor + first); it is used only while the
  // pixels it names lie on the screen.
  int64_t at = (s.a1 + s.k0) * major_stride + (minor + first) * minor_stride;
  int64_t k = s.k0;
  if constexpr (kSolid) {
    if (s.dm == 0 && inside(minor)) {
      for (int j = 0; j < N; ++j) {
        CombineRun<M>(pixels, static_cast<size_t>(at + j * minor_stride), s.k1 - s.k0 + 1, major_stride, color, gen);
      }
      return;
    }
  }
  while (k <= s.k1) {
    if (inside(minor)) {
      // On the screen across until the minor coordinate leaves [lo, hi], at
      // the first step whose quotient floor((2 k dm + d) / 2d) passes `room`
      // (the minor coordinate only ever moves one way).
      int64_t stop = s.k1;
      if (s.dm > 0) {
        const int64_t lo = -first, hi = minor_limit - N - first;
        const int64_t room = s.sm > 0 ? hi - s.b1 : s.b1 - lo;
        const __int128 num = static_cast<__int128>(2) * s.d * (room + 1) - s.d;
        const __int128 exit = (num + 2 * s.dm - 1) / (2 * s.dm);
        if (exit - 1 < stop) stop = static_cast<int64_t>(exit - 1);
      }
      // No clip tests, and no branches on the steps.
      for (; k <= stop; ++k) {
        if (kSolid || (pattern & (0x8000u >> ((s.swapped ? s.d - k : k) & 15)))) {
          for (int j = 0; j < N; ++j) CombineAt<M>(pixels, static_cast<size_t>(at + j * minor_stride), color, gen);
        }
        // r + two_dm - two_d >= 0 moves the minor coordinate; written so
        // that the compiler picks rather than branches or multiplies.
        const int64_t next = r + two_dm, past = next - two_d;
        const bool over = past >= 0;
        r = over ? past : next;
        at += over ? major_stride + minor_step : major_stride;
        minor += over ? s.sm : 0;
      }
      if (k > s.k1) break;
    }
    if (s.sm > 0 ? minor > minor_limit : minor < -1) break;  // gone off the screen for good
    const int64_t step = s.swapped ? s.d - k : k;  // distance from the first point given
    if (kSolid || (pattern & (0x8000u >> (step & 15)))) {
      for (int j = 0; j < N; ++j) {
        const int64_t m = minor + first + j;
        if (m >= 0 && m < minor_limit) {
          CombineAt<M>(pixels, static_cast<size_t>(at + j * minor_stride), color, gen);
        }
      }
    }
    at += major_stride;
    r += two_dm;
    if (r >= two_d) {
      r -= two_d;
      minor += s.sm;
      at += minor_step;
    }
    ++k;
  }
}

template <Mode M, int N>
void StepLineStyled(const Pen& pen, const LineSteps& s) {
  if (s.pattern == 0xFFFF) {
    StepLine<M, N, true>(pen, s);
  } else {
    StepLine<M, N, false>(pen, s);
  }
}

template <Mode M>
void StepLineAcross(const Pen& pen, const LineSteps& s) {
  switch (s.n) {
    case 2: StepLineStyled<M, 2>(pen, s); break;
    case 3: StepLineStyled<M, 3>(pen, s); break;
    default: StepLineStyled<M, 1>(pen, s); break;
  }
}

// One straight stroke in the current line style and thickness. The pixels
// are those of a Bresenham line stepped along the longer axis, the thickness
// spread across it; the style pattern starts with its top bit at (x1, y1).
// Only the stretch of the longer axis that lies on the screen is stepped, so
// far-away end points cost nothing.
void StrokeLine(Pen& pen, int x1, int y1, int x2, int y2) {
  const GraphicsState& g = Gfx();
  const unsigned pattern = g.line_pattern & 0xFFFF;
  const int64_t dx = int64_t{x2} - x1, dy = int64_t{y2} - y1;
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  // A two-pixel stroke takes its second pixel on the right-hand side of the
  // direction of travel (screen y points down), so the outline of a shape
  // drawn clockwise, like a button frame, grows inward and stays inside the
  // box that clearing the shape clears.
  const int right_hand = x_major ? (dx >= 0 ? 1 : -1) : (dy >= 0 ? -1 : 1);
  int offsets[3];
  const int n = StrokeOffsets(g.thickness, right_hand, offsets);

  // Major and minor coordinates, ordered so that the major one increases; the
  // same pixels whichever end is given first.
  int64_t a1 = x_major ? x1 : y1, b1 = x_major ? y1 : x1;
  int64_t a2 = x_major ? x2 : y2, b2 = x_major ? y2 : x2;
  const bool swapped = a1 > a2;
  if (swapped) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  const int64_t d = a2 - a1;
  const int64_t dm = std::llabs(b2 - b1);
  const int64_t sm = b2 < b1 ? -1 : 1;

  const int64_t major_limit = x_major ? kW : kH;
  LineSteps steps;
  steps.k0 = std::max<int64_t>(0, -a1);
  steps.k1 = std::min<int64_t>(d, major_limit - 1 - a1);
  if (steps.k0 > steps.k1) return;
  steps.a1 = a1;
  steps.b1 = b1;
  steps.d = d;
  steps.dm = dm;
  steps.sm = sm;
  steps.x_major = x_major;
  steps.swapped = swapped;
  steps.pattern = pattern;
  steps.n = n;
  steps.first = offsets[0];
  // minor(k) = b1 + sm * floor((2 k dm + d) / (2 d)), kept as quotient q and
  // remainder r from the first visible k on.
  steps.q = steps.r = 0;
  if (d > 0) {
    __int128 num = static_cast<__int128>(2) * steps.k0 * dm + d;
    steps.q = static_cast<int64_t>(num / (2 * d));
    steps.r = static_cast<int64_t>(num % (2 * d));
  }
  switch (pen.mode) {
    case Mode::kCopy: StepLineAcross<Mode::kCopy>(pen, steps); break;
    case Mode::kXor: StepLineAcross<Mode::kXor>(pen, steps); break;
    case Mode::kXorOnce: StepLineAcross<Mode::kXorOnce>(pen, steps); break;
  }
}

// ---- ellipses ----

struct Offset {
  int64_t dx, dy;  // from the centre; dy points down
  double ux, uy;   // the curve point it was picked for, as a direction on the unit circle (y up)
};

std::vector<Offset> g_curve;  // the outline being drawn, reused between figures
int64_t g_row_nearest[kScreenHeight];  // fillellipse: nearest outline pixel to the centre, by row
// Radii up to which curves are stepped in whole numbers (see RoundedRows).
constexpr int64_t kExactRadius = 2048;
int64_t g_row_inner[kExactRadius + 1];  // fillellipse: half-width of the inside, by distance from the centre row

// Nearest whole number of a non-negative value, halves up.
int64_t RoundHalfUp(double v) { return static_cast<int64_t>(v + 0.5); }

// Half-height of the ellipse at horizontal offset dx (0 <= dx <= a).
double HalfHeight(double a, double b, double dx) {
  if (a == 0) return b;
  return b / a * std::sqrt(std::max(0.0, (a - dx) * (a + dx)));
}

// Half-width of the ellipse at vertical offset dy (0 <= dy <= b).
double HalfWidth(double a, double b, double dy) {
  if (b == 0) return a;
  return a / b * std::sqrt(std::max(0.0, (b - dy) * (b + dy)));
}

// The offsets d in [0, r] for which c + s * d lies in [lo, hi].
bool OffsetRange(int64_t c, int s, int64_t lo, int64_t hi, int64_t r, int64_t& d0, int64_t& d1) {
  if (s > 0) {
    d0 = lo - c;
    d1 = hi - c;
  } else {
    d0 = c - hi;
    d1 = c - lo;
  }
  d0 = std::max<int64_t>(d0, 0);
  d1 = std::min(d1, r);
  return d0 <= d1;
}

int64_t Mod360(int64_t deg) { return ((deg % 360) + 360) % 360; }

// Cosine and sine of whole degrees, exact on the axes.
double DegCos(int64_t deg) {
  switch (Mod360(deg)) {
    case 0: return 1;
    case 90: return 0;
    case 180: return -1;
    case 270: return 0;
    default: return std::cos(static_cast<double>(Mod360(deg)) * std::numbers::pi / 180.0);
  }
}

double DegSin(int64_t deg) { return DegCos(deg - 90); }

// The angular range of an arc: from `start` anticlockwise over `span` degrees.
struct ArcRange {
  int span;       // 0 to 360; 360 is the whole ellipse
  int start;      // 0 to 359
  double sx, sy;  // direction of the start (y up)
  double ex, ey;  // direction of the end (y up)

  // True when the direction (x, y), y up, lies within the range.
  bool Contains(double x, double y) const {
    if (span >= 360) return true;
    if (span == 0) return false;
    const double cs = sx * y - sy * x;  // > 0: anticlockwise from the start
    const double ce = x * ey - y * ex;  // > 0: clockwise from the end
    if (span <= 180) return cs >= 0 && ce >= 0;
    return cs >= 0 || ce >= 0;
  }
};

// What an arc keeps of each quadrant of its ellipse (0 upper right, 1 upper
// left, 2 lower left, 3 lower right), by the directions its pixels were
// picked for: none, all, or those that Contains accepts.
enum class Keep : uint8_t { kNone, kAll, kTest };

struct CurvePlan {
  Keep quadrant[4] = {Keep::kAll, Keep::kAll, Keep::kAll, Keep::kAll};
  const ArcRange* range = nullptr;  // for kTest
  bool styled = false;              // every pixel needs its direction (ux, uy) for the line style

  // Pixels of quadrants q1 and q2 need their directions.
  bool Directions(int q1, int q2) const {
    return styled || quadrant[q1] == Keep::kTest || quadrant[q2] == Keep::kTest;
  }
};

// Contains can change its answer only where a direction is parallel to the
// start or the end (it compares signs of cross products with them). A
// quadrant that none of those whole-degree directions touches gets one
// answer throughout, so it is kept or left whole; the others are tested
// pixel by pixel.
CurvePlan PlanArc(const ArcRange& range, bool styled) {
  CurvePlan plan;
  plan.range = &range;
  plan.styled = styled;
  if (range.span >= 360) return plan;
  const int64_t critical[4] = {range.start, Mod360(range.start + 180), Mod360(range.start + range.span),
                               Mod360(range.start + range.span + 180)};
  constexpr double kHalf = std::numbers::sqrt2 / 2;
  const double mid_x[4] = {kHalf, -kHalf, -kHalf, kHalf}, mid_y[4] = {kHalf, kHalf, -kHalf, -kHalf};
  for (int q = 0; q < 4; ++q) {
    bool touched = false;
    for (int64_t c : critical) {
      touched |= (c >= 90 * q && c <= 90 * q + 90) || (q == 3 && c == 0);
    }
    plan.quadrant[q] = touched ? Keep::kTest : range.Contains(mid_x[q], mid_y[q]) ? Keep::kAll : Keep::kNone;
  }
  return plan;
}

// Hands a pixel of quadrant q to `sink` if the plan keeps it.
template <typename Sink>
inline void Emit(const CurvePlan& plan, int q, int64_t dx, int64_t dy, double ux, double uy, Sink& sink) {
  const Keep keep = plan.quadrant[q];
  if (keep == Keep::kNone || (keep == Keep::kTest && !plan.range->Contains(ux, uy))) return;
  sink(dx, dy, ux, uy, q);
}

// The nearest whole row of the curve at each column, RoundHalfUp(HalfHeight),
// stepped in whole numbers. For radii up to kExactRadius the floating-point
// value lies further from every half than its rounding error unless it is a
// half exactly, and only then is it worked out in floating point, so the
// rows are the same. The picks fall as the column moves out: d = dy - 1/2 is
// below the curve while (2 dy - 1)^2 a^2 <= 4 b^2 (a^2 - dx^2).
struct RoundedRows {
  int64_t a, b, dy;
  double fa, fb;
  bool exact;  // whole-number stepping holds for these radii

  // The row pick at column dx; columns must come in rising order.
  int64_t At(int64_t dx) {
    if (!exact) return RoundHalfUp(HalfHeight(fa, fb, static_cast<double>(dx)));
    const int64_t room = 4 * b * b * (a * a - dx * dx);
    while (dy > 0 && (2 * dy - 1) * (2 * dy - 1) * a * a > room) --dy;
    if (dy > 0 && (2 * dy - 1) * (2 * dy - 1) * a * a == room) {
      dy = RoundHalfUp(HalfHeight(fa, fb, static_cast<double>(dx)));  // exactly a half
    }
    return dy;
  }
};

// The last column inside the outline of the ellipse with radii a and b on a
// row v from its centre, as far as the column picks go: the largest w with
// w <= HalfWidth(v + 1/2), that is 4 w^2 b^2 <= a^2 (4 b^2 - (2 v + 1)^2);
// -1 past the last row. Stepped in whole numbers like RoundedRows, rows in
// rising order, with floating point only where the bound is met exactly.
struct InsideColumns {
  int64_t a, b, w;
  double fa, fb;

  int64_t At(int64_t v) {
    if (2 * v + 1 > 2 * b) return -1;
    const int64_t room = a * a * (4 * b * b - (2 * v + 1) * (2 * v + 1));
    while (w > 0 && 4 * w * w * b * b > room) --w;
    if (4 * w * w * b * b == room) return static_cast<int64_t>(HalfWidth(fa, fb, static_cast<double>(v) + 0.5));
    return w;
  }
};

InsideColumns StartInsideColumns(int64_t a, int64_t b) {
  return InsideColumns{a, b, a + 1, static_cast<double>(a), static_cast<double>(b)};
}

// Row picks of the ellipse with radii a (across the columns) and b, from
// one above the largest there can be; At steps them down.
RoundedRows StartRows(int64_t a, int64_t b) {
  const bool exact = a > 0 && b > 0 && a <= kExactRadius && b <= kExactRadius;
  return RoundedRows{a, b, b + 1, static_cast<double>(a), static_cast<double>(b), exact};
}

// The thin outline of the ellipse with radii a and b: for every column the
// nearest row of the curve and for every row the nearest column. The union is
// an 8-connected curve, thin where it runs along either axis. Pixels on an
// axis are listed for both halves (their curve points differ). Only columns
// and rows on the screen (with a one-pixel margin for thick strokes) are
// visited, so huge radii cost no more than small ones; halves that the plan
// keeps nothing of are not visited, and directions are worked out only when
// the plan needs them.
// Each pixel goes to sink(dx, dy, ux, uy, quadrant) as it is found.
template <typename Sink>
void TraceEllipseTo(int64_t cx, int64_t cy, int64_t a, int64_t b, const CurvePlan& plan, Sink&& sink) {
  const double fa = static_cast<double>(a), fb = static_cast<double>(b);
  auto visits = [&](int q1, int q2) { return plan.quadrant[q1] != Keep::kNone || plan.quadrant[q2] != Keep::kNone; };
  for (int s : {1, -1}) {
    // The right half's quadrants are 3 (below) and 0 (above), the left's 2 and 1.
    const int below = s > 0 ? 3 : 2, above = s > 0 ? 0 : 1;
    int64_t d0, d1;
    if (!visits(below, above) || !OffsetRange(cx, s, -1, kW, a, d0, d1)) continue;
    const bool dirs = plan.Directions(below, above);
    RoundedRows rows = StartRows(a, b);
    for (int64_t dx = d0; dx <= d1; ++dx) {
      const int64_t dy = rows.At(dx);
      double ux = 0, uy = 0;
      if (dirs) {
        const double h = HalfHeight(fa, fb, static_cast<double>(dx));
        ux = a == 0 ? 0 : s * static_cast<double>(dx) / fa;
        uy = b == 0 ? std::sqrt(std::max(0.0, 1 - ux * ux)) : h / fb;
      }
      if (cy + dy >= -1 && cy + dy <= kH) Emit(plan, below, s * dx, dy, ux, -uy, sink);
      if (cy - dy >= -1 && cy - dy <= kH) Emit(plan, above, s * dx, -dy, ux, uy, sink);
    }
  }
  for (int s : {1, -1}) {
    // The lower half's quadrants are 3 (right) and 2 (left), the upper's 0 and 1.
    const int right = s > 0 ? 3 : 0, left = s > 0 ? 2 : 1;
    int64_t d0, d1;
    if (!visits(right, left) || !OffsetRange(cy, s, -1, kH, b, d0, d1)) continue;
    const bool dirs = plan.Directions(right, left);
    RoundedRows columns = StartRows(b, a);  // the same with the axes swapped
    for (int64_t dy = d0; dy <= d1; ++dy) {
      const int64_t dx = columns.At(dy);
      double ux = 0, uy = 0;
      if (dirs) {
        const double w = HalfWidth(fa, fb, static_cast<double>(dy));
        uy = b == 0 ? 0 : -s * static_cast<double>(dy) / fb;
        ux = a == 0 ? std::sqrt(std::max(0.0, 1 - uy * uy)) : w / fa;
      }
      if (cx + dx >= -1 && cx + dx <= kW) Emit(plan, right, dx, s * dy, ux, uy, sink);
      if (cx - dx >= -1 && cx - dx <= kW) Emit(plan, left, -dx, s * dy, -ux, uy, sink);
    }
  }
}

// The outline as a list.
void TraceEllipse(int64_t cx, int64_t cy, int64_t a, int64_t b, std::vector<Offset>& out,
                  const CurvePlan& plan = CurvePlan{}) {
  out.clear();
  TraceEllipseTo(cx, cy, a, b, plan,
                 [&](int64_t dx, int64_t dy, double ux, double uy, int) { out.push_back({dx, dy, ux, uy}); });
}

// Strokes the pixels of an outline in one write mode: each pixel is widened
// across the curve, sideways where the curve runs steeply and up and down
// where it runs flat. A figure wholly on the screen is written without clip
// tests.
template <Mode M>
struct CurveStroker {
  uint8_t* pixels;
  uint8_t color;
  uint32_t gen;
  int64_t cx, cy;
  double a2, b2;
  int thickness;
  bool on_screen;

  CurveStroker(const Pen& pen, int64_t x, int64_t y, int64_t a, int64_t b, int thick)
      : pixels(pen.pixels), color(pen.color), gen(pen.gen), cx(x), cy(y),
        a2(static_cast<double>(a) * static_cast<double>(a)), b2(static_cast<double>(b) * static_cast<double>(b)),
        thickness(thick), on_screen(x - a - 1 >= 0 && x + a + 1 < kW && y - b - 1 >= 0 && y + b + 1 < kH) {}

  void operator()(int64_t dx, int64_t dy) const {
    const bool sideways = std::fabs(static_cast<double>(dx)) * b2 > std::fabs(static_cast<double>(dy)) * a2;
    const int64_t along = sideways ? dx : dy;
    int offsets[3];
    const int n = StrokeOffsets(thickness, along < 0 ? -1 : 1, offsets);
    const int64_t x = cx + dx, y = cy + dy;
    if (on_screen) {
      const int64_t at = y * kW + x, stride = sideways ? 1 : kW;
      for (int i = 0; i < n; ++i) CombineAt<M>(pixels, static_cast<size_t>(at + offsets[i] * stride), color, gen);
      return;
    }
    for (int i = 0; i < n; ++i) {
      const int64_t px = sideways ? x + offsets[i] : x, py = sideways ? y : y + offsets[i];
      if (px < 0 || py < 0 || px >= kW || py >= kH) continue;
      CombineAt<M>(pixels, static_cast<size_t>(py * kW + px), color, gen);
    }
  }
};

// Calls body(stroker) with a CurveStroker for the pen's write mode.
template <typename Body>
void WithStroker(const Pen& pen, int64_t cx, int64_t cy, int64_t a, int64_t b, int thickness, Body&& body) {
  switch (pen.mode) {
    case Mode::kCopy: body(CurveStroker<Mode::kCopy>(pen, cx, cy, a, b, thickness)); break;
    case Mode::kXor: body(CurveStroker<Mode::kXor>(pen, cx, cy, a, b, thickness)); break;
    case Mode::kXorOnce: body(CurveStroker<Mode::kXorOnce>(pen, cx, cy, a, b, thickness)); break;
  }
}

// ---- outlines kept for reuse ----

// An ellipse wholly on the screen traces the same pixels, relative to its
// centre, wherever it lies: its outline and the stroke of each of its pixels
// depend only on the radii and the thickness. So each such outline is traced
// once and kept, with the directions its pixels were picked for (for arcs)
// and the screen offsets of their strokes.
struct KeptPoint {
  double ux, uy;
  int32_t at[3];  // screen index offsets from the centre of the stroked pixels
  int16_t dx, dy;  // the outline pixel, from the centre
  uint8_t n;       // how many stroked pixels
  uint8_t quadrant;
};

// Enough for every figure of many screens; past it the store starts afresh
// (about 10 MB at most).
constexpr size_t kMaxKeptPoints = 250'000;
std::unordered_map<uint64_t, std::vector<KeptPoint>> g_kept_outlines;
size_t g_kept_points = 0;

// True when the stroked ellipse lies wholly on the screen (its kept outline applies).
bool OnScreenFigure(int64_t cx, int64_t cy, int64_t a, int64_t b) {
  return cx - a - 1 >= 0 && cx + a + 1 < kW && cy - b - 1 >= 0 && cy + b + 1 < kH;
}

const std::vector<KeptPoint>& KeptOutline(int64_t a, int64_t b, int thickness) {
  const uint64_t key = (static_cast<uint64_t>(a) << 32) | (static_cast<uint64_t>(b) << 4) | static_cast<uint64_t>(thickness);
  auto found = g_kept_outlines.find(key);
  if (found != g_kept_outlines.end()) return found->second;
  if (g_kept_points >= kMaxKeptPoints) {
    g_kept_outlines.clear();
    g_kept_points = 0;
  }
  std::vector<KeptPoint>& points = g_kept_outlines[key];
  CurvePlan every;
  every.styled = true;  // every pixel with its direction
  const double a2 = static_cast<double>(a) * static_cast<double>(a);
  const double b2 = static_cast<double>(b) * static_cast<double>(b);
  // Traced round the middle of the screen, where nothing of it is cut off.
  TraceEllipseTo(kW / 2, kH / 2, a, b, every, [&](int64_t dx, int64_t dy, double ux, double uy, int q) {
    const bool sideways = std::fabs(static_cast<double>(dx)) * b2 > std::fabs(static_cast<double>(dy)) * a2;
    int offsets[3];
    const int n = StrokeOffsets(thickness, (sideways ? dx : dy) < 0 ? -1 : 1, offsets);
    KeptPoint p{ux, uy, {0, 0, 0}, static_cast<int16_t>(dx), static_cast<int16_t>(dy), static_cast<uint8_t>(n),
                static_cast<uint8_t>(q)};
    const int64_t stride = sideways ? 1 : kW;
    for (int i = 0; i < n; ++i) p.at[i] = static_cast<int32_t>(dy * kW + dx + offsets[i] * stride);
    points.push_back(p);
  });
  g_kept_points += points.size();
  return points;
}

// Strokes the kept outline of an on-screen ellipse, N pixels across (every
// pixel of one thickness has the same count): the pixels the plan keeps.
template <Mode M, int N>
void StrokeKept(const Pen& pen, int64_t cx, int64_t cy, const std::vector<KeptPoint>& points, const CurvePlan& plan) {
  const uint8_t color = pen.color;
  const uint32_t gen = pen.gen;
  const size_t base = static_cast<size_t>(cy * kW + cx);
  const bool all = plan.quadrant[0] == Keep::kAll && plan.quadrant[1] == Keep::kAll &&
                   plan.quadrant[2] == Keep::kAll && plan.quadrant[3] == Keep::kAll;
  for (const KeptPoint& p : points) {
    if (!all) {
      const Keep keep = plan.quadrant[p.quadrant];
      if (keep == Keep::kNone || (keep == Keep::kTest && !plan.range->Contains(p.ux, p.uy))) continue;
    }
    for (int i = 0; i < N; ++i) CombineAt<M>(pen.pixels, base + static_cast<size_t>(static_cast<int64_t>(p.at[i])), color, gen);
  }
}

template <Mode M>
void StrokeKeptAcross(const Pen& pen, int64_t cx, int64_t cy, const std::vector<KeptPoint>& points,
                      const CurvePlan& plan, int thickness) {
  switch (thickness) {
    case 2: StrokeKept<M, 2>(pen, cx, cy, points, plan); break;
    case 3: StrokeKept<M, 3>(pen, cx, cy, points, plan); break;
    default: StrokeKept<M, 1>(pen, cx, cy, points, plan); break;
  }
}

// Strokes a traced outline.
void StrokeCurve(Pen& pen, int64_t cx, int64_t cy, int64_t a, int64_t b,
                 const std::vector<Offset>& curve, int thickness) {
  WithStroker(pen, cx, cy, a, b, thickness, [&](const auto& stroke) {
    for (const Offset& p : curve) stroke(p.dx, p.dy);
  });
}

// Keeps the pixels of a dotted or dashed curve that its style pattern sets.
// The pattern runs along the curve from the arc's start, one bit a pixel of
// arc length (measured on the mean radius), so a dotted arc looks like a
// dotted line bent round.
void ApplyCurveStyle(const ArcRange& range, int64_t a, int64_t b, std::vector<Offset>& curve) {
  const unsigned pattern = Gfx().line_pattern & 0xFFFF;
  if (pattern == 0xFFFF) return;
  const double start = std::atan2(range.sy, range.sx);
  const double radius = (static_cast<double>(a) + static_cast<double>(b)) / 2;
  std::erase_if(curve, [&](const Offset& p) {
    double turn = std::atan2(p.uy, p.ux) - start;
    if (turn < 0) turn += 2 * std::numbers::pi;
    const auto step = static_cast<int64_t>(turn * radius);
    return ((pattern >> (15 - step % 16)) & 1) == 0;
  });
}

// An elliptical arc from `start` anticlockwise to `end` (degrees; screen y
// points down, so 90 is straight up). A start above the end wraps through 0,
// so 335 to 0 is the short arc up to 360; a difference of 360 or more is the
// whole ellipse. Curves take the line style and the thickness. Negative
// radii draw nothing.
void DrawArc(int x, int y, int start, int end, int xradius, int yradius) {
  if (xradius < 0 || yradius < 0) return;
  const int64_t cx = x, cy = y, a = xradius, b = yradius;
  const int64_t diff = int64_t{end} - start;
  ArcRange range;
  range.span = diff >= 360 ? 360 : static_cast<int>(Mod360(diff));
  const int64_t s = Mod360(start), e = s + range.span;
  range.start = static_cast<int>(s);
  range.sx = DegCos(s);
  range.sy = DegSin(s);
  range.ex = DegCos(e);
  range.ey = DegSin(e);
  const Offset first = {std::llround(static_cast<double>(a) * range.sx),
                        -std::llround(static_cast<double>(b) * range.sy), range.sx, range.sy};
  const Offset last = {std::llround(static_cast<double>(a) * range.ex),
                       -std::llround(static_cast<double>(b) * range.ey), range.ex, range.ey};
  Gfx().arc = {ClampInt(cx), ClampInt(cy), ClampInt(cx + first.dx), ClampInt(cy + first.dy),
               ClampInt(cx + last.dx), ClampInt(cy + last.dy)};

  // A pixel stays when the exact curve point it was picked for lies within
  // the angles (measured like the end points, on the ellipse's parameter).
  const bool styled = (Gfx().line_pattern & 0xFFFF) != 0xFFFF;
  const CurvePlan plan = PlanArc(range, styled);
  if (!styled && OnScreenFigure(cx, cy, a, b)) {
    Pen pen = BeginFigure();
    const std::vector<KeptPoint>& kept = KeptOutline(a, b, Gfx().thickness);
    switch (pen.mode) {
      case Mode::kCopy: StrokeKeptAcross<Mode::kCopy>(pen, cx, cy, kept, plan, Gfx().thickness); break;
      case Mode::kXor: StrokeKeptAcross<Mode::kXor>(pen, cx, cy, kept, plan, Gfx().thickness); break;
      case Mode::kXorOnce: StrokeKeptAcross<Mode::kXorOnce>(pen, cx, cy, kept, plan, Gfx().thickness); break;
    }
    if (range.span < 360) {
      // The ends, rounded from the angles, lie on or next to the kept pixels.
      WithStroker(pen, cx, cy, a, b, Gfx().thickness, [&](const auto& stroke) {
        stroke(first.dx, first.dy);
        stroke(last.dx, last.dy);
      });
    }
    return;
  }
  if (!styled) {
    // Solid: each pixel is stroked as soon as it is found.
    Pen pen = BeginFigure();
    WithStroker(pen, cx, cy, a, b, Gfx().thickness, [&](const auto& stroke) {
      TraceEllipseTo(cx, cy, a, b, plan, [&](int64_t dx, int64_t dy, double, double, int) { stroke(dx, dy); });
      if (range.span < 360) {
        // The ends, rounded from the angles, lie on or next to the kept pixels.
        stroke(first.dx, first.dy);
        stroke(last.dx, last.dy);
      }
    });
    return;
  }
  TraceEllipse(cx, cy, a, b, g_curve, plan);
  if (range.span < 360) {
    g_curve.push_back(first);
    g_curve.push_back(last);
  }
  ApplyCurveStyle(range, a, b, g_curve);
  Pen pen = BeginFigure();
  StrokeCurve(pen, cx, cy, a, b, g_curve, Gfx().thickness);
}

// The fill style's pattern row for screen row y as eight pixels, pixel x & 7
// in byte x & 7 (so that one 8-byte store paints pixels x to x + 7 when x is
// a multiple of 8).
uint64_t PatternRow(int y) {
  const GraphicsState& g = Gfx();
  if (g.fill_style == EMPTY_FILL) return 0;
  const uint8_t bits = g.fill_pattern[y & 7];
  const uint8_t color = static_cast<uint8_t>(g.fill_color & 15);
  uint8_t colors[8];
  for (int i = 0; i < 8; ++i) colors[i] = (bits & (0x80 >> i)) ? color : 0;
  uint64_t word;
  std::memcpy(&word, colors, 8);
  return word;
}

// The pattern word for eight pixels starting at any column x: pixel x + i
// takes byte (x + i) & 7 of `word`.
inline uint64_t PatternFrom(uint64_t word, int x) {
  const int shift = 8 * (x & 7);
  if constexpr (std::endian::native == std::endian::little) {
    return std::rotr(word, shift);
  } else {
    return std::rotl(word, shift);
  }
}

// Paints row[lo..hi] with the pattern row `word` (as PatternRow gives it),
// eight pixels a store; a run of eight or more ends with a store that
// overlaps the one before.
inline void PaintRun(uint8_t* row, int lo, int hi, uint64_t word) {
  const int n = hi - lo + 1;
  if (n < 8) {
    uint8_t colors[8];
    std::memcpy(colors, &word, 8);
    for (int x = lo; x <= hi; ++x) row[x] = colors[x & 7];
    return;
  }
  const uint64_t from_lo = PatternFrom(word, lo);
  int x = lo;
  for (; x + 7 <= hi; x += 8) std::memcpy(row + x, &from_lo, 8);
  if (x <= hi) {
    const uint64_t last = PatternFrom(word, hi - 7);
    std::memcpy(row + hi - 7, &last, 8);
  }
}

// Paints screen row y from x1 to x2 (clipped) in the fill style, skipping
// pixels stamped with `skip` (0 skips nothing).
void PaintSpan(uint8_t* pixels, int y, int64_t x1, int64_t x2, uint32_t skip = 0) {
  if (y < 0 || y >= kH) return;
  const int lo = static_cast<int>(std::max<int64_t>(x1, 0));
  const int hi = static_cast<int>(std::min<int64_t>(x2, kW - 1));
  if (lo > hi) return;
  const uint64_t word = PatternRow(y);
  uint8_t* row = pixels + y * kW;
  if (skip == 0) {
    PaintRun(row, lo, hi, word);
  } else {
    uint8_t colors[8];
    std::memcpy(colors, &word, 8);
    const uint32_t* stamps = g_stamp + y * kW;
    for (int x = lo; x <= hi; ++x) {
      if (stamps[x] != skip) row[x] = colors[x & 7];
    }
  }
}

// ---- flood fill ----

// The flood fill's visited mark, one byte a pixel: a pixel is filled by the
// current fill when its mark equals the fill's generation.
uint8_t g_fill_mark[kW * kH];
uint8_t g_fill_generation = 0;

uint8_t NextFillGeneration() {
  if (++g_fill_generation == 0) {
    std::memset(g_fill_mark, 0, sizeof g_fill_mark);
    g_fill_generation = 1;
  }
  return g_fill_generation;
}

// A span waiting to be looked at: row y is to be searched from x1 to x2 for
// pixels to fill, below or above (dy) a run of row y - dy already filled.
struct FillSpanTodo {
  int32_t x1, x2, y, dy;
};

std::vector<FillSpanTodo> g_fill_stack;  // spans of the flood fill, reused

constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
constexpr uint64_t kOnes = 0x0101010101010101ull;

// 0x80 in each byte of v that is zero, 0 elsewhere.
inline uint64_t ZeroBytes(uint64_t v) { return ~(((v & kLow7) + kLow7) | v | kLow7); }

inline uint64_t Load8(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// Looks for pixels the fill may take on one row: those not of the border
// colour and not yet filled. Eight pixels at a time.
struct FillRow {
  const uint8_t* pixels;  // the row
  const uint8_t* marks;   // its visited marks
  uint8_t border, gen;

  bool Open(int x) const { return pixels[x] != border && marks[x] != gen; }

  // 0x80 in each byte of the eight pixels from x that the fill may take.
  uint64_t OpenBytes(int x) const {
    const uint64_t blocked = ZeroBytes(Load8(pixels + x) ^ (kOnes * border)) | ZeroBytes(Load8(marks + x) ^ (kOnes * gen));
    return ~blocked & (kOnes << 7);
  }

  // The first x from `x` to `limit` that is not open; limit + 1 when all are.
  int EndOfOpen(int x, int limit) const {
    for (; x + 7 <= limit; x += 8) {
      const uint64_t closed = ~OpenBytes(x) & (kOnes << 7);
      if (closed) return x + std::countr_zero(closed) / 8;
    }
    for (; x <= limit && Open(x); ++x) {
    }
    return x;
  }

  // The first x from `x` to `limit` that is open; limit + 1 when none is.
  int NextOpen(int x, int limit) const {
    for (; x + 7 <= limit; x += 8) {
      const uint64_t open = OpenBytes(x);
      if (open) return x + std::countr_zero(open) / 8;
    }
    for (; x <= limit && !Open(x); ++x) {
    }
    return x;
  }

  // The leftmost x of the open run that reaches `x` from the left (x itself
  // when pixel x - 1 is not open).
  int StartOfOpen(int x) const {
    while (x >= 8) {
      const uint64_t closed = ~OpenBytes(x - 8) & (kOnes << 7);
      if (closed) return x - 8 + (63 - std::countl_zero(closed)) / 8 + 1;
      x -= 8;
    }
    while (x > 0 && Open(x - 1)) --x;
    return x;
  }
};

}  // namespace

// ---- lines ----

void line(int x1, int y1, int x2, int y2) {
  Pen pen = BeginFigure(true);
  StrokeLine(pen, x1, y1, x2, y2);
}

void lineto(int x, int y) {
  GraphicsState& g = Gfx();
  Pen pen = BeginFigure(true);
  StrokeLine(pen, g.x, g.y, x, y);
  g.x = x;
  g.y = y;
}

void linerel(int dx, int dy) {
  GraphicsState& g = Gfx();
  lineto(ClampInt(int64_t{g.x} + dx), ClampInt(int64_t{g.y} + dy));
}

// The top and bottom sides reach across the whole width of the left and
// right strokes, so thick corners are square.
// Drawn clockwise from the top-left corner, so a two-pixel outline lies
// inside the rectangle; a three-pixel one is centred on its edges, the top
// and bottom strokes reaching one pixel past the corners to square them.
void rectangle(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const int reach = Gfx().thickness == 3 ? 1 : 0;
  const int x0 = ClampInt(int64_t{left} - reach);
  const int x1 = ClampInt(int64_t{right} + reach);
  Pen pen = BeginFigure();
  StrokeLine(pen, x0, top, x1, top);
  StrokeLine(pen, right, top, right, bottom);
  StrokeLine(pen, x1, bottom, x0, bottom);
  StrokeLine(pen, left, bottom, left, top);
}

// ---- filled rectangles ----

void bar(int left, int top, int right, int bottom) {
  ScreenTextCover(left, top, right, bottom);
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  uint8_t* pixels = ScreenPixelsMutable();
  const int y0 = std::max(top, 0), y1 = std::min(bottom, kH - 1);
  const int lo = std::max(left, 0), hi = std::min(right, kW - 1);
  if (lo > hi) return;
  uint64_t words[8];  // the pattern rows, built once
  for (int i = 0; i < 8; ++i) words[i] = PatternRow(i);
  for (int y = y0; y <= y1; ++y) PaintRun(pixels + y * kW, lo, hi, words[y & 7]);
}

// ---- circles, arcs and ellipses ----

void circle(int x, int y, int radius) { DrawArc(x, y, 0, 360, radius, radius); }

void arc(int x, int y, int start, int end, int radius) { DrawArc(x, y, start, end, radius, radius); }

void ellipse(int x, int y, int start, int end, int xradius, int yradius) {
  DrawArc(x, y, start, end, xradius, yradius);
}

void getarccoords(arccoordstype* coords) { *coords = Gfx().arc; }

// The inside is painted in the fill style (copy), then the outline is drawn
// in the drawing colour, thickness 1, in the write mode. Inside pixels are
// those nearer the centre on their row than every outline pixel of that row,
// so the two never overlap.
void fillellipse(int x, int y, int xradius, int yradius) {
  ScreenTextCoverEllipse(x, y, xradius, yradius);
  if (xradius < 0 || yradius < 0) return;
  const int64_t cx = x, cy = y, a = xradius, b = yradius;
  const double fa = static_cast<double>(a), fb = static_cast<double>(b);
  // The outline: kept for an ellipse wholly on the screen, else traced.
  const bool kept = OnScreenFigure(cx, cy, a, b);
  const std::vector<KeptPoint>* kept_points = nullptr;
  if (kept) {
    kept_points = &KeptOutline(a, b, 1);
  } else {
    TraceEllipse(cx, cy, a, b, g_curve);
  }

  uint8_t* pixels = ScreenPixelsMutable();
  const uint32_t outline = NextGeneration();
  const int64_t row0 = std::max<int64_t>(cy - b, 0), row1 = std::min<int64_t>(cy + b, kH - 1);
  // The outline pixels are stamped, and for each row the nearest of them to
  // the centre column is kept: a row whose inside stays short of it is
  // painted without looking at the stamps.
  for (int64_t py = row0; py <= row1; ++py) g_row_nearest[py] = INT64_MAX;
  auto note = [&](int64_t dx, int64_t dy) {
    const int64_t px = cx + dx, py = cy + dy;
    if (px >= 0 && py >= 0 && px < kW && py < kH) {
      g_stamp[py * kW + px] = outline;
      g_row_nearest[py] = std::min<int64_t>(g_row_nearest[py], std::llabs(dx));
    }
  };
  if (kept) {
    for (const KeptPoint& p : *kept_points) note(p.dx, p.dy);
  } else {
    for (const Offset& p : g_curve) note(p.dx, p.dy);
  }
  // Column picks of the outline on a row v from the centre lie beyond
  // HalfWidth(v + 0.5), the row pick at RoundHalfUp(HalfWidth(v)); the
  // inside reaches to the nearer of them less one. For radii that allow it
  // both are stepped in whole numbers over the rows' distances, in rising
  // order, before the rows are painted.
  auto inner_at = [&](int64_t v) {
    const double dv = static_cast<double>(v);
    const int64_t by_columns = dv + 0.5 > fb ? -1 : static_cast<int64_t>(HalfWidth(fa, fb, dv + 0.5));
    return std::min(by_columns, RoundHalfUp(HalfWidth(fa, fb, dv)) - 1);
  };
  const bool stepped = row0 <= row1 && a >= 1 && b >= 1 && a <= kExactRadius && b <= kExactRadius;
  int64_t v_lo = 0, v_hi = -1;
  if (stepped) {
    v_lo = cy < row0 ? row0 - cy : cy > row1 ? cy - row1 : 0;
    v_hi = std::max(std::llabs(row0 - cy), std::llabs(row1 - cy));
    RoundedRows picks = StartRows(b, a);
    InsideColumns columns = StartInsideColumns(a, b);
    for (int64_t v = v_lo; v <= v_hi; ++v) g_row_inner[v] = std::min(columns.At(v), picks.At(v) - 1);
  }
  for (int64_t py = row0; py <= row1; ++py) {
    const int64_t v = std::llabs(py - cy);
    const int64_t inner = stepped ? g_row_inner[v] : inner_at(v);
    if (inner >= 0) {
      PaintSpan(pixels, static_cast<int>(py), cx - inner, cx + inner, g_row_nearest[py] <= inner ? outline : 0);
    }
  }

  Pen pen = BeginFigure();
  if (kept) {
    const CurvePlan whole;
    switch (pen.mode) {
      case Mode::kCopy: StrokeKept<Mode::kCopy, 1>(pen, cx, cy, *kept_points, whole); break;
      case Mode::kXor: StrokeKept<Mode::kXor, 1>(pen, cx, cy, *kept_points, whole); break;
      case Mode::kXorOnce: StrokeKept<Mode::kXorOnce, 1>(pen, cx, cy, *kept_points, whole); break;
    }
  } else {
    StrokeCurve(pen, cx, cy, a, b, g_curve, 1);
  }
}

// ---- flood fill ----

// Fills the 4-connected area around (x, y) bounded by pixels of colour
// `border` with the fill style. Which pixels are filled is kept in a visited
// mark, never read back from their colours, so a pattern that paints the
// border colour or the area's own colour still ends. A span fill: each run
// of a row is found once, and the rows above and below it are searched only
// where the run reaches past the span it was found from.
void floodfill(int x, int y, int border) {
  ScreenTextFloodFill();
  if (!OnScreen(x, y)) return;
  border &= 15;
  uint8_t* pixels = ScreenPixelsMutable();
  if (pixels[y * kW + x] == border) return;
  const uint8_t gen = NextFillGeneration();
  auto row_of = [&](int r) {
    return FillRow{pixels + r * kW, g_fill_mark + r * kW, static_cast<uint8_t>(border), gen};
  };
  uint64_t words[8];  // the pattern rows, built once
  for (int i = 0; i < 8; ++i) words[i] = PatternRow(i);
  // Marks row r from lo to hi as filled and paints it.
  auto take = [&](int r, int lo, int hi) {
    std::memset(g_fill_mark + r * kW + lo, gen, static_cast<size_t>(hi - lo + 1));
    PaintRun(pixels + r * kW, lo, hi, words[r & 7]);
  };
  std::vector<FillSpanTodo>& stack = g_fill_stack;
  stack.clear();
  // The seed's own run, then the rows next to it.
  {
    const FillRow row = row_of(y);
    const int lo = row.StartOfOpen(x), hi = row.EndOfOpen(x, kW - 1) - 1;
    take(y, lo, hi);
    if (y + 1 < kH) stack.push_back({lo, hi, y + 1, 1});
    if (y > 0) stack.push_back({lo, hi, y - 1, -1});
  }
  while (!stack.empty()) {
    const FillSpanTodo t = stack.back();
    stack.pop_back();
    const FillRow row = row_of(t.y);
    int at = row.NextOpen(t.x1, t.x2);
    bool first = true;
    while (at <= t.x2) {
      // A run of open pixels that meets the span; the first may reach left of it.
      const int lo = first && at == t.x1 ? row.StartOfOpen(at) : at;
      const int hi = row.EndOfOpen(at, kW - 1) - 1;
      take(t.y, lo, hi);
      const int ahead = t.y + t.dy, back = t.y - t.dy;
      if (ahead >= 0 && ahead < kH) stack.push_back({lo, hi, ahead, t.dy});
      // Back the way the fill came, only where the run reaches past the span.
      if (back >= 0 && back < kH) {
        if (lo < t.x1) stack.push_back({lo, t.x1 - 1, back, -t.dy});
        if (hi > t.x2) stack.push_back({t.x2 + 1, hi, back, -t.dy});
      }
      first = false;
      at = hi + 2 <= t.x2 ? row.NextOpen(hi + 2, t.x2) : t.x2 + 1;
    }
  }
}
