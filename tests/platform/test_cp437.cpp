// Code page 437 to Unicode and back, and the UTF-8 writer.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

// Checks four known bytes by value, then sends the bytes 1 to 255 to Unicode and back, which also
// proves that no two of them share a code point.
TEST(Cp437, EveryByteHasItsOwnCodePointAndComesBack) {
  EXPECT_EQ(Cp437ToUnicode(0x41), U'A');
  EXPECT_EQ(Cp437ToUnicode(0x82), U'\u00E9');  // e acute
  EXPECT_EQ(Cp437ToUnicode(0xE3), U'\u03C0');  // pi
  EXPECT_EQ(Cp437ToUnicode(0xFE), U'\u25A0');  // black square
  // Byte 0 is left out because 0 is also the answer for a character without a place.
  for (int b = 1; b < 256; ++b) {
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<uint8_t>(b))), b) << b;
  }
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), 0);  // the euro has no place
  EXPECT_EQ(UnicodeToCp437(U'\t'), 0);
}

TEST(Cp437, Utf8TakesOneTwoOrThreeBytes) {
  struct Case {
    char32_t c;
    const char* utf8;
  };
  const Case cases[] = {{0x41, "A"},           {0x7F, "\x7F"},         {0x80, "\xC2\x80"},
                        {0x7FF, "\xDF\xBF"},   {0x800, "\xE0\xA0\x80"}, {0x263A, "\xE2\x98\xBA"},
                        {0xFFFF, "\xEF\xBF\xBF"}};
  for (const Case& c : cases) {
    // The leading x proves that the bytes are appended and do not replace the string.
    std::string out = "x";
    AppendUtf8(out, c.c);
    EXPECT_EQ(out, std::string("x") + c.utf8) << static_cast<unsigned>(c.c);
  }
}
