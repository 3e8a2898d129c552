// Additive primaries: red, green and blue light added on a dark wall, a
// screen's pixels and how many colours its bits allow (this screen's 16
// among them), complementary lights that make white, the experiment (three
// lamps switched on and off, their discs overlapping, each region's light
// as numbers and the palette colours that draw it) and a quiz on red and
// blue light.
#include <cstdint>
#include <string>

#include "lessons/vision/colors/additive_model.h"
#include "lessons/vision/colors/colour_draw.h"
#include "lessons/vision/colors/colour_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using colour_draw::InDisc;
using colour_model::kBlackEntry;
using colour_model::kBlueBit;
using colour_model::kGreenBit;
using colour_model::kPalette;
using colour_model::kRedBit;
using colour_model::LitEntry;
using colour_model::MaskName;
using colour_model::RgbText;

constexpr const char* kHeading = "Additive  Primaries";

constexpr int kLabelColour = 15;     // black on the white page
constexpr int kOnDarkColour = 0;     // white on the dark wall
constexpr int kOffLampColour = 8;    // dark grey: where a lamp that is off would shine

// ---- three lamps on a dark wall ----

// A black wall and the discs that the red, green and blue lamps light on it.
struct Wall {
  int left, top, right, bottom;
  int x[3], y[3];  // the discs' centres: red, green, blue
  int radius;
};

constexpr int kLampBits[3] = {kRedBit, kGreenBit, kBlueBit};

// The lamps whose discs cover the pixel, of those that are on.
int CoveringLamps(const Wall& w, int lamps_on, int x, int y) {
  int mask = 0;
  for (int i = 0; i < 3; ++i) {
    if ((lamps_on & kLampBits[i]) && InDisc(x, y, w.x[i], w.y[i], w.radius)) mask |= kLampBits[i];
  }
  return mask;
}

