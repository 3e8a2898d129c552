// Photons and one atom, as pure functions: a photon's energy from its
// wavelength, the thermal share of excited atoms, the colour name of a
// wavelength, and what a photon does to an atom with a 1.96 eV gap between
// its two levels: pass by, be absorbed, or make the excited atom emit a
// copy of itself.
#pragma once

#include <cmath>

#include "lessons/wave/lasers/laser_model.h"

namespace stimulated_emission {

// The atom's gap: neon's 3s2 to 2p4, the red line.
inline constexpr double kGap = laser::kNe3s2 - laser::kNe2p4;

// Photon energies the experiment offers: 1.51 to 2.46 eV in steps of 0.05,
// so that 1.96 eV is one of them.
inline constexpr double kLeastEnergy = 1.51, kMostEnergy = 2.46, kEnergyStep = 0.05;

// A photon of `ev` matches the gap when it is 1.96 eV, to the hundredth.
inline bool Matches(double ev) { return std::fabs(ev - kGap) < 0.005; }

// What a photon does to the atom.
enum class Outcome { kPasses, kAbsorbed, kStimulated };

inline Outcome OutcomeOf(double ev, bool excited) {
  if (!Matches(ev)) return Outcome::kPasses;
  return excited ? Outcome::kStimulated : Outcome::kAbsorbed;
}

// Whether the atom is excited after the photon.
inline bool ExcitedAfter(double ev, bool excited) {
  switch (OutcomeOf(ev, excited)) {
    case Outcome::kAbsorbed: return true;
    case Outcome::kStimulated: return false;
    default: return excited;
  }
}

// The photons that leave the atom: one, none (absorbed) or two.
inline int PhotonsOut(Outcome o) { return o == Outcome::kAbsorbed ? 0 : (o == Outcome::kStimulated ? 2 : 1); }

// The name of the colour of light of `nm` (in vacuum), with the infrared
// and ultraviolet beyond 750 and below 380 nm.
inline const char* ColourName(double nm) {
  if (nm < 380) return "ultraviolet";
  if (nm < 450) return "violet";
  if (nm < 495) return "blue";
  if (nm < 570) return "green";
  if (nm < 590) return "yellow";
  if (nm < 620) return "orange";
  if (nm < 750) return "red";
  return "infrared";
}

}  // namespace stimulated_emission
