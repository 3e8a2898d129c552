// The physics of the index of refraction, as pure functions: the speed of
// light in a material, its wavelength there, its frequency, and how deep
// water looks from above. Speeds in m/s, wavelengths in nm, depths in m,
// angles in degrees.
#pragma once

#include <cmath>

namespace index_of_refraction {

// The speed of light in empty space, to the three figures the pages use.
inline constexpr double kSpeedOfLight = 3.00e8;

// n = c / v, and the other way round.
inline double Speed(double n) { return kSpeedOfLight / n; }
inline double IndexFromSpeed(double v) { return kSpeedOfLight / v; }

// Inside the material the frequency stays and the wavelength shrinks by n.
inline double WavelengthInside(double nm, double n) { return nm / n; }

// The frequency of light of `nm` nanometres in a material of index n:
// its speed there over its wavelength there, which is c / wavelength in
// empty space whatever n is.
inline double Frequency(double nm, double n = 1) { return Speed(n) / (WavelengthInside(nm, n) * 1e-9); }

// How far light goes in one nanosecond, in cm.
inline double CentimetresPerNanosecond(double n) { return Speed(n) * 1e-9 * 100; }

// The depth a thing at `depth` seems to lie at, seen from straight above
// through a flat surface; a rule for rays near the vertical.
inline double ApparentDepth(double depth, double n) { return depth / n; }

// Snell's law into air (n = 1) for a ray leaving a material of index n at
// `angle` from the normal; 90 when it cannot leave.
inline double AngleInAir(double angle, double n) {
  const double pi = 3.14159265358979323846;
  const double s = n * std::sin(angle * pi / 180);
  return s >= 1 ? 90 : std::asin(s) * 180 / pi;
}

// Where two rays leaving the bottom at +-`angle`, traced back from the air
// in straight lines, cross: depth * tan(angle) / tan(angle in air). Near
// the vertical it comes to depth / n.
inline double TracedBackDepth(double depth, double angle, double n) {
  const double pi = 3.14159265358979323846;
  const double air = AngleInAir(angle, n);
  if (air >= 90) return 0;
  return depth * std::tan(angle * pi / 180) / std::tan(air * pi / 180);
}

// Five materials and their indices for yellow light.
struct Material {
  const char* name;
  double n;
};

inline constexpr Material kMaterials[] = {
    {"air", 1.0003}, {"water", 1.333}, {"crown glass", 1.52}, {"flint glass", 1.62}, {"diamond", 2.42},
};
inline constexpr int kMaterialCount = 5;

}  // namespace index_of_refraction
