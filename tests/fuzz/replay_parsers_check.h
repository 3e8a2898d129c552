// What must hold for any input to the replay runner's parsers: the script
// parser and the option parser. Shared by the libFuzzer target and the
// corpus test, so that both builds exercise the same entry point.
//
// Each check returns an empty string when everything holds, otherwise what
// went wrong.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/replay/runner.h"
#include "platform/shared/script.h"

namespace parsers_check {

// The lines of a text as the parser numbers them (a final newline ends the
// last line, it does not start another).
inline std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  // A byte-order mark at the start is no part of the first line.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  size_t pos = 0;
  while (pos < text.size()) {
    size_t eol = text.find('\n', pos);
    if (eol == std::string_view::npos) eol = text.size();
    lines.push_back(text.substr(pos, eol - pos));
    pos = eol + 1;
  }
  return lines;
}

// Blank or a comment: the parser skips it.
inline bool Skipped(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  return i == line.size() || line[i] == '#';
}

// The words of a line split at blanks, quotes not looked at (enough for
// the `repeat` and `end` lines of a script the parser took).
inline std::vector<std::string_view> PlainWords(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::vector<std::string_view> words;
  size_t i = 0;
  while (true) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i == line.size()) return words;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    words.push_back(line.substr(start, i - start));
  }
}

// N for a `repeat N` line, 0 for an `end` line, -1 for any other.
inline int64_t BlockCount(std::string_view line) {
  const std::vector<std::string_view> w = PlainWords(line);
  if (w.size() == 1 && w[0] == "end") return 0;
  if (w.size() != 2 || w[0] != "repeat" || w[1].empty()) return -1;
  int64_t n = 0;
  for (char c : w[1]) {
    if (c < '0' || c > '9') return -1;
    n = std::min<int64_t>(n * 10 + (c - '0'), kMaxRepeat + 1);
  }
  return n;
}

// The blocks still open after the first `count` lines.
inline size_t OpenBlocks(const std::vector<std::string_view>& lines, size_t count) {
  size_t open = 0;
  for (size_t i = 0; i < count; ++i) {
    if (Skipped(lines[i])) continue;
    const int64_t n = BlockCount(lines[i]);
    if (n > 0) ++open;
    if (n == 0 && open > 0) --open;
  }
  return open;
}

// The command lines of a script the parser took (indices into `lines`) in
// the order they are carried out: each `repeat N` block N times over.
// False when the blocks do not pair up or would be written out past the
// most lines a script can hold.
inline bool WrittenOut(const std::vector<std::string_view>& lines, std::vector<size_t>* order) {
  constexpr size_t kMostLines = (kMaxScriptBytes + 1) / 6;  // of `key a` and its newline
  std::vector<std::pair<int64_t, std::vector<size_t>>> blocks(1, {1, {}});
  for (size_t i = 0; i < lines.size(); ++i) {
    if (Skipped(lines[i])) continue;
    const int64_t n = BlockCount(lines[i]);
    if (n > 0) {
      if (blocks.size() > kMaxRepeatDepth) return false;
      blocks.push_back({n, {}});
    } else if (n == 0) {
      if (blocks.size() == 1) return false;
      auto [times, body] = std::move(blocks.back());
      blocks.pop_back();
      std::vector<size_t>& outer = blocks.back().second;
      if (outer.size() > kMostLines ||
          (!body.empty() && (kMostLines - outer.size()) / body.size() < static_cast<size_t>(times))) {
        return false;
      }
      for (int64_t k = 0; k < times; ++k) outer.insert(outer.end(), body.begin(), body.end());
    } else {
      blocks.back().second.push_back(i);
    }
  }
  if (blocks.size() != 1) return false;
  *order = std::move(blocks[0].second);
  return true;
}

inline std::string_view Prefix(std::string_view text, const std::vector<std::string_view>& lines,
                               size_t count) {
  if (count == 0) return text.substr(0, 0);
  const std::string_view last = lines[count - 1];
  return text.substr(0, static_cast<size_t>(last.data() - text.data()) + last.size());
}

