// The grating's physics against values worked out apart from it with
// python3 from d sin(theta) = m lambda and the grating's line profile.
#include <gtest/gtest.h>

#include <optional>

#include "lessons/wave/diffraction/grating_model.h"

namespace {

using namespace grating;

// The spacing is 1e6 nm over the lines per millimetre, so 600 lines give 1666.6667 nm. The
// tolerance is half a unit in the table's last decimal.
TEST(GratingModel, SpacingFromLinesPerMillimetre) {
  const struct {
    double lines, nm;
  } cases[] = {{600, 1666.6667}, {500, 2000}, {100, 10000}, {1200, 833.3333}, {1000, 1000}};
  for (const auto& c : cases) EXPECT_NEAR(SpacingNm(c.lines), c.nm, 5e-5) << c.lines;
}

TEST(GratingModel, AnglesOfTheOrders) {
  // An order exists while m times the wavelength is no more than the spacing. With 100 lines the
  // spacing is 10000 nm: order 25 of 400 nm has a sine of exactly 1 and must still come out as 90
  // degrees, while order 26 would need 1.04.
  const struct {
    double lines, nm;
    int m;
    double degrees;  // below 0: that order is not there
  } cases[] = {
      {600, 589, 1, 20.695416},  {600, 589, 2, 44.975147},  {600, 589, 3, -1},
      {600, 589, -1, -20.695416}, {600, 589, 0, 0},         {500, 600, 1, 17.457603},
      {600, 700, 2, 57.140120},  {600, 400, 3, 46.054480},  {1200, 700, 1, 57.140120},
      {1200, 700, 2, -1},        {100, 400, 25, 90},        {1000, 500, 2, 90},
      {100, 400, 26, -1},
  };
  for (const auto& c : cases) {
    const std::optional<double> a = OrderAngle(SpacingNm(c.lines), c.nm, c.m);
    // Orders on the other side have negative angles, such as -20.695416, so only exactly -1 marks
    // a missing one; a test for below 0 would misread them.
    if (c.degrees == -1) {
      EXPECT_FALSE(a.has_value()) << c.lines << " " << c.nm << " " << c.m;
    } else {
      // ASSERT leaves the test here, so an empty optional is not dereferenced on the next line.
      ASSERT_TRUE(a.has_value()) << c.lines << " " << c.nm << " " << c.m;
      EXPECT_NEAR(*a, c.degrees, 5e-6) << c.lines << " " << c.nm << " " << c.m;
    }
  }
}

TEST(GratingModel, HighestOrder) {
  // Exact fits such as 10000 / 400 = 25 catch a quotient that rounding has pushed just under the
  // whole number. 833 lines only just allow a third order: 1200.48 / 400 = 3.001.
  const struct {
    double lines, nm;
    int m;
  } cases[] = {{600, 589, 2}, {100, 400, 25}, {100, 500, 20}, {1200, 700, 1},
               {1200, 400, 2}, {500, 600, 3}, {833, 400, 3},  {1000, 500, 2}};
  for (const auto& c : cases) EXPECT_EQ(MaxOrder(SpacingNm(c.lines), c.nm), c.m) << c.lines << " " << c.nm;
}

TEST(GratingModel, BandsOfWhiteLight) {
  // A band runs from 400 nm to 700 nm. It ends at 90 when only its red end is out of reach, and is
  // missing when 400 nm is too: at 600 lines the fourth order starts at sine 0.96, the fifth would
  // need 1.2.
  const struct {
    double lines;
    int m;
    double from, to;  // from below 0: no band
  } cases[] = {
      {600, 1, 13.886540, 24.834587}, {600, 2, 28.685402, 57.140120}, {600, 3, 46.054480, 90},
      {600, 4, 73.739795, 90},        {600, 5, -1, 0},                {1200, 1, 28.685402, 57.140120},
      {1200, 2, 73.739795, 90},       {1200, 3, -1, 0},               {820, 3, 79.736904, 90},
      {100, 1, 2.292443, 4.013987},
  };
  for (const auto& c : cases) {
    const std::optional<Band> b = WhiteBand(SpacingNm(c.lines), c.m);
    if (c.from < 0) {
      EXPECT_FALSE(b.has_value()) << c.lines << " " << c.m;
    } else {
      ASSERT_TRUE(b.has_value()) << c.lines << " " << c.m;
      EXPECT_NEAR(b->from, c.from, 5e-6) << c.lines << " " << c.m;
      EXPECT_NEAR(b->to, c.to, 5e-6) << c.lines << " " << c.m;
    }
  }
}

TEST(GratingModel, SpreadOfTheFirstOrder) {
  // Each value is the width of the order 1 band: for 600 lines, 24.834587 - 13.886540 = 10.948047.
  const struct {
    double lines, degrees;
  } cases[] = {{600, 10.948047}, {1200, 28.454718}, {100, 1.721544}, {500, 8.950356}};
  for (const auto& c : cases) EXPECT_NEAR(FirstOrderSpread(SpacingNm(c.lines)), c.degrees, 5e-6) << c.lines;
}

TEST(GratingModel, WhichOrdersOverlap) {
  // Order m overlaps when the band of m + 1 starts before its own ends. At 600 lines the second
  // ends at 57.1 degrees and the third starts at 46.1; merely touching at 90 does not count.
  const struct {
    double lines;
    int m;
    bool overlap;
  } cases[] = {
      {600, 1, false}, {600, 2, true}, {600, 3, true}, {600, 4, false},  // no fifth order
      {1200, 1, false}, {1200, 2, false}, {820, 2, true},                  // the third only from 79.7 degrees
      {100, 1, false}, {100, 2, true},  {100, 23, true}, {100, 24, false},  // the 25th grazes at 90
  };
  for (const auto& c : cases) EXPECT_EQ(OrdersOverlap(SpacingNm(c.lines), c.m), c.overlap) << c.lines << " " << c.m;
  // Here 0 means that no order overlaps.
  const struct {
    double lines;
    int first;
  } firsts[] = {{600, 2}, {1200, 0}, {902, 0}, {821, 2}, {100, 2}};
  for (const auto& c : firsts) EXPECT_EQ(FirstOverlappingOrder(SpacingNm(c.lines)), c.first) << c.lines;
}

TEST(GratingModel, ResolvingPowerAndLinesNeeded) {
  // The mean wavelength over the difference: 589.2935 / 0.597 = 987.0913. The next line swaps the
  // pair, so the result may not depend on their order.
  EXPECT_NEAR(ResolvingPower(588.995, 589.592), 987.0913, 5e-4);
  EXPECT_NEAR(ResolvingPower(589.592, 588.995), 987.0913, 5e-4);
  EXPECT_NEAR(ResolvingPower(589.0, 589.6), 982.1667, 5e-4);
  EXPECT_NEAR(LinesNeeded(987.0913, 1), 987.0913, 5e-4);
  // The lines needed are the resolving power over the order, left as a fraction and not rounded
  // up.
  EXPECT_NEAR(LinesNeeded(987.0913, 2), 493.5456, 5e-4);
}

TEST(GratingModel, LineProfile) {
  // The phase is the step between neighbouring lines, and the peak is scaled to 1. At 0 and 2 pi
  // the profile's quotient tends to 0 / 0, so these rows pin its limit, 1.
  const struct {
    int lines;
    double phase, intensity;
  } cases[] = {{10, 0.3, 0.4455522}, {2, 1.5707963, 0.5}, {3, 2.0943951, 0}, {5, 0, 1}, {5, 6.2831853, 1}};
  for (const auto& c : cases) EXPECT_NEAR(LineIntensity(c.lines, c.phase), c.intensity, 5e-7) << c.lines << " " << c.phase;
}

// Sodium's pair in the first order: blended with 500 lines (brighter between
// the lines than on them), a dip to about 8/pi^2 of the peak at the
// resolving power, clean apart with 2000.
TEST(GratingModel, SodiumPairSeenWithMoreAndMoreLines) {
  const struct {
    int lines;
    // Each line alone peaks at 1, so a value above 1 on a line is light added by its neighbour.
    double on_line, between;
  } cases[] = {{500, 1.3910576, 1.6084313}, {990, 1.0000549, 0.7976682}, {2000, 1.0002992, 0.0006359}};
  for (const auto& c : cases) {
    EXPECT_NEAR(PairIntensity(c.lines, 1, 589.0, 589.6, 589.0), c.on_line, 5e-7) << c.lines;
    EXPECT_NEAR(PairIntensity(c.lines, 1, 589.0, 589.6, 589.3), c.between, 5e-7) << c.lines;
  }
  EXPECT_NEAR(PairIntensity(987, 1, 588.995, 589.592, 589.2935), 0.8107198, 5e-7);
  // Half the lines in the second order resolve about as well: 494 x 2 = 988 against 987 x 1, hence
  // nearly the same dip.
  EXPECT_NEAR(PairIntensity(494, 2, 588.995, 589.592, 589.2935), 0.8090799, 5e-7);
}

}  // namespace
