// What a screen reader is told when the screen's text changes, for the front
// ends that have one (the browser's live region). A new screen is read whole;
// on the same screen (its title unchanged, most lines as they were) only the
// lines that changed are read, so that a readout of an experiment is heard
// as its own line. Free of any window library so that it can be tested alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Announcement {
  std::string title;               // the screen's title: its first line ("" for none)
  std::vector<std::string> lines;  // what to read out
  bool whole_screen = false;       // a new screen, read from the top
};

// What to read when the screen's lines go from `before` to `now`; no lines
// when nothing new appeared.
Announcement AnnounceChange(const std::vector<std::string>& before,
                            const std::vector<std::string>& now);

// The lines last announced and the model's version they were read at.
struct Announcer {
  bool started = false;
  uint64_t version = 0;
  std::vector<std::string> lines;
  uint64_t notes = 0;  // the program's notes read so far (ScreenTextLastNote)
};

// Called while the program waits for input: true when the screen's lines
// have changed since the last call, with what to read out (no lines when
// only something went away); the lines now are in `announcer->lines`.
bool AnnounceScreenText(Announcer* announcer, Announcement* out);
// Called at every wait that is not for input (a pause, a tone's length):
// true when the program gave a note (Announce) since the last reading, with
// the screen's lines as they stood just after the note, so that a mark is
// heard at once and not when the program next waits for input.
bool AnnounceNoted(Announcer* announcer, Announcement* out);
