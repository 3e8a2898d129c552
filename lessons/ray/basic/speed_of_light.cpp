// Speed of Light: c and light in materials, Fizeau's toothed wheel,
// Michelson's spinning octagon, travel times, an experiment with Fizeau's
// wheel, and one quiz question on the echo from the Moon.
#include <cmath>
#include <string>

#include "lessons/ray/basic/speed_of_light_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/colours.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using speed_of_light::kFizeauDistance;
using speed_of_light::kFizeauTeeth;

constexpr const char* kHeading = "Speed of Light";
constexpr double kPi = 3.14159265358979323846;

// Colours of the drawings.
constexpr int kLightColour = 4;   // beams of light
constexpr int kSpotColour = 12;   // the spot where the beam crosses the wheel
constexpr int kWheelColour = 8;   // the wheel and its teeth
constexpr int kLabelColour = 1;   // labels on the pictures
constexpr int kMirrorColour = 3;  // mirrors

// Markup text, left edge at (x, y).
void MarkupAt(int x, int y, const char* s) {
  moveto(x, y);
  OutMarkup(s);
}

// A line with an open arrowhead at its far end.
void Arrow(int x0, int y0, int x1, int y1) {
  line(x0, y0, x1, y1);
  const double a = std::atan2(y1 - y0, x1 - x0);
  for (double side : {-0.45, 0.45}) {
    line(x1, y1, x1 - Round(10 * std::cos(a + side)), y1 - Round(10 * std::sin(a + side)));
  }
}

// ---- the wheel's rim, unrolled ----

// A stretch of the wheel's rim seen face on, as the beam sees it: teeth as
// wide as the gaps, `pitch` pixels from tooth to tooth, above the body of
// the wheel. With `turn` 0 a gap is centred on the beam at `beam_x`; the
// rim has moved `turn` spacings to the right otherwise. The beam's spot is
// drawn first, so that a tooth in the way hides it.
struct Rim {
  int left, right;  // the stretch drawn
  int top;          // the teeth's top; they are 26 high, the body 6 below them
  int pitch;
  int beam_x;
};

void DrawRim(const Rim& r, double turn, bool spot) {
  const int tooth_bottom = r.top + 26;
  if (spot) {
    setcolor(kLightColour);
    setfillstyle(SOLID_FILL, kSpotColour);
    fillellipse(r.beam_x, r.top + 13, 6, 6);
  }
  setfillstyle(SOLID_FILL, kWheelColour);
  const double shift = (turn - std::floor(turn)) * r.pitch;
  for (int k = -30; k <= 30; ++k) {
    const int a = r.beam_x + r.pitch / 4 + k * r.pitch + Round(shift);
    const int b = a + r.pitch / 2 - 1;
    if (b < r.left || a > r.right) continue;
    bar(a < r.left ? r.left : a, r.top, b > r.right ? r.right : b, tooth_bottom);
  }
  bar(r.left, tooth_bottom + 1, r.right, tooth_bottom + 6);
}

// ---- the wheel face on ----

