// The physics of lens ray diagrams, as pure functions: where a thin lens
// puts the image, how big it is, what kind it is, and the three principal
// rays from the tip of the object. Real is positive: f > 0 for a converging
// lens, d_i > 0 for a real image on the far side, M > 0 for an upright
// image. Lengths in any one unit.
//
// The rays are worked in the lens's own frame: x along the axis with the
// lens at 0 and the object at -d_o, y up from the axis, the object's tip at
// (-d_o, h). A thin lens bends a ray once, on its middle plane, by the rule
// slope out = slope in - y / f.
#pragma once

#include <cmath>
#include <string>

namespace lens_rays {

// Image distance from 1/d_o + 1/d_i = 1/f; infinite for an object at F.
inline double ImageDistance(double f, double d_o) { return 1 / (1 / f - 1 / d_o); }

// Magnification: M = -d_i / d_o.
inline double Magnification(double d_o, double d_i) { return -d_i / d_o; }

// Whether the object stands at F, where no image forms.
inline bool AtFocus(double f, double d_o) { return std::fabs(d_o - f) < 1e-9 * std::fabs(f); }

// What kind of image: "real" or "virtual", "inverted" or "upright", then
// "enlarged", "reduced" or "same size", joined with commas; "no image" for
// an object at F.
inline std::string ImageKind(double f, double d_o) {
  if (AtFocus(f, d_o)) return "no image";
  const double d_i = ImageDistance(f, d_o), m = Magnification(d_o, d_i);
  std::string kind = d_i > 0 ? "real, " : "virtual, ";
  kind += m > 0 ? "upright, " : "inverted, ";
  const double size = std::fabs(m);
  if (std::fabs(size - 1) < 1e-9) return kind + "same size";
  return kind + (size > 1 ? "enlarged" : "reduced");
}

// Where the object stands, for a converging lens: "beyond 2F", "at 2F",
// "between F and 2F", "at F" or "inside F". A diverging lens makes the
// same kind of image from anywhere: "in front of the lens".
inline std::string ObjectPlace(double f, double d_o) {
  if (f < 0) return "in front of the lens";
  const double eps = 1e-9 * f;
  if (d_o > 2 * f + eps) return "beyond 2F";
  if (d_o > 2 * f - eps) return "at 2F";
  if (d_o > f + eps) return "between F and 2F";
  if (d_o > f - eps) return "at F";
  return "inside F";
}

// The three principal rays from the tip of the object.
enum class Principal {
  kParallel,  // along the axis, then through F' (or away, as if from F)
  kCentre,    // through the middle of the lens, straight on
  kFocal,     // through F (or aimed at F'), then parallel to the axis
};

// A ray from the tip: where it meets the lens and its slopes before and after.
struct Ray {
  double lens_y;     // the height at which it crosses the lens
  double slope_in;   // dy/dx from the tip to the lens
  double slope_out;  // dy/dx after the lens
};

// Bends a ray leaving the tip toward the lens at height `lens_y`.
inline Ray Through(double f, double d_o, double h, double lens_y) {
  const double in = (lens_y - h) / d_o;
  return {lens_y, in, in - lens_y / f};
}

// The height at which the focal ray meets the lens: on the line through the
// tip and the point (-f, 0), which is F in front of a converging lens and
// F' behind a diverging one: y = h f / (f - d_o). Undefined at F.
inline double FocalRayHeight(double f, double d_o, double h) { return h * f / (f - d_o); }

// A principal ray. For an object at F the focal ray is straight down the
// object itself and never reaches the lens: then this gives, in its place,
// the ray from the tip to the lens at -h, which like every ray from a point
// of the focal plane leaves parallel to the central ray.
inline Ray PrincipalRay(Principal which, double f, double d_o, double h) {
  switch (which) {
    case Principal::kParallel: return Through(f, d_o, h, h);
    case Principal::kCentre: return Through(f, d_o, h, 0);
    case Principal::kFocal: break;
  }
  if (AtFocus(f, d_o)) return Through(f, d_o, h, -h);
  return Through(f, d_o, h, FocalRayHeight(f, d_o, h));
}

// Height of the ray, or of its straight extension, at x after the lens.
inline double HeightOut(const Ray& r, double x) { return r.lens_y + r.slope_out * x; }
// Height of the ray, or of its extension past the lens, at x before it.
inline double HeightIn(const Ray& r, double x) { return r.lens_y + r.slope_in * x; }

// Where two rays after the lens (or their extensions back) cross: the x of
// the image's tip. Infinite when they leave parallel.
inline double CrossingX(const Ray& a, const Ray& b) {
  const double ds = a.slope_out - b.slope_out;
  if (std::fabs(ds) < 1e-12) return HUGE_VAL;
  return (b.lens_y - a.lens_y) / ds;
}

}  // namespace lens_rays
