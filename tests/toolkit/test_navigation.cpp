// Navigation bars and page waits: key tables, pointer rules at their
// boundaries, the delay, the keypad flag, the QUIT wait, the notice page
// and the flash.
#include "toolkit/navigation.h"

#include "fixture.h"

namespace {

// Checks the navigation bars, the waits behind them and the box flash against a headless screen,
// clock and pointer. The two tables pair an input with the command a wait must return, and the
// table tests start a fresh headless run per row, so no state leaks from one row to the next. The
// remaining tests call the toolkit directly: they queue keys and probes on the headless clock
// first, because a wait blocks until its key arrives, and then compare recorded texts, pixels,
// Buttons and the pointer range. Mark() comes before the drawing under test, so that earlier texts
// don't count.
struct WaitCase {
  const char* wait;
  Input input;
  int result;
};

// Turns a table name into a call, with no delay, so that one table can serve all four waits. The
// name is copied into a std::string so that == compares characters and not addresses. A name that
// matches none of the four runs nothing.
void RunWait(const char* name) {
  const std::string w = name;
  if (w == "ahead") WaitAhead(0);
  if (w == "back") WaitBack(0);
  if (w == "three") WaitThreeWay(0);
  if (w == "quit") WaitQuit();
}

// A kNoChoice row is an input that must leave the wait unfinished. Digits and arrow keys are
// listed separately because they can differ: in WaitAhead "2" goes ahead while the Down arrow
// escapes. In WaitQuit the Down arrow counts as "2" and goes ahead.
const WaitCase kWaitCases[] = {
    // WaitAhead
    {"ahead", Input::Keys("\x1b"), CmdEscape},
    {"ahead", Input::Keys("Q"), CmdEscape},
    {"ahead", Input::Keys("q"), CmdEscape},
    {"ahead", Input::Keys("1"), CmdEscape},
    {"ahead", Input::Keys("k"), CmdEscape},
    {"ahead", Input::Keys(" "), CmdAhead},
    {"ahead", Input::Keys(">"), CmdAhead},
    {"ahead", Input::Keys("."), CmdAhead},
    {"ahead", Input::Keys("2"), CmdAhead},
    {"ahead", Input::Keys("m"), CmdAhead},
    {"ahead", Input::Ext(kScanRight), CmdAhead},
    {"ahead", Input::Ext(kScanUp), CmdAhead},
    {"ahead", Input::Ext(kScanLeft), CmdEscape},
    {"ahead", Input::Ext(kScanDown), CmdEscape},
    {"ahead", Input::Ext(kScanPgDn), CmdEscape},
    {"ahead", Input::Keys("3"), kNoChoice},
    {"ahead", Input::Keys("\b"), kNoChoice},
    {"ahead", Input::Keys("\r"), kNoChoice},
    {"ahead", Input::Ext(kScanHome), kNoChoice},
    // WaitBack
    {"back", Input::Keys(" "), CmdEscape},
    {"back", Input::Keys("\x1b"), CmdEscape},
    {"back", Input::Keys("q"), CmdEscape},
    {"back", Input::Keys("2"), CmdEscape},
    {"back", Input::Ext(kScanRight), CmdEscape},
    {"back", Input::Ext(kScanUp), CmdEscape},
    {"back", Input::Keys("<"), CmdBack},
    {"back", Input::Keys(","), CmdBack},
    {"back", Input::Keys("\b"), CmdBack},
    {"back", Input::Keys("1"), CmdBack},
    {"back", Input::Ext(kScanLeft), CmdBack},
    {"back", Input::Ext(kScanDown), CmdBack},
    {"back", Input::Keys(">"), kNoChoice},
    {"back", Input::Keys("."), kNoChoice},
    // WaitThreeWay
    {"three", Input::Keys(","), CmdBack},
    {"three", Input::Keys("<"), CmdBack},
    {"three", Input::Keys("4"), CmdBack},
    {"three", Input::Keys("1"), CmdBack},
    {"three", Input::Ext(kScanLeft), CmdBack},
    {"three", Input::Ext(kScanDown), CmdBack},
    {"three", Input::Keys("\x1b"), CmdEscape},
    {"three", Input::Keys("q"), CmdEscape},
    {"three", Input::Keys("2"), CmdEscape},
    {"three", Input::Keys(" "), CmdAhead},
    {"three", Input::Keys(">"), CmdAhead},
    {"three", Input::Keys("."), CmdAhead},
    {"three", Input::Keys("8"), CmdAhead},
    {"three", Input::Keys("6"), CmdAhead},
    {"three", Input::Keys("3"), CmdAhead},
    {"three", Input::Ext(kScanRight), CmdAhead},
    {"three", Input::Ext(kScanUp), CmdAhead},
    {"three", Input::Keys("5"), kNoChoice},
    {"three", Input::Ext(kScanHome), kNoChoice},
    // WaitQuit: any key ends it; only "2" goes ahead.
    {"quit", Input::Keys("2"), CmdAhead},
    {"quit", Input::Ext(kScanDown), CmdAhead},  // the keypad map stays on
    {"quit", Input::Keys("\x1b"), CmdEscape},
    {"quit", Input::Keys("x"), CmdEscape},
    {"quit", Input::Keys("1"), CmdEscape},
    {"quit", Input::Ext(kScanUp), CmdEscape},
};

// Clicks are judged by the 8 by 8 cell they fall in, so the rows come in pairs on either side of a
// cell edge. For example y 455 is in row 455 / 8 = 56 and y 456 in row 57. The click at (431, 448)
// lies inside the QUIT box by its raw pixels, yet it misses, because its cell starts at x 424,
// left of the box's edge at 426.
const WaitCase kPointerCases[] = {
    // WaitAhead: rows 57 and below, split at x 319.
    {"ahead", Input::Click(100, 455), kNoChoice},  // row 56
    {"ahead", Input::Click(100, 456), CmdEscape},  // row 57
    {"ahead", Input::Click(318, 470), CmdEscape},  // column 39: x 312
    {"ahead", Input::Click(320, 470), CmdAhead},   // column 40: x 320
    {"ahead", Input::Click(639, 479), CmdAhead},   // outside the drawn boxes
    {"ahead", Input::Click(400, 460, 2), CmdAhead},
    {"ahead", Input::Click(400, 100), kNoChoice},
    // WaitBack: rows 56 and below.
    {"back", Input::Click(100, 447), kNoChoice},   // row 55
    {"back", Input::Click(100, 448), CmdBack},     // row 56
    {"back", Input::Click(318, 448), CmdBack},
    {"back", Input::Click(320, 448), CmdEscape},
    {"back", Input::Click(600, 478, 2), CmdEscape},
    // WaitThreeWay: rows 57 and below, split at x 203 and 416.
    {"three", Input::Click(100, 455), kNoChoice},
    {"three", Input::Click(100, 456), CmdBack},
    {"three", Input::Click(207, 460), CmdBack},    // x 200
    {"three", Input::Click(208, 460), CmdEscape},  // x 208
    {"three", Input::Click(415, 460), CmdEscape},  // x 408
    {"three", Input::Click(416, 460), CmdAhead},
    {"three", Input::Click(500, 300), kNoChoice},
    // WaitQuit: only a click in the QUIT box {447, 426, 479, 639}, tested at
    // the top-left pixel of the pointer's cell.
    {"quit", Input::Click(432, 448), CmdEscape},
    {"quit", Input::Click(600, 470, 2), CmdEscape},
    {"quit", Input::Click(431, 448), kNoChoice},   // column 53: x 424
    {"quit", Input::Click(432, 446), kNoChoice},   // row 55: y 440
    {"quit", Input::Click(200, 460), kNoChoice},
};

}  // namespace

