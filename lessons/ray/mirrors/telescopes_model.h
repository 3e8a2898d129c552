// The physics of reflecting telescopes, as pure functions: magnification,
// light grasp, the smallest angle a round mirror can resolve, the blurred
// disc a star makes, and the reflections that the pictures of the two
// telescope designs are drawn with. Lengths in any one unit unless named,
// angles in radians.
#pragma once

#include <cmath>

#include "toolkit/special.h"

namespace telescopes {

inline constexpr double kPi = 3.14159265358979323846;
// Arc seconds in one radian: 180 / pi degrees of 3600 arc seconds each.
inline constexpr double kArcsecondsPerRadian = 180.0 / kPi * 3600.0;
// The first dark ring of a round aperture's pattern, at x = pi D sin(theta) / lambda:
// the first zero of the Bessel function J1.
inline constexpr double kFirstDarkRing = 3.8317059702075123;

// How many times bigger a telescope makes the angle a thing spans: the
// objective's focal length over the eyepiece's.
inline double Magnification(double objective_focal, double eyepiece_focal) {
  return objective_focal / eyepiece_focal;
}

// How many times more light a mirror of diameter `mirror` catches than an
// eye's pupil of diameter `pupil`: the ratio of their areas.
inline double LightGrasp(double mirror, double pupil) {
  const double ratio = mirror / pupil;
  return ratio * ratio;
}

// The smallest angle between two stars that a round mirror of diameter
// `diameter` can show apart in light of `wavelength` (same unit), by
// Rayleigh's rule: 1.22 lambda / D, in radians. For a round aperture only.
inline double ResolvingAngle(double wavelength, double diameter) { return 1.22 * wavelength / diameter; }

inline double ToArcseconds(double radians) { return radians * kArcsecondsPerRadian; }

// The brightness of a star's blurred image, 1 at its centre, at
// x = pi D sin(theta) / lambda from it: (2 J1(x) / x)^2.
inline double AiryBrightness(double x) {
  const double ax = std::fabs(x);
  if (ax < 1e-8) return 1.0;
  const double a = 2.0 * BesselJ1(ax) / ax;
  return a * a;
}

// The angle of the first dark ring round a star's image: its zero of J1,
// turned back into an angle. Nearly 1.22 lambda / D.
inline double FirstDarkRingAngle(double wavelength, double diameter) {
  return std::asin(kFirstDarkRing * wavelength / (kPi * diameter));
}

// ---- rays in the plane of a drawing ----

struct Vec {
  double x = 0, y = 0;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
inline double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

// A direction `d` after reflection off a surface whose normal is `normal`
// (any length): the part along the normal turns round, the rest stays.
inline Vec Reflect(Vec d, Vec normal) {
  const double nn = Dot(normal, normal);
  return d - (2.0 * Dot(d, normal) / nn) * normal;
}

// A point's mirror image in the line through `on` along `along`.
inline Vec MirrorPoint(Vec p, Vec on, Vec along) {
  const Vec r = p - on;
  const double k = Dot(r, along) / Dot(along, along);
  return on + (2.0 * k) * along - r;
}

// Where the line from `p` along `d` crosses the line through `on` along
// `along`: the parameter t of p + t d. Parallel lines give infinity.
inline double Crossing(Vec p, Vec d, Vec on, Vec along) {
  const double det = d.x * (-along.y) - d.y * (-along.x);
  if (std::fabs(det) < 1e-15) return INFINITY;
  const Vec r = on - p;
  return (r.x * (-along.y) - r.y * (-along.x)) / det;
}

// A concave parabolic mirror with its vertex at the origin, its axis along
// x and its focus at (-f, 0): the light comes from -x. The surface point at
// height y, and its normal there (pointing back toward the light).
inline Vec ParabolaPoint(double f, double y) { return {-y * y / (4.0 * f), y}; }
inline Vec ParabolaNormal(double f, double y) { return {-1.0, -y / (2.0 * f)}; }

// A convex hyperbolic mirror, the Cassegrain's small second mirror: light
// heading for the focus f1 meets it first and reflects toward the focus
// f2. Both foci lie on the line y = axis_y, f1 left of f2; the mirror is
// the branch nearer f1, with its vertex at x = cx - a.
struct Hyperbola {
  double cx = 0, axis_y = 0, a = 1, b = 1;
};

// The hyperbola with foci at x = f1 and x = f2 on the line y = axis_y and
// its vertex at x = vertex, between them.
inline Hyperbola SecondaryMirror(double f1, double f2, double vertex, double axis_y) {
  Hyperbola h;
  h.cx = (f1 + f2) / 2.0;
  h.axis_y = axis_y;
  h.a = h.cx - vertex;
  const double c = (f2 - f1) / 2.0;
  h.b = std::sqrt(c * c - h.a * h.a);
  return h;
}

// The mirror's x at height y.
inline double HyperbolaX(const Hyperbola& h, double y) {
  const double v = (y - h.axis_y) / h.b;
  return h.cx - h.a * std::sqrt(1.0 + v * v);
}

// The mirror's normal at its point q (pointing away from f2, toward the light).
inline Vec HyperbolaNormal(const Hyperbola& h, Vec q) {
  return {(q.x - h.cx) / (h.a * h.a), -(q.y - h.axis_y) / (h.b * h.b)};
}

// Where the ray from p along d (heading toward the mirror, nearly along
// the axis) meets it: the mirror is nearly flat, so stepping from the
// vertex's x to the mirror's x at the ray's height settles fast.
inline Vec MeetHyperbola(const Hyperbola& h, Vec p, Vec d) {
  double x = h.cx - h.a;
  for (int i = 0; i < 60; ++i) {
    const double t = (x - p.x) / d.x;
    x = HyperbolaX(h, p.y + t * d.y);
  }
  const double t = (x - p.x) / d.x;
  return p + t * d;
}

}  // namespace telescopes
