#pragma once
// The pictures of the flying boss's parts that are scene objects of their
// own rather than skeleton slots: the turning cannon, its shell, the rocket
// and the pattern bullet. Drawn in the house style from the game's palette.

#include <memory>

#include "engine/render/ShapeGroup.h"

namespace game {

class FlyBossArt {
 public:
  /// The cannon, barrel along -x (towards what it aims at), pivot at (0, 0).
  static std::shared_ptr<engine::ShapeGroup> Cannon();
  /// A cannon shell flying along -x, centred on (0, 0).
  static std::shared_ptr<engine::ShapeGroup> Shell();
  /// A rocket nose down, centred on (0, 0), about 1.1 long.
  static std::shared_ptr<engine::ShapeGroup> Rocket();
  /// A glowing pattern bullet of radius about 0.22.
  static std::shared_ptr<engine::ShapeGroup> PatternOrb();
};

}  // namespace game