TEST_F(Toolkit, WaitsTranslateTheirKeys) {
  for (const WaitCase& c : kWaitCases) {
    Start(HeadlessOptions{});
    EXPECT_EQ(Outcome(c.input, [&] { RunWait(c.wait); }), c.result) << c.wait << " " << c.input;
    // The keypad flag is compared just for waits that ended, since the page waits hold it off
    // while they are still waiting.
    if (c.result != kNoChoice) {
      EXPECT_TRUE(KeypadDigits) << c.wait << " " << c.input;
    }
  }
}

TEST_F(Toolkit, WaitsFollowTheirPointerRules) {
  for (const WaitCase& c : kPointerCases) {
    Start(HeadlessOptions{});
    EXPECT_EQ(Outcome(c.input, [&] { RunWait(c.wait); }), c.result) << c.wait << " " << c.input;
  }
}

TEST_F(Toolkit, PageWaitsTurnTheKeypadMapOffWhileTheyWait) {
  // WaitQuit is left out because it keeps the map on, as its Down arrow row in the key table
  // shows.
  for (const char* wait : {"ahead", "back", "three"}) {
    Start(HeadlessOptions{});
    // Starts as true, the opposite of what is expected, so a probe that didn't run would fail the
    // check.
    bool during = true;
    HeadlessAt(HeadlessNow() + 10, [&] { during = KeypadDigits; });
    EXPECT_NE(Outcome(Input::Keys("\x1b"), [&] { RunWait(wait); }), kNoChoice);
    EXPECT_FALSE(during) << wait;
    EXPECT_TRUE(KeypadDigits) << wait;
  }
}

