// Rounding and the number fields of the readouts.
#include "toolkit/format.h"

#include <cmath>

namespace {

// Pads `s` on the left with spaces to `width` characters.
std::string RightAligned(std::string s, int width) {
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), ' ');
  return s;
}

}  // namespace

int Round(double v) { return static_cast<int>(std::lround(v)); }

std::string IntField(long value, int width) { return RightAligned(std::to_string(value), width); }

std::string FixedField(double value, int width, int decimals) {
  long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const long long scaled = std::llround(std::fabs(value) * static_cast<double>(scale));
  std::string s = std::to_string(scaled / scale);
  if (decimals > 0) {
    std::string frac = std::to_string(scaled % scale);
    frac.insert(0, decimals - frac.size(), '0');
    s += "." + frac;
  }
  // A value that rounds to zero shows without a sign.
  if (value < 0 && scaled != 0) s.insert(0, 1, '-');
  return RightAligned(s, width);
}
