/*
 * Builds the cave worms, their nest and the saliva they use, each as a builder registered under a
 * name. The builders share one pattern: set tag and layer, add colliders and a visibility box, add
 * the behaviour component, then create child objects and store their addresses in its fields. The
 * small worms are pooled through the catalog, while the saliva group makes its own poolers under
 * its root. Those poolers refer to the saliva templates by name, so the two sets of strings have
 * to agree.
 */
#include "game/templates/WormTemplates.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/DrawLayers.h"
#include "game/base/GameLayers.h"
#include "game/base/PoolGroups.h"
#include "game/enemies/BurrowWorm.h"
#include "game/enemies/CheckGroundWorm.h"
#include "game/enemies/EnemyArt.h"
#include "game/enemies/HealthBoxTrap.h"
#include "game/enemies/HeavyEnemyArt.h"
#include "game/enemies/LairWormEnemy.h"
#include "game/enemies/SalivaBullet.h"
#include "game/enemies/SmallWorm.h"
#include "game/enemies/VisibilityBox.h"
#include "game/projectiles/DestroyByTime.h"
#include "game/templates/EnemyTemplateParts.h"
#include "game/templates/TemplateCatalog.h"
#include "game/templates/TemplateParts.h"

namespace game {

using engine::Object;
using engine::Vec2;
using templateparts::Child;
using templateparts::Trigger;

namespace {

// Boxes made from this size are centred at half its height, 0.225, so the root lies at the worm's
// feet. The wall probe ends up 0.55 + 0.3 = 0.85 ahead of the root.
constexpr Vec2 kWormSize{1.1f, 0.45f};

// ---- the small worm ----

void BuildSmallWorm(engine::Runtime& runtime, Object& root, bool ceiling) {
  // One builder serves both kinds: `ceiling` picks the speed, the skeleton's look and wormMove,
  // and the rest is the same, the falling gravity included.
  root.SetTag("Enemy");
  root.SetLayer(GameLayers::Enemy);
  engine::BodyDef def;
  // Keeps the solid box from tipping over when it lands or is pushed.
  def.fixedRotation = true;
  def.gravityScale = SmallWorm::kFallGravity;
  def.mass = 0.6f;
  auto& rig = root.AddComponent<engine::Rigidbody>(def);
  // Solid, so that it rests on the floor (or presses against the ceiling).
  auto& body = root.AddComponent<engine::BoxCollider>(kWormSize, Vec2{0, kWormSize.y / 2});
  // Larger than the body by 0.2 on each side, 1.5 by 0.85 in all.
  root.AddComponent<VisibilityBox>(kWormSize + Vec2{0.4f, 0.4f}, Vec2{0, kWormSize.y / 2});

  auto& w = root.AddComponent<SmallWorm>();
  w.rig = &rig;
  w.box = &body;
  w.startHealth = 12;
  w.speed = ceiling ? 1.6f : 2.2f;
  w.distance = 0.6f;
  w.wormMove = ceiling;
  w.stSpawCoin = false;
  w.checkEndWay = false;  // the section does not wait for the worms
  w.layerWall = GameLayers::kTerrain;
  w.skeAnim =
      &enemyparts::Skeleton(runtime, root, "enemies/worm", ceiling ? "ceiling" : "cave", "fall", true);
  w.targetEnemy = &enemyparts::AimTarget(root, "TargetEnemy", {0, kWormSize.y / 2}, kWormSize * 0.9f);
  enemyparts::Bar bar = enemyparts::HealthBar(root, {0, kWormSize.y + 0.3f});
  w.parentHealth = bar.frame;
  w.healthBar = bar.fill;
  // Ahead (local -x) and a little up: what the ceiling crawler's probe looks for.
  w.posCheckWall = &Child(root, "PosCheckWall", {-(kWormSize.x / 2 + 0.3f), kWormSize.y / 2});
  // The ground probe starts 0.05 above the feet and its end lies 0.2 below that start, at -0.15,
  // so it crosses the floor line even when the worm rests exactly on it. The end is a child of the
  // sensor, so its offset counts from the sensor and not from the root.
  Object& sensor = Child(root, "CheckGround", {0, 0.05f});
  auto& check = sensor.AddComponent<CheckGroundWorm>();
  check.layerWall = GameLayers::kTerrain;
  check.checkGround = &Child(sensor, "CheckGroundEnd", {0, -0.2f});
  check.worm = &root;
  w.checkBG = &check;
}

// ---- the lair ----

void BuildLair(engine::Runtime& runtime, Object& root) {
  root.SetTag("Enemy");
  root.SetLayer(GameLayers::Default);
  const Vec2 size{2.2f, 1.3f};
  // A trigger and no Rigidbody: the nest stays where the map puts it, and bodies pass through it
  // instead of being stopped.
  Trigger(root, size, {0, size.y / 2});
  root.AddComponent<VisibilityBox>(size + Vec2{0.4f, 0.4f}, Vec2{0, size.y / 2});
  auto& lair = root.AddComponent<LairWormEnemy>();
  lair.skeAnim = &enemyparts::Skeleton(runtime, root, "enemies/lair", "", "idle", false);
  lair.targetEnemy = &enemyparts::AimTarget(root, "TargetEnemy", {0, size.y / 2}, size * 0.9f);
  enemyparts::Bar bar = enemyparts::HealthBar(root, {0, size.y + 0.35f});
  lair.parentHealth = bar.frame;
  lair.healthBar = bar.fill;
  // The zone: 9 units to either side and from below the nest to well above it.
  lair.posLeft = &Child(root, "PosLeft", {-9, 0});
  // The four zone marks are children of the nest and move with it. Together they span 18 units
  // across and 7 in height, from -1 to 6.
  lair.posRight = &Child(root, "PosRight", {9, 0});
  lair.posBelow = &Child(root, "PosBelow", {0, -1});
  lair.posUpper = &Child(root, "PosUpper", {0, 6});
}

// ---- the burrow worm ----

void BuildBurrowWorm(engine::Runtime& runtime, Object& root) {
  auto& w = root.AddComponent<BurrowWorm>();
  enemyparts::NameGeneralAnimations(w);
  w.startHealth = 60;
  w.damageEnemyStart = 15;
  w.speed = -1.2f;  // crawls the way it faces: left at a positive scale
  w.stCanJump = false;
  w.checkEndWayEnemy = false;  // placed by the map, not sent by a wave
  w.skeAnim = &enemyparts::AddGeneralBody(runtime, root, w, {"enemies/burrow", "", {1.4f, 0.5f}, "idleDown"});
  // Markers count as walls here, so a map can turn the worm around where there is no terrain to
  // stop it.
  w.layerWall = GameLayers::kTerrain | engine::LayerBit(GameLayers::Marker);
  // The bite: a box where the worm stands up out of the ground.
  Object& bite = enemyparts::Hurter(root, "DammageObjEnemy", {1.1f, 1.6f}, {-0.2f, 0.8f});
  // The bite box is 1.1 by 1.6 around (-0.2, 0.8): it stands on the ground, reaches up to 1.6 and
  // runs from -0.75 to 0.35, further out on the side the worm faces.
  bite.AddComponent<HealthBoxTrap>();
  w.dammageObjEnemy = &bite;
  // The probe ahead at the mound's height, for the markers it turns at.
  w.posCheckwall1 = &Child(root, "PosCheckwall1", {0, 0.25f});
  // The probe runs one unit ahead of the root, level with its start.
  w.posCheckwall2 = &Child(root, "PosCheckwall2", {-1.0f, 0.25f});
}

// ---- saliva ----

void BuildSaliva(Object& root, float radius, bool mini, bool below) {
  // Serves three kinds of blob. The large one has radius 0.28 and damage 10; the two small ones
  // have radius 0.14 and damage 6, and `below` takes gravity away from one of them.
  root.SetLayer(GameLayers::EnemyBullet);
  engine::BodyDef def;
  def.mass = 0.5f;
  def.gravityScale = below ? 0.0f : 0.2f;  // the sliding kind only slides
  auto& rig = root.AddComponent<engine::Rigidbody>(def);
  enemyparts::Sprite(root, HeavyEnemyArt::Saliva(radius), 0).sortingLayer = DrawLayers::Shots;
  // A trigger, so a blob reports what it touches without bouncing off it or pushing it.
  root.AddComponent<engine::CircleCollider>(radius).SetTrigger(true);
  root.AddComponent<VisibilityBox>(Vec2{radius * 3, radius * 3}, Vec2{});
  auto& s = root.AddComponent<SalivaBullet>();
  s.rig = &rig;
  s.minieffect = mini;
  s.stBelow = below;
  s.damage = mini ? 6 : 10;
}

// The splash is the green burst of a worm shot down, spread over `size`.
void BuildSplash(Object& root, float size) {
  // The definition is a local copy, so scaling it leaves other users of WormSplash alone. Only the
  // speeds change: at a size of 0.6 the particles fly at 60 percent of their speed and so cover
  // about 60 percent of the distance in the same time.
  engine::EmitterDef splash = EnemyArt::WormSplash();
  splash.speedMin *= size;
  splash.speedMax *= size;
  root.AddComponent<engine::ParticleEmitter>(splash);
  root.AddComponent<VisibilityBox>(Vec2{size * 2, size * 2}, Vec2{});
  auto& life = root.AddComponent<DestroyByTime>();
  life.time = 0.6f;
  life.userSetActive = true;
}

// Makes one pooler for each small blob and each splash. The large SalivaBullet is registered below
// but has no pooler in this group.
void BuildSalivaGroup(Object& root) {
  auto& group = root.AddComponent<PoolSavila>();
  group.salivaEffectMini = &MakePooler(root, "SalivaEffectMini", 8);
  group.salivaBulletMini = &MakePooler(root, "SalivaBulletMini", 15);
  group.salivaBulletMiniBelow = &MakePooler(root, "SalivaBulletMiniBelow", 10);
  group.salivaEffect = &MakePooler(root, "SalivaEffect", 4);
}

}  // namespace

void RegisterWormTemplates(engine::Runtime& runtime, TemplateCatalog& catalog) {
  engine::Templates& t = runtime.templates();
  // Builders that read a skeleton need the runtime and capture this pointer; the saliva builders
  // draw sprites or particles and capture nothing.
  engine::Runtime* rt = &runtime;
  t.Register("SmallWorm", [rt](Object& o) { BuildSmallWorm(*rt, o, false); });
  t.Register("SmallWorm2", [rt](Object& o) { BuildSmallWorm(*rt, o, true); });
  t.Register("LairWorm", [rt](Object& o) { BuildLair(*rt, o); });
  t.Register("BurrowWorm", [rt](Object& o) { BuildBurrowWorm(*rt, o); });
  t.Register("SalivaBullet", [](Object& o) { BuildSaliva(o, 0.28f, false, false); });
  t.Register("SalivaBulletMini", [](Object& o) { BuildSaliva(o, 0.14f, true, false); });
  t.Register("SalivaBulletMiniBelow", [](Object& o) { BuildSaliva(o, 0.14f, true, true); });
  t.Register("SalivaEffectMini", [](Object& o) { BuildSplash(o, 0.6f); });
  t.Register("SalivaEffect", [](Object& o) { BuildSplash(o, 1.2f); });
  t.Register("PoolSavila", [](Object& o) { BuildSalivaGroup(o); });

  // Only the small worms join the catalog's plan, as they are the ones drawn from EnemyPool.
  catalog.Pool("EnemyPool", "SmallWorm", 6);
  catalog.Pool("EnemyPool", "SmallWorm2", 4);
}

}  // namespace game
