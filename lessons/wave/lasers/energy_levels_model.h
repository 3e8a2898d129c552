// The helium and neon levels of a He-Ne laser, as pure functions: the
// near match of helium's metastable levels with neon's upper laser levels,
// the wavelength of a jump between two levels, the levels the visible lines
// of 3s2 end on, and the share of the energy put in that comes out as red
// light. Energies in eV, wavelengths in nm.
#pragma once

#include "lessons/wave/lasers/laser_model.h"

namespace energy_levels {

// The wavelength (in vacuum) of the photon of a jump from `upper` to `lower`.
inline double JumpWavelength(double upper, double lower) { return laser::PhotonWavelength(upper - lower); }

// How far neon's 3s2 level lies above helium's 2 1S0 level: 20.66 - 20.61.
inline double SingletMismatch() { return laser::kNe3s2 - laser::kHeSinglet; }

// The same for helium's 2 3S1 and neon's 2s2 (2s2 lies lower).
inline double TripletMismatch() { return laser::kNe2s2 - laser::kHeTriplet; }

// An energy as a multiple of kT at `kelvin`.
inline double InThermalEnergies(double ev, double kelvin) { return ev / laser::ThermalEnergy(kelvin); }

// The level a line of `air_nm` (measured in air) from 3s2 ends on.
inline double LowerLevelOfLine(double air_nm) {
  return laser::kNe3s2 - laser::PhotonEnergy(laser::VacuumWavelength(air_nm));
}

// The visible lines from 3s2, measured in air: to 2p10, 2p8, 2p6 and 2p4.
inline constexpr double kVisibleLines[] = {543.5, 594.1, 611.9, 632.8};
inline constexpr const char* kVisibleLower[] = {"2p10", "2p8", "2p6", "2p4"};

// The share of the energy an electron gives a helium atom that leaves as
// the red photon: (3s2 - 2p4) / (2 1S0).
inline double RedShare() { return (laser::kNe3s2 - laser::kNe2p4) / laser::kHeSinglet; }

// The steps of one neon atom's round, with the energy before and after
// (helium's in the first step, neon's after).
struct CycleStep {
  const char* what;
  bool helium;
  double from, to;
};
inline constexpr CycleStep kCycle[] = {
    {"An electron of the current hits a helium atom.", true, 0, laser::kHeSinglet},
    {"The helium hands its energy to a neon atom.", false, 0, laser::kNe3s2},
    {"A red photon makes the neon atom emit its copy.", false, laser::kNe3s2, laser::kNe2p4},
    {"In about 10 ns the neon atom drops to 1s.", false, laser::kNe2p4, laser::kNe1s},
    {"At the bore's wall it loses the rest of it.", false, laser::kNe1s, 0},
};
inline constexpr int kCycleSteps = 5;

}  // namespace energy_levels
