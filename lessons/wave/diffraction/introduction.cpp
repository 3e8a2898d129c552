// What diffraction is: Huygens' wavelets at a gap, how far a wave spreads
// (about lambda / a, so sound fills a room through a door and light makes a
// sharp shadow), a CD's tracks sending laser light out at 23.3 degrees, and
// a quiz on why sound turns corners.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "lessons/wave/diffraction/introduction_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/colours.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using diffraction_introduction::BendDegrees;
using diffraction_introduction::kDegPerRad;
using diffraction_introduction::TrackOrderAngle;

constexpr const char* kHeading = "Diffraction";

// Palette entries (entry 15 shows black, 0 white).
constexpr int kInk = 15;    // barriers, labels
constexpr int kWave = 1;    // wavefronts
constexpr int kFaint = 8;   // wavelets, guide lines

int Px(double v) { return static_cast<int>(std::lround(v)); }

std::string Fixed(double v, int decimals) { return FixedField(v, 0, decimals); }

void Segment(Vec2 a, Vec2 b) { line(Px(a.x), Px(a.y), Px(b.x), Px(b.y)); }

// ---- waves at a gap ----

// A wave going right toward a barrier at x `barrier` with a gap from
// `gap_top` to `gap_bottom`, and the box the picture keeps to.
struct GapView {
  int left, barrier, right;    // where the waves start, the barrier, where they end
  int top, bottom;             // the barrier's ends
  int gap_top, gap_bottom;     // the opening
  int wavelength;              // pixels between wavefronts
};

// The barrier: a thick line above and below the gap.
void DrawBarrier(const GapView& v) {
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 3);
  line(v.barrier, v.top, v.barrier, v.gap_top - 1);
  line(v.barrier, v.gap_bottom + 1, v.barrier, v.bottom);
  setlinestyle(SOLID_LINE, 0, 1);
}

// Straight wavefronts a wavelength apart, coming up to the barrier.
void DrawIncomingFronts(const GapView& v) {
  setcolor(kWave);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int x = v.barrier - v.wavelength; x >= v.left; x -= v.wavelength) line(x, v.top + 6, x, v.bottom - 6);
}

