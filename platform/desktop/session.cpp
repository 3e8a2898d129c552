// Recording and playback of sessions as replay scripts.
//
// A recording holds what the program was given, when: each keystroke and
// each pointer event, with `wait` lines between them in the program's own
// milliseconds, the replay runner's virtual clock (pauses and empty polls;
// see DesktopProgramMs). The runner, and playback in the window, hand each
// line over at the same point of the program's run as the window did, so
// they go through the same screens, animations and sounds. Only the
// auto-repeats of a hold come at the runner's times (250 ms, then every
// 50 ms), as many as the window gave.
#include "platform/desktop/session.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/desktop/input.h"
#include "platform/desktop/screenshot.h"
#include "platform/frontend.h"
#include "platform/replay/output.h"
#include "platform/shared/recorder.h"
#include "platform/shared/script.h"

namespace {

constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
std::string PlayTitle() { return std::string(DesktopTitle()) + " (playing: hold Escape to stop)"; }
constexpr int64_t kStopHoldUs = 1000000;  // Escape held this long stops a playback

// ---- recording ----

struct Recording {
  // The file, under a temporary name beside its own until the session has
  // ended (a pipe or a device is written as it goes).
  Output out;
  std::FILE* file = nullptr;
  bool failed = false;
};

Recording g_rec;

void Write(const std::string& text) {
  if (!g_rec.file || g_rec.failed) return;
  if (std::fputs(text.c_str(), g_rec.file) < 0 || std::fflush(g_rec.file) != 0) {
    // A full disk, or a pipe whose reader has gone: the tutorial goes on.
    g_rec.failed = true;
    std::fprintf(stderr, "lumaris: the recording cannot be written any more: %s\n", std::strerror(errno));
  }
}

Recorder g_recorder{Write};

// When, on the program's clock, the input being recorded reaches it.
int64_t InputMs() { return DesktopInputMs(); }

// ---- playback ----

// Whether a script line gives the program input; `shot`, `text` and
// `expect-exit` are the runner's: a script from elsewhere must not write
// files where it likes (F12 takes screenshots in the window), and the window
// has no exit status to check.
bool GivesInput(const ScriptLine& line) {
  switch (line.command) {
    case ScriptCommand::kKey:
    case ScriptCommand::kMove:
    case ScriptCommand::kPress:
    case ScriptCommand::kRelease:
    case ScriptCommand::kClick:
    case ScriptCommand::kHold:
      return true;
    default:
      return false;
  }
}

// A hold in the window is a held button as the window gives it: its
// auto-repeats and its release come on the real clock (250 ms, then every
// 50 ms, strictly before the release), so that it lasts what it lasted when
// it was recorded. What follows it keeps its distance from the release.
struct PlayedHold {
  bool on = false;
  int button = 0;
  int64_t next_repeat_us = 0, release_us = 0;
  int64_t end = 0;  // the script's time at the release
};

struct Playback {
  bool playing = false;
  // The script as the runner keeps it (40 bytes a line): its lines are due
  // in order, so they are carried out as they stand.
  Script script;
  size_t next = 0;  // the next line to carry out
  int64_t offset = 0;  // the script's time less the program's (what holds added)
  PlayedHold hold;
  int64_t escape_since = -1;  // us; -1 when Escape is not held
  bool swallow_escape = false;  // the Escape that stopped a playback, until it comes up
};

Playback g_play;

void StopPlayback() {
  if (!g_play.playing) return;
  g_play.playing = false;
  g_play.hold.on = false;
  // A button the script holds down must not stay down.
  const int held = PointerButtonsHeld();
  if (held & 1) QueuePointerButton(1, false);
  if (held & 2) QueuePointerButton(2, false);
  TitleSetBase(SessionTitle());
}

// The pointer moves to (x, y); the system pointer follows, so that the
// class sees where it goes.
bool MoveTo(int x, int y) {
  const bool queued = QueuePointerMove(x, y).kind != kPointerNone;
  PointerPosition(&x, &y);
  InputWarpPointer(x, y);
  return queued;
}

bool Button(int button, bool down) { return QueuePointerButton(button, down).kind != kPointerNone; }

// Carries out an input line other than a hold.
bool CarryOut(const ScriptLine& line) {
  switch (line.command) {
    case ScriptCommand::kKey: {
      bool queued = false;
      for (unsigned char c : line.arg) queued = QueueKey(c) || queued;
      return queued;
    }
    case ScriptCommand::kMove:
      return MoveTo(line.x, line.y);
    case ScriptCommand::kPress:
    case ScriptCommand::kRelease:
      return Button(line.button, line.command == ScriptCommand::kPress);
    case ScriptCommand::kClick: {
      bool queued = MoveTo(line.x, line.y);
      queued = Button(line.button, true) || queued;
      return Button(line.button, false) || queued;
    }
    default:
      return false;
  }
}

// A hold: the pointer moves there and the button goes down; its repeats
// and release follow on the real clock.
bool StartHold(const ScriptLine& line, int64_t now_us) {
  const bool moved = MoveTo(line.x, line.y);
  PlayedHold& h = g_play.hold;
  h.on = true;
  h.button = line.button;
  h.next_repeat_us = now_us + kRepeatDelay * 1000;
  h.release_us = now_us + int64_t{line.ms} * 1000;
  h.end = int64_t{line.due} + line.ms;
  return Button(line.button, true) || moved;
}

// The held button's repeats and release due by `now_us`.
bool TickHold(int64_t now_us, int64_t program_ms) {
  PlayedHold& h = g_play.hold;
  bool queued = false;
  while (h.next_repeat_us <= now_us && h.next_repeat_us < h.release_us) {
    queued = QueuePointerRepeat().kind != kPointerNone || queued;
    h.next_repeat_us += kRepeatEvery * 1000;
  }
  if (now_us >= h.release_us) {
    h.on = false;
    queued = QueuePointerButton(h.button, false).kind != kPointerNone || queued;
    g_play.offset = std::max(g_play.offset, h.end - program_ms);
  }
  return queued;
}

}  // namespace

