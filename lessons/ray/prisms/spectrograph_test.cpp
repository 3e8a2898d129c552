// The spectrograph's physics against values worked out apart from it, with
// python3 from the prism formulas and the glass makers' indices.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/ray/prisms/spectrograph_model.h"

namespace {

using namespace spectrograph;

// Checks the spectrograph model from the bottom up: the Cauchy fits first, then the indices they
// give, the bending by a 60 degree prism, and the prism fixed at one incidence. Lamp spreads build
// on that chain, while photon energies and line lookup stand apart from it. Tables pick a glass by
// number, 0 for crown and 1 for flint, and a lamp by its place in kLamps, so reordering either
// breaks the expected values.
TEST(SpectrographModel, CauchyConstantsOfTheTwoGlasses) {
  const Cauchy crown = Crown();
  EXPECT_NEAR(crown.a, 1.5044563, 1e-7);
  // b is in nm^2 and gets divided by the wavelength squared, so an error of 1e-3 shifts the index
  // at 400 nm by only about 6e-9.
  EXPECT_NEAR(crown.b, 4239.975, 1e-3);
  const Cauchy flint = Flint();
  EXPECT_NEAR(flint.a, 1.5943702, 1e-7);
  EXPECT_NEAR(flint.b, 8909.017, 1e-3);
}

TEST(SpectrographModel, IndexAcrossTheSpectrum) {
  const struct {
    int glass;
    double nm, n;
  } cases[] = {
      {0, 486.1, 1.5224},    {0, 656.3, 1.5143},    {0, 589.0, 1.5166780},
      {0, 400.0, 1.5309561}, {0, 700.0, 1.5131093}, {1, 486.1, 1.6320734},
      {1, 656.3, 1.6150538}, {1, 589.0, 1.6200505}, {1, 400.0, 1.6500516},
  };
  // Crown at 400 nm lies outside the fitted F to C range: 1.5044563 + 4239.975 / 160000 =
  // 1.5309561.
  for (const auto& c : cases) EXPECT_NEAR(Index(Glass(c.glass), c.nm), c.n, 5e-8) << c.glass << " " << c.nm;
}

TEST(SpectrographModel, MinimumDeviationOfASixtyDegreePrism) {
  const struct {
    double n, deviation;
  } cases[] = {{1.0, 0.0}, {1.5, 37.180756}, {1.5224, 39.140203}, {1.5143, 38.427177},
               {1.6320734, 49.38}, {1.6150538, 47.71}};
  for (const auto& c : cases) {
    // In the flint rows, rounding n at the seventh decimal can alone move the deviation by nearly
    // 5e-6 degrees, so shortening those indices would fail the check.
    EXPECT_NEAR(MinimumDeviation(c.n), c.deviation, 5e-6) << c.n;
    EXPECT_NEAR(IndexFromMinimumDeviation(c.deviation), c.n, 5e-7) << c.deviation;
  }
  // At minimum deviation the incidence is half of apex plus deviation: (60 + 37.180756) / 2 =
  // 48.590378.
  EXPECT_NEAR(MinimumDeviationIncidence(1.5), 48.590378, 5e-6);
  EXPECT_NEAR(MinimumDeviationIncidence(1.5224), 49.570102, 5e-6);
}

TEST(SpectrographModel, DeviationBySnellsLawAtBothFaces) {
  const struct {
    double n, incidence, exit, deviation;
  } cases[] = {
      {1.5, 40, 58.465561, 38.465561},
      {1.5, 48.590378, 48.590378, 37.180756},  // at minimum deviation the path is symmetric
      {1.5, 28, 87.486395, 55.486395},         // just leaves the second face
      {1.5224, 90, 29.611797, 59.611797},      // grazing incidence
      {1.0, 30, 30, 0},                        // no glass, no turn
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ExitAngle(c.n, c.incidence), c.exit, 5e-6) << c.n << " " << c.incidence;
    EXPECT_NEAR(Deviation(c.n, c.incidence), c.deviation, 5e-6) << c.n << " " << c.incidence;
  }
  // Below 27.9 degrees the ray meets the second face past its critical angle.
  EXPECT_TRUE(std::isnan(ExitAngle(1.5, 27.9)));
  // The ray reaches the second face at about 53.4 degrees, past the critical 41.8, so n times the
  // sine is about 1.2 and no exit angle exists.
  EXPECT_TRUE(std::isnan(ExitAngle(1.5, 10)));
}

