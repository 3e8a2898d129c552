// The physics of reflecting prisms, as pure functions: total internal
// reflection, the critical angle in air and in water, the Dove prism's
// image turn, and a ray traced through a prism drawn as a convex polygon
// whose faces are windows, faces meant to reflect totally, or silvered.
// Angles in degrees; lengths in any unit (the screen's pixels in use).
#pragma once

#include <cmath>
#include <vector>

namespace reflecting_prisms {

inline constexpr double kPi = 3.14159265358979323846;
inline double Sin(double degrees) { return std::sin(degrees * kPi / 180); }
inline double Asin(double s) { return std::asin(s) * 180 / kPi; }

inline constexpr double kAir = 1.0;
inline constexpr double kWater = 1.333;
inline constexpr double kCrown = 1.52;

// The critical angle of glass of index n against a medium of index `outside`.
// 90 when the outside index is as high as the glass's: nothing reflects totally.
inline double CriticalAngle(double n, double outside = kAir) {
  return outside >= n ? 90 : Asin(outside / n);
}

// Whether light in the glass meeting a face at `angle` is reflected totally.
inline bool Total(double angle, double n, double outside = kAir) { return n * Sin(angle) >= outside; }

// The least index that reflects totally at `angle` in air: 1 / sin(angle).
inline double LeastIndex(double angle) { return 1 / Sin(angle); }

// The angle a ray leaves at, refracted from index n1 into n2 (Snell's law);
// only when it is not totally reflected.
inline double Refracted(double angle, double n1, double n2) { return Asin(n1 * Sin(angle) / n2); }

// Turning a Dove prism about the beam turns the image twice as far.
inline double DoveImageTurn(double prism_turn) { return 2 * prism_turn; }

// ---- tracing a ray through a prism ----

struct Vec {
  double x, y;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
inline double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
inline double Length(Vec a) { return std::sqrt(Dot(a, a)); }
inline Vec Unit(Vec a) { return (1 / Length(a)) * a; }

// What a face is for: light goes in and out through a window; a reflecting
// face is meant to reflect totally; a silvered face reflects whatever the angle.
enum class Face { kWindow, kReflecting, kSilvered };

// A prism: its corners in order round a convex outline, face k running from
// corner k to corner k + 1 (the last back to the first).
struct Prism {
  std::vector<Vec> corners;
  std::vector<Face> faces;
};

// What happened where the ray met a face.
enum class Event {
  kIn,        // refracted in through a window
  kTotal,     // reflected totally
  kLeak,      // meant to reflect, but some light leaves there (the rest reflects)
  kSilvered,  // reflected by the silvering
  kOut,       // refracted out through a window
};

struct Hit {
  Vec at;
  int face;
  double angle;  // the angle of incidence there, from the normal: outside for kIn, inside for the rest
  Event event;
  Vec leaving{};  // the direction of the light that leaves (kIn: the light inside; kLeak, kOut: outside)
};

// The outward normal of face k.
inline Vec OutwardNormal(const Prism& p, int k) {
  const int count = static_cast<int>(p.corners.size());
  const Vec a = p.corners[k], b = p.corners[(k + 1) % count];
  Vec centre{0, 0};
  for (const Vec& c : p.corners) centre = centre + (1.0 / count) * c;
  const Vec along = Unit(b - a);
  Vec normal{along.y, -along.x};
  if (Dot(normal, a - centre) < 0) normal = -1 * normal;
  return normal;
}

// The direction of a ray `d` refracted through a surface with unit normal
// `toward` pointing to the side it goes into, from index n1 to n2. False
// when it is totally reflected.
inline bool Refract(Vec d, Vec toward, double n1, double n2, Vec* out) {
  const double eta = n1 / n2;
  const double cos_in = Dot(d, toward);
  const double sin2 = eta * eta * (1 - cos_in * cos_in);
  if (sin2 > 1) return false;
  *out = eta * d + (std::sqrt(1 - sin2) - eta * cos_in) * toward;
  return true;
}

inline Vec Reflect(Vec d, Vec normal) { return d - 2 * Dot(d, normal) * normal; }

// The angle between a direction and a normal's line, 0 to 90.
inline double AngleToNormal(Vec d, Vec normal) {
  return std::acos(std::fmin(1.0, std::fabs(Dot(Unit(d), normal)))) * 180 / kPi;
}

// The first face a ray from `from` along `d` meets, leaving out face `skip`
// (-1 for none), and how far along it is; -1 when it meets none.
inline int NextFace(const Prism& p, Vec from, Vec d, int skip, double* distance) {
  const int count = static_cast<int>(p.corners.size());
  int best = -1;
  double nearest = 1e300;
  for (int k = 0; k < count; ++k) {
    if (k == skip) continue;
    const Vec a = p.corners[k], b = p.corners[(k + 1) % count];
    const Vec along = b - a;
    const double denominator = Cross(d, along);
    if (std::fabs(denominator) < 1e-12) continue;
    const double t = Cross(a - from, along) / denominator;  // along the ray
    const double s = Cross(a - from, d) / denominator;      // along the face, 0 to 1
    if (t > 1e-9 && s >= -1e-9 && s <= 1 + 1e-9 && t < nearest) {
      nearest = t;
      best = k;
    }
  }
  *distance = nearest;
  return best;
}

// The ray from `from` along `d`, outside, through the prism of index n in a
// medium of index `outside`: every face it meets, in order, until it leaves
// through a window, misses the prism, or has met `most` faces. Where a
// reflecting face lets some light out, the light that stays is followed.
inline std::vector<Hit> TraceRay(const Prism& p, Vec from, Vec d, double n, double outside = kAir,
                                 int most = 8) {
  std::vector<Hit> hits;
  d = Unit(d);
  double t = 0;
  int face = NextFace(p, from, d, -1, &t);
  if (face < 0) return hits;
  Vec at = from + t * d;
  Vec normal = OutwardNormal(p, face);
  Vec inside{};
  if (!Refract(d, -1 * normal, outside, n, &inside)) return hits;
  hits.push_back({at, face, AngleToNormal(d, normal), Event::kIn, inside});
  d = inside;
  while (static_cast<int>(hits.size()) < most) {
    face = NextFace(p, at, d, face, &t);
    if (face < 0) break;
    at = at + t * d;
    normal = OutwardNormal(p, face);
    const double angle = AngleToNormal(d, normal);
    Vec out{};
    const bool escapes = Refract(d, normal, n, outside, &out);
    const Face kind = p.faces[face];
    if (kind == Face::kWindow && escapes) {
      hits.push_back({at, face, angle, Event::kOut, out});
      break;
    }
    Event event = Event::kTotal;
    if (kind == Face::kSilvered) event = Event::kSilvered;
    if (kind == Face::kReflecting && escapes) event = Event::kLeak;
    hits.push_back({at, face, angle, event, event == Event::kLeak ? out : Vec{}});
    d = Reflect(d, normal);
  }
  return hits;
}

// ---- the prisms, on the screen: x to the right, y down ----

// A right-angle prism that turns a beam through 90 degrees: the right angle
// at `corner` with one leg up from it and one to the right, the long face
// meant to reflect.
inline Prism RightAnglePrism(Vec corner, double leg) {
  return {{corner + Vec{0, -leg}, corner, corner + Vec{leg, 0}},
          {Face::kWindow, Face::kWindow, Face::kReflecting}};
}

// A Porro prism: the same prism used through its long face, here the
// bottom, centred on `centre`; the two short faces reflect.
inline Prism PorroPrism(Vec centre, double long_face) {
  const double h = long_face / 2;
  return {{centre + Vec{-h, 0}, centre + Vec{h, 0}, centre + Vec{0, -h}},
          {Face::kWindow, Face::kReflecting, Face::kReflecting}};
}

// A Dove prism: a block whose base (from `base_left`) reflects, with its
// two ends slanted at 45 degrees; `height` high.
inline Prism DovePrism(Vec base_left, double base, double height) {
  return {{base_left, base_left + Vec{base, 0}, base_left + Vec{base - height, -height},
           base_left + Vec{height, -height}},
          {Face::kReflecting, Face::kWindow, Face::kWindow, Face::kWindow}};
}

// A pentaprism: its right angle at `corner`, light going in through the
// face up from it and out through the face to its right; every other
// corner is 112.5 degrees, and the two faces that meet the light in
// between are silvered. `side` is the length of the two windows.
inline Prism Pentaprism(Vec corner, double side) {
  // The fifth face is half a window long; the silvered ones follow from it.
  const double fifth = side / 2;
  const double silvered = (side - fifth * std::sqrt(0.5)) / (std::cos(22.5 * kPi / 180) - std::cos(67.5 * kPi / 180));
  const Vec c1 = corner + Vec{side, 0};
  const Vec c2 = c1 + silvered * Vec{std::cos(67.5 * kPi / 180), -std::sin(67.5 * kPi / 180)};
  const Vec c3 = c2 + fifth * Vec{-std::sqrt(0.5), -std::sqrt(0.5)};
  return {{corner, c1, c2, c3, corner + Vec{0, -side}},
          {Face::kWindow, Face::kSilvered, Face::kWindow, Face::kSilvered, Face::kWindow}};
}

}  // namespace reflecting_prisms
