// The compound microscope: the objective's real image and the eyepiece that
// magnifies it again, drawn to scale; the two magnifications multiplied,
// with a microscope's parts; the finest detail light allows (0.61 lambda /
// NA), with the cone of light an objective takes in and pairs of blurred
// points; what magnifying past that limit does; and a quiz.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "lessons/ray/lenses/microscope_model.h"
#include "lessons/ray/lenses/lens_sketch.h"
#include "lessons/vision/eyes/eye.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/colours.h"
#include "toolkit/globals.h"
#include "toolkit/menus.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

constexpr const char* kHeading = "Microscope";

// Palette entries of the pictures (entry 15 shows black, 0 white).
constexpr int kInk = 15;        // axes, dimension lines and labels
constexpr int kRayInk = 4;      // rays
constexpr int kObjectInk = 2;   // the specimen and its image
constexpr int kAngleInk = 1;    // angle arcs
constexpr int kBodyInk = 8;     // the eyeball, the microscope's stand
constexpr int kFrameInk = 8;    // the frames of the close-ups

// The examples: the objective, the specimen's distance, the eyepiece, the
// standard tube, green light and a dry objective's numerical aperture.
constexpr double kObjectiveFocal = 0.40;
constexpr double kSpecimenDistance = 0.42;
constexpr double kEyepieceFocal = 2.5;
constexpr double kGreenNm = 550;
constexpr double kAperture = 0.65;

int Px(double v) { return static_cast<int>(std::lround(v)); }

void Segment(double x1, double y1, double x2, double y2) { line(Px(x1), Px(y1), Px(x2), Px(y2)); }

// A label in the small bitmap font, its top-left corner at (x, y).
void Label(int x, int y, const char* s, int colour = kInk) {
  setcolor(colour);
  moveto(x, y);
  OutSmall(s);
}

void CentredLabel(int x, int y, const char* s) { Label(x - 4 * static_cast<int>(std::strlen(s)), y, s); }

// A label in the body font, with markup.
void MarkupLabel(int x, int y, const char* s) {
  setcolor(kInk);
  moveto(x, y);
  OutMarkup(s);
}

void Axis(int left, int right, int y) {
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(left, y, right, y);
}

void Ray(double x1, double y1, double x2, double y2) {
  setcolor(kRayInk);
  setlinestyle(SOLID_LINE, 0, 1);
  Segment(x1, y1, x2, y2);
}

// A distance marked from x1 to x2 at height y, its label (markup) centred
// above it, or below.
void Dimension(int x1, int x2, int y, const char* label, bool below = false) {
  lens_sketch::DimensionLine(x1, x2, y, kInk);
  setcolor(kInk);
  moveto((x1 + x2) / 2 - MarkupWidth(label) / 2, below ? y + 5 : y - 24);
  OutMarkup(label);
}

// ---- page 1: objective and eyepiece ----

// The first page's microscope along its axis, 40 pixels to a cm, heights too.
constexpr double kPixelsPerCm = 40;

const PageLine kTwoLensText[] = {
    {"A microscope magnifies in two steps.  The objective is a"},
    {"lens of very short focal length.  The specimen sits just"},
    {"outside its focus, so it makes a real, inverted and much"},
    {"larger image inside the tube.  The eyepiece, used as a"},
    {"magnifying glass, then magnifies that image again.", Advance::kWide},
    {"Example:  f|o = 0.40 cm, and the specimen at d|o = 0.42 cm:", Advance::kWide},
    {"1/d|i = 1/0.40 - 1/0.42 = 0.119 per cm,  d|i = 8.4 cm", Advance::kWide, 40},
    {"M|o = -d|i / d|o = -8.4 / 0.42 = -20:  20 times, upside down."},
};

