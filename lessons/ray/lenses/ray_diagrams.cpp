// Lens ray diagrams: the three principal rays of a converging lens with a
// worked example, the five places an object can stand before it, the
// three rays of a diverging lens, a step-through that draws six cases ray
// by ray, and one quiz question on an object inside F.
#include <algorithm>
#include <cmath>
#include <string>

#include "lessons/ray/lenses/ray_diagrams_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/experiment.h"
#include "toolkit/format.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using lens_rays::AtFocus;
using lens_rays::HeightIn;
using lens_rays::HeightOut;
using lens_rays::ImageDistance;
using lens_rays::ImageKind;
using lens_rays::Magnification;
using lens_rays::ObjectPlace;
using lens_rays::Principal;
using lens_rays::PrincipalRay;
using lens_rays::Ray;

constexpr const char* kHeading = "Lens Ray Diagrams";

// Palette entries of the pictures (entry 15 shows black, 0 white).
constexpr int kInk = 15;       // labels, marks, the object
constexpr int kAxisInk = 8;    // the axis
constexpr int kLensInk = 3;    // the lens's outline
constexpr int kLensFill = 11;  // and its glass
constexpr int kImageInk = 5;   // the image and its label
// The parallel, central and focal rays: red, green, blue.
constexpr int kRayInk[3] = {4, 2, 1};
constexpr Principal kRays[3] = {Principal::kParallel, Principal::kCentre, Principal::kFocal};

int Px(double v) { return static_cast<int>(std::lround(v)); }

// ---- where a diagram is drawn ----

// A diagram's place on the screen: the lens's centre, the scale, the
// lens's half-height and the box that nothing is drawn outside.
struct View {
  int lens_x, axis_y;
  double scale;   // pixels to the centimetre
  int lens_half;  // pixels
  HitBox box;
  int legend_x, legend_y;  // top-left of the rays' names
};

double ScreenX(const View& v, double x) { return v.lens_x + x * v.scale; }
double ScreenY(const View& v, double y) { return v.axis_y - y * v.scale; }

// What a diagram shows: the lens, the object, how many of the principal
// rays (0 to 3) and whether the image arrow stands at their meeting.
struct Diagram {
  double f, d_o, h;  // cm
  int rays;
  bool image;
  // Where the labels "object" and "image" stand: the offsets in pixels of
  // their centre and top from the foot of the object and the tip of the image.
  int object_dx, object_dy;
  int image_dx, image_dy;
};

// The segment cut to the box shrunk by `margin` (Liang-Barsky); false when
// none of it lies inside.
bool Clip(const HitBox& b, int margin, double& x1, double& y1, double& x2, double& y2) {
  const double left = b.Left + margin, right = b.Right - margin;
  const double top = b.Top + margin, bottom = b.Bottom - margin;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
  double t0 = 0, t1 = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
  x2 = x1 + t1 * dx;
  y2 = y1 + t1 * dy;
  x1 = ax;
  y1 = ay;
  return true;
}

// A chevron the fraction `at` of the way along the segment, pointing from
// its first end to its second.
void DirectionMark(double x1, double y1, double x2, double y2, double at) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (len < 24) return;
  const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  const double tx = x1 + at * (x2 - x1) + 4 * ux, ty = y1 + at * (y2 - y1) + 4 * uy;
  const double bx = tx - 7 * ux, by = ty - 7 * uy;
  setlinestyle(SOLID_LINE, 0, 1);
  line(Px(tx), Px(ty), Px(bx - 4 * uy), Px(by + 4 * ux));
  line(Px(tx), Px(ty), Px(bx + 4 * uy), Px(by - 4 * ux));
}

// How a stretch of a ray is drawn.
enum class Stroke { kRay, kTracedBack, kAimed };

