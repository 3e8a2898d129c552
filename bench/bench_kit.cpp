// The cost of the lesson kit's full redraw of a busy experiment scene: the
// scene cleared and drawn again from its values (a patterned medium, 24
// rays, lenses as arcs, filled marks, labels), its description and six
// readouts. Every change in a kit experiment costs one of these.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/graphics.h"
#include "platform/replay/headless.h"
#include "shell/shell.h"
#include "toolkit/experiment.h"
#include "toolkit/globals.h"
#include "toolkit/text.h"

namespace {

void BusyScene(const double* v) {
  setfillpattern(FillPatterns[2], 9);
  bar(0, 200, 460, 430);
  setcolor(1);
  setlinestyle(SOLID_LINE, 0, 2);
  line(0, 200, 460, 200);
  for (int i = 0; i < 24; ++i) {
    // Ray 12 leaves at v[0] * 0.001 alone and the others lie 0.04 rad apart on either side: at
    // v[0] = 45 the fan runs from -0.435 to 0.485 rad, so a new angle shifts the whole fan
    // slightly.
    const double a = (i - 12) * 0.04 + v[0] * 0.001;
    setcolor(i % 2 ? 4 : 12);
    line(230, 420, 230 + static_cast<int>(220 * std::sin(a)), 200);
    // Starts where the first segment ended, on the line y = 200, and bends there because the upper
    // part uses 1.3 times the angle.
    line(230 + static_cast<int>(220 * std::sin(a)), 200, 230 + static_cast<int>(300 * std::sin(1.3 * a)), 70);
  }
  setcolor(3);
  for (int i = 0; i < 6; ++i) arc(120 + 40 * i, 140, 60, 120, 80 + static_cast<int>(v[1]));
  setfillstyle(SOLID_FILL, 14);
  fillellipse(230, 420, 12, 4);
  fillellipse(230, 300, 12, 4);
  setcolor(1);
  for (int i = 0; i < 10; ++i) {
    // Columns 44 px apart, with rows cycling through y = 80, 110 and 140.
    moveto(10 + 44 * i, 80 + 30 * (i % 3));
    OutMarkup("n|1");
  }
}

std::string Describe(const double* v) {
  return "A busy scene of 24 rays at " + std::to_string(v[0]) + " degrees.";
}

double Value0(const double* v) { return v[0]; }
double Value1(const double* v) { return v[1]; }

// The order matters: BusyScene reads the angle as v[0] and the radius as v[1], and the benchmark
// writes values[0].
const Control kControls[] = {
    {.name = "angle", .up_keys = "B", .down_keys = "S", .up_label = "B Bigger", .down_label = "S Smaller",
     .min = 0, .max = 90, .start = 45, .up = {.offset = 1}, .down = {.offset = -1}},
    {.name = "radius", .up_keys = "+", .down_keys = "-", .up_label = "+ R", .down_label = "- R",
     .min = 10, .max = 200, .start = 80, .up = {.factor = 1.1, .whole = true}, .down = {.factor = 0.9, .whole = true}},
};

const Readout kReadouts[] = {
    {"\xE9|i", "\xF8", 1, Value0}, {"R", "px", 0, Value1}, {"d|o", "cm", 1, Value0},
    {"d|i", "cm", 1, Value1},      {"M", "", 2, Value0},   {"f", "cm", 1, Value1},
};

// Both counts must match the lengths of their arrays. The readouts start at x = 470, right of the
// scene's edge at 460, and end at 635.
const Experiment kBusy = {
    .id = "bench/busy",
    .title = "Busy  Experiment",
    .controls = kControls,
    .control_count = 2,
    .readouts = kReadouts,
    .readout_count = 6,
    .draw = BusyScene,
    .describe = Describe,
    .scene = {60, 0, 438, 460},
    .readout_x = 470,
    .readout_y = 70,
    .readout_width = 165,
};

void BM_ExperimentFullRedraw(benchmark::State& state) {
  HeadlessOptions options;
  options.stop_when_done = false;
  HeadlessStart(options);
  InitDisplay();
  ExperimentState s = StartState(kBusy);
  // Drawn once before the loop, so that only redraws are timed.
  DrawExperiment(kBusy, s);
  int i = 0;
  for (auto _ : state) {
    // Cycles through 40 to 49, inside the control's 0 to 90, so that consecutive passes never draw
    // the same angle.
    s.values[0] = 40 + (i++ % 10);
    RedrawExperiment(kBusy, s);
  }
}
BENCHMARK(BM_ExperimentFullRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
