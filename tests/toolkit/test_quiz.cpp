// The quiz: shuffling keeps the right answer, the two page layouts, answering
// by key or letter box, marking, the banner with its sweeps, and how a
// screen reader hears the page and its mark.
#include "toolkit/quiz.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "fixture.h"
#include "platform/shared/announce.h"
#include "toolkit/pages.h"

namespace {

// Exercises the quiz from the shuffle to the mark, through the globals that hold the question, the
// answers and the position of the right one. A test fills these first, then draws the page, which
// sets Buttons to the letter boxes; asking, marking and the banner are checked against those
// boxes, so the order matters. Where a call blocks for a key, the key or a callback that picks one
// is scheduled beforehand on the headless clock. The last test runs a whole quiz page and compares
// what a screen reader is given before the answer, at the mark and afterwards.
const char* const kAnswers[6] = {nullptr, "quartz", "glass", "water", "diamond", "air"};

// Positions run from 1 to 5, and slot 0 of kAnswers is a placeholder that keeps the indexes equal.
// The answers are stored as the same pointers as in kAnswers, so other tests can follow an answer
// through a shuffle by comparing addresses.
void FillQuiz(int correct, const char* second = "") {
  QuizQuestion = "Which has n|1 = 1.00 ?";
  QuizSecondLine = second;
  for (int k = 1; k <= 5; ++k) QuizAnswers[k] = kAnswers[k];
  QuizCorrect = static_cast<int16_t>(correct);
}

}  // namespace

TEST_F(Toolkit, ShuffleKeepsTheRightAnswerOverManySeeds) {
  std::set<int> landed[6];  // where each start position's answer ended up
  int unchanged = 0;
  // 60 seeds with 5 starting positions make 300 shuffles. The five of one seed follow each other
  // without a restart, so they draw on successive random numbers.
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    HeadlessOptions options;
    options.seed = seed;
    Start(options);
    for (int correct = 1; correct <= 5; ++correct) {
      FillQuiz(correct);
      ShuffleAnswers();
      ASSERT_GE(QuizCorrect, 1);
      ASSERT_LE(QuizCorrect, 5);
      // Compares pointers: after the shuffle QuizCorrect must lead to the very string that was
      // right before it.
      EXPECT_EQ(QuizAnswers[QuizCorrect], kAnswers[correct]) << "seed " << seed;
      std::vector<const char*> shown(QuizAnswers + 1, QuizAnswers + 6);
      std::vector<const char*> all(kAnswers + 1, kAnswers + 6);
      // Sorts by address, not by spelling. That is enough, because both lists must hold the same
      // five pointers for the shuffle to be a permutation.
      std::sort(shown.begin(), shown.end());
      std::sort(all.begin(), all.end());
      EXPECT_EQ(shown, all) << "a permutation, seed " << seed;
      landed[correct].insert(QuizCorrect);
      unchanged += std::equal(QuizAnswers + 1, QuizAnswers + 6, kAnswers + 1);
    }
  }
  // Each starting position must have reached all five places, so a shuffle that favours or avoids
  // a place altogether fails.
  for (int correct = 1; correct <= 5; ++correct) {
    EXPECT_EQ(landed[correct].size(), 5u) << "the answer from " << correct << " reaches every place";
  }
  // If all 120 orders were equally likely, about 300 / 120 = 2.5 shuffles would leave the order as
  // it was; the limit leaves room for chance.
  EXPECT_LT(unchanged, 10);
}

