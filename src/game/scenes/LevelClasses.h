#pragma once
// The classes a level map may use, and what each becomes. See docs/levels.md
// for the designer's view of the same list.

#include "game/scenes/MapBuilder.h"

namespace game {

/// What the builder learns from the map while it builds a level.
struct LevelLayout {
  int world = 1;                          ///< from the map property "world"
  engine::Object* playerSpawn = nullptr;  ///< the "PlayerSpawn" point
  engine::Object* stateControl = nullptr;
  float boundaryLeft = 0, boundaryRight = 0;  ///< camera limits in x from "Boundary" objects (0, 0: none)
  bool hasBoundaries = false;
};

class LevelClasses {
 public:
  /// Registers every level class into `builder`; what they find goes to `layout`.
  static void Register(MapBuilder& builder, LevelLayout& layout);
};

}  // namespace game
