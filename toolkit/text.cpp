// Page text: the text cursor, bold and markup text, titles, page clearing,
// the lambda glyph and arrows.
#include "toolkit/text.h"

#include <algorithm>
#include <cstddef>

#include "platform/graphics.h"
#include "toolkit/globals.h"

int16_t TextY = 5;
int16_t LineStep = 19;
int16_t LineStepWide = 28;
int16_t LineStepWider = 38;
int16_t CharGap = 1;
int16_t BodyFont = 2;
int16_t BodySize = 6;

namespace {

// Length of a text as a page string: at most 255, reading no further.
std::size_t PageLength(const char* s) {
  std::size_t n = 0;
  if (s == nullptr) return 0;
  while (n < static_cast<std::size_t>(kPageStringMax) && s[n] != '\0') ++n;
  return n;
}

// One character drawn twice, one pixel apart; the position ends after it.
void BoldChar(char c, int y) {
  const char one[2] = {c, '\0'};
  int x = getx();
  outtext(one);
  moveto(x + 1, y);
  outtext(one);
}

void NextLine(int16_t step) {
  TextY = static_cast<int16_t>(TextY + step);
  moveto(8, TextY);
}

// The two menu titles differ in size, box height and box fill.
void DrawMenuTitle(const char* s, int size, int cells, bool patterned) {
  if (MouseOn) MouseHide();
  cleardevice();
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, size);
  const int len = static_cast<int>(PageLength(s));
  // The estimate counts no character gap: the gap left from start-up would
  // make the first title of a run stand 6 pixels left of where it stands on
  // every later visit.
  const int width = std::min(size * CellW * len, 600);
  const int height = CellH * cells;
  const int right = MaxX - 7;
  if (patterned) {
    setfillpattern(FillPatterns[4], MenuTitleFill);
  } else {
    setfillstyle(SOLID_FILL, MenuTitleFill);
  }
  bar(5, 5, right, 5 + height);
  setlinestyle(SOLID_LINE, 0, 3);
  setcolor(patterned ? MenuTitleFrame : 14);
  rectangle(5, 5, right, 5 + height);
  moveto((right - width) / 2 + 5, 5);
  setcolor(9);
  CharGap = 2;
  OutBold(s, size);
  settextstyle(BodyFont, HORIZ_DIR, BodySize);
  CharGap = 0;
}

// The two characters "\\c" at s[i]: c names a sign of markup ('l' the
// letter lambda, 'D' the capital delta, '|' a plain upright bar), else 0.
char Escape(const char* s, std::size_t i, std::size_t n) {
  if (s[i] != '\\' || i + 1 >= n) return 0;
  const char c = s[i + 1];
  return c == 'l' || c == 'D' || c == '|' ? c : 0;
}

// One glyph of markup at s[i]: a sign drawn with lines, a plain bar, or a
// bold character at body size. Returns how many characters more it took.
std::size_t OutGlyph(const char* s, std::size_t i, std::size_t n) {
  switch (Escape(s, i, n)) {
    case 'l':
      DrawLambda();
      return 1;
    case 'D':
      DrawDelta();
      return 1;
    case '|':
      OutBold("|", BodySize);
      return 1;
    default:
      break;
  }
  const char one[2] = {s[i], '\0'};
  OutBold(one, BodySize);
  return 0;
}

// Head size of an arrow: a fifth of its length, 3 to 10 pixels.
int ArrowHead(int len) { return std::clamp(len / 5, 3, 10); }

}  // namespace

std::string PageString(const char* s) { return std::string(s == nullptr ? "" : s, PageLength(s)); }

void ClearBox(const HitBox& box) {
  setfillstyle(SOLID_FILL, 0);
  bar(box.Left, box.Top, box.Right, box.Bottom);
}

