// The menu tree. Each menu draws its title, buttons and decorations, places
// the pointer, waits for a choice and runs it; after the target returns the
// menu is drawn again from scratch. Quit (its own digit, Escape or "Q")
// returns to the menu above with CmdKey " ".
#include <cmath>
#include <initializer_list>

#include "lessons/ray/ray.h"
#include "lessons/vision/vision.h"
#include "lessons/wave/wave.h"
#include "menus/menus.h"
#include "platform/graphics.h"
#include "shell/main_menu.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/menus.h"
#include "toolkit/text.h"

namespace {

// Red arrows from the left edge to the given items, each ending `reach`
// pixels right of its box's left edge, 10 pixels below the box's top.
void ItemArrows(std::initializer_list<int> items, int reach) {
  setcolor(4);
  for (int k : items) ArrowRight(0, Buttons[k].Top + 10, Buttons[k].Left + reach);
  setcolor(15);
}

// Gives the pointer the whole screen height again.
void FullPointerRange() {
  if (MouseOn) MouseLimitY(0, MaxY);
}

// Hides the pointer before a menu is drawn.
void HidePointer() {
  if (MouseOn) MouseHide();
}

// One eye at (CentreX, CentreY); leaves the centre moved by (+2, +2), the
// centre of its iris and pupil.
void DrawEye() {
  setcolor(3);
  setlinestyle(SOLID_LINE, 0, 1);
  circle(CentreX, CentreY, 50);
  setfillpattern(FillPatterns[4], 7);
  fillellipse(CentreX, CentreY, 48, 48);
  CentreX = static_cast<int16_t>(CentreX + 2);
  CentreY = static_cast<int16_t>(CentreY + 2);
  setfillpattern(FillPatterns[7], 6);
  fillellipse(CentreX, CentreY, 20, 20);
  setfillstyle(SOLID_FILL, 15);
  fillellipse(CentreX, CentreY, 10, 10);
}

// A pair of eyes between the title and the first item, placed through the
// shared centre, which it leaves at the second pupil.
void EyesPicture() {
  CentreX = static_cast<int16_t>(ScreenW / 2 - ScreenW / 10);
  CentreY = static_cast<int16_t>(Buttons[1].Top / 2 + 20);
  DrawEye();
  CentreX = static_cast<int16_t>(ScreenW - CentreX);
  DrawEye();
}

// A prism with a ray running level through it, above the first item.
void PrismPicture() {
  setlinestyle(SOLID_LINE, 0, 2);
  const int a = static_cast<int>(std::lround(ScreenW * 0.1));
  const int h = static_cast<int>(std::lround(a * 1.3));
  CentreX = static_cast<int16_t>(ScreenW / 2);
  CentreY = static_cast<int16_t>(Buttons[1].Top - (Buttons[1].Top - h - 40) / 2);
  const int cx = CentreX;
  const int cy = CentreY;

  setcolor(9);
  moveto(cx - a / 2, cy);
  linerel(a, 0);
  lineto(cx, cy - h);
  lineto(cx - a / 2, cy);
  setfillstyle(SOLID_FILL, 3);
  floodfill(cx, cy - 10, 9);

  setcolor(4);
  moveto(cx / 3, cy);
  lineto(cx - a / 4, cy - h / 2);
  lineto(cx + a / 4, cy - h / 2);
  lineto(ScreenW - cx / 3, cy);
  setcolor(15);
}

// Confines the pointer to rows 150 to 470 and shows it (menus that hid it first).
void PointerToMiddle() {
  if (MouseOn) {
    MouseLimitY(150, 470);
    MouseShow();
  }
}

}  // namespace

void RayOpticsMenu() {
  for (;;) {
    MenuTitle("RAY OPTICS");
    Menu5("1. BASIC  LAWS", "2. PRISMS", "3. MIRRORS", "4. THIN  LENSES", "5. OPTICAL ABERRATIONS");
    ItemArrows({1, 3, 5}, 0);
    const char choice = RunMenuLoop(5);
    FullPointerRange();
    switch (choice) {
      case '1': BasicRayOpticsMenu(); break;
      case '2': PrismsMenu(); break;
      case '3': MirrorsMenu(); break;
      case '4': LensesMenu(); break;
      case '5': OpticalAberrationsMenu(); break;
      default: CmdKey = ' '; return;
    }
  }
}

void BasicRayOpticsMenu() {
  for (;;) {
    MenuTitleSmall("BASIC RAY OPTICS");
    Menu4("1. Speed of Light", "2. Reflection", "3. Refraction", "4. Index of Refraction");
    ItemArrows({3}, -10);
    switch (RunMenuLoop(4)) {
      case '1': PlaceholderTopic("Speed of Light"); break;
      case '2': PlaceholderTopic("Reflection"); break;
      case '3': RefractionTopic(); break;
      case '4': PlaceholderTopic("Index of Refraction"); break;
      default: CmdKey = ' '; return;
    }
  }
}

