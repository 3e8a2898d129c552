// The physics of reflection from a plane mirror, as pure functions: the
// law of reflection, a ray from a fixed lamp on a mirror that turns, the
// image in a plane mirror, the shortest mirror that shows you whole, and
// the images between two mirrors at an angle. Angles in degrees, lengths
// in metres.
#pragma once

#include <cmath>

namespace reflection {

inline constexpr double kPi = 3.14159265358979323846;

inline double Radians(double degrees) { return degrees * kPi / 180; }
inline double Degrees(double radians) { return radians * 180 / kPi; }

// The angle of incidence, from the normal, of a ray that meets the mirror
// `glancing` degrees off its surface.
inline double IncidenceFromGlancing(double glancing) { return 90 - glancing; }

// How far a reflection turns a ray: the angle between the way it was going
// and the way it goes after, for an angle of incidence `incidence`.
inline double Deviation(double incidence) { return 180 - 2 * incidence; }

// A ray from a lamp that stands `lamp` degrees from the vertical (to the
// left of it, 0 straight above), aimed at a mirror's centre. The mirror
// lies level when `tilt` is 0 and is turned `tilt` degrees anticlockwise
// about its centre otherwise, its silvered face up. Worked out with
// vectors: x to the right, y up.
struct MirrorRay {
  bool reflects;      // the lamp is in front of the silvered face (or grazes it)
  double incidence;   // from the tilted mirror's normal, 0 to 180 (above 90: the back)
  double reflection;  // the angle of reflection from the same normal
  double deviation;   // the angle between the incoming and the reflected ray
  double heading;     // the reflected ray's direction, clockwise from straight up
};

// The angle between two unit vectors, 0 to 180: by atan2, which stays
// exact near 0 and 180 where acos of the dot product does not.
inline double AngleBetween(double ax, double ay, double bx, double by) {
  return Degrees(std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by));
}

inline MirrorRay RayOnMirror(double lamp, double tilt) {
  // The way the light travels, from the lamp down to the mirror's centre.
  const double dx = std::sin(Radians(lamp)), dy = -std::cos(Radians(lamp));
  // The normal of the silvered face.
  const double nx = -std::sin(Radians(tilt)), ny = std::cos(Radians(tilt));
  const double along = dx * nx + dy * ny;  // negative when the light meets the face
  MirrorRay r{};
  r.incidence = AngleBetween(-dx, -dy, nx, ny);
  // A lamp exactly in the mirror's plane counts as grazing it.
  r.reflects = along <= 1e-12;
  if (!r.reflects) return r;
  const double rx = dx - 2 * along * nx, ry = dy - 2 * along * ny;
  r.reflection = AngleBetween(rx, ry, nx, ny);
  r.deviation = AngleBetween(dx, dy, rx, ry);
  r.heading = Degrees(std::atan2(rx, ry));
  return r;
}

// How far the reflected ray turns, anticlockwise, when the mirror is turned
// from level to `tilt`, the lamp staying put: the difference of the two
// headings, brought into -180 to 180.
inline double Swing(double lamp, double tilt) {
  double d = RayOnMirror(lamp, 0).heading - RayOnMirror(lamp, tilt).heading;
  while (d > 180) d -= 360;
  while (d <= -180) d += 360;
  return d;
}

// The turn of a reflected ray when its mirror turns by `alpha`: twice it.
inline double TurnOfRay(double alpha) { return 2 * alpha; }

// A plane mirror's image stands as far behind the mirror as the object
// stands in front of it.
inline double ImageDistance(double object_distance) { return object_distance; }

// The shortest wall mirror in which a person sees the whole of herself,
// standing upright: half her height, its lower edge halfway up to her eyes.
struct FullLengthMirror {
  double height;  // of the glass
  double bottom;  // its lower edge above the floor
  double top;     // its upper edge above the floor
};

inline FullLengthMirror ShortestFullMirror(double person_height, double eye_height) {
  FullLengthMirror m;
  m.bottom = eye_height / 2;
  m.top = eye_height + (person_height - eye_height) / 2;
  m.height = m.top - m.bottom;
  return m;
}

// The images of an object between two mirrors that meet at `alpha`
// degrees, when 360 / alpha is a whole number: 360 / alpha - 1. Returns
// -1 for an angle that does not divide 360.
inline int ImageCount(double alpha) {
  if (alpha <= 0 || alpha > 180) return -1;
  const double n = 360 / alpha;
  const double whole = std::round(n);
  if (std::fabs(n - whole) > 1e-9) return -1;
  return static_cast<int>(whole) - 1;
}

}  // namespace reflection
