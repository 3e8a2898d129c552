// Rendering the speaker's tone changes as a square wave.
#include "platform/shared/tone_queue.h"

#include <algorithm>

ToneQueue::ToneQueue(int rate, int64_t lag, int16_t level) : rate_(rate), lag_(lag), level_(level) {}

void ToneQueue::Apply(int hz) {
  // A tone out of silence starts its wave afresh; a change of pitch goes on
  // from the phase it reached, so the wave has no jump.
  if (hz_ == 0 && hz > 0) phase_ = 0;
  hz_ = hz;
  const int64_t top = rate_ / 2;
  const uint64_t rate = static_cast<uint64_t>(rate_);
  step_ = static_cast<uint32_t>(
      ((static_cast<uint64_t>(std::min<int64_t>(hz, top)) << 32) + rate / 2) / rate);
}

void ToneQueue::Change(int64_t t, int hz) {
  hz = std::max(hz, 0);
  // The same tone again changes nothing: the wave runs on unbroken.
  if (hz == last_hz_) return;
  last_hz_ = hz;
  if (!pending_.empty()) {
    t = std::max(t, pending_.back().t);
    // Two changes within one sample: the later one stands.
    if (pending_.back().t == t) {
      pending_.back().hz = hz;
      return;
    }
  }
  if (pending_.size() >= kMaxPending) {
    Apply(pending_.front().hz);
    pending_.pop_front();
  }
  pending_.push_back({t, hz});
}

void ToneQueue::Render(int64_t now, int16_t* out, int n, int* hz_out) {
  // While silent, the playing position may move freely: it keeps the lag
  // behind the program's clock, without skipping a change still to come.
  if (hz_ == 0) {
    const int64_t target = now - lag_;
    if (pending_.empty()) {
      position_ = target;
    } else {
      const int64_t to = std::min(target, pending_.front().t);
      position_ = started_ ? std::max(position_, to) : to;
    }
  }
  started_ = true;
  for (int i = 0; i < n; ++i) {
    while (!pending_.empty() && pending_.front().t <= position_) {
      Apply(pending_.front().hz);
      pending_.pop_front();
    }
    int16_t s = 0;
    if (hz_ > 0) {
      s = (phase_ < 0x80000000u) ? level_ : static_cast<int16_t>(-level_);
      phase_ += step_;
    }
    out[i] = s;
    if (hz_out) hz_out[i] = hz_;
    ++position_;
  }
}

bool ToneQueue::Idle() const { return hz_ == 0 && pending_.empty(); }
