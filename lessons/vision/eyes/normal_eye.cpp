// Normal Eyes: three pages on how the eye focuses, the last with typical eye
// data, then the eye experiment. Escape on any page, or Quit in the
// experiment, returns to the menu.
#include <cmath>

#include "lessons/vision/eyes/eye.h"
#include "lessons/vision/vision.h"
#include "menus/tree.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/menus.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

// ---- the eye in section, for the first two pages ----

constexpr int kInk = 15;  // black on the white page
constexpr int kEyeballColour = 1;
constexpr int kRetinaColour = 6;
constexpr int kRayColour = 4;
constexpr int kMuscleColour = 12;
constexpr double kDegPerRad = 57.29577951308232;

// An eye seen from the side, looking left, `scale` times the size of the
// eyes of the other eye topics: its lens centred at lens_x on the axis row
// axis_y, its retina 112 * scale px behind the lens.
struct SketchEye {
  int lens_x;
  int axis_y;
  double scale;
  bool near;  // muscle contracted, lens thick, for near vision
};

int Px(const SketchEye& e, double v) { return Round(v * e.scale); }
int CentreX(const SketchEye& e) { return e.lens_x + Px(e, 50); }
int RetinaEdgeX(const SketchEye& e) { return CentreX(e) + Px(e, 62); }
int LensHalfHeight(const SketchEye& e) { return Px(e, 30); }
// The cornea's front, on the axis.
int CorneaVertexX(const SketchEye& e) { return e.lens_x - Px(e, 24); }

// The cornea as a circle through its vertex and the ends of the eyeball's
// outline (half-height `h`, `x_end` across): its centre's x and radius.
struct Cornea {
  double centre_x;
  double radius;
};

Cornea CorneaOf(const SketchEye& e, int x_end, int h) {
  const double s = x_end - CorneaVertexX(e);
  const double r = (double(h) * h + s * s) / (2 * s);
  return {CorneaVertexX(e) + r, r};
}

// x on the cornea at height dy from the axis.
double CorneaX(const Cornea& c, double dy) {
  return c.centre_x - std::sqrt(c.radius * c.radius - dy * dy);
}

// The outline (its front replaced by the bulging cornea), the retina, the
// muscle ring seen cut above and below the lens with the fibres that hold
// the lens, and the lens: thin (faces of a large radius) with the muscle
// relaxed, thick with it contracted. Returns the cornea.
Cornea DrawSketchEye(const SketchEye& e) {
  const int cx = CentreX(e), rx = Px(e, 62), ry = Px(e, 56);
  setcolor(kEyeballColour);
  setlinestyle(SOLID_LINE, 0, 1);
  ellipse(cx, e.axis_y, 0, 130, rx, ry);
  arccoordstype upper;
  getarccoords(&upper);
  ellipse(cx, e.axis_y, 230, 360, rx, ry);
  const int h = e.axis_y - upper.yend;
  const Cornea cornea = CorneaOf(e, upper.xend, h);
  const int a = Round(std::atan2(h, cornea.centre_x - upper.xend) * kDegPerRad);
  setlinestyle(SOLID_LINE, 0, 2);
  arc(Round(cornea.centre_x), e.axis_y, 180 - a, 180 + a, Round(cornea.radius));
  setcolor(kRetinaColour);
  setlinestyle(SOLID_LINE, 0, 3);
  ellipse(cx, e.axis_y, 310, 360, rx, ry);
  ellipse(cx, e.axis_y, 0, 50, rx, ry);

  // The muscle: relaxed, a slim band at the wall with the fibres pulled
  // tight to the lens's rim; contracted, a fatter band nearer the lens with
  // the fibres slack.
  const int lens_h = LensHalfHeight(e);
  const int mx = e.lens_x + Px(e, e.near ? 6 : 8);
  const int my = Px(e, e.near ? 38 : 40);
  const int mrx = Px(e, e.near ? 6 : 4), mry = Px(e, e.near ? 4 : 2.5);
  setcolor(kMuscleColour);
  setlinestyle(SOLID_LINE, 0, 1);
  setfillstyle(SOLID_FILL, kMuscleColour);
  for (int side : {-1, 1}) {
    fillellipse(mx, e.axis_y + side * my, mrx, mry);
    line(mx - 1, e.axis_y + side * (my - mry), e.lens_x, e.axis_y + side * lens_h);
    if (!e.near) line(mx + 1, e.axis_y + side * (my - mry), e.lens_x + 1, e.axis_y + side * lens_h);
  }

  setlinestyle(SOLID_LINE, 0, 2);
  const int16_t item_height = ItemHeight;
  ItemHeight = static_cast<int16_t>(lens_h);
  const int r = Px(e, e.near ? 34 : 90);
  DrawConvexLens(e.lens_x, e.axis_y, r, r);
  ItemHeight = item_height;
  setlinestyle(SOLID_LINE, 0, 1);
  return cornea;
}

// Heights above the axis at which the rays meet the cornea.
constexpr double kRayHeights[4] = {-24, -12, 12, 24};

