// Special functions the physics needs, in plain C++: the browser's standard
// library has none of C++17's special mathematical functions.
#pragma once

#include <cmath>
#include <vector>

// The Bessel function of the first kind of order n, J_n(x), from Bessel's
// integral (1/pi) times the integral of cos(n t - x sin t) for t from 0 to
// pi, by the trapezium rule. The integrand is smooth and periodic, so the rule
// converges geometrically once the steps outnumber about |x| / 2: 12 + 3|x|/4
// steps keep it within 1e-13 for n up to 3 and |x| up to 100, and cheap
// enough to call for every pixel of a picture.
inline double BesselJ(int n, double x) {
  const double pi = 3.14159265358979323846;
  const int steps = 12 + static_cast<int>(0.75 * std::fabs(x));
  double sum = 0.5 * (1.0 + std::cos(n * pi));  // the ends: t = 0 and t = pi
  for (int k = 1; k < steps; ++k) {
    const double t = pi * k / steps;
    sum += std::cos(n * t - x * std::sin(t));
  }
  return sum / steps;
}

inline double BesselJ1(double x) { return BesselJ(1, x); }

// A smooth function of one variable sampled once on [0, last] and then read
// back by straight-line interpolation: a picture that needs, say, a blurred
// disc's brightness at every pixel's distance from its centre pays for a few
// hundred evaluations instead of tens of thousands. Beyond `last` it holds
// the last sample.
class SampledCurve {
 public:
  template <class F>
  SampledCurve(F f, double last, int samples) : step_(last / samples) {
    values_.reserve(static_cast<size_t>(samples) + 1);
    for (int i = 0; i <= samples; ++i) values_.push_back(f(i * step_));
  }

  double operator()(double x) const {
    const double at = x / step_;
    if (!(at < static_cast<double>(values_.size() - 1))) return values_.back();
    if (at <= 0) return values_.front();
    const size_t i = static_cast<size_t>(at);
    const double frac = at - static_cast<double>(i);
    return values_[i] + (values_[i + 1] - values_[i]) * frac;
  }

 private:
  double step_;
  std::vector<double> values_;
};