// A toothed wheel of `teeth` teeth centred at (x, y), a gap at the top.
void DrawWheel(int x, int y, int outer, int inner, int teeth) {
  setcolor(kWheelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  const double step = 360.0 / teeth;
  auto at = [&](double degrees, int radius) {
    const double a = degrees * kPi / 180;
    return std::pair<int, int>{x + Round(radius * std::cos(a)), y - Round(radius * std::sin(a))};
  };
  for (int i = 0; i < teeth; ++i) {
    const double a0 = 90 + step / 4 + i * step, a1 = a0 + step / 2, a2 = a0 + step;
    const auto p0 = at(a0, inner), p1 = at(a0, outer), p2 = at(a1, outer), p3 = at(a1, inner), p4 = at(a2, inner);
    line(p0.first, p0.second, p1.first, p1.second);
    line(p1.first, p1.second, p2.first, p2.second);
    line(p2.first, p2.second, p3.first, p3.second);
    line(p3.first, p3.second, p4.first, p4.second);
  }
  setfillpattern(FillPatterns[3], kWheelColour);
  fillellipse(x, y, inner - 4, inner - 4);
  setfillstyle(SOLID_FILL, kWheelColour);
  fillellipse(x, y, 6, 6);
  // Where the beam crosses, in the gap at the top.
  setcolor(kLightColour);
  setfillstyle(SOLID_FILL, kSpotColour);
  fillellipse(x, y - (outer + inner) / 2, 3, 3);
}

// ---- page 1: c, and light in materials ----

const PageLine kSpeedText[] = {
    {"Nothing goes faster than light.  In empty space it covers", Advance::kLine, 8, 5},
    {"c = 299 792 458 m/s,  about 3.00\xFA" "10~8 m/s:  seven and a"},
    {"half times round the Earth in one second.  In water, glass"},
    {"or air it is slower, by the material's index of refraction:", Advance::kWide},
    {"v = c / n", Advance::kWide, 270},
    {"Example:  water has n = 1.333, so in water light goes", Advance::kLine, 8, 5},
    {"v = 3.00\xFA" "10~8 m/s / 1.333 = 2.25\xFA" "10~8 m/s.", Advance::kWide, 40},
    {"That is still 225 000 km every second."},
};

void SpeedPage() {
  PageTitle(kHeading);
  PageText(kSpeedText);

  // How far light goes in 10 ns, at 100 pixels to the metre.
  setcolor(TextColor);
  SmallAt(120, 262, "How far light goes in 10 ns, a hundred-millionth of a second:");
  const struct {
    const char* name;
    double n;
    const char* length;
  } media[] = {{"empty space", 1.0, "3.00 m"}, {"water", 1.333, "2.25 m"}, {"glass", 1.50, "2.00 m"}};
  int y = 300;
  for (const auto& m : media) {
    const int length = Round(speed_of_light::SpeedInMaterial(m.n) * 10e-9 * 100);
    setcolor(TextColor);
    MarkupAt(20, y - 11, m.name);
    setcolor(kLightColour);
    setlinestyle(SOLID_LINE, 0, 3);
    Arrow(160, y, 160 + length, y);
    setlinestyle(SOLID_LINE, 0, 1);
    setcolor(kLabelColour);
    MarkupAt(172 + length, y - 11, m.length);
    y += 48;
  }
  DescribePicture(20, 250, 620, 440,
                  "Three arrows for the distance light goes in 10 ns: 3.00 m in empty space, 2.25 m "
                  "in water, 2.00 m in glass.");
}

// ---- page 2: Fizeau ----

const PageLine kFizeauText[] = {
    {"In 1849 Fizeau shone light through a gap in the rim of a"},
    {"spinning toothed wheel to a mirror L = 8633 m away.  When"},
    {"the wheel turned half a tooth spacing while the light went"},
    {"there and back, a tooth blocked its return: all went dark."},
    {"With N teeth and f turns a second that takes 1/(2Nf), so", Advance::kWide},
    {"c = 2L / (1/(2Nf)) = 4LNf", Advance::kWide, 200},
    {"Example:  N = 720 and dark at f = 12.6 rev/s:", Advance::kLine, 8, 5},
    {"c = 4 \xFA 8633 m \xFA 720 \xFA 12.6 /s = 3.13\xFA" "10~8 m/s", Advance::kLine, 40},
};

constexpr Rim kPageRimOut = {300, 600, 282, 40, 450};
constexpr Rim kPageRimBack = {300, 600, 368, 40, 450};

void FizeauPage() {
  PageTitle(kHeading);
  PageText(kFizeauText);

  setcolor(TextColor);
  SmallAt(24, 288, "As the light leaves,");
  SmallAt(24, 302, "through a gap:");
  SmallAt(24, 374, "As it comes back,");
  SmallAt(24, 388, "2L/c later: a tooth");
  SmallAt(24, 402, "has taken the gap's place.");
  DrawRim(kPageRimOut, 0, true);
  DrawRim(kPageRimBack, 0.5, true);
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  Arrow(470, 354, 490, 354);
  SmallAt(500, 350, "rim moves");
  SmallAt(300, 254, "the rim, face on; the spot is the beam");
  DescribePicture(24, 250, 600, 410,
                  "The rim of the wheel as the light leaves, the beam in a gap, and as it comes back, "
                  "the rim moved half a tooth spacing so that a tooth hides the beam.");
}

// ---- page 3: Michelson ----

const PageLine kMichelsonText[] = {
    {"In 1926 Michelson bounced light off one face of a spinning"},
    {"eight-sided mirror to a mirror L = 35.4 km away, on another"},
    {"mountain, and back.  He turned it just fast enough that the"},
    {"next face stood in place of the first when the light came"},
    {"back: an eighth of a turn, 1/(8f) seconds, for 2L, so", Advance::kWide},
    {"c = 2L / (1/(8f)) = 16Lf", Advance::kWide, 200},
    {"Example:  L = 35.4 km and f = 528 rev/s:", Advance::kLine, 8, 5},
    {"c = 16 \xFA 35 400 m \xFA 528 /s = 2.99\xFA" "10~8 m/s", Advance::kLine, 40},
};

// A regular octagon of radius r about (x, y), a flat face toward the right.
void Octagon(int x, int y, int r) {
  for (int i = 0; i < 8; ++i) {
    const double a0 = (22.5 + 45 * i) * kPi / 180, a1 = (22.5 + 45 * (i + 1)) * kPi / 180;
    line(x + Round(r * std::cos(a0)), y - Round(r * std::sin(a0)), x + Round(r * std::cos(a1)),
         y - Round(r * std::sin(a1)));
  }
}

void MichelsonPage() {
  PageTitle(kHeading);
  PageText(kMichelsonText);

  // The octagon, a face toward each corner of the page; the lamp's light
  // comes up to its lower right face, goes out and back by a corner of two
  // far mirrors, and leaves its upper right face up to the telescope.
  const int x = 160, y = 345, r = 54;
  const int d = Round(r * std::cos(22.5 * kPi / 180) * std::cos(45 * kPi / 180));
  setcolor(kMirrorColour);
  setlinestyle(SOLID_LINE, 0, 3);
  Octagon(x, y, r);
  line(590, y + d + 10, 610, y + d - 10);
  line(590, y - d - 10, 610, y - d + 10);
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(kLightColour);
  Arrow(x + d, 432, x + d, y + d + 2);
  Arrow(x + d + 2, y + d, 598, y + d);
  line(600, y + d, 600, y - d);
  Arrow(598, y - d, x + d + 2, y - d);
  Arrow(x + d, y - d - 2, x + d, 262);
  // The long way, broken.
  setfillstyle(SOLID_FILL, BackColor);
  bar(370, y - d - 6, 384, y + d + 6);
  setcolor(TextColor);
  line(370, y - d - 8, 376, y + d + 8);
  line(378, y - d - 8, 384, y + d + 8);
  setcolor(kLabelColour);
  MarkupAt(330, y - d - 36, "L = 35.4 km");
  SmallAt(x + d + 10, 424, "lamp");
  SmallAt(x + d + 10, 262, "to the telescope");
  SmallAt(x - 124, y + r + 10, "8-sided mirror");
  SmallAt(500, y + d + 20, "far mirrors");
  SmallAt(x - r - 84, y - 4, "528 rev/s");
  DescribePicture(30, 255, 620, 440,
                  "Lamp light reflects off one face of a spinning eight-sided mirror, goes 35.4 km "
                  "to far mirrors and back, and leaves another face toward the telescope.");
}

// ---- page 4: travel times ----

const PageLine kTimeText[] = {
    {"Light is fast, but space is big.  To cross a distance d"},
    {"light takes", Advance::kWide},
    {"t = d / c", Advance::kWide, 270, 5},
    {"Example:  the Sun is 1.496\xFA" "10~1~1 m away.  Its light takes", Advance::kLine, 8, 5},
    {"t = 1.496\xFA" "10~1~1 m / 3.00\xFA" "10~8 m/s = 499 s = 8.3 min", Advance::kWide, 40},
    {"to reach us: we see the Sun as it was 8 minutes ago.  Light"},
    {"crosses a room in 10 ns and goes round the Earth in 0.13 s."},
};

void TimePage() {
  PageTitle(kHeading);
  PageText(kTimeText);

  const int y = 350;
  setcolor(6);
  setfillstyle(SOLID_FILL, 14);
  fillellipse(90, y, 56, 56);
  setcolor(1);
  setfillstyle(SOLID_FILL, 9);
  fillellipse(570, y, 10, 10);
  setcolor(kLightColour);
  setlinestyle(DASHED_LINE, 0, 1);
  line(150, y, 556, y);
  setlinestyle(SOLID_LINE, 0, 1);
  Arrow(500, y, 556, y);
  setcolor(kLabelColour);
  MarkupAt(60, y + 64, "Sun");
  MarkupAt(540, y + 20, "Earth");
  MarkupAt(250, y - 40, "1.496\xFA" "10~1~1 m");
  MarkupAt(250, y + 14, "499 s = 8.3 min");
  DescribePicture(30, 290, 620, 440,
                  "Light leaving the Sun reaches the Earth, 1.496\xFA" "10^11 m away, 499 s later.");
}

// ---- the experiment ----

const PageLine kExperimentText[] = {
    {"+ and - set how fast Fizeau's wheel turns.  Find where the"},
    {"light that comes back goes darkest: there the wheel turns"},
    {"half a spacing in the 2L trip, and c = 4LNf."},
};

constexpr HitBox kScene = {100, 0, 470, 414};
constexpr Rim kRimOut = {20, 400, 120, 40, 210};
constexpr Rim kRimBack = {20, 400, 194, 40, 210};

// The control holds tenths of a revolution a second, so that its steps
// stay exact.
double RevsPerSecond(const double* v) { return v[0] / 10; }

const Control kControls[] = {
    {.name = "wheel speed, tenths of a revolution per second",
     .up_keys = "+=",
     .down_keys = "-_",
     .up_label = "+  Faster",
     .down_label = "-  Slower",
     .min = 0,
     .max = 300,
     .start = 0,
     .up = {.offset = 3},
     .down = {.offset = -3}},
};

double Back(const double* v) {
  return 100 * speed_of_light::FizeauReturn(kFizeauDistance, kFizeauTeeth, RevsPerSecond(v));
}

double Trip(const double*) { return speed_of_light::TravelTime(2 * kFizeauDistance) * 1e6; }

std::string HalfSpacingLine(const double* v) {
  const double f = RevsPerSecond(v);
  if (f <= 0) return "1/(2Nf):  wheel still";
  return "1/(2Nf) = " + FixedField(speed_of_light::HalfSpacingTime(kFizeauTeeth, f) * 1e6, 0, 1) + " \xE6s";
}

std::string FourLNfLine(const double* v) {
  const double c = speed_of_light::FizeauSpeed(kFizeauDistance, kFizeauTeeth, RevsPerSecond(v));
  return "4LNf = " + FixedField(c / 1e8, 0, 2) + "\xFA" "10~8 m/s";
}

std::string Remark(const double* v) {
  const double f = RevsPerSecond(v), f1 = speed_of_light::FirstEclipse(kFizeauDistance, kFizeauTeeth);
  if (f <= 0) return "All the light is back.";
  if (std::fabs(f - f1) <= 0.15) return "Darkest: 4LNf is c!";
  if (std::fabs(f - 2 * f1) <= 0.15) return "Bright: the next gap.";
  return "";
}

const Readout kReadouts[] = {
    {"f", "rev/s", 1, RevsPerSecond},
    {"light back", "%", 1, Back},
    {.name = "1/(2Nf)", .unit = "", .decimals = 1, .sentence = HalfSpacingLine},
    {"2L/c", "\xE6s", 1, Trip},
    {.name = "4LNf", .unit = "", .decimals = 2, .sentence = FourLNfLine},
    {.name = "", .unit = "", .decimals = 0, .sentence = Remark},
};

void DrawScene(const double* v) {
  const double f = RevsPerSecond(v);
  const double turn = speed_of_light::TurnWhileAway(kFizeauDistance, kFizeauTeeth, f);
  setcolor(TextColor);
  SmallAt(20, 106, "As the light leaves through a gap:");
  SmallAt(20, 180, "As it comes back, 2L/c later:");
  DrawRim(kRimOut, 0, true);
  DrawRim(kRimBack, turn, true);
  setcolor(kLabelColour);
  Arrow(300, 184, 330, 184);
  SmallAt(338, 180, "rim");

  DrawWheel(96, 318, 62, 52, 24);
  setcolor(TextColor);
  SmallAt(24, 392, "drawn with 24 teeth");

  // The light that gets back, as the eye sees it.
  const double back = speed_of_light::FizeauReturn(kFizeauDistance, kFizeauTeeth, f);
  SetIntensityFill(back, 14);
  setcolor(15);
  fillellipse(300, 310, 40, 40);
  circle(300, 310, 40);
  SmallAt(244, 360, "the light back");

  setcolor(kWheelColour);
  SmallAt(8, 426, "The sums use Fizeau's 720 teeth and 8633 m.");
  SmallAt(8, 440, "A model: gaps as wide as teeth, a thin beam.");
}

std::string Describe(const double* v) {
  const double f = RevsPerSecond(v);
  const double turn = speed_of_light::TurnWhileAway(kFizeauDistance, kFizeauTeeth, f);
  return "Fizeau's wheel turning " + FixedField(f, 0, 1) + " times a second moves " + FixedField(turn, 0, 2) +
         " tooth spacings while the light is away; " + FixedField(Back(v), 0, 1) +
         " % of the light gets back through the gaps.";
}

const Experiment kExperiment = {
    .id = "ray/basic/speed_of_light",
    .title = "Fizeau's  Wheel  Experiment",
    .text = kExperimentText,
    .text_count = 3,
    .controls = kControls,
    .control_count = 1,
    .readouts = kReadouts,
    .readout_count = 6,
    .draw = DrawScene,
    .describe = Describe,
    .scene = kScene,
    .readout_x = 420,
    .readout_y = 112,
    .readout_width = 216,
    .buttons = ButtonPlace::kColumn,
    .column_left = 424,
    .column_top = 358,
    .column_width = 208,
};

// ---- the quiz ----

const QuizSpec kMoonQuiz = {
    "A laser pulse sent to the Moon comes back after 2.56 s.",
    "How far away is the Moon?",
    {"384 000 km", "768 000 km", "192 000 km", "117 000 km", "384 km"},
    1,
    "d = c t / 2 = 3.00\xFA" "10~8 m/s \xFA 2.56 s / 2 = 3.84\xFA" "10~8 m.",
};

void MoonQuiz() { QuizPage(kMoonQuiz); }

const Page kPages[] = {
    {SpeedPage},
    {FizeauPage},
    {MichelsonPage},
    {TimePage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {MoonQuiz, PageEnd::kOwn},
};

void SpeedOfLightTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/basic/speed_of_light",
                                                         .run = SpeedOfLightTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
