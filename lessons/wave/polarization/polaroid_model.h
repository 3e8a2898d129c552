// The physics of Polaroid sheets, as pure functions: two ideal sheets in
// lamp light, partly polarized glare through sunglasses (and through plain
// dark glasses, for comparison), and the two pictures of a 3-D film seen
// through polarizing glasses on a tilted head. Built on the ideal filters of
// polarization_model.h: axes in degrees from the vertical, 0 to 180.
#pragma once

#include "lessons/wave/polarization/polarization_model.h"

namespace polaroid {

using polarization::AxisGap;
using polarization::kUnpolarizedShare;
using polarization::MalusShare;

// Two ideal sheets, their axes `gap` degrees apart, in the light of an
// unpolarized lamp of intensity `lamp`: half passes the first, and
// cos^2(gap) of that the second.
inline double ThroughTwoSheets(double lamp, double gap) {
  return lamp * kUnpolarizedShare * MalusShare(gap);
}

// Light as two parts that do not interfere: the intensity with E
// horizontal and the intensity with E vertical. Glare off a road is mostly
// the first; unpolarized light is half of each.
struct Parts {
  double horizontal, vertical;
};

inline Parts Unpolarized(double intensity) {
  return {intensity * kUnpolarizedShare, intensity * kUnpolarizedShare};
}

inline double Total(Parts light) { return light.horizontal + light.vertical; }

// What an ideal filter with its axis at `axis` passes of the light: each
// part by Malus's law from its own direction (vertical is 0, horizontal 90).
inline double PassedBy(Parts light, double axis) {
  return light.vertical * MalusShare(AxisGap(axis, 0)) + light.horizontal * MalusShare(AxisGap(axis, 90));
}

// The share of the light that a filter at `axis` stops: 1 - passed / in.
inline double CutShare(Parts light, double axis) {
  const double in = Total(light);
  return in > 0 ? 1 - PassedBy(light, axis) / in : 0;
}

// Plain dark glasses pass the same share of every direction of E.
inline double PassedByTint(Parts light, double share) { return share * Total(light); }

// 3-D glasses: the left picture is sent with E at +45 degrees (45), the
// right picture at -45 (135), and each lens has its axis along its own
// picture's E. With the head tilted `tilt` degrees (clockwise as the viewer
// sees it), a lens stands `tilt` off its own picture and 90 - tilt off the
// other: it passes cos^2(tilt) of its own and sin^2(tilt) of the other (the
// crosstalk, seen as a faint double image).
struct StereoShares {
  double own, other;
};

inline StereoShares LeftLens(double tilt) {
  const double axis = 45 + tilt;
  return {MalusShare(AxisGap(axis, 45)), MalusShare(AxisGap(axis, 135))};
}

inline StereoShares RightLens(double tilt) {
  const double axis = 135 + tilt;
  return {MalusShare(AxisGap(axis, 135)), MalusShare(AxisGap(axis, 45))};
}

}  // namespace polaroid
