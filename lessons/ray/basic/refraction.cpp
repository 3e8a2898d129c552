// Refraction: Snell's law with a fixed drawing, the Snell's law experiment,
// total internal reflection with a sweep of rays, the critical angle of
// water worked out, and one quiz question on quartz.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "lessons/ray/ray.h"
#include "menus/tree.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/navigation.h"
#include "toolkit/pages.h"
#include "toolkit/quiz.h"
#include "toolkit/text.h"

namespace {

constexpr double kRadPerDeg = 3.14159265358979323846 / 180.0;
constexpr double kHalfPi = 1.5707963267948966;
// Index of refraction of water in the sweep.
constexpr double kWaterIndex = 1.333;

// What every page of one run of the lesson reads and writes.
struct RefractionState {
  int16_t AngleIn = 45;     // theta 1 in whole degrees, 0 to 90
  double IndexIn = 1.0;     // n1, the upper material; never changed
  double IndexOut = 1.5;    // n2, the lower material, 1.0 to 10.0
  bool SweepFirst = true;   // the sweep has not yet run its animation
  int16_t QuizAnswer = 0;   // the answer the quiz returned
};

// The state of one run of the topic, made afresh by its first page.
RefractionState Refraction;

// ---------------------------------------------------------------- SnellIntro

const PageLine kSnellIntroText[] = {
    {"Snell's law is a relation between the angles of a ray on the two"},
    {"sides of a refracting surface.  Measured from the normal, it reads"},
    {"(first index of refraction)*(sine of first angle)  ="},
    {"(second index of refraction)*(sine of second angle)", Advance::kWide, 64},
    {"n|1  sin (\xE9|1)    =     n|2  sin (\xE9|2)", Advance::kNone, 40},
};

void SnellIntro() {
  RefractionState& st = Refraction;
  st = RefractionState{};

  PageTitle("Snell's  Law");
  PageText(kSnellIntroText);

  // Where the ray meets the surface.
  const int x0 = MaxX / 2;
  const int y0 = (ScreenH - 20 - TextY) / 2 + TextY;

  // The second material below the surface.
  setlinestyle(SOLID_LINE, 0, 1);
  setfillpattern(FillPatterns[7], MediumColor);
  bar(0, y0, ScreenW, MaxY - 1);
  setcolor(TextColor);
  rectangle(0, y0, ScreenW, MaxY - 1);

  // Labels end about 20 pixels from the right edge.
  const char* second = "Second Material  n|2";
  const char* first = "First Material  n|1";
  moveto(MaxX - 20 - textwidth(second), y0 + 18);
  OutMarkup(second);
  moveto(MaxX - 20 - textwidth(first), y0 - 30);
  OutMarkup(first);

  // The rays of the initial state; s2 stays below 1 there.
  const double t1 = st.AngleIn * kRadPerDeg;
  const double s1 = std::sin(t1), c1 = std::cos(t1);
  const double s2 = st.IndexIn * s1 / st.IndexOut;
  const double t2 = std::atan(s2 / std::sqrt(1.0 - s2 * s2));

  setcolor(15);
  const int a = Round(x0 * s1), b = Round(x0 * c1);
  line(x0 - a / 2, y0 - b / 2, x0, y0);  // incident, half as long
  moveto(x0, y0);
  linerel(Round(x0 * s2), Round(x0 * std::cos(t2)));  // refracted

  // The normal.
  line(x0, y0 - x0 / 3, x0, y0 - x0 / 3 + x0);

  setcolor(TextColor);
  // A pixel further left than the rule's 20: the subscript would touch the normal.
  moveto(x0 - 21, y0 - 35);
  OutMarkup("\xE9|1");
  moveto(x0 + 10, y0 + 55);
  OutMarkup("\xE9|2");
  // Down to the navigation bar, which is no label of the picture.
  DescribePicture(0, y0 - 40, MaxX, MaxY - 3 * CellH - 4,
                  "A ray in a first material, n1 = 1.00, meets the surface 45\xF8 from the normal "
                  "and bends toward the normal, to 28\xF8 in a second material, n2 = 1.50.");
}

// ----------------------------------------------------------- SnellExperiment

// The rays on the screen of the experiment and what they were computed from.
struct SnellRays {
  int x0 = 0, y0 = 0;  // hit point; x0 is also the length of each ray
  double s1 = 0, c1 = 1;
  double s2 = 0, t2 = 0;  // sine and angle (radians) of refraction
  int t2deg = 0;
  int16_t angle = 0;  // the theta 1 and n2 these rays show
  double index = 0;
};

// The refraction angle for theta 1 (whole degrees), n1 and n2. When s2
// reaches 1 the refracted ray lies along the boundary.
void RefractAngle(SnellRays& r, int angle, double n1, double n2) {
  const double t = angle * kRadPerDeg;
  r.s1 = std::sin(t);
  r.c1 = std::cos(t);
  r.s2 = n1 * r.s1 / n2;
  r.t2 = (r.s2 < 1.0) ? std::atan(r.s2 / std::sqrt(1.0 - r.s2 * r.s2)) : kHalfPi;
  r.t2deg = Round(r.t2 / kRadPerDeg);
}

// Both rays in the current write mode and colour; in XOR mode a second call
// with the same values erases them.
void DrawSnellRays(const SnellRays& r) {
  setlinestyle(SOLID_LINE, 0, 2);
  const int a = Round(r.x0 * r.s1), b = Round(r.x0 * r.c1);
  line(r.x0 - a, r.y0 - b, r.x0, r.y0);
  moveto(r.x0, r.y0);
  linerel(Round(r.x0 * r.s2), Round(r.x0 * std::cos(r.t2)));
}

// The boundary and the normal, in copy mode, colour 15, thickness 2. At
// theta 1 = 90 the rays lie on the boundary and at 0 on the normal, where
// XOR would cancel them (the boundary turned white, the ray unseen, the
// normal broken): both lines are drawn again after every drawing of the
// rays, so they always show whole and a ray along them shows as them.
// Leaves copy mode set.
void DrawSnellLines(const SnellRays& r) {
  setwritemode(COPY_PUT);
  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 2);
  line(0, r.y0, MaxX, r.y0);
  line(r.x0, r.y0 - r.x0 / 2, r.x0, r.y0 - r.x0 / 2 + r.x0);
}

