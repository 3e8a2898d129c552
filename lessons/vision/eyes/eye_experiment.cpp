// The eye experiment: a thin-lens model eye 2.5 cm in front of the retina,
// made more farsighted or nearsighted, younger or older with five controls.
// Every change recomputes the far and near points, the range of clear vision
// on a logarithmic distance strip and the spectacle lens that corrects the
// relaxed eye, and redraws only those.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "lessons/vision/eyes/eye.h"
#include "platform/graphics.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/menus.h"
#include "toolkit/text.h"

namespace {

constexpr double kStartFocalLength = 2.5;
constexpr double kStartAccommodation = 4.0;
constexpr double kRetina = 2.5;        // lens to retina, cm
constexpr double kNormalPower = 40.0;  // relaxed power of the normal eye, diopters
constexpr double kFocusedLimit = 2.4999;

constexpr double kFocalLengthMax = 2.95;
constexpr double kFocalLengthMin = 1.65;
constexpr double kAccommodationMax = 20.0;
constexpr double kAccommodationMin = 1.0;

constexpr int kLensX = 300;
constexpr int kLensY = 350;
constexpr int kLensRadiusMax = 700;
constexpr double kDegPerRad = 57.29577951308232;

int16_t I16(int v) { return static_cast<int16_t>(v); }

// Object distance whose image lies on the retina, for a lens of focal length
// f; InfiniteDistance once f reaches the retina.
double FocusDistance(double f) {
  if (f >= kFocusedLimit) return InfiniteDistance;
  return kRetina * f / (kRetina - f);
}

// Half-angle in whole degrees of an arc that reaches one degree beyond the
// half-height h, seen from a centre `run` pixels away along the axis.
int HalfAngle(int h, double run) { return Round(std::atan2(h, run) * kDegPerRad + 1); }

// Sagitta of a surface of radius r over the half-chord h, from two rounds of
// t = h^2 / (2r - t), at least 10. A radius too small for any arc to span the
// half-chord (the rounds would divide by zero or by a negative number) gives
// the deepest surface there is, the hemisphere: t = r.
double Sagitta(int h, int r) {
  const double h2 = static_cast<double>(int64_t{h} * h);  // a whole number
  double t = r > 0 ? 0.5 * h2 / r : 0.0;
  bool spans = r > 0;
  for (int round = 0; round < 2 && spans; ++round) {
    if (2.0 * r - t <= 0.0) {
      spans = false;
    } else {
      t = h2 / (2.0 * r - t);
    }
  }
  if (!spans) t = r;
  return t < 10 ? 10 : t;
}

struct Point {
  int x, y;
};

// The start (first) and end (second) points of the last arc drawn.
std::pair<Point, Point> ArcEnds() {
  arccoordstype c;
  getarccoords(&c);
  return {{c.xstart, c.ystart}, {c.xend, c.yend}};
}

// A surface facing left: arc about (x, cy) from 180 - a to 180 + a; its
// upper and lower ends.
std::pair<Point, Point> LeftFacingArc(int x, int cy, int a, int r) {
  arc(x, cy, 180 - a, 180 + a, r);
  return ArcEnds();
}

// A surface facing right: arcs about (x, cy) from 0 to a and from 360 - a to
// 360; its upper and lower ends.
std::pair<Point, Point> RightFacingArc(int x, int cy, int a, int r) {
  arc(x, cy, 0, a, r);
  const Point upper = ArcEnds().second;
  arc(x, cy, 360 - a, 360, r);
  const Point lower = ArcEnds().first;
  return {upper, lower};
}

void JoinEnds(const std::pair<Point, Point>& left, const std::pair<Point, Point>& right) {
  line(left.first.x, left.first.y, right.first.x, right.first.y);
  line(left.second.x, left.second.y, right.second.x, right.second.y);
}

std::string FarPointText(double far) {
  if (far >= InfiniteDistance) return "infinity";
  if (far > 200) return FixedField(far / 100, 6, 2) + " meters";
  return FixedField(far, 6, 1) + " cm";
}

std::string NearPointText(double near) {
  if (near > InfiniteDistance - 1) return "infinity";
  return FixedField(near, 6, 1) + " cm";
}

// The command of a key: "1" farsighted, "2" nearsighted, "3" younger,
// "4" older, "5" quit; "#" for every other key.
uint8_t EyeCommand(uint8_t key) {
  switch (key) {
    case 'F': case ',': case '<': case '1':
      return '1';
    case 'N': case '.': case '>': case '2':
      return '2';
    case 'Y': case '-': case '_': case '3':
      return '3';
    case 'O': case '0': case ')': case '=': case '+': case '4':
      return '4';
    case 'Q': case 27: case 13: case '5':
      return '5';
    default:
      return '#';
  }
}

// Multiplies `value` by `factor`; past a limit it is held there with a click.
void StepUp(double& value, double factor, double max) {
  value *= factor;
  if (value > max) {
    value = max;
    ClickHigh();
  }
}

void StepDown(double& value, double factor, double min) {
  value *= factor;
  if (value < min) {
    value = min;
    ClickHigh();
  }
}

const char* const kLabels[6] = {"",
                                "F More Farsighted",
                                "N More Nearsighted",
                                "Y  Younger Eye",
                                "O  Older Eye",
                                "Q  Quit"};

}  // namespace

