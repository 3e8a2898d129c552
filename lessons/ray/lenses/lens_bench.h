// The optical bench that the two lens experiments and their pages draw: the
// axis, a convex or concave lens, its focal points, the object, the three
// principal rays and the image, all to scale (4 px to the cm) and clipped
// to the bench. A thin-lens model: each ray bends once, where it crosses
// the lens's middle plane, which is drawn dotted beyond the glass.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "lessons/ray/lenses/thin_lens_model.h"
#include "platform/graphics.h"
#include "toolkit/text.h"

namespace lens_bench {

// Where a bench is drawn.
struct View {
  int lens_x, axis_y;
  int half_height;    // the lens's half-height
  int object_height;  // the object arrow's height
  int left, top, right, bottom;  // the bench: nothing is drawn outside it
  // A box inside the bench that no ray enters, framed (the readouts stand
  // there); none when clear_right < clear_left.
  int clear_left = 0, clear_top = 0, clear_right = -1, clear_bottom = -1;
};

// Colours: rays 4 (as the three principal rays are drawn everywhere), the
// object 1, the image 5, the lens light cyan in dark blue, marks black.
inline constexpr int kRayColour = 4;
inline constexpr int kObjectColour = 1;
inline constexpr int kImageColour = 5;
inline constexpr int kMarkColour = 15;

struct Point {
  double x, y;
};

inline int Px(double v) { return static_cast<int>(std::lround(v)); }

// The part [t0, t1] of the segment a + t (b - a), 0 <= t <= 1, that lies in
// the box; false when none does.
inline bool ClipToBox(Point a, Point b, double left, double top, double right, double bottom, double* t0,
                      double* t1) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - left, right - a.x, a.y - top, bottom - a.y};
  *t0 = 0;
  *t1 = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      *t0 = std::max(*t0, t);
    } else {
      *t1 = std::min(*t1, t);
    }
  }
  return *t0 <= *t1;
}

inline Point At(Point a, Point b, double t) { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; }

// The segment from a to b in the current colour, `style` (SOLID_LINE,
// DASHED_LINE, DOTTED_LINE) and `thickness`, clipped to the bench and kept
// out of its clear box.
inline void Segment(const View& v, Point a, Point b, int style = SOLID_LINE, int thickness = 1) {
  double t0 = 0, t1 = 0;
  if (!ClipToBox(a, b, v.left, v.top, v.right, v.bottom, &t0, &t1)) return;
  setlinestyle(style, 0, thickness);
  auto draw = [&](double from, double to) {
    if (to - from <= 0) return;
    const Point p = At(a, b, from), q = At(a, b, to);
    line(Px(p.x), Px(p.y), Px(q.x), Px(q.y));
  };
  double c0 = 0, c1 = 0;
  if (v.clear_right >= v.clear_left &&
      ClipToBox(a, b, v.clear_left - 3, v.clear_top - 3, v.clear_right + 3, v.clear_bottom + 3, &c0, &c1) &&
      c1 > t0 && c0 < t1) {
    draw(t0, std::min(t1, c0));
    draw(std::max(t0, c1), t1);
  } else {
    draw(t0, t1);
  }
  setlinestyle(SOLID_LINE, 0, 1);
}

// From p on in the direction (dx, dy), to well past the bench's edge.
inline void Ray(const View& v, Point p, double dx, double dy, int style = SOLID_LINE) {
  const double length = std::hypot(dx, dy);
  if (length == 0) return;
  const double reach = 4000 / length;
  Segment(v, p, {p.x + dx * reach, p.y + dy * reach}, style);
}

// ---- the lens ----

// A lens `half_height` high each way from the axis, edge-on: convex 14 px
// thick in the middle and 2 at its rim, concave 4 in the middle and 16 at
// its rim; its faces are arcs of a circle of radius 303.
inline void DrawLens(const View& v, bool converging) {
  const double r = 303, sag = 6;
  auto half_width = [&](int t) {
    const double s = std::sqrt(r * r - double(t) * t) - (r - sag);  // 6 at the middle, 0 at the rim
    return Px(converging ? 1 + s : 2 + sag - s);
  };
  const int h = v.half_height;
  setfillstyle(SOLID_FILL, 11);
  for (int t = -h; t <= h; ++t) {
    const int w = half_width(t);
    bar(v.lens_x - w, v.axis_y + t, v.lens_x + w, v.axis_y + t);
  }
  setcolor(1);
  setlinestyle(SOLID_LINE, 0, 1);
  for (int t = -h; t < h; t += 4) {
    const int t2 = std::min(t + 4, h);
    const int w = half_width(t), w2 = half_width(t2);
    line(v.lens_x - w, v.axis_y + t, v.lens_x - w2, v.axis_y + t2);
    line(v.lens_x + w, v.axis_y + t, v.lens_x + w2, v.axis_y + t2);
  }
  line(v.lens_x - half_width(-h), v.axis_y - h, v.lens_x + half_width(-h), v.axis_y - h);
  line(v.lens_x - half_width(h), v.axis_y + h, v.lens_x + half_width(h), v.axis_y + h);
}

