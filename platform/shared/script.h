// Replay scripts: text in, a list of lines with their due times out. The
// parser is a pure function; it refuses the whole script at its first bad
// line, so nothing runs from a script that is partly wrong. A `repeat N`
// block is written out as it is read: the list holds each of its lines N
// times over, as if the script had been written so.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class ScriptCommand : uint8_t {
  kKey,         // `key C` and `type "TEXT"`: `keys` holds the characters to queue
  kMove,        // `move X Y`
  kPress,       // `press left|right`
  kRelease,     // `release left|right`
  kClick,       // `click left|right X Y`
  kHold,        // `hold left|right X Y MS`
  kWait,        // `wait MS`
  kShot,        // `shot FILE`
  kText,        // `text FILE`
  kExpectExit,  // `expect-exit CODE`
};

// One command line. Kept small (40 bytes), since a script at the size limit
// holds millions of them.
struct ScriptLine {
  // 1-based line number in the script. The copies of a repeated line carry
  // their original's number (and `arg`), so a line is a first copy exactly
  // when its number is greater than those of all the lines before it.
  int32_t line = 0;
  int32_t due = 0;   // virtual ms at which it is carried out
  ScriptCommand command = ScriptCommand::kWait;
  uint8_t button = 0;  // 1 left, 2 right
  int16_t code = 0;    // kExpectExit
  int32_t x = 0, y = 0;
  int32_t ms = 0;  // kWait, kHold
  // kKey: the bytes for the keyboard buffer (an extended key is 0, scan);
  // kShot, kText: the file. It points into the Script's own storage.
  std::string_view arg;
};

struct Script {
  std::vector<ScriptLine> lines;
  int64_t end = 0;    // due time of a line after the last: the run ends here
  bool has_seed = false;  // a `# seed N` comment came before the first command
  uint32_t seed = 0;
  bool has_edition = false;  // a `# edition demo|complete` comment came before it
  bool demo_edition = false;
  std::string start_topic;   // a `# topic ID` comment before it, or empty
  std::string error;  // "NAME:LINE: what is wrong"; empty when the script is good
  std::unique_ptr<char[]> strings;  // every line's `arg`; a Script moves, never copies
};

// Limits that keep any script finite: waits and hold times, the sum of all
// of them, pointer coordinates, and the size of a script. The sum of the
// times and the size of the command lines hold for the script with its
// repeats written out as well.
inline constexpr int64_t kMaxScriptMs = 86'400'000;  // 24 hours of virtual time
inline constexpr int64_t kMaxCoordinate = 100'000;
inline constexpr size_t kMaxScriptBytes = 16u << 20;
inline constexpr int kMaxExitCode = 255;
inline constexpr int64_t kMaxRepeat = 100'000;  // the N of `repeat N`
inline constexpr size_t kMaxRepeatDepth = 8;    // blocks inside one another
static_assert(kMaxScriptMs <= INT32_MAX && kMaxCoordinate <= INT32_MAX, "ScriptLine's fields hold them");

// Hold: the first auto-repeat comes this long after the press, then one every kRepeatEvery.
inline constexpr int64_t kRepeatDelay = 250;
inline constexpr int64_t kRepeatEvery = 50;

// Parses a script; `name` is what error messages call it.
Script ParseScript(std::string_view text, std::string_view name);
// Reads a whole script from `f` (left open) into `text`, up to one byte past
// the size limit; false with one message line in `error` (naming the script
// `name`) when it cannot be read or is longer than the limit.
bool ReadScriptText(std::FILE* f, const std::string& name, std::string* text, std::string* error);

// A word (a file name, an argument) as messages show it: control bytes as
// \xNN, so that a message stays on its one line whatever the word holds.
std::string Printable(const std::string& word);

// Splits a command-line word "--name=value" into its name and value; true
// when it held "=" (the value may then be empty), else name is the whole word.
bool SplitOption(const std::string& arg, std::string* name, std::string* value);

// The bytes a key name or single character puts in the keyboard buffer;
// empty when `word` names no key.
std::string KeyBytes(std::string_view word);
// The other way round: the word of a `key` line for one keystroke's bytes
// (one character, or 0 and a scan code); empty when no word gives them.
std::string KeyWord(std::string_view bytes);

// True for a topic id as the menu tree writes them: 1 to 200 letters,
// digits, "_", "-" and "/" ("ray/basic/refraction").
bool TopicIdWord(std::string_view id);
