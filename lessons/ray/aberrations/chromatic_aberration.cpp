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
#include "toolkit/navigation.h"
#include "toolkit/text.h"

namespace {

enum class Page { ColourFocus, Correction, Doublet, Leave };

Page ColourFocusPage() {
  PageTitle("Chromatic  Aberration");
  TextY = static_cast<int16_t>(TextY + LineStep);
  moveto(8, TextY);
  TextLine("The index of refraction of glass varies with the wavelength of");
  TextLine("light.  A lens has a higher index for shorter waves, so blue light");
  TextLineWider("is bent more than red light and is focused closer to the lens.");
  TextLine("     (Picture omitted for demo.)");
  WaitAhead(1);
  return CmdKey == CmdAhead ? Page::Correction : Page::Leave;
}

Page CorrectionPage() {
  PageTitle("Chromatic  Aberration");
  TextLine("A single lens forms images in the various colors at various focal");
  TextLine("distances, between the blue image and the red image.  All of these");
  TextLine("images are blurred by colored halos.  There are two common ways");
  TextLineWider("to correct chromatic aberration:");
  TextLine("1.  Use only mirrors, not lenses.");
  TextLineWider("      Mirrors reflect all colors at the same angles.");
  TextLineWider("2.  Use a doublet lens shown on the next screen.");
  TextLine("     (Picture omitted for demo.)");
  WaitThreeWay(1);
  if (CmdKey == CmdBack) return Page::ColourFocus;
  return CmdKey == CmdAhead ? Page::Doublet : Page::Leave;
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

Page DoubletPage() {
  PageTitle("Achromatic  Doublet  Lens");
  TextLine("The dispersions of these two lenses cancel out, making a pair");
  TextLineWide("with no chromatic aberration.");
  TextLine("The first (convex) lens is crown glass (window glass), with low");
  TextLine("dispersion.  The second (concave) lens is flint glass");
  TextLine("('crystal'), with high dispersion. For example, the focal");
  MarkupLine("lengths could be  f|1 = 5 cm and  f|2 = -10 cm for a total");
  TextLine("focal length of  10 cm in both red and blue light.");
  DrawDoubletLens(ScreenW / 2, Round(ScreenH * 0.6), 200, 150, 300);
  WaitBack(1);
  return CmdKey == CmdBack ? Page::Correction : Page::Leave;
}

}  // namespace

void ChromaticAberrationTopic() {
  Page page = Page::ColourFocus;
  while (page != Page::Leave) {
    switch (page) {
      case Page::ColourFocus: page = ColourFocusPage(); break;
      case Page::Correction: page = CorrectionPage(); break;
      case Page::Doublet: page = DoubletPage(); break;
      case Page::Leave: break;
    }
  }
  CmdKey = ' ';
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/aberrations/chromatic",
                                                         .run = ChromaticAberrationTopic,
                                                         .experiment = false,
                                                         .demo = true});
}  // namespace
