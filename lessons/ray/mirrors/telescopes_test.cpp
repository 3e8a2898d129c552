// The telescope pages' physics against values worked out apart from the
// code (by hand and with a Bessel function table): the pages' examples, the
// quiz, and the limits of the rules.
#include <gtest/gtest.h>

#include <cmath>

#include "lessons/ray/mirrors/telescopes_model.h"

namespace {

using namespace telescopes;

TEST(TelescopesModel, MagnificationIsTheRatioOfFocalLengths) {
  const struct {
    double objective, eyepiece, m;
  } cases[] = {{1200, 25, 48}, {1000, 20, 50}, {1000, 10, 100}, {900, 900, 1}, {2000, 40, 50}};
  for (const auto& c : cases) {
    EXPECT_NEAR(Magnification(c.objective, c.eyepiece), c.m, 1e-12) << c.objective << " / " << c.eyepiece;
  }
}

TEST(TelescopesModel, LightGraspGoesAsTheDiameterSquared) {
  const struct {
    double mirror, pupil, grasp;
  } cases[] = {{200, 7, 816.32653}, {10000, 7, 2040816.3}, {6500, 7, 862244.90},
               {7, 7, 1},           {14, 7, 4},            {100, 7, 204.08163}};
  for (const auto& c : cases) {
    EXPECT_NEAR(LightGrasp(c.mirror, c.pupil), c.grasp, c.grasp * 1e-7) << c.mirror;
  }
  // Twice the diameter, four times the light.
  EXPECT_NEAR(LightGrasp(400, 7) / LightGrasp(200, 7), 4.0, 1e-12);
}

TEST(TelescopesModel, ResolvingAngleOfARoundMirror) {
  const struct {
    double wavelength, diameter, radians, arcseconds;
  } cases[] = {
      {550e-9, 0.20, 3.355e-6, 0.692018},   // the page's example
      {550e-9, 10.0, 6.71e-8, 0.0138404},   // Keck
      {550e-9, 6.5, 1.0323077e-7, 0.0212929},
      {550e-9, 0.007, 9.5857e-5, 19.7720},  // the eye's own pupil
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ResolvingAngle(c.wavelength, c.diameter), c.radians, c.radians * 1e-4) << c.diameter;
    EXPECT_NEAR(ToArcseconds(ResolvingAngle(c.wavelength, c.diameter)), c.arcseconds, c.arcseconds * 1e-4)
        << c.diameter;
  }
  EXPECT_NEAR(ToArcseconds(kPi / 180), 3600.0, 1e-9);
}

TEST(TelescopesModel, AiryDiscBrightness) {
  const struct {
    double x, brightness;
  } cases[] = {{0, 1},
               {0.5, 0.9391041},
               {1, 0.7745781},
               {2, 0.3326115},
               {3, 0.0510938},
               {3.8317060, 0},
               {5.1356223, 0.0174979},  // the first bright ring
               {7.0155867, 0},
               {-1, 0.7745781}};
  for (const auto& c : cases) EXPECT_NEAR(AiryBrightness(c.x), c.brightness, 2e-7) << c.x;
  // Two stars at Rayleigh's angle: halfway between them each gives the
  // brightness at half the first ring's x, and the dip is 73.5 % of a peak.
  EXPECT_NEAR(2 * AiryBrightness(kFirstDarkRing / 2), 0.7350317, 2e-7);
}

TEST(TelescopesModel, FirstDarkRingLiesAtRayleighsAngle) {
  const struct {
    double wavelength, diameter, angle;
  } cases[] = {{550e-9, 0.20, 3.3540922e-6}, {1e-6, 2e-6, 0.6558523}};
  for (const auto& c : cases) {
    EXPECT_NEAR(FirstDarkRingAngle(c.wavelength, c.diameter), c.angle, c.angle * 1e-7) << c.diameter;
  }
  // For a small angle it is Rayleigh's 1.22 lambda / D to within 0.03 %.
  EXPECT_NEAR(FirstDarkRingAngle(550e-9, 0.2) / ResolvingAngle(550e-9, 0.2), 1.0, 3e-4);
}

TEST(TelescopesModel, ReflectionTurnsTheNormalPartRound) {
  const struct {
    Vec d, normal, out;
  } cases[] = {
      {{1, 0}, {-1, 0}, {-1, 0}},                  // straight back
      {{1, 0}, {-1, 1}, {0, 1}},                   // a mirror at 45 degrees: turned through 90
      {{1, 1}, {0, -3}, {1, -1}},                  // the normal's length does not count
      {{0.6, 0.8}, {1, 0}, {-0.6, 0.8}},
      {{1, 0}, {0, 1}, {1, 0}},                    // grazing: unchanged
  };
  for (const auto& c : cases) {
    const Vec r = Reflect(c.d, c.normal);
    EXPECT_NEAR(r.x, c.out.x, 1e-12);
    EXPECT_NEAR(r.y, c.out.y, 1e-12);
  }
}

