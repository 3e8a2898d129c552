// Two-slit interference: four lesson pages, then the experiment's
// introduction page and the experiment itself, in which the student changes
// the wavelength and the slit spacing and watches the fringes follow.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "lessons/wave/wave.h"
#include "menus/tree.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/menus.h"
#include "toolkit/navigation.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

// ---- experiment state and fixed geometry ----

int16_t Wavelength;   // pixel units, 4 to 100
int16_t SlitSpacing;  // pixels between the slits, 6 to 80

constexpr int kWavelengthMin = 4;
constexpr int kWavelengthMax = 100;
constexpr int kSlitSpacingMin = 6;
constexpr int kSlitSpacingMax = 80;
// The introduction's four lines start low enough to clear the heading's
// descenders.
constexpr int kIntroTextY = 30;

// The smaller step's factor sits a hair below 0.94, so that the two exact
// halves 0.94 would give (25 and 75) round down: 25 -> 22, 75 -> 69.
constexpr double kSmallerFactor = 0.9399999999996;

int16_t BarrierX;
int16_t AxisY;
int16_t PanelX;
int16_t PanelWidth;
int16_t ScreenDistance;
HitBox UpperBand;
HitBox LowerBand;
HitBox PanelBox;
int16_t FringeLeft;
int16_t FringeRight;

// The five control boxes, kept apart from Buttons (PageTitle overwrites
// Buttons[1]); index 1 to 5.
HitBox SlitBoxes[6];
const char* const kSlitLabels[6] = {"", ">  Longer", "<  Shorter", "B  Bigger", "S  Smaller",
                                    "Q  Quit"};

// Where the two readout values are drawn.
int16_t WavelengthValueX, WavelengthValueY;
int16_t SpacingValueX, SpacingValueY;

HitBox Box(int top, int left, int bottom, int right) {
  return HitBox{static_cast<int16_t>(top), static_cast<int16_t>(left),
                static_cast<int16_t>(bottom), static_cast<int16_t>(right)};
}

// The bands of the two incoming waves for the current slit spacing: each
// ends at its slit, so that the wave always reaches the opening.
void PlaceBands() {
  const int upper_top = AxisY - SlitSpacing / 2 - 20;
  UpperBand = Box(upper_top, 0, upper_top + 20, BarrierX - 5);
  const int lower_top = AxisY + SlitSpacing / 2;
  LowerBand = Box(lower_top, 0, lower_top + 20, BarrierX - 5);
}

// Start values of the state, the geometry from the screen size, and the
// control layout measured in the body text style.
void ResetSlitExperiment() {
  Wavelength = ScreenW / 30 - 9;
  SlitSpacing = ScreenW / 30 + 9;
  BarrierX = 5 * (ScreenW / 30);
  AxisY = ScreenH / 2 + 30;
  PanelX = Round(ScreenW * 0.8);
  PanelWidth = Round(ScreenW * 0.11);
  ScreenDistance = PanelX - BarrierX;
  PlaceBands();
  PanelBox = Box(0, PanelX, MaxY, PanelX + PanelWidth);
  FringeLeft = PanelX + 20;
  FringeRight = PanelX + PanelWidth - 20;

  textsettingstype saved;
  gettextsettings(&saved);
  settextstyle(BodyFont, HORIZ_DIR, BodySize);
  int w = textwidth("<  Shorter") + 40;
  int quit_w = textwidth("Q  QUIT") + 30;
  settextstyle(saved.font, saved.direction, saved.charsize);

  int lower_bottom = ScreenH - 10;
  int lower_row_top = lower_bottom - 24;
  int upper_bottom = lower_row_top - 7;
  int upper_row_top = upper_bottom - 24;
  int left1 = 20;
  int left2 = left1 + (left1 + w);
  SlitBoxes[1] = Box(upper_row_top, left1, upper_bottom, left1 + w);
  SlitBoxes[2] = Box(lower_row_top, left1, lower_bottom, left1 + w);
  SlitBoxes[3] = Box(upper_row_top, left2, upper_bottom, left2 + w);
  SlitBoxes[4] = Box(lower_row_top, left2, lower_bottom, left2 + w);
  int left5 = SlitBoxes[4].Right + SlitBoxes[1].Left;
  SlitBoxes[5] = Box(lower_row_top, left5, lower_bottom, left5 + quit_w);
}

