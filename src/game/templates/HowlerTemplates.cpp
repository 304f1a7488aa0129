/*
 * Assembles the chase boss, its fireball, its footfall smoke and the group of poolers that hands
 * them out. Beast adds the HellHowlerBoss component first, because the helpers after it make
 * children, set them up and store their addresses in that component's fields. Parts that must move
 * with the animation ride on bones, while fixed marks are plain children of the root. The beast
 * faces local +x, so positive offsets lie ahead of it. Registration passes these builders to the
 * runtime under the names in HowlerTemplateNames.
 */
#include "game/templates/HowlerTemplates.h"

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/laser/Laser.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/DrawLayers.h"
#include "game/art/Palette.h"
#include "game/base/GameLayers.h"
#include "game/base/PoolGroups.h"
#include "game/bosses/BossPresentation.h"
#include "game/bosses/BulletHowler.h"
#include "game/bosses/HellHowlerBoss.h"
#include "game/bosses/HowlerArt.h"
#include "game/bosses/HowlerShockWave.h"
#include "game/bosses/LazeHowler.h"
#include "game/bosses/MoveBulletHowBoss.h"
#include "game/enemies/BoneHealthBox.h"
#include "game/projectiles/DestroyByTime.h"
#include "game/projectiles/ProjectileArt.h"
#include "game/templates/BossTemplates.h"
#include "game/templates/TemplateCatalog.h"
#include "game/templates/TemplateParts.h"

