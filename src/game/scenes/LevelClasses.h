#pragma once
// The classes a level map may use, and what each becomes. See docs/levels.md
// for the designer's view of the same list.

#include <vector>

#include "game/scenes/MapBuilder.h"

namespace game {

/// What the builder learns from the map while it builds a level.
struct LevelLayout {
  int world = 1;                          ///< from the map property "world"
  engine::Object* playerSpawn = nullptr;  ///< the "PlayerSpawn" point
  engine::Object* stateControl = nullptr;
  float boundaryLeft = 0, boundaryRight = 0;  ///< camera limits in x from "Boundary" objects (0, 0: none)
  bool hasBoundaries = false;
  std::vector<engine::Object*> boundaries;  ///< the "Boundary" objects, in map order

  /// Turns the outermost two boundaries into the walls the player cannot walk
  /// through ("BoundaryLeft", "BoundaryRight": tall triggers on the marker layer).
  void MakeBoundaryWalls() const;
};

class LevelClasses {
 public:
  /// Registers every level class into `builder`; what they find goes to `layout`.
  static void Register(MapBuilder& builder, LevelLayout& layout);
};

}  // namespace game
