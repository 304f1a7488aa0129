#include "game/enemies/FlyerWreck.h"

#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/base/GameLayers.h"

namespace game {

namespace {
constexpr float kDrift = 0.6f;  // units/s the wreck keeps going the way the flyer faced
}  // namespace

void FlyerWreck::Awake() {
  if (!skeleton) skeleton = GetComponent<engine::SkeletonAnimation>();
}

void FlyerWreck::FallFrom(engine::Object& flyer) {
  if (auto* wreck = flyer.GetComponentInChildren<FlyerWreck>(true)) wreck->Fall();
}

void FlyerWreck::Fall() {
  engine::Object* flyer = falling_ ? owner_.get() : object().parent();
  if (!flyer || !skeleton || !skeleton->state()) return;
  const engine::Animation* die = skeleton->state()->data().FindAnimation(dieAnimation);
  if (!die) return;
  if (!falling_) restScale_ = transform().localScale();  // as it hangs on the flyer (mirrored or not)
  owner_ = flyer;
  // Placed as it hangs on the flyer now, then let go into the scene.
  PutBack(*flyer);
  object().SetActive(true);
  object().SetParent(nullptr, true);
  const engine::Vec2 at = transform().position();
  const engine::QueryFilter ground(GameLayers::kTerrain, false);
  engine::RaycastHit hit = engine::PhysicsWorld::Of(scene()).Raycast(at, {0, -1}, kGroundSearch, ground);
  floorY_ = hit ? hit.point.y + halfHeight : at.y - kGroundSearch;
  // On the way the figure faced (it is drawn facing +x).
  velocity_ = {transform().lossyScale().x < 0 ? -kDrift : kDrift, 0};
  skeleton->state()->SetAnimation(0, dieAnimation, false);
  left_ = die->duration;
  falling_ = true;
}

void FlyerWreck::Update() {
  if (!falling_) return;
  const float dt = time().deltaTime();
  velocity_.y -= gravity * dt;
  engine::Vec2 p = transform().position() + velocity_ * dt;
  if (p.y <= floorY_) {
    p.y = floorY_;
    velocity_ = {};
  }
  transform().SetPosition(p);
  if ((left_ -= dt) <= 0) Finish();
}

void FlyerWreck::Finish() {
  falling_ = false;
  object().SetActive(false);
  if (engine::Object* flyer = owner_.get()) PutBack(*flyer);
}

void FlyerWreck::PutBack(engine::Object& flyer) {
  if (object().parent() != &flyer) object().SetParent(&flyer, false);
  transform().SetLocalPosition({});
  transform().SetLocalRotation(0);
  transform().SetLocalScale(restScale_);
}

}  // namespace game
