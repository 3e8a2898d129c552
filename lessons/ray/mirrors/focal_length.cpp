// The focal length equation: the equation with a magnifying mirror worked
// through, the sign table with a convex car mirror, designing for a chosen
// magnification, a drill of five mirrors read by their signs, and one quiz
// question on the usual slip.
#include <algorithm>
#include <cmath>
#include <string>

#include "lessons/ray/mirrors/focal_length_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using focal_length_equation::ImageDistance;
using focal_length_equation::ImageDistanceFor;
using focal_length_equation::ImageKind;
using focal_length_equation::Magnification;
using focal_length_equation::ObjectDistanceFor;

constexpr const char* kHeading = "Focal  Length  Equation";

// Palette entries of the pictures (entry 15 shows black, 0 white).
constexpr int kInk = 15;         // axis, marks, labels and table lines
constexpr int kMirrorInk = 1;    // the mirror's face
constexpr int kBackInk = 8;      // the hatching on its back
constexpr int kRayInk = 4;       // rays and their dashed extensions
constexpr int kObjectInk = 5;    // the object and its image
constexpr int kHeaderFill = 7;   // the head row of a table

int Px(double v) { return static_cast<int>(std::lround(v)); }

void Segment(double x1, double y1, double x2, double y2) { line(Px(x1), Px(y1), Px(x2), Px(y2)); }

// ---- drawing helpers ----

// A chevron the fraction `at` of the way along the segment, pointing from
// its first end to its second.
void DirectionMark(double x1, double y1, double x2, double y2, double at) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (len < 12) return;
  const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  const double tx = x1 + at * (x2 - x1) + 3 * ux, ty = y1 + at * (y2 - y1) + 3 * uy;
  const double bx = tx - 6 * ux, by = ty - 6 * uy;
  Segment(tx, ty, bx - 4 * uy, by + 4 * ux);
  Segment(tx, ty, bx + 4 * uy, by - 4 * ux);
}

// A ray, solid, with a chevron the fraction `mark_at` of the way along.
void Ray(double x1, double y1, double x2, double y2, double mark_at = 0.5) {
  setcolor(kRayInk);
  setlinestyle(SOLID_LINE, 0, 1);
  Segment(x1, y1, x2, y2);
  DirectionMark(x1, y1, x2, y2, mark_at);
}

// Where a reflected ray only seems to come from: a dashed line.
void Extension(double x1, double y1, double x2, double y2) {
  setcolor(kRayInk);
  setlinestyle(DASHED_LINE, 0, 1);
  Segment(x1, y1, x2, y2);
  setlinestyle(SOLID_LINE, 0, 1);
}

// How deep a sphere of radius r curves at height k from its axis.
double Sag(double k, double r) { return r - std::sqrt(r * r - k * k); }

// A concave mirror facing left, vertex at (vx, y): an arc of radius `r`
// about C, about `half` pixels above and below the axis, hatched behind.
void ConcaveMirror(int vx, int y, double r, double half) {
  const double pi = 3.14159265358979323846;
  const int a = Px(std::asin(half / r) * 180 / pi);
  half = r * std::sin(a * pi / 180);
  setcolor(kMirrorInk);
  setlinestyle(SOLID_LINE, 0, 3);
  arc(Px(vx - r), y, 360 - a, a, Px(r));
  setcolor(kBackInk);
  setlinestyle(SOLID_LINE, 0, 1);
  for (double k = -half + 6; k <= half; k += 10) {
    const double x = vx - Sag(k, r);
    Segment(x + 3, y - k, x + 9, y - k - 6);
  }
}

void Axis(int left, int right, int y) {
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(left, y, right, y);
}

// Body text centred on x with its top at y.
void LabelAt(int x, int y, const char* s) {
  setcolor(kInk);
  moveto(x - MarkupWidth(s) / 2, y);
  OutMarkup(s);
}

// Body text (markup) from (x, y).
void TextAt(int x, int y, const std::string& s) {
  setcolor(kInk);
  moveto(x, y);
  OutMarkup(s.c_str());
}

// Body text from (x, y) read literally: "|M|" keeps its bars, which markup
// would take for lowering marks.
void PlainAt(int x, int y, const char* s) {
  setcolor(kInk);
  moveto(x, y);
  OutBold(s, BodySize);
}