TEST(SpectrographModel, PrismSetForSodiumYellow) {
  EXPECT_NEAR(SpectrographIncidence(Crown()), 49.317987, 5e-6);
  EXPECT_NEAR(SpectrographIncidence(Flint()), 54.098397, 5e-6);
  const struct {
    int glass;
    double nm, deviation;
  } cases[] = {
      {0, 589.0, 38.635974}, {0, 400, 39.905480}, {0, 700, 38.323167}, {0, 579, 38.673414},
      {0, 577, 38.681139},   {0, 486, 39.141850}, {0, 656, 38.428131}, {1, 589.0, 48.196793},
      {1, 400, 51.231756},   {1, 700, 47.469900}, {1, 579, 48.284299}, {1, 577, 48.302369},
      {1, 486, 49.388829},   {1, 656, 47.712988},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(SpectrographDeviation(Glass(c.glass), c.nm), c.deviation, 5e-6) << c.glass << " " << c.nm;
  }
  // The prism stays put, so a line other than the reference is turned a
  // little more than its own minimum: F in flint, 49.39 against 49.38.
  EXPECT_GT(SpectrographDeviation(Flint(), kLineF), MinimumDeviation(Index(Flint(), kLineF)));
}

TEST(SpectrographModel, SpreadOfEachLamp) {
  const struct {
    int lamp, glass;
    double spread;
  } cases[] = {{0, 0, 1.361176}, {0, 1, 3.234618}, {1, 0, 1.033826}, {1, 1, 2.438975},
               {2, 0, 0.0},      {2, 1, 0.0},      {3, 0, 1.177426}, {3, 1, 2.813638}};
  // Sodium has one line, so its first and last are the same and the spread is exactly 0.
  for (const auto& c : cases) {
    EXPECT_NEAR(Spread(kLamps[c.lamp], Glass(c.glass)), c.spread, 5e-6) << c.lamp << " " << c.glass;
  }
}

TEST(SpectrographModel, BalmerPhotonEnergies) {
  const struct {
    double nm, ev;
  } cases[] = {{656.3, 1.889380}, {486.1, 2.550915}, {434.0, 2.857143}, {410.2, 3.022916}, {1240, 1}};
  for (const auto& c : cases) EXPECT_NEAR(PhotonEnergy(c.nm), c.ev, 5e-7) << c.nm;
}

TEST(SpectrographModel, LineUnderTheCursor) {
  const struct {
    int lamp;
    double nm, line;  // 0: none
  } cases[] = {{0, 656, 656.3}, {0, 486, 486.1}, {0, 410, 410.2}, {0, 589, 0},
               {3, 577, 577.0}, {3, 579, 579.1}, {3, 578, 0},     {3, 405, 404.7},
               {2, 589, 589.0}, {2, 590, 0},     {1, 668, 667.8}, {1, 447, 447.1}};
  for (const auto& c : cases) {
    const double* line = LineAt(kLamps[c.lamp], c.nm);
    if (c.line == 0) {
      EXPECT_EQ(line, nullptr) << c.lamp << " " << c.nm;
    } else {
      // ASSERT ends the test here on null, before the dereference below.
      ASSERT_NE(line, nullptr) << c.lamp << " " << c.nm;
      EXPECT_DOUBLE_EQ(*line, c.line);
    }
  }
}

}  // namespace
