// The laser-at-work screen as its tests reach it: the experiment, its
// animation and the tube's moving state.
#pragma once

#include "lessons/wave/lasers/animated_experiment.h"
#include "lessons/wave/lasers/operation_animation.h"
#include "toolkit/experiment.h"

namespace laser_operation {

const Experiment& OperationExperiment();
const Animation& OperationAnimation();
// The atoms and photons as the screen shows them now.
TubeState& Tube();

}  // namespace laser_operation
