// The replay runner: options, the script's lines on the headless timeline,
// the trace, screenshots, the WAV file, the watchdog and the exit status.
#include "platform/replay/runner.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "platform/console.h"
#include "platform/replay/headless.h"
#include "platform/replay/media.h"
#include "platform/replay/output.h"
#include "platform/shared/script.h"
#include "platform/replay/trace.h"
#include "platform/screen.h"
#include "platform/screen_text.h"

namespace {

constexpr const char* kUsage =
    "usage: lumaris-replay [--edition complete|demo] [--trace FILE] [--seed N]\n"
    "                      [--no-pointer] [--display vga|ega|none] [--graph-error N]\n"
    "                      [--register-fail] [--wav FILE]\n"
    "                      [--shot-at-end FILE] [--max-seconds S] [--topic ID] SCRIPT\n"
    "       lumaris-replay --help | --version\n";

// ---- the run ----

Script g_script;
std::string g_script_name;
std::string g_shot_at_end;
TraceFile g_trace;
Output g_trace_out;
WavFile g_wav;
Output g_wav_out;
bool g_expect_failed = false;
bool g_write_failed = false;
std::atomic<bool> g_watchdog_fired{false};

void Say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stderr);
  std::fflush(stderr);
}

// The line that says a file could not be written.
void CannotWrite(const std::string& file, const std::string& reason) {
  Say(Printable(file) + ": cannot write: " + reason);
}

// A write to the trace or the WAV file failed: the run ends at the next wait.
void CheckOutputs() {
  if (g_write_failed) return;
  if (g_trace.failed) {
    CannotWrite(g_trace_out.name, std::strerror(g_trace.error));
  } else if (g_wav.failed && !g_watchdog_fired) {
    CannotWrite(g_wav_out.name, g_wav.error);
  } else {
    return;
  }
  g_write_failed = true;
  HeadlessRequestStop();
}

