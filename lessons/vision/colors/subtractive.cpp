// Subtractive primaries: cyan, magenta and yellow filters that each stop
// one band of white light, filters one after another multiplying what they
// let through, lit objects and the printer's four inks, the experiment (a
// lamp's beam as red, green and blue bands through three filters moved in
// and out, onto an apple, a leaf and a sheet of paper) and a quiz on cyan
// and yellow.
#include <string>

#include "lessons/vision/colors/colour_draw.h"
#include "lessons/vision/colors/colour_model.h"
#include "lessons/vision/colors/subtractive_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using colour_draw::InDisc;
using colour_draw::LightDot;
using colour_model::kBlackEntry;
using colour_model::LitEntry;
using colour_model::MaskName;
using namespace subtractive;

constexpr const char* kHeading = "Subtractive  Primaries";

constexpr int kLabelColour = 15;    // black on the white page
constexpr int kOnDarkColour = 0;    // white in the dark room
constexpr int kDimLabelColour = 7;  // light grey in the dark room
constexpr int kOutlineColour = 8;   // dark grey: where an object is, however dark it looks
constexpr int kLampColour = 7;

constexpr int kBandBits[3] = {colour_model::kRedBit, colour_model::kGreenBit, colour_model::kBlueBit};

// ---- a lamp's beam through filters in a dark room ----

constexpr int kBandGap = 2, kSlabW = 16;

// A dark room with a lamp at its left whose beam runs right as three
// bands (red above green above blue) from the lamp to `beam_end`.
struct Room {
  int left, top, right, bottom;
  int band_top;  // the red band's top row
  int beam_end;  // the bands' last column
  int band_h;    // each band's height
};

int BandTop(const Room& r, int band) { return r.band_top + band * (r.band_h + kBandGap); }
int BeamBottom(const Room& r) { return BandTop(r, 2) + r.band_h - 1; }
// The lamp's lens, where the beam starts.
int BeamStart(const Room& r) { return r.left + 46; }

// A filter at its place in the beam: in it, or lifted out above it.
struct Slot {
  int filter;
  int x;  // the slab's left column
  bool in;
};

// The entry a filter shows: the colour of the two bands it passes.
int FilterEntry(int filter) { return LitEntry(colour_model::kAllBits ^ StoppedBit(filter)); }

double Share(const Bands& b, int band) { return band == 0 ? b.r : (band == 1 ? b.g : b.b); }

// Paints a piece of one band, columns x1 to x2, as light of that share.
void BandPiece(const Room& r, int band, int x1, int x2, double share) {
  if (x2 < x1) return;
  const int top = BandTop(r, band);
  const int entry = LitEntry(kBandBits[band]);
  colour_draw::PaintPixels(x1, top, x2, top + r.band_h - 1,
                           [&](int x, int y) { return LightDot(entry, share, kBlackEntry, x, y); });
}

// The room, its lamp and the beam through the slots (in order left to
// right), each filter passing `pass` of its bands: each band drawn as
// light of its share, piece by piece; a filter in the beam as a slab over
// it, one out of it lifted to the room's top. Returns the light after the
// last slot.
Bands DrawBeam(const Room& r, int lamp, const Slot* slots, int count, double pass) {
  setfillstyle(SOLID_FILL, kBlackEntry);
  bar(r.left, r.top, r.right, r.bottom);
  // The lamp: a grey box with its lens lit in the lamp's colour.
  const int body_top = r.band_top - 8, body_bottom = BeamBottom(r) + 8;
  setfillstyle(SOLID_FILL, kLampColour);
  bar(r.left + 8, body_top, BeamStart(r) - 7, body_bottom);
  setfillstyle(SOLID_FILL, LitEntry(MaskOf(LampBands(lamp))));
  bar(BeamStart(r) - 6, body_top + 4, BeamStart(r) - 1, body_bottom - 4);
  Bands light = LampBands(lamp);
  int from = BeamStart(r);
  for (int i = 0; i < count; ++i) {
    for (int band = 0; band < 3; ++band) BandPiece(r, band, from, slots[i].x - 1, Share(light, band));
    if (slots[i].in) {
      light = Times(light, FilterBands(slots[i].filter, pass));
      from = slots[i].x + kSlabW;
    } else {
      for (int band = 0; band < 3; ++band) BandPiece(r, band, slots[i].x, slots[i].x + kSlabW - 1, Share(light, band));
      from = slots[i].x + kSlabW;
    }
  }
  for (int band = 0; band < 3; ++band) BandPiece(r, band, from, r.beam_end, Share(light, band));
  // The slabs, over the beam or lifted out of it.
  for (int i = 0; i < count; ++i) {
    const int x = slots[i].x;
    const int top = slots[i].in ? r.band_top - 18 : r.top + 6;
    const int bottom = slots[i].in ? BeamBottom(r) + 18 : r.band_top - 30;
    setfillstyle(SOLID_FILL, FilterEntry(slots[i].filter));
    bar(x, top, x + kSlabW - 1, bottom);
  }
  return light;
}

