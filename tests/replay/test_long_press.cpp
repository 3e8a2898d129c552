// Long presses: a held button's auto-repeats reach only the screen that saw
// its press. Each road is run twice, once with a `hold` and once with the
// clicks it must amount to; both must end on the very same screen, and the
// program must still be running.
#include <gtest/gtest.h>

#include <string>

#include "tests/replay/replay_run.h"

namespace {

using replay_test::Events;
using replay_test::ReadAll;
using replay_test::RunReplay;

struct Case {
  const char* name;
  const char* road;   // script lines that lead to the screen
  const char* hold;   // the long press there
  const char* click;  // what it must amount to
};

constexpr const char* kChromaticPage2 =
    "wait 600\nkey 1\nwait 400\nkey 5\nwait 400\nkey 2\nwait 1500\nkey Space\nwait 1500\n";
constexpr const char* kOrdering = "wait 600\nkey 4\nwait 1500\n";
constexpr const char* kSnell =
    "wait 600\nkey 1\nwait 400\nclick left 300 230\nwait 400\nkey 3\nwait 1500\nkey Right\nwait 1500\n";

const Case kCases[] = {
    // The bar's ESCAPE leaves the page; the repeats used to go on to the
    // menu's Quit, RAY OPTICS' Quit and the main menu's Quit: the program
    // ended 1.6 s after the press.
    {"chromatic page 2, 420 ms on the bar", kChromaticPage2, "hold left 400 470 420\n",
     "click left 400 470\nwait 420\n"},
    // QUIT goes back to the main menu, whose Quit lies under the same spot.
    {"ordering page, 400 ms on QUIT", kOrdering, "hold left 480 462 400\n", "click left 480 462\nwait 400\n"},
    // Inside an experiment a held control keeps stepping: the press and
    // seven repeats (250, 300, ... 550 ms) are eight steps of the angle.
    {"Snell experiment, 600 ms on Smaller", kSnell, "hold left 500 160 600\n",
     "click left 500 160\nwait 75\nclick left 500 160\nwait 75\nclick left 500 160\nwait 75\n"
     "click left 500 160\nwait 75\nclick left 500 160\nwait 75\nclick left 500 160\nwait 75\n"
     "click left 500 160\nwait 75\nclick left 500 160\nwait 75\n"},
};

TEST(LongPress, RepeatsReachOnlyTheScreenThatSawThePress) {
  for (const Case& c : kCases) {
    const std::string tail = "wait 1500\nshot end.png\n";
    auto held = RunReplay("--seed 1", std::string(c.road) + c.hold + tail);
    auto clicked = RunReplay("--seed 1", std::string(c.road) + c.click + tail);
    ASSERT_EQ(held.status, 0) << c.name << ": " << held.err;
    ASSERT_EQ(clicked.status, 0) << c.name << ": " << clicked.err;
    EXPECT_TRUE(Events(held, "exit").empty()) << c.name << ": the long press ended the program";
    const std::string a = ReadAll(held.dir / "end.png"), b = ReadAll(clicked.dir / "end.png");
    ASSERT_FALSE(a.empty()) << c.name;
    EXPECT_TRUE(a == b) << c.name << ": the long press ends on another screen than its clicks";
  }
}

}  // namespace
