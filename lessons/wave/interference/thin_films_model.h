// The physics of thin films, as pure functions: which reflections turn the
// wave over, how strongly a film reflects each wavelength, and where its
// brightest and darkest colours lie. Light falls straight on (normal
// incidence); lengths and wavelengths in nm; no medium absorbs.
#pragma once

#include <cmath>
#include <vector>

namespace thin_films {

inline constexpr double kPi = 3.14159265358979323846;

// A film between two media: the index above it (where the light comes
// from), the film's own and the one below it.
struct FilmSystem {
  double n_above, n_film, n_below;
};

// Soap in air, oil on water, magnesium fluoride on glass.
inline constexpr FilmSystem kSystems[] = {
    {1.00, 1.33, 1.00},
    {1.00, 1.45, 1.33},
    {1.00, 1.38, 1.52},
};
inline constexpr int kSystemCount = 3;

// The visible strip the films are judged on.
inline constexpr int kStripFirstNm = 400;
inline constexpr int kStripLastNm = 700;

// Whether light going from index `from` and reflecting off a medium of
// index `to` comes back turned over (a half-wave shift): only off a higher index.
inline bool Flips(double from, double to) { return to > from; }

inline bool FlipsAtTop(const FilmSystem& s) { return Flips(s.n_above, s.n_film); }
inline bool FlipsAtBottom(const FilmSystem& s) { return Flips(s.n_film, s.n_below); }

// How many of the two reflections flip: 0, 1 or 2.
inline int FlipCount(const FilmSystem& s) { return (FlipsAtTop(s) ? 1 : 0) + (FlipsAtBottom(s) ? 1 : 0); }

// The amplitude a surface reflects, light going from n1 into n2, falling
// straight on (Fresnel): negative when the wave is turned over.
inline double Amplitude(double n1, double n2) { return (n1 - n2) / (n1 + n2); }

// The share of light a bare surface between n1 and n2 reflects.
inline double BareReflectance(double n1, double n2) {
  const double r = Amplitude(n1, n2);
  return r * r;
}

// The share of light of `nm` that a film `t` nm thick reflects, both
// reflections and all the light going back and forth inside the film
// added up:
//   R = |r12 + r23 e^(2i delta)|^2 / |1 + r12 r23 e^(2i delta)|^2,
// with delta = 2 pi n t / wavelength the phase across the film. The
// amplitudes are real, so |a + b e^(i phi)|^2 = a^2 + b^2 + 2ab cos(phi).
inline double Reflectance(const FilmSystem& s, double t, double nm) {
  const double r12 = Amplitude(s.n_above, s.n_film);
  const double r23 = Amplitude(s.n_film, s.n_below);
  const double delta = 2 * kPi * s.n_film * t / nm;
  const double cross = 2 * r12 * r23 * std::cos(2 * delta);
  return (r12 * r12 + r23 * r23 + cross) / (1 + r12 * r12 * r23 * r23 + cross);
}

// The wavelength of the m-th bright reflection of a film: with one flip
// 2nt = (m + 1/2) wavelength, with none or two 2nt = m wavelength (m from 1;
// 0 for m = 0 there, which has no wavelength).
inline double BrightWavelength(const FilmSystem& s, double t, int m) {
  const double path = 2 * s.n_film * t;
  if (FlipCount(s) == 1) return path / (m + 0.5);
  return m > 0 ? path / m : 0;
}

// The m-th dark reflection: the other rule (m from 1 with one flip).
inline double DarkWavelength(const FilmSystem& s, double t, int m) {
  const double path = 2 * s.n_film * t;
  if (FlipCount(s) == 1) return m > 0 ? path / m : 0;
  return path / (m + 0.5);
}

// The thinnest film that is a quarter of a wave thick for `nm`: nm / 4n.
inline double QuarterWave(double nm, double n) { return nm / (4 * n); }

// The reflectance at every whole nm of the strip, 400 to 700.
inline std::vector<double> StripReflectance(const FilmSystem& s, double t) {
  std::vector<double> r;
  for (int nm = kStripFirstNm; nm <= kStripLastNm; ++nm) r.push_back(Reflectance(s, t, nm));
  return r;
}

// The whole-nm wavelengths strictly inside the strip where the reflectance
// has a peak (higher than the one before, not lower than the one after),
// or a dip when `dips`, shortest first.
inline std::vector<int> StripExtremes(const FilmSystem& s, double t, bool dips) {
  const std::vector<double> r = StripReflectance(s, t);
  std::vector<int> found;
  for (size_t i = 1; i + 1 < r.size(); ++i) {
    const bool peak = r[i] > r[i - 1] && r[i] >= r[i + 1];
    const bool dip = r[i] < r[i - 1] && r[i] <= r[i + 1];
    if (dips ? dip : peak) found.push_back(kStripFirstNm + static_cast<int>(i));
  }
  return found;
}

// Reflectances closer than this are equal: two peaks that both fall on
// whole nm are equally high, however the rounding of the sums falls.
inline constexpr double kSameReflectance = 1e-12;

// The brightest wavelength of the strip: its highest peak inside 400 to
// 700 nm (the shortest of equal ones); 0 when it has no peak inside.
inline int BrightestNm(const FilmSystem& s, double t) {
  int best = 0;
  double high = -1;
  for (int nm : StripExtremes(s, t, false)) {
    const double r = Reflectance(s, t, nm);
    if (r > high + kSameReflectance) {
      high = r;
      best = nm;
    }
  }
  return best;
}

// The darkest: its lowest dip inside the strip (the shortest of equal
// ones); 0 when it has none.
inline int DarkestNm(const FilmSystem& s, double t) {
  int best = 0;
  double low = 2;
  for (int nm : StripExtremes(s, t, true)) {
    const double r = Reflectance(s, t, nm);
    if (r < low - kSameReflectance) {
      low = r;
      best = nm;
    }
  }
  return best;
}

}  // namespace thin_films
