// Special functions the physics needs, in plain C++: the browser's standard
// library has none of C++17's special mathematical functions.
#pragma once

#include <cmath>

// The Bessel function of the first kind of order n, J_n(x), from Bessel's
// integral (1/pi) times the integral of cos(n t - x sin t) for t from 0 to
// pi, by the trapezium rule, which converges fast on this integrand; good to
// about 1e-13 for |x| up to 100.
inline double BesselJ(int n, double x) {
  const double pi = 3.14159265358979323846;
  const int steps = 64 + 2 * static_cast<int>(std::fabs(x));
  double sum = 0.5 * (1.0 + std::cos(n * pi));  // the ends: t = 0 and t = pi
  for (int k = 1; k < steps; ++k) {
    const double t = pi * k / steps;
    sum += std::cos(n * t - x * std::sin(t));
  }
  return sum / steps;
}

inline double BesselJ1(double x) { return BesselJ(1, x); }