TEST_F(Toolkit, WaitAheadShowsItsBarAfterTheDelayAndDropsKeysTypedBefore) {
  // With a delay of 30 the pause lasts 30 * 16 = 480 ms: the "2" at 200 ms falls inside it and the
  // Escape at 580 ms after it. If the "2" survived the pause, CmdKey would be CmdAhead. With a
  // delay of 0 the bar must be up at once, and Escape comes at 100 ms.
  for (int delay : {0, 30}) {
    Start(HeadlessOptions{});
    const int64_t t0 = HeadlessNow();
    Mark();
    if (delay != 0) HeadlessKeysAt(t0 + 200, "2");  // typed while the page pauses: lost
    HeadlessKeysAt(t0 + delay * 16 + 100, "\x1b");
    WaitAhead(delay);
    EXPECT_EQ(CmdKey, CmdEscape) << delay;
    const TextRecord* label = FindText("> Go Ahead");
    ASSERT_NE(label, nullptr);
    // The label's time must match exactly, which shows that the bar is drawn after the pause and
    // not before it.
    EXPECT_EQ(label->t - t0, delay * 16);
  }
}

TEST_F(Toolkit, WaitAheadAloneRestoresThePointerRange) {
  // Limits count from one and the driver's range from zero, so 100 to 200 is read back as 99 to
  // 199. A narrowed range is needed here to tell a wait that resets it from one that leaves it
  // alone.
  MouseLimitY(100, 200);
  HeadlessKeysAt(Soon(), "\x1b");
  WaitBack(0);
  int top, bottom;
  PointerRangeY(&top, &bottom);
  EXPECT_EQ(top, 99);
  EXPECT_EQ(bottom, 199);
  HeadlessKeysAt(Soon(), "\x1b");
  WaitAhead(0);
  PointerRangeY(&top, &bottom);
  EXPECT_EQ(top, 0);  // MouseLimitY(0, MaxY) asks for rows -1 to 478; the driver keeps 0
  EXPECT_EQ(bottom, 478);
}

