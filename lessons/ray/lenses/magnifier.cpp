// The magnifying glass: what makes a thing look big (the angle it spans at
// the eye), the lens with the thing at its focus and the eye relaxed
// (M = 25/f), the thing a little nearer so that the image stands at the
// near point (M = 1 + 25/f), each with a worked example drawn with an eye,
// a lens and the angles it sees, and a quiz.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "lessons/ray/lenses/magnifier_model.h"
#include "lessons/ray/lenses/lens_sketch.h"
#include "lessons/vision/eyes/eye.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/globals.h"
#include "toolkit/menus.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using magnifier::kNearPoint;

constexpr double kPi = 3.14159265358979323846;

constexpr const char* kHeading = "Magnifying  Glass";

// Palette entries of the pictures (entry 15 shows black, 0 white).
constexpr int kInk = 15;        // axes, dimension lines and labels
constexpr int kRayInk = 4;      // rays and their dashed extensions
constexpr int kObjectInk = 2;   // the insect, and its image
constexpr int kAngleInk = 1;    // the arcs that mark the angles seen
constexpr int kEyeInk = 8;      // the eyeball
constexpr int kGhostInk = 7;    // the insect as it looks without the lens

// The examples' lens (cm).
constexpr double kExampleFocal = 5.0;

int Px(double v) { return static_cast<int>(std::lround(v)); }

void Segment(double x1, double y1, double x2, double y2) { line(Px(x1), Px(y1), Px(x2), Px(y2)); }

// A label in the small bitmap font, its top-left corner at (x, y).
void Label(int x, int y, const char* s, int colour = kInk) {
  setcolor(colour);
  moveto(x, y);
  OutSmall(s);
}

// The same, centred on x.
void CentredLabel(int x, int y, const char* s) {
  Label(x - 4 * static_cast<int>(std::strlen(s)), y, s);
}

void Axis(int left, int right, int y) {
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(left, y, right, y);
}

// A ray, solid, or dashed where it only seems to come from.
void Ray(double x1, double y1, double x2, double y2, bool dashed = false) {
  setcolor(kRayInk);
  setlinestyle(dashed ? DASHED_LINE : SOLID_LINE, 0, 1);
  Segment(x1, y1, x2, y2);
  setlinestyle(SOLID_LINE, 0, 1);
}

// An arrow standing on the axis y at x, `height` pixels up, solid for the
// insect and dotted for an image.
void Arrow(int x, int y, int height, bool dotted, int colour = kObjectInk) {
  setcolor(colour);
  setlinestyle(dotted ? DOTTED_LINE : SOLID_LINE, 0, 3);
  const int tip = y - height;
  line(x, y, x, tip + 2);
  setlinestyle(SOLID_LINE, 0, 1);
  const int head = height > 20 ? 6 : 4;
  for (int k = 0; k <= head; ++k) line(x - k / 2 - 1, tip + k, x + k / 2 + 1, tip + k);
}

// A distance marked from x1 to x2 at height y: a line with a short stop at
// each end and its label centred above it (or below).
void Dimension(int x1, int x2, int y, const char* label, bool below = false) {
  lens_sketch::DimensionLine(x1, x2, y, kInk);
  CentredLabel((x1 + x2) / 2, below ? y + 7 : y - 12, label);
}

// A point on the axis: a dot and its name below.
void AxisPoint(int x, int y, const char* name) {
  setcolor(kInk);
  setfillstyle(SOLID_FILL, kInk);
  fillellipse(x, y, 2, 2);
  CentredLabel(x, y + 7, name);
}

// ---- page 1: angular size ----

// How far to the right of the eye's lens, at the front of an eyeball of
// radius r, a ray through it `slope` pixels down for each pixel across
// meets the back of the ball.
double RetinaRun(int r, double slope) { return 2.0 * r / (1.0 + slope * slope); }

// The insect and the eye, 16 pixels to a cm along the axis; heights are
// drawn far larger than life.
constexpr double kPixelsPerCm = 16;
constexpr int kInsectPixels = 24;  // the insect on the page of the relaxed eye

