#pragma once
// The timed trap (spikes out of the floor, a flame vent): its animation
// cycles between an active phase, in which its damage box hurts the player
// every half second while the player stays in it, and an idle phase, in which
// it is harmless. The animation's events drive the cycle:
//
//   "start" (trigger) → the rising animation, whose event SetStart arms the
//   box and, `timeoff` seconds later, OffObj ends the active phase
//   → "off" (trigger) → the falling animation, whose event SetBox disarms the
//   box and, `timestart` seconds later, StartAnim begins the next phase.
//
// The rising animation shows the trap stirring before it arms, so that the
// player sees it coming.

#include <string>

#include "game/pickups/Traps.h"

namespace engine {
class BoxCollider;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class TrapDamage : public Traps {
 public:
  engine::SkeletonAnimation* _anim = nullptr;  ///< the trap's animation
  float timeoff = 5;                           ///< seconds of the active phase
  float timestart = 4;                         ///< seconds of the idle phase
  engine::BoxCollider* box = nullptr;          ///< the damage box
  bool sttLaze = true;                         ///< in the active phase
  /// The animations the triggers play, and the ones they settle into.
  std::string startSpine = "start", activeSpine = "active", offSpine = "off", idleSpine = "idle";

  /// Seconds after a hit before the box can hurt again.
  static constexpr float kRearmSeconds = 0.5f;

  TrapDamage();
  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider& other) override;

  void SetStart();
  void SetBox();
  void OffObj();
  void StartAnim();
  /// A beam trap's event: the box is live again while the phase is active.
  void SetBoxLaze();

  static const FieldTable<TrapDamage>& Fields();

 private:
  void SetTrigger(const std::string& play, const std::string& then);
  void OnEvent(const std::string& name);
  void Rearm();
};

}  // namespace game
