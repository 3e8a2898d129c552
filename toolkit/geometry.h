// Plane geometry for the lessons' pictures: a small vector, reflection off a
// surface, lines clipped to a box, a filled polygon and an arrowhead that
// points any way. Coordinates in screen pixels (y grows downward).
#pragma once

#include <cmath>

#include "toolkit/input.h"

struct Vec2 {
  double x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(double k, Vec2 a) { return {k * a.x, k * a.y}; }
inline double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline double Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
// The vector scaled to length 1 (the zero vector stays zero).
inline Vec2 Unit(Vec2 a) {
  const double l = Length(a);
  return l > 0 ? (1 / l) * a : a;
}
// The direction `d` after reflection off a surface with normal `n` (any length).
inline Vec2 Reflect(Vec2 d, Vec2 n) {
  const Vec2 u = Unit(n);
  return d - (2 * Dot(d, u)) * u;
}

// Cuts the segment to the box (edges included); false when none of it lies inside.
bool ClipLine(Vec2& a, Vec2& b, const HitBox& box);
// Draws the part of the segment inside the box, in the current colour and line style.
void LineInBox(Vec2 a, Vec2 b, const HitBox& box);
// A polygon filled solid in `colour`, each row from its left edge to its right
// (any simple polygon, convex or not; at most 32 corners).
void FillPolygon(const Vec2* corners, int n, int colour);
// An open arrowhead (two strokes) at `tip`, pointing along `direction`,
// `size` pixels long, in the current colour and line style.
void ArrowHead(Vec2 tip, Vec2 direction, int size);