// ---- drawing ----

// The five control buttons; fills Buttons[1..5].
void DrawSlitControls() {
  setlinestyle(SOLID_LINE, 0, 2);
  for (int k = 1; k <= 5; ++k) {
    const HitBox& b = SlitBoxes[k];
    Buttons[k] = b;
    const char* label = kSlitLabels[k];
    int x;
    if (k == 2) {
      x = b.Left + 20;
    } else if (k == 5) {
      x = b.Left + 15;
    } else {
      x = b.Left + (b.Right - b.Left - textwidth(label)) / 2;
    }
    setcolor(ButtonTextColor);
    moveto(x, b.Top);
    OutBold(label, BodySize);
    setcolor(FrameColor);
    ButtonFrame(b.Left, b.Top, b.Right, b.Bottom);
  }
}

// The two incoming waves, in phase, left of the barrier, one point a pixel.
void DrawIncomingWaves() {
  // The strip where the bands of every slit spacing lie is cleared whole, so
  // that bands left by another spacing go. A two-pixel stroke that rises into
  // the band's last column puts its second pixel one column further right, so
  // it is cleared one column wider than the bands.
  ClearBox(Box(AxisY - kSlitSpacingMax / 2 - 20, 0, AxisY + kSlitSpacingMax / 2 + 20, BarrierX - 4));
  PlaceBands();
  int y_lower = (LowerBand.Top + LowerBand.Bottom) / 2;
  int y_upper = (UpperBand.Top + UpperBand.Bottom) / 2;
  int amplitude = LowerBand.Bottom - y_lower - 1;
  int w = LowerBand.Right;
  double rate = (20.0 / Wavelength) * 360 * 3 / w;  // degrees per pixel
  setcolor(2);
  setlinestyle(SOLID_LINE, 0, 2);
  int px = 0, pl = y_lower, pu = y_upper;
  for (int x = 1; x <= w; ++x) {
    int n = Round(x * rate) % 360;
    int dy = Round(SinTable[n] * amplitude);
    line(px, pl, x, y_lower + dy);
    line(px, pu, x, y_upper + dy);
    px = x;
    pl = y_lower + dy;
    pu = y_upper + dy;
  }
}

// The barrier's lower end: 3 pixels above the wavelength's label, which
// stands 60 pixels above the first button.
int BarrierBottom() { return SlitBoxes[1].Top - 60 - 3; }

// The barrier round the slits (covering the old openings), then the two openings.
void DrawSlits() {
  setlinestyle(SOLID_LINE, 0, 2);
  setcolor(1);
  // No lower than the barrier's end, above the wavelength's label.
  line(BarrierX, AxisY - SlitSpacing - 20, BarrierX, std::min(AxisY + SlitSpacing + 20, BarrierBottom()));
  setcolor(0);
  moveto(BarrierX, AxisY - SlitSpacing / 2 - 2);
  linerel(0, 3);
  moveto(BarrierX, AxisY + SlitSpacing / 2 - 2);
  linerel(0, 3);
}

// The two readout values.
void ShowSlitSettings() {
  setfillstyle(SOLID_FILL, 0);
  bar(WavelengthValueX, WavelengthValueY, WavelengthValueX + 60, WavelengthValueY + 20);
  bar(SpacingValueX, SpacingValueY, SpacingValueX + 60, SpacingValueY + 20);
  setcolor(1);
  moveto(WavelengthValueX, WavelengthValueY);
  OutBold(IntField(Wavelength, 3).c_str(), BodySize);
  moveto(SpacingValueX, SpacingValueY);
  OutBold(IntField(SlitSpacing, 3).c_str(), BodySize);
}