int RangeX(double distance, int offset) { return Round(offset - 71 * std::log(distance)); }

void ComputeEyeModel(EyeState& state) {
  state.NearFocal = state.FocalLength / (1 + 0.01 * state.FocalLength * state.Accommodation);
  state.NearPoint = FocusDistance(state.NearFocal);
  state.FarPoint = FocusDistance(state.FocalLength);
}

EyeLayout ComputeEyeLayout() {
  EyeLayout g;
  const int u = Round(0.14 * ScreenH);
  const int w = Round(u * 1.2);
  const int yc = ((TextY + 10) + (TextY + 10 + 2 * u)) / 2;
  const int k = Round((u - 5) * kStartFocalLength / 10 + 5);
  g.EyeUnit = I16(u);
  g.EyeCentreY = I16(yc);
  g.EyeHalfHeight = I16(k);
  g.EyeBox = {I16(yc - k), I16(ScreenW - u - w), I16(yc + k), I16(ScreenW - u)};
  g.RangeStrip = {I16(yc - 5), 0, I16(yc + 5), I16(g.EyeBox.Left - 1)};
  g.RangeBar = g.RangeStrip;
  return g;
}

void DrawEyePicture(const EyeLayout& layout) {
  setlinestyle(SOLID_LINE, 0, 2);
  setcolor(1);
  setfillpattern(FillPatterns[5], 9);
  fillellipse(560, layout.EyeCentreY, 50, layout.EyeHalfHeight + 20);

  textsettingstype old;
  gettextsettings(&old);
  setcolor(15);
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
  moveto(530, layout.EyeCentreY - 18);
  outtext("EYE");
  settextstyle(old.font, old.direction, old.charsize);
}

