// COLOR VISION: additive and subtractive primaries, colour names, rods and cones.
#include "menus/tree.h"

namespace {

const MenuItem kItems[] = {
    {"1. ADDITIVE PRIMARIES", "additive", "Additive  Primaries"},
    {"2. SUBTRACTIVE PRIMARIES", "subtractive", "Subtractive  Primaries"},
    {"3. COLOR RANGES and NAMES", "names", "Color Names"},
    {"4. RODS and CONES", "rods_cones", "Rods  and  Cones"},
};

[[maybe_unused]] const bool kRegistered = RegisterMenu(
    "vision/colors", "COLOR VISION", MenuTitleKind::kLarge, kItems,
    {.before_title = HidePointerHook,
     .pointer = PointerToMiddleHook,
     .after_choice = FullPointerRangeHook});

}  // namespace
