#pragma once
// The burst of Meii's energy shot ("EffectSkillMeii"): it leaves the damage
// field ("EnergyOb") where it burst and goes back to its pool a second later.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class EffectSkill : public engine::Component {
 public:
  /// Seconds the burst stays shown.
  static constexpr float kShowSeconds = 1;

  float lifeTime = 0, damageSkill = 0, skillRadius = 0, skillDuration = 0;  ///< kept for the templates

  /// Leaves the field now and returns this effect to its pool later.
  void DelayActiveObjOb();
  void SpawObjOb();

 private:
  engine::Routine DelayDespaw();
};

}  // namespace game