TEST_F(Toolkit, QuizPageRowsWithAndWithoutASecondLine) {
  struct Case {
    const char* second;
    int first_top;
    int end_y;
  };
  // A second line counts from two characters on: null, empty, " " and "x" leave the answers at 43,
  // while "ab" moves them down by 28 to 71.
  const Case cases[] = {
      {"", 43, 233}, {nullptr, 43, 233}, {" ", 43, 233}, {"x", 43, 233},
      {"ab", 71, 261}, {"in air at 20 ~oc ?", 71, 261},
  };
  for (const Case& c : cases) {
    // A std::string can't be built from a null pointer, so the null case gets a printable name.
    const std::string label = c.second ? c.second : "(null)";
    FillQuiz(1, c.second);
    Mark();
    DrawQuiz();
    for (int k = 1; k <= 5; ++k) {
      // Rows are 38 apart and boxes 24 high. Without a second line box 5 starts at 43 + 4 * 38 =
      // 195, and TextY ends one row further, at 233.
      const int top = c.first_top + 38 * (k - 1);
      EXPECT_EQ(Buttons[k], (HitBox{static_cast<int16_t>(top), 8, static_cast<int16_t>(top + 24), 36}))
          << label << " box " << k;
      const auto texts = Texts();
      // Looks for the answer's first letter at its exact place, since the text is recorded a
      // character at a time.
      const bool answer_drawn = std::any_of(texts.begin(), texts.end(), [&](const TextRecord& r) {
        return r.x == 48 && r.y == top && r.text == std::string(1, kAnswers[k][0]);
      });
      EXPECT_TRUE(answer_drawn) << label << " answer " << k << " at (48, " << top << ")";
      // The search by capital letter works because the answers are in lower case: "A" finds the
      // letter box and not "air".
      const TextRecord* letter = FindText(std::string(1, static_cast<char>('A' + k - 1)));
      ASSERT_NE(letter, nullptr);
      EXPECT_EQ(letter->x, 20) << label;
      EXPECT_EQ(letter->y, top + 2) << label;  // the glyphs sit low: two pixels up centres them
      EXPECT_EQ(letter->color, ButtonTextColor);
      EXPECT_NE(getpixel(9, top + 12), 0) << "letter box frame";
    }
    EXPECT_EQ(TextY, c.end_y) << label;
    const TextRecord* question = FindText("W");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->x, 48);
    EXPECT_EQ(question->y, 5);
    EXPECT_EQ(question->color, 15);
    const TextRecord* heading = FindText("Q");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x, 540);
    EXPECT_EQ(heading->y, 60);
    EXPECT_EQ(heading->size, 8);
    EXPECT_EQ(heading->color, 5);
  }
}

TEST_F(Toolkit, SecondLineIsDrawnBelowTheQuestion) {
  FillQuiz(1, "Seen in air ?");
  Mark();
  DrawQuiz();
  // A capital S occurs in the second line alone, so it can't be confused with the question or the
  // heading. Its y of 33 is 28 below the question's 5, the same distance the answers move.
  const TextRecord* second = FindText("S");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->x, 48);
  EXPECT_EQ(second->y, 33);
}

TEST_F(Toolkit, AskQuizTakesLettersDigitsKeypadKeysAndLetterBoxes) {
  struct Case {
    Input input;
    int cmd;
    // The position chosen, 0 for Escape, or -1 where the quiz must go on waiting; a -1 is not
    // compared.
    int answer;
  };
  // Letter boxes without a second line: tops 43, 81, 119, 157, 195; x 8 to 36.
  const Case cases[] = {
      {Input::Keys("c"), 'C', 3},          {Input::Keys("A"), 'A', 1},
      {Input::Keys("e"), 'E', 5},          {Input::Keys("3"), 'C', 3},
      {Input::Keys("1"), 'A', 1},          {Input::Keys("5"), 'E', 5},
      {Input::Ext(kScanEnd), 'A', 1},      {Input::Ext(kScanDown), 'B', 2},
      {Input::Ext(kScanPgDn), 'C', 3},     {Input::Ext(kScanLeft), 'D', 4},
      {Input::Ext(kScanCenter), 'E', 5},   {Input::Keys("\x1b"), CmdEscape, 0},
      {Input::Keys("q"), CmdEscape, 0},    {Input::Keys("Q"), CmdEscape, 0},
      {Input::Click(16, 88), 'B', 2},      {Input::Click(32, 200, 2), 'E', 5},
      {Input::Click(16, 48), 'A', 1},      // row 6: y 48
      {Input::Keys("f"), kNoChoice, -1},   {Input::Keys("6"), kNoChoice, -1},
      {Input::Keys("0"), kNoChoice, -1},   {Input::Ext(kScanUp), kNoChoice, -1},
      {Input::Click(100, 88), kNoChoice, -1},  // on the answer's text
      {Input::Click(16, 72), kNoChoice, -1},   // between two boxes
  };
  for (const Case& c : cases) {
    Start(HeadlessOptions{});
    FillQuiz(2);
    DrawQuiz();
    KeypadDigits = false;  // the quiz turns it on itself
    int answer = -1;
    int during = -1;
    const int64_t t0 = HeadlessNow();
    // Escape has no box of its own, so box 1 is watched to show that it stays unlit.
    const int k = c.answer >= 1 ? c.answer : 1;
    // Three pixels in from the corner is inside the frame and clear of the letter, so the pixel
    // changes with the flash alone.
    const int fx = Buttons[k].Left + 3, fy = Buttons[k].Top + 3;
    // The probe has to fall while the box is lit; the check after the call then sees the same
    // pixel restored.
    HeadlessAt(t0 + 40, [&] { during = getpixel(fx, fy); });
    const int result = Outcome(c.input, [&] { AskQuiz(answer); });
    EXPECT_EQ(result, c.cmd) << c.input;
    // An ignored input leaves no answer, and no flash to look for.
    if (result == kNoChoice) continue;
    EXPECT_EQ(answer, c.answer) << c.input;
    EXPECT_TRUE(KeypadDigits);
    if (c.answer >= 1) {
      EXPECT_EQ(during, 15) << c.input << ": the chosen box flashes";
      EXPECT_NE(getpixel(fx, fy), 15) << c.input << ": and comes back";
    } else {
      EXPECT_NE(during, 15) << c.input << ": Escape flashes nothing";
    }
  }
}

