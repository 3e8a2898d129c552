// WAVE OPTICS: interference, diffraction, polarization, lasers. The pointer
// glides down to the first item before input counts.
#include "menus/tree.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"

namespace {

const MenuItem kItems[] = {
    {"1. INTERFERENCE", "interference", nullptr},
    {"2. DIFFRACTION", "diffraction", nullptr},
    {"3. POLARIZATION", "polarization", nullptr},
    {"4. LASERS", "lasers", nullptr},
};

// The pointer glides down, one cell at a time, to the first item's top.
void GlideToFirstItem() {
  if (!MouseOn) return;
  MouseRead(MouseBtn, MouseCol, MouseRow);
  while (MouseRow * CellH < Buttons[1].Top) {
    const int16_t before = MouseRow;
    MouseHide();
    MouseMoveTo(MouseCol, MouseRow + 1);
    MouseRead(MouseBtn, MouseCol, MouseRow);
    MouseShow();
    // A vertical range that ends above the first item holds it back: stop there.
    if (MouseRow <= before) break;
  }
  MouseLimitY(Buttons[1].Top, MaxY);
}

[[maybe_unused]] const bool kRegistered =
    RegisterMenu("wave", "WAVE OPTICS", MenuTitleKind::kLarge, kItems,
                 {.pointer = GlideToFirstItem, .after_choice = FullPointerRangeHook});

}  // namespace
