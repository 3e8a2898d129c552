// The physics of mirror ray diagrams, as pure functions: the mirror
// equation and the principal rays of a spherical mirror near its axis.
//
// Signs: "real is positive". Distances are measured from the mirror's
// vertex along the axis, positive in front of the mirror (where the object
// stands and where real images form), negative behind it. f > 0 for a
// concave mirror, f < 0 for a convex one; F lies at f and C at 2f. Heights
// are positive above the axis. 1/do + 1/di = 1/f and M = -di / do.
#pragma once

#include <cmath>

namespace ray_diagrams {

// Distances closer than this count as one: an object this near F gives no
// image, and a ray through F or C from a tip right above it is no ray.
inline constexpr double kParallelTolerance = 1e-9;

// Whether an object at `d_o` in front of a mirror of focal length `f` has an
// image: not when it stands at F, where the reflected rays leave parallel.
inline bool HasImage(double f, double d_o) { return std::abs(d_o - f) > kParallelTolerance; }

// The image distance from the mirror equation, di = 1 / (1/f - 1/do);
// negative for a virtual image behind the mirror. Infinite at do = f.
inline double ImageDistance(double f, double d_o) {
  if (!HasImage(f, d_o)) return INFINITY;
  return f * d_o / (d_o - f);
}

// The magnification M = -di / do: negative for an inverted image.
inline double Magnification(double d_o, double d_i) { return -d_i / d_o; }

// What kind of image it is.
enum class Size { kReduced, kSameSize, kEnlarged };
struct ImageKind {
  bool real;     // in front of the mirror, where light really meets
  bool upright;  // the same way up as the object
  Size size;
};

inline ImageKind KindOf(double d_o, double d_i) {
  const double m = Magnification(d_o, d_i);
  const double a = std::abs(m);
  const Size size = std::abs(a - 1) < 1e-9 ? Size::kSameSize : (a > 1 ? Size::kEnlarged : Size::kReduced);
  return {d_i > 0, m > 0, size};
}

// ---- the principal rays ----

// The rays drawn from the object's tip:
//  kParallel  parallel to the axis; reflected through F (or as if from F
//             behind a convex mirror);
//  kFocal     along the line through F (toward it, or as if from it);
//             reflected parallel to the axis;
//  kCentre    along the line through C; reflected straight back on itself;
//  kVertex    to the vertex; reflected at the same angle to the axis.
enum class RayKind { kParallel, kFocal, kCentre, kVertex };

// A ray leaves the tip (do, h) and meets the mirror at height `hit` on the
// vertex plane (near the axis every mirror acts there); reflected, it runs
// along y = hit + slope * x, x the distance in front of the mirror.
struct PrincipalRay {
  double hit;
  double slope;
};

// Whether the ray can be drawn: the line through the tip and F (or C) runs
// straight up when the tip stands right above F (or C), parallel to the
// mirror, and never reaches it.
inline bool RayExists(RayKind kind, double f, double d_o) {
  switch (kind) {
    case RayKind::kFocal: return std::abs(d_o - f) > kParallelTolerance;
    case RayKind::kCentre: return std::abs(d_o - 2 * f) > kParallelTolerance;
    case RayKind::kParallel:
    case RayKind::kVertex: return true;
  }
  return false;
}

// The point on the axis the incident ray's line passes through: F for the
// focal ray, C for the centre ray, the vertex for the others.
inline double AimPoint(RayKind kind, double f) {
  switch (kind) {
    case RayKind::kFocal: return f;
    case RayKind::kCentre: return 2 * f;
    case RayKind::kParallel:
    case RayKind::kVertex: return 0;
  }
  return 0;
}

// The ray from the tip (d_o, h) of an object before a mirror of focal
// length f. The caller checks RayExists first.
inline PrincipalRay Ray(RayKind kind, double f, double d_o, double h) {
  switch (kind) {
    case RayKind::kParallel: return {h, -h / f};
    case RayKind::kFocal: return {-h * f / (d_o - f), 0};
    case RayKind::kCentre: {
      const double slope = h / (d_o - 2 * f);
      return {-2 * f * slope, slope};
    }
    case RayKind::kVertex: return {0, -h / d_o};
  }
  return {0, 0};
}

// Height of the reflected ray (or of its line traced back behind the
// mirror, x < 0) at distance x.
inline double HeightAt(const PrincipalRay& r, double x) { return r.hit + r.slope * x; }

// The three rays a diagram draws, in order (step 1 to 3): the parallel ray,
// the ray through F and the ray through C. When the tip stands right above
// F or C, that ray cannot be drawn and the vertex ray takes its place.
inline RayKind RayOfStep(int step, double f, double d_o) {
  if (step <= 1) return RayKind::kParallel;
  const RayKind wanted = step == 2 ? RayKind::kFocal : RayKind::kCentre;
  return RayExists(wanted, f, d_o) ? wanted : RayKind::kVertex;
}

}  // namespace ray_diagrams