TEST_F(Toolkit, BarsLayOutFromTheWidthsOfTheStyleInForce) {
  struct Label {
    const char* text;
    int x;
  };
  // Describes one bar, with a column per button. The measured text is not always the label drawn:
  // the three-way bar sizes all its boxes by "< Go Back" but writes its labels in capitals.
  struct Case {
    const char* name;
    void (*draw)();
    int count;
    int left[3];
    int right_extra[3];
    const char* measured[3];
    int right_base[3];  // 0: the right edge is the left edge plus the width and extra
    Label labels[3];
  };
  const Case cases[] = {
      {"ahead", DrawAheadBar, 2, {16, 319}, {50, 50}, {"< Go Ahead", "> Go Ahead"}, {16, 319},
       {{"Escape", 24}, {"> Go Ahead", 327}}},
      {"back", DrawBackBar, 2, {16, 319}, {65, 40}, {"< Go Back", "Escape"}, {16, 319},
       {{"< Go Back", 24}, {"Escape", 327}}},
      {"three", DrawThreeWayBar, 3, {11, 216, 423}, {66, 30, 60},
       {"< Go Back", "< Go Back", "< Go Back"}, {0, 216, 423},
       {{"< GO BACK", 24}, {"ESCAPE", 221}, {"> GO AHEAD", 434}}},
  };
  for (const Case& c : cases) {
    // Widths come from the style the page left, here triplex 3.
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3);
    // An arbitrary position, to be found again after the bar is drawn.
    moveto(123, 45);
    Mark();
    c.draw();
    textsettingstype after;
    // Must be read before the loop below, which changes the text style again.
    gettextsettings(&after);
    EXPECT_EQ(after.font, SMALL_FONT) << c.name << ": the labels' style stays";
    EXPECT_EQ(after.charsize, 6) << c.name;
    for (int k = 0; k < c.count; ++k) {
      // Drawing left the small font in force, so the page's style has to be set again for
      // textwidth to give the widths the bar used.
      settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3);
      // The base is simply added. The first three-way box, with base 0, therefore ends at the
      // width plus 66, and its left edge of 11 plays no part; the second "ahead" box ends at 319
      // plus the width plus 50.
      const int right = c.right_base[k] + textwidth(c.measured[k]) + c.right_extra[k];
      // Buttons counts from 1 while the case's columns count from 0. A HitBox lists top, left,
      // bottom, right.
      EXPECT_EQ(Buttons[k + 1], (HitBox{457, static_cast<int16_t>(c.left[k]), 477,
                                        static_cast<int16_t>(right)}))
          << c.name << " button " << k + 1;
      const TextRecord* r = FindText(c.labels[k].text);
      ASSERT_NE(r, nullptr) << c.name << " " << c.labels[k].text;
      EXPECT_EQ(r->x, c.labels[k].x) << c.name;
      EXPECT_EQ(r->y, 456) << c.name;  // a pixel below the strip's top, clear of the frame
      EXPECT_EQ(r->font, SMALL_FONT) << c.name;
      EXPECT_EQ(r->size, 6) << c.name;
      EXPECT_EQ(r->color, BarTextColor) << c.name;
      // Two pixels above the box's bottom edge, to sample the fill; the next check samples the
      // left edge itself at mid-height.
      EXPECT_EQ(getpixel(c.left[k] + 3, 475), ButtonFillColor) << c.name;
      EXPECT_EQ(getpixel(c.left[k], 467), FrameColor) << c.name;
    }
    // Bold text would leave two records for a character, so a count equal to the number of labels
    // rules it out.
    EXPECT_EQ(Texts().size(), static_cast<size_t>(c.count)) << "labels are plain text";
    EXPECT_EQ(getpixel(5, 455), FrameColor) << c.name << " top line";
    // x 5 is left of the first box in all three bars, so this pixel shows the bare strip.
    EXPECT_EQ(getpixel(5, 465), 0) << c.name << " strip";
    EXPECT_EQ(getx(), 123);
    EXPECT_EQ(gety(), 45);
    EXPECT_EQ(PointerCursorLevel(), 0);
  }
}

TEST_F(Toolkit, WaitThreeWayRestoresThePosition) {
  moveto(77, 88);
  HeadlessKeysAt(Soon(), " ");
  WaitThreeWay(0);
  EXPECT_EQ(CmdKey, CmdAhead);
  EXPECT_EQ(getx(), 77);
  EXPECT_EQ(gety(), 88);
}

