// The laser-at-work model, as pure functions: a He-Ne tube whose gain grows
// with the discharge current, between a high reflector and an output
// mirror. Light makes round trips; it lases when the gain of a round trip
// makes up for what the round trip loses. A model, with round numbers:
//
//   gain per pass        G = exp(0.03 I / 8 mA)  (e^0.03 at the full 8 mA)
//   kept per round trip  K = R1 R2 (1 - 0.005)   (0.5 % lost in the windows and gas)
//   lasing when          G^2 K >= 1
//
// Above threshold the inversion, and so the gain, stays at its threshold
// value (gain clamping); each milliampere above threshold makes 0.5 mW of
// light in the cavity, of which the output mirror's share leaves as the beam.
#pragma once

#include <cmath>

#include "lessons/wave/lasers/laser_model.h"

namespace laser_operation {

inline constexpr double kR1 = 0.999;            // the high reflector
inline constexpr double kOtherLoss = 0.005;     // windows and gas, each round trip
inline constexpr double kFullCurrent = 8.0;     // mA, the top of the range
inline constexpr double kGainAtFull = 0.03;     // ln G per pass at the full current
inline constexpr double kPowerPerMa = 0.5;      // mW made in the cavity per mA above threshold
inline constexpr double kCavityLength = 0.30;   // m, mirror to mirror

// The output mirrors the experiment offers, in turn.
inline constexpr double kOutputMirrors[] = {0.90, 0.95, 0.97, 0.98, 0.99, 0.995};
inline constexpr int kOutputMirrorCount = 6;

// The reflectance of output mirror `index` (0 to 5; clamped).
inline double OutputMirror(int index) {
  return kOutputMirrors[index < 0 ? 0 : (index >= kOutputMirrorCount ? kOutputMirrorCount - 1 : index)];
}

// ln G per pass at `current` mA: in proportion to the inversion, which is
// in proportion to the current.
inline double GainExponent(double current) { return kGainAtFull * current / kFullCurrent; }

// The gain of one pass, G.
inline double PassGain(double current) { return std::exp(GainExponent(current)); }

// The gain of a round trip before the light takes any of it, G^2.
inline double RoundTripGain(double current) { return std::exp(2 * GainExponent(current)); }

// What a round trip keeps of the light: R1 R2 (1 - 0.005).
inline double RoundTripKept(double r2) { return kR1 * r2 * (1 - kOtherLoss); }

// The round-trip gain the light needs to make up its losses: 1 / K.
inline double GainNeeded(double r2) { return 1 / RoundTripKept(r2); }

// The current at which G^2 K = 1: ln(1/K) / (2 * 0.03 / 8 mA). It may lie
// above the range (no lasing at any current the supply gives).
inline double ThresholdCurrent(double r2) {
  return -std::log(RoundTripKept(r2)) / (2 * kGainAtFull / kFullCurrent);
}

// The least R2 that lases with round-trip gain `g2` and the high
// reflector alone (no other loss): R1 R2 G^2 = 1.
inline double LeastOutputMirror(double g2) { return 1 / (kR1 * g2); }

// The same with the 0.5 % other loss counted too.
inline double LeastOutputMirrorWithLoss(double g2) { return 1 / (kR1 * (1 - kOtherLoss) * g2); }

// Lasing: the mirrors face each other and the round trip gains at least
// what it loses, G^2 K >= 1 (the current at or above threshold).
inline bool Lasing(double current, double r2, bool aligned) {
  return aligned && RoundTripGain(current) * RoundTripKept(r2) >= 1;
}

// The round-trip gain the light sees: G^2 below threshold, clamped to
// the gain needed at and above it.
inline double ClampedRoundTripGain(double current, double r2, bool aligned) {
  return Lasing(current, r2, aligned) ? GainNeeded(r2) : RoundTripGain(current);
}

// The output mirror's share of all the light lost in a round trip:
// (1 - R2) / ((1 - R2) + (1 - R1) + 0.005).
inline double OutputShare(double r2) { return (1 - r2) / ((1 - r2) + (1 - kR1) + kOtherLoss); }

// The output beam in mW: 0.5 mW per mA above threshold times the output
// share; none below threshold or with the mirror tilted.
inline double OutputPower(double current, double r2, bool aligned) {
  if (!Lasing(current, r2, aligned)) return 0;
  return kPowerPerMa * (current - ThresholdCurrent(r2)) * OutputShare(r2);
}

// The energy of one red photon, in joules.
inline double RedPhotonJoules() {
  return laser::Joules(laser::PhotonEnergy(laser::VacuumWavelength(laser::kRedLineAir)));
}

// Photons in the cavity when lasing: the light inside runs both ways with
// P_out / (1 - R2) each way, and a round trip takes 2L / c, so
// n = P_out / (1 - R2) * 2L / c / (h nu).
inline double CavityPhotons(double current, double r2, bool aligned) {
  const double watts = OutputPower(current, r2, aligned) * 1e-3;
  return watts / (1 - r2) * (2 * kCavityLength / laser::kLightSpeed) / RedPhotonJoules();
}

}  // namespace laser_operation
