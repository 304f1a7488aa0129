/*
 * Rolls once for a coin drop, spawns the coins from the scene's pool and plays the death clip.
 */
#include "game/enemies/EnemyRewards.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/home/AudioClips.h"
#include "game/home/SoundManager.h"

namespace game {

bool EnemyRewards::DrawCoinChance(engine::Scene& scene, int nbPercent) {
  // A chance of 0 never passes and 100 always does, since the draw stops at 99.
  return scene.runtime().random().Range(0, 100) < nbPercent;
}

void EnemyRewards::SpawnCoin(engine::Scene& scene, std::string_view templateName, engine::Vec2 at) {
  scene.pools().Spawn("Coin", templateName, at);
}

void EnemyRewards::DropCoins(engine::Scene& scene, engine::Vec2 at, int count, int nbPercent) {
  // One draw decides the whole drop: all `count` coins or none.
  if (!DrawCoinChance(scene, nbPercent)) return;
  for (int i = 0; i < count; ++i) SpawnCoin(scene, "Coin", at);
}

void EnemyRewards::PlayDeathSound() {
  if (SoundManager::current && AudioClips::current)
    SoundManager::current->PlaySound(AudioClips::current->enemyDie);
}

}  // namespace game
