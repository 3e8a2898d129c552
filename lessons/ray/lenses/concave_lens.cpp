// The concave lens experiment: a page on how a diverging lens spreads light
// and why its image is always virtual, a page with the bench's start worked
// out, then the bench (the object and the size of the focal length set by
// keys, buttons or dragging the object; three rays and the image drawn to
// scale with the thin-lens equation's values beside them) and a quiz.
#include <cmath>
#include <string>

#include "lessons/ray/lenses/lens_bench.h"
#include "lessons/ray/lenses/lens_experiment.h"
#include "lessons/ray/lenses/thin_lens_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using lens_bench::Point;
using lens_bench::Px;
using thin_lens::Cm;

constexpr const char* kHeading = "Concave Lens Experiment";

// The object is 8 cm tall on every bench here.
// The bench, the object and the controls both lens experiments share.
using namespace lens_experiment;

std::string Fixed(double v, int decimals) { return FixedField(v, 0, decimals); }

// ---- page 1: what the lens does ----

const PageLine kLensText[] = {
    {"A concave lens is thinner in the middle than at its rim."},
    {"Light arriving parallel to the axis spreads out from it"},
    {"as if it came from one point in front of the lens, the"},
    {"focal point F.  F is on the side the light comes from,"},
    {"so the focal length f of a concave lens is negative.", Advance::kWide},
    {"1/d|o + 1/d|i = 1/f     M = -d|i / d|o     P = 100 / f", Advance::kWide, 40},
    {"With f < 0, 1/d|i = 1/f - 1/d|o is below zero wherever the"},
    {"object stands: the image is always virtual and upright,"},
    {"in front of the lens between F and the lens, and smaller"},
    {"than the object.  The power P is negative too."},
};

// Parallel light through a concave lens, to scale: f = -25 cm.
constexpr lens_bench::View kSpreadView = {320, 352, 60, kObjectHeight, 0, 256, 639, 448};

void LensPage() {
  PageTitle(kHeading);
  PageText(kLensText);
  const lens_bench::View& v = kSpreadView;
  const double g = 100;  // |f|
  setcolor(lens_bench::kMarkColour);
  lens_bench::Segment(v, {0, double(v.axis_y)}, {639, double(v.axis_y)});
  setcolor(lens_bench::kRayColour);
  for (int k : {-44, -20, 20, 44}) {
    const Point at_lens{double(v.lens_x), double(v.axis_y + k)};
    lens_bench::Segment(v, {40, at_lens.y}, at_lens);
    lens_bench::Ray(v, at_lens, g, k);
    lens_bench::Segment(v, at_lens, {v.lens_x - g, double(v.axis_y)}, DASHED_LINE);
  }
  lens_bench::Segment(v, {40, double(v.axis_y)}, {639, double(v.axis_y)});
  lens_bench::DrawLens(v, false);
  lens_bench::DrawMarks(v, g);
  setcolor(15);
  SmallAt(40, v.axis_y - 64, "light parallel to the axis");
  SmallAt(20, v.axis_y + 64, "dashed: traced back, they meet at F");
  DescribePicture(0, 256, 639, 448,
                  "Four rays parallel to the axis go through a concave lens and spread out; traced back, "
                  "dashed, they all meet at its focal point F, 25 cm in front of it.");
}

// ---- page 2: the start worked out ----

const PageLine kExampleText[] = {
    {"The bench starts with f = -20 cm and the object at 50 cm:", Advance::kWide},
    {"1/d|i = 1/f - 1/d|o = -1/20 - 1/50 = -7/100", Advance::kWide, 40},
    {"d|i = -100/7 = -14.3 cm: virtual, in front of the lens.", Advance::kWide, 40},
    {"M = 14.3/50 = 0.29: upright, reduced.  P = -5.00 D", Advance::kWide, 40},
    {"The nearer the object, the larger its image, but never"},
    {"as large as the object: with f = -40 cm and the object"},
    {"at 5 cm, M = 0.89; with f = -10 cm and it at 75 cm,"},
    {"M = 0.12."},
};

