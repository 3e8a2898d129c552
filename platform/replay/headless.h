// The headless front end: no window, no sound device, a virtual clock and
// input from a timeline of scheduled actions. The replay runner and the
// in-process tests drive the program with it.
//
// Virtual time starts at 0 and moves only while the program waits: a pause
// of n ms advances it by n, a poll that finds nothing waiting by 1 ms.
// Drawing takes no time. Scheduled actions run when virtual time reaches
// their time, inside the program's next poll or pause; a pause steps through
// its milliseconds, so an action due in the middle of it runs at its own
// time. Whenever the program runs, every action due by now has run.
//
// A typical in-process test:
//   HeadlessStart();
//   HeadlessKeysAt(200, "1");
//   HeadlessKeysAt(400, "\x1b");
//   int code = HeadlessRunProgram();  // -1: stopped when the timeline ran out
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/frontend.h"

struct HeadlessOptions {
  DisplayKind display = DisplayKind::kVga;
  int graph_error = 0;         // detection succeeds but reports this error
  bool register_fail = false;  // registering the driver or a font fails
  bool pointer = true;         // a pointer driver is installed
  uint32_t seed = 1;           // what "the clock" seeds the random generator with
  bool demo_edition = false;   // the demo edition instead of the complete one
  std::string start_topic = {};  // a topic to start in, as FrontEnd::start_topic
  // When nothing is left on the timeline, the next wait stops the program
  // (throws FrontEndStop). Off: the clock runs on until StopAt.
  bool stop_when_done = true;
  // Keep tones, text lines and outtext records for HeadlessTones and the
  // like. The runner turns this off and uses observers instead.
  bool keep_records = true;
};

struct ToneChange {
  int64_t t;
  int hz;  // 0 = off
};

struct TextRecord {
  int64_t t;
  int x, y, font, size, color;
  std::string text;  // code page 437 bytes as drawn
};

// Installs the headless front end with these options; time 0, empty
// timeline, no records, no observers, the program not yet run.
void HeadlessStart(const HeadlessOptions& options = {});
// Virtual time now, in ms.
int64_t HeadlessNow();
// Runs `action` when virtual time reaches t (in order of t, then of
// scheduling); an action may schedule further actions. A time already
// passed runs at the next wait.
void HeadlessAt(int64_t t, std::function<void()> action);
// Puts each byte of `keys` into the keyboard buffer at time t.
void HeadlessKeysAt(int64_t t, const std::string& keys);
// An extended key (0, then its scan code) at time t.
void HeadlessExtKeyAt(int64_t t, uint8_t scan);
// A left (1) or right (2) click (move, press, release) at pixel (x, y) at time t.
void HeadlessClickAt(int64_t t, int button, int x, int y);
// Stops the program (FrontEndStop) when virtual time reaches t.
void HeadlessStopAt(int64_t t);
// Stops the program at its next wait; safe to call from another thread.
void HeadlessRequestStop();
// Actions still waiting on the timeline.
int HeadlessPending();
// Virtual time at which the program's last poll or pause began.
int64_t HeadlessLastWait();

// Every ToneOn/ToneOff so far.
const std::vector<ToneChange>& HeadlessTones();
// Every line written to the text screen so far.
const std::vector<std::string>& HeadlessTextLines();
// Every outtext so far.
const std::vector<TextRecord>& HeadlessTexts();
// Graphics is on (between initgraph and closegraph or RestoreTextMode).
bool HeadlessGraphicsOn();

// Extra observers, for the replay runner's trace (each may be empty).
struct HeadlessObservers {
  std::function<void(int64_t t, int hz)> tone;
  std::function<void(int64_t t, const std::string& line)> text_line;
  std::function<void(const TextRecord&)> text;
  std::function<void(int64_t t, int code)> exit;  // the program ended by itself
};
// Installs the observers (after HeadlessStart, which clears them).
void HeadlessObserve(HeadlessObservers observers);

// Runs the tutorial headless until it ends or the timeline stops it.
// Returns the exit code, or -1 when it was stopped (FrontEndStop).
// Needs lumaris_app linked.
int HeadlessRunProgram();
// The program is running now (inside HeadlessRunProgram).
bool HeadlessProgramRunning();
// The program has ended by itself since HeadlessStart; its code is HeadlessExitCode.
bool HeadlessProgramEnded();
int HeadlessExitCode();
// After the program has ended or been stopped: carries out every action
// left on the timeline in order, the clock moving straight to each one's
// time. False when it was cut short (HeadlessRequestStop, or an action
// threw FrontEndStop).
bool HeadlessRunRest();
