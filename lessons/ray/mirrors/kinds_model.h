// The physics of the kinds of mirrors, as pure functions: focal lengths from
// the radius of curvature, how deep a sphere and a parabola curve at a
// height from the axis, where a sphere sends a ray parallel to its axis, and
// the images of a plane and a curved mirror. Lengths in any one unit; real
// is positive (an image behind the mirror has a negative distance).
#pragma once

#include <cmath>

namespace mirror_kinds {

// Focal length of a concave mirror of radius of curvature `radius`: F lies
// halfway between the mirror and its centre, in front of it.
inline double ConcaveFocalLength(double radius) { return radius / 2; }

// Focal length of a convex mirror: as far, but behind the mirror, so negative.
inline double ConvexFocalLength(double radius) { return -radius / 2; }

// How far a parabola of focal length `f` lies behind the plane of its vertex
// at height `h` from its axis: h^2 / 4f.
inline double ParabolaDepth(double h, double f) { return h * h / (4 * f); }

// The same for a sphere of radius `radius`: R - sqrt(R^2 - h^2), for h <= R.
inline double SphereDepth(double h, double radius) {
  return radius - std::sqrt(radius * radius - h * h);
}

// Where a ray parallel to the axis at height `h`, reflected by a sphere of
// radius `radius`, crosses the axis, measured from the vertex: R - R / (2 cos a)
// with sin a = h / R. In front of a concave mirror; behind a convex one,
// where the reflected ray's backward extension crosses. Near the axis it
// tends to R / 2, the focal point; farther out it falls short of it.
inline double SphereAxisCrossing(double h, double radius) {
  const double cos_a = std::sqrt(1 - (h / radius) * (h / radius));
  return radius - radius / (2 * cos_a);
}

// Image distance of an object `d_o` in front of a mirror of focal length `f`
// (1/d_o + 1/d_i = 1/f): positive in front (real), negative behind (virtual).
inline double ImageDistance(double f, double d_o) { return 1 / (1 / f - 1 / d_o); }

// Magnification of the image: -d_i / d_o, positive for an upright image.
inline double Magnification(double d_o, double d_i) { return -d_i / d_o; }

// Image distance in a plane mirror: as far behind as the object is in front.
inline double PlaneImageDistance(double d_o) { return -d_o; }

}  // namespace mirror_kinds