bool RecordOpen(const std::string& path, uint32_t seed, bool demo_edition, const std::string& topic,
                std::string* error) {
  std::string reason;
  // A pipe that nobody reads is refused at once: the window must not wait
  // for a reader before it opens.
  if (!OpenOutput(path, &g_rec.out, &reason, NoReader::kRefuse)) {
    *error = "lumaris: " + Printable(path) + ": cannot write: " + reason;
    return false;
  }
  g_rec.file = g_rec.out.file;
  g_recorder.Header("Lumaris " LUMARIS_VERSION ": a session recorded by lumaris --record", seed, demo_edition, topic);
  if (g_rec.failed) {
    *error = "lumaris: " + Printable(path) + ": cannot write: " + std::strerror(errno);
    DiscardOutput(&g_rec.out);
    g_rec.file = nullptr;
    return false;
  }
  return true;
}

void RecordKeys(const uint8_t* bytes, int count) {
  if (!g_rec.file) return;
  g_recorder.Keys(InputMs(), bytes, count);
}

void RecordPointer(const PointerEvent& ev) {
  if (!g_rec.file) return;
  int x, y;
  PointerPosition(&x, &y);
  g_recorder.Pointer(InputMs(), ev, x, y);
}

void RecordFinish(bool started, bool ended, int code) {
  if (!g_rec.file) return;
  // A program that never started leaves the file as it was.
  if (!started) {
    DiscardOutput(&g_rec.out);
    g_rec.file = nullptr;
    return;
  }
  g_recorder.Finish(DesktopProgramMs(), ended, code);
  g_rec.file = nullptr;
  // A recording that could not be written whole is not put in place (a
  // pipe has had what could be written).
  if (g_rec.failed) {
    DiscardOutput(&g_rec.out);
    return;
  }
  std::string reason;
  if (!CommitOutput(&g_rec.out, &reason)) {
    std::fprintf(stderr, "lumaris: %s: cannot write: %s\n", Printable(g_rec.out.name).c_str(), reason.c_str());
  }
}