// A stop by a signal (Ctrl+C, a closed terminal, kill) removes the
// temporary files before the runner ends as the signal would end it.
void StopBySignal(int sig) {
  DiscardAllOutputs();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void PutKeys(std::string_view keys) {
  // Once the program has ended, input reaches nothing.
  if (!HeadlessProgramRunning()) return;
  for (unsigned char c : keys) {
    if (QueueKey(c)) g_trace.Key(HeadlessNow(), c);
  }
  CheckOutputs();
}

void NotePointer(const PointerEvent& ev) {
  if (ev.kind != kPointerNone) g_trace.Pointer(HeadlessNow(), ev.kind, ev.buttons, ev.col, ev.row);
  CheckOutputs();
}

int Coordinate(int64_t v) { return static_cast<int>(v); }  // the parser bounds it

void Move(int64_t x, int64_t y) {
  if (HeadlessProgramRunning()) NotePointer(QueuePointerMove(Coordinate(x), Coordinate(y)));
}

void Button(int button, bool down) {
  if (HeadlessProgramRunning()) NotePointer(QueuePointerButton(button, down));
}

// Auto-repeat of a held button: one at t, then every kRepeatEvery before `until`.
void Repeat(int64_t t, int64_t until) {
  if (HeadlessProgramRunning()) NotePointer(QueuePointerRepeat());
  if (t + kRepeatEvery < until) HeadlessAt(t + kRepeatEvery, [t, until] { Repeat(t + kRepeatEvery, until); });
}

void Shot(const std::string& file) {
  Rgb palette[16];
  ScreenPalette(palette);
  std::string error;
  if (!WriteIndexedPng(file, ScreenPixels(), palette, &error)) {
    CannotWrite(file, error);
    g_write_failed = true;
    throw FrontEndStop{};
  }
}

// The screen's text as it stands, one line of UTF-8 a text line; written
// like a shot, under a temporary name until it is whole.
void Text(const std::string& file) {
  const std::string text = ScreenTextUtf8();
  std::string error;
  Output out;
  bool ok = OpenOutput(file, &out, &error);
  if (ok && std::fwrite(text.data(), 1, text.size(), out.file) != text.size()) {
    error = std::strerror(errno);
    DiscardOutput(&out);
    ok = false;
  } else if (ok) {
    ok = CommitOutput(&out, &error);
  }
  if (!ok) {
    CannotWrite(file, error);
    g_write_failed = true;
    throw FrontEndStop{};
  }
}

// The end of the run: `--shot-at-end`, a shot after the last line.
void AtEnd() {
  if (!g_shot_at_end.empty()) Shot(g_shot_at_end);
}

void ExpectExit(const ScriptLine& line) {
  std::string where = g_script_name + ":" + std::to_string(line.line) + ": ";
  if (!HeadlessProgramEnded()) {
    Say(where + "expected exit code " + std::to_string(line.code) +
        ", but the program has not ended");
    g_expect_failed = true;
  } else if (HeadlessExitCode() != line.code) {
    Say(where + "expected exit code " + std::to_string(line.code) + ", but the program ended with " +
        std::to_string(HeadlessExitCode()));
    g_expect_failed = true;
  }
}

// Carries out line i, then puts the next one (or the end of the run) on the timeline.
void CarryOut(size_t i) {
  const ScriptLine& line = g_script.lines[i];
  switch (line.command) {
    case ScriptCommand::kKey:
      PutKeys(line.arg);
      break;
    case ScriptCommand::kMove:
      Move(line.x, line.y);
      break;
    case ScriptCommand::kPress:
      Button(line.button, true);
      break;
    case ScriptCommand::kRelease:
      Button(line.button, false);
      break;
    case ScriptCommand::kClick:
      Move(line.x, line.y);
      Button(line.button, true);
      Button(line.button, false);
      break;
    case ScriptCommand::kHold: {
      Move(line.x, line.y);
      Button(line.button, true);
      int64_t release = line.due + line.ms;
      if (line.due + kRepeatDelay < release) {
        HeadlessAt(line.due + kRepeatDelay, [t = line.due + kRepeatDelay, release] { Repeat(t, release); });
      }
      HeadlessAt(release, [b = line.button] { Button(b, false); });
      break;
    }
    case ScriptCommand::kWait:
      break;
    case ScriptCommand::kShot:
      Shot(std::string(line.arg));
      break;
    case ScriptCommand::kText:
      Text(std::string(line.arg));
      break;
    case ScriptCommand::kExpectExit:
      ExpectExit(line);
      break;
  }
  if (i + 1 < g_script.lines.size()) {
    HeadlessAt(g_script.lines[i + 1].due, [i] { CarryOut(i + 1); });
  } else {
    HeadlessAt(g_script.end, AtEnd);  // the run ends once this has passed
  }
}

// ---- reading ----

bool ParseUnsigned(const std::string& text, uint64_t lo, uint64_t hi, uint64_t* out) {
  if (text.empty() || text.size() > 20) return false;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    if (value > (UINT64_MAX - 9) / 10) return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (value < lo || value > hi) return false;
  *out = value;
  return true;
}

// Reads the whole script; false with one message line when it cannot.
bool ReadScript(const std::string& path, std::string* text, std::string* error) {
  std::FILE* f = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
  if (!f) {
    *error = g_script_name + ": cannot read: " + std::strerror(errno);
    return false;
  }
  const bool ok = ReadScriptText(f, g_script_name, text, error);
  if (f != stdin) std::fclose(f);
  return ok;
}

// ---- the outputs, before anything runs ----

// A named output of the run, for the checks below.
struct Named {
  std::string what;  // the option that names it: "--trace"
  std::string file;
};

std::string Basename(const std::string& file) {
  size_t slash = file.find_last_of('/');
  return slash == std::string::npos ? file : file.substr(slash + 1);
}

// The last part of a file name.
std::string_view LastPart(std::string_view file) {
  const size_t slash = file.find_last_of('/');
  return slash == std::string_view::npos ? file : file.substr(slash + 1);
}

// Which names exist, each folder's names read once: a name missing from a
// folder that could be read is not there. Past a few thousand folders, or
// where a folder cannot be read, every name may exist.
class FolderNames {
 public:
  bool MayExist(std::string_view name) {
    const size_t slash = name.find_last_of('/');
    const std::string_view folder = slash == std::string_view::npos ? "" : name.substr(0, slash + 1);
    const std::string_view base = LastPart(name);
    if (base.empty() || base == "." || base == "..") return true;
    if (!last_ || folder != last_folder_) {
      auto it = folders_.find(std::string(folder));
      if (it == folders_.end()) {
        if (folders_.size() >= kMostFolders) return true;
        it = folders_.emplace(std::string(folder), List(folder.empty() ? "." : std::string(folder))).first;
      }
      last_folder_ = it->first;
      last_ = it->second.get();
    }
    return !last_->listed || last_->names.count(base) > 0;
  }

 private:
  struct Names {
    bool listed = false;
    std::deque<std::string> store;  // what `names` points into
    std::unordered_set<std::string_view> names;
  };
  static constexpr size_t kMostFolders = 4096;

  static std::unique_ptr<Names> List(const std::string& folder) {
    auto out = std::make_unique<Names>();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return out;
    errno = 0;
    while (const dirent* e = ::readdir(dir)) out->names.insert(out->store.emplace_back(e->d_name));
    out->listed = errno == 0;
    ::closedir(dir);
    return out;
  }

  std::unordered_map<std::string, std::unique_ptr<Names>> folders_;
  std::string_view last_folder_;  // the folder looked at last, a key of folders_
  Names* last_ = nullptr;
};

// Whether `line` is the first copy of its script line, not one that a
// `repeat` made of it: then its number is above all before it (`last`).
bool FirstCopy(const ScriptLine& line, int32_t* last) {
  if (line.line <= *last) return false;
  *last = line.line;
  return true;
}

// Two outputs in one file would be spliced into each other: refused, as is a
// script's shot over the trace or the WAV file. Shots may replace shots.
bool OutputsApart(const ReplayOptions& o, std::string* error) {
  std::vector<Named> files;
  if (!o.trace.empty()) files.push_back({"--trace", o.trace});
  if (!o.wav.empty()) files.push_back({"--wav", o.wav});
  if (!o.shot_at_end.empty()) files.push_back({"--shot-at-end", o.shot_at_end});
  std::vector<std::string> ids;
  for (const Named& n : files) ids.push_back(IsNullDevice(n.file) ? "" : OutputIdentity(n.file));
  for (size_t a = 0; a < files.size(); ++a) {
    for (size_t b = a + 1; b < files.size(); ++b) {
      if (ids[a].empty() || ids[a] != ids[b]) continue;
      *error = "lumaris-replay: " + files[a].what + " and " + files[b].what +
               " name the same file ('" + Printable(files[a].file) + "', '" +
               Printable(files[b].file) + "')";
      return false;
    }
  }
  // Only the trace and the WAV file against each shot and text line, by what
  // each name stands for, so that a link, /dev/stdout, /dev/fd/1 or
  // /proc/self/fd/1 is found as well as the name itself. A repeated line is
  // looked at once, in its first copy; as a script may hold millions of
  // names, only those that exist are looked up (each once), and of the
  // others those with the last part of a stream's file still to be made.
  const size_t streams = files.size() - (o.shot_at_end.empty() ? 0 : 1);
  std::vector<std::string_view> new_bases;  // the last parts of the streams not yet made
  bool any_stream = false;
  for (size_t k = 0; k < streams; ++k) {
    any_stream = any_stream || !ids[k].empty();
    if (!ids[k].empty() && ids[k][0] != '#') new_bases.push_back(LastPart(files[k].file));
  }
  if (!any_stream) return true;
  FolderNames existing;
  std::unordered_set<std::string_view> seen;
  int32_t last_line = 0;
  for (const ScriptLine& line : g_script.lines) {
    if (!FirstCopy(line, &last_line)) continue;
    if (line.command != ScriptCommand::kShot && line.command != ScriptCommand::kText) continue;
    if (!existing.MayExist(line.arg) &&
        std::find(new_bases.begin(), new_bases.end(), LastPart(line.arg)) == new_bases.end()) {
      continue;
    }
    if (!seen.insert(line.arg).second) continue;
    const std::string shot(line.arg);
    const std::string id = OutputIdentity(shot);
    for (size_t k = 0; k < streams; ++k) {
      if (ids[k].empty() || id != ids[k]) continue;
      *error = g_script_name + ":" + std::to_string(line.line) +
               (line.command == ScriptCommand::kText ? ": text '" : ": shot '") + Printable(shot) +
               "' is the " + files[k].what + " file";
      return false;
    }
  }
  return true;
}

// Every shot's file can be made (each folder looked at once in a row of
// shots into it, and a repeated shot once, in its first copy); false with
// one message line.
bool ShotsPossible(const ReplayOptions& o, std::string* error) {
  std::string reason;
  if (!o.shot_at_end.empty() && !CanCreateOutput(o.shot_at_end, &reason)) {
    *error = Printable(o.shot_at_end) + ": cannot write: " + reason;
    return false;
  }
  std::string last_folder;
  bool any = false;
  int32_t last_line = 0;
  for (const ScriptLine& line : g_script.lines) {
    if (!FirstCopy(line, &last_line)) continue;
    if (line.command != ScriptCommand::kShot && line.command != ScriptCommand::kText) continue;
    const std::string shot(line.arg);
    const size_t slash = shot.find_last_of('/');
    std::string folder = slash == std::string::npos ? "" : shot.substr(0, slash + 1);
    const std::string base = Basename(shot);
    if (any && folder == last_folder && !base.empty() && base != "." && base != "..") continue;
    if (!CanCreateOutput(shot, &reason)) {
      *error = Printable(shot) + ": cannot write: " + reason + " (" + g_script_name + ":" +
               std::to_string(line.line) + ")";
      return false;
    }
    last_folder = std::move(folder);
    any = true;
  }
  return true;
}

// The watchdog's thread: started on construction, ended by Done (or on
// leaving the scope). Before Running, the outputs are being opened and
// nothing can stop at a wait: past the limit the runner ends at once.
class Watchdog {
 public:
  explicit Watchdog(int max_seconds) : max_seconds_(max_seconds), thread_([this] { Watch(); }) {}
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog() { Done(); }

  // The outputs are open and the program is about to run.
  void Running() { running_ = true; }
  // Ends the watch. `last` (putting the files in place) runs unless the
  // watchdog has fired, and the watchdog cannot fire while it runs: the
  // files are in place exactly when the run is not stopped.
  void Done(const std::function<void()>& last = {}) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!done_ && !g_watchdog_fired && last) last();
      done_ = true;
    }
    done_cv_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  static void SayStopped(int max_seconds) {
    Say("lumaris-replay: the run took longer than " + std::to_string(max_seconds) +
        " s of real time and was stopped");
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (done_cv_.wait_for(lock, std::chrono::seconds(max_seconds_), [this] { return done_; })) return;
    g_watchdog_fired = true;
    if (running_) {
      HeadlessRequestStop();
      if (done_cv_.wait_for(lock, std::chrono::seconds(2), [this] { return done_; })) return;
    }
    DiscardAllOutputs();
    SayStopped(max_seconds_);
    _exit(3);
  }

  const int max_seconds_;
  std::mutex mutex_;
  std::condition_variable done_cv_;
  bool done_ = false;
  std::atomic<bool> running_{false};
  std::thread thread_;
};

