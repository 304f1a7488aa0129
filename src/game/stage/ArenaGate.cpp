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
  // The view closes on the arena with a little room past its edges, so a
  // player against either side stays clear of the screen's edge.
  limits.left = left() - CameraManager::kEdgeRoomLeft;
  limits.right = right() + CameraManager::kEdgeRoomRight;
  bounds->TransitionTo(limits, closeSeconds);
}

}  // namespace game