const PageLine kAngleText[] = {
    {"How big a thing looks depends on the angle it spans at"},
    {"your eye: a coin held close looks wider than the Moon."},
    {"So to see a small thing better you bring it closer, but"},
    {"an eye cannot focus on anything nearer than about 25 cm,"},
    {"its near point.  For small angles, in radians:", Advance::kWide},
    {"\xE9 \xF7 h / d", Advance::kWide, 250},
    {"Example:  an insect 1 mm long, at the near point, spans"},
    {"\xE9 = 0.1 cm / 25 cm = 0.004 rad = 4 mrad,", Advance::kWide, 120},
    {"a quarter of a degree: far too small to make out its legs."},
};

void AnglePage() {
  PageTitle(kHeading);
  PageText(kAngleText);
  const int y = 346;
  const int pupil = 470, eye_r = 26;
  const int h = 40;
  const int insect = Px(pupil - kNearPoint * kPixelsPerCm);
  const int near = Px(pupil - 10 * kPixelsPerCm);
  const double theta = magnifier::TrueAngle(h, pupil - insect);
  const double s = std::tan(theta), run = RetinaRun(eye_r, s);

  Axis(insect - 30, pupil + 2 * eye_r, y);
  // Nearer, the insect would span a wider angle, but the eye cannot focus on
  // it: drawn hanging below the axis, out of the way of the first ray.
  setcolor(kGhostInk);
  setlinestyle(SOLID_LINE, 0, 3);
  line(near, y, near, y + h - 2);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int k = 0; k <= 6; ++k) line(near - k / 2 - 1, y + h - k, near + k / 2 + 1, y + h - k);
  setlinestyle(DASHED_LINE, 0, 1);
  line(near, y + h, pupil, y);
  setlinestyle(SOLID_LINE, 0, 1);
  Label(near - 136, y + 14, "at 10 cm: wider,");
  Label(near - 136, y + 26, "but blurred");

  Arrow(insect, y, h, false);
  lens_sketch::Eye(pupil, y, eye_r, kEyeInk, 3);
  // The ray from the insect's head crosses at the eye's lens and lands on
  // the retina below the axis: the image there is as tall as the angle.
  Ray(insect, y - h, pupil, y);
  Ray(pupil, y, pupil + run, y + s * run);
  setcolor(kObjectInk);
  setlinestyle(SOLID_LINE, 0, 3);
  Segment(pupil + run - 1, y, pupil + run - 1, y + s * run);
  setlinestyle(SOLID_LINE, 0, 1);
  lens_sketch::AngleArc(pupil, y, kPi - theta, kPi, 200, kAngleInk);
  Label(pupil - 222, y - 14, "\xE9");

  Label(insect - 20, y - h - 18, "insect");
  Label(insect - 14, y - h / 2 - 4, "h");
  Label(pupil + 14, y - eye_r - 14, "eye");
  Label(pupil + 2 * eye_r + 10, y + 4, "image on");
  Label(pupil + 2 * eye_r + 10, y + 14, "the retina");
  Dimension(insect, pupil, y + 66, "d = 25 cm, the near point");
  Label(200, 432, "Heights drawn far larger than life.");
  DescribePicture(insect - 30, y - 58, 639, 440,
                  "An insect 25 cm in front of an eye; the ray from its head to the eye makes a small "
                  "angle theta with the axis, and the insect's image on the retina is as small. At "
                  "10 cm it would span a wider angle, but the eye cannot focus that near.");
}

// ---- page 2: the eye relaxed ----

const PageLine kRelaxedText[] = {
    {"A convex lens lets you bring the insect much closer.  Put"},
    {"it at the lens's focus: the rays from each point leave the"},
    {"lens parallel, as if from far away, so the eye sees it"},
    {"sharp while relaxed.  The angle is now h / f instead of"},
    {"h / 25 cm, so the lens makes the insect look", Advance::kWide},
    {"M = 25 / f   times wider   (f in cm).", Advance::kWide, 190},
    {"Example:  a lens of focal length 5 cm magnifies"},
    {"M = 25 / 5 = 5 times:  the insect spans 20 mrad, not 4.", Advance::kWide, 40},
};

