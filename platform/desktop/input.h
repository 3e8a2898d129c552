// Keyboard and mouse from the window into the keyboard buffer and the
// pointer event queue.
#pragma once

#include <cstdint>

#include "platform/shared/pointer_repeat.h"

union SDL_Event;

// Handles one window-system event at `now_us`; true when it queued input
// for the program. Throws FrontEndStop when the window was closed.
bool InputEvent(const SDL_Event& event, int64_t now_us);
// Auto-repeat events and held-back moves due by `now_us`; true when it queued any.
bool InputTick(int64_t now_us);
// When InputTick has something to do next, or INT64_MAX.
int64_t InputNextDue();
// Pointer events queued since the last call.
int InputTakePointerEvents();
// The program placed the pointer on screen pixel (x, y).
void InputWarpPointer(int x, int y);
