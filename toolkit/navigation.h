// Navigation bars along the bottom of lesson pages, the page waits that
// return CmdAhead, CmdBack or CmdEscape, the QUIT wait of notice pages,
// the "not in this edition" notice and the flash of a chosen box.
#pragma once

#include "toolkit/input.h"

// Bar with Escape and Go Ahead; sets Buttons[1..2].
void DrawAheadBar();
// Bar with Go Back and Escape; sets Buttons[1..2].
void DrawBackBar();
// Bar with Go Back, Escape and Go Ahead; sets Buttons[1..3].
void DrawThreeWayBar();
// After delay x 16 ms, the ahead bar; CmdKey := CmdAhead or CmdEscape.
void WaitAhead(int delay);
// After delay x 16 ms, the back bar; CmdKey := CmdBack or CmdEscape.
void WaitBack(int delay);
// After delay x 16 ms, the three-way bar; CmdKey := CmdBack, CmdEscape or CmdAhead.
void WaitThreeWay(int delay);
// QUIT box in the lower right; any key or a click in it ends; CmdKey := CmdAhead for "2", else CmdEscape.
void WaitQuit();
// The notice that the topic is not in this edition ("DISABLED  FOR  DEMO";
// "COMING  SOON" in the complete edition) and WaitQuit; CmdKey := space.
void ShowUnavailable();
// Flashes the box black for 55 ms and puts the screen back.
void FlashBox(const HitBox& box);
