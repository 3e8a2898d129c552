// Uses of mirrors: headlights and solar cookers (a lamp at the focus, or
// sunlight brought to it), the makeup mirror's enlarged upright image, the
// wide view of convex shop and car mirrors, and corner cubes, down to the
// ones on the Moon; each with a worked example and a drawing, then a quiz.
#include <algorithm>
#include <cmath>
#include <string>

#include "lessons/ray/mirrors/uses_model.h"
#include "menus/tree.h"
#include "platform/graphics.h"
#include "toolkit/globals.h"
#include "toolkit/pages.h"
#include "toolkit/text.h"

namespace {

using mirror_uses::Vec;

constexpr const char* kHeading = "Uses  of  Mirrors";

// Colours of the pictures (palette entries: 0 is white, 15 black).
constexpr int kRayColour = 4;     // red rays
constexpr int kMirrorColour = 1;  // dark blue mirrors
constexpr int kGreyColour = 8;    // grey outlines
constexpr int kLabelColour = 15;  // black labels
constexpr int kObjectColour = 2;  // green objects and images

int Px(double v) { return static_cast<int>(std::lround(v)); }

void Segment(Vec a, Vec b) { line(Px(a.x), Px(a.y), Px(b.x), Px(b.y)); }

Vec Unit(Vec d) { return (1.0 / std::hypot(d.x, d.y)) * d; }

// A label in the small bitmap font, its top-left corner at (x, y).
void Label(int x, int y, const char* s) {
  setcolor(kLabelColour);
  moveto(x, y);
  OutSmall(s);
}

void MarkupLabel(int x, int y, const char* s) {
  setcolor(kLabelColour);
  moveto(x, y);
  OutMarkup(s);
}

// An open arrowhead at `tip`, pointing along `d`, in the current colour.
void ArrowHead(Vec tip, Vec d) {
  const Vec u = Unit(d);
  const Vec n{-u.y, u.x};
  setlinestyle(SOLID_LINE, 0, 1);
  Segment(tip, tip - 7.0 * u + 4.0 * n);
  Segment(tip, tip - 7.0 * u - 4.0 * n);
}

// The parameter where the ray from p along d first leaves the box
// (left, top, right, bottom), p inside it.
double ExitParameter(Vec p, Vec d, double left, double top, double right, double bottom) {
  double t = 1e9;
  if (d.x < 0) t = std::fmin(t, (left - p.x) / d.x);
  if (d.x > 0) t = std::fmin(t, (right - p.x) / d.x);
  if (d.y < 0) t = std::fmin(t, (top - p.y) / d.y);
  if (d.y > 0) t = std::fmin(t, (bottom - p.y) / d.y);
  return t;
}

// A parabolic mirror drawn in the screen from its model frame: the vertex
// at `vertex`, the axis toward the focus along `axis` (a unit vector).
struct DishView {
  Vec vertex;
  Vec axis;
  double focal;
  double half;  // half the width of the rim
};

Vec ToScreen(const DishView& v, Vec m) {
  const Vec across{-v.axis.y, v.axis.x};
  return v.vertex + m.x * v.axis + m.y * across;
}

Vec DirectionToScreen(const DishView& v, Vec m) {
  const Vec across{-v.axis.y, v.axis.x};
  return m.x * v.axis + m.y * across;
}

void DrawDish(const DishView& v) {
  setcolor(kMirrorColour);
  setlinestyle(SOLID_LINE, 0, 3);
  Vec last = ToScreen(v, mirror_uses::ParabolaPoint(v.focal, -v.half));
  for (double h = -v.half + 8; h <= v.half + 0.5; h += 8) {
    const Vec p = ToScreen(v, mirror_uses::ParabolaPoint(v.focal, h));
    Segment(last, p);
    last = p;
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

// ---- page 1: a lamp at the focus, the sun brought to it ----

// A headlight: the reflector opens to the right, the bulb at its focus;
// every ray from the bulb leaves parallel to the axis.
void DrawHeadlight() {
  setlinestyle(SOLID_LINE, 0, 1);
  const DishView v{{40, 342}, {1, 0}, 40, 80};
  const Vec focus = ToScreen(v, {v.focal, 0});
  setcolor(kRayColour);
  for (double h : {-62.0, -44.0, -28.0, -13.0, 13.0, 28.0, 44.0, 62.0}) {
    const Vec hit = ToScreen(v, mirror_uses::ParabolaPoint(v.focal, h));
    const Vec out = DirectionToScreen(v, mirror_uses::FromFocus(v.focal, h));
    const Vec end = hit + ExitParameter(hit, out, 0, 250, 280, 440) * out;
    Segment(focus, hit);
    Segment(hit, end);
    ArrowHead(hit + 0.8 * (end - hit), out);
  }
  DrawDish(v);
  setcolor(6);
  setfillstyle(SOLID_FILL, 14);
  fillellipse(Px(focus.x), Px(focus.y), 6, 6);
  Label(Px(focus.x) + 12, Px(focus.y) - 4, "bulb at F");
  MarkupLabel(20, 240, "Headlight");
  Label(150, 432, "a parallel beam");
}

// A solar cooker: the dish faces up, sunlight comes straight down and
// meets at the focus, where the pot hangs.
void DrawCooker() {
  setlinestyle(SOLID_LINE, 0, 1);
  const DishView v{{470, 428}, {0, -1}, 90, 112};
  const Vec focus = ToScreen(v, {v.focal, 0});
  setcolor(kRayColour);
  for (double h : {-110.0, -80.0, -50.0, -25.0, 25.0, 50.0, 80.0, 110.0}) {
    const Vec hit = ToScreen(v, mirror_uses::ParabolaPoint(v.focal, h));
    const Vec start{hit.x, 262};
    // Sunlight comes in along the axis, toward the vertex.
    const Vec back = DirectionToScreen(
        v, mirror_uses::Reflect({-1, 0}, mirror_uses::ParabolaNormal(v.focal, h)));
    const double to_focus = (focus.y - hit.y) / back.y;
    Segment(start, hit);
    ArrowHead(start + 0.5 * (hit - start), hit - start);
    Segment(hit, hit + to_focus * back);
  }
  DrawDish(v);
  // The pot at the focus.
  setfillstyle(SOLID_FILL, kGreyColour);
  bar(Px(focus.x) - 14, Px(focus.y) - 9, Px(focus.x) + 14, Px(focus.y) + 9);
  setcolor(kGreyColour);
  line(Px(focus.x), 262, Px(focus.x), Px(focus.y) - 9);
  MarkupLabel(330, 240, "Solar  cooker");
  Label(480, 246, "sunlight");
  Label(366, 436, "dish 1.0 m across, pot at F");
}

const PageLine kFocusText[] = {
    {"A concave mirror sends the light of a lamp at its focal"},
    {"point F out as a parallel beam.  A car headlight has its"},
    {"bulb at F, so its beam stays narrow and bright far ahead."},
    {"Turn the rays round and parallel sunlight comes together"},
    {"at F: a solar cooker or furnace puts its pot there.", Advance::kWide},
    {"Example:  sunlight brings 1000 W to each square metre."},
    {"A dish 1.0 m across has an area", Advance::kWide},
    {"A = \xE3 r~2 = \xE3 (0.50 m)~2 = 0.785 m~2, so it collects", Advance::kWide, 40},
    {"P = 1000 W/m~2 \xFA 0.785 m~2 = 785 W at its focus.", Advance::kWide, 40},
};

void FocusPage() {
  PageTitle(kHeading);
  PageText(kFocusText);
  DrawHeadlight();
  DrawCooker();
  DescribePicture(0, 240, 639, 450,
                  "Left, a headlight: rays from the bulb at F reflect off the curved mirror into a "
                  "parallel beam. Right, a solar cooker: sunlight falling straight down on a dish "
                  "reflects to the pot at F.");
}

// ---- page 2: the makeup mirror ----

// A distance marked between x1 and x2 at height y: a line with end ticks
// and its length written under the middle.
void DimensionLine(int x1, int x2, int y, const char* text) {
  setcolor(kGreyColour);
  setlinestyle(SOLID_LINE, 0, 1);
  line(x1, y, x2, y);
  line(x1, y - 4, x1, y + 4);
  line(x2, y - 4, x2, y + 4);
  Label((x1 + x2) / 2 - 4 * static_cast<int>(std::char_traits<char>::length(text)), y + 6, text);
}

// The bench is drawn to scale, 4 pixels to a centimetre.
constexpr double kPixelsPerCm = 4;
constexpr double kMakeupFocal = 30, kFaceDistance = 15, kFaceHeight = 8;

// The face (an upright arrow) inside F, three rays from its top, their
// reflections, and the dashed lines they seem to come from, which meet at
// the enlarged upright image behind the mirror.
void DrawMakeupMirror() {
  setlinestyle(SOLID_LINE, 0, 1);
  const double y = 370;
  const double vx = 360;
  const double s = kPixelsPerCm;
  const double di = mirror_uses::ImageDistance(kMakeupFocal, kFaceDistance);
  const double m = mirror_uses::Magnification(kFaceDistance, di);
  const Vec tip{vx - kFaceDistance * s, y - kFaceHeight * s};
  const Vec image{vx - di * s, y - m * kFaceHeight * s};
  const Vec focus{vx - kMakeupFocal * s, y};
  const Vec centre{vx - 2 * kMakeupFocal * s, y};

  // The axis, F and C.
  setcolor(kGreyColour);
  line(60, Px(y), 600, Px(y));
  for (const Vec& p : {focus, centre}) line(Px(p.x), Px(y) - 3, Px(p.x), Px(y) + 3);
  Label(Px(focus.x) - 3, Px(y) + 8, "F");
  Label(Px(centre.x) - 3, Px(y) + 8, "C");

  // The three rays, each to the vertex's plane and back out.
  // Where they meet the mirror: parallel to the axis, at the vertex, and
  // on the line from F through the top of the face.
  const Vec on_mirror[] = {
      {vx, tip.y}, {vx, y}, {vx, y + (tip.y - y) * (vx - focus.x) / (tip.x - focus.x)}};
  for (const Vec& p : on_mirror) {
    const Vec back = Unit(p - image);  // the reflected ray, away from the image
    const Vec end = p + ExitParameter(p, back, 60, 262, 620, 446) * back;
    setcolor(kRayColour);
    setlinestyle(SOLID_LINE, 0, 1);
    Segment(tip, p);
    ArrowHead(tip + 0.6 * (p - tip), p - tip);
    Segment(p, end);
    ArrowHead(p + 0.5 * (end - p), back);
    setlinestyle(DASHED_LINE, 0, 1);
    Segment(p, image);
  }
  setlinestyle(SOLID_LINE, 0, 1);

  // The mirror: an arc of its own radius, 2f, about C.
  setcolor(kMirrorColour);
  setlinestyle(SOLID_LINE, 0, 3);
  arc(Px(centre.x), Px(y), 0, 17, Px(2 * kMakeupFocal * s));
  arc(Px(centre.x), Px(y), 343, 360, Px(2 * kMakeupFocal * s));
  setlinestyle(SOLID_LINE, 0, 1);

  // The face and its image.
  setcolor(kObjectColour);
  ArrowUp(Px(tip.x), Px(y), Px(y - tip.y));
  setlinestyle(DASHED_LINE, 0, 1);
  line(Px(image.x), Px(y), Px(image.x), Px(image.y));
  setlinestyle(SOLID_LINE, 0, 1);
  ArrowHead(image, {0, -1});
  setlinestyle(SOLID_LINE, 0, 1);
  Label(Px(tip.x) - 16, Px(y) + 8, "face");
  Label(Px(image.x) - 52, Px(y) + 8, "virtual image");
  Label(Px(vx) + 12, Px(y) + 44, "mirror");
  // The two distances, above the rays.
  DimensionLine(Px(tip.x), Px(vx), 276, "15 cm");
  DimensionLine(Px(vx), Px(image.x), 276, "30 cm");
}

const PageLine kMakeupText[] = {
    {"A makeup or shaving mirror is concave.  Hold your face"},
    {"closer to it than F and you see your face upright and"},
    {"larger: a virtual image, behind the mirror.", Advance::kWide},
    {"1/d|o + 1/d|i = 1/f              M = -d|i / d|o", Advance::kWide, 60},
    {"Example:  f = 30 cm, and your face is 15 cm away:"},
    {"1/d|i = 1/30 - 1/15 = -1/30 per cm,  so  d|i = -30 cm", Advance::kWide, 24},
    {"M = -(-30 cm) / 15 cm = +2", Advance::kWide, 24},
    {"Your face looks twice its size, upright, 30 cm behind the"},
    {"glass.  Farther away than F, the image turns upside down."},
};

void MakeupPage() {
  PageTitle(kHeading);
  PageText(kMakeupText);
  DrawMakeupMirror();
  DescribePicture(0, 262, 639, 450,
                  "To scale: a face 15 cm from a concave mirror of focal length 30 cm; three rays from "
                  "it reflect and seem to come from an upright image twice as tall, 30 cm behind the "
                  "mirror.");
}

// ---- page 3: convex mirrors see wide ----

// One panel: a mirror facing down at the top, an eye below it to the
// left, and the rays that reach the eye from points across the mirror,
// traced back out to where they come from: everything the eye can see in
// it. A flat mirror (radius 0), or a convex one of radius `radius` and the
// same width.
void DrawViewPanel(int left, double radius, const char* title, const char* verdict) {
  setlinestyle(SOLID_LINE, 0, 1);
  const Vec eye{left + 50.0, 340};
  const double mx = left + 150.0, my = 272, half = 30;
  const Vec centre{mx, my - radius};  // behind the mirror
  for (int i = 0; i <= 4; ++i) {
    const double dx = -half + i * (2 * half / 4);
    Vec p{mx + dx, my};
    Vec normal{0, 1};
    if (radius > 0) {
      p = {mx + dx, centre.y + std::sqrt(radius * radius - dx * dx)};
      normal = p - centre;
    }
    const Vec to_mirror = p - eye;
    const Vec out = mirror_uses::Reflect(to_mirror, normal);
    const Vec far = p + ExitParameter(p, out, left + 4, 262, left + 306, 446) * out;
    setcolor(kRayColour);
    setlinestyle(SOLID_LINE, 0, 1);
    Segment(eye, p);
    Segment(p, far);
    // The light goes the other way: from the scene to the mirror, then to the eye.
    ArrowHead(p + 0.5 * (far - p), -1.0 * out);
    ArrowHead(eye + 0.45 * (p - eye), -1.0 * to_mirror);
  }
  setcolor(kMirrorColour);
  setlinestyle(SOLID_LINE, 0, 3);
  if (radius > 0) {
    const double a = std::asin(half / radius) * 180 / mirror_uses::kPi;
    arc(Px(centre.x), Px(centre.y), Px(270 - a), Px(270 + a), Px(radius));
  } else {
    line(Px(mx - half), Px(my), Px(mx + half), Px(my));
  }
  setlinestyle(SOLID_LINE, 0, 1);
  // The eye, looking up at the mirror.
  setcolor(kGreyColour);
  setfillstyle(SOLID_FILL, 0);
  fillellipse(Px(eye.x) - 5, Px(eye.y) + 5, 9, 9);
  setcolor(kLabelColour);
  setfillstyle(SOLID_FILL, kLabelColour);
  fillellipse(Px(eye.x), Px(eye.y), 2, 2);
  Label(Px(eye.x) - 16, Px(eye.y) + 20, "eye");
  MarkupLabel(left + 10, 240, title);
  Label(left + 10, 432, verdict);
}

const PageLine kConvexText[] = {
    {"Shop mirrors and car side mirrors are convex.  They bulge"},
    {"out, so a small mirror shows a wide view: a whole shop, or"},
    {"the lane beside the car.  The image is virtual, upright"},
    {"and smaller: f is negative, and M is less than 1.", Advance::kWide},
    {"Example:  a car mirror has f = -0.50 m; a car is 10 m back."},
    {"1/d|i = 1/f - 1/d|o = -2.0 - 0.1 = -2.1 per m", Advance::kWide, 24},
    {"d|i = -0.48 m,    M = -d|i / d|o = 0.48 m / 10 m = +0.048", Advance::kWide, 24},
    {"The car looks about 21 times smaller than it is, so it"},
    {"seems farther away than it really is."},
};

void ConvexPage() {
  PageTitle(kHeading);
  PageText(kConvexText);
  DrawViewPanel(8, 0, "Flat  mirror", "A narrow view.");
  DrawViewPanel(328, 90, "Convex  mirror", "A wide view.");
  setcolor(kGreyColour);
  line(320, 244, 320, 446);
  DescribePicture(0, 240, 639, 450,
                  "Rays reaching an eye from a mirror: a flat mirror shows it a narrow fan of "
                  "directions, a convex mirror of the same width a fan about six times as wide.");
}

// ---- page 4: corner cubes ----

constexpr double kMoonEcho = 2.56;  // seconds there and back

// A corner of two mirrors at right angles (a slice through a corner
// cube), opening upward: two rays from different directions, each coming
// back parallel to the way it came.
void DrawCorner() {
  setlinestyle(SOLID_LINE, 0, 1);
  // The model's mirrors run along its +x and +y from the corner; on the
  // screen they go up to the right and up to the left at 45 degrees.
  const Vec corner{140, 436};
  const double r = std::sqrt(0.5);
  const Vec arm_x{r, -r}, arm_y{-r, -r};
  auto to_screen = [&](Vec m) { return corner + m.x * arm_x + m.y * arm_y; };
  auto dir_to_screen = [&](Vec m) { return m.x * arm_x + m.y * arm_y; };
  auto to_model = [&](Vec s) {
    const Vec d = s - corner;
    return Vec{mirror_uses::Dot(d, arm_x), mirror_uses::Dot(d, arm_y)};
  };
  auto dir_to_model = [&](Vec s) { return Vec{mirror_uses::Dot(s, arm_x), mirror_uses::Dot(s, arm_y)}; };
  const struct {
    Vec from, d;  // on the screen
    int colour;
  } rays[] = {{{240, 262}, {-0.2, 1}, kRayColour}, {{60, 262}, {0.2, 1}, 6}};
  for (const auto& ray : rays) {
    const Vec d = dir_to_model(ray.d);
    const mirror_uses::CornerPath path = mirror_uses::CornerBounces(to_model(ray.from), d);
    const Vec first = to_screen(path.first), second = to_screen(path.second);
    const Vec back = dir_to_screen(mirror_uses::CornerReturn(d));
    const Vec out = second + ExitParameter(second, back, 10, 262, 300, 446) * back;
    setcolor(ray.colour);
    Segment(ray.from, first);
    Segment(first, second);
    Segment(second, out);
    ArrowHead(ray.from + 0.5 * (first - ray.from), ray.d);
    ArrowHead(second + 0.6 * (out - second), back);
  }
  setcolor(kMirrorColour);
  setlinestyle(SOLID_LINE, 0, 3);
  Segment(corner, to_screen({170, 0}));
  Segment(corner, to_screen({0, 170}));
  setlinestyle(SOLID_LINE, 0, 1);
  MarkupLabel(20, 240, "A corner of mirrors");
  Label(170, 428, "(two of its three mirrors, edge on)");
}

// The Earth and the Moon, sizes and distance to scale, and the pulse that
// goes there and back.
void DrawEarthMoon() {
  setlinestyle(SOLID_LINE, 0, 1);
  const double earth_km = 6371, moon_km = 1737;
  const double distance_km = mirror_uses::EchoDistance(kMoonEcho) / 1000;
  const double scale = 5.0 / earth_km;  // the Earth 5 pixels in radius
  const int y = 330;
  const int ex = 300;
  const int mx = ex + Px(distance_km * scale);
  setcolor(kMirrorColour);
  setfillstyle(SOLID_FILL, 9);
  fillellipse(ex, y, 5, 5);
  setcolor(kGreyColour);
  setfillstyle(SOLID_FILL, 7);
  const int moon_r = std::max(1, Px(moon_km * scale));
  fillellipse(mx, y, moon_r, moon_r);
  setcolor(kRayColour);
  line(ex + 8, y - 4, mx - 4, y - 4);
  ArrowHead({mx - 4.0, y - 4.0}, {1, 0});
  line(ex + 8, y + 4, mx - 4, y + 4);
  ArrowHead({ex + 8.0, y + 4.0}, {-1, 0});
  Label(ex - 20, y + 16, "Earth");
  Label(mx - 32, y + 16, "Moon");
  Label(ex + 60, y - 24, "2.56 s there and back");
  Label(ex + 20, y + 40, "384 000 km, drawn to scale");
}

const PageLine kCornerText[] = {
    {"Three flat mirrors at right angles, like the inside corner"},
    {"of a box, make a corner cube.  Light that goes in bounces"},
    {"off each mirror in turn and comes straight back the way it"},
    {"came.  Bicycle reflectors are rows of tiny corner cubes.", Advance::kWide},
    {"Apollo astronauts left corner cubes on the Moon.  A laser"},
    {"pulse from Earth comes back 2.56 s later.  It went there"},
    {"and back at the speed of light, so the Moon is", Advance::kWide},
    {"d = c t / 2 = 2.998\xFA" "10~8 m/s \xFA 2.56 s / 2 = 3.84\xFA" "10~8 m", Advance::kWide, 24},
    {"away: 384 000 km, measured to within centimetres."},
};

void CornerPage() {
  PageTitle(kHeading);
  PageText(kCornerText);
  DrawCorner();
  DrawEarthMoon();
  DescribePicture(0, 240, 639, 450,
                  "Left, two rays enter a corner of two mirrors at right angles, bounce off both and "
                  "leave parallel to the way they came. Right, the Earth and the Moon to scale, "
                  "384 000 km apart, with a laser pulse going there and back in 2.56 s.");
}

// ---- the quiz ----

const QuizSpec kQuiz = {
    "Where must a car headlight's bulb sit in its",
    "concave reflector to send out a parallel beam?",
    {"At the focal point F", "At the centre of curvature C", "Halfway between F and the mirror",
     "Twice as far out as C", "Anywhere on the axis"},
    1,
    "Light from F reflects parallel to the axis: the bulb sits at F.",
};

void UsesQuiz() { QuizPage(kQuiz); }

const Page kPages[] = {
    {FocusPage},
    {MakeupPage},
    {ConvexPage},
    {CornerPage},
    {UsesQuiz, PageEnd::kOwn},
};

void UsesTopic() { RunPages(kPages); }

[[maybe_unused]] const bool kRegistered = RegisterTopic({.id = "ray/mirrors/uses",
                                                         .run = UsesTopic,
                                                         .experiment = false,
                                                         .demo = false});

}  // namespace
