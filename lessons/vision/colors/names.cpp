// Colour names: the spectrum's bands of wavelength and the names they
// carry, a light's frequency, its photons' energy, colours that no single
// wavelength makes (magenta, pink, brown), the experiment (a marker
// stepped or dragged along the spectrum, with the name, frequency, photon
// energy and the screen's colour for each wavelength) and a quiz on 600 nm.
#include <cmath>
#include <cstdint>
#include <string>

#include "lessons/vision/colors/colour_draw.h"
#include "lessons/vision/colors/colour_model.h"
#include "lessons/vision/colors/names_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using colour_draw::MarkerUp;
using colour_draw::Small;
using colour_draw::SmallCentred;
using colour_draw::SpectrumScale;
using colour_model::kBlackEntry;
using colour_model::kWhiteEntry;
using namespace colour_names;

// Shared by the three text pages and the experiment, so that the title stays the same while the
// reader moves through the topic.
constexpr const char* kHeading = "Color Names";

constexpr int kLabelColour = 15;   // black on the white page
constexpr int kDimColour = 8;      // dark grey: notes and the invisible ends
constexpr int kDimLabelOnDark = 7; // light grey on a dark ground

// "5.45" for a frequency of 5.45 x 10^14 Hz.
std::string Frequency14(double nm) { return FixedField(Frequency(nm) / 1e14, 0, 2); }

// Body text (markup) at (x, y) in a colour.
void Markup(int x, int y, const char* s, int colour) {
  // Colour and position are graphics state that OutMarkup draws with, so both are set before the
  // text goes out.
  setcolor(colour);
  moveto(x, y);
  OutMarkup(s);
}

// The band names over a strip whose top row is `top`: on two rows, by
// turns, so that neighbours never touch, each centred over its band.
void BandNames(const SpectrumScale& s, int top, int colour) {
  // Even bands stand 24 rows above `top` and odd ones 12; the letters are 8 rows high, which
  // leaves 4 clear rows between the two lines of names.
  for (int i = 0; i < kBandCount; ++i) {
    // The middle is taken between rounded columns. On the 1.5-column scale green, 495 to 570 nm,
    // runs from column 215 to 327, so its name is centred on 271.
    const int x = (s.X(kBands[i].from) + s.X(kBands[i].to)) / 2;
    SmallCentred(x, top - (i % 2 == 0 ? 24 : 12), kBands[i].name, colour);
  }
}

// The ticks at the bands' edges, with their wavelengths.
void EdgeTicks(const SpectrumScale& s, int bottom) {
  // One tick opens the first band and the loop then marks where each band ends. This relies on the
  // bands being in order and touching, each starting where the one before it stops; a gap between
  // two bands would leave the start of the second without a tick.
  colour_draw::SpectrumTick(s, bottom, kBands[0].from, kLabelColour);
  for (const Band& b : kBands) colour_draw::SpectrumTick(s, bottom, b.to, kLabelColour);
}

// A wave from column x1 to x2 about row `mid`, `amplitude` pixels high,
// one wavelength every `period` columns, starting at its crest.
void Wave(int x1, int x2, int mid, int amplitude, double period, int colour) {
  // Rows count downward, so the cosine is subtracted from `mid` to put the crest on top. With a
  // period of 100 and an amplitude of 14, column x1 lies 14 rows above `mid` and column x1 + 50
  // lies 14 below.
  const double pi = 3.14159265358979323846;
  setcolor(colour);
  setlinestyle(SOLID_LINE, 0, 3);
  // The cosine is 1 at x1, so the first segment starts from the crest; each later one starts where
  // the last ended, which keeps steep parts of the curve unbroken.
  int prev_y = mid - amplitude;
  for (int x = x1 + 1; x <= x2; ++x) {
    const int y = mid - static_cast<int>(std::lround(amplitude * std::cos(2 * pi * (x - x1) / period)));
    line(x - 1, prev_y, x, y);
    prev_y = y;
  }
  // The line style is global. Back to width 1, because callers such as EnergyPage frame their bars
  // next without setting a style of their own.
  setlinestyle(SOLID_LINE, 0, 1);
}

