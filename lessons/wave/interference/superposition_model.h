// The physics of two waves added together, as pure functions: the phase
// that a path difference gives, the amplitude and the intensity of the sum,
// and what kind of interference that is. Path differences and positions in
// wavelengths, phases in degrees, amplitudes in units of wave 1's.
#pragma once

#include <algorithm>
#include <cmath>

namespace superposition {

inline constexpr double kPi = 3.14159265358979323846;

// The phase difference that a path difference of `delta` wavelengths gives:
// 360 degrees for each whole wavelength.
inline double PhaseFromPath(double delta) { return 360 * delta; }

// The phase brought into 0 (inclusive) to 360 degrees (exclusive).
inline double ReducedPhase(double phi) {
  const double r = std::fmod(phi, 360);
  return r < 0 ? r + 360 : r;
}

// The cosine of a phase in degrees, taken after reducing it, so that whole
// and half cycles give exactly 1 and -1.
inline double CosDegrees(double phi) { return std::cos(ReducedPhase(phi) * kPi / 180); }

// The amplitude of the sum of two waves of amplitudes a1 and a2 whose phases
// differ by phi degrees: sqrt(a1^2 + a2^2 + 2 a1 a2 cos phi), the third side
// of the triangle their two arrows make.
inline double ResultantAmplitude(double a1, double a2, double phi) {
  return std::sqrt(std::max(0.0, a1 * a1 + a2 * a2 + 2 * a1 * a2 * CosDegrees(phi)));
}

// The same for two equal amplitudes a: 2a |cos(phi / 2)|.
inline double EqualResultant(double a, double phi) {
  return 2 * a * std::fabs(std::cos(phi / 2 * kPi / 180));
}

// The intensity of the sum in units of I0, the intensity of wave 1 alone:
// intensity goes as the amplitude squared, so (A_R / a1)^2.
inline double IntensityRatio(double a1, double a2, double phi) {
  const double r = ResultantAmplitude(a1, a2, phi) / a1;
  return r * r;
}

// The intensity averaged over every phase (over the bright and the dark
// places of a pattern), in units of I0: the two waves' own intensities added,
// (a1^2 + a2^2) / a1^2. Interference moves energy about and loses none.
inline double MeanIntensityRatio(double a1, double a2) { return (a1 * a1 + a2 * a2) / (a1 * a1); }

// How far the sum lags behind wave 1, in degrees from -180 to 180: the
// angle of the arrow from the start of wave 1's arrow to the end of wave 2's.
inline double ResultantPhase(double a1, double a2, double phi) {
  const double rad = ReducedPhase(phi) * kPi / 180;
  return std::atan2(a2 * std::sin(rad), a1 + a2 * std::cos(rad)) * 180 / kPi;
}

enum class Kind { kConstructive, kDestructive, kPartial };

// Constructive when the phases differ by whole cycles, destructive by an odd
// number of half cycles, partial otherwise.
inline Kind KindOf(double phi) {
  const double r = ReducedPhase(phi);
  constexpr double kTolerance = 1e-9;
  if (r < kTolerance || r > 360 - kTolerance) return Kind::kConstructive;
  if (std::fabs(r - 180) < kTolerance) return Kind::kDestructive;
  return Kind::kPartial;
}

// The displacement of a wave of amplitude a, x wavelengths along, when it is
// shifted `delta` wavelengths on: a sin(360 (x - delta)) with the angle in degrees.
inline double Displacement(double a, double x, double delta) {
  return a * std::sin(ReducedPhase(360 * (x - delta)) * kPi / 180);
}

}  // namespace superposition
