#include "game/home/MusicDesigns.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace game {

namespace {

using engine::Instrument;
using engine::Note;
using engine::Track;
using engine::Wave;

// An instrument with the given envelope.
Instrument Voice(Wave wave, float volume, float attack, float decay, float sustain, float release) {
  Instrument i;
  i.wave = wave;
  i.volume = volume;
  i.attack = attack;
  i.decay = decay;
  i.sustain = sustain;
  i.release = release;
  return i;
}

Instrument Lead() {
  Instrument i = Voice(Wave::Square, 0.15f, 0.005f, 0.12f, 0.6f, 0.09f);
  i.vibratoHz = 5.5f;
  i.vibratoDepth = 0.1f;
  return i;
}

Instrument Arp() {
  Instrument i = Voice(Wave::Square, 0.07f, 0.002f, 0.06f, 0.3f, 0.04f);
  i.duty = 0.125f;
  return i;
}

Instrument BassVoice() { return Voice(Wave::Triangle, 0.34f, 0.003f, 0.1f, 0.8f, 0.05f); }

// A struck sound: no sustain, an optional filter and pitch drop.
Instrument Drum(Wave wave, float volume, float decay, float lowPass, float drop) {
  Instrument i = Voice(wave, volume, 0.001f, decay, 0.0f, 0.02f);
  i.lowPassHz = lowPass;
  i.pitchDrop = drop;
  i.dropTime = 0.06f;
  return i;
}

// The chord of one bar: the root's key in the bass octave and whether it is minor.
bool ParseChord(std::string_view chord, int& root, bool& minor) {
  std::string_view name = chord;
  minor = !name.empty() && name.back() == 'm';
  if (minor) name.remove_suffix(1);
  std::vector<Note> one;
  std::string error;
  if (!engine::ParseNotes(std::string(name) + "2", 0, one, error) || one.size() != 1) return false;
  root = one[0].key;
  return true;
}

void AddNote(Track& t, float beat, float length, int key, float velocity = 1) {
  t.notes.push_back({beat, length, key, velocity});
}

void AddBar(Track& bass, Track& arp, MusicDesigns::Bass style, bool arpeggio, float at, int root,
            bool minor) {
  const int third = minor ? 3 : 4;
  switch (style) {
    case MusicDesigns::Bass::Held:
      AddNote(bass, at, 2, root);
      AddNote(bass, at + 2, 2, root + 7);
      break;
    case MusicDesigns::Bass::Drive:
      for (int i = 0; i < 8; ++i) AddNote(bass, at + i * 0.5f, 0.45f, i % 4 == 3 ? root + 12 : root);
      break;
    case MusicDesigns::Bass::Pulse:
      for (int i = 0; i < 8; ++i)
        AddNote(bass, at + i * 0.5f, 0.3f, i % 2 ? root + 12 : root, i % 2 ? 0.7f : 1.0f);
      break;
  }
  if (!arpeggio) return;
  const int tones[4] = {0, third, 7, 12};
  for (int i = 0; i < 16; ++i)
    AddNote(arp, at + i * 0.25f, 0.2f, root + 24 + tones[i % 4], i % 4 ? 0.8f : 1.0f);
}

void AddDrums(Track& kick, Track& snare, Track& hat, MusicDesigns::Drums drums, float at) {
  using D = MusicDesigns::Drums;
  constexpr int kKick = 36, kSnare = 115, kHat = 127;  // noise keys pick the noise colour
  switch (drums) {
    case D::None:
      return;
    case D::Light:
      AddNote(kick, at, 0.25f, kKick);
      AddNote(kick, at + 2, 0.25f, kKick, 0.8f);
      for (int i = 0; i < 4; ++i) AddNote(hat, at + i, 0.1f, kHat, 0.6f);
      return;
    case D::Rock:
      for (float b : {0.0f, 1.5f, 2.0f}) AddNote(kick, at + b, 0.25f, kKick);
      for (float b : {1.0f, 3.0f}) AddNote(snare, at + b, 0.2f, kSnare);
      for (int i = 0; i < 8; ++i) AddNote(hat, at + i * 0.5f, 0.05f, kHat, i % 2 ? 0.6f : 1.0f);
      return;
    case D::Boss:
      for (int i = 0; i < 8; ++i) AddNote(kick, at + i * 0.5f, 0.2f, kKick, i % 2 ? 0.7f : 1.0f);
      for (float b : {1.0f, 3.0f, 3.75f}) AddNote(snare, at + b, 0.2f, kSnare);
      for (int i = 0; i < 16; ++i) AddNote(hat, at + i * 0.25f, 0.04f, kHat, i % 4 ? 0.5f : 0.9f);
      return;
  }
}

}  // namespace

