// The script parser: every malformed line is refused with its line number
// and leaves nothing to run; good lines get their due times.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/shared/script.h"

namespace {

// Feeds script text straight to ParseScript, within the test process, and checks the Script that
// comes back. A result is either an error with no lines and an end of 0, or an empty error with
// the parsed lines, their due times and the total time in end. Tables cover malformed lines,
// repeat blocks and refused repeats. A repeat block is judged by parsing the same lines written
// out and comparing the two results field by field. The limits on size and time are tried both
// exactly filled and one step past.
struct BadLine {
  std::string line;
  std::string complaint;  // a fragment of the message
};

// Rows hold control characters and bytes above 0x7F, which would garble the test output if printed
// raw. Byte 0xC3, for example, comes out as a backslash, an x and the digits c3.
void PrintTo(const BadLine& b, std::ostream* os) {
  static const char kHex[] = "0123456789abcdef";
  // The unsigned type matters: as a signed char, 0xC3 would be negative, and the shift below would
  // index outside kHex.
  for (unsigned char c : b.line) {
    if (c >= 0x20 && c < 0x7F) {
      *os << c;
    } else {
      *os << "\\x" << kHex[c >> 4] << kHex[c & 15];
    }
  }
}

class MalformedLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(MalformedLine, IsRefusedWithItsLineNumberAndNothingIsKept) {
  // Good lines before and after it, a comment and a blank line on the way.
  const std::string text = "key a\n# note\n\n" + GetParam().line + "\nkey b\nwait 10\n";
  Script s = ParseScript(text, "demo.txt");
  // rfind from position 0 tests for a prefix. The bad line is the fourth because the comment and
  // the blank line before it count too.
  EXPECT_EQ(s.error.rfind("demo.txt:4: ", 0), 0u) << s.error;
  EXPECT_NE(s.error.find(GetParam().complaint), std::string::npos) << s.error;
  EXPECT_EQ(s.error.find('\n'), std::string::npos);
  // The key before the bad line and the wait after it were well formed, yet neither a line nor any
  // time may remain.
  EXPECT_TRUE(s.lines.empty());
  EXPECT_EQ(s.end, 0);
}

// The complaints tell a malformed number from one outside its range: 12x and 1.5 are bad, while
// -5, 86400001 and a number of 26 digits are out of range, so a huge value must not wrap round
// into a valid one. Words are case-sensitive, and a command, button or count in quotes is not
// recognized as one. An escaped quote does not close its string.
INSTANTIATE_TEST_SUITE_P(
    Script, MalformedLine,
    ::testing::Values(
        BadLine{"frobnicate 3", "unknown command 'frobnicate'"},
        BadLine{"\"key\" a", "unknown command"},
        BadLine{"key", "missing argument"},
        BadLine{"key a b", "extra argument 'b'"},
        BadLine{"wait", "missing argument"},
        BadLine{"wait 12x", "bad MS"},
        BadLine{"wait -5", "out of range"},
        BadLine{"wait 1.5", "bad MS"},
        BadLine{"wait 99999999999999999999999999", "out of range"},
        BadLine{"wait 86400001", "out of range"},
        BadLine{"move 10", "missing argument"},
        BadLine{"move 0x10 5", "bad X"},
        BadLine{"move 5 -", "bad Y"},
        BadLine{"move 100001 5", "out of range"},
        BadLine{"click left 1 2 3", "extra argument '3'"},
        BadLine{"hold left 1 2", "missing argument"},
        BadLine{"hold left 1 2 -1", "out of range"},
        BadLine{"press middle", "bad button 'middle'"},
        BadLine{"release Left", "bad button"},
        BadLine{"click \"left\" 1 2", "bad button"},
        BadLine{"type \"abc", "unterminated string"},
        BadLine{"type \"abc\\\"", "unterminated string"},
        BadLine{"type \"a\\qb\"", "bad escape '\\q'"},
        BadLine{"type \"ab\"c", "after a closing quote"},
        BadLine{"type ab\"c", "stray double quote"},
        BadLine{"type \"tab\there\"", "printable"},
        BadLine{"type \"caf\xc3\xa9\"", "printable"},
        BadLine{"key Esc", "unknown key name 'Esc'"},
        BadLine{"key escape", "unknown key name"},
        BadLine{"key F11", "unknown key name"},
        BadLine{"key \" \"", "blank"},
        BadLine{"key \"\"", "blank"},
        BadLine{"key \xc3\xa9", "unknown key name"},
        BadLine{"key \x7f", "control character"},
        BadLine{"key \x01", "control character"},
        BadLine{"shot \"\"", "empty file name"},
        BadLine{"shot a.png b.png", "extra argument"},
        BadLine{"text \"\"", "empty file name"},
        BadLine{"text", "missing argument: text FILE"},
        BadLine{"expect-exit", "missing argument"},
        BadLine{"expect-exit 256", "out of range"},
        BadLine{"expect-exit one", "bad CODE"},
        BadLine{"repeat", "missing argument: repeat N"},
        BadLine{"repeat 0", "N '0' out of range (1 to 100000)"},
        BadLine{"repeat 100001", "N '100001' out of range (1 to 100000)"},
        BadLine{"repeat -3", "out of range"},
        BadLine{"repeat 99999999999999999999999999", "out of range"},
        BadLine{"repeat two", "bad N 'two'"},
        BadLine{"repeat \"2\"", "bad N"},
        BadLine{"repeat 2 times", "extra argument 'times': repeat N"},
        BadLine{"Repeat 2", "unknown command 'Repeat'"},
        BadLine{"\"repeat\" 2", "unknown command"},
        BadLine{"end", "end without repeat"},
        BadLine{"end 2", "extra argument '2': end"},
        BadLine{"End", "unknown command 'End'"}));

TEST(Script, RefusesTheLineThatRunsPastTheTimeLimit) {
  Script s = ParseScript("wait 86400000\nkey a\nwait 1\n", "x");
  EXPECT_EQ(s.error.rfind("x:3: ", 0), 0u) << s.error;
  EXPECT_TRUE(s.lines.empty());
}

TEST(Script, GoodLinesGetTheirDueTimesAndArguments) {
  const std::string text =
      "  # a comment\r\n"
      "key a\n"
      "wait 100\n"
      "key Up\r\n"
      "type \"x\\\"y\\\\ z\"\n"
      "\t\n"
      "click right -5 600\n"
      "hold left 7 8 400\n"
      "move 1 2\n"
      "wait 0\n"
      "press left\n"
      "release right\n"
      "wait 20\n"
      "shot \"a b.png\"\n"
      "text screen.txt\n"
      "expect-exit 1\n"
      "wait 30";  // no newline at the end
  Script s = ParseScript(text, "x");
  ASSERT_EQ(s.error, "");
  struct Want {
    int line;
    int64_t due;
    ScriptCommand command;
  };
  const Want want[] = {
      {2, 0, ScriptCommand::kKey},       {3, 0, ScriptCommand::kWait},
      {4, 100, ScriptCommand::kKey},     {5, 100, ScriptCommand::kKey},
      {7, 100, ScriptCommand::kClick},   {8, 100, ScriptCommand::kHold},
      {9, 500, ScriptCommand::kMove},    {10, 500, ScriptCommand::kWait},
      {11, 500, ScriptCommand::kPress},  {12, 500, ScriptCommand::kRelease},
      {13, 500, ScriptCommand::kWait},   {14, 520, ScriptCommand::kShot},
      {15, 520, ScriptCommand::kText},   {16, 520, ScriptCommand::kExpectExit},
      {17, 520, ScriptCommand::kWait},
  };
  ASSERT_EQ(s.lines.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    EXPECT_EQ(s.lines[i].line, want[i].line) << i;
    EXPECT_EQ(s.lines[i].due, want[i].due) << i;
    EXPECT_EQ(s.lines[i].command, want[i].command) << i;
  }
  // 100 + 400 + 0 + 20 + 30: the last wait counts although no line follows it.
  EXPECT_EQ(s.end, 550);
  EXPECT_EQ(s.lines[0].arg, "a");
  // The explicit length 2 is needed, since a plain C string would end at the zero byte. 0x48 is
  // the 72 listed for Up in KeyNamesGiveTheirCharacters.
  EXPECT_EQ(s.lines[2].arg, std::string("\0\x48", 2));
  EXPECT_EQ(s.lines[3].arg, "x\"y\\ z");
  EXPECT_EQ(s.lines[4].button, 2);
  EXPECT_EQ(s.lines[4].x, -5);
  EXPECT_EQ(s.lines[4].y, 600);
  EXPECT_EQ(s.lines[5].button, 1);
  EXPECT_EQ(s.lines[5].ms, 400);
  EXPECT_EQ(s.lines[11].arg, "a b.png");
  EXPECT_EQ(s.lines[12].arg, "screen.txt");
  EXPECT_EQ(s.lines[13].code, 1);
}

TEST(Script, KeyNamesGiveTheirCharacters) {
  struct Key {
    const char* word;
    // A std::string, because extended keys are two bytes and the first of them is zero.
    std::string bytes;
  };
  const Key keys[] = {
      {"a", "a"},          {"A", "A"},           {"#", "#"},           {"\"", "\""},
      {"Escape", "\x1b"},  {"Enter", "\r"},      {"Backspace", "\b"},  {"Tab", "\t"},
      {"Space", " "},      {"Up", {'\0', 72}},   {"Down", {'\0', 80}}, {"Left", {'\0', 75}},
      {"Right", {'\0', 77}}, {"Home", {'\0', 71}}, {"End", {'\0', 79}}, {"PgUp", {'\0', 73}},
      {"PgDn", {'\0', 81}}, {"Insert", {'\0', 82}}, {"Delete", {'\0', 83}},
      {"Center", {'\0', 76}}, {"F1", {'\0', 59}},  {"F5", {'\0', 63}},  {"F10", {'\0', 68}},
  };
  for (const Key& k : keys) EXPECT_EQ(KeyBytes(k.word), k.bytes) << k.word;
  // A double quote quoted is a key; so is one that ends its line (blanks
  // after it count for nothing), where it can open no string.
  Script s = ParseScript("key \"\\\"\"\nkey \\\nkey \"\nkey \"  \ntype \"\n", "x");
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.lines.size(), 5u);
  EXPECT_EQ(s.lines[0].arg, "\"");
  // Outside quotes a backslash is an ordinary character, not the start of an escape.
  EXPECT_EQ(s.lines[1].arg, "\\");
  EXPECT_EQ(s.lines[2].arg, "\"");
  EXPECT_EQ(s.lines[3].arg, "\"");
  // This one comes from the type line: a lone quote at the end of a line is taken literally there
  // as well.
  EXPECT_EQ(s.lines[4].arg, "\"");
}

