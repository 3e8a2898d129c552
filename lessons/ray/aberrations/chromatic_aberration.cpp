// Chromatic aberration: why a single lens focuses the colours at different
// distances, the two common ways to correct it, and the achromatic doublet
// with a drawing of a cemented crown-and-flint lens.
#include <cmath>

#include "lessons/ray/ray.h"
#include "menus/tree.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "toolkit/colours.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

const PageLine kColourFocusText[] = {
    {"", Advance::kLine},
    {"The index of refraction of glass varies with the wavelength of"},
    {"light.  A lens has a higher index for shorter waves, so blue light"},
    {"is bent more than red light and is focused closer to the lens.", Advance::kWider},
    {"     (Picture omitted for demo.)"},
};

// The lines of a page's text before its last, the demo edition's note
// in place of the picture.
template <int N>
constexpr int LinesBeforeNote(const PageLine (&)[N]) {
  return N - 1;
}

constexpr double kPi = 3.14159265359;
constexpr double kBlueNm = 470;
constexpr double kRedNm = 650;

int BlueLight() { return WavelengthColour(kBlueNm, true); }
int RedLight() { return WavelengthColour(kRedNm, true); }

// x on a circle of the given centre and radius at height dy from the axis,
// on its left (side -1) or right (side 1) half.
double CircleX(double centre_x, double radius, double dy, int side) {
  return centre_x + side * std::sqrt(radius * radius - dy * dy);
}

// A biconvex lens of crown glass, like the doublet's front element: centred
// at (cx, cy), both faces of radius r, `half` px above and below the axis.
// Returns the centre x of its front face (its back face's mirrors it).
double DrawSingleLens(int cx, int cy, int r, int half) {
  const double s = std::sqrt(double(r) * r - double(half) * half);
  const double sag = r - s;
  const int a = Round(std::atan(half / s) * 180 / kPi);
  const double front_centre = cx - sag + r;
  setcolor(TextColor);
  setlinestyle(SOLID_LINE, 0, 2);
  arccoordstype front, back;
  arc(Round(front_centre), cy, 180 - a, 180 + a, r);
  getarccoords(&front);
  arc(Round(cx + sag - r), cy, 360 - a, a, r);
  getarccoords(&back);
  line(front.xstart, front.ystart, back.xend, back.yend);
  line(front.xend, front.yend, back.xstart, back.ystart);
  setfillpattern(FillPatterns[5], 5);
  floodfill(cx, cy, TextColor);
  setlinestyle(SOLID_LINE, 0, 1);
  return front_centre;
}

// A short upright tick on the axis at x and a dot where rays meet.
void FocusMark(int x, int y, int colour) {
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(x, y - 4, x, y + 4);
  setfillstyle(SOLID_FILL, colour);
  fillellipse(x, y, 2, 2);
}

// A ray of red and blue light together: red drawn solid, blue dashed over it.
void RedAndBlueLine(int x1, int y1, int x2, int y2) {
  setcolor(RedLight());
  setlinestyle(SOLID_LINE, 0, 1);
  line(x1, y1, x2, y2);
  setcolor(BlueLight());
  setlinestyle(DASHED_LINE, 0, 1);
  line(x1, y1, x2, y2);
  setlinestyle(SOLID_LINE, 0, 1);
}

// The axis, dotted in the text colour.
void DottedAxis(int x1, int x2, int y) {
  setcolor(TextColor);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(x1, y, x2, y);
  setlinestyle(SOLID_LINE, 0, 1);
}

// White light parallel to the axis through one converging lens: the blue
// meets nearer the lens than the red.
constexpr int kFocusAxisY = 285;
constexpr int kFocusLensX = 200;
constexpr int kFocusLensHalf = 70;
constexpr int kFocusLensRadius = 200;
constexpr int kBlueFocusX = 400;
constexpr int kRedFocusX = 480;
constexpr int kFocusRaysEndX = 520;
constexpr int kFocusRayHeights[] = {-55, 55};