// A point on the axis: a dot, and its letter centred (dx, dy) from it.
void AxisPoint(int x, int y, const char* name, int dx, int dy) {
  setcolor(kInk);
  setfillstyle(SOLID_FILL, kInk);
  fillellipse(x, y, 2, 2);
  LabelAt(x + dx, y + dy, name);
}

// An arrow standing on the axis at x, `height` pixels up (down when
// negative), solid for an object and dotted for an image.
void Arrow(int x, int y, int height, bool dotted) {
  setcolor(kObjectInk);
  setlinestyle(dotted ? DOTTED_LINE : SOLID_LINE, 0, 3);
  const int tip = y - height;
  line(x, y, x, tip);
  const int head = std::max(4, std::min(8, std::abs(height) / 3));
  const int back = height > 0 ? tip + head : tip - head;
  setlinestyle(SOLID_LINE, 0, 1);
  line(x, tip, x - head / 2 - 1, back);
  line(x, tip, x + head / 2 + 1, back);
  line(x - head / 2 - 1, back, x + head / 2 + 1, back);
}

// A number with its sign always shown, as the sign table reads it.
std::string Signed(double v, int decimals) {
  const std::string s = FixedField(v, 0, decimals);
  return v > 0 ? "+" + s : s;
}

// The sign for infinity, which the font lacks: two small loops, told to
// the screen's text as "∞".
void Infinity(int x, int y) {
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 2);
  ellipse(x + 4, y + 8, 0, 360, 4, 3);
  ellipse(x + 12, y + 8, 0, 360, 4, 3);
  setlinestyle(SOLID_LINE, 0, 1);
  NoteSymbol(x, y + 3, 17, 10, "\xE2\x88\x9E");
}

// ---- a table drawn with lines ----

// A table `widths` wide per column and `row_height` per row from (left,
// top): a framed box, its head row shaded and ruled off twice as thick,
// every cell's text (markup) from its left edge plus a margin.
struct Table {
  int left, top;
  const int* widths;
  int columns;
  int row_height;
  int rows;  // the head row included
};

int TableRight(const Table& t) {
  int right = t.left;
  for (int c = 0; c < t.columns; ++c) right += t.widths[c];
  return right;
}

int CellLeft(const Table& t, int column) {
  int x = t.left;
  for (int c = 0; c < column; ++c) x += t.widths[c];
  return x;
}

int RowTop(const Table& t, int row) { return t.top + row * t.row_height; }

void TableFrame(const Table& t) {
  const int right = TableRight(t), bottom = RowTop(t, t.rows);
  setfillstyle(SOLID_FILL, kHeaderFill);
  bar(t.left, t.top, right, RowTop(t, 1));
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int r = 2; r < t.rows; ++r) line(t.left, RowTop(t, r), right, RowTop(t, r));
  for (int c = 1; c < t.columns; ++c) line(CellLeft(t, c), t.top, CellLeft(t, c), bottom);
  setlinestyle(SOLID_LINE, 0, 3);
  line(t.left, RowTop(t, 1), right, RowTop(t, 1));
  rectangle(t.left, t.top, right, bottom);
  setlinestyle(SOLID_LINE, 0, 1);
}

void Cell(const Table& t, int row, int column, const std::string& s) {
  TextAt(CellLeft(t, column) + 8, RowTop(t, row) + (t.row_height - 18) / 2, s);
}

// ---- page 1: the equation ----

