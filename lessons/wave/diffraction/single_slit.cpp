// Single-slit theory: why the dark bands lie at a sin(theta) = m lambda,
// the (sin b / b)^2 profile with its faint side bands, two slits inside that
// envelope with the missing fourth order, and a quiz on the central width.
#include <cmath>
#include <string>

#include "lessons/wave/diffraction/diffraction_draw.h"
#include "lessons/wave/diffraction/diffraction_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/colours.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using diffraction::kPi;

constexpr const char* kHeading = "Diffraction  Theory";

// The pages' example: a slit 0.10 mm wide, 633 nm light, a screen 2.0 m
// away; lengths in mm.
constexpr double kWidthMm = 0.10;
constexpr double kWavelengthMm = 633e-6;
constexpr double kScreenMm = 2000;

// ---- page 1: where the dark bands lie ----

const PageLine kDarkText[] = {
    {"Treat the slit as a row of tiny sources in step.  Where"},
    {"the bottom edge's light goes one wavelength further than"},
    {"the top edge's, pair each point of the top half with the"},
    {"one half a slit below it: each pair is \\l/2 out and cancels.", Advance::kWide},
    {"Dark bands:   a sin \xE9 = m \\l        m = 1, 2, 3 ...", Advance::kWide, 60},
    {"Example:  sin \xE9|1 = \\l / a = 633 nm / 0.10 mm = 0.00633;", Advance::kWide},
    {"at L = 2.0 m,  y|1 = L tan \xE9|1 = 12.66 mm \xF7 12.7 mm,", Advance::kWide},
    {"and the bright centre is  2y|1 = 25.3 mm  wide."},
};

// The slit enlarged, light leaving it at the angle of the first dark band
// (drawn at 18 degrees): five parallel rays from its edges, its middle and
// its quarter points, ending on one wavefront, and the extra path of the
// bottom ray, a sin(theta), against the top one.
void DrawPairing() {
  constexpr int x0 = 190, top = 300, bottom = 400;  // the opening's edges
  constexpr double theta = 18 * kPi / 180;
  const double ux = std::cos(theta), uy = -std::sin(theta);
  // The barrier above and below the opening.
  setfillstyle(SOLID_FILL, 1);
  bar(x0 - 4, 256, x0 - 1, top - 1);
  bar(x0 - 4, bottom + 1, x0 - 1, 446);
  // Incoming light from the left.
  diffraction_draw::PlaneWaves(40, x0 - 40, (top + bottom) / 2, (bottom - top) / 2, 24,
                               WavelengthColour(633, true));
  // The five rays, to a wavefront at right angles to them.
  setcolor(4);
  setlinestyle(SOLID_LINE, 0, 1);
  int end_x = 0, end_y = 0;
  for (int k = 0; k <= 4; ++k) {
    const double drop = k * (bottom - top) / 4.0;
    const double len = 140 + drop * std::sin(theta);
    end_x = Round(x0 + len * ux);
    end_y = Round(top + drop + len * uy);
    line(x0, Round(top + drop), end_x, end_y);
    if (k == 0) {
      setcolor(1);
      SmallAt(end_x + 8, end_y - 4, "to a dark band far away");
      setcolor(4);
    }
  }
  // The foot of the perpendicular from the top edge onto the bottom ray;
  // the bottom ray's extra path, thick; a tick at its half.
  const double extra = (bottom - top) * std::sin(theta);
  const int fx = Round(x0 + extra * ux), fy = Round(bottom + extra * uy);
  const int hx = Round(x0 + extra / 2 * ux), hy = Round(bottom + extra / 2 * uy);
  setcolor(15);
  setlinestyle(DASHED_LINE, 0, 1);
  line(x0, top, fx, fy);
  setlinestyle(SOLID_LINE, 0, 3);
  line(x0, bottom, fx, fy);
  setlinestyle(SOLID_LINE, 0, 1);
  line(hx - 3, hy - 8, hx + 3, hy + 8);
  // The slit width beside it.
  line(x0 - 14, top, x0 - 14, bottom);
  line(x0 - 18, top, x0 - 10, top);
  line(x0 - 18, bottom, x0 - 10, bottom);
  moveto(x0 - 30, (top + bottom) / 2 - 12);
  OutMarkup("a");
  // The angle at the bottom edge, from the straight-on direction to the ray.
  setlinestyle(DOTTED_LINE, 0, 1);
  line(x0 + 2, bottom, x0 + 130, bottom);
  setlinestyle(SOLID_LINE, 0, 1);
  arc(x0, bottom, 0, 18, 90);
  moveto(x0 + 96, bottom - 24);
  OutMarkup("\xE9");
  moveto(x0 + 8, bottom + 6);
  OutMarkup("a sin \xE9 = \\l  (thick)");
  setcolor(1);
  SmallAt(x0 + 6, top - 38, "top edge");
  // A note clear of the rows of the labels "a" and theta.
  const char* const note[] = {"The ray from the middle", "is half a wavelength", "behind the top one: the",
                              "two cancel, and so does", "every such pair."};
  for (int k = 0; k < 5; ++k) SmallAt(430, 276 + 12 * k, note[k]);
}

