// The monkey driver: random input from a seed into the whole tutorial on the
// headless front end, with the program's health checked at every wait.
//
// Every input line is written in replay-script form first and then parsed
// and carried out exactly as lumaris-replay carries out its lines, so the
// kept script replays the run event for event (`lumaris-replay --seed N`).
#include "tests/robustness/monkey.h"

#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/replay/headless.h"
#include "platform/replay/runner.h"
#include "platform/shared/script.h"
#include "platform/screen.h"
#include "toolkit/experiment.h"
#include "toolkit/input.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MONKEY_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define MONKEY_ASAN 1
#endif
#if defined(MONKEY_ASAN)
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace monkey {
namespace {

// A coarse monotonic clock: a few ms of resolution serve a limit of a second,
// and it costs far less than the fine one at every wait.
int64_t NowNs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// Processor time of the calling thread: the program's own work between two waits,
// whatever else the machine is doing at the time.
int64_t ThreadCpuNs() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// ---- what one program run keeps ----

struct Watch {
  Options options;
  void (*wait)(WaitKind, int) = nullptr;  // the headless front end's own wait
  int64_t last_poll = 0;                 // virtual ms of the last poll for input
  std::atomic<int64_t> step_start_ns{0};  // real time the last wait returned
  int64_t step_start_cpu_ns = 0;          // the program thread's processor time then
  std::atomic<bool> in_wait{false};
  double worst_step = 0;
  std::vector<std::string> faults;
  std::set<std::string>* headings = nullptr;
  // The heading being drawn (bold text comes a character at a time, twice).
  std::string heading;
  std::string heading_done;  // the last heading drawn in full
  int heading_x = -1, heading_font = -1;
  bool heading_echo = false;
  bool main_menu = false;  // the main menu is on show
  bool menu = false;       // a menu is on show (the main menu or one of the tree)
  bool menu_polled = false;  // it has polled since its title: text now is another screen's
  int menu_polls = 0;      // polls since its title
  bool escaping = false;   // the way out has begun: the main menu may quit
  int64_t texts = 0;       // outtext calls
  std::string script;      // this run's input as a replay script
  int64_t due = 0;         // virtual ms of the next line of the script
};

Watch* g_watch = nullptr;

// Where the running script goes when the process dies (empty: nowhere).
std::string g_crash_path;

void Fault(const std::string& what) {
  Watch& w = *g_watch;
  if (w.faults.empty()) {
    w.faults.push_back("at " + std::to_string(HeadlessNow()) + " ms: " + what);
  }
}

bool IsMenuTitle(const TextRecord& r) { return r.font == 1 && r.color == 9 && r.y == 5; }

bool IsPageHeading(const TextRecord& r) {
  return (r.font == 3 || r.font == 1) && r.color == 1 && r.y <= 8;
}

void EndHeading() {
  Watch& w = *g_watch;
  if (w.heading_x < 0) return;
  if (w.headings) w.headings->insert(w.heading);
  w.heading_done = w.heading;
  w.main_menu = w.heading_font == 1 && (w.heading == "LUMARIS DEMO" || w.heading == "LUMARIS");
  w.menu = w.heading_font == 1;
  w.menu_polled = false;
  w.menu_polls = 0;
  w.heading.clear();
  w.heading_x = -1;
}

// Headings tell which screen is on show.
void NoteText(const TextRecord& r) {
  Watch& w = *g_watch;
  ++w.texts;
  const bool title = IsMenuTitle(r), page = IsPageHeading(r);
  if (!title && !page) {
    EndHeading();
    // Text after the menu has waited: another screen is drawing.
    if (w.menu_polled) w.menu = w.main_menu = false;
    return;
  }
  const int font = title ? 1 : 3;
  if (w.heading_x >= 0 && font == w.heading_font && r.x > w.heading_x) {
    // A bold character is drawn twice, the second time one pixel right.
    const bool echo = !w.heading_echo && r.x == w.heading_x + 1 &&
                      w.heading.size() >= r.text.size() &&
                      w.heading.compare(w.heading.size() - r.text.size(), r.text.size(), r.text) == 0;
    if (!echo) w.heading += r.text;
    w.heading_echo = echo;
    w.heading_x = r.x;
    return;
  }
  EndHeading();
  w.main_menu = w.menu = false;
  w.heading = r.text;
  w.heading_x = r.x;
  w.heading_font = font;
  w.heading_echo = false;
}

// Every wait of the program passes here.
void WatchedWait(WaitKind kind, int ms) {
  Watch& w = *g_watch;
  if (w.step_start_ns.load(std::memory_order_relaxed) != 0) {
    const double step = static_cast<double>(ThreadCpuNs() - w.step_start_cpu_ns) * 1e-9;
    w.worst_step = std::max(w.worst_step, step);
    if (step > w.options.max_step_seconds) {
      Fault("the program drew for " + std::to_string(step) + " s of processor time without a wait");
    }
  }
  const int64_t now = HeadlessNow();
  if (now - w.last_poll > w.options.max_poll_gap_ms) {
    Fault("no poll for input for " + std::to_string(now - w.last_poll) + " ms of virtual time");
  }
  if (PointerCursorLevel() > 0) {
    Fault("the pointer's hide/show counter is " + std::to_string(PointerCursorLevel()) +
          ", above its start value 0");
  }
  if (kind == WaitKind::kIdlePoll) {
    w.last_poll = now;
    // A menu's first polls come from FlushInput, before it shows the pointer again.
    if (w.menu) {
      w.menu_polled = true;
      if (++w.menu_polls > 8 && MouseOn && PointerCursorLevel() != 0) {
        Fault("the menu " + w.heading_done + " waits with the pointer hidden (counter " +
              std::to_string(PointerCursorLevel()) + ")");
      }
    }
  }
  if (!w.faults.empty()) throw FrontEndStop{};
  struct Reopen {
    ~Reopen() {
      g_watch->in_wait.store(false);
      g_watch->step_start_cpu_ns = ThreadCpuNs();
      g_watch->step_start_ns.store(NowNs());
    }
  } reopen;
  w.in_wait.store(true);
  w.wait(kind, ms);
}

// ---- crash reports ----

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::string Header(const Options& o, const std::string& fault) {
  std::string h = "# monkey seed " + std::to_string(o.seed) + ": " + fault + "\n";
  h += "# run: lumaris-replay --seed " + std::to_string(o.seed);
  if (!o.pointer) h += " --no-pointer";
  if (o.demo_edition) h += " --edition demo";
  h += " FILE\n";
  return h;
}

// Writes the running script where the failure file goes, with only calls
// that are safe in a dying process.
void WriteCrashScript() {
  if (!g_watch || g_crash_path.empty()) return;
  int fd = ::open(g_crash_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  const std::string head = Header(g_watch->options, "a crash (report above)");
  ssize_t ignored = ::write(fd, head.data(), head.size());
  ignored = ::write(fd, g_watch->script.data(), g_watch->script.size());
  (void)ignored;
  ::close(fd);
  static const char kSaid[] = "monkey: the crashing run's input is in ";
  ignored = ::write(2, kSaid, sizeof kSaid - 1);
  ignored = ::write(2, g_crash_path.data(), g_crash_path.size());
  ignored = ::write(2, "\n", 1);
}

#if !defined(MONKEY_ASAN)
void OnCrashSignal(int sig) {
  WriteCrashScript();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}
#endif

void InstallCrashReport() {
  static bool installed = false;
  if (installed) return;
  installed = true;
#if defined(MONKEY_ASAN)
  __sanitizer_set_death_callback(WriteCrashScript);
#else
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::signal(sig, OnCrashSignal);
#endif
}

void SetCrashPath(const Options& o) {
  g_crash_path.clear();
  if (o.failure_dir.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(o.failure_dir, ec);
  g_crash_path = o.failure_dir + "/seed-" + std::to_string(o.seed) + ".txt";
}

// Real-time watchdog: a step that never reaches a wait cannot be stopped, so
// the script is written and the process ends.
class HangWatch {
 public:
  explicit HangWatch(double seconds) : seconds_(seconds), thread_([this] { Loop(); }) {}
  ~HangWatch() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }

 private:
  void Loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!cv_.wait_for(lock, std::chrono::milliseconds(100), [this] { return done_; })) {
      if (!g_watch || g_watch->in_wait.load()) continue;
      const int64_t start = g_watch->step_start_ns.load();
      if (start != 0 && static_cast<double>(NowNs() - start) * 1e-9 > seconds_) {
        static const char kSaid[] = "monkey: the program drew without a wait for too long (hang)\n";
        ssize_t ignored = ::write(2, kSaid, sizeof kSaid - 1);
        (void)ignored;
        WriteCrashScript();
        ::_exit(3);
      }
    }
  }

  double seconds_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool done_ = false;
  std::thread thread_;
};

// ---- carrying out script lines, as lumaris-replay does ----

void Repeat(int64_t t, int64_t until) {
  QueuePointerRepeat();
  if (t + kRepeatEvery < until) HeadlessAt(t + kRepeatEvery, [t, until] { Repeat(t + kRepeatEvery, until); });
}

void CarryOut(const ScriptLine& line) {
  switch (line.command) {
    case ScriptCommand::kKey:
      for (unsigned char c : line.arg) QueueKey(c);
      break;
    case ScriptCommand::kMove:
      QueuePointerMove(static_cast<int>(line.x), static_cast<int>(line.y));
      break;
    case ScriptCommand::kPress:
    case ScriptCommand::kRelease:
      QueuePointerButton(line.button, line.command == ScriptCommand::kPress);
      break;
    case ScriptCommand::kClick:
      QueuePointerMove(static_cast<int>(line.x), static_cast<int>(line.y));
      QueuePointerButton(line.button, true);
      QueuePointerButton(line.button, false);
      break;
    case ScriptCommand::kHold: {
      QueuePointerMove(static_cast<int>(line.x), static_cast<int>(line.y));
      QueuePointerButton(line.button, true);
      const int64_t release = line.due + line.ms;
      if (line.due + kRepeatDelay < release) {
        HeadlessAt(line.due + kRepeatDelay, [t = line.due + kRepeatDelay, release] { Repeat(t, release); });
      }
      HeadlessAt(release, [b = line.button] { QueuePointerButton(b, false); });
      break;
    }
    case ScriptCommand::kWait:
    case ScriptCommand::kShot:
    case ScriptCommand::kText:
      break;
    case ScriptCommand::kExpectExit:
      if (!HeadlessProgramEnded()) Fault("expected exit code " + std::to_string(line.code) + " by now");
      break;
  }
}

// Appends one line to the run's script and carries it out now.
void Say(const std::string& text) {
  Watch& w = *g_watch;
  Script parsed = ParseScript(text, "monkey");
  if (!parsed.error.empty() || parsed.lines.size() != 1) {
    Fault("the monkey wrote a line the parser refuses: " + text + " (" + parsed.error + ")");
    return;
  }
  ScriptLine line = parsed.lines[0];
  line.due = w.due;
  w.script += text + "\n";
  if (line.command == ScriptCommand::kHold) w.due += line.ms;
  if (line.command == ScriptCommand::kWait) {
    w.due += line.ms;
    return;
  }
  CarryOut(line);
}

// ---- the checks that look at the screen ----

void CheckScreen() {
  if (!FramebufferInRange()) Fault("a framebuffer value outside 0 to 15");
}

// ---- random input ----

constexpr const char* kKeyNames[] = {
    "Escape", "Enter", "Backspace", "Tab", "Space", "Up", "Down", "Left", "Right",
    "Home",   "End",   "PgUp",      "PgDn", "Insert", "Delete", "Center", "F1", "F2",
    "F3",     "F4",    "F5",        "F6",  "F7",     "F8",     "F9",     "F10"};

// The keys the screens react to: menu digits, page keys, the keys of the
// experiments written before the lesson kit, quiz answers. Repeats weigh a
// key more. The kit's experiments add their own (CommandKeys).
constexpr const char* kCommandKeys[] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "1", "2", "3", "4", "5", "6", "7", "8",
    "Space", "Space", "Space", ">", ">", ">", ".", "<", "<", ",", "Escape", "Escape",
    "Enter", "Backspace", "Up", "Down", "Left", "Right", "Up", "Down", "Left", "Right",
    "Home", "End", "PgUp", "PgDn", "Center", "B", "S", "+", "-", "=", "_", "F", "N", "Y", "O",
    "0", "R", "L", "H", "M", "K", "P", "Q", "q", "A", "B", "C", "D", "E", "a", "c", "f", "n", "y"};

