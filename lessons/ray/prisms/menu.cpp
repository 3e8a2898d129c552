// PRISMS: reflecting prisms, the angle of deviation, the spectrograph, with
// a picture of a prism above the items.
#include <cmath>

#include "menus/tree.h"
#include "platform/graphics.h"
#include "shell/main_menu.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"

namespace {

const MenuItem kItems[] = {
    {"1. REFLECTING PRISMS", "reflecting_prisms", "Reflecting  Prisms"},
    {"2. ANGLE OF DEVIATION", "deviation", "ANGLE OF DEVIATION"},
    {"3. SPECTROGRAPH", "spectrograph", "Prism  Spectrograph"},
};

// A prism with a ray running level through it, above the first item,
// placed through the shared centre, which it leaves at the prism's base.
void PrismPicture() {
  setlinestyle(SOLID_LINE, 0, 2);
  const int a = static_cast<int>(std::lround(ScreenW * 0.1));
  const int h = static_cast<int>(std::lround(a * 1.3));
  CentreX = static_cast<int16_t>(ScreenW / 2);
  CentreY = static_cast<int16_t>(Buttons[1].Top - (Buttons[1].Top - h - 40) / 2);
  const int cx = CentreX;
  const int cy = CentreY;

  setcolor(9);
  moveto(cx - a / 2, cy);
  linerel(a, 0);
  lineto(cx, cy - h);
  lineto(cx - a / 2, cy);
  setfillstyle(SOLID_FILL, 3);
  floodfill(cx, cy - 10, 9);

  setcolor(4);
  moveto(cx / 3, cy);
  lineto(cx - a / 4, cy - h / 2);
  lineto(cx + a / 4, cy - h / 2);
  lineto(ScreenW - cx / 3, cy);
  setcolor(15);
}

[[maybe_unused]] const bool kRegistered =
    RegisterMenu("ray/prisms", "PRISMS", MenuTitleKind::kSmall, kItems, {.picture = PrismPicture});

}  // namespace
