// Helium and neon energy levels: the level diagram of the He-Ne laser, how
// metastable helium hands its energy to neon, the red line and its visible
// siblings from the same level, how the lower level empties at the bore's
// wall, a stepper that takes one atom round the cycle, and a quiz on the
// wavelength of a 1.96 eV jump.
#include <string>

#include "lessons/wave/lasers/energy_levels_model.h"
#include "lessons/wave/lasers/laser_draw.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/colours.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/quiz.h"
#include "toolkit/text.h"

namespace {

using namespace laser_draw;
using energy_levels::kCycle;
using energy_levels::kCycleSteps;

constexpr const char* kHeading = "HELIUM  ENERGY  LEVELS";

// ---- the level diagram ----

// Where a diagram is drawn: 21 eV at row top, 16 eV at row floor (the scale
// is broken below that), the ground states at row ground; the helium and
// neon columns; body-size labels when `big`.
struct DiagramView {
  int top, floor, ground;
  int he_left, he_right, ne_left, ne_right;
  bool big;
};

// Rows grow downwards, so a higher energy gives a smaller y. On the page diagram 5 eV span 392 -
// 200 = 192 rows, 38.4 a eV: 20.61 eV lies about 177 rows above the floor, near row 215. Zero or
// less goes to the ground row. An energy well between 0 and 16 eV has no place on the broken
// scale: 10 eV would come out at about row 622, far below the ground.
int LevelY(const DiagramView& v, double ev) {
  if (ev <= 0) return v.ground;
  return v.floor - Px((ev - 16) * (v.floor - v.top) / 5.0);
}

// A label beside a level: body text with markup, or the same words small.
void LevelLabel(const DiagramView& v, int x, int y, const char* big, const char* small) {
  // y is the level's own row; the two offsets lift the text so that it stands beside the line
  // instead of hanging below it. Body text is the taller, hence 10 against 3.
  if (v.big) {
    MarkupAt(x, y - 10, big);
  } else {
    SmallAt(x, y - 3, small);
  }
}

// A level as a thick line.
void Level(int x1, int x2, int y) {
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 3);
  line(x1, y, x2, y);
  // The line style is shared by whatever draws next, so the helpers here put back the thin solid
  // line after a thick one.
  setlinestyle(SOLID_LINE, 0, 1);
}

// The arrows of the diagram: the five steps of the cycle and two more.
enum Arrow { kPumpSinglet = 1, kTransfer, kRedLine, kToOneS, kToWall, kPumpTriplet, kInfrared };

// The colour an arrow has in full; in a stepper, the arrows but the step's are grey.
int ArrowColour(int arrow, int highlight) {
  // With highlight 0 the arrows keep their full colours. The first five Arrow values equal the
  // step numbers of the cycle, so a step can be passed straight in as the highlight. kPumpTriplet
  // is 6 and kInfrared 7, outside the cycle, so both turn grey at any step from 1 to 5.
  if (highlight != 0 && arrow != highlight) return 7;
  switch (arrow) {
    case kPumpSinglet: case kPumpTriplet: return kHighReflector;
    case kTransfer: return 5;
    case kRedLine: return kDarkRed;
    case kToOneS: return kNeonLower;
    case kInfrared: return 4;
    default: return kGlass;
  }
}

