// How a He-Ne laser is built, as pure functions: the power the discharge
// takes and the share of it that leaves as light, the cavity's modes under
// the gain curve, the Brewster windows and what they do to each
// polarisation, and the beam's spread. SI units unless a name says otherwise.
#pragma once

#include <cmath>

#include "lessons/wave/lasers/laser_model.h"

namespace construction {

// Fused silica's index for the red line.
inline constexpr double kSilicaIndex = 1.457;

// The electrical power a discharge takes: V I.
inline double InputPower(double volts, double amps) { return volts * amps; }

// The share of the power put in that leaves as the beam.
inline double Efficiency(double beam_watts, double input_watts) { return beam_watts / input_watts; }

// The gain curve of the neon line, broadened by the atoms' motion: 1 at its
// middle, one half `width` Hz across (its full width at half height).
inline double GainCurve(double offset_hz, double width_hz) {
  const double u = offset_hz / width_hz;
  return std::exp(-4 * std::log(2.0) * u * u);
}

// The modes, one every c / 2L, with one at the middle of the gain curve,
// that lie where the gain is at least `least` of its peak.
inline int ModesAbove(double least, double width_hz, double length_m) {
  const double spacing = laser::ModeSpacing(length_m);
  int n = 0;
  for (int k = -1000; k <= 1000; ++k) n += GainCurve(k * spacing, width_hz) >= least;
  return n;
}

// Brewster's angle for light from air onto a glass of index n: tan = n.
inline double BrewsterAngle(double n) { return std::atan(n) * 180 / laser::kPi; }

// The share of s-polarised light (E along the surface) a surface of index
// n reflects at `degrees` from the normal (Fresnel).
inline double ReflectanceS(double n, double degrees) {
  const double ti = degrees * laser::kPi / 180;
  const double tt = std::asin(std::sin(ti) / n);
  const double r = (std::cos(ti) - n * std::cos(tt)) / (std::cos(ti) + n * std::cos(tt));
  return r * r;
}

// The same for p-polarised light (E in the plane of incidence); none at Brewster's angle.
inline double ReflectanceP(double n, double degrees) {
  const double ti = degrees * laser::kPi / 180;
  const double tt = std::asin(std::sin(ti) / n);
  const double r = (n * std::cos(ti) - std::cos(tt)) / (n * std::cos(ti) + std::cos(tt));
  return r * r;
}

// What is left of light after `surfaces` surfaces that each reflect `r` of it.
inline double LeftAfter(double r, int surfaces) { return std::pow(1 - r, surfaces); }

// How much wider a beam of `divergence` radians grows over `distance`.
inline double Spread(double divergence, double distance) { return divergence * distance; }

}  // namespace construction
