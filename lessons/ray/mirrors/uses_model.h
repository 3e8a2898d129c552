// The physics of everyday mirrors, as pure functions: the power a dish
// gathers from sunlight, the mirror equation for makeup and car mirrors,
// the distance a light pulse's round trip measures, and the reflections
// the pictures are drawn with (a parabola's focus, a corner of two
// mirrors). Real is positive: f > 0 for a concave mirror, d_i < 0 for an
// image behind the mirror.
#pragma once

#include <cmath>

namespace mirror_uses {

inline constexpr double kPi = 3.14159265358979323846;
// The speed of light in vacuum, m/s.
inline constexpr double kSpeedOfLight = 2.998e8;

// The area of a round dish of diameter `diameter`.
inline double DishArea(double diameter) {
  const double r = diameter / 2.0;
  return kPi * r * r;
}

// The power a dish facing the sun collects: the sunlight's power per unit
// area times the dish's area (W for W/m^2 and m).
inline double CollectedPower(double intensity, double diameter) { return intensity * DishArea(diameter); }

// The image distance from the mirror equation 1/d_o + 1/d_i = 1/f;
// infinity for an object at the focus, whose light leaves parallel.
inline double ImageDistance(double focal, double object) {
  const double inverse = 1.0 / focal - 1.0 / object;
  if (std::fabs(inverse) < 1e-12) return INFINITY;
  return 1.0 / inverse;
}

inline double Magnification(double object, double image) { return -image / object; }

// The distance to a reflector whose echo comes back `round_trip` seconds
// after the pulse left: the light goes there and back at c.
inline double EchoDistance(double round_trip) { return kSpeedOfLight * round_trip / 2.0; }

// ---- rays in the plane of a drawing ----

struct Vec {
  double x = 0, y = 0;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
inline double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

// A direction `d` after reflection off a surface whose normal is `normal`
// (any length).
inline Vec Reflect(Vec d, Vec normal) {
  const double nn = Dot(normal, normal);
  return d - (2.0 * Dot(d, normal) / nn) * normal;
}

// A concave parabolic mirror with its vertex at the origin, its axis along
// +u and its focus at (f, 0): the point at height v across the axis, and
// the mirror's normal there (pointing out toward the focus side).
inline Vec ParabolaPoint(double f, double v) { return {v * v / (4.0 * f), v}; }
inline Vec ParabolaNormal(double f, double v) { return {1.0, -v / (2.0 * f)}; }

// The direction a ray from the focus leaves the parabola with after it
// reflects at height v: along the axis, for every v.
inline Vec FromFocus(double f, double v) {
  const Vec p = ParabolaPoint(f, v);
  const Vec d = p - Vec{f, 0};
  return Reflect(d, ParabolaNormal(f, v));
}

// A ray with direction `d` after it reflects once off each of two mirrors
// at right angles, one along x and one along y: both parts turn round.
inline Vec CornerReturn(Vec d) { return Reflect(Reflect(d, {0, 1}), {1, 0}); }

// Where a ray from (x, y) going along `d` leaves a corner whose two
// mirrors run from the origin along +x and +y: the points where it meets
// the first mirror and then the second, in order. A ray that meets only
// one mirror keeps `second` at the first.
struct CornerPath {
  Vec first, second;
};
inline CornerPath CornerBounces(Vec from, Vec d) {
  // It meets the mirror along x (y = 0) or the one along y (x = 0) first.
  const double tx = d.y < 0 ? -from.y / d.y : INFINITY;
  const double ty = d.x < 0 ? -from.x / d.x : INFINITY;
  CornerPath path;
  if (tx <= ty) {
    path.first = from + tx * d;
    const Vec r = Reflect(d, {0, 1});
    const double t2 = r.x < 0 ? -path.first.x / r.x : INFINITY;
    path.second = std::isinf(t2) ? path.first : path.first + t2 * r;
  } else {
    path.first = from + ty * d;
    const Vec r = Reflect(d, {1, 0});
    const double t2 = r.y < 0 ? -path.first.y / r.y : INFINITY;
    path.second = std::isinf(t2) ? path.first : path.first + t2 * r;
  }
  return path;
}

}  // namespace mirror_uses