// The fringe pattern on the screen panel: cos^2 intensity in four shades.
void DrawFringes() {
  setfillstyle(SOLID_FILL, 0);
  bar(PanelBox.Left, PanelBox.Top, PanelBox.Right, PanelBox.Bottom);
  const double pi = 3.14159265358979323846;
  double k = pi * SlitSpacing / (static_cast<double>(Wavelength) * ScreenDistance);
  for (int i = 0; i <= AxisY / 4; ++i) {
    double c = std::cos(k * 4 * i);
    double intensity = c * c;
    if (!(intensity > 0)) continue;  // ln(0) is undefined: a dark strip
    double s = std::log(intensity) + 0.5;
    int pattern;
    int colour = 2;
    if (s > 0.43) {
      pattern = 4;
      colour = 10;
    } else if (s > 0.31) {
      pattern = 3;
    } else if (s > 0.18) {
      pattern = 2;
    } else if (s > 0.006) {
      pattern = 1;
    } else {
      continue;
    }
    setfillpattern(FillPatterns[pattern], colour);
    bar(FringeLeft, AxisY - 4 * i - 2, FringeRight, AxisY - 4 * i + 2);
    bar(FringeLeft, AxisY + 4 * i - 2, FringeRight, AxisY + 4 * i + 2);
  }
}

// The dark frame of the screen panel.
void DrawPanelFrame() {
  setfillstyle(SOLID_FILL, 15);
  bar(PanelX - 10, 0, PanelX + PanelWidth + 10, MaxY);
}

void DrawAxis() {
  setcolor(1);
  setlinestyle(DASHED_LINE, 0, 2);
  line(BarrierX + 10, AxisY, PanelX - 10, AxisY);
}

// The barrier from `top` down to just above the wavelength's label, which it
// would cross.
void DrawBarrier(int top) {
  setcolor(1);
  setlinestyle(SOLID_LINE, 0, 2);
  line(BarrierX, top, BarrierX, BarrierBottom());
}

void DrawScreenLabel() {
  setcolor(4);
  moveto(PanelX - 88, 90);
  TextLine("SCREEN");
}

// Draws both readout labels and remembers where their values go.
void DrawSettingLabels(const char* wavelength, const char* spacing) {
  setcolor(1);
  moveto(SlitBoxes[1].Left, SlitBoxes[1].Top - 60);
  OutBold(wavelength, BodySize);
  WavelengthValueX = getx();
  WavelengthValueY = gety();
  moveto(SlitBoxes[3].Left - 50, SlitBoxes[3].Top - 38);
  OutBold(spacing, BodySize);
  SpacingValueX = getx();
  SpacingValueY = gety();
}

// The waves, the slits and the fringes on the screen panel, from `top` down
// to the barrier's end, for the screen's text.
void DescribeSlits(int top) {
  const double spacing = static_cast<double>(Wavelength) * ScreenDistance / SlitSpacing;
  // Bright bands lie at whole multiples of the spacing from the axis.
  int bands = 1;
  for (int m = 1; m * spacing <= AxisY; ++m) bands += 1 + (m * spacing <= MaxY - AxisY ? 1 : 0);
  std::string text = "Waves of wavelength " + std::to_string(Wavelength) +
                     " come in phase from the left to two slits " + std::to_string(SlitSpacing) +
                     " apart; on the screen at the right ";
  if (bands == 1) {
    text += "they make one wide bright band in the middle.";
  } else {
    text += "they make " + std::to_string(bands) + " bright bands " +
            std::to_string(Round(spacing)) + " apart, with dark bands between.";
  }
  DescribePicture(0, top, PanelX + PanelWidth + 10, BarrierBottom(), text.c_str());
}

// ---- the pictures of the lesson pages ----

constexpr int kInk = 15;  // black on the white page
constexpr int kWaveColour = 2;
constexpr int kBarrierColour = 1;
constexpr int kPathColour = 4;
constexpr double kPi = 3.14159265358979323846;

// A barrier at x from top to bottom with openings 6 px high centred on each
// of the rows in `slits`.
void PictureBarrier(int x, int top, int bottom, const int* slits, int count) {
  setcolor(kBarrierColour);
  setlinestyle(SOLID_LINE, 0, 2);
  int from = top;
  for (int k = 0; k < count; ++k) {
    line(x, from, x, slits[k] - 4);
    from = slits[k] + 4;
  }
  line(x, from, x, bottom);
}

