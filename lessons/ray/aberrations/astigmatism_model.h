// The physics of astigmatism, as pure functions: a lens (or a cornea) with
// a different power in each of its two main meridians focuses each at its
// own distance, so that a point images as two short lines at right angles
// with the least blur between them; how wide the beam is on a screen in
// each meridian; how blurred a line of a spoke chart looks for a blur of a
// given width and height; and the cylinder that evens the meridians.
// Powers in dioptres, distances in centimetres, widths in millimetres.
#pragma once

#include <cmath>

namespace astigmatism {

inline constexpr double kPi = 3.14159265358979323846;

// Where parallel light meets behind a meridian of power P: 1/P metres.
inline double FocalLengthCm(double power) { return 100 / power; }

// Where the blur is least: the beam is as wide in one meridian as in the
// other where d (P1 + P2) / 2 = 1, so at 2 / (P1 + P2) metres.
inline double LeastConfusionCm(double p1, double p2) { return 200 / (p1 + p2); }

// The astigmatism: how far apart the powers are.
inline double Astigmatism(double p1, double p2) { return std::fabs(p1 - p2); }

// The cylinder that evens them: its power, added across the weaker meridian.
inline double CorrectingCylinder(double stronger, double weaker) { return stronger - weaker; }

// How wide a beam of parallel light `aperture` mm across is, in a meridian
// of power P, on a screen `distance` cm behind the lens: it narrows to
// nothing at the focus and widens again past it.
inline double BeamWidth(double aperture, double power, double distance) {
  return aperture * std::fabs(1 - distance * power / 100);
}

// A point blurred to an ellipse `width` across and `height` high blurs a
// line at `angle` degrees from the horizontal by the ellipse's extent
// across the line: sqrt((width sin a)^2 + (height cos a)^2). A horizontal
// line is blurred by the height alone, an upright one by the width alone.
inline double LineBlur(double width, double height, double angle) {
  const double a = angle * kPi / 180;
  return std::hypot(width * std::sin(a), height * std::cos(a));
}

// What the spot on the screen looks like.
enum class Spot { kPoint, kLineAcross, kLineUpright, kCircle, kRound, kWide, kTall };

// A width or a height below `sharp` mm counts as none; the two within
// 0.005 mm of each other make a circle, within 15 % of each other a nearly
// round spot.
inline Spot SpotOf(double width, double height, double sharp = 0.05) {
  if (width < sharp && height < sharp) return Spot::kPoint;
  if (height < sharp) return Spot::kLineAcross;
  if (width < sharp) return Spot::kLineUpright;
  if (std::fabs(width - height) < 0.005) return Spot::kCircle;
  const double low = std::fmin(width, height), high = std::fmax(width, height);
  if (low >= 0.85 * high) return Spot::kRound;
  return width > height ? Spot::kWide : Spot::kTall;
}

// ---- a blurred line, for drawing a spoke chart ----

// The share of a round blur's light (spread evenly over a disc seen edge on:
// the semicircle law) that lies within z of its middle line on one side,
// z in blur radii: (z sqrt(1 - z^2) + asin z) / pi, a half at z = 1.
inline double HalfDiscShare(double z) {
  if (z >= 1) return 0.5;
  if (z <= -1) return -0.5;
  return (z * std::sqrt(1 - z * z) + std::asin(z)) / kPi;
}

// How dark a point `offset` from the middle of a line `line_width` wide
// looks when the blur across the line reaches `blur` either side: the share
// of the blur that falls on the line. A sharp line (blur 0) is dark on it
// and light off it.
inline double BlurredLineDarkness(double offset, double line_width, double blur) {
  const double half = line_width / 2;
  if (blur <= 0) return std::fabs(offset) <= half ? 1 : 0;
  return HalfDiscShare((offset + half) / blur) - HalfDiscShare((offset - half) / blur);
}

}  // namespace astigmatism
