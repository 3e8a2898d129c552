// The physics of the compound microscope, as pure functions: the image the
// objective makes, the two magnifications and their product, and the finest
// detail that light of a given wavelength can show, with the blurred disc
// that one point of the specimen becomes. Lengths in cm unless named;
// wavelengths and details in any one unit. Signs: real is positive, and a
// negative magnification is an inverted image.
#pragma once

#include <cmath>

#include "toolkit/special.h"
#include <limits>

namespace microscope {

inline constexpr double kPi = 3.14159265358979323846;
// The near point of the standard eye, cm: a magnifier's reference distance.
inline constexpr double kNearPoint = 25.0;
// The standard tube length, cm: from the objective's focus to its image.
inline constexpr double kTubeLength = 16.0;

// Where a thin lens of focal length `f` images a thing `object` away:
// 1/di = 1/f - 1/do. A thing at the focus sends its image to infinity.
inline double ImageDistance(double f, double object) {
  const double inverse = 1.0 / f - 1.0 / object;
  if (inverse == 0.0) return std::numeric_limits<double>::infinity();
  return 1.0 / inverse;
}

// Where the thing must stand for the lens to image it `image` away.
inline double ObjectDistance(double f, double image) { return 1.0 / (1.0 / f - 1.0 / image); }

// The image's height over the thing's: -di / do.
inline double LateralMagnification(double object, double image) { return -image / object; }

// The objective's magnification when its image lies `tube` beyond its
// focus: -L / fo (the same as -di / do, by Newton's form of the lens law).
inline double ObjectiveMagnification(double tube, double objective_focal) { return -tube / objective_focal; }

// The eyepiece's, a magnifier used with a relaxed eye: 25 / fe.
inline double EyepieceMagnification(double eyepiece_focal) { return kNearPoint / eyepiece_focal; }

// The whole microscope's: -(L / fo)(25 / fe).
inline double TotalMagnification(double tube, double objective_focal, double eyepiece_focal) {
  return ObjectiveMagnification(tube, objective_focal) * EyepieceMagnification(eyepiece_focal);
}

// The numerical aperture of an objective that takes in a cone of half
// angle `half_angle` (radians) from a specimen in a medium of index `n`.
inline double NumericalAperture(double n, double half_angle) { return n * std::sin(half_angle); }

// The cone's half angle for a numerical aperture, in a medium of index `n`.
inline double HalfAngle(double aperture, double n) { return std::asin(aperture / n); }

// The finest detail an objective of numerical aperture `aperture` shows in
// light of `wavelength`: two points closer than 0.61 lambda / NA blur into one.
inline double FinestDetail(double wavelength, double aperture) { return 0.61 * wavelength / aperture; }

// The brightness of a point's blurred image, 1 at its centre, at
// v = 2 pi NA r / lambda from it: (2 J1(v) / v)^2.
inline double AiryBrightness(double v) {
  const double av = std::fabs(v);
  if (av < 1e-8) return 1.0;
  const double a = 2.0 * BesselJ1(av) / av;
  return a * a;
}

// The same at `r` from the point's image, measured on the specimen (the
// same unit as the wavelength).
inline double BlurBrightness(double r, double wavelength, double aperture) {
  return AiryBrightness(2.0 * kPi * aperture * r / wavelength);
}

// How large a detail `detail` looks after a magnification `m`: |m| times.
inline double MagnifiedSize(double detail, double m) { return detail * std::fabs(m); }

}  // namespace microscope
