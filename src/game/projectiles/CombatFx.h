#pragma once
// The sound and camera side of combat, shared by the guns and projectiles:
// a clip of the clip table played through the scene's sound player, the two
// camera shakes, and the damage message of fire by the target's tag. Each does nothing when its service is
// absent (a test scene, the gallery).

#include "engine/audio/Audio.h"

namespace engine {
class Object;
}

namespace game {

class AudioClips;

class CombatFx {
 public:
  using Clip = engine::AudioClip AudioClips::*;

  /// Plays `clip` of the live clip table through SoundManager::current.
  static void PlaySound(Clip clip);
  /// The shake of a shot.
  static void ShakeShot();
  /// The shake of an explosion.
  static void ShakeExplosion();
  /// Fire damage: "TakeDamage" to an enemy ("Enemy"), "TakeDamageBoss" to a
  /// boss zone ("HealthBoneBoss"), nothing to anything else; no receiver required.
  static void Burn(engine::Object& target, float damage);
};

}  // namespace game
