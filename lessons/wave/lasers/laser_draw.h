// Drawing shared by the LASERS topics: small and body text placed by its
// top-left corner, atoms as dots, mirrors, and the He-Ne tube with its
// Brewster windows.
#pragma once

#include <cmath>

#include "platform/graphics.h"
#include "toolkit/geometry.h"
#include "toolkit/text.h"

namespace laser_draw {

// Colours (palette entries: 0 is white, 15 black).
inline constexpr int kInk = 15;
inline constexpr int kGlass = 8;         // the tube's glass
inline constexpr int kHighReflector = 1;
inline constexpr int kOutputMirror = 9;
inline constexpr int kRed = 12;           // the red line, 632.8 nm
inline constexpr int kDarkRed = 4;        // the red line drawn thin
inline constexpr int kNeonGround = 7;
inline constexpr int kNeonUpper = 12;
inline constexpr int kNeonLower = 6;
inline constexpr int kHeliumExcited = 14;

inline int Px(double v) { return static_cast<int>(std::lround(v)); }

// Small text (the 8 x 8 font) whose top-left is at (x, y).
inline void SmallAt(int x, int y, const char* s, int colour = kInk) {
  setcolor(colour);
  moveto(x, y);
  OutSmall(s);
}

// Body text with markup whose top-left is at (x, y).
inline void MarkupAt(int x, int y, const char* s, int colour = kInk) {
  setcolor(colour);
  moveto(x, y);
  OutMarkup(s);
}

// A neon atom: a dot of radius `r` filled in its level's colour, ringed in black.
inline void NeonDot(int x, int y, int fill, int r = 3) {
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  setfillstyle(SOLID_FILL, fill);
  fillellipse(x, y, r, r);
}

// A helium atom: a smaller ring, filled yellow when excited, white when not.
inline void HeliumDot(int x, int y, bool excited, int r = 2) {
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  setfillstyle(SOLID_FILL, excited ? kHeliumExcited : 0);
  fillellipse(x, y, r, r);
}

// A flat mirror from (x, top) to (x, bottom), three pixels thick, with the
// short strokes of its back toward `back` (-1 left, +1 right).
inline void FlatMirror(int x, int top, int bottom, int colour, int back) {
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, 3);
  line(x, top, x, bottom);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int y = top + 2; y < bottom; y += 7) line(x + 2 * back, y, x + 7 * back, y + 5);
}

// A mirror turned off the axis: from (x1, y1) to (x2, y2), three pixels thick.
inline void TiltedMirror(int x1, int y1, int x2, int y2, int colour) {
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, 3);
  line(x1, y1, x2, y2);
  setlinestyle(SOLID_LINE, 0, 1);
}

// The run of a window slanted at Brewster's angle across a bore `height`
// high: the window's face makes 90 - 55.5 = 34.5 degrees with the axis.
inline int BrewsterRun(int height) {
  const double pi = 3.14159265358979323846;
  return Px(height / std::tan((90 - 55.5) * pi / 180));
}

// Where a He-Ne tube is drawn: the bore from `left` to `right` (its
// lower corners; the windows lean right, parallel, so the upper corners lie
// one run further right), between rows bore_top and bore_bottom; the
// envelope of gas around it from envelope_left to envelope_right, rows
// envelope_top to envelope_bottom; the anode and cathode pins' x.
struct TubeView {
  int left, right, bore_top, bore_bottom;
  int envelope_left, envelope_right, envelope_top, envelope_bottom;
  int anode_x, cathode_x;
};

// The tube: envelope, bore, the two Brewster windows and the electrodes'
// pins standing up out of the envelope, 16 pixels high.
inline void DrawTube(const TubeView& t) {
  const int run = BrewsterRun(t.bore_bottom - t.bore_top);
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(kGlass);
  // The envelope, open where the bore passes through its ends.
  line(t.envelope_left, t.envelope_top, t.envelope_right, t.envelope_top);
  line(t.envelope_left, t.envelope_bottom, t.envelope_right, t.envelope_bottom);
  line(t.envelope_left, t.envelope_top, t.envelope_left, t.bore_top);
  line(t.envelope_left, t.bore_bottom, t.envelope_left, t.envelope_bottom);
  line(t.envelope_right, t.envelope_top, t.envelope_right, t.bore_top);
  line(t.envelope_right, t.bore_bottom, t.envelope_right, t.envelope_bottom);
  // The bore, a narrow glass tube between the windows.
  line(t.left + run, t.bore_top, t.right + run, t.bore_top);
  line(t.left, t.bore_bottom, t.right, t.bore_bottom);
  // The windows, two pixels thick.
  setlinestyle(SOLID_LINE, 0, 3);
  setcolor(11);
  line(t.left, t.bore_bottom, t.left + run, t.bore_top);
  line(t.right, t.bore_bottom, t.right + run, t.bore_top);
  setlinestyle(SOLID_LINE, 0, 1);
  // The electrodes' pins.
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 3);
  line(t.anode_x, t.envelope_top - 16, t.anode_x, t.envelope_top);
  line(t.cathode_x, t.envelope_top - 16, t.cathode_x, t.envelope_top);
  setlinestyle(SOLID_LINE, 0, 1);
}

}  // namespace laser_draw