// ---- page 1: the bands of the spectrum ----

const PageLine kBandText[] = {
    {"Light is a wave, and the colour you see depends on its"},
    {"wavelength \\l.  Your eyes see from about 380 to 750 nm"},
    {"(a nm is a millionth of a mm).  Each name covers a band:", Advance::kWide},
    {"violet 380 - 450 nm    blue 450 - 495    green 495 - 570", Advance::kLine, 24},
    {"yellow 570 - 590    orange 590 - 620    red 620 - 750", Advance::kWide, 24},
    {"Every wave has  c = f \\l,  so its frequency is  f = c / \\l.", Advance::kWide},
    {"Example:  f = 3.00\xFA" "10~8 m/s / 550\xFA" "10~-~9 m = 5.45\xFA" "10~1~4 Hz", Advance::kWide},
    {"Green light of 550 nm makes 545 million million waves a"},
    {"second.  The bands have no sharp edges: they are names."},
};

// At 1.5 columns a nanometre, the 370 nm from 380 to 750 take 555 columns, from 42 to 597, which
// leaves room at both sides for the end labels of the ticks.
constexpr SpectrumScale kPageScale = {42, kShortestNm, kLongestNm, 1.5};
constexpr int kPageStripTop = 300, kPageStripBottom = 332;

// The picture is stacked by rows measured from the strip: names above it, then ticks and
// wavelengths, the notes 24 rows below its bottom, and the marker for 550 nm with its caption
// lowest. Moving the strip's two constants moves the whole stack, but not the box given to
// DescribePicture.
void BandPage() {
  PageTitle(kHeading);
  PageText(kBandText);
  BandNames(kPageScale, kPageStripTop - 4, kLabelColour);
  colour_draw::SpectrumStrip(kPageScale, kPageStripTop, kPageStripBottom);
  // The strip's frame lies one row outside it, so the ticks are measured from the frame and not
  // from the last coloured row.
  EdgeTicks(kPageScale, kPageStripBottom + 1);
  Small(8, kPageStripBottom + 24, "\x1B ultraviolet", kDimColour);
  // The label has 10 characters of 8 pixels, so starting 80 columns back makes it end at the
  // strip's right edge.
  Small(kPageScale.Right() - 80, kPageStripBottom + 24, "infrared \x1A", kDimColour);
  SmallCentred(kPageScale.X(507), kPageStripBottom + 24, "blue-green", kDimColour);
  const int x550 = kPageScale.X(550);
  MarkerUp(x550, kPageStripBottom + 38);
  // Centred by a fixed 150 columns, since SmallCentred would count the markup characters too. The
  // literal is split after \xFA because a hex escape takes in the hex digits that follow it, here
  // the 1 and 0 of the power of ten. The frequency is typed in, not computed from x550.
  Markup(x550 - 150, kPageStripBottom + 56, "550 nm:  f = 5.45\xFA" "10~1~4 Hz", kLabelColour);
  DescribePicture(0, 250, 639, 450,
                  "The spectrum from 380 to 750 nm as a strip: violet to 450 nm, blue to 495, green to "
                  "570, yellow to 590, orange to 620, red to 750; ultraviolet lies beyond the violet end "
                  "and infrared beyond the red; green starts blue-green; 550 nm, in the green, is marked: "
                  "5.45 x 10^14 Hz.");
}

// ---- page 2: a photon's energy ----