void TwoLensPage() {
  PageTitle(kHeading);
  PageText(kTwoLensText);
  const int y = 330;
  const double objective = 40;
  const double image_cm = microscope::ImageDistance(kObjectiveFocal, kSpecimenDistance);
  const double m = microscope::LateralMagnification(kSpecimenDistance, image_cm);
  const double specimen = objective - kSpecimenDistance * kPixelsPerCm;
  const double image = objective + image_cm * kPixelsPerCm;
  const double eyepiece = image + kEyepieceFocal * kPixelsPerCm;
  // The eye sits where the eyepiece images the objective, the exit pupil:
  // there every bundle through the microscope crosses the axis.
  const double pupil =
      eyepiece + microscope::ImageDistance(kEyepieceFocal, (eyepiece - objective) / kPixelsPerCm) * kPixelsPerCm;
  const double h = 2;  // the specimen: 0.05 cm tall
  const double image_h = h * m;
  const int eye_r = 13;

  lens_sketch::Lens(Px(objective), y, 30, 50);
  lens_sketch::Lens(Px(eyepiece), y, 64, 150);
  Axis(4, Px(pupil) + 2 * eye_r, y);
  // The specimen, a speck 0.5 mm tall, and its image 20 times as tall, inverted.
  setcolor(kObjectInk);
  setlinestyle(SOLID_LINE, 0, 3);
  Segment(specimen, y, specimen, y - h);
  Segment(image, y, image, y - image_h - 3);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int k = 0; k <= 6; ++k) Segment(image - k / 2 - 1, y - image_h - k, image + k / 2 + 1, y - image_h - k);
  lens_sketch::Eye(Px(pupil), y, eye_r, kBodyInk, 2);

  // Three rays from the top of the specimen: through the objective they meet
  // at the top of its image, go on to the eyepiece and leave it parallel to
  // the line from that point through its middle, into the eye.
  const double tip = y - h, image_tip = y - image_h;
  const double out = (y - image_tip) / (eyepiece - image);  // their slope after the eyepiece (up)
  const double into = 2.0 * eye_r / (1.0 + out * out);      // how far they run inside the eye
  const double retina_x = pupil + into, retina_y = y + out * into;
  for (double at : {-26.0, 0.0, 26.0}) {
    const double on_objective = y + at;
    const double slope = (image_tip - on_objective) / (image - objective);
    const double on_eyepiece = image_tip + slope * (eyepiece - image);
    const double at_eye = on_eyepiece + out * (pupil - eyepiece);
    Ray(specimen, tip, objective, on_objective);
    Ray(objective, on_objective, eyepiece, on_eyepiece);
    Ray(eyepiece, on_eyepiece, pupil, at_eye);
    Ray(pupil, at_eye, retina_x, retina_y);
  }

  Label(Px(objective) - 36, y - 50, "objective");
  CentredLabel(Px(eyepiece), y - 80, "eyepiece");
  CentredLabel(Px(pupil) + eye_r, y - 30, "eye");
  setcolor(kBodyInk);
  line(14, y + 38, Px(specimen) - 2, y + 3);
  Label(0, y + 42, "specimen");
  CentredLabel(Px(image), y - 18, "real image");
  Dimension(Px(objective), Px(image), 420, "d|i = 8.4 cm");
  Dimension(Px(image), Px(eyepiece), 420, "f|e = 2.5 cm", true);
  // How long a cm is here.
  Label(8, 254, "Drawn to scale:");
  setcolor(kInk);
  line(136, 258, 176, 258);
  line(136, 254, 136, 262);
  line(176, 254, 176, 262);
  Label(184, 254, "1 cm");
  DescribePicture(0, 250, 639, 450,
                  "Drawn to scale: a specimen 0.42 cm in front of an objective of focal length 0.40 cm; "
                  "its rays meet 8.4 cm behind it in an inverted image 20 times as tall, then pass an "
                  "eyepiece 2.5 cm further on and leave it parallel, into the eye.");
}

// ---- page 2: the two magnifications multiply ----

