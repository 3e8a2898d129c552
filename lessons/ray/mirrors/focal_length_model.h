// The physics of the focal length equation, as pure functions: where a
// mirror's image forms and how big it is, what the signs say about it, and
// where to put an object for the magnification you want. Real is positive:
// f > 0 for a concave mirror, d_i > 0 for a real image in front of the
// mirror, M > 0 for an upright image. Lengths in any one unit.
#pragma once

#include <cmath>
#include <string>

namespace focal_length_equation {

// Image distance from 1/d_o + 1/d_i = 1/f. A plane mirror is f = infinity
// (d_i = -d_o); an object at the focal point has its image at infinity.
inline double ImageDistance(double f, double d_o) { return 1 / (1 / f - 1 / d_o); }

// Magnification: M = -d_i / d_o.
inline double Magnification(double d_o, double d_i) { return -d_i / d_o; }

// Where to put the object to get magnification `m` from a mirror of focal
// length `f`: with d_i = -m d_o, the equation gives d_o = f (1 - 1/m).
inline double ObjectDistanceFor(double f, double m) { return f * (1 - 1 / m); }

// Where that image then forms: d_i = -m d_o = f (1 - m).
inline double ImageDistanceFor(double f, double m) { return f * (1 - m); }

// What the signs say about an image: "real" or "virtual", "upright" or
// "inverted", "enlarged", "reduced" or "same size", joined with commas.
inline std::string ImageKind(double d_i, double m) {
  std::string kind = d_i > 0 ? "real, " : "virtual, ";
  kind += m > 0 ? "upright, " : "inverted, ";
  const double size = std::fabs(m);
  if (std::fabs(size - 1) < 1e-9) return kind + "same size";
  return kind + (size > 1 ? "enlarged" : "reduced");
}

}  // namespace focal_length_equation