// f 15 cm, object 10 cm in front and 5 cm tall, 6 pixels to the centimetre.
void MagnifierPicture() {
  const int vx = 290, y = 390;
  const double scale = 6, f = 15, d_o = 10, h_o = 5;
  const double d_i = ImageDistance(f, d_o), m = Magnification(d_o, d_i);
  const double ox = vx - d_o * scale, tip = y - h_o * scale;
  const double fx = vx - f * scale, cx = vx - 2 * f * scale;
  const double ix = vx - d_i * scale, image_tip = y - m * h_o * scale;
  Axis(90, 630, y);
  // Parallel to the axis, reflected through F; traced back, from the image's tip.
  Ray(ox, tip, vx, tip, 0.4);
  const double run = vx - 140;
  Ray(vx, tip, vx - run, tip + (y - tip) * run / (vx - fx), 0.75);
  Extension(vx, tip, ix, image_tip);
  // At the vertex, reflected as steeply the other way.
  Ray(ox, tip, vx, y, 0.55);
  Ray(vx, y, fx, y + (y - tip) * (vx - fx) / (vx - ox), 0.6);
  Extension(vx, y, ix, image_tip);
  ConcaveMirror(vx, y, 2 * f * scale, 52);
  AxisPoint(Px(fx), y, "F", 1, 4);
  AxisPoint(Px(cx), y, "C", 1, 4);
  Arrow(Px(ox), y, Px(y - tip), false);
  Arrow(Px(ix), y, Px(y - image_tip), true);
  LabelAt(Px(ox), Px(tip) - 24, "object");
  LabelAt(Px(ix), Px(image_tip) - 20, "image");
  TextAt(20, 256, "f = +15 cm");
  TextAt(20, 278, "d|o = 10 cm");
  TextAt(20, 304, "d|i = " + Signed(d_i, 0) + " cm");
  TextAt(20, 330, "M = " + Signed(m, 0));
  TextAt(496, 306, "virtual,");
  TextAt(496, 326, "upright,");
  TextAt(496, 346, "3 times as tall");
}

const PageLine kEquationText[] = {
    {"The focal length equation ties together three distances,"},
    {"each measured from the mirror: the object's distance d|o,", Advance::kLine, 8, 5},
    {"the image's d|i and the focal length f.  M compares sizes:", Advance::kWide},
    {"1/d|o + 1/d|i = 1/f          M = -d|i / d|o", Advance::kWide, 110},
    {"Example:  a concave mirror, f = 15 cm, an object 10 cm out."},
    {"1/d|i = 1/15 - 1/10 = -1/30,  so  d|i = -30 cm.  Negative:", Advance::kLine, 8, 5},
    {"the image is virtual, 30 cm behind the mirror, and"},
    {"M = -(-30) / 10 = +3: upright and three times as tall."},
    {"Careful: 1/10 + 1/15 = 1/6 gives 6 cm, the classic slip."},
};

void EquationPage() {
  PageTitle(kHeading);
  PageText(kEquationText);
  MagnifierPicture();
  DescribePicture(10, 250, 630, 448,
                  "A concave mirror with F 15 cm and C 30 cm in front; an object 10 cm away, "
                  "inside F. Two rays reflect and spread; traced back, they meet 30 cm behind "
                  "the mirror at an upright image three times as tall.");
}

// ---- page 2: the signs ----

constexpr int kSignWidths[] = {70, 275, 275};
constexpr Table kSignTable = {10, 250, kSignWidths, 3, 30, 5};

void SignTable() {
  const Table& t = kSignTable;
  TableFrame(t);
  const char* const cells[5][3] = {
      {"", "positive  +", "negative  -"},
      {"f", "concave mirror", "convex mirror"},
      {"d|o", "real object, in front", "virtual, behind (rare)"},
      {"d|i", "real image, in front", "virtual image, behind"},
      {"M", "image upright", "inverted (upside down)"},
  };
  for (int r = 0; r < t.rows; ++r) {
    for (int c = 0; c < t.columns; ++c) Cell(t, r, c, cells[r][c]);
  }
  PlainAt(20, RowTop(t, t.rows) + 12, "Size: |M| > 1 enlarged,  |M| < 1 reduced,  |M| = 1 same size.");
}

const PageLine kSignText[] = {
    {"Every sign in the equation means something.  Give each"},
    {"length its sign by the table; the signs of the answers"},
    {"then describe the image.", Advance::kWide},
    {"Example:  a convex car mirror has f = -0.50 m.  Where is"},
    {"the image of a car 10 m behind you, and how big?", Advance::kWide},
    {"1/d|i = 1/f - 1/d|o = 1/(-0.50) - 1/10 = -2.10 per m", Advance::kLine, 8, 5},
    {"d|i = -0.48 m: virtual, 48 cm behind the glass.", Advance::kLine, 8, 5},
    {"M = -d|i / d|o = -(-0.476) / 10 = +0.048: upright, and", Advance::kLine, 8, 5},
    {"only 1/21 as tall as the car."},
};

