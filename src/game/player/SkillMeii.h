#pragma once
// Meii's damage field ("EnergyOb"): a circle of the skill's radius that
// hurts every enemy and boss zone inside it once a second for the skill's
// duration, then goes back to its pool.

#include "engine/core/Routine.h"
#include "game/projectiles/TriggerAreaDamage.h"

namespace engine {
class CircleCollider;
}

namespace game {

class SkillMeii : public TriggerAreaDamage {
 public:
  float lifeTime = 0;
  engine::CircleCollider* myBox = nullptr;

  SkillMeii() { takeDamageRate = 1; }
  void Awake() override;
  /// Takes damage, radius and duration from the character's skill values.
  void OnEnable() override;

  /// Returns the field to its pool after `lifeTime` seconds.
  void DestroyEnergyOb();
  void ActiveBox();
  void DisActiveBox();
  /// "TakeDamage" with the damage (no receiver required).
  void SendDamage(engine::Object& target) override;

 protected:
  bool Accepts(std::string_view tag) const override;

 private:
  engine::Routine Expire();
};

}  // namespace game
