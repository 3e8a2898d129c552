// The main menu with its lens animation, and the globals it leaves behind.
#pragma once

#include <cstdint>

// Lens centre x of the main menu; also overwritten by the EYES and PRISMS pictures.
extern int16_t CentreX;
// Lens centre y of the main menu; also overwritten by the EYES and PRISMS pictures.
extern int16_t CentreY;
// Vertical radius of the main menu's lens; the VISION menu reads CentreY + LensRY.
extern int16_t LensRY;
// Horizontal radius of the main menu's lens.
extern int16_t LensRX;

// Draws the main menu, animates the ray until a choice; CmdKey := "1" to "5".
void MainMenu();
// The id of the menu that main menu item k (1 to 3) opens: "ray", "wave", "vision".
const char* MainMenuArea(int k);