void ClearPage() {
  if (MouseOn) MouseHide();
  Buttons[1] = {0, 0, static_cast<int16_t>(getmaxy()), static_cast<int16_t>(getmaxx())};
  ClearBox(Buttons[1]);
  TextY = 5;
  LineStep = 19;
  LineStepWide = static_cast<int16_t>(LineStep / 2 + LineStep);
  LineStepWider = static_cast<int16_t>(2 * LineStep);
  moveto(8, 5);
}

void PageTitle(const char* s) {
  ClearPage();
  moveto(16, 4);
  setcolor(TitleColor);
  settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 2);
  OutBold(s, 2);
  NextLine(LineStepWide);
  setcolor(TextColor);
  settextstyle(BodyFont, HORIZ_DIR, BodySize);
}

void MenuTitle(const char* s) { DrawMenuTitle(s, 5, 7, false); }

void MenuTitleSmall(const char* s) { DrawMenuTitle(s, 4, 6, true); }

void OutBold(const char* s, int size) {
  const std::size_t n = PageLength(s);
  if (n == 0) return;
  textsettingstype old;
  gettextsettings(&old);
  settextstyle(old.font, HORIZ_DIR, size);
  for (std::size_t i = 0; i < n; ++i) {
    BoldChar(s[i], gety());
    moverel(CharGap, 0);
  }
  settextstyle(old.font, old.direction, old.charsize);
}

int BoldWidth(const char* s) {
  const std::string text = PageString(s);
  return textwidth(text.c_str()) + static_cast<int>(text.size()) * (1 + CharGap);
}

void OutBoldSpaced(const char* s) {
  const std::size_t n = PageLength(s);
  const int y = gety();
  for (std::size_t i = 0; i < n; ++i) {
    BoldChar(s[i], y);
    moverel(3, 0);
  }
}

void OutSmall(const char* s) {
  if (PageLength(s) == 0) return;
  textsettingstype old;
  gettextsettings(&old);
  settextstyle(DEFAULT_FONT, old.direction, 1);
  outtext(PageString(s).c_str());
  settextstyle(old.font, old.direction, old.charsize);
}

namespace {

// How the screen's text reads a raised character: as its superscript (a
// power of ten, a square, an inverse), a raised o as the degree sign it
// stands for; null for a character read as it is.
const char* RaisedReading(char c) {
  static const char* const kDigits[10] = {"\xE2\x81\xB0", "\xC2\xB9",     "\xC2\xB2",     "\xC2\xB3",
                                          "\xE2\x81\xB4", "\xE2\x81\xB5", "\xE2\x81\xB6", "\xE2\x81\xB7",
                                          "\xE2\x81\xB8", "\xE2\x81\xB9"};
  if (c >= '0' && c <= '9') return kDigits[c - '0'];
  switch (c) {
    case '+': return "\xE2\x81\xBA";
    case '-': return "\xE2\x81\xBB";
    case '=': return "\xE2\x81\xBC";
    case '(': return "\xE2\x81\xBD";
    case ')': return "\xE2\x81\xBE";
    case 'n': return "\xE2\x81\xBF";
    case 'i': return "\xE2\x81\xB1";
    case 'o': return "\xC2\xB0";
    default: return nullptr;
  }
}

}  // namespace

void OutMarkup(const char* s) {
  const std::size_t n = PageLength(s);
  for (std::size_t i = 0; i < n; ++i) {
    const char c = s[i];
    if (c != '~' && c != '|') {
      i += OutGlyph(s, i, n);
      continue;
    }
    // A marker moves exactly the next glyph; at the very end it has none.
    if (i + 1 >= n) break;
    const int shift = (c == '~') ? -6 : 6;
    moverel(0, shift);
    const int x = getx(), y = gety();
    const char next = s[i + 1];
    i += 1 + OutGlyph(s, i + 1, n);
    // Read "10~8" as 10 to the 8th, not as 108: the raised character's
    // reading takes the place of the character drawn.
    if (c == '~' && next != '\\') {
      if (const char* reading = RaisedReading(next)) NoteSymbol(x, y, getx() - x, textheight("M"), reading);
    }
    moverel(0, -shift);
  }
}

