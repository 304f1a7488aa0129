/*
 * Writes the starting values without looking at what the store holds, so a second run would reset
 * the wallet, best levels and settings, but not the gun unlocks.
 */
#include "game/progress/ProgressKeys.h"

#include "engine/store/Store.h"

namespace game {

void ProgressKeys::WriteFirstValues(engine::Store& store) {
  store.SetInt(TotalCoin, 0);
  store.SetInt(TotalGem, 0);
  store.SetInt(TotalHP, 2);
  store.SetInt(TotalGrenade, 3);
  store.SetInt(NormalMaxLevel, 1);
  store.SetInt(HardMaxLevel, 1);
  store.SetInt(HellMaxLevel, 1);
  store.SetInt(StateMusic, 1);
  store.SetInt(StateSound, 1);
  store.SetFloat(VolumeMusic, 1.0f);
  store.SetFloat(VolumeSound, 1.0f);
  store.SetInt(MoveScheme, 0);
}

}  // namespace game
