// The sound and music designs: every effect renders audibly without
// clipping, and every score keeps its bars in time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Sequencer.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "game/home/MusicDesigns.h"
#include "game/home/SoundDesigns.h"

namespace {

using game::MusicDesigns;

TEST(ClipDesignsTest, EveryEffectIsAudibleShortAndWithinRange) {
  std::vector<float> samples;
  for (const auto& [name, sound] : game::SoundDesigns::All()) {
    engine::RenderSound(sound, 22050, samples);
    float peak = 0;
    for (float s : samples) {
      ASSERT_TRUE(std::isfinite(s)) << name;
      peak = std::max(peak, std::fabs(s));
    }
    EXPECT_GT(peak, 0.05f) << name;
    EXPECT_LE(peak, 1.0f) << name;
    EXPECT_LE(sound.Duration(), 3.0f) << name << " is an effect, not a song";
  }
}

TEST(ClipDesignsTest, EveryScoreHasOneFullBarOfMelodyPerChord) {
  for (const MusicDesigns::Score& score : MusicDesigns::Scores()) {
    ASSERT_EQ(score.melody.size(), score.chords.size()) << score.name;
    for (std::size_t bar = 0; bar < score.melody.size(); ++bar) {
      std::vector<engine::Note> notes;
      std::string error;
      float end = 0;
      ASSERT_TRUE(engine::ParseNotes(score.melody[bar], 0, notes, error, &end))
          << score.name << ": " << error;
      EXPECT_FLOAT_EQ(end, 4.0f) << score.name << " bar " << bar + 1;
    }
  }
}

TEST(ClipDesignsTest, ComposedSongsStayInsideTheirLoopAndRenderAudibly) {
  engine::Log log;
  log.SetConsoleEnabled(false);
  log.SetCapture(true);
  std::vector<float> block(8000);
  for (const MusicDesigns::Score& score : MusicDesigns::Scores()) {
    engine::Song song = MusicDesigns::Compose(score, log);
    for (const engine::Track& t : song.tracks)
      for (const engine::Note& n : t.notes) EXPECT_LT(n.beat, song.beats) << score.name;
    engine::SongPlayer player;
    player.Start(song, true, 8000);
    player.Render(block.data(), static_cast<int>(block.size()));
    float peak = 0;
    for (float s : block) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.05f) << score.name;
    EXPECT_LE(peak, 1.0f) << score.name;
  }
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

}  // namespace
