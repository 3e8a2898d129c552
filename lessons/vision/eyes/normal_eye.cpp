// Normal Eyes: three pages on how the eye focuses, the last with typical eye
// data, then the eye experiment. Escape on any page, or Quit in the
// experiment, returns to the menu.
#include "lessons/vision/eyes/eye.h"
#include "lessons/vision/vision.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/input.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

const PageLine kLensText[] = {
    {"The CORNEA at the front of the eye is a curved surface that does"},
    {"about 2/3 of the focusing.  The rest is done by the LENS."},
    {"When the muscle around the lens relaxes, the lens is pulled out"},
    {"into a thin shape.  This makes a weaker lens, for focusing at"},
    {"long distances.", Advance::kWider},
    {"     (Picture omitted for demo.)"},
};

void EyesLensPage() {
  PageTitle("Normal  Eyes");
  PageText(kLensText);
}

const PageLine kMuscleText[] = {
    {"When the muscle around the lens relaxes, the lens is pulled out"},
    {"into a thin shape.  This makes a weaker lens, for focusing at"},
    {"long distances.", Advance::kLine, 8, 3},
    {"For near vision the muscle contracts around the lens and"},
    {"squeezes it into a thicker shape.  The thicker lens has a"},
    {"shorter focal length, so it can focus on close objects.", Advance::kLine, 8, 5},
    {"Some people say that studying for a long time gives them a"},
    {"headache, and they are not just joking.  The muscle around the"},
    {"lens gets tired after a long time squinting at very close"},
    {"objects like books."},
    {"So nearsighted people really do make better nerds!", Advance::kWider},
    {"     (Picture omitted for demo.)"},
};

void EyesMusclePage() {
  PageTitle("Normal  Eyes");
  PageText(kMuscleText);
}

const PageLine kDataText[] = {
    {"The change in the lens is called ACCOMMODATION. It is about"},
    {"4 diopters for a normal eye: Diopters=1/focal length(meters)"},
    {"Younger eyes have a more flexible lens with up to 1O"},
    {"diopters accommodation. Older eyes stiffen to one diopter"},
    {"accommodation at age 6O.", Advance::kWide},
    {"Typical eye data:   eyeball  length = 2.5 cm", Advance::kWide},
    {"    Far point: d|o = infinity, d|i=2.5 cm,", Advance::kWide},
    {"                          f=2.5 cm,  P = 4O diopters", Advance::kWide},
    {"   Near point: d|o = 25 cm,    d|i=2.5 cm,", Advance::kWide},
    {"                          f=2.27 cm, P = 44 diopters", Advance::kWide},
    {"Notice that the change from far point to near point was"},
    {"4 diopters. A  very flexible 1O year old lens might adapt"},
    {"1O diopters, to 5O diopters at the near point."},
    {"(Optional problem)"},
    {"   What is the near point of the younger lens?"},
};

void EyesDataPage() {
  PageTitle("Normal  Eyes");
  PageText(kDataText);
}

// Back from the data goes to the first page, not the second; the
// experiment ends the topic.
const Page kPages[] = {
    {EyesLensPage},
    {EyesMusclePage},
    {EyesDataPage, PageEnd::kThreeWay, 0},
    {EyeExperiment, PageEnd::kOwn, kPreviousPage, kLeaveTopic},
};

}  // namespace

void NormalEyesTopic() { RunPages(kPages); }

namespace {
[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "vision/eyes/normal",
                                                         .run = NormalEyesTopic,
                                                         .experiment = true,
                                                         .demo = true});
}  // namespace
