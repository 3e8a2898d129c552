// Experiments of the lesson kit: controls stepped by keys, buttons, holds
// and drags; the scene and the readouts redrawn whole from the values.
#include "toolkit/experiment.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/console.h"
#include "platform/graphics.h"
#include "toolkit/buttons.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/text.h"

namespace {

// Most commands: two a control, Quit, and the choice keys.
constexpr int kMaxChoices = 16;
constexpr int kMaxCommands = 2 * kMaxControls + 1 + kMaxChoices;

// A value clamped to its control's range; `stopped` when it had to be.
double Clamp(const Control& c, double v, bool* stopped) {
  if (v > c.max) {
    *stopped = true;
    return c.max;
  }
  if (v < c.min) {
    *stopped = true;
    return c.min;
  }
  return v;
}

int ControlCount(const Experiment& e) { return std::clamp(e.control_count, 0, kMaxControls); }

// The buttons in order: each control's up and down buttons, then Quit;
// their labels and the command each gives.
struct ButtonList {
  const char* labels[8];
  int commands[8];
  int count = 0;
};

ButtonList ButtonsOf(const Experiment& e) {
  ButtonList b;
  const int n = ControlCount(e);
  auto add = [&](const char* label, int command) {
    if (label == nullptr || b.count >= 8) return;
    b.labels[b.count] = label;
    b.commands[b.count] = command;
    ++b.count;
  };
  for (int c = 0; c < n; ++c) {
    add(e.controls[c].up_label, 2 * c);
    add(e.controls[c].down_label, 2 * c + 1);
  }
  add(e.quit_label, 2 * n);
  return b;
}

// The box a readout clears: from 3 rows above its line, for raised
// characters, to the row before the next line, past lowered ones.
HitBox ReadoutBox(const Experiment& e, int i) {
  const int y = e.readout_y + i * e.readout_step;
  return {static_cast<int16_t>(y - 3), static_cast<int16_t>(e.readout_x),
          static_cast<int16_t>(y - 4 + e.readout_step),
          static_cast<int16_t>(e.readout_x + e.readout_width)};
}

// The experiment's own rule after a change, then whether anything changed.
bool Adjusted(const Experiment& e, ExperimentState& s, const ExperimentState& before) {
  if (e.adjust) e.adjust(s.values, before.values);
  for (int c = 0; c < kMaxControls; ++c) {
    if (s.values[c] != before.values[c]) return true;
  }
  return false;
}

// Steps control c toward the screen coordinate `to`, in its own steps, while
// that brings its place nearer; returns whether anything moved.
bool DragTo(const Experiment& e, ExperimentState& s, int c, int to) {
  const Control& control = e.controls[c];
  const ExperimentState start = s;
  for (int guard = 0; guard < 1000; ++guard) {
    const int now = std::abs(control.place(s.values[c]) - to);
    bool stopped = false;
    ExperimentState up = s, down = s;
    const bool up_moves = StepControl(e, up, 2 * c, &stopped);
    const bool down_moves = StepControl(e, down, 2 * c + 1, &stopped);
    if (up_moves && std::abs(control.place(up.values[c]) - to) < now) {
      s = up;
    } else if (down_moves && std::abs(control.place(down.values[c]) - to) < now) {
      s = down;
    } else {
      break;
    }
  }
  for (int k = 0; k < kMaxControls; ++k) {
    if (s.values[k] != start.values[k]) return true;
  }
  return false;
}

ExperimentState g_last;

std::vector<const Experiment*>& Registry() {
  static std::vector<const Experiment*> experiments;
  return experiments;
}

}  // namespace

double ApplyStep(const StepRule& rule, double value) {
  const double v = value * rule.factor + rule.offset;
  if (rule.grid > 0) return std::round(v / rule.grid) * rule.grid;
  return rule.whole ? std::round(v) : v;
}

ExperimentState StartState(const Experiment& e) {
  ExperimentState s;
  for (int c = 0; c < ControlCount(e); ++c) s.values[c] = e.controls[c].start;
  return s;
}

bool StepControl(const Experiment& e, ExperimentState& s, int command, bool* stopped) {
  *stopped = false;
  const int c = command / 2;
  if (command < 0 || c >= ControlCount(e)) return false;
  const Control& control = e.controls[c];
  const ExperimentState before = s;
  const double next = ApplyStep(command % 2 == 0 ? control.up : control.down, before.values[c]);
  if (control.wrap && (next > control.max || next < control.min)) {
    s.values[c] = next > control.max ? control.min : control.max;
  } else {
    s.values[c] = Clamp(control, next, stopped);
  }
  return Adjusted(e, s, before);
}

bool ChooseControl(const Experiment& e, ExperimentState& s, int c, int i) {
  if (c < 0 || c >= ControlCount(e)) return false;
  const Control& control = e.controls[c];
  const double value = control.min + i;
  if (value > control.max) return false;
  const ExperimentState before = s;
  s.values[c] = value;
  return Adjusted(e, s, before);
}

std::string ReadoutLine(const Readout& r, const double* values) {
  if (r.sentence) return r.sentence(values);
  std::string line = std::string(r.name) + " = " + FixedField(r.value ? r.value(values) : 0, 0, r.decimals);
  // A degree sign or a per cent stands right after its number; other units a blank apart.
  if (r.unit && *r.unit) {
    const bool close = r.unit[0] == '\xF8' || r.unit[0] == '%';
    line += (close ? "" : " ") + std::string(r.unit);
  }
  return line;
}

