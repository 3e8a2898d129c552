// The lesson kit's pages: page text as tables, the page runner that leads a
// topic through its pages, and the quiz page that ends most topics.
//
// A topic's pages are a table of Page entries. Each page draws itself (a
// heading, its text table, its picture); the runner then waits on the
// navigation bar that the page's place in the table calls for (the first
// page goes ahead only, the last back only, the ones between all three
// ways) and moves on, back or out as the student chooses.
#pragma once

#include <cstdint>

// ---- page text ----

// How far the text cursor moves after a line: the three line steps, or not at all.
enum class Advance : uint8_t { kLine, kWide, kWider, kNone };

// One line of page text: markup ("~" raises and "|" lowers the next
// character, "\l" is the letter lambda), where it starts and what follows it.
struct PageLine {
  const char* text;
  Advance advance = Advance::kLine;
  int16_t x = 8;      // left edge
  int16_t extra = 0;  // pixels added to the advance
};

// Draws the lines from the text cursor down, each with OutMarkup, in the
// current colour and text style; leaves the cursor on the line after them.
void PageText(const PageLine* lines, int count);
template <int N>
void PageText(const PageLine (&lines)[N]) {
  PageText(lines, N);
}

// ---- the page runner ----

// How a page ends. kAuto: by its place in the topic (the first page waits
// ahead only, the last back only, the ones between all three ways, a single
// page on its QUIT box). kOwn: the page waits itself (an experiment, the
// quiz) and leaves CmdKey as CmdAhead, CmdBack or anything else to leave.
enum class PageEnd : uint8_t { kAuto, kAhead, kThreeWay, kBack, kQuit, kOwn };

// Where a page's Back and Ahead lead: a page's index, or these.
inline constexpr int kPreviousPage = -1;
inline constexpr int kNextPage = -2;
inline constexpr int kLeaveTopic = -3;

struct Page {
  void (*show)();
  PageEnd end = PageEnd::kAuto;
  int8_t back = kPreviousPage;
  int8_t ahead = kNextPage;
};

// Runs the pages from the first until the student leaves (Escape, Back from
// the first page, Ahead from the last); CmdKey " " after.
void RunPages(const Page* pages, int count);
template <int N>
void RunPages(const Page (&pages)[N]) {
  RunPages(pages, N);
}

// ---- the quiz page ----

// One multiple-choice question: one or two lines, five answers of which
// `correct` (1 to 5) is right, and the one-line worked answer shown after a
// wrong choice (markup).
struct QuizSpec {
  const char* question;
  const char* second_line;  // "" for none
  const char* answers[5];
  int correct;
  const char* worked_answer;
};

// The question through the quiz: shuffled, asked, then marked: "RIGHT !"
// for the right answer, else "W R O N G" and the worked answer; then the
// back bar. A kOwn page: CmdKey is CmdBack or CmdEscape after it. Returns
// the answer's position (1 to 5), 0 when the student escaped the question.
int QuizPage(const QuizSpec& quiz);
