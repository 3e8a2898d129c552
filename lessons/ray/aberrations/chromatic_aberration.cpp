// Chromatic aberration: why a single lens focuses the colours at different
// distances, the two common ways to correct it, and the achromatic doublet
// with a drawing of a cemented crown-and-flint lens.
#include <cmath>

#include "lessons/ray/ray.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/format.h"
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

void ColourFocusPage() {
  PageTitle("Chromatic  Aberration");
  PageText(kColourFocusText);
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

void CorrectionPage() {
  PageTitle("Chromatic  Aberration");
  PageText(kCorrectionText);
}

// A cemented doublet: a biconvex crown element (filled magenta) and a
// negative meniscus flint element (filled green), outlined in the current
// colour. (cx, cy) is the front vertex; r1, r2, r3 are the radii of the
// front, cemented and back surfaces, each above the half-aperture of 70.
void DrawDoubletLens(int cx, int cy, int r1, int r2, int r3) {
  constexpr int kHalfAperture = 70;
  constexpr double kPi = 3.14159265359;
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
