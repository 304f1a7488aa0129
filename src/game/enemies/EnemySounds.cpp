/*
 * Plays the AudioClips member picked by the pointer, provided both current instances exist.
 */
#include "game/enemies/EnemySounds.h"

#include "game/home/SoundManager.h"

namespace game {

void EnemySounds::Play(engine::AudioClip AudioClips::*clip) {
  if (SoundManager::current && AudioClips::current)
    SoundManager::current->PlaySound(AudioClips::current->*clip);
}

}  // namespace game
