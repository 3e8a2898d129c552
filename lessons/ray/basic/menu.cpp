// BASIC RAY OPTICS: speed of light, reflection, refraction, index of refraction.
#include "menus/tree.h"

namespace {

const MenuItem kItems[] = {
    {"1. Speed of Light", "speed_of_light", "Speed of Light"},
    {"2. Reflection", "reflection", "Reflection"},
    {"3. Refraction", "refraction", "Refraction"},
    {"4. Index of Refraction", "index_of_refraction", "Index of Refraction"},
};

[[maybe_unused]] const bool kRegistered =
    RegisterMenu("ray/basic", "BASIC RAY OPTICS", MenuTitleKind::kSmall, kItems);

}  // namespace
