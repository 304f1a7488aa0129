#pragma once
// The game's music, written as scores for the sequencer: the start screen,
// the home screen, the story intro, three stage themes and three boss themes.
// Each score is a chord progression (which drives the bass, the arpeggio and
// the drums) under a written melody.

#include <string>
#include <utility>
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
  struct Score {
    const char* name;
    float bpm;
    std::vector<const char*> chords;  ///< one per bar: a root ("A", "F#", "Bb"), "m" for minor
    std::vector<const char*> melody;  ///< one bar of note text per chord
    Bass bass;
    Drums drums;
    bool arpeggio;
  };

  static const std::vector<Score>& Scores();
  /// The song of `score`; a broken chord or melody is logged and left out.
  static engine::Song Compose(const Score& score, engine::Log& log);
  /// Adds every song to `audio`.
  static void Register(engine::Audio& audio, engine::Log& log);
};

}  // namespace game
