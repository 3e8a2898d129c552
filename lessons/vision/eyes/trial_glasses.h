// The trial-glasses experiment of the nearsightedness and farsightedness
// topics, and the pictures their pages share: the strip of distances an eye
// sees sharply, and the eye in section with the rays that reach it.
#pragma once

#include "lessons/vision/eyes/trial_glasses_model.h"
#include "toolkit/experiment.h"
#include "toolkit/pages.h"

namespace glasses_screen {

// The model eye of the eye experiment with trial glasses: its focal length
// (F, N), its accommodation (Y, O) and the glasses (+, -), with the range it
// sees sharply with and without them and the glasses it needs. `id` names
// the topic; `text` are the lines under the heading (at most three).
Experiment GlassesExperiment(const char* id, const PageLine* text, int text_count);

// ---- the distance strip ----

// x of a distance (cm) on the strip, a logarithmic scale seen from the eye
// on its right: 5 cm at x 440, 25 cm at 325, 1 m at 227; infinity, and
// anything past about 24 m, at the left edge; nearer than 5 cm held at 446.
int StripX(double cm);

// Tick marks under the row y for 10 cm, 25 cm, 50 cm, 1 m, 5 m and
// infinity, and their names below them (rows y to y + 17).
void StripScale(int y);

// The range the eye sees sharply, as a bar from its far point (left) to its
// near point between the rows top and bottom, filled with `pattern` in
// `colour`; "nothing is sharp" when it sees nothing.
void RangeBar(const trial_glasses::ClearRange& range, int top, int bottom, int colour, int pattern);

// ---- the eye in section ----

// An eye seen from the side, looking left: its lens at lens_x on the axis
// row axis_y, its retina 112 px behind the lens (the picture is not to
// scale: the model's 2.5 cm).
struct EyeSection {
  int lens_x;
  int axis_y;
};
inline constexpr int kRetinaBehindLens = 112;
inline int RetinaX(const EyeSection& e) { return e.lens_x + kRetinaBehindLens; }

// The eyeball's outline, its retina and its lens, whose faces have the
// radius `lens_radius` px: smaller for a lens that accommodates, thicker.
void DrawEyeball(const EyeSection& e, int lens_radius = 60);

// A small eye looking left at (x, y), with "eye" under it: where the
// strip's distances are measured from.
void SmallEye(int x, int y);

// The eye's rays from its lens on: through the lens at the heights ±12 and
// ±24 px to a focus on the axis at focus_x, and on to the retina. A focus
// behind the retina is reached with dashes past it, where no light goes.
void RaysToFocus(const EyeSection& e, int focus_x);

// Rays reaching the lens at those heights: parallel from from_x, or from a
// point on the axis at object_x (solid where light goes).
void ParallelRaysIn(const EyeSection& e, int from_x);
void PointRaysIn(const EyeSection& e, int object_x);

// Heights above the axis at which the rays meet the eye's lens.
inline constexpr int kRayHeights[4] = {-24, -12, 12, 24};

// Small text in the 8 x 8 font with its top-left at (x, y), and centred on x.
void SmallAt(int x, int y, const char* s);
void SmallCentred(int x, int y, const char* s);

}  // namespace glasses_screen
