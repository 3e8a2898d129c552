// The compiled-in font tables, generated at build time by tools/fontconv
// from Debian's console and Hershey font data. Internal to the graphics
// modules; program code never includes this header.
#pragma once

#include <cstdint>

// The 8 x 8 bitmap font: 256 code page 437 glyphs of 8 rows, top row first,
// the leftmost pixel in the top bit. A code without a glyph is an empty cell.
extern const uint8_t kBitmapFont[256][8];

// One vertex of a stroked glyph in font units (x right, y down). A vertex
// whose x is kPenUp lifts the pen: the next vertex starts a new stroke.
struct StrokePoint {
  int8_t x, y;
};
inline constexpr int8_t kPenUp = -128;

// A stroked glyph: its vertices kStrokePoints[first .. first + count) and its
// horizontal extent; the advance is right - left. `present` is 0 for codes the
// font has no glyph for.
struct StrokeGlyph {
  uint32_t first;
  uint16_t count;
  int8_t left, right;
  uint8_t present;
};

// Every vertex of the stroked fonts; the glyphs index into it.
extern const StrokePoint kStrokePoints[];
// The stroked fonts 1 (triplex), 2 (small) and 3 (sans-serif), indexed by
// font - 1 and code page 437 code.
extern const StrokeGlyph kStrokeGlyphs[3][256];

// Vertical extent of every stroked glyph in font units: the cell runs from
// kStrokeTop to kStrokeBottom + kStrokeDrop of the font, capitals from -12
// + drop to the baseline at 9 + drop.
inline constexpr int kStrokeTop = -16;
inline constexpr int kStrokeBottom = 16;
// Font units by which each stroked font's glyphs sit lower than the Hershey
// data has them, by font - 1. The small font's labels stand with their top
// at a button's top edge, and its capitals and brackets fell on the button's
// two-pixel frame; 3 units put them just inside it at body size, and keep
// body text within its 19-pixel line step.
inline constexpr int kStrokeDrop[3] = {0, 3, 0};
