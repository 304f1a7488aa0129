/*
 * Describes the game's sound effects as synthesised tones and hands them to the audio engine by
 * name. A Tone collects the settings of one tone through chained calls and turns into the engine's
 * ToneDef; Sound groups tones into one effect, and Gain sets the level of that effect. Explosion
 * and Roar are shared recipes that designs take as they are or extend. All builds the whole table
 * and Register passes each entry to the engine; nothing is kept here between calls.
 */
#include "game/home/SoundDesigns.h"

#include "engine/audio/Audio.h"

namespace game {

namespace {

using engine::SoundDef;
using engine::ToneDef;
using engine::Wave;

// A tone with a short attack and a moderate decay, shaped further by the chained calls.
struct Tone {
  ToneDef def;
  // `hz` is the starting pitch and `length` is in seconds. Tones without Env, like the three shots
  // of droneShot, keep the envelope set here.
  Tone(Wave wave, float hz, float length, float volume) {
    def.instrument.wave = wave;
    def.instrument.volume = volume;
    // An attack of 2 ms rather than none softens the click of a wave that starts at full level.
    def.instrument.attack = 0.002f;
    def.instrument.decay = 0.05f;
    def.instrument.sustain = 0.7f;
    def.instrument.release = 0.05f;
    def.startHz = hz;
    def.length = length;
  }
  // Slides the pitch from the start to `hz`. Like the other setters it writes fields of its own
  // and returns the same Tone, so the calls may be chained in any order. In the designs that Tone
  // is a temporary that lives to the end of the full expression: use the reference there and do
  // not store it.
  Tone& To(float hz) { return def.endHz = hz, *this; }
  // Starts the tone `seconds` into the effect, which turns tones that would sound together into a
  // tune. The first note of btnAccept lasts 0.04 s and the second starts at 0.045 s, a gap of 5
  // ms.
  Tone& At(float seconds) { return def.delay = seconds, *this; }
  // Replaces all four envelope values, so a design that wants to alter one still has to give the
  // rest. An attack of 0.001 makes a hard hit, as in gunM; the 0.4 of hhStorm makes a slow swell.
  Tone& Env(float attack, float decay, float sustain, float release) {
    def.instrument.attack = attack;
    def.instrument.decay = decay;
    def.instrument.sustain = sustain;
    def.instrument.release = release;
    return *this;
  }
  // Bends the pitch by `semitones` within `seconds`, set apart from the slide of To. Twelve
  // semitones are an octave, a factor of 2; the 14 in Explosion are a factor of about 2.24.
  Tone& Drop(float semitones, float seconds) {
    def.instrument.pitchDrop = semitones;
    def.instrument.dropTime = seconds;
    return *this;
  }
  // Sets the filter's cutoff at the start and at the end. Rising, as in btnMapSwipe (600 to 4000),
  // it brightens like something rushing past; falling, as in gunM (7000 to 1500), it dulls the
  // tail. With one argument the end is written as 0, which also clears an end given earlier.
  Tone& LowPass(float from, float to = 0) {
    def.instrument.lowPassHz = from;
    def.instrument.lowPassEndHz = to;
    return *this;
  }
  // The part of each cycle a square wave spends high: 0.5 gives a full, hollow tone, 0.125 a thin,
  // nasal one, as in bomberShieldHit.
  Tone& Duty(float d) { return def.instrument.duty = d, *this; }
  // `hz` is how often per second the pitch wavers, `semitones` how far: 5 and 0.12 warm the held
  // note of victory, 18 and 1.2 make the shriek of creatureDead.
  Tone& Vibrato(float hz, float semitones) {
    def.instrument.vibratoHz = hz;
    def.instrument.vibratoDepth = semitones;
    return *this;
  }
  // Copies the settings out, so the definition does not depend on the temporary Tone. It also lets
  // push_back on a sound's tones take a Tone.
  operator ToneDef() const { return def; }  // NOLINT: lets designs list tones directly
};

SoundDef Sound(std::initializer_list<ToneDef> tones, float gain = 1.0f) { return SoundDef{tones, gain}; }

// A design brought to the loudness of its kind.
SoundDef Gain(SoundDef sound, float gain) {
  // Sets the level outright and does not multiply: a sound given 2 and then 0.7 ends at 0.7. Read
  // as amplitude, 1.26 is about 2 dB up, 1.41 about 3 dB up and 0.7 about 3 dB down.
  sound.gain = gain;
  return sound;
}

// An explosion: a low thump under noise whose filter closes as it fades.
SoundDef Explosion(float length, float size) {
  // `length` stretches the holds and releases, `size` scales the volumes alone; attacks, decays
  // and the filter stay fixed. Explosion(0.6f, 0.9f), used for cHit, holds the thump for 0.24 s at
  // volume 0.63 with a release of 0.3 s, and the noise for 0.18 s at 0.54 with a release of 0.42
  // s. The noise's shares, 0.3 and 0.7, add up to `length`, so its tail outlasts the thump's 0.54
  // s.
  return Sound({Tone(Wave::Sine, 55, length * 0.4f, 0.7f * size)
                    .Drop(14, 0.12f)
                    .Env(0.001f, 0.2f, 0.4f, length * 0.5f),
                Tone(Wave::Noise, 9000, length * 0.3f, 0.6f * size)
                    .Env(0.001f, 0.15f, 0.5f, length * 0.7f)
                    .LowPass(5000, 300)});
}

// A roar: a detuned pair of saws bending with vibrato.
SoundDef Roar(float hz, float length) {
  // Roar(180, 1.4f), used for hhIntro, starts its saws at 180 and 181.8 Hz, close enough to beat
  // slowly against each other, and slides them to 126 and 122.4 Hz. The different vibrato rates, 7
  // and 5.5, keep the two from wavering in step; with equal values they would merge into one
  // louder saw. The noise adds breath and is held for 0.8 of `length`, so it fades first.
  return Sound(
      {Tone(Wave::Saw, hz, length, 0.35f)
           .To(hz * 0.7f)
           .Vibrato(7, 0.6f)
           .Env(0.08f, 0.2f, 0.8f, 0.3f)
           .LowPass(1800),
       Tone(Wave::Saw, hz * 1.01f, length, 0.3f)
           .To(hz * 0.68f)
           .Vibrato(5.5f, 0.8f)
           .Env(0.1f, 0.2f, 0.8f, 0.3f)
           .LowPass(1400),
       Tone(Wave::Noise, 3000, length * 0.8f, 0.12f).Env(0.05f, 0.2f, 0.6f, 0.3f).LowPass(2000, 600)});
}

}  // namespace

// Builds the table afresh at each call, tones included, so it suits one pass at start-up rather
// than a lookup per shot.
std::vector<std::pair<std::string, SoundDef>> SoundDesigns::All() {
  // Each entry pairs the name given to the engine with its design. The name is the id, so a
  // respelt one registers a different sound: keep the spellings as they stand. A design not
  // wrapped in Gain has gain 1; the others run from 0.63 for kcSlam to 2.24 for bomberShieldHit,
  // and those built on Explosion sit at 0.7. Tunes are laid out with At, as in defeat: notes of
  // 0.28 s start at 0, 0.3 and 0.6 s, and the last, from 0.9 s, is held for 1 s.
  return {
      // ---- interface ----
      {"btnAccept",
       Sound(
           {Tone(Wave::Square, 988, 0.04f, 0.25f).Duty(0.25f).Env(0.001f, 0.02f, 0.6f, 0.02f),
            Tone(Wave::Square, 1480, 0.05f, 0.25f).Duty(0.25f).Env(0.001f, 0.02f, 0.6f, 0.04f).At(0.045f)})},
      {"btnCancel",
       Sound({Tone(Wave::Square, 740, 0.04f, 0.22f).Duty(0.25f).Env(0.001f, 0.02f, 0.6f, 0.02f),
              Tone(Wave::Square, 494, 0.06f, 0.22f).Duty(0.25f).Env(0.001f, 0.03f, 0.6f, 0.05f).At(0.045f)})},
      {"btnMapSwipe",
       Gain(Sound({Tone(Wave::Noise, 6000, 0.18f, 0.3f).Env(0.04f, 0.05f, 0.6f, 0.1f).LowPass(600, 4000)}),
            1.6f)},
      {"btnScreenSwitch",
       Sound({Tone(Wave::Triangle, 330, 0.12f, 0.35f).To(880).Env(0.01f, 0.05f, 0.7f, 0.08f),
              Tone(Wave::Noise, 5000, 0.1f, 0.08f).Env(0.02f, 0.04f, 0.5f, 0.06f).LowPass(2500)})},
      {"upgradeSucces",
       Gain(Sound({Tone(Wave::Square, 523, 0.07f, 0.22f).Duty(0.25f),
                   Tone(Wave::Square, 659, 0.07f, 0.22f).Duty(0.25f).At(0.07f),
                   Tone(Wave::Square, 784, 0.07f, 0.22f).Duty(0.25f).At(0.14f),
                   Tone(Wave::Square, 1047, 0.25f, 0.24f)
                       .Duty(0.25f)
                       .At(0.21f)
                       .Vibrato(6, 0.15f)
                       .Env(0.002f, 0.05f, 0.7f, 0.25f),
                   Tone(Wave::Triangle, 2093, 0.2f, 0.12f).At(0.24f).Env(0.002f, 0.1f, 0.3f, 0.2f)}),
            0.84f)},
      // A rising fanfare on the major triad, ending on a held chord.
      {"victory",
       Sound({Tone(Wave::Square, 392, 0.14f, 0.2f), Tone(Wave::Square, 523, 0.14f, 0.2f).At(0.15f),
              Tone(Wave::Square, 659, 0.14f, 0.2f).At(0.3f),
              Tone(Wave::Square, 784, 1.1f, 0.2f).At(0.45f).Vibrato(5, 0.12f).Env(0.005f, 0.2f, 0.6f, 0.4f),
              Tone(Wave::Square, 659, 1.1f, 0.12f).Duty(0.25f).At(0.45f).Env(0.005f, 0.2f, 0.6f, 0.4f),
              Tone(Wave::Triangle, 131, 1.2f, 0.35f).At(0.45f).Env(0.005f, 0.3f, 0.6f, 0.4f),
              Tone(Wave::Noise, 8000, 0.05f, 0.15f).At(0.45f).LowPass(6000)})},
      // A falling line in minor that sinks at the end.
      {"defeat", Sound({Tone(Wave::Square, 392, 0.28f, 0.2f).Duty(0.25f),
                        Tone(Wave::Square, 370, 0.28f, 0.2f).Duty(0.25f).At(0.3f),
                        Tone(Wave::Square, 349, 0.28f, 0.2f).Duty(0.25f).At(0.6f),
                        Tone(Wave::Square, 330, 1.0f, 0.2f)
                            .Duty(0.25f)
                            .At(0.9f)
                            .To(247)
                            .Vibrato(4, 0.2f)
                            .Env(0.005f, 0.3f, 0.6f, 0.4f),
                        Tone(Wave::Triangle, 82, 1.4f, 0.35f).At(0.9f).Env(0.01f, 0.4f, 0.6f, 0.4f)})},
      // ---- guns ----
      {"gunM",
       Gain(Sound({Tone(Wave::Square, 1400, 0.05f, 0.3f).To(300).Duty(0.3f).Env(0.001f, 0.03f, 0.4f, 0.03f),
                   Tone(Wave::Noise, 9000, 0.03f, 0.3f).Env(0.001f, 0.02f, 0.3f, 0.04f).LowPass(7000, 1500)}),
            1.26f)},
      {"gunH",
       Sound({Tone(Wave::Square, 220, 0.06f, 0.4f).Drop(12, 0.03f).Env(0.001f, 0.03f, 0.5f, 0.04f),
              Tone(Wave::Noise, 7000, 0.05f, 0.45f).Env(0.001f, 0.03f, 0.4f, 0.06f).LowPass(5000, 900)})},
      {"gunS",
       Gain(Sound({Tone(Wave::Noise, 8000, 0.12f, 0.6f).Env(0.001f, 0.06f, 0.5f, 0.15f).LowPass(6000, 500),
                   Tone(Wave::Sine, 90, 0.1f, 0.5f).Drop(10, 0.06f).Env(0.001f, 0.08f, 0.3f, 0.08f)}),
            0.7f)},
      {"gunF", Sound({Tone(Wave::Noise, 2500, 0.55f, 0.4f).Env(0.05f, 0.2f, 0.7f, 0.3f).LowPass(900, 1600),
                      Tone(Wave::Noise, 600, 0.55f, 0.25f).Env(0.05f, 0.2f, 0.7f, 0.3f).LowPass(400)})},
      {"gunC",
       Gain(Sound({Tone(Wave::Noise, 6000, 0.35f, 0.35f).Env(0.01f, 0.1f, 0.6f, 0.25f).LowPass(1200, 4000),
                   Tone(Wave::Saw, 110, 0.3f, 0.2f).To(440).Env(0.01f, 0.1f, 0.6f, 0.15f).LowPass(1500)}),
            1.26f)},
      {"gunL",
       Sound({Tone(Wave::Square, 2400, 0.14f, 0.22f).To(600).Duty(0.5f).Env(0.001f, 0.05f, 0.7f, 0.06f),
              Tone(Wave::Sine, 3600, 0.12f, 0.18f).To(900).Env(0.001f, 0.05f, 0.6f, 0.06f)})},
      {"weapondSwitch",
       Gain(Sound({Tone(Wave::Noise, 4000, 0.02f, 0.4f).Env(0.001f, 0.01f, 0.3f, 0.02f).LowPass(3000),
                   Tone(Wave::Square, 660, 0.03f, 0.2f).Duty(0.2f).At(0.01f),
                   Tone(Wave::Noise, 5000, 0.025f, 0.45f)
                       .Env(0.001f, 0.01f, 0.3f, 0.03f)
                       .LowPass(3500)
                       .At(0.09f)}),
            1.26f)},
      {"weapondOutOffArmor",
       Gain(
           Sound({Tone(Wave::Noise, 5000, 0.015f, 0.35f).Env(0.001f, 0.01f, 0.2f, 0.02f).LowPass(4000),
                  Tone(Wave::Square, 196, 0.12f, 0.2f).Duty(0.5f).At(0.05f).Env(0.002f, 0.05f, 0.5f, 0.06f)}),
           1.41f)},
      // ---- hits and deaths ----
      {"cHit", Gain(Explosion(0.6f, 0.9f), 0.7f)},
      {"grenadeHit", Gain(Explosion(0.9f, 1.0f), 0.7f)},
      {"enemyDie",
       Gain(Sound({Tone(Wave::Square, 600, 0.22f, 0.28f).To(90).Duty(0.4f).Env(0.001f, 0.05f, 0.7f, 0.1f),
                   Tone(Wave::Noise, 3000, 0.12f, 0.2f).LowPass(2500, 400)}),
            1.19f)},
      {"bomberShieldHit",
       Gain(Sound({Tone(Wave::Square, 1760, 0.05f, 0.18f).Duty(0.125f).Env(0.001f, 0.04f, 0.3f, 0.15f),
                   Tone(Wave::Triangle, 2637, 0.05f, 0.2f).Env(0.001f, 0.05f, 0.2f, 0.2f),
                   Tone(Wave::Noise, 9000, 0.02f, 0.15f).LowPass(8000)}),
            2.24f)},
      {"normalMechanicDead",
       Gain(
           [] {
             // Extending a finished recipe takes statements, so the design is built in a lambda
             // called on the spot. Its gain is set on the result, after the extra tones are in.
             SoundDef s = Explosion(0.7f, 0.85f);
             // The first of two short clanks. At 0.12 s it falls while both layers of the blast
             // are held; the second, at 0.22 s, comes just after the noise's hold of 0.21 s, with
             // the thump held until 0.28 s.
             s.tones.push_back(Tone(Wave::Square, 330, 0.05f, 0.2f).Duty(0.2f).At(0.12f));
             s.tones.push_back(Tone(Wave::Square, 247, 0.05f, 0.18f).Duty(0.2f).At(0.22f));
             return s;
           }(),
           0.7f)},
      {"creatureDead", Gain(Sound({Tone(Wave::Saw, 900, 0.4f, 0.3f)
                                       .To(150)
                                       .Vibrato(18, 1.2f)
                                       .Env(0.005f, 0.1f, 0.7f, 0.15f)
                                       .LowPass(3000),
                                   Tone(Wave::Noise, 2000, 0.3f, 0.15f).LowPass(1500, 300)}),
                            2.0f)},
      // ---- the melee and flying enemies ----
      {"bladeSlash",
       Gain(Sound({Tone(Wave::Noise, 6000, 0.14f, 0.4f).Env(0.01f, 0.04f, 0.6f, 0.06f).LowPass(1200, 7000),
                   Tone(Wave::Triangle, 2637, 0.12f, 0.12f).At(0.09f).Env(0.001f, 0.04f, 0.3f, 0.08f)}),
            1.8f)},
      {"berserkerRage",
       Gain(Sound({Tone(Wave::Saw, 90, 0.9f, 0.4f)
                       .To(140)
                       .Vibrato(11, 0.8f)
                       .Env(0.08f, 0.2f, 0.8f, 0.3f)
                       .LowPass(900),
                   Tone(Wave::Noise, 1200, 0.8f, 0.2f).Env(0.1f, 0.2f, 0.7f, 0.3f).LowPass(700)}),
            1.3f)},
      {"feralWake", Gain(Sound({Tone(Wave::Saw, 700, 0.35f, 0.3f)
                                    .To(1400)
                                    .Vibrato(22, 0.6f)
                                    .Env(0.02f, 0.08f, 0.7f, 0.12f)
                                    .LowPass(3500),
                                Tone(Wave::Square, 1400, 0.25f, 0.1f).To(2100).Duty(0.2f).At(0.05f)}),
                         1.7f)},
      {"reaperScythe",
       Gain(Sound({Tone(Wave::Noise, 3000, 0.35f, 0.4f).Env(0.08f, 0.08f, 0.7f, 0.15f).LowPass(400, 3500),
                   Tone(Wave::Sine, 220, 0.3f, 0.2f).To(110).At(0.05f).Env(0.05f, 0.1f, 0.6f, 0.1f)}),
            1.4f)},
      {"batScreech",
       Gain(Sound({Tone(Wave::Square, 2600, 0.07f, 0.2f).To(1800).Duty(0.25f),
                   Tone(Wave::Square, 2400, 0.07f, 0.2f).To(1500).Duty(0.25f).At(0.09f),
                   Tone(Wave::Noise, 7000, 0.2f, 0.12f).Env(0.01f, 0.05f, 0.5f, 0.08f).LowPass(5000)}),
            1.5f)},
      {"droneShot", Gain(Sound({Tone(Wave::Square, 1200, 0.05f, 0.2f).To(600).Duty(0.3f),
                                Tone(Wave::Square, 1100, 0.05f, 0.2f).To(550).Duty(0.3f).At(0.06f),
                                Tone(Wave::Square, 1000, 0.05f, 0.2f).To(500).Duty(0.3f).At(0.12f)}),
                         1.2f)},
      {"rocketLaunch",
       Gain(Sound({Tone(Wave::Noise, 1500, 0.4f, 0.35f).Env(0.01f, 0.1f, 0.6f, 0.15f).LowPass(1200, 4500),
                   Tone(Wave::Sine, 180, 0.12f, 0.3f).To(90).Env(0.001f, 0.04f, 0.5f, 0.05f)}),
            1.3f)},
      {"bombDrop", Gain(Sound({Tone(Wave::Sine, 1800, 0.6f, 0.25f).To(500).Env(0.02f, 0.1f, 0.8f, 0.1f),
                               Tone(Wave::Square, 220, 0.05f, 0.15f).Duty(0.2f)}),
                        1.4f)},
      // ---- traps, crates and emplacements ----
      {"trapClamp",
       Gain(Sound({Tone(Wave::Square, 1320, 0.04f, 0.22f).To(440).Duty(0.25f).Env(0.001f, 0.02f, 0.4f, 0.05f),
                   Tone(Wave::Noise, 6000, 0.06f, 0.35f).Env(0.001f, 0.02f, 0.3f, 0.05f).LowPass(5000, 1500),
                   Tone(Wave::Triangle, 1975, 0.12f, 0.15f).At(0.02f).Env(0.001f, 0.03f, 0.3f, 0.1f)}),
            2.0f)},
      {"crateBreak",
       Gain(Sound({Tone(Wave::Noise, 2500, 0.18f, 0.4f).Env(0.001f, 0.04f, 0.5f, 0.1f).LowPass(2200, 500),
                   Tone(Wave::Square, 180, 0.08f, 0.22f).To(110).Duty(0.3f).Env(0.001f, 0.03f, 0.4f, 0.05f),
                   Tone(Wave::Noise, 4000, 0.05f, 0.3f)
                       .At(0.07f)
                       .Env(0.001f, 0.02f, 0.3f, 0.03f)
                       .LowPass(3000)}),
            1.6f)},
      {"canonShot",
       Gain(Sound({Tone(Wave::Sine, 160, 0.2f, 0.4f).To(60).Env(0.001f, 0.05f, 0.6f, 0.1f),
                   Tone(Wave::Noise, 5000, 0.15f, 0.35f).Env(0.001f, 0.03f, 0.5f, 0.08f).LowPass(4000, 600)}),
            1.26f)},
      {"turretRise",
       Gain(Sound({Tone(Wave::Square, 110, 0.35f, 0.2f)
                       .To(220)
                       .Duty(0.3f)
                       .Vibrato(25, 0.3f)
                       .Env(0.02f, 0.1f, 0.7f, 0.1f),
                   Tone(Wave::Noise, 1800, 0.35f, 0.15f).Env(0.02f, 0.1f, 0.6f, 0.1f).LowPass(1200),
                   Tone(Wave::Square, 660, 0.04f, 0.2f).Duty(0.2f).At(0.33f)}),
            1.6f)},
      // ---- bosses: flying gunship (hh) ----
      {"hhIntro", Roar(180, 1.4f)},
      {"hhStorm",
       Gain(Sound({Tone(Wave::Noise, 1500, 1.6f, 0.35f).Env(0.4f, 0.3f, 0.8f, 0.6f).LowPass(500, 2500),
                   Tone(Wave::Noise, 7000, 1.4f, 0.12f).Env(0.5f, 0.3f, 0.7f, 0.6f).LowPass(4000)}),
            1.41f)},
      {"hhMegaflare",
       Gain(
           [] {
             // The charge: both tones climb three octaves in 0.7 s, the sine from 200 to 1600 Hz
             // and the square from 100 to 800 Hz, one octave below it at either end.
             SoundDef s{
                 {Tone(Wave::Sine, 200, 0.7f, 0.3f).To(1600).Vibrato(12, 0.3f).Env(0.05f, 0.1f, 0.9f, 0.05f),
                  Tone(Wave::Square, 100, 0.7f, 0.12f).To(800).Duty(0.125f).Env(0.05f, 0.1f, 0.9f, 0.05f)}};
             // Its tones alone are taken over; the Gain around the lambda sets one level for
             // charge and burst together.
             SoundDef boom = Explosion(0.8f, 1.0f);
             for (ToneDef t : boom.tones) {
               // Adding keeps an offset a tone may already have, where setting would line them all
               // up. The charge is held until 0.7 s, so the burst comes 20 ms later.
               t.delay += 0.72f;  // the flare bursts once it has charged
               s.tones.push_back(t);
             }
             return s;
           }(),
           0.7f)},
      {"hhSwipe",
       Gain(Sound({Tone(Wave::Noise, 5000, 0.25f, 0.4f).Env(0.03f, 0.05f, 0.7f, 0.12f).LowPass(800, 5000)}),
            1.78f)},
      {"hhCanon",
       Gain(Sound({Tone(Wave::Sine, 60, 0.25f, 0.8f).Drop(18, 0.08f).Env(0.001f, 0.15f, 0.3f, 0.25f),
                   Tone(Wave::Noise, 6000, 0.15f, 0.5f).Env(0.001f, 0.06f, 0.4f, 0.3f).LowPass(3500, 250)}),
            0.7f)},
      {"hhDead", Gain(
                     [] {
                       // The longest blast in the table: the thump is held for 0.64 s and the
                       // noise for 0.48 s, with releases of 0.8 and 1.12 s.
                       SoundDef s = Explosion(1.6f, 1.0f);
                       SoundDef howl = Roar(220, 1.2f);
                       for (ToneDef t : howl.tones) {
                         // Overrides the end pitches Roar gave its saws: they now fall from 220
                         // and 222.2 Hz to 77 and about 77.8 Hz, instead of 154 and 149.6. The
                         // noise layer, which had no To, gets an end pitch as well.
                         t.endHz = t.startHz * 0.35f;  // the howl sinks under the blast
                         // Set, not added: no tone of Roar uses At, so all three start together,
                         // 0.2 s into the blast.
                         t.delay = 0.2f;
                         s.tones.push_back(t);
                       }
                       return s;
                     }(),
                     0.7f)},
      // ---- bosses: spider machine (sq) ----
      {"sqIntro", Sound({Tone(Wave::Saw, 55, 1.3f, 0.4f).To(82).Env(0.2f, 0.3f, 0.8f, 0.4f).LowPass(700),
                         Tone(Wave::Square, 110, 1.2f, 0.15f)
                             .To(165)
                             .Duty(0.3f)
                             .Vibrato(8, 0.2f)
                             .Env(0.3f, 0.3f, 0.7f, 0.4f)
                             .LowPass(1200),
                         Tone(Wave::Noise, 2500, 1.0f, 0.12f).Env(0.3f, 0.3f, 0.6f, 0.4f).LowPass(1200)})},
      {"sqMove", Gain(Sound({Tone(Wave::Square, 140, 0.18f, 0.2f)
                                 .To(190)
                                 .Duty(0.3f)
                                 .Vibrato(30, 0.5f)
                                 .Env(0.01f, 0.05f, 0.8f, 0.05f)
                                 .LowPass(1500),
                             Tone(Wave::Noise, 3000, 0.03f, 0.2f).At(0.17f).LowPass(2500)}),
                      1.58f)},
      {"sqWeaponSwitch", Gain(Sound({Tone(Wave::Noise, 3000, 0.04f, 0.4f).LowPass(2000),
                                     Tone(Wave::Square, 220, 0.08f, 0.25f).Duty(0.2f).At(0.04f),
                                     Tone(Wave::Noise, 3500, 0.05f, 0.45f).At(0.13f).LowPass(2200)}),
                              1.26f)},
      {"sqShoot",
       Sound({Tone(Wave::Square, 500, 0.1f, 0.3f).To(120).Duty(0.4f).Env(0.001f, 0.05f, 0.5f, 0.05f),
              Tone(Wave::Noise, 6000, 0.08f, 0.35f).LowPass(4500, 800)})},
      {"sqLazer",
       Gain(Sound({Tone(Wave::Square, 880, 1.0f, 0.15f)
                       .Duty(0.5f)
                       .Vibrato(25, 0.3f)
                       .Env(0.05f, 0.1f, 0.9f, 0.2f)
                       .LowPass(4000),
                   Tone(Wave::Sine, 1760, 1.0f, 0.15f).Vibrato(13, 0.2f).Env(0.05f, 0.1f, 0.9f, 0.2f),
                   Tone(Wave::Noise, 9000, 1.0f, 0.06f).Env(0.05f, 0.1f, 0.8f, 0.2f).LowPass(6000)}),
            1.58f)},
      {"sqBirth", Sound({Tone(Wave::Sine, 150, 0.25f, 0.4f).To(600).Env(0.01f, 0.05f, 0.8f, 0.1f),
                         Tone(Wave::Triangle, 300, 0.2f, 0.2f).To(1200).At(0.05f)})},
      {"sqDead", Gain(Explosion(1.5f, 1.0f), 0.7f)},
      // ---- bosses: cave king (kc) ----
      {"kcIntro", Roar(110, 1.5f)},
      {"kcSpit",
       Gain(Sound({Tone(Wave::Noise, 2500, 0.12f, 0.4f).Env(0.005f, 0.05f, 0.5f, 0.1f).LowPass(2200, 500),
                   Tone(Wave::Sine, 300, 0.1f, 0.3f).To(120).Env(0.002f, 0.04f, 0.5f, 0.06f)}),
            1.41f)},
      {"kcSlam",
       Gain(Sound({Tone(Wave::Sine, 45, 0.35f, 0.9f).Drop(20, 0.05f).Env(0.001f, 0.2f, 0.3f, 0.3f),
                   Tone(Wave::Noise, 2000, 0.2f, 0.5f).Env(0.001f, 0.08f, 0.4f, 0.3f).LowPass(1500, 150)}),
            0.63f)},
      {"kcRush",
       Gain(Sound({Tone(Wave::Noise, 800, 1.0f, 0.4f).Env(0.15f, 0.2f, 0.8f, 0.3f).LowPass(300, 900),
                   Tone(Wave::Saw, 60, 1.0f, 0.2f)
                       .To(90)
                       .Vibrato(9, 0.5f)
                       .Env(0.15f, 0.2f, 0.8f, 0.3f)
                       .LowPass(400)}),
            1.26f)},
  };
}

void SoundDesigns::Register(engine::Audio& audio) {
  // The table is a temporary that the loop keeps alive until its end, so the references hold in
  // the body and not after it.
  for (auto& [name, sound] : All()) audio.AddSound(name, sound);
}

}  // namespace game
