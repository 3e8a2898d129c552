// The convex lens experiment: a page on how a converging lens bends light
// and the thin-lens equation, a page with the bench's start worked out,
// then the bench itself (the object and the focal length set by keys,
// buttons or dragging the object; three rays and the image drawn to scale
// with the equation's values beside them) and a quiz question.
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
#include "toolkit/input.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using lens_bench::Point;
using lens_bench::Px;
using thin_lens::Cm;

constexpr const char* kHeading = "Convex  Lens  Experiment";

// The object is 8 cm tall on every bench here.
// The bench, the object and the controls both lens experiments share.
using namespace lens_experiment;

std::string Fixed(double v, int decimals) { return FixedField(v, 0, decimals); }

// ---- page 1: what the lens does ----

const PageLine kLensText[] = {
    {"A convex lens is thicker in the middle than at its rim."},
    {"Light arriving parallel to the axis leaves it bent toward"},
    {"one point behind it, the focal point F', a distance f"},
    {"away.  Light goes through either way, so a second focal"},
    {"point F lies as far away in front of the lens.", Advance::kWide},
    {"1/d|o + 1/d|i = 1/f          M = -d|i / d|o", Advance::kWide, 110},
    {"d|o is the object's distance from the lens and d|i the"},
    {"image's, positive behind the lens (a real image) and"},
    {"negative in front (virtual).  M < 0: upside down.  The"},
    {"power is P = 100 / f in diopters (D), with f in cm."},
};

// Parallel light through a convex lens, to scale: f = 25 cm.
constexpr lens_bench::View kFocusView = {320, 352, 60, kObjectHeight, 0, 252, 639, 448};

void LensPage() {
  PageTitle(kHeading);
  PageText(kLensText);
  const lens_bench::View& v = kFocusView;
  const double f = 100;
  setcolor(lens_bench::kMarkColour);
  lens_bench::Segment(v, {0, double(v.axis_y)}, {639, double(v.axis_y)});
  setcolor(lens_bench::kRayColour);
  for (int h : {-48, -24, 24, 48}) {
    const Point at_lens{double(v.lens_x), double(v.axis_y + h)};
    lens_bench::Segment(v, {40, at_lens.y}, at_lens);
    lens_bench::Ray(v, at_lens, f, -h);
  }
  lens_bench::Segment(v, {40, double(v.axis_y)}, {639, double(v.axis_y)});
  lens_bench::DrawLens(v, true);
  lens_bench::DrawMarks(v, f, true);
  setcolor(15);
  SmallAt(40, v.axis_y - 64, "light parallel to the axis");
  SmallAt(v.lens_x + Px(f) - 60, v.axis_y + 84, "all of it crosses at F'");
  SmallAt(v.lens_x + Px(f) / 2 - 4, v.axis_y + 70, "f");
  setlinestyle(SOLID_LINE, 0, 1);
  line(v.lens_x, v.axis_y + 74, v.lens_x + Px(f) / 2 - 8, v.axis_y + 74);
  line(v.lens_x + Px(f) / 2 + 8, v.axis_y + 74, v.lens_x + Px(f), v.axis_y + 74);
  DescribePicture(0, 252, 639, 448,
                  "Four rays parallel to the axis go through a convex lens and all cross the axis at "
                  "its focal point F', 25 cm behind it.");
}

// ---- page 2: the start worked out ----

const PageLine kExampleText[] = {
    {"The bench starts with f = 20 cm and the object at 50 cm:", Advance::kWide},
    {"1/d|i = 1/f - 1/d|o = 1/20 - 1/50 = 3/100", Advance::kWide, 40},
    {"d|i = 100/3 = 33.3 cm behind the lens: a real image.", Advance::kWide, 40},
    {"M = -33.3/50 = -0.67: inverted, reduced.  P = 5.00 D", Advance::kWide, 40},
    {"Nearer, at 25 cm:  d|i = 100 cm and M = -100/25 = -4.", Advance::kWide},
    {"Inside F, at 15 cm:  1/d|i = 1/20 - 1/15 = -1/60, so", Advance::kWide},
    {"d|i = -60 cm and M = +4: virtual and upright (a magnifier)."},
};

constexpr lens_bench::View kExampleView = {320, 352, 60, kObjectHeight, 0, 248, 639, 448};

void ExamplePage() {
  PageTitle(kHeading);
  PageText(kExampleText);
  lens_bench::DrawBench(kExampleView, 80, 200);
  DescribePicture(0, 248, 639, 448,
                  "To scale: an object 50 cm in front of a lens of f 20 cm; its three rays meet "
                  "33.3 cm behind the lens in an inverted image two thirds its size.");
}

