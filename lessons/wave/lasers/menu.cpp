// LASERS: stimulated emission, the helium and neon levels, the tube, and the
// laser at work.
#include "menus/tree.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"

namespace {

const MenuItem kItems[] = {
    {"1. Stimulated Emission", "stimulated_emission", "SPONTANEOUS  EMISSION"},
    {"2. Helium and Neon Energy Levels", "energy_levels", "HELIUM  ENERGY  LEVELS"},
    {"3. Laser Construction", "construction", "HELIUM-NEON  LASER  CONSTRUCTION"},
    {"4. Watch It Operate", "operation", "LASER  OPERATION"},
};

// Brought down near the first item and kept from the title; the range set
// here stays until a later screen resets it.
void PointerNearFirstItem() {
  if (!MouseOn) return;
  MouseRead(MouseBtn, MouseCol, MouseRow);
  if (MouseRow * 8 < Buttons[1].Top - 12) MouseMoveTo(MouseCol, Buttons[1].Top / 8);
  MouseLimitY(Buttons[1].Top - 10, MaxY);
}

[[maybe_unused]] const bool kRegistered = RegisterMenu(
    "wave/lasers", "LASERS", MenuTitleKind::kLarge, kItems, {.pointer = PointerNearFirstItem});

}  // namespace
