/*
 * Spawns a pooled spider on a repeating timer and passes each one to SpawEnemy, which sets it up
 * as if a spawner on the right had sent it; a second, separate component hides the ads once when
 * it starts.
 */
#include "game/level/EnemyManager.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/level/SpawEnemy.h"
#include "game/services/corehub/GameEntry.h"

namespace game {

void EnemyManager::Start() {
  InvokeRepeating("SpawnSpider", firstDelay, interval, [this] { SpawnSpider(); });
}

void EnemyManager::SpawnSpider() {
  engine::Vec2 at = (spawnPoint ? spawnPoint : &object())->transform().position();
  engine::Object* spider = scene().pools().Spawn("EnemyPool", "EnemySpider", at, 0.0f);
  // The pool can give nothing back; this round is then skipped and the next one tries again.
  if (!spider) return;
  // Right of the action, walking in: as a spawner on the right side would send it.
  SpawEnemy::PrepareSpawned(*spider, {SpawEnemy::EnemySpaw::NameEnemy::EnemySpider, false, 1.0f, true, at});
}

const FieldTable<EnemyManager>& EnemyManager::Fields() {
  static const auto table = FieldTable<EnemyManager>().Add("spawnPoint", &EnemyManager::spawnPoint);
  return table;
}

void OnGameStarted::Start() {
  auto& ads = Corehub::GameEntry::Ad();
  if (!ads.TimeEnable) ads.HideNativeAd();
  ads.HideBannerAd();
}

}  // namespace game