// A screen seen edge on: a black column, and right of it the fringes as in
// the experiment (cos^2 intensity in four shades, bright on the row
// `centre`, `period` px from one bright band to the next), rows top to bottom.
void PictureScreen(int x, int top, int bottom, int centre, int period) {
  setfillstyle(SOLID_FILL, kInk);
  bar(x, top, x + 4, bottom);
  const int left = x + 8, right = x + 26;
  for (int i = 0; 4 * i <= std::max(centre - top, bottom - centre); ++i) {
    const double c = std::cos(kPi * 4 * i / period);
    const double intensity = c * c;
    if (!(intensity > 0)) continue;
    const double s = std::log(intensity) + 0.5;
    int pattern;
    int colour = 2;
    if (s > 0.43) {
      pattern = 4;
      colour = 10;
    } else if (s > 0.31) {
      pattern = 3;
    } else if (s > 0.18) {
      pattern = 2;
    } else if (s > 0.006) {
      pattern = 1;
    } else {
      continue;
    }
    setfillpattern(FillPatterns[pattern], colour);
    for (int side : {-1, 1}) {
      const int y = centre + side * 4 * i;
      if (y - 2 >= top && y + 2 <= bottom) bar(left, y - 2, right, y + 2);
    }
  }
}

// A vertical or horizontal measure from a to b with arrowheads at both
// ends, leaving a gap of `gap` px round its middle for its label.
void Measure(Vec2 a, Vec2 b, int gap) {
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  const Vec2 mid = 0.5 * (a + b);
  const Vec2 u = Unit(b - a);
  const Vec2 a_end = mid - (gap / 2.0) * u, b_end = mid + (gap / 2.0) * u;
  line(Round(a.x), Round(a.y), Round(a_end.x), Round(a_end.y));
  line(Round(b_end.x), Round(b_end.y), Round(b.x), Round(b.y));
  ArrowHead(a, a - b, 6);
  ArrowHead(b, b - a, 6);
  setlinestyle(SOLID_LINE, 0, 1);
}

// The introduction's picture: waves in phase reach two slits from the
// left, spread from each as circles and meet on a screen in bright and dark
// bands.
constexpr int kIntroAxisY = 310;
constexpr int kIntroBarrierX = 160;
constexpr int kIntroHalfSpacing = 20;
constexpr int kIntroWavelength = 24;
constexpr int kIntroScreenX = 470;
constexpr int kIntroFringePeriod = 40;

void IntroPicture() {
  const int slits[2] = {kIntroAxisY - kIntroHalfSpacing, kIntroAxisY + kIntroHalfSpacing};
  // The incoming waves, crest with crest: the same phase at every x.
  setcolor(kWaveColour);
  setlinestyle(SOLID_LINE, 0, 2);
  for (int y0 : slits) {
    int px = 20, py = y0;
    for (int x = 21; x <= kIntroBarrierX - 6; ++x) {
      const int y = y0 + Round(7 * std::sin(2 * kPi * (x - 20) / kIntroWavelength));
      line(px, py, x, y);
      px = x;
      py = y;
    }
  }
  // The crests spreading from each slit, kept within 122 px of the axis and
  // short of the screen.
  setlinestyle(SOLID_LINE, 0, 1);
  for (int y0 : slits) {
    for (int r = kIntroWavelength; r < kIntroScreenX - kIntroBarrierX - 16; r += kIntroWavelength) {
      const double reach = 122.0 - std::abs(y0 - kIntroAxisY);
      const int a = r <= reach ? 75 : Round(std::asin(reach / r) * 180 / kPi);
      arc(kIntroBarrierX, y0, 360 - std::min(a, 75), 360, r);
      arc(kIntroBarrierX, y0, 0, std::min(a, 75), r);
    }
  }
  PictureBarrier(kIntroBarrierX, 176, 440, slits, 2);
  PictureScreen(kIntroScreenX, 176, 440, kIntroAxisY, kIntroFringePeriod);
  setcolor(kInk);
  SmallAt(kIntroBarrierX - 12, kIntroAxisY - 4, "d");
  SmallAt(20, kIntroAxisY - 48, "waves in phase");
  SmallCentred(kIntroBarrierX, 162, "two slits");
  SmallCentred(kIntroScreenX + 14, 162, "screen");
  const int label_x = kIntroScreenX + 34;
  SmallAt(label_x, kIntroAxisY - 4, "bright");
  SmallAt(label_x, kIntroAxisY + kIntroFringePeriod / 2 - 4, "dark");
  SmallAt(label_x, kIntroAxisY + kIntroFringePeriod - 4, "bright");
  SmallAt(label_x, kIntroAxisY - kIntroFringePeriod / 2 - 4, "dark");
  SmallAt(label_x, kIntroAxisY - kIntroFringePeriod - 4, "bright");
  SmallAt(16, 436, "Not to scale.");
  DescribePicture(0, 158, 639, 444,
                  "Not to scale: waves in phase come from the left to two slits a distance d apart. "
                  "From each slit they spread as circles, cross each other and reach a screen at the "
                  "right, where bright and dark bands take turns, bright in the middle and the same "
                  "above as below.");
}

