// The physics of the template topic, as pure functions: how deep a coin in
// water looks from above. Lengths in metres, angles in degrees.
#pragma once

#include <cmath>

namespace apparent_depth {

// Index of refraction of water.
inline constexpr double kWaterIndex = 1.333;

// The depth a thing at `depth` seems to lie at, seen from straight above
// through a flat surface: depth / n. A model for rays near the vertical.
inline double ApparentDepth(double depth, double n) { return depth / n; }

// The angle from the vertical that a ray leaving the water at `water_angle`
// takes in the air (Snell's law, air's index 1); 90 once it cannot leave.
inline double AirAngle(double water_angle, double n) {
  const double pi = 3.14159265358979323846;
  const double s = n * std::sin(water_angle * pi / 180);
  return s >= 1 ? 90 : std::asin(s) * 180 / pi;
}

// Where two rays leaving at +-`water_angle`, traced back from the air,
// meet below the surface: depth * tan(water angle) / tan(air angle). For
// small angles it nears depth / n.
inline double TracedBackDepth(double depth, double water_angle, double n) {
  const double pi = 3.14159265358979323846;
  const double air = AirAngle(water_angle, n);
  if (air >= 90) return 0;
  return depth * std::tan(water_angle * pi / 180) / std::tan(air * pi / 180);
}

}  // namespace apparent_depth