// Removes the temporary outputs of a run that did not go well.
void DiscardOutputs() {
  DiscardOutput(&g_trace_out);
  DiscardOutput(&g_wav_out);
}

}  // namespace

bool ParseReplayArgs(const std::vector<std::string>& args, ReplayOptions* o, std::string* error) {
  bool have_script = false;
  bool options_done = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    if (options_done || arg == "-" || arg.rfind("-", 0) != 0) {
      if (have_script) {
        *error = "lumaris-replay: more than one SCRIPT given ('" + Printable(o->script) + "', '" +
                 Printable(arg) + "')";
        return false;
      }
      o->script = arg;
      have_script = true;
      continue;
    }
    if (arg == "--") {
      options_done = true;
      continue;
    }
    std::string name, value;
    const bool inline_value = SplitOption(arg, &name, &value);
    auto flag = [&](bool* target) {
      if (inline_value) {
        *error = "lumaris-replay: " + name + " takes no value";
        return false;
      }
      *target = true;
      return true;
    };
    auto take = [&]() {
      if (inline_value) return true;
      if (i + 1 >= args.size()) {
        *error = "lumaris-replay: " + name + " needs a value";
        return false;
      }
      value = args[++i];
      return true;
    };
    auto bad = [&](const std::string& what) {
      *error = "lumaris-replay: " + name + ": " + what + ", not '" + Printable(value) + "'";
      return false;
    };
    uint64_t number = 0;
    if (name == "--help" || name == "-h") {
      if (!flag(&o->help)) return false;
    } else if (name == "--version") {
      if (!flag(&o->version)) return false;
    } else if (name == "--no-pointer") {
      if (!flag(&o->no_pointer)) return false;
    } else if (name == "--register-fail") {
      if (!flag(&o->register_fail)) return false;
    } else if (name == "--topic") {
      if (!take()) return false;
      if (!TopicIdWord(value)) return bad("a topic's id (letters, digits, _, - and /)");
      o->start_topic = value;
    } else if (name == "--trace" || name == "--wav" || name == "--shot-at-end") {
      if (!take()) return false;
      if (value.empty()) return bad("a file name");
      (name == "--trace" ? o->trace : name == "--wav" ? o->wav : o->shot_at_end) = value;
    } else if (name == "--seed") {
      if (!take()) return false;
      if (!ParseUnsigned(value, 0, UINT32_MAX, &number)) return bad("a number from 0 to 4294967295");
      o->has_seed = true;
      o->seed = static_cast<uint32_t>(number);
    } else if (name == "--edition") {
      if (!take()) return false;
      o->has_edition = true;
      if (value == "complete") {
        o->demo_edition = false;
      } else if (value == "demo") {
        o->demo_edition = true;
      } else {
        return bad("complete or demo");
      }
    } else if (name == "--display") {
      if (!take()) return false;
      if (value == "vga") {
        o->display = DisplayKind::kVga;
      } else if (value == "ega") {
        o->display = DisplayKind::kOther;
      } else if (value == "none") {
        o->display = DisplayKind::kNone;
      } else {
        return bad("vga, ega or none");
      }
    } else if (name == "--graph-error") {
      if (!take()) return false;
      if (!ParseUnsigned(value, 1, 32767, &number)) return bad("a number from 1 to 32767");
      o->graph_error = static_cast<int>(number);
    } else if (name == "--max-seconds") {
      if (!take()) return false;
      if (!ParseUnsigned(value, 1, 86400, &number)) return bad("a number of seconds from 1 to 86400");
      o->max_seconds = static_cast<int>(number);
    } else {
      *error = "lumaris-replay: unknown option '" + Printable(name) + "'";
      return false;
    }
  }
  if (!have_script && !o->help && !o->version) {
    *error = "lumaris-replay: no SCRIPT given (lumaris-replay [OPTIONS] SCRIPT)";
    return false;
  }
  return true;
}