// The theory page's picture: two slits d apart and the paths from them to
// one far point, so far that the two are parallel, at the angle theta. The
// lower path is longer by the side of the small right triangle at the
// slits: d sin theta.
constexpr int kTheoryBarrierX = 120;
constexpr int kUpperSlitY = 330;
constexpr int kLowerSlitY = 410;
constexpr int kTheoryAngle = 30;  // degrees
constexpr int kUpperPath = 240;

void TheoryPicture() {
  const double theta = kTheoryAngle * kPi / 180;
  const Vec2 u = {std::cos(theta), -std::sin(theta)};
  const Vec2 s1 = {kTheoryBarrierX, kUpperSlitY}, s2 = {kTheoryBarrierX, kLowerSlitY};
  const double d = kLowerSlitY - kUpperSlitY;
  const double extra = d * std::sin(theta);
  const Vec2 foot = s2 + extra * u;  // where the perpendicular from slit 1 meets path 2
  const int slits[2] = {kUpperSlitY, kLowerSlitY};
  PictureBarrier(kTheoryBarrierX, 250, 426, slits, 2);

  // The two paths, ending on the same line across them.
  setcolor(kWaveColour);
  setlinestyle(SOLID_LINE, 0, 2);
  const Vec2 end1 = s1 + double(kUpperPath) * u, end2 = s2 + (kUpperPath + extra) * u;
  line(Round(s1.x), Round(s1.y), Round(end1.x), Round(end1.y));
  line(Round(s2.x), Round(s2.y), Round(end2.x), Round(end2.y));
  ArrowHead(end1, u, 8);
  ArrowHead(end2, u, 8);
  // The extra length of the lower path.
  setcolor(kPathColour);
  setlinestyle(SOLID_LINE, 0, 3);
  line(Round(s2.x), Round(s2.y), Round(foot.x), Round(foot.y));
  // The perpendicular from slit 1, with its right angle.
  setcolor(kInk);
  setlinestyle(DASHED_LINE, 0, 1);
  line(Round(s1.x), Round(s1.y), Round(foot.x), Round(foot.y));
  setlinestyle(SOLID_LINE, 0, 1);
  const Vec2 n = Unit(s1 - foot);
  const Vec2 c1 = foot + 6.0 * u, c2 = c1 + 6.0 * n, c3 = foot + 6.0 * n;
  line(Round(c1.x), Round(c1.y), Round(c2.x), Round(c2.y));
  line(Round(c2.x), Round(c2.y), Round(c3.x), Round(c3.y));
  // The angle theta at slit 1, from the straight-ahead direction.
  setlinestyle(DASHED_LINE, 0, 1);
  line(Round(s1.x) + 4, Round(s1.y), Round(s1.x) + 90, Round(s1.y));
  setlinestyle(SOLID_LINE, 0, 1);
  arc(Round(s1.x), Round(s1.y), 0, kTheoryAngle, 70);
  SmallAt(Round(s1.x) + 78, Round(s1.y) - 16, "\xE9");
  Measure({kTheoryBarrierX - 12, kUpperSlitY + 4.0}, {kTheoryBarrierX - 12, kLowerSlitY - 4.0}, 14);

  setcolor(kInk);
  SmallAt(kTheoryBarrierX - 16, (kUpperSlitY + kLowerSlitY) / 2 - 4, "d");
  SmallAt(40, kUpperSlitY - 4, "slit 1");
  SmallAt(40, kLowerSlitY - 4, "slit 2");
  SmallAt(Round(foot.x) + 8, Round(foot.y) + 8, "d sin \xE9", kPathColour);
  setcolor(kInk);
  SmallAt(Round(end2.x) + 10, Round(end2.y) - 4, "to one point on a far screen");
  SmallAt(270, 372, "path 2 - path 1 = d sin \xE9");
  SmallAt(270, 388, "bright: a whole number of wavelengths");
  SmallAt(270, 404, "dark: a whole number and a half");
  SmallAt(16, 436, "Not to scale: the screen is far away, so the paths are parallel.");
  DescribePicture(0, 196, 639, 444,
                  "Not to scale: two slits a distance d apart and the paths from each to one point "
                  "on a far screen, parallel at the angle theta. A line from slit 1 at right angles "
                  "to the paths cuts off the extra length of the lower path, d sin theta: a whole "
                  "number of wavelengths gives a bright spot, a half more a dark one.");
}

