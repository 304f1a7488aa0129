#pragma once
// The enemies' sounds: one of the synthesized clips of AudioClips, played
// through the level's sound player (nothing when there is none, as in tests
// without audio).

#include "game/home/AudioClips.h"

namespace game {

class EnemySounds {
 public:
  static void Play(engine::AudioClip AudioClips::*clip);
};

}  // namespace game
