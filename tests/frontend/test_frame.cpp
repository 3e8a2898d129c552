// Frames into the window's pixels: the box that changed, and scaling it.
#include <gtest/gtest.h>

#include <algorithm>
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

TEST(Frame, ShrinkingAveragesSoThatFineDetailStaysVisible) {
  // Colours 0 black and 15 white; alpha in the top byte.
  uint32_t colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = 0xFF000000u | (i == 15 ? 0xFFFFFFu : 0);
  constexpr uint32_t kGrey = 0xFF808080u;
  // A one-pixel checker at half size: every pixel is half black, half white.
  std::vector<uint8_t> checker(kW * kH);
  for (int i = 0; i < kW * kH; ++i) checker[i] = ((i % kW + i / kW) % 2) ? 15 : 0;
  std::vector<uint32_t> dst(320 * 240, 0);
  const Box sent =
      ShrinkInto(checker.data(), colours, Box{0, 0, kW, kH}, 320, 240, 0, 0, dst.data(), 320, 240, 320 * 4);
  EXPECT_EQ(sent.w, 320);
  EXPECT_EQ(sent.h, 240);
  EXPECT_EQ(std::count(dst.begin(), dst.end(), kGrey), 320 * 240);
  // A black line one pixel wide on white does not vanish at 5/8 size.
  std::vector<uint8_t> line(kW * kH, 15);
  for (int y = 0; y < kH; ++y) line[y * kW + 101] = 0;
  std::vector<uint32_t> small(400 * 300, 0);
  ShrinkInto(line.data(), colours, Box{0, 0, kW, kH}, 400, 300, 0, 0, small.data(), 400, 300, 400 * 4);
  const uint32_t at = small[150 * 400 + 101 * 400 / kW];
  EXPECT_LT(at & 0xFF, 0xC0u) << "the line's column is darker";
  EXPECT_EQ(small[150 * 400 + 10], 0xFFFFFFFFu);
}

TEST(Frame, ShrinkingABoxWritesWhatShrinkingTheWholeScreenWould) {
  struct Case {
    const char* name;
    int w, h, left, top, dst_w, dst_h;
    Box box;
  };
  const Case cases[] = {
      {"half, a box", 320, 240, 0, 0, 320, 240, {101, 33, 57, 80}},
      {"533 x 400 centred, one pixel", 533, 400, 33, 0, 600, 400, {639, 479, 1, 1}},
      {"160 x 120, top left corner", 160, 120, 0, 5, 160, 130, {0, 0, 9, 3}},
      {"cut by a smaller image", 320, 240, -7, -3, 300, 200, {0, 0, 640, 480}},
      {"box wholly outside the image", 320, 240, 0, 0, 100, 100, {500, 400, 20, 20}},
  };
  uint32_t colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = 0xFF000000u | (0x030507u * (i * 13 + 1));
  std::vector<uint8_t> before(kW * kH), after(kW * kH);
  for (int i = 0; i < kW * kH; ++i) before[i] = static_cast<uint8_t>((i * 7 + i / kW) % 16);
  constexpr uint32_t kUntouched = 0x12345678u;
  for (const Case& c : cases) {
    after = before;
    for (int y = c.box.y; y < c.box.y + c.box.h; ++y) {
      for (int x = c.box.x; x < c.box.x + c.box.w; ++x) {
        after[y * kW + x] = static_cast<uint8_t>((x * y) % 16);
      }
    }
    const int pitch = (c.dst_w + 3) * 4;  // padded rows: nothing may land in the padding
    const size_t size = static_cast<size_t>(pitch / 4) * c.dst_h;
    std::vector<uint32_t> whole(size, kUntouched), updated(size, kUntouched);
    const Box all{0, 0, kW, kH};
    ShrinkInto(after.data(), colours, all, c.w, c.h, c.left, c.top, whole.data(), c.dst_w, c.dst_h, pitch);
    ShrinkInto(before.data(), colours, all, c.w, c.h, c.left, c.top, updated.data(), c.dst_w, c.dst_h, pitch);
    std::vector<uint32_t> old = updated;
    const Box sent = ShrinkInto(after.data(), colours, c.box, c.w, c.h, c.left, c.top, updated.data(), c.dst_w,
                                c.dst_h, pitch);
    EXPECT_TRUE(updated == whole) << c.name;
    // Only the part reported as written has changed.
    long outside = 0;
    for (int y = 0; y < c.dst_h; ++y) {
      for (int x = 0; x < pitch / 4; ++x) {
        const size_t i = static_cast<size_t>(y) * (pitch / 4) + x;
        const bool in = x >= sent.x && x < sent.x + sent.w && y >= sent.y && y < sent.y + sent.h;
        if (!in && updated[i] != old[i]) ++outside;
        if (x >= c.dst_w && updated[i] != kUntouched) ++outside;
      }
    }
    EXPECT_EQ(outside, 0) << c.name;
  }
}


// Sharp scaling, its output as 8-bit grey levels: colour i is grey 17 i.
uint32_t Grey(int level) { return 0xFF000000u | (0x010101u * static_cast<uint32_t>(level)); }

std::vector<uint32_t> Sharp(const std::vector<uint8_t>& pixels, int w, int h, Box box = {0, 0, kW, kH},
                            std::vector<uint32_t> dst = {}) {
  uint32_t colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = Grey(17 * i);
  if (dst.empty()) dst.assign(static_cast<size_t>(w) * h, 0x12345678u);
  SharpScaleInto(pixels.data(), colours, box, w, h, 0, 0, dst.data(), w, h, w * 4);
  return dst;
}

