// The spectrum's colour names as pure functions: the bands of wavelength
// that the names cover, a light's frequency and its photons' energy from
// its wavelength, the screen colour that stands for a wavelength, and a
// colour dimmed to a share of its brightness. Wavelengths in nm.
#pragma once

#include <cmath>

#include "lessons/vision/colors/colour_model.h"
#include "toolkit/colours.h"

namespace colour_names {

// What eyes see: from 380 nm to 750 nm.
inline constexpr double kShortestNm = 380, kLongestNm = 750;

// The speed of light as the pages round it, m/s, and h c in eV nm, so that
// a photon's energy in eV is 1240 over its wavelength in nm.
inline constexpr double kLightSpeed = 3.00e8;
inline constexpr double kEnergyTimesNm = 1240;

// A colour name and the wavelengths it covers, from `from` up to `to`.
struct Band {
  const char* name;
  double from, to;
};

inline constexpr int kBandCount = 6;
inline constexpr Band kBands[kBandCount] = {
    {"violet", 380, 450}, {"blue", 450, 495},   {"green", 495, 570},
    {"yellow", 570, 590}, {"orange", 590, 620}, {"red", 620, 750},
};

// The band a wavelength lies in: each band holds its short end (450 nm is
// blue), the last band also its long end; -1 outside what eyes see.
inline int BandOf(double nm) {
  if (!(nm >= kShortestNm && nm <= kLongestNm)) return -1;
  for (int i = 0; i < kBandCount; ++i) {
    if (nm < kBands[i].to) return i;
  }
  return kBandCount - 1;
}

// The colour name of a wavelength; "ultraviolet" or "infrared" outside.
inline const char* ColourName(double nm) {
  const int band = BandOf(nm);
  if (band >= 0) return kBands[band].name;
  return nm < kShortestNm ? "ultraviolet" : "infrared";
}

// Frequency in Hz: f = c / wavelength.
inline double Frequency(double nm) { return kLightSpeed / (nm * 1e-9); }

// A photon's energy in eV: E = h c / wavelength = 1240 / nm.
inline double PhotonEnergy(double nm) { return kEnergyTimesNm / nm; }

// The palette entry that stands for a wavelength on this screen, one
// entry a band (the green band's bluish start has an entry of its own).
inline int SwatchEntry(double nm) { return WavelengthColour(nm); }

// A colour at `share` of its brightness, each primary rounded to the nearest whole.
inline colour_model::Rgb Dimmed(colour_model::Rgb c, double share) {
  const auto dim = [share](int v) { return static_cast<int>(std::lround(v * share)); };
  return {dim(c.r), dim(c.g), dim(c.b)};
}

}  // namespace colour_names
