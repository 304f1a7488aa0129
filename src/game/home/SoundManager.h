#pragma once
// The sound-effect player of a scene: plays clips once over each other,
// unless the stored sound switch ("StateSound" 2 = off) says no. The last one
// created is `current`.

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace game {

class SoundManager : public engine::Component {
 public:
  static inline SoundManager* current = nullptr;

  bool soundEnabled = true;

  /// "StateSound" 2: effect volume 0 and `soundEnabled` false; otherwise
  /// volume 1 and `soundEnabled` true. Each scene runs it at its start.
  void SoundConfig();
  /// Plays `clip` once over whatever sounds, unless "StateSound" is 2 or the clip is missing.
  void PlaySound(engine::AudioClip clip);
  void StopSound();
  /// Effect volume = v (0..1), until the next SoundConfig.
  void ChangeVolume(float v);

  void Awake() override { current = this; }
  void OnDestroy() override {
    if (current == this) current = nullptr;
  }

 private:
  engine::Audio& audio() const { return engine::Audio::Of(runtime()); }
};

}  // namespace game
