#pragma once
// The one way every enemy part hurts the player: "TakeDamage" with a whole
// number sent to the player's hurt box (the object tagged "HealPlayer"), whose
// health manager decides about immunity.

#include "engine/core/Object.h"
#include "game/enemies/DifficultyScale.h"

namespace game {

class PlayerHurt {
 public:
  static bool IsHurtBox(const engine::Object& o) { return o.CompareTag("HealPlayer"); }

  /// What an enemy bullet met: the ground it stops on, the player it hurts, or neither.
  enum class BulletHit { None, Ground, Player };
  static BulletHit Classify(const engine::Object& o) {
    if (o.CompareTag("Ground")) return BulletHit::Ground;
    return IsHurtBox(o) ? BulletHit::Player : BulletHit::None;
  }
  /// Sends `damage` as it is (already scaled by its owner).
  static void Send(engine::Object& hurtBox, int damage) { hurtBox.SendMessage("TakeDamage", damage, false); }
  /// Scales `baseDamage` by difficulty now, sends it and returns what was sent.
  static int SendScaled(engine::Object& hurtBox, int baseDamage) {
    int damage = DifficultyScale::Damage(baseDamage);
    Send(hurtBox, damage);
    return damage;
  }
};

}  // namespace game