const std::vector<MusicDesigns::Score>& MusicDesigns::Scores() {
  static const std::vector<Score> kScores = {
      {"musicStartScreen",
       132,
       {"Am", "F", "C", "G", "Am", "F", "E", "E"},
       {"A4:1 C5:0.5 E5:0.5 A5:1.5 G5:0.5", "F5:1 E5:0.5 D5:0.5 C5:2", "E5:1 G5:0.5 E5:0.5 C5:1 E5:1",
        "D5:1.5 B4:0.5 G4:2", "A4:0.5 B4:0.5 C5:1 E5:1 A5:1", "A5:1 G5:0.5 F5:0.5 E5:1 D5:1",
        "E5:1 D5:0.5 C5:0.5 B4:1 G#4:1", "E4:3 -:1"},
       Bass::Drive,
       Drums::Rock,
       true},
      {"musicHome",
       108,
       {"C", "Am", "F", "G", "C", "Am", "Dm", "G"},
       {"E5:1 G5:1 C6:1.5 B5:0.5", "A5:1 E5:1 C5:2", "F5:1 A5:1 C6:1 A5:1", "G5:2 D5:1 B4:1",
        "C5:1 E5:0.5 G5:0.5 E5:1 C5:1", "A4:1 C5:1 E5:2", "D5:1 F5:1 A5:1 F5:1", "G5:1 F5:0.5 D5:0.5 B4:2"},
       Bass::Held,
       Drums::Light,
       true},
      {"musicIntro",
       90,
       {"Dm", "Bb", "F", "C", "Dm", "Bb", "A", "A"},
       {"D5:2 F5:1 A5:1", "Bb4:2 D5:2", "C5:1 F5:1 A5:2", "G5:2 E5:2", "F5:1 E5:1 D5:2", "D5:1 F5:1 Bb5:2",
        "A5:2 C#5:2", "A4:4"},
       Bass::Held,
       Drums::None,
       false},
      {"musicStage1",
       150,
       {"Em", "C", "G", "D", "Em", "C", "D", "B"},
       {"E5:0.5 E5:0.5 G5:0.5 E5:0.5 B5:1 A5:0.5 G5:0.5", "G5:1 E5:0.5 C5:0.5 E5:2",
        "D5:0.5 D5:0.5 G5:0.5 D5:0.5 B5:1 A5:0.5 G5:0.5", "F#5:1 A5:1 D6:2",
        "E5:0.5 G5:0.5 B5:0.5 E6:0.5 D6:1 B5:1", "C6:1 B5:0.5 A5:0.5 G5:1 E5:1",
        "F#5:1 G5:0.5 A5:0.5 B5:1 A5:1", "D#5:2 F#5:1 B5:1"},
       Bass::Drive,
       Drums::Rock,
       true},
      {"musicStage2",
       160,
       {"Dm", "Bb", "C", "A", "Dm", "Gm", "A", "A"},
       {"D5:0.5 F5:0.5 A5:1 D6:0.5 C6:0.5 A5:1", "Bb5:1 A5:0.5 G5:0.5 F5:1 D5:1",
        "E5:0.5 G5:0.5 C6:1 E6:1 C6:1", "C#6:2 A5:1 E5:1", "F5:1 E5:0.5 D5:0.5 A5:1 F5:1",
        "G5:1 Bb5:1 D6:1 Bb5:1", "A5:1 G5:0.5 F5:0.5 E5:1 C#5:1", "A4:2 -:2"},
       Bass::Pulse,
       Drums::Rock,
       true},
      {"musicStage3",
       155,
       {"Gm", "Eb", "F", "D", "Gm", "Cm", "D", "D"},
       {"G5:1 Bb5:0.5 D6:0.5 G5:1 F5:1", "Eb5:1 G5:1 Bb5:2", "A5:0.5 F5:0.5 C6:1 A5:1 F5:1",
        "F#5:1.5 A5:0.5 D6:2", "D6:1 C6:0.5 Bb5:0.5 A5:1 G5:1", "C6:1 Eb6:1 G5:1 C6:1",
        "A5:1 F#5:1 D5:1 A5:1", "D5:3 -:1"},
       Bass::Drive,
       Drums::Rock,
       true},
      {"musicStage1Boss",
       172,
       {"Cm", "Cm", "Ab", "G", "Cm", "Cm", "Db", "G"},
       {"C5:0.5 -:0.5 C5:0.5 Eb5:0.5 G5:1 F#5:1", "G5:0.5 -:0.5 Eb5:0.5 D5:0.5 C5:2",
        "Ab5:1 G5:0.5 F5:0.5 Eb5:1 C5:1", "B4:1 D5:1 G5:1 B5:1", "C5:0.5 -:0.5 C5:0.5 Eb5:0.5 G5:1 F#5:1",
        "G5:0.5 -:0.5 Eb5:0.5 D5:0.5 C5:2", "Db6:1 C6:0.5 Bb5:0.5 Ab5:1 F5:1", "G5:2 B4:2"},
       Bass::Pulse,
       Drums::Boss,
       true},
      {"musicStage2Boss",
       180,
       {"Em", "F", "Em", "D", "Em", "F", "G", "B"},
       {"E5:0.5 E5:0.5 F5:0.5 E5:0.5 B5:1 Bb5:1", "A5:1 F5:0.5 C5:0.5 F5:2",
        "G5:0.5 F#5:0.5 E5:0.5 B4:0.5 E5:2", "F#5:1 A5:1 D6:1 C6:1", "E5:0.5 E5:0.5 F5:0.5 E5:0.5 B5:1 Bb5:1",
        "A5:1 F5:0.5 C5:0.5 F5:2", "B5:1 D6:1 G6:1 F6:1", "D#6:2 B5:2"},
       Bass::Pulse,
       Drums::Boss,
       true},
      {"musicStage3Boss",
       176,
       {"Am", "Am", "Bb", "E", "Am", "F", "Bb", "E"},
       {"A5:0.5 -:0.5 A5:0.5 C6:0.5 E6:1 Eb6:1", "E6:0.5 D6:0.5 C6:0.5 B5:0.5 A5:2", "Bb5:1 D6:1 F6:1 D6:1",
        "G#5:1 B5:1 E6:1 D6:1", "A5:0.5 -:0.5 A5:0.5 C6:0.5 E6:1 Eb6:1", "F5:1 A5:1 C6:1 A5:1",
        "D6:1 C6:0.5 Bb5:0.5 A5:1 F5:1", "E5:2 G#5:2"},
       Bass::Pulse,
       Drums::Boss,
       true},
  };
  return kScores;
}