const PageLine kEnergyText[] = {
    {"Light also comes as photons, tiny packets of energy.  A"},
    {"photon carries  E = h f = h c / \\l:  the shorter its wave,"},
    {"the more energy.  With E in electronvolts (eV) and \\l in"},
    {"nm, h c = 1240 eV nm, so", Advance::kNone},
    {"E = 1240 / \\l", Advance::kWide, 300},
    {"Example:  green light, \\l = 550 nm:", Advance::kLine},
    {"E = 1240 / 550 = 2.25 eV", Advance::kWide, 40},
    {"Violet of 400 nm carries 1240 / 400 = 3.10 eV, red of"},
    {"700 nm 1240 / 700 = 1.77 eV.  Ultraviolet, shorter still,"},
    {"carries more: enough to burn skin and fade dyes."},
};

// The three photons of the page: their rows, drawn to scale with each other.
constexpr double kEnergyNm[3] = {400, 550, 700};
// Row i belongs to wavelength i of kEnergyNm, so the two arrays must keep the same length and
// order. Rows 52 apart leave space between waves that reach 14 rows up and down.
constexpr int kEnergyRowY[3] = {282, 334, 386};
// These 312 columns hold a little over three waves of 400 nm (100 columns each) but fewer than two
// of 700 nm (175 columns each), which makes the difference plain.
constexpr int kWaveLeft = 80, kWaveRight = 392;
constexpr double kWavePxPerNm = 0.25;    // a 400 nm wave 100 columns long
// The longest bar, 3.10 eV, is 155 pixels and ends at column 563, so its figure still fits on the
// page. The caption under the bars states this scale in words and must change with it.
constexpr double kBarPxPerEv = 50;
constexpr int kBarLeft = 408;

void EnergyPage() {
  PageTitle(kHeading);
  PageText(kEnergyText);
  for (int i = 0; i < 3; ++i) {
    const double nm = kEnergyNm[i];
    const int y = kEnergyRowY[i];
    const std::string name = FixedField(nm, 0, 0) + " nm";
    Small(8, y - 4, name.c_str(), kLabelColour);
    Wave(kWaveLeft, kWaveRight, y, 14, nm * kWavePxPerNm, WavelengthColour(nm, true));
    // Rounded to the nearest column: 550 nm gives about 2.25 eV, a bar of 113 pixels. The energy's
    // label is placed from this edge, so it follows the bar's length.
    const int bar_right = kBarLeft + static_cast<int>(std::lround(PhotonEnergy(nm) * kBarPxPerEv));
    setfillstyle(SOLID_FILL, WavelengthColour(nm));
    bar(kBarLeft, y - 8, bar_right, y + 8);
    setcolor(kLabelColour);
    rectangle(kBarLeft, y - 8, bar_right, y + 8);
    const std::string energy = FixedField(PhotonEnergy(nm), 0, 2) + " eV";
    Small(bar_right + 8, y - 4, energy.c_str(), kLabelColour);
  }
  Small(kWaveLeft, 418, "waves drawn to scale with each other", kDimColour);
  Small(kBarLeft, 418, "energy: 50 pixels an eV", kDimColour);
  DescribePicture(0, 262, 639, 430,
                  "Three waves drawn to scale, 400 nm violet, 550 nm green and 700 nm red, each beside a "
                  "bar as long as its photons' energy: 3.10, 2.25 and 1.77 eV.");
}

// ---- page 3: colours that are in no rainbow ----

const PageLine kMixText[] = {
    {"Some colours are in no rainbow: no single wavelength"},
    {"looks like them.  Magenta is red and blue light together,"},
    {"the two ends of the spectrum with no green between.  Pink"},
    {"is red with white added.  Brown is orange that is darker"},
    {"than the things around it.", Advance::kWide},
    {"Example:  this screen's brown is (170,85,0).  Its red is"},
    {"twice its green, as in orange (255,128,0).  Two thirds of"},
    {"that orange is", Advance::kNone},
    {"2/3 \xFA (255,128,0) = (170, 85.3, 0),", Advance::kWide, 160},
    {"which rounds to (170,85,0): brown is a dark orange."},
};

