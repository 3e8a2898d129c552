// A session as a replay script, as it happens: each keystroke and pointer
// event with `wait` lines between them on the program's own clock (the
// replay runner's virtual milliseconds: pauses and empty polls). A click
// becomes one `click` line, a press held long enough to repeat a `hold`
// whose length gives the runner as many auto-repeats (250 ms, then every
// 50 ms) as the front end gave. The text goes to a sink line by line; the
// window writes it to a file (--record), the page keeps it for a reload.
#pragma once

#include <cstdint>
#include <string>

#include "platform/console.h"

class Recorder {
 public:
  using Sink = void (*)(const std::string& text);

  explicit Recorder(Sink sink) : sink_(sink) {}

  // The header: the version, the seed, the edition and the topic (none
  // when empty), with a first line that says what made the recording.
  void Header(const std::string& made_by, uint32_t seed, bool demo_edition, const std::string& topic);
  // Goes on after a recording played back: its next line is due at `clock`
  // ms (the due time after its last line).
  void Resume(int64_t clock) { clock_ = clock; }
  // A keystroke's bytes reached the keyboard buffer at `t` ms.
  void Keys(int64_t t, const uint8_t* bytes, int count);
  // A pointer event was queued at `t` ms, the driver's position then (x, y).
  void Pointer(int64_t t, const PointerEvent& event, int x, int y);
  // The session ends with the program's clock at `t` ms: the last wait, and
  // the exit code when the program `ended` by itself.
  void Finish(int64_t t, bool ended, int code);

 private:
  struct Press {
    bool open = false;  // a button went down and has not come up
    int button = 0;
    int x = 0, y = 0;
    int64_t t = 0;  // ms
    int repeats = 0;
  };

  void Line(int64_t t, const std::string& line);
  void PressAsItIs();
  void PressEnded(int64_t t);

  Sink sink_;
  int64_t clock_ = 0;  // ms at which the next line is due when no wait comes first
  int held_ = 0;       // buttons down (bit 0 left, bit 1 right)
  // What the holds so far have added to the script's time: a hold lasts as
  // long in the script as its auto-repeats need, and what follows keeps its
  // distance from the release.
  int64_t shift_ = 0;
  Press press_;
};
