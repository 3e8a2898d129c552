// The monotonic clock and sleeping until a deadline.
#include "platform/desktop/timer.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace {

const std::chrono::steady_clock::time_point g_start = std::chrono::steady_clock::now();

}  // namespace

int64_t NowUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               g_start)
      .count();
}

void SleepUntilUs(int64_t until, bool wake_on_event) {
  int64_t left = until - NowUs();
  if (left <= 0) return;
  // Whole milliseconds are slept waiting for events; the last fraction of a
  // millisecond on the clock, so that deadlines hold to well under 1 ms.
  if (wake_on_event && left >= 1500) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>((left - 500) / 1000));
    return;
  }
  std::this_thread::sleep_until(g_start + std::chrono::microseconds(until));
}
