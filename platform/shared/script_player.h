// Plays a replay script's input on a virtual clock, as the replay runner
// does: each line when the clock reaches its due time, a hold's
// auto-repeats 250 ms after its press and then every 50 ms, strictly
// before its release. The front end moves the clock at each wait of the
// program (a pause by its length, an empty poll by 1 ms), so the program
// goes through the screens it went through in the runner.
#pragma once

#include <cstdint>
#include <string>

#include "platform/shared/script.h"

class ScriptPlayer {
 public:
  // A script to play; false (with `error` set) for one that does not parse
  // or holds lines other than input and waits (shots, texts, expected exits).
  bool Load(std::string_view text, std::string* error);
  // Carries out everything due by `ms`, in order of time; true when it
  // queued input for the program.
  bool RunTo(int64_t ms);
  // Every line carried out and the clock past the script's end.
  bool Done() const;
  // The script's end: the due time of a line after its last.
  int64_t End() const { return script_.end; }
  const Script& script() const { return script_; }

 private:
  Script script_;
  size_t next_ = 0;
  int64_t clock_ = 0;
  // The hold being played: its next repeat and its release.
  bool holding_ = false;
  int hold_button_ = 0;
  int64_t next_repeat_ = 0, release_ = 0;
};
