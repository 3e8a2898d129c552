// The framebuffer behind the graphics services, as front ends and the
// graphics modules see it. Program code never includes this header.
#pragma once

#include <cstdint>

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

struct Rgb {
  uint8_t r, g, b;
};

// The 640 x 480 palette entries, row by row.
const uint8_t* ScreenPixels();
// Writable access for the graphics modules.
uint8_t* ScreenPixelsMutable();
// Marks the screen as changed since the last present.
void MarkScreenChanged();
// True once after each change: the caller then presents the frame.
bool TakeScreenChanged();
// The colour that each of the 16 palette entries shows now.
void ScreenPalette(Rgb out[16]);
// The 16 standard colours (entry n of the standard palette).
Rgb StandardColor(int color);
// The screen as 640 x 480 pixels 0xAARRGGBB through the current palette, row by row.
void ScreenToRgba(uint32_t* out);
// Resets the whole graphics state (screen, palette, settings) to its power-on values.
void ResetGraphicsState();
