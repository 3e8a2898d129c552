// The replay script parser.
#include "platform/shared/script.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

struct Word {
  std::string text;
  bool quoted = false;
};

struct KeyName {
  const char* name;
  bool extended;
  uint8_t code;
};

constexpr KeyName kKeyNames[] = {
    {"Escape", false, 27}, {"Enter", false, 13}, {"Backspace", false, 8}, {"Tab", false, 9},
    {"Space", false, 32},  {"Up", true, 72},     {"Down", true, 80},      {"Left", true, 75},
    {"Right", true, 77},   {"Home", true, 71},   {"End", true, 79},       {"PgUp", true, 73},
    {"PgDn", true, 81},    {"Insert", true, 82}, {"Delete", true, 83},    {"Center", true, 76},
    {"F1", true, 59},      {"F2", true, 60},     {"F3", true, 61},        {"F4", true, 62},
    {"F5", true, 63},      {"F6", true, 64},     {"F7", true, 65},        {"F8", true, 66},
    {"F9", true, 67},      {"F10", true, 68},
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsPrintable(unsigned char c) { return c >= 0x21 && c <= 0x7E; }

// A word quoted in an error message, shortened so that the line stays short.
std::string Show(const std::string& word) {
  constexpr size_t kMax = 40;
  if (word.size() <= kMax) return "'" + word + "'";
  return "'" + word.substr(0, kMax) + "...'";
}

// Only blanks from i to the end of the line.
bool BlankFrom(std::string_view line, size_t i) {
  for (; i < line.size(); ++i) {
    if (!IsBlank(line[i])) return false;
  }
  return true;
}

// Splits a line into at most `most` words (what lies beyond is not looked
// at: a line that long is refused for its words anyway); an error text when
// it cannot.
std::optional<std::string> SplitWords(std::string_view line, size_t most, std::vector<Word>* words) {
  size_t i = 0;
  while (words->size() < most) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) return std::nullopt;
    Word word;
    if (line[i] == '"' && BlankFrom(line, i + 1)) {
      // A double quote that ends the line opens no string: it stands for
      // itself, so that `key "` is the key it looks like.
      word.text = "\"";
      ++i;
    } else if (line[i] == '"') {
      word.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i];
        if (c == '"') {
          closed = true;
          ++i;
          break;
        }
        if (c == '\\') {
          if (i + 1 >= line.size()) break;
          char e = line[i + 1];
          if (e != '"' && e != '\\') return std::string("bad escape '\\") + e + "' in a string";
          word.text += e;
          i += 2;
          continue;
        }
        word.text += c;
        ++i;
      }
      if (!closed) return std::string("unterminated string");
      if (i < line.size() && !IsBlank(line[i])) return std::string("text right after a closing quote");
    } else {
      while (i < line.size() && !IsBlank(line[i])) {
        if (line[i] == '"') return std::string("stray double quote in ") + Show(word.text + '"');
        word.text += line[i];
        ++i;
      }
    }
    words->push_back(std::move(word));
  }
  return std::nullopt;
}

// A whole number in [lo, hi]; plain decimal digits with an optional minus.
std::optional<std::string> ParseNumber(const Word& word, const char* what, int64_t lo, int64_t hi,
                                       int32_t* out) {
  const std::string& s = word.text;
  size_t i = 0;
  bool negative = false;
  if (!word.quoted && i < s.size() && s[i] == '-') {
    negative = true;
    ++i;
  }
  if (word.quoted || i >= s.size()) return std::string("bad ") + what + " " + Show(s);
  int64_t value = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return std::string("bad ") + what + " " + Show(s);
    // Anything past the limits is refused below; saturate well before overflow.
    value = value < 100'000'000'000'000'000 ? value * 10 + (s[i] - '0') : INT64_MAX / 2;
  }
  if (negative) value = -value;
  if (value < lo || value > hi) {
    return std::string(what) + " " + Show(s) + " out of range (" + std::to_string(lo) + " to " +
           std::to_string(hi) + ")";
  }
  *out = static_cast<int32_t>(value);  // the limits fit
  return std::nullopt;
}

std::optional<std::string> ParseButton(const Word& word, uint8_t* button) {
  if (!word.quoted && word.text == "left") {
    *button = 1;
  } else if (!word.quoted && word.text == "right") {
    *button = 2;
  } else {
    return "bad button " + Show(word.text) + " (left or right)";
  }
  return std::nullopt;
}

