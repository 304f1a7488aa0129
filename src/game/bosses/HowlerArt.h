#pragma once
// The pictures of the hell howler's parts that are scene objects of their
// own: the fireball of its fan of shots and the shock wave of its smash.
// Drawn in the house style from the game's palette.

#include <memory>

#include "engine/render/ShapeGroup.h"

namespace game {

class HowlerArt {
 public:
  /// A fireball flying along +x, centred on (0, 0), about 0.8 long.
  static std::shared_ptr<engine::ShapeGroup> Fireball();
  /// A low wall of fire and dust running along +x, standing on y 0, about 1.6 wide.
  static std::shared_ptr<engine::ShapeGroup> ShockWave();
};

}  // namespace game
