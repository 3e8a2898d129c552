// The speaker's tone queue: each tone lasts as long as it was ordered, the
// shortest too, whatever blocks the sound device asks for.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/shared/tone_queue.h"

namespace {

constexpr int kRate = 44100;
constexpr int16_t kLevel = 1000;

struct Change {
  int64_t t;
  int hz;
};

struct Rendered {
  std::vector<int16_t> samples;
  std::vector<int> hz;
};

// Plays `changes` the way the program and the device meet: before each
// block the program's clock has moved on by one block and ordered whatever
// was due by then.
Rendered Play(const std::vector<Change>& changes, const std::vector<int>& blocks, int64_t lag,
              int64_t start, int64_t total) {
  ToneQueue q(kRate, lag, kLevel);
  Rendered r;
  size_t next = 0;
  int64_t now = start;
  for (size_t b = 0; static_cast<int64_t>(r.samples.size()) < total; ++b) {
    const int n = blocks[b % blocks.size()];
    now += n;
    while (next < changes.size() && changes[next].t <= now) {
      q.Change(changes[next].t, changes[next].hz);
      ++next;
    }
    std::vector<int16_t> out(n);
    std::vector<int> hz(n);
    q.Render(now, out.data(), n, hz.data());
    r.samples.insert(r.samples.end(), out.begin(), out.end());
    r.hz.insert(r.hz.end(), hz.begin(), hz.end());
  }
  return r;
}

// Runs of equal frequency: (hz, samples).
std::vector<std::pair<int, int64_t>> Runs(const std::vector<int>& hz) {
  std::vector<std::pair<int, int64_t>> runs;
  for (int h : hz) {
    if (runs.empty() || runs.back().first != h) runs.push_back({h, 0});
    ++runs.back().second;
  }
  return runs;
}

// The siren: 301 tones of 1 ms from 400 Hz down to 100 Hz, then silence.
std::vector<Change> Siren(int64_t start) {
  std::vector<Change> changes;
  for (int i = 0; i <= 301; ++i) {
    changes.push_back({start + (i * kRate + 500) / 1000, i < 301 ? 400 - i : 0});
  }
  return changes;
}

TEST(ToneQueue, OneMillisecondTonesAllSoundForTheirTime) {
  struct Case {
    std::vector<int> blocks;
    int64_t lag;
  };
  const Case cases[] = {
      {{512}, 2 * 512 + 441},
      {{97, 1024, 300, 5}, 2 * 1024 + 441},
      {{4096}, 2 * 4096 + 441},
  };
  const int64_t start = 50000;
  const std::vector<Change> siren = Siren(start + 3000);
  for (const Case& c : cases) {
    const Rendered r = Play(siren, c.blocks, c.lag, start, 44100);
    auto runs = Runs(r.hz);
    ASSERT_GE(runs.size(), 303u) << c.blocks[0];
    ASSERT_EQ(runs.front().first, 0);
    for (int i = 0; i < 301; ++i) {
      const auto& run = runs[1 + i];
      EXPECT_EQ(run.first, 400 - i) << "tone " << i;
      EXPECT_EQ(run.second, siren[i + 1].t - siren[i].t) << "tone " << i << ", blocks " << c.blocks[0];
    }
    EXPECT_EQ(runs[302].first, 0);
    EXPECT_EQ(runs.size(), 303u);
    // Sound is the square wave at the level while a tone is on, else nothing.
    for (size_t i = 0; i < r.samples.size(); ++i) {
      const int16_t s = r.samples[i];
      if (r.hz[i] == 0) {
        ASSERT_EQ(s, 0) << i;
      } else {
        ASSERT_TRUE(s == kLevel || s == -kLevel) << i;
      }
    }
  }
}

TEST(ToneQueue, SoundRunsAFixedLagBehindTheProgram) {
  const int64_t lag = 1465;
  const int64_t start = 100000;
  const int64_t t = start + 2000;
  const Rendered r = Play({{t, 500}, {t + 441, 0}}, {512}, lag, start, 8192);
  // The first rendered sample belongs to program time start + 512 - lag.
  const auto runs = Runs(r.hz);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].second, t - (start + 512 - lag));
  EXPECT_EQ(runs[1].second, 441);
}

TEST(ToneQueue, ChangesOrderedBeforeTheDeviceStartedAllPlay) {
  // The device comes up long after the tones were ordered: they still play
  // in full and in order, and silence afterwards brings the lag back.
  ToneQueue q(kRate, 1000, kLevel);
  q.Change(10000, 300);
  q.Change(10044, 200);
  q.Change(10088, 0);
  std::vector<int16_t> out(400);
  std::vector<int> hz(400);
  q.Render(90000, out.data(), 400, hz.data());
  const auto runs = Runs(hz);
  ASSERT_GE(runs.size(), 3u);
  EXPECT_EQ(runs[0], (std::pair<int, int64_t>{300, 44}));
  EXPECT_EQ(runs[1], (std::pair<int, int64_t>{200, 44}));
  EXPECT_EQ(runs[2].first, 0);
  EXPECT_TRUE(q.Idle());
  q.Render(95000, out.data(), 400, hz.data());
  EXPECT_EQ(q.Position(), 95000 - 1000 + 400);
}

TEST(ToneQueue, RepeatingTheToneKeepsItsWaveUnbroken) {
  // The same tone ordered again every millisecond sounds exactly like one
  // tone held throughout.
  std::vector<Change> repeated, held = {{1000, 300}, {1000 + 4410, 0}};
  for (int64_t t = 1000; t < 1000 + 4410; t += 44) repeated.push_back({t, 300});
  repeated.push_back({1000 + 4410, 0});
  const Rendered a = Play(repeated, {256}, 600, 0, 8192);
  const Rendered b = Play(held, {256}, 600, 0, 8192);
  EXPECT_EQ(a.samples, b.samples);
  // And that is a 300 Hz square wave: 30 periods in 100 ms.
  int flips = 0;
  for (size_t i = 1; i < a.samples.size(); ++i) {
    if (a.samples[i - 1] != 0 && a.samples[i] != 0 && a.samples[i] != a.samples[i - 1]) ++flips;
  }
  EXPECT_NEAR(flips, 2 * 30 - 1, 1);
}

TEST(ToneQueue, PitchChangesContinueTheWaveWithoutAJump) {
  // 441 Hz is 100 samples a period: high for 50, low for 50. After 75
  // samples (half way through a low half) the pitch halves; the wave stays
  // low until its phase comes round, 50 samples later at the new pitch.
  const Rendered r = Play({{1000, 441}, {1075, 220}, {2000, 0}}, {128}, 300, 0, 4096);
  size_t on = 0;
  while (r.hz[on] == 0) ++on;
  for (size_t i = on; i < on + 50; ++i) ASSERT_EQ(r.samples[i], kLevel) << i - on;
  for (size_t i = on + 50; i < on + 75 + 50; ++i) ASSERT_EQ(r.samples[i], -kLevel) << i - on;
  EXPECT_EQ(r.samples[on + 75 + 51], kLevel);
}

}  // namespace
