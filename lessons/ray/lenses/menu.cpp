// LENSES: kinds of lenses, ray diagrams, the two lens experiments, the
// lens maker's equation, the magnifying glass and the microscope.
#include "menus/tree.h"

namespace {

const MenuItem kItems[] = {
    {"1. Kinds of Lenses", "kinds", "Thin  Lenses"},
    {"2. Ray Diagrams", "ray_diagrams", "Lens Ray Diagrams"},
    {"3. Convex Lens Experiment", "convex_lens", "Convex  Lens  Experiment"},
    {"4. Concave Lens Experiment", "concave_lens", "Concave Lens Experiment"},
    {"5. Equations and Problems", "lens_maker", "Lens  Maker's  Equation"},
    {"6. Magnifying Glass", "magnifier", "Magnifying  Glass"},
    {"7. Microscope", "microscope", "Microscope"},
};

[[maybe_unused]] const bool kRegistered =
    RegisterMenu("ray/lenses", "LENSES", MenuTitleKind::kSmall, kItems);

}  // namespace
