// Changed boxes and scaling into the window's pixels.
#include "platform/shared/frame.h"

#include <algorithm>
#include <cstring>

#include "platform/screen.h"

bool ChangedBox(const uint8_t* now, const uint8_t* before, Box* box) {
  int top = -1, bottom = -1, left = kScreenWidth, right = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    const uint8_t* a = now + y * kScreenWidth;
    const uint8_t* b = before + y * kScreenWidth;
    if (std::memcmp(a, b, kScreenWidth) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    int l = 0;
    while (a[l] == b[l]) ++l;
    int r = kScreenWidth - 1;
    while (a[r] == b[r]) --r;
    left = std::min(left, l);
    right = std::max(right, r);
  }
  if (top < 0) return false;
  *box = Box{left, top, right - left + 1, bottom - top + 1};
  return true;
}

Box ScaleInto(const uint8_t* pixels, const uint32_t colours[16], const Box& box, int scale, int left,
              int top, uint32_t* dst, int dst_w, int dst_h, int dst_pitch) {
  // The box in destination pixels, cut to the destination.
  const int x0 = std::max(left + box.x * scale, 0);
  const int y0 = std::max(top + box.y * scale, 0);
  const int x1 = std::min(left + (box.x + box.w) * scale, dst_w);
  const int y1 = std::min(top + (box.y + box.h) * scale, dst_h);
  if (x0 >= x1 || y0 >= y1) return Box{};
  auto row_at = [&](int y) {
    return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) + static_cast<size_t>(y) * dst_pitch);
  };
  int y = y0;
  while (y < y1) {
    const int sy = (y - top) / scale;
    const uint8_t* src = pixels + sy * kScreenWidth;
    uint32_t* out = row_at(y);
    for (int sx = (x0 - left) / scale, end = (x1 - 1 - left) / scale; sx <= end; ++sx) {
      const uint32_t c = colours[src[sx] & 15];
      const int a = std::max(x0, left + sx * scale), b = std::min(x1, left + (sx + 1) * scale);
      for (int x = a; x < b; ++x) out[x] = c;
    }
    // The other rows of the same screen row are copies of it.
    const int last = std::min(top + (sy + 1) * scale, y1);
    for (int copy = y + 1; copy < last; ++copy) {
      std::memcpy(row_at(copy) + x0, out + x0, static_cast<size_t>(x1 - x0) * 4);
    }
    y = last;
  }
  return Box{x0, y0, x1 - x0, y1 - y0};
}

namespace {

// The screen pixels [first, end) that shrunk pixel d of n covers (of `size`).
int FirstCovered(int d, int n, int size) { return (d * size + n - 1) / n; }

}  // namespace

Box ShrinkInto(const uint8_t* pixels, const uint32_t colours[16], const Box& box, int w, int h,
               int left, int top, uint32_t* dst, int dst_w, int dst_h, int dst_pitch) {
  w = std::clamp(w, 1, kScreenWidth);
  h = std::clamp(h, 1, kScreenHeight);
  // Screen pixel x lies in shrunk pixel x * w / 640; the shrunk pixels that
  // hold a part of the box, cut to the destination.
  const int d_x0 = std::max(box.x * w / kScreenWidth, -left);
  const int d_y0 = std::max(box.y * h / kScreenHeight, -top);
  const int d_x1 = std::min((box.x + box.w - 1) * w / kScreenWidth + 1, dst_w - left);
  const int d_y1 = std::min((box.y + box.h - 1) * h / kScreenHeight + 1, dst_h - top);
  if (box.w <= 0 || box.h <= 0 || d_x0 >= d_x1 || d_y0 >= d_y1) return Box{};
  for (int dy = d_y0; dy < d_y1; ++dy) {
    const int sy0 = FirstCovered(dy, h, kScreenHeight), sy1 = FirstCovered(dy + 1, h, kScreenHeight);
    uint32_t* out = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) +
                                                static_cast<size_t>(top + dy) * dst_pitch);
    for (int dx = d_x0; dx < d_x1; ++dx) {
      const int sx0 = FirstCovered(dx, w, kScreenWidth), sx1 = FirstCovered(dx + 1, w, kScreenWidth);
      // How many of the covered pixels show each palette entry, then the
      // average of their colours.
      int count[16] = {};
      for (int sy = sy0; sy < sy1; ++sy) {
        const uint8_t* src = pixels + sy * kScreenWidth;
        for (int sx = sx0; sx < sx1; ++sx) ++count[src[sx] & 15];
      }
      const int n = (sy1 - sy0) * (sx1 - sx0);
      uint32_t sum[4] = {};
      for (int c = 0; c < 16; ++c) {
        if (count[c] == 0) continue;
        for (int lane = 0; lane < 4; ++lane) sum[lane] += ((colours[c] >> (8 * lane)) & 0xFF) * count[c];
      }
      uint32_t colour = 0;
      for (int lane = 0; lane < 4; ++lane) colour |= ((sum[lane] + n / 2) / n) << (8 * lane);
      out[left + dx] = colour;
    }
  }
  return Box{left + d_x0, top + d_y0, d_x1 - d_x0, d_y1 - d_y0};
}
