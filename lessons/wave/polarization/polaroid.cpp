// The Polaroid story: Land's sheet polarizers (the J-sheet of herapathite
// needles, the Polaroid Corporation, the H-sheet of stretched PVA and
// iodine, the instant camera) and two ideal sheets parallel and crossed;
// polarizing sunglasses against glare off a road, worked out beside plain
// dark glasses; the two pictures of a 3-D film and the crosstalk a tilted
// head lets in; and a quiz on which way the sunglasses' axis points.
#include <cmath>
#include <string>

#include "lessons/wave/polarization/polarization_draw.h"
#include "lessons/wave/polarization/polarization_model.h"
#include "lessons/wave/polarization/polaroid_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using polarization_draw::AxisDirection;
using polarization_draw::FieldArrow;
using polarization_draw::FilterFace;
using polarization_draw::HorizontalBeam;
using polarization_draw::Px;
using polarization_draw::Segment;
using polarization_draw::SmallText;
using polarization_draw::SmallTextCentred;
using polarization_draw::UnpolarizedStar;
using polaroid::LeftLens;
using polaroid::Parts;
using polaroid::PassedBy;
using polaroid::PassedByTint;
using polaroid::ThroughTwoSheets;
using polaroid::Unpolarized;

constexpr const char* kHeading = "Polaroid";

// Colours of the pictures (palette entries: 0 is white, 15 black).
constexpr int kLightColour = 14;  // lamp light and glare, yellow
constexpr int kLightEdge = 6;     // its edges, dark orange
constexpr int kFieldColour = 1;   // E, dark blue
constexpr int kSceneColour = 9;   // the rest of the scene, light blue
constexpr int kRimColour = 15;    // a filter's rim
constexpr int kLabelColour = 15;
constexpr int kGuideColour = 8;   // dotted guides
constexpr int kMarkColour = 4;    // dates and marked values, red
constexpr int kLeftColour = 4;    // the left eye's picture, red
constexpr int kRightColour = 2;   // the right eye's picture, green

Vec2 At(double x, double y) { return {x, y}; }

// A lamp: a bulb with rays, centred on (x, y).
void Lamp(int x, int y) {
  setcolor(15);
  setfillstyle(SOLID_FILL, kLightColour);
  fillellipse(x, y, 9, 9);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int k = 0; k < 8; ++k) {
    const Vec2 u = AxisDirection(45.0 * k);
    Segment(At(x, y) + 12 * u, At(x, y) + 16 * u);
  }
}

// ---- page 1: Land's sheets ----

const PageLine kStoryText[] = {
    {"Edwin Land was a young student in the late 1920s when he"},
    {"made the first polarizing sheet, the J-sheet: countless"},
    {"tiny needle crystals of herapathite, an iodine compound,"},
    {"all lined up in a clear plastic film.  He founded the"},
    {"Polaroid Corporation in 1937.  In 1938 came the H-sheet: a"},
    {"film of PVA plastic stretched so that its long molecules"},
    {"line up, then soaked in iodine.  Polarizers are still made"},
    {"so today.  In 1948 Polaroid sold its first instant camera.", Advance::kWide},
    {"Example:  two ideal sheets in 100 W/m~2 of lamp light:", Advance::kLine, 8, 4},
    {"parallel:  0.5 \xFA 100 \xFA cos~2 0\xF8 = 50 W/m~2;   crossed:  0", Advance::kLine, 40},
};

// A year's place on the time line from 1925 to 1950.
constexpr int kLineLeft = 60, kLineRight = 580;
int YearX(double year) { return kLineLeft + Px((year - 1925) / 25 * (kLineRight - kLineLeft)); }

void TimeLine(int y) {
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 2);
  line(kLineLeft, y, kLineRight, y);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int year = 1925; year <= 1950; year += 5) {
    line(YearX(year), y - 3, YearX(year), y + 3);
    SmallTextCentred(YearX(year), y + 8, std::to_string(year).c_str(), kGuideColour);
  }
  // The events, each a dot on the line and a label above it: centred on
  // its stem, or ending left of it, or starting right of it, so that the
  // close ones keep apart; the J-sheet's a row higher.
  enum Side { kCentre, kLeftOf, kRightOf };
  const struct {
    double year;
    const char* label;
    int row;
    Side side;
  } events[] = {{1929, "J-sheet", 1, kCentre}, {1937, "Polaroid Corp.", 0, kLeftOf},
                {1938, "H-sheet", 0, kRightOf}, {1948, "instant camera", 0, kCentre}};
  for (const auto& e : events) {
    const int x = YearX(e.year);
    const int top = y - 20 - 14 * e.row;
    setcolor(kMarkColour);
    setfillstyle(SOLID_FILL, kMarkColour);
    fillellipse(x, y, 3, 3);
    setlinestyle(SOLID_LINE, 0, 1);
    line(x, y - 4, x, top + (e.side == kCentre ? 10 : 2));
    const int w = polarization_draw::SmallWidth(e.label);
    const int left = e.side == kCentre ? x - w / 2 : (e.side == kLeftOf ? x - 4 - w : x + 4);
    SmallText(left, top, e.label, kMarkColour);
  }
  SmallText(YearX(1929) - 36, y + 22, "late 1920s", kGuideColour);
}

