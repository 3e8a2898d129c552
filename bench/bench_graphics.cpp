// Cost of drawing one typical lesson screen with the graphics layer, of its
// body text and its curves alone, of a worst-case flood fill, and of turning
// a frame into 32-bit pixels, directly and scaled into a window.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/graphics.h"
#include "platform/screen.h"
#include "platform/shared/frame.h"

namespace {

constexpr uint8_t kChecker[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
constexpr uint8_t kDense[8] = {0xBF, 0xFD, 0x7F, 0xF7, 0xFE, 0xDF, 0xFD, 0xEF};

struct Lesson {
  struct Line {
    int x1, y1, x2, y2;
  };
  std::vector<Line> lines;   // 200
  std::vector<Line> bars;    // 50
  std::vector<Line> rounds;  // 20: x, y, radius, start angle
  std::vector<Line> blobs;   // 10: x, y, x radius, y radius
  std::vector<uint8_t> image;

  Lesson() {
    std::mt19937 rng(42);
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 0; i < 200; ++i) lines.push_back({in(0, 639), in(0, 479), in(0, 639), in(0, 479)});
    for (int i = 0; i < 50; ++i) {
      const int x = in(0, 560), y = in(0, 440);
      bars.push_back({x, y, x + in(20, 80), y + in(10, 40)});
    }
    for (int i = 0; i < 20; ++i) rounds.push_back({in(60, 580), in(60, 420), in(10, 60), in(0, 359)});
    for (int i = 0; i < 10; ++i) blobs.push_back({in(60, 580), in(60, 420), in(10, 60), in(10, 50)});
    image.resize(imagesize(0, 0, 199, 99));
  }
};

// A screen of a lesson: clear, 200 lines (thickness 1 and 3, copy and XOR),
// 50 patterned bars, 20 circles and arcs, 10 filled ellipses, 5 flood fills,
// 40 lines of 50 characters of body text and one saved and restored image.
// 40 lines of 50 stroked characters, the body text of a lesson screen.
void DrawBodyText() {
  setcolor(15);
  settextstyle(SMALL_FONT, HORIZ_DIR, 6);
  for (int i = 0; i < 40; ++i) {
    moveto(8, 5 + 11 * i);
    outtext("The angle of incidence equals the angle of reflec.");
  }
}

// 20 circles and 20 arcs, thickness 2, as a lesson screen draws them.
void DrawCurves(const Lesson& l) {
  setlinestyle(SOLID_LINE, 0, 2);
  setcolor(3);
  for (int i = 0; i < 20; ++i) {
    const auto& r = l.rounds[i];
    circle(r.x1, r.y1, r.x2);
    arc(r.x1, r.y1, r.y2, r.y2 + 120, r.x2 + 5);
  }
}

// 200 lines, thickness 1 and 3, copy and XOR, as a lesson screen draws them.
void DrawLines(const Lesson& l) {
  for (int i = 0; i < 200; ++i) {
    setlinestyle(SOLID_LINE, 0, i % 2 ? 3 : 1);
    setwritemode(i % 4 < 2 ? COPY_PUT : XOR_PUT);
    setcolor(1 + i % 15);
    const auto& ln = l.lines[i];
    line(ln.x1, ln.y1, ln.x2, ln.y2);
  }
  setwritemode(COPY_PUT);
}

void DrawLesson(Lesson& l) {
  cleardevice();
  DrawLines(l);
  for (int i = 0; i < 50; ++i) {
    setfillpattern(i % 2 ? kChecker : kDense, 1 + i % 15);
    const auto& b = l.bars[i];
    bar(b.x1, b.y1, b.x2, b.y2);
  }
  setlinestyle(SOLID_LINE, 0, 2);
  setcolor(3);
  for (int i = 0; i < 20; ++i) {
    const auto& r = l.rounds[i];
    if (i % 2) {
      circle(r.x1, r.y1, r.x2);
    } else {
      arc(r.x1, r.y1, r.y2, r.y2 + 120, r.x2);
    }
  }
  setlinestyle(SOLID_LINE, 0, 1);
  for (int i = 0; i < 10; ++i) {
    setfillpattern(kChecker, 7);
    const auto& e = l.blobs[i];
    fillellipse(e.x1, e.y1, e.x2, e.y2);
  }
  setcolor(14);
  for (int i = 0; i < 5; ++i) {
    const int x = 70 + i * 120, y = 240;
    circle(x, y, 50);
    setfillpattern(kDense, 2 + i);
    floodfill(x, y, 14);
  }
  DrawBodyText();
  getimage(100, 100, 299, 199, l.image.data());
  putimage(400, 300, l.image.data(), COPY_PUT);
}

void BM_LessonScreen(benchmark::State& state) {
  ResetGraphicsState();
  Lesson lesson;
  for (auto _ : state) {
    DrawLesson(lesson);
    benchmark::DoNotOptimize(ScreenPixels()[320 * 240]);
  }
}
BENCHMARK(BM_LessonScreen)->Unit(benchmark::kMicrosecond);

void BM_BodyText(benchmark::State& state) {
  ResetGraphicsState();
  for (auto _ : state) {
    cleardevice();
    DrawBodyText();
    benchmark::DoNotOptimize(ScreenPixels()[320 * 240]);
  }
}
BENCHMARK(BM_BodyText)->Unit(benchmark::kMicrosecond);

void BM_CirclesAndArcs(benchmark::State& state) {
  ResetGraphicsState();
  Lesson lesson;
  for (auto _ : state) {
    cleardevice();
    DrawCurves(lesson);
    benchmark::DoNotOptimize(ScreenPixels()[320 * 240]);
  }
}
BENCHMARK(BM_CirclesAndArcs)->Unit(benchmark::kMicrosecond);

void BM_Lines(benchmark::State& state) {
  ResetGraphicsState();
  Lesson lesson;
  for (auto _ : state) {
    cleardevice();
    DrawLines(lesson);
    benchmark::DoNotOptimize(ScreenPixels()[320 * 240]);
  }
}
BENCHMARK(BM_Lines)->Unit(benchmark::kMicrosecond);

// A seed on an empty screen: one fill over all 307,200 pixels.
void BM_FloodFillWholeScreen(benchmark::State& state) {
  ResetGraphicsState();
  for (auto _ : state) {
    cleardevice();
    setfillpattern(kChecker, 5);
    floodfill(320, 240, 14);
    benchmark::DoNotOptimize(ScreenPixels()[0]);
  }
}
BENCHMARK(BM_FloodFillWholeScreen)->Unit(benchmark::kMicrosecond);

void BM_ScreenToRgba(benchmark::State& state) {
  ResetGraphicsState();
  Lesson lesson;
  DrawLesson(lesson);
  std::vector<uint32_t> frame(kScreenWidth * kScreenHeight);
  for (auto _ : state) {
    ScreenToRgba(frame.data());
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScreenToRgba)->Unit(benchmark::kMicrosecond);

// The whole screen scaled into a window of exactly its size at scale 1, 2
// or 3, as the desktop presents a frame; compare with ScreenToRgba per
// screen pixel.
void BM_ScaleInto(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  ResetGraphicsState();
  Lesson lesson;
  DrawLesson(lesson);
  uint32_t colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = 0xFF000000u | (0x111111u * static_cast<uint32_t>(i));
  const int w = kScreenWidth * scale, h = kScreenHeight * scale;
  std::vector<uint32_t> window(static_cast<size_t>(w) * h);
  const Box whole{0, 0, kScreenWidth, kScreenHeight};
  for (auto _ : state) {
    ScaleInto(ScreenPixels(), colours, whole, scale, 0, 0, window.data(), w, h, w * 4);
    benchmark::DoNotOptimize(window.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScaleInto)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
