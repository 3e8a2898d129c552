// Thin-film physics against values worked out apart from the code: the
// flips counted by hand, Fresnel's rule for bare surfaces, and the film's
// reflectance, its peaks and its dips computed in Python with complex
// numbers on the same whole-nm strip (equal extremes, within 1e-12, going
// to the shortest wavelength).
#include <gtest/gtest.h>

#include <vector>

#include "lessons/wave/interference/thin_films_model.h"

namespace {

using namespace thin_films;

constexpr FilmSystem kSoap = kSystems[0];
constexpr FilmSystem kOil = kSystems[1];
constexpr FilmSystem kCoating = kSystems[2];

TEST(ThinFilmsModel, FlipsOnlyOffAHigherIndex) {
  const struct {
    FilmSystem s;
    bool top, bottom;
    int count;
  } cases[] = {
      {kSoap, true, false, 1},               // air to soap flips, soap to air does not
      {kOil, true, false, 1},                // oil 1.45 on water 1.33
      {kCoating, true, true, 2},             // MgF2 1.38 on glass 1.52
      {{1.52, 1.38, 1.00}, false, false, 0},  // from inside glass out through MgF2 to air
      {{1.00, 1.00, 1.52}, false, true, 1},   // no film: air on glass
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FlipsAtTop(c.s), c.top) << c.s.n_film;
    EXPECT_EQ(FlipsAtBottom(c.s), c.bottom) << c.s.n_film;
    EXPECT_EQ(FlipCount(c.s), c.count) << c.s.n_film;
  }
}

TEST(ThinFilmsModel, BareSurfaces) {
  const struct {
    double n1, n2, amplitude, reflectance;
  } cases[] = {
      {1.00, 1.52, -0.20634921, 0.04257999},  // bare glass: 4.3 %
      {1.00, 1.33, -0.14163090, 0.02005931},  // bare water
      {1.52, 1.00, 0.20634921, 0.04257999},   // the same surface from inside
      {1.00, 1.00, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Amplitude(c.n1, c.n2), c.amplitude, 5e-8) << c.n1 << " " << c.n2;
    EXPECT_NEAR(BareReflectance(c.n1, c.n2), c.reflectance, 5e-8) << c.n1 << " " << c.n2;
  }
}

TEST(ThinFilmsModel, ReflectanceOfAFilm) {
  const struct {
    FilmSystem s;
    double t, nm, r;
  } cases[] = {
      {kSoap, 100, 550, 0.07692462},   {kSoap, 100, 400, 0.05930566},   {kSoap, 100, 700, 0.06736659},
      {kSoap, 50, 450, 0.05084934},    {kSoap, 250, 600, 0.00922449},   {kSoap, 1000, 550, 0.01980378},
      {kSoap, 10, 400, 0.00358124},    {kSoap, 300, 480, 0.05980290},   {kOil, 100, 550, 0.05043251},
      {kOil, 100, 400, 0.03798313},    {kOil, 50, 450, 0.04225395},     {kOil, 250, 600, 0.03162298},
      {kOil, 1000, 550, 0.03776824},   {kOil, 300, 480, 0.02970952},    {kCoating, 100, 550, 0.01260180},
      {kCoating, 100, 400, 0.02227324}, {kCoating, 100, 700, 0.01587652}, {kCoating, 50, 450, 0.02256952},
      {kCoating, 250, 600, 0.03655093}, {kCoating, 1000, 550, 0.04248525}, {kCoating, 10, 400, 0.04123344},
      {kCoating, 300, 480, 0.02547146},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Reflectance(c.s, c.t, c.nm), c.r, 5e-9) << c.s.n_film << " " << c.t << " " << c.nm;
  }
}

