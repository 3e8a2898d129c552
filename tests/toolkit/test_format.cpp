// Rounding and the number fields of the readouts.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/format.h"

TEST(Format, RoundTakesHalvesAwayFromZero) {
  struct Case {
    double v;
    int rounded;
  };
  const Case cases[] = {{0.5, 1},   {-0.5, -1}, {2.5, 3},    {-2.5, -3},   {0.49, 0},
                        {-0.49, 0}, {1.51, 2},  {-1.51, -2}, {404.0, 404}};
  for (const Case& c : cases) EXPECT_EQ(Round(c.v), c.rounded) << c.v;
}

TEST(Format, IntFieldRightAlignsAndGrowsForLongNumbers) {
  struct Case {
    long value;
    int width;
    const char* text;
  };
  const Case cases[] = {{7, 3, "  7"},   {-7, 3, " -7"},     {45, 3, " 45"},      {123, 3, "123"},
                        {-123, 3, "-123"}, {12345, 3, "12345"}, {0, 1, "0"}, {5, 0, "5"}};
  for (const Case& c : cases) EXPECT_EQ(IntField(c.value, c.width), c.text) << c.value;
}

TEST(Format, FixedFieldRoundsPadsAndDropsTheSignOfZero) {
  struct Case {
    double value;
    int width, decimals;
    const char* text;
  };
  const Case cases[] = {
      {1.5, 5, 2, " 1.50"},
      {-1.5, 6, 2, " -1.50"},
      {0.125, 5, 2, " 0.13"},  // an exact half in binary
      {-0.125, 5, 2, "-0.13"},
      {2.345, 4, 2, "2.35"},   // stored a little above the half
      {0.5, 3, 0, "  1"},
      {-0.5, 3, 0, " -1"},
      {-0.004, 4, 2, "0.00"},  // shows as zero, so no minus sign
      {0.05, 5, 1, "  0.1"},
      {7.0, 6, 1, "   7.0"},
      {1234.567, 4, 2, "1234.57"},  // longer than its field
      {-98.76, 2, 1, "-98.8"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FixedField(c.value, c.width, c.decimals), c.text)
        << c.value << " width " << c.width << " decimals " << c.decimals;
  }
}
