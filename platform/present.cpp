// Turns the framebuffer into 32-bit pixels for a front end to show.
#include <bit>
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
  constexpr int kCount = kScreenWidth * kScreenHeight;  // a multiple of 8
  for (int i = 0; i < kCount; i += 8) {
    uint64_t word;
    std::memcpy(&word, pixels + i, 8);
    if constexpr (std::endian::native == std::endian::little) {
      // Byte k of `joined` (k even) is pixel k with pixel k + 1 above it: a pair's index.
      const uint64_t nibbles = word & 0x0F0F0F0F0F0F0F0Full;
      const uint64_t joined = nibbles | (nibbles >> 4);
      // Four pixels a store.
      const uint64_t quad[4] = {pairs[joined & 0xFF], pairs[(joined >> 16) & 0xFF], pairs[(joined >> 32) & 0xFF],
                                pairs[(joined >> 48) & 0xFF]};
      std::memcpy(out + i, quad, 32);
    } else {
      for (int k = 0; k < 8; k += 2) {
        std::memcpy(out + i + k, &pairs[(pixels[i + k] & 15u) | ((pixels[i + k + 1] & 15u) << 4)], 8);
      }
    }
  }
}