namespace game {

using engine::Object;
using engine::Vec2;
using Names = HowlerTemplateNames;
using templateparts::Child;

namespace {

constexpr int kBossLayer = DrawLayers::Boss;
constexpr int kBeamLayer = DrawLayers::Beams;
constexpr int kShotLayer = DrawLayers::Shots;
constexpr int kEffectLayer = DrawLayers::Effects;
// The breath points down ahead of the beast: it meets the ground about 5 units before the mouth.
constexpr float kBeamAngle = -35;
// Length of the box that burns, measured along the tilted beam. At -35 degrees its far end lies
// about 5.4 units ahead of the mouth and 3.8 below it. Both lasers are given 2 units more, 8.6 in
// all, so that the drawn line can run on to the terrain.
constexpr float kBeamReach = 6.6f;

/// A child that rides on a bone of the beast's skeleton (position only).
Object& OnBone(Object& beast, const char* name, const char* bone, float rotation = 0) {
  Object& c = Child(beast, name, {});
  // As the follower takes only the position from the bone, this tilt stays as set; the sight and
  // the beam rely on it to keep their angle while the head moves.
  c.transform().SetLocalRotation(rotation);
  c.AddComponent<engine::BoneFollower>().boneName = bone;
  return c;
}

// These strings tie the boss's code to the names in the skeleton data, so a rename has to be made
// on both sides. Nothing here checks that a name exists.
void NameAnimations(HellHowlerBoss& b) {
  // The jump slot uses "walk" too, so a change to that clip shows in both movements.
  b.walkSpine = "walk", b.idleSpine = "idle", b.jumpSpine = "walk", b.dieSpine = "die";
  b.startSpine = "intro", b.skillJumpAttack = "jumpAttack", b.lazebean = "laser", b.shotFive = "shotFive";
  b.enddie = "enddie", b.startdie = "startdie", b.expDieEvent = "expDieEvent";
  b.endIntro = "endIntro", b.startheathBarEvent = "startheathBarEvent";
  b.shakeMoveRight = "shakeMoveRight", b.shakeMoveLeft = "shakeMoveLeft";
  b.shakeJumpAttack = "shakeJumpAttack", b.effectSmash = "effectSmash",
  b.endSkillJumpAttack = "endSkillJumpAttack";
  b.eventshotFive = "eventshotFive", b.endShotFive = "endShotFive";
  b.effectLaze = "effectLaze", b.startLazeBean = "startLazeBean", b.endLazeBean = "endLazeBean";
}

/// A body box on `bone`: hurts and throws back the player, takes the player's shots for the beast.
void BodyBox(Object& beast, const char* name, const char* bone, Vec2 size, Vec2 offset, int damage) {
  Object& o = OnBone(beast, name, bone);
  o.SetTag("HealthBoneBoss");
  o.SetLayer(GameLayers::Enemy);
  templateparts::Trigger(o, size, offset);
  auto& box = o.AddComponent<BoneHealthBox>();
  // The box keeps no health of its own here; this pointer is its way back to the beast whose
  // health the shots take.
  box.king = &beast;
  box.damage = damage;
}

// Sizes and offsets are relative to the bone. The chest and the hips carry two boxes each, which
// is why a box has a name apart from its bone's. Touching the front half (head, chest, front legs)
// costs 10, the rear half 8.
void BodyBoxes(Object& beast) {
  BodyBox(beast, "BoxHead", "head", {2.4f, 1.4f}, {1.0f, 0.15f}, 10);
  BodyBox(beast, "BoxChest", "chest", {2.2f, 2.5f}, {0.2f, 0.1f}, 10);
  BodyBox(beast, "BoxBody", "body", {4.0f, 2.2f}, {0.0f, 0.1f}, 8);
  BodyBox(beast, "BoxHips", "hips", {2.2f, 2.3f}, {0.0f, 0.1f}, 8);
  // The legs: a player cannot slip under the belly untouched.
  BodyBox(beast, "BoxFrontLegs", "chest", {1.5f, 2.6f}, {0.2f, -1.7f}, 10);
  // Being 2.6 tall and centred 1.7 below the bone, this box spans from 0.4 to 3.0 below it. The
  // hips box reaches 1.05 below the same bone, so the two overlap and leave no gap between belly
  // and legs.
  BodyBox(beast, "BoxBackLegs", "hips", {1.6f, 2.6f}, {0.2f, -1.7f}, 8);
}

/// What the player's aim finds: the chest (no tag, so shots hurt through the body boxes only).
Object& AimBox(Object& beast) {
  Object& o = OnBone(beast, "TargetEnemy", "chest");
  o.SetLayer(GameLayers::Enemy);
  templateparts::Trigger(o, {1.2f, 1.2f}, {0.2f, 0.2f});
  return o;
}

void Mouth(Object& beast, HellHowlerBoss& b) {
  b.posGun = &OnBone(beast, "PosGun", "mouth");
  Object& charge = OnBone(beast, "ParticleChargeShot", "mouth");
  engine::EmitterDef glow = ProjectileArt::SkillCharge();
  // Looped, so that the glow does not run out by itself while the shot charges; the change is made
  // on a local copy of the shared effect.
  glow.looping = true;
  charge.AddComponent<engine::ParticleEmitter>(glow).sortingLayer = kEffectLayer;
  b.particleChargeShot = &charge;
}

void Laser(Object& beast, HellHowlerBoss& b) {
  // The sight: where the breath will burn, shown while it charges.
  Object& sight = OnBone(beast, "LazeT", "mouth", kBeamAngle);
  engine::LaserDef aim;
  // With firing off, this laser only shows its telegraph line and the beam below does the burning.
  aim.fires = false;
  // Length, block mask and angle repeat those of the beam below. Change them together, or the
  // sight will no longer show where the breath lands.
  aim.length = kBeamReach + 2;
  aim.blockMask = GameLayers::kTerrain;
  aim.telegraphColor = Palette::danger.WithAlpha(0.9f);
  aim.telegraphWidth = 0.13f;
  auto& sightLaser = sight.AddComponent<engine::Laser>(aim);
  sightLaser.sortingLayer = kBeamLayer;
  sightLaser.carrier = &beast;
  engine::EmitterDef embers = ProjectileArt::FireEmbers(1.0f);
  embers.looping = true;
  Child(sight, "Charge", {}).AddComponent<engine::ParticleEmitter>(embers).sortingLayer = kEffectLayer;
  b.lazeT = &sight;
  // The beam: drawn by the laser, felt through its box.
  Object& beam = OnBone(beast, "LazeB", "mouth", kBeamAngle);
  beam.SetLayer(GameLayers::EnemyBullet);
  engine::LaserDef fire;
  fire.length = kBeamReach + 2;
  fire.blockMask = GameLayers::kTerrain;
  fire.width = 0.45f;
  fire.glowWidth = 1.5f;
  fire.beamColor = Palette::hellBeam;
  fire.glowColor = Palette::fireOrange.WithAlpha(0.35f);
  fire.coreColor = Palette::fireCore;
  auto& beamLaser = beam.AddComponent<engine::Laser>(fire);
  beamLaser.sortingLayer = kBeamLayer;
  beamLaser.carrier = &beast;
  // Centred half its length ahead, 3.3, so that it starts at the mouth and ends at 6.6. Its height
  // of 0.6 is a little more than the beam's width of 0.45 and well within the glow's 1.5.
  templateparts::Trigger(beam, {kBeamReach, 0.6f}, {kBeamReach / 2, 0});
  beam.AddComponent<LazeHowler>().damage = 12;
  b.lazeB = &beam;
}

void Smash(Object& beast, HellHowlerBoss& b) {
  Object& dust = OnBone(beast, "PosEffSmash", "pawFrontNear");
  engine::EmitterDef burst = ProjectileArt::ExplosionSmoke(1.6f);
  // One puff for each smash, unlike the looped effects at the mouth.
  burst.looping = false;
  dust.AddComponent<engine::ParticleEmitter>(burst).sortingLayer = kEffectLayer;
  b.posEffSmash = &dust;
  // Where the paws come down: the wave runs on from there.
  Object& wave = Child(beast, "PosExpSmash", {2.8f, 0});
  wave.SetLayer(GameLayers::EnemyBullet);
  wave.AddComponent<engine::SpriteRenderer>(HowlerArt::ShockWave()).sortingLayer = kShotLayer;
  // Raised by half its height, so that the 0.8 tall box stands on the root's ground line instead
  // of reaching below it.
  templateparts::Trigger(wave, {1.4f, 0.8f}, {0, 0.4f});
  wave.AddComponent<HowlerShockWave>().damageStart = 10;
  b.posexpSmash = &wave;
}

void Beast(Object& beast) {
  // Added before everything else, since all the steps below write into it.
  auto& b = beast.AddComponent<HellHowlerBoss>();
  auto& skeleton =
      beast.AddComponent<engine::SkeletonAnimation>(templateparts::SkeletonData(beast, Names::kSkeleton));
  skeleton.startingAnimation = "walk";
  skeleton.loop = true;
  skeleton.sortingLayer = kBossLayer;
  b.skeAnimGeneral = &skeleton;
  NameAnimations(b);
  BossPresentation::Watch(beast, b.healthEnemy, b.healthEnemyStart, b.die, "地狱魔犬", "HELL HOWLER",
                          {0.4f, 1.6f}, {2.6f, 1.0f});
  b.startHealth = 1000;
  b.speed = 2.5f;
  b.xspeed = 4.2f;
  b.timeRate = 2;
  // The strike points lie just ahead of the camera's centre: the jaws then
  // reach past it and leave the player the front third of the view.
  b.xcheckBossskill1 = 0.5f;
  b.xcheckBossskill2 = 1.0f;
  b.xcheckBossskill3 = 0.5f;
  b.stSpawCoin = true;
  b.numberCoin = 12;
  b.checkSpeedStart = false;
  b.stCanJump = false;
  b.expBoss = BossTemplateNames::kExplosion;
  b.possSmokeRight = &OnBone(beast, "PossSmokeRight", "pawFrontNear");
  b.possSmokeLeft = &OnBone(beast, "PossSmokeLeft", "pawFrontFar");
  // These four marks hang on the root, not on a bone, so the animation does not shake the
  // explosions or the camera's targets. Their negative x puts them behind the root's origin.
  b.posExp = &Child(beast, "PosExp", {-1.4f, 3.2f});
  b.posExp2 = &Child(beast, "PosExp2", {-4.2f, 2.6f});
  b.targetCinimaticBoss = &Child(beast, "TargetCinimaticBoss", {-0.5f, 3.0f});
  b.targetCinimaticBossDie = &Child(beast, "TargetCinimaticBossDie", {-1.5f, 2.0f});
  b.targetEnemy = &AimBox(beast);
  // The helpers come last because they need the boss component; Mouth, Laser and Smash also fill
  // its remaining pointers.
  BodyBoxes(beast);
  Mouth(beast, b);
  Laser(beast, b);
  Smash(beast, b);
}

void RegisterPoolParts(engine::Templates& t) {
  t.Register(Names::kFireball, [](Object& o) {
    o.AddComponent<engine::SpriteRenderer>(HowlerArt::Fireball()).sortingLayer = kShotLayer;
    o.SetLayer(GameLayers::EnemyBullet);
    o.AddComponent<engine::CircleCollider>(0.28f).SetTrigger(true);
    o.AddComponent<BulletHowler>().damageStart = 6;
    o.AddComponent<MoveBulletHowBoss>().startSpeed = 6.5f;
  });
  t.Register(Names::kSmoke, [](Object& o) {
    engine::EmitterDef puff = ProjectileArt::ExplosionSmoke(0.9f);
    puff.looping = false;
    // Positive y: the smoke drifts upwards instead of falling.
    puff.gravity = {0, 0.8f};
    o.AddComponent<engine::ParticleEmitter>(puff).sortingLayer = kEffectLayer;
    auto& life = o.AddComponent<DestroyByTime>();
    life.time = 1.2f;
    life.userSetActive = true;
  });
  t.Register(Names::kPoolHellHowler, [](Object& o) {
    auto& pools = o.AddComponent<PoolHellHowler>();
    pools.smokeEffect = &MakePooler(o, Names::kSmoke, 6);
    pools.bulletGun = &MakePooler(o, Names::kFireball, 10);
    // The explosion is borrowed by name from the boss templates, so that template has to be
    // registered as well for this pool to have something to hand out.
    pools.expbullet = &MakePooler(o, BossTemplateNames::kExplosion, 10);
  });
}

}  // namespace

void RegisterHowlerTemplates(engine::Runtime& runtime, TemplateCatalog& catalog) {
  // Names the same skeleton that Beast later looks up through SkeletonData; keep both on the one
  // constant.
  catalog.NeedSkeleton(Names::kSkeleton);
  engine::Templates& t = runtime.templates();
  t.Register(Names::kHellHowlerBoss, [](Object& o) { Beast(o); });
  RegisterPoolParts(t);
}

}  // namespace game
