/*
 * Spawns the damage field at the place of the burst, then waits out the display time before
 * handing the effect back to its pool.
 */
#include "game/player/EffectSkill.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/base/GameUtil.h"
#include "game/player/SkillMeii.h"

namespace game {

void EffectSkill::DelayActiveObjOb() {
  SpawObjOb();
  // A wait left from an earlier call would otherwise despawn the restarted effect too early.
  StopRoutine("DelayDespaw");
  StartRoutine("DelayDespaw", DelayDespaw());
}

void EffectSkill::SpawObjOb() {
  engine::Object* field = GameUtil::objectPoolSpawn(scene(), "EnergyOb", transform().position(), 0);
  if (!field) return;
  if (auto* skill = field->GetComponent<SkillMeii>()) skill->DestroyEnergyOb();
}

engine::Routine EffectSkill::DelayDespaw() {
  co_await engine::WaitSeconds{kShowSeconds};
  GameUtil::ObjectPoolDespawn(object());
}

}  // namespace game