// A framed square of an entry, `size` pixels wide, from (x, y).
void Patch(int x, int y, int size, int entry) {
  // Corners are inclusive, hence size - 1: a patch of 40 at column 133 covers 133 to 172. The
  // frame is drawn last, over the outermost pixels, so the outer size stays exact.
  setfillstyle(SOLID_FILL, entry);
  bar(x, y, x + size - 1, y + size - 1);
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(x, y, x + size - 1, y + size - 1);
}

// A framed square of a mix of dots, `size` pixels wide, from (x, y).
void DotPatch(int x, int y, int size, const colour_model::Dither& d) {
  // The dots follow the screen's own 8 by 8 grid and not the patch's corner, so a mix looks the
  // same wherever the patch stands.
  colour_draw::PaintPixels(x, y, x + size - 1, y + size - 1,
                           [&](int px, int py) { return colour_draw::DitherDot(d, px, py); });
  // No line style is set here: the frame takes the current one, which MixPage has already left at
  // width 1 through Patch.
  setcolor(kLabelColour);
  rectangle(x, y, x + size - 1, y + size - 1);
}

// At 0.72 columns a nanometre the strip ends at column 286, which keeps the left half for magenta
// and leaves the pink and brown patches, from column 318 on, clear of it.
constexpr SpectrumScale kMixScale = {20, kShortestNm, kLongestNm, 0.72};
constexpr int kMixStripTop = 270, kMixStripBottom = 290;