void PrismsMenu() {
  for (;;) {
    MenuTitleSmall("PRISMS");
    Menu3("1. REFLECTING PRISMS", "2. ANGLE OF DEVIATION", "3. SPECTROGRAPH");
    PrismPicture();
    switch (RunMenuLoop(3)) {
      case '1': PlaceholderTopic("Reflecting  Prisms"); break;
      case '2': PlaceholderTopic("ANGLE OF DEVIATION"); break;
      case '3': PlaceholderTopic("Prism  Spectrograph"); break;
      default: CmdKey = ' '; return;
    }
  }
}

void MirrorsMenu() {
  for (;;) {
    MenuTitleSmall("MIRRORS");
    Menu7("1. Introduction-Kinds of Mirrors", "2. Ray  Diagrams", "3. Concave Mirror Experiment",
          "4. Convex Mirror Experiment", "5. Focal Length Equation", "6. Reflecting Telescopes",
          "7. Other Mirror Applications");
    ItemArrows({3}, 10);
    switch (RunMenuLoop(7)) {
      case '1': PlaceholderTopic("Kinds of Mirrors"); break;
      case '2': PlaceholderTopic("Mirror Ray Diagrams"); break;
      case '3': ConcaveMirrorTopic(); break;
      case '4': PlaceholderTopic("Convex Mirror Experiment"); break;
      case '5': PlaceholderTopic("Focal  Length  Equation"); break;
      case '6': PlaceholderTopic("Reflecting  Telescopes"); break;
      case '7': PlaceholderTopic("Uses  of  Mirrors"); break;
      default: CmdKey = ' '; return;
    }
  }
}

void LensesMenu() {
  for (;;) {
    MenuTitleSmall("LENSES");
    Menu7("1. Kinds of Lenses", "2. Ray Diagrams", "3. Convex Lens Experiment",
          "4. Concave Lens Experiment", "5. Equations and Problems", "6. Magnifying Glass",
          "7. Microscope");
    switch (RunMenuLoop(7)) {
      case '1': PlaceholderTopic("Thin  Lenses"); break;
      case '2': PlaceholderTopic("Lens Ray Diagrams"); break;
      case '3': PlaceholderTopic("Convex  Lens  Experiment"); break;
      case '4': PlaceholderTopic("Concave Lens Experiment"); break;
      case '5': PlaceholderTopic("Lens  Maker's  Equation"); break;
      case '6': PlaceholderTopic("Magnifying  Glass"); break;
      case '7': PlaceholderTopic("Microscope"); break;
      default: CmdKey = ' '; return;
    }
  }
}

void OpticalAberrationsMenu() {
  for (;;) {
    MenuTitleSmall("OPTICAL ABERRATIONS");
    Menu7("1. What are aberrations ?", "2. Chromatic Aberration", "3. Spherical Aberration",
          "4. Distortion", "5. Coma", "6. Astigmatism", "7. Curvature of Field");
    ItemArrows({2, 7}, 10);
    switch (RunMenuLoop(7)) {
      case '1': PlaceholderTopic("Optical  Aberrations"); break;
      case '2': ChromaticAberrationTopic(); break;
      case '3': PlaceholderTopic("Spherical  Aberration  -  Mirrors"); break;
      case '4': PlaceholderTopic("Distortion"); break;
      case '5': PlaceholderTopic("Coma"); break;
      case '6': PlaceholderTopic("Astigmatism"); break;
      case '7': CurvatureOfFieldTopic(); break;
      default: CmdKey = ' '; return;
    }
  }
}

void WaveOpticsMenu() {
  for (;;) {
    MenuTitle("WAVE OPTICS");
    Menu4("1. INTERFERENCE", "2. DIFFRACTION", "3. POLARIZATION", "4. LASERS");
    ItemArrows({1}, -10);
    // The pointer glides down, one cell at a time, to the first item's top.
    if (MouseOn) {
      MouseRead(MouseBtn, MouseCol, MouseRow);
      while (MouseRow * CellH < Buttons[1].Top) {
        const int16_t before = MouseRow;
        MouseHide();
        MouseMoveTo(MouseCol, MouseRow + 1);
        MouseRead(MouseBtn, MouseCol, MouseRow);
        MouseShow();
        // A vertical range that ends above the first item holds it back: stop there.
        if (MouseRow <= before) break;
      }
      MouseLimitY(Buttons[1].Top, MaxY);
    }
    const char choice = RunMenuLoop(4);
    FullPointerRange();
    switch (choice) {
      case '1': InterferenceMenu(); break;
      case '2': DiffractionMenu(); break;
      case '3': PolarizedLightMenu(); break;
      case '4': LasersMenu(); break;
      default: CmdKey = ' '; return;
    }
  }
}

void InterferenceMenu() {
  for (;;) {
    HidePointer();
    MenuTitle("INTERFERENCE");
    Menu4("1. Wave Interference Theory", "2. Two-Slit Interference", "3. Thin FIlms",
          "4. Other Applications");
    ItemArrows({2}, -10);
    if (MouseOn) MouseShow();
    switch (RunMenuLoop(4)) {
      case '1': PlaceholderTopic("Constructive  Interference"); break;
      case '2': TwoSlitTopic(); break;
      case '3': PlaceholderTopic("Thin  Film  Interference"); break;
      case '4': PlaceholderTopic("Examples of Interference"); break;
      default: CmdKey = ' '; return;
    }
  }
}

