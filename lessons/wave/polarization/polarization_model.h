// The physics of polarized light, as pure functions shared by the topics of
// the POLARIZED LIGHT menu: ideal polarizing filters (Malus's law, chains of
// filters), and reflection at a flat boundary (Snell's law, the Fresnel
// reflectances for the two directions of E, Brewster's and the critical
// angle). Angles in degrees; intensities as shares of what comes in, or in
// whatever unit the caller gives.
//
// A filter's axis is an angle from the vertical, 0 to 180 (0 and 180 are the
// same axis). "s" light has E across the plane of incidence (along the
// surface); "p" light has E in that plane.
#pragma once

#include <cmath>

namespace polarization {

inline constexpr double kPi = 3.14159265358979323846;

inline double Radians(double degrees) { return degrees * kPi / 180; }
inline double Degrees(double radians) { return radians * 180 / kPi; }

// ---- ideal polarizing filters ----

// The share of unpolarized light an ideal filter passes, whatever its axis.
inline constexpr double kUnpolarizedShare = 0.5;

// The angle between two axes, folded into 0 to 90 degrees: axes 170 and 10
// are 20 degrees apart.
inline double AxisGap(double axis_a, double axis_b) {
  double d = std::fmod(std::fabs(axis_a - axis_b), 180.0);
  if (d > 90) d = 180 - d;
  return d;
}

// Malus's law: the share of polarized light that passes an ideal filter
// whose axis stands `gap` degrees from the light's E, cos^2(gap).
inline double MalusShare(double gap) {
  const double c = std::cos(Radians(gap));
  return c * c;
}

// A row of ideal filters in the light of an unpolarized lamp of intensity
// `lamp`: axes[i] is filter i's axis, present[i] whether it stands in the
// beam (a filter taken out passes the light as it comes). Writes the
// intensity after each filter's place into after[0..count-1] and returns
// the intensity that leaves the last one. Light that has met no filter yet
// is unpolarized; after a filter its E lies along that filter's axis.
inline double ThroughFilters(double lamp, const double* axes, const bool* present, int count,
                             double* after) {
  double intensity = lamp;
  bool polarized = false;
  double e_axis = 0;
  for (int i = 0; i < count; ++i) {
    if (present[i]) {
      intensity *= polarized ? MalusShare(AxisGap(e_axis, axes[i])) : kUnpolarizedShare;
      polarized = true;
      e_axis = axes[i];
    }
    after[i] = intensity;
  }
  return intensity;
}

// ---- reflection and refraction at a flat boundary ----

// The angle of refraction for light meeting the boundary from index n1 into
// n2 at `incidence` degrees from the normal (Snell's law), or a NaN when
// there is none (total internal reflection).
inline double RefractionAngle(double incidence, double n1, double n2) {
  const double s = n1 * std::sin(Radians(incidence)) / n2;
  if (s > 1) return std::nan("");
  return Degrees(std::asin(s));
}

// The share of the light reflected, for E across the plane of incidence (s)
// and in it (p): the Fresnel reflectances for non-magnetic media,
//   Rs = ((n1 cos i - n2 cos t) / (n1 cos i + n2 cos t))^2,
//   Rp = ((n2 cos i - n1 cos t) / (n2 cos i + n1 cos t))^2,
// and 1 for both beyond the critical angle.
struct Reflectance {
  double s, p;
};

inline Reflectance Fresnel(double incidence, double n1, double n2) {
  const double t = RefractionAngle(incidence, n1, n2);
  if (std::isnan(t)) return {1, 1};
  const double ci = std::cos(Radians(incidence)), ct = std::cos(Radians(t));
  const double rs = (n1 * ci - n2 * ct) / (n1 * ci + n2 * ct);
  const double rp = (n2 * ci - n1 * ct) / (n2 * ci + n1 * ct);
  return {rs * rs, rp * rp};
}

// The share of unpolarized light reflected: the mean of Rs and Rp.
inline double UnpolarizedReflectance(double incidence, double n1, double n2) {
  const Reflectance r = Fresnel(incidence, n1, n2);
  return (r.s + r.p) / 2;
}

// Brewster's angle from n1 into n2, where no p light is reflected:
// tan(angle) = n2 / n1 (not the sine).
inline double BrewsterAngle(double n1, double n2) { return Degrees(std::atan(n2 / n1)); }

// The critical angle from n1 into a smaller n2: sin(angle) = n2 / n1; a NaN
// when n2 is not smaller.
inline double CriticalAngle(double n1, double n2) {
  if (n2 >= n1) return std::nan("");
  return Degrees(std::asin(n2 / n1));
}

// Straight in, both directions of E reflect alike: ((n1 - n2) / (n1 + n2))^2.
inline double NormalReflectance(double n1, double n2) {
  const double r = (n1 - n2) / (n1 + n2);
  return r * r;
}

}  // namespace polarization