void RelaxedPage() {
  PageTitle(kHeading);
  PageText(kRelaxedText);
  const int pupil = 520, eye_r = 20;
  const int h = kInsectPixels;

  // Above: the insect at the near point, by eye.
  const int ya = 296;
  const int bare = Px(pupil - kNearPoint * kPixelsPerCm);
  const double theta = magnifier::TrueAngle(h, pupil - bare);
  Axis(bare - 20, pupil + 2 * eye_r, ya);
  Arrow(bare, ya, h, false);
  lens_sketch::Eye(pupil, ya, eye_r, kEyeInk, 3);
  Ray(bare, ya - h, pupil, ya);
  const double sa = std::tan(theta), ta = RetinaRun(eye_r, sa);
  Ray(pupil, ya, pupil + ta, ya + sa * ta);
  lens_sketch::AngleArc(pupil, ya, kPi - theta, kPi, 260, kAngleInk);
  Label(pupil - 282, ya - 11, "\xE9");
  Label(8, ya - 44, "By eye, at 25 cm: the eye sees \xE9");
  Dimension(bare, pupil, ya + 26, "25 cm");

  // Below: the same insect at the focus of a 5 cm lens just before the eye.
  const int yb = 390;
  const int lens = pupil - 36;
  const int f = Px(kExampleFocal * kPixelsPerCm);
  const int insect = lens - f;
  const double slope = static_cast<double>(h) / f;  // every ray leaves at this slope
  lens_sketch::Lens(lens, yb, 30, f);
  Axis(insect - 20, pupil + 2 * eye_r, yb);
  Arrow(insect, yb, h, false);
  lens_sketch::Eye(pupil, yb, eye_r, kEyeInk, 3);
  const double tb = RetinaRun(eye_r, slope);
  const double retina_y = yb + slope * tb;
  // Three rays of the parallel bundle, meeting the eye's lens 7 pixels
  // above, at and 7 below the axis, all landing on one point of the retina.
  for (int at : {-7, 0, 7}) {
    const double on_lens = yb + at - slope * (pupil - lens);
    Ray(insect, yb - h, lens, on_lens);
    Ray(lens, on_lens, pupil, yb + at);
    Ray(pupil, yb + at, pupil + tb, retina_y);
  }
  // The ray through the middle of the lens goes straight on, at the same
  // slope as the bundle, and passes just under the eye's lens.
  Ray(insect, yb - h, lens, yb);
  Ray(lens, yb, pupil, yb + slope * (pupil - lens));
  const double theta_lens = std::atan(slope);
  lens_sketch::AngleArc(lens, yb, kPi - theta_lens, kPi, 50, kAngleInk);
  Label(lens - 70, yb - 12, "\xE9'");
  AxisPoint(insect, yb, "F");
  Label(8, yb - 36, "With a 5 cm lens: it sees \xE9' = 5 \xE9");
  Dimension(insect, lens, yb + 40, "f = 5 cm", true);
  DescribePicture(0, 262, 639, 450,
                  "Above, an insect 25 cm from an eye spans a small angle theta. Below, the same insect "
                  "at the focus of a 5 cm lens in front of the eye: its rays leave the lens parallel, "
                  "at an angle five times as large.");
}

// ---- page 3: the image at the near point ----

const PageLine kNearText[] = {
    {"You can do a little better.  Bring the insect slightly"},
    {"inside the focus: the lens makes an upright, virtual"},
    {"image of it, which you place at your near point, 25 cm"},
    {"away.  The eye has to focus hard, but the insect looks", Advance::kWide},
    {"M = 1 + 25 / f   times wider   (f in cm).", Advance::kWide, 170},
    {"Example:  f = 5 cm, the image at d|i = -25 cm (virtual):", Advance::kWide},
    {"1/d|o = 1/f - 1/d|i = 1/5 + 1/25 = 6/25,  d|o = 4.17 cm", Advance::kWide},
    {"M = 25 cm / 4.17 cm = 1 + 25/5 = 6 times.", Advance::kWide, 110},
};