// A share as "64 %".
std::string PercentText(double share) { return FixedField(100 * share, 0, 0) + " %"; }

// Each band's share at the end of the beam, from column x, in the band's colour.
void EndShares(const Room& r, int x, const Bands& light) {
  for (int band = 0; band < 3; ++band) {
    SmallAt(x, BandTop(r, band) + (r.band_h - 8) / 2, PercentText(Share(light, band)).c_str(), LitEntry(kBandBits[band]));
  }
}

// A white card standing in the beam at column x, a little taller than the
// beam, lit by the light: what the light looks like.
void Card(const Room& r, int x, const Bands& light) {
  const int entry = LitEntry(MaskOf(light));
  colour_draw::PaintPixels(x, r.band_top - 20, x + 15, BeamBottom(r) + 20, [&](int px, int py) {
    return LightDot(entry, Strongest(light), kBlackEntry, px, py);
  });
  setcolor(kOutlineColour);
  rectangle(x, r.band_top - 20, x + 15, BeamBottom(r) + 20);
}

// A filter's swatch and what it stops, for a key beside a picture.
void FilterKey(int x, int y, int filter) {
  setfillstyle(SOLID_FILL, FilterEntry(filter));
  bar(x, y, x + 15, y + 15);
  setcolor(kLabelColour);
  rectangle(x, y, x + 15, y + 15);
  const std::string s = std::string(FilterName(filter)) + " stops " + MaskName(StoppedBit(filter));
  SmallAt(x + 22, y + 4, s.c_str(), kLabelColour);
}

// ---- objects in the light ----

constexpr int kAppleR = 20, kLeafRx = 26, kLeafRy = 11, kPaperW = 40, kPaperH = 52;

bool InLeaf(int x, int y, int cx, int cy) {
  const double dx = (x - cx) / static_cast<double>(kLeafRx), dy = (y - cy) / static_cast<double>(kLeafRy);
  return dx * dx + dy * dy <= 1;
}

// One object centred on (cx, cy), lit by `light`: the bands it sends back
// drawn as light of their strength on black, and a dark grey outline so
// that it can be found however dark it looks.
void DrawObject(int object, int cx, int cy, const Bands& light) {
  const Bands seen = Seen(light, object);
  const int entry = LitEntry(MaskOf(seen));
  const double strength = Strongest(seen);
  const auto dot = [&](int x, int y) { return LightDot(entry, strength, kBlackEntry, x, y); };
  setcolor(kOutlineColour);
  setlinestyle(SOLID_LINE, 0, 1);
  switch (object) {
    case kApple:
      colour_draw::PaintPixels(cx - kAppleR, cy - kAppleR, cx + kAppleR, cy + kAppleR,
                               [&](int x, int y) { return InDisc(x, y, cx, cy, kAppleR) ? dot(x, y) : -1; });
      circle(cx, cy, kAppleR);
      line(cx, cy - kAppleR, cx + 3, cy - kAppleR - 7);  // the stalk
      break;
    case kLeaf:
      colour_draw::PaintPixels(cx - kLeafRx, cy - kLeafRy, cx + kLeafRx, cy + kLeafRy,
                               [&](int x, int y) { return InLeaf(x, y, cx, cy) ? dot(x, y) : -1; });
      ellipse(cx, cy, 0, 360, kLeafRx, kLeafRy);
      line(cx - kLeafRx - 6, cy + 3, cx + kLeafRx - 4, cy);  // the stalk and the middle vein
      break;
    default:
      colour_draw::PaintPixels(cx - kPaperW / 2, cy - kPaperH / 2, cx + kPaperW / 2, cy + kPaperH / 2, dot);
      rectangle(cx - kPaperW / 2, cy - kPaperH / 2, cx + kPaperW / 2, cy + kPaperH / 2);
      break;
  }
}

