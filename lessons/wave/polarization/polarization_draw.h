// Drawing shared by the topics of the POLARIZED LIGHT menu: a polarizing
// filter seen face on (looking along the beam) with its axis, the electric
// field of polarized and unpolarized light seen the same way, and beams or
// rays drawn as bands whose fill density shows how much light they carry,
// and small labels.
//
// Axes and directions of E are angles from the vertical, turned clockwise
// as the viewer sees them: 0 is vertical, 90 horizontal.
#pragma once

#include <algorithm>
#include <cmath>

#include "lessons/wave/polarization/polarization_model.h"
#include "platform/graphics.h"
#include "toolkit/colours.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/text.h"

namespace polarization_draw {

// The unit vector along an axis `axis` degrees clockwise from the vertical,
// in screen coordinates (y grows downward).
inline Vec2 AxisDirection(double axis) {
  const double a = polarization::Radians(axis);
  return {std::sin(a), -std::cos(a)};
}

inline int Px(double v) { return static_cast<int>(std::lround(v)); }

inline void Segment(Vec2 a, Vec2 b) { line(Px(a.x), Px(a.y), Px(b.x), Px(b.y)); }

// The fill density (0 to 8: none, FillPatterns[1..7], solid) that shows a
// share of light from 0 to 1; any share of 0.1 % or more shows at least the
// sparsest pattern, so that weak light does not vanish from the picture.
inline int LightLevel(double share) {
  if (!(share >= 0.001)) return 0;
  return std::max(1, IntensityLevel(share));
}

// Sets the fill style for a density level 1 to 8 in `colour`.
inline void SetLevelFill(int level, int colour) {
  if (level >= 8) {
    setfillstyle(SOLID_FILL, colour);
  } else {
    setfillpattern(FillPatterns[std::clamp(level, 0, 7)], colour);
  }
}

// Fills a convex polygon row by row in the current fill style (patterns
// included, which FillPolygon's solid fill does not take), at most 16 corners.
inline void FillConvex(const Vec2* corners, int n) {
  if (n < 3 || n > 16) return;
  double top = corners[0].y, bottom = corners[0].y;
  for (int i = 1; i < n; ++i) {
    top = std::min(top, corners[i].y);
    bottom = std::max(bottom, corners[i].y);
  }
  for (int y = Px(std::ceil(top)); y <= Px(std::floor(bottom)); ++y) {
    double left = 1e9, right = -1e9;
    for (int i = 0; i < n; ++i) {
      const Vec2 a = corners[i], b = corners[(i + 1) % n];
      if ((a.y <= y && b.y >= y) || (b.y <= y && a.y >= y)) {
        const double x = a.y == b.y ? std::min(a.x, b.x) : a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        const double x2 = a.y == b.y ? std::max(a.x, b.x) : x;
        left = std::min(left, x);
        right = std::max(right, x2);
      }
    }
    if (left <= right) bar(Px(left), y, Px(right), y);
  }
}

// A band `half` pixels either side of the segment from a to b, filled at
// density `level` (0: nothing) in `colour`, with thin edges in `colour` when
// `edges`.
inline void Band(Vec2 a, Vec2 b, double half, int level, int colour, bool edges = true) {
  const Vec2 d = Unit(b - a);
  const Vec2 n = {-d.y * half, d.x * half};
  const Vec2 corners[4] = {a + n, b + n, b - n, a - n};
  if (level > 0) {
    SetLevelFill(level, colour);
    FillConvex(corners, 4);
  }
  if (edges) {
    setcolor(colour);
    setlinestyle(SOLID_LINE, 0, 1);
    Segment(corners[0], corners[1]);
    Segment(corners[3], corners[2]);
  }
}

// A line from a to b with an open head at b, `head` pixels long, in the
// current colour and line style.
inline void Arrow(Vec2 a, Vec2 b, int head) {
  Segment(a, b);
  ArrowHead(b, b - a, head);
}

// E of polarized light seen along the beam: a double-headed arrow through
// (x, y) along `axis`, `half` pixels each way, two pixels thick, in `colour`.
// Shorter than 4 pixels it is a dot.
inline void FieldArrow(int x, int y, double half, double axis, int colour) {
  setcolor(colour);
  const Vec2 c = {static_cast<double>(x), static_cast<double>(y)};
  if (half < 4) {
    setfillstyle(SOLID_FILL, colour);
    if (half > 0.5) fillellipse(x, y, 2, 2);
    return;
  }
  const Vec2 u = AxisDirection(axis);
  setlinestyle(SOLID_LINE, 0, 2);
  Segment(c - half * u, c + half * u);
  setlinestyle(SOLID_LINE, 0, 1);
  const int head = std::clamp(Px(half / 3), 4, 8);
  ArrowHead(c + half * u, u, head);
  ArrowHead(c - half * u, -1 * u, head);
}

// E of unpolarized light seen along the beam: arrows every 45 degrees, for
// a field that points every way across the beam in turn.
inline void UnpolarizedStar(int x, int y, double half, int colour) {
  for (double axis : {0.0, 45.0, 90.0, 135.0}) FieldArrow(x, y, half, axis, colour);
}

// A polarizing filter seen face on: a grey disc of radius r centred on
// (x, y), ruled with thin lines along its axis, the axis itself thick
// through the centre and a small mark at 0 (the top) on the rim. The rim is
// drawn in `rim` colour, three pixels thick when `chosen`. With `out`, the
// filter is not in the beam: only its rim, dotted, and its axis, dashed.
inline void FilterFace(int x, int y, int r, double axis, int rim, bool chosen, bool out = false) {
  const Vec2 c = {static_cast<double>(x), static_cast<double>(y)};
  const Vec2 u = AxisDirection(axis);
  const Vec2 v = {-u.y, u.x};
  if (!out) {
    setfillpattern(FillPatterns[2], 7);
    setcolor(7);
    fillellipse(x, y, r, r);
    // The ruling: chords along the axis every 7 pixels.
    setcolor(8);
    setlinestyle(SOLID_LINE, 0, 1);
    for (int k = -r / 7; k <= r / 7; ++k) {
      const double d = 7.0 * k;
      if (std::fabs(d) >= r - 2) continue;
      const double h = std::sqrt(static_cast<double>(r) * r - d * d) - 2;
      Segment(c + d * v - h * u, c + d * v + h * u);
    }
  }
  setcolor(out ? 8 : 15);
  setlinestyle(out ? DASHED_LINE : SOLID_LINE, 0, out ? 1 : 3);
  Segment(c - (r - 1.0) * u, c + (r - 1.0) * u);
  setcolor(rim);
  setlinestyle(out ? DOTTED_LINE : SOLID_LINE, 0, chosen ? 3 : 1);
  circle(x, y, r);
  setlinestyle(SOLID_LINE, 0, 1);
  // The mark at 0 degrees, outside the rim.
  setcolor(rim);
  line(x, y - r - 2, x, y - r - 6);
}

// Small text (the 8 x 8 font, 8 pixels a character) with its top-left
// corner at (x, y), in `colour`; and centred on x.
inline void SmallText(int x, int y, const char* s, int colour) {
  setcolor(colour);
  moveto(x, y);
  OutSmall(s);
}

inline int SmallWidth(const char* s) {
  int n = 0;
  while (s[n] != '\0') ++n;
  return 8 * n;
}

inline void SmallTextCentred(int x, int y, const char* s, int colour) {
  SmallText(x - SmallWidth(s) / 2, y, s, colour);
}

// A beam seen from the side, along row y from x0 to x1, `half` pixels
// either side: filled at the density of its share of the light, edged
// thinly.
inline void HorizontalBeam(int x0, int x1, int y, int half, double share, int colour, int edge) {
  const int level = LightLevel(share);
  if (level > 0) {
    SetLevelFill(level, colour);
    bar(x0, y - half, x1, y + half);
  }
  setcolor(edge);
  setlinestyle(SOLID_LINE, 0, 1);
  line(x0, y - half, x1, y - half);
  line(x0, y + half, x1, y + half);
}

}  // namespace polarization_draw
