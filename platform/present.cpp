// Turns the framebuffer into 32-bit pixels for a front end to show.
#include <cstdint>

#include "platform/screen.h"

void ScreenToRgba(uint32_t* out) {
  Rgb palette[16];
  ScreenPalette(palette);
  uint32_t lookup[16];
  for (int i = 0; i < 16; ++i) {
    lookup[i] = 0xFF000000u | (uint32_t{palette[i].r} << 16) | (uint32_t{palette[i].g} << 8) |
                uint32_t{palette[i].b};
  }
  const uint8_t* pixels = ScreenPixels();
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) out[i] = lookup[pixels[i] & 15];
}
