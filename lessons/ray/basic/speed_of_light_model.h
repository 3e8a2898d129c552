// The physics of the speed of light, as pure functions: light in a
// material, Fizeau's toothed wheel, Michelson's spinning octagon, travel
// times and echoes. SI units: metres, seconds, revolutions per second.
#pragma once

#include <cmath>

namespace speed_of_light {

// The speed of light in empty space, exact by the definition of the metre.
inline constexpr double kC = 299792458;

// Fizeau's wheel and the distance to his far mirror.
inline constexpr int kFizeauTeeth = 720;
inline constexpr double kFizeauDistance = 8633;

// The speed of light in a material of index n.
inline double SpeedInMaterial(double n, double c = kC) { return c / n; }

// Fizeau: the light goes 2L while the wheel turns from a gap to the next
// tooth, half a tooth spacing, which takes 1 / (2 N f): c = 4 L N f.
inline double FizeauSpeed(double distance, int teeth, double revs_per_second) {
  return 4 * distance * teeth * revs_per_second;
}

// The wheel speed at which a tooth first stops the light coming back.
inline double FirstEclipse(double distance, int teeth, double c = kC) { return c / (4 * distance * teeth); }

// How far the wheel turns while the light is away, in tooth spacings (a
// tooth and a gap): 2 L N f / c.
inline double TurnWhileAway(double distance, int teeth, double revs_per_second, double c = kC) {
  return 2 * distance * teeth * revs_per_second / c;
}

// The share of the light let out through the gaps that gets back through
// them, for teeth as wide as the gaps and a narrow beam: 1 when the wheel
// has turned a whole number of spacings, 0 at an odd number of halves, in
// a straight line between.
inline double FizeauReturn(double distance, int teeth, double revs_per_second, double c = kC) {
  const double turn = TurnWhileAway(distance, teeth, revs_per_second, c);
  return 1 - 2 * std::fabs(turn - std::round(turn));
}

// The time half a tooth spacing takes to pass the beam: 1 / (2 N f).
inline double HalfSpacingTime(int teeth, double revs_per_second) { return 1 / (2 * teeth * revs_per_second); }

// Michelson: light leaves one face of an eight-sided mirror, goes 2L, and
// comes back as the next face takes its place, an eighth of a turn later,
// 1 / (8 f): c = 16 L f.
inline double MichelsonSpeed(double distance, double revs_per_second) { return 16 * distance * revs_per_second; }

// The time light takes to cross a distance at a speed.
inline double TravelTime(double distance, double speed = kC) { return distance / speed; }

// The distance to a thing whose echo comes back after a round trip of `t`.
inline double EchoDistance(double t, double speed = kC) { return speed * t / 2; }

}  // namespace speed_of_light