// Every key of every control of the kit's experiments (and their choice
// keys). Drawn from a share of their own, so that each experiment added
// leaves the chances of every other key as they were.
const std::vector<std::string>& ExperimentKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> all;
    for (const Experiment* e : Experiments()) {
      for (int c = 0; c < e->control_count; ++c) {
        for (const char* k : {e->controls[c].up_keys, e->controls[c].down_keys, e->controls[c].choice_keys}) {
          for (; k && *k; ++k) {
            // A double quote would open a string, and a blank is no key word.
            if (*k != '"' && *k != ' ') all.push_back(std::string(1, *k));
          }
        }
      }
    }
    return all;
  }();
  return keys;
}

class Monkey {
 public:
  explicit Monkey(uint32_t seed) : rng_(seed) {}

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(int percent) { return Below(100) < percent; }

  // The next input line for the screen on show.
  std::string Line() {
    // A button still held from the screen before would repeat onto the main menu's Quit.
    if (g_watch->main_menu && !g_watch->escaping && PointerButtonsHeld() != 0) {
      return (PointerButtonsHeld() & 1) ? "release left" : "release right";
    }
    // The main menu offers only its four areas: the walk takes one soon.
    if (g_watch->main_menu && !g_watch->escaping && Chance(40)) {
      static constexpr const char* kAreas[] = {"1", "2", "3", "4", "End", "Down", "PgDn", "Left"};
      if (Chance(50)) return std::string("key ") + kAreas[Below(std::size(kAreas))];
      return "click " + Side() + " " + At(PointIn(Buttons[Between(1, 4)]));
    }
    // A lesson page: most often onwards, so that walks reach the experiments
    // and the quiz at the ends of the lessons.
    if (g_watch->heading_font == 3 && !g_watch->escaping && Chance(25)) {
      static constexpr const char* kAhead[] = {"Space", ">", ".", "Right", "Up", "6", "8", "3"};
      return std::string("key ") + kAhead[Below(std::size(kAhead))];
    }
    for (int tries = 0; tries < 20; ++tries) {
      std::string line = AnyLine();
      if (!g_watch->main_menu || g_watch->escaping || !QuitsMainMenu(line)) return line;
    }
    return "move " + std::to_string(Between(0, 639)) + " " + std::to_string(Between(0, 479));
  }

