// The page's keyboard, mouse, touch and focus events into the keyboard
// buffer and the pointer event queue.
#pragma once

#include <cstdint>

// Registers the event handlers.
void InputStart();
// Auto-repeat events due by `now_us`; true when it queued any.
bool InputTick(int64_t now_us);
// When InputTick has something to do next, or INT64_MAX.
int64_t InputNextDue();
// Pointer events queued since the last call.
int InputTakePointerEvents();