void DarkPage() {
  PageTitle(kHeading);
  PageText(kDarkText);
  DrawPairing();
  DescribePicture(0, 240, 639, 450,
                  "A slit enlarged, with five parallel rays leaving it at the angle of the first dark "
                  "band; the ray from the bottom edge travels one wavelength, a sin \xE9, further than the "
                  "ray from the top edge, and the ray from the middle half a wavelength.");
}

// ---- the profile pictures ----

// A plot of intensity across the screen: y from -kHalfMm to kHalfMm mm
// along x 40 to 600, I = 1 as 150 pixels up from the base row.
constexpr int kPlotLeft = 40, kPlotRight = 600, kPlotBase = 425, kPlotHeight = 150;
constexpr int kPlotMiddle = (kPlotLeft + kPlotRight) / 2;
constexpr double kHalfMm = 40;
constexpr double kPxPerMm = (kPlotRight - kPlotLeft) / (2 * kHalfMm);

double MmOfColumn(int x) { return (x - kPlotMiddle) / kPxPerMm; }
int ColumnOfMm(double y) { return kPlotMiddle + Round(y * kPxPerMm); }

// The base line with a tick and its distance (mm) at each dark band of the
// slit, and the unit at its right end.
void DrawPlotAxis() {
  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 1);
  line(kPlotLeft, kPlotBase, kPlotRight, kPlotBase);
  line(kPlotMiddle, kPlotBase - 2, kPlotMiddle, kPlotBase + 4);
  SmallAt(kPlotMiddle - 3, kPlotBase + 8, "0");
  for (int m = 1; m <= 3; ++m) {
    const double y = diffraction::DarkBandY(m, kWidthMm, kWavelengthMm, kScreenMm);
    const std::string label = FixedField(y, 0, 1);
    for (int side : {-1, 1}) {
      const int x = ColumnOfMm(side * y);
      line(x, kPlotBase - 2, x, kPlotBase + 4);
      const std::string text = side < 0 ? "-" + label : label;
      SmallAt(x - 4 * static_cast<int>(text.size()), kPlotBase + 8, text.c_str());
    }
  }
  SmallAt(kPlotRight + 12, kPlotBase + 8, "mm");
}

double SlitAt(int x) {
  return diffraction::Intensity(kWidthMm, 0, kWavelengthMm, kScreenMm, MmOfColumn(x));
}

// ---- page 2: the profile ----

const PageLine kProfileText[] = {
    {"Adding up the light from every point of the slit gives"},
    {"the brightness at each angle \xE9:", Advance::kWide},
    {"I = I|0 (sin \xE1 / \xE1)~2          \xE1 = \xE3 a sin \xE9 / \\l", Advance::kWide, 60},
    {"At the centre I = I|0.  I = 0 where \xE1 = \xE3, 2\xE3, 3\xE3 ...,", Advance::kWide},
    {"that is, where a sin \xE9 = m \\l.  The side bands between the"},
    {"zeros are faint: the first two reach only 4.7 % and 1.6 %"},
    {"of the centre (at \xE1 = 1.43\xE3 and 2.46\xE3).", Advance::kWide},
    {"Example: halfway to page 1's first dark band (y = 6.3 mm)"},
    {"\xE1 = \xE3/2, so  I = (4/\xE3~2) I|0 = 0.41 I|0."},
};

void ProfilePage() {
  PageTitle(kHeading);
  PageText(kProfileText);
  DrawPlotAxis();
  // The side bands ten times higher, in short dashes, so that they show (the
// centre, past the top, left out); then the curve.
  setcolor(9);
  setlinestyle(SOLID_LINE, 0, 1);
  diffraction_draw::ProfileAcross(kPlotBase, kPlotHeight, kPlotLeft, kPlotRight,
                                  [](int x) { return 10 * SlitAt(x); }, 1.0, 2);
  setcolor(4);
  setlinestyle(SOLID_LINE, 0, 2);
  diffraction_draw::ProfileAcross(kPlotBase, kPlotHeight, kPlotLeft, kPlotRight, SlitAt);
  setlinestyle(SOLID_LINE, 0, 1);
  // The heights of the centre and of the side bands.
  setcolor(15);
  SmallAt(kPlotMiddle + 24, kPlotBase - kPlotHeight + 4, "100 %");
  for (int k = 1; k <= 2; ++k) {
    const double beta = diffraction::SideMaximumBeta(k);
    const double y = kScreenMm * std::tan(std::asin(beta * kWavelengthMm / (kPi * kWidthMm)));
    const int h = Round(10 * diffraction::SideMaximum(k) * kPlotHeight);
    const char* name = k == 1 ? "4.7 %" : "1.6 %";
    for (int side : {-1, 1}) SmallAt(ColumnOfMm(side * y) - 20, kPlotBase - h - 14, name);
  }
  setcolor(9);
  SmallAt(kPlotLeft, kPlotBase - kPlotHeight, "dashed: 10 times higher");
  setcolor(4);
  SmallAt(kPlotLeft, kPlotBase - kPlotHeight + 12, "solid: I / I0");
  DescribePicture(0, 240, 639, 450,
                  "The brightness across the screen for the example: a tall centre between dark bands at "
                  "12.7 mm either side, side bands of 4.7 % and 1.6 % beyond, drawn again ten times higher "
                  "so that they show.");
}

