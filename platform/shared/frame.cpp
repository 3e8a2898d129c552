// Changed boxes and scaling into the window's pixels.
#include "platform/shared/frame.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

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

namespace {

// Colours of the 256 pairs of palette entries, first entry in the low four
// bits, as the eight bytes of two window pixels, for writing screen pixels
// two at a time at scale 1.
struct PairTable {
  uint64_t pair[256];
  explicit PairTable(const uint32_t colours[16]) {
    for (int i = 0; i < 256; ++i) {
      const uint32_t two[2] = {colours[i & 15], colours[i >> 4]};
      std::memcpy(&pair[i], two, 8);
    }
  }
};

// Writes screen pixels src[sx0..sx1], all of each, as `scale` window pixels
// each from out[0] on; fast paths for scales 1 to 3.
void ScaleRowWhole(const uint8_t* src, int sx0, int sx1, const uint32_t colours[16], const PairTable* pairs,
                   int scale, uint32_t* out) {
  switch (scale) {
    case 1: {
      // Eight pixels a step, in stores of four.
      int sx = sx0;
      for (; sx + 7 <= sx1; sx += 8, out += 8) {
        uint64_t quad[4];
        if constexpr (std::endian::native == std::endian::little) {
          // Byte k of `joined` (k even) is pixel k with pixel k + 1 above it: a pair's index.
          uint64_t word;
          std::memcpy(&word, src + sx, 8);
          const uint64_t nibbles = word & 0x0F0F0F0F0F0F0F0Full;
          const uint64_t joined = nibbles | (nibbles >> 4);
          for (int k = 0; k < 4; ++k) quad[k] = pairs->pair[(joined >> (16 * k)) & 0xFF];
        } else {
          for (int k = 0; k < 4; ++k) quad[k] = pairs->pair[(src[sx + 2 * k] & 15u) | ((src[sx + 2 * k + 1] & 15u) << 4)];
        }
        std::memcpy(out, quad, 32);
      }
      for (; sx <= sx1; ++sx) *out++ = colours[src[sx] & 15];
      return;
    }
    case 2: {
      int sx = sx0;
      for (; sx + 3 <= sx1; sx += 4, out += 8) {
        uint32_t eight[8];
        for (int k = 0; k < 4; ++k) eight[2 * k] = eight[2 * k + 1] = colours[src[sx + k] & 15];
        std::memcpy(out, eight, 32);
      }
      for (; sx <= sx1; ++sx, out += 2) out[0] = out[1] = colours[src[sx] & 15];
      return;
    }
    case 3:
      for (int sx = sx0; sx <= sx1; ++sx, out += 3) {
        const uint32_t c = colours[src[sx] & 15];
        out[0] = c;
        out[1] = c;
        out[2] = c;
      }
      return;
    default:
      for (int sx = sx0; sx <= sx1; ++sx, out += scale) {
        const uint32_t c = colours[src[sx] & 15];
        for (int k = 0; k < scale; ++k) out[k] = c;
      }
      return;
  }
}

}  // namespace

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
  // The screen columns in the box; the first and the last may be cut by the
  // destination's edges, the ones between are written whole.
  const int sx_first = (x0 - left) / scale, sx_last = (x1 - 1 - left) / scale;
  const bool first_cut = left + sx_first * scale < x0, last_cut = left + (sx_last + 1) * scale > x1;
  const int whole0 = sx_first + (first_cut ? 1 : 0), whole1 = sx_last - (last_cut ? 1 : 0);
  const PairTable pairs(colours);
  int y = y0;
  while (y < y1) {
    const int sy = (y - top) / scale;
    const uint8_t* src = pixels + sy * kScreenWidth;
    uint32_t* out = row_at(y);
    // The part of screen pixel sx that lies in [x0, x1).
    auto part = [&](int sx) {
      const uint32_t c = colours[src[sx] & 15];
      const int a = std::max(x0, left + sx * scale), b = std::min(x1, left + (sx + 1) * scale);
      for (int x = a; x < b; ++x) out[x] = c;
    };
    if (first_cut) part(sx_first);
    if (whole0 <= whole1) ScaleRowWhole(src, whole0, whole1, colours, &pairs, scale, out + left + whole0 * scale);
    if (last_cut && !(first_cut && sx_last == sx_first)) part(sx_last);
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

namespace {

// Where output pixel d of n (the screen's `size` pixels scaled up to n) takes
// its colour from: sampled at its centre in the screen made k times larger,
// between that image's pixels i and i + 1 with weight `mix` (0 to 256) of
// the second; `first` and `second` are the screen pixels those two are.
struct Tap {
  int first, second;
  int mix;
};

Tap TapOf(int d, int n, int size) {
  const int k = (n + size - 1) / size;  // the smallest whole scale at or above n / size
  const int64_t big = static_cast<int64_t>(size) * k;
  // The centre of pixel d in the large image: (d + 1/2) big / n - 1/2, over 2n.
  const int64_t twice = (2 * static_cast<int64_t>(d) + 1) * big - n;
  const int64_t i = twice / (2 * n);
  const int64_t rest = twice % (2 * n);
  Tap t;
  t.first = static_cast<int>(i / k);
  t.second = static_cast<int>(std::min<int64_t>(i + 1, big - 1) / k);
  t.mix = t.first == t.second ? 0 : static_cast<int>((rest * 256 + n) / (2 * n));
  if (t.mix == 0) t.second = t.first;
  if (t.mix == 256) {
    t.first = t.second;
    t.mix = 0;
  }
  return t;
}

// The mix of two colours channel by channel, `mix` of 256 parts the second's.
uint32_t Mix(uint32_t a, uint32_t b, int mix) {
  if (mix == 0 || a == b) return a;
  const uint32_t keep = static_cast<uint32_t>(256 - mix), take = static_cast<uint32_t>(mix);
  // Two channels at a time: bytes 0 and 2, then 1 and 3.
  const uint32_t even = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * take + 0x00800080u) >> 8) & 0x00FF00FFu;
  const uint32_t odd = ((((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * take + 0x00800080u)) &
                       0xFF00FF00u;
  return even | odd;
}

}  // namespace

Box SharpScaleInto(const uint8_t* pixels, const uint32_t colours[16], const Box& box, int w, int h,
                   int left, int top, uint32_t* dst, int dst_w, int dst_h, int dst_pitch) {
  w = std::max(w, kScreenWidth);
  h = std::max(h, kScreenHeight);
  if (box.w <= 0 || box.h <= 0) return Box{};
  // The output pixels whose samples may touch the box: those over it and
  // one more on each side, cut to the destination.
  const int d_x0 = std::max({box.x * w / kScreenWidth - 1, 0, -left});
  const int d_x1 = std::min({(box.x + box.w) * w / kScreenWidth + 1, w, dst_w - left});
  const int d_y0 = std::max({box.y * h / kScreenHeight - 1, 0, -top});
  const int d_y1 = std::min({(box.y + box.h) * h / kScreenHeight + 1, h, dst_h - top});
  if (d_x0 >= d_x1 || d_y0 >= d_y1) return Box{};
  std::vector<Tap> columns(static_cast<size_t>(d_x1 - d_x0));
  for (int dx = d_x0; dx < d_x1; ++dx) columns[dx - d_x0] = TapOf(dx, w, kScreenWidth);
  // Screen rows scaled across, two kept: a mixed output row needs two.
  std::vector<uint32_t> rows[2];
  int row_of[2] = {-1, -1};
  // Screen row sy scaled across, keeping the row `keep` where it is.
  auto across = [&](int sy, int keep) -> const uint32_t* {
    for (int k = 0; k < 2; ++k) {
      if (row_of[k] == sy) return rows[k].data();
    }
    const int slot = row_of[0] == keep ? 1 : 0;
    rows[slot].resize(columns.size());
    const uint8_t* src = pixels + sy * kScreenWidth;
    for (size_t i = 0; i < columns.size(); ++i) {
      const Tap& t = columns[i];
      rows[slot][i] = Mix(colours[src[t.first] & 15], colours[src[t.second] & 15], t.mix);
    }
    row_of[slot] = sy;
    return rows[slot].data();
  };
  for (int dy = d_y0; dy < d_y1; ++dy) {
    const Tap t = TapOf(dy, h, kScreenHeight);
    uint32_t* out = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) +
                                                static_cast<size_t>(top + dy) * dst_pitch) +
                    left + d_x0;
    const uint32_t* a = across(t.first, -1);
    if (t.mix == 0) {
      std::memcpy(out, a, columns.size() * 4);
      continue;
    }
    const uint32_t* b = across(t.second, t.first);
    for (size_t i = 0; i < columns.size(); ++i) out[i] = Mix(a[i], b[i], t.mix);
  }
  return Box{left + d_x0, top + d_y0, d_x1 - d_x0, d_y1 - d_y0};
}
