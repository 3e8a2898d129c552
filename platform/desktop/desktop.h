// The desktop front end: the window, keyboard, mouse, speaker and clock
// behind the front-end interface.
#pragma once

#include <cstdint>

#include "platform/frontend.h"

// The front end to install with UseFrontEnd.
const FrontEnd& DesktopFrontEnd();
// The program's time in ms as the replay runner counts it (pauses and empty
// polls; drawing takes none), up to the start of the wait it is in.
int64_t DesktopProgramMs();
// When, on that clock, input taken now reaches the program.
int64_t DesktopInputMs();
// The seed the program's random generator gets ("the clock"): chosen from
// the clock once, unless DesktopSetSeed fixed it first.
uint32_t DesktopSeed();
void DesktopSetSeed(uint32_t seed);
// Ends the front end: lets the last tones play out when `drain`, then
// closes the sound device and the window.
void DesktopShutdown(bool drain);
