// Index of refraction: n = c / v with diamond, the wavelength that shrinks
// while the frequency stays, the pool that looks shallower than it is, a
// table of five materials, and a quiz question.
#include <cmath>
#include <string>

#include "lessons/ray/basic/index_of_refraction_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using index_of_refraction::kMaterials;

constexpr const char* kHeading = "Index of Refraction";
constexpr double kPi = 3.14159265358979323846;
constexpr double kWater = 1.333;

int Px(double v) { return static_cast<int>(std::lround(v)); }

void MarkupAt(int x, int y, const std::string& s) {
  moveto(x, y);
  OutMarkup(s.c_str());
}

// Water, as on the total internal reflection pages.
void WaterFill() { setfillpattern(FillPatterns[7], MediumColor); }

// The fill that stands for each material of the table, by its index there.
void MaterialFill(int i) {
  switch (i) {
    case 0: setfillstyle(EMPTY_FILL, 0); break;
    case 1: WaterFill(); break;
    case 2: setfillpattern(FillPatterns[2], 3); break;
    case 3: setfillpattern(FillPatterns[4], 3); break;
    default: setfillpattern(FillPatterns[3], 9); break;
  }
}

// A box in the material's fill with a thin frame.
void Swatch(int i, int left, int top, int right, int bottom) {
  MaterialFill(i);
  bar(left, top, right, bottom);
  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(left, top, right, bottom);
}

// ---- page 1: n = c / v ----

const PageLine kSpeedText[] = {
    {"In empty space light goes at c = 3.00 x 10~8 m/s.  In any"},
    {"material it goes more slowly, and the index of refraction"},
    {"n says how many times more slowly:", Advance::kWide},
    {"n = c / v          so          v = c / n", Advance::kWide, 120},
    {"Example:  diamond has n = 2.42, so light inside it goes at", Advance::kWide},
    {"v = 3.00 x 10~8 m/s / 2.42 = 1.24 x 10~8 m/s,", Advance::kWide, 40},
    {"about two fifths of its speed in empty space.  n has no"},
    {"unit, as it is one speed over another, and it is never"},
    {"less than 1."},
};

// Empty space, water, crown glass and diamond: how far light goes in each in 1 ns.
void SpeedPage() {
  PageTitle(kHeading);
  PageText(kSpeedText);

  constexpr int left = 140, top = 282, row = 38;
  constexpr double pixels_per_cm = 14;
  SmallAt(20, 256, "How far light goes in one nanosecond (a billionth of a second):");
  const struct {
    const char* name;
    double n;
    int fill;  // the table's material, or -1 for empty space
  } rows[] = {{"empty space", 1.0, 0}, {"water", 1.333, 1}, {"crown glass", 1.52, 2}, {"diamond", 2.42, 4}};
  for (int i = 0; i < 4; ++i) {
    const int y = top + row * i;
    const double cm = index_of_refraction::CentimetresPerNanosecond(rows[i].n);
    const int right = left + Px(cm * pixels_per_cm);
    setcolor(15);
    SmallAt(20, y + 6, rows[i].name);
    Swatch(rows[i].fill, left, y, right, y + 20);
    // The light's front at the bar's end.
    setcolor(4);
    setlinestyle(SOLID_LINE, 0, 3);
    line(right, y - 3, right, y + 23);
    setlinestyle(SOLID_LINE, 0, 1);
    setcolor(15);
    SmallAt(right + 8, y + 6, FixedField(cm, 0, 1) + " cm");
  }
  DescribePicture(20, 256, 639, top + row * 3 + 24,
                  "Bars for how far light goes in one nanosecond: 30.0 cm in empty space, 22.5 cm in water, "
                  "19.7 cm in crown glass and 12.4 cm in diamond.");
}

// ---- page 2: the wavelength inside ----

const PageLine kWavelengthText[] = {
    {"Light's waves reach the surface of water at a steady rate,"},
    {"and they leave it into the water at the very same rate: the"},
    {"frequency f does not change.  In the water each wave moves"},
    {"more slowly, so the crests crowd together:", Advance::kWide},
    {"\\l|n = \\l / n", Advance::kWider, 250},
    {"Example:  yellow sodium light, \\l = 589 nm, in water:"},
    {"\\l|n = 589 nm / 1.333 = 442 nm.", Advance::kWide, 40},
    {"On both sides f = 5.09 x 10~1~4 waves a second, and the colour"},
    {"you see goes with f: under water the light is still yellow."},
};

