// The template topic: why a pool looks shallower than it is. Two pages and
// a one-control experiment, written with the lesson kit as a pattern for
// new topics (docs/lessons.md). No menu lists it; `--topic
// template/apparent_depth` opens it.
#include <cmath>
#include <string>

#include "lessons/template/apparent_depth_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using apparent_depth::ApparentDepth;
using apparent_depth::kWaterIndex;

// ---- the picture: a pool seen from the side ----

// Where a pool is drawn: its surface's row, its scale, its ends and its coin.
struct PoolView {
  int surface_y;
  int pixels_per_metre;
  int left, right;
  int coin_x;
};

// The rays drawn from the coin leave it this far from the vertical: near
// enough for the rule d / n to hold within a few pixels.
constexpr double kRayAngle = 10;

constexpr int DepthY(const PoolView& v, double depth) {
  return v.surface_y + static_cast<int>(depth * v.pixels_per_metre + 0.5);
}

// The pool `depth` deep with its coin, two rays from the coin bending at
// the surface toward an eye above, and where they seem to come from: the
// coin as it looks, its outline only.
void DrawPool(const PoolView& v, double depth) {
  const int floor_y = DepthY(v, depth);
  setfillpattern(FillPatterns[2], 9);
  bar(v.left, v.surface_y, v.right, floor_y);
  setfillpattern(FillPatterns[7], 6);
  bar(v.left, floor_y + 1, v.right, floor_y + 8);
  setcolor(1);
  setlinestyle(SOLID_LINE, 0, 2);
  line(v.left, v.surface_y, v.right, v.surface_y);

  const double pi = 3.14159265358979323846;
  const double air = apparent_depth::AirAngle(kRayAngle, kWaterIndex);
  const int eye_y = v.surface_y - 48;
  const int run = static_cast<int>((floor_y - v.surface_y) * std::tan(kRayAngle * pi / 180) + 0.5);
  const int spread = static_cast<int>((v.surface_y - eye_y - 8) * std::tan(air * pi / 180) + 0.5);
  const int seen_y = DepthY(v, ApparentDepth(depth, kWaterIndex));
  for (int side : {-1, 1}) {
    const int xs = v.coin_x + side * run;
    setcolor(4);
    setlinestyle(SOLID_LINE, 0, 2);
    line(v.coin_x, floor_y - 3, xs, v.surface_y);
    line(xs, v.surface_y, xs + side * spread, eye_y + 8);
    // Traced back from the air into the water, toward the coin as it looks.
    setlinestyle(DASHED_LINE, 0, 1);
    line(xs, v.surface_y, v.coin_x, seen_y - 3);
  }
  setlinestyle(SOLID_LINE, 0, 1);
  setcolor(6);
  setfillstyle(SOLID_FILL, 14);
  fillellipse(v.coin_x, floor_y - 3, 10, 3);
  ellipse(v.coin_x, seen_y - 3, 0, 360, 10, 3);

  // The eye that looks down, and the names of the two media.
  setcolor(15);
  ellipse(v.coin_x, eye_y, 0, 360, 34, 7);
  setfillstyle(SOLID_FILL, 15);
  fillellipse(v.coin_x, eye_y, 4, 4);
  setcolor(1);
  moveto(v.left + 8, v.surface_y - 24);
  OutMarkup("air");
  moveto(v.left + 8, v.surface_y + 6);
  OutMarkup("water");
}

// ---- page 1 ----

const PageLine kIntroText[] = {
    {"A coin on the bottom of a pool looks higher than it is."},
    {"Light from the coin bends away from the normal as it"},
    {"leaves the water.  Your eye follows each ray back in a"},
    {"straight line, to a point above the coin: that is where"},
    {"the coin seems to be.", Advance::kWide},
    {"Seen from straight above, the depth you see is the real"},
    {"depth divided by the index of refraction of the water:", Advance::kWide},
    {"d' = d / n", Advance::kWide, 240},
};

