// Frames into the window's pixels: the box that changed, and scaling it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/shared/frame.h"

namespace {

constexpr int kW = 640, kH = 480;

TEST(Frame, ChangedBoxHoldsEveryChangedPixelAndNoMore) {
  struct Case {
    std::vector<std::pair<int, int>> changed;
    Box box;
  };
  const Case cases[] = {
      {{{0, 0}}, {0, 0, 1, 1}},
      {{{639, 479}}, {639, 479, 1, 1}},
      {{{10, 20}, {600, 30}}, {10, 20, 591, 11}},
      {{{600, 20}, {10, 30}, {300, 25}}, {10, 20, 591, 11}},
  };
  const std::vector<uint8_t> before(kW * kH, 0);
  for (const Case& c : cases) {
    std::vector<uint8_t> now = before;
    for (auto [x, y] : c.changed) now[y * kW + x] = 9;
    Box box;
    ASSERT_TRUE(ChangedBox(now.data(), before.data(), &box));
    EXPECT_EQ(box.x, c.box.x);
    EXPECT_EQ(box.y, c.box.y);
    EXPECT_EQ(box.w, c.box.w);
    EXPECT_EQ(box.h, c.box.h);
  }
  Box box;
  EXPECT_FALSE(ChangedBox(before.data(), before.data(), &box));
}

TEST(Frame, ScalingWritesEachPixelAsASquareWithinTheBoxAndTheWindow) {
  struct Case {
    const char* name;
    int scale, left, top, dst_w, dst_h;
    Box box;
  };
  const Case cases[] = {
      {"1x, whole screen", 1, 0, 0, 640, 480, {0, 0, 640, 480}},
      {"2x with borders, a box", 2, 7, 3, 1300, 970, {5, 9, 100, 31}},
      {"3x, right bottom corner", 3, 0, 0, 1920, 1440, {600, 470, 40, 10}},
      {"window smaller than the screen", 1, -20, -40, 600, 400, {0, 0, 640, 480}},
      {"3x cut by the window", 3, -10, -5, 1000, 700, {300, 200, 100, 50}},
      {"box outside the window", 1, -20, -40, 600, 400, {630, 0, 10, 10}},
  };
  std::vector<uint8_t> pixels(kW * kH);
  for (int i = 0; i < kW * kH; ++i) pixels[i] = static_cast<uint8_t>((i * 7 + i / kW) % 16);
  uint32_t colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = 0xFF000000u | (0x10101u * (i * 16 + 3));
  constexpr uint32_t kUntouched = 0x12345678u;
  for (const Case& c : cases) {
    const int pitch = (c.dst_w + 3) * 4;  // rows padded, as surfaces may be
    std::vector<uint32_t> dst(static_cast<size_t>(pitch / 4) * c.dst_h, kUntouched);
    const Box sent =
        ScaleInto(pixels.data(), colours, c.box, c.scale, c.left, c.top, dst.data(), c.dst_w, c.dst_h, pitch);
    int min_x = c.dst_w, min_y = c.dst_h, max_x = -1, max_y = -1;
    long wrong = 0;
    for (int y = 0; y < c.dst_h; ++y) {
      for (int x = 0; x < c.dst_w; ++x) {
        const int sx = (x - c.left) >= 0 ? (x - c.left) / c.scale : -1;
        const int sy = (y - c.top) >= 0 ? (y - c.top) / c.scale : -1;
        const bool inside = sx >= c.box.x && sx < c.box.x + c.box.w && sy >= c.box.y && sy < c.box.y + c.box.h;
        const uint32_t want = inside ? colours[pixels[sy * kW + sx]] : kUntouched;
        const uint32_t got = dst[static_cast<size_t>(y) * (pitch / 4) + x];
        if (got != want) ++wrong;
        if (inside) {
          min_x = std::min(min_x, x), max_x = std::max(max_x, x);
          min_y = std::min(min_y, y), max_y = std::max(max_y, y);
        }
      }
    }
    EXPECT_EQ(wrong, 0) << c.name;
    if (max_x < 0) {
      EXPECT_EQ(sent.w, 0) << c.name;
    } else {
      EXPECT_EQ(sent.x, min_x) << c.name;
      EXPECT_EQ(sent.y, min_y) << c.name;
      EXPECT_EQ(sent.w, max_x - min_x + 1) << c.name;
      EXPECT_EQ(sent.h, max_y - min_y + 1) << c.name;
    }
  }
}

}  // namespace