// One wave from air into water: the same rate of crests, shorter in the water.
void WavelengthPage() {
  PageTitle(kHeading);
  PageText(kWavelengthText);

  constexpr int surface_x = 300, left = 20, right = 620, top = 300, bottom = 420, axis = 360;
  constexpr double air_wave = 84;  // pixels for 589 nm
  const double water_wave = air_wave / kWater;
  WaterFill();
  bar(surface_x, top, right, bottom);
  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 1);
  rectangle(left, top, right, bottom);
  setcolor(1);
  setlinestyle(SOLID_LINE, 0, 2);
  line(surface_x, top, surface_x, bottom);

  // The wave: a sine in the air that ends at the surface on a crest's
  // phase, and goes on in the water with the same phase, its crests closer.
  setcolor(15);
  constexpr int amplitude = 32;
  const double phase_at_surface = (surface_x - left) / air_wave;
  int last_x = left, last_y = axis;
  for (int x = left; x <= right; ++x) {
    const double waves = x <= surface_x ? (x - left) / air_wave : phase_at_surface + (x - surface_x) / water_wave;
    const int y = Px(axis - amplitude * std::sin(2 * kPi * waves));
    if (x > left) line(last_x, last_y, x, y);
    last_x = x;
    last_y = y;
  }

  // One wavelength marked on each side, between two crests.
  auto mark = [&](double x1, double x2, int y, const char* label) {
    setcolor(15);
    setlinestyle(SOLID_LINE, 0, 1);
    line(Px(x1), y, Px(x2), y);
    line(Px(x1), y - 4, Px(x1), y + 4);
    line(Px(x2), y - 4, Px(x2), y + 4);
    // Dotted down to the two crests.
    setlinestyle(DOTTED_LINE, 0, 1);
    line(Px(x1), y + 4, Px(x1), axis - amplitude - 2);
    line(Px(x2), y + 4, Px(x2), axis - amplitude - 2);
    setlinestyle(SOLID_LINE, 0, 1);
    MarkupAt(Px((x1 + x2) / 2) - MarkupWidth(label) / 2, y - 30, label);
  };
  // Crests stand a quarter wave past each whole wave.
  const double air_crest = left + 1.25 * air_wave;
  const int first_water_crest_wave = static_cast<int>(std::ceil(phase_at_surface - 0.25)) + 1;
  const double water_crest = surface_x + (first_water_crest_wave + 0.25 - phase_at_surface) * water_wave;
  mark(air_crest, air_crest + air_wave, top - 6, "\\l = 589 nm");
  mark(water_crest, water_crest + water_wave, top - 6, "\\l|n = 442 nm");
  setcolor(15);
  SmallAt(left + 8, bottom + 6, "air, n = 1");
  SmallAt(right - 128, bottom + 6, "water, n = 1.333");
  DescribePicture(left, top - 36, right, bottom + 14,
                  "A wave crossing from air into water: 589 nm from crest to crest in the air, 442 nm in "
                  "the water, with as many crests a second on both sides.");
}

// ---- page 3: apparent depth ----

const PageLine kDepthText[] = {
    {"Light from a stone on the bottom of a pool bends away from"},
    {"the normal as it comes out into the air.  Your eye traces"},
    {"the bent rays back in straight lines, and they meet above"},
    {"the stone: the bottom looks nearer than it is.  From above:", Advance::kWide},
    {"d' \xF7 d / n", Advance::kWide, 250},
    {"Example:  a pool 2.00 m deep, water n = 1.333:"},
    {"d' = 2.00 m / 1.333 = 1.50 m.  It looks a quarter"},
    {"shallower than it is.  The rule is for rays near the"},
    {"vertical; seen at a slant, the bottom looks higher still."},
};