constexpr PoolView kPagePool = {310, 55, 60, 580, 320};

void IntroPage() {
  PageTitle("Looking  Into  Water");
  PageText(kIntroText);
  DrawPool(kPagePool, 2.0);
  DescribePicture(kPagePool.left, kPagePool.surface_y - 60, kPagePool.right,
                  DepthY(kPagePool, 2.0) + 8,
                  "A pool 2 m deep; two rays from the coin on its bottom bend at the surface "
                  "and seem to come from 1.5 m down.");
}

// ---- page 2 ----

const PageLine kExampleText[] = {
    {"Example:  a pool is 2.00 m deep, and water has n = 1.333."},
    {"The bottom seems to be", Advance::kLine},
    {"d' = d / n = 2.00 m / 1.333 = 1.50 m below the surface,", Advance::kWide, 40},
    {"half a metre higher than it really is.  A swimmer who trusts"},
    {"her eyes will find the water deeper than she thought.", Advance::kWide},
    {"The rule holds for rays close to the vertical: a model.  Seen at"},
    {"a slant, the bottom looks even higher.", Advance::kWide},
};

void ExamplePage() {
  PageTitle("Looking  Into  Water");
  PageText(kExampleText);
}

// ---- the experiment ----

const PageLine kExperimentText[] = {
    {"Press + or -, or drag the coin, to change the depth."},
};

constexpr PoolView kBenchPool = {118, 78, 8, 390, 200};

int CoinPlace(double depth) { return DepthY(kBenchPool, depth); }

const Control kControls[] = {
    {.name = "depth",
     .up_keys = "+=P",  // Down, as a scan-code letter, goes deeper
     .down_keys = "-_H",
     .up_label = "+  Deeper",
     .down_label = "-  Shallower",
     .min = 0.5,
     .max = 4.0,
     .start = 2.0,
     .up = {.offset = 0.25},
     .down = {.offset = -0.25},
     .place = CoinPlace,
     .drag_zone = {kBenchPool.surface_y, kBenchPool.coin_x - 60,
                   static_cast<int16_t>(DepthY(kBenchPool, 4.0) + 8), kBenchPool.coin_x + 60},
     .vertical = true},
};

double RealDepth(const double* v) { return v[0]; }
double Index(const double*) { return kWaterIndex; }
double SeenDepth(const double* v) { return ApparentDepth(v[0], kWaterIndex); }

std::string Higher(const double* v) { return "Looks " + FixedField(v[0] - SeenDepth(v), 0, 2) + " m higher."; }

const Readout kReadouts[] = {
    {"d", "m", 2, RealDepth},
    {"n", "", 3, Index},
    {"d'", "m", 2, SeenDepth},
    {.name = "", .unit = "", .decimals = 0, .sentence = Higher},
};

void DrawScene(const double* v) { DrawPool(kBenchPool, v[0]); }

std::string Describe(const double* v) {
  return "A pool " + FixedField(v[0], 0, 2) + " m deep with a coin on the bottom; two rays from it "
         "bend at the surface and seem to come from " + FixedField(SeenDepth(v), 0, 2) + " m down.";
}

const Experiment kExperiment = {
    .id = "template/apparent_depth",
    .title = "Apparent  Depth  Experiment",
    .text = kExperimentText,
    .text_count = 1,
    .controls = kControls,
    .control_count = 1,
    .readouts = kReadouts,
    .readout_count = 4,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {60, 0, 438, 400},
    .readout_x = 412,
    .readout_y = 150,
    .readout_width = 224,
    .buttons = ButtonPlace::kColumn,
    .column_left = 440,
    .column_top = 330,
    .column_width = 180,
};

const Page kPages[] = {
    {IntroPage},
    {ExamplePage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
};

void ApparentDepthTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "template/apparent_depth",
                                                         .run = ApparentDepthTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