// The wall lit by the lamps that are on, each region in the entry that
// stands for its lamps; a lamp that is off leaves a dashed ring where its
// disc would be.
void DrawWall(const Wall& w, int lamps_on) {
  colour_draw::PaintPixels(w.left, w.top, w.right, w.bottom,
                           [&](int x, int y) { return LitEntry(CoveringLamps(w, lamps_on, x, y)); });
  setcolor(kOffLampColour);
  setlinestyle(DASHED_LINE, 0, 1);
  for (int i = 0; i < 3; ++i) {
    if ((lamps_on & kLampBits[i]) == 0) circle(w.x[i], w.y[i], w.radius);
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

// The palette entries a wall lit by these lamps uses: each region's, the
// wall's black and the dark grey of the rings of lamps that are off.
uint16_t EntriesUsed(int lamps_on) {
  uint16_t used = 1u << kBlackEntry;
  if (lamps_on != colour_model::kAllBits) used |= 1u << kOffLampColour;
  for (int i = 0; i < additive::RegionCount(lamps_on); ++i) used |= 1u << LitEntry(additive::RegionAt(lamps_on, i));
  return used;
}

// A patch of light as it shows on a dark ground: a black square `size`
// pixels wide with the entry inside it, two pixels in.
void LightSwatch(int x, int y, int size, int entry) {
  setfillstyle(SOLID_FILL, kBlackEntry);
  bar(x, y, x + size - 1, y + size - 1);
  setfillstyle(SOLID_FILL, entry);
  bar(x + 3, y + 3, x + size - 4, y + size - 4);
}

// One sum of lights as swatches, "[a] + [b] = [sum]  name", from (x, y):
// the masks of the lights added (two or three) and the sum's name.
void SwatchSum(int x, int y, const int* masks, int count, const char* name) {
  constexpr int kSize = 22, kStep = 46;
  int mask = 0;
  for (int i = 0; i < count; ++i) {
    LightSwatch(x + i * kStep, y, kSize, LitEntry(masks[i]));
    mask |= masks[i];
    setcolor(kLabelColour);
    moveto(x + i * kStep + kSize + 6, y + 1);
    OutMarkup(i + 1 < count ? "+" : "=");
  }
  LightSwatch(x + count * kStep, y, kSize, LitEntry(mask));
  setcolor(kLabelColour);
  moveto(x + count * kStep + kSize + 8, y + 1);
  OutMarkup(name);
}

// ---- page 1: light adds ----

const PageLine kAddText[] = {
    {"Shine a red lamp and a green lamp on one patch of a white"},
    {"wall and the patch looks yellow.  Light adds: your eye"},
    {"gets both lights at once.  Red, green and blue are the"},
    {"additive primaries: from them a screen mixes nearly every"},
    {"colour.  Write a light as (R, G, B): how strongly each"},
    {"primary shines, from 0 (off) to 255 (full):", Advance::kWide},
    {"(255,0,0) + (0,255,0) = (255,255,0)   yellow", Advance::kWide, 80},
    {"Green + blue gives cyan (0,255,255), red + blue magenta"},
    {"(255,0,255), and all three white (255,255,255).  Magenta"},
    {"is in no rainbow: no single wavelength looks like it."},
};

constexpr Wall kPageWall = {24, 246, 300, 446, {124, 200, 162}, {318, 318, 384}, 58};

void AddPage() {
  PageTitle(kHeading);
  PageText(kAddText);
  DrawWall(kPageWall, 7);
  const int rg[2] = {kRedBit, kGreenBit}, gb[2] = {kGreenBit, kBlueBit}, rb[2] = {kRedBit, kBlueBit};
  const int rgb[3] = {kRedBit, kGreenBit, kBlueBit};
  SwatchSum(330, 252, rg, 2, "yellow");
  SwatchSum(330, 284, gb, 2, "cyan");
  SwatchSum(330, 316, rb, 2, "magenta");
  SwatchSum(330, 348, rgb, 3, "white");
  SmallAt(330, 398, "The screen has no pure red: red is", kLabelColour);
  SmallAt(330, 410, "drawn as (255,85,85), the nearest of", kLabelColour);
  SmallAt(330, 422, "its colours with red at 255 (page 2).", kLabelColour);
  DescribePicture(0, 246, 639, 446,
                  "Red, green and blue discs of light overlapping on a dark wall: red and green make "
                  "yellow, green and blue cyan, red and blue magenta, all three white in the middle; "
                  "beside them the four sums as patches of colour.");
}

// ---- page 2: screens ----

const PageLine kScreenText[] = {
    {"A screen is a grid of pixels, and each pixel is three tiny"},
    {"lamps, red, green and blue, too small to see one by one."},
    {"Close up (left) a yellow patch has its red and green lamps"},
    {"lit; from further away your eye adds them into yellow.", Advance::kLine, 8, 4},
    {"With 8 bits for a lamp it has 2~8 = 256 levels, 0 to 255,", Advance::kWide},
    {"256 \xFA 256 \xFA 256 = 16 777 216 colours", Advance::kWide, 110},
    {"This program copies an old EGA screen: 2 bits a lamp, so 4"},
    {"levels (0, 85, 170, 255) and 4 \xFA 4 \xFA 4 = 64 colours, of"},
    {"which only 16 can be on the screen at once (right)."},
};

// A close-up of a screen: `cols` x `rows` pixels from (x, y), each three
// stripes (red, green, blue) lit when its lamp is on in the pixel's mask,
// dark grey when off, on black.
void DrawPixels(int x, int y, int cols, int rows, int (*mask_at)(int col)) {
  constexpr int kStripe = 8, kGap = 2, kPixelW = 3 * (kStripe + kGap) + 2, kPixelH = 36;
  setfillstyle(SOLID_FILL, kBlackEntry);
  bar(x, y, x + cols * kPixelW + 1, y + rows * kPixelH + 1);
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      for (int i = 0; i < 3; ++i) {
        const bool on = (mask_at(c) & kLampBits[i]) != 0;
        const int sx = x + 3 + c * kPixelW + i * (kStripe + kGap);
        const int sy = y + 3 + r * kPixelH;
        setfillstyle(SOLID_FILL, on ? LitEntry(kLampBits[i]) : kOffLampColour);
        bar(sx, sy, sx + kStripe - 1, sy + kPixelH - 5);
      }
    }
  }
}

// Two columns of yellow pixels, then two of blue.
int YellowThenBlue(int col) { return col < 2 ? kRedBit | kGreenBit : kBlueBit; }

