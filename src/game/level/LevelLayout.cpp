/*
 * Turns the leftmost and rightmost of the collected boundary objects into named trigger walls,
 * leaving those between them as they are.
 */
#include "game/level/LevelLayout.h"

#include <algorithm>
#include <utility>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/base/GameLayers.h"

namespace game {

void LevelLayout::MakeBoundaryWalls() const {
  // Two are needed for two distinct walls: a lone boundary would be both ends at once, and an
  // empty list gives nothing to dereference.
  if (boundaries.size() < 2) return;
  auto byX = [](const engine::Object* a, const engine::Object* b) {
    return a->transform().position().x < b->transform().position().x;
  };
  auto [left, right] = std::minmax_element(boundaries.begin(), boundaries.end(), byX);
  const std::pair<engine::Object*, const char*> walls[] = {{*left, "BoundaryLeft"},
                                                           {*right, "BoundaryRight"}};
  for (const auto& [wall, name] : walls) {
    wall->SetName(name);
    wall->SetLayer(GameLayers::Marker);
    // Tall enough for any jump; its centre a little above the ground line.
    wall->AddComponent<engine::BoxCollider>(engine::Vec2{1, 60}, engine::Vec2{0, 20}).SetTrigger(true);
  }
}

}  // namespace game
