/*
 * Turns compact text scores into songs for the audio engine. A score's form string names its
 * sections by letter; Form expands it into a flat list of bars, and Compose walks that list four
 * beats at a time, adding bass, arpeggio, drums and melody to six tracks. Bad sections, chords or
 * melody text are logged and passed over, so a faulty score still gives a song. Register composes
 * the scores whose names the audio does not know yet.
 */
#include "game/home/MusicDesigns.h"

#include <algorithm>
#include <cctype>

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
  // A narrow pulse gives a thin tone that, at about half the lead's volume, stays behind the
  // melody.
  i.duty = 0.125f;
  return i;
}

Instrument BassVoice() { return Voice(Wave::Triangle, 0.34f, 0.003f, 0.1f, 0.8f, 0.05f); }

// A struck sound: no sustain, an optional filter and pitch drop.
Instrument Drum(Wave wave, float volume, float decay, float lowPass, float drop) {
  // With sustain at 0 the sound dies away after its decay, even when the note is held longer.
  Instrument i = Voice(wave, volume, 0.001f, decay, 0.0f, 0.02f);
  i.lowPassHz = lowPass;
  i.pitchDrop = drop;
  i.dropTime = 0.06f;
  return i;
}

// The chord of one bar: the root's key in the bass octave and whether it is minor.
bool ParseChord(std::string_view chord, int& root, bool& minor) {
  // A trailing 'm' marks a minor chord and is cut off before parsing: "Am" becomes the note "A2"
  // with `minor` true. `root` is written only on success, and text that yields more than one note
  // is refused.
  std::string_view name = chord;
  minor = !name.empty() && name.back() == 'm';
  if (minor) name.remove_suffix(1);
  std::vector<Note> one;
  std::string error;
  if (!engine::ParseNotes(std::string(name) + "2", 0, one, error) || one.size() != 1) return false;
  root = one[0].key;
  return true;
}

// `beat` counts from the start of the song, not of the bar. Notes are appended in call order;
// Compose sorts them at the end.
void AddNote(Track& t, float beat, float length, int key, float velocity = 1) {
  t.notes.push_back({beat, length, key, velocity});
}

void AddBar(Track& bass, Track& arp, MusicDesigns::Bass style, bool arpeggio, float at, int root,
            bool minor) {
  // Semitones from the root to the third of the chord.
  const int third = minor ? 3 : 4;
  switch (style) {
    case MusicDesigns::Bass::Held:
      AddNote(bass, at, 2, root);
      // The second half of the bar moves up 7 semitones, to the fifth.
      AddNote(bass, at + 2, 2, root + 7);
      break;
    case MusicDesigns::Bass::Drive:
      // The fourth and eighth notes, at beats 1.5 and 3.5, jump an octave. A length of 0.45 in
      // steps of 0.5 leaves a small gap that keeps repeated notes apart.
      for (int i = 0; i < 8; ++i) AddNote(bass, at + i * 0.5f, 0.45f, i % 4 == 3 ? root + 12 : root);
      break;
    case MusicDesigns::Bass::Pulse:
      for (int i = 0; i < 8; ++i)
        AddNote(bass, at + i * 0.5f, 0.3f, i % 2 ? root + 12 : root, i % 2 ? 0.7f : 1.0f);
      break;
  }
  if (!arpeggio) return;
  // The arpeggio climbs root, third, fifth and octave once per beat, two octaves above the bass. A
  // minor chord on key 45 gives 69, 72, 76 and 81, with the first note of each beat accented.
  const int tones[4] = {0, third, 7, 12};
  for (int i = 0; i < 16; ++i)
    AddNote(arp, at + i * 0.25f, 0.2f, root + 24 + tones[i % 4], i % 4 ? 0.8f : 1.0f);
}

constexpr int kKick = 36, kSnare = 115, kHat = 127;  // noise keys pick the noise colour