void SignPage() {
  PageTitle(kHeading);
  PageText(kSignText);
  SignTable();
  DescribePicture(10, 252, 630, 430,
                  "The sign table. f: positive for a concave mirror, negative for a convex one. "
                  "d o: positive for a real object in front. d i: positive for a real image in front, "
                  "negative for a virtual one behind. M: positive upright, negative inverted.");
}

// ---- page 3: designing the magnification ----

// The rows of the figures beside the design picture.
constexpr int kDesignRows[] = {249, 273, 297, 331, 351};

// f 20 cm, M -2: object 30 cm out and 6 cm tall, 4 pixels to the centimetre.
void DesignPicture() {
  const int vx = 600, y = 345;
  const double scale = 4, f = 20, m = -2, h_o = 6;
  const double d_o = ObjectDistanceFor(f, m), d_i = ImageDistance(f, d_o);
  const double r = 2 * f * scale;
  const double ox = vx - d_o * scale, tip = y - h_o * scale;
  const double fx = vx - f * scale, cx = vx - r;
  const double ix = vx - d_i * scale, image_tip = y - Magnification(d_o, d_i) * h_o * scale;
  Axis(330, vx, y);
  // Parallel, then through F to the image's tip.
  Ray(ox, tip, vx, tip, 0.5);
  Ray(vx, tip, ix, image_tip, 0.8);
  // Along the line from C: it meets the mirror square on and comes back through C.
  const double len = std::hypot(ox - cx, tip - y);
  const double hx = cx + r * (ox - cx) / len, hy = y + r * (tip - y) / len;
  Ray(ox, tip, hx, hy, 0.6);
  Ray(hx, hy, ix, image_tip, 0.85);
  ConcaveMirror(vx, y, r, 95);
  AxisPoint(Px(fx), y, "F", -11, -20);
  AxisPoint(Px(cx), y, "C", -11, -20);
  Arrow(Px(ox), y, Px(y - tip), false);
  Arrow(Px(ix), y, Px(y - image_tip), false);
  // On the same row as the third line of figures, so that the two read as one line.
  LabelAt(Px(ox) - 32, kDesignRows[2], "object");
  LabelAt(Px(ix), Px(image_tip) + 6, "image");
  TextAt(20, kDesignRows[0], "f = 20 cm,  M = " + Signed(m, 0));
  TextAt(20, kDesignRows[1], "d|o = 1.5 f = " + FixedField(d_o, 0, 0) + " cm");
  TextAt(20, kDesignRows[2], "d|i = " + FixedField(d_i, 0, 0) + " cm");
  TextAt(20, kDesignRows[3], "a real image, upside");
  TextAt(20, kDesignRows[4], "down, twice as tall");
}

const PageLine kDesignText[] = {
    {"To design, work backwards: choose the image, find d|o.", Advance::kLine, 8, 5},
    {"A real image twice as tall is upside down, so M = -2 and"},
    {"d|i = 2 d|o.  Put that into the equation:", Advance::kWide},
    {"1/d|o + 1/(2 d|o) = 3/(2 d|o) = 1/f,   so   d|o = 1.5 f", Advance::kWide, 40},
    {"Example:  f = 20 cm.  Stand the object at d|o = 30 cm;", Advance::kLine, 8, 5},
    {"the image forms at d|i = 60 cm, in front of the mirror.", Advance::kLine, 8, 5},
    {"Check:  1/30 + 1/60 = 3/60 = 1/20,  and  M = -60/30 = -2."},
};

void DesignPage() {
  PageTitle(kHeading);
  PageText(kDesignText);
  DesignPicture();
  DescribePicture(10, 250, 630, 440,
                  "A concave mirror, f 20 cm. An object 30 cm away, between F and C; two rays "
                  "from its tip meet 60 cm from the mirror at a real image, upside down and "
                  "twice as tall.");
}

// ---- page 4: the sign drill ----

struct DrillRow {
  const char* mirror;
  double f;  // infinity for the plane mirror
  double d_o;
};

