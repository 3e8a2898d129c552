// Normal Eyes: three pages on how the eye focuses, the last with typical eye
// data, then the eye experiment. Escape on any page, or Quit in the
// experiment, returns to the menu.
#include "lessons/vision/eyes/eye.h"
#include "lessons/vision/vision.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/input.h"
#include "toolkit/navigation.h"
#include "toolkit/text.h"

namespace {

enum class EyesPage { kLens, kMuscle, kData, kExperiment, kLeave };

void EyesLensPage() {
  PageTitle("Normal  Eyes");
  TextLine("The CORNEA at the front of the eye is a curved surface that does");
  TextLine("about 2/3 of the focusing.  The rest is done by the LENS.");
  TextLine("When the muscle around the lens relaxes, the lens is pulled out");
  TextLine("into a thin shape.  This makes a weaker lens, for focusing at");
  TextLineWider("long distances.");
  TextLine("     (Picture omitted for demo.)");
  WaitAhead(1);
}

void EyesMusclePage() {
  PageTitle("Normal  Eyes");
  TextLine("When the muscle around the lens relaxes, the lens is pulled out");
  TextLine("into a thin shape.  This makes a weaker lens, for focusing at");
  TextLine("long distances.");
  TextY = static_cast<int16_t>(TextY + 3);
  moveto(8, TextY);
  TextLine("For near vision the muscle contracts around the lens and");
  TextLine("squeezes it into a thicker shape.  The thicker lens has a");
  TextLine("shorter focal length, so it can focus on close objects.");
  TextY = static_cast<int16_t>(TextY + 5);
  moveto(8, TextY);
  TextLine("Some people say that studying for a long time gives them a");
  TextLine("headache, and they are not just joking.  The muscle around the");
  TextLine("lens gets tired after a long time squinting at very close");
  TextLine("objects like books.");
  TextLineWider("So nearsighted people really do make better nerds!");
  TextLine("     (Picture omitted for demo.)");
  WaitThreeWay(1);
}

void EyesDataPage() {
  PageTitle("Normal  Eyes");
  TextLine("The change in the lens is called ACCOMMODATION. It is about");
  TextLine("4 diopters for a normal eye: Diopters=1/focal length(meters)");
  TextLine("Younger eyes have a more flexible lens with up to 1O");
  TextLine("diopters accommodation. Older eyes stiffen to one diopter");
  TextLineWide("accommodation at age 6O.");
  MarkupLineWide("Typical eye data:   eyeball  length = 2.5 cm");
  MarkupLineWide("    Far point: d|o = infinity, d|i=2.5 cm,");
  MarkupLineWide("                          f=2.5 cm,  P = 4O diopters");
  MarkupLineWide("   Near point: d|o = 25 cm,    d|i=2.5 cm,");
  MarkupLineWide("                          f=2.27 cm, P = 44 diopters");
  TextLine("Notice that the change from far point to near point was");
  TextLine("4 diopters. A  very flexible 1O year old lens might adapt");
  TextLine("1O diopters, to 5O diopters at the near point.");
  TextLine("(Optional problem)");
  TextLine("   What is the near point of the younger lens?");
  WaitThreeWay(1);
}

// Where the command left by a page's wait leads: ahead to `ahead`, back to
// `back`, Escape out of the topic.
EyesPage After(EyesPage back, EyesPage ahead) {
  if (CmdKey == CmdAhead) return ahead;
  if (CmdKey == CmdBack) return back;
  return EyesPage::kLeave;
}

}  // namespace

void NormalEyesTopic() {
  EyesPage page = EyesPage::kLens;
  while (page != EyesPage::kLeave) {
    switch (page) {
      case EyesPage::kLens:
        EyesLensPage();
        page = After(EyesPage::kLeave, EyesPage::kMuscle);
        break;
      case EyesPage::kMuscle:
        EyesMusclePage();
        page = After(EyesPage::kLens, EyesPage::kData);
        break;
      case EyesPage::kData:
        // Back from the data goes to the first page, not the second.
        EyesDataPage();
        page = After(EyesPage::kLens, EyesPage::kExperiment);
        break;
      case EyesPage::kExperiment:
        EyeExperiment();
        page = EyesPage::kLeave;
        break;
      case EyesPage::kLeave:
        break;
    }
  }
  CmdKey = ' ';
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "vision/eyes/normal",
                                                         .run = NormalEyesTopic,
                                                         .experiment = true,
                                                         .demo = true});
}  // namespace
