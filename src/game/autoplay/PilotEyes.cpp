#include "game/autoplay/PilotEyes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/level/GameLayers.h"
#include "game/level/GameScreenManager.h"
#include "game/level/UIGameScreenManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"

namespace game {

namespace {

using engine::Vec2;

// How far around the character enemy shots are watched (units).
constexpr Vec2 kShotWatch{12, 9};
// A shot or enemy matched to last tick's must lie this close to where it was.
constexpr float kSameThingReach = 1.5f;

float DistanceSquared(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

}  // namespace

bool PilotEyes::Look(engine::Scene& scene, GameScreenManager& session, UIGameScreenManager& hud) {
  scene_ = &scene;
  const engine::Camera* camera = engine::Camera::Main(scene);
  self_ = session.playerTransform;
  if (!camera || !self_ || !self_->activeInHierarchy()) return false;
  view = camera->ViewBounds();
  const Vec2 last = player;
  player = self_->transform().position();
  playerVelocity = (player - last) * 60.0f;
  if (const auto* movement = self_->GetComponent<PlayerMovement>()) {
    grounded = movement->isGrounded();
    facingLeft = movement->faceIsLeft;
  }
  if (const auto* character = self_->GetComponent<Player>(); character && session.totalHPPlayer > 0)
    healthShare = std::clamp(character->health / session.totalHPPlayer, 0.0f, 1.0f);
  LookForEnemies();
  LookForShots();
  LookForOwnShots();
  LookForPickups();
  goDirection = 0;
  if (hud.objGoRight && hud.objGoRight->activeInHierarchy()) goDirection = 1;
  if (hud.objGoLeft && hud.objGoLeft->activeInHierarchy()) goDirection = -1;
  LookForExit(hud);
  return true;
}

void PilotEyes::LookForEnemies() {
  auto& physics = engine::PhysicsWorld::Of(*scene_);
  const Vec2 centre = (view.min + view.max) * 0.5f;
  physics.OverlapBoxAll(centre, view.max - view.min, 0, found_,
                        engine::QueryFilter(engine::LayerBit(GameLayers::Enemy), true));
  lastEnemies_.swap(enemies);
  enemies.clear();
  for (const engine::Collider* c : found_) {
    const engine::Aabb box = c->bounds();
    enemies.push_back({box.center(), box.size(), {}, c});
  }
  Estimate(enemies, lastEnemies_);
  std::sort(enemies.begin(), enemies.end(), [this](const Sight& a, const Sight& b) {
    return DistanceSquared(a.centre, player) < DistanceSquared(b.centre, player);
  });
}

void PilotEyes::LookForShots() {
  auto& physics = engine::PhysicsWorld::Of(*scene_);
  physics.OverlapBoxAll(player + Vec2{0, 1}, kShotWatch * 2.0f, 0, found_,
                        engine::QueryFilter(engine::LayerBit(GameLayers::EnemyBullet), true));
  lastShots_.swap(shots);
  shots.clear();
  for (const engine::Collider* c : found_) {
    const engine::Aabb box = c->bounds();
    if (InView(box.center())) shots.push_back({box.center(), box.size(), {}, c});
  }
  Estimate(shots, lastShots_);
}

void PilotEyes::LookForOwnShots() {
  auto& physics = engine::PhysicsWorld::Of(*scene_);
  const Vec2 centre = (view.min + view.max) * 0.5f;
  physics.OverlapBoxAll(centre, view.max - view.min, 0, found_,
                        engine::QueryFilter(engine::LayerBit(GameLayers::PlayerBullet), true));
  ownShotsInView = !found_.empty();
}

void PilotEyes::LookForPickups() {
  auto& physics = engine::PhysicsWorld::Of(*scene_);
  const Vec2 centre = (view.min + view.max) * 0.5f;
  physics.OverlapBoxAll(centre, view.max - view.min, 0, found_,
                        engine::QueryFilter(engine::LayerBit(GameLayers::Pickup), true));
  pickups.clear();
  for (const engine::Collider* c : found_) {
    // A pickup has a solid body and a touch trigger: one sight each is enough.
    if (!c->isTrigger()) continue;
    const engine::Aabb box = c->bounds();
    pickups.push_back({box.center(), box.size(), {}, c});
  }
  std::sort(pickups.begin(), pickups.end(), [this](const Sight& a, const Sight& b) {
    return DistanceSquared(a.centre, player) < DistanceSquared(b.centre, player);
  });
}

void PilotEyes::LookForExit(UIGameScreenManager& hud) {
  exitOpen = false;
  if (engine::Object* door = hud.objDoorMissionComplete; door && door->activeInHierarchy()) {
    exitOpen = true;
    exitAt = door->transform().position();
    return;
  }
  // The door stands in the level as a marker once it shows; look for it in view.
  auto& physics = engine::PhysicsWorld::Of(*scene_);
  const Vec2 centre = (view.min + view.max) * 0.5f;
  physics.OverlapBoxAll(centre, view.max - view.min, 0, found_,
                        engine::QueryFilter(engine::LayerBit(GameLayers::Marker), true));
  for (const engine::Collider* c : found_) {
    if (!c->object().CompareTag("MissionComplete")) continue;
    exitOpen = true;
    exitAt = c->bounds().center();
    return;
  }
}

// Velocity of each sight from the same collider's place a tick ago.
void PilotEyes::Estimate(std::vector<Sight>& now, const std::vector<Sight>& before) const {
  for (Sight& s : now) {
    for (const Sight& b : before) {
      if (b.collider != s.collider || DistanceSquared(b.centre, s.centre) > kSameThingReach * kSameThingReach)
        continue;
      s.velocity = (s.centre - b.centre) * 60.0f;
      break;
    }
  }
}

bool PilotEyes::GroundAt(float x, float top, float depth, float& surface) const {
  auto& physics = engine::PhysicsWorld::Of(*scene_);
  const engine::RaycastHit hit =
      physics.Raycast({x, top}, {0, -1}, depth, engine::QueryFilter(GameLayers::kTerrain, false, self_));
  if (!hit) return false;
  surface = hit.point.y;
  return true;
}

bool PilotEyes::WallAhead(int direction, float distance) const {
  auto& physics = engine::PhysicsWorld::Of(*scene_);
  const Vec2 knees = player + Vec2{0, 0.4f};
  const engine::RaycastHit hit =
      physics.Raycast(knees, {static_cast<float>(direction), 0}, distance,
                      engine::QueryFilter(engine::LayerBit(GameLayers::Ground), false, self_));
  // A steep face only: the slopes of a hill are walked up.
  return hit && std::abs(hit.normal.x) > 0.8f;
}

bool PilotEyes::InView(Vec2 p) const {
  return p.x >= view.min.x && p.x <= view.max.x && p.y >= view.min.y && p.y <= view.max.y;
}

}  // namespace game
