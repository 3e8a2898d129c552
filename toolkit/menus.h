// Menu screens: a centred column of numbered buttons ending in Quit, laid out
// from the label lengths; the chamfered button frame; a row of three buttons;
// and the shared choosing loop of every menu.
#pragma once

#include <cstdint>

#include "toolkit/input.h"

// Button height of the last Menu3 (40), read by the spectacle-lens drawings.
extern int16_t ItemHeight;

// Octagonal outline: the rectangle with each corner cut by a 4-pixel diagonal.
void ButtonFrame(int x1, int y1, int x2, int y2);
// Two items and "3. Quit"; sets Buttons[1..3].
void Menu2(const char* a, const char* b);
// Three items and "4. Quit"; sets Buttons[1..4] and ItemHeight.
void Menu3(const char* a, const char* b, const char* c);
// Four items and "5. Quit"; sets Buttons[1..5].
void Menu4(const char* a, const char* b, const char* c, const char* d);
// Five items and "6. Quit"; sets Buttons[1..6].
void Menu5(const char* a, const char* b, const char* c, const char* d, const char* e);
// Seven items and "8. Quit"; sets Buttons[1..8].
void Menu7(const char* a, const char* b, const char* c, const char* d, const char* e,
           const char* f, const char* g);
// The menu body for `n` labels (2, 3, 4, 5 or 7): Menu2 to Menu7.
void MenuItems(const char* const labels[], int n);
// Three buttons in a row along the bottom; sets Buttons[1..3].
void ButtonBar3(const char* a, const char* b, const char* c);

// Waits for a menu choice among `items` items and Quit (q = items + 1):
// flushes input, then polls until CmdKey is a digit "1" to q; a click on
// Buttons[k] (1 to q, the last hit wins) gives digit k, Escape and "Q" give q.
// Returns that digit, which CmdKey also holds. The caller draws the menu and
// places the pointer before, and resets the pointer range and dispatches after.
char RunMenuLoop(int items);