// A lamp's beam through two ideal sheets at axes 0 and `second`, from x:
// each piece of beam as dense as its light, E above it.
void SheetPair(int x, int y, double second, const char* out_label) {
  const double after1 = 0.5, after2 = ThroughTwoSheets(1, second);
  const int s1 = x + 70, s2 = x + 150, end = x + 240;
  HorizontalBeam(x + 12, s1, y, 8, 1, kLightColour, kLightEdge);
  HorizontalBeam(s1, s2, y, 8, after1, kLightColour, kLightEdge);
  HorizontalBeam(s2, end, y, 8, after2, kLightColour, kLightEdge);
  Lamp(x, y);
  FilterFace(s1, y, 22, 0, kRimColour, false);
  FilterFace(s2, y, 22, second, kRimColour, false);
  UnpolarizedStar((x + s1) / 2 + 6, y - 38, 10, kFieldColour);
  FieldArrow((s1 + s2) / 2, y - 38, 12, 0, kFieldColour);
  FieldArrow((s2 + end) / 2, y - 38, 12 * std::sqrt(2 * after2), second, kFieldColour);
  SmallTextCentred((s2 + end) / 2 + 6, y + 16, out_label, kLabelColour);
}

void StoryPage() {
  PageTitle(kHeading);
  PageText(kStoryText);
  TimeLine(290);
  SmallText(40, 330, "parallel sheets", kLabelColour);
  SmallText(360, 330, "crossed sheets", kLabelColour);
  SheetPair(40, 398, 0, "50 W/m2");
  SheetPair(360, 398, 90, "0");
  DescribePicture(0, 252, 639, 440,
                  "A time line from 1925 to 1950: the J-sheet in the late 1920s, the Polaroid Corporation "
                  "in 1937, the H-sheet in 1938, the instant camera in 1948. Below, a lamp's beam through "
                  "two sheets with upright axes, 50 W/m2 coming out, and through two crossed sheets, "
                  "nothing coming out.");
}

// ---- page 2: glare ----

const PageLine kGlareText[] = {
    {"Sunlight reflected off a wet road, a lake or a car roof is"},
    {"glare.  It is partly polarized, with E mostly horizontal,"},
    {"along the surface.  Polarizing sunglasses have their axes"},
    {"upright, so they stop most of the glare.", Advance::kWide},
    {"Example:  100 units of glare, 90 with E horizontal and 10"},
    {"with E upright, meet an upright axis:", Advance::kWide},
    {"glare kept:  10 of 100, so 90 % of the glare is cut", Advance::kLine, 40},
    {"the scene, unpolarized:  0.5 \xFA 100 % = 50 % kept", Advance::kWide, 40},
    {"Plain dark glasses that pass half of all light keep 50 of"},
    {"the glare: the polarizing ones keep only 10."},
};

// A road seen by its driver, running to the horizon under a low Sun, its
// wet patch shining with glare whose E is mostly horizontal.
void Road(int left, int top, int right, int bottom) {
  const int horizon = top + 60;
  const int mid = (left + right) / 2;
  // The sky's Sun, low ahead.
  setcolor(kLightEdge);
  setfillstyle(SOLID_FILL, kLightColour);
  fillellipse(mid + 50, top + 26, 13, 13);
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(left, horizon, right, horizon);
  // The road, narrowing to the horizon, with its dashed middle line.
  const Vec2 road[4] = {At(mid - 14, horizon), At(mid + 14, horizon), At(right - 10, bottom),
                        At(left + 10, bottom)};
  polarization_draw::SetLevelFill(3, kGuideColour);
  polarization_draw::FillConvex(road, 4);
  setcolor(kLabelColour);
  Segment(road[0], road[3]);
  Segment(road[1], road[2]);
  setcolor(0);
  setlinestyle(DASHED_LINE, 0, 3);
  line(mid, horizon + 6, mid, bottom - 2);
  setlinestyle(SOLID_LINE, 0, 1);
  // The wet patch and its glare.
  const int gy = horizon + 58;
  setcolor(kLightEdge);
  setfillstyle(SOLID_FILL, kLightColour);
  fillellipse(mid, gy, 70, 16);
  // The Sun's light down to the patch and up to the driver.
  setcolor(kLightEdge);
  setlinestyle(DOTTED_LINE, 0, 1);
  line(mid + 48, top + 40, mid + 8, gy - 14);
  setlinestyle(SOLID_LINE, 0, 1);
  // E in the glare: long across, short upright.
  setcolor(kFieldColour);
  for (int dx : {-36, 36}) FieldArrow(mid + dx, gy, 20, 90, kFieldColour);
  FieldArrow(mid, gy, 7, 0, kFieldColour);
  SmallText(left + 4, top + 4, "glare off the wet road:", kFieldColour);
  SmallText(left + 4, top + 16, "E mostly horizontal", kFieldColour);
}

