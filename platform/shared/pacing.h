// When each wait of the program ends, on a monotonic clock in microseconds.
// Free of the window library and of the clock itself, so that it can be
// tested alone.
//
// Pauses are deadline-based: a pause that follows the previous one closely
// runs from that one's deadline, not from the moment it was asked for, so a
// run of short pauses with a little drawing in between keeps its total
// (301 pauses of 1 ms take 301 ms). After a longer gap a pause runs from now.
//
// Polls that find nothing are paced: each waits until kPollEvery after the
// previous one (or until input comes). A loop that only polls, like the main
// menu's animation with its two polls a pass, thus runs 100 passes a second
// on any machine. A pointer event that a poll finds without waiting still
// costs its share: the next empty poll waits that much longer (at most
// kMaxCharge shares), so moving the mouse does not speed such a loop up.
//
// A screen that has not changed over kStillPolls empty polls is only
// waiting for input: its polls then wait kStillEvery (input still ends them
// at once), so that waiting costs almost no processor time. Input brings
// the quick pace back at once, and a key lets the program's next kKeyPolls
// empty polls through without waiting: it reads a key with two more polls
// (is a second character waiting? the pointer queue) before it answers.
#pragma once

#include <cstdint>

class Pacer {
 public:
  static constexpr int64_t kPollEvery = 5000;   // us between empty polls
  static constexpr int64_t kPauseSlack = 20000;  // us late that a pause chain stays chained
  static constexpr int kMaxCharge = 2;
  static constexpr int kStillPolls = 20;
  static constexpr int64_t kStillEvery = 100000;
  static constexpr int kKeyPolls = 2;

  // The deadline of a pause of ms milliseconds asked for at `now`.
  int64_t PauseUntil(int64_t now, int ms);
  // When an empty poll asked for at `now` ends, unless input comes first;
  // `screen_changed`: the screen changed since the previous poll.
  int64_t PollUntil(int64_t now, bool screen_changed);
  // Input came at `now`, before the poll's time was up; the quick pace
  // resumes.
  void PollWoke(int64_t now);
  // Input was queued for the program (during a pause, say): the quick pace
  // resumes.
  void InputCame();
  // A key was queued for the program: the quick pace resumes, and the next
  // kKeyPolls empty polls end at once.
  void KeyCame();
  // The program is still reading the last key: it has not answered it yet.
  bool ReadingKey() const { return free_polls_ > 0; }
  // A pointer event was queued, which some poll will take without waiting.
  void ChargePointerEvent();
  // How many steps an animation paced by its passes takes in the pass that
  // asks at `now`, so that it keeps 100 steps a second on a machine too slow
  // for 100 passes a second: 1 while the passes keep their pace, more when
  // they fall behind (at most kMaxSteps, so that a stall is not made up at
  // once). A pass that asks kStepGap or more after the previous one starts
  // afresh.
  int StepsDue(int64_t now);
  static constexpr int64_t kStepEvery = 10000;  // us: 100 steps a second
  static constexpr int kMaxSteps = 4;
  static constexpr int64_t kStepGap = 100000;

 private:
  bool paused_ = false;
  int64_t pause_deadline_ = 0;
  bool polled_ = false;
  int64_t poll_slot_ = 0;
  int charge_ = 0;
  int still_ = 0;
  int free_polls_ = 0;
  bool stepped_ = false;
  int64_t step_at_ = 0;   // when the steps taken so far were due
  int64_t stepped_now_ = 0;  // when the previous pass asked
};
