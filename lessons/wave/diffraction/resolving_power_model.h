// The physics of a round opening's resolving power, as pure functions: the
// angle of the first dark ring round a point's image (Rayleigh's angle), the
// brightness of the image (the Airy pattern), the brightness along the line
// through two points' images, how deep it dips halfway between them, and
// Rayleigh's verdict on whether the two are seen apart. Lengths in metres,
// angles in radians.
#pragma once

#include <cmath>

#include "toolkit/special.h"

namespace resolving_power {

inline constexpr double kPi = 3.14159265358979323846;
// Green light, where the eye is most sensitive.
inline constexpr double kGreen = 550e-9;
// Arc minutes and arc seconds in one radian.
inline constexpr double kArcminutesPerRadian = 180.0 / kPi * 60.0;
inline constexpr double kArcsecondsPerRadian = 180.0 / kPi * 3600.0;

// Rayleigh's angle for a round opening of diameter `diameter` in light of
// `wavelength`: sin theta = 1.22 lambda / D. The first dark ring round a
// point's image lies there (its exact place is 1.2197 lambda / D).
inline double RayleighAngle(double wavelength, double diameter) {
  return std::asin(1.22 * wavelength / diameter);
}

inline double ToArcminutes(double radians) { return radians * kArcminutesPerRadian; }
inline double ToArcseconds(double radians) { return radians * kArcsecondsPerRadian; }

// The Airy pattern's x (below) at one Rayleigh angle from a point's image,
// for small angles: pi D (1.22 lambda / D) / lambda.
inline constexpr double kAiryXPerRayleigh = 1.22 * kPi;

// The brightness of a point's image, 1 at its centre, at x = pi D sin(theta)
// / lambda from it: (2 J1(x) / x)^2.
inline double AiryBrightness(double x) {
  const double ax = std::fabs(x);
  if (ax < 1e-8) return 1.0;
  const double a = 2.0 * BesselJ1(ax) / ax;
  return a * a;
}

// The Airy pattern's x at `multiple` times Rayleigh's angle: pi D sin(theta)
// / lambda, which is the same for every opening and wavelength.
inline double AiryXAtRayleighMultiple(double multiple, double wavelength, double diameter) {
  return kPi * diameter * std::sin(multiple * RayleighAngle(wavelength, diameter)) / wavelength;
}

// Two equally bright points `separation` apart, as seen through the
// opening: the brightness at `u` along the line through their images,
// counted from the midpoint, both in multiples of Rayleigh's angle. Each
// image is 1 at its centre; the two add, as light from two sources does.
inline double PairBrightness(double u, double separation) {
  return AiryBrightness(kAiryXPerRayleigh * (u - separation / 2)) +
         AiryBrightness(kAiryXPerRayleigh * (u + separation / 2));
}

// The brightest the pair gets along that line (it is symmetric about the
// midpoint): a sweep from the midpoint to beyond one image, then a closer
// look round the best point found.
inline double PairPeak(double separation) {
  const int steps = 400;
  const double far = separation / 2 + 1.0;
  double best = PairBrightness(0, separation), at = 0;
  for (int i = 1; i <= steps; ++i) {
    const double u = far * i / steps;
    const double b = PairBrightness(u, separation);
    if (b > best) {
      best = b;
      at = u;
    }
  }
  double lo = std::fmax(0.0, at - far / steps), hi = at + far / steps;
  for (int i = 0; i < 60; ++i) {
    const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
    if (PairBrightness(m1, separation) < PairBrightness(m2, separation)) {
      lo = m1;
    } else {
      hi = m2;
    }
  }
  return std::fmax(best, PairBrightness((lo + hi) / 2, separation));
}

// The brightness halfway between the two images as a per cent of the
// brightest along the line: 100 while the two make one hump, 73.5 at
// Rayleigh's angle, near 0 at twice it.
inline double MidpointPercent(double separation) {
  return 100.0 * PairBrightness(0, separation) / PairPeak(separation);
}

// Rayleigh's verdict on two points `separation` Rayleigh angles apart. The
// rule draws a line at 1, not a sharp edge: within 5 % of it (0.95 to 1.05)
// the pair is "just resolved".
enum class Verdict { kNotResolved, kJustResolved, kResolved };

inline Verdict VerdictFor(double separation) {
  // Counted in hundredths, so that 0.95 and 1.05 fall inside whatever their
  // last binary digit.
  const double hundredths = separation * 100;
  if (hundredths < 95 - 1e-6) return Verdict::kNotResolved;
  if (hundredths <= 105 + 1e-6) return Verdict::kJustResolved;
  return Verdict::kResolved;
}

inline const char* VerdictText(Verdict v) {
  switch (v) {
    case Verdict::kNotResolved: return "not resolved";
    case Verdict::kJustResolved: return "just resolved";
    case Verdict::kResolved: return "resolved";
  }
  return "";
}

// How far away two lamps `spacing` apart are when they stand `angle` apart
// as seen from there.
inline double DistanceForAngle(double spacing, double angle) { return spacing / (2 * std::tan(angle / 2)); }

// A number written as mantissa times ten to a power, the mantissa rounded to
// `decimals` decimals and from 1 up to (not including) 10.
struct Scientific {
  double mantissa;
  int exponent;
};

inline Scientific ToScientific(double v, int decimals) {
  if (v == 0) return {0, 0};
  int exponent = static_cast<int>(std::floor(std::log10(std::fabs(v))));
  const double scale = std::pow(10.0, decimals);
  double mantissa = std::round(v / std::pow(10.0, exponent) * scale) / scale;
  if (std::fabs(mantissa) >= 10) {
    ++exponent;
    mantissa = std::round(v / std::pow(10.0, exponent) * scale) / scale;
  } else if (std::fabs(mantissa) < 1) {  // log10 a hair under a whole power
    --exponent;
    mantissa = std::round(v / std::pow(10.0, exponent) * scale) / scale;
  }
  return {mantissa, exponent};
}

}  // namespace resolving_power