TEST(ThinFilmsModel, LimitsOfTheFilm) {
  // No film: just the surface between the media above and below.
  EXPECT_NEAR(Reflectance(kSoap, 0, 550), 0, 1e-12);
  EXPECT_NEAR(Reflectance(kOil, 0, 480), 0.02005931, 5e-8);
  EXPECT_NEAR(Reflectance(kCoating, 0, 620), 0.04257999, 5e-8);
  // A film half a wave thick changes nothing at that wavelength.
  EXPECT_NEAR(Reflectance(kCoating, 550 / (2 * 1.38), 550), 0.04257999, 5e-8);
  // A quarter wave: ((n1 n3 - n2^2) / (n1 n3 + n2^2))^2 worked by hand.
  EXPECT_NEAR(Reflectance(kCoating, 550 / (4 * 1.38), 550), 0.01260079, 5e-8);  // 1.3 %
  EXPECT_NEAR(Reflectance(kSoap, 100, 532), 0.07711257, 5e-8);
  EXPECT_NEAR(Reflectance(kOil, 100, 580), 0.05064958, 5e-8);
  // The same film seen from the glass side, with no flip at all.
  EXPECT_NEAR(Reflectance({1.52, 1.38, 1.00}, 100, 550), 0.01260180, 5e-8);
  // A soap film gets darker at every wavelength as it thins.
  for (double nm : {400.0, 550.0, 700.0}) {
    EXPECT_LT(Reflectance(kSoap, 10, nm), Reflectance(kSoap, 50, nm)) << nm;
    EXPECT_LT(Reflectance(kSoap, 1, nm), 1e-4) << nm;
  }
}

TEST(ThinFilmsModel, BrightAndDarkRules) {
  const struct {
    FilmSystem s;
    double t;
    int m;
    double bright, dark;
  } cases[] = {
      {kSoap, 100, 0, 532, 0},           // 2nt = 266 nm = (0 + 1/2) wavelength
      {kSoap, 100, 1, 177.33333, 266},   // ultraviolet
      {kOil, 300, 1, 580, 870},
      {kCoating, 100, 0, 0, 552},        // two flips: dark at 2nt = (m + 1/2) wavelength
      {kCoating, 200, 1, 552, 368},
      {kCoating, 500, 2, 690, 552},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(BrightWavelength(c.s, c.t, c.m), c.bright, 5e-5) << c.s.n_film << " " << c.t << " " << c.m;
    EXPECT_NEAR(DarkWavelength(c.s, c.t, c.m), c.dark, 5e-5) << c.s.n_film << " " << c.t << " " << c.m;
  }
  EXPECT_NEAR(QuarterWave(550, 1.38), 99.637681, 5e-6);
  EXPECT_NEAR(QuarterWave(532, 1.33), 100, 1e-9);
}

TEST(ThinFilmsModel, PeaksAndDipsOnTheStrip) {
  const struct {
    FilmSystem s;
    double t;
    std::vector<int> peaks, dips;
    int brightest, darkest;
  } cases[] = {
      {kSoap, 0, {}, {}, 0, 0},
      {kSoap, 10, {}, {}, 0, 0},
      {kSoap, 100, {532}, {}, 532, 0},
      {kSoap, 200, {}, {532}, 0, 532},
      {kSoap, 500, {532}, {443, 665}, 532, 665},
      {kSoap, 880, {426, 520, 669}, {468, 585}, 669, 585},
      {kSoap, 1000, {409, 484, 591}, {443, 532, 665}, 591, 532},  // 532 and 665 both exactly dark
      {kOil, 0, {}, {}, 0, 0},
      {kOil, 100, {580}, {}, 580, 0},
      {kOil, 300, {580}, {435}, 580, 435},
      {kOil, 500, {414, 580}, {483}, 580, 483},
      {kOil, 880, {464, 567}, {425, 510, 638}, 464, 638},
      {kOil, 1000, {446, 527, 644}, {414, 483, 580}, 446, 580},
      {kCoating, 0, {}, {}, 0, 0},
      {kCoating, 50, {}, {}, 0, 0},
      {kCoating, 100, {}, {552}, 0, 552},
      {kCoating, 200, {552}, {}, 552, 0},
      {kCoating, 300, {414}, {552}, 414, 552},
      {kCoating, 500, {460, 690}, {552}, 460, 552},
      {kCoating, 880, {405, 486, 607}, {442, 540, 694}, 607, 694},
      {kCoating, 1000, {460, 552, 690}, {425, 502, 613}, 460, 502},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StripExtremes(c.s, c.t, false), c.peaks) << c.s.n_film << " " << c.t;
    EXPECT_EQ(StripExtremes(c.s, c.t, true), c.dips) << c.s.n_film << " " << c.t;
    EXPECT_EQ(BrightestNm(c.s, c.t), c.brightest) << c.s.n_film << " " << c.t;
    EXPECT_EQ(DarkestNm(c.s, c.t), c.darkest) << c.s.n_film << " " << c.t;
  }
}

}  // namespace
