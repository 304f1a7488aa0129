#pragma once
// The game's music, written as scores for the sequencer: the start screen,
// the home screen, the story intro, three stage themes and three boss themes,
// all in one style (square-wave lead, triangle bass, a pulse arpeggio, noise
// drums). A score is a few sections of bars, each bar a chord (which drives
// the bass, the arpeggio and the drums) under a written melody, played in the
// order of its form. The scores themselves are in MusicScores.cpp.

#include <string>
#include <vector>

#include "engine/audio/Sequencer.h"

namespace engine {
class Audio;
class Log;
}  // namespace engine

namespace game {

struct MusicDesigns {
  /// How a score is accompanied.
  enum class Drums { None, Light, Rock, Boss };
  enum class Bass { Held, Drive, Pulse };
  /// Bars that belong together: one chord and one bar of melody each.
  struct Section {
    std::vector<const char*> chords;  ///< a root ("A", "F#", "Bb"), "m" for minor
    std::vector<const char*> melody;  ///< note text, four beats a bar
  };
  struct Score {
    const char* name;
    const char* key;  ///< the key, for the reader ("E minor")
    float bpm;
    std::vector<Section> sections;  ///< section A, B, ...
    /// The sections in playing order ("ABaB"); a lower-case letter plays its
    /// section as a breakdown: the hat alone for drums, no arpeggio.
    const char* form;
    Bass bass;
    Drums drums;
    bool arpeggio;
    int melodyTranspose = 0;  ///< semitones (the boss themes sing an octave lower)
  };

  /// One bar as it is played: which bar of which section, and how.
  struct Bar {
    int section;
    int bar;
    bool breakdown;
    bool closesSection;
  };

  static const std::vector<Score>& Scores();
  /// The bars of `score` in playing order (letters naming no section are skipped).
  static std::vector<Bar> Form(const Score& score);
  /// The song of `score`; a broken chord, melody or form letter is logged and left out.
  static engine::Song Compose(const Score& score, engine::Log& log);
  /// Adds every song to `audio`.
  static void Register(engine::Audio& audio, engine::Log& log);
};

}  // namespace game
