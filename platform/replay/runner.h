// The replay runner: runs the tutorial on the headless front end, input from
// a script, output as a trace, screenshots and a WAV file (docs/replay.md).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/frontend.h"

struct ReplayOptions {
  std::string script;  // a path, or "-" for standard input
  std::string trace;   // empty: no trace
  std::string wav;
  std::string shot_at_end;
  bool has_seed = false;
  uint32_t seed = 0;
  bool no_pointer = false;
  bool has_edition = false;  // --edition was given
  bool demo_edition = false;
  std::string start_topic;  // empty: the main menu
  DisplayKind display = DisplayKind::kVga;
  int graph_error = 0;
  bool register_fail = false;
  int max_seconds = 60;
  bool help = false;
  bool version = false;
};

// Reads the command-line arguments (without the program name). False, with
// one line in `error`, when an option or its value is wrong.
bool ParseReplayArgs(const std::vector<std::string>& args, ReplayOptions* options,
                     std::string* error);

// The whole runner: returns the exit status (0 fine, 1 an expect-exit did not
// hold, 2 a wrong script, option or unwritable file, 3 the watchdog).
int ReplayMain(int argc, char** argv);