void UpdateEyeView(EyeState& state, EyeLayout& layout) {
  const int yc = layout.EyeCentreY;
  const int data_top = layout.EyeBox.Bottom;

  ClearBox(layout.RangeStrip);
  ComputeEyeModel(state);

  // The far and near points below the strip.
  ClearBox({I16(yc + 18), 8, I16(yc + 39), I16(Buttons[1].Left - 1)});
  setcolor(1);
  moveto(8, yc + 20);
  TextLine(FarPointText(state.FarPoint).c_str());
  moveto(ScreenW / 2 - 20, yc + 20);
  TextLine(NearPointText(state.NearPoint).c_str());

  // The data line and the suggested glasses; clearing them also removes the
  // previous lens.
  ClearBox({I16(data_top + 30), 1, ScreenH, I16(Buttons[1].Left - 3)});
  setcolor(TextColor);
  moveto(8, data_top + 30);
  TextLine(("Data: accommodation= " + FixedField(state.Accommodation, 4, 2) + " diopters").c_str());
  state.GlassesPower = kNormalPower - 100 / state.FocalLength;
  const bool none = std::fabs(state.GlassesPower) < 0.5;
  moveto(8, data_top + 70);
  TextLine("Suggested glasses:");
  moveto(72, data_top + 92);
  TextLine(none ? "none" : (FixedField(state.GlassesPower, 5, 2) + " diopters").c_str());

  // The range of clear vision, from the far point (left) to the near point,
  // held left of the eye.
  ClearBox(layout.RangeStrip);
  int right = RangeX(state.NearPoint, 605);
  if (right >= layout.EyeBox.Left) right = layout.EyeBox.Left - 2;
  layout.RangeBar.Right = I16(right);
  layout.RangeBar.Left = I16(state.FarPoint >= InfiniteDistance ? 0 : RangeX(state.FarPoint, 604));
  setcolor(2);
  setfillpattern(FillPatterns[7], 2);
  bar(layout.RangeBar.Left, layout.RangeBar.Top, layout.RangeBar.Right, layout.RangeBar.Bottom);

  // The strip and the eye beside it, above the far and near points' values.
  const std::string far = state.FarPoint >= InfiniteDistance ? "infinity"
                          : state.FarPoint > 200 ? FixedField(state.FarPoint / 100, 0, 2) + " m"
                                                 : FixedField(state.FarPoint, 0, 1) + " cm";
  const std::string near =
      state.NearPoint > InfiniteDistance - 1 ? "infinity" : FixedField(state.NearPoint, 0, 1) + " cm";
  const std::string strip = "The eye at the right and a strip of distances in front of it, far at the left: ";
  const bool blind = state.FarPoint >= InfiniteDistance && state.NearPoint > InfiniteDistance - 1;
  DescribePicture(0, yc - layout.EyeHalfHeight - 20, ScreenW - 1, yc + 12,
                  (strip + (blind ? std::string("the eye sees nothing sharply, not even far away.")
                                  : "a green bar marks where the eye sees sharply, from " + far +
                                        " to " + near + "."))
                      .c_str());

  if (none) return;
  setcolor(3);
  int r = std::abs(Round(700 / state.GlassesPower));
  if (r > kLensRadiusMax) r = kLensRadiusMax;
  if (state.GlassesPower < 0) {
    DrawConcaveLens(kLensX, kLensY, r, r);
  } else {
    DrawConvexLens(kLensX, kLensY, r, r);
  }
  const std::string power = (state.GlassesPower > 0 ? "+" : "") + FixedField(state.GlassesPower, 0, 2);
  DescribePicture(kLensX - 70, kLensY - 62, kLensX + 70, kLensY + 62,
                  ((state.GlassesPower < 0 ? "The suggested glasses: a concave, diverging lens of "
                                           : "The suggested glasses: a convex, converging lens of ") +
                   power + " diopters.")
                      .c_str());
}

void DrawConcaveLens(int cx, int cy, int r1, int r2) {
  ItemHeight = 60;
  const int h = ItemHeight;
  r1 = std::abs(r1);
  r2 = std::abs(r2);
  setlinestyle(SOLID_LINE, 0, 2);
  setcolor(3);
  // Both vertices 10 pixels from the centre; each arc one degree past the edge.
  const auto right = LeftFacingArc(cx + r1 + 10, cy, HalfAngle(h, r1), r1);
  const auto left = RightFacingArc(cx - r2 - 10, cy, HalfAngle(h, r2), r2);
  JoinEnds(left, right);
  setfillpattern(FillPatterns[4], 5);
  floodfill(cx, cy, 3);
}

