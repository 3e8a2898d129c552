// The canvas: painting the framebuffer at the browser's next frame when it
// changed, placing the canvas at a whole-number scale on whole device
// pixels, full screen, the cursor, and page coordinates to screen pixels.
#pragma once

#include <cstdint>

// Finds the canvas and places it; watches the page's size.
void VideoStart();
// Graphics starts and ends (the canvas is shown, then hidden at the end).
void VideoEnterGraphics();
void VideoLeaveGraphics();
// While unseen (a kept session played back), the canvas stays hidden and
// nothing is painted; seen again, the whole screen is painted at the next frame.
void VideoSetUnseen(bool unseen);
// Takes note of a changed framebuffer and asks for a paint at the next
// animation frame. Call at every wait.
void VideoNote();
// How many times the framebuffer has been found changed so far.
int64_t VideoChanges();
// The system cursor over the canvas, applied at the next wait.
void VideoShowCursor(bool visible);
// Page coordinates (CSS pixels from the viewport's top left) to a screen
// pixel, clamped to the screen.
void VideoPageToScreen(int px, int py, int* x, int* y);
// True when the page point lies on the canvas.
bool VideoOnScreen(int px, int py);
// Full screen on or off; only works inside an input handler.
void VideoToggleFullScreen();
