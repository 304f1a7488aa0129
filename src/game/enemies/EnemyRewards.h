#pragma once
// What the general enemy bases share at a death: the coin drop (one draw of a
// whole number 0..99 against the chance in percent, then `count` coins from
// the pool "Coin") and the death sound.

#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Scene;
}

namespace game {

class EnemyRewards {
 public:
  /// True when a draw of 0..99 falls below `nbPercent`.
  static bool DrawCoinChance(engine::Scene& scene, int nbPercent);
  /// One coin of `templateName` from the pool "Coin" at `at`.
  static void SpawnCoin(engine::Scene& scene, std::string_view templateName, engine::Vec2 at);
  /// `count` "Coin"s at `at` when the draw succeeds.
  static void DropCoins(engine::Scene& scene, engine::Vec2 at, int count, int nbPercent);
  /// The clip enemyDie, through the scene's sound player.
  static void PlayDeathSound();
};

}  // namespace game