struct Usage {
  const char* name;
  size_t args;
  const char* form;
};

constexpr Usage kUsages[] = {
    {"key", 1, "key C"},
    {"type", 1, "type \"TEXT\""},
    {"move", 2, "move X Y"},
    {"press", 1, "press left|right"},
    {"release", 1, "release left|right"},
    {"click", 3, "click left|right X Y"},
    {"hold", 4, "hold left|right X Y MS"},
    {"wait", 1, "wait MS"},
    {"shot", 1, "shot FILE"},
    {"text", 1, "text FILE"},
    {"expect-exit", 1, "expect-exit CODE"},
    {"repeat", 1, "repeat N"},
    {"end", 0, "end"},
};

// The most words a line is split into: the longest command and one word too many.
constexpr size_t kMostWords = [] {
  size_t most = 0;
  for (const Usage& u : kUsages) most = u.args > most ? u.args : most;
  return most + 2;
}();

// What a line does to the repeated blocks: most lines nothing.
enum class Block : uint8_t { kNone, kRepeat, kEnd };

// Parses the words of one command line into `out`, its string argument into
// `arg`; `repeat N` and `end` into `block` and, for `repeat`, `count`
// instead. An error text when it cannot.
std::optional<std::string> ParseCommand(const std::vector<Word>& w, ScriptLine* out,
                                        std::string* arg, Block* block, int32_t* count) {
  const Usage* usage = nullptr;
  if (!w[0].quoted) {
    for (const Usage& u : kUsages) {
      if (w[0].text == u.name) usage = &u;
    }
  }
  if (!usage) return "unknown command " + Show(w[0].text);
  if (w.size() - 1 < usage->args) return std::string("missing argument: ") + usage->form;
  if (w.size() - 1 > usage->args) {
    return "extra argument " + Show(w[usage->args + 1].text) + ": " + usage->form;
  }
  const std::string cmd = usage->name;
  std::optional<std::string> err;
  const int64_t c = kMaxCoordinate;
  *block = Block::kNone;
  if (cmd == "repeat") {
    *block = Block::kRepeat;
    if ((err = ParseNumber(w[1], "N", 1, kMaxRepeat, count))) return err;
  } else if (cmd == "end") {
    *block = Block::kEnd;
  } else if (cmd == "key") {
    out->command = ScriptCommand::kKey;
    *arg = KeyBytes(w[1].text);
    if (arg->empty()) {
      if (w[1].text.empty() || w[1].text == " ") return std::string("blank key: a blank is written Space");
      if (w[1].text.size() == 1) return "key " + Show(w[1].text) + " is not a printable character";
      return "unknown key name " + Show(w[1].text);
    }
  } else if (cmd == "type") {
    out->command = ScriptCommand::kKey;
    for (unsigned char ch : w[1].text) {
      if (ch != ' ' && !IsPrintable(ch)) return std::string("type: only printable ASCII characters");
    }
    *arg = w[1].text;
  } else if (cmd == "move") {
    out->command = ScriptCommand::kMove;
    if ((err = ParseNumber(w[1], "X", -c, c, &out->x))) return err;
    if ((err = ParseNumber(w[2], "Y", -c, c, &out->y))) return err;
  } else if (cmd == "press" || cmd == "release") {
    out->command = cmd == "press" ? ScriptCommand::kPress : ScriptCommand::kRelease;
    if ((err = ParseButton(w[1], &out->button))) return err;
  } else if (cmd == "click" || cmd == "hold") {
    out->command = cmd == "click" ? ScriptCommand::kClick : ScriptCommand::kHold;
    if ((err = ParseButton(w[1], &out->button))) return err;
    if ((err = ParseNumber(w[2], "X", -c, c, &out->x))) return err;
    if ((err = ParseNumber(w[3], "Y", -c, c, &out->y))) return err;
    if (cmd == "hold" && (err = ParseNumber(w[4], "MS", 0, kMaxScriptMs, &out->ms))) return err;
  } else if (cmd == "wait") {
    out->command = ScriptCommand::kWait;
    if ((err = ParseNumber(w[1], "MS", 0, kMaxScriptMs, &out->ms))) return err;
  } else if (cmd == "shot") {
    out->command = ScriptCommand::kShot;
    if (w[1].text.empty()) return std::string("shot: empty file name");
    *arg = w[1].text;
  } else if (cmd == "text") {
    out->command = ScriptCommand::kText;
    if (w[1].text.empty()) return std::string("text: empty file name");
    *arg = w[1].text;
  } else if (cmd == "expect-exit") {
    out->command = ScriptCommand::kExpectExit;
    int32_t code = 0;
    if ((err = ParseNumber(w[1], "CODE", 0, kMaxExitCode, &code))) return err;
    out->code = static_cast<int16_t>(code);
  }
  return std::nullopt;
}

