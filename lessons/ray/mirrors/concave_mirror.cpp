// Concave mirror experiment: an object arrow in front of a concave mirror,
// two principal rays with their reflections, the image arrow where they meet
// and a status panel with the mirror equation's values. The student moves
// the object along the axis with keys or the three buttons of a bottom bar.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "lessons/ray/ray.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/input.h"
#include "toolkit/menus.h"
#include "toolkit/text.h"

namespace {

// The experiment's state, rebuilt each time the topic starts.
struct MirrorState {
  int16_t MirrorX = 0;         // x of the mirror's vertex
  int16_t MirrorAxisY = 0;     // y of the optical axis
  int16_t MirrorRadius = 0;    // radius of curvature R, pixels
  int16_t MirrorFocal = 0;     // focal length f, pixels
  int16_t ObjectDistance = 0;  // u, 20 to MirrorX - 10, never f
  int16_t ObjectHeight = 0;    // never changes
  double ImageDistance = 0;    // v; negative for a virtual image
  double Magnification = 0;    // M = -v / u
  int16_t ImageHeight = 0;     // negative means inverted
};

MirrorState Mirror;

// Boxes filled while the first drawing is made.
HitBox ObjectLabelBox;
HitBox ObjectDistanceBox;
HitBox ImageDistanceBox;
HitBox ObjectSizeBox;
HitBox ImageSizeBox;
HitBox MagnificationBox;
// The "Object" and "Image" labels are still on screen.
bool LabelsShown = false;

// The step factors sit a hair below 1.05 and 0.95, so that the exact halves
// those would give (u an odd multiple of 10) round down: 30 -> 31, 170 -> 160.
constexpr double kFartherFactor = 1.0499999999993;
constexpr double kNearerFactor = 0.9499999999998;
constexpr int kNearest = 20;

int16_t Int16(double v) { return static_cast<int16_t>(Round(v)); }

HitBox BoxAt(int left, int top, int width, int height) {
  return HitBox{static_cast<int16_t>(top), static_cast<int16_t>(left),
                static_cast<int16_t>(top + height), static_cast<int16_t>(left + width)};
}

void ResetMirror() {
  MirrorState& m = Mirror;
  m = MirrorState{};
  m.MirrorX = static_cast<int16_t>(ScreenW - ScreenW / 4);
  m.MirrorAxisY = static_cast<int16_t>(ScreenH / 2 - 30);
  m.MirrorRadius = static_cast<int16_t>(ScreenW / 4);
  m.MirrorFocal = static_cast<int16_t>(m.MirrorRadius / 2);
  m.ObjectDistance = static_cast<int16_t>(m.MirrorRadius + 20);
  m.ObjectHeight = static_cast<int16_t>(m.MirrorRadius / 3);
}

// v, M and the image height from u by the mirror equation. u never equals f.
void SolveMirror() {
  MirrorState& m = Mirror;
  const double u = m.ObjectDistance, f = m.MirrorFocal;
  m.ImageDistance = u * f / (u - f);
  m.Magnification = -m.ImageDistance / u;
  m.ImageHeight = Int16(m.ObjectHeight * m.Magnification);
}

// Where the "Image" label stands while it is shown.
int ImageLabelX() { return Mirror.MirrorX - Mirror.MirrorFocal - 65; }
int ImageLabelY() { return Mirror.MirrorAxisY - 12; }

// Recomputes the image and draws the four ray segments in the current
// colour; the first call with the labels shown removes them.
void UpdateMirrorRays() {
  SolveMirror();
  const MirrorState& m = Mirror;
  if (LabelsShown) {
    LabelsShown = false;
    const int colour = getcolor();
    ClearBox(ObjectLabelBox);
    setcolor(0);
    moveto(ImageLabelX(), ImageLabelY());
    OutSmall("Image");
    setcolor(colour);
  }
  setlinestyle(SOLID_LINE, 0, 1);
  const int u = m.ObjectDistance, h = m.ObjectHeight, f = m.MirrorFocal;
  const int X = m.MirrorX, Y = m.MirrorAxisY;
  const int xo = X - u, yo = Y - h;
  // The ray through the vertex and its reflection.
  moveto(xo, yo);
  lineto(X, Y);
  lineto(X - 3 * u, Y + 3 * h);
  // The ray parallel to the axis, reflected through the focal point.
  moveto(xo, yo);
  lineto(X - 5, yo);
  linerel(-4 * (f - 5), 4 * h);
  // The backward extensions of both reflected rays, behind the mirror.
  moveto(X - 5, yo);
  linerel(2 * (f - 5), -2 * h);
  moveto(X, Y);
  linerel(4 * u, -4 * h);
}

void DrawObjectArrow() {
  ArrowUp(Mirror.MirrorX - Mirror.ObjectDistance, Mirror.MirrorAxisY - 2, Mirror.ObjectHeight);
}

// The image arrow in the current colour, scaled for the drawing only: a
// virtual image stands up behind the mirror, a real one hangs below the axis.
void DrawImageArrow() {
  const MirrorState& m = Mirror;
  const double v = m.ImageDistance;
  if (v < 0) {
    ArrowUp(Round(m.MirrorX - 1.15 * v), m.MirrorAxisY - 2, Round(m.ImageHeight * 1.13));
  } else {
    // A large real image stops 4 pixels above the status panel (the bar's
    // top less 69), which it would run through; the panel gives its size.
    const int room = Buttons[1].Top - 69 - 4 - (m.MirrorAxisY + 1);
    ArrowDown(Round(m.MirrorX - 26 - 0.768 * v), m.MirrorAxisY + 1,
              std::min(std::abs(Round(m.ImageHeight * 0.88)), room));
  }
}

// The sentence on the kind of image, with the magnification.
std::string ImageSentence() {
  const char* kind = Mirror.ImageDistance < 0
                         ? "The image is virtual and erect.   Magnification = "
                         : "The image is real and inverted.   Magnification = ";
  return kind + FixedField(Mirror.Magnification, 5, 2) + "      ";
}

// A status label; the value box starts where the label ends.
HitBox LabelWithBox(int x, int y, const char* label) {
  SmallAt(x, y, label);
  return BoxAt(getx(), gety(), 50, 18);
}

// The status panel's fixed texts in colour 5; sets the four value boxes.
void DrawStatusLabels(int bar_top) {
  const MirrorState& m = Mirror;
  setcolor(5);
  setwritemode(COPY_PUT);
  SmallAt(96, bar_top - 69,
          "STATUS:   concave mirror, focal length = " + IntField(m.MirrorFocal, 5) +
              "      radius = " + IntField(m.MirrorRadius, 5));
  ObjectDistanceBox = LabelWithBox(112, bar_top - 48, "Object distance = ");
  ImageDistanceBox = LabelWithBox(ScreenW / 2, bar_top - 48, "Image distance = ");
  ObjectSizeBox = LabelWithBox(112, bar_top - 31, "Object size = ");
  ImageSizeBox = LabelWithBox(ScreenW / 2 + 80, bar_top - 31, "Image size = ");
}

// The four values in the current colour, each right-aligned in `width`
// characters at its box's top-left.
void DrawStatusValues(int width) {
  const MirrorState& m = Mirror;
  const struct {
    const HitBox* box;
    long value;
  } values[] = {{&ObjectDistanceBox, m.ObjectDistance},
                {&ImageDistanceBox, Round(m.ImageDistance)},
                {&ObjectSizeBox, m.ObjectHeight},
                {&ImageSizeBox, m.ImageHeight}};
  for (const auto& v : values) SmallAt(v.box->Left, v.box->Top, IntField(v.value, width));
}

// The whole status panel, in colour 5, with its value boxes.
void DrawMirrorStatus(int bar_top) {
  DrawStatusLabels(bar_top);
  DrawStatusValues(3);
  moveto(112, bar_top - 14);
  MagnificationBox = HitBox{static_cast<int16_t>(gety()), static_cast<int16_t>(getx()),
                            static_cast<int16_t>(gety() + 13), MaxX};
  OutSmall(ImageSentence().c_str());
}

// The values after a move: colour 1, one character wider than at first.
// The value boxes are 18 pixels high on a 17-pixel line step, so clearing
// one takes the top row off the line below (the dot of the "i" of "Image
// size"); the fixed texts are therefore drawn again after the clears.
void UpdateMirrorStatus(int bar_top) {
  ClearBox(ObjectDistanceBox);
  ClearBox(ImageDistanceBox);
  ClearBox(ObjectSizeBox);
  ClearBox(ImageSizeBox);
  DrawStatusLabels(bar_top);
  setcolor(1);
  DrawStatusValues(4);
  const std::string sentence = ImageSentence();
  ClearBox(MagnificationBox);
  SmallAt(MagnificationBox.Left, MagnificationBox.Top, sentence);
}

// The centre and focal marks on the axis, in the current colour.
void DrawFocalMarks() {
  const MirrorState& m = Mirror;
  const int c = m.MirrorX - m.MirrorRadius, f = m.MirrorX - m.MirrorFocal;
  SmallAt(c + 4, m.MirrorAxisY + 5, "C");
  SmallAt(f, m.MirrorAxisY + 10, "f");
  putpixel(c - 2, m.MirrorAxisY - 2, getcolor());
  putpixel(f - 2, m.MirrorAxisY - 2, getcolor());
  setlinestyle(SOLID_LINE, 0, 1);
}

// The fixed picture over the rays: the marks and the axis in colour 1, then
// the mirror, drawn with a radius of 300, flatter than R (only its vertex
// lies at MirrorX).
void DrawMirrorFixed() {
  const MirrorState& m = Mirror;
  setcolor(1);
  DrawFocalMarks();
  setlinestyle(SOLID_LINE, 0, 1);
  line(0, m.MirrorAxisY, ScreenW, m.MirrorAxisY);
  setcolor(3);
  setlinestyle(DOTTED_LINE, 0, 3);
  arc(m.MirrorX - 300, m.MirrorAxisY, 0, 25, 300);
  arc(m.MirrorX - 300, m.MirrorAxisY, 335, 0, 300);
}

// The mirror, the rays and the arrows, above the status panel, for the screen's text.
void DescribeMirror(int bar_top) {
  const MirrorState& m = Mirror;
  const std::string size = FixedField(std::abs(m.Magnification), 0, 2);
  std::string text = "A concave mirror, focal length " + std::to_string(m.MirrorFocal) +
                     " and radius " + std::to_string(m.MirrorRadius) + ", with an object arrow " +
                     std::to_string(m.ObjectDistance) + " in front of it; ";
  if (m.ImageDistance >= 0) {
    text += "two rays from its tip reflect and meet " + std::to_string(Round(m.ImageDistance)) +
            " in front of the mirror in a real, inverted image " + size + " times its size.";
  } else {
    text += "two rays from its tip reflect apart; traced back they meet " +
            std::to_string(Round(-m.ImageDistance)) +
            " behind the mirror in a virtual, erect image " + size + " times its size.";
  }
  DescribePicture(0, m.MirrorAxisY - 130, MaxX, bar_top - 72, text.c_str());
}

// The bottom bar with its three buttons in Buttons[1..3].
void DrawMirrorBar() { ButtonBar3("< Move Left", "> Move Right", "Q  Quit"); }

// Rays and both arrows in the current colours: the rays in `ray_colour`, the
// arrows in `arrow_colour`.
void DrawMoving(int ray_colour, int arrow_colour) {
  setcolor(ray_colour);
  UpdateMirrorRays();
  if (ray_colour != 0) DrawMirrorFixed();
  setcolor(arrow_colour);
  DrawObjectArrow();
  DrawImageArrow();
}

// One step of the object: "1" farther from the mirror, "2" nearer. A step
// beyond either end stops there with a beep and discards waiting input.
void MoveObject(uint8_t direction, int bar_top) {
  MirrorState& m = Mirror;
  CmdKey = '#';
  // Erasing in colour 0 also whitens whatever the old rays and arrows
  // crossed: the axis, the mirror and the marks (drawn again over the new
  // rays), the bar and, near f, the status labels (drawn again before the
  // new arrows and after them). A move thus leaves the screen as the set-up
  // would draw it for the new distance, but for the two labels and the
  // status values' colour and width. The bar's labels move the text cursor
  // on; it is kept where it was.
  DrawMoving(0, 0);
  const int16_t text_y = TextY;
  DrawMirrorBar();
  TextY = text_y;
  const int farthest = m.MirrorX - 10;
  int u = m.ObjectDistance;
  if (direction == '1') {
    u = Round(u * kFartherFactor);
    if (u >= farthest) {
      u = farthest;
      Beep();
      FlushInput();
    }
    if (u == m.MirrorFocal) u = m.MirrorFocal + 1;
  } else {
    u = Round(u * kNearerFactor - 1);
    if (u < kNearest) {
      u = kNearest;
      Beep();
      FlushInput();
    }
    if (u == m.MirrorFocal) u = m.MirrorFocal - 1;
  }
  m.ObjectDistance = static_cast<int16_t>(u);
  DrawMoving(4, 5);
  UpdateMirrorStatus(bar_top);
  DescribeMirror(bar_top);
}

}  // namespace

