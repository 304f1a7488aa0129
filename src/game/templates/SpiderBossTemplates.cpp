/*
 * Builds the giant spider boss out of code. Registration tells the catalog which skeleton the boss
 * draws and stores a builder that runs on each new root object. The builder adds the boss
 * component first, because the later steps write into its fields, then the ground body and the
 * skeleton. The aim, the body boxes, the brood point and the beams come after that, since they
 * hang on bones of that skeleton.
 */
#include "game/templates/SpiderBossTemplates.h"

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/laser/Laser.h"
#include "engine/physics/Collider.h"
#include "game/art/DrawLayers.h"
#include "game/art/Palette.h"
#include "game/base/GameLayers.h"
#include "game/bosses/BossPresentation.h"
#include "game/bosses/SpiderBoss.h"
#include "game/enemies/BoneHealthBox.h"
#include "game/templates/EnemyTemplateParts.h"
#include "game/templates/GroundBossTemplateParts.h"
#include "game/templates/TemplateCatalog.h"
#include "game/templates/TemplateParts.h"

namespace game {

using bossparts::BodyBox;
using bossparts::OnBone;
using engine::Object;
using engine::Vec2;
using templateparts::Child;
using Names = SpiderBossTemplateNames;

namespace {

// The motor's box: the body between the legs, feet at the root.
constexpr Vec2 kBodySize{4.4f, 3.4f};

/// The beam from the mouth: its sight blinks along where it will strike for
/// `warmUp` seconds before it burns.
Object& Beam(Object& root, engine::SkeletonAnimation& skeleton, const char* name) {
  // Hangs on the mouth bone, so the beam starts wherever the animation carries the head.
  Object& o = OnBone(root, skeleton, name, "mouth", true);
  engine::LaserDef def;
  def.length = 24;
  // LayerBit turns one layer into a mask; kTerrain is a mask already and goes in as it is. The
  // player is hit, terrain cuts the beam short.
  def.hitMask = engine::LayerBit(GameLayers::Player);
  def.blockMask = GameLayers::kTerrain;
  def.warmUp = 0.9f;
  def.reportInterval = 0.5f;
  def.width = 0.3f;
  def.glowWidth = 0.9f;
  def.beamColor = Palette::laser;
  def.glowColor = Palette::laser.WithAlpha(0.3f);
  def.telegraphColor = Palette::danger.WithAlpha(0.9f);
  def.telegraphWidth = 0.13f;
  auto& laser = o.AddComponent<engine::Laser>(def);
  laser.sortingLayer = DrawLayers::Beams;
  laser.carrier = &root;
  // Made switched off, so building the boss does not start the warm-up; the boss keeps a pointer
  // to switch it on by.
  o.SetActive(false);
  return o;
}

// Fills in the animation and event names the boss works with. Nothing here compares them with the
// skeleton, so a renamed animation or event has to be changed here by hand.
void NameSpider(SpiderBoss& b) {
  b.idleSpine = "idle";
  b.walkSpine = "walk";
  b.jumpSpine = "jump";
  b.dieSpine = "die";
  b.enddie = "enddie";
  b.startJump = "startJump", b.endJump = "endJump", b.introSpine = "intro";
  b.attackLaseDownSpine = "attackLaseDown", b.attackLaseUpSpine = "attackLaseUp", b.idleUpSpine = "idleUp";
  b.shotLaseUpSpine = "shotLaseUp", b.spawEnemySpine = "spawEnemy";
  b.endStartJump = "endStartJump", b.endJumpEvent = "endJumpEvent",
  b.attackLaseDownEvent = "attackLaseDownEvent";
  b.endHigh = "endHigh", b.endHighShot = "endHighShot", b.endSpawEnemy = "endSpawEnemy";
  b.startActiveLaseDown = "startActiveLaseDown", b.offLaseDown = "offLaseDown";
  b.startActiveLaseUp = "startActiveLaseUp", b.offLaseUp = "offLaseUp";
  b.spawSpider = "spawSpider", b.endIntroSpine = "endIntroSpine", b.startDieEvent = "startDieEvent";
}

void BuildSpiderBoss(engine::Runtime& runtime, Object& root) {
  auto& b = root.AddComponent<SpiderBoss>();
  NameSpider(b);
  b.startHealth = 520;
  b.speed = 2.5f;
  b.jumpHeight = 4.5f;
  b.norSpeed = 1.5f;
  b.distanceAttack = 4.5f;
  b.stSpawCoin = true;
  b.numberCoin = 6;
  b.stCanJump = true;
  b.box = &enemyparts::GroundBody(root, kBodySize, {4, 2});
  // Set after GroundBody, so this tag stands whatever tag that helper gives the root.
  root.SetTag("Untagged");  // shots land on the body boxes, which pass them on
  b.layerWall = GameLayers::kTerrain;
  auto& skeleton = enemyparts::Skeleton(runtime, root, Names::kSkeleton, "default", "idle", true);
  skeleton.sortingLayer = DrawLayers::Boss;
  b.skeAnimGeneral = &skeleton;
  // With a body of 4.4 by 3.4 the last two arguments come to (0, 1.7), the middle of the body
  // above its feet, and (1.76, 1.02), so both follow a change of kBodySize.
  BossPresentation::Watch(root, b.healthEnemy, b.healthEnemyStart, b.die, "巨型蜘蛛", "GIANT SPIDER",
                          {0, kBodySize.y * 0.5f}, {kBodySize.x * 0.4f, kBodySize.y * 0.3f});
  // The head is where the aim goes; the thorax and abdomen take shots too.
  Object& aim = OnBone(root, skeleton, "TargetEnemy", "head");
  aim.SetLayer(GameLayers::Enemy);
  templateparts::Trigger(aim, {1.4f, 1.3f}, {});
  b.targetEnemy = &aim;
  // The head's hit box is a little larger than the 1.4 by 1.3 aim box on the same bone.
  BodyBox(root, skeleton, "head", {1.6f, 1.4f}, 15);
  BodyBox(root, skeleton, "thorax", {2.6f, 1.8f}, 15);
  BodyBox(root, skeleton, "abdomen", {3.8f, 2.7f}, 15);
  b.posSpider = &OnBone(root, skeleton, "PosSpider", "spinneret");
  b.posCinimatic = &Child(root, "PosCinimatic", {0, 3.0f});
  // Both beams share one bone and one set of settings; only the object name and the field that
  // keeps them differ.
  b.laseObjRight = &Beam(root, skeleton, "LaseObjRight");
  b.laseObjLeft = &Beam(root, skeleton, "LaseObjLeft");
}

}  // namespace

void RegisterSpiderBossTemplates(engine::Runtime& runtime, TemplateCatalog& catalog) {
  // The builder uses the same constant, so the skeleton checked at launch is the one the boss
  // draws.
  catalog.NeedSkeleton(Names::kSkeleton);
  // The builder is stored and runs after this call has returned, so the runtime it points to has
  // to outlive the registration.
  engine::Runtime* rt = &runtime;
  runtime.templates().Register(Names::kSpiderBoss, [rt](Object& o) { BuildSpiderBoss(*rt, o); });
}

}  // namespace game