inline std::string Quoted(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

constexpr const char* kKeyNames[] = {
    "Escape", "Enter", "Backspace", "Tab", "Space", "Up", "Down", "Left", "Right",
    "Home",   "End",   "PgUp",      "PgDn", "Insert", "Delete", "Center", "F1", "F2",
    "F3",     "F4",    "F5",        "F6",  "F7",     "F8",     "F9",     "F10"};

inline const char* Button(int b) { return b == 1 ? "left" : "right"; }

// One parsed line written back as script text; empty when it cannot be.
inline std::string Write(const ScriptLine& l) {
  auto xy = [&] { return std::to_string(l.x) + " " + std::to_string(l.y); };
  switch (l.command) {
    case ScriptCommand::kKey: {
      for (const char* name : kKeyNames) {
        if (KeyBytes(name) == l.arg) return std::string("key ") + name;
      }
      for (unsigned char c : l.arg) {
        if (c < 0x20 || c > 0x7E) return "";
      }
      return "type " + Quoted(l.arg);
    }
    case ScriptCommand::kMove: return "move " + xy();
    case ScriptCommand::kPress: return std::string("press ") + Button(l.button);
    case ScriptCommand::kRelease: return std::string("release ") + Button(l.button);
    case ScriptCommand::kClick: return std::string("click ") + Button(l.button) + " " + xy();
    case ScriptCommand::kHold:
      return std::string("hold ") + Button(l.button) + " " + xy() + " " + std::to_string(l.ms);
    case ScriptCommand::kWait: return "wait " + std::to_string(l.ms);
    case ScriptCommand::kShot: return "shot " + Quoted(l.arg);
    case ScriptCommand::kText: return "text " + Quoted(l.arg);
    case ScriptCommand::kExpectExit: return "expect-exit " + std::to_string(l.code);
  }
  return "";
}

inline bool SameLine(const ScriptLine& a, const ScriptLine& b) {
  return a.due == b.due && a.command == b.command && a.arg == b.arg && a.button == b.button &&
         a.x == b.x && a.y == b.y && a.ms == b.ms && a.code == b.code;
}

// The fields of one parsed line are within the script's limits.
inline std::string CheckFields(const ScriptLine& l) {
  const bool pointer = l.command == ScriptCommand::kPress || l.command == ScriptCommand::kRelease ||
                       l.command == ScriptCommand::kClick || l.command == ScriptCommand::kHold;
  if (pointer && l.button != 1 && l.button != 2) return "a button other than left or right";
  if (l.x < -kMaxCoordinate || l.x > kMaxCoordinate || l.y < -kMaxCoordinate ||
      l.y > kMaxCoordinate) {
    return "a coordinate out of range";
  }
  if (l.ms < 0 || l.ms > kMaxScriptMs) return "a time out of range";
  if (l.code < 0 || l.code > kMaxExitCode) return "an exit code out of range";
  if ((l.command == ScriptCommand::kShot || l.command == ScriptCommand::kText) && l.arg.empty()) {
    return "a shot or text without a file";
  }
  if (l.command == ScriptCommand::kKey) {
    if (l.arg.size() == 2 && l.arg[0] == '\0') return "";  // an extended key
    for (unsigned char c : l.arg) {
      if (c == 0 || c > 0x7E) return "a key byte that no key gives";
    }
  }
  return "";
}

// Everything that must hold for ParseScript on `text`.
inline std::string CheckScript(std::string_view text) {
  const Script s = ParseScript(text, "F");
  const std::vector<std::string_view> lines = SplitLines(text);
  if (!s.error.empty()) {
    if (!s.lines.empty() || s.end != 0) return "a refused script keeps lines";
    if (s.error.find('\n') != std::string::npos) return "the message spans lines: " + s.error;
    // "F:LINE: what"
    size_t i = 2, n = 0;
    if (s.error.compare(0, 2, "F:") != 0) return "the message does not name the script: " + s.error;
    while (i < s.error.size() && s.error[i] >= '0' && s.error[i] <= '9' && n < 100'000'000) {
      n = n * 10 + static_cast<size_t>(s.error[i++] - '0');
    }
    if (i == 2 || s.error.compare(i, 2, ": ") != 0 || i + 2 >= s.error.size()) {
      return "the message names no line: " + s.error;
    }
    if (n < 1 || n > lines.size()) return "the message names a line the script lacks: " + s.error;
    if (Skipped(lines[n - 1])) return "the named line is blank or a comment: " + s.error;
    // The parser stops at the first wrong line: all before it are good
    // (once the blocks open there are ended).
    if (text.size() <= (1u << 16)) {
      std::string good(Prefix(text, lines, n - 1));
      for (size_t open = OpenBlocks(lines, n - 1); open > 0; --open) good += "\nend";
      const Script before = ParseScript(good, "F");
      if (!before.error.empty()) return "a line before the named one is refused: " + before.error;
      const Script upto = ParseScript(Prefix(text, lines, n), "F");
      if (upto.error != s.error) return "the named line alone is not what is refused: " + s.error;
    }
    return "";
  }
  // The lines are the command lines written out, each copy of a repeated
  // line the same as its first but for its due time.
  std::vector<size_t> order;
  if (!WrittenOut(lines, &order)) return "taken with blocks that do not pair up or hold too much";
  if (s.lines.size() != order.size()) return "a command line went missing or was made up";
  std::vector<const ScriptLine*> first(lines.size(), nullptr);
  int64_t due = 0;
  size_t bytes = 0;
  int last_line = 0;
  for (size_t i = 0; i < s.lines.size(); ++i) {
    const ScriptLine& l = s.lines[i];
    const size_t at = order[i];
    if (l.line != static_cast<int>(at) + 1) return "line numbers out of order";
    if (l.due != due) return "a due time that is not the sum of the waits before it";
    if (l.command == ScriptCommand::kWait || l.command == ScriptCommand::kHold) due += l.ms;
    if (due > kMaxScriptMs) return "the script runs past its time limit";
    // Written out one a line, with a newline between two.
    bytes += lines[at].size() + (i > 0);
    if (bytes > kMaxScriptBytes) return "the script written out is longer than its limit";
    // A first copy and only a first copy has a line number above all before it.
    if ((first[at] == nullptr) != (l.line > last_line)) return "a copy not told from its first";
    last_line = std::max(last_line, l.line);
    if (first[at] != nullptr) {
      ScriptLine again = l;
      again.due = first[at]->due;
      if (!SameLine(again, *first[at])) return "a repeated line differs from its first copy";
      continue;
    }
    first[at] = &l;
    if (std::string f = CheckFields(l); !f.empty()) return f;
    // Written back, the line parses to the same line.
    ScriptLine alone = l;
    alone.due = 0;
    const std::string again = Write(alone);
    if (again.empty()) return "a parsed key that cannot be written back";
    const Script re = ParseScript(again, "F");
    if (!re.error.empty() || re.lines.size() != 1 || !SameLine(re.lines[0], alone)) {
      return "a line does not survive being written back: " + again;
    }
  }
  if (s.end != due) return "the end is not the sum of all the waits";
  return "";
}

// Everything that must hold for ParseReplayArgs on `args`.
inline std::string CheckArgs(const std::vector<std::string>& args) {
  ReplayOptions o;
  std::string error;
  const bool ok = ParseReplayArgs(args, &o, &error);
  if (!ok) {
    if (error.rfind("lumaris-replay: ", 0) != 0) return "a message without the runner's name: " + error;
    if (error.find('\n') != std::string::npos || error.find('\r') != std::string::npos) {
      return "the message spans lines";
    }
    return "";
  }
  // Without --help or --version a script is named, if only as an empty word.
  if (o.script.empty() && !o.help && !o.version &&
      std::find(args.begin(), args.end(), "") == args.end()) {
    return "accepted without a script";
  }
  if (o.max_seconds < 1 || o.max_seconds > 86400) return "a watchdog time out of range";
  if (o.graph_error < 0 || o.graph_error > 32767) return "a graphics error out of range";
  ReplayOptions again;
  std::string error2;
  if (!ParseReplayArgs(args, &again, &error2) || again.script != o.script || again.seed != o.seed ||
      again.trace != o.trace || again.display != o.display) {
    return "the same arguments read differently";
  }
  return "";
}

// One input of the fuzzer or the corpus: the whole of it as a script, and
// split at NUL bytes as a command line.
inline std::string CheckInput(std::string_view data) {
  if (std::string s = CheckScript(data); !s.empty()) return "script: " + s;
  std::vector<std::string> args;
  size_t pos = 0;
  while (pos <= data.size()) {
    size_t end = data.find('\0', pos);
    if (end == std::string_view::npos) end = data.size();
    args.emplace_back(data.substr(pos, end - pos));
    pos = end + 1;
  }
  if (std::string s = CheckArgs(args); !s.empty()) return "options: " + s;
  return "";
}

}  // namespace parsers_check
