// The runner as a whole, run as its own process: the trace of a run, input
// events, the exit statuses and their messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/replay/replay_run.h"

namespace {

using replay_test::Events;
using replay_test::Num;
using replay_test::RunReplay;

TEST(Runner, TraceOfASmallRun) {
  auto r = RunReplay("--seed 3", "wait 200\nkey Escape\nwait 300\nexpect-exit 0\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  int64_t last = 0;
  for (const auto& ev : r.trace) {
    ASSERT_EQ(ev.count("BAD"), 0u);
    ASSERT_TRUE(ev.count("t") && ev.count("ev")) << ev.begin()->second;
    EXPECT_GE(Num(ev, "t"), last);  // in order of virtual time
    last = Num(ev, "t");
  }
  auto keys = Events(r, "key");
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(Num(keys[0], "t"), 200);
  EXPECT_EQ(Num(keys[0], "code"), 27);
  auto exits = Events(r, "exit");
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(Num(exits[0], "code"), 0);
  EXPECT_GE(Num(exits[0], "t"), 200);
  EXPECT_LE(Num(exits[0], "t"), 500);
  EXPECT_EQ(r.trace.back(), exits[0]);
}

TEST(Runner, ExtendedKeysAndTypedTextGiveOneEventACharacter) {
  // Given while the start-up siren sounds, so that no screen reads them.
  auto r = RunReplay("--display none", "wait 10\nkey F1\ntype \"a \\\"B\"\nwait 400\nkey x\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<long long> codes;
  for (const auto& ev : Events(r, "key")) {
    EXPECT_EQ(Num(ev, "t"), 10);
    codes.push_back(Num(ev, "code"));
  }
  // The last key comes after the program has ended: it reaches nothing.
  EXPECT_EQ(codes, (std::vector<long long>{0, 59, 'a', ' ', '"', 'B'}));
}

TEST(Runner, PointerEventsAsQueued) {
  // Right of the main menu's buttons, below its picture: clicks there choose nothing.
  const std::string script =
      "wait 50\nclick left 629 201\nwait 50\nhold right 630 206 400\nmove 2000 205\n";
  struct Want {
    long long t, kind, buttons, col;
  };
  const std::vector<Want> want = {
      {50, 4, 0, 78},  {50, 1, 1, 78},  {50, 2, 0, 78},  {100, 4, 0, 78}, {100, 1, 2, 78},
      {350, 8, 2, 78}, {400, 8, 2, 78}, {450, 8, 2, 78}, {500, 2, 0, 78}, {500, 4, 0, 79},
  };
  auto r = RunReplay("", script);
  ASSERT_EQ(r.status, 0) << r.err;
  auto events = Events(r, "pointer");
  ASSERT_EQ(events.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(Num(events[i], "t"), want[i].t) << i;
    EXPECT_EQ(Num(events[i], "kind"), want[i].kind) << i;
    EXPECT_EQ(Num(events[i], "buttons"), want[i].buttons) << i;
    EXPECT_EQ(Num(events[i], "col"), want[i].col) << i;
    EXPECT_EQ(Num(events[i], "row"), 25) << i;
  }
  auto none = RunReplay("--no-pointer", script);
  ASSERT_EQ(none.status, 0) << none.err;
  EXPECT_TRUE(Events(none, "pointer").empty());
}

struct StatusCase {
  std::string name;
  std::string args;
  std::string script;
  int status;
  std::string message;  // the runner's line on standard error, the last there ("" for none)
  bool trace_file;      // the trace file was made
  bool from_stdin = false;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class RunnerStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(RunnerStatus, EndsWithItsStatusAndMessage) {
  const StatusCase& c = GetParam();
  auto r = RunReplay(c.args, c.script, c.from_stdin);
  EXPECT_EQ(r.status, c.status) << r.err;
  if (c.message.empty()) {
    EXPECT_EQ(r.err, "");
  } else {
    ASSERT_FALSE(r.lines.empty());
    EXPECT_NE(r.lines.back().find(c.message), std::string::npos) << r.err;
    // When nothing ran, that line is all there is.
    if (!c.trace_file) {
      EXPECT_EQ(r.lines.size(), 1u) << r.err;
    }
  }
  EXPECT_EQ(std::filesystem::exists(r.dir / "trace.jsonl"), c.trace_file);
}

INSTANTIATE_TEST_SUITE_P(
    Runner, RunnerStatus,
    ::testing::Values(
        StatusCase{"Escape", "", "wait 200\nkey Escape\nwait 200\nexpect-exit 0\n", 0, "", true},
        StatusCase{"StillRunning", "", "wait 100\nexpect-exit 0\n", 1,
                   "script.txt:2: expected exit code 0, but the program has not ended", true},
        StatusCase{"OtherCode", "--display ega", "wait 500\nexpect-exit 0\n", 1,
                   "script.txt:2: expected exit code 0, but the program ended with 1", true},
        StatusCase{"BadLine", "", "wait 100\nkey Escape\nwait x\n", 2, "script.txt:3: bad MS", false},
        StatusCase{"BadLineOnStdin", "", "klick left 1 2\n", 2, "<stdin>:1: unknown command", false,
                   true},
        StatusCase{"BadOption", "--display cga", "", 2, "--display", false},
        StatusCase{"ZeroGraphError", "--graph-error 0", "", 2, "--graph-error", false},
        StatusCase{"NegativeSeed", "--seed -1", "", 2, "--seed", false},
        StatusCase{"UnknownOption", "--fast", "", 2, "unknown option '--fast'", false},
        StatusCase{"ZeroSeconds", "--max-seconds 0", "", 2, "--max-seconds", false},
        StatusCase{"ShotCannotBeWritten", "",
                   "wait 100\nshot no-such-dir/a.png\nwait 100\nkey Escape\n", 2,
                   "no-such-dir/a.png: cannot write", true},
        StatusCase{"WavCannotBeWritten", "--wav no-such-dir/a.wav", "wait 10\n", 2,
                   "no-such-dir/a.wav: cannot write", true},
        StatusCase{"Watchdog", "--max-seconds 1", "wait 86400000\n", 3, "longer than 1 s", true}),
    [](const auto& info) { return info.param.name; });

TEST(Runner, AWriteFailureEndsTheRunThere) {
  auto r = RunReplay("", "wait 100\nshot no-such-dir/a.png\nwait 100\nkey Escape\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(Events(r, "key").empty());
  EXPECT_TRUE(Events(r, "exit").empty());
}

}  // namespace
