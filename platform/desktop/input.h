// Keyboard and mouse from the window into the keyboard buffer and the
// pointer event queue.
#pragma once

#include <cstdint>

union SDL_Event;

// Pointer auto-repeat while a button is held: the first repeat event after
// this delay, then one every kRepeatEveryUs.
inline constexpr int64_t kRepeatDelayUs = 250000;
inline constexpr int64_t kRepeatEveryUs = 50000;
// Pointer moves are queued at most this often; the last position counts.
inline constexpr int64_t kMoveEveryUs = 10000;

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
