// The physics of the kinds of thin lenses, as pure functions: the focal
// length from the lens maker's equation, power in diopters, lenses in
// contact, the six shapes told apart by the signs of their radii, and the
// outline a lens is drawn with.
//
// Light goes from left to right. A face's radius R counts positive when its
// centre of curvature lies on the outgoing side (to the right), negative
// when it lies on the incoming side; a flat face has an infinite radius
// (kFlat). Lengths in cm unless named, powers in diopters (1/m).
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace lens_kinds {

inline constexpr double kFlat = std::numeric_limits<double>::infinity();

// 1/R, 0 for a flat face.
inline double Curvature(double radius) { return std::isinf(radius) ? 0.0 : 1.0 / radius; }

// The lens maker's equation for a thin lens in air:
// 1/f = (n - 1)(1/R1 - 1/R2), in 1/cm.
inline double InverseFocalLength(double n, double r1, double r2) {
  return (n - 1) * (Curvature(r1) - Curvature(r2));
}

// The focal length in cm: positive for a converging lens, negative for a
// diverging one, infinite when the lens brings light to no focus.
inline double FocalLength(double n, double r1, double r2) {
  const double inverse = InverseFocalLength(n, r1, r2);
  return inverse == 0 ? kFlat : 1 / inverse;
}

// Power P = 1/f with f in metres: 100/f for f in cm. 0 for an infinite f.
inline double Power(double focal_cm) { return std::isinf(focal_cm) ? 0.0 : 100.0 / focal_cm; }

// The focal length in cm of a lens of power P; infinite for P = 0.
inline double FocalFromPower(double power) { return power == 0 ? kFlat : 100.0 / power; }

// Thin lenses pressed together act as one lens of the summed power.
inline double PowerInContact(double p1, double p2) { return p1 + p2; }

// ---- the shapes ----

enum class Face { kConvex, kFlat, kConcave };

// The first face (the one the light meets) bulges out when its centre lies
// beyond it, on the outgoing side: R1 > 0.
inline Face FirstFace(double r1) {
  if (std::isinf(r1)) return Face::kFlat;
  return r1 > 0 ? Face::kConvex : Face::kConcave;
}

// The second face bulges out when its centre lies back on the incoming
// side: R2 < 0.
inline Face SecondFace(double r2) {
  if (std::isinf(r2)) return Face::kFlat;
  return r2 < 0 ? Face::kConvex : Face::kConcave;
}

enum class Shape {
  kBiconvex,
  kPlanoConvex,
  kPositiveMeniscus,
  kBiconcave,
  kPlanoConcave,
  kNegativeMeniscus,
  kFlatPlate,      // two flat faces: a window
  kEvenMeniscus,   // one face out, one in, of one radius: no power
};

// The shape from the two faces. A meniscus (one face out, one in) is
// positive when it is thicker in the middle, where 1/R1 - 1/R2 > 0.
inline Shape ShapeOf(double r1, double r2) {
  const Face a = FirstFace(r1), b = SecondFace(r2);
  const int convex = (a == Face::kConvex) + (b == Face::kConvex);
  const int concave = (a == Face::kConcave) + (b == Face::kConcave);
  if (convex == 2) return Shape::kBiconvex;
  if (concave == 2) return Shape::kBiconcave;
  if (convex == 1 && concave == 0) return Shape::kPlanoConvex;
  if (concave == 1 && convex == 0) return Shape::kPlanoConcave;
  if (convex == 0) return Shape::kFlatPlate;
  const double k = Curvature(r1) - Curvature(r2);
  if (k > 0) return Shape::kPositiveMeniscus;
  if (k < 0) return Shape::kNegativeMeniscus;
  return Shape::kEvenMeniscus;
}

// A glass lens (n > 1) in air converges light when it is thicker in the
// middle than at the rim: the first three shapes.
inline bool Converging(Shape s) {
  return s == Shape::kBiconvex || s == Shape::kPlanoConvex || s == Shape::kPositiveMeniscus;
}
inline bool Diverging(Shape s) {
  return s == Shape::kBiconcave || s == Shape::kPlanoConcave || s == Shape::kNegativeMeniscus;
}

// ---- the outline ----

// How far a face of radius r lies to the right of its vertex at height y
// from the axis (|y| no more than |r|): r - sqrt(r^2 - y^2), with the sign
// of r; 0 for a flat face.
inline double Sag(double r, double y) {
  if (std::isinf(r)) return 0;
  return r - std::copysign(std::sqrt(r * r - y * y), r);
}

// Where a lens's faces stand, measured from its first face's vertex: the
// second vertex (the thickness on the axis) and the leftmost and rightmost
// points of the outline, for a lens `half` high each way whose thinnest
// place (on the axis or at the rim) is `thinnest`.
struct Outline {
  double thickness;
  double left, right;
};

inline Outline LensOutline(double r1, double r2, double half, double thinnest) {
  const double s1 = Sag(r1, half), s2 = Sag(r2, half);
  // The thickness at the rim is the thickness on the axis plus s2 - s1.
  const double t = thinnest + std::max(0.0, s1 - s2);
  return {t, std::min(0.0, s1), std::max(t, t + s2)};
}

// The x of the first vertex that centres the outline on `centre`.
inline double FirstVertexFor(const Outline& o, double centre) { return centre - (o.left + o.right) / 2; }

}  // namespace lens_kinds
