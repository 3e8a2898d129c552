// The front end's single pump: every wait of the program drains the window's
// events into the input queues, shows the screen if it changed, and sleeps
// until its deadline, its poll slot, input, or the next frame.
#include "platform/desktop/desktop.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>

#include "platform/desktop/input.h"
#include "platform/desktop/screenshot.h"
#include "platform/desktop/session.h"
#include "platform/shared/pacing.h"
#include "platform/desktop/speaker.h"
#include "platform/desktop/timer.h"
#include "platform/desktop/video.h"

namespace {

Pacer g_pacer;
bool g_first_frame = false;
bool g_answer_at_once = false;  // the frame that answers a key need not wait for the display's rate
int64_t g_changes_at_poll = -1;  // VideoChanges() at the previous poll

// The program's own time, counted as the replay runner's virtual clock
// counts it: a pause of n ms adds n, an empty poll 1; drawing adds nothing.
// Recordings and playback run on it, so that a recorded session reaches the
// program at the very points of its run in the runner and in playback.
int64_t g_program_ms = 0;
// Input taken during the current wait reaches the program when the wait
// ends: on that clock, at its end.
int64_t g_input_ms = 0;

// Drains the window's events; true when input was queued for the program.
// Without `take_input` (a pause of no time, in which the runner's clock
// cannot place any input) the events wait for the next wait.
bool Pump(int64_t now, bool take_input) {
  const int keys = KeysWaiting();
  bool queued = false;
  if (VideoAvailable() && take_input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      // F12 and, while a script plays, the real input are the front end's own.
      if (ScreenshotKey(event, now) || PlayFilter(event, now)) continue;
      queued = InputEvent(event, now) || queued;
    }
  }
  if (take_input) {
    queued = InputTick(now) || queued;
    queued = PlayTick(now, g_input_ms) || queued;
  }
  TitleTick(now);
  for (int n = InputTakePointerEvents(); n > 0; --n) g_pacer.ChargePointerEvent();
  if (KeysWaiting() > keys) {
    g_pacer.KeyCame();
    g_answer_at_once = true;
  } else if (queued) {
    g_pacer.InputCame();
  }
  // Once the program has read the key and drawn its answer, that frame goes
  // out at once: on an animated screen the next frame of the display's rate
  // could be up to 17 ms away. One early frame a key: the rate still holds.
  const bool at_once = g_answer_at_once && !g_pacer.ReadingKey();
  if (at_once) g_answer_at_once = false;
  if (VideoPresent(now, at_once) && !g_first_frame) {
    g_first_frame = true;
    // The sound device comes up once the first frame is out, so that it
    // never delays the window.
    SpeakerOpen();
  }
  return queued;
}

void ReadKeyFromTerminal() {
  unsigned char c;
  while (read(0, &c, 1) < 0 && errno == EINTR) {
  }
}

void WaitFor(WaitKind kind, int ms, bool take_input) {
  int64_t now = NowUs();
  bool queued = Pump(now, take_input);
  int64_t until;
  if (kind == WaitKind::kPause) {
    until = g_pacer.PauseUntil(now, ms);
  } else if (queued) {
    // Input is there already: the poll finds it without waiting.
    g_pacer.PollWoke(now);
    return;
  } else {
    const int64_t changes = VideoChanges();
    until = g_pacer.PollUntil(now, changes != g_changes_at_poll);
    g_changes_at_poll = changes;
  }
  for (;;) {
    now = NowUs();
    if (queued && kind == WaitKind::kIdlePoll) {
      g_pacer.PollWoke(now);
      return;
    }
    if (now >= until) return;
    SleepUntilUs(std::min({until, VideoNextFrameDue(), InputNextDue(), PlayNextDue(), TitleNextDue()}),
                 VideoAvailable());
    queued = Pump(NowUs(), take_input);
  }
}

void Wait(WaitKind kind, int ms) {
  if (kind == WaitKind::kTextKey) {
    ReadKeyFromTerminal();
    return;
  }
  const int64_t span = kind == WaitKind::kPause ? std::max(ms, 0) : 1;
  g_input_ms = g_program_ms + span;
  WaitFor(kind, ms, span > 0);
  // Not reached when the window is closed: the program stops within the wait.
  g_program_ms += span;
}

DisplayProbe Probe() { return VideoProbe(); }

void Tone(int hz) { SpeakerTone(hz); }

void TextLine(const char* text) {
  std::fputs(text, stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

bool Terminal() { return isatty(0) != 0; }

bool g_demo_edition = false;
std::string g_start_topic;
bool g_seed_chosen = false;
uint32_t g_seed = 0;

uint32_t ClockSeed() { return DesktopSeed(); }

FrontEnd Make() {
  FrontEnd fe;
  fe.probe_display = Probe;
  fe.enter_graphics = VideoEnterGraphics;
  fe.leave_graphics = VideoLeaveGraphics;
  fe.wait = Wait;
  fe.animation_steps = [] { return g_pacer.StepsDue(NowUs()); };
  fe.tone = Tone;
  fe.text_line = TextLine;
  fe.text_key_available = Terminal;
  fe.clock_seed = ClockSeed;
  // Every desktop has a pointing device; the window always offers one.
  fe.pointer_present = true;
  fe.demo_edition = g_demo_edition;
  fe.start_topic = g_start_topic.c_str();
  fe.show_cursor = VideoShowCursor;
  fe.warp_pointer = InputWarpPointer;
  return fe;
}

}  // namespace

int64_t DesktopProgramMs() { return g_program_ms; }

int64_t DesktopInputMs() { return g_input_ms; }

uint32_t DesktopSeed() {
  if (!g_seed_chosen) {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    DesktopSetSeed(static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32) ^ std::random_device{}());
  }
  return g_seed;
}

void DesktopSetSeed(uint32_t seed) {
  g_seed = seed;
  g_seed_chosen = true;
}

void DesktopSetEdition(bool demo) { g_demo_edition = demo; }

void DesktopSetStartTopic(const std::string& id) { g_start_topic = id; }

const char* DesktopTitle() { return g_demo_edition ? "LUMARIS DEMO" : "Lumaris"; }

const FrontEnd& DesktopFrontEnd() {
  static const FrontEnd fe = Make();
  return fe;
}

void DesktopShutdown(bool drain) {
  if (drain) SpeakerDrain(500);
  SpeakerClose();
  VideoShutdown();
  SDL_Quit();
}
