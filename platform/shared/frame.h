// Putting the framebuffer into the window's 32-bit pixels: what changed
// since the last frame, and scaling that part alone (nearest-neighbour at a
// whole-number scale, sharp-bilinear between), or shrinking it for a window
// smaller than the screen.
// Free of the window library so that it can be tested alone.
#pragma once

#include <cstdint>

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

// The smallest box around the pixels in which two 640 x 480 screens differ;
// false when they are the same.
bool ChangedBox(const uint8_t* now, const uint8_t* before, Box* box);

// Writes `box` of the 640 x 480 screen `pixels` (palette entries, looked up
// in `colours`) into the 32-bit image `dst` of dst_w x dst_h pixels and
// `dst_pitch` bytes a row, each pixel as a scale x scale square, the
// screen's top-left corner at (left, top); whatever falls outside `dst` is
// left out. Returns the part of `dst` written (w 0 when none).
Box ScaleInto(const uint8_t* pixels, const uint32_t colours[16], const Box& box, int scale, int left,
              int top, uint32_t* dst, int dst_w, int dst_h, int dst_pitch);

// Writes the part of the 640 x 480 screen `pixels` that `box` touches into
// the 32-bit image `dst`, the whole screen scaled up to w x h pixels (at
// least 640 x 480) with its top-left corner at (left, top), sharply: as if
// each pixel were first made a k x k square (k the smallest whole number at
// or above the scale) and that image then smoothed down to w x h, each pixel
// of `dst` sampled bilinearly at its centre. Screen pixels stay square and
// even; only the one row or column of `dst` that falls across the edge of
// two screen pixels mixes their colours, channel by channel (each byte of a
// colour is one channel). At a whole-number scale it is ScaleInto's square
// pixels. Whatever falls outside `dst` is left out. Returns the part of
// `dst` written (w 0 when none).
Box SharpScaleInto(const uint8_t* pixels, const uint32_t colours[16], const Box& box, int w, int h,
                   int left, int top, uint32_t* dst, int dst_w, int dst_h, int dst_pitch);

// Writes the part of the 640 x 480 screen `pixels` that `box` touches into
// the 32-bit image `dst`, the whole screen shrunk to w x h pixels (at most
// 640 x 480) with its top-left corner at (left, top): each pixel of `dst` is
// the average of the screen pixels it covers, channel by channel (each of
// the four bytes of a colour in `colours` is one channel), so that thin
// lines and small text stay visible. Whatever falls outside `dst` is left
// out. Returns the part of `dst` written (w 0 when none).
Box ShrinkInto(const uint8_t* pixels, const uint32_t colours[16], const Box& box, int w, int h,
               int left, int top, uint32_t* dst, int dst_w, int dst_h, int dst_pitch);
