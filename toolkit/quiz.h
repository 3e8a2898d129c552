// The quiz engine: one multiple-choice question with five answers, shuffled,
// shown, answered with a letter or a click, marked and celebrated.
#pragma once

#include <cstdint>
#include <string>

// The quiz record. The texts are the caller's (constant data); shuffling
// exchanges the references only.
extern const char* QuizQuestion;
// Optional second line; fewer than 2 characters counts as absent.
extern const char* QuizSecondLine;
// The answers in the order shown, index 1 to 5 (0 unused).
extern const char* QuizAnswers[6];
// Position 1 to 5 of the correct answer in QuizAnswers.
extern int16_t QuizCorrect;

// Shuffles, draws and asks. CmdKey is CmdEscape, or the letter "A" to "E"
// with `answer` its position 1 to 5.
void RunQuiz(int& answer);
// Permutes QuizAnswers at random, keeping QuizCorrect on the correct answer.
void ShuffleAnswers();
// Draws the quiz page; sets Buttons[1..5] to the letter boxes.
void DrawQuiz();
// Waits for an answer letter, a click on a letter box, or Escape / "Q".
void AskQuiz(int& answer);
// Removes the letter boxes and frames the correct answer's line.
void MarkAnswer();
// Shows the "RIGHT !" banner below the answers, tells the screen's text the
// mark (AnnounceMark) and flashes the banner three times.
void ShowRight();
// The answer chosen last (1 to 5; 0 after Escape), as AskQuiz took it.
extern int QuizChosen;
// The mark of the chosen answer, as a screen reader says it: "Right. You
// chose D: 56 degrees." or "Wrong. You chose B: 45 degrees. The right answer
// is D: 56 degrees."; markup read plainly.
std::string QuizMark();
// Gives the mark to the screen's text (Announce) as the line at row `top`.
void AnnounceMark(int top);
