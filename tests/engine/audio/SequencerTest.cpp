// Songs: note text, tracks, and the streaming player's timing and looping.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Sequencer.h"

namespace {

using engine::Note;
using engine::ParseNotes;
using engine::Song;
using engine::SongPlayer;

// Tests the path from note text to sound: ParseNotes turns text into notes with beats and lengths,
// Track::Add repeats and transposes such patterns, and SongPlayer renders a song in blocks of
// samples. The parsing tests compare keys and beats directly. The player tests use a low sample
// rate and look for the first audible sample, so a beat can be checked as a sample index.
struct PitchCase {
  const char* text;
  int key;
};

class PitchTest : public ::testing::TestWithParam<PitchCase> {};

TEST_P(PitchTest, PitchNamesGiveMidiKeys) {
  std::vector<Note> notes;
  std::string error;
  ASSERT_TRUE(ParseNotes(GetParam().text, 0, notes, error)) << error;
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].key, GetParam().key);
}

// A key is 12 * (octave + 1) plus the semitones above C: F#3 is 48 + 6 = 54 and Bb2 is 36 + 10 =
// 46. C-1 and G9 are the two ends of the MIDI range, 0 and 127.
INSTANTIATE_TEST_SUITE_P(Names, PitchTest,
                         ::testing::Values(PitchCase{"C4", 60}, PitchCase{"A4", 69}, PitchCase{"a4", 69},
                                           PitchCase{"F#3", 54}, PitchCase{"Bb2", 46}, PitchCase{"C-1", 0},
                                           PitchCase{"G9", 127}));

TEST(SequencerTest, LengthsCarryOverAndRestsTakeTime) {
  std::vector<Note> notes;
  std::string error;
  float end = 0;
  // From beat 4, C4 takes 0.5, D4 inherits 0.5 from 4.5, the bar line takes no time, and the rest
  // runs from 5 to 5.5. E4 then lasts until 7.5 and the final rest ends at 8.5.
  ASSERT_TRUE(ParseNotes("C4:0.5 D4 | - E4:2 -:1", 4, notes, error, &end)) << error;
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_FLOAT_EQ(notes[0].beat, 4);
  EXPECT_FLOAT_EQ(notes[1].beat, 4.5f);
  EXPECT_FLOAT_EQ(notes[1].length, 0.5f);
  EXPECT_FLOAT_EQ(notes[2].beat, 5.5f) << "the rest kept the half-beat length";
  EXPECT_FLOAT_EQ(notes[2].length, 2);
  EXPECT_FLOAT_EQ(end, 8.5f);
  EXPECT_NEAR(engine::KeyToHz(69), 440, 1e-3f);
  // Twelve keys lower is one octave, which halves the frequency.
  EXPECT_NEAR(engine::KeyToHz(57), 220, 1e-3f);
}

TEST(SequencerTest, BadTokensAreRefusedWithoutAddingAnything) {
  for (const char* bad : {"H4", "C", "C4:0", "C4:-1", "C4:x", "C#", "C99"}) {
    std::vector<Note> notes;
    std::string error;
    // The valid C4 in front shows that a later bad token discards the notes already read.
    EXPECT_FALSE(ParseNotes(std::string("C4 ") + bad, 0, notes, error)) << bad;
    EXPECT_TRUE(notes.empty()) << bad;
    EXPECT_NE(error.find(bad), std::string::npos) << error;
  }
}

TEST(SequencerTest, TrackAddRepeatsAndTransposesPatterns) {
  engine::Track track;
  std::string error;
  // The pattern is 3 beats long and is played twice from beat 8, so it ends at 8 + 2 * 3 = 14. Its
  // notes fall on beats 8, 10, 11 and 13, and C4 raised by 12 becomes key 72.
  float end = track.Add("C4 - E4", 8, error, 2, 12, 0.5f);
  ASSERT_EQ(end, 14);
  ASSERT_EQ(track.notes.size(), 4u);
  EXPECT_EQ(track.notes[0].key, 72);
  EXPECT_FLOAT_EQ(track.notes[2].beat, 11);
  EXPECT_FLOAT_EQ(track.notes[3].velocity, 0.5f);
  EXPECT_EQ(track.Add("C4 X", 0, error), -1);
  EXPECT_EQ(track.notes.size(), 4u);
}

// A one-track song at 120 bpm (half a second per beat).
Song TestSong(const char* notes, float beats) {
  Song song;
  song.bpm = 120;
  song.beats = beats;
  engine::Track& t = song.tracks.emplace_back();
  t.instrument.wave = engine::Wave::Square;
  t.instrument.attack = 0.001f;
  t.instrument.release = 0.01f;
  std::string error;
  t.Add(notes, 0, error);
  return song;
}

// Returns the index of the first sample above a small threshold, or -1 if there is none.
int FirstSound(const std::vector<float>& s, int from) {
  for (int i = from; i < static_cast<int>(s.size()); ++i)
    if (std::fabs(s[i]) > 1e-4f) return i;
  return -1;
}

TEST(SequencerTest, NotesStartOnTheirBeatAndLoopsComeRound) {
  constexpr int kRate = 8000;
  Song song = TestSong("- C5:0.5 -:2.5", 4);  // one note at beat 1 of a 2-second loop
  SongPlayer player;
  player.Start(song, true, kRate);
  std::vector<float> out(kRate * 5);
  // Rendered in uneven blocks, as an audio device asks for them.
  for (std::size_t at = 0; at < out.size();) {
    int n = std::min<int>(357, static_cast<int>(out.size() - at));
    player.Render(out.data() + at, n);
    at += n;
  }
  EXPECT_NEAR(FirstSound(out, 0), kRate / 2, 2);
  // The search starts at sample 8000, after the first note has faded. Beat 1 is sample 4000 and a
  // loop is 16000 samples, so the next notes are due at 20000 and 36000.
  EXPECT_NEAR(FirstSound(out, kRate), 2 * kRate + kRate / 2, 2) << "the next loop's note";
  EXPECT_NEAR(FirstSound(out, 3 * kRate), 4 * kRate + kRate / 2, 2);
  EXPECT_TRUE(player.playing());
}

TEST(SequencerTest, ASongPlayedOnceEndsAfterItsLastTail) {
  constexpr int kRate = 8000;
  Song song = TestSong("C5:1 -:1", 2);
  SongPlayer player;
  player.Start(song, false, kRate);
  std::vector<float> out(kRate);
  // Two beats at 120 bpm are 8000 samples, so this stops 100 short of the end and the next call
  // crosses it.
  player.Render(out.data(), kRate - 100);
  EXPECT_TRUE(player.playing()) << "the song lasts its full length, trailing rest included";
  player.Render(out.data(), 200);
  EXPECT_FALSE(player.playing());
  player.Render(out.data(), 100);
  EXPECT_EQ(FirstSound(std::vector<float>(out.begin(), out.begin() + 100), 0), -1) << "silence once ended";
}

}  // namespace