// The five control buttons beside the rays; fills Buttons[1..5].
void SnellButtons(int y0) {
  settextstyle(SMALL_FONT, HORIZ_DIR, 6);
  const int w = textwidth("(S) \xE9|1 Smaller");
  const int h = 26;
  const int gap = h / 2;
  const int16_t left = static_cast<int16_t>(ScreenW - 2 * w);
  const int16_t right = static_cast<int16_t>(MaxX - 5);
  auto box = [&](int top, int bottom) {
    return HitBox{static_cast<int16_t>(top), left, static_cast<int16_t>(bottom), right};
  };
  Buttons[2] = box(y0 - 3 * h - h / 2 - h, y0 - 3 * h - h / 2);
  Buttons[1] = box(Buttons[2].Top - gap - h, Buttons[2].Top - gap);
  Buttons[3] = box(Buttons[2].Bottom + gap, Buttons[2].Bottom + gap + h);
  Buttons[4] = box(Buttons[3].Bottom + gap, Buttons[3].Bottom + gap + h);
  Buttons[5] = box(y0 + gap, y0 + gap + h);

  struct Label {
    int index;
    const char* text;
  };
  const Label labels[5] = {
      {2, "(S) \xE9|1 Smaller"}, {1, "(B) \xE9|1 Bigger"}, {3, "+  n|2  Bigger"},
      {4, "-  n|2  Smaller"},    {5, "Q      Quit"},
  };
  for (const Label& l : labels) {
    const HitBox& b = Buttons[l.index];
    setfillpattern(FillPatterns[4], ButtonFillColor);
    bar(b.Left, b.Top, b.Right, b.Bottom);
    setcolor(FrameColor);
    setlinestyle(SOLID_LINE, 0, 2);
    rectangle(b.Left, b.Top, b.Right, b.Bottom);
    setcolor(ButtonTextColor);
    // A pixel below the box's top: the brackets would touch its frame.
    moveto(b.Left + w / 4, b.Top + 1);
    OutMarkup(l.text);
  }
}

