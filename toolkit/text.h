// Page text: the text cursor and line steps, bold and markup text, titles,
// page clearing, the lambda glyph and arrows. Texts are code page 437 strings;
// anything past 255 characters is cut off.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/input.h"

// y of the top of the next text line.
extern int16_t TextY;
// The three line advances.
extern int16_t LineStep;
extern int16_t LineStepWide;
extern int16_t LineStepWider;
// Extra pixels after each character drawn by OutBold.
extern int16_t CharGap;
// Font and size of body text.
extern int16_t BodyFont;
extern int16_t BodySize;

// Longest page string, in characters.
inline constexpr int kPageStringMax = 255;

// A page string: the text cut to at most 255 characters (null counts as empty).
std::string PageString(const char* s);

// Solid bar in colour 0 over the box, edges included.
void ClearBox(const HitBox& box);
// Hides the pointer, clears the screen, resets the text cursor and line steps.
void ClearPage();
// Clears the page and draws its heading; leaves the body text style set.
void PageTitle(const char* s);
// Clears the screen and draws the large framed menu title.
void MenuTitle(const char* s);
// Clears the screen and draws the smaller, patterned menu title.
void MenuTitleSmall(const char* s);
// Bold text at the current position in the current font at `size`.
void OutBold(const char* s, int size);
// Width that OutBold advances over a text in the current font and size: its
// textwidth plus the bold pixel and CharGap for each character.
int BoldWidth(const char* s);
// Bold text in the current font and size, 3 extra pixels per character.
void OutBoldSpaced(const char* s);
// Plain text in the 8 x 8 bitmap font.
void OutSmall(const char* s);
// Plain 8 x 8 text with its top-left corner at (x, y), in the current colour,
// or in `colour`, which it leaves set.
void SmallAt(int x, int y, const char* s);
void SmallAt(int x, int y, const char* s, int colour);
inline void SmallAt(int x, int y, const std::string& s) { SmallAt(x, y, s.c_str()); }
// Width of a text in the 8 x 8 font: 8 pixels a character.
int SmallWidth(const char* s);
inline int SmallWidth(const std::string& s) { return SmallWidth(s.c_str()); }
// Plain 8 x 8 text centred on x, its top at y.
void SmallCentred(int x, int y, const char* s);
void SmallCentred(int x, int y, const char* s, int colour);
inline void SmallCentred(int x, int y, const std::string& s) { SmallCentred(x, y, s.c_str()); }
// Bold body text; "~" raises and "|" lowers the next character by 6 pixels,
// the two characters "\l" draw the letter lambda (DrawLambda), "\D" the
// capital delta (DrawDelta) and "\|" a plain upright bar, as in |x|.
void OutMarkup(const char* s);
// Width that OutMarkup advances over a text in the current font at body size.
int MarkupWidth(const char* s);
// A bold body line, then the normal advance.
void TextLine(const char* s);
// A bold body line, then the wide advance.
void TextLineWide(const char* s);
// A bold body line, then the widest advance.
void TextLineWider(const char* s);
// A markup line, then the normal advance.
void MarkupLine(const char* s);
// A markup line, then the wide advance.
void MarkupLineWide(const char* s);
// A markup line, then the widest advance.
void MarkupLineWider(const char* s);
// The letter lambda drawn with lines at the current position.
void DrawLambda();
// The capital delta drawn with lines at the current position (code page 437
// has none); the position moves on past it.
void DrawDelta();
// A line down from (x, y) with an open arrowhead at its far end.
void ArrowDown(int x, int y, int len);
// A line right from (x, y) with an open arrowhead at its far end.
void ArrowRight(int x, int y, int len);
// A line up from (x, y) with an open arrowhead at its far end.
void ArrowUp(int x, int y, int len);