// The wavefronts beyond the gap, each the envelope of the wavelets from the
// gap: straight across the gap's width, and round each end of it on a
// circle about that end, as far as `bend` degrees from straight on (90:
// all round), cut at the picture's right edge.
void DrawFrontsBeyond(const GapView& v, double bend, int thickness = 1) {
  setcolor(kWave);
  setlinestyle(SOLID_LINE, 0, thickness);
  const HitBox box = {static_cast<int16_t>(v.top), static_cast<int16_t>(v.barrier + 2),
                      static_cast<int16_t>(v.bottom), static_cast<int16_t>(v.right)};
  for (int r = v.wavelength; v.barrier + r <= v.right; r += v.wavelength) {
    const double x = v.barrier + r;
    LineInBox({x, static_cast<double>(v.gap_top)}, {x, static_cast<double>(v.gap_bottom)}, box);
    // The arcs in short chords, two degrees at a time.
    for (int side : {-1, 1}) {
      const double cy = side < 0 ? v.gap_top : v.gap_bottom;
      for (double a = 0; a < bend - 1e-9; a += 2) {
        const double b = std::min(bend, a + 2);
        const Vec2 p{v.barrier + r * std::cos(a / kDegPerRad), cy + side * r * std::sin(a / kDegPerRad)};
        const Vec2 q{v.barrier + r * std::cos(b / kDegPerRad), cy + side * r * std::sin(b / kDegPerRad)};
        LineInBox(p, q, box);
      }
    }
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

// ---- page 1: Huygens' wavelets ----

const PageLine kHuygensText[] = {
    {"A wave that meets a gap or an edge does not only go"},
    {"straight on: it spreads into the space behind.  This is"},
    {"diffraction.  Huygens saw why.  Every point of a wavefront"},
    {"sends out a small round wavelet, and a moment later the"},
    {"wavefront is the line that touches all the wavelets."},
    {"Out in the open that line is straight, and the wave goes"},
    {"on as before.  In a gap only the wavelets from the gap go"},
    {"on, and those from its two ends spread round, past the"},
    {"edges, into the space where a shadow would be."},
};

constexpr GapView kHuygensGap = {24, 200, 420, 262, 440, 320, 380, 32};

// Straight fronts coming up to a gap, the wavelets from five points in
// the gap, the new front that touches them, and the fronts after it.
void HuygensPage() {
  PageTitle(kHeading);
  PageText(kHuygensText);

  const GapView& v = kHuygensGap;
  DrawIncomingFronts(v);
  // The front in the gap, its five wavelets (dashed) and the front that touches them.
  const double bend = BendDegrees(v.wavelength, v.gap_bottom - v.gap_top);
  setcolor(kFaint);
  setlinestyle(DASHED_LINE, 0, 1);
  for (int k = 0; k <= 4; ++k) {
    const int y = v.gap_top + k * (v.gap_bottom - v.gap_top) / 4;
    arc(v.barrier, y, 270, 90, v.wavelength);
  }
  setlinestyle(SOLID_LINE, 0, 1);
  setfillstyle(SOLID_FILL, kWave);
  for (int k = 0; k <= 4; ++k) fillellipse(v.barrier, v.gap_top + k * (v.gap_bottom - v.gap_top) / 4, 2, 2);
  DrawFrontsBeyond(v, bend);
  DrawBarrier(v);

  // Names, to the right of the waves.
  setcolor(kInk);
  SmallAt(v.left, v.top - 4, "straight wavefronts");
  SmallAt(v.barrier + 10, v.top - 4, "barrier");
  SmallAt(440, 300, "dashed: wavelets from");
  SmallAt(440, 312, "five points in the gap");
  SmallAt(440, 340, "the next fronts touch");
  SmallAt(440, 352, "them all and curve");
  SmallAt(440, 364, "round behind the barrier");
  DescribePicture(v.left, v.top - 4, 639, v.bottom,
                  "Straight wavefronts reach a gap in a barrier; five points in the gap send out round wavelets, "
                  "and the fronts beyond, touching them, are straight across the gap and curve round its edges.");
}

// ---- page 2: how far a wave spreads ----

const PageLine kSpreadText[] = {
    {"How far a wave spreads past a gap of width a depends on"},
    {"its wavelength \\l.  The spread, in radians, is about", Advance::kWide},
    {"spread \xF7 \\l / a", Advance::kWide, 230},
    {"Sound:  a 343 Hz note has \\l = 1 m.  Through a door 0.9 m"},
    {"wide, \\l / a = 1 m / 0.9 m = 1.1, more than 1: the sound"},
    {"spreads all round the room behind, corners and all.", Advance::kWide},
    {"Light:  \\l = 500 nm, through the same door, spreads by", Advance::kWide},
    {"\\l / a = 5.0 x 10~-~7 m / 0.9 m = 5.6 x 10~-~7 rad.", Advance::kWide, 24},
    {"Ten metres on it is only 5.6 \xE6m wider: a sharp shadow."},
};

// A door seen from above, twice: sound whose wavelength is a little more
// than the door's width, and light, whose fronts go on straight.
void SpreadPage() {
  PageTitle(kHeading);
  PageText(kSpreadText);

  // Sound: 1 m to 0.9 m, 60 px to 54 px.
  const GapView sound = {8, 130, 315, 278, 436, 326, 380, 60};
  DrawIncomingFronts(sound);
  DrawFrontsBeyond(sound, BendDegrees(1.0, 0.9));
  DrawBarrier(sound);
  // Light: the same door; the fronts 12 px apart, far wider than the true
  // 500 nm, bent as little as the true light bends.
  const GapView light = {346, 440, 630, 278, 436, 326, 380, 12};
  DrawIncomingFronts(light);
  DrawFrontsBeyond(light, BendDegrees(500e-9, 0.9));
  DrawBarrier(light);
  setcolor(kInk);
  SmallAt(sound.left, 264, "sound, wavelength 1 m");
  SmallAt(light.left, 264, "light, 500 nm (not to scale)");
  SmallAt(sound.barrier + 8, 440, "door 0.9 m");
  SmallAt(light.barrier + 8, 440, "door 0.9 m");
  SmallAt(light.barrier + 60, 298, "shadow");
  SmallAt(light.barrier + 60, 404, "shadow");
  DescribePicture(16, 262, 630, 448,
                  "Left: sound of wavelength 1 m through a 0.9 m door; its wavefronts beyond are half circles "
                  "that fill the room. Right: light through the same door goes on as a straight-edged beam "
                  "with a sharp shadow on each side.");
}

// ---- page 3: a CD's tracks ----

constexpr double kTrackPitchUm = 1.6, kLaserUm = 0.633;

const PageLine kDiscText[] = {
    {"A CD's data lie on a spiral track whose turns are 1.6 \xE6m"},
    {"apart.  Across the disc the turns form a row of fine lines,"},
    {"like a grating: light reflected from them leaves only where"},
    {"neighbouring turns' waves differ by m whole wavelengths:", Advance::kWide},
    {"d sin \xE9 = m \\l", Advance::kWide, 240},
    {"A red laser, \\l = 633 nm, shone straight on:"},
    {"sin \xE9 = 0.633 / 1.6 = 0.396,  \xE9 = 23.3\xF8", Advance::kLine, 120},
    {"The second order leaves at 52.3\xF8; a third would need"},
    {"sin \xE9 = 1.19, so there is none.  In white light each colour"},
    {"leaves at its own angle: that is the rainbow on a CD."},
};

// A red laser shining down on a CD's surface, seen in a cut, and the
// beams the tracks send back: straight back, at 23.3 and at 52.3 degrees.
void DiscPage() {
  PageTitle(kHeading);
  PageText(kDiscText);

  constexpr int cx = 320, surface_y = 420, laser_top = 262, laser_bottom = 290, reach = 120;
  // The disc in a cut: its surface with the tracks as small bumps, 1.6 um apart (not to scale).
  setfillstyle(SOLID_FILL, 7);
  bar(120, surface_y + 1, 520, surface_y + 14);
  setcolor(kInk);
  line(120, surface_y, 520, surface_y);
  for (int x = 124; x <= 516; x += 8) line(x, surface_y, x + 3, surface_y);
  setfillstyle(SOLID_FILL, kInk);
  for (int x = 124; x <= 516; x += 8) bar(x, surface_y - 2, x + 3, surface_y - 1);
  SmallAt(530, surface_y + 2, "CD, in a cut");
  SmallAt(530, surface_y - 12, "tracks 1.6 \xE6m");

  // The laser and its beam down to the disc.
  setfillstyle(SOLID_FILL, 8);
  bar(cx - 14, laser_top, cx + 14, laser_bottom);
  setcolor(kInk);
  rectangle(cx - 14, laser_top, cx + 14, laser_bottom);
  SmallAt(cx + 22, laser_top, "laser, 633 nm");
  SmallAt(cx + 22, laser_top + 12, "m=0 goes straight back");
  const int red = WavelengthColour(633, true);
  setcolor(red);
  setlinestyle(SOLID_LINE, 0, 3);
  line(cx, laser_bottom + 1, cx, surface_y - 3);
  setlinestyle(SOLID_LINE, 0, 1);
  ArrowHead({static_cast<double>(cx), static_cast<double>(laser_bottom + 40)}, {0, 1}, 8);

  // The orders going back up, each with its angle.
  const Vec2 hit{static_cast<double>(cx), static_cast<double>(surface_y - 3)};
  for (int m : {-2, -1, 1, 2}) {
    const double a = *TrackOrderAngle(kTrackPitchUm, kLaserUm, m);
    const Vec2 dir{std::sin(a / kDegPerRad), -std::cos(a / kDegPerRad)};
    setcolor(red);
    setlinestyle(SOLID_LINE, 0, 3);
    Segment(hit, hit + reach * dir);
    setlinestyle(SOLID_LINE, 0, 1);
    ArrowHead(hit + (reach * 0.7) * dir, dir, 8);
    setcolor(kInk);
    const Vec2 at = hit + (reach + 10) * dir;
    const std::string label = "m=" + IntField(m, 0) + (m > 0 ? " " + Fixed(a, 1) + "\xF8" : "");
    SmallAt(m > 0 ? Px(at.x) : Px(at.x) - SmallWidth(label), Px(at.y) - 6, label);
  }
  DescribePicture(110, 258, 639, 440,
                  "A red laser shines straight down on a CD; its tracks send the light back straight up and in "
                  "beams at 23.3 and 52.3 degrees to each side.");
}

// ---- the quiz ----

const QuizSpec kQuiz = {
    "Sound goes round the edge of an open door into the next",
    "room, but light makes a sharp shadow.  Why?",
    {"Sound's wavelength is about a door's width", "Sound's wavelength is shorter than light's",
     "Sound travels faster than light", "Light is a stream of particles, not a wave",
     "Sound reflects off walls; light does not"},
    1,
    "\\l / a: sound 1.1, all round; light only 5.6 x 10~-~7 rad.",
};

void QuizQuestionPage() { QuizPage(kQuiz); }

const Page kPages[] = {
    {HuygensPage},
    {SpreadPage},
    {DiscPage},
    {QuizQuestionPage, PageEnd::kOwn},
};

void IntroductionTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "wave/diffraction/introduction",
                                                         .run = IntroductionTopic,
                                                         .experiment = false,
                                                         .demo = false});

}  // namespace
