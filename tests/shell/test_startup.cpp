// Start-up through the replay runner's options: each way a start can fail,
// and a normal start that ends with Escape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/replay/replay_run.h"

namespace {

using replay_test::Events;
using replay_test::Num;

struct StartCase {
  std::string name;
  std::string args;
  std::string script;
  bool siren;
  std::vector<std::string> lines;  // on the text screen, and so on standard error
  int code;
  long long exit_t;  // virtual time of the exit
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

const std::vector<std::string> kNoVga = {"ERROR.  I could not find a VGA screen.",
                                         "Program aborted."};

class StartUp : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartUp, EndsAsItShould) {
  const StartCase& c = GetParam();
  auto r = replay_test::RunReplay("--seed 1 " + c.args, c.script);
  ASSERT_EQ(r.status, 0) << r.err;  // every expect-exit held

  std::vector<long long> hz, times;
  for (const auto& ev : Events(r, "tone")) {
    hz.push_back(Num(ev, "hz"));
    times.push_back(Num(ev, "t"));
  }
  if (c.siren) {
    // 400 Hz down to 100 Hz, a millisecond each, then off.
    ASSERT_EQ(hz.size(), 302u);
    for (size_t i = 0; i < 301; ++i) {
      EXPECT_EQ(hz[i], 400 - static_cast<long long>(i)) << i;
      EXPECT_EQ(times[i], static_cast<long long>(i)) << i;
    }
    EXPECT_EQ(hz[301], 0);
    EXPECT_EQ(times[301], 301);
  } else {
    EXPECT_TRUE(hz.empty());
  }

  std::vector<std::string> out;
  for (const auto& ev : Events(r, "out")) {
    out.push_back(ev.at("text"));
    EXPECT_EQ(Num(ev, "t"), c.exit_t);
  }
  EXPECT_EQ(out, c.lines);
  EXPECT_EQ(r.lines, c.lines);

  auto exits = Events(r, "exit");
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(Num(exits[0], "code"), c.code);
  EXPECT_EQ(Num(exits[0], "t"), c.exit_t);
}

INSTANTIATE_TEST_SUITE_P(
    Shell, StartUp,
    ::testing::Values(
        StartCase{"OtherDisplay", "--display ega", "wait 1000\nexpect-exit 1\n", true, kNoVga, 1, 301},
        StartCase{"NoDisplay", "--display none", "wait 1000\nexpect-exit 1\n", true, kNoVga, 1, 301},
        // No key is waited for: nobody at a terminal could press one.
        StartCase{"GraphicsError",
                  "--graph-error 5",
                  "wait 1000\nexpect-exit 1\n",
                  false,
                  {"Graphics error: Graphics error code 5 reported by the display"},
                  1,
                  0},
        StartCase{"RegistrationFails",
                  "--register-fail",
                  "wait 1000\nexpect-exit 1\n",
                  false,
                  {"ERROR.  Could not register the display driver."},
                  1,
                  0}),
    [](const auto& info) { return info.param.name; });

TEST(Shell, ANormalRunEndsAfterEscapeWithNothingWritten) {
  auto r = replay_test::RunReplay("--seed 1", "wait 300\nkey Escape\nwait 700\nexpect-exit 0\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(Events(r, "out").empty());
  auto exits = Events(r, "exit");
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(Num(exits[0], "code"), 0);
  EXPECT_GE(Num(exits[0], "t"), 300);
}

}  // namespace