// ---- page 3: two slits inside the envelope ----

constexpr double kSpacingMm = 4 * kWidthMm;

const PageLine kTwoText[] = {
    {"Two such slits, their centres d apart, make two-slit"},
    {"fringes, but only inside the one-slit pattern:", Advance::kWide},
    {"I = I|0 (sin \xE1 / \xE1)~2 cos~2(\xE3 d sin \xE9 / \\l)", Advance::kWide, 60},
    {"The fringes lie at d sin \xE9 = m \\l, and the envelope (dashed)"},
    {"still turns the light off where a sin \xE9 = \\l.  With d = 4a the"},
    {"fourth fringe falls right there:  d sin \xE9 = 4\\l  means"},
    {"a sin \xE9 = \\l, so order 4 is missing.  Seven fringes"},
    {"(m = -3 to 3) fill the centre.  Example: a = 0.10 mm,"},
    {"d = 0.40 mm, 633 nm, L = 2.0 m: fringes 3.2 mm apart."},
};

double PairAt(int x) {
  return diffraction::Intensity(kWidthMm, kSpacingMm, kWavelengthMm, kScreenMm, MmOfColumn(x));
}

void TwoSlitPage() {
  PageTitle(kHeading);
  PageText(kTwoText);
  DrawPlotAxis();
  setcolor(4);
  setlinestyle(SOLID_LINE, 0, 1);
  diffraction_draw::ProfileAcross(kPlotBase, kPlotHeight, kPlotLeft, kPlotRight, PairAt);
  setcolor(15);
  diffraction_draw::ProfileAcross(kPlotBase, kPlotHeight, kPlotLeft, kPlotRight, SlitAt, 1.0, 4);
  setlinestyle(SOLID_LINE, 0, 1);
  // Where the fourth order would be: the first dark band of each slit.
  const double y4 = diffraction::DarkBandY(1, kWidthMm, kWavelengthMm, kScreenMm);
  setcolor(1);
  for (int side : {-1, 1}) {
    const int x = ColumnOfMm(side * y4);
    ArrowDown(x, kPlotBase - 64, 56);
    setlinestyle(SOLID_LINE, 0, 1);
    SmallAt(x - (side < 0 ? 64 : 0), kPlotBase - 78, side < 0 ? "m = -4" : "m = 4");
    SmallAt(x - (side < 0 ? 64 : 0), kPlotBase - 90, "missing");
  }
  SmallAt(kPlotLeft, kPlotBase - kPlotHeight, "solid: two slits, d = 4a");
  setcolor(15);
  SmallAt(kPlotLeft, kPlotBase - kPlotHeight + 12, "dashed: one slit");
  DescribePicture(0, 240, 639, 450,
                  "The brightness across the screen for two slits with d = 4a: seven fringes 3.2 mm apart "
                  "under the dashed one-slit envelope, none at 12.7 mm either side, where the fourth "
                  "order would be and the envelope is dark.");
}

// ---- the quiz ----

const QuizSpec kWidthQuiz = {
    "Light of 600 nm passes a slit 0.050 mm wide.  How wide",
    "is the bright centre on a screen 1.0 m away?",
    {"24 mm", "12 mm", "48 mm", "2.4 mm", "1.2 mm"},
    1,
    "y|1 \xF7 1.0 m \xFA 600 nm / 0.050 mm = 12 mm, so 2y|1 = 24 mm",
};

void QuizQuestionPage() { QuizPage(kWidthQuiz); }

const Page kPages[] = {
    {DarkPage},
    {ProfilePage},
    {TwoSlitPage},
    {QuizQuestionPage, PageEnd::kOwn},
};

void SingleSlitTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "wave/diffraction/single_slit",
                                                         .run = SingleSlitTopic,
                                                         .experiment = false,
                                                         .demo = false});

}  // namespace
