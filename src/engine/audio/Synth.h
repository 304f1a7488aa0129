#pragma once
/// \file Synth.h
/// A small synthesizer: oscillators (sine, square, triangle, saw, noise)
/// shaped by an attack-decay-sustain-release envelope, a pitch glide or drop
/// and a low-pass filter. The game's sound effects are lists of such tones
/// rendered once at start-up; the sequencer plays the same voices as notes.
/// Everything is deterministic: the same definition renders the same samples.

#include <cstdint>
#include <vector>

namespace engine {

enum class Wave : std::uint8_t { Sine, Square, Triangle, Saw, Noise };

/// How a voice sounds, whatever its pitch.
struct Instrument {
  Wave wave = Wave::Square;
  float volume = 0.3f;    ///< peak amplitude, 0..1
  float attack = 0.004f;  ///< seconds to full level
  float decay = 0.06f;    ///< seconds from full level to the sustain level
  float sustain = 0.6f;   ///< level held while the note is on, 0..1
  float release = 0.08f;  ///< seconds to silence after the note ends
  float duty = 0.5f;      ///< Square: share of the period spent high
  /// Starts this many semitones above the note and falls to it over
  /// `dropTime` seconds (drums, zaps); negative rises instead.
  float pitchDrop = 0.0f;
  float dropTime = 0.05f;
  /// Vibrato: rate in Hz and depth in semitones (0: none).
  float vibratoHz = 0.0f;
  float vibratoDepth = 0.0f;
  /// One-pole low-pass cut-off in Hz (0: open), moving to `lowPassEndHz`
  /// (0: stays) over the note.
  float lowPassHz = 0.0f;
  float lowPassEndHz = 0.0f;
};

/// One tone of a sound effect: an instrument gliding from `startHz` to
/// `endHz` (exponentially) while held for `length` seconds, `delay` seconds
/// after the sound starts.
struct ToneDef {
  Instrument instrument;
  float startHz = 440.0f;
  float endHz = 0.0f;  ///< 0: no glide
  float length = 0.1f;
  float delay = 0.0f;
};

/// A sound effect: tones mixed together and scaled by `gain`.
struct SoundDef {
  std::vector<ToneDef> tones;
  float gain = 1.0f;
  /// Seconds until the last tone has faded out.
  float Duration() const;
};

/// One sounding voice. Plain data with no allocation, so the audio thread can
/// keep a fixed pool of them.
class Voice {
 public:
  /// Starts `instrument` (which must outlive the voice) at `hz`, held for
  /// `length` seconds, gliding to `endHz` (0: none) over the hold.
  void Start(const Instrument& instrument, float hz, float length, float velocity, int sampleRate,
             float endHz = 0.0f, std::uint32_t noiseSeed = 1);
  /// The next sample; 0 once the voice has faded out.
  float Next();
  bool active() const { return active_; }
  /// Ends the note now (the release still sounds).
  void NoteOff();

 private:
  float Envelope() const;
  const Instrument* instrument_ = nullptr;
  bool active_ = false;
  float length_ = 0, velocity_ = 1;
  float t_ = 0, dt_ = 0;
  float phase_ = 0, vibratoPhase_ = 0;
  float filtered_ = 0;
  float noiseValue_ = 0;
  float glideHz_ = 0, glideStep_ = 1;
  float lowPassA_ = 1;
  std::uint32_t noise_ = 1;
  std::uint32_t sample_ = 0;
  int sampleRate_ = 44100;
};

/// Renders `sound` as mono samples in -1..1 at `sampleRate` into `out`
/// (replacing its contents), soft-limited so that loud mixes do not clip.
void RenderSound(const SoundDef& sound, int sampleRate, std::vector<float>& out);

/// A gentle limiter: nearly linear below 0.5, never beyond ±1.
float SoftClip(float x);

}  // namespace engine
