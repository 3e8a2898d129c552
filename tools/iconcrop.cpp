// lumaris_iconcrop: cuts the program's icon out of a screenshot that the
// replay runner took, at build time.
//
//   lumaris_iconcrop SHOT.png LEFT TOP SIDE SIZE OUT.png
//
// Takes the SIDE x SIDE square at (LEFT, TOP) and writes it as a SIZE x SIZE
// RGBA PNG. The background (white) becomes transparent. Enlarging repeats
// pixels; shrinking keeps the ink: each icon pixel takes the most common
// colour that is not background among the pixels it covers, so that the
// one-pixel ray stays visible at 32 pixels.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

bool ToInt(const char* s, int* out) {
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  if (!*s || *end || v < 0 || v > 100000) return false;
  *out = static_cast<int>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int left, top, side, size;
  if (argc != 7 || !ToInt(argv[2], &left) || !ToInt(argv[3], &top) || !ToInt(argv[4], &side) ||
      !ToInt(argv[5], &size) || side == 0 || size == 0) {
    std::fprintf(stderr, "usage: lumaris_iconcrop SHOT.png LEFT TOP SIDE SIZE OUT.png\n");
    return 2;
  }
  png_image in;
  std::memset(&in, 0, sizeof in);
  in.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&in, argv[1])) {
    std::fprintf(stderr, "%s: %s\n", argv[1], in.message);
    return 1;
  }
  in.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> src(PNG_IMAGE_SIZE(in));
  if (!png_image_finish_read(&in, nullptr, src.data(), 0, nullptr)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], in.message);
    return 1;
  }
  const int w = static_cast<int>(in.width), h = static_cast<int>(in.height);
  if (left + side > w || top + side > h) {
    std::fprintf(stderr, "%s: the square lies outside the %d x %d shot\n", argv[1], w, h);
    return 1;
  }
  auto pixel = [&](int x, int y) -> uint32_t {
    const uint8_t* p = &src[4 * (static_cast<size_t>(y) * w + x)];
    if (p[0] == 255 && p[1] == 255 && p[2] == 255) return 0;  // background: transparent
    return 0xFF000000u | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
  };
  std::vector<uint8_t> out(4 * static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int x0 = left + x * side / size, x1 = std::max(x0 + 1, left + (x + 1) * side / size);
      const int y0 = top + y * side / size, y1 = std::max(y0 + 1, top + (y + 1) * side / size);
      std::map<uint32_t, int> counts;
      for (int sy = y0; sy < y1; ++sy) {
        for (int sx = x0; sx < x1; ++sx) {
          if (uint32_t c = pixel(sx, sy)) ++counts[c];
        }
      }
      uint32_t best = 0;
      int most = 0;
      for (const auto& [c, n] : counts) {
        if (n > most) {
          best = c;
          most = n;
        }
      }
      uint8_t* o = &out[4 * (static_cast<size_t>(y) * size + x)];
      o[0] = static_cast<uint8_t>(best >> 16);
      o[1] = static_cast<uint8_t>(best >> 8);
      o[2] = static_cast<uint8_t>(best);
      o[3] = static_cast<uint8_t>(best >> 24);
    }
  }
  png_image_free(&in);
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(size);
  img.height = static_cast<png_uint_32>(size);
  img.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&img, argv[6], 0, out.data(), 0, nullptr)) {
    std::fprintf(stderr, "%s: %s\n", argv[6], img.message);
    return 1;
  }
  return 0;
}