  // Virtual ms until the next line: mostly short, now and then long enough
  // for an animation or a sound to finish.
  int Wait() {
    const int r = Below(100);
    if (r < 45) return Between(1, 30);
    if (r < 85) return Between(30, 300);
    if (r < 97) return Between(300, 1500);
    return Between(1500, 8000);
  }

 private:
  std::string Side() { return Chance(80) ? "left" : "right"; }

  // A point in one of the eight button boxes as the screen on show left them.
  std::pair<int, int> InButton() { return PointIn(Buttons[Between(1, 8)]); }

  std::pair<int, int> PointIn(const HitBox& b) {
    const int x0 = std::min(b.Left, b.Right), x1 = std::max(b.Left, b.Right);
    const int y0 = std::min(b.Top, b.Bottom), y1 = std::max(b.Top, b.Bottom);
    return {Between(x0, x1), Between(y0, y1)};
  }

  std::pair<int, int> Anywhere() { return {Between(-20, 660), Between(-20, 500)}; }

  static std::string At(std::pair<int, int> p) {
    return std::to_string(p.first) + " " + std::to_string(p.second);
  }

  std::string Typed() {
    std::string text;
    const int n = Between(1, 6);
    for (int i = 0; i < n; ++i) {
      char c = static_cast<char>(Between(0x20, 0x7E));
      if (c == '"' || c == '\\') text += '\\';
      text += c;
    }
    return "type \"" + text + "\"";
  }

