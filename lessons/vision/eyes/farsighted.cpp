// Farsightedness: the near point of an eye too weak for its length (f 2.60
// cm in the model eye, 38.46 D: it accommodates 1.54 D for infinity and its
// near point is 40.6 cm), its correction for reading with a converging lens
// of P = 4 - 1/NP (+3.0 D on the eye or +3.33 D in spectacles 2 cm away for
// a near point of 1 m), presbyopia and bifocals; the eye experiment with
// trial glasses, and a quiz on a near point of 50 cm.
#include <string>

#include "lessons/vision/eyes/eye.h"
#include "lessons/vision/eyes/trial_glasses.h"
#include "lessons/vision/eyes/trial_glasses_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/menus.h"
#include "toolkit/pages.h"
#include "toolkit/quiz.h"
#include "toolkit/text.h"

namespace {

using glasses_screen::DrawEyeball;
using glasses_screen::EyeSection;
using glasses_screen::ParallelRaysIn;
using glasses_screen::RaysToFocus;
using glasses_screen::RetinaX;
using glasses_screen::SmallAt;
using glasses_screen::SmallCentred;

constexpr char kHeading[] = "Farsightedness";
constexpr int kInk = 15;
constexpr int kRayColour = 4;

// ---- page 1: the near point ----

const PageLine kNearText[] = {
    {"A farsighted (hyperopic) eye is too weak for its length."},
    {"Relaxed, it would focus light from far away behind the"},
    {"retina, so it must accommodate even to see far.  What is"},
    {"left of its accommodation sets its NEAR POINT, NP, the"},
    {"nearest distance it sees sharply.", Advance::kWide},
    {"Example:  f = 2.60 cm:  P = 100/2.60 = 38.462 D.  Even for"},
    {"infinity it must add 40 - 38.462 = 1.538 D, about 1.54 D,"},
    {"which leaves 4 - 1.538 = 2.462 D of its 4 D for near work:"},
    {"1/NP = 2.462 D,  NP = 100/2.462 = 40.6 cm", Advance::kLine, 120},
};

constexpr int kNearAxisY = 350;
constexpr EyeSection kRelaxedEye = {170, kNearAxisY};
constexpr EyeSection kStrainedEye = {480, kNearAxisY};
constexpr int kHyperopicFocus = 160;  // px behind the lens: behind the retina

void NearPage() {
  PageTitle(kHeading);
  PageText(kNearText);
  // Left: relaxed, the light from far away would meet behind the retina.
  DrawEyeball(kRelaxedEye);
  ParallelRaysIn(kRelaxedEye, 16);
  RaysToFocus(kRelaxedEye, kRelaxedEye.lens_x + kHyperopicFocus);
  setcolor(kInk);
  SmallAt(16, 272, "relaxed:");
  SmallCentred(kRelaxedEye.lens_x + 50, 416, "focus behind the retina: blur");
  // Right: accommodating, the thicker lens brings it onto the retina.
  DrawEyeball(kStrainedEye, 40);
  ParallelRaysIn(kStrainedEye, 352);
  RaysToFocus(kStrainedEye, RetinaX(kStrainedEye));
  setcolor(kInk);
  SmallAt(330, 272, "accommodating 1.54 D:");
  SmallCentred(kStrainedEye.lens_x + 50, 416, "focus on the retina: sharp");
  SmallAt(16, 432, "Not to scale.  Dashed: where no light goes.");
  DescribePicture(0, 268, 639, 440,
                  "Not to scale: a farsighted eye. Left, relaxed, parallel light from far away would "
                  "meet behind the retina and makes a blur. Right, accommodating 1.54 D with a thicker "
                  "lens, the eye brings it to a focus on the retina.");
}

// ---- page 2: reading glasses ----

const PageLine kReadingText[] = {
    {"A converging lens lets it read.  It shows a page held at"},
    {"25 cm where the eye can focus, at its near point, so the"},
    {"lens must be"},
    {"P = 4 - 1/NP   (NP in metres)", Advance::kWide, 170},
    {"Example:  NP = 1.0 m:  P = 4 - 1/1.0 = +3.0 D on the eye.", Advance::kWide},
    {"In glasses 2 cm in front of the eye the page is 23 cm from"},
    {"the lens, and its image must stand 98 cm from it:"},
    {"P = 1/0.23 - 1/0.98 = 4.348 - 1.020 = +3.33 D", Advance::kLine, 80},
};

// The picture: the near point at x 40, the page at x 200, the glasses at
// x 300 and the eye's lens at x 380. Light leaving the glasses heads away
// from the near point, so it meets the eye's lens 340/260 times as far from
// the axis as it met them.
constexpr int kReadAxisY = 350, kNearPointX = 40, kPageX = 200, kGlassesX = 300;
constexpr EyeSection kReadingEye = {380, kReadAxisY};

void ReadingPage() {
  PageTitle(kHeading);
  PageText(kReadingText);
  DrawEyeball(kReadingEye);
  const int16_t item_height = ItemHeight;
  ItemHeight = 50;
  setlinestyle(SOLID_LINE, 0, 2);
  DrawConvexLens(kGlassesX, kReadAxisY, 300, 300);
  ItemHeight = item_height;
  const double spread = double(kReadingEye.lens_x - kNearPointX) / (kGlassesX - kNearPointX);
  setcolor(kRayColour);
  for (int h : glasses_screen::kRayHeights) {
    const int hg = Round(h / spread);
    setlinestyle(SOLID_LINE, 0, 1);
    line(kPageX, kReadAxisY, kGlassesX, kReadAxisY + hg);
    line(kGlassesX, kReadAxisY + hg, kReadingEye.lens_x, kReadAxisY + h);
    setlinestyle(DOTTED_LINE, 0, 1);
    line(kNearPointX, kReadAxisY, kPageX, kReadAxisY + Round(hg * double(kPageX - kNearPointX) /
                                                                   (kGlassesX - kNearPointX)));
  }
  RaysToFocus(kReadingEye, RetinaX(kReadingEye));
  // The page, upright, and where the eye sees it.
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 3);
  line(kPageX, kReadAxisY - 30, kPageX, kReadAxisY + 30);
  setlinestyle(SOLID_LINE, 0, 1);
  setfillstyle(SOLID_FILL, kInk);
  fillellipse(kNearPointX, kReadAxisY, 3, 3);
  SmallCentred(kPageX, kReadAxisY + 38, "page, 25 cm");
  SmallAt(16, kReadAxisY + 20, "near point,");
  SmallAt(16, kReadAxisY + 32, "1 m");
  SmallCentred(kGlassesX, 282, "+3.0 D");
  SmallCentred(kReadingEye.lens_x + 50, 416, "sharp on the retina");
  SmallAt(16, 432, "Not to scale.  Dotted: where the light seems to come from.");
  DescribePicture(0, 278, 639, 440,
                  "Not to scale: light from a page 25 cm away passes a converging lens of +3.0 D and "
                  "reaches the eye as if it came from the near point, 1 m away; the farsighted eye "
                  "brings it to a focus on its retina.");
}