// The two readout lines above the buttons.
void SnellReadout(const RefractionState& st, const SnellRays& r) {
  const HitBox& b1 = Buttons[1];
  setfillstyle(SOLID_FILL, 0);
  bar(b1.Left, b1.Top - 55, MaxX, b1.Top - 2);
  setcolor(TextColor);
  settextstyle(SMALL_FONT, HORIZ_DIR, 6);
  const std::string one = "\xE9|1 = " + IntField(st.AngleIn, 3) + "  n|1 =" +
                          FixedField(st.IndexIn, 5, 2) + "   ";
  const std::string two = "\xE9|2 = " + IntField(r.t2deg, 3) + "  n|2 =" +
                          FixedField(st.IndexOut, 5, 2) + "   ";
  moveto(b1.Left, b1.Top - 55);
  OutMarkup(one.c_str());
  moveto(b1.Left, b1.Top - 25);
  OutMarkup(two.c_str());

  // The rays and the surface, left of the buttons.
  const std::string n1 = FixedField(st.IndexIn, 0, 2), n2 = FixedField(st.IndexOut, 0, 2);
  const std::string from = "A ray from the upper material, n1 = " + n1 + ", into the lower, n2 = " + n2;
  std::string picture;
  if (st.AngleIn == 0) {
    picture = from + ", goes straight down the normal without bending.";
  } else if (r.t2deg == st.AngleIn) {
    picture = from + ", meets the surface " + std::to_string(st.AngleIn) +
              "\xF8 from the normal and goes on unbent.";
  } else {
    picture = from + ", meets the surface " + std::to_string(st.AngleIn) +
              "\xF8 from the normal and bends toward it, to " + std::to_string(r.t2deg) + "\xF8.";
  }
  DescribePicture(0, r.y0 - r.x0 / 2, b1.Left - 1, MaxY, picture.c_str());
}

// Every command that ends the experiment moves on, Escape included.
void SnellExperiment() {
  RefractionState& st = Refraction;
  PageTitle("Snell's  Law Experiment");
  SnellRays r;
  r.y0 = Round(ScreenH * 0.56);
  r.x0 = Round(ScreenW * 0.47);

  // The second material and the boundary.
  setfillpattern(FillPatterns[7], MediumColor);
  bar(0, r.y0, MaxX, MaxY);
  setcolor(TextColor);
  setlinestyle(SOLID_LINE, 0, 2);
  rectangle(0, r.y0, MaxX - 1, MaxY - 1);
  setcolor(15);
  line(0, r.y0, MaxX, r.y0);

  RefractAngle(r, st.AngleIn, st.IndexIn, st.IndexOut);
  SnellButtons(r.y0);
  SnellReadout(st, r);

  setcolor(15);
  setwritemode(XOR_PUT);
  DrawSnellRays(r);

  // The normal, and the boundary again, over the rays.
  DrawSnellLines(r);

  FlushInput();
  KeypadDigits = true;
  r.angle = st.AngleIn;
  r.index = st.IndexOut;
  CmdKey = '#';
  while (CmdKey == '#') {
    PollInput();
    switch (CmdKey) {
      case 'B': CmdKey = '1'; break;
      case 'S': CmdKey = '2'; break;
      case '+': case '=': CmdKey = '3'; break;
      case '-': case '_': CmdKey = '4'; break;
      default: break;
    }
    if (MouseBtn != 0) {
      for (int k = 1; k <= 5; ++k) {
        if (InBox(MouseCol * CellW, MouseRow * CellH, Buttons[k])) {
          CmdKey = static_cast<uint8_t>('0' + k);
        }
      }
    }
    if (CmdKey == CmdEscape || CmdKey == 'Q') CmdKey = '5';

    switch (CmdKey) {
      case '1': {
        const int a = Round(st.AngleIn * 1.01 + 1);
        st.AngleIn = static_cast<int16_t>(a > 90 ? 90 : a);
        if (a > 90) Chime();
        break;
      }
      case '2':
        if (st.AngleIn - 1 < 0) {
          st.AngleIn = 0;
          Chime();
        } else {
          --st.AngleIn;
        }
        break;
      case '3':
        st.IndexOut *= 1.05;
        if (st.IndexOut > 10.0) {
          st.IndexOut = 10.0;
          Chime();
        }
        break;
      case '4':
        st.IndexOut *= 0.95;
        if (st.IndexOut < 1.0) {
          st.IndexOut = 1.0;
          Chime();
        }
        break;
      default:
        break;
    }

    if (CmdKey >= '1' && CmdKey <= '4') {
      CmdKey = '#';
      if (st.AngleIn != r.angle || st.IndexOut != r.index) {
        setcolor(15);
        setwritemode(XOR_PUT);
        DrawSnellRays(r);
        DrawSnellLines(r);
        RefractAngle(r, st.AngleIn, st.IndexIn, st.IndexOut);
        setcolor(15);
        setwritemode(XOR_PUT);
        DrawSnellRays(r);
        DrawSnellLines(r);
        r.angle = st.AngleIn;
        r.index = st.IndexOut;
        SnellReadout(st, r);
      }
    }
  }
  CmdKey = CmdAhead;
}

