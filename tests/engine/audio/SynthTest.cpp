// Synthesized sounds: length, envelope, pitch glide, filters, determinism.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Synth.h"

namespace {

using engine::Instrument;
using engine::RenderSound;
using engine::SoundDef;
using engine::ToneDef;
using engine::Wave;

// Renders short sounds into sample buffers and measures them instead of comparing them with stored
// audio. Tone builds a flat, predictable tone, RenderSound turns one or more of them into samples,
// and Pitch and Peak read frequency and level from a chosen stretch. Most windows are fractions of
// kRate, so they stand for times in seconds.
constexpr int kRate = 44100;

// Upward zero crossings per second over samples [from, to): the pitch of a plain wave.
float Pitch(const std::vector<float>& s, std::size_t from, std::size_t to) {
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i)
    if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
  // For 220 Hz over 8820 samples, 44 crossings give 44 * 44100 / 8820 = 220. One crossing more or
  // less shifts that by 5 Hz, so short windows need wider tolerances.
  return crossings * static_cast<float>(kRate) / static_cast<float>(to - from);
}

float Peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
  float p = 0;
  for (std::size_t i = from; i < to && i < s.size(); ++i) p = std::max(p, std::fabs(s[i]));
  return p;
}

// No decay and full sustain keep the level at the instrument's volume between attack and release,
// so a peak can be compared with 0.4 directly.
ToneDef Tone(Wave wave, float hz, float length) {
  ToneDef t;
  t.instrument.wave = wave;
  t.instrument.volume = 0.4f;
  t.instrument.attack = 0.002f;
  t.instrument.decay = 0.0f;
  t.instrument.sustain = 1.0f;
  t.instrument.release = 0.05f;
  t.startHz = hz;
  t.length = length;
  return t;
}

TEST(SynthTest, ToneSoundsForItsLengthAndFadesOutOverItsRelease) {
  SoundDef sound{{Tone(Wave::Square, 220, 0.2f)}};
  std::vector<float> s;
  RenderSound(sound, kRate, s);
  EXPECT_NEAR(s.size(), sound.Duration() * kRate, 2);
  // The release comes on top of the length: 0.2 + 0.05 = 0.25 second.
  EXPECT_NEAR(sound.Duration(), 0.25f, 1e-5f);
  EXPECT_NEAR(Peak(s, kRate / 10, kRate / 10 + 2000), 0.4f, 0.01f) << "sustained at its volume";
  EXPECT_LT(Peak(s, kRate * 24 / 100, s.size()), 0.1f) << "nearly faded at the end of the release";
  EXPECT_NEAR(Pitch(s, 0, kRate / 5), 220, 6);
}

TEST(SynthTest, GlideMovesThePitchFromStartToEnd) {
  ToneDef t = Tone(Wave::Sine, 800, 0.5f);
  t.endHz = 200;
  std::vector<float> s;
  RenderSound(SoundDef{{t}}, kRate, s);
  // Over this 0.05 second window one crossing is worth 20 Hz, hence the generous margin.
  EXPECT_NEAR(Pitch(s, 0, kRate / 20), 770, 60);
  EXPECT_NEAR(Pitch(s, kRate * 45 / 100, kRate / 2), 210, 30);
}

TEST(SynthTest, DelayedTonesStartLateAndLayersMix) {
  ToneDef late = Tone(Wave::Triangle, 440, 0.1f);
  late.delay = 0.3f;
  std::vector<float> s;
  RenderSound(SoundDef{{Tone(Wave::Triangle, 110, 0.1f), late}}, kRate, s);
  // The first tone is over at 0.1 + 0.05 = 0.15 second and the second starts at 0.3, so the window
  // from 0.16 to 0.29 must be exactly zero.
  EXPECT_EQ(Peak(s, kRate * 16 / 100, kRate * 29 / 100), 0.0f) << "silence between the two tones";
  EXPECT_GT(Peak(s, kRate * 31 / 100, kRate * 38 / 100), 0.3f);
}

TEST(SynthTest, LoudMixesAreLimitedAndRenderingIsDeterministic) {
  // Noise is included because it would differ between the two renderings if its random state
  // carried over.
  ToneDef a = Tone(Wave::Noise, 8000, 0.2f), b = Tone(Wave::Saw, 90, 0.2f), c = Tone(Wave::Square, 60, 0.2f);
  // Three tones at full volume can add up to well beyond 1, so the limiter has work to do.
  a.instrument.volume = b.instrument.volume = c.instrument.volume = 1.0f;
  SoundDef loud{{a, b, c}, 2.0f};
  std::vector<float> first, second;
  RenderSound(loud, kRate, first);
  RenderSound(loud, kRate, second);
  EXPECT_EQ(first, second);
  EXPECT_LE(Peak(first, 0, first.size()), 1.0f);
  EXPECT_GT(Peak(first, 0, first.size()), 0.8f);
  EXPECT_LT(engine::SoftClip(0.3f) - 0.3f, 1e-6f) << "quiet samples pass unchanged";
  EXPECT_LT(engine::SoftClip(50.0f), 1.0f);
  EXPECT_GT(engine::SoftClip(-50.0f), -1.0f);
}

TEST(SynthTest, LowPassTakesTheEdgeOffASquare) {
  ToneDef open = Tone(Wave::Square, 200, 0.2f), dull = open;
  dull.instrument.lowPassHz = 300;
  std::vector<float> a, b;
  RenderSound(SoundDef{{open}}, kRate, a);
  RenderSound(SoundDef{{dull}}, kRate, b);
  // The largest step between neighbouring samples: a square jumps, a filtered one slopes.
  auto steepest = [](const std::vector<float>& s) {
    float m = 0;
    for (std::size_t i = 1; i < s.size(); ++i) m = std::max(m, std::fabs(s[i] - s[i - 1]));
    return m;
  };
  // At volume 0.4 a square swings from -0.4 to 0.4, a step of about 0.8 between two samples.
  EXPECT_GT(steepest(a), 0.6f);
  EXPECT_LT(steepest(b), 0.1f);
}

}  // namespace