// ---- the marks on the axis ----

// F and 2F in front of the lens, F' and 2F' behind it, `focal` px from it
// (its size). In front the names stand below the axis to the left of their
// ticks, behind it above the axis to the right: where no ray of the bench
// passes near; and above a ray that leaves the lens level with the axis
// `far_rise` px above it, when that ray would run through them.
// `centred`: every name just under its tick instead, for a picture whose
// rays cross there.
inline void DrawMarks(const View& v, double focal, bool centred = false, double far_rise = 0) {
  const int far_top = far_rise >= 15 || far_rise < 2 ? v.axis_y - 12 : Px(v.axis_y - far_rise - 10);
  setcolor(kMarkColour);
  setlinestyle(SOLID_LINE, 0, 1);
  const struct {
    int side, times;
    const char* name;
  } marks[] = {{-1, 1, "F"}, {-1, 2, "2F"}, {1, 1, "F'"}, {1, 2, "2F'"}};
  for (const auto& m : marks) {
    const int x = Px(v.lens_x + m.side * m.times * focal);
    if (x < v.left || x > v.right) continue;
    line(x, v.axis_y - 3, x, v.axis_y + 3);
    const int w = SmallWidth(m.name);
    if (centred) {
      SmallAt(x - w / 2, v.axis_y + 8, m.name);
    } else if (m.side < 0) {
      SmallAt(std::max(v.left + 1, x - 2 - w), v.axis_y + 5, m.name);
    } else {
      SmallAt(std::min(v.right - w, x + 3), far_top, m.name);
    }
  }
}

// ---- arrows ----

// An arrow standing on the axis at x, `height` px tall (negative: hanging
// below the axis), clipped to the bench; a virtual image's is dashed with an
// open head. Nothing when x is off the bench.
inline void DrawArrow(const View& v, int x, int height, int colour, bool dashed) {
  if (x < v.left || x > v.right) return;
  setcolor(colour);
  const int tip = v.axis_y - height;
  const int shown = std::clamp(tip, v.top + 1, v.bottom - 1);
  const int dir = height >= 0 ? 1 : -1;  // 1: the tip is above the axis
  if (std::abs(height) < 2) {
    setlinestyle(SOLID_LINE, 0, 3);
    line(x - 2, v.axis_y, x + 2, v.axis_y);
    setlinestyle(SOLID_LINE, 0, 1);
    return;
  }
  setlinestyle(dashed ? DASHED_LINE : SOLID_LINE, 0, 3);
  line(x, v.axis_y, x, shown + dir);
  setlinestyle(SOLID_LINE, 0, 1);
  if (shown != tip) return;  // its head is off the bench
  const int head = std::min(10, std::abs(height) / 2 + 2);
  if (dashed) {
    line(x, tip, x - head / 2, tip + dir * head);
    line(x, tip, x + head / 2, tip + dir * head);
    line(x - 1, tip, x - 1 - head / 2, tip + dir * head);
    line(x + 1, tip, x + 1 + head / 2, tip + dir * head);
  } else {
    setfillstyle(SOLID_FILL, colour);
    for (int r = 0; r <= head; ++r) bar(x - r / 2, tip + dir * r, x + r / 2, tip + dir * r);
  }
}

// ---- the whole bench ----