void ScreenPage() {
  PageTitle(kHeading);
  PageText(kScreenText);
  // Left: the close-up, and the same pixels from afar.
  constexpr int px = 16, py = 262, pixel_w = 32;
  SmallAt(px + 8, py - 12, "yellow", kLabelColour);
  SmallAt(px + 2 * pixel_w + 16, py - 12, "blue", kLabelColour);
  DrawPixels(px, py, 4, 4, YellowThenBlue);
  setfillstyle(SOLID_FILL, LitEntry(kRedBit | kGreenBit));
  bar(px, 410, px + 2 * pixel_w, 424);
  setfillstyle(SOLID_FILL, LitEntry(kBlueBit));
  bar(px + 2 * pixel_w + 1, 410, px + 4 * pixel_w + 1, 424);
  setcolor(kLabelColour);
  rectangle(px, 410, px + 4 * pixel_w + 1, 424);
  SmallAt(px, 430, "same, from afar", kLabelColour);
  // Right: this screen's 16 colours, each with its numbers.
  constexpr int gx = 170, gy = 262, cell_w = 117, cell_h = 30;
  SmallAt(gx, gy - 14, "The 16 colours of this screen:", kLabelColour);
  for (int i = 0; i < 16; ++i) {
    const int e = colour_draw::kStripOrder[i];
    const int x = gx + (i % 4) * cell_w, y = gy + (i / 4) * cell_h;
    setfillstyle(SOLID_FILL, e);
    bar(x, y, x + 17, y + 17);
    setcolor(kLabelColour);
    rectangle(x, y, x + 17, y + 17);
    const std::string numbers = RgbText(kPalette[e]);
    SmallAt(x + 22, y + 5, numbers.substr(1, numbers.size() - 2).c_str(), kLabelColour);
  }
  SmallAt(gx, gy + 4 * cell_h + 8, "The top rows use 0 and 170, the lower ones 85 and 255;", kLabelColour);
  SmallAt(gx, gy + 4 * cell_h + 20, "brown (170,85,0) stands where dark yellow would be.", kLabelColour);
  DescribePicture(0, 246, 639, 446,
                  "Left: a close-up of a screen, two columns of pixels with their red and green "
                  "stripes lit (yellow) and two with only blue lit, and the same from afar. Right: "
                  "the 16 colours of this screen with their red, green and blue numbers.");
}

// ---- page 3: complementary lights ----

const PageLine kComplementText[] = {
    {"Two lights are complementary when together they make"},
    {"white.  Each brings what the other lacks, so the", Advance::kWide},
    {"complement of (R, G, B) is (255 - R, 255 - G, 255 - B).", Advance::kWide, 24},
    {"Example:  orange (255,128,0) + azure (0,127,255)", Advance::kWide},
    {"= (255 + 0, 128 + 127, 0 + 255) = (255,255,255)  white", Advance::kWide, 56},
    {"Red and cyan, green and magenta, blue and yellow are the"},
    {"other complementary pairs: a primary and the mix of the"},
    {"other two.  Orange and azure are not among the screen's"},
    {"16 colours: below, each is a mix of dots of two that are."},
};

// Where the orange and azure discs stand on the page.
constexpr int kPairLeft = 24, kPairTop = 246, kPairRight = 300, kPairBottom = 446;
constexpr int kOrangeX = 116, kAzureX = 208, kPairY = 350, kPairRadius = 72;