TEST_F(Toolkit, RunQuizReturnsThePositionOfTheAnswerChosen) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    HeadlessOptions options;
    options.seed = seed;
    Start(options);
    FillQuiz(1);
    // The student picks the answer that was first before the shuffle; it is
    // found on the screen only once RunQuiz has drawn the page.
    int answer = 0;
    // Runs while RunQuiz waits, when the shuffle is done. It finds the first answer by its pointer
    // and types the digit of its new place.
    HeadlessAt(HeadlessNow() + 20, [] {
      for (int k = 1; k <= 5; ++k) {
        if (QuizAnswers[k] == kAnswers[1]) QueueKey(static_cast<uint8_t>('0' + k));
      }
    });
    RunQuiz(answer);
    // The letter and the position must agree: answer 3 goes with 'C'.
    EXPECT_EQ(CmdKey, 'A' + answer - 1);
    EXPECT_EQ(answer, QuizCorrect) << "seed " << seed;
    EXPECT_EQ(QuizAnswers[answer], kAnswers[1]);
  }
}

TEST_F(Toolkit, MarkAnswerRemovesTheLetterBoxesAndFramesTheRightLine) {
  FillQuiz(3);
  DrawQuiz();
  MarkAnswer();
  for (int k = 1; k <= 5; ++k) {
    // The boxes are gone from the screen but their coordinates stay in Buttons, which the test
    // still uses. One sample is on the old frame, the other where the letter stood.
    EXPECT_EQ(getpixel(9, Buttons[k].Top + 12), 0) << k;
    EXPECT_EQ(getpixel(22, Buttons[k].Top + 12), 0) << k;
  }
  // The frame takes up the whole row: for answer 3 it runs from y 43 + 2 * 38 = 119 down to 157,
  // and from x 36 to 500. The sides are sampled at mid-height, 19 below the top.
  const int t = Buttons[3].Top;
  EXPECT_EQ(getpixel(36, t + 19), FrameColor);
  EXPECT_EQ(getpixel(500, t + 19), FrameColor);
  EXPECT_EQ(getpixel(300, t), FrameColor);
  EXPECT_EQ(getpixel(300, t + 38), FrameColor);
  EXPECT_EQ(getpixel(500, Buttons[1].Top + 19), 0);
  EXPECT_EQ(getpixel(500, Buttons[5].Top + 19), 0);
}

