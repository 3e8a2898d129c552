// The quiz engine: shuffle, draw, ask, mark and celebrate.
#include "toolkit/quiz.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/graphics.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/menus.h"
#include "toolkit/navigation.h"
#include "toolkit/text.h"

const char* QuizQuestion = "";
const char* QuizSecondLine = "";
const char* QuizAnswers[6] = {"", "", "", "", "", ""};
int16_t QuizCorrect = 1;
int QuizChosen = 0;

namespace {

// A missing text draws as an empty page string.
const char* Text(const char* s) { return s == nullptr ? "" : s; }

// An answer's markup as it reads: raised and lowered characters in line, a
// raised "o" the degree sign, the drawn letters by name.
std::string Plain(const char* markup) {
  const std::string s = PageString(markup);
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char c = s[++i];
      out += c == 'l' ? "lambda" : c == 'D' ? "delta" : std::string(1, c);
    } else if (s[i] == '~' && i + 1 < s.size() && s[i + 1] == 'o') {
      out += '\xF8';
      ++i;
    } else if (s[i] != '~' && s[i] != '|') {
      out += s[i];
    }
  }
  return out;
}

// "D: 56 degrees" for the answer at `position`.
std::string Named(int position) {
  return std::string(1, static_cast<char>('A' + position - 1)) + ": " +
         Plain(Text(QuizAnswers[position]));
}

}  // namespace

void RunQuiz(int& answer) {
  ShuffleAnswers();
  DrawQuiz();
  AskQuiz(answer);
}

void ShuffleAnswers() {
  for (int i = 1; i <= 5; ++i) {
    int j;
    do {
      j = RandomBelow(5) + 1;
    } while (j == i);
    std::swap(QuizAnswers[i], QuizAnswers[j]);
    if (i == QuizCorrect) {
      QuizCorrect = static_cast<int16_t>(j);
    } else if (j == QuizCorrect) {
      QuizCorrect = static_cast<int16_t>(i);
    }
  }
}

void DrawQuiz() {
  ClearPage();
  setcolor(5);
  moveto(540, 60);
  OutBold("QUIZ", 8);

  setcolor(15);
  moveto(48, TextY);
  MarkupLine(Text(QuizQuestion));
  if (PageString(QuizSecondLine).size() >= 2) {
    TextY = static_cast<int16_t>(TextY + LineStep / 2);
    moveto(48, TextY);
    MarkupLineWider(QuizSecondLine);
  } else {
    TextY = static_cast<int16_t>(TextY + LineStep);
  }
  for (int k = 1; k <= 5; ++k) {
    Buttons[k].Top = TextY;
    moveto(48, TextY);
    MarkupLineWider(Text(QuizAnswers[k]));
  }

  setlinestyle(SOLID_LINE, 0, 2);
  setcolor(FrameColor);
  const int height = LineStepWide - 4;
  for (int k = 1; k <= 5; ++k) {
    HitBox& box = Buttons[k];
    box = {box.Top, 8, static_cast<int16_t>(box.Top + height), 36};
    setfillpattern(FillPatterns[4], ButtonFillColor);
    bar(10, box.Top + 2, 34, box.Bottom - 2);
    ButtonFrame(8, box.Top, 36, box.Bottom);
  }
  setcolor(ButtonTextColor);
  for (int k = 1; k <= 5; ++k) {
    const char letter[2] = {static_cast<char>('A' + k - 1), '\0'};
    // The small font's glyphs sit two pixels low in their cells, so the
    // letter goes two pixels higher to stand in the middle of its box.
    moveto(20, Buttons[k].Top + 2);
    OutBold(letter, BodySize);
  }
}

