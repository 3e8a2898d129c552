// The physics of the convex mirror topic, as pure functions: the mirror
// equation with "real is positive" signs (a distance in front of the mirror
// is positive, one behind it negative), for rays close to the axis.
// Lengths in centimetres unless a name says otherwise.
#pragma once

#include <cmath>

namespace convex_mirror {

// The bench is drawn to scale: 4 pixels a centimetre.
inline constexpr double kPixelsPerCm = 4;

// The focal length of a convex mirror of radius `radius` (a size, > 0):
// its focal point lies behind it, so f = -R/2.
inline double FocalLength(double radius) { return -radius / 2; }

// Where the image stands: 1/do + 1/di = 1/f solved for di. Negative for an
// image behind the mirror (virtual).
inline double ImageDistance(double focal, double object) { return 1 / (1 / focal - 1 / object); }

// M = -di/do: positive for an upright image, below 1 in size for a smaller one.
inline double Magnification(double object, double image) { return -image / object; }

// The image's height from the object's: M times it, negative when inverted.
inline double ImageHeight(double magnification, double object_height) {
  return magnification * object_height;
}

// How far behind the plane through the vertex the mirror's surface lies at
// `height` from the axis (0 <= height < radius).
inline double Sag(double radius, double height) {
  return radius - std::sqrt(radius * radius - height * height);
}

// What kind of image the signs say it is.
struct ImageKind {
  bool virtual_image;  // behind the mirror: di < 0
  bool upright;        // M > 0
  bool reduced;        // |M| < 1
};

inline ImageKind KindOf(double image, double magnification) {
  return {image < 0, magnification > 0, std::fabs(magnification) < 1};
}

}  // namespace convex_mirror
