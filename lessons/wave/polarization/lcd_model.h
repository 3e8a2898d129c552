// The physics of a twisted nematic liquid crystal cell, as pure functions:
// the twist across the layer, the light that crossed (or parallel) filters
// let through, a schematic of the twist against the voltage across the
// cell, and the pixels of a colour screen. Angles in degrees from the
// vertical; the rear filter's axis is vertical (0).
#pragma once

#include <algorithm>

#include "lessons/wave/polarization/polarization_model.h"

namespace lcd {

using polarization::AxisGap;
using polarization::kUnpolarizedShare;
using polarization::MalusShare;

// The layer: about 5 micrometres thick, the molecules turned 90 degrees
// from one glass plate to the other when no voltage is on.
inline constexpr double kLayerMicrons = 5;
inline constexpr double kFullTwist = 90;

// How fast the molecules (and E with them) turn across a layer: degrees a
// micrometre.
inline double TwistRate(double twist, double layer_microns) { return twist / layer_microns; }

// How far E has turned `depth` micrometres into a layer that turns it
// `twist` degrees in all over `layer_microns`; the depth kept inside the
// layer.
inline double TurnedAt(double depth, double twist, double layer_microns) {
  return twist * std::clamp(depth, 0.0, layer_microns) / layer_microns;
}

// The axis of the front filter: across the rear one (the usual cell,
// bright when off) or along it.
inline constexpr double kCrossed = 90;
inline constexpr double kParallel = 0;

// The share of the backlight that leaves the front filter: half passes the
// rear filter with E vertical, the cell turns E by `twist`, and the front
// filter at `front_axis` passes cos^2 of the angle between them. Crossed,
// that is I / I0 = 1/2 sin^2(twist).
inline double Transmission(double twist, double front_axis = kCrossed) {
  return kUnpolarizedShare * MalusShare(AxisGap(twist, front_axis));
}

// A schematic of the twist against the voltage across the cell: the whole
// 90 degrees up to 1 V, none from 3 V (the molecules stand up along the
// field and no longer turn E), falling evenly between.
inline constexpr double kTwistHolds = 1;  // volts
inline constexpr double kTwistGone = 3;   // volts

inline double TwistAt(double volts) {
  if (volts <= kTwistHolds) return kFullTwist;
  if (volts >= kTwistGone) return 0;
  return kFullTwist * (kTwistGone - volts) / (kTwistGone - kTwistHolds);
}

// How far the molecules in the middle of the layer have tilted out of the
// plates' plane toward the field (along the beam), in the same schematic:
// what the twist has lost.
inline double TiltFor(double twist) { return kFullTwist - std::clamp(twist, 0.0, kFullTwist); }

// A colour screen of `columns` by `rows` pixels, each made of three
// subpixels (red, green and blue), each a cell of its own.
inline long Pixels(long columns, long rows) { return columns * rows; }
inline long Subpixels(long columns, long rows) { return 3 * Pixels(columns, rows); }

// A subpixel's colour filter passes about a third of white light (its own
// band of colours): the most a colour screen lets through is half at the
// rear filter times that third.
inline constexpr double kColourFilterShare = 1.0 / 3;
inline double MostThroughColourScreen() { return kUnpolarizedShare * kColourFilterShare; }

}  // namespace lcd