void DrawColourFocus() {
  const int cy = kFocusAxisY;
  const double front_centre =
      DrawSingleLens(kFocusLensX, cy, kFocusLensRadius, kFocusLensHalf);
  const double back_centre = 2.0 * kFocusLensX - front_centre;
  // The axis up to the lens's faces, so that its fill stays whole.
  DottedAxis(20, Round(front_centre) - kFocusLensRadius - 3, cy);
  DottedAxis(Round(back_centre) + kFocusLensRadius + 3, 600, cy);
  for (int h : kFocusRayHeights) {
    const int y = cy + h;
    const int x_in = Round(CircleX(front_centre, kFocusLensRadius, h, -1));
    const int x_out = Round(CircleX(back_centre, kFocusLensRadius, h, 1));
    setcolor(TextColor);
    line(30, y, x_in, y);
    ArrowHead({110, double(y)}, {1, 0}, 7);
    setlinestyle(SOLID_LINE, 0, 1);
    // Each colour on to its focus and a little beyond.
    const struct {
      int focus_x, colour;
    } colours[] = {{kRedFocusX, RedLight()}, {kBlueFocusX, BlueLight()}};
    for (const auto& c : colours) {
      const double slope = double(cy - y) / (c.focus_x - x_out);
      setcolor(c.colour);
      line(x_out, y, kFocusRaysEndX, Round(y + slope * (kFocusRaysEndX - x_out)));
    }
  }
  FocusMark(kBlueFocusX, cy, BlueLight());
  FocusMark(kRedFocusX, cy, RedLight());

  setcolor(TextColor);
  SmallAt(30, cy - 55 - 14, "white light");
  SmallCentred(kFocusLensX, cy + kFocusLensHalf + 6, "lens");
  SmallCentred(kBlueFocusX, cy - 44, "F blue", BlueLight());
  SmallCentred(kRedFocusX, cy - 44, "F red", RedLight());
  SmallAt(kFocusRaysEndX + 6, cy - 38, "blue", BlueLight());
  SmallAt(kFocusRaysEndX + 6, cy - 12, "red", RedLight());

  // The spread between the foci.
  const int dim_y = cy + 44;
  setcolor(TextColor);
  setlinestyle(SOLID_LINE, 0, 1);
  line(kBlueFocusX, dim_y, kRedFocusX, dim_y);
  line(kBlueFocusX, dim_y - 4, kBlueFocusX, dim_y + 4);
  line(kRedFocusX, dim_y - 4, kRedFocusX, dim_y + 4);
  ArrowHead({double(kBlueFocusX), double(dim_y)}, {-1, 0}, 6);
  ArrowHead({double(kRedFocusX), double(dim_y)}, {1, 0}, 6);
  setlinestyle(SOLID_LINE, 0, 1);
  SmallCentred((kBlueFocusX + kRedFocusX) / 2, dim_y + 10, "longitudinal chromatic aberration");
  SmallAt(16, 436, "Not to scale: the colours' spread is exaggerated.");
  DescribePicture(0, cy - 72, 639, 444,
                  "Not to scale: white light comes from the left parallel to the axis through a "
                  "converging lens. Blue light is bent more and meets the axis at F blue, nearer "
                  "the lens; red light is bent less and meets it farther on, at F red. The "
                  "distance between the two foci is the longitudinal chromatic aberration.");
}

void ColourFocusPage() {
  PageTitle("Chromatic  Aberration");
  if (DemoEdition()) {
    PageText(kColourFocusText);
    return;
  }
  PageText(kColourFocusText, LinesBeforeNote(kColourFocusText));
  DrawColourFocus();
}

const PageLine kCorrectionText[] = {
    {"A single lens forms images in the various colors at various focal"},
    {"distances, between the blue image and the red image.  All of these"},
    {"images are blurred by colored halos.  There are two common ways"},
    {"to correct chromatic aberration:", Advance::kWider},
    {"1.  Use only mirrors, not lenses."},
    {"      Mirrors reflect all colors at the same angles.", Advance::kWider},
    {"2.  Use a doublet lens shown on the next screen.", Advance::kWider},
    {"     (Picture omitted for demo.)"},
};

void DrawDoubletLens(int cx, int cy, int r1, int r2, int r3);

