#pragma once
// A fast-ticking skill area with a polygon shape: "TakeDamage" to every
// enemy inside every 0.05 s. Switched on and off by the effect's animation.

#include "game/projectiles/TriggerAreaDamage.h"

namespace engine {
class PolygonCollider;
}

namespace game {

class Skill2Meii : public TriggerAreaDamage {
 public:
  engine::PolygonCollider* myBox = nullptr;

  Skill2Meii() { takeDamageRate = 0.05f; }
  void Awake() override;

  void ActiveBox();
  void DisActiveBox();
  void SendDamage(engine::Object& target) override;

 protected:
  bool Accepts(std::string_view tag) const override;
};

}  // namespace game