  std::string AnyLine() {
    const int r = Below(100);
    if (r < 36 || (r < 40 && ExperimentKeys().empty())) {
      return std::string("key ") + kCommandKeys[Below(std::size(kCommandKeys))];
    }
    if (r < 40) return "key " + ExperimentKeys()[Below(static_cast<int>(ExperimentKeys().size()))];
    if (r < 46) {
      // A double quote opens a string, so it is written as one.
      const char c = static_cast<char>(Between(0x21, 0x7E));
      return c == '"' ? std::string("key \"\\\"\"") : std::string("key ") + c;
    }
    if (r < 52) return std::string("key ") + kKeyNames[Below(std::size(kKeyNames))];
    if (r < 55) return Typed();
    if (r < 75) return "click " + Side() + " " + At(InButton());
    if (r < 81) return "click " + Side() + " " + At(Anywhere());
    if (r < 86) {
      // A long hold's repeats run through screen after screen, as far as
      // the main menu's Quit; most holds are short.
      const int ms = Chance(75) ? Between(100, 700) : Between(700, 3000);
      return "hold " + Side() + " " + At(Chance(70) ? InButton() : Anywhere()) + " " +
             std::to_string(ms);
    }
    if (r < 98) return "move " + At(Anywhere());
    return std::string(Chance(50) ? "press " : "release ") + Side();
  }

