// Nearsightedness: the far point of an eye too strong for its length (f 2.40
// cm in the model eye, 41.67 D, a far point of 60 cm), its correction with a
// diverging lens of P = -1/FP (-1.67 D; -2.00 D on the eye or -2.06 D in
// spectacles for a far point of 50 cm), its near point of 17.6 cm that lets
// it read close; the eye experiment with trial glasses, and a quiz on a far
// point of 25 cm.
#include <string>

#include "lessons/vision/eyes/eye.h"
#include "lessons/vision/eyes/trial_glasses.h"
#include "lessons/vision/eyes/trial_glasses_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/quiz.h"
#include "toolkit/text.h"

namespace {

using glasses_screen::DrawEyeball;
using glasses_screen::EyeSection;
using glasses_screen::ParallelRaysIn;
using glasses_screen::PointRaysIn;
using glasses_screen::RaysToFocus;
using glasses_screen::RetinaX;
using glasses_screen::SmallAt;
using glasses_screen::SmallCentred;

constexpr char kHeading[] = "Nearsightedness";
constexpr int kInk = 15;
constexpr int kRayColour = 4;

// ---- page 1: the far point ----

const PageLine kFarText[] = {
    {"A nearsighted (myopic) eye is too strong for its length."},
    {"Relaxed, it brings light from far away to a focus in"},
    {"front of the retina, and distant things blur.  The"},
    {"farthest distance it sees sharply is its FAR POINT, FP.", Advance::kWide},
    {"The model eye's lens is 2.50 cm from its retina, so"},
    {"1/FP + 1/2.50 = 1/f", Advance::kWide, 200},
    {"Example:  f = 2.40 cm:  P = 100/2.40 = 41.67 D, not 40 D."},
    {"FP = 2.40 \xFA 2.50 / (2.50 - 2.40) = 6.00 / 0.10 = 60 cm.", Advance::kLine, 40},
    {"Anything farther than 60 cm looks blurred."},
};

constexpr int kFarAxisY = 350;
constexpr EyeSection kBlurEye = {170, kFarAxisY};
constexpr EyeSection kSharpEye = {480, kFarAxisY};
constexpr int kMyopicFocus = 88;  // px behind the lens: in front of the retina

void FarPage() {
  PageTitle(kHeading);
  PageText(kFarText);
  // Left: light from far away meets in front of the retina.
  DrawEyeball(kBlurEye);
  ParallelRaysIn(kBlurEye, 16);
  RaysToFocus(kBlurEye, kBlurEye.lens_x + kMyopicFocus);
  setcolor(kInk);
  SmallAt(16, 272, "from far away:");
  SmallCentred(kBlurEye.lens_x + 50, 416, "focus before the retina: blur");
  // Right: light from the far point meets on the retina.
  DrawEyeball(kSharpEye);
  PointRaysIn(kSharpEye, 340);
  RaysToFocus(kSharpEye, RetinaX(kSharpEye));
  setcolor(kInk);
  SmallAt(330, 272, "from the far point:");
  SmallCentred(340, kFarAxisY + 10, "FP");
  SmallCentred(kSharpEye.lens_x + 50, 416, "focus on the retina: sharp");
  SmallAt(16, 432, "Not to scale.");
  DescribePicture(0, 268, 639, 440,
                  "Not to scale: a nearsighted eye. Left, parallel light from far away meets in front "
                  "of the retina and spreads again into a blur. Right, light from a point at the far "
                  "point, 60 cm away, meets on the retina.");
}

// ---- page 2: the correction ----

const PageLine kCorrectionText[] = {
    {"A diverging lens corrects it: it spreads light from far"},
    {"away as if it came from the far point, where the eye"},
    {"can focus.  Its power is"},
    {"P = -1/FP   (FP in metres)", Advance::kWide, 170},
    {"Example:  FP = 60 cm:  P = -1/0.60 = -1.67 D.  The relaxed"},
    {"eye then has 41.67 - 1.67 = 40.00 D, its far point moves to"},
    {"infinity, and with 4 D of accommodation NP = 100/4 = 25 cm.", Advance::kWide},
    {"A far point of 50 cm needs -1/0.50 = -2.00 D on the eye (a"},
    {"contact lens), but -1/(0.50 - 0.015) = -2.06 D in glasses"},
    {"1.5 cm in front of it.  The model puts its glasses on the eye."},
};

// The picture: the far point at x 150, the glasses at x 330, the eye's
// lens at x 420. Light leaving the glasses heads away from the far point, so
// it meets the eye's lens 270/180 times as far from the axis as it met them.
constexpr int kCorrAxisY = 352, kVirtualX = 150, kGlassesX = 330;
constexpr EyeSection kCorrectedEye = {420, kCorrAxisY};

void CorrectionPage() {
  PageTitle(kHeading);
  PageText(kCorrectionText);
  DrawEyeball(kCorrectedEye);
  setlinestyle(SOLID_LINE, 0, 2);
  DrawConcaveLens(kGlassesX, kCorrAxisY, 300, 300);
  const double spread = double(kCorrectedEye.lens_x - kVirtualX) / (kGlassesX - kVirtualX);
  setcolor(kRayColour);
  for (int h : glasses_screen::kRayHeights) {
    const int hg = Round(h / spread);
    setlinestyle(SOLID_LINE, 0, 1);
    line(16, kCorrAxisY + hg, kGlassesX, kCorrAxisY + hg);
    line(kGlassesX, kCorrAxisY + hg, kCorrectedEye.lens_x, kCorrAxisY + h);
    setlinestyle(DOTTED_LINE, 0, 1);
    line(kVirtualX, kCorrAxisY, kGlassesX, kCorrAxisY + hg);
  }
  RaysToFocus(kCorrectedEye, RetinaX(kCorrectedEye));
  setcolor(kInk);
  setfillstyle(SOLID_FILL, kInk);
  fillellipse(kVirtualX, kCorrAxisY, 3, 3);
  SmallCentred(kVirtualX, kCorrAxisY + 26, "far point");
  SmallAt(16, 398, "Dotted: where the light");
  SmallAt(16, 410, "seems to come from.");
  SmallCentred(kGlassesX, 268, "-1.67 D");
  SmallCentred(kCorrectedEye.lens_x + 50, 416, "sharp on the retina");
  SmallAt(16, 428, "Not to scale.");
  DescribePicture(0, 264, 639, 440,
                  "Not to scale: parallel light from far away passes a diverging lens of -1.67 D and "
                  "spreads as if it came from the far point; the nearsighted eye brings it to a focus "
                  "on its retina.");
}

// ---- page 3: reading close ----

const PageLine kReadText[] = {
    {"The whole range a nearsighted eye sees sharply is pulled"},
    {"in: its near point comes closer too.  It can read small"},
    {"print held close, where a normal eye cannot focus.", Advance::kWide},
    {"Example:  f = 2.40 cm and 4 D of accommodation:"},
    {"1/NP = 41.67 + 4 - 40 = 5.67 D,  NP = 100/5.67 = 17.6 cm", Advance::kWide, 24},
    {"So uncorrected this eye sees sharply from 17.6 cm to 60 cm."},
    {"Many nearsighted people take their glasses off to read."},
};

void RangeRow(int y, const std::string& label, double f, double glasses, int colour, int pattern) {
  setcolor(kInk);
  SmallAt(8, y, label.c_str());
  glasses_screen::RangeBar(trial_glasses::RangeWithGlasses(f, 4, glasses), y + 12, y + 20, colour, pattern);
}

void ReadPage() {
  PageTitle(kHeading);
  PageText(kReadText);
  RangeRow(250, "normal eye, f = 2.50 cm:  25 cm to infinity", 2.5, 0, 8, 4);
  RangeRow(284, "f = 2.40 cm:  17.6 cm to 60 cm", 2.4, 0, 4, 5);
  RangeRow(318, "f = 2.40 cm with -1.67 D:  25 cm to infinity", 2.4, -100.0 / 60, 2, 7);
  glasses_screen::StripScale(344);
  glasses_screen::SmallEye(478, 340);
  setcolor(kInk);
  SmallAt(8, 380, "Each bar runs from the far point (left) to the near point;");
  SmallAt(8, 392, "distances from the eye on a logarithmic scale, all with 4 D");
  SmallAt(8, 404, "of accommodation.");
  DescribePicture(0, 246, 639, 414,
                  "Bars of the distances seen sharply, on a logarithmic scale: a normal eye from "
                  "infinity to 25 cm; the eye of f 2.40 cm from 60 cm to 17.6 cm; the same eye with "
                  "-1.67 D glasses from infinity to 25 cm.");
}

// ---- the experiment ----

const PageLine kExperimentText[] = {
    {"P|t|o|t|a|l = 100/f + P|g: the glasses are worn on the eye.", Advance::kWide},
    {"Press N 8 times (f near 2.40 cm), then find its glasses."},
};

const Experiment kExperiment = glasses_screen::GlassesExperiment("vision/eyes/nearsighted", kExperimentText, 2);

// Quit moves on to the quiz.
void ExperimentPage() {
  RunExperiment(kExperiment);
  CmdKey = CmdAhead;
}

// ---- the quiz ----

const QuizSpec kQuiz = {
    "A nearsighted eye has its far point at 25 cm.  What glasses",
    "on the eye let it see far away sharply?",
    {"-4.0 D", "+4.0 D", "-0.04 D", "-2.0 D", "-25 D"},
    1,
    "P = -1/FP = -1/0.25 m = -4.0 D.",
};

void QuizQuestionPage() { QuizPage(kQuiz); }

const Page kPages[] = {
    {FarPage},
    {CorrectionPage},
    {ReadPage},
    {ExperimentPage, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void NearsightedTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "vision/eyes/nearsighted",
                                                         .run = NearsightedTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
