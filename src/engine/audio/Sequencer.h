#pragma once
/// \file Sequencer.h
/// Music from notes: a song is a few tracks of notes, each played by one
/// instrument of the synthesizer, looped or once. The player renders a song
/// as a stream, a block of samples at a time, on the audio thread: it keeps a
/// fixed pool of voices and allocates nothing while it plays.
///
/// Notes can be written as text, one token per note separated by spaces:
/// a pitch ("C4", "F#3", "Bb2"; octave 4 holds middle C) or "-" for a rest,
/// optionally followed by ":" and a length in beats ("E4:0.5"). A token
/// without a length keeps the previous one (1 at the start). "|" tokens are
/// ignored (bar lines for the reader).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Synth.h"

namespace engine {

struct Note {
  float beat = 0;    ///< start, in beats from the song's start
  float length = 1;  ///< beats held
  int key = 60;      ///< MIDI key number (60 = C4, 69 = A4 = 440 Hz)
  float velocity = 1;
};

/// The frequency of a MIDI key.
float KeyToHz(int key);

struct Track {
  Instrument instrument;
  std::vector<Note> notes;  ///< kept sorted by beat
  /// Appends the notes written in `text` from `startBeat`, `repeats` times.
  /// Returns the beat after the last note, or -1 (with `error` set, nothing
  /// added) when a token cannot be read. Keys are shifted by `transpose`.
  float Add(std::string_view text, float startBeat, std::string& error, int repeats = 1, int transpose = 0,
            float velocity = 1);
};

struct Song {
  float bpm = 120;
  /// The loop length in beats (the song ends or loops there).
  float beats = 16;
  std::vector<Track> tracks;
  /// The sum of the tracks is scaled by this before the limiter: the song's level.
  float gain = 1;
  float secondsPerBeat() const { return 60.0f / bpm; }
  float Duration() const { return beats * secondsPerBeat(); }
};

/// Reads note text into `out` from `startBeat`; false with `error` (and
/// nothing added) on a bad token. `endBeat`, when given, receives the beat
/// after the last token, trailing rests included.
bool ParseNotes(std::string_view text, float startBeat, std::vector<Note>& out, std::string& error,
                float* endBeat = nullptr);

/// Plays one song. Not thread-safe: the owner serialises Start/Stop with Render.
class SongPlayer {
 public:
  static constexpr int kVoices = 24;

  /// Starts `song` (which must outlive the playing) from its beginning.
  void Start(const Song& song, bool loop, int sampleRate);
  void Stop();
  /// Changes whether the song loops at its end, without restarting it.
  void SetLoop(bool loop) { loop_ = loop; }
  /// Writes `frames` mono samples into `out` (silence once finished).
  void Render(float* out, int frames);
  bool playing() const { return song_ != nullptr; }
  /// Seconds played since Start (wrapping at each loop).
  double position() const { return static_cast<double>(sample_) / sampleRate_; }

 private:
  void Trigger(const Track& track, const Note& note);
  void Rewind();

  const Song* song_ = nullptr;
  bool loop_ = false;
  int sampleRate_ = 44100;
  double samplesPerBeat_ = 0;
  float gain_ = 1;
  long long sample_ = 0;
  long long lengthSamples_ = 0;
  bool ended_ = false;  ///< a non-looping song has passed its end (tails still sound)
  std::array<std::size_t, 16> nextNote_{};
  std::array<Voice, kVoices> voices_{};
  std::uint32_t seed_ = 1;
  int steal_ = 0;
};

}  // namespace engine
