// What recordings of the desktop program rely on in the runner: the seed
// comment of their header, and a `key` word for every keystroke the script
// language can name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/shared/script.h"
#include "tests/replay/replay_run.h"

namespace {

using namespace replay_test;

// These rows go through ParseScript alone; nothing is run. A comment that misses the exact form
// must still parse without an error, because to the parser it is then just an ordinary comment.
TEST(SeedComment, OnlyTheExactFormBeforeTheFirstCommandCounts) {
  struct Case {
    const char* text;
    // The flag is what tells a missing seed from "# seed 0", which counts as a seed whose value is
    // 0.
    bool has_seed;
    uint32_t seed;
  };
  // The range ends at the largest uint32_t: 4294967295 is taken, while 4294967296 must be turned
  // down, not wrapped round to 0. Extra blanks and tabs are accepted around the word, but "#seed"
  // without a blank and "# Seed" with a capital are not.
  const Case cases[] = {
      {"# seed 42\nwait 10\n", true, 42},
      {"# A recording\n  #   seed\t4294967295\nkey 1\n", true, 4294967295u},
      {"# seed 0\n", true, 0},
      {"# seed 1\n# seed 2\n", true, 1},           // the first one
      {"wait 10\n# seed 42\n", false, 0},          // after a command: only a comment
      {"# seed 4294967296\nwait 1\n", false, 0},   // out of range
      {"# seed -1\n", false, 0},
      {"# seed 12 extra\n", false, 0},
      {"# seed abc\n", false, 0},
      {"#seed 5\n", false, 0},
      {"# Seed 5\n", false, 0},
      {"# the seed 5 is fine\n", false, 0},
  };
  for (const Case& c : cases) {
    const Script s = ParseScript(c.text, "t");
    EXPECT_TRUE(s.error.empty()) << c.text << s.error;
    EXPECT_EQ(s.has_seed, c.has_seed) << c.text;
    // Where no seed is expected, the 0 in the row is only a filler and the parsed value is left
    // unchecked.
    if (c.has_seed) {
      EXPECT_EQ(s.seed, c.seed) << c.text;
    }
  }
}

// The quiz screen a run ends on, as PNG bytes.
std::string QuizShot(const ReplayResult& r) { return ReadAll(r.dir / "quiz.png"); }

TEST(SeedComment, TheRunnerShufflesTheQuizWithItUnlessSeedIsGiven) {
  // To the quiz of the refraction topic.
  const std::string road =
      "wait 1500\nkey 1\nwait 600\nkey 1\nwait 600\nkey 3\nwait 600\nkey Space\nwait 1500\n"
      "key Space\nwait 8000\nkey >\nwait 1500\nkey >\nwait 1500\n";
  // The blank at the end matters, since further options are appended straight to this string.
  const std::string shot = "--shot-at-end quiz.png ";
  // The comment has to go in front of the road: the road opens with a `wait`, and after a command
  // the seed would no longer count.
  const ReplayResult by_comment = RunReplay(shot, "# seed 2\n" + road);
  const ReplayResult by_option = RunReplay(shot + "--seed 2", road);
  const ReplayResult other = RunReplay(shot + "--seed 1", road);
  const ReplayResult option_wins = RunReplay(shot + "--seed 1", "# seed 2\n" + road);
  for (const ReplayResult* r : {&by_comment, &by_option, &other, &option_wins}) ASSERT_EQ(r->status, 0) << r->err;
  // Two empty strings would compare equal, so the comparisons below mean something only once there
  // is a picture.
  ASSERT_FALSE(QuizShot(by_option).empty());
  EXPECT_EQ(QuizShot(by_comment), QuizShot(by_option));
  // The two seeds shuffle the answers differently.
  EXPECT_NE(QuizShot(other), QuizShot(by_option));
  // Here the comment says 2 and the option 1. Matching the seed 1 run proves the option won,
  // because the check above has shown that the two seeds give different screens.
  EXPECT_EQ(QuizShot(option_wins), QuizShot(other));
  // A failed ASSERT returns before this point, which leaves the folders of those runs in place.
  for (const ReplayResult* r : {&by_comment, &by_option, &other, &option_wins}) fs::remove_all(r->dir);
}

TEST(EditionComment, OnlyTheExactFormBeforeTheFirstCommandCounts) {
  const struct {
    const char* text;
    bool has_edition, demo;
  } cases[] = {
      {"# seed 1\n# edition demo\nwait 10\n", true, true},
      {"#  edition\tcomplete\n", true, false},
      {"# edition demo\n# edition complete\n", true, true},  // the first one
      {"wait 10\n# edition demo\n", false, false},           // after a command
      {"# edition Demo\n", false, false},
      {"# edition demo extra\n", false, false},
      {"# the edition demo\n", false, false},
  };
  for (const auto& c : cases) {
    const Script s = ParseScript(c.text, "t");
    EXPECT_TRUE(s.error.empty()) << c.text << s.error;
    EXPECT_EQ(s.has_edition, c.has_edition) << c.text;
    // Unlike the seed, this value is compared in every row, so demo_edition must stay false when
    // no edition comment counts.
    EXPECT_EQ(s.demo_edition, c.demo) << c.text;
  }
}

TEST(EditionComment, TheRunnerRunsTheRecordingsEditionUnlessEditionIsGiven) {
  const std::string road = "wait 600\ntext menu.txt\n";
  // The newline belongs to the check: without it "LUMARIS" would also match the start of "LUMARIS
  // DEMO".
  const std::string demo_title = "LUMARIS DEMO\n", complete_title = "LUMARIS\n";
  const struct {
    const char* options;
    const char* header;
    std::string title;
  } cases[] = {
      {"", "# edition demo\n", demo_title},
      {"", "# edition complete\n", complete_title},
      {"", "", complete_title},
      {"--edition complete", "# edition demo\n", complete_title},
      {"--edition demo", "# edition complete\n", demo_title},
  };
  for (const auto& c : cases) {
    const ReplayResult r = RunReplay(c.options, c.header + road);
    ASSERT_EQ(r.status, 0) << r.err;
    // Only as many characters as the title has are compared, so the rest of the menu may change.
    // An empty file gives an empty string and a plain mismatch.
    EXPECT_EQ(ReadAll(r.dir / "menu.txt").substr(0, c.title.size()), c.title) << c.options << " " << c.header;
    fs::remove_all(r.dir);
  }
}

TEST(TopicComment, OnlyAnIdBeforeTheFirstCommandCountsAndTheRunnerStartsThere) {
  const struct {
    const char* text;
    const char* topic;
  } cases[] = {
      {"# seed 3\n# topic ray/basic/refraction\nwait 1\n", "ray/basic/refraction"},
      {"# topic template/apparent_depth\n# topic ray/x\n", "template/apparent_depth"},
      {"wait 1\n# topic ray/basic/refraction\n", ""},  // after a command: a comment
      {"# topic ray basic\n", ""},
      {"# topic \"ray\"\n", ""},
      {"# topic ray;x\n", ""},
  };
  for (const auto& c : cases) {
    const Script s = ParseScript(c.text, "t");
    EXPECT_TRUE(s.error.empty()) << c.text << s.error;
    // An empty start_topic stands for no topic. A blank, a quote or a semicolon in the id makes
    // the whole line an ordinary comment, and of two valid lines the first counts.
    EXPECT_EQ(s.start_topic, c.topic) << c.text;
  }
  const std::string road = "wait 1500\ntext start.txt\n";
  const ReplayResult recorded = RunReplay("", "# topic ray/basic/refraction\n" + road);
  const ReplayResult option_wins = RunReplay("--topic ray/mirrors/concave_mirror", "# topic ray/basic/refraction\n" + road);
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  ASSERT_EQ(option_wins.status, 0) << option_wins.err;
  // rfind with position 0 can match only at the very start, so a result of 0 means the text begins
  // with this title.
  EXPECT_EQ(ReadAll(recorded.dir / "start.txt").rfind("Snell's  Law\n", 0), 0u);
  EXPECT_EQ(ReadAll(option_wins.dir / "start.txt").rfind("Concave Mirror Experiment\n", 0), 0u);
  fs::remove_all(recorded.dir);
  fs::remove_all(option_wins.dir);
}

// The round trip also shows that no two of these words share the same bytes, since KeyWord can
// give back only one word for them.
TEST(KeyWord, EveryKeyWordRoundTripsAndOtherBytesHaveNone) {
  std::vector<std::string> words = {"Escape", "Enter", "Backspace", "Tab", "Space", "Up", "Down", "Left",
                                    "Right", "Home", "End", "PgUp", "PgDn", "Insert", "Delete", "Center"};
  for (int f = 1; f <= 10; ++f) words.push_back("F" + std::to_string(f));
  // The loop covers printable ASCII from '!' to '~'. The blank, 0x20, is left out because its word
  // is Space, which is already in the list.
  for (char c = 0x21; c <= 0x7E; ++c) words.push_back(std::string(1, c));
  for (const std::string& w : words) EXPECT_EQ(KeyWord(KeyBytes(w)), w) << w;
  // A typed theta (code page 437 233), a blank's own byte is Space, a scan
  // code no key name has, and no bytes at all.
  EXPECT_EQ(KeyWord("\xE9"), "");
  EXPECT_EQ(KeyWord(" "), "Space");
  // The length is passed explicitly because the bytes start with a NUL; without it the string
  // would be empty and only repeat the next check.
  EXPECT_EQ(KeyWord(std::string("\0\x85", 2)), "");
  EXPECT_EQ(KeyWord(""), "");
  // Both letters have a word of their own, but together they are not one keystroke.
  EXPECT_EQ(KeyWord("ab"), "");
}

}  // namespace
