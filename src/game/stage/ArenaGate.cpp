#include "game/stage/ArenaGate.h"

#include "engine/camera/CameraBoundaries.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/base/GameLayers.h"
#include "game/stage/CameraManager.h"

namespace game {

namespace {
constexpr float kWallWidth = 1;
}

void ArenaGate::OnTriggerEnter2D(engine::Collider& other) {
  if (other.object().CompareTag("HealPlayer")) Close();
}

float ArenaGate::left() const { return transform().position().x - size.x / 2; }

float ArenaGate::right() const { return transform().position().x + size.x / 2; }

void ArenaGate::Close() {
  if (closed_) return;
  closed_ = true;
  // The wall stands just outside the arena's left edge, from far below the floor to far above the view.
  engine::Object& wall = scene().CreateObject("ArenaWall", &object());
  wall.transform().SetLocalPosition({-size.x / 2 - kWallWidth / 2, 0});
  wall.SetLayer(GameLayers::Ground);
  wall.SetTag("CanotJump");
  wall.AddComponent<engine::BoxCollider>(engine::Vec2{kWallWidth, size.y * 3});
  engine::CameraBoundaries* bounds =
      CameraManager::current ? CameraManager::current->numericBoundaries : nullptr;
  if (!bounds) return;
  engine::BoundaryLimits limits = bounds->limits;
  limits.useLeft = limits.useRight = true;
  // The view closes on the arena's own walls: with room past them, a boss
  // waiting beyond its hall's wall (the cave king before it rises) came into
  // view and the fight stood still with the player shooting at it there.
  limits.left = left();
  limits.right = right();
  bounds->TransitionTo(limits, closeSeconds);
}

}  // namespace game
