// The lesson kit's experiments: a screen of controls, readouts and a scene
// that is redrawn whole from the controls' values at every change.
//
// An experiment is data: its controls (each a value with a range, a step
// rule both ways, its keys, its buttons and, where the value is a place on
// the screen, a zone to drag it in), its readouts ("name = value unit",
// each in a box of its own) and a function that draws the scene from the
// values. RunExperiment runs it: keys, clicks, holds and drags change the
// values in the controls' steps; a step past an end stops there with the
// control's tone; after each change the scene's box is cleared and drawn
// anew, so no road through the values leaves a trace on the screen.
#pragma once

#include <string>
#include <vector>

#include "toolkit/input.h"
#include "toolkit/pages.h"

// One step of a value: v * factor + offset, rounded to a whole number when
// `whole`, or to the nearest multiple of `grid` when that is set (0.01 for
// hundredths), so that decimal steps land on the same values by any road.
struct StepRule {
  double factor = 1;
  double offset = 0;
  bool whole = false;
  double grid = 0;
};

double ApplyStep(const StepRule& rule, double value);

// A quantity the student sets.
struct Control {
  const char* name;        // what it is, for readers and tests ("object distance")
  const char* up_keys;     // the keys that step it up ("+=" ; cursor keys by scan letter: "H" Up, "M" Right)
  const char* down_keys;   // and down ("" for none: a control that only goes round)
  const char* up_label;    // its buttons' labels (markup); null: no button that way
  const char* down_label;
  double min, max, start;
  StepRule up, down;
  void (*limit_tone)() = Beep;  // sounds when a step stops at an end
  // A step past an end goes round to the other end, without a tone: for a
  // choice among a few things (a lamp, a glass) stepped through in turn.
  bool wrap = false;
  // Keys that choose a value straight away: the i-th sets min + i.
  const char* choice_keys = nullptr;
  // Dragging: a press in `drag_zone` and moves while held set the value
  // to the step nearest the pointer, `place` giving where a value stands
  // (its x, or its y when `vertical`). Null `place`: no dragging.
  int (*place)(double value) = nullptr;
  HitBox drag_zone{};
  bool vertical = false;
};

// A line of the readout panel: "name = value unit" (markup), or a sentence.
struct Readout {
  const char* name;
  const char* unit;  // "" for none; a degree sign ("\xF8") or "%" stands right after the number
  int decimals;
  double (*value)(const double* values) = nullptr;
  std::string (*sentence)(const double* values) = nullptr;  // in place of the above
};

// Where the buttons stand: a row along the bottom, or a column.
enum class ButtonPlace { kBar, kColumn };

struct Experiment {
  const char* id;     // the topic's id and a name: "template/apparent_depth/depth"
  const char* title;  // the page heading
  const PageLine* text = nullptr;  // lines under the heading
  int text_count = 0;
  const Control* controls = nullptr;  // at most 3 with two buttons each, or more with one
  int control_count = 0;
  const Readout* readouts = nullptr;
  int readout_count = 0;
  // Draws the scene from the values inside `scene`, which is white when it is called.
  void (*draw)(const double* values) = nullptr;
  // The scene in one line for the screen's text (code page 437).
  std::string (*describe)(const double* values) = nullptr;
  HitBox scene{};
  // Runs after every change of a value (a step, a choice, each step of a
  // drag), with the values before it: may set the values again where one
  // depends on another (an object that must never stand on F). Null: none.
  void (*adjust)(double* values, const double* before) = nullptr;
  // The readout panel: the first line's top-left, each box's width, the step
  // between lines (at least 24, as a lowered character reaches 21 rows down).
  int readout_x = 8, readout_y = 60, readout_width = 300, readout_step = 24;
  ButtonPlace buttons = ButtonPlace::kBar;
  int column_left = 0, column_top = 0, column_width = 0;  // for kColumn
  const char* quit_label = "Q  Quit";
};

// How many values an experiment holds at most.
inline constexpr int kMaxControls = 8;

// The values after an experiment's commands: command 2c steps control c
// up, 2c + 1 down. Shared by the screen and its tests.
struct ExperimentState {
  double values[kMaxControls] = {};
};
ExperimentState StartState(const Experiment& e);
// One step; returns false when the value was at its end already. `stopped`
// is set when the step stopped at an end (and its tone sounds on the screen).
bool StepControl(const Experiment& e, ExperimentState& s, int command, bool* stopped);
// The i-th choice key of control c: the value min + i. Returns whether it changed.
bool ChooseControl(const Experiment& e, ExperimentState& s, int c, int i);

// The readout line (markup) as drawn.
std::string ReadoutLine(const Readout& r, const double* values);

// Draws the experiment's screen whole (heading, text, buttons, scene,
// readouts) for the values; fills Buttons with the buttons.
void DrawExperiment(const Experiment& e, const ExperimentState& s);
// Draws the scene and the readouts again for the values.
void RedrawExperiment(const Experiment& e, const ExperimentState& s);

// Runs the experiment from the start values until Quit (its key "Q",
// Escape, or its button). Leaves the keypad digits on, the pointer's
// whole range, copy mode and the body text style; CmdKey " ".
void RunExperiment(const Experiment& e);

// A scene that also moves by itself. While it moves, each poll for input
// that finds nothing waits one tick (kTickMs, in PauseMs) and moves the scene
// on by one step, drawing only what changed; a key or a click is thus
// answered at the poll after it arrives. While it stands still (paused, or
// nothing to move) the screen only polls, in the front end's idle wait, and
// costs next to nothing. A change of a value redraws the scene whole from
// the values and the moving state, so that the screen is always what a fresh
// drawing of that state shows.
struct Animation {
  // Sets the moving state afresh for the start values, before the screen is drawn.
  void (*start)(const double* values) = nullptr;
  // Whether the scene moves with these values.
  bool (*running)(const double* values) = nullptr;
  // One step: moves the state on and draws what changed (the rest of the
  // screen stays as it is).
  void (*tick)(const double* values) = nullptr;
  // After a change of the values by the student and before the scene is
  // redrawn: may set the moving state anew or sound a tone. Null: none.
  void (*changed)(const double* before, const double* after) = nullptr;
};
// How long a tick waits, in ms.
inline constexpr int kTickMs = 20;

// Runs the experiment as above with the animation's ticks between polls.
void RunExperiment(const Experiment& e, const Animation& a);
// The number of ticks the last animated run made, for tests.
long AnimationTicks();

// A page of a topic's pages (PageEnd::kOwn) that runs the experiment; leaving
// it moves on to the next page: {ExperimentPage<kExperiment>, PageEnd::kOwn}.
template <const Experiment& E>
void ExperimentPage() {
  RunExperiment(E);
  CmdKey = CmdAhead;
}

// The values the last experiment run showed last: what a road reached.
const ExperimentState& LastExperimentState();

// Registers an experiment for the tests that hold for every one; returns true.
bool RegisterExperiment(const Experiment& e);
// Every registered experiment.
const std::vector<const Experiment*>& Experiments();