// ---- page 1: a filter takes light away ----

const PageLine kFilterText[] = {
    {"A filter or an ink adds no colour: it takes some away."},
    {"Each subtractive primary stops one additive primary and"},
    {"lets the other two through:", Advance::kWide},
    {"cyan stops red,   magenta stops green,   yellow stops blue", Advance::kWide, 16},
    {"Example:  a yellow filter passes red and green.  White"},
    {"light (255,255,255) goes in and (255,255,0) comes out:"},
    {"the blue band is gone, and red and green together look"},
    {"yellow.  (This filter is ideal: it passes all of its two"},
    {"bands.  A real one passes less, as the next page shows.)"},
};

constexpr Room kFilterRoom = {16, 248, 424, 440, 300, 359, 20};
// The white card at the beam's end, and the shares beside it.
constexpr int kCardX = 360, kSharesX = 382;

void FilterPage() {
  PageTitle(kHeading);
  PageText(kFilterText);
  const Slot yellow[1] = {{kYellow, 190, true}};
  const Bands out = DrawBeam(kFilterRoom, kWhiteLamp, yellow, 1, 1.0);
  EndShares(kFilterRoom, kSharesX, out);
  Card(kFilterRoom, kCardX, out);
  SmallAt(BeamStart(kFilterRoom) + 8, kFilterRoom.band_top - 22, "white light", kOnDarkColour);
  SmallAt(146, kFilterRoom.top + 8, "yellow filter", FilterEntry(kYellow));
  SmallAt(224, kFilterRoom.band_top - 22, "red + green", kOnDarkColour);
  SmallAt(kFilterRoom.right - 208, BeamBottom(kFilterRoom) + 30, "a white card looks yellow", kOnDarkColour);
  SmallAt(kFilterRoom.left + 8, kFilterRoom.bottom - 14, "Each band's share at its end, in per cent.", kDimLabelColour);
  FilterKey(436, 262, kCyan);
  FilterKey(436, 290, kMagenta);
  FilterKey(436, 318, kYellow);
  SmallAt(436, 350, "and each passes", kLabelColour);
  SmallAt(436, 362, "the other two bands.", kLabelColour);
  DescribePicture(0, 250, 639, 446,
                  "White light as red, green and blue bands from a lamp into a yellow filter; red and "
                  "green come out, at 100 percent, the blue band stops at the filter, and a white card "
                  "in the beam looks yellow. Beside it: "
                  "cyan stops red, magenta stops green, yellow stops blue.");
}

// ---- page 2: filters multiply ----

const PageLine kMultiplyText[] = {
    {"Through two filters, each band keeps the share the first"},
    {"lets through times the share the second lets through.  A"},
    {"real filter passes about 80 % of the bands it does not stop.", Advance::kWide},
    {"Example:  white light through yellow, then magenta:"},
    {"red", Advance::kNone, 64},   {"100 %", Advance::kNone, 150}, {"\xFA  0.80", Advance::kNone, 226},
    {"\xFA  0.80", Advance::kNone, 306}, {"=  64 %", Advance::kLine, 386},
    {"green", Advance::kNone, 64}, {"100 %", Advance::kNone, 150}, {"\xFA  0.80", Advance::kNone, 226},
    {"\xFA  0", Advance::kNone, 306},    {"=   0 %", Advance::kLine, 386},
    {"blue", Advance::kNone, 64},  {"100 %", Advance::kNone, 150}, {"\xFA  0", Advance::kNone, 226},
    {"\xFA  0.80", Advance::kNone, 306}, {"=   0 %", Advance::kWide, 386},
    {"Only red is left, at 64 %: yellow and magenta make red."},
    {"Cyan and yellow leave green; all three stop every band,"},
    {"so the three together make black."},
};

constexpr Room kMultiplyRoom = {16, 248, 424, 440, 300, 359, 20};