void ComplementPage() {
  PageTitle(kHeading);
  PageText(kComplementText);
  const colour_model::Rgb orange = {255, 128, 0}, azure = {0, 127, 255};
  const colour_model::Dither orange_dots = colour_model::BestDither(orange);
  const colour_model::Dither azure_dots = colour_model::BestDither(azure);
  colour_draw::PaintPixels(kPairLeft, kPairTop, kPairRight, kPairBottom, [&](int x, int y) {
    const bool in_orange = InDisc(x, y, kOrangeX, kPairY, kPairRadius);
    const bool in_azure = InDisc(x, y, kAzureX, kPairY, kPairRadius);
    if (in_orange && in_azure) return static_cast<int>(colour_model::kWhiteEntry);
    if (in_orange) return colour_draw::DitherDot(orange_dots, x, y);
    if (in_azure) return colour_draw::DitherDot(azure_dots, x, y);
    return static_cast<int>(kBlackEntry);
  });
  SmallAt(kPairLeft + 6, kPairTop + 6, "orange", kOnDarkColour);
  SmallAt(kPairRight - 45, kPairTop + 6, "azure", kOnDarkColour);
  SmallAt((kOrangeX + kAzureX) / 2 - 19, kPairBottom - 12, "white", kOnDarkColour);
  // Right: the pairs of primaries and mixes.
  const int r_c[2] = {kRedBit, kGreenBit | kBlueBit}, g_m[2] = {kGreenBit, kRedBit | kBlueBit};
  const int b_y[2] = {kBlueBit, kRedBit | kGreenBit};
  SwatchSum(330, 252, r_c, 2, "white");
  SwatchSum(330, 284, g_m, 2, "white");
  SwatchSum(330, 316, b_y, 2, "white");
  const auto dots = [](const colour_model::Dither& d) {
    return RgbText(kPalette[d.first]) + " and " + RgbText(kPalette[d.second]);
  };
  SmallAt(330, 364, "Drawn as dots, half and half:", kLabelColour);
  SmallAt(330, 378, ("orange: " + dots(orange_dots)).c_str(), kLabelColour);
  SmallAt(330, 392, ("azure: " + dots(azure_dots)).c_str(), kLabelColour);
  DescribePicture(0, 246, 639, 446,
                  "An orange disc and an azure disc of light overlapping on a dark wall, white where "
                  "they overlap; beside them red and cyan, green and magenta, blue and yellow, each "
                  "pair adding to white.");
}

// ---- the experiment ----

constexpr Wall kBenchWall = {8, 88, 304, 338, {104, 208, 156}, {168, 168, 258}, 74};
constexpr int kReadoutX = 320, kReadoutY = 96;
constexpr int kStripLeft = 8, kStripTop = 370, kSwatch = 30, kSwatchGap = 9;

int LampsOn(const double* v) {
  return (v[0] > 0.5 ? kRedBit : 0) | (v[1] > 0.5 ? kGreenBit : 0) | (v[2] > 0.5 ? kBlueBit : 0);
}

std::string LampsLine(const double* v) {
  const int on = LampsOn(v);
  if (on == 0) return "lamps on: none";
  std::string s = "lamps on:";
  const char* const names[3] = {"red", "green", "blue"};
  bool first = true;
  for (int i = 0; i < 3; ++i) {
    if ((on & kLampBits[i]) == 0) continue;
    s += first ? " " : ", ";
    s += names[i];
    first = false;
  }
  return s;
}

// The i-th region's light: "R+G = (255,255,0) yellow"; "" past the last.
template <int I>
std::string RegionLine(const double* v) {
  const int mask = additive::RegionAt(LampsOn(v), I);
  if (mask == 0) return "";
  return additive::RegionName(mask) + " = " + RgbText(additive::RegionLight(mask)) + " " + MaskName(mask);
}

// What the lamps' light needs to make white.
std::string ComplementLine(const double* v) {
  const int on = LampsOn(v);
  if (on == 0) return "no light: the wall is black";
  if (on == colour_model::kAllBits) return "white: it lacks nothing";
  return std::string(MaskName(on)) + "'s complement: " + MaskName(colour_model::kAllBits ^ on);
}

std::string NoteLine(const double*) { return "picture: nearest of 16 colours"; }

const Control kControls[] = {
    {.name = "red lamp", .up_keys = "R", .down_keys = "", .up_label = "R  Red lamp", .down_label = nullptr,
     .min = 0, .max = 1, .start = 1, .up = {.offset = 1, .whole = true}, .down = {}, .wrap = true},
    {.name = "green lamp", .up_keys = "G", .down_keys = "", .up_label = "G  Green lamp", .down_label = nullptr,
     .min = 0, .max = 1, .start = 1, .up = {.offset = 1, .whole = true}, .down = {}, .wrap = true},
    {.name = "blue lamp", .up_keys = "B", .down_keys = "", .up_label = "B  Blue lamp", .down_label = nullptr,
     .min = 0, .max = 1, .start = 1, .up = {.offset = 1, .whole = true}, .down = {}, .wrap = true},
};

