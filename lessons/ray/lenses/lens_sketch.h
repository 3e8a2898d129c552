// Drawing pieces shared by the lens topics' pages: angle arcs, dimension
// lines, lenses of any shape, open arrowheads and an eye, seen from the side
// along a horizontal axis.
#pragma once

#include <cmath>
#include <cstdint>

#include "lessons/ray/lenses/kinds_model.h"
#include "lessons/vision/eyes/eye.h"
#include "platform/graphics.h"
#include "toolkit/menus.h"

namespace lens_sketch {

inline int Px(double v) { return static_cast<int>(std::lround(v)); }

// An arc of radius r about (x, y) in `colour`, from `from` to `to` radians
// anticlockwise from the right (up is positive), drawn as short chords so
// that an angle of a few degrees still shows its true size.
inline void AngleArc(int x, int y, double from, double to, int r, int colour) {
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, 2);
  const int steps = 24;
  double lx = x + r * std::cos(from), ly = y - r * std::sin(from);
  for (int i = 1; i <= steps; ++i) {
    const double a = from + (to - from) * i / steps;
    const double px = x + r * std::cos(a), py = y - r * std::sin(a);
    line(Px(lx), Px(ly), Px(px), Px(py));
    lx = px;
    ly = py;
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

// A distance marked from x1 to x2 at height y in `colour`: a line with a
// short stop and an arrowhead at each end (its label is the caller's).
inline void DimensionLine(int x1, int x2, int y, int colour) {
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(x1, y, x2, y);
  line(x1, y - 4, x1, y + 4);
  line(x2, y - 4, x2, y + 4);
  line(x1, y, x1 + 5, y - 3);
  line(x1, y, x1 + 5, y + 3);
  line(x2, y, x2 - 5, y - 3);
  line(x2, y, x2 - 5, y + 3);
}

// A converging lens centred at (x, y), `half` pixels above and below the
// axis, its faces of radius `radius`. The eye lessons' lens drawing reads
// its half height from the menus' ItemHeight: it is set for the drawing and
// put back after it, so that the menus and those lessons find it as they
// left it.
inline void Lens(int x, int y, int half, int radius) {
  const int16_t saved = ItemHeight;
  ItemHeight = static_cast<int16_t>(half);
  setlinestyle(SOLID_LINE, 0, 2);
  DrawConvexLens(x, y, radius, radius);
  ItemHeight = saved;
  setlinestyle(SOLID_LINE, 0, 1);
}

// An eye seen from the side, looking left along the axis y: its ball of
// radius r in `colour` and its lens at the front, at x, `lens_half_width`
// pixels each side of it.
inline void Eye(int x, int y, int r, int colour, int lens_half_width) {
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(colour);
  circle(x + r, y, r);
  setcolor(1);
  setfillstyle(SOLID_FILL, 9);
  fillellipse(x + 2, y, lens_half_width, r / 2);
}

// A lens whose faces have radii r1 and r2 in pixels (signed: positive with
// the centre of curvature to the right; infinite for a flat face), `half`
// pixels high each way from the axis at y, its first vertex at `vertex`:
// outlined in `edge` and filled with `fill`. Returns the outline it drew.
inline lens_kinds::Outline DrawLensAt(double vertex, int y, double r1, double r2, int half, int edge, int fill) {
  const lens_kinds::Outline o = lens_kinds::LensOutline(r1, r2, half, 4);
  setcolor(edge);
  setlinestyle(SOLID_LINE, 0, 1);
  // Down the first face, then up the second, joined at the rims.
  int last_x = Px(vertex + lens_kinds::Sag(r1, -half)), last_y = y - half;
  for (int h = -half + 2; h <= half; h += 2) {
    const int x = Px(vertex + lens_kinds::Sag(r1, h));
    line(last_x, last_y, x, y + h);
    last_x = x;
    last_y = y + h;
  }
  for (int h = half; h >= -half; h -= 2) {
    const int x = Px(vertex + o.thickness + lens_kinds::Sag(r2, h));
    line(last_x, last_y, x, y + h);
    last_x = x;
    last_y = y + h;
  }
  line(last_x, last_y, Px(vertex + lens_kinds::Sag(r1, -half)), y - half);
  setfillstyle(SOLID_FILL, fill);
  floodfill(Px(vertex + o.thickness / 2), y, edge);
  return o;
}

// The first vertex of that lens when it is centred on x.
inline double VertexFor(int x, double r1, double r2, int half) {
  return lens_kinds::FirstVertexFor(lens_kinds::LensOutline(r1, r2, half, 4), x);
}

// An open arrowhead at (x, y) pointing along (dx, dy), 7 pixels long and
// 8 wide, in the current colour.
inline void OpenArrowHead(double x, double y, double dx, double dy) {
  const double length = std::hypot(dx, dy);
  const double ux = dx / length, uy = dy / length;
  setlinestyle(SOLID_LINE, 0, 1);
  line(Px(x), Px(y), Px(x - 7 * ux - 4 * uy), Px(y - 7 * uy + 4 * ux));
  line(Px(x), Px(y), Px(x - 7 * ux + 4 * uy), Px(y - 7 * uy - 4 * ux));
}

}  // namespace lens_sketch