const PageLine kMagnificationText[] = {
    {"The eyepiece magnifies the objective's image again, so"},
    {"the two magnifications multiply.  Microscopes are built"},
    {"with the image a tube length L = 16 cm past the objective's"},
    {"focus.  The objective then gives -L / f|o, and the eyepiece,"},
    {"a magnifying glass for a relaxed eye, gives 25 / f|e:", Advance::kWide},
    {"M = -(L / f|o)(25 / f|e)       (lengths in cm)", Advance::kWide, 130},
    {"Example:  f|o = 0.40 cm, f|e = 2.5 cm, L = 16 cm:", Advance::kWide},
    {"M = -(16 / 0.40)(25 / 2.5) = -(40)(10) = -400", Advance::kWide, 80},
    {"The lenses are marked 40x and 10x; minus: upside down."},
};

// A microscope standing on a bench, seen from the side: its foot and arm,
// the stage with a slide, the lamp below, the tube with the objective at its
// foot and the eyepiece on top. Labels to the right name each part, with
// its numbers.
void DrawStand() {
  const int cx = 150;  // the tube's axis
  setlinestyle(SOLID_LINE, 0, 1);
  // Foot, pillar and arm, behind the tube on the left.
  setcolor(kBodyInk);
  setfillstyle(SOLID_FILL, 7);
  bar(40, 432, 220, 444);
  rectangle(40, 432, 220, 444);
  bar(56, 300, 72, 432);
  rectangle(56, 300, 72, 432);
  bar(72, 304, cx - 16, 316);
  rectangle(72, 304, cx - 16, 316);
  // The stage, the slide on it and the lamp under it.
  bar(72, 392, 206, 398);
  rectangle(72, 392, 206, 398);
  setcolor(1);
  setfillstyle(SOLID_FILL, 11);
  bar(118, 387, 182, 391);
  rectangle(118, 387, 182, 391);
  setcolor(kObjectInk);
  setfillstyle(SOLID_FILL, kObjectInk);
  fillellipse(cx, 389, 2, 1);
  setcolor(6);
  setfillstyle(SOLID_FILL, 14);
  fillellipse(cx, 416, 9, 7);
  // The tube, the objective at its foot and the eyepiece on top.
  setcolor(kBodyInk);
  setfillstyle(SOLID_FILL, 7);
  bar(cx - 16, 270, cx + 16, 360);
  rectangle(cx - 16, 270, cx + 16, 360);
  // The objective narrows from 12 to 7 pixels either side of the axis.
  setcolor(7);
  for (int row = 361; row < 380; ++row) {
    const int w = 12 - 5 * (row - 360) / 20;
    line(cx - w + 1, row, cx + w - 1, row);
  }
  setcolor(kBodyInk);
  line(cx - 12, 360, cx - 7, 380);
  line(cx + 12, 360, cx + 7, 380);
  line(cx - 7, 380, cx + 7, 380);
  setfillstyle(SOLID_FILL, 7);
  bar(cx - 11, 250, cx + 11, 270);
  rectangle(cx - 11, 250, cx + 11, 270);
  // The light's path up the middle, from the lamp to the eye.
  setcolor(kRayInk);
  setlinestyle(DASHED_LINE, 0, 1);
  line(cx, 408, cx, 246);
  setlinestyle(SOLID_LINE, 0, 1);
  // The tube length, marked beside the tube.
  const int bracket = cx + 26;
  setcolor(kInk);
  line(bracket, 276, bracket, 354);
  line(bracket - 4, 276, bracket + 4, 276);
  line(bracket - 4, 354, bracket + 4, 354);

  // The labels, each with a line to its part.
  struct Part {
    int y, x_part;
    const char* text;
  };
  const Part parts[] = {{256, cx + 12, "eyepiece   f = 2.5 cm    25 / 2.5  = 10x"},
                        {312, bracket + 1, "tube       L = 16 cm"},
                        {366, cx + 11, "objective  f = 0.40 cm   16 / 0.40 = 40x"},
                        {386, 183, "slide with the specimen"},
                        {413, cx + 10, "lamp"}};
  for (const Part& p : parts) {
    setcolor(kBodyInk);
    line(p.x_part, p.y + 3, 244, p.y + 3);
    Label(250, p.y, p.text);
  }
}

