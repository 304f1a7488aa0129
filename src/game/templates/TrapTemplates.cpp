#include "game/templates/TrapTemplates.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/laser/Laser.h"
#include "engine/physics/Collider.h"
#include "game/base/GameLayers.h"
#include "game/enemies/BoneTakeDamageEnemy.h"
#include "game/enemies/VisibilityBox.h"
#include "game/pickups/BoxWood.h"
#include "game/pickups/SetActiveLazeTrap.h"
#include "game/pickups/TrapArt.h"
#include "game/pickups/TrapDamage.h"
#include "game/pickups/TrapExp.h"
#include "game/pickups/TrapExpTime.h"
#include "game/pickups/TrapSlow.h"
#include "game/templates/EnemyTemplateParts.h"
#include "game/templates/TemplateCatalog.h"
#include "game/templates/TemplateParts.h"

namespace game {

using engine::Object;
using engine::Vec2;
using templateparts::Child;
using templateparts::Trigger;

namespace {

constexpr const char* kSpikes = "traps/spikes";
constexpr const char* kMine = "traps/mine";
constexpr const char* kTimeMine = "traps/timemine";
constexpr const char* kClamp = "traps/clamp";

// The root of every trap: its damage box, a trigger on the enemy-bullet layer
// that meets the player's hurt box and nothing the player shoots.
engine::BoxCollider& DamageBox(Object& root, Vec2 size, Vec2 centre) {
  root.SetLayer(GameLayers::EnemyBullet);
  root.AddComponent<VisibilityBox>(size + Vec2{0.6f, 0.6f}, centre);
  return Trigger(root, size, centre);
}

// The part of a shootable trap the player's shots meet: tagged "Enemy", on
// the pickup layer, passing every hit to the trap, with the trap's health bar
// above it. A mine lies below the line a standing player shoots along, so the
// auto-aim does not pick it: it is shot lying prone, or blown by a grenade.
enemyparts::Bar ShootableBody(Object& root, Vec2 size, Vec2 centre) {
  Object& body = Child(root, "Body", centre);
  body.SetTag("Enemy");
  body.SetLayer(GameLayers::Pickup);
  Trigger(body, size, {});
  body.AddComponent<BoneTakeDamageEnemy>().parentObj = &root;
  return enemyparts::HealthBar(root, centre + Vec2{0, size.y / 2 + 0.35f});
}

void BuildSpikes(engine::Runtime& runtime, Object& root) {
  auto& box = DamageBox(root, {1.5f, 0.5f}, {0, 0.25f});
  auto& trap = root.AddComponent<TrapDamage>();
  trap.box = &box;
  trap.health = 10;
  trap._anim = &enemyparts::Skeleton(runtime, root, kSpikes, "", "idle", false);
}

void BuildMine(engine::Runtime& runtime, Object& root) {
  auto& box = DamageBox(root, {0.9f, 0.45f}, {0, 0.22f});
  (void)box;
  auto& trap = root.AddComponent<TrapExp>();
  trap.health = 15;
  trap.healthTrap = 10;
  enemyparts::Skeleton(runtime, root, kMine, "", "idle", false);
  trap.healthBar = ShootableBody(root, {0.9f, 0.5f}, {0, 0.25f}).fill;
}

void BuildTimeMine(engine::Runtime& runtime, Object& root) {
  // The blast reaches well beyond the drum: a player who steps on it has a
  // second to get clear.
  auto& box = DamageBox(root, {2.4f, 1.4f}, {0, 0.7f});
  auto& trap = root.AddComponent<TrapExpTime>();
  trap.box = &box;
  trap.health = 20;
  trap.healthTrap = 20;
  trap._ske = &enemyparts::Skeleton(runtime, root, kTimeMine, "", "idle", false);
  trap.healthBar = ShootableBody(root, {0.9f, 0.7f}, {0, 0.35f}).fill;
}

void BuildClamp(engine::Runtime& runtime, Object& root) {
  DamageBox(root, {1.0f, 0.35f}, {0, 0.17f});
  auto& trap = root.AddComponent<TrapSlow>();
  trap.stunType = Stun::Slow;
  trap.health = 10;
  trap.time = 3;
  trap._skeAnim = &enemyparts::Skeleton(runtime, root, kClamp, "", "idle", false);
}

void BuildLaserTrap(Object& root) {
  root.AddComponent<VisibilityBox>(Vec2{1.2f, 1.2f}, Vec2{});
  enemyparts::Sprite(root, TrapArt::LaserEmitter(), 12);
  Object& beam = Child(root, "Laze", {0.42f, 0});
  engine::LaserDef def;
  def.length = 14;
  def.hitMask = engine::LayerBit(GameLayers::Player);
  def.blockMask = engine::LayerBit(GameLayers::Ground);
  def.warmUp = 1.0f;          // the sight line shows where it will strike
  def.reportInterval = 0.5f;  // a player held in the beam is hurt twice a second
  def.beamColor = {1.0f, 0.3f, 0.3f, 1.0f};
  def.glowColor = {1.0f, 0.3f, 0.3f, 0.3f};
  auto& laser = beam.AddComponent<engine::Laser>(def);
  laser.carrier = root.ref();
  beam.SetActive(false);
  auto& sw = root.AddComponent<SetActiveLazeTrap>();
  sw.laze = &beam;
}

void BuildBoxWood(Object& root) {
  constexpr float kSize = 1.4f;  // as high as a standing player's shots
  root.SetTag("Enemy");
  root.SetLayer(GameLayers::Pickup);
  Trigger(root, {kSize, kSize}, {0, kSize / 2});
  root.AddComponent<VisibilityBox>(Vec2{kSize + 0.4f, kSize + 0.4f}, Vec2{0, kSize / 2});
  enemyparts::AimTarget(root, "TargetEnemy", {0, kSize / 2}, Vec2{kSize, kSize} * 0.9f);
  Object& picture = Child(root, "Box", {});
  enemyparts::Sprite(picture, TrapArt::BoxWood(kSize), 4);
  auto& crate = root.AddComponent<BoxWood>();
  crate.box = &picture;
  crate.numberCoin = 2;
  crate.stSpawItem = true;
  crate.nbPercent = 30;
  crate.listItem = {"ItemHealth", "ItemBulletS", "ItemBulletL"};
}

}  // namespace

void RegisterTrapTemplates(engine::Runtime& runtime, TemplateCatalog& catalog) {
  engine::Templates& t = runtime.templates();
  engine::Runtime* rt = &runtime;
  t.Register("TrapDamage", [rt](Object& o) { BuildSpikes(*rt, o); });
  t.Register("TrapExp", [rt](Object& o) { BuildMine(*rt, o); });
  t.Register("TrapExpTime", [rt](Object& o) { BuildTimeMine(*rt, o); });
  t.Register("TrapSlow", [rt](Object& o) { BuildClamp(*rt, o); });
  t.Register("LaserTrap", [](Object& o) { BuildLaserTrap(o); });
  t.Register("BoxWood", [](Object& o) { BuildBoxWood(o); });
  t.Register("BoxWoodBreak", [](Object& o) { enemyparts::PooledBurst(o, TrapArt::WoodSplinters(), 0.9f); });

  for (const char* skeleton : {kSpikes, kMine, kTimeMine, kClamp}) catalog.NeedSkeleton(skeleton);
  catalog.Pool("EffectPool", "BoxWoodBreak", 2);
}

}  // namespace game
