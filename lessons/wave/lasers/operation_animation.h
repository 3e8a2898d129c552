// The moving picture of the laser at work, as a state and a step: the
// atoms in the tube (48 neon, 16 helium), each in a level, and the photons
// of the red line flying along the bore between the mirrors. One step is a
// tick of the screen. The chances of each event are a picture of the model
// (operation_model.h), not a measurement: the current excites helium, the
// helium hands its energy to neon, excited neon emits on its own now and
// then, a photon that passes an excited neon atom is copied (stimulated
// emission) and one that passes a neon atom in the lower level is absorbed;
// at the output mirror some photons leave as the beam. While the model
// lases, the copies make up for the photons that leave, and the number in
// the tube stays near what the model's photon count calls for; below
// threshold the few photons that spontaneous emission starts die out.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "lessons/wave/lasers/operation_model.h"

namespace laser_operation {

inline constexpr int kNeonAtoms = 48;
inline constexpr int kHeliumAtoms = 16;
inline constexpr int kAtoms = kNeonAtoms + kHeliumAtoms;
inline constexpr int kMaxPhotons = 40;

// Where things stand on the screen, in pixels.
inline constexpr int kAxisY = 210;
inline constexpr int kBoreTop = 192, kBoreBottom = 228;  // the bore's walls
inline constexpr int kAtomsLeft = 142, kAtomsRight = 498;
inline constexpr int kAtomRows[3] = {200, 210, 220};
inline constexpr int kPhotonRows[5] = {200, 205, 210, 215, 220};
inline constexpr int kPhotonLength = 6;  // a photon is a dash this long, 2 rows thick
inline constexpr int kPhotonStep = 8;    // pixels a tick
inline constexpr int kReach = 12;        // rows from a photon at which it meets an atom
inline constexpr int kLeftTurn = 66;     // a photon's left end turns here (the high reflector)
inline constexpr int kRightTurn = 574;   // and its right end here (the output mirror)
inline constexpr int kSceneRight = 636;  // a photon that left is gone past here

// Chances a tick, in thousandths: helium excited at the full current,
// excited helium handing its energy over, neon's upper level emitting on
// its own; and one spontaneous photon in
// kAxialOneIn goes along the bore.
inline constexpr int kPumpAtFull = 100;
inline constexpr int kTransfer = 300;
inline constexpr int kSpontaneous = 60;
inline constexpr int kAxialOneIn = 100;
inline constexpr int kLowerEmpties = 400;
// Neon atoms in the upper level for each mA, below threshold (what the
// chances above give on average).
inline constexpr double kUpperPerMa = 2.4;
// Photons the tube may hold over the model's count while lasing.
inline constexpr int kSpare = 2;

// Levels: neon's ground state, lower (2p4) and upper (3s2) laser levels;
// helium's ground state and its excited 2 1S0 level (kUpper).
enum Level : uint8_t { kGround = 0, kLower = 1, kUpper = 2 };

// What a photon is doing.
enum PhotonKind : uint8_t { kNone = 0, kInCavity = 1, kLeaving = 2 };

struct Photon {
  int16_t x = 0;  // left end
  int16_t y = 0;  // upper of its two rows
  int8_t dir = 1;
  PhotonKind kind = kNone;
};

struct TubeState {
  uint8_t level[kAtoms] = {};
  Photon photons[kMaxPhotons] = {};
  // The beam shows once the light in the tube has built up to the model's
  // count, and until the model stops lasing.
  bool beam = false;
};

// Atom i: helium for every fourth, neon else; spread along the bore in
// three rows, each a few pixels off an even spacing so the picture does not
// look like a grid.
inline bool IsHelium(int i) { return i % 4 == 1; }
inline int AtomX(int i) {
  static constexpr int kJitter[7] = {0, 3, -2, 4, -3, 1, -4};
  return kAtomsLeft + (i * (kAtomsRight - kAtomsLeft)) / (kAtoms - 1) + kJitter[i % 7];
}
inline int AtomY(int i) { return kAtomRows[(i * 2) % 3]; }

// What the step needs to know of the model, worked out once for the values.
struct Conditions {
  double current = 0;   // mA
  bool aligned = true;
  bool lasing = false;
  int target = 0;       // photons the tube holds while lasing
  int leave_permille = 0;  // chance that a photon at the output mirror leaves
  int clamp = kNeonAtoms;  // neon atoms in the upper level at threshold
};

// The photons drawn for `photons` in the cavity: one for each 8e7, at
// least one while lasing, at most 24.
inline int TargetPhotons(double photons, bool lasing) {
  if (!lasing) return 0;
  return std::clamp(static_cast<int>(std::lround(photons / 8e7)), 1, 24);
}

inline Conditions ConditionsFor(double current, double r2, bool aligned) {
  Conditions c;
  c.current = current;
  c.aligned = aligned;
  c.lasing = Lasing(current, r2, aligned);
  c.target = TargetPhotons(CavityPhotons(current, r2, aligned), c.lasing);
  // The mirror's transmission made twenty times larger, so that the beam's
  // photons can be seen leaving: 10 % of the hits at R2 = 99.5 %, all of
  // them at 95 %.
  c.leave_permille = std::clamp(static_cast<int>(std::lround((1 - r2) * 20000)), 0, 1000);
  // The inversion stays where the threshold current puts it.
  if (c.lasing) c.clamp = static_cast<int>(std::lround(kUpperPerMa * ThresholdCurrent(r2)));
  return c;
}

inline int CountPhotons(const TubeState& s, PhotonKind kind) {
  int n = 0;
  for (const Photon& p : s.photons) n += p.kind == kind;
  return n;
}

inline int CountAtoms(const TubeState& s, bool helium, Level level) {
  int n = 0;
  for (int i = 0; i < kAtoms; ++i) n += IsHelium(i) == helium && s.level[i] == level;
  return n;
}

// A photon starts at x on a row near y, going dir; false when the tube
// holds as many as it can.
inline bool AddPhoton(TubeState& s, int x, int row, int dir) {
  for (Photon& p : s.photons) {
    if (p.kind != kNone) continue;
    p.x = static_cast<int16_t>(std::clamp(x, kLeftTurn, kRightTurn - kPhotonLength));
    p.y = static_cast<int16_t>(kPhotonRows[row]);
    p.dir = static_cast<int8_t>(dir);
    p.kind = kInCavity;
    return true;
  }
  return false;
}

// The photon row nearest an atom's row, or the next one over when `other`.
inline int RowNear(int y, bool other) {
  int best = 0;
  for (int r = 1; r < 5; ++r) {
    if (std::abs(kPhotonRows[r] - y) < std::abs(kPhotonRows[best] - y)) best = r;
  }
  if (!other) return best;
  return best == 4 ? 3 : best + 1;
}

// One tick. `below(n)` draws a whole number from 0 to n - 1: the program's
// random source on the screen, anything repeatable in tests.
inline void Step(TubeState& s, const Conditions& c, int (*below)(int)) {
  const auto chance = [&](int permille) { return permille > 0 && below(1000) < permille; };
  const int pump = static_cast<int>(std::lround(kPumpAtFull * c.current / kFullCurrent));
  // The atoms: helium excited by the discharge and handing its energy to
  // neon; neon's lower level emptying fast, its upper one emitting now and
  // then on its own.
  for (int i = 0; i < kAtoms; ++i) {
    uint8_t& level = s.level[i];
    if (IsHelium(i)) {
      if (level == kGround) {
        if (chance(pump)) level = kUpper;
      } else if (chance(kTransfer)) {
        // A collision hands the energy to a neon atom in its ground state.
        const int grounded = CountAtoms(s, false, kGround);
        if (grounded > 0) {
          int k = below(grounded);
          for (int m = 0; m < kAtoms; ++m) {
            if (IsHelium(m) || s.level[m] != kGround || k-- > 0) continue;
            s.level[m] = kUpper;
            break;
          }
          level = kGround;
        }
      } else if (chance(5)) {
        level = kGround;
      }
      continue;
    }
    if (level == kLower) {
      if (chance(kLowerEmpties)) level = kGround;
    } else if (level == kUpper && chance(kSpontaneous)) {
      level = kLower;
      // A few of those photons go along the bore; the rest leave the tube
      // sideways, unseen.
      if (below(kAxialOneIn) == 0) AddPhoton(s, AtomX(i) - kPhotonLength / 2, RowNear(AtomY(i), false), below(2) ? 1 : -1);
    }
  }
  // While the model lases and the tube has no photon left, one more from
  // spontaneous emission soon sets it going again.
  if (c.lasing && CountPhotons(s, kInCavity) == 0) {
    for (int i = 0; i < kAtoms; ++i) {
      if (!IsHelium(i) && s.level[i] == kUpper && chance(100)) {
        s.level[i] = kLower;
        AddPhoton(s, AtomX(i) - kPhotonLength / 2, RowNear(AtomY(i), false), below(2) ? 1 : -1);
        break;
      }
    }
  }
  if (!c.lasing) {
    s.beam = false;
  } else if (CountPhotons(s, kInCavity) >= c.target) {
    s.beam = true;
  }
  // The photons: each moves on, meets the atoms it passes, and turns or
  // leaves at the mirrors.
  for (int p = 0; p < kMaxPhotons; ++p) {
    Photon& ph = s.photons[p];
    if (ph.kind == kNone) continue;
    const int from = ph.dir > 0 ? ph.x + kPhotonLength : ph.x;
    ph.x = static_cast<int16_t>(ph.x + ph.dir * kPhotonStep);
    if (ph.kind == kLeaving) {
      if (ph.x > kSceneRight - kPhotonLength) ph.kind = kNone;
      continue;
    }
    const int to = ph.dir > 0 ? ph.x + kPhotonLength : ph.x;
    const int lo = std::min(from, to), hi = std::max(from, to);
    const int in_cavity = CountPhotons(s, kInCavity);
    bool absorbed = false;
    for (int i = 0; i < kAtoms && !absorbed; ++i) {
      if (IsHelium(i) || AtomX(i) < lo || AtomX(i) >= hi) continue;
      if (std::abs(AtomY(i) - (ph.y + 1)) > kReach) continue;
      if (s.level[i] == kUpper) {
        int stimulate = 15;
        if (c.lasing && (in_cavity < c.target || CountAtoms(s, false, kUpper) > c.clamp)) stimulate = 1000;
        if (chance(stimulate)) {
          s.level[i] = kLower;
          // The copy flies with the photon, on a row of its own by the atom.
          int row = RowNear(AtomY(i), below(2) == 0);
          if (kPhotonRows[row] == ph.y) row = RowNear(AtomY(i), row == RowNear(AtomY(i), false));
          // Past a few more than the model's count, the copies stand for
          // light that leaves at once and are not drawn.
          if (!c.lasing || in_cavity < c.target + kSpare) AddPhoton(s, AtomX(i) - kPhotonLength / 2, row, ph.dir);
        }
      } else if (s.level[i] == kLower && chance(300)) {
        s.level[i] = kUpper;
        absorbed = true;
      }
    }
    if (absorbed) {
      ph.kind = kNone;
      continue;
    }
    if (ph.dir < 0 && ph.x <= kLeftTurn) {
      ph.x = kLeftTurn;
      ph.dir = 1;
      // Below threshold the round trip loses more than it gains.
      if (!c.lasing && chance(300)) ph.kind = kNone;
    } else if (ph.dir > 0 && ph.x + kPhotonLength >= kRightTurn) {
      ph.x = static_cast<int16_t>(kRightTurn - kPhotonLength);
      if (!c.aligned) {
        ph.kind = kNone;  // the tilted mirror sends it off the axis, out of the tube
      } else {
        int leave = c.leave_permille;
        if (!c.lasing) leave = std::max(leave, 500);
        if (c.lasing && CountPhotons(s, kInCavity) > c.target) leave = std::max(leave, 600);
        if (chance(leave)) {
          ph.kind = kLeaving;
        } else {
          ph.dir = -1;
        }
      }
    }
  }
}

}  // namespace laser_operation
