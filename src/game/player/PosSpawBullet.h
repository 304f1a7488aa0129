#pragma once
// The rotations of the bullet origins for the twelve tilted aim sectors, one
// table per gun family. Entries 0..5 turn upwards (15 to 90 degrees), 6..11
// downwards (345 to 270). Entry 10 is 288.76, not 285: the 285 pose of the
// skeleton points the muzzle a little steeper than its name, and the shots
// follow the muzzle.

#include <array>

namespace game {

class PosSpawBullet {
 public:
  using Table = std::array<float, 12>;

  static constexpr Table kRotations = {15, 30, 45, 60, 75, 90, 345, 330, 315, 300, 288.76f, 270};

  static constexpr Table posGunM = kRotations;
  static constexpr Table posGunL = kRotations;
  static constexpr Table posGunLPlus = kRotations;
  static constexpr Table posGunS = kRotations;
  static constexpr Table posGunF = kRotations;
  static constexpr Table posGunFPlus = kRotations;
  static constexpr Table posGunC = kRotations;
};

}  // namespace game
