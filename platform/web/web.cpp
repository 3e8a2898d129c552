// The browser front end's single pump: every wait of the program notes a
// changed screen for the next animation frame, takes the input that the
// page's handlers queued, and hands the browser its turn until the wait's
// deadline, its poll slot or input.
#include "platform/web/web.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/cp437.h"
#include "platform/screen_text.h"
#include "platform/shared/announce.h"
#include "platform/shared/pacing.h"
#include "platform/shared/recorder.h"
#include "platform/shared/script_player.h"
#include "platform/web/input.h"
#include "platform/web/video.h"

// The page's side (page.js): timers, the speaker, the seed, the edition, the end line.
EM_ASYNC_JS(void, lumaris_sleep, (double ms), { await Lumaris.sleep(ms); });
EM_JS(void, lumaris_wake, (), { Lumaris.wake(); });
EM_JS(int, lumaris_hidden, (), { return document.hidden ? 1 : 0; });
EM_JS(void, lumaris_tone, (int hz, double at_ms), { Lumaris.tone(hz, at_ms); });
EM_JS(double, lumaris_seed, (), { return Lumaris.seed(); });
EM_JS(int, lumaris_demo_edition, (), { return Lumaris.demo(); });
EM_JS(void, lumaris_start_topic, (char* out, int size), { stringToUTF8(Lumaris.topic(), out, size); });
EM_JS(void, lumaris_text_line, (const char* text), { Lumaris.textLine(UTF8ToString(text)); });
EM_JS(void, lumaris_ended, (int code), { Lumaris.ended(code); });
EM_JS(void, lumaris_screen_text, (const char* title, const char* text, int whole), {
  Lumaris.screenText(UTF8ToString(title), UTF8ToString(text), whole !== 0);
});
EM_JS(void, lumaris_copy_text, (const char* text), { Lumaris.copyText(UTF8ToString(text)); });
// The session kept for a reload (page.js): read, added to, started afresh,
// dropped when it does not play back, played back.
EM_JS(int, lumaris_kept_length, (), {
  const s = Lumaris.keptSession();
  return s === null ? -1 : lengthBytesUTF8(s);
});
EM_JS(void, lumaris_kept_copy, (char* out, int size), { stringToUTF8(Lumaris.keptSession() || "", out, size); });
EM_JS(void, lumaris_keep, (const char* text), { Lumaris.keep(UTF8ToString(text)); });
EM_JS(void, lumaris_keep_afresh, (), { Lumaris.keepAfresh(); });
EM_JS(void, lumaris_kept_unplayable, (const char* why, int started), {
  Lumaris.keptUnplayable(UTF8ToString(why), started !== 0);
});
EM_JS(void, lumaris_restoring, (), { Lumaris.restoreStarts(); });
EM_JS(void, lumaris_played_back, (), { Lumaris.playedBack(); });

