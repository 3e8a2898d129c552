// The physics of the diffraction grating, as pure functions: where each
// order of a wavelength leaves a grating lit straight on (d sin theta =
// m lambda), how many orders there are, where white light's orders overlap,
// and how finely a grating tells two wavelengths apart. Wavelengths and
// spacings in nm, angles in degrees.
#pragma once

#include <cmath>
#include <optional>

namespace grating {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kDegPerRad = 180 / kPi;

// The ends of the visible spectrum that white light is taken to span.
inline constexpr double kVioletNm = 400;
inline constexpr double kRedNm = 700;

// Slack for values that should be whole numbers but come out of a division.
inline constexpr double kSlack = 1e-9;

// The spacing of a grating's lines, in nm, from its lines per millimetre.
inline double SpacingNm(double lines_per_mm) { return 1e6 / lines_per_mm; }

// sin theta of order m: m lambda / d.
inline double OrderSine(double spacing_nm, double nm, int m) { return m * nm / spacing_nm; }

// The angle of order m (negative m on the other side), or none when
// |m lambda / d| is above 1: that order does not leave the grating. An
// order with m lambda = d exactly leaves along the grating, at 90 degrees.
inline std::optional<double> OrderAngle(double spacing_nm, double nm, int m) {
  const double s = OrderSine(spacing_nm, nm, m);
  if (std::fabs(s) > 1 + kSlack) return std::nullopt;
  return std::asin(std::fmax(-1.0, std::fmin(1.0, s))) * kDegPerRad;
}

// The highest order there is: d / lambda rounded down.
inline int MaxOrder(double spacing_nm, double nm) { return static_cast<int>(std::floor(spacing_nm / nm + kSlack)); }

// The angles one order of white light covers, from its violet end to its
// red end, or to 90 degrees where its red part does not leave the grating.
struct Band {
  double from, to;
};

// Order m's band of white light, or none when not even its violet leaves.
inline std::optional<Band> WhiteBand(double spacing_nm, int m) {
  const std::optional<double> violet = OrderAngle(spacing_nm, kVioletNm, m);
  if (!violet) return std::nullopt;
  const std::optional<double> red = OrderAngle(spacing_nm, kRedNm, m);
  return Band{*violet, red ? *red : 90.0};
}

// How wide the first order of white light is, in degrees.
inline double FirstOrderSpread(double spacing_nm) {
  const std::optional<Band> b = WhiteBand(spacing_nm, 1);
  return b ? b->to - b->from : 0;
}

// Whether order m's red end reaches past the start of order m + 1's
// violet end: their spectra share some angles.
inline bool OrdersOverlap(double spacing_nm, int m) {
  const std::optional<Band> low = WhiteBand(spacing_nm, m);
  const std::optional<Band> high = WhiteBand(spacing_nm, m + 1);
  return low && high && high->from < 90 - kSlack && low->to > high->from;
}

// The lowest order whose spectrum overlaps the next one's, or 0 when no two
// orders overlap. Order 1 never does (2 x 400 nm is beyond 700 nm); from
// order 2 on every pair that is there does.
inline int FirstOverlappingOrder(double spacing_nm) {
  for (int m = 1; m <= MaxOrder(spacing_nm, kVioletNm); ++m) {
    if (OrdersOverlap(spacing_nm, m)) return m;
  }
  return 0;
}

// The resolving power needed to tell two wavelengths apart: their mean over
// their difference.
inline double ResolvingPower(double nm1, double nm2) { return (nm1 + nm2) / 2 / std::fabs(nm2 - nm1); }

// The lines a grating must have lit to reach resolving power R in order m: R = m N.
inline double LinesNeeded(double resolving_power, int m) { return resolving_power / m; }

// The brightness of light of one wavelength, as a fraction of its peak,
// from a grating of N lines where the waves of neighbouring lines differ in
// phase by `phase` radians: (sin(N phase/2) / (N sin(phase/2)))^2.
inline double LineIntensity(int lines, double phase) {
  const double s = std::sin(phase / 2);
  if (std::fabs(s) < 1e-12) return 1;
  const double r = std::sin(lines * phase / 2) / (lines * s);
  return r * r;
}

// Two wavelengths of equal brightness seen in order m of a grating of N
// lines, at the angle where wavelength `at_nm` of that order lands: the sum
// of their brightnesses (each 1 at its own peak).
inline double PairIntensity(int lines, int m, double nm1, double nm2, double at_nm) {
  return LineIntensity(lines, 2 * kPi * m * at_nm / nm1) + LineIntensity(lines, 2 * kPi * m * at_nm / nm2);
}

}  // namespace grating
