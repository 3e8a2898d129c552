// The fuzz target's checks on a corpus made here: the fuzzer's seed files,
// scripts the monkey writes, and a few hundred mutations of them, through the
// replay script parser and the option parser, in the normal build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/replay/runner.h"
#include "platform/shared/script.h"
#include "tests/fuzz/replay_parsers_check.h"
#include "tests/robustness/monkey.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Pieces that mutations put in: words of the language, limits, troublesome bytes.
const char* const kPieces[] = {
    "key ", "type \"", "move ", "press left", "release right", "click left ", "hold right ",
    "wait ", "shot ", "text ", "expect-exit ", "Escape", "Center", "F10", "\\\"", "\\\\", "\"", "#",
    "\r\n", "\n", "\t", " ", "86400000", "86400001", "100000", "-100001", "255", "256",
    "99999999999999999999999", "-", "--seed", "--display", "ega", "--max-seconds=", "--",
    "\x01", "\x7f", "\xff", "=", "repeat ", "repeat 100000\n", "\nend", "end\n"};

std::string Mutate(std::string s, std::mt19937& rng) {
  auto below = [&](size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  const int steps = 1 + static_cast<int>(below(6));
  for (int k = 0; k < steps; ++k) {
    const size_t at = below(s.size() + 1);
    switch (below(6)) {
      case 0:  // a piece put in
        s.insert(at, kPieces[below(std::size(kPieces))]);
        break;
      case 1:  // a byte changed
        if (!s.empty()) s[below(s.size())] = static_cast<char>(below(256));
        break;
      case 2:  // a stretch dropped
        s.erase(at, below(12));
        break;
      case 3: {  // a stretch repeated
        const std::string part = s.substr(at, below(40));
        s.insert(at, part);
        break;
      }
      case 4:  // NUL bytes make a command line of it
        s.insert(at, 1, '\0');
        break;
      default: {  // a digit run grown
        s.insert(at, std::string(1 + below(20), static_cast<char>('0' + below(10))));
        break;
      }
    }
  }
  return s;
}

TEST(ParserCorpus, SeedsWalksAndMutationsKeepEveryRule) {
  std::vector<std::string> corpus;
  for (const auto& e : fs::directory_iterator(fs::path(LUMARIS_SOURCE_DIR) / "tests/fuzz/seeds")) {
    corpus.push_back(ReadAll(e.path()));
  }
  for (const auto& e :
       fs::directory_iterator(fs::path(LUMARIS_SOURCE_DIR) / "tests/robustness/regressions")) {
    corpus.push_back(ReadAll(e.path()));
  }
  ASSERT_GE(corpus.size(), 4u);
  // A short monkey walk's script: every kind of line the monkey writes.
  monkey::Options walk;
  walk.seed = 5;
  walk.events = 150;
  walk.leak_check = false;
  const monkey::Result r = monkey::Run(walk);
  ASSERT_TRUE(r.faults.empty()) << r.faults.front();
  corpus.push_back(r.script);

  // The seeds themselves first, then their mutations.
  for (const std::string& s : corpus) ASSERT_EQ(parsers_check::CheckInput(s), "") << "input:\n" << s;
  std::mt19937 rng(2024);
  const size_t seeds = corpus.size();
  int refused = 0;
  for (int i = 0; i < 600; ++i) {
    std::string s = Mutate(corpus[static_cast<size_t>(i) % seeds], rng);
    if (s.size() > 8000) s.resize(8000);
    const std::string broken = parsers_check::CheckInput(s);
    ASSERT_EQ(broken, "") << "input:\n" << s;
    refused += !ParseScript(s, "F").error.empty();
    corpus.push_back(std::move(s));
  }
  // The mutations reach both sides: scripts taken and scripts refused.
  EXPECT_GT(refused, 100);
  EXPECT_LT(refused, 600);
}

TEST(ParserCorpus, RefusalsNameTheirLine) {
  struct Case {
    const char* script;
    int line;
  };
  const Case cases[] = {
      {"wait 1\n\n# a comment\nkey\n", 4},
      {"type \"ab\n", 1},
      {"move 1 2\r\nclick middle 1 2\n", 2},
      {"wait 86400000\n  # fine so far\nwait 1\n", 3},
      {"type \"a\x01\"\n", 1},
      {"key a\nkey b\nkey c\nhold left 1 2\n", 4},
      {"\n\n\nexpect-exit 256", 4},
      {"repeat 2\nkey a\nend\nend\n", 4},
      {"key a\nrepeat 2\n# c\nrepeat 3\nkey b\n", 2},
      {"repeat 2\nrepeat 3\nkey a\nwait x\nend\nend\n", 4},
      {"repeat 100000\nkey a\nrepeat 100000\n\nwait 0\nend\nend\n", 5},
      {"repeat 100000\nwait 864\nend\nrepeat 2\nwait 0\nwait 1\nend\n", 6},
  };
  for (const Case& c : cases) {
    const Script s = ParseScript(c.script, "S");
    EXPECT_EQ(s.error.rfind("S:" + std::to_string(c.line) + ": ", 0), 0u) << c.script << " -> " << s.error;
    EXPECT_EQ(parsers_check::CheckScript(c.script), "") << c.script;
  }
}

TEST(ParserCorpus, OptionMessagesStayOnOneLine) {
  const std::vector<std::vector<std::string>> bad = {
      {"--display", "vga\nega", "s"},
      {"--seed=1\r\n", "s"},
      {"--no\nsuch", "s"},
      {"a\nb", "c\x1b"},
  };
  for (const auto& args : bad) {
    ReplayOptions o;
    std::string error;
    ASSERT_FALSE(ParseReplayArgs(args, &o, &error));
    EXPECT_EQ(error.find_first_of("\r\n\x1b"), std::string::npos) << error;
    EXPECT_NE(error.find("\\x"), std::string::npos) << error;  // the byte is shown, not dropped
    EXPECT_EQ(parsers_check::CheckArgs(args), "");
  }
}

}  // namespace