TEST_F(Toolkit, ShowRightFlashesTheBannerThreeTimesWithSweeps) {
  FillQuiz(1);
  DrawQuiz();
  settextstyle(SMALL_FONT, HORIZ_DIR, 6);
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 5);
  // The banner is 100 wider than its text and centred on 640, so the text starts 50 in from its
  // left edge. The width must be measured in the banner's own style.
  const int left = (640 - 100 - textwidth("RIGHT !")) / 2;
  const int top = Buttons[5].Bottom + 20;
  // Set before the call, so that the check at the end can tell that ShowRight puts the caller's
  // style back.
  settextstyle(SMALL_FONT, HORIZ_DIR, 6);
  const int64_t t0 = HeadlessNow();
  int gone = -1, back = -1;
  // One pass is a falling sweep of 60 * 3 = 180 ms and a rising one of 90 * 6 = 540 ms, so 90 ms
  // is in the first and 400 ms in the second. In a checker one of two neighbouring pixels is 5 and
  // the other 0, so their sum is 5 wherever the pattern starts.
  HeadlessAt(t0 + 90, [&] { gone = getpixel(left + 2, top + 2) + getpixel(left + 3, top + 2); });
  HeadlessAt(t0 + 400, [&] { back = getpixel(left + 2, top + 2) + getpixel(left + 3, top + 2); });
  Mark();
  ShowRight();
  EXPECT_EQ(HeadlessNow() - t0, 3 * (180 + 540));
  EXPECT_EQ(gone, 0) << "hidden during the falling sweep";
  EXPECT_EQ(back, 5) << "back as a checker in magenta during the rising sweep";
  EXPECT_EQ(getpixel(left + 2, top + 2) + getpixel(left + 3, top + 2), 5);
  EXPECT_EQ(getpixel(left - 1, top + 10), 2) << "the frame's outer rim";

  const auto tones = Tones();
  // Each sweep ends with a change to 0 Hz, which makes 60 + 1 + 90 + 1 = 152 changes a pass and
  // 456 in all.
  ASSERT_EQ(tones.size(), 3u * (60 + 1 + 90 + 1));
  for (int pass = 0; pass < 3; ++pass) {
    // Within a pass, entries 0 to 59 fall from 400 to 105 Hz and entries 61 to 150 rise from 105
    // to 550, which averages 5 Hz a step. Entries 60 and 151 are the silences.
    const ToneChange* p = &tones[pass * 152];
    EXPECT_EQ(p[0].hz, 400);
    EXPECT_EQ(p[59].hz, 105);
    EXPECT_EQ(p[60].hz, 0);
    EXPECT_EQ(p[61].hz, 105);
    EXPECT_EQ(p[150].hz, 550);
    EXPECT_EQ(p[151].hz, 0);
    EXPECT_EQ(p[1].t - p[0].t, 3);
    EXPECT_EQ(p[62].t - p[61].t, 6);
  }
  const TextRecord* first = FindText("R");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->x, left + 50);
  EXPECT_EQ(first->y, top + 7);
  EXPECT_EQ(first->size, 5);
  EXPECT_EQ(first->color, 15);
  textsettingstype t;
  gettextsettings(&t);
  EXPECT_EQ(t.font, SMALL_FONT);
  EXPECT_EQ(t.charsize, 6);
}

TEST_F(Toolkit, ShowRightIsSilentWithSoundOff) {
  FillQuiz(1);
  DrawQuiz();
  SoundOn = false;
  const int64_t t0 = HeadlessNow();
  Mark();
  ShowRight();
  EXPECT_TRUE(Tones().empty());
  // The flashing is timed by the sweeps, so without sound the call takes no time at all and just
  // leaves the banner up.
  EXPECT_EQ(HeadlessNow(), t0);
  const int top = Buttons[5].Bottom + 20;
  EXPECT_NE(getpixel(320, top + 3) + getpixel(321, top + 3), 0) << "the banner stands";
  // SoundOn is a global, so it is put back for whatever runs next.
  SoundOn = true;
}

namespace {

// The screen reader's hearing of a quiz page: the question once, then, as
// soon as the mark is shown, "Right" or "Wrong" with the answers; no line
// read twice.
struct Hearing {
  const char* name;
  // Decides which answer the callback picks: "air", the right one, or "quartz".
  bool right;
  std::vector<std::string> at_mark;  // the lines new when the mark is given
  std::vector<std::string> after;    // then, once the page waits for a key
};

// The names looked for behind a "? " when the expected lines get their letters.
const char* const kOrder[5] = {"quartz", "glass", "water", "diamond", "air"};

}  // namespace

