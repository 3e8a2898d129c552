// Recording a session as a replay script.
#include "platform/shared/recorder.h"

#include <algorithm>

#include "platform/shared/script.h"

namespace {

const char* ButtonWord(int button) { return button == 2 ? "right" : "left"; }

}  // namespace

void Recorder::Header(const std::string& made_by, uint32_t seed, bool demo_edition, const std::string& topic) {
  sink_("# " + made_by + "\n");
  sink_("# seed " + std::to_string(seed) + "\n");
  sink_(std::string("# edition ") + (demo_edition ? "demo" : "complete") + "\n");
  if (!topic.empty()) sink_("# topic " + topic + "\n");
  sink_("# Play it in the window with lumaris --play FILE, or headless with lumaris-replay FILE.\n");
}

// A line for input at `t` ms on the program's clock, after a wait from the
// due time of the line before.
void Recorder::Line(int64_t t, const std::string& line) {
  t += shift_;
  if (t > clock_) {
    sink_("wait " + std::to_string(t - clock_) + "\n");
    clock_ = t;
  }
  sink_(line + "\n");
}

// A press whose end is not yet known becomes a plain `press` line: the
// pointer moved, a key came, or another button went down while it was held.
void Recorder::PressAsItIs() {
  if (!press_.open) return;
  press_.open = false;
  Line(press_.t, std::string("press ") + ButtonWord(press_.button));
  if (press_.repeats > 0) {
    sink_("# (" + std::to_string(press_.repeats) + " auto-repeats before this line are not in the script)\n");
  }
}

// The press came up at `t`: a click, or a hold whose length gives the replay
// the same number of auto-repeats as the front end gave (they come 250 ms
// after the press, then every 50 ms, strictly before the release).
void Recorder::PressEnded(int64_t t) {
  const Press p = press_;
  press_.open = false;
  const int64_t held = t - p.t;
  const std::string where = std::string(ButtonWord(p.button)) + " " + std::to_string(p.x) + " " + std::to_string(p.y);
  if (p.repeats == 0 && held < kRepeatDelay) {
    Line(p.t, "click " + where);
    return;
  }
  int64_t ms = std::min(held, kRepeatDelay);
  if (p.repeats > 0) {
    const int64_t last = kRepeatDelay + kRepeatEvery * (p.repeats - 1);  // the last repeat's time
    ms = std::clamp(held, last + 1, last + kRepeatEvery);
  }
  Line(p.t, "hold " + where + " " + std::to_string(ms));
  clock_ = p.t + shift_ + ms;
  shift_ += ms - held;
}

void Recorder::Keys(int64_t t, const uint8_t* bytes, int count) {
  PressAsItIs();
  for (int i = 0; i < count; ++i) {
    const int n = bytes[i] == 0 && i + 1 < count ? 2 : 1;
    const std::string word = KeyWord(std::string(reinterpret_cast<const char*>(bytes + i), n));
    if (word.empty()) {
      // A character the script language has no word for (a Greek letter).
      Line(t, "# (a key the script cannot name: code " + std::to_string(bytes[i + n - 1]) + ")");
    } else {
      Line(t, "key " + word);
    }
    i += n - 1;
  }
}

void Recorder::Pointer(int64_t t, const PointerEvent& ev, int x, int y) {
  Press& p = press_;
  switch (ev.kind) {
    case kPointerMove:
      PressAsItIs();
      Line(t, "move " + std::to_string(x) + " " + std::to_string(y));
      break;
    case kPointerDown: {
      const int button = (ev.buttons & ~held_) & 2 ? 2 : 1;
      held_ = ev.buttons;
      if (p.open || ev.buttons != (button == 2 ? 2 : 1)) {
        PressAsItIs();
        Line(t, std::string("press ") + ButtonWord(button));
      } else {
        p = Press{true, button, x, y, t, 0};
      }
      break;
    }
    case kPointerRepeat:
      if (p.open) ++p.repeats;
      break;
    case kPointerUp: {
      // The button that came up is the one no longer among those held.
      const int gone = (held_ & ~ev.buttons) & 2 ? 2 : 1;
      held_ = ev.buttons;
      if (p.open && p.button == gone) {
        PressEnded(t);
      } else {
        PressAsItIs();
        Line(t, std::string("release ") + ButtonWord(gone));
      }
      break;
    }
    default:
      break;
  }
}

void Recorder::Finish(int64_t t, bool ended, int code) {
  PressAsItIs();
  // Up to where the program stands: the runner stops it there too (or sees it end).
  t += shift_;
  if (t > clock_) sink_("wait " + std::to_string(t - clock_) + "\n");
  clock_ = std::max(clock_, t);
  if (ended) sink_("expect-exit " + std::to_string(code) + "\n");
}
