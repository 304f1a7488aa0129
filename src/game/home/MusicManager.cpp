/*
 * Keeps a scene's music clip and loop flag, and sends playing, pausing and stopping to the shared
 * Audio service. That service may be holding another player's clip, so stopping, muting and
 * isPlaying first compare its clip with clip_. The stored switch is read again on each play, so a
 * changed setting counts from the next call.
 */
#include "game/home/MusicManager.h"

#include "engine/core/Runtime.h"
#include "engine/store/Store.h"
#include "game/progress/CacheGame.h"
#include "game/progress/ProgressKeys.h"

namespace game {

namespace {
constexpr int kMusicOff = 2;
}

engine::Audio& MusicManager::audio() const { return engine::Audio::Of(runtime()); }

int MusicManager::ReadStateMusic() {
  stateMusic = CacheGame::store().GetInt(ProgressKeys::StateMusic);
  return stateMusic;
}

void MusicManager::SetClip(engine::AudioClip clip) { SetClip(clip, true); }

void MusicManager::SetClip(engine::AudioClip clip, bool isLoop) {
  if (!clip) return;
  engine::Audio& a = audio();
  // A player given another clip stops the one it had; the same clip keeps sounding.
  if (a.musicClip() != clip)
    a.StopMusic();
  else
    a.SetMusicLoops(isLoop);
  clip_ = clip;
  loop_ = isLoop;
}

void MusicManager::SetMusic() {
  if (ReadStateMusic() == kMusicOff)
    MuteMusic();
  else
    PlayMusic();
}

void MusicManager::PlayClip(engine::AudioClip clip) {
  if (!clip) return;
  // Must run while clip_ still names the old clip: StopMusic compares against it, and assigning
  // first would make it miss the music now sounding.
  StopMusic();
  clip_ = clip;
  PlayMusic();
}

void MusicManager::PlayMusic() {
  if (ReadStateMusic() == kMusicOff || !clip_) return;
  engine::Audio& a = audio();
  if (a.musicClip() == clip_ && a.musicPaused()) {
    a.SetMusicLoops(loop_);
    a.ResumeMusic();
    return;
  }
  a.PlayMusic(clip_, loop_);
}

void MusicManager::StopMusic() {
  engine::Audio& a = audio();
  if (a.musicClip() == clip_) a.StopMusic();
}

void MusicManager::MuteMusic() {
  engine::Audio& a = audio();
  if (a.musicClip() == clip_) a.PauseMusic();
}

void MusicManager::ChangeVolume(float v) { audio().SetMusicVolume(v); }

bool MusicManager::isPlaying() const {
  engine::Audio& a = audio();
  return clip_ && a.musicClip() == clip_ && a.musicPlaying();
}

void MusicManager::OnDestroy() {
  // A newer player that has already taken over `current` keeps its music when this older one goes.
  if (current != this) return;
  current = nullptr;
  if (engine::Audio* a = runtime().Service<engine::Audio>(); a && clip_ && a->musicClip() == clip_)
    a->StopMusic();
}

}  // namespace game
