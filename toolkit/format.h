// Number formatting for readouts: whole-number rounding and right-aligned
// integer and fixed-decimal fields. A number longer than its field takes the
// room it needs.
#pragma once

#include <string>

// Nearest whole number, halves away from zero.
int Round(double v);
// An integer right-aligned in a field of `width` characters.
std::string IntField(long value, int width);
// `decimals` decimals (halves away from zero), right-aligned in `width` characters; zero unsigned.
std::string FixedField(double value, int width, int decimals);
