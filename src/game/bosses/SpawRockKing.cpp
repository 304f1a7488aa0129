/*
 * Shows a pooled rock at `posRock`, or at this object when unset, and deactivates the object even
 * without a pool instance.
 */
#include "game/bosses/SpawRockKing.h"

#include "engine/core/Object.h"
#include "game/base/PoolGroups.h"
#include "game/enemies/SalivaPools.h"

namespace game {

void SpawRockKing::SpawRock() {
  PoolKingOfCave* pools = PoolKingOfCave::Instance();
  const engine::Vec2 at = (posRock ? posRock : &object())->transform().position();
  if (pools) SalivaPools::Show(pools->rockKing, at);
  object().SetActive(false);
}

}  // namespace game
