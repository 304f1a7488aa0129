/*
 * Awake saves the body's gravity scale, landing on the ground sets it to zero, and OnEnable puts
 * the saved value back, so a reused pack falls again. OnEnable also clears the taken flag, which
 * lets one hurt-box touch through per activation.
 */
#include "game/pickups/ItemHealth.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/base/GameUtil.h"
#include "game/enemies/PlayerHurt.h"
#include "game/level/GameScreenManager.h"

namespace game {

void ItemHealth::Awake() {
  if (!rig) rig = GetComponent<engine::Rigidbody>();
  // Has to be read before the first landing, because SetGravity overwrites the body's scale with
  // 0.
  if (rig) gravityScale_ = rig->gravityScale();
}

void ItemHealth::OnEnable() {
  taken_ = false;
  if (rig) rig->SetGravityScale(gravityScale_);
}

void ItemHealth::OnTriggerEnter2D(engine::Collider& other) {
  if (taken_ || !PlayerHurt::IsHurtBox(other.object())) return;
  // Set before the calls below, so another hurt-box contact finds the flag and cannot heal twice.
  taken_ = true;
  GameUtil::PickupDone(object());
  if (GameScreenManager::current) GameScreenManager::current->AddHealth(addHealth);
}

void ItemHealth::OnCollisionEnter2D(engine::Collider& other) {
  if (other.object().CompareTag("Ground")) SetGravity();
}

void ItemHealth::SetGravity() {
  if (!rig) return;
  rig->SetVelocity({});
  rig->SetGravityScale(0);
}

const FieldTable<ItemHealth>& ItemHealth::Fields() {
  static const auto table = FieldTable<ItemHealth>().Add("addHealth", &ItemHealth::addHealth);
  return table;
}

}  // namespace game
