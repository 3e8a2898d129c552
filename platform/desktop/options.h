// The desktop program's command line.
#pragma once

#include <string>
#include <vector>

struct DesktopOptions {
  bool help = false;
  bool version = false;
  bool fullscreen = false;
  bool demo_edition = false;
  bool has_edition = false;  // --edition was given
  std::string start_topic;  // empty: the main menu
  int scale = 0;       // 0: the largest that fits the desktop
  std::string record;  // empty: no recording
  std::string play;    // empty: no playback
};

// Most window pixels a screen pixel may take on each side.
inline constexpr int kMaxScale = 16;

// The usage lines that an error is followed by, and the whole --help text.
extern const char* const kDesktopUsage;
extern const char* const kDesktopHelp;

// Reads the arguments (without the program name). False, with one line in
// `error`, when an option or its value is wrong.
bool ParseDesktopArgs(const std::vector<std::string>& args, DesktopOptions* options,
                      std::string* error);