int ReplayMain(int argc, char** argv) {
  ReplayOptions options;
  std::string error;
  if (!ParseReplayArgs(std::vector<std::string>(argv + (argc > 0), argv + argc), &options, &error)) {
    Say(error);
    return 2;
  }
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (options.version) {
    std::fputs("lumaris-replay " LUMARIS_VERSION "\n", stdout);
    return 0;
  }
  // A reader that goes away (a trace into `| head`) is a failed write, not
  // the end of the runner.
  std::signal(SIGPIPE, SIG_IGN);

  // The script, all of it, before anything runs. Standard input is "<stdin>" in messages.
  g_script_name = options.script == "-" ? "<stdin>" : Printable(options.script);
  {
    std::string text;
    if (!ReadScript(options.script, &text, &error)) {
      Say(error);
      return 2;
    }
    g_script = ParseScript(text, g_script_name);
  }  // the text goes: the lines hold what they need
  if (!g_script.error.empty()) {
    Say(g_script.error);
    return 2;
  }
  g_shot_at_end = options.shot_at_end;

  // The outputs: each its own file, each one possible, the WAV within what
  // the format can hold; only then are the trace and the WAV file begun,
  // under temporary names.
  if (!OutputsApart(options, &error) || !ShotsPossible(options, &error)) {
    Say(error);
    return 2;
  }
  if (!options.wav.empty() && g_script.end > WavLimitMs()) {
    Say("lumaris-replay: --wav " + Printable(options.wav) + ": a run of " +
        std::to_string(g_script.end) + " ms is longer than a WAV file can hold (" +
        std::to_string(WavLimitMs()) + " ms)");
    return 2;
  }
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) std::signal(sig, StopBySignal);

  // The watchdog on real time, over opening the outputs (a pipe that nobody
  // reads holds its open until someone does), the run, and the writing and
  // putting in place of its files. Past its limit it stops the program at
  // its next wait; while the outputs are still being opened, or when the
  // program does not come to a wait soon after, the runner ends at once,
  // its temporary files removed.
  Watchdog watchdog(options.max_seconds);
  if (!options.trace.empty()) {
    if (!OpenOutput(options.trace, &g_trace_out, &error)) {
      CannotWrite(options.trace, error);
      return 2;
    }
    g_trace.file = g_trace_out.file;
  }
  if (!options.wav.empty()) {
    if (!OpenOutput(options.wav, &g_wav_out, &error) || !g_wav.Open(g_wav_out.file)) {
      CannotWrite(options.wav, g_wav_out.file ? g_wav.error : error);
      DiscardOutputs();
      return 2;
    }
    g_wav.cancel = &g_watchdog_fired;
  }

  HeadlessOptions headless;
  headless.display = options.display;
  headless.graph_error = options.graph_error;
  headless.register_fail = options.register_fail;
  headless.pointer = !options.no_pointer;
  // --edition first; else the edition a recording names in its header.
  headless.demo_edition = options.has_edition ? options.demo_edition
                          : g_script.has_edition ? g_script.demo_edition
                                                 : false;
  // --topic first; else the topic a recording started in.
  headless.start_topic = !options.start_topic.empty() ? options.start_topic : g_script.start_topic;
  // --seed first; else the seed a recording names in its header; else the clock.
  headless.seed = options.has_seed  ? options.seed
                  : g_script.has_seed ? g_script.seed
                                      : std::random_device{}();
  headless.stop_when_done = true;
  headless.keep_records = false;
  HeadlessStart(headless);
  HeadlessObservers observers;
  observers.tone = [](int64_t t, int hz) {
    g_trace.Tone(t, hz);
    g_wav.Tone(t, hz);
    CheckOutputs();
  };
  observers.text_line = [](int64_t t, const std::string& line) {
    Say(Cp437ToUtf8(line));
    g_trace.Out(t, line);
    CheckOutputs();
  };
  observers.text = [](const TextRecord& r) {
    g_trace.Text(r.t, r.x, r.y, r.font, r.size, r.color, r.text);
    CheckOutputs();
  };
  observers.exit = [](int64_t t, int code) {
    g_trace.Exit(t, code);
    CheckOutputs();
  };
  HeadlessObserve(observers);
  if (g_script.lines.empty()) {
    HeadlessAt(g_script.end, AtEnd);
  } else {
    HeadlessAt(g_script.lines[0].due, [] { CarryOut(0); });
  }

  watchdog.Running();
  HeadlessRunProgram();
  if (!g_write_failed && !g_watchdog_fired) HeadlessRunRest();
  if (!g_write_failed && !g_watchdog_fired) {
    if (!g_wav.Finish(HeadlessNow()) && !g_watchdog_fired) {
      CannotWrite(g_wav_out.name, g_wav.error);
      g_write_failed = true;
    }
  }
  if (!g_write_failed && !g_watchdog_fired && !g_trace.Flush()) {
    CannotWrite(g_trace_out.name, std::strerror(g_trace.error));
    g_write_failed = true;
  }
  // Each complete file goes in place under its name (their writes are all
  // flushed: closing them waits for nothing).
  watchdog.Done([&] {
    if (g_write_failed) return;
    for (Output* out : {&g_trace_out, &g_wav_out}) {
      if (out->name.empty() || CommitOutput(out, &error)) continue;
      CannotWrite(out->name, error);
      g_write_failed = true;
      return;
    }
  });

  if (g_watchdog_fired || g_write_failed) {
    DiscardOutputs();
    if (g_watchdog_fired) {
      Watchdog::SayStopped(options.max_seconds);
      return 3;
    }
    return 2;
  }
  return g_expect_failed ? 1 : 0;
}
