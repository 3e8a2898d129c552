// The moving experiments of the LASERS topics: the kit's experiment screen
// with a tick between polls.
#include "lessons/wave/lasers/animated_experiment.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/graphics.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/text.h"

namespace {

constexpr int kMaxChoices = 16;
constexpr int kMaxCommands = 2 * kMaxControls + 1 + kMaxChoices;

// What the idle hook works on: NextCommand calls it without arguments.
const Animation* g_animation = nullptr;
const ExperimentState* g_state = nullptr;
long g_ticks = 0;

// After a poll that found nothing: one tick while the scene moves; else
// nothing, so that the poll waits in the front end's idle wait.
void Idle() {
  if (g_animation == nullptr || g_state == nullptr) return;
  if (!g_animation->running(g_state->values)) return;
  PauseMs(kTickMs);
  g_animation->tick(g_state->values);
  ++g_ticks;
}

}  // namespace

void RunAnimatedExperiment(const Experiment& e, const Animation& a) {
  ExperimentState s = StartState(e);
  const int n = std::clamp(e.control_count, 0, kMaxControls);
  if (MouseOn) MouseLimitY(0, MaxY);
  if (a.start) a.start(s.values);
  DrawExperiment(e, s);

  // The commands as the kit numbers them: 2c up and 2c + 1 down for
  // control c, then Quit, then one a choice key.
  const char* keys[kMaxCommands];
  for (int c = 0; c < n; ++c) {
    keys[2 * c] = e.controls[c].up_keys;
    keys[2 * c + 1] = e.controls[c].down_keys;
  }
  static const char kQuitKeys[] = {'Q', static_cast<char>(CmdEscape), '\0'};
  keys[2 * n] = kQuitKeys;
  char choice_keys[kMaxChoices][2] = {};
  int choice_control[kMaxChoices], choice_index[kMaxChoices];
  int choices = 0;
  for (int c = 0; c < n; ++c) {
    for (const char* k = e.controls[c].choice_keys; k && *k && choices < kMaxChoices; ++k) {
      choice_keys[choices][0] = *k;
      keys[2 * n + 1 + choices] = choice_keys[choices];
      choice_control[choices] = c;
      choice_index[choices] = static_cast<int>(k - e.controls[c].choice_keys);
      ++choices;
    }
  }
  // The buttons as DrawExperiment laid them out: each control's up and
  // down buttons, then Quit.
  int box_command[8];
  int boxes = 0;
  for (int c = 0; c < n; ++c) {
    if (e.controls[c].up_label && boxes < 8) box_command[boxes++] = 2 * c;
    if (e.controls[c].down_label && boxes < 8) box_command[boxes++] = 2 * c + 1;
  }
  if (e.quit_label && boxes < 8) box_command[boxes++] = 2 * n;

  CommandSet set;
  set.keys = keys;
  set.count = 2 * n + 1 + choices;
  set.boxes = boxes;
  set.box_command = box_command;
  set.idle = Idle;

  g_animation = &a;
  g_state = &s;
  g_ticks = 0;
  KeypadDigits = false;
  FlushInput();
  for (;;) {
    const int command = NextCommand(set);
    if (command == 2 * n) break;
    const ExperimentState before = s;
    bool changed = false;
    if (command > 2 * n) {
      const int j = command - 2 * n - 1;
      changed = ChooseControl(e, s, choice_control[j], choice_index[j]);
    } else if (command >= 0) {
      bool stopped = false;
      changed = StepControl(e, s, command, &stopped);
      if (stopped) {
        const Control& control = e.controls[command / 2];
        if (control.limit_tone) control.limit_tone();
        FlushInput();
      }
    }
    if (!changed) continue;
    if (a.changed) a.changed(before.values, s.values);
    RedrawExperiment(e, s);
  }
  g_animation = nullptr;
  g_state = nullptr;

  KeypadDigits = true;
  setwritemode(COPY_PUT);
  setlinestyle(SOLID_LINE, 0, 1);
  settextstyle(BodyFont, HORIZ_DIR, BodySize);
  if (MouseOn) MouseLimitY(0, MaxY);
  CmdKey = ' ';
}

long AnimationTicks() { return g_ticks; }