// How far behind the cornea it alone would bring parallel light to a
// focus, px at scale 1: it bends every ray by the same angle for the same
// height, and about twice as much as the relaxed lens does.
constexpr double kCorneaFocus = 200;

// Four rays in from the left: parallel from from_x, or spreading from a
// point on the axis at from_x. Each bends at the cornea, then at the lens,
// which bends it as much more as it takes to meet the others on the retina.
void SketchRays(const SketchEye& e, const Cornea& cornea, int from_x, bool from_point) {
  const int retina = RetinaEdgeX(e);
  setcolor(kRayColour);
  setlinestyle(SOLID_LINE, 0, 1);
  for (double h : kRayHeights) {
    const double dy = h * e.scale;
    const double xc = CorneaX(cornea, dy);
    const int yc = e.axis_y + Round(dy);
    line(from_x, from_point ? e.axis_y : yc, Round(xc), yc);
    const double slope_in = from_point ? dy / (xc - from_x) : 0.0;
    const double slope = slope_in - dy / (kCorneaFocus * e.scale);
    const int yl = e.axis_y + Round(dy + slope * (e.lens_x - xc));
    line(Round(xc), yc, e.lens_x, yl);
    line(e.lens_x, yl, retina, e.axis_y);
  }
  if (from_point) {
    setcolor(kInk);
    setfillstyle(SOLID_FILL, kInk);
    fillellipse(from_x, e.axis_y, 3, 3);
  }
}

// The lines of a page's text before its last, the demo edition's note
// in place of the picture.
template <int N>
constexpr int LinesBeforeNote(const PageLine (&)[N]) {
  return N - 1;
}

const PageLine kLensText[] = {
    {"The CORNEA at the front of the eye is a curved surface that does"},
    {"about 2/3 of the focusing.  The rest is done by the LENS."},
    {"When the muscle around the lens relaxes, the lens is pulled out"},
    {"into a thin shape.  This makes a weaker lens, for focusing at"},
    {"long distances.", Advance::kWider},
    {"     (Picture omitted for demo.)"},
};

// The relaxed eye, half as big again as the eye topics' eyes.
constexpr SketchEye kFarEye = {300, 296, 1.5, false};

void EyesLensPage() {
  PageTitle("Normal  Eyes");
  if (DemoEdition()) {
    PageText(kLensText);
    return;
  }
  PageText(kLensText, LinesBeforeNote(kLensText));
  const SketchEye& e = kFarEye;
  const Cornea cornea = DrawSketchEye(e);
  SketchRays(e, cornea, 40, false);
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  const int top = e.axis_y - Px(e, 56);
  SmallAt(40, e.axis_y - Px(e, 24) - 14, "parallel light from far away");
  SmallAt(Round(CorneaX(cornea, 48)) - 56, e.axis_y + 44, "cornea");
  const int mx = e.lens_x + Px(e, 8);
  SmallCentred(mx, top - 22, "muscle, relaxed");
  line(mx, top - 12, mx, e.axis_y - Px(e, 40) - Px(e, 2.5) - 3);
  // Beside the lens's lower half, between the lowest ray and the muscle.
  SmallAt(e.lens_x + 9, e.axis_y + 39, "thin lens");
  SmallAt(RetinaEdgeX(e) + 8, e.axis_y - 4, "retina: sharp focus");
  SmallAt(16, 436, "Not to scale.");
  DescribePicture(0, top - 24, 639, 444,
                  "Not to scale: the eye from the side, looking left. Parallel light from far away "
                  "bends at the curved cornea and again, less, at the lens, and meets on the retina. "
                  "The muscle round the lens is relaxed and the lens is pulled thin.");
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

// Left the relaxed eye seeing far, right the eye accommodating to a near point.
constexpr SketchEye kRelaxedEye = {130, 352, 1.0, false};
constexpr SketchEye kNearEye = {500, 352, 1.0, true};
constexpr int kNearPointX = 310;

void EyesMusclePage() {
  PageTitle("Normal  Eyes");
  if (DemoEdition()) {
    PageText(kMuscleText);
    return;
  }
  PageText(kMuscleText, LinesBeforeNote(kMuscleText));
  const Cornea relaxed = DrawSketchEye(kRelaxedEye);
  SketchRays(kRelaxedEye, relaxed, 16, false);
  const Cornea near = DrawSketchEye(kNearEye);
  SketchRays(kNearEye, near, kNearPointX, true);
  setcolor(kInk);
  SmallAt(16, 270, "far: muscle relaxed, lens thin");
  SmallAt(320, 270, "near: muscle contracted, lens thick");
  SmallCentred(kNearPointX, kNearEye.axis_y + 14, "near point");
  SmallAt(16, 436, "Not to scale.  Both focus on the retina.");
  DescribePicture(0, 266, 639, 444,
                  "Not to scale: two eyes from the side. Left, the muscle is relaxed, the lens thin, "
                  "and parallel light from far away meets on the retina. Right, the muscle is "
                  "contracted, the lens thicker and bending more, and light spreading from a near "
                  "point meets on the retina.");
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
