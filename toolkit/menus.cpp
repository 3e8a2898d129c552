// Menu screens, the button frame, the three-button row and the menu loop.
#include "toolkit/menus.h"

#include <algorithm>
#include <string>

#include "platform/graphics.h"
#include "toolkit/globals.h"
#include "toolkit/text.h"

// Draws numbered menus and a three-button row, and waits for a menu choice. Each fixed-size menu
// function sizes its column from the longest label and hands a MenuLayout to DrawMenu, which
// records the boxes in Buttons as it paints them. RunMenuLoop has clicks tested against that same
// array, so the menu must be drawn first and with the same item count. The button row also starts
// at Buttons[1], so drawing it replaces the first three menu boxes.
int16_t ItemHeight = 40;

namespace {

// How a menu lays out its column and where its labels start in each box.
struct MenuLayout {
  int left, right;
  int top;     // top of the first box
  int height;  // H
  int gap;     // G
  int label_dx;
  // Eight entries cover seven items and Quit. Layouts start zeroed, so a label begins at the top
  // of its box unless a menu sets its entry.
  int label_dy[8];  // per box, 0-based
  int quit_size;    // triplex size of the Quit label
};

// Characters of the longest label, each counted as a page string.
int LongestLabel(const char* const* labels, int n) {
  int longest = 0;
  for (int i = 0; i < n; ++i) {
    longest = std::max(longest, static_cast<int>(PageString(labels[i]).size()));
  }
  return longest;
}

// Boxes from the layout into Buttons[1..n+1]; buttons, frames and labels.
void DrawMenu(const char* const* labels, int n, const MenuLayout& m) {
  if (MouseOn) MouseHide();
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3);
  setlinestyle(SOLID_LINE, 0, 3);
  const std::string quit = std::to_string(n + 1) + ". Quit";
  int top = m.top;
  for (int k = 1; k <= n + 1; ++k) {
    HitBox& box = Buttons[k];
    box = {static_cast<int16_t>(top), static_cast<int16_t>(m.left),
           static_cast<int16_t>(top + m.height), static_cast<int16_t>(m.right)};
    setfillpattern(FillPatterns[4], ButtonFillColor);
    // The 3-pixel frame line reaches one pixel inside the box edge, so the fill starts two pixels
    // in. Its corners then just touch the frame's diagonals instead of showing outside them.
    bar(box.Left + 2, box.Top + 2, box.Right - 2, box.Bottom - 2);
    setcolor(FrameColor);
    ButtonFrame(box.Left, box.Top, box.Right, box.Bottom);
    moveto(box.Left + m.label_dx, box.Top + m.label_dy[k - 1]);
    setcolor(ButtonTextColor);
    if (k <= n) {
      OutBoldSpaced(labels[k - 1]);
    } else {
      // Quit is the last box, so changing the size here affects no item label.
      settextstyle(TRIPLEX_FONT, HORIZ_DIR, m.quit_size);
      OutBoldSpaced(quit.c_str());
    }
    top = box.Bottom + m.gap;
  }
  if (MouseOn) MouseShow();
  settextstyle(BodyFont, HORIZ_DIR, BodySize);
}

// Width estimate per label character.
int CharEstimate() { return 3 * CellW + CharGap + 1; }

// The column centred on the screen, as Menu2, Menu4, Menu5 and Menu7 place it.
MenuLayout Centred(int w, int boxes, int height, int gap) {
  MenuLayout m{};
  m.left = (MaxX - w) / 2;
  m.right = m.left + w;
  m.height = height;
  m.gap = gap;
  // One gap is counted per box, which leaves the last one free below Quit. For Menu2, 479 - 3 * 42
  // - 3 * 21 = 290, so the boxes start at 290, 353 and 416 and the last ends at 458, 21 above
  // MaxY.
  m.top = MaxY - boxes * height - boxes * gap;
  m.quit_size = 3;
  return m;
}

}  // namespace

// Uses the caller's colour and line style and leaves the current position at the end of the
// outline, so a label needs its own moveto afterwards.
void ButtonFrame(int x1, int y1, int x2, int y2) {
  moveto(x1 + 4, y1);
  lineto(x2 - 4, y1);
  lineto(x2, y1 + 4);
  lineto(x2, y2 - 4);
  lineto(x2 - 4, y2);
  lineto(x1 + 4, y2);
  lineto(x1, y2 - 4);
  lineto(x1, y1 + 4);
  lineto(x1 + 4, y1);
}

void Menu2(const char* a, const char* b) {
  const char* labels[] = {a, b};
  const int w = std::min(CharEstimate() * LongestLabel(labels, 2) * 3 / 2, 600);
  MenuLayout m = Centred(w, 3, 42, 21);
  m.label_dx = w / 5;
  DrawMenu(labels, 2, m);
}

void Menu3(const char* a, const char* b, const char* c) {
  const char* labels[] = {a, b, c};
  const int w = std::min(CharEstimate() * LongestLabel(labels, 3), 600);
  MenuLayout m{};
  m.height = 40;
  m.gap = 20;
  m.top = MaxY - 4 * m.height - 4 * m.gap;
  // The column is one and a half times w, but keeps at least 20 pixels from the left edge, and the
  // right side mirrors it. With MaxX = 639, w = 300 gives 94 to 545, and w = 600 gives 20 to 619.
  m.left = std::max((MaxX - (3 * w) / 2) / 2, 20);
  m.right = MaxX - m.left;
  m.quit_size = 3;
  if (w < 600) {
    m.label_dx = w / 5;
  } else {
    m.label_dx = 20;
    for (int& dy : m.label_dy) dy = m.height / 4;
  }
  ItemHeight = static_cast<int16_t>(m.height);
  DrawMenu(labels, 3, m);
}

