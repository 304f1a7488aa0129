/*
 * Each builder here turns an empty object into one kind of enemy or shot: it adds the components
 * and child objects, then stores their addresses in the fields of the behaviour component that
 * will use them. RegisterEmplacementTemplates ties the builders to template names and tells the
 * catalog which skeletons and pools they need. The names are the link between the parts, since the
 * pools and the tower's group ask for shots by the same strings. Local -x is the firing side
 * throughout, so muzzles have negative x.
 */
#include "game/templates/EmplacementTemplates.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/DrawLayers.h"
#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"
#include "game/base/GameLayers.h"
#include "game/base/PoolGroups.h"
#include "game/enemies/BulletTowerBoss.h"
#include "game/enemies/Canon.h"
#include "game/enemies/CanonBody.h"
#include "game/enemies/EnemyArt.h"
#include "game/enemies/HeavyEnemyArt.h"
#include "game/enemies/TankEnemy.h"
#include "game/enemies/TowerEnemy.h"
#include "game/enemies/Turret.h"
#include "game/enemies/TurretBullet.h"
#include "game/enemies/VisibilityBox.h"
#include "game/projectiles/ProjectileArt.h"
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

// These keys are used twice, by the builder that makes the skeleton and by the NeedSkeleton loop
// at the end, so a new one has to be added to that loop as well.
constexpr const char* kCanon = "enemies/canon";
constexpr const char* kTurret = "enemies/turret";
constexpr const char* kTower = "enemies/tower";
constexpr const char* kTank = "enemies/tank";

// The cannon's wall bracket: a steel plate bolted to the wall behind the barrel.
std::shared_ptr<const engine::ShapeGroup> Bracket() {
  // The boxes are given as a corner and a size: the plate starts at x 0.1 and is 0.5 wide, so the
  // bolts at x 0.35 sit on its middle line.
  return std::make_shared<const engine::ShapeGroup>(
      engine::ShapeGroup::Record([](engine::DrawList& l, const engine::DrawPlacement& at) {
        ShapeArt::ShadedBox(l, {0.1f, -0.9f}, {0.5f, 1.8f}, Palette::steelDark, at, 0.06f);
        for (float y : {-0.7f, 0.7f}) l.Circle({0.35f, y}, 0.07f, Palette::steel, at, 8);
        l.Rect({0.1f, -0.12f}, {0.5f, 0.24f}, Palette::fireYellow, at);
      }));
}

// The cannon is two objects. The root carries the bracket and the health bar, while the "Canon"
// child is the enemy proper, with the tag, hit box and behaviour. The bar therefore does not
// follow changes to the barrel's own transform.
void BuildCanon(engine::Runtime& runtime, Object& root) {
  root.AddComponent<VisibilityBox>(Vec2{3.2f, 2.2f}, Vec2{-0.6f, 0});
  enemyparts::Sprite(root, Bracket(), 2);
  Object& barrel = Child(root, "Canon", {});
  barrel.SetTag("Enemy");
  barrel.SetLayer(GameLayers::Default);  // meets the player's shots and the "ActiveEnemy" volumes
  Trigger(barrel, {1.5f, 0.9f}, {-0.45f, 0});
  // This view box covers x from -1.5 to 0.5, which takes in both muzzles at -1.35.
  barrel.AddComponent<VisibilityBox>(Vec2{2.0f, 1.2f}, Vec2{-0.5f, 0});
  auto& c = barrel.AddComponent<Canon>();
  barrel.AddComponent<CanonBody>();
  c.anim = &enemyparts::Skeleton(runtime, barrel, kCanon, "", "idle", false);
  c.objParent = &root;
  c.positionObj = &enemyparts::AimTarget(barrel, "PositionObj", {-0.4f, 0}, {1.2f, 0.8f});
  c.posSpawBullet1 = &Child(barrel, "PosSpawBullet1", {-1.35f, 0.18f});
  c.posSpawBullet2 = &Child(barrel, "PosSpawBullet2", {-1.35f, -0.18f});
  // The loop runs over the addresses of the two flash fields, so it can fill them in and also tell
  // by comparing addresses which muzzle each flash belongs to.
  for (Object** flash : {&c.effectBullet1, &c.effectBullet2}) {
    Object* muzzle = flash == &c.effectBullet1 ? c.posSpawBullet1 : c.posSpawBullet2;
    *flash = &Child(*muzzle, "Flash", {});
    (*flash)->transform().SetLocalRotation(180);  // the flash points out of the barrel
    enemyparts::Sprite(**flash, EnemyArt::MuzzleFlash(0.45f), 12);
  }
  // The ice hangs half of its 0.9 height below the barrel's axis and stays inactive until
  // something switches it on.
  c.objFreezing = &Child(barrel, "Ice", {-0.4f, -0.45f});
  enemyparts::Sprite(*c.objFreezing, EnemyArt::IceBlock({1.6f, 0.9f}), 13);
  c.objFreezing->SetActive(false);
  enemyparts::Bar bar = enemyparts::HealthBar(root, {-0.5f, 1.2f});
  c.healthBG = bar.frame;
  c.healthBar = bar.fill;
}

