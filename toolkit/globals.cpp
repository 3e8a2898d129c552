// Storage of the shared globals and the sine table.
#include "toolkit/globals.h"

#include <cmath>

// Holds the starting screen metrics, colours and fill patterns, and computes the sine table.
// SinTable is all zeros until BuildSinTable has run, so that call must come before the first
// lookup.
int16_t MaxX = 639;
int16_t MaxY = 479;
int16_t ScreenW = 640;
int16_t ScreenH = 480;
int16_t CellW = 8;
int16_t CellH = 8;

int16_t BackColor = 0;
int16_t TextColor = 15;
int16_t MediumColor = 2;
int16_t TitleColor = 1;
int16_t MenuTitleFill = 11;
int16_t MenuTitleFrame = 14;
int16_t ButtonTextColor = 15;
int16_t BarTextColor = 4;
int16_t ButtonFillColor = 7;
int16_t FrameColor = 1;

bool SoundOn = true;

const uint8_t FillPatterns[8][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0x40, 0x02, 0x80, 0x04, 0x01, 0x20, 0x02, 0x10},
    {0x44, 0x11, 0x88, 0x22, 0x44, 0x11, 0x88, 0x22},
    {0x8A, 0x51, 0x45, 0xA2, 0x8A, 0x54, 0x15, 0xA2},
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},
    {0x75, 0xAE, 0xBA, 0x5D, 0x75, 0xAB, 0xEA, 0x5D},
    {0xBB, 0xEE, 0x77, 0xDD, 0xBB, 0xEE, 0x77, 0xDD},
    {0xBF, 0xFD, 0x7F, 0xF7, 0xFE, 0xDF, 0xFD, 0xEF},
};

double SinTable[721];

void BuildSinTable() {
  const double radian = 0.0174532925199433;
  for (int i = 0; i <= 90; ++i) {
    double s = std::sin(i * radian);
    // 0.0 - s keeps a zero sine a positive zero when mirrored.
    double neg = 0.0 - s;
    // For i = 30, entries 30, 150 and 390 get 0.5, and entries 210 and 330 get -0.5.
    SinTable[i] = s;
    SinTable[180 - i] = s;
    SinTable[180 + i] = neg;
    SinTable[360 - i] = neg;
    SinTable[360 + i] = s;
  }
  // The loop above has already filled 361 to 450, so only 451 to 720 remain, each copied from one
  // full turn earlier.
  for (int i = 91; i <= 360; ++i) SinTable[i + 360] = SinTable[i];
}
