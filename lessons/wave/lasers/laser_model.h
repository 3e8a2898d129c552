// The physics the LASERS topics share, as pure functions: photon energy
// and wavelength, the helium and neon levels of a He-Ne laser, thermal
// populations and the modes of a cavity. Energies in eV, wavelengths in nm
// unless a name says otherwise.
#pragma once

#include <cmath>

namespace laser {

inline constexpr double kPi = 3.14159265358979323846;
// Planck's constant times the speed of light, in eV nm (1239.84...).
inline constexpr double kHcEvNm = 1239.841984;
// Joules in one electronvolt.
inline constexpr double kJoulesPerEv = 1.602176634e-19;
// Boltzmann's constant in eV per kelvin.
inline constexpr double kBoltzmannEv = 8.617333262e-5;
// The speed of light in m/s.
inline constexpr double kLightSpeed = 299792458.0;
// The refractive index of air for red light, which turns a wavelength in
// vacuum into the one measured in air.
inline constexpr double kAirIndex = 1.000277;

// The levels of the He-Ne laser above each atom's ground state, in eV.
inline constexpr double kHeSinglet = 20.61;  // helium 2 1S0, metastable
inline constexpr double kHeTriplet = 19.82;  // helium 2 3S1, metastable
inline constexpr double kNe3s2 = 20.66;      // neon: upper level of the red line
inline constexpr double kNe2s2 = 19.78;      // neon: upper level of the 1152 nm line
inline constexpr double kNe3p4 = 20.29;      // neon: lower level of the 3391 nm line
inline constexpr double kNe2p4 = 18.70;      // neon: lower level of the red line
inline constexpr double kNe1s = 16.7;        // neon: the 1s levels (about)

// The red line of the He-Ne laser, measured in air, in nm.
inline constexpr double kRedLineAir = 632.8;

// The energy of a photon of wavelength `nm` (in vacuum): E = hc / lambda.
inline double PhotonEnergy(double nm) { return kHcEvNm / nm; }

// The wavelength in vacuum of a photon of `ev`: lambda = hc / E.
inline double PhotonWavelength(double ev) { return kHcEvNm / ev; }

// Electronvolts to joules.
inline double Joules(double ev) { return ev * kJoulesPerEv; }

// The wavelength in vacuum of light measured as `air_nm` in air, and back.
inline double VacuumWavelength(double air_nm) { return air_nm * kAirIndex; }
inline double AirWavelength(double vacuum_nm) { return vacuum_nm / kAirIndex; }

// kT in eV at `kelvin`.
inline double ThermalEnergy(double kelvin) { return kBoltzmannEv * kelvin; }

// How many atoms sit in a level `gap` eV up for each one below, in
// thermal equilibrium at `kelvin`: N2 / N1 = exp(-gap / kT).
inline double BoltzmannRatio(double gap, double kelvin) { return std::exp(-gap / ThermalEnergy(kelvin)); }

// The frequency spacing of a cavity's modes, c / 2L, in Hz (L in metres).
inline double ModeSpacing(double length_m) { return kLightSpeed / (2 * length_m); }

// How many half wavelengths fit in a cavity L long: q = 2L / lambda.
inline double ModeNumber(double length_m, double nm) { return 2 * length_m / (nm * 1e-9); }

// How many modes fit under a gain curve `width_hz` wide: one a spacing.
inline int ModesUnderGain(double width_hz, double length_m) {
  return static_cast<int>(std::floor(width_hz / ModeSpacing(length_m)));
}

}  // namespace laser
