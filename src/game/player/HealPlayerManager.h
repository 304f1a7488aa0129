#pragma once
// The player's health. It sits on the player's damage box (a child of the
// player tagged "HealPlayer") and receives every harmful message enemies,
// their bullets and traps send there: damage, knock-back, laser hits. After a
// hit the body blinks for a short immunity; the HUD's segmented bar follows
// the health, and reaching 0 reports the death.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/progress/GameContext.h"

namespace engine {
class Collider;
class Laser;
}  // namespace engine

namespace game {

class UIGameScreenManager;
class PlayerMovement;
class PlayerController;
class SpineAnimationPlayer;

class HealPlayerManager : public engine::Component {
 public:
  HealPlayerManager();

  /// Seconds of immunity (and blinking) after a hit.
  float timeHurt = 0.5f;
  float healPlayer = 0;  ///< current health
  float totalHeal = 0;   ///< health at the level's start (the maximum)
  UIGameScreenManager* uiGameScreenManager = nullptr;
  PlayerMovement* playerMovement = nullptr;
  PlayerController* playerController = nullptr;
  /// Its `isHurt` flag is the immunity.
  SpineAnimationPlayer* spineAnimPlayer = nullptr;
  /// Share of `totalHeal` lost at the lowest point of the level, 0..100: the
  /// run's GameContext::percentHealthLost, which the HUD below reads.
  static inline float& percentHealthLost = GameContext::percentHealthLost;
  float healthLost = 0;  ///< lowest health reached so far

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// The level's health (full).
  void SetHeal(float h);
  /// A hit: ignored while the player is dead or immortal, once the level is
  /// won (the exit reached), and during the immunity blink after a hit.
  void TakeDamage(int d);
  void TakeKnockBack(float posX);
  /// Stun traps' messages: the player runs slower, or is held where it
  /// stands, for the given seconds (see PlayerMovement::Slow and Hold).
  void TakeSlow(float seconds);
  void TakeImmobile(float seconds);
  void HealDamage(int n);
  /// The hurt pose when the player stands still, and the immunity blink.
  void CheckHurt(float seconds);
  /// A laser beam touched `hit`: 10 damage when it is this object's.
  void LaserOnOnLaserHitTriggered(engine::Collider& hit);

 private:
  bool Immune() const;
  /// A laser subscribed to at start (its object tells whether it still lives).
  struct LaserListener {
    engine::ObjectRef object;
    const engine::Laser* laser;
    int id;
  };
  std::vector<LaserListener> laserListeners_;
};

}  // namespace game