void DrawExperiment(const Experiment& e, const ExperimentState& s) {
  PageTitle(e.title);
  if (e.text) PageText(e.text, e.text_count);
  const ButtonList b = ButtonsOf(e);
  if (e.buttons == ButtonPlace::kColumn) {
    ButtonColumn(b.labels, b.count, e.column_left, e.column_top, e.column_width);
  } else {
    ButtonBar(b.labels, b.count);
  }
  RedrawExperiment(e, s);
}

void RedrawExperiment(const Experiment& e, const ExperimentState& s) {
  g_last = s;
  if (MouseOn) MouseHide();
  setwritemode(COPY_PUT);
  ClearBox(e.scene);
  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 1);
  settextstyle(BodyFont, HORIZ_DIR, BodySize);
  if (e.draw) e.draw(s.values);
  setwritemode(COPY_PUT);
  if (e.describe) {
    const std::string description = e.describe(s.values);
    DescribePicture(e.scene.Left, e.scene.Top, e.scene.Right, e.scene.Bottom, description.c_str());
  }
  settextstyle(BodyFont, HORIZ_DIR, BodySize);
  for (int i = 0; i < e.readout_count; ++i) {
    ClearBox(ReadoutBox(e, i));
    setcolor(TextColor);
    moveto(e.readout_x, e.readout_y + i * e.readout_step);
    OutMarkup(ReadoutLine(e.readouts[i], s.values).c_str());
  }
  // The readouts read as lines of their own, not as labels of the scene.
  if (e.readout_count > 0) {
    const HitBox first = ReadoutBox(e, 0), last = ReadoutBox(e, e.readout_count - 1);
    NoteTextPanel(first.Left, first.Top, last.Right, last.Bottom);
  }
  setlinestyle(SOLID_LINE, 0, 1);
  if (MouseOn) MouseShow();
}

namespace {

// What the idle hook of an animated run works on: NextCommand calls it
// without arguments.
const Animation* g_animation = nullptr;
const ExperimentState* g_state = nullptr;
long g_ticks = 0;

// After a poll that found nothing: one tick while the scene moves; else
// nothing, so that the poll waits in the front end's idle wait.
void AnimationIdle() {
  if (g_animation == nullptr || g_state == nullptr) return;
  if (!g_animation->running(g_state->values)) return;
  PauseMs(kTickMs);
  g_animation->tick(g_state->values);
  ++g_ticks;
}

void Run(const Experiment& e, const Animation* a) {
  ExperimentState s = StartState(e);
  const int n = ControlCount(e);
  // Drags may reach anywhere on the screen.
  if (MouseOn) MouseLimitY(0, MaxY);
  if (a && a->start) a->start(s.values);
  DrawExperiment(e, s);

  const char* keys[kMaxCommands];
  for (int c = 0; c < n; ++c) {
    keys[2 * c] = e.controls[c].up_keys;
    keys[2 * c + 1] = e.controls[c].down_keys;
  }
  static const char kQuitKeys[] = {'Q', static_cast<char>(CmdEscape), '\0'};
  keys[2 * n] = kQuitKeys;
  // Then one command a choice key: its control and the value it picks.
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
  const ButtonList b = ButtonsOf(e);
  HitBox zones[kMaxControls];
  int zone_control[kMaxControls];
  int zone_count = 0;
  for (int c = 0; c < n; ++c) {
    if (e.controls[c].place == nullptr) continue;
    zones[zone_count] = e.controls[c].drag_zone;
    zone_control[zone_count++] = c;
  }
  CommandSet set;
  set.keys = keys;
  set.count = 2 * n + 1 + choices;
  set.boxes = b.count;
  set.box_command = b.commands;
  set.drag_zones = zones;
  set.zones = zone_count;
  if (a) {
    set.idle = AnimationIdle;
    g_animation = a;
    g_state = &s;
    g_ticks = 0;
  }

  // Cursor keys arrive as their scan-code letters, to be controls.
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
    } else if (command <= kDragCommand) {
      const int c = zone_control[kDragCommand - command];
      const Control& control = e.controls[c];
      const int to = control.vertical ? MouseRow * CellH : MouseCol * CellW;
      changed = DragTo(e, s, c, to);
    } else if (command >= 0) {
      bool stopped = false;
      changed = StepControl(e, s, command, &stopped);
      if (stopped) {
        // At an end: its tone once, and a held button or key stops there.
        const Control& control = e.controls[command / 2];
        if (control.limit_tone) control.limit_tone();
        FlushInput();
      }
    }
    if (!changed) continue;
    if (a && a->changed) a->changed(before.values, s.values);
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

}  // namespace

void RunExperiment(const Experiment& e) { Run(e, nullptr); }

void RunExperiment(const Experiment& e, const Animation& a) { Run(e, &a); }

long AnimationTicks() { return g_ticks; }

bool RegisterExperiment(const Experiment& e) {
  Registry().push_back(&e);
  return true;
}

const std::vector<const Experiment*>& Experiments() { return Registry(); }

const ExperimentState& LastExperimentState() { return g_last; }