// ---- page 3: presbyopia and bifocals ----

const PageLine kAgeText[] = {
    {"The eye's lens stiffens with age.  A child can accommodate"},
    {"10 D or more, a 60-year-old about 1 D: then even a normal"},
    {"eye cannot read close.  This is presbyopia.", Advance::kWide},
    {"Example:  a normal eye with 1 D has NP = 100/1 = 100 cm."},
    {"+3 D reading glasses give 1/NP = 3 + 1 = 4 D, NP = 25 cm,"},
    {"but now 1/FP = 3 D:  FP = 100/3 = 33.3 cm, and beyond that"},
    {"all blurs.  Bifocals have both: the top of each lens for"},
    {"far away, a +3 D part at the bottom for reading."},
};

void RangeRow(int y, const std::string& label, double accommodation, double glasses, int colour, int pattern) {
  setcolor(kInk);
  SmallAt(8, y, label.c_str());
  glasses_screen::RangeBar(trial_glasses::RangeWithGlasses(2.5, accommodation, glasses), y + 12, y + 20, colour,
                           pattern);
}

// A bifocal lens seen from the front at (x, y): its outline, and its
// reading part, a half disc at the bottom.
void Bifocal(int x, int y) {
  setcolor(3);
  setlinestyle(SOLID_LINE, 0, 2);
  ellipse(x, y, 0, 360, 44, 56);
  // The lower half of a filled ellipse: the whole of it, its upper half
  // covered again, and its top edge.
  setfillpattern(FillPatterns[4], 5);
  fillellipse(x, y + 30, 24, 16);
  setfillstyle(SOLID_FILL, 0);
  bar(x - 26, y + 12, x + 26, y + 29);
  line(x - 24, y + 30, x + 24, y + 30);
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(kInk);
  SmallCentred(x, y - 30, "far");
  SmallCentred(x, y - 18, "0 D");
  SmallCentred(x, y + 64, "+3 D below");
}

void AgePage() {
  PageTitle(kHeading);
  PageText(kAgeText);
  RangeRow(250, "A = 4 D:  25 cm to infinity", 4, 0, 8, 4);
  RangeRow(284, "A = 1 D:  1 m to infinity", 1, 0, 4, 5);
  RangeRow(318, "A = 1 D with +3.00 D:  25 cm to 33.3 cm", 1, 3, 2, 7);
  glasses_screen::StripScale(344);
  glasses_screen::SmallEye(478, 340);
  setcolor(kInk);
  SmallAt(8, 380, "Normal eyes (f = 2.50 cm); each bar runs from the far");
  SmallAt(8, 392, "point (left) to the near point, on a logarithmic scale.");
  Bifocal(580, 322);
  DescribePicture(0, 246, 639, 414,
                  "Bars of the distances a normal eye sees sharply, on a logarithmic scale: with 4 D "
                  "of accommodation from infinity to 25 cm; with 1 D from infinity to 1 m; with 1 D and "
                  "+3 D glasses only from 33.3 cm to 25 cm. Beside them a bifocal lens, clear at the top "
                  "and +3 D in a half disc at the bottom.");
}

// ---- the experiment ----

const PageLine kExperimentText[] = {
    {"P|t|o|t|a|l = 100/f + P|g: the glasses are worn on the eye.", Advance::kWide},
    {"Press O until it beeps (A = 1 D); find reading glasses."},
};

const Experiment kExperiment = glasses_screen::GlassesExperiment("vision/eyes/farsighted", kExperimentText, 2);

// Quit moves on to the quiz.
void ExperimentPage() {
  RunExperiment(kExperiment);
  CmdKey = CmdAhead;
}

// ---- the quiz ----

const QuizSpec kQuiz = {
    "A farsighted eye has its near point at 50 cm.  What glasses",
    "on the eye let it read at 25 cm?",
    {"+2.0 D", "-2.0 D", "+6.0 D", "+3.98 D", "+0.5 D"},
    1,
    "P = 4 - 1/NP = 4 - 1/0.50 m = 4 - 2 = +2.0 D.",
};

void QuizQuestionPage() { QuizPage(kQuiz); }

const Page kPages[] = {
    {NearPage},
    {ReadingPage},
    {AgePage},
    {ExperimentPage, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void FarsightedTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "vision/eyes/farsighted",
                                                         .run = FarsightedTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