void MagnificationPage() {
  PageTitle(kHeading);
  PageText(kMagnificationText);
  DrawStand();
  MarkupLabel(330, 424, "M = 40 \xFA 10 = 400 times");
  DescribePicture(0, 246, 639, 450,
                  "A microscope on its stand: a lamp under the stage and its slide, the objective of "
                  "focal length 0.40 cm at the foot of a tube, 16 cm of tube, and an eyepiece of 2.5 cm on "
                  "top. The objective magnifies 40 times and the eyepiece 10 times: 400 times in all.");
}

// ---- page 3: the finest detail ----

const PageLine kDetailText[] = {
    {"Even a perfect objective shows each point of a specimen as"},
    {"a tiny blurred disc, because light spreads as it passes"},
    {"the lens.  Two points show as two only if they are at least", Advance::kWide},
    {"d = 0.61 \\l / NA   apart.", Advance::kWide, 200},
    {"NA = n sin \xE0, the numerical aperture: \xE0 is half the angle of"},
    {"the cone of light the objective takes in, and n the index"},
    {"of what fills the gap (1 for air, about 1.5 for oil).", Advance::kWide},
    {"Example:  \\l = 550 nm and NA = 0.65 give"},
    {"d = 0.61 \xFA 550 nm / 0.65 = 516 nm = 0.52 \xE6m.", Advance::kWide, 100},
};

// Four-by-four ordered dithering thresholds, 0 to 15.
constexpr int kDither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Two points `apart` micrometres apart, seen through the objective of the
// example in green light, as a square box `size` wide from (left, top),
// `per_um` pixels to a micrometre: each pixel lit as densely as the two
// blurred discs' light added.
void DrawPair(int left, int top, int size, double apart, double per_um) {
  const int colour = WavelengthColour(kGreenNm, true);
  const double cx = left + size / 2.0, cy = top + size / 2.0;
  const double points[2] = {cx - apart * per_um / 2, cx + apart * per_um / 2};
  const double wavelength_um = kGreenNm / 1000;
  // The disc's brightness by distance in pixels, eight samples to a pixel.
  const SampledCurve disc([&](double r) { return microscope::BlurBrightness(r / per_um, wavelength_um, kAperture); },
                          1.5 * size, 12 * size);
  for (int py = top + 1; py < top + size; ++py) {
    for (int px = left + 1; px < left + size; ++px) {
      double b = 0;
      for (double sx : points) b += disc(std::hypot(px - sx, py - cy));
      // Below a sixteenth nothing shows: the faint rings would only speckle.
      if (std::min(b, 1.0) * 16 > kDither[py & 3][px & 3] + 1) putpixel(px, py, colour);
    }
  }
  setcolor(kFrameInk);
  rectangle(left, top, left + size, top + size);
}

// The cone of light from one point of the specimen that the objective takes
// in, its half angle alpha drawn true: sin(alpha) = 0.65.
void DrawCone(int x, int y) {
  const double alpha = microscope::HalfAngle(kAperture, 1.0);
  const int half = 60;
  const int lens = x + Px(half / std::tan(alpha));
  lens_sketch::Lens(lens, y, half, 120);
  Axis(x - 10, lens + 30, y);
  setcolor(kRayInk);
  for (int side : {-1, 1}) line(x, y, lens, y + side * half);
  setcolor(kObjectInk);
  setfillstyle(SOLID_FILL, kObjectInk);
  fillellipse(x, y, 2, 2);
  lens_sketch::AngleArc(x, y, 0, alpha, 26, kAngleInk);
  Label(x + 36, y - 19, "\xE0");
  Label(x - 14, y + half + 12, "NA = sin \xE0 = 0.65");
  Label(x - 14, y + half + 24, "\xE0 = 40.5\xF8, in air");
}

