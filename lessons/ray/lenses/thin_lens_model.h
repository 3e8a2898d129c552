// The physics of the two lens experiments, as pure functions: where a thin
// lens makes an image and how large, its power, the words for the kind of
// image, and how the object steps along the bench.
//
// Signs: real is positive. 1/do + 1/di = 1/f and M = -di / do; f > 0 for a
// converging (convex) lens and f < 0 for a diverging (concave) one; di > 0
// for a real image behind the lens, di < 0 for a virtual one in front.
// Any one unit of length for do, di and f; the benches use pixels, 4 to
// the centimetre.
#pragma once

#include <cmath>
#include <string>

namespace thin_lens {

// The benches' scale.
inline constexpr double kPixelsPerCm = 4;

inline double Cm(double pixels) { return pixels / kPixelsPerCm; }

// Closer than this, an object counts as standing at the focal point.
inline constexpr double kAtFocus = 1e-9;

// The image of an object `d_o` in front of a lens of focal length `f`.
// With the object at the focal point there is none: the rays leave the
// lens parallel, and `formed` is false (distance and magnification 0).
struct Image {
  bool formed;
  double distance;       // di
  double magnification;  // M = -di / do
};

inline Image ImageOf(double f, double d_o) {
  if (std::abs(d_o - f) < kAtFocus) return {false, 0, 0};
  // di = 1 / (1/f - 1/do), written so that nothing is divided by zero.
  const double d_i = f * d_o / (d_o - f);
  return {true, d_i, -d_i / d_o};
}

// The image's height for an object `h_o` tall; negative: upside down.
inline double ImageHeight(const Image& image, double h_o) { return image.magnification * h_o; }

// The power in diopters of a lens whose focal length is `f_cm` centimetres: 100 / f.
inline double PowerDiopters(double f_cm) { return 100 / f_cm; }

// The kind of image in three words: real or virtual, inverted or upright,
// enlarged, reduced or the same size; or, with none, what the rays do.
inline std::string Kind(const Image& image) {
  if (!image.formed) return "no image: rays parallel";
  const double m = image.magnification;
  const char* size = std::abs(std::abs(m) - 1) < 1e-9 ? "same size" : (std::abs(m) > 1 ? "enlarged" : "reduced");
  return std::string(image.distance > 0 ? "real" : "virtual") + ", " + (m < 0 ? "inverted" : "upright") + ", " + size;
}

// ---- stepping the object ----

// The object's steps, in whole pixels: farther v * 1.05, nearer v * 0.95 - 1,
// rounded. The factors sit a hair below 1.05 and 0.95 so that the exact
// halves those would give round down (210 -> 220, not 221).
inline constexpr double kFartherFactor = 1.0499999999993;
inline constexpr double kNearerFactor = 0.9499999999998;
inline constexpr double kNearerOffset = -1;

// The object's distance after one step from `d_o` (whole pixels), kept
// within `nearest` to `farthest` (`stopped` when it had to be), and never
// on the focal point `f`: a step that lands there goes one pixel on, past it.
inline double StepObject(double d_o, double f, bool farther, double nearest, double farthest, bool* stopped) {
  *stopped = false;
  double d = farther ? std::round(d_o * kFartherFactor) : std::round(d_o * kNearerFactor + kNearerOffset);
  if (d > farthest) {
    d = farthest;
    *stopped = true;
  }
  if (d < nearest) {
    d = nearest;
    *stopped = true;
  }
  if (std::abs(d - f) < kAtFocus) d = farther ? f + 1 : f - 1;
  return d;
}

// Where the object stands after the focal length went from `f_before` to
// `f`: where it stood, unless the focal point landed on it; then one pixel
// on, past the focal point, as if the object had crossed it (a longer f
// leaves the object inside it).
inline double ObjectAfterFocusStep(double d_o, double f_before, double f) {
  if (std::abs(d_o - f) >= kAtFocus) return d_o;
  return f > f_before ? f - 1 : f + 1;
}

}  // namespace thin_lens
