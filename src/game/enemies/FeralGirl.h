#pragma once
// The feral girl (template "FeralGirl"): lies dormant, grey, without a body
// box and out of the auto-aim's reach until the player has stepped into her
// wake-up volume (CheckPlayerFeral) and moved off; then she hunts the player
// and claws within reach. One that was seen but never woken is put away when
// it leaves the screen; at the end of her death she is re-armed, dormant again.

#include <string>

#include "engine/core/Object.h"
#include "game/enemies/EnemyGeneral.h"

namespace engine {
class BoxCollider;
}

namespace game {

class FeralGirl : public EnemyGeneral {
 public:
  bool stIdle = true;  ///< dormant
  std::string attackSpine;
  std::string attack = "attack", endAttack = "endAttack", startdie = "startdie";  ///< event names
  float distance = 0.2f;
  bool sttdistance = false, sttshot = false;
  engine::BoxCollider* boxAttack = nullptr;
  engine::Object* hand = nullptr;  ///< holds the claw box and its AttackBoxEnemy
  bool checkStartFeral = false;    ///< the player has stepped into the wake-up volume
  bool checkOncame = false;        ///< has been on screen
  bool objpool = false;            ///< hide instead of returning to the pool

  /// The tint of a dormant feral girl.
  static constexpr engine::Color kDormantTint{0.55f, 0.55f, 0.6f, 1};

  FeralGirl();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void OnSpineEvent(const std::string& name) override;
  void TakeDamage(int amount) override;

  void TakePlayer(bool entered) { checkStartFeral = checkStartFeral || entered; }

 private:
  void CheckPlayer();
  void WakeUp();
  void SetClaw(bool on);
  void PutAway();
  void Rearm();
};

}  // namespace game
