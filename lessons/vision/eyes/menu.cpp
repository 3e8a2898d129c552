// EYES: the normal eye, nearsightedness, farsightedness, with a pair of eyes
// above the items.
#include "menus/tree.h"
#include "platform/graphics.h"
#include "shell/main_menu.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"

namespace {

const MenuItem kItems[] = {
    {"1. Normal Eyes", "normal", "Normal  Eyes"},
    {"2. Nearsightedness", "nearsighted", "Nearsightedness"},
    {"3. Farsightedness", "farsighted", "Farsightedness"},
};

// One eye at (CentreX, CentreY); leaves the centre moved by (+2, +2), the
// centre of its iris and pupil.
void DrawEye() {
  setcolor(3);
  setlinestyle(SOLID_LINE, 0, 1);
  circle(CentreX, CentreY, 50);
  setfillpattern(FillPatterns[4], 7);
  fillellipse(CentreX, CentreY, 48, 48);
  CentreX = static_cast<int16_t>(CentreX + 2);
  CentreY = static_cast<int16_t>(CentreY + 2);
  setfillpattern(FillPatterns[7], 6);
  fillellipse(CentreX, CentreY, 20, 20);
  setfillstyle(SOLID_FILL, 15);
  fillellipse(CentreX, CentreY, 10, 10);
}

// A pair of eyes between the title and the first item, placed through the
// shared centre, which it leaves at the second pupil.
void EyesPicture() {
  CentreX = static_cast<int16_t>(ScreenW / 2 - ScreenW / 10);
  CentreY = static_cast<int16_t>(Buttons[1].Top / 2 + 20);
  DrawEye();
  CentreX = static_cast<int16_t>(ScreenW - CentreX);
  DrawEye();
}

[[maybe_unused]] const bool kRegistered = RegisterMenu(
    "vision/eyes", "EYES", MenuTitleKind::kLarge, kItems,
    {.before_title = HidePointerHook, .picture = EyesPicture, .pointer = PointerToMiddleHook,
     .after_choice = FullPointerRangeHook});

}  // namespace
