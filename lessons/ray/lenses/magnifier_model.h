// The physics of the magnifying glass, as pure functions: the angle a thing
// spans at the eye, and how many times a convex lens widens that angle with
// the eye relaxed or focused at its near point. Lengths in cm, angles in
// radians. Signs: real is positive, so a virtual image has a negative
// image distance.
#pragma once

#include <cmath>
#include <limits>

namespace magnifier {

// The nearest distance at which the standard eye focuses, cm.
inline constexpr double kNearPoint = 25.0;

// The angle a thing `height` tall spans at an eye `distance` away, for small
// angles: height / distance.
inline double AngularSize(double height, double distance) { return height / distance; }

// The same angle without the small-angle rule, for a thing standing on the
// line of sight from its foot to its top: atan(height / distance).
inline double TrueAngle(double height, double distance) { return std::atan(height / distance); }

// How many times wider a lens of focal length `f` makes a thing look than it
// looks held at the near point, with the thing at the lens's focus and the
// eye relaxed (the image at infinity): 25 / f.
inline double RelaxedMagnification(double f) { return kNearPoint / f; }

// The same with the image at the near point, the eye just behind the lens
// and focused as close as it can: 1 + 25 / f.
inline double NearPointMagnification(double f) { return 1.0 + kNearPoint / f; }

// Where the image of a thing `object` cm in front of a lens of focal length
// `f` forms: 1/di = 1/f - 1/do; negative for a virtual image on the
// thing's side. A thing at the focus sends its image to infinity.
inline double ImageDistance(double f, double object) {
  const double inverse = 1.0 / f - 1.0 / object;
  if (inverse == 0.0) return std::numeric_limits<double>::infinity();
  return 1.0 / inverse;
}

// Where the thing must stand for its image to form at `image` cm (negative
// for a virtual image): 1/do = 1/f - 1/di.
inline double ObjectDistance(double f, double image) { return 1.0 / (1.0 / f - 1.0 / image); }

// The image's height over the thing's: -di / do (positive when upright).
inline double LateralMagnification(double object, double image) { return -image / object; }

// How many times wider a thing `object` cm from the eye's lens looks than
// at the near point, the eye close behind the lens: (h / do) / (h / 25).
inline double AngularGain(double object) { return kNearPoint / object; }

// Milliradians in a radian, and degrees.
inline constexpr double kMilliradians = 1000.0;
inline double ToDegrees(double radians) { return radians * 180.0 / 3.14159265358979323846; }

}  // namespace magnifier
