/*
 * Carries out what a trap does to the player and what shots do to the trap. SendStun only reads
 * the settings health, time and stunType, while ShotDown is the one that changes healthTrap. When
 * that reaches 0 it goes on to the burst, the sound and HideTrap.
 */
#include "game/pickups/Traps.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/base/GameUtil.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/LevelPlayer.h"
#include "game/enemies/PlayerHurt.h"

namespace game {

bool Traps::IsPlayer(const engine::Collider& other) { return PlayerHurt::IsHurtBox(other.object()); }

void Traps::SendStun(Stun kind, engine::Object& player) {
  switch (kind) {
    case Stun::Damage:
      PlayerHurt::Send(player, health);
      break;
    case Stun::Slow:
      player.SendMessage("TakeSlow", static_cast<float>(time), false);
      break;
    default:
      if (stunType == Stun::Immobile) player.SendMessage("TakeImmobile", static_cast<float>(time), false);
      break;
  }
}

void Traps::ShotDown(int damage, int startHealth, engine::Object* healthBar) {
  // A shot that lands after the killing one stops here, so the trap bursts only once.
  if (healthTrap <= 0) return;
  healthTrap = std::max(0, healthTrap - std::max(0, damage));
  if (healthBar) {
    if (engine::Object* frame = healthBar->parent()) frame->SetActive(true);
    engine::Transform& bar = healthBar->transform();
    // With startHealth 40, a first shot of 15 leaves 25 and a share of 0.625. A startHealth of 0
    // gives an empty bar instead of a division by zero.
    float share = startHealth > 0 ? static_cast<float>(healthTrap) / static_cast<float>(startHealth) : 0.0f;
    bar.SetLocalScale({share, bar.localScale().y});
  }
  if (healthTrap > 0) return;
  log().Info("Die");
  GameUtil::ObjectPoolSpawn(scene(), "Explosion3", transform().position(), 0);
  EnemySounds::Play(&AudioClips::cHit);
  HideTrap();
}

void Traps::Blast() {
  GameUtil::ObjectPoolSpawn(scene(), "Explosion1", transform().position(), 0);
  EnemySounds::Play(&AudioClips::grenadeHit);
}

void Traps::HideTrap() {
  object().SetActive(false);
  LevelPlayer::FindNextTargetNow(scene());
}

}  // namespace game