// A comment line "# seed N" (blanks between the words, N from 0 to
// 4294967295): the seed a recording was made with. Any other comment is
// only a comment.
bool SeedComment(std::string_view line, uint32_t* seed) {
  std::vector<Word> words;
  if (SplitWords(line, 4, &words) || words.size() != 3) return false;
  if (words[0].quoted || words[0].text != "#" || words[1].quoted || words[1].text != "seed") return false;
  const std::string& digits = words[2].text;
  if (words[2].quoted || digits.empty() || digits.size() > 10) return false;
  uint64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (value > UINT32_MAX) return false;
  *seed = static_cast<uint32_t>(value);
  return true;
}

// A comment line "# edition demo" or "# edition complete": the edition a
// recording was made in. Sets *demo; false for any other comment.
bool EditionComment(std::string_view line, bool* demo) {
  std::vector<Word> words;
  if (SplitWords(line, 4, &words) || words.size() != 3) return false;
  if (words[0].quoted || words[0].text != "#" || words[1].quoted || words[1].text != "edition") return false;
  if (words[2].quoted || (words[2].text != "demo" && words[2].text != "complete")) return false;
  *demo = words[2].text == "demo";
  return true;
}

// A comment line "# topic ID": the topic a recording started in. Sets *id
// (ids are words of letters, digits, "_" and "/"); false for any other comment.
bool TopicComment(std::string_view line, std::string* id) {
  std::vector<Word> words;
  if (SplitWords(line, 4, &words) || words.size() != 3) return false;
  if (words[0].quoted || words[0].text != "#" || words[1].quoted || words[1].text != "topic") return false;
  if (words[2].quoted || !TopicIdWord(words[2].text)) return false;
  *id = words[2].text;
  return true;
}

// A first look at a line, for sizing: true for a well-formed `repeat N`
// (`count` N) or `end` (`count` 0). Errors are for the parser proper.
bool RepeatOrEnd(std::string_view line, std::vector<Word>* words, int32_t* count) {
  size_t first = 0;
  while (first < line.size() && IsBlank(line[first])) ++first;
  if (first == line.size() || (line[first] != 'r' && line[first] != 'e')) return false;
  words->clear();
  if (SplitWords(line, 3, words)) return false;
  const std::vector<Word>& w = *words;
  if (w.size() == 1 && !w[0].quoted && w[0].text == "end") {
    *count = 0;
    return true;
  }
  return w.size() == 2 && !w[0].quoted && w[0].text == "repeat" &&
         !ParseNumber(w[1], "N", 1, kMaxRepeat, count);
}

}  // namespace

std::string KeyBytes(std::string_view word) {
  if (word.size() == 1) {
    unsigned char c = static_cast<unsigned char>(word[0]);
    return IsPrintable(c) ? std::string(1, static_cast<char>(c)) : std::string();
  }
  for (const KeyName& k : kKeyNames) {
    if (word == k.name) {
      if (!k.extended) return std::string(1, static_cast<char>(k.code));
      return std::string{'\0', static_cast<char>(k.code)};
    }
  }
  return {};
}

std::string KeyWord(std::string_view bytes) {
  const bool extended = bytes.size() == 2 && bytes[0] == '\0';
  if (!extended && bytes.size() != 1) return {};
  const uint8_t code = static_cast<uint8_t>(bytes.back());
  for (const KeyName& k : kKeyNames) {
    if (k.extended == extended && k.code == code) return k.name;
  }
  if (!extended && IsPrintable(code)) return std::string(1, static_cast<char>(code));
  return {};
}

