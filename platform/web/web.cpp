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

// The program waits for input: a screen drawn since the last wait, or a
// readout changed, goes to the page's live region (never a character at a time).
void AnnounceScreen() {
  Announcement a;
  if (!AnnounceScreenText(&g_announcer, &a)) return;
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

void Wait(WaitKind kind, int ms) {
  // There is no terminal to answer a key prompt on the page.
  if (kind == WaitKind::kTextKey) return;
  int64_t now = WebNowUs();
  bool queued = Pump(now);
  int64_t until;
  bool hidden = false;  // a hidden tab's poll
  if (kind == WaitKind::kPause) {
    until = g_pacer.PauseUntil(now, ms);
    g_pause_deadline = until;
  } else if (queued) {
    // Input is there already: the poll finds it without waiting.
    g_pacer.PollWoke(now);
    YieldIfDue();
    return;
  } else {
    AnnounceScreen();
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

// A tone change happens, on the program's clock, where its pause chain
// stands: right after a pause that ended late, the tone still starts at
// that pause's deadline, as the next pause will run from there. So each
// tone keeps the length its pauses give it.
void Tone(int hz) {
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

uint32_t Seed() { return static_cast<uint32_t>(lumaris_seed()); }

FrontEnd Make() {
  FrontEnd fe;
  // A browser always offers the 640 x 480 canvas.
  fe.probe_display = [] { return DisplayProbe{}; };
  fe.enter_graphics = VideoEnterGraphics;
  fe.leave_graphics = VideoLeaveGraphics;
  fe.wait = Wait;
  fe.animation_steps = [] { return g_pacer.StepsDue(WebNowUs()); };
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

void WebProgramEnded(int code) {
  // Keys and clicks belong to the browser again.
  emscripten_html5_remove_all_event_listeners();
  lumaris_ended(code);
}
