// The fourteen topic menus below the main menu, and the placeholder topic.
// Every menu redraws itself after each target and returns with CmdKey " ".
#pragma once

// RAY OPTICS: basic laws, prisms, mirrors, thin lenses, aberrations.
void RayOpticsMenu();
// BASIC RAY OPTICS: speed of light, reflection, refraction, index of refraction.
void BasicRayOpticsMenu();
// PRISMS, with the prism picture.
void PrismsMenu();
// MIRRORS, with the concave mirror experiment.
void MirrorsMenu();
// LENSES.
void LensesMenu();
// OPTICAL ABERRATIONS, with chromatic aberration and curvature of field.
void OpticalAberrationsMenu();

// WAVE OPTICS: interference, diffraction, polarization, lasers.
void WaveOpticsMenu();
// INTERFERENCE, with the two-slit topic.
void InterferenceMenu();
// DIFFRACTION.
void DiffractionMenu();
// POLARIZED LIGHT.
void PolarizedLightMenu();
// LASERS.
void LasersMenu();

// VISION: eyes and colours.
void VisionMenu();
// EYES, with the pair of eyes and the normal eye topic.
void EyesMenu();
// COLOR VISION.
void ColorVisionMenu();

// A topic not in this edition: its heading, the notice, a wait; CmdKey := " ".
void PlaceholderTopic(const char* heading);
