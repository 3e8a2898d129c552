// The browser front end: the tutorial on an HTML canvas, driven by the
// page's keyboard, pointer and touch events, with WebAudio for the speaker.
// The program's blocking waits become asynchronous (the build's ASYNCIFY):
// each wait hands the browser its turn and resumes on a timer, or at once
// when input arrives.
#pragma once

#include <cstdint>

#include "platform/frontend.h"

// The front end to install with UseFrontEnd.
const FrontEnd& WebFrontEnd();
// Microseconds on the page's monotonic clock.
int64_t WebNowUs();
// An input handler queued something for the program (`key`: a key among
// it): its wait ends now.
void WebInputArrived(bool key);
// A kept session is being played back (unseen; the page's input is not taken yet).
bool WebPlayingBack();
// The page's input as it reaches the program, for the session kept for a reload.
void WebRecordKeys(const uint8_t* bytes, int count);
void WebRecordPointer(const PointerEvent& event);
// The program has ended with `code`: the page says so and offers to start again.
void WebProgramEnded(int code);
// Ctrl+C: the screen's text onto the clipboard.
void WebCopyScreenText();
