// A replay script's input on a virtual clock, at the times the replay
// runner gives it (docs/replay.md): each line at its due time, a hold's
// repeats 250 ms after the press and then every 50 ms before its release.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/frontend.h"
#include "platform/shared/script_player.h"

namespace {

// What reached the program's queues, as "t:what" words.
std::vector<std::string> Play(const std::string& script, int64_t until, std::string* error = nullptr) {
  UseFrontEnd(nullptr);
  PointerReset();
  PointerEventsStart();
  ScriptPlayer player;
  std::string why;
  if (!player.Load(script, &why)) {
    if (error) *error = why;
    return {};
  }
  std::vector<std::string> got;
  for (int64_t t = 0; t <= until; ++t) {
    player.RunTo(t);
    while (KeysWaiting() > 0) got.push_back(std::to_string(t) + ":key " + std::string(1, static_cast<char>(NextChar())));
    for (PointerEvent ev = NextPointerEvent(); ev.kind != kPointerNone; ev = NextPointerEvent()) {
      got.push_back(std::to_string(t) + ":pointer " + std::to_string(ev.kind) + "/" + std::to_string(ev.buttons));
    }
    if (player.Done()) {
      got.push_back(std::to_string(t) + ":done");
      break;
    }
  }
  return got;
}

TEST(ScriptPlayer, GivesEachLineAtTheRunnersTime) {
  struct Case {
    const char* script;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"wait 10\nkey a\nwait 5\ntype \"bc\"\n", {"10:key a", "15:key b", "15:key c", "15:done"}},
      {"wait 3\nclick left 16 24\nwait 2\n",
       {"3:pointer 4/0", "3:pointer 1/1", "3:pointer 2/0", "5:done"}},
      // A hold of 320 ms: repeats at 250 and 300 after the press, the
      // release at 320; the next line 10 ms after that.
      {"wait 5\nhold right 8 8 320\nwait 10\nkey z\n",
       {"5:pointer 4/0", "5:pointer 1/2", "255:pointer 8/2", "305:pointer 8/2", "325:pointer 2/0", "335:key z",
        "335:done"}},
      // A hold of exactly 300 ms: the repeat due at its release does not come.
      {"hold left 0 0 300\n", {"0:pointer 4/0", "0:pointer 1/1", "250:pointer 8/1", "300:pointer 2/0", "300:done"}},
      {"wait 4\npress left\nwait 6\nrelease left\n", {"4:pointer 1/1", "10:pointer 2/0", "10:done"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Play(c.script, 1000), c.want) << c.script;
}

TEST(ScriptPlayer, RefusesWhatIsNoRecording) {
  for (const char* script : {"this is not a script\n", "wait 10\nshot \"a.png\"\n", "text \"a.txt\"\n",
                             "key a\nexpect-exit 0\n", "wait -1\n"}) {
    std::string error;
    EXPECT_TRUE(Play(script, 10, &error).empty()) << script;
    EXPECT_FALSE(error.empty()) << script;
  }
}

}  // namespace
