// Rods and cones as pure functions: the image a letter makes on the
// retina and how many foveal cones it spans; schematic responses of the
// S, M and L cones, and of the eye by day and by night, as bell curves
// about their peaks; the pattern of the three responses, from which a
// colour is read whatever its brightness, and the run of wavelengths that
// share a pattern; and how many pupils of a class are expected to be
// red-green colour-deficient.
// Wavelengths in nm, responses as shares of each curve's peak (0 to 1).
#pragma once

#include <cmath>

namespace rods_cones {

// ---- the image on the retina ----

// The eye's optical centre stands this far in front of the retina, mm.
inline constexpr double kEyeDepthMm = 17;
// Foveal cones stand this far apart, centre to centre, micrometres.
inline constexpr double kFovealConeSpacingUm = 2.5;

// The height of the image on the retina of a thing `height` high at
// `distance` from the eye (both in the same unit), in mm: rays through the
// optical centre go straight, so image / 17 mm = height / distance.
inline double RetinalImageMm(double height, double distance) { return height * kEyeDepthMm / distance; }

// How many foveal cones, side by side, an image `mm` high spans.
inline double ConesAcross(double mm) { return mm * 1000 / kFovealConeSpacingUm; }

// ---- cones, rods and the eye's sensitivity: a schematic model ----

enum Cone { kS = 0, kM = 1, kL = 2 };
inline constexpr int kConeCount = 3;
inline constexpr const char* kConeNames[kConeCount] = {"S", "M", "L"};

// The peaks (near those measured in single cones) and the widths of the
// bell curves, nm: each response is exp(-((nm - peak) / width)^2 / 2).
inline constexpr double kConePeakNm[kConeCount] = {420, 534, 564};
inline constexpr double kConeWidthNm[kConeCount] = {30, 40, 45};

inline double Bell(double nm, double peak, double width) {
  const double d = (nm - peak) / width;
  return std::exp(-0.5 * d * d);
}

// A cone's response to light of one wavelength, as a share of its peak.
inline double ConeResponse(int cone, double nm) { return Bell(nm, kConePeakNm[cone], kConeWidthNm[cone]); }

// The three responses of an eye with or without its L cones (an eye that
// lacks them gets nothing from L).
struct Responses {
  double s, m, l;
};
inline Responses ConeResponses(double nm, bool has_l) {
  return {ConeResponse(kS, nm), ConeResponse(kM, nm), has_l ? ConeResponse(kL, nm) : 0.0};
}

// The pattern of the responses, from which the brain reads a colour: each
// response as a whole per cent of their sum, the three adding up to 100
// (each share rounded down, the points left over going to the largest
// remainders, of two as large the shorter cone's first). No response at
// all: 0, 0, 0.
struct Pattern {
  int s, m, l;
  friend bool operator==(const Pattern&, const Pattern&) = default;
};
inline Pattern PatternOf(const Responses& r) {
  const double sum = r.s + r.m + r.l;
  if (!(sum > 0)) return {0, 0, 0};
  const double exact[kConeCount] = {100 * r.s / sum, 100 * r.m / sum, 100 * r.l / sum};
  int share[kConeCount];
  int left = 100;
  for (int c = 0; c < kConeCount; ++c) {
    share[c] = static_cast<int>(std::floor(exact[c]));
    left -= share[c];
  }
  bool given[kConeCount] = {false, false, false};
  for (; left > 0; --left) {
    int best = -1;
    for (int c = 0; c < kConeCount; ++c) {
      if (given[c]) continue;
      if (best < 0 || exact[c] - share[c] > exact[best] - share[best]) best = c;
    }
    ++share[best];
    given[best] = true;
  }
  return {share[kS], share[kM], share[kL]};
}

// The wavelengths next to `nm`, in steps of `step` nm and within `lowest`
// to `highest`, whose pattern is `nm`'s: the run of lights, unbroken, that
// the eye sees as one colour and tells apart only by their brightness.
struct Span {
  double from, to;
};
inline Span SamePattern(double nm, bool has_l, double step, double lowest, double highest) {
  const Pattern p = PatternOf(ConeResponses(nm, has_l));
  Span span = {nm, nm};
  while (span.from - step >= lowest && PatternOf(ConeResponses(span.from - step, has_l)) == p) span.from -= step;
  while (span.to + step <= highest && PatternOf(ConeResponses(span.to + step, has_l)) == p) span.to += step;
  return span;
}

// The eye's sensitivity by day (cones) and by night (rods), each as a share
// of its own peak.
inline constexpr double kDayPeakNm = 555, kNightPeakNm = 507;
inline constexpr double kDayWidthNm = 42, kNightWidthNm = 40;
inline double DaySensitivity(double nm) { return Bell(nm, kDayPeakNm, kDayWidthNm); }
inline double NightSensitivity(double nm) { return Bell(nm, kNightPeakNm, kNightWidthNm); }

// ---- colour deficiency in a class ----

// Shares of men and women with a red-green deficiency.
inline constexpr double kMenShare = 0.08, kWomenShare = 0.005;

// How many pupils of a class are expected to have it.
inline double ExpectedDeficient(int boys, int girls) { return boys * kMenShare + girls * kWomenShare; }

}  // namespace rods_cones
