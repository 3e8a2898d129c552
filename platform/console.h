// Console services: keyboard, speaker, millisecond pause, text screen,
// random numbers, the pointer driver and its event queue, and ending the
// program. Every wait of the program goes through these.
#pragma once

#include <cstdint>

// ---- keyboard ----

// True while a keystroke is waiting; does not consume it.
bool KeyWaiting();
// The next character, waiting for one if needed; an extended key arrives as 0 then its scan code.
uint8_t NextChar();

// ---- speaker and time ----

// Starts a speaker tone of `hz`.
void ToneOn(int hz);
// Stops the speaker.
void ToneOff();
// Waits `ms` milliseconds.
void PauseMs(int ms);
// For an animation that moves one step each pass of its loop, 100 passes a
// second where the front end paces them: the steps to take in this pass
// (1, or more on a machine too slow for that pace, so that it keeps its
// rate). Always 1 on a front end with a virtual clock.
int AnimationSteps();

// ---- text screen and ending ----

// Notes the text mode active at start, which RestoreTextMode returns to.
void RememberTextMode();
// Leaves graphics for the text screen of the start.
void RestoreTextMode();
// Writes one line on the text screen.
void WriteTextLine(const char* text);
// Waits for a key on the text screen, when there is a person at a terminal to press one.
void WaitTextKey();
// Ends the program with an exit code; never returns.
[[noreturn]] void ExitProgram(int code);

// ---- edition ----

// True in the demo edition, false in the complete edition.
bool DemoEdition();
// The id of the topic the program is to start in, or "" for the main menu.
const char* StartTopic();

// ---- random ----

// Seeds the random generator from the clock.
void RandomizeFromClock();
// An integer from 0 to n - 1 (0 when n <= 0).
int RandomBelow(int n);

// ---- pointer driver ----

// True when a pointer driver is installed (its entry point is set).
bool PointerDriverInstalled();
// Function 0: resets the driver, cursor hidden; true when a driver answered.
bool PointerReset();
// Function 1: one show of the cursor (nests with hides, never above visible).
void PointerShow();
// Function 2: one hide of the cursor.
void PointerHide();
// Function 3: buttons (bit 0 left, bit 1 right) and position in pixels. A
// button that went down since the last read or flush counts as down once,
// though it has come up again.
void PointerRead(int* buttons, int* x, int* y);
// Function 4: places the pointer on a pixel.
void PointerSetPosition(int x, int y);
// Function 8: limits the pointer to pixel rows top to bottom.
void PointerSetRangeY(int top, int bottom);
// Function 15: mickeys per 8 pixels, horizontally and vertically.
void PointerSetRatio(int horizontal, int vertical);
// The cursor's hide/show counter: 0 visible, below 0 hidden.
int PointerCursorLevel();

// ---- pointer event queue ----

enum PointerEventKind {
  kPointerNone = 0,
  kPointerDown = 1,
  kPointerUp = 2,
  kPointerMove = 4,
  kPointerRepeat = 8,
};

struct PointerEvent {
  int kind;     // PointerEventKind; kPointerNone for an empty event
  int buttons;  // 1 left, 2 right
  int col;      // position in 8 x 8-pixel cells
  int row;
};

// Starts collecting pointer events.
void PointerEventsStart();
// Stops collecting pointer events.
void PointerEventsStop();
// True after PointerEventsStart when pointer events are available.
bool PointerEventsAvailable();
// The oldest pointer event, or an empty one.
PointerEvent NextPointerEvent();
// Discards the waiting pointer events, for a new screen; a button held now
// repeats nothing more until it is released and pressed again.
void PointerEventsFlush();
