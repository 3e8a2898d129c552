// The runner's writers: indexed PNG, the WAV square waves, and the trace's
// text conversion.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/replay/media.h"
#include "platform/replay/trace.h"
#include "tests/replay/replay_run.h"

namespace {

namespace fs = std::filesystem;

struct Png {
  bool ok = false;
  png_uint_32 width = 0, height = 0;
  int depth = 0, colour_type = 0;
  std::vector<png_color> palette;
  std::vector<uint8_t> pixels;
};

Png ReadPng(const fs::path& path) {
  Png out;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return out;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    out.ok = false;
    return out;
  }
  png_init_io(png, f);
  png_read_info(png, info);
  png_get_IHDR(png, info, &out.width, &out.height, &out.depth, &out.colour_type, nullptr, nullptr,
               nullptr);
  png_colorp colours = nullptr;
  int count = 0;
  if (png_get_PLTE(png, info, &colours, &count)) out.palette.assign(colours, colours + count);
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  std::vector<png_bytep> rows(out.height);
  for (png_uint_32 y = 0; y < out.height; ++y) rows[y] = out.pixels.data() + y * out.width;
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  out.ok = true;
  return out;
}

std::vector<int16_t> WavSamples(const std::string& bytes) {
  std::vector<int16_t> out;
  for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
    out.push_back(static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) |
                                       (static_cast<uint8_t>(bytes[i + 1]) << 8)));
  }
  return out;
}

uint32_t Le32(const std::string& b, size_t at) {
  return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
         static_cast<uint8_t>(b[at + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

TEST(Png, HoldsTheEntriesAndThePaletteExactly) {
  std::vector<uint8_t> pixels(kScreenWidth * kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) pixels[y * kScreenWidth + x] = (x / 3 + y * 7) % 16;
  }
  Rgb palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = {uint8_t(i * 16), uint8_t(255 - i), uint8_t(i * 3)};
  fs::path path = replay_test::ScratchDir() / "p.png";
  std::string error;
  ASSERT_TRUE(WriteIndexedPng(path.string(), pixels.data(), palette, &error)) << error;
  Png png = ReadPng(path);
  ASSERT_TRUE(png.ok);
  EXPECT_EQ(png.width, 640u);
  EXPECT_EQ(png.height, 480u);
  EXPECT_EQ(png.depth, 8);
  EXPECT_EQ(png.colour_type, PNG_COLOR_TYPE_PALETTE);
  ASSERT_EQ(png.palette.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(png.palette[i].red, palette[i].r);
    EXPECT_EQ(png.palette[i].green, palette[i].g);
    EXPECT_EQ(png.palette[i].blue, palette[i].b);
  }
  EXPECT_EQ(png.pixels, pixels);

  EXPECT_FALSE(WriteIndexedPng("/nonexistent-dir/p.png", pixels.data(), palette, &error));
  EXPECT_FALSE(error.empty());
}

TEST(Png, AShotOfTheProgramShowsTheExchangedPalette) {
  auto r = replay_test::RunReplay("--seed 1 --shot-at-end end.png", "wait 300\nshot menu.png\n");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* name : {"menu.png", "end.png"}) {
    Png png = ReadPng(r.dir / name);
    ASSERT_TRUE(png.ok) << name;
    EXPECT_EQ(png.width, 640u);
    EXPECT_EQ(png.height, 480u);
    EXPECT_EQ(png.depth, 8);
    EXPECT_EQ(png.colour_type, PNG_COLOR_TYPE_PALETTE);
    ASSERT_EQ(png.palette.size(), 16u);
    // Entry 0 shows white, 15 black; the others keep their standard colours.
    EXPECT_EQ(png.palette[0].red + png.palette[0].green + png.palette[0].blue, 3 * 255);
    EXPECT_EQ(png.palette[15].red + png.palette[15].green + png.palette[15].blue, 0);
    EXPECT_EQ(png.palette[1].blue, 170);
    EXPECT_EQ(png.palette[1].red, 0);
    for (uint8_t p : png.pixels) ASSERT_LT(p, 16);
  }
}

TEST(Wav, ASquareWaveOfTheTonesPeriodThatKeepsItsPhase) {
  fs::path dir = replay_test::ScratchDir();
  auto render = [&](const std::vector<std::pair<int64_t, int>>& tones, int64_t end) {
    WavFile wav;
    std::string path = (dir / "s.wav").string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_TRUE(f && wav.Open(f));
    for (auto [t, hz] : tones) wav.Tone(t, hz);
    EXPECT_TRUE(wav.Finish(end));
    if (f) std::fclose(f);
    return replay_test::ReadAll(path);
  };
  // 441 Hz is 100 samples a cycle: 50 high, 50 low.
  std::string bytes = render({{0, 441}}, 100);
  ASSERT_EQ(bytes.size(), 44u + 2 * 4410);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(Le32(bytes, 4), 36u + 2 * 4410);
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Le32(bytes, 20) & 0xFFFF, 1u);        // PCM
  EXPECT_EQ(Le32(bytes, 20) >> 16, 1u);           // mono
  EXPECT_EQ(Le32(bytes, 24), 44100u);             // rate
  EXPECT_EQ(Le32(bytes, 32) >> 16, 16u);          // bits a sample
  EXPECT_EQ(Le32(bytes, 40), 2u * 4410);          // data size
  std::vector<int16_t> s = WavSamples(bytes);
  for (size_t i = 0; i < s.size(); ++i) {
    ASSERT_EQ(s[i], (i % 100) < 50 ? kWavLevel : -kWavLevel) << i;
  }
  // The same frequency set again mid-cycle goes on where it was.
  EXPECT_EQ(render({{0, 441}, {33, 441}, {61, 441}}, 100), bytes);
  // A change of pitch goes on from the phase the wave reached: at 10 ms
  // (sample 441) the 441 Hz wave is 41 samples into a cycle, so the 882 Hz
  // wave after it is high for 4 more samples, not a fresh half-cycle of 25.
  s = WavSamples(render({{0, 441}, {10, 882}}, 20));
  ASSERT_EQ(s.size(), 882u);
  int64_t phase = 0;  // in 1/44100 of a cycle
  for (size_t i = 0; i < s.size(); ++i) {
    ASSERT_EQ(s[i], phase < 22050 ? kWavLevel : -kWavLevel) << i;
    phase = (phase + (i < 441 ? 441 : 882)) % 44100;
  }
  EXPECT_EQ(s[445], kWavLevel);
  EXPECT_EQ(s[446], -kWavLevel);
  // Silence, then a fresh cycle that starts high.
  s = WavSamples(render({{0, 441}, {10, 0}, {20, 882}}, 30));
  ASSERT_EQ(s.size(), 1323u);
  for (size_t i = 441; i < 882; ++i) ASSERT_EQ(s[i], 0) << i;
  for (size_t i = 882; i < s.size(); ++i) {
    ASSERT_EQ(s[i], ((i - 882) % 50) < 25 ? kWavLevel : -kWavLevel) << i;
  }
}

