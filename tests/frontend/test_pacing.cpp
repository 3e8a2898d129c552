// Deadlines of the desktop's pauses and polls, on a simulated clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/shared/pacing.h"

namespace {

TEST(Pacing, ShortPausesKeepTheirTotalDespiteWorkAndLateWakeUps) {
  struct Case {
    int64_t work_us;       // the program's own time between pauses
    int64_t oversleep_us;  // how late each sleep wakes
  };
  const Case cases[] = {{0, 0}, {100, 60}, {300, 200}, {900, 0}, {0, 950}};
  for (const Case& c : cases) {
    Pacer pacer;
    int64_t now = 7000000;  // a long while after anything
    const int64_t start = now;
    for (int i = 0; i < 301; ++i) {
      now += c.work_us;
      const int64_t until = pacer.PauseUntil(now, 1);
      if (until > now) now = until + c.oversleep_us;
    }
    // Each pause ran from the previous deadline, so the work and the late
    // wake-ups were absorbed; only the last of them shows.
    EXPECT_LE(now - start, 301000 + c.work_us + c.oversleep_us) << c.work_us << "/" << c.oversleep_us;
    EXPECT_GE(now - start, 301000) << c.work_us << "/" << c.oversleep_us;
  }
}

TEST(Pacing, APauseAfterALongGapRunsFromNow) {
  Pacer pacer;
  EXPECT_EQ(pacer.PauseUntil(0, 10), 10000);
  EXPECT_EQ(pacer.PauseUntil(15000, 10), 20000);  // 5 ms late: still chained
  EXPECT_EQ(pacer.PauseUntil(900000, 10), 910000);
  EXPECT_EQ(pacer.PauseUntil(910000, 0), 910000);
  EXPECT_EQ(pacer.PauseUntil(910000, -5), 910000);
}

// The main menu's loop: two polls a pass, then a little drawing. Returns
// the passes in one simulated second. With `move_every_us`, the mouse
// moves that often; a poll that finds a move takes it without waiting.
int PassesPerSecond(int64_t draw_us, int64_t move_every_us) {
  Pacer pacer;
  int64_t now = 0, next_move = move_every_us > 0 ? 0 : std::numeric_limits<int64_t>::max();
  bool move_queued = false;
  auto poll = [&](bool changed) {
    if (now >= next_move) {
      move_queued = true;
      pacer.ChargePointerEvent();
      next_move += move_every_us;
    }
    if (move_queued) {
      move_queued = false;  // found at once: no wait
      return;
    }
    const int64_t until = pacer.PollUntil(now, changed);
    // A move arriving during the wait ends it.
    if (next_move < until) {
      now = next_move;
      pacer.PollWoke(now);
      return;
    }
    now = until;
  };
  int passes = 0;
  while (now < 2000000) {
    poll(true);
    poll(false);
    now += draw_us;
    if (now >= 1000000) ++passes;
  }
  return passes;
}

TEST(Pacing, APollingLoopRunsAHundredPassesASecond) {
  struct Case {
    int64_t draw_us;
    int64_t move_every_us;
  };
  // Moves come at most every 10 ms (the front end holds back the rest).
  const Case cases[] = {{0, 0}, {300, 0}, {4000, 0}, {300, 10000}, {2000, 10000}, {300, 25000}};
  for (const Case& c : cases) {
    EXPECT_NEAR(PassesPerSecond(c.draw_us, c.move_every_us), 100, 6)
        << "draw " << c.draw_us << " us, move every " << c.move_every_us << " us";
  }
}

TEST(Pacing, PollsOnAStillScreenWaitLonger) {
  Pacer pacer;
  int64_t now = 0;
  int polls = 0;
  while (now < 10000000) {
    now = pacer.PollUntil(now, false);
    ++polls;
  }
  // The first few keep the quick pace, then ten a second.
  EXPECT_LT(polls, 10 * 10 + Pacer::kStillPolls + 5);
  EXPECT_GT(polls, 10 * 9);
  // A change brings the quick pace back at once.
  const int64_t before = now;
  now = pacer.PollUntil(now, true);
  EXPECT_EQ(pacer.PollUntil(now, false) - now, Pacer::kPollEvery);
  EXPECT_LE(now - before, Pacer::kStillEvery);
}

TEST(Pacing, InputEndsTheSlowPaceAtOnceAndAKeyIsAnsweredWithoutWaiting) {
  // Input wakes a still screen's poll or comes during a pause. The program
  // then polls twice more (a second character? the pointer queue) before it
  // answers: after a key neither of them waits, after a pointer event both
  // keep the quick pace.
  struct Case {
    bool key;
    bool during_pause;
  };
  for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
    const std::string what =
        std::string(c.key ? "key" : "pointer event") + (c.during_pause ? " in a pause" : "");
    Pacer pacer;
    int64_t now = 0;
    for (int i = 0; i < 3 * Pacer::kStillPolls; ++i) now = pacer.PollUntil(now, false);
    const int64_t until = pacer.PollUntil(now, false);
    ASSERT_EQ(until - now, Pacer::kStillEvery) << "the screen is still";
    if (c.during_pause) {
      now = pacer.PauseUntil(until, 50);
    } else {
      now += 30000;  // 30 ms into the poll's wait
    }
    if (c.key) {
      pacer.KeyCame();
    } else {
      pacer.InputCame();
      pacer.ChargePointerEvent();
    }
    if (!c.during_pause) pacer.PollWoke(now);
    const int64_t came = now;
    for (int i = 0; i < Pacer::kKeyPolls; ++i) now = pacer.PollUntil(now, false);
    if (c.key) {
      EXPECT_EQ(now, came) << what;
    } else {
      EXPECT_LE(now - came, (Pacer::kMaxCharge + Pacer::kKeyPolls) * Pacer::kPollEvery) << what;
    }
    // Then the quick pace, until the screen has stayed still again.
    EXPECT_EQ(pacer.PollUntil(now, false) - now, Pacer::kPollEvery) << what;
  }
}