// `from` is the lower end and so the larger row; from - to is then the positive length ArrowUp is
// given.
void UpArrow(int x, int from, int to, int colour, bool thick) {
  setcolor(colour);
  ArrowUp(x, from, from - to);
  if (thick) {
    // The thick stroke goes over the shaft and stops 6 pixels short of the tip, so that it does
    // not blunt the arrow's head.
    setlinestyle(SOLID_LINE, 0, 3);
    line(x, from, x, to + 6);
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

// The mirror of UpArrow: here `to` is the larger row, and the length is to - from.
void DownArrow(int x, int from, int to, int colour, bool thick) {
  setcolor(colour);
  ArrowDown(x, from, to - from);
  if (thick) {
    setlinestyle(SOLID_LINE, 0, 3);
    line(x, from, x, to - 6);
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

// The diagram; `highlight` 1 to 5 draws that step of the cycle thick and
// the other arrows grey, with the neon (or helium) atom after it as a dot.
void DrawDiagram(const DiagramView& v, int highlight) {
  using namespace laser;
  // The levels are turned into rows once here; lines, labels, arrows and the atom's dot then hang
  // on the same rows, so a changed energy moves them together.
  const int he_singlet = LevelY(v, kHeSinglet), he_triplet = LevelY(v, kHeTriplet);
  const int ne_3s2 = LevelY(v, kNe3s2), ne_2s2 = LevelY(v, kNe2s2);
  const int ne_2p4 = LevelY(v, kNe2p4), ne_1s = LevelY(v, kNe1s), ground = v.ground;
  // The levels.
  Level(v.he_left, v.he_right, he_singlet);
  Level(v.he_left, v.he_right, he_triplet);
  Level(v.he_left, v.he_right, ground);
  Level(v.ne_left, v.ne_right, ne_3s2);
  Level(v.ne_left, v.ne_right, ne_2s2);
  Level(v.ne_left, v.ne_right, ne_2p4);
  Level(v.ne_left, v.ne_right, ne_1s);
  Level(v.ne_left, v.ne_right, ground);
  // The break in the scale, on both columns.
  setcolor(kGlass);
  // Two short slanted strokes halfway between the 16 eV row and the ground, at row 416 on the page
  // diagram. Their columns keep clear of the vertical arrows: 206 lies between helium's arrows at
  // 54 and 236, and 444 is right of neon's last arrow at 408.
  for (int x : {v.he_right - 44, v.ne_right - 16}) {
    const int y = (LevelY(v, 16) + ground) / 2;
    line(x - 6, y + 2, x + 6, y - 4);
    line(x - 6, y + 6, x + 6, y);
  }
  // The names and energies: helium's above its levels, between the
  // arrows that lift it; neon's to the right.
  const int he_label = v.he_left + 26;
  const int ne_label = v.ne_right + 8;
  if (v.big) {
    // The labels must fit between helium's two levels, which are about 30 rows apart on the page:
    // the upper level is near row 215, the lower near 245, and the lower one's label starts at
    // 225.
    MarkupAt(he_label, he_singlet - 24, "2~1S|0 20.61 eV");
    MarkupAt(he_label, he_triplet - 20, "2~3S|1 19.82 eV");
    MarkupAt(he_label + 10, ground - 24, "helium");
    MarkupAt(v.ne_left + 4, ground - 24, "neon");
  } else {
    SmallAt(he_label, he_singlet - 12, "2 1S0 20.61");
    SmallAt(he_label, he_triplet - 12, "2 3S1 19.82");
    SmallAt(he_label + 10, ground - 12, "helium");
    SmallAt(v.ne_left + 4, ground - 12, "neon");
  }
  LevelLabel(v, ne_label, ne_3s2 - (v.big ? 4 : 2), "3s|2  20.66", "3s2 20.66");
  LevelLabel(v, ne_label, ne_2s2, "2s|2  19.78", "2s2 19.78");
  LevelLabel(v, ne_label, ne_2p4, "2p|4  18.70", "2p4 18.70");
  LevelLabel(v, ne_label, ne_1s, "1s   16.7", "1s  16.7");
  LevelLabel(v, ne_label, ground, "0 eV", "0 eV");
  // The arrows.
  const int ne_width = v.ne_right - v.ne_left;
  // Neon's arrows stand at one, two and three fifths of the column's width. With the page's column
  // from 330 to 460 that is x = 356, 382 and 408, which leaves the right end free for the atom's
  // dot at 447.
  const int red_x = v.ne_left + ne_width / 5, ir_x = v.ne_left + (2 * ne_width) / 5;
  const int down_x = v.ne_left + (3 * ne_width) / 5;
  // The ends are held 3 rows off the levels, so that the arrow does not run into their thick
  // lines.
  UpArrow(v.he_left + 14, ground - 3, he_singlet + 3, ArrowColour(kPumpSinglet, highlight), highlight == kPumpSinglet);
  UpArrow(v.he_right - 14, ground - 3, he_triplet + 3, ArrowColour(kPumpTriplet, highlight), false);
  setcolor(ArrowColour(kTransfer, highlight));
  setlinestyle(DASHED_LINE, 0, highlight == kTransfer ? 3 : 1);
  line(v.he_right + 2, he_singlet, v.ne_left - 4, ne_3s2);
  setlinestyle(DASHED_LINE, 0, 1);
  // Helium's lower level belongs to no step, so its transfer line takes its state from
  // kPumpTriplet: grey (7) whenever a step is highlighted, step 2 included, and the transfer
  // colour otherwise. The test relies on 7 meaning greyed out.
  setcolor(ArrowColour(kPumpTriplet, highlight) == 7 ? 7 : ArrowColour(kTransfer, 0));
  line(v.he_right + 2, he_triplet, v.ne_left - 4, ne_2s2);
  setlinestyle(SOLID_LINE, 0, 1);
  // The colour goes back to that of the upper transfer, because the head belongs to that line and
  // the lower one was drawn in between. The style is solid again by now, so the head is not
  // dashed.
  setcolor(ArrowColour(kTransfer, highlight));
  ArrowHead({v.ne_left - 4.0, static_cast<double>(ne_3s2)}, {1, 0}, 7);
  DownArrow(red_x, ne_3s2 + 3, ne_2p4 - 3, ArrowColour(kRedLine, highlight), highlight == kRedLine);
  DownArrow(ir_x, ne_2s2 + 3, ne_2p4 - 3, ArrowColour(kInfrared, highlight), false);
  DownArrow(down_x, ne_2p4 + 3, ne_1s - 3, ArrowColour(kToOneS, highlight), highlight == kToOneS);
  setlinestyle(DOTTED_LINE, 0, highlight == kToWall ? 3 : 1);
  setcolor(ArrowColour(kToWall, highlight));
  line(down_x, ne_1s + 3, down_x, ground - 4);
  // Back to solid before the head, which would otherwise be drawn with the dotted style of the
  // shaft.
  setlinestyle(SOLID_LINE, 0, 1);
  ArrowHead({static_cast<double>(down_x), ground - 4.0}, {0, 1}, 6);
  // What the arrows are.
  const int gap_mid = (ne_2s2 + ne_2p4) / 2;
  // The small view has less room and leaves out "1152 nm" and "collisions". The red line's label
  // stands left of its arrow, in the gap between the columns: eight characters of 8 pixels from x
  // = 284 end at 348, just short of the arrow at 356.
  if (v.big) {
    SmallAt(red_x - 72, gap_mid - 4, "632.8 nm", ArrowColour(kRedLine, highlight));
    SmallAt(ir_x + 10, gap_mid - 4, "1152 nm", ArrowColour(kInfrared, highlight));
    SmallAt(down_x + 6, (ne_2p4 + ne_1s) / 2 - 4, "about 10 ns", ArrowColour(kToOneS, highlight));
    SmallAt(down_x + 6, (ne_1s + ground) / 2 - 12, "at the wall", ArrowColour(kToWall, highlight));
    SmallAt(v.he_left + 20, (he_triplet + ground) / 2, "electrons", ArrowColour(kPumpSinglet, highlight));
    SmallAt(v.he_right + 8, he_singlet - 14, "collisions", ArrowColour(kTransfer, highlight));
  } else {
    SmallAt(red_x - 68, gap_mid - 4, "632.8 nm", ArrowColour(kRedLine, highlight));
    SmallAt(down_x + 6, (ne_2p4 + ne_1s) / 2 - 4, "10 ns", ArrowColour(kToOneS, highlight));
    SmallAt(down_x + 6, (ne_1s + ground) / 2 - 8, "wall", ArrowColour(kToWall, highlight));
    SmallAt(v.he_left + 20, (he_triplet + ground) / 2, "electrons", ArrowColour(kPumpSinglet, highlight));
  }
  // Where the atom is after the step.
  if (highlight >= 1 && highlight <= kCycleSteps) {
    // Steps count from 1 and the table from 0. The range check above keeps highlight 0, the plain
    // diagram, from reading before the table.
    const energy_levels::CycleStep& step = kCycle[highlight - 1];
    const int y = LevelY(v, step.to);
    const int x = step.helium ? v.he_right - 40 : v.ne_left + (9 * ne_width) / 10;
    if (step.helium) {
      HeliumDot(x, y - 7, true, 5);
    } else {
      // The dot's colour follows the energy reached: 3s2 and above is the upper colour, 2p4 at
      // 18.70 eV the lower one, and 1s at 16.7 eV or the ground the ground colour. The limit of 17
      // eV just has to lie between 1s and 2p4. Seven rows up with radius 5, the dot rests above
      // the level's line.
      NeonDot(x, y - 7, step.to >= laser::kNe3s2 ? kNeonUpper : (step.to > 17 ? kNeonLower : kNeonGround), 5);
    }
  }
}

// ---- page 1: helium hands over to neon ----

const PageLine kLevelsText[] = {
    {"The current's electrons excite helium.  Helium's 2~1S|0 level"},
    {"is metastable: no light can carry its 20.61 eV away, so it"},
    {"keeps its energy until it hits a neon atom, whose 3s|2 level"},
    {"lies 0.05 eV higher.  The atoms' motion, with kT = 0.026 eV"},
    {"at 300 K, makes up the difference:", Advance::kWide},
    {"20.66 eV - 20.61 eV = 0.05 eV \xF7 2kT", Advance::kWide, 144},
};

constexpr DiagramView kPageDiagram = {200, 392, 440, 40, 250, 330, 460, true};

void LevelsPage() {
  PageTitle(kHeading);
  PageText(kLevelsText);
  // Highlight 0 shows the whole scheme in full colours, without a thick arrow or an atom's dot.
  DrawDiagram(kPageDiagram, 0);
  DescribePicture(0, 140, 639, 450,
                  "The levels of helium and neon. Electrons lift helium to 2 1S0 (20.61 eV) and 2 3S1 "
                  "(19.82 eV); collisions pass the energy to neon's 3s2 (20.66 eV) and 2s2 (19.78 eV). "
                  "Neon drops from 3s2 to 2p4 (18.70 eV) giving 632.8 nm, and from 2s2 to 2p4 giving "
                  "1152 nm; then to 1s (16.7 eV) in about 10 ns, and to the ground at the wall.");
}

// ---- page 2: the red line and its siblings ----

const PageLine kLinesText[] = {
    {"The red line is neon's drop from 3s|2 to 2p|4.  Its photon", Advance::kWide},
    {"carries the difference of the two levels, and \\l = hc / E:", Advance::kWide},
    {"E = 20.66 eV - 18.70 eV = 1.96 eV", Advance::kLine, 104},
    {"\\l = 1239.8 eV nm / 1.96 eV = 633 nm", Advance::kWide, 104},
    {"Measured, it is 632.8 nm in air (633.0 nm in vacuum): the"},
    {"level energies here are rounded.  From 3s|2 neon can also"},
    {"drop to other 2p levels: green 543.5 nm, yellow 594.1 nm"},
    {"and orange 611.9 nm, and to 3p|4 in the infrared, 3391 nm."},
    {"The mirrors are made to reflect the one line wanted."},
};

// The 3s2 level with its four visible lines down to four 2p levels, to
// scale in energy, and the lines on a strip of spectrum.
void DrawFan() {
  const int top_y = 276, x0 = 70, x1 = 330;
  // At 50 rows a eV the red line's drop of 1.96 eV is 98 rows, down to row 374, and the green
  // one's 2.28 eV is 114 rows, down to 390. The two labels under the lowest level then still end
  // above the caption at row 432.
  const double px_per_ev = 50;
  Level(x0, x1, top_y);
  MarkupAt(x1 + 8, top_y - 10, "3s|2  20.66 eV");
  for (int i = 0; i < 4; ++i) {
    // kVisibleLines and kVisibleLower are read with the same index, so their entries must stay in
    // the same order; the loops here take four of them.
    const double nm = energy_levels::kVisibleLines[i];
    const double lower = energy_levels::LowerLevelOfLine(nm);
    const int y = top_y + Px((laser::kNe3s2 - lower) * px_per_ev);
    const int x = x0 + 30 + 62 * i;
    setcolor(kInk);
    setlinestyle(SOLID_LINE, 0, 3);
    line(x - 18, y, x + 18, y);
    setlinestyle(SOLID_LINE, 0, 1);
    setcolor(WavelengthColour(nm, true));
    // Starts 3 rows under the upper level and stops 3 above the lower one, hence 6 off the length:
    // 92 rows for the red line's 98.
    ArrowDown(x, top_y + 3, y - top_y - 6);
    setlinestyle(SOLID_LINE, 0, 1);
    const std::string name = energy_levels::kVisibleLower[i];
    SmallAt(x - 16, y + 6, name.c_str());
    const std::string wave = FixedField(nm, 0, 1);
    SmallAt(x - 20, y + 18, wave.c_str(), WavelengthColour(nm, true));
  }
  SmallAt(x0, 432, "2p levels, 18.38 to 18.70 eV");
  // The spectrum strip from 520 to 660 nm, 2 pixels a nm.
  const int left = 380, right = 620, strip_top = 340, strip_bottom = 380;
  setfillstyle(SOLID_FILL, kInk);
  bar(left, strip_top, right, strip_bottom);
  for (int i = 0; i < 4; ++i) {
    const double nm = energy_levels::kVisibleLines[i];
    // 240 pixels cover 140 nm, so a nm is about 1.7 pixels: 632.8 nm lies 112.8 nm from the left
    // end, at about x = 573. The ticks below use the same formula, which keeps lines and scale
    // together.
    const int x = left + Px((nm - 520) * (right - left) / 140.0);
    setfillstyle(SOLID_FILL, WavelengthColour(nm));
    bar(x - 1, strip_top + 2, x + 1, strip_bottom - 2);
  }
  setcolor(kInk);
  for (int nm = 520; nm <= 660; nm += 20) {
    const int x = left + Px((nm - 520) * (right - left) / 140.0);
    line(x, strip_bottom, x, strip_bottom + 4);
    // A tick stands at each 20 nm, but a number just at multiples of 40: 520, 560, 600 and 640.
    // The last tick, 660, has none.
    if (nm % 40 == 0) {
      const std::string label = std::to_string(nm);
      SmallAt(x - 12, strip_bottom + 8, label.c_str());
    }
  }
  SmallAt(left, strip_top - 16, "the four lines, nm:");
}

void LinesPage() {
  PageTitle(kHeading);
  PageText(kLinesText);
  DrawFan();
  DescribePicture(0, 250, 639, 450,
                  "Neon's 3s2 level with four arrows down to the 2p levels: green 543.5 nm to 2p10, "
                  "yellow 594.1 nm to 2p8, orange 611.9 nm to 2p6 and red 632.8 nm to 2p4; beside it the "
                  "four lines on a dark strip of spectrum from 520 to 660 nm.");
}

// ---- page 3: emptying the lower level ----

const PageLine kEmptyingText[] = {
    {"After the red photon the atom sits in 2p|4.  It drops on to"},
    {"the 1s levels in about 10 ns, faster than the red light"},
    {"fills 2p|4, so 2p|4 stays nearly empty and the inversion"},
    {"holds.  The 1s levels are metastable too.  An atom there"},
    {"must hit the wall of the tube to lose its energy, so the"},
    {"bore is narrow, 1 to 2 mm: each atom is near a wall.", Advance::kWide},
    {"Example: of the 20.61 eV an electron gives, the red photon"},
    {"takes  1.96 eV / 20.61 eV = 9.5 %;  the rest warms the tube.", Advance::kLine, 24},
};

// The bore seen end on, with neon atoms in 1s flying to its wall, and the
// same thing in a wide tube, where most are far from it.
void DrawBores() {
  const int y = 338;
  struct Tube {
    int x, r;
    const char* label;
  };
  const Tube tubes[2] = {{190, 30, "a 2 mm bore, end on"}, {450, 70, "a wide tube, end on"}};
  for (const Tube& t : tubes) {
    setcolor(kGlass);
    setlinestyle(SOLID_LINE, 0, 3);
    circle(t.x, y, t.r);
    setlinestyle(SOLID_LINE, 0, 1);
    const std::string label = t.label;
    // Centres the label at 8 pixels a character: 19 characters start 76 pixels left of the middle.
    // The cast keeps the sum signed; size() alone would make it unsigned.
    SmallAt(t.x - 4 * static_cast<int>(label.size()), y + t.r + 10, label.c_str());
  }
  // Atoms in 1s, each with the way to the nearest wall.
  const Vec2 offsets[5] = {{0.1, -0.3}, {-0.4, 0.2}, {0.35, 0.35}, {-0.2, -0.6}, {0.6, -0.1}};
  // The offsets are fractions of the radius, so both tubes show the same arrangement and just the
  // distances grow. The atom at (0.1, -0.3) is about 0.32 r from the middle: its way out is about
  // 16 pixels in the bore and 44 in the wide tube. An offset must be shorter than 1 to lie inside,
  // and not (0, 0), which has no direction to the wall.
  for (const Tube& t : tubes) {
    for (const Vec2& o : offsets) {
      const Vec2 at = {t.x + o.x * t.r, y + o.y * t.r};
      const Vec2 out = Unit(o);
      // The nearest wall lies straight out along the radius through the atom. The way stops 4
      // pixels short so that it does not cross the thick circle.
      const Vec2 wall = {t.x + out.x * (t.r - 4), y + out.y * (t.r - 4)};
      setcolor(kNeonLower);
      setlinestyle(DOTTED_LINE, 0, 1);
      line(Px(at.x), Px(at.y), Px(wall.x), Px(wall.y));
      setlinestyle(SOLID_LINE, 0, 1);
      NeonDot(Px(at.x), Px(at.y), kNeonGround, 4);
    }
  }
  SmallAt(40, 252, "neon atoms in 1s: each must reach the wall");
}

void EmptyingPage() {
  PageTitle(kHeading);
  PageText(kEmptyingText);
  DrawBores();
  DescribePicture(0, 250, 639, 450,
                  "Two tubes seen end on, with neon atoms in the 1s levels and the way from each to the "
                  "nearest wall: in a 2 mm bore every atom is close to the wall, in a wide tube most are far.");
}

// ---- the stepper ----

const PageLine kStepperText[] = {
    {"> and < take one neon atom round the laser's cycle."},
};

constexpr DiagramView kStepperDiagram = {110, 290, 326, 40, 250, 330, 460, false};

// v[0] is the value of the one control. Its steps are whole, so the cast drops nothing.
int StepOf(const double* v) { return static_cast<int>(v[0]); }
// There is no check here: the index is valid because the control's range is 1 to kCycleSteps.
const energy_levels::CycleStep& CycleOf(const double* v) { return kCycle[StepOf(v) - 1]; }

double StepNumber(const double* v) { return v[0]; }

std::string WhatLine(const double* v) { return CycleOf(v).what; }

std::string EnergyLine(const double* v) {
  const energy_levels::CycleStep& s = CycleOf(v);
  return std::string(s.helium ? "helium" : "neon") + ": from " + FixedField(s.from, 0, 2) + " eV to " +
         FixedField(s.to, 0, 2) + " eV";
}

// A gain gets a plus sign here, while a loss brings its own minus with the number. Step 3 gives
// 18.70 - 20.66 = -1.96 eV and a photon of 633 nm. The endings are tied to the step numbers, so a
// reordered kCycle needs its cases reordered too.
std::string ChangeLine(const double* v) {
  const energy_levels::CycleStep& s = CycleOf(v);
  const double change = s.to - s.from;
  const std::string delta = std::string("\\DE = ") + (change > 0 ? "+" : "") + FixedField(change, 0, 2) + " eV";
  switch (StepOf(v)) {
    case 1: return delta + ", from the electron's motion";
    case 2: return delta + ": 20.61 from helium, 0.05 from motion";
    case 3: return delta + ": the photon, " + FixedField(energy_levels::JumpWavelength(s.from, s.to), 0, 0) +
                   " nm";
    case 4: return delta + ": the orange glow of neon signs";
    default: return delta + ": it warms the glass";
  }
}

// min and max are what keep CycleOf inside kCycle, and start must lie between them, since the
// first drawing already looks the step up.
const Control kStepperControls[] = {
    {.name = "step of the cycle",
     .up_keys = ">.M",
     .down_keys = "<,K",
     .up_label = ">  Next step",
     .down_label = "<  Step back",
     .min = 1,
     .max = kCycleSteps,
     .start = 1,
     .up = {.offset = 1, .whole = true},
     .down = {.offset = -1, .whole = true}},
};

// The first readout is a number, the other three are sentences built anew from the step. "of 5" is
// plain text and has to follow kCycleSteps by hand.
const Readout kStepperReadouts[] = {
    {"step", "of 5", 0, StepNumber},
    {.name = "", .unit = "", .decimals = 0, .sentence = WhatLine},
    {.name = "", .unit = "", .decimals = 0, .sentence = EnergyLine},
    {.name = "", .unit = "", .decimals = 0, .sentence = ChangeLine},
};

// The step number serves directly as the highlight, as the cycle's Arrow values are numbered
// alike.
void DrawStepper(const double* v) { DrawDiagram(kStepperDiagram, StepOf(v)); }

std::string DescribeStepper(const double* v) {
  return "The helium and neon levels with step " + std::to_string(StepOf(v)) + " of the cycle drawn thick: " +
         CycleOf(v).what;
}

// The counts must match the arrays above. The scene ends at row 342, below the small diagram's
// ground at 326, and the readouts start under it at 346: four of them, 24 rows apart, reach row
// 418.
const Experiment kStepper = {
    .id = "wave/lasers/energy_levels",
    .title = kHeading,
    .text = kStepperText,
    .text_count = 1,
    .controls = kStepperControls,
    .control_count = 1,
    .readouts = kStepperReadouts,
    .readout_count = 4,
    .draw = DrawStepper,
    .describe = DescribeStepper,
    .scene = {56, 0, 342, 639},
    .readout_x = 8,
    .readout_y = 346,
    .readout_width = 630,
    .readout_step = 24,
    .buttons = ButtonPlace::kBar,
};

// Quit moves on to the quiz.
void StepperPage() {
  RunExperiment(kStepper);
  // Set after the run, since the experiment leaves CmdKey as a blank when it ends; set before, it
  // would be lost.
  CmdKey = CmdAhead;
}

// ---- the quiz ----

const QuizSpec kGapQuiz = {
    "Two levels of an atom lie 1.96 eV apart.  What is the",
    "wavelength of the photon of the jump between them?",
    {"633 nm", "316 nm", "1265 nm", "2430 nm", "510 nm"},
    1,
    "\\l = hc / E = 1239.8 eV nm / 1.96 eV = 633 nm",
};

// The right choice, 633 nm, stands first and is given as 1, so the choices count from one. 316 and
// 1265 nm are about half and twice the right value.
void QuizQuestionPage() { QuizPage(kGapQuiz); }

// The order here is the order of the lesson. StepperPage handles its own input and leaves its next
// move in CmdKey, which goes with its kOwn mark.
const Page kPages[] = {
    {LevelsPage},
    {LinesPage},
    {EmptyingPage},
    {StepperPage, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void EnergyLevelsTopic() { RunPages(kPages); }

// The flag itself is not read; initialising it at program start is what puts the topic in the menu
// tree. The id is the same as kStepper's.
[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "wave/lasers/energy_levels",
                                                         .run = EnergyLevelsTopic,
                                                         .experiment = true,
                                                         .demo = false});
// Must stay below kStepper: objects in one source file are initialised in the order they are
// defined, so the experiment is complete when it is registered.
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kStepper);

}  // namespace
