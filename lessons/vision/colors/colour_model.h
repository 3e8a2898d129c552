// Colours of light as numbers, shared by the colour-vision topics: a colour
// as (R, G, B) with each primary from 0 to 255, light added and its
// complement, the screen's 16 palette entries as they show and their
// names, the nearest entry to any colour, the entry that stands for full
// lamps, and the closest mix of dots of two entries. Pure functions;
// nothing draws.
#pragma once

#include <string>

namespace colour_model {

// A colour: how strongly red, green and blue shine, each 0 to 255.
struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr int kFull = 255;

// The primaries as bits of a mask: a set of lamps, or the channels of a
// colour that are lit. Mask 0 is no light, 7 all three.
inline constexpr int kRedBit = 1, kGreenBit = 2, kBlueBit = 4;
inline constexpr int kAllBits = 7;

// The palette entries as the screen shows them (after start-up, entry 0 is
// white and entry 15 black). The EGA screen makes every colour from 2 bits
// a primary, so each channel is 0, 85, 170 or 255; brown (6) is a dark
// orange rather than a dark yellow.
inline constexpr int kWhiteEntry = 0, kBlackEntry = 15;
inline constexpr Rgb kPalette[16] = {
    {255, 255, 255}, {0, 0, 170},   {0, 170, 0},    {0, 170, 170},  {170, 0, 0},    {170, 0, 170},
    {170, 85, 0},    {170, 170, 170}, {85, 85, 85}, {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
    {255, 85, 85},   {255, 85, 255}, {255, 255, 85}, {0, 0, 0},
};

// A channel kept to 0..255.
inline int Clamp255(int v) { return v < 0 ? 0 : (v > kFull ? kFull : v); }

// Two lights on one patch: each primary adds, up to the 255 a screen can show.
inline Rgb Add(Rgb a, Rgb b) { return {Clamp255(a.r + b.r), Clamp255(a.g + b.g), Clamp255(a.b + b.b)}; }

// The light that added to `c` makes white: 255 minus each primary.
inline Rgb Complement(Rgb c) { return {kFull - c.r, kFull - c.g, kFull - c.b}; }

// Full light of the primaries in the mask: 255 in each of them, 0 elsewhere.
inline Rgb FullLight(int mask) {
  return {(mask & kRedBit) ? kFull : 0, (mask & kGreenBit) ? kFull : 0, (mask & kBlueBit) ? kFull : 0};
}

// The channels of a colour that are lit at all, as a mask.
inline int MaskOf(Rgb c) { return (c.r > 0 ? kRedBit : 0) | (c.g > 0 ? kGreenBit : 0) | (c.b > 0 ? kBlueBit : 0); }

// The name of the light that lights the primaries in the mask fully.
inline const char* MaskName(int mask) {
  static const char* const kNames[8] = {"black", "red", "green", "yellow", "blue", "magenta", "cyan", "white"};
  return kNames[mask & kAllBits];
}

// A palette entry's name as the screen's colour numbers call it (entry 0
// shows white and entry 15 black, as the palette above says).
inline const char* EntryName(int entry) {
  static const char* const kNames[16] = {
      "white",     "blue",       "green",       "cyan",       "red",       "magenta",       "brown",  "light grey",
      "dark grey", "light blue", "light green", "light cyan", "light red", "light magenta", "yellow", "black"};
  return kNames[entry & 15];
}

// A colour written as "(R,G,B)".
inline std::string RgbText(Rgb c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// The square of the straight-line distance between two colours, channel by channel.
inline int DistanceSquared(Rgb a, Rgb b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

// The palette entry nearest to the colour by that distance; of two as near,
// the lower entry.
inline int NearestEntry(Rgb c) {
  int best = 0;
  for (int e = 1; e < 16; ++e) {
    if (DistanceSquared(kPalette[e], c) < DistanceSquared(kPalette[best], c)) best = e;
  }
  return best;
}

// The entry that stands for full lamps of the primaries in the mask: of the
// entries that show each of those primaries at 255, the one nearest to the
// full light. The palette holds no pure primary, so a red lamp comes out as
// (255,85,85): every lit lamp keeps its full strength and the other
// channels get a third. No lamp gives black.
inline int LitEntry(int mask) {
  const Rgb want = FullLight(mask);
  int best = -1;
  for (int e = 0; e < 16; ++e) {
    const Rgb p = kPalette[e];
    const bool keeps = ((mask & kRedBit) == 0 || p.r == kFull) && ((mask & kGreenBit) == 0 || p.g == kFull) &&
                       ((mask & kBlueBit) == 0 || p.b == kFull);
    if (keeps && (best < 0 || DistanceSquared(p, want) < DistanceSquared(kPalette[best], want))) best = e;
  }
  return best;
}

// A mix of dots of two entries: `level` of every 8 dots in `first`, the
// rest in `second` (level 8 is `first` alone).
struct Dither {
  int first, second, level;
};

// The mean colour of a dither, each channel as a real number.
struct Mean {
  double r, g, b;
};
inline Mean DitherMean(Dither d) {
  const double f = d.level / 8.0;
  const Rgb a = kPalette[d.first], b = kPalette[d.second];
  return {f * a.r + (1 - f) * b.r, f * a.g + (1 - f) * b.g, f * a.b + (1 - f) * b.b};
}

inline double MeanDistanceSquared(Mean m, Rgb c) {
  const double dr = m.r - c.r, dg = m.g - c.g, db = m.b - c.b;
  return dr * dr + dg * dg + db * db;
}

// The dither whose mean comes nearest to the colour: first every entry
// alone (entries in order), then every pair (first < second, in order) at
// levels 1 to 7; of two as near, the one tried first.
inline Dither BestDither(Rgb c) {
  Dither best = {NearestEntry(c), NearestEntry(c), 8};
  double best_d = MeanDistanceSquared(DitherMean(best), c);
  for (int a = 0; a < 16; ++a) {
    for (int b = a + 1; b < 16; ++b) {
      for (int level = 1; level <= 7; ++level) {
        const Dither d = {a, b, level};
        const double dd = MeanDistanceSquared(DitherMean(d), c);
        if (dd < best_d) {
          best = d;
          best_d = dd;
        }
      }
    }
  }
  return best;
}

}  // namespace colour_model