void NearPointPage() {
  PageTitle(kHeading);
  PageText(kNearText);
  const int y = 380;
  const int pupil = 530, eye_r = 20;
  const int lens = pupil - 24;
  const double f = kExampleFocal * kPixelsPerCm;
  const double object_cm = magnifier::ObjectDistance(kExampleFocal, -kNearPoint);
  const double x_object = lens - object_cm * kPixelsPerCm;
  const int h = 12;
  const double m = magnifier::LateralMagnification(object_cm, -kNearPoint);
  const double x_image = lens - kNearPoint * kPixelsPerCm;
  const double image_h = h * m;

  lens_sketch::Lens(lens, y, 30, Px(f));
  Axis(Px(x_image) - 50, pupil + 2 * eye_r, y);
  // Without the lens the insect, at 25 cm, would look this small (grey).
  const int ghost = Px(x_image) - 26;
  Arrow(ghost, y, h, false, kGhostInk);
  Arrow(Px(x_image), y, Px(image_h), true);
  Arrow(Px(x_object), y, h, false);
  lens_sketch::Eye(pupil, y, eye_r, kEyeInk, 3);

  // The ray parallel to the axis bends through the far focus; the ray
  // through the middle of the lens goes straight. Traced back (dashed), both
  // come from the image's head.
  const double tip_y = y - h, image_tip = y - image_h;
  const double after = static_cast<double>(h) / f;  // the bent ray's slope
  const double chief = h / (lens - x_object);
  const double s_eye = image_h / (pupil - x_image);
  const double run = RetinaRun(eye_r, s_eye);
  const double retina_y = y + s_eye * run;
  const double a_y = tip_y + after * (pupil - lens), b_y = y + chief * (pupil - lens);
  Ray(lens, tip_y, x_image, image_tip, true);
  Ray(x_object, tip_y, x_image, image_tip, true);
  Ray(x_object, tip_y, lens, tip_y);
  Ray(lens, tip_y, pupil, a_y);
  Ray(pupil, a_y, pupil + run, retina_y);
  Ray(x_object, tip_y, lens, y);
  Ray(lens, y, pupil, b_y);
  Ray(pupil, b_y, pupil + run, retina_y);

  const double seen = std::atan(s_eye);
  lens_sketch::AngleArc(pupil, y, kPi - seen, kPi, 240, kAngleInk);
  Label(pupil - 264, y - 22, "\xE9'");
  AxisPoint(Px(lens - f), y, "F");
  Label(Px(x_image) - 50, Px(image_tip) - 16, "virtual image, 6 times as tall");
  Label(ghost - 30, y + 8, "grey: the insect");
  Label(ghost - 30, y + 18, "itself at 25 cm");
  CentredLabel(pupil + eye_r, y - eye_r - 14, "eye");
  Dimension(Px(x_image), lens, Px(image_tip) - 32, "25 cm, the near point");
  Dimension(Px(x_object), lens, y + 44, "");
  Label(Px(x_object) - 68, y + 40, "4.17 cm");
  DescribePicture(0, 262, 639, 450,
                  "An insect 4.17 cm in front of a 5 cm lens, just inside its focus; traced back, its "
                  "rays come from an upright image six times as tall, 25 cm from the eye.");
}

// ---- the quiz ----

const QuizSpec kQuiz = {
    "A magnifying glass has a focal length of 10 cm.",
    "How many times does it magnify, the eye relaxed?",
    {"2.5 times", "3.5 times", "0.4 times", "250 times", "10 times"},
    1,
    "Relaxed eye: M = 25 / f = 25 cm / 10 cm = 2.5 times.",
};

void MagnifierQuiz() { QuizPage(kQuiz); }

const Page kPages[] = {
    {AnglePage},
    {RelaxedPage},
    {NearPointPage},
    {MagnifierQuiz, PageEnd::kOwn},
};

void MagnifierTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/lenses/magnifier",
                                                         .run = MagnifierTopic,
                                                         .experiment = false,
                                                         .demo = false});

}  // namespace
