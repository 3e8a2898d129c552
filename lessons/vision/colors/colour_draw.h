// Drawing shared by the colour-vision topics: pictures lit pixel by pixel,
// light of any brightness as dots of its colour on a dark ground (the
// kit's fill patterns, whose pattern fills would put white between the
// dots), mixes of dots of two entries, the screen's 16 colours as a
// strip of swatches with the ones in use marked, and the spectrum as a
// strip of the screen's colours for its wavelengths, with ticks.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "lessons/vision/colors/colour_model.h"
#include "platform/graphics.h"
#include "toolkit/colours.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/text.h"

namespace colour_draw {

// Whether fill density `level` (0 nothing, 1 to 7 FillPatterns[level], 8
// solid) has a dot at pixel (x, y), as bar() would lay that pattern down.
inline bool Dot(int level, int x, int y) {
  if (level <= 0) return false;
  if (level >= 8) return true;
  return (FillPatterns[level][y & 7] & (0x80 >> (x & 7))) != 0;
}

// Light of `intensity` (0 to 1) in palette entry `entry` over a `ground`
// entry: the entry where the density of that intensity has a dot.
inline int LightDot(int entry, double intensity, int ground, int x, int y) {
  return Dot(IntensityLevel(intensity), x, y) ? entry : ground;
}

// A dither's entry at pixel (x, y).
inline int DitherDot(const colour_model::Dither& d, int x, int y) {
  return Dot(d.level, x, y) ? d.first : d.second;
}

// Sets every pixel of the box (edges included) to entry_at(x, y); a
// negative entry leaves the pixel as it is.
template <class EntryAt>
void PaintPixels(int left, int top, int right, int bottom, EntryAt entry_at) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const int e = entry_at(x, y);
      if (e >= 0) putpixel(x, y, e);
    }
  }
}

// Whether (x, y) lies inside the circle of radius r about (cx, cy), to the nearest pixel.
inline bool InDisc(int x, int y, int cx, int cy, int r) {
  const int dx = x - cx, dy = y - cy;
  return dx * dx + dy * dy <= r * r + r;  // within r + 1/2: no lone pixels on the axes
}

// 8 x 8 text at (x, y) in a colour.
inline void Small(int x, int y, const char* s, int colour) {
  setcolor(colour);
  moveto(x, y);
  OutSmall(s);
}

// 8 x 8 text centred on column x.
inline void SmallCentred(int x, int y, const char* s, int colour) {
  Small(x - 4 * static_cast<int>(std::string(s).size()), y, s, colour);
}

// A small black triangle pointing up, its tip at (x, y): a marker under a scale.
inline void MarkerUp(int x, int y) {
  const Vec2 mark[3] = {{x + 0.0, y + 0.0}, {x - 6.0, y + 9.0}, {x + 6.0, y + 9.0}};
  FillPolygon(mark, 3, colour_model::kBlackEntry);
}

// The palette entries in the order of the screen's colour numbers: black,
// the six dark colours, light grey, dark grey, the six light ones, white.
inline constexpr int kStripOrder[16] = {15, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0};

// The 16 colours as swatches `size` pixels square, `gap` apart, from
// (left, top) rightward in kStripOrder, each framed in black; a small
// triangle above each entry whose bit is set in `used` (bit e for entry e)
// points at it.
inline void PaletteStrip(int left, int top, int size, int gap, uint16_t used) {
  for (int i = 0; i < 16; ++i) {
    const int e = kStripOrder[i];
    const int x = left + i * (size + gap);
    setfillstyle(SOLID_FILL, e);
    bar(x, top, x + size - 1, top + size - 1);
    setcolor(colour_model::kBlackEntry);
    setlinestyle(SOLID_LINE, 0, 1);
    rectangle(x, top, x + size - 1, top + size - 1);
    if (used & (1u << e)) {
      const double mid = x + (size - 1) / 2.0;
      const Vec2 mark[3] = {{mid, top - 2.0}, {mid - 5, top - 9.0}, {mid + 5, top - 9.0}};
      FillPolygon(mark, 3, colour_model::kBlackEntry);
    }
  }
}

// ---- the spectrum as a strip ----

// Where wavelengths stand along a strip: `from_nm` at column `left`,
// `px_per_nm` columns a nanometre.
struct SpectrumScale {
  int left;
  double from_nm, to_nm, px_per_nm;
  // The column where a wavelength stands (to the nearest column).
  int X(double nm) const { return left + static_cast<int>(std::lround((nm - from_nm) * px_per_nm)); }
  int Right() const { return X(to_nm); }
  // The wavelength at the middle of a column.
  double NmAt(int x) const { return from_nm + (x - left + 0.5) / px_per_nm; }
};

// The spectrum from the scale's first wavelength to its last, rows top to
// bottom: each column in the screen's colour for its wavelength, framed in black.
inline void SpectrumStrip(const SpectrumScale& s, int top, int bottom) {
  for (int x = s.left; x < s.Right(); ++x) {
    setcolor(WavelengthColour(s.NmAt(x)));
    line(x, top, x, bottom);
  }
  setcolor(colour_model::kBlackEntry);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(s.left - 1, top - 1, s.Right(), bottom + 1);
}

// A tick under a strip whose bottom row is `y`, at a wavelength, with its
// number in 8 x 8 text centred below it.
inline void SpectrumTick(const SpectrumScale& s, int y, double nm, int colour) {
  const int x = s.X(nm);
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(x, y + 2, x, y + 5);
  const std::string label = std::to_string(static_cast<int>(std::lround(nm)));
  Small(x - 4 * static_cast<int>(label.size()) + 1, y + 8, label.c_str(), colour);
}

// Ticks every `step` nm from `first` to the scale's end.
inline void SpectrumTicks(const SpectrumScale& s, int y, double first, double step, int colour) {
  for (double nm = first; nm <= s.to_nm + 1e-9; nm += step) SpectrumTick(s, y, nm, colour);
}

}  // namespace colour_draw
