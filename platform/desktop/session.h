// Recording a session as a replay script (--record) and playing a script in
// the window (--play), in the replay runner's script language.
#pragma once

#include <cstdint>
#include <string>

#include "platform/console.h"

union SDL_Event;

// ---- recording ----

// Opens FILE for the recording and writes its header (the version, the
// seed and the edition), under a temporary name beside FILE until the
// session ends; a pipe or a device is written as it goes, and a pipe that
// nobody reads is refused. False, with one line in `error`, when it cannot
// be written.
bool RecordOpen(const std::string& path, uint32_t seed, bool demo_edition, const std::string& topic,
                std::string* error);
// The front end put a keystroke's bytes into the keyboard buffer.
void RecordKeys(const uint8_t* bytes, int count);
// The front end queued a pointer event (the position it carries is the
// driver's position now).
void RecordPointer(const PointerEvent& event);
// The session ends: the last wait, and the exit code when the program ended
// by itself (`ended`); the file is put in place under its name. When the
// program never `started` (no screen), the name keeps what it had. Nothing
// when not recording.
void RecordFinish(bool started, bool ended, int code);

// ---- playback ----

// Reads and parses a script for playback. False, with the replay runner's
// message in `error`, when it cannot be read or does not parse. The seed a
// recording names goes in `seed` (`has_seed` true), its edition in
// `demo_edition` (`has_edition` true).
struct PlayHeader {
  bool has_seed = false;
  uint32_t seed = 0;
  bool has_edition = false;
  bool demo_edition = false;
  std::string start_topic;  // empty: none named
};
bool PlayLoad(const std::string& path, PlayHeader* header, std::string* error);
// The window's title now: the edition's, and whether a script plays.
std::string SessionTitle();
// A script is being played.
bool Playing();
// While a script plays, the real keyboard and mouse reach nothing; holding
// Escape for a second stops the playback. True when `event` is to be
// dropped; closing the window and the window's own events pass.
bool PlayFilter(const SDL_Event& event, int64_t now_us);
// Carries out the script's lines due by `program_ms` on the program's own
// clock (DesktopInputMs); true when it queued input. `now_us` times Escape.
bool PlayTick(int64_t now_us, int64_t program_ms);
// When PlayTick has something to do next on the real clock, or INT64_MAX.
int64_t PlayNextDue();
