// The monkey's long mode: 1,000,000 random input lines into the whole
// tutorial (500 seeds of 2,000), every check on, and the rate it keeps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "tests/robustness/monkey.h"

namespace {

// Every iteration starts again at first_seed and takes further seeds until the events add up to
// the benchmark's argument.
void Walk(benchmark::State& state, uint32_t first_seed) {
  const int64_t total = state.range(0);
  int64_t all_events = 0, runs = 0, virtual_ms = 0;
  double worst_step = 0;
  for (auto _ : state) {
    int64_t events = 0;
    for (uint32_t seed = first_seed; events < total; ++seed) {
      monkey::Options o;
      o.seed = seed;
      // The last seed gets only what is left: a total of 5,000 asks for 2,000, 2,000 and 1,000.
      o.events = static_cast<int>(std::min<int64_t>(2000, total - events));
      // Seeds divisible by 8 run without the pointer.
      o.pointer = seed % 8 != 0;
      o.failure_dir = "monkey-failures";
      const monkey::Result r = monkey::Run(o);
      if (!r.faults.empty()) {
        // SkipWithError does not leave the function, so the return must follow; the counters below
        // are then not set.
        state.SkipWithError(("seed " + std::to_string(seed) + ": " + r.faults.front() +
                             " (input in " + r.script_file + ")")
                                .c_str());
        return;
      }
      events += r.events;
      runs += r.runs;
      virtual_ms += r.virtual_ms;
      worst_step = std::max(worst_step, r.worst_step_seconds);
    }
    all_events += events;
  }
  using C = benchmark::Counter;
  // Totals over all iterations: kAvgIterations divides them by the iteration count, kIsRate by the
  // elapsed time. The worst step is a maximum and stays undivided.
  state.counters["events"] = C(static_cast<double>(all_events), C::kAvgIterations);
  state.counters["events_per_second"] = C(static_cast<double>(all_events), C::kIsRate);
  state.counters["program_runs"] = C(static_cast<double>(runs), C::kAvgIterations);
  state.counters["virtual_hours"] = C(static_cast<double>(virtual_ms) / 3.6e6, C::kAvgIterations);
  state.counters["worst_step_ms"] = worst_step * 1e3;
}

// One seed's worth, as the test suite runs 200 of them.
void BM_MonkeySeed(benchmark::State& state) { Walk(state, 1); }
BENCHMARK(BM_MonkeySeed)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The long mode.
void BM_MonkeyLong(benchmark::State& state) { Walk(state, 1'000'001); }
// One pass is fixed, since a single one already covers 1,000,000 events. Its seeds start far above
// the seed 1 of BM_MonkeySeed.
BENCHMARK(BM_MonkeyLong)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