// A pair of bars, glare and the rest of the scene, at x, on the scale of
// 100 units to `full` pixels up from `bottom`.
void BarPair(int x, int bottom, int full, double glare, double scene, const char* label) {
  const int hg = Px(glare / 100 * full), hs = Px(scene / 100 * full);
  setfillstyle(SOLID_FILL, kLightColour);
  if (hg > 0) bar(x - 23, bottom - hg, x - 5, bottom);
  setcolor(kLightEdge);
  rectangle(x - 23, bottom - hg, x - 5, bottom);
  setfillstyle(SOLID_FILL, kSceneColour);
  if (hs > 0) bar(x + 5, bottom - hs, x + 23, bottom);
  setcolor(kFieldColour);
  rectangle(x + 5, bottom - hs, x + 23, bottom);
  SmallTextCentred(x - 14, bottom - hg - 11, FixedField(glare, 0, 0).c_str(), kLightEdge);
  SmallTextCentred(x + 14, bottom - hs - 11, FixedField(scene, 0, 0).c_str(), kFieldColour);
  SmallTextCentred(x, bottom + 6, label, kLabelColour);
}

void GlarePage() {
  PageTitle(kHeading);
  PageText(kGlareText);
  Road(20, 264, 320, 446);
  const Parts glare = {90, 10};
  const Parts scene = Unpolarized(100);
  constexpr int kBottom = 410, kFull = 110;
  BarPair(400, kBottom, kFull, polaroid::Total(glare), polaroid::Total(scene), "no glasses");
  BarPair(490, kBottom, kFull, PassedBy(glare, 0), PassedBy(scene, 0), "polarizing");
  BarPair(580, kBottom, kFull, PassedByTint(glare, 0.5), PassedByTint(scene, 0.5), "plain dark");
  SmallTextCentred(490, kBottom + 18, "(axis up)", kLabelColour);
  SmallTextCentred(580, kBottom + 18, "(half)", kLabelColour);
  setfillstyle(SOLID_FILL, kLightColour);
  bar(372, 268, 384, 276);
  setfillstyle(SOLID_FILL, kSceneColour);
  bar(484, 268, 496, 276);
  SmallText(390, 268, "glare", kLightEdge);
  SmallText(502, 268, "scene", kFieldColour);
  DescribePicture(0, 260, 639, 446,
                  "Left: a road running to a low Sun, a wet patch on it shining with glare whose E is long "
                  "across and short upright. Right: bars of glare and of the rest of the scene: 100 and "
                  "100 with no glasses, 10 and 50 through polarizing glasses with an upright axis, 50 and "
                  "50 through plain dark glasses that pass half.");
}

// ---- page 3: 3-D films ----

const PageLine kStereoText[] = {
    {"A 3-D film is two films at once, one for each eye, on one"},
    {"screen.  The left eye's picture is sent with E at +45\xF8,"},
    {"the right eye's at -45\xF8.  Each lens of the glasses has its"},
    {"axis along its own picture's E: it passes its own picture"},
    {"and stops the other one.", Advance::kWide},
    {"Tilt your head by 10\xF8 and each lens stands 10\xF8 off its own"},
    {"picture's E, and 80\xF8 off the other one's:", Advance::kLine, 8, 4},
    {"own:   cos~2 10\xF8 = 0.970 = 97.0 %", Advance::kLine, 40, 4},
    {"other:   cos~2 80\xF8 = sin~2 10\xF8 = 0.030 = 3.0 %, the crosstalk:", Advance::kLine, 40},
    {"a faint ghost of the other eye's picture.", Advance::kLine, 40},
};

constexpr double kTilt = 10;

