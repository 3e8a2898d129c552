// The desktop's monotonic clock and its sleeps.
#pragma once

#include <cstdint>

// Microseconds on a monotonic clock since the front end started.
int64_t NowUs();
// Sleeps until `until` (NowUs time). With `wake_on_event`, returns early
// when the window system has an event waiting.
void SleepUntilUs(int64_t until, bool wake_on_event);
