// Drawing shared by the slit topics: plane waves arriving at a barrier, the
// barrier with one opening or two, and intensity profiles as polylines.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"

namespace diffraction_draw {

// Straight wavefronts moving right: crests `spacing` pixels apart, the
// last at `right`, each a vertical line from axis_y - half to axis_y + half,
// three pixels thick, in `colour`; none left of `left`.
inline void PlaneWaves(int left, int right, int axis_y, int half, double spacing, int colour) {
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, 3);
  for (double x = right; x >= left + 1; x -= spacing) {
    const int xi = static_cast<int>(std::lround(x));
    line(xi, axis_y - half, xi, axis_y + half);
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

// The rows of an opening `size` pixels tall centred on `centre`: from the
// first to the last.
struct Rows {
  int first, last;
};
inline Rows OpeningRows(int centre, int size) {
  const int first = centre - size / 2;
  return {first, first + size - 1};
}

// A barrier from `left` to `right` and `top` to `bottom` in `colour`, with
// one opening `size` pixels tall on the axis or, when `apart` is above 0,
// two such openings whose centres stand `apart` pixels apart.
inline void Barrier(int left, int right, int top, int bottom, int axis_y, int size, int apart,
                    int colour) {
  setfillstyle(SOLID_FILL, colour);
  bar(left, top, right, bottom);
  setfillstyle(SOLID_FILL, 0);
  if (apart > 0) {
    const int up = axis_y - apart / 2;
    for (int centre : {up, up + apart}) {
      const Rows r = OpeningRows(centre, size);
      bar(left, r.first, right, r.last);
    }
  } else {
    const Rows r = OpeningRows(axis_y, size);
    bar(left, r.first, right, r.last);
  }
}

// An intensity profile down the rows top to bottom: at each row the point
// `length` * I(row) right of base_x (I clamped to 0..1), joined as a polyline
// in the current colour and line style.
template <class Intensity>
void ProfileDown(int base_x, int length, int top, int bottom, Intensity intensity_at_row) {
  int px = 0, py = 0;
  for (int y = top; y <= bottom; ++y) {
    const double i = std::clamp(intensity_at_row(y), 0.0, 1.0);
    const int x = base_x + static_cast<int>(std::lround(i * length));
    if (y > top) line(px, py, x, y);
    px = x;
    py = y;
  }
}

// An intensity profile across the columns left to right: at each column the
// point `height` * I(column) above base_y, joined as a polyline in the
// current colour (solid lines: per-pixel steps keep no line style). Values
// above `most` leave a gap; with `dash` above 0, the line is drawn in dashes
// of that many columns with gaps as long.
template <class Intensity>
void ProfileAcross(int base_y, int height, int left, int right, Intensity intensity_at_column,
                   double most = 1.0, int dash = 0) {
  int px = 0, py = 0;
  bool before = false;  // whether the column before had a point
  for (int x = left; x <= right; ++x) {
    const double i = std::max(intensity_at_column(x), 0.0);
    const bool here = i <= most;
    const int y = base_y - static_cast<int>(std::lround(std::min(i, most) * height));
    const bool drawn = dash <= 0 || ((x - left) / dash) % 2 == 0;
    if (x > left && here && before && drawn) line(px, py, x, y);
    px = x;
    py = y;
    before = here;
  }
}

}  // namespace diffraction_draw
