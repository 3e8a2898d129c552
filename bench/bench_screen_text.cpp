// Cost of the screen's text model on a lesson page as the toolkit draws it:
// every character drawn twice one pixel apart, readouts cleared and drawn
// anew, and the page read as lines (what the clipboard and screen readers do).
#include <benchmark/benchmark.h>

#include "platform/graphics.h"
#include "platform/screen.h"
#include "platform/screen_text.h"

namespace {

void Bold(const char* s) {
  const int y = gety();
  for (; *s; ++s) {
    const char one[2] = {*s, '\0'};
    const int x = getx();
    outtext(one);
    moveto(x + 1, y);
    outtext(one);
  }
}

// 20 lines of 60 bold characters, then ten readout updates.
void DrawPage() {
  cleardevice();
  setcolor(15);
  settextstyle(SMALL_FONT, HORIZ_DIR, 6);
  for (int i = 0; i < 20; ++i) {
    moveto(8, 33 + 19 * i);
    Bold("The angle of incidence equals the angle of reflection, n1 = ");
  }
  setfillstyle(SOLID_FILL, 0);
  for (int v = 0; v < 10; ++v) {
    bar(500, 33, 560, 51);
    moveto(500, 33);
    Bold(v % 2 ? " 46" : " 45");
  }
}

void BM_BoldTextPage(benchmark::State& state) {
  ResetGraphicsState();
  for (auto _ : state) {
    DrawPage();
    benchmark::DoNotOptimize(ScreenPixels()[0]);
  }
}
BENCHMARK(BM_BoldTextPage)->Unit(benchmark::kMicrosecond);

void BM_ReadScreenText(benchmark::State& state) {
  ResetGraphicsState();
  DrawPage();
  for (auto _ : state) benchmark::DoNotOptimize(ScreenTextUtf8());
}
BENCHMARK(BM_ReadScreenText)->Unit(benchmark::kMicrosecond);

}  // namespace
