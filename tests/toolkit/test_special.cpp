// The special functions against tabled values and, over a sweep, against
// the native standard library's own (which the browser's library lacks).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "toolkit/special.h"

namespace {

TEST(Special, BesselFunctionsMatchTheirTables) {
  const struct {
    int n;
    double x, j;
  } cases[] = {
      {0, 0, 1},           {1, 0, 0},           {0, 2.4048255577, 0},  {1, 1, 0.4400505857},
      {1, 2, 0.5767248078}, {1, 3.8317059702, 0}, {1, 5, -0.3275791376}, {1, 10, 0.0434727462},
      {1, 20, 0.0668331242}, {0, 10, -0.2459357645},
  };
  for (const auto& c : cases) EXPECT_NEAR(BesselJ(c.n, c.x), c.j, 2e-10) << c.n << " " << c.x;
}

TEST(Special, BesselFunctionsAgreeWithTheNativeLibraryOverASweep) {
  for (int n = 0; n <= 3; ++n) {
    for (double x = 0; x <= 100; x += 0.37) EXPECT_NEAR(BesselJ(n, x), std::cyl_bessel_j(n, x), 1e-12) << n << " " << x;
  }
  for (double x = -30; x <= 30; x += 0.53) EXPECT_NEAR(BesselJ1(x), -BesselJ1(-x), 1e-13) << x;
}

// A blurred disc's brightness, read back from its samples between them and
// past either end.
TEST(Special, SampledCurveInterpolatesBetweenItsSamplesAndHoldsItsEnds) {
  const auto airy = [](double x) { return x < 1e-9 ? 1.0 : std::pow(2 * BesselJ1(x) / x, 2); };
  const SampledCurve curve(airy, 20.0, 800);
  double worst = 0;
  for (double x = 0; x <= 20; x += 0.0123) worst = std::max(worst, std::fabs(curve(x) - airy(x)));
  EXPECT_LT(worst, 1e-4);
  EXPECT_GT(worst, 0.0);  // between samples it is a straight line, not the curve
  EXPECT_DOUBLE_EQ(curve(0.0), 1.0);
  EXPECT_DOUBLE_EQ(curve(-1.0), 1.0);
  EXPECT_DOUBLE_EQ(curve(25.0), airy(20.0));
  EXPECT_NEAR(curve(3.8317059702), 0.0, 1e-4);  // the first dark ring
}

}  // namespace
