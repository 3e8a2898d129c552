// RAY OPTICS: basic laws, prisms, mirrors, thin lenses, aberrations.
#include "menus/tree.h"

namespace {

const MenuItem kItems[] = {
    {"1. BASIC  LAWS", "basic", nullptr},
    {"2. PRISMS", "prisms", nullptr},
    {"3. MIRRORS", "mirrors", nullptr},
    {"4. THIN  LENSES", "lenses", nullptr},
    {"5. OPTICAL ABERRATIONS", "aberrations", nullptr},
};

[[maybe_unused]] const bool kRegistered = RegisterMenu(
    "ray", "RAY OPTICS", MenuTitleKind::kLarge, kItems, {.after_choice = FullPointerRangeHook});

}  // namespace
