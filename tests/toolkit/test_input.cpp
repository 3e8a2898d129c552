// Polling: upper-casing, extended keys, the keypad map, the two-waiting-keys
// rule, pointer events; flushing; the hit test; the pointer driver wrappers;
// the feedback sounds.
#include <utility>

#include "fixture.h"

namespace {

// Queues raw key bytes without polling. An extended key is two bytes, 0 and then its scan code, so
// {0, 72} is one press of Up. A failed ASSERT_TRUE leaves this helper, not the test that called
// it.
void Keys(std::initializer_list<uint8_t> keys) {
  for (uint8_t k : keys) ASSERT_TRUE(QueueKey(k));
}

}  // namespace

TEST_F(Toolkit, PollUpperCasesOnlyAsciiLetters) {
  // The edges of the range are here: '`' is 0x60, one below 'a', and '{' is 0x7B, one above 'z'.
  // Bytes above 0x7F must pass through unchanged as well.
  const std::pair<uint8_t, uint8_t> cases[] = {
      {'a', 'A'}, {'z', 'Z'}, {'q', 'Q'}, {'A', 'A'}, {'0', '0'},
      {'`', '`'}, {'{', '{'}, {0x82, 0x82}, {0xE9, 0xE9}, {27, 27},
  };
  for (auto [typed, expected] : cases) {
    Keys({typed});
    PollInput();
    EXPECT_EQ(CmdKey, expected) << "typed " << int(typed);
  }
  EXPECT_TRUE(Tones().empty()) << "an ordinary key makes no click";
}

TEST_F(Toolkit, ExtendedKeysFollowTheKeypadMapOnlyWhileItIsOn) {
  struct Case {
    uint8_t scan;
    uint8_t with_map;
    uint8_t without;
  };
  // With the map off, CmdKey is the scan code read as a character: Up is 72, which is 'H'. With it
  // on, the arrows, Home, End, Center and PgDn become keypad digits, while PgUp, Insert, Delete
  // and F1 give the same character either way.
  const Case cases[] = {
      {kScanUp, '8', 'H'},     {kScanHome, '7', 'G'},  {kScanRight, '6', 'M'},
      {kScanCenter, '5', 'L'}, {kScanLeft, '4', 'K'},  {kScanPgDn, '3', 'Q'},
      {kScanDown, '2', 'P'},   {kScanEnd, '1', 'O'},   {kScanPgUp, 'I', 'I'},
      {kScanInsert, 'R', 'R'}, {kScanDelete, 'S', 'S'}, {kScanF1, ';', ';'},
  };
  for (bool on : {true, false}) {
    KeypadDigits = on;
    for (const Case& c : cases) {
      Keys({0, c.scan});
      PollInput();
      EXPECT_EQ(CmdKey, on ? c.with_map : c.without) << "scan " << int(c.scan) << " map " << on;
      // One poll must take both bytes; a scan code left waiting would be read by the next poll as
      // a key of its own.
      EXPECT_FALSE(KeyWaiting());
    }
  }
  // Start does not assign this flag itself, and tests that send arrow keys as digits rely on it,
  // so the map is switched back on.
  KeypadDigits = true;
}