Script ParseScript(std::string_view text, std::string_view name) {
  auto fail = [&](int line, const std::string& what) {
    Script refused;
    refused.error = std::string(name) + ":" + std::to_string(line) + ": " + what;
    return refused;
  };
  // A UTF-8 byte-order mark, which some editors write at the start of a
  // file, is no part of the first line.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  // Each line's text on its own (the end of line and a carriage return
  // before it cut off), and whether it is blank or a comment.
  auto next_line = [&](size_t* pos) {
    size_t eol = text.find('\n', *pos);
    if (eol == std::string_view::npos) eol = text.size();
    std::string_view line = text.substr(*pos, eol - *pos);
    *pos = eol + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  };
  auto skipped = [](std::string_view line) {
    size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) ++first;
    return first == line.size() || line[first] == '#';
  };
  // The size of the command lines, repeats written out: each line as
  // written (from `start` to where the `next` one starts) with a newline
  // after it, one more than the lines take with a newline between two.
  // Whether a newline ends the script changes nothing.
  auto line_bytes = [](size_t start, size_t next) { return static_cast<int64_t>(next - start); };
  constexpr int64_t kMaxBytes = static_cast<int64_t>(kMaxScriptBytes) + 1;

  // How many times a line inside the open blocks is carried out: the
  // product of their counts, held at kMany once past every limit (a line
  // carried out that often passes them all, whatever it holds).
  static constexpr int64_t kMany = std::max<int64_t>(kMaxScriptMs, kMaxScriptBytes) + 1;
  auto times_more = [](int64_t times, int64_t count) { return std::min(times * count, kMany); };

  // Room for every command line, repeats written out, and every argument
  // at once, so that neither grows while the lines are read: a script at
  // the size limit holds millions of lines, and growing would hold two
  // copies. Only the number is worked out here; the lines are checked below.
  Script script;
  {
    std::vector<Word> words;
    std::vector<int64_t> outer;  // `times` outside each open block
    int64_t times = 1, lines = 0, bytes = 0, commands = 0;
    for (size_t pos = 0; pos < text.size();) {
      const size_t start = pos;
      const std::string_view line = next_line(&pos);
      if (skipped(line)) continue;
      int32_t count = 0;
      if (RepeatOrEnd(line, &words, &count)) {
        if (count > 0 && outer.size() < kMaxRepeatDepth) {
          outer.push_back(times);
          times = times_more(times, count);
        } else if (count == 0 && !outer.empty()) {
          times = outer.back();
          outer.pop_back();
        }
        continue;
      }
      ++commands;
      lines = std::min(lines + times, kMany);
      bytes = std::min(bytes + line_bytes(start, pos) * times, kMany);
    }
    // A script that its size refuses is refused before it fills the room.
    const bool fits = bytes <= kMaxBytes;
    script.lines.reserve(static_cast<size_t>(fits ? lines : commands));
  }
  // No argument is longer than its line, so the text's size is enough; the
  // copies of a repeated line share their original's.
  if (!text.empty()) script.strings.reset(new char[text.size()]);
  size_t used = 0;

  // The open blocks, innermost last.
  struct Open {
    size_t first;  // its first line in script.lines
    int64_t due;   // the due time of that line
    int32_t count;
    int line;            // the `repeat` line
    int64_t outer_times;  // `times` outside it
  };
  std::vector<Open> open;
  int64_t times = 1;
  int64_t due = 0;    // of the next line, in the lines as written out so far
  int64_t total = 0;  // the sum of all the waits, repeats written out
  int64_t bytes = 0;  // the size of all the command lines, repeats written out, and one newline
  int line_no = 0;
  std::vector<Word> words;
  std::string arg;
  for (size_t pos = 0; pos < text.size();) {
    ++line_no;
    const size_t start = pos;
    std::string_view line = next_line(&pos);
    if (skipped(line)) {
      // The seed of a recording stands among the comments before the first command.
      if (script.lines.empty() && !script.has_seed) script.has_seed = SeedComment(line, &script.seed);
      // So does its edition.
      if (script.lines.empty() && !script.has_edition) {
        script.has_edition = EditionComment(line, &script.demo_edition);
      }
      // And the topic it started in.
      if (script.lines.empty() && script.start_topic.empty()) TopicComment(line, &script.start_topic);
      continue;
    }
    for (unsigned char ch : line) {
      if ((ch < 0x20 && ch != '\t') || ch == 0x7F) return fail(line_no, "control character in line");
    }

    words.clear();
    if (auto err = SplitWords(line, kMostWords, &words)) return fail(line_no, *err);
    ScriptLine parsed;
    parsed.line = line_no;
    parsed.due = static_cast<int32_t>(due);  // at most kMaxScriptMs
    arg.clear();
    Block block = Block::kNone;
    int32_t count = 0;
    if (auto err = ParseCommand(words, &parsed, &arg, &block, &count)) return fail(line_no, *err);
    if (block == Block::kRepeat) {
      if (open.size() == kMaxRepeatDepth) {
        return fail(line_no,
                    "repeats nested more than " + std::to_string(kMaxRepeatDepth) + " deep");
      }
      open.push_back({script.lines.size(), due, count, line_no, times});
      times = times_more(times, count);
      continue;
    }
    if (block == Block::kEnd) {
      if (open.empty()) return fail(line_no, "end without repeat");
      // The block once more for each time after the first, each copy later
      // by the block's length. The limits were checked line by line with
      // `times`, so the room is there and no due time passes kMaxScriptMs.
      const Open b = open.back();
      open.pop_back();
      const size_t size = script.lines.size() - b.first;
      const int64_t length = due - b.due;
      for (int32_t k = 1; k < b.count; ++k) {
        for (size_t i = 0; i < size; ++i) {
          ScriptLine copy = script.lines[b.first + i];
          copy.due = static_cast<int32_t>(copy.due + k * length);
          script.lines.push_back(copy);
        }
      }
      due = b.due + b.count * length;
      times = b.outer_times;
      continue;
    }
    // Past a limit: what the line would do, repeated or not.
    auto past = [&](const char* repeated, const char* once, const std::string& limit) {
      return fail(line_no, std::string(times > 1 ? repeated : once) + limit);
    };
    bytes += line_bytes(start, pos) * times;
    if (bytes > kMaxBytes) {
      return past("the repeats would make the script longer than ", "the script would be longer than ",
                  std::to_string(kMaxScriptBytes >> 20) + " MiB");
    }
    if (parsed.command == ScriptCommand::kWait || parsed.command == ScriptCommand::kHold) {
      if (total + parsed.ms * times > kMaxScriptMs) {
        return past("the repeats would make the script run past ", "the script would run past ",
                    std::to_string(kMaxScriptMs) + " ms");
      }
      total += parsed.ms * times;
      due += parsed.ms;
    }
    if (!arg.empty()) {
      std::copy(arg.begin(), arg.end(), script.strings.get() + used);
      parsed.arg = std::string_view(script.strings.get() + used, arg.size());
      used += arg.size();
    }
    script.lines.push_back(parsed);
  }
  if (!open.empty()) return fail(open.front().line, "repeat without end");
  script.end = due;
  return script;
}