void DiffractionMenu() {
  for (;;) {
    HidePointer();
    MenuTitle("DIFFRACTION");
    Menu5("1. Introduction: What is it?", "2. Single Slit Theory", "3. Diffraction Experiment",
          "4. Diffraction Grating", "5. Resolving Power");
    PointerToMiddle();
    const char choice = RunMenuLoop(5);
    FullPointerRange();
    switch (choice) {
      case '1': PlaceholderTopic("Diffraction"); break;
      case '2': PlaceholderTopic("Diffraction  Theory"); break;
      case '3': PlaceholderTopic("Diffraction  Experiment"); break;
      case '4': PlaceholderTopic("Diffraction  Grating"); break;
      case '5': PlaceholderTopic("Diffraction at a circular aperture"); break;
      default: CmdKey = ' '; return;
    }
  }
}

void PolarizedLightMenu() {
  for (;;) {
    HidePointer();
    MenuTitle("POLARIZED LIGHT");
    Menu4("1. Introduction", "2. Making  Polarized  Light", "3. The  Polaroid  Story",
          "4. Liquid Crystal Dispalys");
    PointerToMiddle();
    const char choice = RunMenuLoop(4);
    FullPointerRange();
    switch (choice) {
      case '1': PlaceholderTopic("Polarized  Light"); break;
      case '2': PlaceholderTopic("Reflection  and  Polarization"); break;
      case '3': PlaceholderTopic("Polaroid"); break;
      case '4': PlaceholderTopic("Liquid  Crystal  Displays"); break;
      default: CmdKey = ' '; return;
    }
  }
}

void LasersMenu() {
  for (;;) {
    MenuTitle("LASERS");
    Menu4("1. Stimulated Emission", "2. Helium and Neon Energy Levels", "3. Laser Construction",
          "4. Watch It Operate");
    // The range set here stays until a later screen resets it.
    if (MouseOn) {
      MouseRead(MouseBtn, MouseCol, MouseRow);
      if (MouseRow * 8 < Buttons[1].Top - 12) MouseMoveTo(MouseCol, Buttons[1].Top / 8);
      MouseLimitY(Buttons[1].Top - 10, MaxY);
    }
    switch (RunMenuLoop(4)) {
      case '1': PlaceholderTopic("SPONTANEOUS  EMISSION"); break;
      case '2': PlaceholderTopic("HELIUM  ENERGY  LEVELS"); break;
      case '3': PlaceholderTopic("HELIUM-NEON  LASER  CONSTRUCTION"); break;
      case '4': PlaceholderTopic("LASER  OPERATION"); break;
      default: CmdKey = ' '; return;
    }
  }
}

void VisionMenu() {
  for (;;) {
    MenuTitle("VISION");
    Menu2("1. EYES", "2. COLORS");
    ItemArrows({1}, -10);
    // Below the first item's top at least, and never above the lowest point
    // of the main menu's lens (or of the EYES picture's centre, once drawn).
    if (MouseOn) {
      MouseRead(MouseBtn, MouseCol, MouseRow);
      if (MouseRow * 8 < Buttons[1].Top) MouseMoveTo(MouseCol, Buttons[1].Top / 8);
      MouseLimitY(CentreY + LensRY, MaxY);
    }
    const char choice = RunMenuLoop(2);
    FullPointerRange();
    switch (choice) {
      case '1': EyesMenu(); break;
      case '2': ColorVisionMenu(); break;
      default: CmdKey = ' '; return;
    }
  }
}

void EyesMenu() {
  for (;;) {
    HidePointer();
    MenuTitle("EYES");
    Menu3("1. Normal Eyes", "2. Nearsightedness", "3. Farsightedness");
    ItemArrows({1}, -10);
    EyesPicture();
    PointerToMiddle();
    const char choice = RunMenuLoop(3);
    FullPointerRange();
    switch (choice) {
      case '1': NormalEyesTopic(); break;
      case '2': PlaceholderTopic("Nearsightedness"); break;
      case '3': PlaceholderTopic("Farsightedness"); break;
      default: CmdKey = ' '; return;
    }
  }
}

void ColorVisionMenu() {
  for (;;) {
    HidePointer();
    MenuTitle("COLOR VISION");
    Menu4("1. ADDITIVE PRIMARIES", "2. SUBTRACTIVE PRIMARIES", "3. COLOR RANGES and NAMES",
          "4. RODS and CONES");
    PointerToMiddle();
    const char choice = RunMenuLoop(4);
    FullPointerRange();
    switch (choice) {
      case '1': PlaceholderTopic("Additive  Primaries"); break;
      case '2': PlaceholderTopic("Subtractive  Primaries"); break;
      case '3': PlaceholderTopic("Color Names"); break;
      case '4': PlaceholderTopic("Rods  and  Cones"); break;
      default: CmdKey = ' '; return;
    }
  }
}