constexpr lens_bench::View kExampleView = {320, 352, 60, kObjectHeight, 0, 248, 639, 448};

void ExamplePage() {
  PageTitle(kHeading);
  PageText(kExampleText);
  lens_bench::DrawBench(kExampleView, -80, 200);
  DescribePicture(0, 248, 639, 448,
                  "To scale: an object 50 cm in front of a concave lens of f -20 cm; traced back, its "
                  "rays meet 14.3 cm in front of the lens in an upright image 0.29 times its size.");
}

// ---- the experiment ----

// The second control is the size of f, 40 to 160 px: "+" makes it longer,
// as on the convex bench; f itself is minus that.
const Control kControls[] = {
    lens_experiment::kObjectControl,
    lens_experiment::FocalSizeControl("focal length, its size"),
};

double FocalPx(const double* v) { return -v[1]; }
thin_lens::Image ImageNow(const double* v) { return thin_lens::ImageOf(FocalPx(v), v[0]); }

double FocalCm(const double* v) { return Cm(FocalPx(v)); }
double Power(const double* v) { return thin_lens::PowerDiopters(FocalCm(v)); }
double ObjectCm(const double* v) { return Cm(v[0]); }
double ImageCm(const double* v) { return Cm(ImageNow(v).distance); }
double ObjectHeightCm(const double*) { return Cm(kObjectHeight); }
double ImageHeightCm(const double* v) { return Cm(thin_lens::ImageHeight(ImageNow(v), kObjectHeight)); }
double Magnification(const double* v) { return ImageNow(v).magnification; }
std::string KindOfImage(const double* v) { return thin_lens::Kind(ImageNow(v)); }

const Readout kReadouts[] = {
    {"f", "cm", 1, FocalCm},
    {"P", "D", 2, Power},
    {"d|o", "cm", 1, ObjectCm},
    {"d|i", "cm", 1, ImageCm},
    {"h|o", "cm", 1, ObjectHeightCm},
    {"h|i", "cm", 1, ImageHeightCm},
    {"M", "", 2, Magnification},
    {.name = "", .unit = "", .decimals = 0, .sentence = KindOfImage},
};

void DrawScene(const double* v) { lens_bench::DrawBench(kBench, FocalPx(v), v[0]); }

std::string Describe(const double* v) {
  const thin_lens::Image image = ImageNow(v);
  return "A concave lens of f " + Fixed(FocalCm(v), 1) + " cm with an 8 cm object " + Fixed(ObjectCm(v), 1) +
         " cm in front of it; its rays, traced back, meet " + Fixed(-ImageCm(v), 1) +
         " cm in front of the lens: a " + thin_lens::Kind(image) + " image, " + Fixed(image.magnification, 2) +
         " times the object's size.";
}

const Experiment kExperiment = {
    .id = "ray/lenses/concave_lens",
    .title = kHeading,
    .text = lens_experiment::kText,
    .text_count = 1,
    .controls = kControls,
    .control_count = 2,
    .readouts = kReadouts,
    .readout_count = 8,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {kSceneTop, 0, kSceneBottom, 639},
    .readout_x = kReadoutX,
    .readout_y = kReadoutY,
    .readout_width = kReadoutWidth,
    .readout_step = kReadoutStep,
};

// ---- the quiz ----

const QuizSpec kQuiz = {
    "A concave lens has f = -20 cm.  An object stands",
    "30 cm in front of it.  Where is the image?",
    {"d|i = -12 cm, in front of the lens", "d|i = +12 cm, behind the lens", "d|i = -60 cm, in front of the lens",
     "d|i = +60 cm, behind the lens", "d|i = -50 cm, in front of the lens"},
    1,
    "1/d|i = -1/20 - 1/30 = -1/12: d|i = -12 cm, virtual.",
};

void QuizQuestionPage() { QuizPage(kQuiz); }

const Page kPages[] = {
    {LensPage},
    {ExamplePage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void ConcaveLensTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/lenses/concave_lens",
                                                         .run = ConcaveLensTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
