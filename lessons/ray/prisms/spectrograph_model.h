// The physics of the prism spectrograph, as pure functions: how the index
// of a glass changes with the wavelength (Cauchy's rule), how far a 60
// degree prism turns each colour, and the lines that four lamps give.
// Wavelengths in nm, angles in degrees, energies in eV.
#pragma once

#include <cmath>
#include <limits>

namespace spectrograph {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kRadPerDeg = kPi / 180;

// The prism's apex angle.
inline constexpr double kApex = 60;

// The hydrogen lines F (blue) and C (red) that glass makers quote indices at.
inline constexpr double kLineF = 486.1;
inline constexpr double kLineC = 656.3;

// The wavelength the prism is set at minimum deviation for: sodium yellow.
inline constexpr double kReferenceNm = 589.0;

// n = a + b / wavelength^2, with b in nm^2.
struct Cauchy {
  double a;
  double b;
};

inline double Index(const Cauchy& glass, double nm) { return glass.a + glass.b / (nm * nm); }

// The Cauchy constants through two measured indices.
inline Cauchy CauchyFit(double nm1, double n1, double nm2, double n2) {
  const double b = (n1 - n2) / (1 / (nm1 * nm1) - 1 / (nm2 * nm2));
  return {n1 - b / (nm1 * nm1), b};
}

// The least deviation a prism of `apex` degrees gives light in glass of
// index n: the ray crosses it parallel to the base.
inline double MinimumDeviation(double n, double apex = kApex) {
  return 2 * std::asin(n * std::sin(apex / 2 * kRadPerDeg)) / kRadPerDeg - apex;
}

// The index that gives this minimum deviation.
inline double IndexFromMinimumDeviation(double deviation, double apex = kApex) {
  return std::sin((apex + deviation) / 2 * kRadPerDeg) / std::sin(apex / 2 * kRadPerDeg);
}

// The angle of incidence at which light of index n goes through at minimum deviation.
inline double MinimumDeviationIncidence(double n, double apex = kApex) {
  return std::asin(n * std::sin(apex / 2 * kRadPerDeg)) / kRadPerDeg;
}

// The angle a ray leaves the second face at, from its normal (Snell's law at
// both faces, air outside); NaN when the ray is reflected back inside.
inline double ExitAngle(double n, double incidence, double apex = kApex) {
  const double r1 = std::asin(std::sin(incidence * kRadPerDeg) / n);
  const double s = n * std::sin(apex * kRadPerDeg - r1);
  if (s > 1) return std::numeric_limits<double>::quiet_NaN();
  return std::asin(s) / kRadPerDeg;
}

// How far the prism turns a ray that meets it at `incidence`: i + e - apex.
inline double Deviation(double n, double incidence, double apex = kApex) {
  return incidence + ExitAngle(n, incidence, apex) - apex;
}

// The two glasses of the spectrograph. BK7 crown from its indices at F and
// C; F2 flint from the minimum deviations a 60 degree prism of it gives at
// F and C, 49.38 and 47.71 degrees.
inline Cauchy Crown() { return CauchyFit(kLineF, 1.5224, kLineC, 1.5143); }
inline Cauchy Flint() {
  return CauchyFit(kLineF, IndexFromMinimumDeviation(49.38), kLineC, IndexFromMinimumDeviation(47.71));
}
inline Cauchy Glass(int which) { return which == 0 ? Crown() : Flint(); }

// The spectrograph's prism: set at minimum deviation for the reference
// wavelength in its glass, and left there for every other wavelength.
inline double SpectrographIncidence(const Cauchy& glass) {
  return MinimumDeviationIncidence(Index(glass, kReferenceNm));
}
inline double SpectrographDeviation(const Cauchy& glass, double nm) {
  return Deviation(Index(glass, nm), SpectrographIncidence(glass));
}

// A photon's energy from its wavelength: E = hc / wavelength, 1240 eV nm / wavelength.
inline double PhotonEnergy(double nm) { return 1240 / nm; }

// The lamps: hydrogen, helium, sodium and mercury, with their bright lines.
struct Lamp {
  const char* name;
  const char* symbol;
  const double* lines;  // from the longest wavelength down
  int count;
};

inline constexpr double kHydrogen[] = {656.3, 486.1, 434.0, 410.2};
inline constexpr double kHelium[] = {667.8, 587.6, 501.6, 471.3, 447.1};
inline constexpr double kSodium[] = {589.0};
inline constexpr double kMercury[] = {579.1, 577.0, 546.1, 435.8, 404.7};

inline constexpr Lamp kLamps[] = {
    {"hydrogen", "H", kHydrogen, 4},
    {"helium", "He", kHelium, 5},
    {"sodium", "Na", kSodium, 1},
    {"mercury", "Hg", kMercury, 5},
};
inline constexpr int kLampCount = 4;

// The angle between the lamp's two outermost lines through the spectrograph.
inline double Spread(const Lamp& lamp, const Cauchy& glass) {
  return SpectrographDeviation(glass, lamp.lines[lamp.count - 1]) - SpectrographDeviation(glass, lamp.lines[0]);
}

// The lamp's line nearest `nm`, if one lies within half a nm of it; else null.
inline const double* LineAt(const Lamp& lamp, double nm) {
  for (int i = 0; i < lamp.count; ++i) {
    if (std::fabs(lamp.lines[i] - nm) <= 0.5) return &lamp.lines[i];
  }
  return nullptr;
}

}  // namespace spectrograph
