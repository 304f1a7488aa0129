/*
 * These helpers assemble the parts that enemy templates have in common and hand back references or
 * pointers, which the caller stores in its behaviour component. AddGeneralBody is the largest and
 * calls most of the others in turn, while templates with a different layout call the small ones
 * directly. Nearly all of them add a child or components to the object passed in, so a second call
 * on the same object adds a second set.
 */
#include "game/templates/EnemyTemplateParts.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/DrawLayers.h"
#include "game/base/GameLayers.h"
#include "game/enemies/EnemyArt.h"
#include "game/enemies/EnemyGeneral.h"
#include "game/enemies/VisibilityBox.h"
#include "game/projectiles/DestroyEffect.h"
#include "game/templates/TemplateParts.h"

namespace game::enemyparts {

using engine::Object;
using engine::Vec2;
using templateparts::Child;
using templateparts::Trigger;

// Returns the renderer so that a caller can override what is set here, as the tower's shell does
// with its sorting layer.
engine::SpriteRenderer& Sprite(Object& o, std::shared_ptr<const engine::ShapeGroup> shapes, int order) {
  auto& sprite = o.AddComponent<engine::SpriteRenderer>(std::move(shapes));
  sprite.sortingLayer = EnemyArt::kSortingLayer;
  sprite.orderInLayer = order;
  return sprite;
}

Bar HealthBar(Object& root, Vec2 at) {
  Object& frame = Child(root, "HealthBG", at);
  Sprite(frame, EnemyArt::HealthFrame(), 10);
  // The fill's origin is at the frame's left end, half a bar width from the middle, so scaling it
  // in x leaves that end in place. Being a child of the frame, it is hidden and shown with it.
  Object& fill = Child(frame, "HealthBar", {-EnemyArt::kBarSize.x / 2, 0});
  Sprite(fill, EnemyArt::HealthFill(), 11);
  frame.SetActive(false);
  return {&frame, &fill};
}

engine::SkeletonAnimation& Skeleton(engine::Runtime& runtime, Object& root, const char* skeleton,
                                    const char* skin, const char* start, bool mirrored) {
  Object& child = Child(root, "Skeleton", {});
  // Only the picture is flipped. The root's scale stays positive, so colliders and markers keep
  // their places.
  if (mirrored) child.transform().SetLocalScale({-1, 1});
  auto& anim = child.AddComponent<engine::SkeletonAnimation>();
  anim.SetSkeletonData(templateparts::SkeletonData(child, skeleton));
  // A missing skeleton is logged but does not stop the build, and the caller still gets a
  // component to point at.
  if (!anim.valid()) runtime.log().Error(std::string("Enemy skeleton missing: ") + skeleton);
  anim.initialSkin = skin;
  anim.startingAnimation = start;
  anim.sortingLayer = EnemyArt::kSortingLayer;
  return anim;
}

engine::BoxCollider& GroundBody(Object& root, Vec2 size, Vec2 margin) {
  root.SetTag("Enemy");
  root.SetLayer(GameLayers::Default);
  Vec2 centre{0, size.y / 2};
  auto& box = Trigger(root, size, centre);
  auto& motor = root.AddComponent<engine::CharacterMotor>();
  motor.platformMask = GameLayers::kTerrain;
  motor.oneWayPlatformMask = engine::LayerBit(GameLayers::OneWay);
  // The margin is the total growth, half on each side: a tank of 3.0 by 1.6 with a margin of 0.4
  // gets a view box of 3.4 by 2.0.
  root.AddComponent<VisibilityBox>(size + margin, centre);
  return box;
}

Object& AimTarget(Object& root, const char* name, Vec2 at, Vec2 size) {
  Object& target = Child(root, name, at);
  target.SetLayer(GameLayers::Enemy);
  Trigger(target, size, {});
  return target;
}

engine::SkeletonAnimation& AddGeneralBody(engine::Runtime& runtime, Object& root, EnemyGeneral& enemy,
                                          const GeneralBody& body) {
  Vec2 centre{0, body.size.y / 2};
  enemy.box = &GroundBody(root, body.size, {0.4f, 0.4f});
  enemy.layerWall = GameLayers::kTerrain;
  enemy.targetEnemy = &AimTarget(root, "TargetEnemy", centre, body.size * 0.9f);

  // The figures are drawn facing right; a general enemy faces left at a positive scale.
  auto& anim = Skeleton(runtime, root, body.skeleton, body.skin, body.start, true);
  enemy.skeAnimGeneral = &anim;
  Bar bar = HealthBar(root, {0, body.size.y + 0.35f});
  enemy.parenthealthBar = bar.frame;
  enemy.healthBar = bar.fill;
  // Ahead is local -x (the facing side at a positive scale).
  enemy.posCheckWall = &Child(root, "PosCheckWall", {-(body.size.x / 2 + 0.35f), body.size.y * 0.45f});
  return anim;
}

// Overwrites all these fields, so a kind with a different name must set it after this call.
void NameGeneralAnimations(EnemyGeneral& e) {
  e.walkSpine = "walk";
  e.idleSpine = "idle";
  e.dieSpine = "die";
  e.jumpSpine = "jump";
  e.enddie = "enddie";
  e.stSpawCoin = true;
}

Object& Hurter(Object& parent, const char* name, Vec2 size, Vec2 at) {
  Object& o = Child(parent, name, at);
  o.SetLayer(GameLayers::EnemyBullet);  // meets the player's hurt box, not the aim or the shots
  Trigger(o, size, {});
  return o;
}

// The emitter is added first because the effect keeps a pointer to it. The definition is moved
// into the emitter and must not be read afterwards.
void PooledBurst(engine::Object& o, engine::EmitterDef def, float seconds, bool effectPool) {
  auto& burst = o.AddComponent<engine::ParticleEmitter>(std::move(def));
  burst.sortingLayer = DrawLayers::Effects;
  auto& effect = o.AddComponent<DestroyEffect>();
  effect.particle = &burst;
  effect.particlePool = effectPool;
  effect.setTime = seconds;
}

}  // namespace game::enemyparts