// ------------------------------------------------------ the critical angle

// The water pictures' geometry, from the text cursor after the page text.
struct WaterGeometry {
  int yB, xL, xR, bottom, x0, y0, R;
};

WaterGeometry WaterAt(int bottom) {
  WaterGeometry g;
  g.yB = (ScreenH - 50 - TextY) / 2 + TextY;
  g.xL = ScreenW / 3;
  g.xR = 2 * g.xL;
  g.bottom = bottom;
  g.x0 = (g.xR - g.xL) / 2 + g.xL;
  g.y0 = g.yB;
  g.R = g.x0 - g.xL;
  return g;
}

// The water strip, its labels and the normal (left in `normal_color`).
void DrawWater(const WaterGeometry& g, int normal_color) {
  setfillpattern(FillPatterns[7], MediumColor);
  bar(0, g.yB, MaxX, g.bottom);

  setcolor(TextColor);
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3);
  moveto(g.xR - 30, g.yB + 10);
  OutBold("WATER", 3);
  moveto(g.xR - 30, g.yB - 33);
  OutBold("AIR", 3);

  settextstyle(BodyFont, HORIZ_DIR, BodySize);
  setcolor(normal_color);
  setwritemode(COPY_PUT);
  setlinestyle(SOLID_LINE, 0, 2);
  // The normal reaches R above the surface, but no higher than the line
  // below the page text: it would run through the text's last line.
  line(g.x0, std::max(g.y0 - g.R, static_cast<int>(TextY)), g.x0, g.y0 - g.R + g.R / 2 + g.R);
}

// One word of the critical-angle label in black, its right end 6 pixels left
// of the normal, on a clear patch so that it stands out from the water's pattern.
void CriticalWord(const WaterGeometry& g, int y, const char* word) {
  const int left = g.x0 - 6 - BoldWidth(word);
  setfillstyle(SOLID_FILL, 0);
  bar(left - 2, y + 1, g.x0 - 4, y + textheight("M") + 3);
  moveto(left, y);
  OutBold(word, 6);
}

// "CRITICAL  ANGLE" below the hit point, left of the normal (the normal and
// the refracted ray would cross it on their side), and 90 degrees in the
// air in the current colour.
void CriticalLabels(const WaterGeometry& g) {
  const int colour = getcolor();
  setcolor(15);
  CriticalWord(g, g.y0 + g.R / 4, "CRITICAL");
  CriticalWord(g, g.y0 + g.R / 4 + 20, "ANGLE");
  setcolor(colour);
  moveto(g.xL + g.R / 3, g.yB - 40);
  OutMarkup("90~o");
}

// One pair of sweep rays for the incident angle phi (degrees, -90 to 90).
void SweepRays(const WaterGeometry& g, int phi) {
  const double t = phi * kRadPerDeg;
  const double s = std::sin(t), c = std::cos(t);
  const int p = Round(0.9 * g.R * s), q = Round(0.9 * g.R * c);
  line(g.x0 + p, g.y0 - q, g.x0, g.y0);
  const double u = -g.R * s / kWaterIndex;
  const double v = std::sqrt(static_cast<double>(g.R * g.R) - u * u);
  moveto(g.x0, g.y0);
  linerel(Round(u), Round(v));
}

void SweepStep(const WaterGeometry& g, int j) {
  const int phi = 5 * j - 90;
  SweepRays(g, phi);
  PauseMs(32);
  SweepRays(g, phi);
}

const PageLine kSweepText[] = {
    {"Snell's Law is:  n|1 sin \xE9|1  =  n|2  sin \xE9|2", Advance::kWide},
    {"On the side of the smaller index, use the biggest possible angle,"},
    {"90 degrees.  Letting \xE9|1 be 90 degrees, the law becomes", Advance::kWide},
    {"  sin (\xE9|2 )  =  n|1 / n|2.", Advance::kWide, 32},
    {"This angle of refraction is called the CRITICAL ANGLE."},
    {"It is the biggest possible angle of refraction at the boundary"},
    // A pixel more below this line: its lowered 1 came down on the dot of
    // the i of "picture" below.
    {"between the two materials, of indices n|1 and n|2.", Advance::kLine, 8, 1},
    {"Note: light rays are reversible, so the picture is the same whether"},
    {"the light starts in the air or in the water."},
};

