/*
 * Assembles the playable characters from one shared recipe and registers a template for each row
 * of a small table. Building starts from a bare root: it gets the motor's body and the skeleton,
 * then the movement, jump and controller components. Child objects for probes, damage box, dust,
 * shield and aim markers are created along the way, and the components keep raw pointers to them.
 * Everything that differs between characters comes from the table row, so a change to the recipe
 * reaches all of them.
 */
#include "game/templates/PlayerTemplates.h"

#include <memory>
#include <string>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ShapeGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/DrawLayers.h"
#include "game/art/LightArt.h"
#include "game/art/Palette.h"
#include "game/base/GameLayers.h"
#include "game/level/CheckPoint.h"
#include "game/player/HealPlayerManager.h"
#include "game/player/JumpSquash.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/Shield.h"
#include "game/player/ShootingParts.h"
#include "game/player/SpineAnimationPlayer.h"
#include "game/templates/TemplateCatalog.h"
#include "game/templates/TemplateParts.h"

namespace game {

using engine::Object;
using engine::Vec2;

namespace {

using Character = PlayerController::Character;

// One row per character. The character value goes to the controller and dataId to the shooting
// parts, so both have to describe the same character.
struct CharacterDef {
  const char* templateName;
  // Used twice: announced to the catalog at registration and looked up again when a character is
  // built.
  const char* skeleton;
  int dataId;  ///< PlayerID of the character records
  Character character;
};

// A new row is enough to register another template, provided its skeleton has the animations and
// bones named below.
constexpr CharacterDef kCharacters[] = {
    {"Meii", "meii", 1, Character::Meii},
    {"Gordon", "gordon", 2, Character::Gordon},
    {"Sia", "sia", 3, Character::Sia},
};

// ---- where things sit on a character (feet at 0, about 1.65 tall, facing +x) ----
constexpr int kSortingLayer = DrawLayers::Player;
constexpr int kShieldLayer = DrawLayers::PlayerShield;
constexpr Vec2 kBodySize{0.6f, 1.5f};  // the motor's box
// With the offset of 0.7 this box runs from the feet to 1.4, ending 0.1 below the top of the
// motor's box.
constexpr Vec2 kDamageSize{0.6f, 1.4f};
constexpr Vec2 kDamageOffset{0, 0.7f};
// The probe that meets the level's markers: thin and tall enough to reach
// markers above and below whatever the player stands on.
constexpr Vec2 kCheckPointSize{0.3f, 40};
// The motor's box ends 0.3 in front of the centre, so the probe sits 0.2 beyond it and can meet a
// wall before the body does.
constexpr Vec2 kWallProbeAt{0.5f, 0.5f};
constexpr Vec2 kBombAt{0.3f, 1.1f};
constexpr Vec2 kAimOriginAt{0, 1.0f};
constexpr Vec2 kShieldCentre{0, 0.8f};
constexpr float kShieldRadius = 1.05f;

// The position is local to the parent, so the child moves along with the character.
Object& Child(Object& parent, const char* name, Vec2 at) {
  Object& o = parent.scene().CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  return o;
}

// All characters share these names, so each skeleton has to offer the same set of animations and
// events.
void NameAnimations(SpineAnimationPlayer& a) {
  a.idleAnimation = "idle";
  a.idleAnimation2 = "idle2";
  a.runAnimation = "run";
  a.runAnimation2 = "run-gun";
  // Pointers to the aim fields, so that one loop can fill them. This list, the flame list and the
  // angles are matched by index: the three need the same order and the same length.
  std::string* aims[] = {&a.fireAnimation90,  &a.fireAnimation75,  &a.fireAnimation60,  &a.fireAnimation45,
                         &a.fireAnimation30,  &a.fireAnimation15,  &a.fireAnimation0,   &a.fireAnimation345,
                         &a.fireAnimation330, &a.fireAnimation315, &a.fireAnimation300, &a.fireAnimation285,
                         &a.fireAnimation270};
  std::string* flames[] = {&a.fireAnimation90Flame,  &a.fireAnimation75Flame,  &a.fireAnimation60Flame,
                           &a.fireAnimation45Flame,  &a.fireAnimation30Flame,  &a.fireAnimation15Flame,
                           &a.fireAnimation0Flame,   &a.fireAnimation345Flame, &a.fireAnimation330Flame,
                           &a.fireAnimation315Flame, &a.fireAnimation300Flame, &a.fireAnimation285Flame,
                           &a.fireAnimation270Flame};
  // Steps of 15 degrees from straight up to straight down; below the horizontal the count wraps
  // from 0 to 345.
  const int angles[] = {90, 75, 60, 45, 30, 15, 0, 345, 330, 315, 300, 285, 270};
  // For i = 7 the angle is 345, so fireAnimation345 becomes "aim345" and fireAnimation345Flame
  // "aim345-flame". The 13 is written by hand and has to follow the length of the lists.
  for (int i = 0; i < 13; ++i) {
    *aims[i] = "aim" + std::to_string(angles[i]);
    *flames[i] = *aims[i] + "-flame";
  }
  a.jumpAnimation = "jump";
  a.jumpAnimation2 = "jump2";
  a.lieIdleAnimation = "lie";
  // Dying while lying down uses the same animation as dying on foot; only a death in the air has
  // its own.
  a.lieDieAnimation = "die";
  a.lieFireAnimation = "lie-fire";
  a.lieFireFlameAnimation = "lie-fire-flame";
  a.dieAnimation = "die";
  a.die2Animation = "die-air";
  a.throwBombAnimation = "throw";
  a.hurtAnimation = "hurt";
  a.hurt2Animation = "hurt2";
  a.walkBackAnimation = "walk-back";
  a.knockBackAnimation = "knockback";
  // Both skill slots play the one "skill" animation.
  a.skill1Animation = a.skill2Animation = "skill";
  a.winAnimation = "win";
  a.winIdleAnimation = "win-idle";
  a.eventEndAnimWin = "endwin";
  a.eventEndDie = "enddie";
  a.eventEndSkill = "endskill";
}

// The root: the motor's box (a trigger: it only gives the motor its size and
// reports the body's contacts) on the player's layer.
void AddBody(Object& root) {
  root.SetTag("Player");
  root.SetLayer(GameLayers::Player);
  // The offset of half the height, 0.75, stands the box on the root's origin, which is at the
  // feet.
  auto& box = root.AddComponent<engine::BoxCollider>(kBodySize, Vec2{0, kBodySize.y / 2});
  box.SetTrigger(true);
  auto& motor = root.AddComponent<engine::CharacterMotor>();
  // kTerrain is already a mask and is assigned as it is, while OneWay is a single layer number and
  // has to be turned into a bit first.
  motor.platformMask = GameLayers::kTerrain;
  motor.oneWayPlatformMask = engine::LayerBit(GameLayers::OneWay);
}

// Missing data is logged but does not stop the build: the component is added all the same, with
// null data. Look for this log line first when a character does not appear.
engine::SkeletonAnimation& AddSkeleton(Object& root, const char* skeleton) {
  engine::Runtime& runtime = root.scene().runtime();
  std::shared_ptr<const engine::SkeletonData> data = templateparts::SkeletonData(root, skeleton);
  if (!data) runtime.log().Error(std::string("PlayerTemplates: no skeleton ") + skeleton);
  auto& anim = root.AddComponent<engine::SkeletonAnimation>(data);
  anim.sortingLayer = kSortingLayer;
  NameAnimations(root.AddComponent<SpineAnimationPlayer>());
  return anim;
}

// The layer is the same as the root's but the tag differs, so a contact can be told apart as a hit
// on this box or a touch of the body. The collider is returned because the movement keeps it as
// boxHealth.
engine::BoxCollider& AddDamageBox(Object& root) {
  Object& box = Child(root, "HealPlayer", {});
  box.SetTag("HealPlayer");
  box.SetLayer(GameLayers::Player);
  auto& collider = box.AddComponent<engine::BoxCollider>(kDamageSize, kDamageOffset);
  collider.SetTrigger(true);
  box.AddComponent<HealPlayerManager>();
  return collider;
}

void AddCheckPointProbe(Object& root) {
  Object& probe = Child(root, "CheckPoint", {});
  probe.SetTag("CheckPoint");
  probe.SetLayer(GameLayers::Player);
  // Without an offset the box is centred on the feet, so it reaches 20 units up and 20 down.
  probe.AddComponent<engine::BoxCollider>(kCheckPointSize).SetTrigger(true);
  probe.AddComponent<CheckPoint>();
}

Object& AddShield(Object& root) {
  Object& shield = Child(root, "Shield", kShieldCentre);
  shield.AddComponent<Shield>();
  // The bubble is drawn from code, with all sizes taken from kShieldRadius: the inner ring lies at
  // 0.82 of it, about 0.86.
  auto bubble = std::make_shared<engine::ShapeGroup>(
      engine::ShapeGroup::Record([](engine::DrawList& l, const engine::DrawPlacement& at) {
        l.Circle({}, kShieldRadius, Palette::laser.WithAlpha(0.16f), at, 40);
        l.Ring({}, kShieldRadius, 0.07f, Palette::laser.WithAlpha(0.75f), at, 40);
        l.Ring({}, kShieldRadius * 0.82f, 0.03f, Palette::highlight, at, 40);
      }));
  shield.AddComponent<engine::SpriteRenderer>(bubble).sortingLayer = kShieldLayer;
  // Starts switched off; the controller receives the pointer and can turn it on.
  shield.SetActive(false);
  return shield;
}

// A puff of dust at the feet, `count` grains (a landing raises more than a take-off).
Object& AddDust(Object& root, const char* name, int count) {
  engine::EmitterDef def;
  def.duration = 0.3f;
  def.looping = false;
  // No steady stream: all grains come from the single burst at time 0, and maxParticles equals the
  // burst so that none is cut. The last grain is gone after 0.45 seconds.
  def.rate = 0;
  def.bursts = {{0, count}};
  def.maxParticles = count;
  def.lifetimeMin = 0.25f;
  def.lifetimeMax = 0.45f;
  def.speedMin = 0.8f;
  def.speedMax = 1.8f;
  def.direction = 90;
  def.spread = 160;
  def.gravity = {0, -2};
  def.drag = 2;
  def.sizeStart = 0.2f;
  def.sizeEnd = 0.06f;
  def.colorStart = Palette::Shade(Palette::smoke, 0.35f).WithAlpha(0.7f);
  def.colorEnd = Palette::smoke.WithAlpha(0);
  Object& dust = Child(root, name, {0, 0.05f});
  dust.AddComponent<engine::ParticleEmitter>(def).sortingLayer = kSortingLayer;
  // Built inactive, so no dust rises at spawn; the component that holds the pointer has to
  // activate it.
  dust.SetActive(false);
  return dust;
}

// The position given is only where the marker starts out; the follower then ties it to the named
// bone. That bone has to exist in the skeleton of every character.
Object& Marker(Object& root, const char* name, Vec2 at, const char* bone) {
  Object& marker = Child(root, name, at);
  marker.AddComponent<engine::BoneFollower>().boneName = bone;
  return marker;
}

// The skeleton and the movement come before JumpSquash because it takes pointers to both.
void BuildCharacter(Object& root, const CharacterDef& def) {
  AddBody(root);
  engine::SkeletonAnimation& skeleton = AddSkeleton(root, def.skeleton);
  auto& movement = root.AddComponent<PlayerMovement>();
  movement.posCheckWall = &Child(root, "PosCheckWall", kWallProbeAt);
  // Level markers act as the boundary for the movement, on a layer apart from the terrain the
  // motor stands on.
  movement.layerBoundary = engine::LayerBit(GameLayers::Marker);
  movement.boxHealth = &AddDamageBox(root);
  movement.effectJumpComplete = &AddDust(root, "EffectJumpComplete", 14);
  auto& squash = root.AddComponent<JumpSquash>();
  squash.skeleton = &skeleton;
  squash.movement = &movement;
  squash.takeOffDust = &AddDust(root, "EffectJumpStart", 8);
  auto& controller = root.AddComponent<PlayerController>();
  controller.currentCharacter = def.character;
  controller.posSpawBomb = &Marker(root, "PosSpawBomb", kBombAt, "handBack");
  controller.positionPlayer = &Marker(root, "PositionPlayer", kAimOriginAt, "arms");
  controller.shield = &AddShield(root);
  AddCheckPointProbe(root);
  AddShootingParts(root, def.dataId);
  // What the player sees by in a dark cave.
  LightArt::PlayerLight(root);
}

}  // namespace

void RegisterPlayerTemplates(engine::Runtime& runtime, TemplateCatalog& catalog) {
  for (const CharacterDef& def : kCharacters) {
    // The row is captured by value. The runtime need not be captured, since the build reaches it
    // through the root's scene.
    runtime.templates().Register(def.templateName, [def](Object& root) { BuildCharacter(root, def); });
    catalog.NeedSkeleton(def.skeleton);
  }
}

}  // namespace game
