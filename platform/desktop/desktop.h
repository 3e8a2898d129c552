// The desktop front end: the window, keyboard, mouse, speaker and clock
// behind the front-end interface.
#pragma once

#include "platform/frontend.h"

// The front end to install with UseFrontEnd.
const FrontEnd& DesktopFrontEnd();
// Ends the front end: lets the last tones play out when `drain`, then
// closes the sound device and the window.
void DesktopShutdown(bool drain);