// Speed comes before damage. Whole numbers convert to float silently, so swapped arguments would
// still compile.
void BuildBolt(Object& root, float speed, int damage) {
  root.SetLayer(GameLayers::EnemyBullet);
  root.AddComponent<ProjectileSprite>(EnemyArt::EnemyShot()).sortingLayer = DrawLayers::Shots;
  Trigger(root, {0.34f, 0.14f}, {});
  auto& b = root.AddComponent<TurretBullet>();
  b.speed = speed;
  b.damage = damage;
}

// The root stands at the turret's foot, so the hit box is raised by half its height and covers y
// from 0 to 0.9.
void BuildTurret(engine::Runtime& runtime, Object& root) {
  root.SetTag("Enemy");
  root.SetLayer(GameLayers::Default);
  const Vec2 size{1.2f, 0.9f};
  auto& body = Trigger(root, size, {0, size.y / 2});
  root.AddComponent<VisibilityBox>(Vec2{2.6f, 2.0f}, Vec2{-0.4f, 0.5f});
  auto& t = root.AddComponent<Turret>();
  t.box = &body;
  t.skeAnim = &enemyparts::Skeleton(runtime, root, kTurret, "", "idledown", false);
  t.targetEnemy = &enemyparts::AimTarget(root, "TargetEnemy", {0, size.y / 2}, size * 0.9f);
  t.posSpawBullet = &Child(root, "PosSpawBullet", {-1.25f, 0.55f});
  enemyparts::Bar bar = enemyparts::HealthBar(root, {0, 1.4f});
  t.parentHealth = bar.frame;
  t.healthBar = bar.fill;
  // The zone: 8 units to either side, from the floor to well above the turret.
  t.posLeft = &Child(root, "PosLeft", {-8, 0});
  t.posRight = &Child(root, "PosRight", {8, 0});
  // The four markers span x from -8 to 8 and y from -1 to 5. As children they move with the
  // turret, so the zone needs no world coordinates.
  t.posBelow = &Child(root, "PosBelow", {0, -1});
  t.posUpper = &Child(root, "PosUpper", {0, 5});
}

void BuildTower(engine::Runtime& runtime, Object& root) {
  root.SetTag("Enemy");
  root.SetLayer(GameLayers::Default);
  const Vec2 size{2.0f, 3.1f};
  Trigger(root, size, {0, size.y / 2});
  // The view box is 3.6 by 3.7 and shifted 0.4 towards the firing side. It covers x from -2.2 to
  // 1.4 and so includes the muzzle at -1.9.
  root.AddComponent<VisibilityBox>(size + Vec2{1.6f, 0.6f}, Vec2{-0.4f, size.y / 2});
  auto& tower = root.AddComponent<TowerEnemy>();
  tower.skeAnim = &enemyparts::Skeleton(runtime, root, kTower, "", "idle", false);
  tower.targetEnemy = &enemyparts::AimTarget(root, "TargetEnemy", {0, size.y * 0.6f}, size * 0.9f);
  tower.posbulletTower = &Child(root, "PosBulletTower", {-1.9f, 1.9f});
  // The wall it is: the player can neither walk past a standing tower nor
  // jump over it (the box reaches higher than two jumps).
  constexpr float kWallHeight = 5;
  // The wall is a child because it needs another tag and layer than the root, which must stay an
  // "Enemy" on the default layer.
  Object& wall = Child(root, "Boudary", {0, kWallHeight / 2});
  wall.SetTag("CanotJump");
  wall.SetLayer(GameLayers::Ground);
  // This collider is solid, unlike the hit box. It is 1.6 wide against 2.0, so the hit box sticks
  // out 0.2 on each side and is met first from the side. The tower keeps a pointer to it.
  tower.boudary = &wall.AddComponent<engine::BoxCollider>(Vec2{size.x * 0.8f, kWallHeight});
  enemyparts::Bar bar = enemyparts::HealthBar(root, {0, size.y + 0.6f});
  tower.parenthealthBar = bar.frame;
  tower.healthBar = bar.fill;
}