void CriticalSweep() {
  RefractionState& st = Refraction;
  PageTitle("Total Internal Reflection");
  PageText(kSweepText);

  const WaterGeometry g = WaterAt(ScreenH - 55);
  DrawWater(g, 11);

  setwritemode(XOR_PUT);
  setlinestyle(SOLID_LINE, 0, 2);
  setcolor(15);
  const int passes = st.SweepFirst ? 3 : 1;
  st.SweepFirst = false;

  // Old keystrokes and an old button do not stop the first pass.
  while (KeyWaiting()) NextChar();
  if (MouseOn) MouseRead(MouseBtn, MouseCol, MouseRow);
  MouseBtn = 0;
  for (int pass = 0; pass < passes; ++pass) {
    if (MouseBtn > 0 || KeyWaiting()) break;
    for (int j = 0; j <= 36; ++j) SweepStep(g, j);
    for (int j = 36; j >= 0; --j) SweepStep(g, j);
    if (MouseOn) MouseRead(MouseBtn, MouseCol, MouseRow);
  }

  setwritemode(COPY_PUT);
  setcolor(15);
  CriticalLabels(g);
  setlinestyle(SOLID_LINE, 0, 2);
  SweepRays(g, -90);
  DescribePicture(0, std::max(g.yB - 45, static_cast<int>(TextY)), MaxX, g.bottom,
                  "Air above water, n = 1.333: rays from every direction in the air bend into the "
                  "water within 48.6\xF8 of the normal; the ray grazing the surface goes down at "
                  "48.6\xF8, the critical angle.");
}

// The example works with the sweep's index of water, 1.333: with 1.33 the
// angle would be 48.75 degrees, not the 48.6 shown.
const PageLine kExampleText[] = {
    {"CRITICAL ANGLE:  sin (\xE9|2 )  =  n|1 / n|2.", Advance::kWider},
    {"Example:  Let n|1 =1.0 (air) and n|2 = 1.333 (water).", Advance::kWider},
    {"If the angle in air is 90~o, then the angle in water is", Advance::kWide},
    {"\xE9|2 = sin~-~1(n|1 sin \xE9|1/ n|2)", Advance::kWide, 24},
    {"   = sin~-~1(1.0*sin90 /1.333) = 48.6~o.", Advance::kWide, 24},
    {"Any ray that comes from the water toward the surface with the air"},
    {"is totally reflected back into the water if its angle of incidence"},
    {"is greater than this critical angle."},
};

void CriticalExample() {
  PageTitle("Total Internal Reflection");
  PageText(kExampleText);

  const WaterGeometry g = WaterAt(ScreenH - 35);
  DrawWater(g, 11);

  // A fixed sketch: the grazing ray and a refracted ray at 45 degrees.
  setcolor(11);
  setlinestyle(SOLID_LINE, 0, 3);
  line(g.xL, g.y0, g.x0, g.y0);
  moveto(g.x0, g.y0);
  linerel(g.R, g.R);
  CriticalLabels(g);
  DescribePicture(0, std::max(g.yB - 45, static_cast<int>(TextY)), MaxX, g.bottom,
                  "A sketch: a ray grazing the surface of the water from the air bends down into "
                  "the water at the critical angle; a ray from the water beyond that angle stays "
                  "in the water.");

  setcolor(15);
}

// The quartz question.
const QuizSpec kQuartzQuiz = {
    "The index of refraction of quartz is 1.46.",
    "What is the critical angle for quartz in air?",
    {"43 degrees", "56 degrees", "34 degrees", "47 degrees", "38 degrees"},
    1,
    "critical angle = sin~-~1( 1.0*sin(90)/1.46 ) = 43~o.",
};

void CriticalQuiz() { Refraction.QuizAnswer = static_cast<int16_t>(QuizPage(kQuartzQuiz)); }

// The experiment moves on to the sweep however it ends; the quiz goes back
// to the example.
const Page kPages[] = {
    {SnellIntro},
    {SnellExperiment, PageEnd::kOwn},
    {CriticalSweep},
    {CriticalExample},
    {CriticalQuiz, PageEnd::kOwn},
};

}  // namespace

void RefractionTopic() { RunPages(kPages); }

namespace {
[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/basic/refraction",
                                                         .run = RefractionTopic,
                                                         .experiment = true,
                                                         .demo = true});
}  // namespace
