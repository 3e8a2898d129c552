// The ordering page: the publisher's series, prices, catalogue and address.
#include "shell/ordering.h"

#include "platform/graphics.h"
#include "toolkit/input.h"
#include "toolkit/navigation.h"
#include "toolkit/text.h"

namespace {

// Catalogue code and title, padded with blanks to 40 characters.
const char* const kCatalogue[15] = {
    "   LL-101  Basic Laws of Ray Optics     ",
    "   LL-102  Refraction and Snell's Law   ",
    "   LL-103  Prisms and Spectrographs     ",
    "   LL-104  Mirrors                      ",
    "   LL-105  Thin Lenses                  ",
    "   LL-106  Optical Aberrations          ",
    "   LL-107  Wave Interference            ",
    "   LL-108  Two-Slit Interference        ",
    "   LL-109  Thin Film Interference       ",
    "   LL-110  Diffraction                  ",
    "   LL-111  Polarized Light              ",
    "   LL-112  Lasers                       ",
    "   LL-113  The Normal Eye               ",
    "   LL-114  Nearsightedness and Glasses  ",
    "   LL-115  Color Vision                 ",
};

}  // namespace

void OrderingPage() {
  PageTitle("The Lumaris Optics Series");
  // Takes 3 off the current step because the page puts out 24 lines of text: a heading, 15 titles,
  // three offers and five address lines. The subtraction is done in int, hence the cast back.
  LineStep = static_cast<int16_t>(LineStep - 3);

  TextLine("Each program $39.95, teacher's notes included:");
  // Passes on all 15 slots. Dropping a title without lowering the 15 leaves a null pointer for
  // this loop, and one title too many does not compile.
  for (const char* line : kCatalogue) TextLine(line);

  // Only x is chosen here. TextY is read afresh before each line, so the rows follow the shared
  // text position.
  moveto(24, TextY);
  TextLine("Lab pack, five more copies of one program:  $79.00");
  moveto(24, TextY);
  TextLine("Network use, up to 30 stations:  $149.00");
  moveto(24, TextY);
  TextLineWide("Site use, every computer in one school:  $249.00");

  // Colour 1 covers the five address lines, which are set 8 pixels further in than the offers.
  setcolor(1);
  moveto(32, TextY);
  TextLine("Lumaris Learning Press");
  moveto(32, TextY);
  TextLine("P.O. Box 5150");
  moveto(32, TextY);
  TextLine("17 Lantern Row");
  moveto(32, TextY);
  TextLine("Brightwater Hollow, Nowhere State 00000, U.S.A.");
  moveto(32, TextY);
  TextLine("Telephone (555) 555-0142     Orders (555) 555-0199");

  setcolor(15);
  WaitQuit();
  // RunMainLoop tests CmdKey after this page returns and quits on Escape, 5 or Q; the blank brings
  // the student back to the main menu instead.
  CmdKey = ' ';
}