std::string Printable(const std::string& word) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : word) {
    if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

bool SplitOption(const std::string& arg, std::string* name, std::string* value) {
  const size_t eq = arg.find('=');
  *name = arg.substr(0, eq);
  *value = eq == std::string::npos ? std::string() : arg.substr(eq + 1);
  return eq != std::string::npos;
}

bool TopicIdWord(std::string_view id) {
  if (id.empty() || id.size() > 200) return false;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '/' || c == '-';
    if (!ok) return false;
  }
  return true;
}

bool ReadScriptText(std::FILE* f, const std::string& name, std::string* text, std::string* error) {
  // A file's size known beforehand: one buffer of that size, not a doubling one.
  struct stat st;
  if (::fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    text->reserve(std::min<size_t>(static_cast<size_t>(st.st_size), kMaxScriptBytes) + 1);
  }
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
    text->append(buffer, n);
    if (text->size() > kMaxScriptBytes) break;
  }
  if (std::ferror(f)) {
    *error = name + ": cannot read: " + std::strerror(errno);
    return false;
  }
  if (text->size() > kMaxScriptBytes) {
    size_t lines = 1;
    for (size_t i = 0; i < kMaxScriptBytes; ++i) lines += (*text)[i] == '\n';
    *error = name + ":" + std::to_string(lines) + ": the script is longer than " +
             std::to_string(kMaxScriptBytes >> 20) + " MiB";
    return false;
  }
  return true;
}
