// Wavelengths as palette entries and intensities as fill densities.
#include "toolkit/colours.h"

#include <cmath>

#include "platform/graphics.h"
#include "toolkit/globals.h"

// Turns physical quantities into screen drawing: a wavelength into a palette entry, an intensity
// into one of nine fill densities. Each wavelength limit belongs to the band above it, so 450 is
// already blue.
int WavelengthColour(double nm, bool dark) {
  if (nm < 450) return 13;
  if (nm < 495) return dark ? 1 : 9;
  if (nm < 520) return 11;
  if (nm < 570) return dark ? 2 : 10;
  if (nm < 590) return 14;
  if (nm < 620) return 6;
  return dark ? 4 : 12;
}

int IntensityLevel(double intensity) {
  if (!(intensity > 0)) return 0;  // also for a NaN
  if (intensity >= 1) return 8;
  // Rounding reaches both ends: 0.05 gives 0 and 0.95 gives 8.
  return static_cast<int>(std::lround(intensity * 8));
}

void SetIntensityFill(double intensity, int colour) {
  const int level = IntensityLevel(intensity);
  if (level == 0) {
    setfillstyle(EMPTY_FILL, colour);
  } else if (level == 8) {
    setfillstyle(SOLID_FILL, colour);
  } else {
    setfillpattern(FillPatterns[level], colour);
  }
}
