// The physics of three interference patterns, as pure functions: Newton's
// rings under a lens on flat glass, the fringes of a Michelson
// interferometer whose mirror moves, and the straight fringes of an air
// wedge. Lengths in metres (or in any one unit throughout), angles in
// radians, intensities from 0 to 1.
#pragma once

#include <cmath>

namespace interference_examples {

inline constexpr double kPi = 3.14159265358979323846;

// ---- Newton's rings ----

// The thickness of the air film under a lens of radius `R`, a distance r
// from where it touches the glass: R - sqrt(R^2 - r^2), the sag of the curve.
inline double AirGap(double r, double R) { return R - std::sqrt(R * R - r * r); }

// The same for r much smaller than R: r^2 / 2R.
inline double AirGapNear(double r, double R) { return r * r / (2 * R); }

// The radius of the m-th dark ring: where 2t = m lambda with t = r^2 / 2R,
// r = sqrt(m lambda R) (m = 0 is the dark middle).
inline double DarkRingRadius(int m, double lambda, double R) { return std::sqrt(m * lambda * R); }

// The light reflected by a film of air `t` thick between glass, from 0 to 1:
// the two reflections differ by 2t in path and half a wave for the one that
// flips, so sin^2(2 pi t / lambda): dark for t = 0, and at 2t = m lambda.
inline double FilmReflection(double t, double lambda) {
  const double s = std::sin(2 * kPi * t / lambda);
  return s * s;
}

// The reflected light a distance r from the middle of Newton's rings.
inline double RingReflection(double r, double lambda, double R) {
  return FilmReflection(AirGapNear(r, R), lambda);
}

// ---- the Michelson interferometer ----

// The fringes that pass when a mirror moves by d: its light goes 2d farther,
// one fringe for each wavelength of that, N = 2d / lambda.
inline double FringesPassed(double d, double lambda) { return 2 * d / lambda; }

// The whole fringes counted when the mirror has moved d from where it started
// (a hair's breadth is allowed for steps that add up to a whole number).
inline int FringesCounted(double d, double lambda) {
  return static_cast<int>(std::floor(FringesPassed(d, lambda) + 1e-9));
}

// The light where the two beams meet when their paths differ by `path`:
// cos^2(pi path / lambda), bright for whole wavelengths, dark for half ones.
inline double TwoBeamIntensity(double path, double lambda) {
  const double c = std::cos(kPi * path / lambda);
  return c * c;
}

// The light at angle `theta` from the middle of the rings when the mirrors
// stand `arms` apart in distance from the half-silvered mirror: the light
// crosses the extra gap twice at a slant, a path of 2 arms cos theta.
inline double RingIntensity(double arms, double theta, double lambda) {
  return TwoBeamIntensity(2 * arms * std::cos(theta), lambda);
}

// ---- the air wedge ----

// The distance between neighbouring fringes of a wedge of angle `alpha`:
// the gap grows by lambda / 2 from one to the next, lambda / (2 alpha).
inline double WedgeSpacing(double lambda, double alpha) { return lambda / (2 * alpha); }

// The light reflected a distance x from the edge where the plates touch.
inline double WedgeReflection(double x, double lambda, double alpha) {
  return FilmReflection(alpha * x, lambda);
}

}  // namespace interference_examples
