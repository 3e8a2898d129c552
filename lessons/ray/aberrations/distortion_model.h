// The physics of distortion, as pure functions: how far a point lands from
// where a perfect lens would put it, the rule r' = r (1 + k r^2) that moves
// every point along its radius, what it does to a square grid, and why the
// place of the stop decides between barrel and pincushion (a chief ray
// through a thin lens whose outer parts bend light a little too much).
// Lengths in any one unit.
#pragma once

#include <cmath>

namespace distortion {

// Distortion in per cent: how far the actual image height lies from the
// ideal one, as a share of the ideal one. Negative: barrel.
inline double DistortionPercent(double actual, double ideal) { return (actual - ideal) / ideal * 100; }

// Where a point `r` from the centre of the field is imaged: r (1 + k r^2).
// k < 0 pulls the outer points in (barrel), k > 0 pushes them out (pincushion).
inline double ImageRadius(double r, double k) { return r * (1 + k * r * r); }

// The distortion at `r` under that rule: 100 k r^2 per cent.
inline double DistortionAt(double r, double k) { return 100 * k * r * r; }

// The k that gives `percent` at `r`.
inline double CoefficientFor(double percent, double r) { return percent / 100 / (r * r); }

// The magnification at `r` against the one at the centre: 1 + k r^2.
inline double MagnificationRatio(double r, double k) { return 1 + k * r * r; }

// What a k does to the corners of a grid.
enum class Kind { kBarrel, kNone, kPincushion };
inline Kind KindOf(double k) { return k < 0 ? Kind::kBarrel : (k > 0 ? Kind::kPincushion : Kind::kNone); }

// ---- the grid of 9 lines by 7 ----

// Its lines stand one unit apart: columns at x = -4 ... 4, rows at
// y = -3 ... 3. Measured in corners (the corner (4, 3) lies at r = 1), one
// unit is a fifth.
inline constexpr int kColumns = 9, kRows = 7;
inline constexpr double kUnit = 0.2;

struct Point {
  double x, y;
};

// The image of a point of the field (x, y in corners, any pair): moved
// along its radius by the factor 1 + k r^2.
inline Point ImagePoint(Point p, double k) {
  const double s = 1 + k * (p.x * p.x + p.y * p.y);
  return {p.x * s, p.y * s};
}

// A point of the grid, column i (-4 to 4) and row j (-3 to 3), in corners.
inline Point GridPoint(double i, double j) { return {i * kUnit, j * kUnit}; }

// How far the middle of a grid line bows away from the straight line
// through its two ends, in corners, for the top row (j = 3): positive
// outward, as in a barrel. The ends sit at r = 1, the middle at r = 0.6.
inline double TopEdgeBow(double k) {
  const double end = ImagePoint(GridPoint(4, 3), k).y, middle = ImagePoint(GridPoint(0, 3), k).y;
  return middle - end;
}

// ---- the place of the stop ----

// A thin lens of focal length f whose zone at height y bends a ray by
// (y / f)(1 + c y^2): c > 0 is the extra bending of its outer parts. An
// object point at height y0 stands u in front of it (u > f); the stop, a
// hole on the axis, stands at s (s < 0 in front of the lens, s > 0 behind
// it, 0 at the lens). The chief ray is the ray through the middle of the
// stop; where it meets the ideal image plane is where the point is imaged.
struct ChiefRay {
  double lens_height;   // where it crosses the lens
  double image_height;  // where it meets the image plane
  double ideal_height;  // where a perfect lens would put the point: -y0 v / u
};

inline double Bend(double y, double f, double c) { return y / f * (1 + c * y * y); }

inline ChiefRay TraceChiefRay(double u, double y0, double s, double f, double c) {
  const double v = u * f / (u - f);
  double y = 0, slope_in = 0;
  if (s <= 0) {
    // In front of the lens, or at it: a straight line from the point through the stop.
    y = y0 * s / (s + u);
    slope_in = -y0 / (s + u);
  } else {
    // Behind it: the height at the lens whose bent ray meets the axis at s,
    // found by halving, from the paraxial height; valid while c y^2 stays small.
    const auto miss = [&](double h) { return h + s * ((h - y0) / u - Bend(h, f, c)); };
    const double paraxial = s * y0 / u / (1 + s / u - s / f);
    double lo = 0, hi = 2 * paraxial;
    for (int i = 0; i < 200; ++i) {
      const double mid = (lo + hi) / 2;
      if ((miss(mid) < 0) == (miss(lo) < 0)) {
        lo = mid;
      } else {
        hi = mid;
      }
    }
    y = (lo + hi) / 2;
    slope_in = (y - y0) / u;
  }
  const double slope_out = slope_in - Bend(y, f, c);
  return {y, y + slope_out * v, -y0 * v / u};
}

}  // namespace distortion