const DrillRow kDrill[] = {
    {"concave", 20, 60}, {"concave", 20, 30},  {"concave", 15, 10},
    {"convex", -20, 30}, {"plane", HUGE_VAL, 200},
};

constexpr int kDrillWidths[] = {92, 56, 56, 68, 72, 276};
constexpr Table kDrillTable = {10, 250, kDrillWidths, 6, 30, 6};

void DrillTable() {
  const Table& t = kDrillTable;
  TableFrame(t);
  const char* const head[] = {"mirror", "f", "d|o", "d|i", "M", "the image"};
  for (int c = 0; c < t.columns; ++c) Cell(t, 0, c, head[c]);
  int row = 1;
  for (const DrillRow& d : kDrill) {
    const double d_i = ImageDistance(d.f, d.d_o), m = Magnification(d.d_o, d_i);
    Cell(t, row, 0, d.mirror);
    if (std::isinf(d.f)) {
      Infinity(CellLeft(t, 1) + 10, RowTop(t, row) + (t.row_height - 16) / 2);
    } else {
      Cell(t, row, 1, Signed(d.f, 0));
    }
    Cell(t, row, 2, FixedField(d.d_o, 0, 0));
    Cell(t, row, 3, Signed(d_i, 0));
    Cell(t, row, 4, Signed(m, 2));
    Cell(t, row, 5, ImageKind(d_i, m));
    ++row;
  }
}

const PageLine kDrillText[] = {
    {"Sign drill: one equation, five mirrors, lengths in cm."},
    {"Work out d|i and M for each row, then read their signs:", Advance::kWide},
};

// The reading of the signs, in two columns.
constexpr int kRuleLeft = 24, kRuleRight = 330;

void DrillPage() {
  PageTitle(kHeading);
  PageText(kDrillText);
  TextAt(kRuleLeft, TextY, "d|i > 0: real, in front");
  TextAt(kRuleRight, TextY, "d|i < 0: virtual, behind");
  TextY = static_cast<int16_t>(TextY + LineStepWide);
  TextAt(kRuleLeft, TextY, "M > 0: upright");
  TextAt(kRuleRight, TextY, "M < 0: inverted");
  TextY = static_cast<int16_t>(TextY + LineStep);
  PlainAt(kRuleLeft, TextY, "|M| > 1: enlarged");
  PlainAt(kRuleRight, TextY, "|M| < 1: reduced");
  TextY = static_cast<int16_t>(TextY + LineStepWide);
  TextAt(8, TextY, "A flat mirror has no focus: f is endless, and 1/f = 0.");
  DrillTable();
  std::string text = "A table of five mirrors, with f, d o, d i, M and the image.";
  for (const DrillRow& d : kDrill) {
    const double d_i = ImageDistance(d.f, d.d_o), m = Magnification(d.d_o, d_i);
    text += std::string(" ") + d.mirror + (std::isinf(d.f) ? "" : " " + Signed(d.f, 0)) + " at " +
            FixedField(d.d_o, 0, 0) + ": " + Signed(d_i, 0) + ", " + Signed(m, 2) + ", " +
            ImageKind(d_i, m) + ".";
  }
  DescribePicture(10, 250, 630, RowTop(kDrillTable, kDrillTable.rows), text.c_str());
}

// ---- the quiz ----

const QuizSpec kSlipQuiz = {
    "A concave mirror has f = 15 cm.  An object stands",
    "10 cm in front of it.  Where is the image?",
    {"-30 cm: 30 cm behind the mirror", "+6 cm: 6 cm in front of the mirror",
     "+30 cm: 30 cm in front of the mirror", "-6 cm: 6 cm behind the mirror",
     "-30 cm: 30 cm in front of the mirror"},
    1,
    "1/d|i = 1/15 - 1/10 = -1/30, so d|i = -30 cm (behind).",
};

void SlipQuiz() { QuizPage(kSlipQuiz); }

const Page kPages[] = {
    {EquationPage},
    {SignPage},
    {DesignPage},
    {DrillPage},
    {SlipQuiz, PageEnd::kOwn},
};

void FocalLengthTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/mirrors/focal_length",
                                                         .run = FocalLengthTopic,
                                                         .experiment = false,
                                                         .demo = false});

}  // namespace
