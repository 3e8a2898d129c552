// The physics of the angle of deviation, as pure functions: a ray through a
// prism of apex angle A and index n, in air, refracted at both faces.
// Angles in degrees. At the first face the ray meets the normal at i
// outside and r1 inside; at the second, r2 inside and e outside. r2 and e
// are negative when the ray meets the second face on the apex side of its
// normal.
#pragma once

#include <cmath>
#include <optional>

namespace deviation {

inline constexpr double kPi = 3.14159265358979323846;
inline double Sin(double degrees) { return std::sin(degrees * kPi / 180); }
inline double Asin(double s) { return std::asin(s) * 180 / kPi; }

// The angle of refraction inside the glass at the first face (Snell's law, air outside).
inline double FirstRefraction(double i, double n) { return Asin(Sin(i) / n); }

// The angle at the second face: the two inside angles add up to the apex angle.
inline double SecondFaceAngle(double apex, double r1) { return apex - r1; }

// The critical angle of the glass in air.
inline double CriticalAngle(double n) { return Asin(1 / n); }

// One ray through the prism.
struct Path {
  double r1 = 0, r2 = 0;
  bool leaves = false;  // false: totally reflected at the second face
  double e = 0;         // the angle it leaves at (when it leaves)
  double deviation = 0;  // i + e - A (when it leaves)
};

// The angle of deviation: how far the ray has turned from its first direction.
inline double Deviation(double i, double e, double apex) { return i + e - apex; }

inline Path Trace(double i, double n, double apex) {
  Path p;
  p.r1 = FirstRefraction(i, n);
  p.r2 = SecondFaceAngle(apex, p.r1);
  const double s = n * Sin(p.r2);
  p.leaves = std::fabs(s) <= 1;
  if (p.leaves) {
    p.e = Asin(s);
    p.deviation = Deviation(i, p.e, apex);
  }
  return p;
}

// A ray is at the minimum of its deviation when it goes through
// symmetrically; within a degree, the readout says so.
inline bool NearMinimum(const Path& p, double i) { return p.leaves && std::fabs(i - p.e) < 1; }

// The least deviation the prism gives, reached when i = e and r1 = r2 = A/2;
// none when even that ray is totally reflected.
inline std::optional<double> MinimumDeviation(double n, double apex) {
  const double s = n * Sin(apex / 2);
  if (s > 1) return std::nullopt;
  return 2 * Asin(s) - apex;
}

// The angle of incidence that gives the least deviation: (A + dm) / 2.
inline std::optional<double> MinimumIncidence(double n, double apex) {
  const auto dm = MinimumDeviation(n, apex);
  if (!dm) return std::nullopt;
  return (apex + *dm) / 2;
}

// The index of the glass from the apex angle and the least deviation measured.
inline double IndexFromMinimum(double apex, double dm) { return Sin((apex + dm) / 2) / Sin(apex / 2); }

// Rays with i below this are trapped at the second face: asin(n sin(A - critical)).
// 0 when every ray leaves; none when no ray leaves, even at grazing incidence.
inline std::optional<double> LeastLeavingIncidence(double n, double apex) {
  const double s = n * Sin(apex - CriticalAngle(n));
  if (s > 1) return std::nullopt;
  if (s <= 0) return 0.0;
  return Asin(s);
}

}  // namespace deviation