TEST_F(Toolkit, EveryExtendedKeyClicksHigh) {
  Keys({0, kScanDown});
  PollInput();
  const auto tones = Tones();
  ASSERT_EQ(tones.size(), 4u);
  // Three falling tones and the switch-off, 2 ms of virtual time apart: records at 0, 2, 4 and 6
  // ms from the start of the click.
  const int hz[] = {200, 190, 180, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(tones[i].hz, hz[i]);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(tones[i].t - tones[i - 1].t, 2);
}

TEST_F(Toolkit, TwoWaitingKeysDropTheFirstAndMapTheSecond) {
  struct Case {
    bool map;
    uint8_t first, second, expected;
  };
  // An upper-cased letter can equal a scan code: 'h' becomes 'H', 72, the code of Up, and 'p'
  // becomes 'P', 80, the code of Down. 'B' is 66, which the map leaves alone.
  const Case cases[] = {
      {true, 'x', 'h', '8'},   // upper-cased, then mapped like the Up key's scan code
      {false, 'x', 'h', 'H'},
      {true, 'a', 'b', 'B'},
      {true, '1', 'p', '2'},
  };
  for (const Case& c : cases) {
    KeypadDigits = c.map;
    Mark();
    Keys({c.first, c.second});
    PollInput();
    EXPECT_EQ(CmdKey, c.expected) << c.first << c.second;
    EXPECT_FALSE(KeyWaiting());
    EXPECT_EQ(Tones().size(), 4u) << "the second key clicks";
  }
  KeypadDigits = true;
  // Three keys: the first poll takes two of them, the next the third alone.
  Keys({'a', 'b', 'c'});
  PollInput();
  EXPECT_EQ(CmdKey, 'B');
  // Marked after the first poll, whose second key clicked; the lone 'c' is an ordinary key and
  // must add no tone.
  Mark();
  PollInput();
  EXPECT_EQ(CmdKey, 'C');
  EXPECT_TRUE(Tones().empty());
}

// A poll that finds no key leaves the old value, so code that waits for a fresh key has to reset
// CmdKey first, as FlushInput does with a space.
TEST_F(Toolkit, CmdKeyStaysWhenNoKeyArrives) {
  Keys({'7'});
  PollInput();
  PollInput();
  EXPECT_EQ(CmdKey, '7');
}

TEST_F(Toolkit, PointerEventsBecomeClicksByKindAndButtons) {
  ASSERT_TRUE(MouseOn);
  struct Step {
    const char* what;
    PointerEvent (*queue)();
    int16_t btn, col, row;
  };
  // The steps build on one another: each starts with the buttons and position the last one left,
  // so their order matters. Cells are 8 pixels, so x 100 is column 12 and x 639 column 79. A press
  // or repeat reports its button only while no other is held; a move reports 0 even during a drag.
  const Step steps[] = {
      {"move", [] { return QueuePointerMove(100, 200); }, 0, 12, 25},
      {"left down", [] { return QueuePointerButton(1, true); }, 1, 12, 25},
      {"repeat while held", [] { return QueuePointerRepeat(); }, 1, 12, 25},
      {"move while held", [] { return QueuePointerMove(104, 208); }, 0, 13, 26},
      {"left up", [] { return QueuePointerButton(1, false); }, 0, 13, 26},
      {"move while nothing held", [] { return QueuePointerMove(639, 8); }, 0, 79, 1},
      {"right down", [] { return QueuePointerButton(2, true); }, 2, 79, 1},
      {"left down too: both held", [] { return QueuePointerButton(1, true); }, 0, 79, 1},
      {"move with both held", [] { return QueuePointerMove(16, 16); }, 0, 2, 2},
      {"nothing queued", [] { return PointerEvent{}; }, 0, 2, 2},
  };
  for (const Step& s : steps) {
    s.queue();
    PollInput();
    EXPECT_EQ(MouseBtn, s.btn) << s.what;
    EXPECT_EQ(MouseCol, s.col) << s.what;
    EXPECT_EQ(MouseRow, s.row) << s.what;
  }
}

// A press queued behind a move is not seen until the second poll, so a caller has to keep polling
// to reach it.
TEST_F(Toolkit, OnePollTakesOnePointerEvent) {
  QueuePointerMove(80, 80);
  QueuePointerButton(1, true);
  PollInput();
  EXPECT_EQ(MouseBtn, 0);
  PollInput();
  EXPECT_EQ(MouseBtn, 1);
}

TEST_F(Toolkit, FlushDrainsKeysAndEventsAndShowsThePointer) {
  // Three bytes and two pointer events are more than a single poll takes, so the flush has to go
  // on until both queues are empty.
  Keys({'a', 0, kScanUp});
  QueuePointerMove(50, 50);
  QueuePointerButton(1, true);
  CmdKey = 'Z';
  MouseBtn = 2;
  MouseHide();
  ASSERT_LT(PointerCursorLevel(), 0);
  FlushInput();
  EXPECT_EQ(CmdKey, ' ');
  EXPECT_EQ(MouseBtn, 0);
  EXPECT_EQ(PointerCursorLevel(), 0);
  EXPECT_FALSE(KeyWaiting());
  EXPECT_EQ(NextPointerEvent().kind, kPointerNone);
}

// Without this rule a button still down from one screen would go on sending repeats into the next,
// where PollInput would report them as clicks. The old press is forgotten only when that button
// comes up; pressing another one does not lift the block.
TEST_F(Toolkit, AButtonHeldThroughAFlushRepeatsNothingUntilPressedAgain) {
  QueuePointerMove(80, 80);
  QueuePointerButton(1, true);
  EXPECT_EQ(QueuePointerRepeat().kind, kPointerRepeat) << "held on the screen that saw the press";
  FlushInput();  // a new screen
  EXPECT_EQ(QueuePointerRepeat().kind, kPointerNone);
  EXPECT_EQ(QueuePointerButton(2, true).kind, kPointerDown) << "other events still come";
  EXPECT_EQ(QueuePointerRepeat().kind, kPointerNone) << "the left button is still the old one";
  QueuePointerButton(2, false);
  QueuePointerButton(1, false);
  QueuePointerButton(1, true);
  const PointerEvent ev = QueuePointerRepeat();
  EXPECT_EQ(ev.kind, kPointerRepeat) << "released and pressed again";
  EXPECT_EQ(ev.buttons, 1);
}

TEST_F(Toolkit, WithoutAPointerOnlyKeysAreTouched) {
  HeadlessOptions options;
  options.pointer = false;
  Start(options);
  ASSERT_FALSE(MouseOn);
  // Values that no event here would produce, so that any write by the poll shows. The flush below
  // does clear MouseBtn even without a pointer, but must leave the cursor level alone.
  MouseBtn = 2;
  MouseCol = 11;
  MouseRow = 12;
  Keys({'e'});
  PollInput();
  EXPECT_EQ(CmdKey, 'E');
  EXPECT_EQ(MouseBtn, 2);
  EXPECT_EQ(MouseCol, 11);
  EXPECT_EQ(MouseRow, 12);
  Keys({'f'});
  const int level = PointerCursorLevel();
  FlushInput();
  EXPECT_FALSE(KeyWaiting());
  EXPECT_EQ(MouseBtn, 0);
  EXPECT_EQ(CmdKey, ' ');
  EXPECT_EQ(PointerCursorLevel(), level);
}

TEST_F(Toolkit, InBoxIncludesAllFourEdges) {
  // HitBox lists top, left, bottom, right, while InBox takes x before y: the box spans x 200 to
  // 260 and y 100 to 150.
  const HitBox box{100, 200, 150, 260};
  struct Case {
    int x, y;
    bool in;
  };
  const Case cases[] = {
      {200, 100, true},  {260, 150, true},  {200, 150, true},  {260, 100, true},
      {230, 125, true},  {199, 125, false}, {261, 125, false}, {230, 99, false},
      {230, 151, false}, {199, 99, false},
  };
  for (const Case& c : cases) EXPECT_EQ(InBox(c.x, c.y, box), c.in) << c.x << "," << c.y;
}

TEST_F(Toolkit, PointerWrappersSpeakInCells) {
  // A cell maps to its top left pixel: (79, 59), the last cell of a 640 by 480 screen, gives (632,
  // 472).
  const std::pair<int, int> cells[] = {{0, 0}, {40, 30}, {79, 59}, {13, 7}};
  for (auto [c, r] : cells) {
    MouseMoveTo(c, r);
    int x = -1, y = -1;
    PointerPosition(&x, &y);
    EXPECT_EQ(x, c * 8);
    EXPECT_EQ(y, r * 8);
    int16_t b = -1, col = -1, row = -1;
    MouseRead(b, col, row);
    EXPECT_EQ(col, c);
    EXPECT_EQ(row, r);
    EXPECT_EQ(b, 0);
  }
  QueuePointerButton(2, true);
  int16_t b = 0, col = 0, row = 0;
  MouseRead(b, col, row);
  EXPECT_EQ(b, 2);
}

TEST_F(Toolkit, AButtonPressedSinceTheLastReadReadsAsDownOnce) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, bool>> presses;  // button, down
    bool flush;
    int first, second;  // what two reads in a row give
  };
  // A read gives the buttons now down together with those pressed since the last read, as bits: a
  // left and a right click between reads make 1 + 2 = 3. A flush forgets finished clicks, but a
  // button still down goes on reading as down.
  const Case cases[] = {
      {"nothing", {}, false, 0, 0},
      {"a click, up again", {{1, true}, {1, false}}, false, 1, 0},
      {"a right click", {{2, true}, {2, false}}, false, 2, 0},
      {"held", {{1, true}}, false, 1, 1},
      {"two clicks of both", {{1, true}, {1, false}, {2, true}, {2, false}}, false, 3, 0},
      {"a click, then a flush", {{1, true}, {1, false}}, true, 0, 0},
      {"held through a flush", {{1, true}}, true, 1, 1},
  };
  for (const Case& c : cases) {
    // Restarts the display for each case, so that no press remembered from the last one reaches
    // the first read.
    SetUp();
    for (auto [button, down] : c.presses) QueuePointerButton(button, down);
    if (c.flush) FlushInput();
    int16_t b = -1, col = 0, row = 0;
    MouseRead(b, col, row);
    EXPECT_EQ(b, c.first) << c.name;
    MouseRead(b, col, row);
    EXPECT_EQ(b, c.second) << c.name;
    for (auto [button, down] : c.presses) {
      if (down) QueuePointerButton(button, false);
    }
  }
}

