// The page about the program, reached from the complete edition's main menu.
#pragma once

// What the program is, its version and licence, and every key and mouse
// action; waits on its QUIT box; CmdKey := space.
void AboutPage();