void DrawConvexLens(int cx, int cy, int r1, int r2) {
  if (ItemHeight < 30) ItemHeight = 60;
  const int h = ItemHeight;
  r1 = std::abs(r1);
  r2 = std::abs(r2);
  setcolor(3);
  const double t1 = Sagitta(h, r1), t2 = Sagitta(h, r2);
  // Vertices t1 left and t2 right of the centre.
  const auto left = LeftFacingArc(Round(cx + r1 - t1), cy, HalfAngle(h, r1 - t1), r1);
  const auto right = RightFacingArc(Round(cx - r2 + t2), cy, HalfAngle(h, r2 - t2), r2);
  JoinEnds(left, right);
  setfillpattern(FillPatterns[4], 5);
  floodfill((left.first.x + right.first.x) / 2, cy - 1, 3);
}

void DrawEyeLegend(int stripBottom) {
  const int s = 14;
  const int w = textwidth("F   More Farsighted") + 2 * s + 5;
  int top = stripBottom + s + 35;
  for (int k = 1; k <= 5; ++k) {
    Buttons[k] = {I16(top), I16(ScreenW - 8 - w), I16(top + 2 * s), I16(ScreenW - 8)};
    top += 3 * s;
  }
  setcolor(FrameColor);
  for (int k = 1; k <= 5; ++k)
    ButtonFrame(Buttons[k].Left, Buttons[k].Top, Buttons[k].Right, Buttons[k].Bottom);
  setcolor(ButtonTextColor);
  // Each label is centred on the width it is drawn with: bold text is a
  // pixel wider per character than its textwidth, and centring on that left
  // every label right of centre, "N More Nearsighted" touching its frame.
  // A pixel above half the text size from the top: the small font's glyphs
  // sit low in their cells, and the descenders came within a pixel of the
  // lower frame.
  for (int k = 1; k <= 5; ++k) {
    moveto(Buttons[k].Left + (w - BoldWidth(kLabels[k])) / 2, Buttons[k].Top + s / 2 - 1);
    TextLine(kLabels[k]);
  }
}

void EyeExperiment() {
  PageTitle("EYE  EXPERIMENT");
  TextY = I16(TextY - 9);
  moveto(8, TextY);
  TextLine("Most people who wear glasses are nearsighted.  Their correction");
  TextLine("(prescription) is usually -1 to -4 diopters, which brings their");
  TextLine("far point out to infinity, as they need for driving.");
  TextLineWide("See how bad you can mess up this eyeball.");
  TextLine("Far Point                  Near Point");

  EyeState state;
  state.FocalLength = kStartFocalLength;
  state.Accommodation = kStartAccommodation;
  EyeLayout layout = ComputeEyeLayout();
  DrawEyeLegend(layout.RangeStrip.Bottom);
  DrawEyePicture(layout);
  UpdateEyeView(state, layout);
  FlushInput();
  CmdKey = '#';

  do {
    PollInput();
    // A press chooses by its row alone: each control's band reaches 8 pixels
    // into the gap below it, across the whole width of the screen.
    if (MouseBtn != 0) {
      const int y = MouseRow * CellH, x = MouseCol * CellW;
      if (y <= Buttons[1].Top - 10 || x >= Buttons[1].Right + 20) {
        MouseBtn = 0;
      } else {
        for (int k = 1; k <= 5; ++k) {
          if (y < Buttons[k].Bottom + 8) {
            CmdKey = static_cast<uint8_t>('0' + k);
            break;
          }
        }
      }
    }
    CmdKey = EyeCommand(CmdKey);
    if (CmdKey >= '1' && CmdKey <= '4') {
      const uint8_t command = CmdKey;
      CmdKey = '#';
      switch (command) {
        case '1': StepUp(state.FocalLength, 1.007, kFocalLengthMax); break;
        case '2': StepDown(state.FocalLength, 0.995, kFocalLengthMin); break;
        case '3': StepUp(state.Accommodation, 1.07, kAccommodationMax); break;
        default: StepDown(state.Accommodation, 0.95, kAccommodationMin); break;
      }
      UpdateEyeView(state, layout);
    }
  } while (CmdKey == '#');
  CmdKey = ' ';
}
