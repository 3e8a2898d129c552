// The physics of spherical aberration in a concave mirror, as pure
// functions: where a ray parallel to the axis crosses the axis after it
// reflects off a sphere or a parabola, and how far short of the focus that
// is. Lengths in any one unit, measured from the mirror's vertex toward the
// light; heights from the axis.
#pragma once

#include <cmath>

namespace spherical_mirror {

// The focus of rays close to the axis (the paraxial focus): R / 2.
inline double ParaxialFocus(double radius) { return radius / 2; }

// How far a sphere of radius `radius` curves in front of its vertex plane at
// height `h`: R - sqrt(R^2 - h^2), for |h| <= R.
inline double SphereSag(double h, double radius) { return radius - std::sqrt(radius * radius - h * h); }

// Its slope there, d(sag)/dh = tan a with sin a = h / R.
inline double SphereSlope(double h, double radius) { return h / std::sqrt(radius * radius - h * h); }

// The same for the parabola y^2 = 4 f x: h^2 / 4f, and its slope h / 2f.
inline double ParabolaSag(double h, double focal) { return h * h / (4 * focal); }
inline double ParabolaSlope(double h, double focal) { return h / (2 * focal); }

// The direction of a ray that travelled toward the mirror along the axis
// (direction (-1, 0) in (along, up)) after it reflects where the surface's
// slope is `slope`: ((1 - s^2) / (1 + s^2), -2s / (1 + s^2)).
struct Direction {
  double along, up;
};
inline Direction ReflectedDirection(double slope) {
  const double n2 = 1 + slope * slope;
  return {(1 - slope * slope) / n2, -2 * slope / n2};
}

// Where that reflected ray crosses the axis, from the vertex, for a ray at
// height `h` meeting the surface at `sag` with `slope` (h != 0).
inline double CrossingFromSurface(double h, double sag, double slope) {
  return sag + h * (1 - slope * slope) / (2 * slope);
}

// The sphere's crossing in closed form: R - R / (2 cos a), sin a = h / R.
// Near the axis it tends to R / 2; farther out it falls short of it.
inline double SphereCrossing(double h, double radius) {
  const double s = h / radius;
  return radius - radius / (2 * std::sqrt(1 - s * s));
}

// The parabola's crossing, traced by the law of reflection: its focus f for
// every height (the vertex ray, h = 0, included).
inline double ParabolaCrossing(double h, double focal) {
  if (h == 0) return focal;
  return CrossingFromSurface(h, ParabolaSag(h, focal), ParabolaSlope(h, focal));
}

// Longitudinal spherical aberration: how far short of the paraxial focus the
// sphere's ray at `h` crosses.
inline double SphereLsa(double h, double radius) { return ParaxialFocus(radius) - SphereCrossing(h, radius); }

// Its small-height rule, h^2 / 4R: doubling the height makes it four times as long.
inline double SphereLsaApprox(double h, double radius) { return h * h / (4 * radius); }

// How far from the axis the ray at `h` passes through the plane of the
// paraxial focus: the blur spot's radius there, LSA tan 2a.
inline double SphereBlurRadius(double h, double radius) {
  const double a = std::asin(h / radius);
  return SphereLsa(h, radius) * std::tan(2 * a);
}

}  // namespace spherical_mirror
