// Astigmatism: two meridians of different power focus a point as two short
// lines at right angles with the least blur between them (4.17 D and 4.00 D
// worked out), the tangential and sagittal lines of a lens off its axis; the
// eye's astigmatism, a spoke chart and the cylinder that corrects 1.5 D; an
// experiment that moves a screen through the two focal lines, with the spot
// and a spoke chart as they look there and a cylinder to even the lens; and
// a quiz on the correction.
#include <cmath>
#include <string>

#include "lessons/ray/aberrations/astigmatism_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/colours.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/special.h"
#include "toolkit/text.h"

namespace {

using astigmatism::BeamWidth;
using astigmatism::FocalLengthCm;
using astigmatism::HalfDiscShare;
using astigmatism::kPi;
using astigmatism::LeastConfusionCm;
using astigmatism::LineBlur;
using astigmatism::Spot;
using astigmatism::SpotOf;

constexpr char kHeading[] = "Astigmatism";

// Palette entries of the pictures (entry 15 shows black, 0 white).
constexpr int kInk = 15;          // axes, labels, the chart
constexpr int kLensInk = 1;       // lenses
constexpr int kUprightInk = 9;    // rays in the vertical meridian
constexpr int kAcrossInk = 12;    // rays in the horizontal meridian
constexpr int kScreenInk = 2;     // the screen
constexpr int kSpotInk = 4;       // the spot on the screen
constexpr int kMarkInk = 8;       // the place of the least blur, dotted

// ---- drawing helpers ----

void Segment(Vec2 a, Vec2 b) { line(Round(a.x), Round(a.y), Round(b.x), Round(b.y)); }

// The share of a round blur within z of its middle (HalfDiscShare), sampled
// once: a chart is drawn pixel by pixel.
double Share(double z) {
  static const SampledCurve half(HalfDiscShare, 1.0, 512);
  return z < 0 ? -half(-z) : half(z);
}

// A spoke chart: 12 spokes 3 px wide, one every 30 degrees, `radius` long
// from (cx, cy), as it looks through a blur spot reaching `half_width` px
// either side and `half_height` px above and below; dithered dark where the
// spokes' light falls, drawn only inside `clip`.
void SpokeChart(int cx, int cy, int radius, double half_width, double half_height, const HitBox& clip) {
  constexpr int kSpokes = 12;
  constexpr double kLine = 3;
  struct SpokeBlur {
    Vec2 along, across;
    double blur_across, blur_along;
  } spokes[kSpokes];
  for (int k = 0; k < kSpokes; ++k) {
    const double a = 30.0 * k;
    const double rad = a * kPi / 180;
    spokes[k] = {{std::cos(rad), -std::sin(rad)},
                 {std::sin(rad), std::cos(rad)},
                 LineBlur(half_width, half_height, a),
                 LineBlur(half_width, half_height, a + 90)};
  }
  const int reach = radius + static_cast<int>(std::ceil(std::fmax(half_width, half_height))) + 2;
  for (int y = cy - reach; y <= cy + reach; ++y) {
    if (y < clip.Top || y > clip.Bottom) continue;
    for (int x = cx - reach; x <= cx + reach; ++x) {
      if (x < clip.Left || x > clip.Right) continue;
      const Vec2 p = {static_cast<double>(x - cx), static_cast<double>(y - cy)};
      double dark = 0;
      for (const SpokeBlur& s : spokes) {
        const double t = Dot(p, s.along), d = Dot(p, s.across);
        if (std::fabs(d) > s.blur_across + kLine / 2 + 1) continue;
        if (t < -s.blur_along - 1 || t > radius + s.blur_along + 1) continue;
        double across = 0, along = 0;
        if (s.blur_across < 0.5) {
          across = std::fabs(d) <= kLine / 2 ? 1 : 0;
        } else {
          across = Share((d + kLine / 2) / s.blur_across) - Share((d - kLine / 2) / s.blur_across);
        }
        if (s.blur_along < 0.5) {
          along = t >= 0 && t <= radius ? 1 : 0;
        } else {
          along = Share(t / s.blur_along) - Share((t - radius) / s.blur_along);
        }
        dark += across * along;
      }
      const int level = IntensityLevel(dark);
      if (level == 0) continue;
      if (level == 8 || (FillPatterns[level][y & 7] & (0x80 >> (x & 7))) != 0) putpixel(x, y, kInk);
    }
  }
}

// ---- page 1: two lines and the least blur between them ----

const PageLine kLinesText[] = {
    {"A surface curved more steeply one way than the other has"},
    {"two powers, one in each main plane, or meridian.  Light"},
    {"from a point meets in two short lines at right angles,"},
    {"with the least blur, the circle of least confusion, between."},
    {"A round lens does the same to points off its axis: rays in"},
    {"the plane through the point and the axis give the"},
    {"tangential line, rays across that plane the sagittal line.", Advance::kWide},
    {"Example:  meridians of 4.17 D and 4.00 D focus at 1/4.17 m"},
    {"= 24.0 cm and 1/4.00 m = 25.0 cm; the blur is least near"},
    {"2 / (4.17 + 4.00) m = 0.245 m = 24.5 cm."},
};

// The picture, not to scale: the lens at x 60, the vertical meridian's
// focus 240 px behind it, the horizontal one's 360 px; rays 50 px out.
constexpr int kLinesLensX = 60, kLinesAxisY = 352, kLinesEndX = 540, kSectionsY = 274;
constexpr double kLinesUpright = 240, kLinesAcross = 360, kLinesHalf = 50;

void LinesPicture() {
  const double lens = kLinesLensX, y = kLinesAxisY, run = kLinesEndX - kLinesLensX;
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(16, kLinesAxisY, kLinesEndX + 40, kLinesAxisY);
  // The vertical meridian's rays, solid; the horizontal one's, seen from
  // above and laid into the page, dashed.
  for (int side : {-1, 1}) {
    for (double k : {0.5, 1.0}) {
      const double h = side * k * kLinesHalf;
      setcolor(kUprightInk);
      setlinestyle(SOLID_LINE, 0, 1);
      Segment({16, y - h}, {lens, y - h});
      Segment({lens, y - h}, {lens + run, y - h + run * h / kLinesUpright});
      setcolor(kAcrossInk);
      setlinestyle(DASHED_LINE, 0, 1);
      Segment({lens, y - h}, {lens + run, y - h + run * h / kLinesAcross});
    }
  }
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(kLensInk);
  ellipse(kLinesLensX, kLinesAxisY, 0, 360, 6, Round(kLinesHalf) + 6);
  // The beam's cross-section along the way, drawn above: a wide ellipse, a
  // line across, the least blur, a line upright, a tall ellipse.
  const double least = 2 / (1 / kLinesUpright + 1 / kLinesAcross);
  const struct {
    double at;
    const char* name;
    int name_y;
  } sections[] = {{140, "", 0},
                  {kLinesUpright, "24.0 cm", 298},
                  {least, "24.5 cm", 310},
                  {kLinesAcross, "25.0 cm", 298},
                  {440, "", 0}};
  for (const auto& s : sections) {
    const double x = lens + s.at;
    const double half_height = 0.45 * kLinesHalf * std::fabs(1 - s.at / kLinesUpright);
    const double half_width = 0.45 * kLinesHalf * std::fabs(1 - s.at / kLinesAcross);
    setcolor(kSpotInk);
    if (half_height < 1) {
      setlinestyle(SOLID_LINE, 0, 3);
      line(Round(x - half_width), kSectionsY, Round(x + half_width), kSectionsY);
    } else if (half_width < 1) {
      setlinestyle(SOLID_LINE, 0, 3);
      line(Round(x), Round(kSectionsY - half_height), Round(x), Round(kSectionsY + half_height));
    } else {
      setlinestyle(SOLID_LINE, 0, 1);
      ellipse(Round(x), kSectionsY, 0, 360, Round(half_width), Round(half_height));
    }
    const int below = *s.name ? s.name_y + 10 : kSectionsY + 22;
    setcolor(kMarkInk);
    setlinestyle(DOTTED_LINE, 0, 1);
    line(Round(x), below, Round(x), kLinesAxisY);
    setlinestyle(SOLID_LINE, 0, 1);
    if (*s.name) {
      setcolor(kInk);
      SmallCentred(Round(x), s.name_y, s.name);
    }
  }
  setcolor(kInk);
  SmallAt(16, 420, "Not to scale.  Solid: rays of the vertical meridian, 4.17 D;");
  SmallAt(16, 432, "dashed: rays of the horizontal one, 4.00 D, seen from above.");
}

void LinesPage() {
  PageTitle(kHeading);
  PageText(kLinesText);
  LinesPicture();
  DescribePicture(0, 250, 639, 450,
                  "Not to scale: a lens whose vertical meridian (4.17 D, solid rays) focuses at 24.0 cm and "
                  "whose horizontal meridian (4.00 D, dashed rays) at 25.0 cm. Above, the beam's cross-section "
                  "along the way: a wide ellipse, a line across at 24.0 cm, the smallest round blur near "
                  "24.5 cm, an upright line at 25.0 cm, then a tall ellipse.");
}

// ---- page 2: the eye, a spoke chart and the cylinder ----

const PageLine kEyeText[] = {
    {"The cornea does most of the eye's focusing.  When it is"},
    {"curved more steeply one way, like the back of a spoon, the"},
    {"eye has astigmatism: lines one way look sharp, the lines"},
    {"across them blurred.  A chart of spokes shows it at once."},
    {"The cure is a cylindrical lens: curved one way and flat the"},
    {"other, it adds power in one meridian only.", Advance::kWide},
    {"Example:  a cornea of 43.0 D one way and 44.5 D the other"},
    {"has  44.5 - 43.0 = 1.5 D  of astigmatism.  A cylinder of"},
    {"1.50 D that adds its power to the 43.0 D meridian evens it:"},
    {"43.0 + 1.50 = 44.5 D both ways."},
};

// A cylindrical lens face on, its upright lines closer together toward the
// sides where its surface curves away; above it its edge as seen from
// above (curved), beside it as seen from the side (flat).
void CylinderLens(int cx, int cy) {
  constexpr int kHalf = 44;
  const int top = cy - kHalf;
  setcolor(kLensInk);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(cx - kHalf, top, cx + kHalf, cy + kHalf);
  for (int i = -4; i <= 4; ++i) {
    const int x = cx + Round(kHalf * std::sin(i * kPi / 10));
    line(x, top, x, cy + kHalf);
  }
  // From above: a flat back and a front that bulges 8 px over the 88 px
  // chord, an arc of radius (44^2 + 8^2) / 16 = 125.
  line(cx - kHalf, top - 6, cx + kHalf, top - 6);
  arc(cx, top - 14 + 125, 69, 111, 125);
  // From the side: a slab.
  rectangle(cx + kHalf + 8, top, cx + kHalf + 12, cy + kHalf);
  setcolor(kInk);
}

void EyePictures() {
  const HitBox all = {244, 0, 450, 639};
  SpokeChart(100, 336, 60, 10, 0, all);
  setcolor(kInk);
  SmallCentred(100, 412, "without the cylinder:");
  SmallCentred(100, 424, "horizontal spokes sharp");
  CylinderLens(300, 340);
  SmallCentred(300, 412, "a cylindrical lens:");
  SmallCentred(300, 424, "curved across, flat up");
  SpokeChart(516, 336, 60, 0, 0, all);
  SmallCentred(516, 412, "with it:");
  SmallCentred(516, 424, "every spoke sharp");
}

void EyePage() {
  PageTitle(kHeading);
  PageText(kEyeText);
  EyePictures();
  DescribePicture(0, 244, 639, 450,
                  "Left, a chart of twelve spokes as an eye with astigmatism sees it: the horizontal "
                  "spokes sharp, the others the more blurred the nearer upright they are. Middle, a cylindrical "
                  "lens, curved across and flat up and down. Right, the chart through it: every spoke sharp.");
}

// ---- the experiment ----

const PageLine kExperimentText[] = {
    {"+ and - (or a drag) move the screen; C puts a cylinder of"},
    {"-0.17 D on the lens.  The lens is 40 mm across."},
};

// The lens: 4.17 D in its vertical meridian, 4.00 D in its horizontal one,
// 40 mm across; the cylinder takes 0.17 D off the vertical meridian.
constexpr double kUpright = 4.17, kAcross = 4.00, kCylinder = -0.17, kAperture = 40;
// The close-up of the focal region: 23.0 to 26.0 cm at 160 px a centimetre,
// 17 px a millimetre up and down; two strips, the vertical meridian seen
// from the side above the horizontal one seen from above, named on their left.
constexpr double kNearCm = 23.0, kFarCm = 26.0, kPxPerCm = 160, kPxPerMm = 17;
constexpr int kStripLeft = 124;
constexpr int kUprightAxisY = 132, kAcrossAxisY = 208, kStripHalf = 34;
// The spot at 20 px a millimetre; the chart's image 7.4 mm across (14 px a mm).
constexpr int kSpotX = 380, kChartX = 540, kPictureY = 366, kChartRadius = 52;
constexpr double kSpotPxPerMm = 20, kChartPxPerMm = 14;
constexpr int kReadoutX = 8, kReadoutY = 290, kReadoutStep = 24, kReadoutWidth = 292;

double Distance(const double* v) { return v[0]; }
bool Corrected(const double* v) { return v[1] != 0; }
double UprightPower(const double* v) { return Corrected(v) ? kUpright + kCylinder : kUpright; }
double BlurHeight(const double* v) { return BeamWidth(kAperture, UprightPower(v), Distance(v)); }
double BlurWidth(const double* v) { return BeamWidth(kAperture, kAcross, Distance(v)); }

double StripX(double cm) { return kStripLeft + (cm - kNearCm) * kPxPerCm; }
int ScreenPlace(double cm) { return Round(StripX(cm)); }

const Control kControls[] = {
    {.name = "screen distance",
     .up_keys = "+=M",
     .down_keys = "-_K",
     .up_label = "+  Farther",
     .down_label = "-  Nearer",
     .min = kNearCm,
     .max = kFarCm,
     .start = 24.0,
     .up = {.offset = 0.1, .grid = 0.1},
     .down = {.offset = -0.1, .grid = 0.1},
     .place = ScreenPlace,
     .drag_zone = {92, kStripLeft - 8, 244, static_cast<int16_t>(StripX(kFarCm) + 8)}},
    {.name = "cylinder",
     .up_keys = "C",
     .down_keys = "",
     .up_label = "C  Cylinder",
     .down_label = nullptr,
     .min = 0,
     .max = 1,
     .start = 0,
     .up = {.offset = 1},
     .down = {},
     .wrap = true},
};

std::string Powers(const double* v) {
  return "P|v = " + FixedField(UprightPower(v), 0, 2) + " D   P|h = " + FixedField(kAcross, 0, 2) + " D";
}

std::string SpotSentence(const double* v) {
  switch (SpotOf(BlurWidth(v), BlurHeight(v))) {
    case Spot::kPoint:
      return "spot: a sharp point";
    case Spot::kLineAcross:
      return "spot: a horizontal line";
    case Spot::kLineUpright:
      return "spot: a vertical line";
    case Spot::kCircle:
      return "spot: a round blur";
    case Spot::kRound:
      return "spot: nearly round";
    case Spot::kWide:
      return "spot: a wide ellipse";
    case Spot::kTall:
      break;
  }
  return "spot: a tall ellipse";
}

std::string SpokesSentence(const double* v) {
  switch (SpotOf(BlurWidth(v), BlurHeight(v))) {
    case Spot::kPoint:
      return "every spoke sharp";
    case Spot::kLineAcross:
      return "horizontal spokes sharp";
    case Spot::kLineUpright:
      return "vertical spokes sharp";
    case Spot::kCircle:
    case Spot::kRound:
      return "every spoke alike";
    case Spot::kWide:
      return "horizontal spokes sharper";
    case Spot::kTall:
      break;
  }
  return "vertical spokes sharper";
}

const Readout kReadouts[] = {
    {"d", "cm", 1, Distance},
    {.name = "", .unit = "", .decimals = 0, .sentence = Powers},
    {"blur width", "mm", 2, BlurWidth},
    {"blur height", "mm", 2, BlurHeight},
    {.name = "", .unit = "", .decimals = 0, .sentence = SpotSentence},
    {.name = "", .unit = "", .decimals = 0, .sentence = SpokesSentence},
};

// One strip of the close-up: the rays of one meridian of power `power`,
// crossing at its focal line, marked by a tick on the strip's lower edge;
// its name in four short lines on its left.
void MeridianStrip(int axis_y, double power, int colour, const char* const name[3]) {
  const int right = Round(StripX(kFarCm)) + 8;
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(kStripLeft - 8, axis_y - kStripHalf, right, axis_y + kStripHalf);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(kStripLeft - 7, axis_y, right - 1, axis_y);
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(colour);
  for (int side : {-1, 1}) {
    for (double k : {1.0 / 3, 2.0 / 3, 1.0}) {
      const auto height = [&](double cm) {
        return axis_y - side * k * kAperture / 2 * (1 - cm * power / 100) * kPxPerMm;
      };
      Segment({StripX(kNearCm), height(kNearCm)}, {StripX(kFarCm), height(kFarCm)});
    }
  }
  const int fx = Round(StripX(FocalLengthCm(power)));
  setlinestyle(SOLID_LINE, 0, 3);
  line(fx, axis_y + kStripHalf - 6, fx, axis_y + kStripHalf);
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(kInk);
  const std::string dioptres = FixedField(power, 0, 2) + " D";
  SmallAt(8, axis_y - 24, name[0]);
  SmallAt(8, axis_y - 12, name[1]);
  SmallAt(8, axis_y, name[2]);
  SmallAt(8, axis_y + 12, dioptres.c_str());
}

// A distance under the strips, centred on its place.
void DistanceLabel(double cm, int y, const std::string& before, int colour) {
  const std::string s = before + FixedField(cm, 0, 1) + " cm";
  setcolor(colour);
  SmallCentred(Round(StripX(cm)), y, s.c_str());
}

void DrawScene(const double* v) {
  const double d = Distance(v);
  const double upright = UprightPower(v);
  const char* const side[3] = {"side view:", "vertical", "meridian"};
  const char* const above[3] = {"top view:", "horizontal", "meridian"};
  MeridianStrip(kUprightAxisY, upright, kUprightInk, side);
  MeridianStrip(kAcrossAxisY, kAcross, kAcrossInk, above);
  // Where the blur is least, dotted across both strips.
  const double least = LeastConfusionCm(upright, kAcross);
  const int lx = Round(StripX(least));
  setcolor(kMarkInk);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(lx, kUprightAxisY - kStripHalf + 1, lx, kAcrossAxisY + kStripHalf - 1);
  setlinestyle(SOLID_LINE, 0, 1);
  // The focal lines' distances, and the least blur's, under the strips.
  const int row = kAcrossAxisY + kStripHalf + 6;
  if (Corrected(v)) {
    DistanceLabel(FocalLengthCm(kAcross), row, "both lines at ", kInk);
  } else {
    DistanceLabel(FocalLengthCm(upright), row, "", kUprightInk);
    DistanceLabel(FocalLengthCm(kAcross), row, "", kAcrossInk);
  }
  DistanceLabel(least, row + 12, "least blur ", kMarkInk);
  // The screen, across both strips: the handle to drag.
  const int sx = ScreenPlace(d);
  setcolor(kScreenInk);
  setlinestyle(SOLID_LINE, 0, 3);
  line(sx, kUprightAxisY - kStripHalf - 4, sx, kAcrossAxisY + kStripHalf + 2);
  setlinestyle(SOLID_LINE, 0, 1);
  SmallCentred(sx, kUprightAxisY - kStripHalf - 14, "screen");

  // The spot on the screen, and the spoke chart as it looks there.
  setcolor(kInk);
  SmallAt(kSpotX - 68, kPictureY - 94, "spot, 1 mm = 20 px");
  SmallAt(kChartX - 68, kPictureY - 94, "spokes seen there");
  const double half_w = BlurWidth(v) / 2, half_h = BlurHeight(v) / 2;
  const int ew = Round(half_w * kSpotPxPerMm), eh = Round(half_h * kSpotPxPerMm);
  setcolor(kSpotInk);
  if (ew < 1 && eh < 1) {
    setfillstyle(SOLID_FILL, kSpotInk);
    fillellipse(kSpotX, kPictureY, 1, 1);
  } else if (eh < 1) {
    setlinestyle(SOLID_LINE, 0, 3);
    line(kSpotX - ew, kPictureY, kSpotX + ew, kPictureY);
  } else if (ew < 1) {
    setlinestyle(SOLID_LINE, 0, 3);
    line(kSpotX, kPictureY - eh, kSpotX, kPictureY + eh);
  } else {
    setfillpattern(FillPatterns[4], kSpotInk);
    fillellipse(kSpotX, kPictureY, ew, eh);
  }
  setlinestyle(SOLID_LINE, 0, 1);
  const HitBox chart = {static_cast<int16_t>(kPictureY - 80), static_cast<int16_t>(kChartX - 90),
                        440, static_cast<int16_t>(kChartX + 90)};
  SpokeChart(kChartX, kPictureY, kChartRadius, half_w * kChartPxPerMm, half_h * kChartPxPerMm, chart);
}

std::string Describe(const double* v) {
  std::string s = "A lens 40 mm across with " + FixedField(UprightPower(v), 0, 2) +
                  " D in its vertical meridian and 4.00 D in its horizontal one";
  s += Corrected(v) ? " (a -0.17 D cylinder added)" : "";
  s += "; close-ups of the rays near the focus from the side and from above, and a screen at " +
       FixedField(Distance(v), 0, 1) + " cm. On it the spot is " + FixedField(BlurWidth(v), 0, 2) +
       " mm wide and " + FixedField(BlurHeight(v), 0, 2) + " mm high, and a chart of twelve spokes looks: " +
       SpokesSentence(v) + ".";
  return s;
}

const Experiment kExperiment = {
    .id = "ray/aberrations/astigmatism",
    .title = kHeading,
    .text = kExperimentText,
    .text_count = 2,
    .controls = kControls,
    .control_count = 2,
    .readouts = kReadouts,
    .readout_count = 6,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {80, 0, 440, 639},
    .readout_x = kReadoutX,
    .readout_y = kReadoutY,
    .readout_width = kReadoutWidth,
    .readout_step = kReadoutStep,
    .buttons = ButtonPlace::kBar,
};

// ---- the quiz ----

const QuizSpec kCylinderQuiz = {
    "A cornea has 43.0 D in one meridian and 44.5 D in the",
    "other.  What corrects its astigmatism?",
    {"a cylindrical lens of 1.50 D", "a spherical lens of +1.50 D", "a spherical lens of -1.50 D",
     "a cylindrical lens of 0.75 D", "a prism"},
    1,
    "A cylinder adds power one way only: 43.0 + 1.5 = 44.5 D.",
};

void QuizQuestionPage() { QuizPage(kCylinderQuiz); }

const Page kPages[] = {
    {LinesPage},
    {EyePage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void AstigmatismTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/aberrations/astigmatism",
                                                         .run = AstigmatismTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