// Both limits move up by one pixel row: 150 becomes 149 and 470 becomes 469.
TEST_F(Toolkit, MouseLimitYSetsTheRangeOneRowHigher) {
  MouseLimitY(150, 470);
  int top = 0, bottom = 0;
  PointerRangeY(&top, &bottom);
  EXPECT_EQ(top, 149);
  EXPECT_EQ(bottom, 469);
}

// Two hides need two shows before the pointer is back. The level stops at 0, so a surplus show is
// not saved up against a later hide.
TEST_F(Toolkit, HideAndShowNest) {
  ASSERT_EQ(PointerCursorLevel(), 0) << "start-up shows the pointer";
  MouseHide();
  MouseHide();
  MouseShow();
  EXPECT_LT(PointerCursorLevel(), 0);
  MouseShow();
  EXPECT_EQ(PointerCursorLevel(), 0);
  MouseShow();
  EXPECT_EQ(PointerCursorLevel(), 0) << "a show while visible does nothing";
}

TEST_F(Toolkit, MouseDetectNeedsAnInstalledDriver) {
  EXPECT_TRUE(MouseDetect());
  HeadlessOptions options;
  options.pointer = false;
  Start(options);
  EXPECT_FALSE(MouseDetect());
}

TEST_F(Toolkit, SoundsPlayTheirTonesAndStop) {
  struct Case {
    const char* name;
    void (*play)();
    std::vector<std::pair<int, int>> tones;  // hz, ms
  };
  const Case cases[] = {
      {"ClickHigh", ClickHigh, {{200, 2}, {190, 2}, {180, 2}}},
      {"ClickLow", ClickLow, {{100, 2}, {90, 2}, {85, 2}}},
      {"Beep", Beep, {{300, 40}}},
      {"Chime", Chime, {{244, 70}, {144, 60}}},
  };
  SoundOn = false;  // none of them looks at the flag
  for (const Case& c : cases) {
    Mark();
    c.play();
    const auto tones = Tones();
    // One record more than there are tones, for the switch-off. It also ends the last tone: Chime
    // changes at 0, 70 and 130 ms, giving 70 and 60. The assertion keeps tones[i + 1] below in
    // range.
    ASSERT_EQ(tones.size(), c.tones.size() + 1) << c.name;
    for (size_t i = 0; i < c.tones.size(); ++i) {
      EXPECT_EQ(tones[i].hz, c.tones[i].first) << c.name;
      EXPECT_EQ(tones[i + 1].t - tones[i].t, c.tones[i].second) << c.name;
    }
    EXPECT_EQ(tones.back().hz, 0) << c.name;
  }
}
