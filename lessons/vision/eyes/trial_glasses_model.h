// The physics of trial glasses on the model eye, as pure functions: a thin
// lens 2.50 cm in front of the retina whose relaxed focal length is f, that
// can add `accommodation` diopters for near work, with a lens of power
// P|g worn right at the eye (so its powers are contact-lens powers).
// Lengths in cm, powers in diopters (1/m), infinity as +inf.
#pragma once

#include <cmath>
#include <limits>

namespace trial_glasses {

// The eye's lens to its retina.
inline constexpr double kRetinaCm = 2.5;
// The power that brings parallel light to a focus on the retina: 100 / 2.5.
inline constexpr double kRetinaPower = 100 / kRetinaCm;
// Where a book is read, and the vergence of its light at the eye: 100 / 25.
inline constexpr double kReadingCm = 25;
inline constexpr double kReadingVergence = 100 / kReadingCm;
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Vergences this close (diopters) count as equal: a range that ends exactly
// on 25 cm or on infinity keeps it, whatever the rounding of 100/f.
inline constexpr double kTolerance = 1e-9;

// The power of a lens of focal length f cm.
inline double Power(double f_cm) { return 100 / f_cm; }

// The relaxed eye and the glasses together: P_total = 100/f + P|g.
inline double TotalPower(double f_cm, double glasses) { return Power(f_cm) + glasses; }

// The distance whose light has vergence `v` diopters at the eye: 100 / v
// cm; infinity for parallel light (v = 0) and for light that converges
// (v < 0: no object sends it).
inline double DistanceOfVergence(double v) { return v > kTolerance ? 100 / v : kInfinity; }

// The range an eye sees sharply with its glasses on: its far point (the
// farthest object in focus, the eye relaxed or accommodating as little as it
// must) and its near point (the nearest, fully accommodated). `sharp` is
// false when no object at any distance comes to a focus on the retina: then
// both are meaningless.
struct ClearRange {
  bool sharp;
  double far_cm;
  double near_cm;
};

// Light from a distance d reaches the eye with vergence 100/d; the eye sees
// it sharply when P_total + a = 40 + 100/d for some a from 0 to the
// accommodation. So 100/FP = P_total - 40 (infinity when that is 0 or less,
// as long as the accommodation can make up the lack), and 100/NP = P_total
// + accommodation - 40.
inline ClearRange RangeWithGlasses(double f_cm, double accommodation, double glasses) {
  const double relaxed = TotalPower(f_cm, glasses) - kRetinaPower;
  const double strongest = relaxed + accommodation;
  if (strongest < -kTolerance) return {false, kInfinity, kInfinity};
  return {true, DistanceOfVergence(relaxed), DistanceOfVergence(strongest)};
}

// The glasses that move the relaxed eye's far point to infinity: 40 - 100/f,
// which is -1/FP for a nearsighted eye (FP in metres).
inline double DistanceGlasses(double f_cm) { return kRetinaPower - Power(f_cm); }

// The glasses that move the near point to 25 cm: 4 - 1/NP (NP in metres),
// that is 44 - 100/f - accommodation. Zero or less: none are needed.
inline double ReadingGlasses(double f_cm, double accommodation) {
  return kReadingVergence + kRetinaPower - Power(f_cm) - accommodation;
}

// A far point corrected to infinity: P = -1/FP.
inline double FarPointCorrection(double far_cm) { return -100 / far_cm; }
// A near point corrected to 25 cm: P = 4 - 1/NP.
inline double NearPointCorrection(double near_cm) { return kReadingVergence - 100 / near_cm; }

// A spectacle lens `vertex_cm` in front of the eye that shows an object
// `object_cm` from the eye (kInfinity for far away) as a virtual image
// `image_cm` from the eye, where the eye can see it: 1/(d|o - v) - 1/(d|i - v)
// in metres.
inline double SpectaclePower(double object_cm, double image_cm, double vertex_cm) {
  const double from_object = std::isinf(object_cm) ? 0 : 100 / (object_cm - vertex_cm);
  return from_object - 100 / (image_cm - vertex_cm);
}

// What the eye with its glasses makes of the two things that matter most:
// the distance (infinity) and a book at 25 cm.
enum class Sight { kBoth, kFarOnly, kReadingOnly, kNeither, kNothing };

inline Sight SightWithGlasses(double f_cm, double accommodation, double glasses) {
  const double relaxed = TotalPower(f_cm, glasses) - kRetinaPower;
  const double strongest = relaxed + accommodation;
  if (strongest < -kTolerance) return Sight::kNothing;
  const bool far = relaxed <= kTolerance;
  const bool reading = relaxed <= kReadingVergence + kTolerance && strongest >= kReadingVergence - kTolerance;
  if (far && reading) return Sight::kBoth;
  if (far) return Sight::kFarOnly;
  if (reading) return Sight::kReadingOnly;
  return Sight::kNeither;
}

}  // namespace trial_glasses