// The small-angle page's picture: from the slits' midpoint a distance L to
// the screen, the straight-ahead line to the middle of the pattern and the
// line at the angle theta to the second bright spot, y above it.
constexpr int kMidX = 100;
constexpr int kMidY = 345;
constexpr int kSmallScreenX = 520;
constexpr int kSmallFringePeriod = 45;
constexpr int kSpotOrder = 2;

void SmallAnglePicture() {
  const int spot_y = kMidY - kSpotOrder * kSmallFringePeriod;
  const int slits[2] = {kMidY - 10, kMidY + 10};
  PictureBarrier(kMidX, 262, 410, slits, 2);
  PictureScreen(kSmallScreenX, 252, 440, kMidY, kSmallFringePeriod);
  setcolor(kBarrierColour);
  setlinestyle(DASHED_LINE, 0, 1);
  line(kMidX + 4, kMidY, kSmallScreenX - 2, kMidY);
  setcolor(kPathColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(kMidX, kMidY, kSmallScreenX - 1, spot_y);
  const double theta = std::atan2(kMidY - spot_y, kSmallScreenX - kMidX);
  setcolor(kInk);
  arc(kMidX, kMidY, 0, Round(theta * 180 / kPi), 150);
  SmallAt(kMidX + 162, kMidY - 17, "\xE9");
  Measure({kMidX + 2.0, 425}, {kSmallScreenX - 2.0, 425}, 22);
  SmallAt((kMidX + kSmallScreenX) / 2 - 3, 421, "L");
  Measure({kSmallScreenX + 76.0, double(spot_y)}, {kSmallScreenX + 76.0, double(kMidY)}, 16);
  SmallAt(kSmallScreenX + 73, (spot_y + kMidY) / 2 - 4, "y");
  setcolor(kInk);
  SmallAt(kMidX - 14, kMidY - 4, "d");
  SmallCentred(kSmallScreenX + 14, 240, "screen");
  for (int m = -2; m <= 2; ++m) {
    SmallAt(kSmallScreenX + 32, kMidY - m * kSmallFringePeriod - 4,
            ("m=" + std::to_string(m < 0 ? -m : m)).c_str());
  }
  SmallAt(16, 436, "Not to scale.");
  DescribePicture(0, 236, 639, 444,
                  "Not to scale: from the midpoint between the two slits a dashed line runs a "
                  "distance L straight to the middle of the bright and dark bands on the screen, and "
                  "a line at the small angle theta runs to the second bright spot, m = 2, a "
                  "distance y above the middle.");
}

// ---- pages ----

// The lines of a page's text before its last, the demo edition's note
// in place of the picture.
template <int N>
constexpr int LinesBeforeNote(const PageLine (&)[N]) {
  return N - 1;
}

const PageLine kIntroText[] = {
    {"Light waves that are in phase pass through two narrow"},
    {"slits a distance 'd' apart.  The waves go on toward the"},
    {"right and make bright and dark spots where they hit a"},
    {"screen.  These spots are called 'interference fringes'."},
    {"The bright spots come from constructive interference and"},
    {"the dark spots from destructive interference.", Advance::kWider},
    {"     (Picture omitted for demo.)"},
};

void IntroPage() {
  PageTitle("Two  Slit  Interference");
  if (DemoEdition()) {
    PageText(kIntroText);
    return;
  }
  PageText(kIntroText, LinesBeforeNote(kIntroText));
  IntroPicture();
}

const PageLine kTheoryText[] = {
    {"At the bright spots the waves from the two slits are in phase,"},
    {"because their path difference from the slits to the bright"},
    {"spot is a whole number of wavelengths.  The dark spots show"},
    {"destructive interference: there the waves are out of phase by"},
    {"half a wavelength.  The path difference is approximately", Advance::kWide},
    {"Bright spots:   m  \\l = d sin \xE9", Advance::kLine, 16},
    {"Dark    spots:   (m + 1/2) \\l = d sin \xE9", Advance::kWider, 16},
    {"     (Picture omitted for demo.)"},
};

void TheoryPage() {
  PageTitle("INTERFERENCE  THEORY");
  if (DemoEdition()) {
    PageText(kTheoryText);
    return;
  }
  PageText(kTheoryText, LinesBeforeNote(kTheoryText));
  TheoryPicture();
}

const PageLine kSmallAngleText[] = {
    {"Bright spots:    m  \\l  = d sin \xE9", Advance::kWide, 16},
    {"Dark   spots:  (m + 1/2) \\l  = d sin \xE9", Advance::kWider, 16},
    {"Sometimes the distance between the bright spots must be"},
    {"calculated.  For small angles the following is used:", Advance::kWide},
    {"sin \xE9 \xF7 tan \xE9  =   y / L", Advance::kWide, 16},
    {"The condition for bright spots then becomes approximately", Advance::kWide},
    {"y  =  \\l  L m / d", Advance::kWider, 72},
    {"     (Picture omitted for demo.)"},
};

void SmallAnglePage() {
  PageTitle("Two  Slit  Interference");
  if (DemoEdition()) {
    PageText(kSmallAngleText);
    return;
  }
  PageText(kSmallAngleText, LinesBeforeNote(kSmallAngleText));
  SmallAnglePicture();
}

const PageLine kExampleText[] = {
    {"EXAMPLE:  Given that the slit spacing is d = 0.03 mm and"},
    {"the distance from the slits to the screen is L = 1.2 meters."},
    {"The second bright spot is 4.5 cm away from the center"},
    {"of the pattern.   What is the wavelength of the light ?", Advance::kWider},
    {"SOLUTION:   \\l  =  y d / L m", Advance::kWider},
    {"\\l  = (.045 m) (.00003 m) / (1.2 m * 2)", Advance::kWider, 96},
    {"\\l  =  563 nm", Advance::kLine, 96},
};

void ExamplePage() {
  PageTitle("Two  Slit  Interference");
  PageText(kExampleText);
}

// The experiment's set-up with its readouts, no controls; resets the state.
void ExperimentIntroPage() {
  ResetSlitExperiment();
  PageTitle("Interference  Experiment");
  DrawPanelFrame();
  DrawIncomingWaves();
  DrawAxis();
  // Below the four lines of text.
  DrawBarrier(kIntroTextY + 4 * LineStep);
  DrawSlits();
  DrawSettingLabels("Wavelength =", "Slit Spacing  d =");
  ShowSlitSettings();
  DrawFringes();
  setcolor(15);
  TextY = kIntroTextY;
  moveto(8, TextY);
  TextLine("A light wave comes from the left toward");
  TextLine("a double slit.  You can adjust the");
  TextLine("wavelength and the slit spacing to");
  TextLine("change the pattern on the screen.");
  DrawScreenLabel();
  DescribeSlits(kIntroTextY + 4 * LineStep);
}

// One step of a value: `next` is the stepped value, clamped to [lo, hi].
// Beyond a range end: Beep, discard input, set the end. Returns true when the
// stored value changed (the end itself may be a change: 93 longer gives 100).
bool StepValue(int16_t& value, int next, int lo, int hi) {
  int old = value;
  if (next > hi || next < lo) {
    Beep();
    FlushInput();
    value = static_cast<int16_t>(next > hi ? hi : lo);
    CmdKey = '#';
  } else {
    value = static_cast<int16_t>(next);
  }
  return value != old;
}

// The interactive experiment; returns on Quit with CmdKey " ".
void ExperimentPage() {
  PageTitle("Interference  Experiment");
  DrawSlitControls();
  DrawIncomingWaves();
  DrawScreenLabel();
  DrawSettingLabels("Wavelength = ", "Slit Spacing  d = ");
  DrawBarrier(30);
  DrawSlits();
  DrawAxis();
  ShowSlitSettings();
  DrawPanelFrame();
  DrawFringes();
  DescribeSlits(30);

  KeypadDigits = false;
  FlushInput();
  CmdKey = '#';
  while (CmdKey == '#') {
    PollInput();
    if (MouseBtn != 0) {
      for (int k = 1; k <= 5; ++k) {
        if (InBox(MouseCol * CellW, MouseRow * CellH, Buttons[k])) CmdKey = '0' + k;
      }
    }
    switch (CmdKey) {
      case 'B': CmdKey = '3'; break;
      case 'S': CmdKey = '4'; break;
      case ' ': case CmdEscape: case 'Q': CmdKey = '5'; break;
      case '>': case '.': case 'H': case 'M': case 'L': CmdKey = '1'; break;
      case '<': case ',': case 'K': case 'P': CmdKey = '2'; break;
      case '#': case '1': case '2': case '3': case '4': case '5': break;
      default:
        CmdKey = '#';
        ClickLow();
        break;
    }
    bool wave_changed = false;
    bool slits_changed = false;
    switch (CmdKey) {
      case '1':
        wave_changed = StepValue(Wavelength, Round(Wavelength * 1.08 + 1), kWavelengthMin,
                                 kWavelengthMax);
        break;
      case '2':
        wave_changed = StepValue(Wavelength, Round(Wavelength * 0.92 - 1), kWavelengthMin,
                                 kWavelengthMax);
        break;
      case '3':
        slits_changed = StepValue(SlitSpacing, Round(SlitSpacing * 1.08 + 1), kSlitSpacingMin,
                                  kSlitSpacingMax);
        break;
      case '4':
        slits_changed = StepValue(SlitSpacing, Round(SlitSpacing * kSmallerFactor - 1),
                                  kSlitSpacingMin, kSlitSpacingMax);
        break;
      default:
        break;
    }
    if (CmdKey >= '1' && CmdKey <= '4') CmdKey = '#';
    // Only what depends on the changed value is redrawn; a refused step that
    // still moved the value to its range end counts as a change, so the
    // readout never shows a value the experiment no longer has.
    if (wave_changed) {
      ShowSlitSettings();
      DrawFringes();
      DrawIncomingWaves();
    } else if (slits_changed) {
      DrawSlits();
      ShowSlitSettings();
      DrawFringes();
      DrawIncomingWaves();
    }
    if (wave_changed || slits_changed) DescribeSlits(30);
  }
  KeypadDigits = true;
  CmdKey = ' ';
}

}  // namespace

namespace {

// Back from the small-angle page skips the theory; the experiment ends the topic.
const Page kPages[] = {
    {IntroPage},
    {TheoryPage},
    {SmallAnglePage, PageEnd::kAuto, 0},
    {ExamplePage},
    {ExperimentIntroPage, PageEnd::kThreeWay},
    {ExperimentPage, PageEnd::kOwn, kPreviousPage, kLeaveTopic},
};

}  // namespace

void TwoSlitTopic() { RunPages(kPages); }

namespace {
[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "wave/interference/two_slit",
                                                         .run = TwoSlitTopic,
                                                         .experiment = true,
                                                         .demo = true});
}  // namespace