void DetailPage() {
  PageTitle(kHeading);
  PageText(kDetailText);
  DrawCone(28, 326);
  const int top = 270, size = 112;
  const double per_um = 44;
  const struct {
    int left;
    double apart;
    const char* name;
    const char* verdict;
  } boxes[] = {{244, 0.30, "0.30 \xE6m apart", "one blur"},
               {372, 0.52, "0.52 \xE6m apart", "just two"},
               {500, 1.00, "1.00 \xE6m apart", "clearly two"}};
  for (const auto& b : boxes) {
    DrawPair(b.left, top, size, b.apart, per_um);
    CentredLabel(b.left + size / 2, top + size + 8, b.name);
    CentredLabel(b.left + size / 2, top + size + 20, b.verdict);
  }
  Label(262, 424, "Two points through the objective, close up");
  DescribePicture(0, 262, 639, 440,
                  "Left, the cone of light from one point that an objective of NA 0.65 takes in, its "
                  "half angle 40.5 degrees. Right, two points seen through it: 0.30 micrometres apart "
                  "they blur into one, 0.52 apart they just show as two, 1.00 apart clearly two.");
}

// ---- page 4: empty magnification ----

const PageLine kEmptyText[] = {
    {"Magnifying more does not always show more.  At 400x the"},
    {"example's two points, 0.52 \xE6m apart, seem", Advance::kWide},
    {"0.52 \xE6m \xFA 400 = 208 \xE6m = 0.21 mm", Advance::kWide, 170},
    {"apart: enough for the eye to see two of them at 25 cm."},
    {"The best objectives, in oil with NA = 1.4, reach about"},
    {"0.24 \xE6m, and 1000x makes that 0.24 mm.  Past about 1000x"},
    {"nothing new shows: the blurred discs only grow.  This is"},
    {"called empty magnification."},
};

void EmptyPage() {
  PageTitle(kHeading);
  PageText(kEmptyText);
  // The example's two points, 0.52 um apart, as the eye sees them at 25 cm:
  // 40 pixels to a millimetre there.
  const double per_mm = 40;
  const double d_um = microscope::FinestDetail(kGreenNm, kAperture) / 1000;
  const int top = 258, size = 128;
  const struct {
    int left;
    double m;
    const char* name;
    const char* size_text;
  } boxes[] = {{40, 400, "400x", "0.21 mm apart"}, {256, 1000, "1000x", "0.52 mm apart"},
               {472, 2000, "2000x", "1.03 mm apart"}};
  for (const auto& b : boxes) {
    // Magnified m times, a micrometre becomes m / 1000 mm.
    DrawPair(b.left, top, size, d_um, per_mm * b.m / 1000);
    CentredLabel(b.left + size / 2, top + size + 8, b.name);
    CentredLabel(b.left + size / 2, top + size + 20, b.size_text);
  }
  Label(120, 428, "The same two points, as the eye sees them: bigger, not sharper.");
  DescribePicture(0, 258, 639, 440,
                  "Two points 0.52 micrometres apart seen at 400, 1000 and 2000 times: each time the pair "
                  "looks bigger, but the blurred discs grow with it and nothing new shows.");
}

// ---- the quiz ----

const QuizSpec kQuiz = {
    "A microscope has a 10x eyepiece and a 40x objective.",
    "How many times does it magnify?",
    {"400 times", "50 times", "4 times", "4000 times", "30 times"},
    1,
    "The magnifications multiply: 40 \xFA 10 = 400 times.",
};

void MicroscopeQuiz() { QuizPage(kQuiz); }

const Page kPages[] = {
    {TwoLensPage},
    {MagnificationPage},
    {DetailPage},
    {EmptyPage},
    {MicroscopeQuiz, PageEnd::kOwn},
};

void MicroscopeTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/lenses/microscope",
                                                         .run = MicroscopeTopic,
                                                         .experiment = false,
                                                         .demo = false});

}  // namespace
