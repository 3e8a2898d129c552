// The desktop window: detection, showing the framebuffer, full screen, the
// system cursor and the mapping between window and screen coordinates.
#pragma once

#include <cstdint>
#include <string>

#include "platform/frontend.h"

// How the window opens: each screen pixel as `scale` x `scale` window
// pixels, or the largest scale that fits the desktop when that is smaller
// or `scale` is 0; full screen from the start. Before VideoProbe. With a
// scale the window shows whole-number scales only; without, the screen
// fills the window at any size.
void VideoSetWindowOptions(int scale, bool fullscreen);
// The window's title (kept for a window not yet made).
void VideoSetTitle(const std::string& title);
// Looks for a display and prepares a hidden window on it (once; later calls
// give the same answer).
DisplayProbe VideoProbe();
// The window system is up (events may be read).
bool VideoAvailable();
// Graphics starts: the window is shown with the first frame.
void VideoEnterGraphics();
// Graphics has started at least once: the program got as far as its window.
bool VideoStarted();
// Back to the text screen: the window goes away.
void VideoLeaveGraphics();
// Shows the framebuffer if it changed (or the window needs it) and the
// display's rate allows a frame now, or at once with `at_once`. Returns true
// when a frame was shown.
bool VideoPresent(int64_t now_us, bool at_once = false);
// How many times the framebuffer has been found changed so far.
int64_t VideoChanges();
// When a frame that waits for the display's rate may be shown, or INT64_MAX.
int64_t VideoNextFrameDue();
// The window was uncovered or resized: draw it again.
void VideoRedraw();
// Alt+Enter: full screen on or off.
void VideoToggleFullScreen();
// F11: whole-number scales only, or the screen filling the window.
void VideoToggleWholePixels();
bool VideoWholePixels();
// The system cursor over the window, applied at the next present.
void VideoShowCursor(bool visible);
// The window has the keyboard focus; the pointer is over the window.
bool VideoHasFocus();
bool VideoPointerOver();
// Window coordinates to a screen pixel (clamped), and the middle of a pixel back.
void VideoWindowToScreen(int wx, int wy, int* x, int* y);
void VideoScreenToWindow(int x, int y, int* wx, int* wy);
// Moves the system pointer to window coordinates, when that point lies on a
// display; false (and nothing done) when it does not.
bool VideoWarp(int wx, int wy);
// Closes the window and the video system.
void VideoShutdown();
