#pragma once
// The music player of a scene: one clip at a time, looped or once, started
// or paused by the stored music switch ("StateMusic" 2 = off). The last one
// created is `current`.

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace game {

class MusicManager : public engine::Component {
 public:
  static inline MusicManager* current = nullptr;

  /// "StateMusic" as last read.
  int stateMusic = 1;

  /// Sets the clip and turns looping on; a missing clip does nothing.
  void SetClip(engine::AudioClip clip);
  /// Sets the clip, looping when `isLoop`; a missing clip does nothing.
  void SetClip(engine::AudioClip clip, bool isLoop);
  /// Reads "StateMusic": 2 pauses the music, anything else plays it.
  void SetMusic();
  /// A missing clip does nothing; else stops, sets the clip and PlayMusic.
  void PlayClip(engine::AudioClip clip);
  /// Plays the clip unless "StateMusic" is 2 (a paused clip goes on where it stood).
  void PlayMusic();
  void StopMusic();
  /// Pauses.
  void MuteMusic();
  /// Music volume = v (0..1).
  void ChangeVolume(float v);

  engine::AudioClip clip() const { return clip_; }
  bool loop() const { return loop_; }
  /// True while this player's clip is sounding.
  bool isPlaying() const;

  void Awake() override { current = this; }
  /// A scene's player falls silent with its scene.
  void OnDestroy() override;

 private:
  engine::Audio& audio() const;
  int ReadStateMusic();

  engine::AudioClip clip_;
  bool loop_ = true;
};

}  // namespace game
