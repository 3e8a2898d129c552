// PNG screenshots (libpng) and the WAV sound of the speaker.
#include "platform/replay/media.h"

#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <vector>

#include "platform/replay/output.h"

namespace {

// Samples before virtual time t: 44.1 a millisecond, rounded down.
int64_t SampleAt(int64_t t) { return t * kWavRate / 1000; }

// The most samples a WAV data chunk can hold.
constexpr int64_t kMaxSamples = (0xFFFFFFFFll - 36) / 2;

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The header for `samples` samples; for a stream (`samples` < 0), whose
// header cannot be completed at the end, the RIFF and data sizes are the
// largest there are, as streaming tools write them: "to the end of the stream".
std::vector<uint8_t> WavHeader(int64_t samples) {
  const uint32_t data = samples < 0 ? 0xFFFFFFFFu : static_cast<uint32_t>(samples * 2);
  const uint32_t riff = samples < 0 ? 0xFFFFFFFFu : 36 + data;
  std::vector<uint8_t> h;
  h.insert(h.end(), {'R', 'I', 'F', 'F'});
  PutLe(h, riff, 4);
  h.insert(h.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLe(h, 16, 4);           // fmt chunk size
  PutLe(h, 1, 2);            // PCM
  PutLe(h, 1, 2);            // mono
  PutLe(h, kWavRate, 4);     // sample rate
  PutLe(h, kWavRate * 2, 4);  // bytes a second
  PutLe(h, 2, 2);            // bytes a frame
  PutLe(h, 16, 2);           // bits a sample
  h.insert(h.end(), {'d', 'a', 't', 'a'});
  PutLe(h, data, 4);
  return h;
}

struct PngWrite {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngWrite() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

void PngError(png_structp png, png_const_charp message) {
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  if (error) *error = message;
  png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// Writes the image into an open file; false with `error` set on failure.
// Kept free of C++ objects with destructors so that the longjmp is safe.
bool PngToFile(std::FILE* f, png_structp png, png_infop info, png_color* colours,
               png_bytep* rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, f);
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colours, 16);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, info);
  return true;
}

}  // namespace

bool WriteIndexedPngTo(std::FILE* f, const uint8_t* pixels, const Rgb palette[16], std::string* error) {
  std::string reason;
  bool ok = false;
  {
    PngWrite w;
    w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &reason, PngError, PngWarning);
    if (w.png) w.info = png_create_info_struct(w.png);
    if (w.png && w.info) {
      png_color colours[16];
      for (int i = 0; i < 16; ++i) colours[i] = {palette[i].r, palette[i].g, palette[i].b};
      std::vector<png_bytep> rows(kScreenHeight);
      for (int y = 0; y < kScreenHeight; ++y) {
        rows[y] = const_cast<png_bytep>(pixels + static_cast<size_t>(y) * kScreenWidth);
      }
      ok = PngToFile(f, w.png, w.info, colours, rows.data());
    } else {
      reason = "out of memory";
    }
  }
  if (!ok && error) *error = reason.empty() ? "write failed" : reason;
  return ok;
}

bool WriteIndexedPng(const std::string& path, const uint8_t* pixels, const Rgb palette[16],
                     std::string* error) {
  std::string reason;
  // Under a temporary name until it is whole: a failed shot leaves no empty or cut-off PNG.
  Output out;
  if (!OpenOutput(path, &out, &reason)) {
    if (error) *error = reason;
    return false;
  }
  bool ok = WriteIndexedPngTo(out.file, pixels, palette, &reason);
  if (!ok) {
    DiscardOutput(&out);
  } else if (!CommitOutput(&out, &reason)) {
    ok = false;
  }
  if (!ok && error) *error = reason.empty() ? "write failed" : reason;
  return ok;
}

int64_t WavLimitMs() { return kMaxSamples * 1000 / kWavRate; }

bool WavFile::Open(std::FILE* f) {
  file_ = f;
  // A pipe, a FIFO or a terminal cannot go back to complete the header.
  stream_ = ::lseek(fileno(f), 0, SEEK_CUR) < 0 && errno == ESPIPE;
  std::vector<uint8_t> header = WavHeader(stream_ ? -1 : 0);
  if (std::fwrite(header.data(), 1, header.size(), file_) != header.size()) {
    failed = true;
    error = std::strerror(errno);
  }
  return !failed;
}

void WavFile::Put(const int16_t* samples, size_t count) {
  if (!file_ || failed || count == 0) return;
  std::vector<uint8_t> bytes(count * 2);
  for (size_t i = 0; i < count; ++i) {
    uint16_t v = static_cast<uint16_t>(samples[i]);
    bytes[2 * i] = static_cast<uint8_t>(v & 0xFF);
    bytes[2 * i + 1] = static_cast<uint8_t>(v >> 8);
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    failed = true;
    error = std::strerror(errno);
  }
}

void WavFile::RenderTo(int64_t t) {
  int64_t end = SampleAt(t);
  if (end > kMaxSamples) {
    if (!failed) error = "the sound is too long for a WAV file";
    failed = true;
    return;
  }
  constexpr int kChunk = 8192;
  int16_t buffer[kChunk];
  while (samples_ < end && !failed) {
    // A long stretch of sound must not outlast the watchdog.
    if (cancel && cancel->load(std::memory_order_relaxed)) {
      failed = true;
      error = "stopped";
      return;
    }
    const int n = static_cast<int>(std::min<int64_t>(end - samples_, kChunk));
    // No lag: the queue renders from the sample its last change came at.
    wave_.Render(samples_, buffer, n);
    Put(buffer, static_cast<size_t>(n));
    samples_ += n;
  }
}

void WavFile::Tone(int64_t t, int hz) {
  if (!file_ || failed) return;
  RenderTo(t);
  wave_.Change(SampleAt(t), hz);
}

bool WavFile::Finish(int64_t t) {
  if (!file_) return !failed;
  RenderTo(t);
  if (!failed && stream_) {
    if (std::fflush(file_) != 0) {
      failed = true;
      error = std::strerror(errno);
    }
  } else if (!failed) {
    std::vector<uint8_t> header = WavHeader(samples_);
    if (std::fseek(file_, 0, SEEK_SET) != 0 ||
        std::fwrite(header.data(), 1, header.size(), file_) != header.size() ||
        std::fflush(file_) != 0) {
      failed = true;
      error = std::strerror(errno);
    }
  }
  file_ = nullptr;
  return !failed;
}
