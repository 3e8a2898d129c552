// The one-atom screen as its tests reach it: the experiment and the
// animation of a fired photon.
#pragma once

#include "lessons/wave/lasers/animated_experiment.h"
#include "toolkit/experiment.h"

namespace stimulated_emission {

const Experiment& OneAtomExperiment();
const Animation& OneAtomAnimation();

}  // namespace stimulated_emission
