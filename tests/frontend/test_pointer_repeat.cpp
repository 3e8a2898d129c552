// Auto-repeat of a held pointer button, on a simulated clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/shared/pointer_repeat.h"

namespace {

// The times at which repeats come while a button is held from 0 to `until`,
// the front end waking every `wake_every` us.
std::vector<int64_t> RepeatsWhileHeld(int64_t until, int64_t wake_every, int64_t delay = kRepeatDelayUs) {
  PointerRepeat repeat;
  repeat.Pressed(0, delay);
  std::vector<int64_t> at;
  for (int64_t now = 0; now < until; now += wake_every) {
    if (repeat.Take(now)) at.push_back(now);
  }
  return at;
}

TEST(PointerRepeat, FirstAfterTheDelayThenOnTheBeat) {
  EXPECT_EQ(RepeatsWhileHeld(250000, 1000), (std::vector<int64_t>{}));
  EXPECT_EQ(RepeatsWhileHeld(400001, 1000), (std::vector<int64_t>{250000, 300000, 350000, 400000}));
  // Waking late keeps the beat when it can, and never sends a burst to catch up.
  EXPECT_EQ(RepeatsWhileHeld(420000, 70000), (std::vector<int64_t>{280000, 350000}));
  EXPECT_EQ(RepeatsWhileHeld(700000, 140000), (std::vector<int64_t>{280000, 420000, 560000}));
}

TEST(PointerRepeat, AFingerWaitsLongerForTheFirstRepeatThenKeepsTheMouseBeat) {
  // A slow tap of 300 ms, or even 450 ms, is one step.
  EXPECT_EQ(RepeatsWhileHeld(300000, 1000, kTouchRepeatDelayUs), (std::vector<int64_t>{}));
  EXPECT_EQ(RepeatsWhileHeld(450000, 1000, kTouchRepeatDelayUs), (std::vector<int64_t>{}));
  EXPECT_EQ(RepeatsWhileHeld(600001, 1000, kTouchRepeatDelayUs),
            (std::vector<int64_t>{450000, 500000, 550000, 600000}));
  // Held 1.5 s: 21 repeats, one every 50 ms from 450 ms to 1450 ms; the mouse gives 25, from 250 ms.
  EXPECT_EQ(RepeatsWhileHeld(1500000, 1000, kTouchRepeatDelayUs).size(), 21u);
  EXPECT_EQ(RepeatsWhileHeld(1500000, 1000).size(), 25u);
}

TEST(PointerRepeat, ReleaseStopsAndAPressStartsAfresh) {
  PointerRepeat repeat;
  EXPECT_EQ(repeat.Due(), PointerRepeat::kNever);
  EXPECT_FALSE(repeat.Take(1000000));
  repeat.Pressed(1000000);
  EXPECT_EQ(repeat.Due(), 1250000);
  repeat.Released();
  EXPECT_FALSE(repeat.Take(5000000));
  repeat.Pressed(6000000);
  EXPECT_FALSE(repeat.Take(6249999));
  EXPECT_TRUE(repeat.Take(6250000));
  EXPECT_EQ(repeat.Due(), 6300000);
}

}  // namespace
