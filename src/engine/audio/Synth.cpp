/*
 * Synthesizes sound from a waveform shaped by pitch movement, a low-pass filter and an envelope.
 * Voice::Start resets a voice for one note, and each Next returns a sample and advances the time
 * until the voice turns itself inactive. RenderSound runs a voice over each tone of a sound and
 * sums the results, while SongPlayer drives the same voices live. A voice keeps a pointer to its
 * instrument, which must outlive the note.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Turns a pitch offset into a frequency factor: 12 gives 2, -12 gives 0.5.
float Semitones(float s) { return std::exp2(s / 12.0f); }

}  // namespace

float SoftClip(float x) {
  float a = std::fabs(x);
  if (a <= 0.5f) return x;
  // Above 0.5 the curve bends smoothly towards 1 and never reaches beyond it.
  float over = a - 0.5f;
  // An input of 1 gives 0.75 and 2 gives 0.875. The slope is 1 at the joint, so there is no kink
  // at 0.5.
  float y = 0.5f + over / (1.0f + 2.0f * over);
  return x < 0 ? -y : y;
}

// Tones overlap, so the latest end counts, not the sum. A delay of 0.1, length of 0.2 and release
// of 0.3 end at 0.6; without tones the result is 0.
float SoundDef::Duration() const {
  float end = 0.0f;
  for (const ToneDef& t : tones)
    end = std::max(end, t.delay + std::max(t.length, t.instrument.attack) + t.instrument.release);
  return end;
}

void Voice::Start(const Instrument& instrument, float hz, float length, float velocity, int sampleRate,
                  float endHz, std::uint32_t noiseSeed) {
  instrument_ = &instrument;
  active_ = true;
  length_ = std::max(0.0f, length);
  velocity_ = velocity;
  sampleRate_ = std::max(1, sampleRate);
  t_ = 0;
  dt_ = 1.0f / static_cast<float>(sampleRate_);
  phase_ = vibratoPhase_ = 0;
  filtered_ = 0;
  noise_ = noiseSeed ? noiseSeed : 1;
  noiseValue_ = 0;
  sample_ = 0;
  glideHz_ = hz;
  // The factor that, applied once per sample, takes hz to endHz over the note's length. An endHz
  // of 0 means no glide.
  glideStep_ = endHz > 0 && hz > 0 && length_ > 0 ? std::pow(endHz / hz, dt_ / length_) : 1.0f;
  // A coefficient of 1 lets the signal through unfiltered.
  lowPassA_ = instrument.lowPassHz > 0 ? 1.0f - std::exp(-kTwoPi * instrument.lowPassHz * dt_) : 1.0f;
}

// Shortening the length to the current time makes the release begin now, from the level just
// reached.
void Voice::NoteOff() {
  if (active_ && t_ < length_) length_ = t_;
}

float Voice::Envelope() const {
  const Instrument& in = *instrument_;
  // The level the attack and decay reach at time t (the note held).
  auto held = [&](float t) {
    if (t < in.attack) return in.attack > 0 ? t / in.attack : 1.0f;
    float d = t - in.attack;
    // With a decay of 0.2 and a sustain of 0.5, the level halfway through the decay is 0.75.
    if (d < in.decay) return 1.0f - (1.0f - in.sustain) * (d / in.decay);
    return in.sustain;
  };
  if (t_ < length_) return held(t_);
  if (in.release <= 0) return 0.0f;
  float r = (t_ - length_) / in.release;
  // The release fades from the level at the note's end, which may lie within the attack: length
  // 0.1 with attack 0.2 starts it at 0.5.
  return r >= 1.0f ? 0.0f : held(length_) * (1.0f - r);
}

float Voice::Next() {
  if (!active_) return 0.0f;
  const Instrument& in = *instrument_;
  if (t_ >= length_ + in.release && t_ >= in.attack) {
    active_ = false;
    return 0.0f;
  }
  // A copy, so the drop and vibrato below bend this sample without building up in the glide.
  float hz = glideHz_;
  if (t_ < length_) glideHz_ *= glideStep_;  // exponential glide, one factor per sample
  // Starts pitchDrop semitones away and returns to the base pitch at dropTime: a drop of 12 begins
  // an octave up and is at 6 halfway.
  if (in.pitchDrop != 0 && in.dropTime > 0 && t_ < in.dropTime)
    hz *= Semitones(in.pitchDrop * (1.0f - t_ / in.dropTime));
  if (in.vibratoDepth != 0 && in.vibratoHz > 0) {
    hz *= Semitones(in.vibratoDepth * std::sin(kTwoPi * vibratoPhase_));
    vibratoPhase_ += in.vibratoHz * dt_;
    vibratoPhase_ -= std::floor(vibratoPhase_);
  }

  float s = 0;
  switch (in.wave) {
    case Wave::Sine:
      s = std::sin(kTwoPi * phase_);
      break;
    case Wave::Square:
      s = phase_ < in.duty ? 1.0f : -1.0f;
      break;
    case Wave::Triangle:
      s = 4.0f * std::fabs(phase_ - 0.5f) - 1.0f;
      break;
    case Wave::Saw:
      s = 2.0f * phase_ - 1.0f;
      break;
    case Wave::Noise:
      s = noiseValue_;
      break;
  }
  phase_ += hz * dt_;
  if (phase_ >= 1.0f) {
    // Floor rather than subtracting 1, since a step can exceed a whole period at very high pitch.
    phase_ -= std::floor(phase_);
    if (in.wave == Wave::Noise) {
      // A new random level each period: the pitch colours the noise.
      noise_ = noise_ * 1664525u + 1013904223u;
      // The top 24 bits fit a float exactly and map to -1 up to just below 1.
      noiseValue_ = static_cast<float>(noise_ >> 8) / 8388608.0f - 1.0f;
    }
  }

  if (in.lowPassHz > 0) {
    // A sweeping cut-off is recomputed every few samples: the exponential is the costly part.
    if (in.lowPassEndHz > 0 && length_ > 0 && (sample_ & 15u) == 0) {
      float cutoff = in.lowPassHz + (in.lowPassEndHz - in.lowPassHz) * std::min(1.0f, t_ / length_);
      lowPassA_ = 1.0f - std::exp(-kTwoPi * cutoff * dt_);
    }
    filtered_ += lowPassA_ * (s - filtered_);
    s = filtered_;
  }
  float out = s * Envelope() * in.volume * velocity_;
  t_ += dt_;
  ++sample_;
  return out;
}

void RenderSound(const SoundDef& sound, int sampleRate, std::vector<float>& out) {
  out.assign(static_cast<std::size_t>(std::ceil(sound.Duration() * static_cast<float>(sampleRate))) + 1,
             0.0f);
  Voice voice;
  // A fixed starting seed makes the same definition render to the same samples every time.
  std::uint32_t seed = 0x9e3779b9u;
  for (const ToneDef& tone : sound.tones) {
    voice.Start(tone.instrument, tone.startHz, tone.length, 1.0f, sampleRate, tone.endHz, seed);
    seed = seed * 747796405u + 2891336453u;
    // The delay becomes a start index, 0.5 seconds at 48000 Hz being sample 24000; tones add to
    // what is there.
    std::size_t i = static_cast<std::size_t>(std::max(0.0f, tone.delay) * static_cast<float>(sampleRate));
    for (; i < out.size() && voice.active(); ++i) out[i] += voice.Next();
  }
  // Limiting comes after the sum, so overlapping tones are held within range together.
  for (float& s : out) s = SoftClip(s * sound.gain);
}

}  // namespace engine
