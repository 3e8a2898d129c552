// The headless front end on its own: the virtual clock, the timeline, the
// stop when the timeline runs out, and what detection finds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/replay/headless.h"

namespace {

TEST(HeadlessClock, EmptyPollsCostOneMillisecondAndDrawingNone) {
  HeadlessStart({.stop_when_done = false});
  EXPECT_EQ(HeadlessNow(), 0);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(KeyWaiting());
  EXPECT_EQ(HeadlessNow(), 5);
  EXPECT_EQ(NextPointerEvent().kind, kPointerNone);
  EXPECT_EQ(HeadlessNow(), 6);
  setcolor(4);
  putpixel(10, 10, 4);
  cleardevice();
  ToneOn(300);
  EXPECT_EQ(HeadlessNow(), 6);
  PauseMs(40);
  EXPECT_EQ(HeadlessNow(), 46);
  PauseMs(0);
  PauseMs(-3);
  EXPECT_EQ(HeadlessNow(), 46);
  ASSERT_EQ(HeadlessTones().size(), 1u);
  EXPECT_EQ(HeadlessTones()[0].t, 6);
}

TEST(HeadlessClock, KeysArriveAtTheirDueTimeEvenDuringAPause) {
  HeadlessStart({.stop_when_done = false});
  std::vector<int64_t> ran;
  HeadlessKeysAt(3, "a");
  HeadlessAt(3, [&] { ran.push_back(HeadlessNow()); });
  HeadlessAt(10, [&] { ran.push_back(HeadlessNow()); });
  HeadlessAt(11, [&] { ran.push_back(HeadlessNow()); });
  PauseMs(10);
  EXPECT_EQ(HeadlessNow(), 10);
  EXPECT_EQ(ran, (std::vector<int64_t>{3, 10}));
  EXPECT_EQ(KeysWaiting(), 1);
  EXPECT_EQ(HeadlessPending(), 1);
  // The poll that finds the key costs nothing; the next empty one 1 ms.
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(NextChar(), 'a');
  EXPECT_EQ(HeadlessNow(), 10);
  EXPECT_FALSE(KeyWaiting());
  EXPECT_EQ(ran, (std::vector<int64_t>{3, 10, 11}));
}

TEST(HeadlessClock, NextCharWaitsForTheKeyAndActionsRunInOrder) {
  HeadlessStart({.stop_when_done = false});
  std::string order;
  HeadlessAt(7, [&] { order += 'b'; });
  HeadlessAt(7, [&] {
    order += 'c';
    // An action may schedule another, also for the time now.
    HeadlessAt(7, [&] { order += 'e'; });
  });
  HeadlessAt(2, [&] { order += 'a'; });
  HeadlessExtKeyAt(7, 72);
  HeadlessAt(7, [&] { order += 'd'; });
  EXPECT_EQ(NextChar(), 0);
  EXPECT_EQ(HeadlessNow(), 7);
  EXPECT_EQ(NextChar(), 72);
  EXPECT_EQ(order, "abcde");
}

TEST(HeadlessClock, ClicksQueuePointerEventsInCells) {
  HeadlessStart({.stop_when_done = false});
  PointerEventsStart();
  HeadlessClickAt(4, 2, 100, 50);
  PauseMs(5);
  const PointerEvent want[] = {{kPointerMove, 0, 12, 6}, {kPointerDown, 2, 12, 6}, {kPointerUp, 0, 12, 6}};
  for (const PointerEvent& w : want) {
    PointerEvent ev = NextPointerEvent();
    EXPECT_EQ(ev.kind, w.kind);
    EXPECT_EQ(ev.buttons, w.buttons);
    EXPECT_EQ(ev.col, w.col);
    EXPECT_EQ(ev.row, w.row);
  }
  EXPECT_EQ(HeadlessNow(), 5);
}

TEST(HeadlessStop, AWaitWithNothingLeftStopsTheProgram) {
  HeadlessStart();
  HeadlessKeysAt(3, "x");
  EXPECT_EQ(NextChar(), 'x');  // the wait that ran the last action returns
  EXPECT_EQ(HeadlessNow(), 3);
  EXPECT_THROW(PauseMs(1), FrontEndStop);
  EXPECT_EQ(HeadlessNow(), 3);

  HeadlessStart({.stop_when_done = false});
  HeadlessStopAt(20);
  EXPECT_THROW(PauseMs(100), FrontEndStop);
  EXPECT_EQ(HeadlessNow(), 20);

  HeadlessStart({.stop_when_done = false});
  HeadlessRequestStop();
  EXPECT_THROW(KeyWaiting(), FrontEndStop);
}

TEST(HeadlessDetection, FindsWhatTheOptionsSay) {
  struct Case {
    HeadlessOptions options;
    int driver, mode, result;
  };
  const Case cases[] = {
      {{}, VGA, VGAHI, grOk},
      {{.display = DisplayKind::kOther}, EGA, EGAHI, grOk},
      {{.display = DisplayKind::kNone}, grNotDetected, 0, grNotDetected},
      {{.graph_error = 7}, VGA, VGAHI, 7},
  };
  for (const Case& c : cases) {
    HeadlessStart(c.options);
    int driver = DETECT, mode = 0;
    detectgraph(&driver, &mode);
    EXPECT_EQ(driver, c.driver);
    EXPECT_EQ(mode, c.mode);
    EXPECT_EQ(graphresult(), c.result);
  }
  EXPECT_STREQ(grapherrormsg(7), "Graphics error code 7 reported by the display");

  HeadlessStart({.register_fail = true, .pointer = false});
  EXPECT_LT(registerbgidriver(EGAVGA_DRIVER), 0);
  EXPECT_FALSE(PointerReset());
  HeadlessStart();
  EXPECT_GE(registerbgidriver(EGAVGA_DRIVER), 0);
  EXPECT_TRUE(PointerReset());
}

TEST(HeadlessRecords, TextLinesGraphicsAndTheSeed) {
  HeadlessStart({.seed = 99, .stop_when_done = false});
  int driver = DETECT, mode = VGAHI;
  initgraph(&driver, &mode, "");
  EXPECT_TRUE(HeadlessGraphicsOn());
  RandomizeFromClock();
  int first = RandomBelow(1000000);
  RestoreTextMode();
  EXPECT_FALSE(HeadlessGraphicsOn());
  WriteTextLine("one");
  WaitTextKey();  // no terminal: returns without waiting
  EXPECT_EQ(HeadlessNow(), 0);
  EXPECT_EQ(HeadlessTextLines(), (std::vector<std::string>{"one"}));

  HeadlessStart({.seed = 99});
  RandomizeFromClock();
  EXPECT_EQ(RandomBelow(1000000), first);
  EXPECT_TRUE(HeadlessTextLines().empty());
}

// The same seed gives the same numbers with every standard library (the
// browser edition's and the desktop's): the Mersenne twister's outputs are
// fixed by the language, and RandomBelow maps them by its own rule, the
// high half of output x n.
TEST(HeadlessRecords, RandomNumbersFollowTheGeneratorOnEveryBuild) {
  HeadlessStart({.seed = 5489});  // the twister's own default seed
  RandomizeFromClock();
  // Its first two outputs are 3499211612 and 581869302.
  EXPECT_EQ(RandomBelow(1000000), 814723);
  EXPECT_EQ(RandomBelow(1000), 135);
  // Below 1 there is only 0; no range at all gives 0 too.
  EXPECT_EQ(RandomBelow(1), 0);
  EXPECT_EQ(RandomBelow(0), 0);
  EXPECT_EQ(RandomBelow(-3), 0);
}

}  // namespace