TEST(Frame, SharpScalingAtAWholeScaleIsSquarePixels) {
  std::vector<uint8_t> pixels(kW * kH);
  for (int i = 0; i < kW * kH; ++i) pixels[i] = static_cast<uint8_t>((i * 7 + i / kW) % 16);
  uint32_t colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = Grey(17 * i);
  for (int scale : {1, 2, 3}) {
    std::vector<uint32_t> square(static_cast<size_t>(kW * scale) * kH * scale);
    ScaleInto(pixels.data(), colours, Box{0, 0, kW, kH}, scale, 0, 0, square.data(), kW * scale, kH * scale,
              kW * scale * 4);
    EXPECT_EQ(Sharp(pixels, kW * scale, kH * scale), square) << "scale " << scale;
  }
}

TEST(Frame, SharpScalingBetweenWholeScalesMixesOnlyAcrossPixelEdges) {
  // Columns of alternating black and white, one screen pixel wide.
  std::vector<uint8_t> stripes(kW * kH);
  for (int i = 0; i < kW * kH; ++i) stripes[i] = (i % kW) % 2 ? 15 : 0;
  struct Case {
    int w, h;
  };
  for (const Case c : {Case{1024, 768}, Case{800, 600}, Case{1000, 750}, Case{1440, 1080}, Case{2000, 1500}}) {
    const std::vector<uint32_t> out = Sharp(stripes, c.w, c.h);
    const double scale = c.w / 640.0;
    // Every row the same: stripes have no vertical edges to mix across.
    for (int y = 1; y < c.h; ++y) {
      ASSERT_TRUE(std::equal(out.begin(), out.begin() + c.w, out.begin() + static_cast<size_t>(y) * c.w))
          << c.w << ": row " << y;
    }
    // What each screen column gives the row: a column of the output is wholly
    // its screen pixel's, or mixed with the pixel beside it; each screen
    // pixel's share of the row is the scale, so no column looks wider.
    std::vector<double> share(kW, 0.0);
    int pure = 0;
    for (int x = 0; x < c.w; ++x) {
      const int level = static_cast<int>(out[x] & 0xFF);
      const double white = level / 255.0;
      // Output column x lies over screen columns x / scale and its neighbour.
      const int under = static_cast<int>(x / scale);
      const int other = (x + 0.5) / scale - under < 0.5 ? std::max(under - 1, 0) : std::min(under + 1, kW - 1);
      if (level == 0 || level == 255) ++pure;
      const bool under_white = under % 2 == 1;
      share[under] += under_white ? white : 1 - white;
      if (other != under) share[other] += under_white ? 1 - white : white;
    }
    for (int sx = 1; sx < kW - 1; ++sx) EXPECT_NEAR(share[sx], scale, 0.51) << c.w << ": screen column " << sx;
    // At most one mixed output column for each edge between screen pixels.
    EXPECT_GE(pure, c.w - (kW - 1)) << c.w;
  }
}

TEST(Frame, SharpScalingAt1024TakesTheColoursWorkedOutByHand) {
  // At 1024 x 768 the screen is first made twice as large (1280 x 960), then
  // each output pixel d is sampled at 1.25 d + 0.125 of that image. Pixel
  // 0 samples at 0.125: between large pixels 0 and 1, both screen pixel 0.
  // Pixel 1 samples at 1.375: large pixels 1 (screen 0) and 2 (screen 1),
  // 0.375 of the second, 96 of 256. Pixel 2 samples at 2.625: large pixels
  // 2 and 3, both screen pixel 1. Pixel 3 samples at 3.875: large 3 (screen
  // 1) and 4 (screen 2), 0.875, 224 of 256.
  std::vector<uint8_t> pixels(kW * kH, 0);
  pixels[0] = 15;  // screen pixels 0, 1, 2 of the top row: white, black, white
  pixels[2] = 15;
  const std::vector<uint32_t> out = Sharp(pixels, 1024, 768);
  const int want[4] = {255, (255 * 160 + 128) / 256, 0, (255 * 224 + 128) / 256};
  for (int x = 0; x < 4; ++x) EXPECT_EQ(out[x], Grey(want[x])) << "pixel " << x;
  // Row 1 samples rows as pixel 1 does columns: 96 of 256 of screen row 1 (black).
  EXPECT_EQ(out[1024], Grey((255 * 160 + 128) / 256));
  EXPECT_EQ(out[2 * 1024], Grey(0));
}

TEST(Frame, SharpScalingABoxWritesWhatScalingTheWholeScreenWould) {
  std::vector<uint8_t> before(kW * kH), after;
  for (int i = 0; i < kW * kH; ++i) before[i] = static_cast<uint8_t>((i * 5 + i / kW) % 16);
  const Box boxes[] = {{0, 0, 1, 1}, {639, 479, 1, 1}, {101, 33, 57, 80}, {320, 0, 1, 480}};
  for (const Box& box : boxes) {
    after = before;
    for (int y = box.y; y < box.y + box.h; ++y) {
      for (int x = box.x; x < box.x + box.w; ++x) after[y * kW + x] = static_cast<uint8_t>((x * y + 3) % 16);
    }
    for (int w : {1024, 853, 1366}) {
      const int h = w * 3 / 4;
      const std::vector<uint32_t> whole = Sharp(after, w, h);
      const std::vector<uint32_t> updated = Sharp(after, w, h, box, Sharp(before, w, h));
      EXPECT_EQ(updated, whole) << w << ": box at " << box.x << "," << box.y;
    }
  }
}

}  // namespace
