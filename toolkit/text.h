// Page text: the text cursor and line steps, bold and markup text, titles,
// page clearing, the lambda glyph and arrows.
#pragma once

#include <cstdint>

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