  // Would this line choose Quit in the main menu? The walk keeps away from
  // it so that a run goes deep into the tree; the way out at the end does not.
  static bool QuitsMainMenu(const std::string& text) {
    Script parsed = ParseScript(text, "monkey");
    if (parsed.lines.size() != 1) return false;
    const ScriptLine& line = parsed.lines[0];
    switch (line.command) {
      case ScriptCommand::kKey: {
        // Two keys waiting: the second becomes the command, keypad map included ("L" is "5").
        const std::string_view k = line.arg;
        if (k == std::string_view("\0L", 2)) return true;
        for (size_t i = 0; i < k.size(); ++i) {
          const char c = k[i];
          if (c == 27 || c == 'Q' || c == 'q' || c == '5') return true;
          if (i > 0 && (c == 'L' || c == 'l')) return true;
        }
        return false;
      }
      case ScriptCommand::kClick:
      case ScriptCommand::kHold:
        return HitsQuit(static_cast<int>(line.x), static_cast<int>(line.y));
      case ScriptCommand::kPress: {
        int x = 0, y = 0;
        PointerPosition(&x, &y);
        return HitsQuit(x, y);
      }
      default:
        return false;
    }
  }

  // The cell the pointer would land in lies in the main menu's Quit box.
  static bool HitsQuit(int x, int y) {
    int top = 0, bottom = 0;
    PointerRangeY(&top, &bottom);
    x = std::clamp(x, 0, kScreenWidth - 1);
    y = std::clamp(y, top, bottom);
    return InBox(x / 8 * 8, y / 8 * 8, Buttons[5]);
  }

  std::mt19937 rng_;
};

// ---- one program run ----

struct RunOutcome {
  int code = -1;  // the program's exit code; -1 when it was stopped
};

// Installs the headless front end with the checks in its wait.
void StartWatched(Watch* w, std::set<std::string>* headings) {
  g_watch = w;
  w->headings = headings;
  HeadlessOptions ho;
  ho.pointer = w->options.pointer;
  ho.demo_edition = w->options.demo_edition;
  ho.seed = w->options.seed;
  ho.stop_when_done = true;
  ho.keep_records = false;
  HeadlessStart(ho);
  FrontEnd fe = CurrentFrontEnd();
  w->wait = fe.wait;
  fe.wait = WatchedWait;
  UseFrontEnd(&fe);
  HeadlessObservers observers;
  observers.text = NoteText;
  HeadlessObserve(observers);
}

// Runs the program until it ends or is stopped; the checks at its end.
int RunWatched(Watch* w, bool must_end) {
  int code = -1;
  try {
    code = HeadlessRunProgram();
  } catch (const std::exception& e) {
    Fault(std::string("the program threw: ") + e.what());
  } catch (...) {
    Fault("the program threw something");
  }
  w->step_start_ns.store(0);
  CheckScreen();
  if (w->faults.empty()) {
    if (code == -1 && must_end) Fault("Escape, pressed again and again, did not end the program");
    if (code > 0) Fault("the program ended with exit code " + std::to_string(code));
    if (code == 0 && HeadlessGraphicsOn()) Fault("the program ended in graphics mode");
  }
  return code;
}

