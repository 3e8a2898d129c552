// The physics of coma, as pure functions: each ring-shaped zone of a lens
// images a point off the axis to a ring of radius r whose centre lies 2r
// from the sharp point, so that the rings of all the zones fill a 60-degree
// wedge (the comet); where on its ring each ray lands; how coma grows with
// the zone's height and the field angle; and the model lens of the
// experiment. Lengths in millimetres, angles in degrees.
#pragma once

#include <cmath>

namespace coma {

inline constexpr double kPi = 3.14159265358979323846;

// A zone's ring: its centre's distance from the sharp point, and its radius.
struct Ring {
  double centre, radius;
};
inline Ring ZoneRing(double radius) { return {2 * radius, radius}; }

// The flare: from the sharp point to the far side of the ring, 2r + r.
inline double FlareLength(double radius) { return 3 * radius; }

// Half the angle the ring fills, seen from the sharp point: sin a = r / 2r.
inline double WedgeHalfAngle(const Ring& ring) { return std::asin(ring.radius / ring.centre) * 180 / kPi; }

// Where the ray through the zone at `phi` degrees round the lens lands,
// from the sharp point: `along` the flare and `across` it. Once round the
// zone is twice round the ring: r (2 + cos 2 phi, sin 2 phi).
struct Landing {
  double along, across;
};
inline Landing RayLanding(double radius, double phi) {
  const double t = 2 * phi * kPi / 180;
  return {radius * (2 + std::cos(t)), radius * std::sin(t)};
}

// Coma grows as the square of the zone's height and in step with the field
// angle: the ring's size against the whole lens at one angle.
inline double ComaScale(double height_fraction, double angle_fraction) {
  return height_fraction * height_fraction * angle_fraction;
}

// ---- the experiment's model lens ----

// Six zones; the outermost ring's radius is 0.025 mm for each degree the
// star stands off the axis, so that at 2 degrees it is the first page's
// 0.05 mm.
inline constexpr int kZones = 6;
inline constexpr double kRingPerDegree = 0.025;

// The ring of zone `zone` (1 to 6, counted from the middle) at `field` degrees.
inline double ModelRingRadius(double field, int zone) {
  const double height = static_cast<double>(zone) / kZones;
  return kRingPerDegree * field * height * height;
}

}  // namespace coma