void AddDrums(Track& kick, Track& snare, Track& hat, MusicDesigns::Drums drums, float at) {
  using D = MusicDesigns::Drums;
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

// A breakdown keeps time with the hat alone.
void AddHat(Track& hat, float at) {
  for (int i = 0; i < 8; ++i) AddNote(hat, at + i * 0.5f, 0.05f, kHat, i % 2 ? 0.5f : 0.8f);
}

// The last bar of a section closes with a snare run into the next.
void AddFill(Track& snare, float at) {
  // The velocity climbs 0.6, 0.7, 0.8, 0.9. These notes join the snares AddDrums has already
  // placed in the bar and do not replace them.
  for (float b : {3.0f, 3.25f, 3.5f, 3.75f})
    AddNote(snare, at + b, 0.15f, kSnare, 0.6f + 0.1f * (b - 3.0f) * 4);
}

// The level of every song: it puts the music's loudest moments some 4 dB or
// more under the guns and hits played over it (docs/sound.md has the figures).
constexpr float kMusicGain = 0.33f;

}  // namespace

// A capital letter plays a section in full and a small one plays it as a breakdown. For "Ab" with
// 4 and 2 chords the result is 6 bars: the last two are breakdown bars, and the fourth and sixth
// close their sections.
std::vector<MusicDesigns::Bar> MusicDesigns::Form(const Score& score) {
  std::vector<Bar> bars;
  for (const char* c = score.form; *c; ++c) {
    // The cast is required: the character functions are undefined for a negative char.
    const bool breakdown = std::islower(static_cast<unsigned char>(*c)) != 0;
    const int section = std::toupper(static_cast<unsigned char>(*c)) - 'A';
    // Characters that name no section add no bars and no time; Compose reports them, as this
    // function has no log.
    if (section < 0 || section >= static_cast<int>(score.sections.size())) continue;
    // The chords set a section's length, so melody bars beyond the last chord are not played.
    const int count = static_cast<int>(score.sections[static_cast<std::size_t>(section)].chords.size());
    for (int bar = 0; bar < count; ++bar) bars.push_back({section, bar, breakdown, bar + 1 == count});
  }
  return bars;
}

engine::Song MusicDesigns::Compose(const Score& score, engine::Log& log) {
  engine::Song song;
  song.bpm = score.bpm;
  song.gain = kMusicGain;
  // Sized before the references below are taken, because growing the vector later would leave them
  // dangling.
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
  auto warn = [&](const std::string& what) {
    log.Warning(std::string("MusicDesigns: ") + score.name + ": " + what);
  };
  for (const char* c = score.form; *c; ++c)
    if (!std::isalpha(static_cast<unsigned char>(*c)) ||
        std::toupper(static_cast<unsigned char>(*c)) - 'A' >= static_cast<int>(score.sections.size()))
      warn(std::string("no section '") + *c + "'");
  float at = 0;
  for (const Bar& b : Form(score)) {
    const Section& section = score.sections[static_cast<std::size_t>(b.section)];
    const std::size_t bar = static_cast<std::size_t>(b.bar);
    int root = 0;
    bool minor = false;
    // A chord that cannot be read silences bass and arpeggio for this bar, while drums, melody and
    // time carry on.
    if (ParseChord(section.chords[bar], root, minor))
      AddBar(bass, arp, score.bass, score.arpeggio && !b.breakdown, at, root, minor);
    else
      warn(std::string("bad chord '") + section.chords[bar] + "'");
    if (b.breakdown && score.drums != Drums::None)
      AddHat(hat, at);
    else
      AddDrums(kick, snare, hat, score.drums, at);
    // Light drums have no snare part, so they get no fill, and neither does a breakdown.
    if (b.closesSection && !b.breakdown && (score.drums == Drums::Rock || score.drums == Drums::Boss))
      AddFill(snare, at);
    std::string error;
    // A section may have fewer melody bars than chords; the rest play without a melody.
    if (bar < section.melody.size() &&
        melody.Add(section.melody[bar], at, error, 1, score.melodyTranspose) < 0)
      warn(error);
    at += 4.0f;
  }
  // The length comes from the bars and not from the last note, so silence at the end counts too.
  song.beats = at;
  // Notes can be out of order within a bar: the Boss snare at 3.75 is added before the fill's note
  // at 3.0. The stable sort keeps notes on the same beat in the order they were added.
  for (Track& t : song.tracks)
    std::stable_sort(t.notes.begin(), t.notes.end(),
                     [](const Note& a, const Note& b) { return a.beat < b.beat; });
  return song;
}

void MusicDesigns::Register(engine::Audio& audio, engine::Log& log) {
  // A song already known by that name is kept and its score is not composed, so calling this again
  // adds no duplicates.
  for (const Score& score : Scores())
    if (!audio.Find(score.name)) audio.AddSong(score.name, Compose(score, log));
}

}  // namespace game