void AskQuiz(int& answer) {
  FlushInput();
  if (MouseOn) MouseShow();
  KeypadDigits = true;
  // Answers by letter, digit or letter box; Escape and "Q" leave.
  static const char* const kKeys[6] = {"A1", "B2", "C3", "D4", "E5", "\x1bQ"};
  CommandSet set;
  set.keys = kKeys;
  set.count = 6;
  set.boxes = 5;
  const int command = NextCommand(set);
  CmdKey = command == 5 ? CmdEscape : static_cast<uint8_t>('A' + command);
  // Hidden only for the flash and the feedback that follow an answer, which
  // end in a page wait that shows it again. After Escape nothing follows, and
  // a hide here would leave the menu the student returns to without a pointer.
  if (MouseOn && CmdKey != CmdEscape) MouseHide();
  // After Escape the answer is 0: no position.
  answer = (CmdKey == CmdEscape) ? 0 : CmdKey - 'A' + 1;
  QuizChosen = answer;
  if (answer >= 1 && answer <= 5) FlashBox(Buttons[answer]);
}

std::string QuizMark() {
  const bool right = QuizChosen == QuizCorrect;
  std::string mark = right ? "Right." : "Wrong.";
  if (QuizChosen >= 1 && QuizChosen <= 5) mark += " You chose " + Named(QuizChosen) + ".";
  if (!right && QuizCorrect >= 1 && QuizCorrect <= 5) {
    mark += " The right answer is " + Named(QuizCorrect) + ".";
  }
  return mark;
}

void AnnounceMark(int top) { Announce(top, QuizMark().c_str()); }

void MarkAnswer() {
  setlinestyle(SOLID_LINE, 0, 2);
  for (int k = 1; k <= 5; ++k) ClearBox(Buttons[k]);
  // The letters still name the answers for a screen reader, as the mark
  // does: each is kept in the screen's text where it stood.
  textsettingstype old;
  gettextsettings(&old);
  settextstyle(BodyFont, HORIZ_DIR, BodySize);
  setcolor(ButtonTextColor);
  for (int k = 1; k <= 5; ++k) {
    const char letter[2] = {static_cast<char>('A' + k - 1), '\0'};
    NoteSymbol(20, Buttons[k].Top + 2, textwidth(letter) + 1, textheight(letter), letter);
  }
  settextstyle(old.font, old.direction, old.charsize);
  setcolor(FrameColor);
  if (QuizCorrect < 1 || QuizCorrect > 5) return;  // a bad record frames nothing
  const int t = Buttons[QuizCorrect].Top;
  rectangle(Buttons[1].Right, t, 500, t + LineStepWider);
}

void ShowRight() {
  textsettingstype old;
  gettextsettings(&old);
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 5);
  const char* banner = "RIGHT !";
  const int left = (ScreenW - 100 - textwidth(banner)) / 2;
  const int right = ScreenW - left;
  const int top = Buttons[5].Bottom + 20;
  const int bottom = top + textheight(banner) + 20;

  setcolor(2);
  setlinestyle(SOLID_LINE, 0, 3);
  rectangle(left, top, right, bottom);
  setcolor(5);
  setfillpattern(FillPatterns[4], 5);
  bar(left, top, right, bottom);
  setcolor(15);
  moveto(left + 50, top + 7);
  OutBold(banner, 5);
  moveto(left + 51, top + 8);
  OutBold(banner, 5);
  AnnounceMark(top);

  // In a vector, so that a stop during the sweeps leaks nothing.
  std::vector<uint8_t> image(imagesize(left, top, right, bottom));
  getimage(left, top, right, bottom, image.data());
  setfillstyle(SOLID_FILL, 0);
  for (int pass = 0; pass < 3; ++pass) {
    bar(left, top, right, bottom);
    if (SoundOn) {
      for (int f = 60; f >= 1; --f) {
        ToneOn(5 * f + 100);
        PauseMs(3);
      }
      ToneOff();
    }
    putimage(left, top, image.data(), COPY_PUT);
    if (SoundOn) {
      for (int f = 1; f <= 90; ++f) {
        ToneOn(5 * f + 100);
        PauseMs(6);
      }
      ToneOff();
    }
  }
  settextstyle(old.font, old.direction, old.charsize);
}
