#pragma once
// What the ground bosses (the giant spider, the cave king) share on top of
// EnemyGeneral: their body's animation calls, the segmented bar at the top of
// the view, the gated hit of grenades and heavy shots, and their death.

#include <string>

#include "game/home/AudioClips.h"

namespace game {

class EnemyGeneral;

class GroundBossParts {
 public:
  /// Hits of at least this much are gated (grenades, heavy shots).
  static constexpr int kBigHit = 90;
  /// How long a gated hit keeps the next one out: grenades and flames, and
  /// single heavy hits.
  static constexpr float kHitGateSeconds = 0.05f;
  static constexpr float kBigHitGateSeconds = 0.0001f;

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
  /// A shot ("TakeDamage"): one under kBigHit flashes the body and counts at
  /// once; a heavier one counts only through an open gate.
  static void TakeShot(EnemyGeneral& boss, bool& setDamage, int hel);
  /// A grenade or a flame ("TakeDamageBoss"): counts only through an open gate.
  static void TakeBlast(EnemyGeneral& boss, bool& setDamage, int hel);

  /// The death begins: the body plays its death once, at normal speed.
  static void BeginDeath(EnemyGeneral& boss);
  /// After the death has begun: its sound, the boss counted as killed and
  /// the phone's buzz.
  static void ReportDeath(EnemyGeneral& boss, engine::AudioClip AudioClips::*sound);
  /// The death animation's end event: the body holds its last frame and the
  /// level is complete, once (`frozen` remembers it).
  static void HoldDeathEnd(EnemyGeneral& boss, bool& frozen);
  /// Health left as a share of the start, 0 to 1.
  static float HealthShare(const EnemyGeneral& boss);
};

}  // namespace game
