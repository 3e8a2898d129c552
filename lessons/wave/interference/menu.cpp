// INTERFERENCE: superposition, two slits, thin films, other examples.
#include "menus/tree.h"

namespace {

const MenuItem kItems[] = {
    {"1. Wave Interference Theory", "superposition", "Constructive  Interference"},
    {"2. Two-Slit Interference", "two_slit", "Two  Slit  Interference"},
    {"3. Thin FIlms", "thin_films", "Thin  Film  Interference"},
    {"4. Other Applications", "examples", "Examples of Interference"},
};

// Nothing here reads the bool; initializing it is what makes the registration call run, during
// static initialization.
[[maybe_unused]] const bool kRegistered =
    RegisterMenu("wave/interference", "INTERFERENCE", MenuTitleKind::kLarge, kItems,
                 {.before_title = HidePointerHook, .pointer = ShowPointerHook});

}  // namespace