// A pool 2.00 m deep from the side, two rays from its stone bending at the
// surface on the way to an eye, and their straight backward lines meeting
// where the stone seems to be.
void DepthPage() {
  PageTitle(kHeading);
  PageText(kDepthText);

  constexpr int left = 150, right = 490, surface = 318, stone_x = 320;
  constexpr double pixels_per_metre = 58;
  constexpr double depth = 2.00;
  constexpr double ray_angle = 12;  // in the water, from the vertical
  const int floor = surface + Px(depth * pixels_per_metre);
  const double seen = index_of_refraction::ApparentDepth(depth, kWater);
  const int seen_y = surface + Px(seen * pixels_per_metre);

  WaterFill();
  bar(left, surface, right, floor);
  setfillstyle(SOLID_FILL, 8);
  bar(left - 8, floor, right + 8, floor + 8);
  bar(left - 8, surface - 10, left - 1, floor);
  bar(right + 1, surface - 10, right + 8, floor);
  setcolor(1);
  setlinestyle(SOLID_LINE, 0, 2);
  line(left, surface, right, surface);

  const double air_angle = index_of_refraction::AngleInAir(ray_angle, kWater);
  const double to_surface = (floor - 4 - surface) * std::tan(ray_angle * kPi / 180);
  const int eye_y = surface - 54;
  const double to_eye = (surface - eye_y - 6) * std::tan(air_angle * kPi / 180);
  const double traced = index_of_refraction::TracedBackDepth(floor - 4 - surface, ray_angle, kWater);
  for (int side : {-1, 1}) {
    const double xs = stone_x + side * to_surface;
    setcolor(4);
    setlinestyle(SOLID_LINE, 0, 2);
    line(stone_x, floor - 4, Px(xs), surface);
    line(Px(xs), surface, Px(xs + side * to_eye), eye_y + 6);
    // Traced back, in black to show on the water.
    setcolor(15);
    setlinestyle(DASHED_LINE, 0, 1);
    line(Px(xs), surface, stone_x, surface + Px(traced));
  }

  // The stone where it is, and its outline where it seems to be.
  setcolor(15);
  setlinestyle(SOLID_LINE, 0, 1);
  setfillstyle(SOLID_FILL, 7);
  fillellipse(stone_x, floor - 4, 9, 4);
  ellipse(stone_x, seen_y - 4, 0, 360, 9, 4);
  // The eye above.
  ellipse(stone_x, eye_y, 0, 360, 40, 6);
  setfillstyle(SOLID_FILL, 15);
  fillellipse(stone_x, eye_y, 3, 3);

  // The two depths, measured off at the side.
  auto depth_mark = [](int x, int from, int to, const std::string& label, int label_x) {
    setcolor(15);
    setlinestyle(SOLID_LINE, 0, 1);
    line(x, from, x, to);
    line(x - 4, from, x + 4, from);
    line(x - 4, to, x + 4, to);
    SmallAt(label_x, (from + to) / 2 - 4, label);
  };
  depth_mark(left - 24, surface, floor, "2.00 m", left - 80);
  depth_mark(right + 24, surface, seen_y, "1.50 m", right + 32);
  SmallAt(right + 32, seen_y + 2, "seen");
  SmallAt(left - 80, (surface + floor) / 2 + 8, "real");
  setlinestyle(DOTTED_LINE, 0, 1);
  line(stone_x + 12, seen_y, right + 20, seen_y);
  setlinestyle(SOLID_LINE, 0, 1);
  SmallAt(left + 6, surface - 12, "air");
  SmallAt(left + 6, surface + 6, "water");
  DescribePicture(left - 80, eye_y - 8, right + 80, floor + 8,
                  "A pool 2.00 m deep from the side: two rays from a stone on its bottom bend at the surface "
                  "toward an eye, and traced back they meet 1.50 m down, where the stone seems to be.");
}

// ---- page 4: the table ----

const PageLine kTableText[] = {
    {"Each clear material has its own index.  The bigger n is,"},
    {"the more slowly light goes in it, the shorter its waves"},
    {"are there, and the more a ray bends as it goes in.  Air"},
    {"is so near 1 that we mostly take n = 1 for it.", Advance::kWide},
    {"The speeds are v = c / n, and the last column is \\l / n for"},
    {"the 589 nm yellow light of a sodium lamp.  In flint glass:", Advance::kWide},
    {"v = 3.00 x 10~8 m/s / 1.62 = 1.85 x 10~8 m/s,", Advance::kWide, 40},
    {"\\l|n = 589 nm / 1.62 = 364 nm.", Advance::kLine, 40},
};

void TablePage() {
  PageTitle(kHeading);
  PageText(kTableText);

  constexpr int top = 252, row = 30, left = 12, right = 628;
  constexpr int name_x = 56, n_x = 230, v_x = 340, wave_x = 500;
  setcolor(15);
  MarkupAt(name_x, top, "material");
  MarkupAt(n_x, top, "n");
  MarkupAt(v_x, top, "v in m/s");
  MarkupAt(wave_x, top, "\\l|n");
  setlinestyle(SOLID_LINE, 0, 1);
  line(left, top + 26, right, top + 26);
  for (int i = 0; i < index_of_refraction::kMaterialCount; ++i) {
    const double n = kMaterials[i].n;
    const int y = top + 32 + row * i;
    Swatch(i, left + 4, y + 1, left + 32, y + 17);
    setcolor(15);
    MarkupAt(name_x, y, kMaterials[i].name);
    MarkupAt(n_x, y, FixedField(n, 0, i == 0 ? 4 : (i == 1 ? 3 : 2)));
    MarkupAt(v_x, y, FixedField(index_of_refraction::Speed(n) / 1e8, 0, 2) + " x 10~8");
    MarkupAt(wave_x, y, FixedField(index_of_refraction::WavelengthInside(589, n), 0, 0) + " nm");
  }
  line(left, top + 30 + row * 5, right, top + 30 + row * 5);
  DescribePicture(left, top, right, top + 30 + row * 5,
                  "A table of n, speed and the wavelength of 589 nm light for air, water, crown glass, "
                  "flint glass and diamond.");
}

// ---- the quiz ----

const QuizSpec kQuiz = {
    "Light goes through a clear liquid at 2.25 x 10~8 m/s.",
    "What is the liquid's index of refraction?",
    {"1.33", "0.75", "2.25", "1.50", "6.75"},
    1,
    "n = c / v = 3.00 x 10~8 / 2.25 x 10~8 = 1.33",
};

void QuizQuestionPage() { QuizPage(kQuiz); }

const Page kPages[] = {
    {SpeedPage}, {WavelengthPage}, {DepthPage}, {TablePage}, {QuizQuestionPage, PageEnd::kOwn},
};

void IndexOfRefractionTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/basic/index_of_refraction",
                                                         .run = IndexOfRefractionTopic,
                                                         .experiment = false,
                                                         .demo = false});

}  // namespace