// A stretch of a ray between two points in centimetres, cut to the view's
// box: a ray solid with a chevron `mark` of the way along (none when
// negative), a ray traced back dashed, a line of aim dotted.
void Stretch(const View& v, double x1, double y1, double x2, double y2, Stroke stroke,
             double mark = -1) {
  double sx1 = ScreenX(v, x1), sy1 = ScreenY(v, y1), sx2 = ScreenX(v, x2), sy2 = ScreenY(v, y2);
  if (!Clip(v.box, 3, sx1, sy1, sx2, sy2)) return;
  switch (stroke) {
    case Stroke::kRay: setlinestyle(SOLID_LINE, 0, 2); break;
    case Stroke::kTracedBack: setlinestyle(DASHED_LINE, 0, 1); break;
    case Stroke::kAimed: setlinestyle(DOTTED_LINE, 0, 1); break;
  }
  line(Px(sx1), Px(sy1), Px(sx2), Px(sy2));
  if (mark >= 0) DirectionMark(sx1, sy1, sx2, sy2, mark);
  setlinestyle(SOLID_LINE, 0, 1);
}

// ---- the parts of a diagram ----

// How far (pixels) a lens surface of radius r curves in at height k.
double Sag(double k, double r) { return r - std::sqrt(r * r - k * k); }

// The lens, its glass filled row by row and its outline: bulging faces
// for a converging lens, hollow ones for a diverging lens.
void DrawLens(const View& v, bool converging) {
  const int h = v.lens_half, cx = v.lens_x, cy = v.axis_y;
  const double bulge = 9;  // how far each face curves over the lens's height
  const double r = (h * h + bulge * bulge) / (2 * bulge);
  // Half the glass's width at each height.
  auto half = [&](int k) {
    return converging ? 1 + bulge - Sag(k, r) : 2 + Sag(k, r);
  };
  setfillpattern(FillPatterns[3], kLensFill);
  for (int k = -h; k <= h; ++k) {
    const int w = Px(half(k));
    bar(cx - w, cy + k, cx + w, cy + k);
  }
  setcolor(kLensInk);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int k = -h; k < h; ++k) {
    const int w0 = Px(half(k)), w1 = Px(half(k + 1));
    line(cx - w0, cy + k, cx - w1, cy + k + 1);
    line(cx + w0, cy + k, cx + w1, cy + k + 1);
  }
  const int edge = Px(half(h));
  line(cx - edge, cy - h, cx + edge, cy - h);
  line(cx - edge, cy + h, cx + edge, cy + h);
}

// Body text centred on x with its top at y, in the current colour.
void CentredAt(int x, int y, const char* s) {
  moveto(x - MarkupWidth(s) / 2, y);
  OutMarkup(s);
}

// Body text (markup) from (x, y) in the current colour.
void TextAt(int x, int y, const std::string& s) {
  moveto(x, y);
  OutMarkup(s.c_str());
}