// The tank is a general enemy: the shared helpers supply its animation names and body, and this
// function adds only its own numbers and the muzzle.
void BuildTank(engine::Runtime& runtime, Object& root) {
  auto& tank = root.AddComponent<TankEnemy>();
  enemyparts::NameGeneralAnimations(tank);
  tank.startHealth = 100;
  tank.speed = 2.5f;
  tank.stCanJump = false;
  tank.numberCoin = 3;
  // This field takes a bit mask, not a layer index. Its layer is the one AddGeneralBody puts the
  // tank itself on.
  tank.layerEnemy = engine::LayerBit(GameLayers::Default);
  enemyparts::AddGeneralBody(runtime, root, tank, {kTank, "", {3.0f, 1.6f}, "idle"});
  tank.posbullet = &Child(root, "PosBullet", {-1.9f, 1.35f});
}

void BuildShell(Object& root, float radius, int damage) {
  root.SetLayer(GameLayers::EnemyBullet);
  engine::BodyDef def;
  // With this mass, under the world's gravity of 25, an aimed throw of
  // (distance × 32, 300) for one tick rises 2.3 units and comes back to the
  // muzzle's height where the player stood (k² = g / (2 × 32 × 300), with
  // k = tick / mass).
  def.mass = 0.46f;
  def.angularDamping = 1;
  auto& rig = root.AddComponent<engine::Rigidbody>(def);
  enemyparts::Sprite(root, HeavyEnemyArt::Bomb(radius), 0).sortingLayer = DrawLayers::Shots;
  root.AddComponent<engine::CircleCollider>(radius).SetTrigger(true);
  // The view box grows with the shell: a radius of 0.2 gives a square of 0.6.
  root.AddComponent<VisibilityBox>(Vec2{radius * 3, radius * 3}, Vec2{});
  auto& s = root.AddComponent<BulletTowerBoss>();
  s.rig = &rig;
  s.damage = damage;
}

// A bomb is a shell with extra settings. BuildShell has to run first, because it adds the
// BulletTowerBoss that is fetched and dereferenced next. Both sides share the same ranges and
// differ only in isLeft.
void BuildTowerBomb(Object& root, bool left) {
  BuildShell(root, 0.26f, 15);
  auto& s = *root.GetComponent<BulletTowerBoss>();
  s.isLeft = left;
  s.XminRandom = 40;
  s.XmaxRandom = 110;
  s.yRamdom = 2.2f;
}

void BuildTowerGroup(Object& root) {
  auto& group = root.AddComponent<PoolTowerBullet>();
  // These strings must match the names registered below exactly. There are as many bursts as
  // shells.
  group.bullet = &MakePooler(root, "BulletTowerBoss", 6);
  group.expbullet = &MakePooler(root, "ExpBulletTower", 6);
  group.bomtowerLeft = &MakePooler(root, "BomTowerLeft", 3);
  group.bomtowerRight = &MakePooler(root, "BomTowerRight", 3);
}

}  // namespace

void RegisterEmplacementTemplates(engine::Runtime& runtime, TemplateCatalog& catalog) {
  engine::Templates& t = runtime.templates();
  // The lambdas keep a copy of this pointer and use it whenever a template is built, so the
  // runtime must still exist then.
  engine::Runtime* rt = &runtime;
  t.Register("Canon", [rt](Object& o) { BuildCanon(*rt, o); });
  t.Register("Turret", [rt](Object& o) { BuildTurret(*rt, o); });
  t.Register("Tower", [rt](Object& o) { BuildTower(*rt, o); });
  t.Register("Tank", [rt](Object& o) { BuildTank(*rt, o); });
  t.Register("Bullet Canon 1", [](Object& o) { BuildBolt(o, 7, 8); });
  t.Register("bulletTurret", [](Object& o) { BuildBolt(o, 6, 10); });
  t.Register("BulletTowerBoss", [](Object& o) { BuildShell(o, 0.2f, 10); });
  t.Register("BomTowerLeft", [](Object& o) { BuildTowerBomb(o, true); });
  t.Register("BomTowerRight", [](Object& o) { BuildTowerBomb(o, false); });
  // The false keeps the burst out of "EffectPool", since the tower's group holds it in a list of
  // its own.
  t.Register("ExpBulletTower",
             [](Object& o) { enemyparts::PooledBurst(o, ProjectileArt::ExplosionFire(0.45f), 0.6f, false); });
  t.Register("PoolTowerBullet", [](Object& o) { BuildTowerGroup(o); });

  for (const char* skeleton : {kCanon, kTurret, kTower, kTank}) catalog.NeedSkeleton(skeleton);
  // Shells, bursts and bombs are absent here because PoolTowerBullet keeps them.
  catalog.Pool("EnemyPool", "Tank", 2);
  catalog.Pool("BulletEnemyPool", "Bullet Canon 1", 12);
  catalog.Pool("BulletEnemyPool", "bulletTurret", 8);
}

}  // namespace game
