// Pointer auto-repeat while a button is held, and how often moves are told,
// as every windowed front end does it. Free of any window library and of the
// clock itself (times are microseconds on the front end's monotonic clock).
#pragma once

#include <cstdint>
#include <limits>

// The first repeat event this long after a press, then one every kRepeatEveryUs.
inline constexpr int64_t kRepeatDelayUs = 250000;
// After a finger's touch the first repeat comes later: a slow tap (a finger
// rests longer than a mouse button's click) stays one step. The beat after
// it is the mouse's.
inline constexpr int64_t kTouchRepeatDelayUs = 450000;
inline constexpr int64_t kRepeatEveryUs = 50000;
// Pointer moves are queued at most this often; the last position counts.
inline constexpr int64_t kMoveEveryUs = 10000;

class PointerRepeat {
 public:
  static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

  // A button went down at `now`: the first repeat is due `delay` later.
  void Pressed(int64_t now, int64_t delay = kRepeatDelayUs) { due_ = now + delay; }
  // No button is held any more.
  void Released() { due_ = kNever; }
  // True when a repeat is due by `now` (with a button still held); the next
  // one is then kRepeatEveryUs later, or kRepeatEveryUs from now when the
  // front end woke too late for the regular beat.
  bool Take(int64_t now);
  // When the next repeat is due, or kNever.
  int64_t Due() const { return due_; }

 private:
  int64_t due_ = kNever;
};
