/*
 * Runs a coin's life from launch to its return to the pool. Becoming visible starts the spin and
 * the one launch; a touch pays out, makes the coin jump and schedules "Off". The animation's own
 * "SetDesCoin" event then ends the life.
 */
#include "game/pickups/ItemCoin.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/PlayerHurt.h"
#include "game/level/GameScreenManager.h"
#include "game/progress/GameContext.h"

namespace game {

ItemCoin::ItemCoin() {
  DeclareMethod("Off", [this] { Trigger("off", false); });
}

void ItemCoin::Awake() {
  if (!_anim) _anim = object().GetComponentInChildren<engine::SkeletonAnimation>(true);
  if (!rig) rig = GetComponent<engine::Rigidbody>();
  if (_anim && _anim->state())
    _anim->state()->OnEvent([this](const engine::TrackEntry&, const engine::EventKey& e) {
      if (e.name() == "SetDesCoin") SetDesCoin();
    });
}

void ItemCoin::Trigger(const char* animation, bool loop) {
  if (_anim && _anim->state()) _anim->state()->SetAnimation(0, animation, loop);
}

void ItemCoin::OnBecameVisible() {
  static const char* kStarts[] = {"start1", "start2", "start3"};
  Trigger("New State", true);
  // Replaces the animation just set, as both use track 0.
  Trigger(kStarts[runtime().random().Range(0, 3)], true);
  // A coin that leaves the screen and returns spins anew but is not thrown again.
  if (flag || !rig) return;
  flag = true;
  rig->SetVelocity({});
  auto& random = runtime().random();
  rig->AddForce(
      {static_cast<float>(random.Range(maxXLeft, maxXRight)), static_cast<float>(random.Range(minY, maxY))});
}

void ItemCoin::OnTriggerEnter2D(engine::Collider& other) {
  if (collected_ || !PlayerHurt::IsHurtBox(other.object())) return;
  collected_ = true;
  if (!GameContext::isTryRoom && GameScreenManager::current) GameScreenManager::current->AddCoin(coinNumber);
  if (rig) {
    // Clearing the speed first makes the jump equally high for a falling and a resting coin.
    rig->SetVelocity({});
    rig->AddForce({0, kCollectForce});
  }
  Invoke("Off", kFadeDelay);
}

void ItemCoin::SetDesCoin() {
  // An inactive coin is skipped, so a late event cannot return it twice.
  if (object().activeInHierarchy()) scene().pools().Despawn("Coin", object());
}

}  // namespace game
