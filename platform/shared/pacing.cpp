// Deadlines of pauses and polls.
#include "platform/shared/pacing.h"

#include <algorithm>

int64_t Pacer::PauseUntil(int64_t now, int ms) {
  int64_t base = now;
  if (paused_ && now - pause_deadline_ <= kPauseSlack) base = pause_deadline_;
  paused_ = true;
  pause_deadline_ = base + static_cast<int64_t>(std::max(ms, 0)) * 1000;
  return pause_deadline_;
}

int64_t Pacer::PollUntil(int64_t now, bool screen_changed) {
  still_ = screen_changed ? 0 : std::min(still_ + 1, kStillPolls + 1);
  if (free_polls_ > 0) {
    // The program is still reading a key: answering it must not wait.
    --free_polls_;
    polled_ = true;
    poll_slot_ = now;
    return now;
  }
  const int64_t every = still_ > kStillPolls ? kStillEvery : kPollEvery;
  int64_t slot = now;
  if (polled_) slot = std::max(now, poll_slot_ + every * (1 + charge_));
  polled_ = true;
  charge_ = 0;
  poll_slot_ = slot;
  return slot;
}

void Pacer::PollWoke(int64_t now) {
  poll_slot_ = now;
  InputCame();
}

// Input ends the slow pace at once: the program answers it with more polls
// (a second character, the pointer queue) before it draws anything, and
// none of those may wait a still screen's long interval.
void Pacer::InputCame() { still_ = 0; }

void Pacer::KeyCame() {
  InputCame();
  free_polls_ = kKeyPolls;
}

int Pacer::StepsDue(int64_t now) {
  if (!stepped_ || now - stepped_now_ >= kStepGap) {
    stepped_ = true;
    stepped_now_ = now;
    step_at_ = now;
    return 1;
  }
  stepped_now_ = now;
  // One step is always taken; more only for the time the passes lost.
  const int64_t behind = (now - step_at_) / kStepEvery;
  const int steps = static_cast<int>(std::clamp<int64_t>(behind, 1, kMaxSteps));
  step_at_ = std::clamp(step_at_ + steps * kStepEvery, now - kStepEvery, now);
  return steps;
}

void Pacer::ChargePointerEvent() { charge_ = std::min(charge_ + 1, kMaxCharge); }
