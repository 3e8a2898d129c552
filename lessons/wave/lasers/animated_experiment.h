// An experiment of the lesson kit whose scene also moves by itself: the
// kit's controls, readouts, buttons and whole redraws, with a tick between
// polls for input.
//
// The screen polls for input with the kit's NextCommand. While the scene
// moves, each poll that finds nothing waits one tick (PauseMs) and moves
// the scene on by one step, drawing only what changed; a key or a click is
// thus answered at the poll after it arrives. While the scene stands still
// (paused, or nothing to move) the screen only polls, in the front end's
// idle wait, and costs next to nothing. A change of a value redraws the
// scene whole from the values and the moving state, as the kit does, so
// that the screen is always what a fresh drawing of that state shows.
#pragma once

#include "toolkit/experiment.h"

// How long a tick waits, in ms.
inline constexpr int kTickMs = 20;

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

// Runs the experiment until Quit, as RunExperiment does (keys, buttons,
// holds, choice keys, tones at the ends; the controls here have no drag
// zones), with the animation's ticks between polls. Leaves what
// RunExperiment leaves: the keypad digits on, the pointer's whole range,
// copy mode, the body text style and CmdKey " ".
void RunAnimatedExperiment(const Experiment& e, const Animation& a);

// The number of ticks the last run has made, for tests.
long AnimationTicks();