// A pair of bars under a lens: its own picture and the other one's, as
// shares of each, up from `bottom`.
void LensBars(int x, int bottom, int full, double own, double other, int own_colour, int other_colour) {
  const int ho = Px(own * full), ht = Px(other * full);
  setfillstyle(SOLID_FILL, own_colour);
  if (ho > 0) bar(x - 20, bottom - ho, x - 4, bottom);
  setfillstyle(SOLID_FILL, other_colour);
  if (ht > 0) bar(x + 4, bottom - ht, x + 20, bottom);
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(x - 20, bottom - ho, x - 4, bottom);
  rectangle(x + 4, bottom - ht, x + 20, bottom);
  const std::string a = FixedField(100 * own, 0, 1) + "%", b = FixedField(100 * other, 0, 1) + "%";
  SmallText(x - 68, bottom - ho + 2, a.c_str(), own_colour);
  SmallText(x + 24, bottom - ht - 6, b.c_str(), other_colour);
  SmallText(x - 30, bottom + 5, "own", kLabelColour);
  SmallText(x + 6, bottom + 5, "other", kLabelColour);
}

void StereoPage() {
  PageTitle(kHeading);
  PageText(kStereoText);
  // The screen: the two pictures, a little apart, with their E.
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(20, 276, 230, 420);
  setlinestyle(SOLID_LINE, 0, 2);
  setcolor(kLeftColour);
  circle(112, 348, 34);
  setcolor(kRightColour);
  circle(136, 348, 34);
  setlinestyle(SOLID_LINE, 0, 1);
  FieldArrow(60, 300, 14, 45, kLeftColour);
  FieldArrow(190, 300, 14, 135, kRightColour);
  SmallText(28, 394, "left: E +45\xF8", kLeftColour);
  SmallText(124, 406, "right: E -45\xF8", kRightColour);
  SmallText(20, 428, "the screen", kLabelColour);
  // The glasses as their wearer looks through them, the head tilted.
  const Vec2 centre = {440, 330};
  const Vec2 across = AxisDirection(90 + kTilt);
  const Vec2 left = centre - 66 * across, right = centre + 66 * across;
  SmallText(300, 270, "the glasses, head tilted 10\xF8", kLabelColour);
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 3);
  Segment(left + 30 * across, right - 30 * across);
  setlinestyle(SOLID_LINE, 0, 1);
  FilterFace(Px(left.x), Px(left.y), 28, 45 + kTilt, kLeftColour, false);
  FilterFace(Px(right.x), Px(right.y), 28, 135 + kTilt, kRightColour, false);
  // The upright, dashed, and the head's tilt from it.
  setcolor(kGuideColour);
  setlinestyle(DASHED_LINE, 0, 1);
  line(Px(centre.x), Px(centre.y) - 48, Px(centre.x), Px(centre.y));
  Segment(centre, centre + 48 * AxisDirection(kTilt));
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(kLabelColour);
  arc(Px(centre.x), Px(centre.y), 90 - Px(kTilt), 90, 40);
  SmallText(Px(centre.x) + 18, Px(centre.y) - 44, "10\xF8", kLabelColour);
  // What each lens lets through of each picture.
  const polaroid::StereoShares l = LeftLens(kTilt);
  LensBars(Px(left.x), 426, 50, l.own, l.other, kLeftColour, kRightColour);
  const polaroid::StereoShares r = polaroid::RightLens(kTilt);
  LensBars(Px(right.x), 426, 50, r.own, r.other, kRightColour, kLeftColour);
  DescribePicture(0, 270, 639, 446,
                  "Left: a screen with two pictures a little apart, the left eye's with E at +45 degrees "
                  "and the right eye's at -45. Right: the glasses on a head tilted 10 degrees, each lens's "
                  "axis 10 degrees off its own picture's E; bars under each lens: 97.0 % of its own "
                  "picture and 3.0 % of the other passes.");
}

// ---- the quiz ----

const QuizSpec kSunglassesQuiz = {
    "Polarizing sunglasses cut the glare off a wet road.",
    "Which way does the axis of their lenses point?",
    {"Upright (vertical)", "Horizontal, along the road's surface", "At 45\xF8 to the upright",
     "Any way: every polarizer stops glare", "Along the way the glare travels"},
    1,
    "Glare has E mostly horizontal: an upright axis stops it",
};

void QuizQuestionPage() { QuizPage(kSunglassesQuiz); }

const Page kPages[] = {
    {StoryPage},
    {GlarePage},
    {StereoPage},
    {QuizQuestionPage, PageEnd::kOwn},
};

void PolaroidTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "wave/polarization/polaroid",
                                                         .run = PolaroidTopic,
                                                         .experiment = false,
                                                         .demo = false});

}  // namespace