int MarkupWidth(const char* s) {
  const std::size_t n = PageLength(s);
  textsettingstype old;
  gettextsettings(&old);
  settextstyle(old.font, HORIZ_DIR, BodySize);
  int width = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (s[i] == '~' || s[i] == '|') continue;
    const char sign = Escape(s, i, n);
    if (sign == 'l' || sign == 'D') {
      width += sign == 'l' ? (4 * BodySize) / 3 : (7 * BodySize) / 3;
      ++i;
      continue;
    }
    if (sign == '|') ++i;  // the bar itself is measured below
    const char one[2] = {s[i], '\0'};
    width += textwidth(one) + 1 + CharGap;
  }
  settextstyle(old.font, old.direction, old.charsize);
  return width;
}

void TextLine(const char* s) {
  OutBold(s, BodySize);
  NextLine(LineStep);
}

void TextLineWide(const char* s) {
  OutBold(s, BodySize);
  NextLine(LineStepWide);
}

void TextLineWider(const char* s) {
  OutBold(s, BodySize);
  NextLine(LineStepWider);
}

void MarkupLine(const char* s) {
  OutMarkup(s);
  NextLine(LineStep);
}

void MarkupLineWide(const char* s) {
  OutMarkup(s);
  NextLine(LineStepWide);
}

void MarkupLineWider(const char* s) {
  OutMarkup(s);
  NextLine(LineStepWider);
}

void DrawLambda() {
  const int s = BodySize;
  const int x0 = getx(), y0 = gety();
  setlinestyle(SOLID_LINE, 0, 2);
  // Its tail ends on the body text's baseline.
  moverel(0, s / 3 + 1);
  linerel((3 * s) / 2, 2 * s);
  linerel((-3 * s) / 4, -s);
  linerel((-3 * s) / 4, s);
  moveto(x0 + (4 * s) / 3, y0);
  // The glyph is lines, not a character: the screen's text is told what it reads as.
  NoteSymbol(x0, y0, (4 * s) / 3, textheight("M"), "\xCE\xBB");
}

void DrawDelta() {
  const int s = BodySize;
  const int x0 = getx(), y0 = gety();
  const int left = x0, right = x0 + (5 * s) / 3, top = y0 + s / 3, base = y0 + (7 * s) / 3;
  setlinestyle(SOLID_LINE, 0, 2);
  line(left, base, (left + right) / 2, top);
  line((left + right) / 2, top, right, base);
  line(left, base, right, base);
  setlinestyle(SOLID_LINE, 0, 1);
  NoteSymbol(x0, y0, 2 * s, textheight("M"), "\xCE\x94");
  moveto(x0 + (7 * s) / 3, y0);
}

void ArrowDown(int x, int y, int len) {
  const int h = ArrowHead(len), d = (-h) / 2;
  const int px = getx(), py = gety();
  setlinestyle(SOLID_LINE, 0, 2);
  moveto(x, y);
  lineto(x, y + len);
  linerel(d, -h);
  linerel(h, 0);
  lineto(x, y + len);
  moveto(px, py);
}

void ArrowRight(int x, int y, int len) {
  const int h = ArrowHead(len), d = (-h) / 2;
  const int px = getx(), py = gety();
  setlinestyle(SOLID_LINE, 0, 2);
  moveto(x, y);
  lineto(x + len, y);
  linerel(-h, d);
  linerel(0, h);
  lineto(x + len, y);
  moveto(px, py);
}

void ArrowUp(int x, int y, int len) {
  const int h = ArrowHead(len), d = (-h) / 2;
  const int px = getx(), py = gety();
  setlinestyle(SOLID_LINE, 0, 2);
  moveto(x, y);
  lineto(x, y - len);
  linerel(d, h);
  linerel(h, 0);
  lineto(x, y - len);
  moveto(px, py);
}
