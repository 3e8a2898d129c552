// VISION: eyes and colours.
#include "menus/tree.h"
#include "shell/main_menu.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"

namespace {

const MenuItem kItems[] = {
    {"1. EYES", "eyes", nullptr},
    {"2. COLORS", "colors", nullptr},
};

// Below the first item's top at least, and never above the lowest point of
// the main menu's lens (or of the EYES picture's centre, once drawn).
void PointerBelowLens() {
  if (!MouseOn) return;
  MouseRead(MouseBtn, MouseCol, MouseRow);
  if (MouseRow * 8 < Buttons[1].Top) MouseMoveTo(MouseCol, Buttons[1].Top / 8);
  MouseLimitY(CentreY + LensRY, MaxY);
}

[[maybe_unused]] const bool kRegistered =
    RegisterMenu("vision", "VISION", MenuTitleKind::kLarge, kItems,
                 {.pointer = PointerBelowLens, .after_choice = FullPointerRangeHook});

}  // namespace