TEST(TelescopesModel, AFlatDiagonalMovesTheFocusToTheSide) {
  // A focus 3 to the left of a mirror at 45 degrees through (10, 5) lands 3
  // above or below it, as in a Newtonian telescope.
  const struct {
    Vec p, on, along, image;
  } cases[] = {{{7, 5}, {10, 5}, {1, 1}, {10, 2}},
               {{7, 5}, {10, 5}, {1, -1}, {10, 8}},
               {{0, 2}, {0, 0}, {1, 0}, {0, -2}},
               {{4, 0}, {0, 0}, {1, 1}, {0, 4}}};
  for (const auto& c : cases) {
    const Vec m = MirrorPoint(c.p, c.on, c.along);
    EXPECT_NEAR(m.x, c.image.x, 1e-12);
    EXPECT_NEAR(m.y, c.image.y, 1e-12);
  }
}

TEST(TelescopesModel, CrossingOfTwoLines) {
  const struct {
    Vec p, d, on, along;
    double t;
  } cases[] = {{{0, 0}, {1, 0}, {5, -1}, {0, 1}, 5},
               {{0, 0}, {2, 2}, {0, 4}, {1, 0}, 2},
               {{1, 1}, {-1, 0}, {-3, 0}, {1, 1}, 3}};
  for (const auto& c : cases) EXPECT_NEAR(Crossing(c.p, c.d, c.on, c.along), c.t, 1e-12);
  EXPECT_TRUE(std::isinf(Crossing({0, 0}, {1, 0}, {0, 1}, {3, 0})));
}

TEST(TelescopesModel, AParabolaSendsEveryAxialRayThroughItsFocus) {
  for (double f : {1.0, 120.0, 300.0}) {
    for (double y : {-0.9, -0.3, 0.1, 0.5, 1.0}) {
      const double h = y * f;
      const Vec p = ParabolaPoint(f, h);
      const Vec r = Reflect({1, 0}, ParabolaNormal(f, h));
      // The reflected ray from p reaches x = -f at y = 0.
      const double t = (-f - p.x) / r.x;
      EXPECT_NEAR(p.y + t * r.y, 0.0, 1e-9 * f) << f << " " << h;
    }
  }
  // The vertex, and a point at twice the focal length off the axis.
  EXPECT_NEAR(ParabolaPoint(20, 0).x, 0.0, 1e-12);
  EXPECT_NEAR(ParabolaPoint(20, 40).x, -20.0, 1e-12);
}

TEST(TelescopesModel, TheCassegrainsSecondMirror) {
  // Foci at x = 395 and 610, vertex at 455: a = 47.5, c = 107.5, b = sqrt(9300).
  const Hyperbola h = SecondaryMirror(395, 610, 455, 350);
  EXPECT_NEAR(h.a, 47.5, 1e-12);
  EXPECT_NEAR(h.b, 96.4365076, 1e-7);
  const struct {
    double y, x;
  } points[] = {{350, 455}, {370, 453.9892485}, {315, 451.9683840}, {410, 446.5568405}};
  for (const auto& p : points) {
    EXPECT_NEAR(HyperbolaX(h, p.y), p.x, 1e-6) << p.y;
    // Every point lies 2a = 95 farther from the far focus than from the near one.
    const double dy = p.y - 350;
    EXPECT_NEAR(std::hypot(p.x - 610, dy) - std::hypot(p.x - 395, dy), 95.0, 1e-6) << p.y;
  }
}

TEST(TelescopesModel, LightHeadingForTheFirstFocusReflectsToTheSecond) {
  const Hyperbola h = SecondaryMirror(395, 610, 455, 350);
  const Vec f1{395, 350}, f2{610, 350};
  for (double height : {-50.0, -30.0, 12.0, 48.0}) {
    // From the big mirror at x = 575 toward the first focus.
    const Vec p{575, 350 + height};
    const Vec d = f1 - p;
    const Vec q = MeetHyperbola(h, p, d);
    EXPECT_NEAR(q.x, HyperbolaX(h, q.y), 1e-9) << height;
    // On the ray from p to f1.
    EXPECT_NEAR((q.x - p.x) * d.y - (q.y - p.y) * d.x, 0.0, 1e-6) << height;
    const Vec r = Reflect(d, HyperbolaNormal(h, q));
    const Vec to_f2 = f2 - q;
    EXPECT_NEAR(r.x * to_f2.y - r.y * to_f2.x, 0.0, 1e-6 * std::hypot(r.x, r.y) * std::hypot(to_f2.x, to_f2.y))
        << height;
    EXPECT_GT(Dot(r, to_f2), 0.0) << height;
  }
}

}  // namespace
