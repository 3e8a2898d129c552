// The slit physics against values worked out apart from the code (python3,
// from sin(theta) = y / sqrt(y^2 + L^2) and the formulas by hand): the pages'
// examples, the experiment's start and its corners, and the limits.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/wave/diffraction/diffraction_model.h"

namespace {

using namespace diffraction;

TEST(DiffractionModel, SineOfTheAngleToAPointOnTheScreen) {
  const struct {
    double y, distance, sine;
  } cases[] = {{0, 1, 0}, {3, 4, 0.6}, {-3, 4, -0.6}, {0.011, 1, 0.0109993346}, {1, 0, 1}};
  for (const auto& c : cases) EXPECT_NEAR(SinTheta(c.y, c.distance), c.sine, 1e-9) << c.y;
}

// The first dark band and the central width; metres, the wavelength in
// metres too.
TEST(DiffractionModel, FirstDarkBandAndCentralWidth) {
  const struct {
    double width, wavelength, distance, y1, central;
  } cases[] = {
      {0.10e-3, 633e-9, 2.0, 12.6602536e-3, 25.3205073e-3},  // the theory page's example
      {0.050e-3, 600e-9, 1.0, 12.0008641e-3, 24.0017282e-3},  // the theory quiz
      {50e-6, 550e-9, 1.0, 11.0006656e-3, 22.0013311e-3},     // the experiment's start
      {20e-6, 700e-9, 1.0, 35.0214572e-3, 70.0429144e-3},     // its widest band
      {200e-6, 400e-9, 1.0, 2.0000040e-3, 4.0000080e-3},      // its narrowest
      {100e-6, 600e-9, 1.0, 6.0001080e-3, 12.0002160e-3},     // the experiment's quiz
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(DarkBandY(1, c.width, c.wavelength, c.distance), c.y1, 1e-10) << c.width;
    EXPECT_NEAR(CentralWidth(c.width, c.wavelength, c.distance), c.central, 2e-10) << c.width;
  }
}

TEST(DiffractionModel, DarkAnglesAndTheirLimits) {
  const struct {
    int m;
    double width, wavelength, degrees;
  } cases[] = {
      {1, 50, 0.55, 0.6302663},    // 550 nm through 50 um
      {1, 20, 0.70, 2.0057619},    // 700 nm through 20 um
      {1, 200, 0.40, 0.1145916},   // 400 nm through 200 um
      {2, 0.10, 633e-6, 0.7253839},  // the second dark band of the theory page
      {1, 1, 0.5, 30},             // a slit two wavelengths wide
      {2, 1, 0.5, 90},             // its second band at the edge
  };
  const double to_degrees = 180 / kPi;
  for (const auto& c : cases) {
    EXPECT_NEAR(DarkAngle(c.m, c.width, c.wavelength) * to_degrees, c.degrees, 1e-6) << c.m << " " << c.width;
  }
  // A slit narrower than the wavelength has no dark band; nor has a band at 90 degrees a place on the screen.
  EXPECT_EQ(DarkAngle(1, 0.4, 0.5), -1);
  EXPECT_EQ(DarkAngle(3, 1, 0.5), -1);
  EXPECT_EQ(DarkBandY(1, 0.4, 0.5, 1), -1);
  EXPECT_EQ(DarkBandY(2, 1, 0.5, 1), -1);
  EXPECT_EQ(CentralWidth(0.4, 0.5, 1), -1);
}

TEST(DiffractionModel, SideMaximaOfTheSingleSlit) {
  const struct {
    int k;
    double beta, height;
  } cases[] = {
      {1, 4.4934094579, 0.0471904492},
      {2, 7.7252518369, 0.0164800260},
      {3, 10.9041216594, 0.0083402927},
      {5, 17.2207552719, 0.0033607299},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(SideMaximumBeta(c.k), c.beta, 1e-9) << c.k;
    EXPECT_NEAR(SideMaximum(c.k), c.height, 1e-10) << c.k;
  }
  // As the pages give them: 4.7 % and 1.6 %.
  EXPECT_EQ(std::round(SideMaximum(1) * 1000), 47);
  EXPECT_EQ(std::round(SideMaximum(2) * 1000), 16);
}

// Intensities on the screen as a share of the centre's; metres.
TEST(DiffractionModel, IntensityOnTheScreen) {
  const struct {
    double width, spacing, wavelength, distance, y, intensity;
  } cases[] = {
      {50e-6, 0, 550e-9, 1.0, 0, 1},
      {50e-6, 0, 550e-9, 1.0, 5.5e-3, 0.40529699},   // halfway to the dark band: near 4 / pi^2
      {50e-6, 0, 550e-9, 1.0, 11.0e-3, 0.00000000},  // on it, to 8 places
      {50e-6, 0, 550e-9, 1.0, -5.5e-3, 0.40529699},  // the same below the axis
      {100e-6, 0, 633e-9, 2.0, 6e-3, 0.44807734},
      {200e-6, 0, 400e-9, 1.0, 3e-3, 0.04503204},
      {50e-6, 200e-6, 550e-9, 1.0, 1.375e-3, 0},           // the first two-slit dark fringe
      {50e-6, 200e-6, 550e-9, 1.0, 2.75e-3, 0.81057078},   // the first bright fringe
      {20e-6, 80e-6, 700e-9, 1.0, 20e-3, 0.11512942},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Intensity(c.width, c.spacing, c.wavelength, c.distance, c.y), c.intensity, 5e-9)
        << c.width << " " << c.spacing << " " << c.y;
  }
}

TEST(DiffractionModel, FactorsAtTheirSpecialPoints) {
  EXPECT_DOUBLE_EQ(SincSquared(0), 1);
  EXPECT_NEAR(SincSquared(kPi / 2), 4 / (kPi * kPi), 1e-12);
  EXPECT_NEAR(SincSquared(kPi), 0, 1e-30);
  EXPECT_NEAR(SincSquared(-kPi / 2), 4 / (kPi * kPi), 1e-12);
  EXPECT_NEAR(Beta(50, 0.55, 0.011), kPi, 1e-12);
  EXPECT_DOUBLE_EQ(TwoSlitFactor(4, 1, 0), 1);
  EXPECT_NEAR(TwoSlitFactor(4, 1, 0.125), 0, 1e-30);  // d sin(theta) = half a wavelength
  EXPECT_NEAR(TwoSlitFactor(4, 1, 0.25), 1, 1e-12);   // a whole wavelength
  EXPECT_NEAR(TwoSlitFactor(4, 1, 1.0 / 24), 0.75, 1e-12);  // a sixth: cos^2(30 degrees)
}

TEST(DiffractionModel, MissingOrdersOfTwoSlits) {
  const struct {
    double width, spacing;
    int first_missing, in_central_band;
  } cases[] = {
      {1, 4, 4, 7},    // d = 4a
      {50, 200, 4, 7},
      {1, 3, 3, 5},
      {1, 2.5, 5, 5},  // order 5: a sin(theta) = 2 wavelengths
      {2, 3, 3, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstMissingOrder(c.width, c.spacing), c.first_missing) << c.width << " " << c.spacing;
    EXPECT_EQ(FringesInCentralBand(c.width, c.spacing), c.in_central_band) << c.width << " " << c.spacing;
  }
  EXPECT_FALSE(OrderMissing(0, 1, 4));
  EXPECT_FALSE(OrderMissing(3, 1, 4));
  EXPECT_TRUE(OrderMissing(8, 1, 4));
  EXPECT_TRUE(OrderMissing(-4, 1, 4));
}

}  // namespace
