// Shared internals of the graphics modules (core, shapes, text, images):
// the drawing state and the pixel primitives. Not for program code.
#pragma once

#include <cstdint>

#include "platform/graphics.h"
#include "platform/screen.h"

struct GraphicsState {
  // set-up
  bool active = false;
  int driver = VGA;
  int mode = VGAHI;
  int result = grOk;
  // colour
  int color = 15;
  int bkcolor = 0;
  int palette[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};  // standard colour shown by each entry
  // lines
  int line_style = SOLID_LINE;
  unsigned line_pattern = 0xFFFF;
  int thickness = NORM_WIDTH;
  int write_mode = COPY_PUT;
  // fills
  int fill_style = SOLID_FILL;
  int fill_color = 15;
  uint8_t fill_pattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  // position
  int x = 0, y = 0;
  // text
  int font = DEFAULT_FONT;
  int direction = HORIZ_DIR;
  int charsize = 1;
  int horiz = LEFT_TEXT;
  int vert = TOP_TEXT;
  // last arc
  arccoordstype arc = {0, 0, 0, 0, 0, 0};
};

// The one drawing state.
GraphicsState& Gfx();

// True when (x, y) is on the screen.
inline bool OnScreen(int x, int y) {
  return x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight;
}

// Sets a pixel to a colour, clipped; no write mode.
void PlotPixel(int x, int y, int color);
// Combines a pixel with a colour in the current write mode, clipped.
void PlotPixelMode(int x, int y, int color);
// A one-pixel solid line in copy mode, clipped (the strokes of text).
void PlotThinLine(int x1, int y1, int x2, int y2, int color);
// A row of pixels from x1 to x2 painted in the current fill style, clipped.
void FillSpan(int y, int x1, int x2);
// The colour the current fill style gives pixel (x, y).
int FillColorAt(int x, int y);
