#pragma once
// A flame-box damager a template may carry: a contact area that burns
// enemies ("TakeDamage") and boss zones ("TakeDamageBoss") inside it every
// `takeDamageRate` seconds. Its box is switched on half a second after it
// is asked to, and off at once.

#include "game/projectiles/TriggerAreaDamage.h"

namespace game {

class BulletF : public TriggerAreaDamage {
 public:
  /// Seconds from EnableBoxCollider to the box being on.
  static constexpr float kEnableDelay = 0.5f;

  /// The object of the contact box.
  engine::Object* boxCollier = nullptr;

  BulletF() { takeDamageRate = 0.05f; }

  void SendDamage(engine::Object& target) override;
  void EnableBoxCollider();
  void DisableBoxCollider();

 protected:
  bool Accepts(std::string_view tag) const override;
};

}  // namespace game
