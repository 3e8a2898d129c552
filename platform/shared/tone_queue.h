// The speaker's sound as a queue of time-stamped tone changes, rendered a
// fixed lag behind the program's clock. Each tone therefore sounds for
// exactly the time between its change and the next one, however short, and
// whenever the sound device happens to ask for samples. Free of the window
// library so that it can be tested alone; the speaker locks around it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

class ToneQueue {
 public:
  // `rate` samples a second; sound plays `lag` samples behind the program;
  // the square wave swings between +level and -level.
  ToneQueue(int rate, int64_t lag, int16_t level);

  // The program's clock reached sample time t and the tone became hz (0 off).
  void Change(int64_t t, int hz);
  // The next n samples, given that the program's clock is at sample time now.
  // `hz_out`, when given, receives the frequency of each sample.
  void Render(int64_t now, int16_t* out, int n, int* hz_out = nullptr);
  // Nothing but silence is left to play.
  bool Idle() const;
  // The program time of the next sample to be rendered.
  int64_t Position() const { return position_; }

  // Most changes kept waiting; beyond it the oldest are played at once.
  static constexpr std::size_t kMaxPending = 8192;

 private:
  struct Change_ {
    int64_t t;
    int hz;
  };
  void Apply(int hz);

  int rate_;
  int64_t lag_;
  int16_t level_;
  std::deque<Change_> pending_;
  int last_hz_ = 0;   // the tone after every change received
  int hz_ = 0;        // the tone at position_
  uint32_t phase_ = 0;
  uint32_t step_ = 0;  // phase step per sample
  int64_t position_ = 0;
  bool started_ = false;
};
