// OPTICAL ABERRATIONS: what they are, then each of them in turn.
#include "menus/tree.h"

namespace {

// The second string of a row pairs with the last part of a topic's id, as "spherical" does with
// "ray/aberrations/spherical", so change both together.
const MenuItem kItems[] = {
    {"1. What are aberrations ?", "what", "Optical  Aberrations"},
    {"2. Chromatic Aberration", "chromatic", "Chromatic  Aberration"},
    {"3. Spherical Aberration", "spherical", "Spherical  Aberration  -  Mirrors"},
    {"4. Distortion", "distortion", "Distortion"},
    {"5. Coma", "coma", "Coma"},
    {"6. Astigmatism", "astigmatism", "Astigmatism"},
    {"7. Curvature of Field", "curvature", "Curvature  of  Field"},
};

// Initialising this constant is what makes the call, at program start-up; nothing here reads its
// value, hence maybe_unused.
[[maybe_unused]] const bool kRegistered =
    RegisterMenu("ray/aberrations", "OPTICAL ABERRATIONS", MenuTitleKind::kSmall, kItems);

}  // namespace
