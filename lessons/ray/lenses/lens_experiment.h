// What the convex and the concave lens experiments share: the bench's
// layout (the lens at x 320, the axis at y 200, the readouts framed in the
// lower left corner, where no ray goes but the one through F when the image
// is large, and that one passes behind the frame), the object and its
// control, and the focal length's size control (40 to 160 px; "+" makes
// it longer on both benches).
#pragma once

#include <cstdint>

#include "lessons/ray/lenses/lens_bench.h"
#include "lessons/ray/lenses/thin_lens_model.h"
#include "toolkit/experiment.h"
#include "toolkit/pages.h"

namespace lens_experiment {

inline constexpr int kObjectHeight = 32;  // 8 cm
inline constexpr int kReadoutX = 8, kReadoutY = 248, kReadoutWidth = 240, kReadoutStep = 24;
inline constexpr int kSceneTop = 60, kSceneBottom = 438;
inline constexpr lens_bench::View kBench = {320,
                                            200,
                                            60,
                                            kObjectHeight,
                                            0,
                                            kSceneTop + 1,
                                            639,
                                            kSceneBottom - 1,
                                            0,
                                            kReadoutY - 4,
                                            kReadoutX + kReadoutWidth + 1,
                                            kSceneBottom - 2};

inline const PageLine kText[] = {
    {"Drag the object, or use the keys.  A thin-lens model."},
};

inline int ObjectPlace(double d_o) { return kBench.lens_x - static_cast<int>(d_o); }

// The object's distance, 20 to 300 px (5 to 75 cm), start 200 px (50 cm).
inline constexpr Control kObjectControl = {
    .name = "object distance",
    .up_keys = "<,K",  // the object moves left, away from the lens: Left as a scan-code letter
    .down_keys = ">.M",
    .up_label = "<  Farther",
    .down_label = ">  Nearer",
    .min = 20,
    .max = 300,
    .start = 200,
    .up = {.factor = thin_lens::kFartherFactor, .whole = true},
    .down = {.factor = thin_lens::kNearerFactor, .offset = thin_lens::kNearerOffset, .whole = true},
    .place = ObjectPlace,
    .drag_zone = {static_cast<int16_t>(kBench.axis_y - kObjectHeight - 14), 8,
                  static_cast<int16_t>(kBench.axis_y + 12), static_cast<int16_t>(kBench.lens_x - 12)}};

// The focal length's size, 40 to 160 px (10 to 40 cm), start 80 px (20 cm).
constexpr Control FocalSizeControl(const char* name) {
  return {.name = name,
          .up_keys = "+=H",
          .down_keys = "-_P",
          .up_label = "+ Longer f",
          .down_label = "- Shorter f",
          .min = 40,
          .max = 160,
          .start = 80,
          .up = {.factor = 1.1, .whole = true},
          .down = {.factor = 1 / 1.1, .whole = true}};
}

}  // namespace lens_experiment
