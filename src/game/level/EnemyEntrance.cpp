#include "game/level/EnemyEntrance.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/art/Palette.h"
#include "game/base/GameLayers.h"
#include "game/base/GameUtil.h"

namespace game {

namespace {
constexpr float kGroundSearch = 12.0f;

// The top of the solid ground (or platform) under `at`, searching `depth` units down.
std::optional<float> GroundUnder(engine::Scene& scene, engine::Vec2 at, float depth) {
  const engine::QueryFilter ground(GameLayers::kTerrain, false);
  if (engine::RaycastHit hit = engine::PhysicsWorld::Of(scene).Raycast(at, {0, -1}, depth, ground))
    return hit.point.y;
  return std::nullopt;
}

// Whether an enemy can walk from `from` to `to` at knee height: no wall but
// the low ones walkers jump ("CanJump"), no marker that turns them back
// ("CanotJump") and no pit between.
bool OpenWay(engine::Scene& scene, engine::Vec2 from, engine::Vec2 to) {
  std::vector<engine::RaycastHit> hits;
  const engine::QueryFilter blocks(
      engine::LayerBit(GameLayers::Ground) | engine::LayerBit(GameLayers::Marker), true);
  const engine::Vec2 knee{0, 0.6f};
  engine::PhysicsWorld::Of(scene).LinecastAll(from + knee, to + knee, hits, blocks);
  for (const engine::RaycastHit& hit : hits) {
    const engine::Object& o = hit.collider->object();
    const bool wall = !hit.collider->isTrigger() && !o.CompareTag("CanJump");
    if (wall || o.CompareTag("CanotJump") || o.CompareTag("Abyss")) return false;
  }
  // Solid ground all along (a pit has no Abyss volume everywhere).
  for (float t = 0.25f; t < 1.0f; t += 0.25f)
    if (!GroundUnder(scene, from + (to - from) * t + engine::Vec2{0, 0.5f}, 3)) return false;
  return true;
}
}  // namespace

EnemyEntrance::Entry EnemyEntrance::EntryFor(engine::Scene& scene, engine::Vec2 spawner, bool fromLeft,
                                             int index) {
  Entry entry{spawner, false};
  const engine::Camera* camera = engine::Camera::Main(scene);
  if (!camera) return entry;
  // A spawner out of sight (or at the very edge) keeps its place: its enemies walk in.
  const engine::Bounds view = camera->ViewBounds();
  const bool inView = spawner.x > view.min.x + kSeen && spawner.x < view.max.x - kSeen &&
                      spawner.y > view.min.y - 1.0f && spawner.y < view.max.y;
  if (!inView) return entry;

  const float away = fromLeft ? -1.0f : 1.0f;
  // Along the way the enemies come, away from the fight, where there is ground
  // and nothing between that turns them back.
  const engine::Vec2 spread = spawner + engine::Vec2{away * kSpacing * index, 0};
  if (index > 0 && GroundUnder(scene, spread + engine::Vec2{0, 0.5f}, kGroundSearch) &&
      OpenWay(scene, spread, spawner))
    entry.at = spread;

  // Walked in from just outside the view's edge on its side, when there is
  // ground there and nothing turns it back on the way.
  const float edge = fromLeft ? view.min.x : view.max.x;
  const float sideX = edge + away * (kOutside + kSpacing * index);
  if (std::optional<float> floor = GroundUnder(scene, {sideX, view.max.y}, view.max.y - view.min.y + 2)) {
    const engine::Vec2 side{sideX, *floor + 0.05f};
    if (OpenWay(scene, side, entry.at)) {
      entry.at = side;
      return entry;
    }
  }
  // Else dropped from above the view, or from under the ceiling over the spot.
  float top = view.max.y + kAboveView;
  const engine::QueryFilter solid(engine::LayerBit(GameLayers::Ground), false);
  const engine::Vec2 head = entry.at + engine::Vec2{0, 0.5f};
  if (engine::RaycastHit ceiling =
          engine::PhysicsWorld::Of(scene).Raycast(head, {0, 1}, std::max(0.0f, top - head.y), solid))
    top = ceiling.point.y - kUnderCeiling;
  if (top > entry.at.y + 0.5f) {
    entry.at.y = top;
    entry.dropsIn = true;
  }
  return entry;
}

void EnemyEntrance::Enter(engine::Object& enemy, const Entry& entry) {
  enemy.transform().SetPosition(entry.at);
  if (auto* motor = enemy.GetComponent<engine::CharacterMotor>()) motor->ResetState();
  auto* watch = enemy.GetComponent<EnemyEntrance>();
  if (!entry.dropsIn) {
    if (watch) watch->SetEnabled(false);
    return;
  }
  // Made once per pooled enemy, at its first drop.
  if (!watch) watch = &enemy.AddComponent<EnemyEntrance>();
  watch->Watch();
}

void EnemyEntrance::Watch() {
  airborne_ = false;
  watched_ = 0;
  SetEnabled(true);
}

void EnemyEntrance::Update() {
  auto* motor = GetComponent<engine::CharacterMotor>();
  watched_ += time().deltaTime();
  if (!motor || watched_ > kWatchSeconds) {
    SetEnabled(false);
    return;
  }
  if (!motor->isGrounded()) {
    airborne_ = true;
    return;
  }
  if (!airborne_) return;
  GameUtil::objectPoolSpawn(scene(), "EffectPool", kPuff, transform().position() + engine::Vec2{0, 0.05f}, 0);
  SetEnabled(false);
}

engine::EmitterDef EnemyEntrance::Puff() {
  engine::EmitterDef def;
  def.duration = 0.1f;
  def.looping = false;
  def.rate = 0;
  def.bursts = {{0, 18}};
  def.maxParticles = 20;
  def.lifetimeMin = 0.3f;
  def.lifetimeMax = 0.6f;
  def.speedMin = 1.2f;
  def.speedMax = 3.0f;
  def.direction = 90;
  def.spread = 170;
  def.gravity = {0, -3};
  def.drag = 3;
  def.sizeStart = 0.28f;
  def.sizeEnd = 0.08f;
  def.colorStart = Palette::Shade(Palette::smoke, 0.4f).WithAlpha(0.75f);
  def.colorEnd = Palette::smoke.WithAlpha(0);
  return def;
}

}  // namespace game
