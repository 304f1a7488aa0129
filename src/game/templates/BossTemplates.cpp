/*
 * Assembles the flying gunship boss in two forms, along with its shots, explosion, pools and the
 * trigger volume of its arena. Each form adds its own boss component and then hands it to Gunship,
 * which builds the shared body and stores pointers to the parts in that component. Sights, beams,
 * emitters and the hull's box are built switched off, as is the boss itself, and wait for other
 * code to turn them on. The names of templates, bones and animations are the links between these
 * parts, so they must agree wherever they are used.
 */
#include "game/templates/BossTemplates.h"

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/laser/Laser.h"
#include "engine/patterns/BulletEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/DrawLayers.h"
#include "game/art/Palette.h"
#include "game/base/GameLayers.h"
#include "game/bosses/BomBossFly.h"
#include "game/bosses/BossPresentation.h"
#include "game/bosses/CheckActiveFlyBoss.h"
#include "game/bosses/ExpFlyBoss.h"
#include "game/bosses/FlyBoss.h"
#include "game/bosses/FlyBossArt.h"
#include "game/bosses/FlyBossSuper.h"
#include "game/bosses/PoolFlyBoss.h"
#include "game/bosses/RocketWarning.h"
#include "game/enemies/BoneTakeDamageEnemy.h"
#include "game/enemies/DamageEnemyBone.h"
#include "game/projectiles/ProjectileArt.h"
#include "game/templates/TemplateCatalog.h"
#include "game/templates/TemplateParts.h"

