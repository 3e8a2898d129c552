// Turns the framebuffer into 32-bit pixels for a front end to show.
#include <cstdint>
#include <cstring>

#include "platform/screen.h"

// Two pixels at a time, through a table of the 256 pairs of palette entries
// and the two 32-bit pixels each pair gives.
void ScreenToRgba(uint32_t* out) {
  Rgb palette[16];
  ScreenPalette(palette);
  uint32_t lookup[16];
  for (int i = 0; i < 16; ++i) {
    lookup[i] = 0xFF000000u | (uint32_t{palette[i].r} << 16) | (uint32_t{palette[i].g} << 8) |
                uint32_t{palette[i].b};
  }
  uint64_t pairs[256];
  for (int i = 0; i < 256; ++i) {
    const uint32_t two[2] = {lookup[i & 15], lookup[i >> 4]};
    std::memcpy(&pairs[i], two, 8);
  }
  const uint8_t* pixels = ScreenPixels();
  constexpr int kCount = kScreenWidth * kScreenHeight;  // a multiple of 4
  for (int i = 0; i < kCount; i += 4) {
    uint8_t four[4];
    std::memcpy(four, pixels + i, 4);
    const uint64_t ab = pairs[(four[0] & 15u) | ((four[1] & 15u) << 4)];
    const uint64_t cd = pairs[(four[2] & 15u) | ((four[3] & 15u) << 4)];
    std::memcpy(out + i, &ab, 8);
    std::memcpy(out + i + 2, &cd, 8);
  }
}
