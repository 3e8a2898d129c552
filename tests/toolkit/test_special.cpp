// The special functions against tabled values and, over a sweep, against
// the native standard library's own (which the browser's library lacks).
#include <gtest/gtest.h>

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

TEST(Special, BesselJ1AgreesWithTheNativeLibraryOverASweep) {
  for (double x = 0; x <= 100; x += 0.37) EXPECT_NEAR(BesselJ1(x), std::cyl_bessel_j(1.0, x), 1e-12) << x;
}

}  // namespace
