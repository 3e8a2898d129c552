// The monkey: the whole tutorial on the headless front end, driven by random
// input from a seed, with checks at every wait of the program. Each run's
// input is kept as a replay script (docs/replay.md), so a failing seed can be
// replayed with lumaris-replay or with ReplayChecked below.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace monkey {

struct Options {
  uint32_t seed = 1;
  // Random input lines, over all program runs of the seed, before the way out.
  int events = 2000;
  // A pointer driver is installed (lumaris-replay without --no-pointer).
  bool pointer = true;
  // The demo edition instead of the complete one (lumaris-replay --edition demo).
  bool demo_edition = false;
  // Longest stretch of virtual time without a poll for input.
  int64_t max_poll_gap_ms = 10000;
  // Longest processor time the program may draw between two of its waits.
  double max_step_seconds = 0.5;
  // Real time after which a step counts as a hang: the script is written and the process ends.
  double hang_seconds = 20.0;
  // Where a failing run's script is written (seed-N.txt); empty: nowhere.
  std::string failure_dir;
  // A leak check after the seed when built with LeakSanitizer.
  bool leak_check = true;
  // Extra actions at given virtual times of each program run: for tests of the checks.
  std::vector<std::pair<int64_t, std::function<void()>>> inject;
};

struct Result {
  int events = 0;          // random input lines carried out, all runs together
  int runs = 0;            // program runs: one that quits by itself is followed by a fresh one
  int64_t virtual_ms = 0;  // virtual time of all runs together
  int64_t exit_ms = -1;    // virtual time at which the last run's program ended; -1 stopped
  int64_t texts = 0;       // outtext calls of the last run
  double worst_step_seconds = 0;     // longest processor time between two waits
  std::vector<std::string> faults;   // empty when every check held
  std::string script;       // the input of the failing run, else of the last run
  std::string script_file;  // where the failing run's script was written
  std::set<std::string> headings;  // menu titles and page headings drawn
};

// One seed: random input until `events` lines have been carried out, then
// Escape until the program ends, which it must do with exit code 0.
Result Run(const Options& options);

// Plays a replay script with the same checks (seed and pointer from
// `options`); the script must end the program with exit code 0.
Result ReplayChecked(std::string_view script, const Options& options);

// The lines that end a failing run's script: Escape again and again, then
// `expect-exit 0`.
std::string WayOut();

// A shorter script with the same kind of fault: drops input lines while the
// fault remains (the way out at the end stays).
std::string Minimize(std::string_view script, const Options& options);

// The options a script names in a line "# run: lumaris-replay OPTIONS FILE"
// (only --seed, --no-pointer and --edition matter here); false when there is none or it is wrong.
bool ScriptOptions(std::string_view script, Options* options);

// True when every framebuffer value is a palette entry 0 to 15.
bool FramebufferInRange();

}  // namespace monkey
