// Globals shared by every screen: screen metrics, the colour scheme, the
// fill patterns, the sine table and the start-up flags. Set once by
// InitDisplay and alive for the whole run.
#pragma once

#include <cstdint>

// Screen metrics.
extern int16_t MaxX;
extern int16_t MaxY;
extern int16_t ScreenW;
extern int16_t ScreenH;
extern int16_t CellW;
extern int16_t CellH;

// Colour scheme (palette entries).
extern int16_t BackColor;
extern int16_t TextColor;
extern int16_t MediumColor;
extern int16_t TitleColor;
extern int16_t MenuTitleFill;
extern int16_t MenuTitleFrame;
extern int16_t ButtonTextColor;
extern int16_t BarTextColor;
extern int16_t ButtonFillColor;
extern int16_t FrameColor;

// Flags.
extern bool SoundOn;

// Seven 8 x 8 fill patterns of rising density, index 1 to 7 (0 unused).
extern const uint8_t FillPatterns[8][8];

// sin(d degrees) for every whole degree d from 0 to 720.
extern double SinTable[721];

// Fills SinTable from 91 computed sines and their exact mirror copies.
void BuildSinTable();
