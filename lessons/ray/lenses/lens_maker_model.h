// The physics of the lens maker's equation and the thin-lens equation, as
// pure functions: where a thin lens puts an image and how big, the focal
// length from the glass and the two radii in air or in another medium, two
// lenses one after the other, and the radii the lens shop's faces are set to.
//
// Signs, "real is positive": 1/do + 1/di = 1/f and M = -di/do; f > 0 for a
// converging lens, di > 0 for a real image beyond the lens. Light goes from
// left to right; a radius counts positive when its centre of curvature lies
// on the outgoing side (to the right). Lengths in cm, powers in diopters.
#pragma once

#include <cmath>
#include <cstdlib>
#include <limits>

namespace lens_maker {

inline constexpr double kInfinite = std::numeric_limits<double>::infinity();
inline constexpr double kWaterIndex = 1.333;

// ---- the thin-lens equation ----

// The image distance for an object `object` before a lens of focal length
// `focal`: 1/di = 1/f - 1/do. Infinite for an object at the focus (the
// light leaves parallel).
inline double ImageDistance(double focal, double object) {
  const double inverse = 1 / focal - 1 / object;
  return inverse == 0 ? kInfinite : 1 / inverse;
}

// M = -di/do: negative for an image upside down.
inline double Magnification(double object, double image) { return -image / object; }

// ---- the lens maker's equation ----

// 1/R, 0 for a flat face (an infinite radius).
inline double Curvature(double radius) { return std::isinf(radius) ? 0.0 : 1.0 / radius; }

// 1/f = (n_lens / n_medium - 1)(1/R1 - 1/R2), in 1/cm; in air n_medium is 1.
inline double InverseFocalLength(double n_lens, double r1, double r2, double n_medium = 1.0) {
  return (n_lens / n_medium - 1) * (Curvature(r1) - Curvature(r2));
}

// The focal length in cm, infinite when 1/f = 0 (no focus).
inline double FocalLength(double n_lens, double r1, double r2, double n_medium = 1.0) {
  const double inverse = InverseFocalLength(n_lens, r1, r2, n_medium);
  return inverse == 0 ? kInfinite : 1 / inverse;
}

// P = 100/f for f in cm, 0 for no focus.
inline double Power(double focal_cm) { return std::isinf(focal_cm) ? 0.0 : 100.0 / focal_cm; }

// ---- two lenses ----

// Lens 1 of focal length f1, lens 2 of f2 a distance `separation` beyond
// it, the object `object` before lens 1. The first image is the second
// lens's object, at separation - di1 before it (negative when that image
// would lie beyond lens 2); the magnifications multiply.
struct TwoLensImage {
  double first_image;    // di1, from lens 1
  double second_object;  // do2, before lens 2
  double second_image;   // di2, from lens 2
  double first_m, second_m, m;
};

inline TwoLensImage TwoLenses(double f1, double f2, double separation, double object) {
  TwoLensImage t{};
  t.first_image = ImageDistance(f1, object);
  t.first_m = Magnification(object, t.first_image);
  t.second_object = separation - t.first_image;
  t.second_image = ImageDistance(f2, t.second_object);
  t.second_m = Magnification(t.second_object, t.second_image);
  t.m = t.first_m * t.second_m;
  return t;
}

// ---- the lens shop ----

// The radii a face of the shop's lens can take, from nearly flat to the
// most curved, in cm.
inline constexpr double kShopRadii[] = {200, 100, 60, 40, 30, 20, 15, 10};
inline constexpr int kMostCurved = 8;

// A face is set by its bulge: 0 flat, 1 to 8 bulging out more and more, -1
// to -8 curved in. The radius that bulge has, unsigned (infinite when flat).
inline double BulgeRadius(int bulge) {
  if (bulge == 0 || std::abs(bulge) > kMostCurved) return kInfinite;
  return kShopRadii[std::abs(bulge) - 1];
}

// The signed radius of the first face: bulging out toward the incoming
// light puts its centre on the outgoing side, R1 > 0.
inline double FirstRadius(int bulge) { return bulge < 0 ? -BulgeRadius(bulge) : BulgeRadius(bulge); }

// The signed radius of the second face: bulging out puts its centre back on
// the incoming side, R2 < 0.
inline double SecondRadius(int bulge) { return bulge > 0 ? -BulgeRadius(bulge) : BulgeRadius(bulge); }

}  // namespace lens_maker
