// Helium-neon laser construction: the tube, its gas and its discharge (the
// power in against the light out), the cavity's modes under the gain
// curve, the Brewster windows that polarise the beam and the beam's small
// spread; a quiz on the mode spacing of a 50 cm cavity.
#include <cmath>
#include <string>

#include "lessons/wave/lasers/construction_model.h"
#include "lessons/wave/lasers/laser_draw.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/quiz.h"
#include "toolkit/text.h"

namespace {

using namespace laser_draw;

constexpr const char* kHeading = "HELIUM-NEON  LASER  CONSTRUCTION";

// ---- page 1: the tube ----

const PageLine kTubeText[] = {
    {"A He-Ne laser is a glass tube of gas between two mirrors."},
    {"It holds about 1 torr of helium and 0.1 torr of neon, ten"},
    {"helium atoms to each neon atom, at about a thousandth of"},
    {"the air's pressure.  The light is made in a narrow bore, 1 to"},
    {"2 mm across.  About 10 kV starts the discharge; then it runs"},
    {"on about 2 kV at 5 mA.  The power put in is", Advance::kWide},
    {"P = V I = 2000 V \xFA 0.005 A = 10 W", Advance::kWide, 136},
    {"Example:  a 1 mW beam is  1 mW / 10 W = 0.01 %  of it."},
    {"Nearly all the rest warms the tube."},
};

// The tube cut open along its axis, with its parts named.
void DrawCutAway() {
  constexpr TubeView tube = {92, 508, 330, 350, 150, 470, 298, 382, 190, 390};
  const int run = BrewsterRun(tube.bore_bottom - tube.bore_top);
  // The cathode: a wide metal cylinder round the bore, cut open.
  setfillpattern(FillPatterns[3], kGlass);
  bar(330, 306, 450, 322);
  bar(330, 358, 450, 374);
  setcolor(kGlass);
  rectangle(330, 306, 450, 322);
  rectangle(330, 358, 450, 374);
  DrawTube(tube);
  FlatMirror(70, 316, 364, kHighReflector, -1);
  FlatMirror(tube.right + run + 26, 316, 364, kOutputMirror, 1);
  // The beam.
  setfillstyle(SOLID_FILL, kRed);
  bar(tube.right + run + 34, 338, 632, 342);
  // The supply above, its leads to the anode and the cathode.
  setcolor(kInk);
  rectangle(236, 244, 344, 266);
  SmallAt(244, 251, "power supply");
  line(236, 255, 190, 255);
  line(190, 255, 190, tube.envelope_top - 16);
  line(344, 255, 390, 255);
  line(390, 255, 390, tube.envelope_top - 16);
  SmallAt(150, 270, "anode +");
  SmallAt(398, 270, "cathode -");
  // The names of the parts.
  SmallAt(12, 372, "back");
  SmallAt(12, 384, "mirror");
  SmallAt(84, 300, "Brewster");
  SmallAt(84, 312, "window");
  SmallAt(168, 310, "bore, 1-2 mm");
  SmallAt(158, 392, "He 1 torr + Ne 0.1 torr");
  SmallAt(364, 392, "cathode");
  SmallAt(536, 372, "output");
  SmallAt(536, 384, "mirror");
  SmallAt(590, 326, "beam");
  DescribePicture(0, 240, 639, 410,
                  "A He-Ne laser cut open: a glass envelope of helium at 1 torr and neon at 0.1 torr round a "
                  "narrow bore, a metal cathode cylinder round the bore, the anode, a power supply wired to "
                  "both, Brewster windows at the bore's ends, the back mirror and the output mirror outside "
                  "them, and the red beam leaving.");
}

void TubePage() {
  PageTitle(kHeading);
  PageText(kTubeText);
  DrawCutAway();
}

// ---- page 2: the modes ----

const PageLine kModesText[] = {
    {"Between the mirrors light builds up only where a whole number"},
    {"q of half wavelengths fits: L = q \\l / 2.  Each q is a mode,"},
    {"and the frequencies of neighbouring modes are apart by", Advance::kWide},
    {"\\Df = c / 2L", Advance::kWide, 248},
    {"Example:  L = 30 cm:  \\Df = 3.00\xFA" "10~8 m/s / 0.60 m = 500 MHz,", Advance::kWide},
    {"and q = 2L / \\l = 0.60 m / 632.8 nm \xF7 948 000.  The atoms'"},
    {"motion spreads neon's gain over about 1.5 GHz, so some"},
    {"1.5 GHz / 500 MHz = 3 modes have gain enough to lase."},
};

// The gain curve of the red line, 1.5 GHz wide at half height, with the
// modes of a 30 cm cavity 500 MHz apart: those above the losses lase.
void DrawGainCurve() {
  const int left = 60, right = 380, base = 420, top = 280;
  const double ghz_per_px = 4.0 / (right - left);  // -2 to +2 GHz
  const int mid = (left + right) / 2;
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(left, base, right, base);
  // The modes.
  const double spacing = laser::ModeSpacing(0.30);
  for (int k = -3; k <= 3; ++k) {
    const double f = k * spacing;
    const int x = mid + Px(f / 1e9 / ghz_per_px);
    const double g = construction::GainCurve(f, 1.5e9);
    const bool lases = g >= 0.5;
    setcolor(lases ? kDarkRed : kGlass);
    setlinestyle(SOLID_LINE, 0, lases ? 3 : 1);
    line(x, base, x, base - Px(g * (base - top)) - (lases ? 0 : 4));
  }
  setlinestyle(SOLID_LINE, 0, 1);
  // The curve.
  setcolor(kInk);
  int px = left, py = base - Px(construction::GainCurve(-2e9, 1.5e9) * (base - top));
  for (int x = left + 1; x <= right; ++x) {
    const double f = (x - mid) * ghz_per_px * 1e9;
    const int y = base - Px(construction::GainCurve(f, 1.5e9) * (base - top));
    line(px, py, x, y);
    px = x;
    py = y;
  }
  // The losses the gain must beat, at half the peak here.
  const int loss_y = base - (base - top) / 2;
  setlinestyle(DASHED_LINE, 0, 1);
  line(left, loss_y, right, loss_y);
  setlinestyle(SOLID_LINE, 0, 1);
  SmallAt(right - 48, loss_y - 12, "losses");
  // Ticks every 0.5 GHz, named at 0 and at 1.5 GHz each side.
  setcolor(kInk);
  for (int k = -4; k <= 4; ++k) {
    const int x = mid + Px(0.5 * k / ghz_per_px);
    line(x, base, x, base + 4);
  }
  const int x15 = Px(1.5 / ghz_per_px);
  SmallAt(mid - x15 - 32, 432, "-1.5 GHz");
  SmallAt(mid - 4, 432, "0");
  SmallAt(mid + x15 - 32, 432, "+1.5 GHz");
  SmallAt(left, 254, "gain against frequency;");
  SmallAt(left, 266, "modes 500 MHz apart, 3 lase");
}

// Half waves standing between two mirrors (a few, not 948 000).
void DrawStandingWave() {
  const int x0 = 440, x1 = 620, y = 350, q = 6, amplitude = 30;
  FlatMirror(x0 - 4, y - 44, y + 44, kHighReflector, -1);
  FlatMirror(x1 + 4, y - 44, y + 44, kOutputMirror, 1);
  setcolor(kDarkRed);
  for (int sign : {1, -1}) {
    int px = x0, py = y;
    for (int x = x0 + 1; x <= x1; ++x) {
      const int yy = y - sign * Px(amplitude * std::sin(laser::kPi * q * (x - x0) / (x1 - x0)));
      line(px, py, x, yy);
      px = x;
      py = yy;
    }
  }
  setcolor(kInk);
  line(x0, y + 56, x1, y + 56);
  ArrowHead({static_cast<double>(x1), y + 56.0}, {1, 0}, 6);
  ArrowHead({static_cast<double>(x0), y + 56.0}, {-1, 0}, 6);
  SmallAt(x0 + 40, y + 62, "L = q half waves");
  SmallAt(x0, 266, "q = 6 here; 948 000");
  SmallAt(x0, 278, "in a 30 cm tube");
}

void ModesPage() {
  PageTitle(kHeading);
  PageText(kModesText);
  DrawGainCurve();
  DrawStandingWave();
  DescribePicture(0, 250, 639, 445,
                  "Left: the neon line's gain against frequency, a hump 1.5 GHz wide at half height, with the "
                  "cavity's modes every 500 MHz; the three near the middle rise above the losses and lase. "
                  "Right: six half waves standing between two mirrors.");
}

// ---- page 3: the windows and the beam ----

const PageLine kWindowsText[] = {
    {"The bore's ends are windows tilted to Brewster's angle,"},
    {"tan \xE9|B = n: for fused silica, n = 1.457, \xE9|B = 55.5\xF8.  Light"},
    {"polarised in the plane of incidence (p) passes them without"},
    {"loss.  The other polarisation (s) loses 13 % at each of the"},
    {"four surfaces in a pass, too much to lase: the beam comes out"},
    {"polarised.  And it hardly spreads: about 1 mrad, so", Advance::kWide},
    {"over 10 m it grows  10 m \xFA 0.001 = 0.01 m = 1 cm  wider.", Advance::kLine, 24},
};

// A window at Brewster's angle: the beam in at 55.5 degrees from its
// normal, p light on through, s light partly reflected.
void DrawWindow() {
  const Vec2 hit = {180, 350};
  const double pi = laser::kPi;
  const double tb = construction::BrewsterAngle(construction::kSilicaIndex) * pi / 180;
  // The window's face runs at the angle tb from the vertical; its normal at tb from the beam.
  const Vec2 face = {std::sin(tb), -std::cos(tb)};
  const Vec2 normal = {std::cos(tb), std::sin(tb)};
  const Vec2 a = hit - 60.0 * face, b = hit + 60.0 * face;
  const Vec2 thick = 14.0 * normal;
  const Vec2 corners[4] = {a, b, b + thick, a + thick};
  FillPolygon(corners, 4, 11);
  // The normal, dotted.
  setcolor(kInk);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(Px(hit.x - 50 * normal.x), Px(hit.y - 50 * normal.y), Px(hit.x + 60 * normal.x), Px(hit.y + 60 * normal.y));
  // The beam in, along the axis.
  setlinestyle(SOLID_LINE, 0, 2);
  setcolor(kDarkRed);
  line(40, Px(hit.y), Px(hit.x), Px(hit.y));
  line(Px(hit.x), Px(hit.y), 330, Px(hit.y) + 6);
  ArrowHead({330, hit.y + 6}, {1, 0.04}, 8);
  // The s light reflected: back off the face, mirror image of the beam about the normal.
  const Vec2 reflected = Reflect({1, 0}, normal);
  setlinestyle(DASHED_LINE, 0, 1);
  line(Px(hit.x), Px(hit.y), Px(hit.x + 70 * reflected.x), Px(hit.y + 70 * reflected.y));
  setlinestyle(SOLID_LINE, 0, 1);
  ArrowHead(hit + 70.0 * reflected, reflected, 6);
  SmallAt(40, 330, "p and s in");
  SmallAt(250, 364, "p passes");
  SmallAt(Px(hit.x + 70 * reflected.x) + 12, Px(hit.y + 70 * reflected.y) - 2, "13 % of s off");
  SmallAt(100, 258, "a Brewster window (55.5\xF8)");
}

// The beam from the laser spreading to a wall 10 m away (angle enlarged).
void DrawSpread() {
  const int x0 = 400, x1 = 620, y = 350;
  setfillstyle(SOLID_FILL, kGlass);
  bar(x0 - 30, y - 8, x0, y + 8);
  setcolor(kDarkRed);
  line(x0, y - 2, x1, y - 20);
  line(x0, y + 2, x1, y + 20);
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 3);
  line(x1 + 2, y - 40, x1 + 2, y + 40);
  setlinestyle(SOLID_LINE, 0, 1);
  line(x1 - 10, y - 20, x1 - 10, y + 20);
  ArrowHead({x1 - 10.0, y - 20.0}, {0, -1}, 5);
  ArrowHead({x1 - 10.0, y + 20.0}, {0, 1}, 5);
  SmallAt(x1 - 96, y + 46, "1 cm wider");
  SmallAt(x0 + 40, y + 30, "10 m");
  SmallAt(x0 - 30, 258, "1 mrad spread (enlarged)");
}

void WindowsPage() {
  PageTitle(kHeading);
  PageText(kWindowsText);
  DrawWindow();
  DrawSpread();
  DescribePicture(0, 250, 639, 445,
                  "Left: a window tilted so that the beam meets it at 55.5 degrees from its normal; p light "
                  "goes straight on, 13 % of the s light is reflected away. Right: the beam spreading by 1 "
                  "milliradian grows 1 cm wider over 10 m, the angle drawn much larger.");
}

// ---- the quiz ----

const QuizSpec kModeQuiz = {
    "The mirrors of a He-Ne laser are 50 cm apart.  How far",
    "apart in frequency are its modes?",
    {"300 MHz", "600 MHz", "150 MHz", "500 MHz", "3 GHz"},
    1,
    "\\Df = c / 2L = 3.00\xFA" "10~8 m/s / 1.00 m = 300 MHz",
};

void QuizQuestionPage() { QuizPage(kModeQuiz); }

const Page kPages[] = {
    {TubePage},
    {ModesPage},
    {WindowsPage},
    {QuizQuestionPage, PageEnd::kOwn},
};

void ConstructionTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "wave/lasers/construction",
                                                         .run = ConstructionTopic,
                                                         .experiment = false,
                                                         .demo = false});

}  // namespace
