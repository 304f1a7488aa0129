#include "game/autoplay/PilotEyes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/laser/Laser.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/base/GameLayers.h"
#include "game/enemies/BersekerEnemy.h"
#include "game/enemies/BladeEnemy.h"
#include "game/enemies/BurrowWorm.h"
#include "game/enemies/Death.h"
#include "game/enemies/FeralGirl.h"
#include "game/enemies/HealthBoxTrap.h"
#include "game/level/CheckStartElevator.h"
#include "game/level/Elevator.h"
#include "game/level/GameScreenManager.h"
#include "game/level/HealthBarManager.h"
#include "game/level/UIGameScreenManager.h"
#include "game/pickups/Traps.h"
#include "game/player/PlayerMovement.h"

namespace game {

namespace {

using engine::Vec2;

// How far around the character enemy shots are watched (units).
constexpr Vec2 kShotWatch{12, 9};
// A shot or enemy matched to last tick's must lie this close to where it was.
constexpr float kSameThingReach = 1.5f;
// The air jump rises this share of the ground jump's height.
constexpr float kAirJumpShare = 0.6f;
// The level's lasers are looked up again this often (ticks): bosses bring theirs with them.
constexpr long kLaserLookTicks = 60;

// The melee kinds, told by their look: what the aim target hangs from.
bool IsMelee(const engine::Object& aim) {
  for (const engine::Object* o = aim.parent(); o; o = o->parent())
    if (o->GetComponent<BladeEnemy>() || o->GetComponent<BersekerEnemy>() || o->GetComponent<FeralGirl>() ||
        o->GetComponent<Death>())
      return true;
  return false;
}

// A damage strip laid in the level (not the short-lived strike box of an enemy, which hangs from it).
bool IsDamageStrip(const engine::Object& o) {
  if (!o.GetComponent<HealthBoxTrap>()) return false;
  for (const engine::Object* p = o.parent(); p; p = p->parent())
    if (p->GetComponent<BurrowWorm>()) return false;
  return true;
}

float DistanceSquared(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

}  // namespace

bool PilotEyes::Look(engine::Scene& scene, GameScreenManager& session, UIGameScreenManager& hud) {
  if (scene_ != &scene) lookedForLasers_ = -1;
  scene_ = &scene;
  ++looks_;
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
    LookAtBody(*movement);
  }
  // The health left is read off the HUD's bar, as a player reads it.
  healthShare = HealthBarManager::current ? HealthBarManager::current->ShownShare() : 1.0f;
  LookAround(hud);
  LookAtBeams();
  goDirection = 0;
  if (hud.objGoRight && hud.objGoRight->activeInHierarchy()) goDirection = 1;
  if (hud.objGoLeft && hud.objGoLeft->activeInHierarchy()) goDirection = -1;
  return true;
}

void PilotEyes::LookAtBody(const PlayerMovement& movement) {
  body.standOffset = movement.defaulOffsetBoxHealth;
  body.standSize = movement.defaulSizeBoxHealth;
  body.proneOffset = movement.offsetBoxHealthLay;
  body.proneSize = movement.sizeBoxHealthLay;
  body.jumpOffset = movement.offsetBoxHealthJump;
  body.jumpSize = movement.sizeBoxHealthJump;
  if (const engine::BoxCollider* box = movement.boxHealth) {
    body.nowOffset = box->offset();
    body.nowSize = box->size();
  }
  body.gravity = movement.gravity;
  body.jumpSpeed = std::sqrt(std::max(0.0f, -2 * movement.gravity * movement.jumpHeight));
  body.airJumpSpeed = body.jumpSpeed * std::sqrt(kAirJumpShare);
  body.runSpeed = movement.saveRunSpeed > 0 ? movement.saveRunSpeed : movement.runSpeed;
  body.walkSpeed = movement.walkSpeed;
  body.groundDamping = movement.groundDamping;
  body.airDamping = movement.inAirDamping;
  body.prone = movement.isLay;
}

void PilotEyes::LookAround(UIGameScreenManager& hud) {
  // The exit door, once the HUD knows it, is seen without looking for it.
  exitOpen = false;
  engine::Object* door = hud.objDoorMissionComplete;
  if (door && door->activeInHierarchy()) {
    exitOpen = true;
    exitAt = door->transform().position();
  }
  // One look over the view for everything on screen, sorted by what it is.
  const engine::LayerMask mask = engine::LayerBit(GameLayers::Enemy) |
                                 engine::LayerBit(GameLayers::EnemyBullet) |
                                 engine::LayerBit(GameLayers::PlayerBullet) |
                                 engine::LayerBit(GameLayers::Pickup) | engine::LayerBit(GameLayers::Marker);
  const Vec2 centre = (view.min + view.max) * 0.5f;
  engine::PhysicsWorld::Of(*scene_).OverlapBoxAll(centre, view.max - view.min, 0, found_,
                                                  engine::QueryFilter(mask, true));
  const engine::Aabb shotWatch{player + Vec2{0, 1} - kShotWatch, player + Vec2{0, 1} + kShotWatch};
  lastEnemies_.swap(enemies);
  lastShots_.swap(shots);
  lastOwnShots_.swap(ownShots);
  ownShots.clear();
  enemies.clear();
  shots.clear();
  pickups.clear();
  warnings.clear();
  traps.clear();
  lift = {};
  ownShotsInView = false;
  for (const engine::Collider* c : found_) {
    const engine::Aabb box = c->bounds();
    const Sight sight{box.center(), box.size(), {}, c, false, {}};
    switch (c->object().layer()) {
      case GameLayers::Enemy:
        enemies.push_back(sight);
        enemies.back().melee = IsMelee(c->object());
        break;
      case GameLayers::EnemyBullet:
        // A trap's damage box (or a damage strip's) lies still on the floor: it is walked around, not dodged.
        if (c->object().GetComponent<Traps>() || IsDamageStrip(c->object())) {
          if (InView(sight.centre)) traps.push_back(sight);
        } else if (InView(sight.centre) && box.Overlaps(shotWatch)) {
          shots.push_back(sight);
        }
        break;
      case GameLayers::PlayerBullet:
        ownShotsInView = true;
        ownShots.push_back(sight);
        break;
      case GameLayers::Pickup:
        // A pickup has a solid body and a touch trigger: one sight each is enough.
        // What is tagged "Enemy" here is shot, not fetched (a mine's body, a drone).
        if (c->isTrigger() && !c->object().CompareTag("Enemy")) pickups.push_back(sight);
        break;
      case GameLayers::Marker:
        if (c->object().CompareTag("Warning")) {
          warnings.push_back(sight);
          break;
        }
        LookAtLift(c->object());
        // The door stands in the level as a marker once it shows.
        if (!door && !exitOpen && c->object().CompareTag("MissionComplete")) {
          exitOpen = true;
          exitAt = sight.centre;
        }
        break;
      default:
        break;
    }
  }
  Estimate(enemies, lastEnemies_);
  Estimate(shots, lastShots_);
  Estimate(ownShots, lastOwnShots_);
  const auto nearestFirst = [this](const Sight& a, const Sight& b) {
    return DistanceSquared(a.centre, player) < DistanceSquared(b.centre, player);
  };
  std::sort(enemies.begin(), enemies.end(), nearestFirst);
  std::sort(pickups.begin(), pickups.end(), nearestFirst);
}

void PilotEyes::LookAtLift(const engine::Object& boarding) {
  // The car is seen by its boarding place; its walled-up doorways tell that the ride is on.
  const auto* check = boarding.GetComponent<CheckStartElevator>();
  const Elevator* car = check ? check->elevator : nullptr;
  if (!car || !car->isStart || car->finished || !car->boundaryLeft || !car->boundaryRight) return;
  if (!car->boundaryLeft->activeSelf() || !car->boundaryRight->activeSelf()) return;
  lift.riding = true;
  lift.left = car->boundaryLeft->transform().position().x;
  lift.right = car->boundaryRight->transform().position().x;
}

void PilotEyes::LookAtBeams() {
  if (lookedForLasers_ < 0 || looks_ - lookedForLasers_ >= kLaserLookTicks) {
    lasers_ = engine::Laser::AllIn(*scene_);
    lookedForLasers_ = looks_;
  }
  beams.clear();
  for (const engine::Laser* laser : lasers_) {
    const engine::Laser::State state = laser->state();
    // Only what a player sees: a boss's beam or its blinking sight, not an aiming line.
    if (state == engine::Laser::State::Off || !laser->def.fires) continue;
    if (!InView(laser->origin()) && !InView(laser->endPoint())) continue;
    beams.push_back({laser->origin(), laser->endPoint(), laser->direction(),
                     state == engine::Laser::State::Firing, laser->warmUpLeft()});
  }
}

// Velocity of each sight from the same collider's place a tick ago.
void PilotEyes::Estimate(std::vector<Sight>& now, const std::vector<Sight>& before) const {
  for (Sight& s : now) {
    for (const Sight& b : before) {
      if (b.collider != s.collider || DistanceSquared(b.centre, s.centre) > kSameThingReach * kSameThingReach)
        continue;
      s.velocity = (s.centre - b.centre) * 60.0f;
      // A shot seen for its first tick has no speed yet: it gets no acceleration either.
      if (b.velocity.x != 0 || b.velocity.y != 0) s.acceleration = (s.velocity - b.velocity) * 60.0f;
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

bool PilotEyes::ClearShot(Vec2 from, Vec2 to) const {
  engine::PhysicsWorld::Of(*scene_).LinecastAll(
      from, to, lineHits_, engine::QueryFilter(engine::LayerBit(GameLayers::Ground), false, self_));
  for (const engine::RaycastHit& hit : lineHits_)
    if (hit.collider && hit.collider->object().CompareTag("Ground")) return false;
  return true;
}

bool PilotEyes::InView(Vec2 p) const {
  return p.x >= view.min.x && p.x <= view.max.x && p.y >= view.min.y && p.y <= view.max.y;
}

}  // namespace game
