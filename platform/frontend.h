// The one small interface between the platform layer and a front end (the
// desktop window, the headless replay runner, a browser). The program never
// includes this header; only the platform and the front ends do.
#pragma once

#include <cstdint>

#include "platform/console.h"

// What display detection finds.
enum class DisplayKind {
  kVga,    // a 640 x 480, 16-colour screen
  kOther,  // a display that offers only another mode
  kNone,   // no display at all
};

struct DisplayProbe {
  DisplayKind kind = DisplayKind::kVga;
  int error = 0;                  // graphresult after detection (0 = fine)
  const char* message = nullptr;  // the front end's own text for `error`, or null
};

// How the program is waiting when it calls Wait.
enum class WaitKind {
  kIdlePoll,  // a poll of the keyboard or the pointer queue found nothing
  kPause,     // PauseMs
  kTextKey,   // waiting for a key on the text screen
};

struct FrontEnd {
  // Detection: is there a screen, and can graphics start on it.
  DisplayProbe (*probe_display)() = nullptr;
  // True when registering the compiled-in driver or fonts is to fail.
  bool fail_registration = false;
  // Graphics starts (the screen becomes visible) and ends.
  void (*enter_graphics)() = nullptr;
  void (*leave_graphics)() = nullptr;
  // The single pump: drain input into the queues, present the screen if it
  // changed, then wait `ms` milliseconds (kPause) or until input or the next
  // frame (kIdlePoll). A front end may throw FrontEndStop from here.
  void (*wait)(WaitKind kind, int ms) = nullptr;
  // The steps an animation paced by its loop's passes takes in this pass
  // (AnimationSteps); null: always 1, as on a virtual clock.
  int (*animation_steps)() = nullptr;
  // Speaker: hz > 0 starts a tone, 0 stops it.
  void (*tone)(int hz) = nullptr;
  // One line on the text screen.
  void (*text_line)(const char* text) = nullptr;
  // True when a person at a terminal can answer a key prompt.
  bool (*text_key_available)() = nullptr;
  // A seed for the random generator ("the clock").
  uint32_t (*clock_seed)() = nullptr;
  // A pointing device is attached.
  bool pointer_present = true;
  // The demo edition: the tutorial as it was first published, its unwritten
  // topics shown as placeholders. Otherwise the complete edition.
  bool demo_edition = false;
  // A topic to start in, by its id in the menu tree ("ray/basic/refraction"),
  // entered through its menus; null or empty: the main menu.
  const char* start_topic = nullptr;
  // The system cursor over the screen is shown or hidden.
  void (*show_cursor)(bool visible) = nullptr;
  // The system pointer is placed on a screen pixel.
  void (*warp_pointer)(int x, int y) = nullptr;
  // Called for every outtext with the position before drawing (optional).
  void (*note_text)(int x, int y, int font, int size, int color, const char* text) = nullptr;
};

// Thrown by a front end's wait to stop the program where it stands (the
// window was closed, the script has ended). The front end's main catches it.
struct FrontEndStop {};

// Thrown by ExitProgram; RunLumaris turns it into the exit code.
struct ProgramExit {
  int code;
};

// Installs the front end and resets every platform service to its start.
void UseFrontEnd(const FrontEnd* front_end);
// The front end in use.
const FrontEnd& CurrentFrontEnd();

// Puts one character into the keyboard buffer; false when the buffer is full.
bool QueueKey(uint8_t c);
// Characters waiting in the keyboard buffer.
int KeysWaiting();
// Most characters the keyboard buffer holds.
inline constexpr int kKeyBufferSize = 32;

// The pointer moved to pixel (x, y), clamped to the driver's range; queues a move event.
// Returns the event queued (kind kPointerNone when nothing was queued).
PointerEvent QueuePointerMove(int x, int y);
// A button (1 left, 2 right) went down or up at the current position.
PointerEvent QueuePointerButton(int button, bool down);
// An auto-repeat event for the buttons held, at the current position; none
// for a button held since the program last flushed its input (until that
// button is released and pressed again).
PointerEvent QueuePointerRepeat();
// Buttons held now (bit 0 left, bit 1 right).
int PointerButtonsHeld();
// The driver's pointer position in pixels.
void PointerPosition(int* x, int* y);
// The driver's vertical range in pixel rows.
void PointerRangeY(int* top, int* bottom);
// Most events the pointer queue holds.
inline constexpr int kPointerQueueSize = 64;

// Runs the whole tutorial on the front end in use; returns its exit code.
// FrontEndStop passes through to the caller.
int RunLumaris();