// The two cures side by side: a concave mirror (left) and a doublet (right),
// each bringing red and blue to one focus.
constexpr int kCureAxisY = 325;
constexpr int kMirrorVertexX = 280;
constexpr int kMirrorRadius = 220;
constexpr int kMirrorHalf = 60;
constexpr int kMirrorFocusX = kMirrorVertexX - kMirrorRadius / 2;
constexpr int kMirrorRaysEndX = 130;
constexpr int kDoubletX = 420;
constexpr int kDoubletFocusX = 580;
constexpr int kCureRayHeights[] = {-45, 45};

void DrawMirrorCure() {
  const int cy = kCureAxisY;
  const int centre_x = kMirrorVertexX - kMirrorRadius;
  DottedAxis(20, kMirrorVertexX - 4, cy);
  for (int h : kCureRayHeights) {
    const int y = cy + h;
    const int x_hit = Round(CircleX(centre_x, kMirrorRadius, h, 1));
    setcolor(TextColor);
    setlinestyle(SOLID_LINE, 0, 1);
    line(30, y, x_hit, y);
    ArrowHead({90, double(y)}, {1, 0}, 7);
    const double slope = double(cy - y) / (kMirrorFocusX - x_hit);
    RedAndBlueLine(x_hit, y, kMirrorRaysEndX, Round(y + slope * (kMirrorRaysEndX - x_hit)));
  }
  const int a = Round(std::asin(double(kMirrorHalf) / kMirrorRadius) * 180 / kPi);
  setcolor(3);
  setlinestyle(DOTTED_LINE, 0, 3);
  arc(centre_x, cy, 0, a, kMirrorRadius);
  arc(centre_x, cy, 360 - a, 0, kMirrorRadius);
  setlinestyle(SOLID_LINE, 0, 1);
  FocusMark(kMirrorFocusX, cy, TextColor);
  setcolor(TextColor);
  SmallAt(16, 222, "1. A concave mirror");
  SmallAt(30, cy - 45 - 14, "white light");
  SmallCentred(kMirrorFocusX, cy - 34, "F");
  SmallAt(24, cy + kMirrorHalf + 18, "Every colour: one focus F.");
}

void DrawDoubletCure() {
  const int cy = kCureAxisY;
  setcolor(TextColor);
  DrawDoubletLens(kDoubletX, cy, 200, 150, 300);
  setlinestyle(SOLID_LINE, 0, 1);
  // The doublet's outer faces: the front of radius 200 from the front
  // vertex, the back of radius 300 round the back vertex.
  const double sag1 = 200 - std::sqrt(200.0 * 200 - 70 * 70);
  const double sag2 = 150 - std::sqrt(150.0 * 150 - 70 * 70);
  const double sag3 = 300 - std::sqrt(300.0 * 300 - 70 * 70);
  const double back_centre = kDoubletX + sag1 + sag2 + sag3 - 300;
  // The axis up to the doublet's faces, so that its fills stay whole.
  DottedAxis(330, kDoubletX - 3, cy);
  DottedAxis(Round(back_centre) + 300 + 3, 620, cy);
  for (int h : kCureRayHeights) {
    const int y = cy + h;
    const int x_in = Round(CircleX(kDoubletX + 200, 200, h, -1));
    const int x_out = Round(CircleX(back_centre, 300, h, 1));
    setcolor(TextColor);
    line(340, y, x_in, y);
    ArrowHead({380, double(y)}, {1, 0}, 7);
    setlinestyle(SOLID_LINE, 0, 1);
    RedAndBlueLine(x_out, y, kDoubletFocusX, cy);
  }
  FocusMark(kDoubletFocusX, cy, TextColor);
  setcolor(TextColor);
  SmallAt(330, 222, "2. An achromatic doublet");
  SmallCentred(kDoubletFocusX, cy - 18, "F");
  SmallCentred(kDoubletX + 12, cy - 86, "crown (+) and flint (-)");
  SmallAt(330, cy + 79, "Red and blue: one focus F.");
}