// The axis across the box, and F, F', 2F and 2F' marked on it with ticks.
// Their names keep out of the rays' way: rays through F run down to the
// right of it and rays through F' come down from the left, so F's name
// stands below and left of its tick and 2F's below; behind a converging
// lens F''s stands above and right and 2F''s above. Behind a diverging
// lens the focal ray runs out just above the axis: both stand below.
void DrawAxis(const View& v, double f) {
  setcolor(kAxisInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(v.box.Left + 3, v.axis_y, v.box.Right - 3, v.axis_y);
  const double a = std::fabs(f);
  const struct {
    double x;
    const char* name;
    int dx;  // from the tick to the name's centre
    bool above;
  } marks[] = {{-2 * a, "2F", 0, false},
               {-a, "F", -8, false},
               {a, "F'", f > 0 ? 12 : 0, f > 0},
               {2 * a, "2F'", 0, f > 0}};
  setcolor(kInk);
  for (const auto& m : marks) {
    const int x = Px(ScreenX(v, m.x));
    line(x, v.axis_y - 4, x, v.axis_y + 4);
    CentredAt(x + m.dx, m.above ? v.axis_y - 22 : v.axis_y + 4, m.name);
  }
}

// An arrow standing on the axis at x, `height` pixels up (down when
// negative): solid for the object and a real image, dashed for a virtual one.
void Arrow(int x, int y, int height, int colour, bool dashed) {
  setcolor(colour);
  const int tip = y - height;
  const int head = std::max(4, std::min(8, std::abs(height) / 3));
  const int back = height > 0 ? tip + head : tip - head;
  setlinestyle(dashed ? DASHED_LINE : SOLID_LINE, 0, 3);
  line(x, y, x, back);
  // A filled head: lines from the tip to every point of its base.
  setlinestyle(SOLID_LINE, 0, 1);
  for (int i = -head / 2 - 1; i <= head / 2 + 1; ++i) line(x, tip, x + i, back);
}

// The image's distance and height (cm); the distance is infinite at F.
double ImageX(const Diagram& d) { return ImageDistance(d.f, d.d_o); }
double ImageY(const Diagram& d) { return Magnification(d.d_o, ImageX(d)) * d.h; }
bool HasImage(const Diagram& d) { return !AtFocus(d.f, d.d_o); }
bool Virtual(const Diagram& d) { return HasImage(d) && ImageX(d) < 0; }

// One principal ray from the object's tip: to the lens, on to the box's
// edge, and where it helps, the line it was aimed along (dotted) and its
// trace back to a virtual image (dashed).
void DrawRay(const View& v, const Diagram& d, int which) {
  const Ray r = PrincipalRay(kRays[which], d.f, d.d_o, d.h);
  setcolor(kRayInk[which]);
  const double far = (v.box.Right - v.lens_x) / v.scale + 1;
  // The chevrons on the way in stand apart, as the three rays leave one
  // point; the central ray's keeps off a virtual image's tip, which lies on it.
  const double marks[3] = {0.5, 0.8, 0.4};
  Stretch(v, -d.d_o, d.h, 0, r.lens_y, Stroke::kRay, marks[which]);
  Stretch(v, 0, r.lens_y, far, HeightOut(r, far), Stroke::kRay, 0.55);
  const bool converging = d.f > 0;
  if (kRays[which] == Principal::kFocal && HasImage(d)) {
    if (converging && d.d_o < d.f) {
      // Inside F: the ray starts on the line from F.
      Stretch(v, -d.f, 0, -d.d_o, d.h, Stroke::kAimed);
    } else if (!converging) {
      // It was headed for F' when the lens turned it.
      Stretch(v, 0, r.lens_y, -d.f, HeightIn(r, -d.f), Stroke::kAimed);
    }
  }
  if (!Virtual(d)) return;
  // Traced back past the image's tip, so that the traces cross there
  // rather than end there: where they cross is for the student to see.
  const double back = 1.4 * ImageX(d);
  if (kRays[which] == Principal::kCentre) {
    // Straight through: only the stretch behind the object needs tracing.
    if (back < -d.d_o) Stretch(v, -d.d_o, d.h, back, HeightOut(r, back), Stroke::kTracedBack);
  } else if (kRays[which] == Principal::kParallel && !converging) {
    // Back to F, where it seems to come from, past the image's tip.
    Stretch(v, 0, r.lens_y, d.f, HeightOut(r, d.f), Stroke::kTracedBack);
  } else {
    Stretch(v, 0, r.lens_y, back, HeightOut(r, back), Stroke::kTracedBack);
  }
}

// The rays' names in their colours, one line each, with a stroke of the
// ray before each; a line for the dashes when a trace back shows.
void DrawLegend(const View& v, const Diagram& d) {
  const char* names[3] = {"1  parallel ray", "2  central ray",
                          AtFocus(d.f, d.d_o) ? "3  any other ray" : "3  focal ray"};
  int y = v.legend_y;
  for (int i = 0; i < d.rays; ++i) {
    setcolor(kRayInk[i]);
    setlinestyle(SOLID_LINE, 0, 2);
    line(v.legend_x, y + 10, v.legend_x + 22, y + 10);
    setlinestyle(SOLID_LINE, 0, 1);
    TextAt(v.legend_x + 30, y, names[i]);
    y += 20;
  }
  if (Virtual(d) && d.rays > 0) {
    setcolor(kInk);
    setlinestyle(DASHED_LINE, 0, 1);
    line(v.legend_x, y + 10, v.legend_x + 22, y + 10);
    setlinestyle(SOLID_LINE, 0, 1);
    TextAt(v.legend_x + 30, y, "traced back");
  }
}

// A bar 10 cm long from (x, y), its length written above it, to show the scale.
void DrawScaleBar(const View& v, int x, int y) {
  const int len = Px(10 * v.scale);
  setcolor(kInk);
  setlinestyle(SOLID_LINE, 0, 1);
  line(x, y, x + len, y);
  line(x, y - 4, x, y + 4);
  line(x + len, y - 4, x + len, y + 4);
  CentredAt(x + len / 2, y - 24, "10 cm");
}

// The whole diagram: axis and marks, lens, object, the rays asked for,
// where two rays meet (circled) and, when asked, the image.
void DrawDiagram(const View& v, const Diagram& d) {
  DrawAxis(v, d.f);
  DrawLens(v, d.f > 0);
  const int ox = Px(ScreenX(v, -d.d_o));
  Arrow(ox, v.axis_y, Px(d.h * v.scale), kInk, false);
  setcolor(kInk);
  CentredAt(ox + d.object_dx, v.axis_y + d.object_dy, "object");
  for (int i = 0; i < d.rays; ++i) DrawRay(v, d, i);
  if (!HasImage(d)) return;
  const int ix = Px(ScreenX(v, ImageX(d))), iy = Px(ScreenY(v, ImageY(d)));
  if (d.rays == 2 && !d.image) {
    setcolor(kInk);
    setlinestyle(SOLID_LINE, 0, 1);
    circle(ix, iy, 6);
  }
  if (d.image) {
    Arrow(ix, v.axis_y, v.axis_y - iy, kImageInk, Virtual(d));
    setcolor(kImageInk);
    CentredAt(ix + d.image_dx, iy + d.image_dy, "image");
  }
}

// ---- words for an image ----

// A number with its sign always shown.
std::string Signed(double v, int decimals) {
  const std::string s = FixedField(v, 0, decimals);
  return v > 0 ? "+" + s : s;
}

// How tall the image is beside the object, in words.
std::string SizeWords(double m) {
  const double size = std::fabs(m);
  if (std::fabs(size - 1) < 1e-9) return "as tall as the object";
  if (std::fabs(size - 2) < 1e-9) return "twice as tall";
  if (std::fabs(size - 0.5) < 1e-9) return "half as tall";
  return FixedField(size, 0, 1) + " times as tall";
}

// "1/20" or "1/(-20)" for a whole length; "-1/12" when asked for a result.
std::string Reciprocal(double x, bool result) {
  const std::string whole = FixedField(std::fabs(x), 0, 0);
  if (x > 0) return "1/" + whole;
  return result ? "-1/" + whole : "1/(-" + whole + ")";
}

// ---- page 1: the three rays of a converging lens ----

const PageLine kConvergingText[] = {
    {"Light spreads out from the tip of an object.  A converging"},
    {"lens (f > 0) bends it back to one point, the tip of the"},
    {"image.  Three of its rays are easy to draw:", Advance::kLine, 8, 4},
    {"1  parallel to the axis, then bent through F'", Advance::kLine, 24},
    {"2  through the centre of the lens, straight on", Advance::kLine, 24},
    {"3  through F, then bent parallel to the axis", Advance::kLine, 24, 6},
    {"Example, drawn to scale: f = 10 cm, d|o = 15 cm.  The lens", Advance::kLine, 8, 4},
    {"equation 1/d|o + 1/d|i = 1/f gives 1/d|i = 1/10 - 1/15 = 1/30:", Advance::kLine, 8, 4},
    {"d|i = +30 cm, real (positive);  M = -d|i/d|o = -2, inverted", Advance::kLine, 8, 4},
    {"(negative) and twice as tall."},
};

// f 10 cm, object 15 cm out and 4 cm tall, 8 pixels to the centimetre.
constexpr View kConvergingView = {200, 350, 8, 72, {250, 4, 448, 635}, 440, 252};

void ConvergingPage() {
  PageTitle(kHeading);
  PageText(kConvergingText);
  const Diagram d = {10, 15, 4, 3, true, 0, 24, -30, 6};
  DrawDiagram(kConvergingView, d);
  DrawLegend(kConvergingView, d);
  DrawScaleBar(kConvergingView, 16, 440);
  DescribePicture(4, 250, 635, 448,
                  "Drawn to scale: a converging lens, f 10 cm, and an object 4 cm tall 15 cm in "
                  "front. The parallel ray bends through F', the central ray goes straight, the "
                  "focal ray passes F and leaves parallel; they meet 30 cm behind the lens at an "
                  "image 8 cm tall, upside down.");
}

// ---- page 2: the five places of the object ----

// A table of lines: its columns' widths, its rows' height, its head row shaded.
struct Table {
  int left, top;
  const int* widths;
  int columns;
  int row_height;
  int rows;  // the head row included
};

int CellLeft(const Table& t, int column) {
  int x = t.left;
  for (int c = 0; c < column; ++c) x += t.widths[c];
  return x;
}

int RowTop(const Table& t, int row) { return t.top + row * t.row_height; }

void TableFrame(const Table& t) {
  const int right = CellLeft(t, t.columns), bottom = RowTop(t, t.rows);
  setfillstyle(SOLID_FILL, 7);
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
  setcolor(kInk);
  TextAt(CellLeft(t, column) + 8, RowTop(t, row) + (t.row_height - 18) / 2, s);
}

constexpr double kCasesFocal = 20;
constexpr double kCaseDistances[] = {60, 40, 30, 20, 10};

constexpr int kCaseWidths[] = {48, 184, 64, 70, 244};
constexpr Table kCaseTable = {12, 250, kCaseWidths, 5, 30, 6};

// What the table says of one row: d_i, M and the kind, or none at F.
std::string CaseImageDistance(double f, double d_o) {
  return AtFocus(f, d_o) ? "none" : Signed(ImageDistance(f, d_o), 0);
}

std::string CaseMagnification(double f, double d_o) {
  return AtFocus(f, d_o) ? "none" : Signed(Magnification(d_o, ImageDistance(f, d_o)), 2);
}

std::string CaseKind(double f, double d_o) {
  return AtFocus(f, d_o) ? "none: rays leave parallel" : ImageKind(f, d_o);
}

void CaseTable() {
  const Table& t = kCaseTable;
  TableFrame(t);
  const char* const head[] = {"d|o", "the object is", "d|i", "M", "the image"};
  for (int c = 0; c < t.columns; ++c) Cell(t, 0, c, head[c]);
  int row = 1;
  for (double d_o : kCaseDistances) {
    Cell(t, row, 0, FixedField(d_o, 0, 0));
    Cell(t, row, 1, ObjectPlace(kCasesFocal, d_o));
    Cell(t, row, 2, CaseImageDistance(kCasesFocal, d_o));
    Cell(t, row, 3, CaseMagnification(kCasesFocal, d_o));
    Cell(t, row, 4, CaseKind(kCasesFocal, d_o));
    ++row;
  }
}

const PageLine kCasesText[] = {
    {"Bring an object nearer to a converging lens, f = 20 cm."},
    {"Far off, its image is small and upside down, just past F'."},
    {"As the object nears F the image grows and moves away; at F"},
    {"there is none, and inside F it forms on the object's side.", Advance::kWide},
    {"Row 3:  1/d|i = 1/20 - 1/30 = 1/60,  d|i = +60 cm,  M = -2.", Advance::kLine, 8, 5},
    {"Row 5:  1/d|i = 1/20 - 1/10 = -1/20,  d|i = -20 cm: virtual,", Advance::kLine, 8, 5},
    {"upright and twice as tall, as in a magnifying glass.", Advance::kWide},
    {"A camera works as in row 1, a projector as in row 3."},
};

void CasesPage() {
  PageTitle(kHeading);
  PageText(kCasesText);
  CaseTable();
  std::string text = "A table of five object distances for a converging lens, f 20 cm.";
  for (double d_o : kCaseDistances) {
    text += " " + FixedField(d_o, 0, 0) + " cm, " + ObjectPlace(kCasesFocal, d_o) + ": d i " +
            CaseImageDistance(kCasesFocal, d_o) + ", M " + CaseMagnification(kCasesFocal, d_o) + ", " +
            CaseKind(kCasesFocal, d_o) + ".";
  }
  DescribePicture(12, 250, CellLeft(kCaseTable, kCaseTable.columns), RowTop(kCaseTable, kCaseTable.rows),
                  text.c_str());
}

// ---- page 3: the three rays of a diverging lens ----

const PageLine kDivergingText[] = {
    {"A diverging lens (f < 0) spreads light out.  Its three rays:", Advance::kWide},
    {"1  parallel to the axis, then away as if from F", Advance::kLine, 24},
    {"2  through the centre of the lens, straight on", Advance::kLine, 24},
    {"3  aimed at F', then bent parallel to the axis", Advance::kWide, 24},
    {"The rays leaving never meet.  Traced back (dashed) they do,"},
    {"on the object's side: the image is always virtual.", Advance::kWide},
    {"Example:  f = -20 cm and d|o = 30 cm, so", Advance::kLine, 8, 5},
    {"1/d|i = -1/20 - 1/30 = -1/12,  d|i = -12 cm,  and", Advance::kLine, 8, 5},
    {"M = -(-12)/30 = +0.4: virtual, upright, 0.4 times as tall."},
};

// f -20 cm, object 30 cm out and 8 cm tall, 5 pixels to the centimetre.
constexpr View kDivergingView = {240, 392, 5, 52, {256, 4, 448, 635}, 12, 262};

void DivergingPage() {
  PageTitle(kHeading);
  PageText(kDivergingText);
  const Diagram d = {-20, 30, 8, 3, true, 0, 24, 0, 40};
  DrawDiagram(kDivergingView, d);
  DrawLegend(kDivergingView, d);
  DrawScaleBar(kDivergingView, 560, 436);
  DescribePicture(4, 256, 635, 448,
                  "Drawn to scale: a diverging lens, f -20 cm, and an object 8 cm tall 30 cm in "
                  "front. The parallel ray bends away as if from F, the central ray goes "
                  "straight, the ray aimed at F' leaves parallel. Traced back, they meet 12 cm "
                  "in front of the lens at an upright image 3.2 cm tall.");
}

// ---- the step-through ----

// The six cases: f and d_o in cm, and where the image's label stands.
struct StepCase {
  double f, d_o;
  int object_dx, object_dy;
  int image_dx, image_dy;
};

// A real image's label stands below and left of its tip, where no ray
// runs; a tall virtual one's to its left, clear of the traces back, and a
// small one's below the axis.
const StepCase kSteps[] = {
    {20, 60, 0, 24, -30, 6}, {20, 40, 0, 24, -30, 6}, {20, 30, 0, 24, -30, 6},
    {20, 20, 0, 24, 0, 0},   {20, 10, -12, 24, -34, 30}, {-20, 30, -24, 24, 0, 40},
};

constexpr double kStepHeight = 10;  // cm
constexpr HitBox kStepScene = {98, 4, 328, 635};
constexpr View kStepView = {320, 212, 4, 88, kStepScene, 12, 104};

const StepCase& CaseOf(const double* v) { return kSteps[std::clamp(static_cast<int>(v[1]), 1, 6) - 1]; }
int RaysOf(const double* v) { return std::clamp(static_cast<int>(v[0]), 0, 3); }

Diagram StepDiagram(const double* v) {
  const StepCase& c = CaseOf(v);
  const int rays = RaysOf(v);
  return {c.f, c.d_o, kStepHeight, rays, rays == 3, c.object_dx, c.object_dy, c.image_dx, c.image_dy};
}

void DrawStep(const double* v) {
  const Diagram d = StepDiagram(v);
  DrawDiagram(kStepView, d);
  DrawLegend(kStepView, d);
  DrawScaleBar(kStepView, 16, kStepScene.Bottom - 10);
}

std::string CaseLine(const double* v) {
  const StepCase& c = CaseOf(v);
  return "Case " + FixedField(v[1], 0, 0) + ":  f = " + Signed(c.f, 0) + " cm,  d|o = " +
         FixedField(c.d_o, 0, 0) + " cm, " + ObjectPlace(c.f, c.d_o);
}

// What the ray drawn last does, and why.
std::string RayLine(const double* v) {
  const StepCase& c = CaseOf(v);
  const bool converging = c.f > 0;
  switch (RaysOf(v)) {
    case 0: return "Press > to draw the first ray from the object's tip.";
    case 1:
      return converging ? "Ray 1: light parallel to the axis is bent through F'."
                        : "Ray 1: parallel light spreads out as if from F.";
    case 2: return "Ray 2: the middle of a lens is like a thin window: no bend.";
    default: break;
  }
  if (!converging) return "Ray 3: headed for F', it is bent parallel to the axis.";
  if (AtFocus(c.f, c.d_o)) return "Ray 3: F is under the tip, so take any ray: parallel too.";
  if (c.d_o < c.f) return "Ray 3: it starts in line with F, and leaves parallel.";
  return "Ray 3: a ray through F leaves parallel to the axis.";
}

// The equation's answer, once all three rays are drawn.
std::string EquationLine(const double* v) {
  const StepCase& c = CaseOf(v);
  if (RaysOf(v) < 3) return "d|i = ?          M = ?";
  const std::string sum = "1/d|i = " + Reciprocal(c.f, false) + " - " + Reciprocal(c.d_o, false) + " = ";
  if (AtFocus(c.f, c.d_o)) return sum + "0:  there is no d|i";
  const double d_i = ImageDistance(c.f, c.d_o);
  return sum + Reciprocal(d_i, true) + ":  d|i = " + Signed(d_i, 1) + " cm,  M = " +
         Signed(Magnification(c.d_o, d_i), 2);
}

// What the rays show so far: the image's kind at the end.
std::string ImageLine(const double* v) {
  const StepCase& c = CaseOf(v);
  const bool virtual_image = !AtFocus(c.f, c.d_o) && ImageDistance(c.f, c.d_o) < 0;
  switch (RaysOf(v)) {
    case 0: return "Where will the image be?  Watch the rays.";
    case 1: return "One ray alone cannot say where the image is.";
    case 2:
      if (AtFocus(c.f, c.d_o)) return "The two rays leave parallel: they never meet.";
      return virtual_image ? "Traced back, the two rays meet (circled)."
                           : "The two rays meet (circled): the image's tip.";
    default: break;
  }
  if (AtFocus(c.f, c.d_o)) return "No image: the light leaves as a parallel beam.";
  std::string kind = ImageKind(c.f, c.d_o);
  kind[0] = static_cast<char>(kind[0] - 'a' + 'A');
  return kind + ": " + SizeWords(Magnification(c.d_o, ImageDistance(c.f, c.d_o))) + ".";
}

const Readout kStepReadouts[] = {
    {.name = "case", .unit = "", .decimals = 0, .sentence = CaseLine},
    {.name = "ray", .unit = "", .decimals = 0, .sentence = RayLine},
    {.name = "d|i", .unit = "cm", .decimals = 1, .sentence = EquationLine},
    {.name = "image", .unit = "", .decimals = 0, .sentence = ImageLine},
};

const Control kStepControls[] = {
    {.name = "rays",
     .up_keys = ">.M",  // Right, as a scan-code letter, adds a ray as it goes ahead a page
     .down_keys = "<,K",
     .up_label = "> Next Ray",
     .down_label = "< Ray Back",
     .min = 0,
     .max = 3,
     .start = 0,
     .up = {.offset = 1, .whole = true},
     .down = {.offset = -1, .whole = true}},
    {.name = "case",
     .up_keys = "+=",
     .down_keys = "-_",
     .up_label = "+ Next Case",
     .down_label = nullptr,  // the case goes round; - and the digits are keys only
     .min = 1,
     .max = 6,
     .start = 1,
     .up = {.offset = 1, .whole = true},
     .down = {.offset = -1, .whole = true},
     .wrap = true,
     .choice_keys = "123456"},
};

std::string DescribeStep(const double* v) {
  const StepCase& c = CaseOf(v);
  const int rays = RaysOf(v);
  std::string s = "Case " + FixedField(v[1], 0, 0) + ", drawn to scale: a " +
                  (c.f > 0 ? "converging" : "diverging") + " lens, f " + Signed(c.f, 0) +
                  " cm, and an object 10 cm tall " + FixedField(c.d_o, 0, 0) + " cm in front, " +
                  ObjectPlace(c.f, c.d_o) + ". ";
  if (rays == 0) return s + "No rays drawn yet.";
  const char* names[3] = {"the parallel ray", "the central ray",
                          AtFocus(c.f, c.d_o) ? "another ray" : "the focal ray"};
  s += "Drawn: " + std::string(names[0]);
  for (int i = 1; i < rays; ++i) s += std::string(i + 1 == rays ? " and " : ", ") + names[i];
  s += ". ";
  if (AtFocus(c.f, c.d_o)) return s + (rays > 1 ? "They leave parallel and never meet." : "");
  const double d_i = ImageDistance(c.f, c.d_o), m = Magnification(c.d_o, d_i);
  const std::string where = FixedField(std::fabs(d_i), 0, 0) + " cm " +
                            (d_i > 0 ? "behind the lens" : "in front of the lens");
  if (rays == 2) return s + (d_i > 0 ? "They meet " : "Traced back, they meet ") + where + ".";
  if (rays < 2) return s;
  return s + "The image: " + ImageKind(c.f, c.d_o) + ", " + FixedField(std::fabs(m) * kStepHeight, 0, 1) +
         " cm tall, " + where + ".";
}

const PageLine kStepText[] = {
    {"Press > (or Right) for the next ray, < to take it back; keys"},
    {"1 to 6, or + and -, pick the case.  Drawn to scale (the bar is"},
    {"10 cm), as a thin lens: a model where rays bend once, mid-lens."},
};

const Experiment kStepThrough = {
    .id = "ray/lenses/ray_diagrams",
    .title = kHeading,
    .text = kStepText,
    .text_count = 3,
    .controls = kStepControls,
    .control_count = 2,
    .readouts = kStepReadouts,
    .readout_count = 4,
    .draw = DrawStep,
    .describe = DescribeStep,
    .scene = kStepScene,
    .readout_x = 8,
    .readout_y = 334,
    .readout_width = 626,
    .readout_step = 24,
    .buttons = ButtonPlace::kBar,
};

// ---- the quiz ----

const QuizSpec kInsideQuiz = {
    "An object stands closer to a converging lens than",
    "its focal point F.  What image does the lens give?",
    {"virtual, upright and enlarged", "real, inverted and enlarged", "virtual, upright and reduced",
     "real, upright and enlarged", "none: the rays leave parallel"},
    1,
    "Say f = 20 cm, d|o = 10 cm:  d|i = -20 cm (virtual), M = +2.",
};

void InsideQuiz() { QuizPage(kInsideQuiz); }

const Page kPages[] = {
    {ConvergingPage},
    {CasesPage},
    {DivergingPage},
    {ExperimentPage<kStepThrough>, PageEnd::kOwn},
    {InsideQuiz, PageEnd::kOwn},
};

void LensRayDiagramsTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/lenses/ray_diagrams",
                                                         .run = LensRayDiagramsTopic,
                                                         .experiment = true,
                                                         .demo = false});
[[maybe_unused]] const bool kExperimentRegistered = RegisterExperiment(kStepThrough);

}  // namespace
