// Buttons of the lesson kit.
#include "toolkit/buttons.h"

#include <algorithm>
#include <string>

#include "platform/graphics.h"
#include "toolkit/globals.h"
#include "toolkit/menus.h"
#include "toolkit/text.h"

namespace {

// Draws framed, labelled buttons and lays them out in columns or rows. Both layouts work out a
// box, store it in Buttons from index 1 and pass that same box to DrawButton, so the area that
// answers a click and the frame on the screen agree. DrawButton gives back the text style and
// drawing position, but leaves its own colour, fill and line style set.
int16_t I16(int v) { return static_cast<int16_t>(v); }

}  // namespace

void DrawButton(const HitBox& box, const char* label) {
  if (MouseOn) MouseHide();
  textsettingstype old;
  gettextsettings(&old);
  const int px = getx(), py = gety();
  setfillstyle(SOLID_FILL, ButtonFillColor);
  bar(box.Left + 2, box.Top + 2, box.Right - 2, box.Bottom - 2);
  setcolor(FrameColor);
  setlinestyle(SOLID_LINE, 0, 2);
  ButtonFrame(box.Left, box.Top, box.Right, box.Bottom);
  // The label's ink, centred inside the frame both ways: at body size it
  // takes rows 2 to 18 of its cell (brackets and descenders), a raised
  // character reaching row -2 and a lowered one row 21.
  settextstyle(SMALL_FONT, HORIZ_DIR, BodySize);
  const int width = MarkupWidth(label);
  // A std::string cannot be built from a null pointer, so a missing label counts as empty.
  const std::string text = label == nullptr ? "" : label;
  const int ink_top = text.find('~') != std::string::npos ? -2 : 2;
  const int ink_bottom = text.find('|') != std::string::npos ? 21 : 18;
  const int inner = box.Bottom - box.Top - 3;  // rows inside the two-pixel frame
  // For a plain label in rows 445 to 473, inner is 25 and the ink 17 rows, so y = 447 + 4 - 2 =
  // 449 and four rows stay free above and below the ink. The max keeps the ink from starting above
  // the frame's inside in a low box.
  const int y = box.Top + 2 + std::max(0, inner - (ink_bottom - ink_top + 1)) / 2 - ink_top;
  moveto(box.Left + (box.Right - box.Left + 1 - width) / 2, y);
  setcolor(ButtonTextColor);
  OutMarkup(label);
  settextstyle(old.font, old.direction, old.charsize);
  moveto(px, py);
  if (MouseOn) MouseShow();
}

void ButtonColumn(const char* const labels[], int n, int left, int top, int width, int height,
                  int gap) {
  n = std::clamp(n, 0, 8);
  for (int k = 1; k <= n; ++k) {
    const int y = top + (k - 1) * (height + gap);
    // Both edges belong to the box, so a button takes height + 1 rows: with height 26 and gap 8
    // the next one starts 34 rows down, after 7 free rows.
    Buttons[k] = {I16(y), I16(left), I16(y + height), I16(left + width)};
    DrawButton(Buttons[k], labels[k - 1]);
  }
}

void ButtonBar(const char* const labels[], int n) {
  // At least 1, because the width is divided by n; labels[0] must therefore exist.
  n = std::clamp(n, 1, 8);
  const int gap = 8;
  const int width = (ScreenW - (n + 1) * gap) / n;
  // The pixels lost in the division are shared between the two ends. If ScreenW is 640, three
  // buttons are 202 wide, 2 pixels are spare and the first starts at 1 + 8 = 9.
  const int spare = ScreenW - (n * width + (n + 1) * gap);
  setfillstyle(SOLID_FILL, BackColor);
  bar(0, kButtonBarTop - 6, MaxX, MaxY);
  for (int k = 1; k <= n; ++k) {
    const int x = spare / 2 + gap + (k - 1) * (width + gap);
    Buttons[k] = {I16(kButtonBarTop), I16(x), I16(kButtonBarBottom), I16(x + width - 1)};
    DrawButton(Buttons[k], labels[k - 1]);
  }
}
