// The physics of the introduction to diffraction, as pure functions: how
// far a wave spreads past an opening, and where a CD's tracks send laser
// light. Lengths in metres unless a name says otherwise, angles in degrees.
#pragma once

#include <cmath>
#include <optional>

namespace diffraction_introduction {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kDegPerRad = 180 / kPi;

// The speed of sound in air at 20 degrees C, in m/s.
inline constexpr double kSoundSpeed = 343;

// The rough angle, in radians, by which a wave of wavelength `lambda`
// spreads after an opening `a` wide: lambda / a.
inline double SpreadRadians(double lambda, double a) { return lambda / a; }

// How much wider than the opening the wave has grown `distance` further
// on, from the rough spread: distance x lambda / a.
inline double SpreadAtDistance(double lambda, double a, double distance) {
  return distance * SpreadRadians(lambda, a);
}

// Whether the wave fills the whole space behind the opening: a wavelength
// at least as long as the opening is wide leaves no dark band at all.
inline bool SpreadsAllRound(double lambda, double a) { return lambda >= a; }

// How far from straight on the wave behind an opening reaches before its
// first dark band, sin(angle) = lambda / a, in degrees: 90 when it spreads
// all round. The pictures bend their wavefronts this far.
inline double BendDegrees(double lambda, double a) {
  if (SpreadsAllRound(lambda, a)) return 90;
  return std::asin(lambda / a) * kDegPerRad;
}

// The frequency of sound of this wavelength, in Hz.
inline double SoundFrequency(double lambda) { return kSoundSpeed / lambda; }

// The angle of order m of light of wavelength `lambda` reflected from
// tracks `pitch` apart, lit straight on (pitch sin(angle) = m lambda), or
// none when m lambda is more than the pitch. Both lengths in one unit.
inline std::optional<double> TrackOrderAngle(double pitch, double lambda, int m) {
  const double s = m * lambda / pitch;
  if (std::fabs(s) > 1) return std::nullopt;
  return std::asin(s) * kDegPerRad;
}

}  // namespace diffraction_introduction
