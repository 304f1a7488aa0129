// The sound and music designs: every effect renders audibly without
// clipping, and every score keeps its bars in time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/audio/Sequencer.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "game/home/AudioClips.h"
#include "game/home/MusicDesigns.h"
#include "game/home/SoundDesigns.h"

namespace {

using game::MusicDesigns;

// The effects are rendered one at a time from the design table, without a mixer, so a failure
// belongs to the design it names.
TEST(ClipDesignsTest, EveryEffectIsAudibleShortAndWithinRange) {
  std::vector<float> samples;
  for (const auto& [name, sound] : game::SoundDesigns::All()) {
    engine::RenderSound(sound, 22050, samples);
    // An effect that renders no samples leaves the peak at 0 and fails the 0.05 floor below.
    float peak = 0;
    for (float s : samples) {
      // Checked before the peak is taken, because std::max(peak, NaN) returns the old peak and a
      // broken sample would pass unseen.
      ASSERT_TRUE(std::isfinite(s)) << name;
      peak = std::max(peak, std::fabs(s));
    }
    EXPECT_GT(peak, 0.05f) << name;
    EXPECT_LE(peak, 1.0f) << name;
    EXPECT_LE(sound.Duration(), 3.0f) << name << " is an effect, not a song";
  }
}

TEST(ClipDesignsTest, EveryScoreHasOneFullBarOfMelodyPerChordAndAFormOfItsSections) {
  for (const MusicDesigns::Score& score : MusicDesigns::Scores()) {
    for (const MusicDesigns::Section& section : score.sections) {
      // With one chord to each melody bar, the form count below can take a section's length from
      // its chords alone.
      ASSERT_EQ(section.melody.size(), section.chords.size()) << score.name;
      for (std::size_t bar = 0; bar < section.melody.size(); ++bar) {
        std::vector<engine::Note> notes;
        std::string error;
        float end = 0;
        ASSERT_TRUE(engine::ParseNotes(section.melody[bar], 0, notes, error, &end))
            << score.name << ": " << error;
        // A bar must add up to four beats: notes ending at 3.5 or 4.5 would shift everything after
        // them. The message counts bars from 1.
        EXPECT_FLOAT_EQ(end, 4.0f) << score.name << " bar " << bar + 1;
      }
    }
    std::size_t bars = 0;
    for (const char* c = score.form; *c; ++c) {
      // A letter of either case names its section: 'a' and 'A' give 0, 'C' gives 2. The cast keeps
      // a negative char out of std::toupper, where it is undefined.
      const int section = std::toupper(static_cast<unsigned char>(*c)) - 'A';
      // Has to be fatal, since the letter becomes an index into the sections two lines down.
      ASSERT_TRUE(section >= 0 && section < static_cast<int>(score.sections.size()))
          << score.name << ": " << *c;
      // A form "AAB" with sections of 8 and 4 chords comes to 8 + 8 + 4 = 20 bars.
      bars += score.sections[static_cast<std::size_t>(section)].chords.size();
    }
    EXPECT_EQ(MusicDesigns::Form(score).size(), bars) << score.name;
  }
}

TEST(ClipDesignsTest, ComposedSongsStayInsideTheirLoopAndRenderAudibly) {
  engine::Log log;
  log.SetConsoleEnabled(false);
  log.SetCapture(true);
  std::vector<float> block(8000);
  for (const MusicDesigns::Score& score : MusicDesigns::Scores()) {
    engine::Song song = MusicDesigns::Compose(score, log);
    // The start of a note is what counts here: one that starts exactly on song.beats already
    // fails.
    for (const engine::Track& t : song.tracks)
      for (const engine::Note& n : t.notes) EXPECT_LT(n.beat, song.beats) << score.name;
    engine::SongPlayer player;
    player.Start(song, true, 8000);
    // One block of 8000 samples is taken from the start of each song, so a tune must be heard in
    // its opening.
    player.Render(block.data(), static_cast<int>(block.size()));
    float peak = 0;
    for (float s : block) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.05f) << score.name;
    EXPECT_LE(peak, 1.0f) << score.name;
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

}  // namespace

namespace {

// An unknown name fails the test but still returns the first score, so the caller runs on with a
// valid reference and its later failures may concern the wrong tune.
const MusicDesigns::Score& ScoreOf(const std::string& name) {
  for (const MusicDesigns::Score& s : MusicDesigns::Scores())
    if (s.name == name) return s;
  ADD_FAILURE() << "no score " << name;
  return MusicDesigns::Scores().front();
}

// The mean key of the melody as it sounds, and whether the tonic chord (the first) is minor.
double MelodyRegister(const engine::Song& song) {
  double sum = 0;
  // The melody is taken to be track 0, so Compose has to put it first. Each note weighs the same,
  // however long it is.
  for (const engine::Note& n : song.tracks[0].notes) sum += n.key;
  return song.tracks[0].notes.empty() ? 0 : sum / static_cast<double>(song.tracks[0].notes.size());
}

TEST(ClipDesignsTest, EveryThemeOfTheTableHasATuneOfAtLeast30Seconds) {
  engine::Log log;
  log.SetConsoleEnabled(false);
  for (const game::AudioClips::Field& f : game::AudioClips::Fields()) {
    if (f.kind != game::AudioClips::Kind::Music) continue;
    // A music clip finds its score by having the same name, so a clip added to the table without a
    // score fails here.
    engine::Song song = MusicDesigns::Compose(ScoreOf(f.name), log);
    EXPECT_GE(song.Duration(), 30.0f) << f.name;
  }
}

TEST(ClipDesignsTest, EachWorldsBossThemeIsFasterAndDarkerThanItsStageTheme) {
  engine::Log log;
  log.SetConsoleEnabled(false);
  for (const char* world : {"1", "2", "3"}) {
    const MusicDesigns::Score& stage = ScoreOf(std::string("musicStage") + world);
    const MusicDesigns::Score& boss = ScoreOf(std::string("musicStage") + world + "Boss");
    EXPECT_GE(boss.bpm, stage.bpm + 10) << world;
    const std::string tonic = boss.sections.front().chords.front();
    // Only the last letter is looked at: "Am" passes, "Am7" would not.
    EXPECT_EQ(tonic.back(), 'm') << boss.name << " starts on its minor tonic";
    // The gap must be more than 6 keys: a boss mean of 60 passes against a stage mean of 67 but
    // not against 66.
    EXPECT_LT(MelodyRegister(MusicDesigns::Compose(boss, log)) + 6,
              MelodyRegister(MusicDesigns::Compose(stage, log)))
        << boss.name << " sings lower than " << stage.name;
  }
}

TEST(ClipDesignsTest, NoTwoTunesShareTheirMelody) {
  const auto& scores = MusicDesigns::Scores();
  // Starting b after a compares each pair once and no score with itself.
  for (std::size_t a = 0; a < scores.size(); ++a)
    for (std::size_t b = a + 1; b < scores.size(); ++b) {
      int shared = 0, bars = 0;
      for (const auto& sa : scores[a].sections)
        for (const char* bar : sa.melody) {
          ++bars;
          // Bars are compared as text, not by pointer. The comparison adds at most 1 per section
          // of b, however often the bar recurs in it, but a bar found in two sections adds 2.
          for (const auto& sb : scores[b].sections)
            shared += std::count_if(sb.melody.begin(), sb.melody.end(),
                                    [bar](const char* other) { return std::string(bar) == other; }) > 0;
        }
      // Less than an eighth may be shared: of 16 bars, one passes (8 < 16) and two fail (16 < 16).
      EXPECT_LT(shared * 8, bars) << scores[a].name << " and " << scores[b].name << " share " << shared
                                  << " bars";
    }
}

}  // namespace