TEST_F(Toolkit, WaitQuitDrawsItsBoxAndConfinesThePointerWhileItWaits) {
  // Column 10 becomes x 10 * 8 = 80, so the wait must keep the pointer's column while it sets the
  // row.
  MouseCol = 10;
  moveto(66, 99);
  // None of the expected values is -1, so a probe that didn't run would show up.
  int x = -1, y = -1, top = -1, bottom = -1;
  HeadlessAt(Soon(10), [&] {
    PointerPosition(&x, &y);
    PointerRangeY(&top, &bottom);
  });
  Mark();
  HeadlessKeysAt(Soon(), "2");
  WaitQuit();
  EXPECT_EQ(CmdKey, CmdAhead);
  EXPECT_EQ(Buttons[1], (HitBox{447, 426, 479, 639}));
  EXPECT_EQ(x, 80);
  EXPECT_EQ(y, 344);  // row 43
  EXPECT_EQ(top, 286);
  EXPECT_EQ(bottom, 478);
  // Reuses the probe's variables to read the range again after the wait, when the whole screen
  // must be open to the pointer.
  PointerRangeY(&top, &bottom);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(bottom, 478);
  EXPECT_EQ(getx(), 66);
  EXPECT_EQ(gety(), 99);
  const TextRecord* quit = FindText("QUIT");
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(quit->x, 479);
  EXPECT_EQ(quit->y, 451);
  EXPECT_EQ(quit->font, TRIPLEX_FONT);
  EXPECT_EQ(quit->size, 3);
  EXPECT_EQ(quit->color, ButtonTextColor);
  // The samples lie on the box's own Top and Left, 447 and 426, away from the corner where the two
  // edges meet.
  EXPECT_EQ(getpixel(500, 447), FrameColor) << "thick top edge";
  EXPECT_EQ(getpixel(426, 470), FrameColor) << "thick left edge";
}

TEST_F(Toolkit, ShowUnavailableNoticeHandsBackSpaceInEitherEdition) {
  const struct {
    bool demo;
    const char* first;
    const char* drawn;  // bold: each character twice
  } editions[] = {{true, "D", "DDIISSAABBLLEEDD    FFOORR    DDEEMMOO"},
                  {false, "C", "CCOOMMIINNGG    SSOOOONN"}};
  for (const auto& e : editions) {
    SCOPED_TRACE(e.first);
    HeadlessOptions options;
    options.demo_edition = e.demo;
    Start(options);
    // Drawn before Mark(), so the title's letters are not mistaken for the notice.
    PageTitle("Reflection");
    Mark();
    HeadlessKeysAt(Soon(), "2");
    ShowUnavailable();
    // The typed "2" must not come through: the caller gets a space whichever key ended the notice.
    EXPECT_EQ(CmdKey, ' ');
    // The notice is recorded a character at a time, so its first letter is looked up to find where
    // it starts.
    const TextRecord* d = FindText(e.first);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->x, 40);
    EXPECT_EQ(d->y, 100);
    EXPECT_EQ(d->size, 7);
    EXPECT_EQ(d->font, BodyFont);
    EXPECT_EQ(d->color, 4);
    std::string drawn;
    for (const auto& r : Texts()) drawn += r.text;
    // rfind from position 0 tests for a prefix, so texts drawn after the notice, such as those of
    // a bar, don't matter.
    EXPECT_EQ(drawn.rfind(e.drawn, 0), 0u) << drawn;
  }
}

TEST_F(Toolkit, FlashBoxPaintsBlackFor55MsAndPutsTheScreenBack) {
  const HitBox box{100, 200, 124, 228};
  // Puts a pattern behind the box, so that the screen has to be restored pixel by pixel to match;
  // a plain refill would not do. The bar reaches beyond the box on all sides.
  setfillpattern(FillPatterns[3], 4);
  bar(190, 90, 240, 130);
  std::vector<int> before;
  // Covers a margin around the box as well, from 4 pixels below it to 7 on its right, so that
  // damage to its neighbours also shows.
  for (int y = 95; y <= 128; ++y)
    for (int x = 195; x <= 235; ++x) before.push_back(getpixel(x, y));
  int during_corner = -1, during_centre = -1, outside = -1;
  const int64_t t0 = HeadlessNow();
  // At 30 ms the 55 ms flash is still on. The third sample is one pixel left of the box and must
  // keep its backdrop.
  HeadlessAt(t0 + 30, [&] {
    during_corner = getpixel(200, 100);
    during_centre = getpixel(214, 112);
    outside = getpixel(199, 100);
  });
  FlashBox(box);
  EXPECT_EQ(HeadlessNow() - t0, 55);
  EXPECT_EQ(during_corner, 15);
  EXPECT_EQ(during_centre, 15);
  EXPECT_NE(outside, 15);
  std::vector<int> after;
  for (int y = 95; y <= 128; ++y)
    for (int x = 195; x <= 235; ++x) after.push_back(getpixel(x, y));
  EXPECT_EQ(after, before);
}
