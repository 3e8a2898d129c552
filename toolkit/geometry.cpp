// Plane geometry for the lessons' pictures.
#include "toolkit/geometry.h"

#include <algorithm>
#include <vector>

#include "platform/graphics.h"

namespace {

// Clips segments to a box, fills polygons row by row and draws arrowheads, working in doubles and
// rounding x and y for the drawing calls. LineInBox relies on ClipLine, which cuts its endpoints
// in place at the parameters ClipParameters finds. Lines and arrowheads take the current colour
// and line style, while FillPolygon sets a solid fill style and leaves it set.
int Round(double v) { return static_cast<int>(std::lround(v)); }

// Liang and Barsky's clip: the part t0..t1 of a + t (b - a) within the box.
bool ClipParameters(Vec2 a, Vec2 b, const HitBox& box, double* t0, double* t1) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - box.Left, box.Right - a.x, a.y - box.Top, box.Bottom - a.y};
  *t0 = 0;
  *t1 = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p means the segment enters across this edge, a positive one that it leaves. From
    // x = -10 to 30 with Left = 0, p is -40 and q is -10, so t0 becomes 0.25.
    if (p[i] < 0) {
      *t0 = std::max(*t0, t);
    } else {
      *t1 = std::min(*t1, t);
    }
    if (*t0 > *t1) return false;
  }
  return true;
}

}  // namespace

bool ClipLine(Vec2& a, Vec2& b, const HitBox& box) {
  double t0, t1;
  if (!ClipParameters(a, b, box, &t0, &t1)) return false;
  const Vec2 d = b - a;
  // Both ends are measured from the old a, so b must be set before a is overwritten.
  b = a + t1 * d;
  a = a + t0 * d;
  return true;
}

void LineInBox(Vec2 a, Vec2 b, const HitBox& box) {
  if (ClipLine(a, b, box)) line(Round(a.x), Round(a.y), Round(b.x), Round(b.y));
}

void FillPolygon(const Vec2* corners, int n, int colour) {
  if (n < 3 || n > 32) return;
  double top = corners[0].y, bottom = corners[0].y;
  for (int i = 1; i < n; ++i) {
    top = std::min(top, corners[i].y);
    bottom = std::max(bottom, corners[i].y);
  }
  setfillstyle(SOLID_FILL, colour);
  std::vector<double> xs;
  for (int y = static_cast<int>(std::ceil(top)); y <= static_cast<int>(std::floor(bottom)); ++y) {
    // Where the row through the pixels' centres crosses the edges.
    const double row = y;
    xs.clear();
    for (int i = 0; i < n; ++i) {
      const Vec2 p = corners[i], q = corners[(i + 1) % n];
      // One end counts and the other does not, so a corner on the row is not counted twice where
      // the outline passes through it. Level edges never match, which also keeps the division
      // below from a zero height.
      if ((p.y <= row && q.y > row) || (q.y <= row && p.y > row)) {
        xs.push_back(p.x + (row - p.y) * (q.x - p.x) / (q.y - p.y));
      }
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2) bar(Round(xs[k]), y, Round(xs[k + 1]), y);
  }
}

void ArrowHead(Vec2 tip, Vec2 direction, int size) {
  const Vec2 d = Unit(direction);
  if (Length(d) == 0) return;
  // The two strokes run back from the tip at 25 degrees either side.
  const double c = std::cos(0.436332), s = std::sin(0.436332);
  const Vec2 back = {-d.x, -d.y};
  const Vec2 left = {back.x * c - back.y * s, back.x * s + back.y * c};
  const Vec2 right = {back.x * c + back.y * s, -back.x * s + back.y * c};
  for (Vec2 side : {left, right}) {
    const Vec2 end = tip + static_cast<double>(size) * side;
    line(Round(tip.x), Round(tip.y), Round(end.x), Round(end.y));
  }
}
