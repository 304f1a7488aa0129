/*
 * Routes combat feedback to whichever sound player, clip table and camera are current, and turns
 * fire damage into the message that suits the target's tag.
 */
#include "game/projectiles/CombatFx.h"

#include "engine/core/Object.h"
#include "game/home/AudioClips.h"
#include "game/home/SoundManager.h"
#include "game/stage/CameraManager.h"

namespace game {

void CombatFx::PlaySound(Clip clip) {
  // The clip is a pointer to member, so it is looked up in the current table at each call.
  if (SoundManager::current && AudioClips::current)
    SoundManager::current->PlaySound(AudioClips::current->*clip);
}

void CombatFx::ShakeShot() {
  if (CameraManager::current) CameraManager::current->Shake();
}

void CombatFx::ShakeExplosion() {
  if (CameraManager::current) CameraManager::current->ShakeExplosion();
}

void CombatFx::Burn(engine::Object& target, float damage) {
  if (target.CompareTag("Enemy"))
    target.SendMessage("TakeDamage", damage, false);
  else if (target.CompareTag("HealthBoneBoss"))
    target.SendMessage("TakeDamageBoss", damage, false);
}

}  // namespace game
