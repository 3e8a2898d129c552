// A replay script's input on a virtual clock.
#include "platform/shared/script_player.h"

#include "platform/frontend.h"

namespace {

// Naming the accepted commands, with the rest falling to the default, means a command added to the
// enum later is refused by Load until it is listed here.
bool IsInputOrWait(ScriptCommand c) {
  switch (c) {
    case ScriptCommand::kKey:
    case ScriptCommand::kMove:
    case ScriptCommand::kPress:
    case ScriptCommand::kRelease:
    case ScriptCommand::kClick:
    case ScriptCommand::kHold:
    case ScriptCommand::kWait:
      return true;
    default:
      return false;
  }
}

// The pointer queue calls return an event; the kind kPointerNone counts as nothing queued.
bool Queued(const PointerEvent& ev) { return ev.kind != kPointerNone; }

}  // namespace

bool ScriptPlayer::Load(std::string_view text, std::string* error) {
  script_ = ParseScript(text, "recording");
  if (!script_.error.empty()) {
    *error = script_.error;
    return false;
  }
  for (const ScriptLine& line : script_.lines) {
    if (!IsInputOrWait(line.command)) {
      *error = "recording:" + std::to_string(line.line) + ": not a line of a recording";
      return false;
    }
  }
  next_ = 0;
  clock_ = 0;
  holding_ = false;
  return true;
}

bool ScriptPlayer::RunTo(int64_t ms) {
  bool queued = false;
  const auto& lines = script_.lines;
  // Each pass carries out one hold event or one line, so repeats and lines interleave in order of
  // time even when ms jumps far ahead.
  for (;;) {
    // The earliest of the hold's next event and the next line.
    int64_t hold_at = INT64_MAX;
    // A 300 ms hold due at 1000 repeats at 1250; the next repeat, 1300, is not before the release
    // at 1300, so the release comes instead.
    if (holding_) hold_at = next_repeat_ < release_ ? next_repeat_ : release_;
    const int64_t line_at = next_ < lines.size() ? lines[next_].due : INT64_MAX;
    const int64_t at = hold_at < line_at ? hold_at : line_at;
    if (at > ms || at == INT64_MAX) break;
    // On a tie the hold goes first, so a line due at the moment of release finds the button
    // already up.
    if (hold_at <= line_at) {
      if (next_repeat_ < release_) {
        // The call stands left of the ||, so it runs even when queued is already true.
        queued = Queued(QueuePointerRepeat()) || queued;
        next_repeat_ += kRepeatEvery;
      } else {
        holding_ = false;
        queued = Queued(QueuePointerButton(hold_button_, false)) || queued;
      }
      continue;
    }
    const ScriptLine& line = lines[next_++];
    switch (line.command) {
      case ScriptCommand::kKey:
        for (unsigned char c : line.arg) queued = QueueKey(c) || queued;
        break;
      case ScriptCommand::kMove:
        queued = Queued(QueuePointerMove(line.x, line.y)) || queued;
        break;
      case ScriptCommand::kPress:
      case ScriptCommand::kRelease:
        queued = Queued(QueuePointerButton(line.button, line.command == ScriptCommand::kPress)) || queued;
        break;
      case ScriptCommand::kClick:
        queued = Queued(QueuePointerMove(line.x, line.y)) || queued;
        queued = Queued(QueuePointerButton(line.button, true)) || queued;
        queued = Queued(QueuePointerButton(line.button, false)) || queued;
        break;
      case ScriptCommand::kHold:
        queued = Queued(QueuePointerMove(line.x, line.y)) || queued;
        queued = Queued(QueuePointerButton(line.button, true)) || queued;
        holding_ = true;
        hold_button_ = line.button;
        // Times count from the line's due time, not from ms, so a late call does not shift them.
        next_repeat_ = int64_t{line.due} + kRepeatDelay;
        release_ = int64_t{line.due} + line.ms;
        break;
      default:
        break;
    }
  }
  // An earlier ms never turns the clock back.
  if (ms > clock_) clock_ = ms;
  return queued;
}

bool ScriptPlayer::Done() const { return next_ >= script_.lines.size() && !holding_ && clock_ >= script_.end; }