void CorrectionPage() {
  PageTitle("Chromatic  Aberration");
  if (DemoEdition()) {
    PageText(kCorrectionText);
    return;
  }
  PageText(kCorrectionText, LinesBeforeNote(kCorrectionText));
  DrawMirrorCure();
  DrawDoubletCure();
  setcolor(TextColor);
  SmallAt(16, 436, "Not to scale.  Red solid, blue dashed: where they run together.");
  DescribePicture(0, 218, 639, 444,
                  "Not to scale: left, white light reflects off a concave mirror and every colour "
                  "meets at the same focus F. Right, white light passes a doublet, a converging "
                  "crown lens cemented to a weaker diverging flint lens, and red and blue meet at "
                  "one focus F.");
}

// A cemented doublet: a biconvex crown element (filled magenta) and a
// negative meniscus flint element (filled green), outlined in the current
// colour. (cx, cy) is the front vertex; r1, r2, r3 are the radii of the
// front, cemented and back surfaces, each above the half-aperture of 70.
void DrawDoubletLens(int cx, int cy, int r1, int r2, int r3) {
  constexpr int kHalfAperture = 70;
  setlinestyle(SOLID_LINE, 0, 2);

  // Per surface: the sagitta over the half-aperture and the arc's half-angle.
  const int radius[3] = {r1, r2, r3};
  double sag[3];
  int half_angle[3];
  for (int k = 0; k < 3; ++k) {
    const double r = radius[k];
    const double s = std::sqrt(r * r - kHalfAperture * kHalfAperture);
    sag[k] = r - s;
    half_angle[k] = Round(std::atan(kHalfAperture / s) * 180 / kPi);
  }

  // Front surface of the crown element, convex to the left; its ends P and Q.
  arccoordstype front;
  arc(cx + r1, cy, 180 - half_angle[0], 180 + half_angle[0], r1);
  getarccoords(&front);

  // The cemented surface and the flint element's back surface, both convex
  // to the right, each drawn as an upper and a lower half joined to P and Q.
  const int centre2 = Round(cx + sag[0] + sag[1] - r2);
  const int centre3 = Round(cx + sag[0] + sag[1] + sag[2] - r3);
  const struct {
    int centre, radius, half_angle;
  } backs[] = {{centre2, r2, half_angle[1]}, {centre3, r3, half_angle[2]}};
  for (const auto& b : backs) {
    arccoordstype end;
    arc(b.centre, cy, 0, b.half_angle, b.radius);
    getarccoords(&end);
    line(front.xstart, front.ystart, end.xend, end.yend);
    arc(b.centre, cy, 360 - b.half_angle, 0, b.radius);
    getarccoords(&end);
    line(front.xend, front.yend, end.xstart, end.ystart);
  }

  const int border = getcolor();
  setfillpattern(FillPatterns[5], 5);
  floodfill(cx + 5, cy, border);
  setfillpattern(FillPatterns[5], 2);
  floodfill(Round(cx + sag[0] + sag[1] + 5), cy, border);
}

const PageLine kDoubletText[] = {
    {"The dispersions of these two lenses cancel out, making a pair"},
    {"with no chromatic aberration.", Advance::kWide},
    {"The first (convex) lens is crown glass (window glass), with low"},
    {"dispersion.  The second (concave) lens is flint glass"},
    {"('crystal'), with high dispersion. For example, the focal"},
    {"lengths could be  f|1 = 5 cm and  f|2 = -10 cm for a total"},
    {"focal length of  10 cm in both red and blue light."},
};

void DoubletPage() {
  PageTitle("Achromatic  Doublet  Lens");
  PageText(kDoubletText);
  const int cy = Round(ScreenH * 0.6);
  DrawDoubletLens(ScreenW / 2, cy, 200, 150, 300);
  DescribePicture(ScreenW / 2 - 10, cy - 80, ScreenW / 2 + 70, cy + 80,
                  "A doublet lens seen from the side: a convex lens of crown glass, in magenta, "
                  "cemented to a concave lens of flint glass, in green, behind it.");
}

const Page kPages[] = {{ColourFocusPage}, {CorrectionPage}, {DoubletPage}};

}  // namespace

void ChromaticAberrationTopic() { RunPages(kPages); }

namespace {
[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/aberrations/chromatic",
                                                         .run = ChromaticAberrationTopic,
                                                         .experiment = false,
                                                         .demo = true});
}  // namespace