TEST(Script, AByteOrderMarkAtTheStartIsSkipped) {
  Script s = ParseScript("\xEF\xBB\xBFkey a\nwait 5\n", "x");
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.lines.size(), 2u);
  EXPECT_EQ(s.lines[0].line, 1);
  EXPECT_EQ(s.lines[0].arg, "a");
  // Only at the start: elsewhere it is a stray byte like any other.
  s = ParseScript("key a\n\xEF\xBB\xBFkey b\n", "x");
  // Here the mark stays part of the word, so the command is not recognized.
  EXPECT_EQ(s.error, "x:2: unknown command '\xEF\xBB\xBFkey'");
}

TEST(Script, ALineOfManyWordsIsRefusedAtTheFirstExtraOne) {
  // Splitting stops there, so a line of millions of words costs no more
  // than a short one; what comes after (here an open string) is not read.
  std::string line = "key a";
  for (int i = 0; i < 100000; ++i) line += " b";
  Script s = ParseScript(line + " \"open", "x");
  // Had the whole line been split first, the open string at its end could have been the complaint
  // instead.
  EXPECT_EQ(s.error, "x:1: extra argument 'b': key C");
}

std::string Times(const std::string& text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

// Gives the numbers in the order the passes run: {3, 4} taken 3 times is 3, 4, 3, 4, 3, 4.
std::vector<int> LinesTimes(const std::vector<int>& lines, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.insert(out.end(), lines.begin(), lines.end());
  return out;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

struct Repeated {
  const char* name;
  std::string script;
  std::string written_out;  // the same script without `repeat`: each block N times over
  std::vector<int> lines;   // the line number of each parsed line, as it stands in `script`
};

void PrintTo(const Repeated& r, std::ostream* os) { *os << r.name; }

class RepeatBlock : public ::testing::TestWithParam<Repeated> {};

// Line numbers are checked against the row's own list, because the two texts number their lines
// differently. Equal due times and ends show that the waits of each pass add up.
TEST_P(RepeatBlock, IsItsLinesWrittenOutNTimes) {
  const Repeated& r = GetParam();
  const Script s = ParseScript(r.script, "x");
  const Script w = ParseScript(r.written_out, "x");
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(w.error, "");
  ASSERT_EQ(s.lines.size(), w.lines.size());
  ASSERT_EQ(s.lines.size(), r.lines.size());
  for (size_t i = 0; i < s.lines.size(); ++i) {
    const ScriptLine& a = s.lines[i];
    const ScriptLine& b = w.lines[i];
    EXPECT_EQ(a.line, r.lines[i]) << i;
    EXPECT_EQ(a.due, b.due) << i;
    EXPECT_EQ(a.command, b.command) << i;
    EXPECT_EQ(a.arg, b.arg) << i;
    EXPECT_EQ(a.button, b.button) << i;
    EXPECT_EQ(a.x, b.x) << i;
    EXPECT_EQ(a.y, b.y) << i;
    EXPECT_EQ(a.ms, b.ms) << i;
    EXPECT_EQ(a.code, b.code) << i;
  }
  EXPECT_EQ(s.end, w.end);
}

// The nested row ends at 5 + 2 * (300 + 3 * 7) + 1 = 648 ms. EightDeep has the deepest nesting
// allowed and gives 2 to the 8th, 256 passes; its lines are 9 and 10 because eight repeat lines
// stand above them.
INSTANTIATE_TEST_SUITE_P(
    Script, RepeatBlock,
    ::testing::Values(
        Repeated{"KeyAndWait", "key a\nrepeat 3\nkey B\nwait 120\nend\nshot s.png\n",
                 "key a\n" + Times("key B\nwait 120\n", 3) + "shot s.png\n",
                 Join({{1}, LinesTimes({3, 4}, 3), {6}})},
        // Blanks around the words, comments and blank lines inside, CRLF line ends,
        // a hold (it counts as a wait) and a block inside a block.
        Repeated{"Nested",
                 "wait 5\r\n  repeat\t2 \r\n# inside\r\nhold left 1 2 300\r\n\r\n"
                 "repeat 3\r\n  type \"x y\"\r\n  wait 7\r\n  end\r\nclick right 3 4\r\nend  \r\nwait 1",
                 "wait 5\n" +
                     Times("hold left 1 2 300\n" + Times("type \"x y\"\nwait 7\n", 3) + "click right 3 4\n", 2) +
                     "wait 1\n",
                 Join({{1}, LinesTimes(Join({{4}, LinesTimes({7, 8}, 3), {10}}), 2), {12}})},
        Repeated{"OnceAndEmpty", "repeat 1\nkey a\nend\nrepeat 100000\nend\nwait 3\n", "key a\nwait 3\n",
                 {2, 6}},
        Repeated{"ATrailingBlockCountsItsWaits", "move 5 6\nrepeat 4\nwait 25\nexpect-exit 3\nend",
                 "move 5 6\n" + Times("wait 25\nexpect-exit 3\n", 4), Join({{1}, LinesTimes({3, 4}, 4)})},
        Repeated{"EightDeep", Times("repeat 2\n", 8) + "key a\nwait 1\n" + Times("end\n", 8),
                 Times("key a\nwait 1\n", 256), LinesTimes({9, 10}, 256)},
        Repeated{"BlocksInARow",
                 "repeat 2\nkey 1\nend\nrepeat 3\nrepeat 2\nwait 2\nend\nkey 2\nend\n",
                 "key 1\nkey 1\n" + Times("wait 2\nwait 2\nkey 2\n", 3),
                 Join({{2, 2}, LinesTimes({6, 6, 8}, 3)})}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refused {
  std::string script;
  std::string message;  // the whole message
};

void PrintTo(const Refused& r, std::ostream* os) { *os << r.message; }

class RepeatRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(RepeatRefused, NamesTheLineAndKeepsNothing) {
  const Script s = ParseScript(GetParam().script, "x");
  EXPECT_EQ(s.error, GetParam().message);
  EXPECT_TRUE(s.lines.empty());
  EXPECT_EQ(s.end, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Script, RepeatRefused,
    ::testing::Values(
        Refused{"key a\n\nend\nkey b\n", "x:3: end without repeat"},
        Refused{"repeat 2\nkey a\nend\nend\n", "x:4: end without repeat"},
        // An open block is found at the end, and named by its `repeat` line:
        // the outermost one, when blocks inside it are open too.
        Refused{"key a\nrepeat 2\nkey b\n", "x:2: repeat without end"},
        Refused{"repeat 2\n# c\nrepeat 3\nkey b\nend\n", "x:1: repeat without end"},
        Refused{"key a\nrepeat 2\nrepeat 3\nkey b\n", "x:2: repeat without end"},
        // A wrong line comes first, open block or not.
        Refused{"repeat 2\nkey a\nwait x\n", "x:3: bad MS 'x'"},
        Refused{Times("repeat 2\n", 9) + "key a\n" + Times("end\n", 9),
                "x:9: repeats nested more than 8 deep"},
        // The limits hold for the script written out, at the line that passes them.
        Refused{"repeat 100000\nwait 864\nkey a\nwait 1\nend\n",
                "x:4: the repeats would make the script run past 86400000 ms"},
        Refused{"wait 86399999\nrepeat 2\nwait 1\nend\n",
                "x:3: the repeats would make the script run past 86400000 ms"},
        Refused{"repeat 100000\nwait 864\nend\nwait 1\n", "x:4: the script would run past 86400000 ms"},
        Refused{"repeat 100000\nrepeat 100000\nkey a\nend\nend\n",
                "x:3: the repeats would make the script longer than 16 MiB"},
        Refused{Times("repeat 100000\n", 8) + "wait 1\n" + Times("end\n", 8),
                "x:9: the repeats would make the script longer than 16 MiB"},
        Refused{"repeat 16385\ntype \"" + std::string(1016, 'x') + "\"\nend\n",
                "x:2: the repeats would make the script longer than 16 MiB"}));

TEST(Script, RepeatsMayFillTheLimitsExactly) {
  // 16384 lines of 1024 bytes each are 16 MiB; 16385 are refused above.
  const std::string line = "type \"" + std::string(1016, 'x') + "\"\n";
  // Six characters before the x's, 1016 of them, the closing quote and the newline make 1024. The
  // newline therefore counts towards the size, but the repeat and end lines do not.
  ASSERT_EQ(line.size(), 1024u);
  Script s = ParseScript("repeat 16384\n" + line + "end\n", "x");
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.lines.size(), 16384u);
  EXPECT_EQ(s.lines.back().arg, std::string(1016, 'x'));
  EXPECT_EQ(s.lines.back().line, 2);
  // 100000 times 864 ms are 24 hours to the millisecond.
  s = ParseScript("repeat 100000\nwait 864\nend\n", "x");
  ASSERT_EQ(s.error, "");
  EXPECT_EQ(s.end, kMaxScriptMs);
  // The last pass begins 864 ms before the end.
  EXPECT_EQ(s.lines.back().due, kMaxScriptMs - 864);
  // Blocks that hold no line hold nothing however often they are repeated.
  s = ParseScript(Times("repeat 100000\n", 8) + "# nothing\n" + Times("end\n", 8) + "key a\n", "x");
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.lines.size(), 1u);
  // Eight repeat lines, the comment and eight end lines come first: 8 + 1 + 8 = 17.
  EXPECT_EQ(s.lines[0].line, 18);
}

// A script with nothing to run is valid, not an error, and a comment may have blanks before its
// sign.
TEST(Script, EmptyAndCommentOnlyScriptsHaveNoLines) {
  for (const char* text : {"", "\n\n", "# only\n   # comments\n"}) {
    Script s = ParseScript(text, "x");
    EXPECT_EQ(s.error, "") << text;
    EXPECT_TRUE(s.lines.empty()) << text;
    EXPECT_EQ(s.end, 0) << text;
  }
}

}  // namespace
