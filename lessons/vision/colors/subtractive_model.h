// Taking light away, as pure functions: a lamp's light as the shares of its
// red, green and blue bands, the cyan, magenta and yellow filters that each
// stop one band and pass a share of the other two, filters one after
// another multiplying, and the objects that send back some bands of the
// light that falls on them. Shares from 0 to 1.
#pragma once

#include <cmath>

#include "lessons/vision/colors/colour_model.h"

namespace subtractive {

// The shares of the three bands that a light holds (or a filter or an
// object lets through).
struct Bands {
  double r = 0, g = 0, b = 0;
};

inline Bands Times(Bands a, Bands b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

// The lamps, in the order the experiment goes round them.
enum Lamp { kWhiteLamp, kRedLamp, kGreenLamp, kBlueLamp, kLampCount };

inline Bands LampBands(int lamp) {
  switch (lamp) {
    case kRedLamp: return {1, 0, 0};
    case kGreenLamp: return {0, 1, 0};
    case kBlueLamp: return {0, 0, 1};
    default: return {1, 1, 1};
  }
}

inline const char* LampName(int lamp) {
  switch (lamp) {
    case kRedLamp: return "red";
    case kGreenLamp: return "green";
    case kBlueLamp: return "blue";
    default: return "white";
  }
}

// The filters: each stops one band.
enum Filter { kCyan, kMagenta, kYellow, kFilterCount };

// The share of each band that a real filter lets through, of the bands it passes.
inline constexpr double kRealPass = 0.8;

// What a filter lets through: nothing of the band it stops, `pass` of the
// other two. Cyan stops red, magenta green, yellow blue.
inline Bands FilterBands(int filter, double pass) {
  switch (filter) {
    case kCyan: return {0, pass, pass};
    case kMagenta: return {pass, 0, pass};
    default: return {pass, pass, 0};
  }
}

// The band a filter stops, as a mask bit.
inline int StoppedBit(int filter) {
  switch (filter) {
    case kCyan: return colour_model::kRedBit;
    case kMagenta: return colour_model::kGreenBit;
    default: return colour_model::kBlueBit;
  }
}

inline const char* FilterName(int filter) {
  switch (filter) {
    case kCyan: return "cyan";
    case kMagenta: return "magenta";
    default: return "yellow";
  }
}

// The light of the lamp after the filters that are in the beam (in[f] for
// filter f), each passing `pass` of its bands: the shares multiply.
inline Bands Through(int lamp, const bool in[kFilterCount], double pass) {
  Bands light = LampBands(lamp);
  for (int f = 0; f < kFilterCount; ++f) {
    if (in[f]) light = Times(light, FilterBands(f, pass));
  }
  return light;
}

// The objects on the stage and the bands each sends back (all of them; the
// rest it swallows): the apple red, the leaf green, the paper all three.
enum Object { kApple, kLeaf, kPaper, kObjectCount };

inline Bands Reflects(int object) {
  switch (object) {
    case kApple: return {1, 0, 0};
    case kLeaf: return {0, 1, 0};
    default: return {1, 1, 1};
  }
}

inline const char* ObjectName(int object) {
  switch (object) {
    case kApple: return "apple";
    case kLeaf: return "leaf";
    default: return "paper";
  }
}

// What comes back to the eye from an object in the light.
inline Bands Seen(Bands light, int object) { return Times(light, Reflects(object)); }

// The bands as a colour: 255 times each share, halves rounded up.
inline colour_model::Rgb ToRgb(Bands s) {
  const auto channel = [](double v) { return colour_model::Clamp255(static_cast<int>(std::floor(255 * v + 0.5))); };
  return {channel(s.r), channel(s.g), channel(s.b)};
}

// The bands present at all, as a mask.
inline int MaskOf(Bands s) { return colour_model::MaskOf(ToRgb(s)); }

// The strongest share of the three: how bright the light is drawn.
inline double Strongest(Bands s) { return std::fmax(s.r, std::fmax(s.g, s.b)); }

}  // namespace subtractive
