// Page text tables, the page runner and the quiz page.
#include "toolkit/pages.h"

#include "platform/console.h"
#include "platform/graphics.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/navigation.h"
#include "toolkit/quiz.h"
#include "toolkit/text.h"

namespace {

// The step variables are read afresh for each line, so a page that changes them alters the spacing
// of the lines drawn afterwards.
int16_t StepOf(Advance advance) {
  switch (advance) {
    case Advance::kLine: return LineStep;
    case Advance::kWide: return LineStepWide;
    case Advance::kWider: return LineStepWider;
    case Advance::kNone: return 0;
  }
  return LineStep;
}

// An explicit end wins. The single-page test must come before the index tests, or a lone page
// would get the ahead bar. With four pages, 0 waits ahead, 1 and 2 three ways, 3 back.
PageEnd EndOf(const Page& page, int index, int count) {
  if (page.end != PageEnd::kAuto) return page.end;
  if (count == 1) return PageEnd::kQuit;
  if (index == 0) return PageEnd::kAhead;
  if (index == count - 1) return PageEnd::kBack;
  return PageEnd::kThreeWay;
}

// The page a link leads to, or kLeaveTopic; `by_default` for the previous or next page.
int Follow(int link, int count, int by_default) {
  // Both markers are negative, so they must be replaced before the range check. Back from page 0
  // gives -1 and Ahead from the last page gives count, and both then leave the topic.
  if (link == kPreviousPage || link == kNextPage) link = by_default;
  if (link < 0 || link >= count) return kLeaveTopic;
  return link;
}

}  // namespace

void PageText(const PageLine* lines, int count) {
  for (int i = 0; i < count; ++i) {
    const PageLine& line = lines[i];
    moveto(line.x, TextY);
    OutMarkup(line.text);
    // With the steps ClearPage sets, kLine with an extra of 5 moves 19 + 5 = 24 pixels. kNone
    // without extra keeps the next line on the same row, at its own x.
    TextY = static_cast<int16_t>(TextY + StepOf(line.advance) + line.extra);
    moveto(8, TextY);
  }
}

void RunPages(const Page* pages, int count) {
  int index = 0;
  while (index >= 0 && index < count) {
    const Page& page = pages[index];
    page.show();
    switch (EndOf(page, index, count)) {
      case PageEnd::kAhead: WaitAhead(1); break;
      case PageEnd::kThreeWay: WaitThreeWay(1); break;
      case PageEnd::kBack: WaitBack(1); break;
      case PageEnd::kQuit:
        WaitQuit();
        // Any key or the QUIT box leaves a page that stands alone.
        CmdKey = CmdEscape;
        break;
      // EndOf has already replaced kAuto. A kOwn page did its waiting inside show, and the CmdKey
      // it left decides the move below.
      case PageEnd::kAuto:
      case PageEnd::kOwn: break;
    }
    if (CmdKey == CmdAhead) {
      index = Follow(page.ahead, count, index + 1);
    } else if (CmdKey == CmdBack) {
      index = Follow(page.back, count, index - 1);
    } else {
      index = kLeaveTopic;
    }
  }
  CmdKey = ' ';
}

int QuizPage(const QuizSpec& quiz) {
  QuizQuestion = quiz.question;
  QuizSecondLine = quiz.second_line;
  // The table counts from 0, QuizAnswers from 1. Shuffling swaps these copied pointers, so the
  // caller's table keeps its order.
  for (int k = 1; k <= 5; ++k) QuizAnswers[k] = quiz.answers[k - 1];
  QuizCorrect = static_cast<int16_t>(quiz.correct);

  ClearPage();
  int answer = 0;
  RunQuiz(answer);
  if (CmdKey == CmdEscape) return 0;

  // Compare with QuizCorrect, not quiz.correct: the shuffle has moved the right answer.
  if (answer == QuizCorrect) {
    MarkAnswer();
    ShowRight();
  } else {
    // The explanation box below the answers, ending 3 pixels above the
    // navigation bar's top line (the bar would wipe its lower edge).
    int left = 8, top = TextY, right = MaxX - 8, bottom = MaxY - 3 * CellH - 4;
    setfillstyle(SOLID_FILL, 0);
    bar(left, top, right, bottom);
    setcolor(FrameColor);
    setlinestyle(SOLID_LINE, 0, 2);
    rectangle(left, top, right, bottom);
    // Shrinking the box by the frame's width lets the second fill wipe the headline and leave the
    // frame standing.
    left += 2;
    top += 2;
    right -= 2;
    bottom -= 2;

    setcolor(BarTextColor);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    moveto(left + 8, top + 19);
    OutBold("W R O N G", 4);
    AnnounceMark(top);
    Chime();
    PauseMs(1033);

    setfillstyle(SOLID_FILL, 0);
    bar(left, top, right, bottom);
    setcolor(ButtonTextColor);
    settextstyle(SMALL_FONT, HORIZ_DIR, 6);
    moveto(left + 8, top + 25);
    OutMarkup(quiz.worked_answer);
    MarkAnswer();
  }
  // The wait comes last because its bar overwrites Buttons[1] and Buttons[2], which MarkAnswer
  // still needs as letter boxes.
  WaitBack(1);
  return answer;
}
