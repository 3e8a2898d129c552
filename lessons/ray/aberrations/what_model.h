// The physics of the aberrations' overview, as pure functions: how far the
// small-angle rule sin t = t is from the truth, how far apart a thin lens
// focuses two colours, how the blur of spherical aberration shrinks with
// the opening, and the patterns drawn for coma and distortion. Angles in
// degrees unless a name says radians; lengths in any one unit.
#pragma once

#include <cmath>

namespace aberration_family {

inline constexpr double kPi = 3.14159265358979323846;

inline double Radians(double degrees) { return degrees * kPi / 180; }

// How far the angle in radians lies above its sine, as a percentage of
// the sine: the error of the small-angle rule at `degrees` (0 < degrees < 180).
inline double SmallAngleErrorPercent(double degrees) {
  const double t = Radians(degrees);
  return (t - std::sin(t)) / std::sin(t) * 100;
}

// The Abbe number of a glass from its indices at the d (587.6 nm), F (486.1
// nm) and C (656.3 nm) lines: the larger it is, the less the glass spreads
// the colours.
inline double AbbeNumber(double n_d, double n_f, double n_c) { return (n_d - 1) / (n_f - n_c); }

// A thin lens of focal length `f_d` in d light has, in light where its
// glass's index is n, the focal length f_d (n_d - 1) / (n - 1).
inline double FocalLengthAt(double f_d, double n_d, double n) { return f_d * (n_d - 1) / (n - 1); }

// The thin-lens rule for how far apart the C and F foci lie: f / V.
inline double ChromaticFocalSpread(double focal, double abbe) { return focal / abbe; }

// The blur spot of spherical aberration grows as the cube of the opening:
// the spot's size for `fraction` of the opening, against the whole one.
inline double SphericalBlurScale(double fraction) { return fraction * fraction * fraction; }

// The light a round opening passes grows as its area: the square.
inline double LightScale(double fraction) { return fraction * fraction; }

// Distortion: a point `r` from the centre of the field is imaged at
// r (1 + k r^2); k < 0 pulls the corners in (barrel), k > 0 pushes them out
// (pincushion).
inline double DistortedRadius(double r, double k) { return r * (1 + k * r * r); }

// Coma: the light through a ring of the opening `rho` (0 to 1 of its
// radius) lands on a circle of radius `size` rho^2 whose centre lies twice
// that far from the sharp point, so that the circles of all the rings fill
// a 60-degree cone: the comet.
struct Circle {
  double centre, radius;  // the centre's distance from the sharp point, and the radius
};
inline Circle ComaCircle(double rho, double size) {
  const double r = size * rho * rho;
  return {2 * r, r};
}

}  // namespace aberration_family
