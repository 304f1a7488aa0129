#pragma once
// What the ground bosses (the giant spider, the cave king) share on top of
// EnemyGeneral: their body's animation calls, the segmented bar at the top of
// the view, and the gated hit of grenades and heavy shots.

#include <string>

namespace game {

class EnemyGeneral;

class GroundBossParts {
 public:
  /// Plays `name` on the body's track at once, once or looping.
  static void Play(EnemyGeneral& boss, const std::string& name, bool loop);
  /// Makes `name` the looping default animation (kept when it already plays).
  static void SetDefaultLoop(EnemyGeneral& boss, const std::string& name);
  /// Builds the boss's bar at the top of the view when it has none, hidden.
  static void MakeBar(EnemyGeneral& boss);
  /// Destroys a bar built by MakeBar with the boss.
  static void DropBar(EnemyGeneral& boss);
  /// A hit that passed the gate: the gate `setDamage` closes, the body
  /// flashes, the bar takes `hel`, and the gate opens `gateSeconds` later
  /// (the boss's delayed call "ReleaseGate").
  static void GatedHit(EnemyGeneral& boss, bool& setDamage, int hel, float gateSeconds);
};

}  // namespace game