TEST(Pacing, APollAfterBusyWorkDoesNotWait) {
  Pacer pacer;
  EXPECT_EQ(pacer.PollUntil(1000, true), 1000);
  EXPECT_EQ(pacer.PollUntil(1000, true), 6000);
  EXPECT_EQ(pacer.PollUntil(50000, true), 50000);  // the program was busy: no catching up
  EXPECT_EQ(pacer.PollUntil(50000, true), 55000);
}

// An animation stepped by AnimationSteps keeps 100 steps a second whatever
// its passes take: over a second of passes of each length, a step for
// every 10 ms from the first pass to the last, and one for the first (or
// one a pass where the passes are quicker than that).
TEST(Pacing, AnAnimationKeepsItsStepsASecondOnSlowPasses) {
  for (const int64_t pass_us : {10000, 14000, 25000, 33000, 4000}) {
    Pacer pacer;
    const int64_t start = 5000000;
    int64_t steps = 0, passes = 0, last = 0;
    for (int64_t t = 0; t < 1000000; t += pass_us, ++passes) {
      steps += pacer.StepsDue(start + t);
      last = t;
    }
    const int64_t want = std::max(passes, last / Pacer::kStepEvery + 1);
    EXPECT_GE(steps, want - 1) << pass_us;
    EXPECT_LE(steps, want + 1) << pass_us;
  }
}

TEST(Pacing, AnAnimationMakesUpLittleOfAStall) {
  Pacer pacer;
  EXPECT_EQ(pacer.StepsDue(0), 1);
  EXPECT_EQ(pacer.StepsDue(10000), 1);
  EXPECT_EQ(pacer.StepsDue(60000), Pacer::kMaxSteps);  // 50 ms late: at most kMaxSteps
  EXPECT_EQ(pacer.StepsDue(70000), 2);                 // one step owed at most, and the pass's own
  EXPECT_EQ(pacer.StepsDue(80000), 1);
  EXPECT_EQ(pacer.StepsDue(80000 + Pacer::kStepGap), 1);  // after a long gap: afresh
  EXPECT_EQ(pacer.StepsDue(90000 + Pacer::kStepGap), 1);
}

}  // namespace