TEST_F(Toolkit, QuizPageIsHeardOnceThenItsMarkAtOnce) {
  const QuizSpec spec = {"Which has n|1 = 1.00", "at room temperature?",
                         {"quartz", "glass", "water", "diamond", "air"}, 5, "Air: n|1 = 1.00"};
  const Hearing cases[] = {
      {"right", true, {"Right. You chose ? air.", "RIGHT !"}, {"< Go Back Escape"}},
      {"wrong", false,
       {"Wrong. You chose ? quartz. The right answer is ? air.", "W R O N G"},
       {"Air: n1 = 1.00", "< Go Back Escape"}},
  };
  for (const Hearing& c : cases) {
    Start(HeadlessOptions{});
    // One reader serves all the readings of a case, because it remembers what it has already read:
    // the first covers the whole screen, the later ones just the new lines.
    Announcer reader;
    Announcement first, noted, later;
    bool read = false;
    // The question is read while the quiz waits for a letter; then the
    // letter of the chosen answer, found where the shuffle put it.
    HeadlessAt(Soon(3000), [&] {
      read = AnnounceScreenText(&reader, &first);
      for (int k = 1; k <= 5; ++k) {
        // Compares the text, not the pointer, with the answer to be chosen.
        if (QuizAnswers[k] == std::string(c.right ? "air" : "quartz")) {
          QueueKey(static_cast<uint8_t>('0' + k));
        }
      }
    });
    // Ends the page's last wait, and with it QuizPage, so it has to come well after the letter
    // typed at 3000.
    HeadlessKeysAt(Soon(12000), "\x1b");
    // In the body text style that a lesson's pages leave set.
    settextstyle(BodyFont, HORIZ_DIR, BodySize);
    QuizPage(spec);
    ASSERT_TRUE(read) << c.name;
    EXPECT_TRUE(first.whole_screen) << c.name;
    // The heading stands apart from the first answer, each answer with its letter.
    std::vector<std::string> quiz = {"Which has n1 = 1.00", "at room temperature?", "QUIZ"};
    for (int k = 1; k <= 5; ++k) {
      quiz.push_back(std::string(1, static_cast<char>('A' + k - 1)) + " " + QuizAnswers[k]);
    }
    EXPECT_EQ(first.lines, quiz) << c.name;
    // Read at the note, as at a pause: the screen as it stood then.
    ASSERT_TRUE(AnnounceNoted(&reader, &noted)) << c.name;
    EXPECT_FALSE(noted.whole_screen) << c.name;
    std::vector<std::string> want = c.at_mark;
    // Gives the letter under which an answer stood on the page. It relies on QuizAnswers still
    // holding the shuffled order after QuizPage returns; the "?" for an answer not found would
    // make the comparison fail.
    const auto letter = [](const char* answer) {
      for (int k = 1; k <= 5; ++k) {
        if (QuizAnswers[k] == std::string(answer)) return std::string(1, static_cast<char>('A' + k - 1));
      }
      return std::string("?");
    };
    // The letters depend on the shuffle, so the expected lines are completed here. With "air" in
    // third place "You chose ? air." becomes "You chose C: air."; just the question mark is
    // replaced. The line for a wrong answer has two such slots, filled on different turns of the
    // inner loop.
    for (std::string& line : want) {
      for (const char* answer : kOrder) {
        const std::string slot = std::string("? ") + answer;
        if (const size_t at = line.find(slot); at != std::string::npos) {
          line.replace(at, 1, letter(answer) + ":");
        }
      }
    }
    EXPECT_EQ(noted.lines, want) << c.name;
    EXPECT_FALSE(AnnounceNoted(&reader, &noted)) << c.name << ": a note is read once";
    ASSERT_TRUE(AnnounceScreenText(&reader, &later)) << c.name;
    EXPECT_FALSE(later.whole_screen) << c.name;
    // The lines already given with the mark must not come again, so what remains is the
    // explanation, if the answer was wrong, and the bar.
    EXPECT_EQ(later.lines, c.after) << c.name;
  }
}
