// The speaker: a square-wave tone through the sound device.
#pragma once

// Opens the sound device, once; without one the speaker stays silent.
void SpeakerOpen();
// The tone becomes hz from now on (0: silence). Opens the device if needed.
void SpeakerTone(int hz);
// Waits, at most max_ms, until every tone ordered so far has been played.
void SpeakerDrain(int max_ms);
// Closes the sound device.
void SpeakerClose();