void MultiplyPage() {
  PageTitle(kHeading);
  PageText(kMultiplyText);
  const Slot slots[2] = {{kYellow, 150, true}, {kMagenta, 262, true}};
  const Bands out = DrawBeam(kMultiplyRoom, kWhiteLamp, slots, 2, kRealPass);
  EndShares(kMultiplyRoom, kSharesX, out);
  Card(kMultiplyRoom, kCardX, out);
  SmallAt(kMultiplyRoom.right - 184, BeamBottom(kMultiplyRoom) + 30, "a white card looks red", kOnDarkColour);
  const int above = kMultiplyRoom.band_top - 22;
  SmallAt(BeamStart(kMultiplyRoom) + 10, above, "all 100 %", kOnDarkColour);
  SmallAt(172, above, "R, G 80 %", kOnDarkColour);
  SmallAt(284, above, "R 64 %", kOnDarkColour);
  SmallAt(134, kMultiplyRoom.top + 8, "yellow", FilterEntry(kYellow));
  SmallAt(242, kMultiplyRoom.top + 8, "magenta", FilterEntry(kMagenta));
  SmallAt(kMultiplyRoom.left + 8, kMultiplyRoom.bottom - 14, "Dots: 80 % is drawn as 6 lit in 8, 64 % as 5.", kDimLabelColour);
  FilterKey(436, 274, kCyan);
  FilterKey(436, 302, kMagenta);
  FilterKey(436, 330, kYellow);
  DescribePicture(0, 262, 639, 446,
                  "White light through a yellow filter, then a magenta one: after yellow the red and "
                  "green bands at 80 percent, blue gone; after magenta only red, at 64 percent, and a "
                  "white card in the beam looks dim red.");
}

// ---- page 3: lit objects and printers' inks ----

const PageLine kObjectText[] = {
    {"An object has no light of its own: it sends back some"},
    {"bands of the light that falls on it and swallows the rest."},
    {"A red apple sends back red.  In white light it looks red;"},
    {"in green light there is no red to send back: it looks black."},
    {"Printers' inks are filters laid on white paper: cyan,"},
    {"magenta and yellow.  Together the three should stop every"},
    {"band, but real inks leave a dark brown, so printers add a"},
    {"black ink, K (CMYK).  It is cheaper, and sharper for text."},
};

constexpr Room kWhiteAppleRoom = {16, 250, 196, 400, 300, 120, 12};
constexpr Room kGreenAppleRoom = {206, 250, 386, 400, 300, 310, 12};

// The ink discs on white paper: cyan, magenta, yellow.
constexpr int kInkX[3] = {476, 548, 512}, kInkY[3] = {296, 296, 356}, kInkR = 50;

void ObjectPage() {
  PageTitle(kHeading);
  PageText(kObjectText);
  const Bands in_white = DrawBeam(kWhiteAppleRoom, kWhiteLamp, nullptr, 0, 1.0);
  DrawObject(kApple, 156, 320, in_white);
  const Bands in_green = DrawBeam(kGreenAppleRoom, kGreenLamp, nullptr, 0, 1.0);
  DrawObject(kApple, 346, 320, in_green);
  SmallAt(24, 258, "white light", kOnDarkColour);
  SmallAt(214, 258, "green light", kOnDarkColour);
  SmallAt(24, 372, "the apple looks red", kOnDarkColour);
  SmallAt(214, 372, "the apple looks black", kOnDarkColour);
  // The inks: each overlap passes only the bands that no ink on it stops;
  // where all three lie, real inks leave a dark brown, drawn as brown and black dots.
  const colour_model::Dither dark_brown = {6, kBlackEntry, 3};
  const int inks[3] = {kCyan, kMagenta, kYellow};
  colour_draw::PaintPixels(kInkX[0] - kInkR, kInkY[0] - kInkR, kInkX[1] + kInkR, kInkY[2] + kInkR, [&](int x, int y) {
    int passes = colour_model::kAllBits, count = 0;
    for (int i = 0; i < 3; ++i) {
      if (InDisc(x, y, kInkX[i], kInkY[i], kInkR)) {
        passes &= colour_model::kAllBits ^ StoppedBit(inks[i]);
        ++count;
      }
    }
    if (count == 0) return -1;
    if (count == 3) return colour_draw::DitherDot(dark_brown, x, y);
    return LitEntry(passes);
  });
  SmallAt(kInkX[0] - 34, kInkY[0] - 20, "C", kLabelColour);
  SmallAt(kInkX[1] + 28, kInkY[1] - 20, "M", kLabelColour);
  SmallAt(kInkX[2] - 4, kInkY[2] + 26, "Y", kLabelColour);
  SmallAt(404, 418, "All three: dark brown,", kLabelColour);
  SmallAt(404, 430, "so printers add K:", kLabelColour);
  setfillstyle(SOLID_FILL, kBlackEntry);
  bar(596, 414, 630, 440);
  SmallAt(609, 423, "K", kOnDarkColour);
  DescribePicture(0, 250, 639, 446,
                  "Left: an apple in white light looks red; in green light it looks black. Right: "
                  "cyan, magenta and yellow ink overlapping on white paper, blue, red and green where "
                  "two overlap and dark brown where all three do, and a patch of black ink.");
}