// ---- the experiment ----

const Control kControls[] = {
    lens_experiment::kObjectControl,
    lens_experiment::FocalSizeControl("focal length"),
};

thin_lens::Image ImageNow(const double* v) { return thin_lens::ImageOf(v[1], v[0]); }

double FocalCm(const double* v) { return Cm(v[1]); }
double Power(const double* v) { return thin_lens::PowerDiopters(Cm(v[1])); }
double ObjectCm(const double* v) { return Cm(v[0]); }
double ObjectHeightCm(const double*) { return Cm(kObjectHeight); }

// "name = value unit", or "none" when the object stands at F and no image
// forms (the body font has no infinity sign).
std::string ImageValue(const double* v, const char* name, double value, int decimals, const char* unit) {
  const std::string head = std::string(name) + " = ";
  if (!ImageNow(v).formed) return head + "none";
  return head + Fixed(value, decimals) + unit;
}
std::string ImageDistance(const double* v) { return ImageValue(v, "d|i", Cm(ImageNow(v).distance), 1, " cm"); }
std::string ImageHeight(const double* v) {
  return ImageValue(v, "h|i", Cm(thin_lens::ImageHeight(ImageNow(v), kObjectHeight)), 1, " cm");
}
std::string Magnification(const double* v) { return ImageValue(v, "M", ImageNow(v).magnification, 2, ""); }
std::string KindOfImage(const double* v) { return thin_lens::Kind(ImageNow(v)); }

const Readout kReadouts[] = {
    {"f", "cm", 1, FocalCm},
    {"P", "D", 2, Power},
    {"d|o", "cm", 1, ObjectCm},
    {.name = "", .unit = "", .decimals = 0, .sentence = ImageDistance},
    {"h|o", "cm", 1, ObjectHeightCm},
    {.name = "", .unit = "", .decimals = 0, .sentence = ImageHeight},
    {.name = "", .unit = "", .decimals = 0, .sentence = Magnification},
    {.name = "", .unit = "", .decimals = 0, .sentence = KindOfImage},
};

void DrawScene(const double* v) { lens_bench::DrawBench(kBench, v[1], v[0]); }

std::string Describe(const double* v) {
  const thin_lens::Image image = ImageNow(v);
  std::string s = "A convex lens of f " + Fixed(Cm(v[1]), 1) + " cm with an 8 cm object " + Fixed(Cm(v[0]), 1) +
                  " cm in front of it";
  if (!image.formed) return s + ", at F: its rays leave the lens parallel and form no image.";
  s += image.distance > 0 ? "; its rays meet " + Fixed(Cm(image.distance), 1) + " cm behind the lens"
                          : "; its rays, traced back, meet " + Fixed(-Cm(image.distance), 1) + " cm in front of it";
  const int image_x = lens_bench::Px(kBench.lens_x + image.distance);
  if (image_x < kBench.left || image_x > kBench.right) s += ", off the screen";
  return s + ": a " + thin_lens::Kind(image) + " image.";
}

// The object never stands on F: a step of the object that lands there goes
// one pixel on, and a step of f that lands on the object moves the object
// one pixel across F (thin_lens::ObjectAfterFocusStep).
void KeepOffTheFocus(double* v, const double* before) {
  if (v[1] != before[1]) {
    v[0] = thin_lens::ObjectAfterFocusStep(v[0], before[1], v[1]);
  } else if (std::abs(v[0] - v[1]) < thin_lens::kAtFocus) {
    v[0] = v[0] > before[0] ? v[1] + 1 : v[1] - 1;
  }
}

const Experiment kExperiment = {
    .id = "ray/lenses/convex_lens",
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
    .adjust = KeepOffTheFocus,
    .readout_x = kReadoutX,
    .readout_y = kReadoutY,
    .readout_width = kReadoutWidth,
    .readout_step = kReadoutStep,
};

// ---- the quiz ----

const QuizSpec kQuiz = {
    "A convex lens has f = 10 cm, and an object stands 15 cm",
    "in front of it.  Where is the image?",
    {"30 cm behind the lens", "6.0 cm behind the lens", "30 cm in front of the lens", "5.0 cm behind the lens",
     "15 cm behind the lens"},
    1,
    "1/d|i = 1/10 - 1/15 = 1/30: d|i = +30 cm, real, behind it.",
};

void QuizQuestionPage() { QuizPage(kQuiz); }

const Page kPages[] = {
    {LensPage},
    {ExamplePage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void ConvexLensTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/lenses/convex_lens",
                                                         .run = ConvexLensTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
