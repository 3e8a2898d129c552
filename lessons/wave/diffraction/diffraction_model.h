// The physics of light through one slit or two, as pure functions: where
// the dark bands fall, the single-slit profile (sin b / b)^2 and the two-slit
// pattern inside it. Far-field (Fraunhofer) model: the screen is far from
// the slits compared with their width. Any one unit of length for a, d and
// the wavelength, another for L and y; angles in radians.
#pragma once

#include <cmath>

namespace diffraction {

inline constexpr double kPi = 3.14159265358979323846;

// sin(theta) of the line from the slit to a point y off the axis on a screen
// L away.
inline double SinTheta(double y, double screen_distance) {
  return y / std::sqrt(y * y + screen_distance * screen_distance);
}

// The phase b = pi a sin(theta) / wavelength of the single-slit formula.
inline double Beta(double width, double wavelength, double sin_theta) {
  return kPi * width * sin_theta / wavelength;
}

// (sin b / b)^2, 1 at b = 0.
inline double SincSquared(double b) {
  if (std::fabs(b) < 1e-9) return 1;
  const double s = std::sin(b) / b;
  return s * s;
}

// The intensity through one slit of width a, as a share of the centre's:
// (sin b / b)^2.
inline double SingleSlit(double width, double wavelength, double sin_theta) {
  return SincSquared(Beta(width, wavelength, sin_theta));
}

// The two-slit factor cos^2(pi d sin(theta) / wavelength) for slits d apart
// (centre to centre).
inline double TwoSlitFactor(double spacing, double wavelength, double sin_theta) {
  const double c = std::cos(kPi * spacing * sin_theta / wavelength);
  return c * c;
}

// The intensity at y on the screen as a share of the centre's: one slit of
// width a, or two of that width d apart when `spacing` is above 0.
inline double Intensity(double width, double spacing, double wavelength, double screen_distance,
                        double y) {
  const double s = SinTheta(y, screen_distance);
  double i = SingleSlit(width, wavelength, s);
  if (spacing > 0) i *= TwoSlitFactor(spacing, wavelength, s);
  return i;
}

// The angle of the m-th dark band of one slit, a sin(theta) = m wavelength;
// -1 when m wavelengths are more than the width and there is no such band.
inline double DarkAngle(int m, double width, double wavelength) {
  const double s = m * wavelength / width;
  if (s > 1) return -1;
  return std::asin(s);
}

// How far off the axis the m-th dark band lies on a screen L away: L tan(theta);
// -1 when there is no such band.
inline double DarkBandY(int m, double width, double wavelength, double screen_distance) {
  const double theta = DarkAngle(m, width, wavelength);
  if (theta < 0) return -1;
  if (theta >= kPi / 2) return -1;
  return screen_distance * std::tan(theta);
}

// The width of the central bright band, between the two first dark bands.
inline double CentralWidth(double width, double wavelength, double screen_distance) {
  const double y = DarkBandY(1, width, wavelength, screen_distance);
  return y < 0 ? -1 : 2 * y;
}

// The k-th side maximum of (sin b / b)^2 (k = 1, 2, ...): the root of
// tan b = b between k pi and (k + 1/2) pi, by Newton's method.
inline double SideMaximumBeta(int k) {
  double b = (k + 0.5) * kPi - 1 / ((k + 0.5) * kPi);
  for (int i = 0; i < 40; ++i) {
    const double c = std::cos(b), s = std::sin(b);
    // f(b) = b cos b - sin b, f'(b) = -b sin b.
    const double f = b * c - s, df = -b * s;
    if (df == 0) break;
    b -= f / df;
  }
  return b;
}

// The k-th side maximum's height as a share of the centre's.
inline double SideMaximum(int k) { return SincSquared(SideMaximumBeta(k)); }

// The bright fringe of order m of two slits d apart: d sin(theta) = m
// wavelength. Whether it falls on a dark band of each slit: there
// a sin(theta) = m a / d wavelengths, a whole number.
inline bool OrderMissing(int m, double width, double spacing) {
  if (m == 0) return false;
  const double n = m * width / spacing;  // a sin(theta) / wavelength at that fringe
  return std::fabs(n - std::round(n)) < 1e-9;
}

// The first missing order of two slits d apart, each a wide, counted up to
// `most`; 0 for none.
inline int FirstMissingOrder(double width, double spacing, int most = 100) {
  for (int m = 1; m <= most; ++m) {
    if (OrderMissing(m, width, spacing)) return m;
  }
  return 0;
}

// How many bright two-slit fringes lie inside the central band: the orders
// m with |m| d / a below 1 (those at a dark band are missing).
inline int FringesInCentralBand(double width, double spacing) {
  int n = 1;
  for (int m = 1; m * width < spacing; ++m) n += 2;
  return n;
}

}  // namespace diffraction
