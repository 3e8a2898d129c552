// The model eye of the eye experiment: its optics, the fixed geometry of the
// experiment screen, the eye picture, the redraw of everything that changes,
// the spectacle-lens drawings and the experiment itself.
#pragma once

#include <cstdint>

#include "toolkit/input.h"

// Stands for an infinitely far point (cm, that is 50 m).
inline constexpr double InfiniteDistance = 5000.0;

// A thin lens 2.5 cm in front of the retina. Lengths in cm, powers in diopters.
struct EyeState {
  double FocalLength = 2.5;    // relaxed lens; 2.5 normal, larger farsighted
  double Accommodation = 4.0;  // power the lens can add for near vision
  double NearFocal = 0.0;      // fully accommodated lens
  double NearPoint = 0.0;      // InfiniteDistance when nothing can be focused
  double FarPoint = 0.0;       // InfiniteDistance when the far point is infinite
  double GlassesPower = 0.0;   // the lens that restores a relaxed power of 40 diopters
};

// Screen geometry of the experiment, fixed once at set-up.
struct EyeLayout {
  int16_t EyeUnit = 0;
  int16_t EyeCentreY = 0;
  int16_t EyeHalfHeight = 0;  // k: half the height of EyeBox
  HitBox EyeBox{};
  HitBox RangeStrip{};
  HitBox RangeBar{};  // RangeStrip with the ends of the range of clear vision
};

// x of a distance (cm) on the logarithmic strip; `offset` is 605 for the near
// end of the range and 604 for the far end.
int RangeX(double distance, int offset);

// Near focal length, near point and far point from FocalLength and Accommodation.
void ComputeEyeModel(EyeState& state);
// The geometry from the screen size and the text cursor, which stands just
// below the heading over the two readouts.
EyeLayout ComputeEyeLayout();
// The static eye: the patterned ellipse and "EYE". Leaves the line style
// solid, thickness 2.
void DrawEyePicture(const EyeLayout& layout);
// Recomputes the model and redraws the readouts, the data line, the suggested
// glasses with a drawing of the lens, and the range bar.
void UpdateEyeView(EyeState& state, EyeLayout& layout);
// A diverging spectacle lens centred at (cx, cy); r1 the right surface, r2 the
// left. Sets ItemHeight, its half-height, to 60.
void DrawConcaveLens(int cx, int cy, int r1, int r2);
// A converging spectacle lens centred at (cx, cy); r1 the left surface, r2 the
// right. Its half-height is ItemHeight, raised to 60 when below 30.
void DrawConvexLens(int cx, int cy, int r1, int r2);

// The five control buttons on the right, below the range strip; sets Buttons[1..5].
void DrawEyeLegend(int stripBottom);
// The eye experiment page and its input loop; returns on Quit with CmdKey " ".
void EyeExperiment();
