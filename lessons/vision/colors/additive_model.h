// Adding light, as pure functions: the regions where three lamps' discs
// overlap and the light in each, the complement that a light needs to make
// white, and how many colours a screen can show with so many bits a lamp.
#pragma once

#include <string>

#include "lessons/vision/colors/colour_model.h"

namespace additive {

using colour_model::Rgb;

// The seven regions that three overlapping discs can make, as masks of the
// lamps that light them, in reading order: each lamp alone, the pairs, all three.
inline constexpr int kRegionOrder[7] = {1, 2, 4, 3, 6, 5, 7};

// How many of the regions the lamps that are on make (a region is lit by
// lamps that are all on).
inline int RegionCount(int lamps_on) {
  int n = 0;
  for (int mask : kRegionOrder) n += (mask & lamps_on) == mask;
  return n;
}

// The i-th region that the lamps make, in reading order; 0 past the last.
inline int RegionAt(int lamps_on, int i) {
  for (int mask : kRegionOrder) {
    if ((mask & lamps_on) != mask) continue;
    if (i-- == 0) return mask;
  }
  return 0;
}

// A region's name from its lamps: "R", "G+B", "R+G+B".
inline std::string RegionName(int mask) {
  std::string s;
  const auto add = [&](int bit, const char* letter) {
    if ((mask & bit) == 0) return;
    if (!s.empty()) s += "+";
    s += letter;
  };
  add(colour_model::kRedBit, "R");
  add(colour_model::kGreenBit, "G");
  add(colour_model::kBlueBit, "B");
  return s;
}

// The light in a region: each of its full lamps added in turn.
inline Rgb RegionLight(int mask) {
  Rgb sum;
  for (int bit : {colour_model::kRedBit, colour_model::kGreenBit, colour_model::kBlueBit}) {
    if (mask & bit) sum = colour_model::Add(sum, colour_model::FullLight(bit));
  }
  return sum;
}

// Levels one lamp of a pixel can take with so many bits: 2 to that power.
inline long Levels(int bits) { return 1L << bits; }

// Colours a pixel of three lamps can show: the levels cubed.
inline long ColourCount(int bits) { return Levels(bits) * Levels(bits) * Levels(bits); }

// The i-th of those levels on the scale 0 to 255, spread evenly.
inline int LevelValue(int bits, long i) { return static_cast<int>(255 * i / (Levels(bits) - 1)); }

}  // namespace additive