namespace {

// The browser gets its turn at least this often, even when the program's
// waits are all due already (a pause chain catching up, a slow pass), so
// that painting and input never stall.
constexpr int64_t kYieldEveryUs = 4000;
// A hidden tab's empty polls wait this long (input, or the tab shown
// again, ends them at once): a screen that animates by its polls stands
// still where nobody sees it, and costs next to nothing.
constexpr int64_t kHiddenPollUs = 1000000;

Pacer g_pacer;
int64_t g_changes_at_poll = -1;  // VideoChanges() at the previous poll
bool g_input = false;            // input was queued since the last pump
bool g_key = false;              // a key was among it
int64_t g_last_yield = 0;
int64_t g_pause_deadline = -1;   // where the last pause ended on the program's clock
Announcer g_announcer;           // the lines the live region holds

// The program's own time, counted as the replay runner's virtual clock
// counts it (a pause of n ms adds n, an empty poll 1), as the window counts
// it for --record: the session kept for a reload runs on it. Input that
// comes during a wait reaches the program when the wait ends.
int64_t g_program_ms = 0;
int64_t g_input_ms = 0;
// The session so far, as a replay script, kept by the page for a reload.
void Keep(const std::string& text) { lumaris_keep(text.c_str()); }
Recorder g_recorder{Keep};
// A kept session played back unseen after a reload, before the student's
// own input is taken.
ScriptPlayer g_player;
bool g_playing = false;
uint32_t g_seed = 0;

// The program waits for input: a screen drawn since the last wait, or a
// readout changed, goes to the page's live region (never a character at a
// time). At other waits only the program's notes go, as soon as given.
void AnnounceScreen(bool for_input) {
  Announcement a;
  if (!(for_input ? AnnounceScreenText(&g_announcer, &a) : AnnounceNoted(&g_announcer, &a))) return;
  std::string text;
  for (const std::string& line : g_announcer.lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  lumaris_screen_text(a.title.c_str(), text.c_str(), a.whole_screen ? 1 : 0);
}

// Hands the browser its turn for up to `us` microseconds; input ends it early.
void Sleep(int64_t us) {
  g_last_yield = WebNowUs();
  lumaris_sleep(static_cast<double>(std::max<int64_t>(us, 0)) / 1000.0);
}

// Takes the input queued by the handlers; true when there was any.
bool Pump(int64_t now) {
  bool queued = g_input;
  const bool key = g_key;
  g_input = g_key = false;
  queued = InputTick(now) || queued;
  for (int n = InputTakePointerEvents(); n > 0; --n) g_pacer.ChargePointerEvent();
  // Input brings the quick pace back; a key lets the polls that read it
  // through at once.
  if (key) {
    g_pacer.KeyCame();
  } else if (queued) {
    g_pacer.InputCame();
  }
  VideoNote();
  return queued;
}

// The browser gets its turn now if it has not had one for kYieldEveryUs.
void YieldIfDue() {
  if (WebNowUs() - g_last_yield < kYieldEveryUs) return;
  Sleep(0);
  Pump(WebNowUs());
}

// The kept session has been played back: the screen it left is shown, and
// the student's input is taken and kept after it.
void PlaybackDone() {
  g_playing = false;
  g_recorder.Resume(g_player.End());
  VideoSetUnseen(false);
  InputStart();
  lumaris_played_back();
}

// A wait while the kept session plays back: the program's clock moves on
// at once, the lines due by then carried out, as in the replay runner; the
// browser gets its turn now and then.
void PlayWait(int64_t span) {
  g_player.RunTo(g_program_ms + span);
  g_program_ms += span;
  if (WebNowUs() - g_last_yield >= kYieldEveryUs) Sleep(0);
  if (g_player.Done()) PlaybackDone();
}

void WaitLive(WaitKind kind, int ms) {
  int64_t now = WebNowUs();
  bool queued = Pump(now);
  int64_t until;
  bool hidden = false;  // a hidden tab's poll
  if (kind == WaitKind::kPause) {
    AnnounceScreen(false);
    until = g_pacer.PauseUntil(now, ms);
    g_pause_deadline = until;
  } else if (queued) {
    // Input is there already: the poll finds it without waiting.
    g_pacer.PollWoke(now);
    YieldIfDue();
    return;
  } else {
    AnnounceScreen(true);
    const int64_t changes = VideoChanges();
    until = g_pacer.PollUntil(now, changes != g_changes_at_poll);
    g_changes_at_poll = changes;
    hidden = lumaris_hidden() != 0;
    if (hidden) until = std::max(until, now + kHiddenPollUs);
  }
  for (;;) {
    now = WebNowUs();
    if (queued && kind == WaitKind::kIdlePoll) {
      g_pacer.PollWoke(now);
      YieldIfDue();
      return;
    }
    if (now >= until || (hidden && !lumaris_hidden())) {
      YieldIfDue();
      return;
    }
    Sleep(std::min(until, InputNextDue()) - now);
    queued = Pump(WebNowUs()) || queued;
  }
}

void Wait(WaitKind kind, int ms) {
  // There is no terminal to answer a key prompt on the page.
  if (kind == WaitKind::kTextKey) return;
  const int64_t span = kind == WaitKind::kPause ? std::max(ms, 0) : 1;
  if (g_playing) {
    PlayWait(span);
    return;
  }
  g_input_ms = g_program_ms + span;
  WaitLive(kind, ms);
  g_program_ms += span;
}

// A tone change happens, on the program's clock, where its pause chain
// stands: right after a pause that ended late, the tone still starts at
// that pause's deadline, as the next pause will run from there. So each
// tone keeps the length its pauses give it.
void Tone(int hz) {
  // Played back unseen, unheard too.
  if (g_playing) return;
  int64_t at = WebNowUs();
  if (g_pause_deadline >= 0 && at >= g_pause_deadline && at - g_pause_deadline <= Pacer::kPauseSlack) {
    at = g_pause_deadline;
  }
  lumaris_tone(hz, static_cast<double>(at) / 1000.0);
}

void TextLine(const char* text) {
  std::string utf8;
  for (const char* p = text; p && *p; ++p) AppendUtf8(utf8, Cp437ToUnicode(static_cast<uint8_t>(*p)));
  lumaris_text_line(utf8.c_str());
}

bool NoTerminal() { return false; }

uint32_t Seed() { return g_seed; }

// A session kept from before a reload is played back, from its own seed;
// one that does not parse, or holds other lines than a recording's, is
// dropped, and the session starts afresh.
void StartSession(bool demo_edition, const std::string& topic) {
  g_seed = static_cast<uint32_t>(lumaris_seed());
  const int length = lumaris_kept_length();
  if (length > 0) {
    std::string text(static_cast<size_t>(length) + 1, '\0');
    lumaris_kept_copy(text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    std::string error;
    if (g_player.Load(text, &error) && g_player.script().has_seed) {
      g_seed = g_player.script().seed;
      g_playing = true;
      VideoSetUnseen(true);
      lumaris_restoring();
      return;
    }
    lumaris_kept_unplayable(error.empty() ? "no seed" : error.c_str(), 0);
  }
  lumaris_keep_afresh();
  g_recorder.Header("Lumaris " LUMARIS_VERSION ": a session kept by the page", g_seed, demo_edition, topic);
}

FrontEnd Make() {
  FrontEnd fe;
  // A browser always offers the 640 x 480 canvas.
  fe.probe_display = [] { return DisplayProbe{}; };
  fe.enter_graphics = VideoEnterGraphics;
  fe.leave_graphics = VideoLeaveGraphics;
  fe.wait = Wait;
  // Played back, the ray steps as on the runner's clock.
  fe.animation_steps = [] { return g_playing ? 1 : g_pacer.StepsDue(WebNowUs()); };
  fe.tone = Tone;
  fe.text_line = TextLine;
  fe.text_key_available = NoTerminal;
  fe.clock_seed = Seed;
  // A page sees a mouse, a touch screen or a pen as the same pointer.
  fe.pointer_present = true;
  fe.demo_edition = lumaris_demo_edition() != 0;
  static char start_topic[256] = {};
  lumaris_start_topic(start_topic, sizeof start_topic);
  fe.start_topic = start_topic;
  StartSession(fe.demo_edition, start_topic);
  fe.show_cursor = VideoShowCursor;
  // A page cannot move the system pointer: the driver's own position is
  // all that a warp changes.
  fe.warp_pointer = nullptr;
  return fe;
}

}  // namespace

const FrontEnd& WebFrontEnd() {
  static const FrontEnd fe = Make();
  return fe;
}

int64_t WebNowUs() { return static_cast<int64_t>(std::llround(emscripten_get_now() * 1000.0)); }

void WebInputArrived(bool key) {
  g_input = true;
  g_key = g_key || key;
  lumaris_wake();
}

void WebCopyScreenText() { lumaris_copy_text(ScreenTextUtf8().c_str()); }

bool WebPlayingBack() { return g_playing; }

void WebRecordKeys(const uint8_t* bytes, int count) {
  if (!g_playing) g_recorder.Keys(g_input_ms, bytes, count);
}

void WebRecordPointer(const PointerEvent& event) {
  if (g_playing || event.kind == kPointerNone) return;
  int x, y;
  PointerPosition(&x, &y);
  g_recorder.Pointer(g_input_ms, event, x, y);
}

void WebProgramEnded(int code) {
  // A kept session that ends the program did not play back as it was
  // made: it is dropped, and the page starts afresh.
  if (g_playing) {
    lumaris_kept_unplayable("the program ended while it was played back", 1);
    return;
  }
  // Keys and clicks belong to the browser again.
  emscripten_html5_remove_all_event_listeners();
  lumaris_ended(code);
}
