#pragma once
/// \file Audio.h
/// Sound for the game: one music channel and a pool of effect channels on
/// SDL2_mixer, with volumes and muting for each. Clips are made, not loaded:
/// sound effects are synthesized from definitions when added (Synth.h), songs
/// are note lists the sequencer streams while they play (Sequencer.h).
///
/// A silent Audio (headless runs, tests, a machine without a sound device)
/// never opens the mixer and synthesizes nothing, but keeps every piece of
/// state the game can ask about: the music clip, whether it plays, loops or
/// is paused, the volumes, the mutes and the effects played. With a clock set
/// (Audio::Of does it) a clip played once stops after its length there too.
///
/// An offline Audio (OpenOffline) opens no device either but synthesizes
/// every clip and mixes on demand: each Mix call produces the next frames of
/// music and effects exactly as the mixer would play them (the same clips,
/// channels, volumes, mutes and pauses), so a headless run can be written to
/// a sound file, the same run giving the same samples. It also notes when
/// each clip started (cues) so that a mix can be checked against the game.
///
/// All calls are made on the game thread. Music is rendered on the audio
/// thread; the two share only a small guarded state.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Sequencer.h"
#include "engine/audio/Synth.h"

struct Mix_Chunk;

namespace engine {

class Log;
class Runtime;

/// A handle to a clip of one Audio; the empty handle is "no clip".
struct AudioClip {
  std::uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const AudioClip&) const = default;
};

class Audio {
 public:
  /// The output rate of the mixer (and of every synthesized clip): the native
  /// rate of phone audio, and a whole 800 frames per 60 Hz tick.
  static constexpr int kSampleRate = 48000;
  /// Effects that can sound at once; more are dropped.
  static constexpr int kEffectChannels = 24;