// ---- the experiment ----

constexpr Room kBenchRoom = {8, 100, 632, 280, 164, 330, 12};
constexpr int kSlotX[kFilterCount] = {100, 180, 260};
// The stage to the right of the beam, and its three objects.
// The beam opens toward the stage: its edges run on to these points, clear of the labels.
constexpr int kFanX = 404, kFanTop = 112, kFanBottom = 252;
constexpr int kObjectX[kObjectCount] = {440, 515, 590}, kObjectY = 180;
constexpr int kReadoutX = 8, kReadoutY = 292;

int LampOf(const double* v) { return static_cast<int>(v[3] + 0.5); }

Bands Light(const double* v) {
  const bool in[kFilterCount] = {v[0] > 0.5, v[1] > 0.5, v[2] > 0.5};
  return Through(LampOf(v), in, kRealPass);
}

double RedShare(const double* v) { return 100 * Light(v).r; }
double GreenShare(const double* v) { return 100 * Light(v).g; }
double BlueShare(const double* v) { return 100 * Light(v).b; }

std::string LampLine(const double* v) {
  const int lamp = LampOf(v);
  return std::string("lamp: ") + LampName(lamp) + (lamp == kWhiteLamp ? " (red, green and blue)" : " only");
}

std::string LightLine(const double* v) {
  const Bands light = Light(v);
  return "light on the stage = " + colour_model::RgbText(ToRgb(light)) + " " + MaskName(MaskOf(light));
}

std::string SeenLine(const double* v) {
  const Bands light = Light(v);
  std::string s = "seen:";
  for (int o = 0; o < kObjectCount; ++o) {
    s += o == 0 ? " " : ", ";
    s += std::string(ObjectName(o)) + " " + MaskName(MaskOf(Seen(light, o)));
  }
  return s;
}

// A filter moved in and out by its key.
constexpr Control FilterControl(const char* name, const char* key, const char* label) {
  return {.name = name, .up_keys = key, .down_keys = "", .up_label = label, .down_label = nullptr,
          .min = 0, .max = 1, .start = 0, .up = {.offset = 1, .whole = true}, .down = {}, .wrap = true};
}

const Control kControls[] = {
    FilterControl("cyan filter", "C", "C  Cyan"),
    FilterControl("magenta filter", "M", "M  Magenta"),
    FilterControl("yellow filter", "Y", "Y  Yellow"),
    {.name = "lamp", .up_keys = "L", .down_keys = "", .up_label = "L  Lamp", .down_label = nullptr,
     .min = 0, .max = kLampCount - 1, .start = kWhiteLamp, .up = {.offset = 1, .whole = true}, .down = {},
     .wrap = true},
};

const Readout kReadouts[] = {
    {.name = "", .unit = "", .decimals = 0, .sentence = LampLine},
    {"red band", "%", 1, RedShare},
    {"green band", "%", 1, GreenShare},
    {"blue band", "%", 1, BlueShare},
    {.name = "", .unit = "", .decimals = 0, .sentence = LightLine},
    {.name = "", .unit = "", .decimals = 0, .sentence = SeenLine},
};

const PageLine kExperimentText[] = {
    {"C, M and Y move the filters in or out; L changes the lamp."},
    {"Model: a filter passes 80 % of the bands it does not stop,"},
    {"and each object sends back only the bands in brackets."},
};

