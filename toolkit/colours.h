// Colours for physics: the palette entry that shows a wavelength of light,
// and fill patterns that show an intensity by their density.
#pragma once

// The palette entry for light of `nm` nanometres: violet below 450 (13),
// blue to 495 (9, or 1 when `dark`), cyan to 520 (11), green to 570 (10, or
// 2), yellow to 590 (14), orange to 620 (6, the palette's brown is a dark
// orange), red beyond (12, or 4). `dark` picks the deeper shade where there
// is one, for thin lines on the white page.
int WavelengthColour(double nm, bool dark = false);

// The fill density that shows an intensity from 0 to 1: 0 for nothing,
// 1 to 7 for FillPatterns[1..7], 8 for solid.
int IntensityLevel(double intensity);
// Sets the fill style for an intensity in `colour`: empty, a pattern of
// that density, or solid.
void SetIntensityFill(double intensity, int colour);