// The bench for a lens of focal length `f` (signed, px) and an object `d_o`
// px in front of it: the axis, the middle plane, the three principal rays
// (colour 4), the lens, its marks, the object and the image with their names.
// Convex: the ray parallel to the axis bends through F', the central ray
// goes straight on, the ray through F (or coming from it) leaves parallel;
// dashed lines trace a virtual image's rays back. Concave: the parallel ray
// spreads as if from F (dashed back to it), the central ray goes straight on,
// the ray aimed at F' (dotted on to it) leaves parallel.
inline void DrawBench(const View& v, double f, double d_o) {
  const double L = v.lens_x, Y = v.axis_y, h = v.object_height;
  const double g = std::abs(f);
  const bool converging = f > 0;
  const thin_lens::Image image = thin_lens::ImageOf(f, d_o);
  const bool is_virtual = image.formed && image.distance < 0;
  const Point tip{L - d_o, Y - h};
  const Point image_tip{L + image.distance, Y - image.magnification * h};

  // The axis and the lens's middle plane.
  setcolor(kMarkColour);
  Segment(v, {double(v.left), Y}, {double(v.right), Y});
  setcolor(8);
  Segment(v, {L, double(v.top + 1)}, {L, Y - v.half_height - 2}, DOTTED_LINE);
  Segment(v, {L, Y + v.half_height + 2}, {L, double(v.bottom - 1)}, DOTTED_LINE);

  setcolor(kRayColour);
  // The ray parallel to the axis.
  const Point a1{L, Y - h};
  Segment(v, tip, a1);
  if (converging) {
    Ray(v, a1, g, h);
    if (is_virtual) Segment(v, a1, image_tip, DASHED_LINE);
  } else {
    Ray(v, a1, g, -h);
    Segment(v, a1, {L - g, Y}, DASHED_LINE);
  }
  // The central ray.
  Segment(v, tip, {L, Y});
  Ray(v, {L, Y}, d_o, h);
  if (is_virtual && converging) Segment(v, tip, image_tip, DASHED_LINE);
  // The third ray: through F or from it (convex), aimed at F' (concave).
  if (converging && !image.formed) {
    // The object stands at F: every ray from its tip leaves parallel to the central one.
    const Point b{L, Y + h};
    Segment(v, tip, b);
    Ray(v, b, d_o, h);
  } else if (converging) {
    const double lens_y = Y - image.magnification * h;  // where it leaves the lens: the image's height
    const Point b{L, lens_y};
    Segment(v, tip, b);
    Ray(v, b, 1, 0);
    if (is_virtual) {
      Segment(v, {L - g, Y}, tip, DOTTED_LINE);  // as if it came from F
      Segment(v, b, image_tip, DASHED_LINE);
    }
  } else {
    const Point b{L, Y - image.magnification * h};
    Segment(v, tip, b);
    Ray(v, b, 1, 0);
    Segment(v, b, {L + g, Y}, DOTTED_LINE);  // where it was aimed
    Segment(v, b, image_tip, DASHED_LINE);
  }

  if (v.clear_right >= v.clear_left) {
    setcolor(8);
    setlinestyle(SOLID_LINE, 0, 1);
    rectangle(v.clear_left - 1, v.clear_top - 1, v.clear_right + 1, v.clear_bottom + 1);
  }
  DrawLens(v, converging);
  // The third ray leaves the lens level with the axis at the image's height.
  DrawMarks(v, g, false, image.formed ? image.magnification * h : 0);

  // The object and its name, below the axis under it; clear of the ray
  // through F, which runs below the axis right of F when d_o > f.
  DrawArrow(v, Px(tip.x), Px(h), kObjectColour, false);
  setcolor(kObjectColour);
  const int object_x = Px(tip.x);
  int name_left = object_x - SmallWidth("object") / 2;
  if (converging && d_o > f) name_left = std::min(name_left, Px(L - g) - 3 - SmallWidth("object"));
  // Names in front of the lens keep clear of its glass.
  const int before_lens = v.lens_x - 10;
  name_left = std::min(name_left, before_lens - SmallWidth("object"));
  SmallAt(std::max(v.left + 1, name_left), v.axis_y + 17, "object");

  if (!image.formed) return;
  const int image_x = Px(image_tip.x);
  setcolor(kImageColour);
  if (image_x < v.left || image_x > v.right) {
    const std::string note = image_x > v.right ? "image off screen \x1A" : "\x1B image off screen";
    if (image_x > v.right) {
      SmallAt(v.right - SmallWidth(note) - 1, v.axis_y - 28, note);
    } else {
      SmallAt(v.left + 2, v.axis_y + 29, note);
    }
    return;
  }
  DrawArrow(v, image_x, Px(image.magnification * h), kImageColour, is_virtual);
  setcolor(kImageColour);
  const int w = SmallWidth("image");
  int left = image_x - w / 2;
  int y = v.axis_y + 29;
  if (!is_virtual) {
    // A real image hangs below the axis behind the lens: its name goes above the axis, right of F'.
    y = v.axis_y - 24;
    left = std::max(left, Px(L + g) + 3);
  } else {
    left = std::min(left, before_lens - w);
  }
  left = std::clamp(left, v.left + 1, v.right - w);
  SmallAt(left, y, "image");
}

}  // namespace lens_bench