void DrawScene(const double* v) {
  Slot slots[kFilterCount];
  for (int f = 0; f < kFilterCount; ++f) slots[f] = {f, kSlotX[f], v[f] > 0.5};
  const Bands light = DrawBeam(kBenchRoom, LampOf(v), slots, kFilterCount, kRealPass);
  // The beam spreads from its end over the stage.
  const int light_mask = MaskOf(light);
  if (light_mask != 0) {
    setcolor(LitEntry(light_mask));
    setlinestyle(DOTTED_LINE, 0, 1);
    line(kBenchRoom.beam_end, kBenchRoom.band_top, kFanX, kFanTop);
    line(kBenchRoom.beam_end, BeamBottom(kBenchRoom), kFanX, kFanBottom);
    setlinestyle(SOLID_LINE, 0, 1);
  }
  if (v[0] < 0.5 || v[1] < 0.5 || v[2] < 0.5) {
    SmallAt(kBenchRoom.left + 36, kBenchRoom.top + 16, "out \x1A", kDimLabelColour);
  }
  SmallAt(kBenchRoom.left + 10, BeamBottom(kBenchRoom) + 24, "lamp", kDimLabelColour);
  const char* const sends[kObjectCount] = {"(red)", "(green)", "(all)"};
  for (int o = 0; o < kObjectCount; ++o) {
    DrawObject(o, kObjectX[o], kObjectY, light);
    const int name_w = 8 * static_cast<int>(std::string(ObjectName(o)).size());
    const int sends_w = 8 * static_cast<int>(std::string(sends[o]).size());
    SmallAt(kObjectX[o] - name_w / 2, kObjectY + 40, ObjectName(o), kDimLabelColour);
    SmallAt(kObjectX[o] - sends_w / 2, kObjectY + 52, sends[o], kDimLabelColour);
  }
  for (int f = 0; f < kFilterCount; ++f) {
    const std::string stops = std::string("stops ") + "RGB"[f];
    const int name_w = 8 * static_cast<int>(std::string(FilterName(f)).size());
    SmallAt(kSlotX[f] + kSlabW / 2 - name_w / 2, BeamBottom(kBenchRoom) + 24, FilterName(f), FilterEntry(f));
    SmallAt(kSlotX[f] + kSlabW / 2 - 28, BeamBottom(kBenchRoom) + 36, stops.c_str(), kDimLabelColour);
  }
  SmallAt(kBenchRoom.left + 8, kBenchRoom.bottom - 12, "Dots show brightness, to the nearest eighth.", kDimLabelColour);
}

std::string Describe(const double* v) {
  std::string filters;
  for (int f = 0; f < kFilterCount; ++f) {
    if (v[f] < 0.5) continue;
    filters += filters.empty() ? "" : " and ";
    filters += FilterName(f);
  }
  const Bands light = Light(v);
  std::string s = std::string("A ") + LampName(LampOf(v)) + " lamp's beam as red, green and blue bands through " +
                  (filters.empty() ? "no filter" : "the " + filters + " filter" + (filters.find(" and ") == std::string::npos ? "" : "s")) +
                  ", leaving " + colour_model::RgbText(ToRgb(light)) + ", onto an apple, a leaf and paper, which look ";
  for (int o = 0; o < kObjectCount; ++o) {
    s += o == 0 ? "" : (o + 1 == kObjectCount ? " and " : ", ");
    s += MaskName(MaskOf(Seen(light, o)));
  }
  return s + ".";
}

const Experiment kExperiment = {
    .id = "vision/colors/subtractive",
    .title = kHeading,
    .text = kExperimentText,
    .text_count = 3,
    .controls = kControls,
    .control_count = 4,
    .readouts = kReadouts,
    .readout_count = 6,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {96, 0, 440, 639},
    .readout_x = kReadoutX,
    .readout_y = kReadoutY,
    .readout_width = 620,
    .readout_step = 24,
    .buttons = ButtonPlace::kBar,
};

// ---- the quiz ----

const QuizSpec kQuiz = {
    "White light goes through a cyan filter and then a",
    "yellow filter.  What colour comes out?",
    {"green: only its band gets through both", "white: the two colours add up", "black: two filters stop all light",
     "blue: cyan lets blue through", "yellow: the last filter decides"},
    1,
    "cyan stops red, yellow stops blue: only green is left",
};

void QuizQuestionPage() { QuizPage(kQuiz); }

const Page kPages[] = {
    {FilterPage},
    {MultiplyPage},
    {ObjectPage},
    {ExperimentPage<kExperiment>, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void SubtractiveTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "vision/colors/subtractive",
                                                         .run = SubtractiveTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
