#pragma once
// The game's sound effects, designed as synthesizer tones: the interface
// sounds, the victory and defeat stings, the guns, hits, deaths and bosses.
// Each is registered with the audio service under its AudioClips field name.

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Synth.h"

namespace engine {
class Audio;
}

namespace game {

struct SoundDesigns {
  /// Every effect, by clip name.
  static std::vector<std::pair<std::string, engine::SoundDef>> All();
  /// Adds every effect to `audio` (synthesized unless it is silent).
  static void Register(engine::Audio& audio);
};

}  // namespace game