bool LeakCheck() {
#if defined(MONKEY_ASAN)
  return __lsan_do_recoverable_leak_check() == 0;
#else
  return true;
#endif
}

// The way out: Escape again and again, with time for every screen to come
// up and now and then for a long animation to end.
constexpr int kWayOutEscapes = 60;
int WayOutWait(int k) { return k % 6 == 0 ? 3000 : 250; }

// A failing run's script: its input up to the fault, then the way out, so
// that the file also serves as a regression script once the fault is mended.
void KeepFailure(const Options& o, Watch& w, Result* result) {
  result->faults = w.faults;
  result->script = Header(o, w.faults.front()) + w.script + WayOut();
  if (!o.failure_dir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(o.failure_dir, ec);
    result->script_file = o.failure_dir + "/seed-" + std::to_string(o.seed) + ".txt";
    WriteFile(result->script_file, result->script);
  }
}

// What kind of fault: its text without the time and the numbers.
std::string FaultKind(const std::string& fault) {
  std::string kind;
  size_t from = fault.find("ms: ");
  for (char c : fault.substr(from == std::string::npos ? 0 : from + 4)) {
    if (c < '0' || c > '9') kind += c;
  }
  return kind;
}

}  // namespace

std::string WayOut() {
  std::string text = "# the way out\n";
  for (int k = 1; k <= kWayOutEscapes; ++k) {
    text += "key Escape\nwait " + std::to_string(WayOutWait(k)) + "\n";
  }
  return text + "expect-exit 0\n";
}

bool FramebufferInRange() {
  const uint8_t* p = ScreenPixels();
  const size_t n = static_cast<size_t>(kScreenWidth) * kScreenHeight;
  uint64_t bits = 0;
  for (size_t i = 0; i + 8 <= n; i += 8) {
    uint64_t v;
    std::memcpy(&v, p + i, 8);
    bits |= v;
  }
  return (bits & 0xF0F0F0F0F0F0F0F0ull) == 0;
}

Result Run(const Options& options) {
  Result result;
  InstallCrashReport();
  SetCrashPath(options);
  Monkey monkey(options.seed);
  HangWatch hang(options.hang_seconds);
  while (result.faults.empty()) {
    Watch w;
    w.options = options;
    StartWatched(&w, &result.headings);
    ++result.runs;
    // Each line is carried out at its due time, inside a wait of the program.
    int escapes = 0;
    std::function<void()> next = [&] {
      if (result.events % 4 == 0) CheckScreen();
      if (!w.faults.empty()) return;
      if (result.events < options.events) {
        ++result.events;
        Say(monkey.Line());
        Say("wait " + std::to_string(monkey.Wait()));
      } else {
        w.escaping = true;
        if (escapes == kWayOutEscapes) return;  // the timeline runs out: the run is stopped
        ++escapes;
        Say("key Escape");
        Say("wait " + std::to_string(WayOutWait(escapes)));
      }
      HeadlessAt(w.due, next);
    };
    HeadlessAt(0, next);
    for (const auto& [t, action] : options.inject) HeadlessAt(t, action);
    const int code = RunWatched(&w, true);
    result.virtual_ms += HeadlessNow();
    result.exit_ms = code >= 0 ? HeadlessNow() : -1;
    result.texts = w.texts;
    result.worst_step_seconds = std::max(result.worst_step_seconds, w.worst_step);
    if (!w.faults.empty()) {
      KeepFailure(options, w, &result);
    } else {
      result.script = w.script + "expect-exit 0\n";
    }
    g_watch = nullptr;
    // A run that quit by itself before the walk was done is followed by a fresh one.
    if (code != 0 || w.escaping) break;
  }
  if (result.faults.empty() && options.leak_check && !LeakCheck()) {
    result.faults.push_back("LeakSanitizer found memory no longer reachable (report above)");
  }
  return result;
}

