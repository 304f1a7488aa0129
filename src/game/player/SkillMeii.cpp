/*
 * Runs a circular damage area whose damage, size and lifetime are copied from GameContext on each
 * enable, so those values must be set before the object is enabled. DestroyEnergyOb starts the
 * countdown that ends in a pool despawn.
 */
#include "game/player/SkillMeii.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "game/base/GameUtil.h"
#include "game/progress/GameContext.h"

namespace game {

void SkillMeii::Awake() {
  if (!myBox) myBox = GetComponent<engine::CircleCollider>();
}

void SkillMeii::OnEnable() {
  damage = GameContext::DamageSkill;
  // A radius of zero or less leaves the collider and the emitter at the sizes they already have.
  if (GameContext::SkillRadius > 0) {
    if (myBox) myBox->SetRadius(GameContext::SkillRadius);
    if (auto* glow = GetComponent<engine::ParticleEmitter>()) glow->def.emitRadius = GameContext::SkillRadius;
  }
  lifeTime = GameContext::SkillDuration;
}

void SkillMeii::DestroyEnergyOb() {
  // Stopping the earlier countdown makes a repeated call restart the wait instead of leaving two
  // despawns pending.
  StopRoutine("Expire");
  StartRoutine("Expire", Expire());
}

engine::Routine SkillMeii::Expire() {
  co_await engine::WaitSeconds{lifeTime};
  GameUtil::ObjectPoolDespawn(object());
}

void SkillMeii::ActiveBox() {
  if (myBox) myBox->SetEnabled(true);
}

void SkillMeii::DisActiveBox() {
  ClearList();
  if (myBox) myBox->SetEnabled(false);
}

bool SkillMeii::Accepts(std::string_view tag) const { return tag == "Enemy" || tag == "HealthBoneBoss"; }

void SkillMeii::SendDamage(engine::Object& target) { target.SendMessage("TakeDamage", damage, false); }

}  // namespace game