bool PlayLoad(const std::string& path, PlayHeader* header, std::string* error) {
  // Named in messages as the runner names it: control bytes as \xNN.
  const std::string name = Printable(path);
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    *error = name + ": cannot read: " + std::strerror(errno);
    return false;
  }
  Script script;
  {
    std::string text;
    const bool read = ReadScriptText(f, name, &text, error);
    std::fclose(f);
    if (!read) return false;
    script = ParseScript(text, name);
  }  // the text goes: the lines hold what they need
  if (!script.error.empty()) {
    *error = script.error;
    return false;
  }
  header->has_seed = script.has_seed;
  header->seed = script.seed;
  header->has_edition = script.has_edition;
  header->demo_edition = script.demo_edition;
  header->start_topic = script.start_topic;
  g_play.script = std::move(script);
  g_play.next = 0;
  g_play.playing = true;
  return true;
}

std::string SessionTitle() { return g_play.playing ? PlayTitle() : std::string(DesktopTitle()); }

bool Playing() { return g_play.playing; }

bool PlayFilter(const SDL_Event& event, int64_t now_us) {
  const bool escape = (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) &&
                      event.key.keysym.scancode == SDL_SCANCODE_ESCAPE;
  if (g_play.swallow_escape && escape) {
    if (event.type == SDL_KEYUP) g_play.swallow_escape = false;
    return true;
  }
  if (!g_play.playing) return false;
  switch (event.type) {
    case SDL_KEYDOWN:
      if (escape && !event.key.repeat) g_play.escape_since = now_us;
      // Alt+Enter (full screen) and F11 (whole pixels) are the window's own and still work.
      return !((event.key.keysym.scancode == SDL_SCANCODE_RETURN && (event.key.keysym.mod & KMOD_ALT)) ||
               event.key.keysym.scancode == SDL_SCANCODE_F11);
    case SDL_KEYUP:
      if (escape) g_play.escape_since = -1;
      return true;
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      return true;
    case SDL_WINDOWEVENT:
      // Losing the focus lets the real buttons go; the script's stay as it says.
      return event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
    default:
      return false;
  }
}

bool PlayTick(int64_t now_us, int64_t program_ms) {
  if (!g_play.playing) return false;
  if (g_play.escape_since >= 0 && now_us - g_play.escape_since >= kStopHoldUs) {
    g_play.escape_since = -1;
    g_play.swallow_escape = true;  // its key repeats must not reach the program
    StopPlayback();
    return true;
  }
  bool queued = false;
  if (g_play.hold.on) {
    queued = TickHold(now_us, program_ms);
    // Nothing else is due before the release.
    if (g_play.hold.on) return queued;
  }
  const std::vector<ScriptLine>& lines = g_play.script.lines;
  for (; g_play.next < lines.size(); ++g_play.next) {
    const ScriptLine& line = lines[g_play.next];
    if (!GivesInput(line)) continue;
    if (line.due > program_ms + g_play.offset) break;
    if (line.command == ScriptCommand::kHold) {
      queued = StartHold(line, now_us) || queued;
      ++g_play.next;
      break;
    }
    queued = CarryOut(line) || queued;
  }
  // Once the last line that gives input has been carried out, the real
  // keyboard and mouse take over.
  while (g_play.next < lines.size() && !GivesInput(lines[g_play.next])) ++g_play.next;
  if (g_play.next >= lines.size() && !g_play.hold.on) StopPlayback();
  return queued;
}

int64_t PlayNextDue() {
  // The lines come with the program's own waits; Escape and holds run on the real clock.
  if (!g_play.playing) return kNever;
  int64_t due = g_play.escape_since >= 0 ? g_play.escape_since + kStopHoldUs : kNever;
  const PlayedHold& h = g_play.hold;
  if (h.on) due = std::min({due, h.release_us, h.next_repeat_us < h.release_us ? h.next_repeat_us : kNever});
  return due;
}
