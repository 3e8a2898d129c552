// POLARIZED LIGHT: what it is, ways to make it, the Polaroid story, liquid
// crystal displays.
#include "menus/tree.h"

namespace {

// "Dispalys" is how the item has always been spelt.
const MenuItem kItems[] = {
    {"1. Introduction", "introduction", "Polarized  Light"},
    {"2. Making  Polarized  Light", "making", "Reflection  and  Polarization"},
    {"3. The  Polaroid  Story", "polaroid", "Polaroid"},
    {"4. Liquid Crystal Dispalys", "lcd", "Liquid  Crystal  Displays"},
};

[[maybe_unused]] const bool kRegistered = RegisterMenu(
    "wave/polarization", "POLARIZED LIGHT", MenuTitleKind::kLarge, kItems,
    {.before_title = HidePointerHook,
     .pointer = PointerToMiddleHook,
     .after_choice = FullPointerRangeHook});

}  // namespace