  /// Opens the mixer, or makes a silent Audio when `silent` is set or no
  /// sound device opens (the reason is logged as a warning).
  static std::unique_ptr<Audio> Open(Log& log, bool silent);
  /// An Audio that renders without a device: clips are synthesized and Mix
  /// produces the output.
  static std::unique_ptr<Audio> OpenOffline(Log& log);
  /// The runtime's audio: a silent one is made when none was set. Sets the
  /// clock to the runtime's real time if none is set yet.
  static Audio& Of(Runtime& runtime);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// True when nothing is synthesized (neither a mixer nor offline mixing).
  bool silent() const { return !opened_ && !offline_; }
  bool offline() const { return offline_; }
  /// Real seconds, for the play position of the silent device.
  void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }
  bool hasClock() const { return static_cast<bool>(clock_); }

  // ---- clips ----
  /// Adds a sound effect under `name` (synthesized now unless silent). A name
  /// added again gives the clip it already has.
  AudioClip AddSound(std::string name, const SoundDef& sound);
  /// Adds a song under `name`.
  AudioClip AddSong(std::string name, Song song);
  /// The clip called `name`, or the empty handle.
  AudioClip Find(std::string_view name) const;
  /// The clip's name ("" for the empty handle or a stranger's).
  const std::string& NameOf(AudioClip clip) const;
  /// Seconds one play lasts.
  float Duration(AudioClip clip) const;
  bool IsSong(AudioClip clip) const;
  int clipCount() const { return static_cast<int>(clips_.size()); }

  // ---- music: one clip at a time, song or sound ----
  /// Plays `clip` from its start, replacing what played. The empty handle
  /// stops the music.
  void PlayMusic(AudioClip clip, bool loop);
  void StopMusic();
  /// Holds the music where it is; ResumeMusic goes on from there.
  void PauseMusic();
  void ResumeMusic();
  /// Changes whether the playing clip loops, without restarting it.
  void SetMusicLoops(bool loop);
  AudioClip musicClip() const { return music_.clip; }
  bool musicLoops() const { return music_.loop; }
  bool musicPaused() const { return music_.paused; }
  /// Started, not stopped or paused, and (when played once) not yet at its end.
  bool musicPlaying() const;
  /// Volume 0..1 (clamped).
  void SetMusicVolume(float volume);
  float musicVolume() const { return musicVolume_; }
  void SetMusicMuted(bool muted);
  bool musicMuted() const { return musicMuted_; }

  // ---- effects ----
  /// Plays a sound once over whatever sounds, at the effect volume times
  /// `volumeScale`. Songs and the empty handle play nothing.
  void PlayEffect(AudioClip clip, float volumeScale = 1.0f);
  /// Silences every effect that is sounding.
  void StopEffects();
  void SetEffectVolume(float volume);
  float effectVolume() const { return effectVolume_; }
  void SetEffectsMuted(bool muted);
  bool effectsMuted() const { return effectsMuted_; }
  /// How often `clip` was played as an effect (muted or not), and the last one played.
  int EffectPlays(AudioClip clip) const;
  AudioClip lastEffect() const { return lastEffect_; }

  // ---- offline mixing ----
  /// Writes the next `frames` frames (interleaved 16-bit stereo) as the mixer
  /// would: the music first, then each sounding effect scaled by its
  /// channel's volume and added with saturation. Silence unless offline.
  void Mix(std::int16_t* stereo, int frames);
  /// Frames mixed so far.
  long long framesMixed() const { return framesMixed_; }
  /// A clip that started sounding offline, at the first frame it sounds in.
  struct Cue {
    long long frame = 0;
    AudioClip clip;
    bool music = false;  ///< started as the music (else as an effect)
  };
  /// Every start so far, in order (kept only when offline).
  const std::vector<Cue>& cues() const { return cues_; }

  /// Seconds of music the audio thread has produced so far (0 when silent).
  double musicSecondsRendered() const;
  /// The loudest music sample of the last block the audio thread produced.
  float lastMusicPeak() const;

 private:
  explicit Audio(Log& log) : log_(log) {}
  struct Clip {
    std::string name;
    bool isSong = false;
    Song song;
    std::vector<float> samples;     ///< mono, at kSampleRate (sounds, when not silent)
    std::vector<std::int16_t> pcm;  ///< interleaved stereo for the mixer
    Mix_Chunk* chunk = nullptr;
    float duration = 0;
    int plays = 0;
  };
  struct MusicState {
    AudioClip clip;
    bool loop = false;
    bool paused = false;
    bool started = false;
    double startedAt = 0;  ///< clock time of the start, moved on by pauses
    double pausedAt = 0;
  };
  const Clip* Get(AudioClip clip) const;
  Clip* Get(AudioClip clip) { return const_cast<Clip*>(static_cast<const Audio*>(this)->Get(clip)); }
  double Now() const { return clock_ ? clock_() : 0.0; }
  void ApplyEffectVolume();
  bool rendering() const { return opened_ || offline_; }
  void StartEffectOffline(AudioClip handle, const Clip& clip, float scale);
  void PushMusic();
  static void MusicHook(void* self, std::uint8_t* stream, int bytes);
  void RenderMusic(std::int16_t* stereo, int frames);

  Log& log_;
  bool opened_ = false;
  bool offline_ = false;
  std::function<double()> clock_;
  std::deque<Clip> clips_;  ///< a deque: clips stay put while the audio thread reads them
  MusicState music_;
  float musicVolume_ = 1.0f, effectVolume_ = 1.0f;
  bool musicMuted_ = false, effectsMuted_ = false;
  AudioClip lastEffect_;
  std::vector<float> channelScale_;
  /// The offline effect channels: what each plays, where, and at which mixer volume (0..128).
  struct Channel {
    const Clip* clip = nullptr;
    std::size_t frame = 0;
    int volume = 0;
  };
  std::vector<Channel> channels_;
  long long framesMixed_ = 0;
  std::vector<Cue> cues_;

  // Shared with the audio thread, under `mutex_`.
  mutable std::mutex mutex_;
  struct Stream {
    const Clip* clip = nullptr;
    bool loop = false;
    bool paused = false;
    float gain = 1.0f;
    std::size_t position = 0;  ///< next sample of a sound clip
    bool finished = false;
    SongPlayer player;
    long long framesRendered = 0;
    float peak = 0;
  } stream_;
  std::vector<float> hookBuffer_;
};

}  // namespace engine
