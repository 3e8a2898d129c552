// MIRRORS: kinds of mirrors, ray diagrams, the two mirror experiments, the
// focal length equation, telescopes and other uses.
#include "menus/tree.h"

namespace {

const MenuItem kItems[] = {
    {"1. Introduction-Kinds of Mirrors", "kinds", "Kinds of Mirrors"},
    {"2. Ray  Diagrams", "ray_diagrams", "Mirror Ray Diagrams"},
    {"3. Concave Mirror Experiment", "concave_mirror", "Concave Mirror Experiment"},
    {"4. Convex Mirror Experiment", "convex_mirror", "Convex Mirror Experiment"},
    {"5. Focal Length Equation", "focal_length", "Focal  Length  Equation"},
    {"6. Reflecting Telescopes", "telescopes", "Reflecting  Telescopes"},
    {"7. Other Mirror Applications", "uses", "Uses  of  Mirrors"},
};

[[maybe_unused]] const bool kRegistered =
    RegisterMenu("ray/mirrors", "MIRRORS", MenuTitleKind::kSmall, kItems);

}  // namespace
