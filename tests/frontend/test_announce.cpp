// What a screen reader hears: a new screen whole, a changed readout as its
// line, nothing when nothing new appeared; read from the model at a wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/screen.h"
#include "platform/shared/announce.h"

namespace {

using Lines = std::vector<std::string>;

TEST(Announce, NewScreensWholeChangedLinesAlone) {
  const Lines menu = {"RAY OPTICS", "1. BASIC  LAWS", "2. PRISMS", "3. Quit"};
  const Lines snell = {"Snell's  Law Experiment", "\xCE\xB8" "1 =  45  n1 = 1.00",
                       "\xCE\xB8" "2 =  28  n2 = 1.50", "(B) Bigger", "(S) Smaller", "Q  Quit"};
  Lines snell_up = snell;
  snell_up[1] = "\xCE\xB8" "1 =  46  n1 = 1.00";
  snell_up[2] = "\xCE\xB8" "2 =  29  n2 = 1.50";
  Lines other_page = {"Snell's  Law Experiment", "a", "b", "c", "d", "Q  Quit"};
  Lines twice = {"T", "x", "x", "y"};
  struct Case {
    const char* name;
    Lines before, now;
    bool whole;
    Lines lines;
  };
  const Case cases[] = {
      {"first screen", {}, menu, true, menu},
      {"another title", menu, snell, true, snell},
      {"a readout changed", snell, snell_up, false, {snell_up[1], snell_up[2]}},
      {"nothing changed", snell, snell, false, {}},
      {"a line went away", menu, {"RAY OPTICS", "1. BASIC  LAWS", "3. Quit"}, false, {}},
      {"most lines new under the same title", snell, other_page, true, other_page},
      {"a line shown twice counts twice", {"T", "x", "y", "z"}, twice, false, {"x"}},
      {"screen cleared", menu, {}, true, {}},
  };
  for (const Case& c : cases) {
    const Announcement a = AnnounceChange(c.before, c.now);
    EXPECT_EQ(a.whole_screen, c.whole) << c.name;
    EXPECT_EQ(a.lines, c.lines) << c.name;
    EXPECT_EQ(a.title, c.now.empty() ? "" : c.now.front()) << c.name;
  }
}

TEST(Announce, ReadsTheModelOnlyWhenItChanged) {
  ResetGraphicsState();
  Announcer announcer;
  Announcement a;
  EXPECT_FALSE(AnnounceScreenText(&announcer, &a)) << "an empty screen says nothing";
  outtextxy(8, 8, "TITLE");
  outtextxy(8, 40, "value 1");
  ASSERT_TRUE(AnnounceScreenText(&announcer, &a));
  EXPECT_TRUE(a.whole_screen);
  EXPECT_EQ(a.lines, (Lines{"TITLE", "value 1"}));
  EXPECT_FALSE(AnnounceScreenText(&announcer, &a)) << "nothing new since";
  setfillstyle(SOLID_FILL, 0);
  bar(0, 40, 200, 60);
  outtextxy(8, 40, "value 2");
  ASSERT_TRUE(AnnounceScreenText(&announcer, &a));
  EXPECT_FALSE(a.whole_screen);
  EXPECT_EQ(a.lines, (Lines{"value 2"}));
  EXPECT_EQ(a.title, "TITLE");
  // The same text drawn again changes the model's version, not its lines.
  bar(0, 40, 200, 60);
  outtextxy(8, 40, "value 2");
  EXPECT_FALSE(AnnounceScreenText(&announcer, &a));
  // A line taken away: nothing to read, but the lines have changed.
  bar(0, 40, 200, 60);
  ASSERT_TRUE(AnnounceScreenText(&announcer, &a));
  EXPECT_TRUE(a.lines.empty());
  EXPECT_EQ(announcer.lines, (Lines{"TITLE"}));
}

// A picture's description is a line like any other: drawn anew, its new
// reading is heard alone; cleared with its picture, nothing is.
TEST(Announce, APictureDescribedAnewReadsAsItsLine) {
  ResetGraphicsState();
  Announcer announcer;
  Announcement a;
  outtextxy(8, 8, "TITLE");
  DescribePicture(100, 100, 400, 300, "A ray meets a mirror at 30\xF8");
  outtextxy(8, 320, "angle 30");
  outtextxy(8, 400, "(B) Bigger");
  outtextxy(8, 440, "Q  Quit");
  ASSERT_TRUE(AnnounceScreenText(&announcer, &a));
  EXPECT_TRUE(a.whole_screen);
  EXPECT_EQ(a.lines, (Lines{"TITLE", "Picture: A ray meets a mirror at 30\xC2\xB0", "angle 30",
                            "(B) Bigger", "Q  Quit"}));
  setfillstyle(SOLID_FILL, 0);
  bar(0, 320, 200, 340);
  outtextxy(8, 320, "angle 40");
  DescribePicture(100, 100, 400, 300, "A ray meets a mirror at 40\xF8");
  ASSERT_TRUE(AnnounceScreenText(&announcer, &a));
  EXPECT_FALSE(a.whole_screen);
  EXPECT_EQ(a.lines, (Lines{"Picture: A ray meets a mirror at 40\xC2\xB0", "angle 40"}));
  EXPECT_EQ(a.title, "TITLE");
  bar(100, 100, 400, 300);
  ASSERT_TRUE(AnnounceScreenText(&announcer, &a));
  EXPECT_TRUE(a.lines.empty());
  EXPECT_EQ(announcer.lines, (Lines{"TITLE", "angle 40", "(B) Bigger", "Q  Quit"}));
}

// A note (a quiz's mark) is read at the next pause, as the screen stood
// when it was given, though the banner beside it has flashed off since;
// at the next wait for input only what came after is read.
TEST(Announce, ANoteIsReadAtOnceAsTheScreenStoodWhenGiven) {
  ResetGraphicsState();
  Announcer announcer;
  Announcement a;
  outtextxy(8, 8, "TITLE");
  outtextxy(8, 40, "A  43 degrees");
  ASSERT_TRUE(AnnounceScreenText(&announcer, &a));
  EXPECT_FALSE(AnnounceNoted(&announcer, &a)) << "no note yet";
  outtextxy(8, 300, "RIGHT !");
  Announce(290, "Right. You chose A: 43 degrees.");
  setfillstyle(SOLID_FILL, 0);
  bar(0, 290, 300, 330);
  ASSERT_TRUE(AnnounceNoted(&announcer, &a));
  EXPECT_FALSE(a.whole_screen);
  EXPECT_EQ(a.lines, (Lines{"Right. You chose A: 43 degrees.", "RIGHT !"}));
  EXPECT_FALSE(AnnounceNoted(&announcer, &a)) << "a note is read once";
  outtextxy(8, 300, "RIGHT !");
  outtextxy(8, 440, "< Go Back");
  ASSERT_TRUE(AnnounceScreenText(&announcer, &a));
  EXPECT_FALSE(a.whole_screen);
  EXPECT_EQ(a.lines, (Lines{"< Go Back"}));
  EXPECT_EQ(announcer.lines, (Lines{"TITLE", "A  43 degrees", "Right. You chose A: 43 degrees.",
                                    "RIGHT !", "< Go Back"}));
  cleardevice();
  ASSERT_TRUE(AnnounceScreenText(&announcer, &a));
  EXPECT_TRUE(announcer.lines.empty()) << "the note goes with its screen";
}

}  // namespace
