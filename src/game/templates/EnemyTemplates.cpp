#include "game/templates/EnemyTemplates.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/DrawLayers.h"
#include "game/art/LightArt.h"
#include "game/base/GameLayers.h"
#include "game/enemies/BulletEnemyNormal.h"
#include "game/enemies/DamageEnemy.h"
#include "game/enemies/Enemy1.h"
#include "game/enemies/EnemyArt.h"
#include "game/enemies/EnemyShooter1.h"
#include "game/enemies/MuzzleFlash.h"
#include "game/enemies/SpineAnimationEnemy.h"
#include "game/enemies/VisibilityBox.h"
#include "game/level/EnemyEntrance.h"
#include "game/projectiles/ProjectileSprite.h"
#include "game/templates/BomberTemplates.h"
#include "game/templates/EmplacementTemplates.h"
#include "game/templates/EnemyTemplateParts.h"
#include "game/templates/FlyingEnemyTemplates.h"
#include "game/templates/MeleeEnemyTemplates.h"
#include "game/templates/TemplateCatalog.h"
#include "game/templates/TemplateParts.h"
#include "game/templates/WormTemplates.h"

namespace game {

using engine::Object;
using engine::Vec2;
using templateparts::Child;
using templateparts::Trigger;

namespace {

constexpr int kLayer = EnemyArt::kSortingLayer;

using enemyparts::Sprite;

// What every data-driven enemy carries besides its kind: the body box that
// player shots hit (tag "Enemy"; on the default layer, so that it meets the
// level's activation volumes and pits), the motor, the view box, the target
// the auto-aim finds (on the Enemy layer, a child so that the aim's
// "TargetNow" reaches the root), the skeleton with its glue, the health bar
// and the ice overlay.
constexpr const char* kShooterSkeleton = "enemies/shooter";
constexpr const char* kSpiderSkeleton = "enemies/spider";

struct EnemyBody {
  const char* skeleton;
  const char* skin;
  Vec2 size;  ///< body box, bottom centre at the root
  float barHeight;
  const char* start;  ///< the default animation, which a hurt returns to
};

SpineAnimationEnemy& AddBody(engine::Runtime& runtime, Object& root, Enemys& enemy, const EnemyBody& body) {
  Vec2 centre{0, body.size.y / 2};
  enemy.myBox = &enemyparts::GroundBody(root, body.size, {0.4f, 0.4f});
  // At the body's centre: the player's aim points at the target's position.
  enemy.positionObj = &enemyparts::AimTarget(root, "PositionObj", centre, body.size * 0.9f);

  engine::SkeletonAnimation& anim =
      enemyparts::Skeleton(runtime, root, body.skeleton, body.skin, body.start, false);
  auto& glue = anim.object().AddComponent<SpineAnimationEnemy>();
  glue.idleAnimation = "idle";
  glue.runAnimation = "run";
  glue.dieAnimation = "die";
  glue.hurtAnimation = "hurt";
  glue.jumpUpAnimation = "jumpUp";
  glue.jumpDownAnimation = "jumpDown";
  glue.eventEndHurt = "endHurt";
  glue.eventEndDie = "endDie";
  enemy.spineAnimationEnemy = &glue;

  enemyparts::Bar bar = enemyparts::HealthBar(root, {0, body.barHeight});
  enemy.healthBG = bar.frame;
  enemy.healthBar = bar.fill;

  Object& ice = Child(root, "Freezing", {0, -0.05f});
  Sprite(ice, EnemyArt::IceBlock(body.size + Vec2{0.3f, 0.2f}), 12);
  ice.SetActive(false);
  enemy.objFreezing = &ice;
  return glue;
}

// ---- the soldiers ----

constexpr float kShoulderHeight = 1.44f;  // where the skeleton's aim bone turns
constexpr float kMuzzleReach = 0.9f;      // from the shoulder to the muzzle

void BuildShooter(engine::Runtime& runtime, Object& root, int enemyID, const char* skin) {
  auto& shooter = root.AddComponent<EnemyShooter1>();
  shooter.enemyID = enemyID;
  shooter.layerWall = GameLayers::kTerrain;
  SpineAnimationEnemy& glue =
      AddBody(runtime, root, shooter, {kShooterSkeleton, skin, {0.8f, 1.85f}, 2.2f, "idle"});
  glue.shootAnimation = "shoot";
  glue.shootAnimation45 = "shoot45";
  glue.shootAnimation90 = "shoot90";
  glue.shootAnimation315 = "shoot315";
  glue.shootAnimation270 = "shoot270";
  glue.idleShootAnimation = "idleShoot";
  glue.idleShootAnimation45 = "idleShoot45";
  glue.idleShootAnimation90 = "idleShoot90";
  glue.idleShootAnimation315 = "idleShoot315";
  glue.idleShootAnimation270 = "idleShoot270";
  glue.eventShoot = "shoot";

  shooter.posCheckWall = &Child(root, "PosCheckWall", {0.75f, 0.9f});
  Object& group = Child(root, "GroupPosBullet", {0, kShoulderHeight});
  shooter.groupPosBullet = &group;
  shooter.posSpawBullet = &Child(group, "PosSpawBullet", {kMuzzleReach, 0});
  Object& flash = Child(group, "EffectSpawBullet", {kMuzzleReach + 0.05f, 0});
  Sprite(flash, EnemyArt::MuzzleFlash(0.55f), 20).cacheAsTexture = true;
  flash.AddComponent<MuzzleFlash>();
  // In the dark a soldier's shot gives him away.
  LightArt::MuzzleLight(flash, 2.2f);
  flash.SetActive(false);
  shooter.effectSpawBullet = &flash;
}

// ---- the spiders ----

void BuildSpider(engine::Runtime& runtime, Object& root, const char* skin) {
  auto& spider = root.AddComponent<Enemy1>();
  spider.enemyID = 0;
  spider.layerBoundary = GameLayers::kTerrain;
  AddBody(runtime, root, spider, {kSpiderSkeleton, skin, {1.3f, 0.8f}, 1.25f, "run"});
  spider.posCheckWall = &Child(root, "PosCheckWall", {0.95f, 0.4f});
  Object& bite = Child(root, "BoxDame", {});
  bite.SetLayer(GameLayers::EnemyBullet);  // meets the player's hurt box, not the aim or the shots
  Trigger(bite, {1.2f, 0.7f}, {0, 0.4f});
  spider.damageEnemy = &bite.AddComponent<DamageEnemy>();
  spider.boxDame = &bite;
}

// ---- the bullet ----

void BuildEnemyBullet(Object& root) {
  root.SetLayer(GameLayers::EnemyBullet);
  auto& picture = root.AddComponent<ProjectileSprite>(EnemyArt::EnemyShot());
  picture.sortingLayer = DrawLayers::Shots;
  Trigger(root, {0.34f, 0.14f}, {});
  root.AddComponent<BulletEnemyNormal>();
}

}  // namespace

void RegisterEnemyTemplates(engine::Runtime& runtime, TemplateCatalog& catalog) {
  engine::Templates& t = runtime.templates();
  engine::Runtime* rt = &runtime;
  t.Register("EnemyShooter1", [rt](Object& o) { BuildShooter(*rt, o, 1, "shooter1"); });
  t.Register("EnemyShooter2", [rt](Object& o) { BuildShooter(*rt, o, 7, "shooter2"); });
  t.Register("EnemySpider", [rt](Object& o) { BuildSpider(*rt, o, "jungle"); });
  t.Register("EnemySpiderCave", [rt](Object& o) { BuildSpider(*rt, o, "cave"); });
  t.Register("Bullet enemy normal", [](Object& o) { BuildEnemyBullet(o); });
  t.Register(EnemyEntrance::kPuff,
             [](Object& o) { enemyparts::PooledBurst(o, EnemyEntrance::Puff(), 0.7f); });

  catalog.NeedSkeleton(kShooterSkeleton);
  catalog.NeedSkeleton(kSpiderSkeleton);
  catalog.Pool("EnemyPool", "EnemyShooter1", 6);
  catalog.Pool("EnemyPool", "EnemyShooter2", 4);
  catalog.Pool("EnemyPool", "EnemySpider", 8);
  catalog.Pool("EnemyPool", "EnemySpiderCave", 6);
  catalog.Pool("BulletEnemyPool", "Bullet enemy normal", 30);
  catalog.Pool("EffectPool", EnemyEntrance::kPuff, 4);

  RegisterMeleeEnemyTemplates(runtime, catalog);
  RegisterFlyingEnemyTemplates(runtime, catalog);
  RegisterBomberTemplates(runtime, catalog);
  RegisterWormTemplates(runtime, catalog);
  RegisterEmplacementTemplates(runtime, catalog);
}

}  // namespace game
