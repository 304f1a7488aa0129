#pragma once
// The gun numbers used everywhere: data files, progress keys, live stats and
// screens. A plus gun is the improved variant of a base gun with its own number;
// the numbering is not in letter order (C plus is 11, after H plus).

namespace game {

enum GunID : int {
  GUN_M = 1,
  GUN_S = 2,
  GUN_S_Plus = 3,
  GUN_F = 4,
  GUN_F_Plus = 5,
  GUN_C = 6,
  GUN_L = 7,
  GUN_L_Plus = 8,
  GUN_H = 9,
  GUN_H_Plus = 10,
  GUN_C_PLUS = 11,
};

/// The lowest and highest gun numbers.
constexpr int kFirstGunID = GUN_M;
constexpr int kLastGunID = GUN_C_PLUS;

}  // namespace game
