// The lesson kit's buttons: one button, a column of them beside a picture,
// a row of them along the bottom. Each is filled, framed with the cut
// corners of the menus' buttons and labelled in markup, centred.
#pragma once

#include "toolkit/input.h"

// Rows of the bottom row of buttons.
inline constexpr int kButtonBarTop = 445;
inline constexpr int kButtonBarBottom = 473;

// One button over the box (edges included).
void DrawButton(const HitBox& box, const char* label);
// A column of n buttons (1 to 8), `width` wide and `height` high, `gap`
// apart, from (left, top) down; fills Buttons[1..n] in order.
void ButtonColumn(const char* const labels[], int n, int left, int top, int width, int height = 26,
                  int gap = 8);
// A row of n buttons (1 to 8) of one width across the bottom of the screen,
// rows 445 to 473, with equal gaps; fills Buttons[1..n] from the left.
void ButtonBar(const char* const labels[], int n);