void Menu4(const char* a, const char* b, const char* c, const char* d) {
  const char* labels[] = {a, b, c, d};
  const int w = std::min(CharEstimate() * LongestLabel(labels, 4) * 3 / 2, 600);
  MenuLayout m = Centred(w, 5, 36, 12);
  m.label_dx = (w < 600) ? w / 5 : 20;
  m.quit_size = 2;
  DrawMenu(labels, 4, m);
}

void Menu5(const char* a, const char* b, const char* c, const char* d, const char* e) {
  const char* labels[] = {a, b, c, d, e};
  const int cl = CharEstimate() * LongestLabel(labels, 5);
  const int w = std::min(cl + cl / 2, 600);
  MenuLayout m = Centred(w, 6, 33, 11);
  // Only the narrow layout lowers its labels here, by 33 / 4 = 8 pixels. In Menu3 it is the wide
  // layout that does so.
  if (w < 600) {
    m.label_dx = w / 5;
    for (int& dy : m.label_dy) dy = m.height / 4;
    m.label_dy[4] = 0;  // the fifth label sits at the top of its box
  } else {
    m.label_dx = 20;
  }
  DrawMenu(labels, 5, m);
}

void Menu7(const char* a, const char* b, const char* c, const char* d, const char* e,
           const char* f, const char* g) {
  const char* labels[] = {a, b, c, d, e, f, g};
  const int w = std::min(CharEstimate() * LongestLabel(labels, 7), 620);
  MenuLayout m = Centred(w, 8, 30, 4);
  m.label_dx = 20;
  DrawMenu(labels, 7, m);
}

void MenuItems(const char* const labels[], int n) {
  const char* const* l = labels;
  switch (n) {
    case 2: Menu2(l[0], l[1]); break;
    case 3: Menu3(l[0], l[1], l[2]); break;
    case 4: Menu4(l[0], l[1], l[2], l[3]); break;
    case 5: Menu5(l[0], l[1], l[2], l[3], l[4]); break;
    case 7: Menu7(l[0], l[1], l[2], l[3], l[4], l[5], l[6]); break;
    // Any other count draws nothing and leaves Buttons as it was.
    default: break;
  }
}

void ButtonBar3(const char* a, const char* b, const char* c) {
  if (MouseOn) MouseHide();
  textsettingstype old;
  // The caller's font, direction and size are put back at the end, but the colour, fill style and
  // line style set here remain.
  gettextsettings(&old);
  const int top = ScreenH - 35;
  settextstyle(SMALL_FONT, HORIZ_DIR, 6);
  const int pad = 14;
  const std::string labels[3] = {PageString(a), PageString(b), PageString(c)};
  int w = 0;
  for (const std::string& s : labels) w = std::max(w, textwidth(s.c_str()));
  // Labels start 2 * pad into their button, so the widest one has 28 pixels on each side. The
  // small font must already be selected when the widths are measured.
  w += 4 * pad;
  // Four equal gaps surround the three buttons. A widest label of 100 pixels gives w = 156 and gap
  // = 43, so the buttons start at 43, 242 and 441.
  const int gap = (ScreenW - 3 * w) / 4;

  setfillstyle(SOLID_FILL, BackColor);
  bar(0, top - 6, getmaxx(), getmaxy());
  int left = gap;
  for (int k = 1; k <= 3; ++k) {
    Buttons[k] = {static_cast<int16_t>(top), static_cast<int16_t>(left),
                  static_cast<int16_t>(getmaxy() - 6), static_cast<int16_t>(left + w)};
    left += w + gap;
  }
  for (int k = 1; k <= 3; ++k) {
    const HitBox& box = Buttons[k];
    setfillstyle(SOLID_FILL, ButtonFillColor);
    bar(box.Left, box.Top, box.Right, box.Bottom);
    setcolor(FrameColor);
    setlinestyle(SOLID_LINE, 0, 2);
    ButtonFrame(box.Left, box.Top, box.Right, box.Bottom);
  }
  setcolor(ButtonTextColor);
  for (int k = 1; k <= 3; ++k) {
    moveto(Buttons[k].Left + 2 * pad, Buttons[k].Top + pad / 3);
    TextLine(labels[k - 1].c_str());
  }
  if (MouseOn) MouseShow();
  settextstyle(old.font, old.direction, old.charsize);
}

char RunMenuLoop(int items) {
  // Buttons holds eight boxes: at most seven items and Quit.
  items = std::clamp(items, 1, 7);
  // Item k by its digit; Quit by its digit, Escape and "Q".
  static const char* const kDigits[8] = {"1", "2", "3", "4", "5", "6", "7", "8"};
  const char* keys[8];
  for (int k = 0; k < items; ++k) keys[k] = kDigits[k];
  // With three items this holds "4", Escape and "Q". NextCommand reads it through keys, so it must
  // stay alive until that call returns.
  char quit[4] = {static_cast<char>('1' + items), static_cast<char>(CmdEscape), 'Q', '\0'};
  keys[items] = quit;
  CommandSet set;
  set.keys = keys;
  set.count = items + 1;
  // With box_command left null, a click on box k gives k - 1, the same index as the key for that
  // item.
  set.boxes = items + 1;
  FlushInput();
  const int command = NextCommand(set);
  // A click leaves "#" in CmdKey, and Escape or "Q" leaves itself, so the digit is rebuilt from
  // the index: command 0 becomes "1".
  CmdKey = static_cast<uint8_t>('1' + command);
  return static_cast<char>(CmdKey);
}