void ConcaveMirrorTopic() {
  ResetMirror();
  SolveMirror();
  const MirrorState& m = Mirror;

  ClearPage();
  setcolor(1);
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
  moveto(22, TextY);
  OutBold("Concave Mirror Experiment", 2);

  DrawMirrorBar();
  const int bar_top = Buttons[1].Top;
  const int m1 = (Buttons[1].Right + Buttons[2].Left) / 2;
  const int m2 = (Buttons[2].Right + Buttons[3].Left) / 2;

  LabelsShown = false;
  setcolor(4);
  UpdateMirrorRays();
  LabelsShown = true;

  setcolor(1);
  const int label_x = m.MirrorX - m.ObjectDistance - 20;
  const int label_y = m.MirrorAxisY - m.ObjectHeight - 15;
  SmallAt(label_x, label_y, "Object");
  ObjectLabelBox = HitBox{static_cast<int16_t>(label_y), static_cast<int16_t>(label_x),
                          static_cast<int16_t>(label_y + 14), static_cast<int16_t>(getx())};
  SmallAt(ImageLabelX(), ImageLabelY(), "Image");
  DrawMirrorFixed();

  setcolor(5);
  DrawObjectArrow();
  DrawImageArrow();
  DrawMirrorStatus(bar_top);
  DescribeMirror(bar_top);

  KeypadDigits = false;
  FlushInput();
  CmdKey = '#';
  while (CmdKey == '#') {
    PollInput();
    if (MouseBtn != 0) {
      if (MouseRow * CellH > bar_top - 10) {
        const int x = MouseCol * CellW;
        CmdKey = x < m1 ? '1' : (x < m2 ? '2' : '3');
      } else {
        MouseBtn = 0;
      }
    }
    switch (CmdKey) {
      case ',': case '<': case 'L': case 'K': case 'P':
        CmdKey = '1';
        break;
      case CmdEscape: case 'Q':
        CmdKey = '3';
        break;
      case ' ': case '>': case '.': case 'R': case 'H': case 'M':
        CmdKey = '2';
        break;
      default:
        break;
    }
    if (CmdKey == '1' || CmdKey == '2') MoveObject(CmdKey, bar_top);
    if (CmdKey == ' ') CmdKey = '#';
  }
  KeypadDigits = true;
  CmdKey = ' ';
}

namespace {
[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/mirrors/concave_mirror",
                                                         .run = ConcaveMirrorTopic,
                                                         .experiment = true,
                                                         .demo = true});
}  // namespace