const Readout kReadouts[] = {
    {.name = "", .unit = "", .decimals = 0, .sentence = LampsLine},
    {.name = "", .unit = "", .decimals = 0, .sentence = RegionLine<0>},
    {.name = "", .unit = "", .decimals = 0, .sentence = RegionLine<1>},
    {.name = "", .unit = "", .decimals = 0, .sentence = RegionLine<2>},
    {.name = "", .unit = "", .decimals = 0, .sentence = RegionLine<3>},
    {.name = "", .unit = "", .decimals = 0, .sentence = RegionLine<4>},
    {.name = "", .unit = "", .decimals = 0, .sentence = RegionLine<5>},
    {.name = "", .unit = "", .decimals = 0, .sentence = RegionLine<6>},
    {.name = "", .unit = "", .decimals = 0, .sentence = ComplementLine},
    {.name = "", .unit = "", .decimals = 0, .sentence = NoteLine},
};

const PageLine kExperimentText[] = {
    {"R, G and B turn the red, green and blue lamps on or off."},
    {"Where their discs overlap on the dark wall, light adds."},
};

void DrawScene(const double* v) {
  const int on = LampsOn(v);
  DrawWall(kBenchWall, on);
  SmallAt(kStripLeft, kStripTop - 22, "The screen's 16 colours; \x1F marks those drawn here:", kLabelColour);
  colour_draw::PaletteStrip(kStripLeft, kStripTop, kSwatch, kSwatchGap, EntriesUsed(on));
  SmallAt(kStripLeft, kStripTop + kSwatch + 8,
        "No pure red, green or blue is among them: a lamp's disc is the nearest colour", kLabelColour);
  SmallAt(kStripLeft, kStripTop + kSwatch + 20,
        "with that lamp at 255, so red shows as (255,85,85). The numbers are exact.", kLabelColour);
}

std::string Describe(const double* v) {
  const int on = LampsOn(v);
  std::string lamps;
  int named = 0;
  const int count = (on & 1) + ((on >> 1) & 1) + ((on >> 2) & 1);
  for (int i = 0; i < 3; ++i) {
    if ((on & kLampBits[i]) == 0) continue;
    lamps += named == 0 ? "" : (named + 1 == count ? " and " : ", ");
    lamps += MaskName(kLampBits[i]);
    ++named;
  }
  std::string s = "A dark wall lit by ";
  s += on == 0 ? "no lamp" : "the " + lamps + (count == 1 ? " lamp" : " lamps");
  for (int i = 0; i < additive::RegionCount(on); ++i) {
    const int mask = additive::RegionAt(on, i);
    s += i == 0 ? ": " : ", ";
    s += additive::RegionName(mask) + " " + MaskName(mask);
  }
  s += ". Below, the screen's 16 colours with those drawn marked.";
  return s;
}

const Experiment kExperiment = {
    .id = "vision/colors/additive",
    .title = kHeading,
    .text = kExperimentText,
    .text_count = 2,
    .controls = kControls,
    .control_count = 3,
    .readouts = kReadouts,
    .readout_count = 10,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {84, 0, 440, 639},
    .readout_x = kReadoutX,
    .readout_y = kReadoutY,
    .readout_width = 316,
    .readout_step = 24,
    .buttons = ButtonPlace::kBar,
};

// ---- the quiz ----

const QuizSpec kQuiz = {
    "A red lamp and a blue lamp light the same patch of a",
    "white wall.  What colour does the patch look?",
    {"magenta, a colour in no rainbow", "black: the two lights cancel", "white: any two lights make white",
     "violet, as in the rainbow", "dark purple, as red and blue paint make"},
    1,
    "(255,0,0) + (0,0,255) = (255,0,255): magenta, in no rainbow",
};

void QuizQuestionPage() { QuizPage(kQuiz); }

const Page kPages[] = {
    {AddPage},
    {ScreenPage},
    {ComplementPage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void AdditiveTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "vision/colors/additive",
                                                         .run = AdditiveTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