namespace game {

using engine::Object;
using engine::Vec2;
using Names = BossTemplateNames;

namespace {

constexpr const char* kGunshipSkeleton = "flyboss/gunship";
constexpr const char* kExplosionSkeleton = "flyboss/explosion";
// Sorting: behind the player's shots (30), in front of the level (10).
constexpr int kWarningLayer = DrawLayers::Telegraph;
constexpr int kBossLayer = DrawLayers::Boss;
constexpr int kBeamLayer = DrawLayers::Beams;
constexpr int kBombLayer = DrawLayers::Shots;
constexpr int kBlastLayer = DrawLayers::Effects;
const engine::LayerMask kPlayerMask = engine::LayerBit(GameLayers::Player);

Object& Child(Object& parent, const char* name, Vec2 at = {}, float rotation = 0) {
  // The child is created in the parent's scene, and the position and rotation given are local to
  // the parent.
  Object& c = parent.scene().CreateObject(name, &parent);
  c.transform().SetLocalPosition(at);
  c.transform().SetLocalRotation(rotation);
  return c;
}

/// A child that rides on a bone of the boss's skeleton (position only).
Object& OnBone(Object& boss, const char* name, const char* bone) {
  // The place comes from the bone at run time, so no offset is given here. Parts that need one
  // hang a further child from this one, as the cannon's muzzle does.
  Object& c = Child(boss, name);
  c.AddComponent<engine::BoneFollower>().boneName = bone;
  return c;
}

// ---- lasers ----

/// The aiming sight of a laser: where the beam will strike, before it does.
Object& Sight(Object& boss, Object& mount, const char* name, float rotation, float width) {
  Object& o = Child(mount, name, {}, rotation);
  engine::LaserDef def;
  // This laser is a line without a strike: it has no hit mask, only terrain to stop at. Its length
  // and block mask match those of Beam, so the sight ends where the beam would; a change to one
  // belongs in the other too.
  def.fires = false;
  def.length = 18;
  def.blockMask = GameLayers::kTerrain;
  def.telegraphColor = Palette::danger.WithAlpha(0.85f);
  def.telegraphWidth = width;
  auto& laser = o.AddComponent<engine::Laser>(def);
  laser.sortingLayer = kBeamLayer;
  laser.carrier = &boss;
  o.SetActive(false);
  return o;
}

/// A beam that hurts: it reports the player's hurt box twice a second at most.
Object& Beam(Object& boss, Object& mount, const char* name, float rotation, float width) {
  Object& o = Child(mount, name, {}, rotation);
  engine::LaserDef def;
  def.length = 18;
  // The player's layer is what the beam hurts and terrain is what ends it, so the player can
  // shelter behind ground.
  def.hitMask = kPlayerMask;
  def.blockMask = GameLayers::kTerrain;
  def.reportInterval = 0.5f;
  def.width = width;
  // The glow scales with the core: a small beam of 0.22 glows 0.704 wide and the big one of 0.7
  // glows 2.24 wide.
  def.glowWidth = width * 3.2f;
  def.beamColor = Palette::laser;
  def.glowColor = Palette::laser.WithAlpha(0.3f);
  auto& laser = o.AddComponent<engine::Laser>(def);
  laser.sortingLayer = kBeamLayer;
  laser.carrier = &boss;
  o.SetActive(false);
  return o;
}

// ---- the gunship ----

void NameAnimations(FlyBossGeneral& b) {
  // Both forms use this set of animation and event names, which has to match the gunship skeleton.
  // The death and shake names are left to RegisterForms, as the two forms die with different
  // animations.
  b.idle = "idle";
  b.introSpine = "intro";
  b.shotSpine1 = "shotSpine1", b.shotSpine2 = "shotSpine2", b.shotSpine3 = "shotSpine3",
  b.shotSpine4 = "shotSpine4";
  b.openSkill1 = "openSkill1", b.openSkill2 = "openSkill2", b.openSkill3 = "openSkill3",
  b.openSkill4 = "openSkill4";
  b.closeSkill1 = "closeSkill1", b.closeSkill2 = "closeSkill2", b.closeSkill3 = "closeSkill3";
  b.closeSkill4 = "closeSkill4";
  b.endSkill2 = "endSkill2";
  b.endOpenSkill1 = "endOpenSkill1", b.endOpenSkill2 = "endOpenSkill2", b.endOpenSkill3 = "endOpenSkill3";
  b.endOpenSkill4 = "endOpenSkill4";
  b.endCloseSkill1 = "endCloseSkill1", b.endCloseSkill2 = "endCloseSkill2",
  b.endCloseSkill3 = "endCloseSkill3";
  b.endCloseSkill4 = "endCloseSkill4";
  b.shotSkill2Event = "shotSkill2Event", b.startSkill2Event = "startSkill2Event",
  b.endSkill2Event = "endSkill2Event";
  b.endDieEvent = "endDieEvent", b.startDieEvent = "startDieEvent", b.endIntro = "endIntro";
}

/// The hull's hit box: the player's shots hurt the boss through it, touching it hurts the player.
Object& HullBox(Object& boss, const FlyBossGeneral& b) {
  Object& box = OnBone(boss, "TargetEnemy", "hull");
  box.SetTag("Enemy");
  box.SetLayer(GameLayers::Enemy);
  // A trigger reports contact without pushing, so the hull doesn't shove the player about.
  box.AddComponent<engine::BoxCollider>(Vec2{5.4f, 1.9f}).SetTrigger(true);
  box.AddComponent<BoneTakeDamageEnemy>().parentObj = &boss;
  // Copies the boss's contact damage once, while building. A form that wants another value has to
  // set damageEnemyStart before it calls Gunship.
  box.AddComponent<DamageEnemyBone>().damageStart = b.damageEnemyStart;
  box.SetActive(false);
  return box;
}

void Cannon(Object& boss, FlyBossGeneral& b) {
  // The gun rides on its mount bone, and the muzzle, flash and sight hang from the gun, so turning
  // the gun turns them all.
  Object& gun = OnBone(boss, "Gun", "cannonMount");
  gun.AddComponent<engine::SpriteRenderer>(FlyBossArt::Cannon()).sortingLayer = kBossLayer + 1;
  b.gun = &gun;
  // The muzzle lies on the gun's local -x side, which is why the sparks and the sight below point
  // to 180 degrees. It has to be set before the sight is made, since the sight is mounted on it.
  b.posBullet = &Child(gun, "PosBullet", {-1.35f, 0});
  Object& flash = Child(gun, "ExpBullet", {-1.35f, 0});
  engine::EmitterDef sparks = ProjectileArt::MuzzleSparks();
  // One burst of 14 sparks for a shot, in place of a steady stream.
  sparks.looping = false;
  sparks.direction = 180;
  sparks.bursts = {{0.0f, 14}};
  flash.AddComponent<engine::ParticleEmitter>(sparks).sortingLayer = kBombLayer;
  flash.SetActive(false);
  b.expBullet = &flash;
  b.aimSight = &Sight(boss, *b.posBullet, "AimSight", 180, 0.09f);
}

void RocketRackEffect(Object& boss, FlyBossGeneral& b) {
  Object& rack = OnBone(boss, "ExpBulletRocket", "rack");
  engine::EmitterDef smoke = ProjectileArt::ExplosionSmoke(0.5f);
  smoke.looping = true;
  smoke.rate = 30;
  smoke.direction = 90;
  smoke.spread = 50;
  // The smoke goes one layer behind the hull while the sparks go two in front, which also puts
  // them over the cannon at one.
  rack.AddComponent<engine::ParticleEmitter>(smoke).sortingLayer = kBossLayer - 1;
  engine::EmitterDef fire = ProjectileArt::MuzzleSparks();
  fire.looping = true;
  fire.direction = 90;
  Child(rack, "Sparks").AddComponent<engine::ParticleEmitter>(fire).sortingLayer = kBossLayer + 2;
  // Sparks is a child of the rack, so one switch on the rack governs both effects.
  rack.SetActive(false);
  b.expBulletRocket = &rack;
}

void Lasers(Object& boss, FlyBossGeneral& b) {
  // Each mount carries a sight and a beam with the same bone and angle, so the sight marks the
  // line the beam will take. The boss component holds them as separate objects and can show the
  // warning before the harm.
  Object& left = OnBone(boss, "LaserLeft", "podL");
  Object& right = OnBone(boss, "LaserRight", "podR");
  Object& big = OnBone(boss, "LaserBig", "belly");
  // Pointing down (-90): the beams sweep the floor as the boss drifts.
  b.fireSmallLeft = &Sight(boss, left, "FireSmallLeft", -90, 0.1f);
  b.fireSmallRight = &Sight(boss, right, "FireSmallRight", -90, 0.1f);
  b.damageLeft = &Beam(boss, left, "DamageLeft", -90, 0.22f);
  b.damageRight = &Beam(boss, right, "DamageRight", -90, 0.22f);
  b.fireBig = &Sight(boss, big, "FireBig", -90, 0.2f);
  b.damageBig = &Beam(boss, big, "DamageBig", -90, 0.7f);
}

// About a tenth more of the arena than the level's own view.
constexpr float kGunshipFieldOfView = 65.0f;

void Gunship(Object& boss, FlyBossGeneral& b) {
  // The form's own component must exist already and carry its settings, because the parts below
  // are written into b and HullBox reads from it.
  auto& skeleton =
      boss.AddComponent<engine::SkeletonAnimation>(templateparts::SkeletonData(boss, kGunshipSkeleton));
  // The intro plays once; what follows is up to the boss component, which gets the skeleton
  // through skeletonAnimation.
  skeleton.startingAnimation = "intro";
  skeleton.loop = false;
  skeleton.sortingLayer = kBossLayer;
  b.skeletonAnimation = &skeleton;
  NameAnimations(b);
  b.layerWall = GameLayers::kTerrain;
  // The hull's box is 5.4 wide, reaching 2.7 to either side, so these points lie 0.6 beyond it and
  // meet a wall before the hull does.
  b.posCheckwall1 = &Child(boss, "PosCheckWall1", {-3.3f, 0});
  b.posCheckwall2 = &Child(boss, "PosCheckWall2", {3.3f, 0});
  b.posCoin = &Child(boss, "PosCoin", {0, -0.6f});
  b.targetEnemy = &HullBox(boss, b);
  Cannon(boss, b);
  RocketRackEffect(boss, b);
  Lasers(boss, b);
  // It hovers high over the arena: the fight is watched a little wider, so
  // the whole hull stays below the HUD strip and the boss bar.
  BossPresentation::Watch(boss, b.healthEnemy, b.healthEnemyStart, b.die, "钢铁战机", "GUNSHIP", {0, 0},
                          {2.4f, 0.8f})
      .fightFieldOfView = kGunshipFieldOfView;
  boss.SetActive(false);  // dormant until the player walks into the arena
}

/// One bullet-pattern volley of the strongest form.
Object& PatternEmitter(Object& boss, const char* name, const char* bone, const engine::PatternDef& pattern) {
  Object& o = OnBone(boss, name, bone);
  auto& emitter = o.AddComponent<engine::BulletEmitter>();
  emitter.bulletTemplate = Names::kPatternBullet;
  emitter.pattern = pattern;
  // Enough bullets for one whole run of the pattern: the ring needs 16 x 3 = 48. A pattern with no
  // volley count is taken as one volley.
  emitter.prewarm = pattern.count * (pattern.volleys > 0 ? pattern.volleys : 1);
  emitter.telegraphColor = Palette::enemyShot.WithAlpha(0.9f);
  emitter.sortingLayer = kBombLayer;
  o.SetActive(false);
  return o;
}

void RegisterForms(engine::Templates& t) {
  t.Register(Names::kFlyBoss, [](Object& o) {
    // The weaker form: less health, and none of the fifth skill's emitters.
    auto& b = o.AddComponent<FlyBoss>();
    b.startHealth = 320;
    b.dieSpine = "die";
    b.shakeSpine = "shakeSpine";
    Gunship(o, b);
  });
  t.Register(Names::kFlyBossSuper, [](Object& o) {
    auto& b = o.AddComponent<FlyBossSuper>();
    b.startHealth = 450;
    b.dieSpine = "dieFall";
    b.die2 = "die2";
    b.skill5 = "skill5";
    b.endSkill5 = "endSkill5";
    b.shakeSpine = "shakeSpine";
    // These flags and the wall mask are set before Gunship, so the shared assembly runs on a
    // component that already knows its form.
    b.stsuperBoss = true;
    b.superBoss = true;
    b.layerWall2 = GameLayers::kTerrain;
    Gunship(o, b);
    b.posCheckWall = &Child(o, "PosCheckWall", {0, -1.5f});
    // A ring that turns a little with each of its three volleys, then a two-turn spiral.
    engine::PatternDef ring;
    ring.shape = engine::PatternShape::Ring;
    // Sixteen bullets stand 22.5 degrees apart. A turn of 11.25 is half of that, so the second
    // volley flies through the gaps of the first, and the third lines up with the first again.
    ring.count = 16;
    ring.volleys = 3;
    ring.volleyInterval = 0.5f;
    ring.turnPerVolley = 11.25f;
    ring.speed = 3.5f;
    // At speed 3.5 a bullet covers about 21 units before it expires.
    ring.lifetime = 6;
    ring.spawnRadius = 0.4f;
    ring.warmUp = 0.8f;
    b.objSkill5 = &PatternEmitter(o, "Skill5", "orbFront", ring);
    engine::PatternDef spiral;
    spiral.shape = engine::PatternShape::Spiral;
    // Two turns shared by 32 bullets put them about 22.5 degrees apart, and at 0.035 seconds each
    // the spiral takes a little over a second to unwind.
    spiral.count = 32;
    spiral.spiralTurns = 2;
    spiral.spiralInterval = 0.035f;
    spiral.speed = 3;
    spiral.angularSpeed = 15;
    spiral.lifetime = 6;
    spiral.spawnRadius = 0.4f;
    spiral.warmUp = 0.6f;
    b.objSkill52 = &PatternEmitter(o, "Skill52", "orbBack", spiral);
  });
}

// ---- what the pools hand out ----

engine::SpriteRenderer& Picture(Object& o, std::shared_ptr<engine::ShapeGroup> look) {
  // Puts the picture on the shots' layer, in front of the hull.
  auto& sprite = o.AddComponent<engine::SpriteRenderer>(std::move(look));
  sprite.sortingLayer = kBombLayer;
  return sprite;
}

void BombBody(Object& o, float radius) {
  // Shells, rockets and pattern bullets share this layer and a trigger circle; they differ in
  // radius and in how BomBossFly is set up.
  o.SetLayer(GameLayers::EnemyBullet);
  o.AddComponent<engine::CircleCollider>(radius).SetTrigger(true);
}

void RegisterBombs(engine::Templates& t) {
  t.Register(Names::kShell, [](Object& o) {
    Picture(o, FlyBossArt::Shell());
    BombBody(o, 0.25f);
    auto& bomb = o.AddComponent<BomBossFly>();
    bomb.speed = 7;
    bomb.direction = {-1, 0};  // the cannon points its -x side at the player
  });
  t.Register(Names::kRocket, [](Object& o) {
    Picture(o, FlyBossArt::Rocket());
    BombBody(o, 0.3f);
    auto& bomb = o.AddComponent<BomBossFly>();
    bomb.speed = 6;
    // Straight down in contrast to the shell, so the rocket's threat is the spot beneath it, and
    // the warning child is given the terrain mask to look for ground.
    bomb.direction = {0, -1};
    auto& warning = Child(o, "Warning").AddComponent<RocketWarning>();
    warning.groundMask = GameLayers::kTerrain;
    warning.sortingLayer = kWarningLayer;
  });
  t.Register(Names::kPatternBullet, [](Object& o) {
    Picture(o, FlyBossArt::PatternOrb());
    BombBody(o, 0.2f);
    auto& bomb = o.AddComponent<BomBossFly>();
    // No speed or direction is set here, unlike the shell and rocket; the ring and spiral patterns
    // carry their own speeds.
    bomb.stBulletHell = true;
    bomb.damageStart = 8;
  });
  t.Register(Names::kExplosion, [](Object& o) {
    auto& skeleton =
        o.AddComponent<engine::SkeletonAnimation>(templateparts::SkeletonData(o, kExplosionSkeleton));
    skeleton.startingAnimation = "exp";
    // The skeleton and the sparks both run once, so a pooled explosion has a definite end before
    // it is used again.
    skeleton.loop = false;
    skeleton.sortingLayer = kBlastLayer;
    o.AddComponent<ExpFlyBoss>();
    engine::EmitterDef sparks = ProjectileArt::ExplosionFire(0.6f);
    sparks.looping = false;
    o.AddComponent<engine::ParticleEmitter>(sparks).sortingLayer = kBlastLayer;
  });
}

void RegisterArena(engine::Templates& t) {
  t.Register(Names::kPoolFlyBoss, [](Object& o) {
    auto& pools = o.AddComponent<PoolFlyBoss>();
    // The three poolers are kept on the arena's own object. Pattern bullets have none here, as
    // their emitters prewarm what they need.
    pools.bulletFlyBoss = &MakePooler(o, Names::kShell, 8);
    pools.rocket = &MakePooler(o, Names::kRocket, 16);
    // The count equals the 48 bullets of a full ring pattern.
    pools.expbullet = &MakePooler(o, Names::kExplosion, 48);  // rockets and pattern bullets burst together
  });
  // The volume's size is the map object's; this is a door-high default.
  t.Register(Names::kCheckActiveFlyBoss, [](Object& o) {
    o.SetLayer(GameLayers::Marker);
    // A trigger, so the player walks through the volume instead of being stopped by it.
    o.AddComponent<engine::BoxCollider>(Vec2{1, 8}).SetTrigger(true);
    o.AddComponent<CheckActiveFlyBoss>();
  });
}

}  // namespace

void RegisterBossTemplates(engine::Runtime& runtime, TemplateCatalog& catalog) {
  // The boss keeps its own pools (PoolFlyBoss), none of the pool service.
  catalog.NeedSkeleton(kGunshipSkeleton);
  // The gunship and the explosion each fetch their skeleton by name when built, so both names are
  // announced here along with the templates that use them.
  catalog.NeedSkeleton(kExplosionSkeleton);
  engine::Templates& t = runtime.templates();
  RegisterForms(t);
  RegisterBombs(t);
  RegisterArena(t);
}

}  // namespace game