TEST(Wav, TheSirenOfAFailedStart) {
  auto r = replay_test::RunReplay("--display none --wav s.wav", "wait 500\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<int16_t> s = WavSamples(replay_test::ReadAll(r.dir / "s.wav"));
  // The run lasts 500 ms of virtual time: 22050 samples.
  ASSERT_EQ(s.size(), 22050u);
  // 301 tones of 1 ms from time 0, then off at 301 ms (sample 13274).
  EXPECT_EQ(s[0], kWavLevel);
  for (size_t i = 0; i < 13274; ++i) ASSERT_EQ(std::abs(s[i]), kWavLevel) << i;
  for (size_t i = 13274; i < s.size(); ++i) ASSERT_EQ(s[i], 0) << i;
  // It falls from 400 to 100 Hz: the wave crosses zero every half-cycle,
  // 55 samples apart at first and 220 at the end, each gap as long as the
  // one before or a little longer (a sample of rounding either way).
  std::vector<size_t> crossings;
  for (size_t i = 1; i < 13274; ++i) {
    if (s[i] != s[i - 1]) crossings.push_back(i);
  }
  ASSERT_GE(crossings.size(), 140u);  // 2 x 0.301 s x 250 Hz on average: about 150
  ASSERT_LE(crossings.size(), 160u);
  std::vector<size_t> gaps;
  for (size_t k = 1; k < crossings.size(); ++k) gaps.push_back(crossings[k] - crossings[k - 1]);
  EXPECT_NEAR(44100.0 / (2.0 * gaps.front()), 400, 10);
  EXPECT_NEAR(44100.0 / (2.0 * gaps.back()), 100, 5);
  for (size_t k = 1; k < gaps.size(); ++k) EXPECT_GE(gaps[k] + 1, gaps[k - 1]) << k;
}

TEST(TraceText, CodePage437BecomesEscapedUnicode) {
  struct Case {
    std::string cp437;
    std::string json;
  };
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\" \\", "\"say \\\"hi\\\" \\\\\""},
      {"\xe9 \xf7 \xe3", "\"\xce\x98 \xe2\x89\x88 \xcf\x80\""},  // theta, approx., pi
      {"\x80\xff", "\"\xc3\x87\xc2\xa0\""},
      {"\x01\x7f", "\"\xe2\x98\xba\xe2\x8c\x82\""},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonString(Cp437ToUtf8(c.cp437)), c.json) << c.cp437;
  EXPECT_EQ(JsonString("a\nb\x1f"), "\"a\\nb\\u001f\"");
  // Every byte maps to exactly one character.
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  std::string utf8 = Cp437ToUtf8(all);
  int characters = 0;
  for (unsigned char c : utf8) characters += (c & 0xC0) != 0x80;
  EXPECT_EQ(characters, 255);
}

}  // namespace
