/*
 * Gates sound effects on the stored sound switch. PlaySound reads the switch itself at each call,
 * so a change there stops new clips even before SoundConfig has run again to set the volume.
 */
#include "game/home/SoundManager.h"

#include "engine/store/Store.h"
#include "game/progress/CacheGame.h"
#include "game/progress/ProgressKeys.h"

namespace game {

namespace {
constexpr int kSoundOff = 2;
bool SoundOff() { return CacheGame::store().GetInt(ProgressKeys::StateSound) == kSoundOff; }
}  // namespace

void SoundManager::SoundConfig() {
  soundEnabled = !SoundOff();
  audio().SetEffectVolume(soundEnabled ? 1.0f : 0.0f);
}

void SoundManager::PlaySound(engine::AudioClip clip) {
  if (!clip || SoundOff()) return;
  audio().PlayEffect(clip);
}

void SoundManager::StopSound() { audio().StopEffects(); }

void SoundManager::ChangeVolume(float v) { audio().SetEffectVolume(v); }

}  // namespace game
