// The desktop front end: the window, keyboard, mouse, speaker and clock
// behind the front-end interface.
#pragma once

#include <cstdint>

#include "platform/frontend.h"

// The front end to install with UseFrontEnd.
const FrontEnd& DesktopFrontEnd();
// The seed the program's random generator gets ("the clock"): chosen from
// the clock once, unless DesktopSetSeed fixed it first.
uint32_t DesktopSeed();
void DesktopSetSeed(uint32_t seed);
// Ends the front end: lets the last tones play out when `drain`, then
// closes the sound device and the window.
void DesktopShutdown(bool drain);
