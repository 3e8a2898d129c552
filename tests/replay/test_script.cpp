// The script parser: every malformed line is refused with its line number
// and leaves nothing to run; good lines get their due times.
#include <gtest/gtest.h>

#include <string>

#include "platform/replay/script.h"

namespace {

struct BadLine {
  std::string line;
  std::string complaint;  // a fragment of the message
};

void PrintTo(const BadLine& b, std::ostream* os) {
  static const char kHex[] = "0123456789abcdef";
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
  EXPECT_EQ(s.error.rfind("demo.txt:4: ", 0), 0u) << s.error;
  EXPECT_NE(s.error.find(GetParam().complaint), std::string::npos) << s.error;
  EXPECT_EQ(s.error.find('\n'), std::string::npos);
  EXPECT_TRUE(s.lines.empty());
  EXPECT_EQ(s.end, 0);
}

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
        BadLine{"expect-exit one", "bad CODE"}));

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
  EXPECT_EQ(s.end, 550);
  EXPECT_EQ(s.lines[0].arg, "a");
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
  EXPECT_EQ(s.lines[1].arg, "\\");
  EXPECT_EQ(s.lines[2].arg, "\"");
  EXPECT_EQ(s.lines[3].arg, "\"");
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
  EXPECT_EQ(s.error, "x:2: unknown command '\xEF\xBB\xBFkey'");
}

TEST(Script, ALineOfManyWordsIsRefusedAtTheFirstExtraOne) {
  // Splitting stops there, so a line of millions of words costs no more
  // than a short one; what comes after (here an open string) is not read.
  std::string line = "key a";
  for (int i = 0; i < 100000; ++i) line += " b";
  Script s = ParseScript(line + " \"open", "x");
  EXPECT_EQ(s.error, "x:1: extra argument 'b': key C");
}

TEST(Script, EmptyAndCommentOnlyScriptsHaveNoLines) {
  for (const char* text : {"", "\n\n", "# only\n   # comments\n"}) {
    Script s = ParseScript(text, "x");
    EXPECT_EQ(s.error, "") << text;
    EXPECT_TRUE(s.lines.empty()) << text;
    EXPECT_EQ(s.end, 0) << text;
  }
}

}  // namespace
