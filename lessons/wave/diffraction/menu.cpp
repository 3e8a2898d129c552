// DIFFRACTION: what it is, a single slit, the experiment, gratings and the
// resolving power of a round opening.
#include "menus/tree.h"

namespace {

const MenuItem kItems[] = {
    {"1. Introduction: What is it?", "introduction", "Diffraction"},
    {"2. Single Slit Theory", "single_slit", "Diffraction  Theory"},
    {"3. Diffraction Experiment", "experiment", "Diffraction  Experiment"},
    {"4. Diffraction Grating", "grating", "Diffraction  Grating"},
    {"5. Resolving Power", "resolving_power", "Diffraction at a circular aperture"},
};

[[maybe_unused]] const bool kRegistered = RegisterMenu(
    "wave/diffraction", "DIFFRACTION", MenuTitleKind::kLarge, kItems,
    {.before_title = HidePointerHook,
     .pointer = PointerToMiddleHook,
     .after_choice = FullPointerRangeHook});

}  // namespace
