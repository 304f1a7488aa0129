#include "game/templates/FlyingEnemyTemplates.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/patterns/BulletEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "game/art/DrawLayers.h"
#include "game/art/Palette.h"
#include "game/base/GameLayers.h"
#include "game/enemies/ActionAnimation.h"
#include "game/enemies/BatEnemy.h"
#include "game/enemies/BatFollowEnemy.h"
#include "game/enemies/BoomFlyBoomer.h"
#include "game/enemies/BulletGeneral.h"
#include "game/enemies/DamageEnemyBone.h"
#include "game/enemies/DroneOneEyeFly.h"
#include "game/enemies/EnemyArt.h"
#include "game/enemies/FlyBoomer.h"
#include "game/enemies/FlyShooterRocket.h"
#include "game/enemies/FlyWormEnemy.h"
#include "game/enemies/FlyerWreck.h"
#include "game/enemies/PatternBulletEnemy.h"
#include "game/enemies/VisibilityBox.h"
#include "game/projectiles/ProjectileSprite.h"
#include "game/templates/EnemyTemplateParts.h"
#include "game/templates/TemplateCatalog.h"
#include "game/templates/TemplateParts.h"

namespace game {

using engine::Object;
using engine::Vec2;
using templateparts::Child;
using templateparts::Trigger;

namespace {

constexpr const char* kDroneShot = "BulletDroneOne";

// The body every flyer has: the hit box tagged "Enemy" centred on the root
// (on the default layer, like the walkers'), the view box, the aim target
// and the health bar above; the skeleton faces right unless `mirrored`.
struct FlyerBody {
  const char* skeleton;
  Vec2 size;
  bool mirrored;  ///< faces left at a positive scale
};

struct FlyerParts {
  engine::BoxCollider* box;
  enemyparts::Bar bar;
};

// The wreck left when the flyer is shot down: the same skeleton, hidden on a
// child made after the flyer's own, so that the kinds find their skeleton first.
void AddWreck(engine::Runtime& runtime, Object& root, const FlyerBody& body) {
  Object& wreck = Child(root, "Wreck", {});
  if (body.mirrored) wreck.transform().SetLocalScale({-1, 1});
  auto& anim = wreck.AddComponent<engine::SkeletonAnimation>();
  anim.SetSkeletonData(templateparts::SkeletonData(wreck, body.skeleton));
  if (!anim.valid()) runtime.log().Error(std::string("Enemy skeleton missing: ") + body.skeleton);
  anim.sortingLayer = EnemyArt::kSortingLayer;
  anim.loop = false;
  wreck.AddComponent<FlyerWreck>().halfHeight = body.size.y / 2;
  wreck.SetActive(false);
}

FlyerParts AddFlyerBody(engine::Runtime& runtime, Object& root, const FlyerBody& body) {
  root.SetTag("Enemy");
  root.SetLayer(GameLayers::Default);
  auto& box = Trigger(root, body.size, {});
  root.AddComponent<VisibilityBox>(body.size + Vec2{0.6f, 0.6f}, Vec2{});
  enemyparts::AimTarget(root, "TargetEnemy", {}, body.size * 0.9f);
  enemyparts::Skeleton(runtime, root, body.skeleton, "", "fly", body.mirrored)
      .object()
      .AddComponent<ActionAnimation>();
  FlyerParts parts{&box, enemyparts::HealthBar(root, {0, body.size.y / 2 + 0.4f})};
  AddWreck(runtime, root, body);
  return parts;
}

template <class F>
F& Flyer(engine::Runtime& runtime, Object& root, const FlyerBody& body, float health) {
  auto& f = root.AddComponent<F>();
  FlyerParts parts = AddFlyerBody(runtime, root, body);
  f.box = parts.box;
  f.parentHealth = parts.bar.frame;
  f.healthBar = parts.bar.fill;
  f.startHealth = health;
  f.stSpawCoin = true;
  return f;
}

template <class F>
F& Weaver(engine::Runtime& runtime, Object& root, const char* skeleton, float health) {
  auto& f = root.AddComponent<F>();
  FlyerParts parts = AddFlyerBody(runtime, root, {skeleton, {1.2f, 0.6f}, true});
  f.parentBar = parts.bar.frame;
  f.healthBar = parts.bar.fill;
  f.startHealth = health;
  f.stSpawCoin = true;
  return f;
}

// ---- the bat and the worms ----

void BuildBat(engine::Runtime& runtime, Object& root) {
  auto& b = Flyer<BatEnemy>(runtime, root, {"enemies/bat", {0.9f, 0.5f}, false}, 6);
  b.speed = 2.5f;
  b.dxfTime = 2;
  b.distanceRotate = 6;
  b.nbPercent = 60;
  enemyparts::Hurter(root, "Body", {0.8f, 0.45f}, {}).AddComponent<DamageEnemyBone>().damageStart =
      b.damageStart;
}

void BuildFollower(engine::Runtime& runtime, Object& root) {
  auto& f = Flyer<BatFollowEnemy>(runtime, root, {"enemies/flyworm", {1.0f, 0.5f}, true}, 8);
  f.speed = -0.9f;  // along own position minus target: negative closes in
  f.damage = 8;
  f.nbPercent = 60;
  Object& body = enemyparts::Hurter(root, "ObjDamage", {0.9f, 0.45f}, {});
  body.AddComponent<DamageEnemyBone>();
  f.objDamage = &body;
}

void BuildFlyWorm(engine::Runtime& runtime, Object& root) {
  Flyer<FlyWormEnemy>(runtime, root, {"enemies/flyworm", {1.0f, 0.5f}, true}, 6);
}

// ---- the drone ----

void BuildDrone(engine::Runtime& runtime, Object& root) {
  auto& d = Flyer<DroneOneEyeFly>(runtime, root, {"enemies/drone", {0.9f, 0.9f}, true}, 16);
  // Along own position minus target: negative closes in. It keeps the move it
  // picked for timeRate seconds, so a speed of -1 / timeRate ends each move on
  // its target; faster, it would fly past it (into the ground below the box).
  d.speed = -1.0f / d.timeRate;
  d.xAdd = 2.5f;
  Object& eye = Child(root, "PosBullet", {0, -0.1f});
  auto& emitter = eye.AddComponent<engine::BulletEmitter>();
  // Three slow shots fanned downwards every 2.4 s, the first after a 0.8 s sight.
  emitter.pattern.shape = engine::PatternShape::Fan;
  emitter.pattern.count = 3;
  emitter.pattern.heading = -90;
  emitter.pattern.spread = 50;
  emitter.pattern.volleys = 0;
  emitter.pattern.volleyInterval = 2.4f;
  emitter.pattern.speed = 3.5f;
  emitter.pattern.lifetime = 4;
  emitter.pattern.spawnRadius = 0.35f;
  emitter.pattern.warmUp = 0.8f;
  emitter.bulletTemplate = kDroneShot;
  emitter.prewarm = 12;  // two volleys out while a new life starts shooting
  emitter.telegraphColor = Palette::enemyShot.WithAlpha(0.9f);
  emitter.sortingLayer = DrawLayers::Shots;
  d.posBullet = &eye;
}

// ---- the weavers ----

void BuildGunship(engine::Runtime& runtime, Object& root) {
  auto& g = Weaver<FlyShooterRocket>(runtime, root, "enemies/gunship", 14);
  g.dxfTime = 2.2f;
  g.dySin = 0.8f;
  g.sinDx = 1.5f;
  g.timeRate = 2.2f;
  g.rotateSpeed = 3;
  Object& gun = Child(root, "Gun", {0.05f, -0.3f});
  enemyparts::Sprite(gun, EnemyArt::FlyerGun(), 5);
  g.gun = &gun;
  g.posBullet = &Child(gun, "PosBullet", {-0.6f, 0});
}

void BuildCarrier(engine::Runtime& runtime, Object& root) {
  auto& c = Weaver<FlyBoomer>(runtime, root, "enemies/carrier", 14);
  c.dxfTime = 2;
  c.dySin = 0.6f;
  c.speedBoom = 0.5f;  // slow enough to see it fall and step aside
  c.setEndway = true;  // its section does not wait for it
  c.posBoom = &Child(root, "PosBoom", {0, -0.45f});
  Object& bomb = Child(*c.posBoom, "Boom", {});
  bomb.SetLayer(GameLayers::EnemyBullet);
  enemyparts::Sprite(bomb, EnemyArt::Bomb(), 4);
  Trigger(bomb, {0.34f, 0.34f}, {0, -0.05f});
  auto& fall = bomb.AddComponent<BoomFlyBoomer>();
  fall.objPool = false;  // the carrier's own bomb: hidden when spent, back in the rack next life
  c.boom = &bomb;
  Object& trail = Child(bomb, "ParBom", {0, 0.14f});
  trail.AddComponent<engine::ParticleEmitter>(EnemyArt::BombFuse()).sortingLayer = DrawLayers::Effects;
  trail.SetActive(false);
  c.parBom = &trail;
}

// ---- bullets and bursts ----

void BuildRocket(Object& o) {
  o.SetLayer(GameLayers::EnemyBullet);
  o.AddComponent<ProjectileSprite>(EnemyArt::Rocket()).sortingLayer = DrawLayers::Shots;
  Trigger(o, {0.5f, 0.16f}, {});
  auto& b = o.AddComponent<BulletGeneral>();
  b.speed = 5.5f;
  b.damage = 8;
  b.direction = {-1, 0};  // the nose leads
}

void BuildDroneShot(Object& o) {
  o.SetLayer(GameLayers::EnemyBullet);
  o.AddComponent<ProjectileSprite>(EnemyArt::DroneShot()).sortingLayer = DrawLayers::Shots;
  o.AddComponent<engine::CircleCollider>(0.12f).SetTrigger(true);
  o.AddComponent<PatternBulletEnemy>().damage = 6;
}

void BuildDeadWorm(Object& o) { enemyparts::PooledBurst(o, EnemyArt::WormSplash(), 0.7f); }

}  // namespace

void RegisterFlyingEnemyTemplates(engine::Runtime& runtime, TemplateCatalog& catalog) {
  engine::Templates& t = runtime.templates();
  engine::Runtime* rt = &runtime;
  t.Register("FlyWorm", [rt](Object& o) { BuildBat(*rt, o); });
  t.Register("WormFlyFollow", [rt](Object& o) { BuildFollower(*rt, o); });
  t.Register("FlyWormEnemy", [rt](Object& o) { BuildFlyWorm(*rt, o); });
  t.Register("DroneOne", [rt](Object& o) { BuildDrone(*rt, o); });
  t.Register("FlyShooterRocket", [rt](Object& o) { BuildGunship(*rt, o); });
  t.Register("FlyBomber", [rt](Object& o) { BuildCarrier(*rt, o); });
  t.Register(FlyShooterRocket::kBullet, [](Object& o) { BuildRocket(o); });
  t.Register(kDroneShot, [](Object& o) { BuildDroneShot(o); });
  t.Register("DeadWorm", [](Object& o) { BuildDeadWorm(o); });

  // World 1 sends bats in threes and drones in pairs; the others come two at a time.
  catalog.Pool("EnemyPool", "FlyWorm", 4);
  catalog.Pool("EnemyPool", "DroneOne", 3);
  for (const char* name : {"WormFlyFollow", "FlyWormEnemy", "FlyShooterRocket", "FlyBomber"})
    catalog.Pool("EnemyPool", name, 2);
  catalog.Pool("BulletEnemyPool", FlyShooterRocket::kBullet, 6);
  catalog.Pool("EffectPool", "DeadWorm", 4);
}

}  // namespace game