void MixPage() {
  PageTitle(kHeading);
  PageText(kMixText);
  // Magenta: the spectrum's two ends together, and no wavelength between.
  colour_draw::SpectrumStrip(kMixScale, kMixStripTop, kMixStripBottom);
  Small(kMixScale.left, kMixStripTop - 14, "violet end", kLabelColour);
  Small(kMixScale.Right() - 64, kMixStripTop - 14, "red end", kLabelColour);
  // Half the patch's width of 40 is taken off the strip's middle, 153, so the patch spans 133 to
  // 172 and the two arrows come in evenly from both sides.
  const int magenta_x = (kMixScale.left + kMixScale.Right()) / 2 - 20, magenta_y = 340;
  setcolor(kLabelColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(kMixScale.left + 6, kMixStripBottom + 3, magenta_x, magenta_y + 20);
  line(kMixScale.Right() - 6, kMixStripBottom + 3, magenta_x + 40, magenta_y + 20);
  // The second argument is the run of the line just drawn, end minus start, here (107, 67), so the
  // head lies along its line. If an end of either line moves, the matching difference must move
  // with it.
  ArrowHead({magenta_x + 0.0, magenta_y + 20.0}, {magenta_x - kMixScale.left - 6.0, magenta_y + 17.0 - kMixStripBottom}, 8);
  ArrowHead({magenta_x + 40.0, magenta_y + 20.0},
            {magenta_x + 46.0 - kMixScale.Right(), magenta_y + 17.0 - kMixStripBottom}, 8);
  Patch(magenta_x, magenta_y, 40, 13);
  SmallCentred(magenta_x + 20, magenta_y + 50, "both ends at once: magenta,", kLabelColour);
  SmallCentred(magenta_x + 20, magenta_y + 62, "which is not on the strip", kLabelColour);
  // Pink: red and white light.
  constexpr int pink_x = 318;
  Patch(pink_x, 262, 30, 12);
  Small(pink_x + 36, 273, "+", kLabelColour);
  Patch(pink_x + 48, 262, 30, kWhiteEntry);
  Small(pink_x + 84, 273, "=", kLabelColour);
  // Level 4 gives half the dots to entry 12, (255,85,85), and half to white, a mean of
  // (255,170,170). Adding the two lights as numbers would stop at 255 in each channel and show
  // plain white.
  DotPatch(pink_x + 96, 262, 30, {12, kWhiteEntry, 4});
  Small(pink_x, 298, "red + white = pink", kLabelColour);
  // Brown: the same patch on white and on black, and the orange it dims.
  constexpr int brown_y = 330;
  // The first brown patch starts at pink_x, in line with the row above, since half its width is
  // taken off again when it is drawn.
  constexpr int on_white_x = pink_x + 22, on_black_x = pink_x + 118, orange_x = 574;
  Patch(on_white_x - 22, brown_y, 44, 6);
  setfillstyle(SOLID_FILL, kBlackEntry);
  // A black square of 64 goes down first and the brown one of 44 over its middle, leaving 10
  // pixels of dark surround on each side; the brown has the same entry and outer size as the patch
  // on white.
  bar(on_black_x - 32, brown_y - 10, on_black_x + 31, brown_y + 53);
  setfillstyle(SOLID_FILL, 6);
  bar(on_black_x - 22, brown_y, on_black_x + 21, brown_y + 43);
  SmallCentred(on_white_x, brown_y + 62, "brown", kLabelColour);
  SmallCentred(on_white_x, brown_y + 74, "on white", kLabelColour);
  SmallCentred(on_black_x, brown_y + 62, "the same", kLabelColour);
  SmallCentred(on_black_x, brown_y + 74, "on black", kLabelColour);
  // No entry is close to this orange: the nearest ones miss by a squared distance of 9074. The
  // search settles on red (4) and yellow (14) at level 4, whose mean (212.5, 127.5, 42.5) misses
  // by 3612.75.
  const colour_model::Dither orange = colour_model::BestDither({255, 128, 0});
  DotPatch(orange_x - 22, brown_y, 44, orange);
  SmallCentred(orange_x, brown_y + 62, "orange", kLabelColour);
  SmallCentred(orange_x, brown_y + 74, "(255,128,0)", kLabelColour);
  DescribePicture(0, 256, 639, 446,
                  "Left: the spectrum's violet and red ends joined in a magenta patch, a colour no single "
                  "wavelength gives. Right: red and white make pink; a brown patch on white and the "
                  "same patch on black, where it looks orange; and orange itself, (255,128,0).");
}

// ---- the experiment ----

constexpr SpectrumScale kBenchScale = {42, kShortestNm, kLongestNm, 1.5};
constexpr int kBenchStripTop = 124, kBenchStripBottom = 152;
// The wavelength numbers under the strip end 16 rows below its bottom, so a tip at 20 keeps the
// pointer clear of them.
constexpr int kMarkerTop = kBenchStripBottom + 20;

// The light's patch and wave on a dark ground.
constexpr int kLightLeft = 16, kLightTop = 192, kLightRight = 264, kLightBottom = 328;
// The caption "4 nm a pixel" in DrawScene is this factor turned round, so the two change together.
// At 550 nm a wave takes 137.5 columns of the 232 drawn.
constexpr double kBenchWavePxPerNm = 0.25;

constexpr int kReadoutX = 280, kReadoutY = 198;
// Sixteen swatches of 22 with gaps of 8 take 472 columns, from 16 to 487. The marks reach 9 rows
// above the swatches, under the caption that stands 22 rows above.
constexpr int kPaletteLeft = 16, kPaletteTop = 374, kPaletteSize = 22, kPaletteGap = 8;

// The array `v` holds the controls' values in the order of kControls, so v[0] is the wavelength
// here and in the functions below.
double Nm(const double* v) { return v[0]; }

// Uses the same scale as DrawScene, so the place reported for the control is the column where the
// marker is drawn.
int MarkerPlace(double nm) { return kBenchScale.X(nm); }

std::string NameLine(const double* v) { return std::string("colour name = ") + ColourName(v[0]); }

// BandOf can answer below 0 for a wavelength in no band; the first band then stands in, because a
// negative index would read before the array. For 550 nm the line is "band = 495 to 570 nm".
std::string BandLine(const double* v) {
  const Band& b = kBands[BandOf(v[0]) < 0 ? 0 : BandOf(v[0])];
  return "band = " + FixedField(b.from, 0, 0) + " to " + FixedField(b.to, 0, 0) + " nm";
}

// Frequency14 has already divided by 10^14, so the power of ten is written out here as fixed
// markup.
std::string FrequencyLine(const double* v) { return "f = " + Frequency14(v[0]) + "\xFA" "10~1~4 Hz"; }

double Energy(const double* v) { return PhotonEnergy(v[0]); }

// Number and name come from one entry, the same one DrawScene paints and marks, so the line agrees
// with the picture.
std::string SwatchLine(const double* v) {
  const int e = SwatchEntry(v[0]);
  return "nearest swatch = " + IntField(e, 0) + " (" + colour_model::EntryName(e) + ")";
}

// The drag zone is given as top, left, bottom, right. It reaches 6 columns past each end, the
// half-width of the pointer, so the pointer can be grabbed at the extremes too. Right() rounds at
// run time and is no constant, so its sum needs the cast to be allowed inside braces.
const Control kControls[] = {
    {.name = "wavelength",
     .up_keys = ">.M",  // toward the red end; Right, as a scan-code letter
     .down_keys = "<,K",
     .up_label = ">  Redder",
     .down_label = "<  Bluer",
     .min = kShortestNm,
     .max = kLongestNm,
     .start = 550,
     .up = {.offset = 5, .whole = true},
     .down = {.offset = -5, .whole = true},
     .place = MarkerPlace,
     .drag_zone = {kBenchStripTop - 30, kBenchScale.left - 6, kMarkerTop + 12,
                   static_cast<int16_t>(kBenchScale.Right() + 6)}},
};

// An entry with a sentence function writes its whole line itself, so its name and unit stay empty;
// the others give a number with its decimals. The number of entries is repeated in kExperiment.
const Readout kReadouts[] = {
    {"\\l", "nm", 0, Nm},
    {.name = "", .unit = "", .decimals = 0, .sentence = NameLine},
    {.name = "", .unit = "", .decimals = 0, .sentence = BandLine},
    {.name = "", .unit = "", .decimals = 0, .sentence = FrequencyLine},
    {"E", "eV", 2, Energy},
    {.name = "", .unit = "", .decimals = 0, .sentence = SwatchLine},
};

const PageLine kExperimentText[] = {
    {"< and > (or the arrow keys) step the wavelength by 5 nm;"},
    {"you can also drag the marker along the spectrum."},
};

// Draws the scene from the wavelength alone and keeps nothing between calls. The strip comes
// before the marker, which lies across it, and the dark ground before the patch and wave that
// stand on it.
void DrawScene(const double* v) {
  const double nm = v[0];
  BandNames(kBenchScale, kBenchStripTop - 4, kLabelColour);
  colour_draw::SpectrumStrip(kBenchScale, kBenchStripTop, kBenchStripBottom);
  EdgeTicks(kBenchScale, kBenchStripBottom + 1);
  // The marker: a black line across the strip and a pointer under the numbers.
  const int x = kBenchScale.X(nm);
  setcolor(kBlackEntry);
  setlinestyle(SOLID_LINE, 0, 3);
  line(x, kBenchStripTop - 1, x, kBenchStripBottom + 1);
  // Width 1 again, so that the thick marker line does not carry over into later drawing.
  setlinestyle(SOLID_LINE, 0, 1);
  MarkerUp(x, kMarkerTop);
  // The light as the screen shows it: a patch, and its wave to scale.
  const int entry = SwatchEntry(nm);
  setfillstyle(SOLID_FILL, kBlackEntry);
  bar(kLightLeft, kLightTop, kLightRight, kLightBottom);
  setfillstyle(SOLID_FILL, entry);
  bar(kLightLeft + 8, kLightTop + 8, kLightRight - 8, kLightTop + 56);
  Wave(kLightLeft + 8, kLightRight - 8, kLightTop + 92, 22, nm * kBenchWavePxPerNm, entry);
  Small(kLightLeft + 8, kLightBottom - 14, "wave to scale: 4 nm a pixel", kDimLabelOnDark);
  Small(kPaletteLeft, kPaletteTop - 22, "The screen's 16 colours; \x1F marks this one:", kLabelColour);
  // One bit is set, at the entry's own number: entry 2 gives 4. Entries run from 0 to 15, so the
  // bit fits the 16-bit mask.
  colour_draw::PaletteStrip(kPaletteLeft, kPaletteTop, kPaletteSize, kPaletteGap, static_cast<uint16_t>(1u << entry));
  Small(kPaletteLeft, kPaletteTop + kPaletteSize + 10,
        "Model: 7 of the screen's 16 colours draw the spectrum (orange is brown, a", kDimColour);
  Small(kPaletteLeft, kPaletteTop + kPaletteSize + 22,
        "dark orange). Real spectral colours are purer; the band edges are agreed.", kDimColour);
}

// The same scene in words, built from the same SwatchEntry and ColourName results as the drawing
// and readouts. A change to what DrawScene shows needs a matching change here; the range 380 to
// 750 is typed in.
std::string Describe(const double* v) {
  const double nm = v[0];
  const int entry = SwatchEntry(nm);
  return "The spectrum from 380 to 750 nm with its bands named; the marker stands at " + FixedField(nm, 0, 0) +
         " nm, in the " + ColourName(nm) + " band; below, a patch of " + colour_model::EntryName(entry) +
         " and a wave " + FixedField(nm, 0, 0) + " nm long, drawn to scale, and the screen's 16 colours with " +
         colour_model::EntryName(entry) + " marked.";
}

// The three counts are written by hand and must match their arrays: too small a count would drop
// lines, too large a one would read past the end. The scene box is top, left, bottom, right,
// unlike the left, top, right, bottom of DescribePicture.
const Experiment kExperiment = {
    .id = "vision/colors/names",
    .title = kHeading,
    .text = kExperimentText,
    .text_count = 2,
    .controls = kControls,
    .control_count = 1,
    .readouts = kReadouts,
    .readout_count = 6,
    .draw = DrawScene,
    .describe = Describe,
    .scene = {84, 0, 440, 639},
    .readout_x = kReadoutX,
    .readout_y = kReadoutY,
    .readout_width = 356,
    .readout_step = 24,
    .buttons = ButtonPlace::kBar,
};

// Quit moves on to the quiz.
void ExperimentPage() {
  // CmdKey is set after the run so that it replaces whatever command ended the experiment; set
  // earlier, it could be overwritten during the run.
  RunExperiment(kExperiment);
  CmdKey = CmdAhead;
}

// ---- the quiz ----

const QuizSpec kQuiz = {
    "What colour is light of wavelength 600 nm?",
    "",
    {"orange", "red", "yellow", "green", "violet"},
    1,
    "Orange runs from 590 to 620 nm; red starts only at 620 nm.",
};

// The answer number in kQuiz counts from 1, so 1 is orange, the first choice. Reordering the
// choices means changing that number as well.
void QuizQuestionPage() { QuizPage(kQuiz); }

// Pages run in this order, explanations before the experiment and quiz. The last two are marked
// kOwn since they settle for themselves how they end, as ExperimentPage does by setting CmdKey.
const Page kPages[] = {
    {BandPage},
    {EnergyPage},
    {MixPage},
    {ExperimentPage, PageEnd::kOwn},
    {QuizQuestionPage, PageEnd::kOwn},
};

void NamesTopic() { RunPages(kPages); }

// The registration is the work done by this constant's initialiser, as the program starts; its
// value is not read again, hence maybe_unused. The id is the same text as in kExperiment, and the
// two should stay equal.
[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "vision/colors/names",
                                                         .run = NamesTopic,
                                                         .experiment = true,
                                                         .demo = false});
// kExperiment is defined higher up in the same file, so it is initialised before this line hands
// it over.
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kExperiment);

}  // namespace
