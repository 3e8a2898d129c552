// The headless front end: a virtual clock and a timeline of scheduled
// actions in place of a window, a keyboard and a speaker.
#include "platform/replay/headless.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <string>
#include <utility>

#include "platform/frontend.h"

namespace {

struct Headless {
  HeadlessOptions options;
  int64_t now = 0;
  int64_t last_wait = 0;
  uint64_t next_seq = 0;
  // Ordered by due time, then by the order of scheduling.
  std::map<std::pair<int64_t, uint64_t>, std::function<void()>> timeline;
  std::vector<ToneChange> tones;
  std::vector<std::string> text_lines;
  std::vector<TextRecord> texts;
  bool graphics_on = false;
  bool running = false;
  bool ended = false;
  int exit_code = 0;
  HeadlessObservers observers;
  std::string error_message;  // kept alive for grapherrormsg
};

Headless g;
std::atomic<bool> g_stop_requested{false};

void CheckStopRequest() {
  if (g_stop_requested.load(std::memory_order_relaxed)) throw FrontEndStop{};
}

// Runs every action due by now, including those that the actions schedule.
void RunDue() {
  while (!g.timeline.empty() && g.timeline.begin()->first.first <= g.now) {
    auto node = g.timeline.extract(g.timeline.begin());
    node.mapped()();
  }
}

// Moves the clock forward by ms, running each action at its own time.
void Advance(int64_t ms) {
  const int64_t end = g.now + ms;
  while (g.now < end) {
    CheckStopRequest();
    int64_t next = g.timeline.empty() ? end : g.timeline.begin()->first.first;
    // Nothing happens between now and the next due time: jump there.
    g.now = next > g.now ? std::min(next, end) : g.now + 1;
    RunDue();
  }
}

DisplayProbe ProbeDisplay() {
  DisplayProbe probe;
  probe.kind = g.options.display;
  probe.error = g.options.graph_error;
  if (probe.error != 0) {
    // The library's own table has no text for the positive codes used here.
    g.error_message =
        "Graphics error code " + std::to_string(probe.error) + " reported by the display";
    probe.message = g.error_message.c_str();
  }
  return probe;
}

void EnterGraphics() { g.graphics_on = true; }

void LeaveGraphics() { g.graphics_on = false; }

void Wait(WaitKind kind, int ms) {
  CheckStopRequest();
  g.last_wait = g.now;
  if (g.options.stop_when_done && g.timeline.empty()) throw FrontEndStop{};
  RunDue();
  if (kind == WaitKind::kPause) {
    Advance(ms > 0 ? ms : 0);
  } else {
    // An empty poll (or a text-screen prompt, which never comes here
    // because there is no terminal) costs one millisecond.
    Advance(1);
  }
}

void Tone(int hz) {
  if (g.options.keep_records) g.tones.push_back({g.now, hz});
  if (g.observers.tone) g.observers.tone(g.now, hz);
}

void TextLine(const char* text) {
  std::string line = text ? text : "";
  if (g.observers.text_line) g.observers.text_line(g.now, line);
  if (g.options.keep_records) g.text_lines.push_back(std::move(line));
}

bool NoTerminal() { return false; }

uint32_t ClockSeed() { return g.options.seed; }

void NoteText(int x, int y, int font, int size, int color, const char* text) {
  if (!g.options.keep_records && !g.observers.text) return;
  TextRecord record{g.now, x, y, font, size, color, text ? text : ""};
  if (g.observers.text) g.observers.text(record);
  if (g.options.keep_records) g.texts.push_back(std::move(record));
}

}  // namespace

void HeadlessStart(const HeadlessOptions& options) {
  g = Headless{};
  g.options = options;
  g_stop_requested.store(false);
  FrontEnd fe;
  fe.probe_display = ProbeDisplay;
  fe.fail_registration = options.register_fail;
  fe.enter_graphics = EnterGraphics;
  fe.leave_graphics = LeaveGraphics;
  fe.wait = Wait;
  fe.tone = Tone;
  fe.text_line = TextLine;
  fe.text_key_available = NoTerminal;
  fe.clock_seed = ClockSeed;
  fe.pointer_present = options.pointer;
  fe.demo_edition = options.demo_edition;
  fe.start_topic = g.options.start_topic.c_str();
  fe.show_cursor = nullptr;
  fe.warp_pointer = nullptr;
  fe.note_text = NoteText;
  UseFrontEnd(&fe);
}

int64_t HeadlessNow() { return g.now; }

void HeadlessAt(int64_t t, std::function<void()> action) {
  g.timeline.emplace(std::make_pair(t, g.next_seq++), std::move(action));
}

void HeadlessKeysAt(int64_t t, const std::string& keys) {
  HeadlessAt(t, [keys] {
    for (unsigned char c : keys) QueueKey(c);
  });
}

void HeadlessExtKeyAt(int64_t t, uint8_t scan) {
  HeadlessAt(t, [scan] {
    QueueKey(0);
    QueueKey(scan);
  });
}

void HeadlessClickAt(int64_t t, int button, int x, int y) {
  HeadlessAt(t, [button, x, y] {
    QueuePointerMove(x, y);
    QueuePointerButton(button, true);
    QueuePointerButton(button, false);
  });
}

void HeadlessStopAt(int64_t t) {
  HeadlessAt(t, [] { throw FrontEndStop{}; });
}

void HeadlessRequestStop() { g_stop_requested.store(true); }

int HeadlessPending() { return static_cast<int>(g.timeline.size()); }

int64_t HeadlessLastWait() { return g.last_wait; }

const std::vector<ToneChange>& HeadlessTones() { return g.tones; }

const std::vector<std::string>& HeadlessTextLines() { return g.text_lines; }

const std::vector<TextRecord>& HeadlessTexts() { return g.texts; }

bool HeadlessGraphicsOn() { return g.graphics_on; }

void HeadlessObserve(HeadlessObservers observers) { g.observers = std::move(observers); }

bool HeadlessProgramRunning() { return g.running; }

bool HeadlessProgramEnded() { return g.ended; }

int HeadlessExitCode() { return g.exit_code; }

bool HeadlessRunRest() {
  try {
    while (!g.timeline.empty()) {
      CheckStopRequest();
      auto node = g.timeline.extract(g.timeline.begin());
      g.now = std::max(g.now, node.key().first);
      node.mapped()();
    }
  } catch (const FrontEndStop&) {
    return false;
  }
  return true;
}

// Used by HeadlessRunProgram (headless_run.cpp), which alone needs the program.
void HeadlessSetRunning(bool running) { g.running = running; }

void HeadlessSetEnded(int code) {
  g.ended = true;
  g.exit_code = code;
  if (g.observers.exit) g.observers.exit(g.now, code);
}
