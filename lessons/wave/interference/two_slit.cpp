// Two-slit interference: four lesson pages, then the experiment's
// introduction page and the experiment itself, in which the student changes
// the wavelength and the slit spacing and watches the fringes follow.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "lessons/wave/wave.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/format.h"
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

// ---- pages ----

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
  PageText(kIntroText);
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
  PageText(kTheoryText);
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
  PageText(kSmallAngleText);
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
