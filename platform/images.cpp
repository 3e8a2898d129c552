// Screen images: save a rectangle of the screen into a buffer and put it back.
// A buffer is a 4-byte header (width and height, 16 bits each, low byte
// first) followed by one byte a pixel, row by row.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/raster.h"
#include "platform/screen_text.h"

namespace {

constexpr int64_t kHeaderBytes = 4;
constexpr int64_t kMaxSide = 0xFFFF;  // the header holds 16-bit sides

struct ImageRect {
  int64_t left, top, width, height;
};

// The rectangle between two corners given in any order; false when a side is
// too long for the header.
bool MakeRect(int left, int top, int right, int bottom, ImageRect& rect) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  rect = {left, top, int64_t{right} - left + 1, int64_t{bottom} - top + 1};
  return rect.width <= kMaxSide && rect.height <= kMaxSide;
}

// Copies the rectangle of the screen into the buffer; pixels off the screen
// are saved as colour 0.
void SavePixels(const ImageRect& rect, void* buffer) {
  auto* out = static_cast<uint8_t*>(buffer);
  out[0] = static_cast<uint8_t>(rect.width & 0xFF);
  out[1] = static_cast<uint8_t>(rect.width >> 8);
  out[2] = static_cast<uint8_t>(rect.height & 0xFF);
  out[3] = static_cast<uint8_t>(rect.height >> 8);
  uint8_t* data = out + kHeaderBytes;
  std::memset(data, 0, static_cast<size_t>(rect.width * rect.height));
  const uint8_t* screen = ScreenPixels();
  const int64_t x0 = std::max<int64_t>(rect.left, 0);
  const int64_t x1 = std::min<int64_t>(rect.left + rect.width, kScreenWidth);
  if (x0 >= x1) return;
  for (int64_t r = 0; r < rect.height; ++r) {
    const int64_t y = rect.top + r;
    if (y < 0 || y >= kScreenHeight) continue;
    std::memcpy(data + r * rect.width + (x0 - rect.left), screen + y * kScreenWidth + x0,
                static_cast<size_t>(x1 - x0));
  }
}

}  // namespace

// 0 when the rectangle is too large to save.
unsigned imagesize(int left, int top, int right, int bottom) {
  ImageRect rect;
  if (!MakeRect(left, top, right, bottom, rect)) return 0;
  return static_cast<unsigned>(kHeaderBytes + rect.width * rect.height);
}

// Pixels of the rectangle that lie off the screen are saved as colour 0.
void getimage(int left, int top, int right, int bottom, void* buffer) {
  ImageRect rect;
  if (buffer == nullptr || !MakeRect(left, top, right, bottom, rect)) return;
  SavePixels(rect, buffer);
  // The text inside goes with the image, to come back when it is put back.
  ScreenTextSaveImage(left, top, right, bottom, buffer);
}

// op XOR_PUT combines with XOR; every other op copies. Only the part that
// falls on the screen is written.
void putimage(int left, int top, const void* buffer, int op) {
  if (buffer == nullptr) return;
  ScreenTextPutImage(left, top, buffer, op);
  const auto* in = static_cast<const uint8_t*>(buffer);
  const int64_t width = in[0] | (in[1] << 8);
  const int64_t height = in[2] | (in[3] << 8);
  const uint8_t* data = in + kHeaderBytes;
  const int64_t x0 = std::max<int64_t>(left, 0);
  const int64_t x1 = std::min<int64_t>(int64_t{left} + width, kScreenWidth);
  if (width == 0 || height == 0 || x0 >= x1) return;
  uint8_t* screen = ScreenPixelsMutable();
  for (int64_t r = 0; r < height; ++r) {
    const int64_t y = int64_t{top} + r;
    if (y < 0 || y >= kScreenHeight) continue;
    const uint8_t* src = data + r * width + (x0 - left);
    uint8_t* dst = screen + y * kScreenWidth + x0;
    const int64_t n = x1 - x0;
    if (op == XOR_PUT) {
      for (int64_t i = 0; i < n; ++i) dst[i] ^= src[i] & 15;
    } else {
      for (int64_t i = 0; i < n; ++i) dst[i] = src[i] & 15;
    }
  }
}
