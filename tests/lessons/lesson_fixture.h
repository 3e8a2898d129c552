// What the in-process lesson tests share: a started display on the headless
// front end, inputs scheduled on its timeline, running a topic until it
// returns or the timeline runs out, and reading back the text and tones.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/frontend.h"
#include "platform/replay/headless.h"
#include "shell/shell.h"
#include "toolkit/input.h"

// A fresh headless front end with the display set up as start-up leaves it.
inline void StartDisplay(const HeadlessOptions& options = {}) {
  HeadlessStart(options);
  InitDisplay();
}

// Starts the display before each test.
class LessonTest : public ::testing::Test {
 protected:
  void SetUp() override { StartDisplay(); }
};

// One input: a character, an extended key (scan code) or a click.
struct Input {
  enum Kind { kChar, kExt, kClick } kind;
  int code = 0;  // character, scan code or button
  int x = 0, y = 0;
};
inline Input Char(char c) { return {Input::kChar, static_cast<uint8_t>(c)}; }
inline Input Ext(int scan) { return {Input::kExt, scan}; }
inline Input Click(int x, int y, int button = 1) { return {Input::kClick, button, x, y}; }
inline std::vector<Input> Repeat(char c, int n) { return std::vector<Input>(n, Char(c)); }

// A button held at pixel (x, y) from t for ms: the press, an auto-repeat
// 250 ms after it and then every 50 ms while held, the release at t + ms,
// as the replay runner's `hold` gives them.
inline void HeadlessHoldAt(int64_t t, int button, int x, int y, int64_t ms) {
  HeadlessAt(t, [button, x, y] {
    QueuePointerMove(x, y);
    QueuePointerButton(button, true);
  });
  for (int64_t r = t + 250; r < t + ms; r += 50) HeadlessAt(r, [] { QueuePointerRepeat(); });
  HeadlessAt(t + ms, [button] { QueuePointerButton(button, false); });
}

// Presses a hold of ms gives: the press and each auto-repeat.
inline int HoldPresses(int64_t ms) {
  int n = 1;
  for (int64_t r = 250; r < ms; r += 50) ++n;
  return n;
}

// Puts one input on the timeline at time t.
inline void Schedule(int64_t t, const Input& in) {
  switch (in.kind) {
    case Input::kChar: HeadlessKeysAt(t, std::string(1, static_cast<char>(in.code))); break;
    case Input::kExt: HeadlessExtKeyAt(t, static_cast<uint8_t>(in.code)); break;
    case Input::kClick: HeadlessClickAt(t, in.code, in.x, in.y); break;
  }
}

// Schedules the inputs from t on, `gap` apart; returns the time after the last.
inline int64_t ScheduleInputs(int64_t t, const std::vector<Input>& inputs, int64_t gap) {
  for (const Input& in : inputs) {
    Schedule(t, in);
    t += gap;
  }
  return t;
}

// Schedules one key every `gap` from from + gap on and stops one gap after
// the last; returns the stop time.
inline int64_t ScheduleKeys(const std::string& keys, int64_t gap, int64_t from = 0) {
  for (size_t k = 0; k < keys.size(); ++k)
    HeadlessKeysAt(from + static_cast<int64_t>(k + 1) * gap, std::string(1, keys[k]));
  const int64_t stop = from + static_cast<int64_t>(keys.size() + 1) * gap;
  HeadlessStopAt(stop);
  return stop;
}

// True when the topic returned, false when the timeline ran out inside it.
inline bool RunTopic(void (*topic)()) {
  try {
    topic();
    return true;
  } catch (const FrontEndStop&) {
    return false;
  }
}

// Text of the records kept, with the second copy of each bold character dropped.
template <typename Keep>
std::string Drawn(Keep keep) {
  std::string out;
  const TextRecord* kept = nullptr;
  for (const TextRecord& r : HeadlessTexts()) {
    if (!keep(r)) continue;
    if (kept && r.text == kept->text && r.y == kept->y && r.x == kept->x + 1) continue;
    out += r.text;
    kept = &r;
  }
  return out;
}

// Text drawn in [from, to).
inline std::string DrawnIn(int64_t from, int64_t to) {
  return Drawn([&](const TextRecord& r) { return r.t >= from && r.t < to; });
}

// Tone changes to `hz` in [from, to).
inline int TonesIn(int hz, int64_t from, int64_t to) {
  int n = 0;
  for (const ToneChange& c : HeadlessTones()) n += c.hz == hz && c.t >= from && c.t < to;
  return n;
}

// A walk through a topic's pages: one key per page visit after the first,
// the page drawn first and after each key (0 for none), and whether the last
// key leaves the topic.
struct PageWalk {
  std::string keys;
  std::vector<int> pages;
  bool leaves;
};

// Runs `topic` on the walk's keys, `gap` apart, and checks that it returns
// (with CmdKey space) exactly when the walk leaves, and that `page_in` finds
// the walk's pages one gap after another.
inline void ExpectPageWalk(const PageWalk& walk, int64_t gap, void (*topic)(),
                           int (*page_in)(int64_t from, int64_t to)) {
  ScheduleKeys(walk.keys, gap);
  const bool returned = RunTopic(topic);
  EXPECT_EQ(returned, walk.leaves);
  if (returned) {
    EXPECT_EQ(CmdKey, ' ');
  }
  for (size_t k = 0; k < walk.pages.size(); ++k) {
    const int64_t from = static_cast<int64_t>(k) * gap;
    EXPECT_EQ(page_in(from, from + gap), walk.pages[k]) << "visit " << k;
  }
}
