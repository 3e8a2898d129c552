// The desktop front end: the window, keyboard, mouse, speaker and clock
// behind the front-end interface.
#pragma once

#include <cstdint>
#include <string>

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
// The edition the program runs as (the complete one unless set to the demo
// before DesktopFrontEnd is first called), and the window's title for it.
void DesktopSetEdition(bool demo);
// The topic to start in (empty: the main menu), set before DesktopFrontEnd.
void DesktopSetStartTopic(const std::string& id);
const char* DesktopTitle();
// Ends the front end: lets the last tones play out when `drain`, then
// closes the sound device and the window.
void DesktopShutdown(bool drain);
