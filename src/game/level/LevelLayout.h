#pragma once
// What the map builder learns about a level while it builds it: the world, the
// player's spawn point, the level flow's object and the camera's limits.

#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace game {

/// What the builder learns from the map while it builds a level.
struct LevelLayout {
  int world = 1;                          ///< from the map property "world"
  std::string look;                       ///< the map property "look" (empty: chosen by the level's name)
  engine::Object* playerSpawn = nullptr;  ///< the "PlayerSpawn" point
  engine::Object* stateControl = nullptr;
  float boundaryLeft = 0, boundaryRight = 0;  ///< camera limits in x from "Boundary" objects (0, 0: none)
  bool hasBoundaries = false;
  std::vector<engine::Object*> boundaries;  ///< the "Boundary" objects, in map order

  /// Turns the outermost two boundaries into the walls the player cannot walk
  /// through ("BoundaryLeft", "BoundaryRight": tall triggers on the marker layer).
  void MakeBoundaryWalls() const;
};

}  // namespace game