engine::Song MusicDesigns::Compose(const Score& score, engine::Log& log) {
  engine::Song song;
  song.bpm = score.bpm;
  song.beats = 4.0f * static_cast<float>(score.chords.size());
  song.tracks.resize(6);
  Track& melody = song.tracks[0];
  Track& bass = song.tracks[1];
  Track& arp = song.tracks[2];
  Track& kick = song.tracks[3];
  Track& snare = song.tracks[4];
  Track& hat = song.tracks[5];
  melody.instrument = Lead();
  bass.instrument = BassVoice();
  arp.instrument = Arp();
  kick.instrument = Drum(Wave::Sine, 0.55f, 0.14f, 0, 24);
  snare.instrument = Drum(Wave::Noise, 0.22f, 0.12f, 5000, 0);
  hat.instrument = Drum(Wave::Noise, 0.07f, 0.035f, 0, 0);
  for (std::size_t bar = 0; bar < score.chords.size(); ++bar) {
    const float at = 4.0f * static_cast<float>(bar);
    int root = 0;
    bool minor = false;
    if (ParseChord(score.chords[bar], root, minor))
      AddBar(bass, arp, score.bass, score.arpeggio, at, root, minor);
    else
      log.Warning(std::string("MusicDesigns: ") + score.name + ": bad chord '" + score.chords[bar] + "'");
    AddDrums(kick, snare, hat, score.drums, at);
    std::string error;
    if (bar < score.melody.size() && melody.Add(score.melody[bar], at, error) < 0)
      log.Warning(std::string("MusicDesigns: ") + score.name + ": " + error);
  }
  for (Track& t : song.tracks)
    std::stable_sort(t.notes.begin(), t.notes.end(),
                     [](const Note& a, const Note& b) { return a.beat < b.beat; });
  return song;
}

void MusicDesigns::Register(engine::Audio& audio, engine::Log& log) {
  for (const Score& score : Scores())
    if (!audio.Find(score.name)) audio.AddSong(score.name, Compose(score, log));
}

}  // namespace game