Result ReplayChecked(std::string_view text, const Options& options) {
  Result result;
  Script script = ParseScript(text, "script");
  if (!script.error.empty()) {
    result.faults.push_back(script.error);
    return result;
  }
  InstallCrashReport();
  SetCrashPath(options);
  HangWatch hang(options.hang_seconds);
  Watch w;
  w.options = options;
  w.escaping = true;
  StartWatched(&w, &result.headings);
  result.runs = 1;
  // As lumaris-replay: each line schedules the next at its due time.
  std::function<void(size_t)> carry = [&](size_t i) {
    if (i >= script.lines.size()) return;
    CheckScreen();
    const ScriptLine& line = script.lines[i];
    if (line.command != ScriptCommand::kWait) ++result.events;
    CarryOut(line);
    if (i + 1 < script.lines.size()) {
      HeadlessAt(script.lines[i + 1].due, [&carry, i] { carry(i + 1); });
    } else {
      HeadlessAt(script.end, [] {});
    }
  };
  HeadlessAt(script.lines.empty() ? script.end : script.lines[0].due, [&carry] { carry(0); });
  for (const auto& [t, action] : options.inject) HeadlessAt(t, action);
  const int code = RunWatched(&w, true);
  result.virtual_ms = HeadlessNow();
  result.exit_ms = code >= 0 ? HeadlessNow() : -1;
  result.texts = w.texts;
  result.worst_step_seconds = w.worst_step;
  result.faults = w.faults;
  result.script = std::string(text);
  g_watch = nullptr;
  if (result.faults.empty() && options.leak_check && !LeakCheck()) {
    result.faults.push_back("LeakSanitizer found memory no longer reachable (report above)");
  }
  return result;
}

std::string Minimize(std::string_view script, const Options& options) {
  Options quiet = options;
  quiet.leak_check = false;
  quiet.failure_dir.clear();
  const Result first = ReplayChecked(script, quiet);
  if (first.faults.empty()) return std::string(script);
  const std::string kind = FaultKind(first.faults.front());
  // The input lines before the way out; comments and the way out stay as they are.
  std::string head, tail;
  std::vector<std::string> lines;
  size_t pos = 0;
  bool in_tail = false;
  while (pos < script.size()) {
    size_t eol = script.find('\n', pos);
    if (eol == std::string_view::npos) eol = script.size();
    std::string line(script.substr(pos, eol - pos));
    pos = eol + 1;
    if (line == "# the way out") in_tail = true;
    if (in_tail) {
      tail += line + "\n";
    } else if (line.empty() || line[0] == '#') {
      head += line + "\n";
    } else {
      lines.push_back(line);
    }
  }
  auto join = [&](const std::vector<std::string>& ls) {
    std::string text = head;
    for (const std::string& l : ls) text += l + "\n";
    return text + tail;
  };
  auto same_fault = [&](const std::vector<std::string>& ls) {
    const Result r = ReplayChecked(join(ls), quiet);
    return !r.faults.empty() && FaultKind(r.faults.front()) == kind;
  };
  // Drops ever smaller runs of lines while the same fault remains.
  for (size_t chunk = std::max<size_t>(lines.size() / 2, 1);; chunk /= 2) {
    for (size_t i = 0; i < lines.size();) {
      std::vector<std::string> fewer = lines;
      fewer.erase(fewer.begin() + static_cast<long>(i),
                  fewer.begin() + static_cast<long>(std::min(lines.size(), i + chunk)));
      if (same_fault(fewer)) {
        lines = std::move(fewer);
      } else {
        i += chunk;
      }
    }
    if (chunk == 1) break;
  }
  return join(lines);
}

bool ScriptOptions(std::string_view text, Options* options) {
  constexpr std::string_view kMark = "# run: lumaris-replay ";
  size_t at = text.find(kMark);
  if (at == std::string_view::npos) return false;
  size_t end = text.find('\n', at);
  std::string_view rest = text.substr(at + kMark.size(), end == std::string_view::npos ? end : end - at - kMark.size());
  std::vector<std::string> args;
  size_t i = 0;
  while (i < rest.size()) {
    while (i < rest.size() && rest[i] == ' ') ++i;
    size_t j = i;
    while (j < rest.size() && rest[j] != ' ') ++j;
    if (j > i) args.emplace_back(rest.substr(i, j - i));
    i = j;
  }
  ReplayOptions ro;
  std::string error;
  if (!ParseReplayArgs(args, &ro, &error)) return false;
  if (ro.has_seed) options->seed = ro.seed;
  options->pointer = !ro.no_pointer;
  options->demo_edition = ro.demo_edition;
  return true;
}

}  // namespace monkey
