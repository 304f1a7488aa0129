// Every clip of the clip table rendered alone, as the mixer plays it, and
// measured: heard, never clipping, as loud as the other clips of its kind,
// the music under the effects, and looping music joining its end to its
// start without a click. Each test prints its rows of the table in
// docs/sound.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "game/home/AudioClips.h"
#include "game/home/MusicDesigns.h"
#include "game/home/SoundDesigns.h"
#include "harness/SoundMeasure.h"

namespace {

using game::AudioClips;
using Kind = AudioClips::Kind;
using testing_support::LoudnessDb;
using testing_support::RmsDb;

struct Measured {
  std::string name;
  Kind kind;
  double seconds = 0, peakDb = 0;
  double loudDb = 0;        ///< RMS of the loudest 100 ms
  double loopDb = 0;        ///< music: RMS over one loop
  double loopStep = 0;      ///< music: the sample step across the loop point
  double beforeLoopDb = 0;  ///< music: RMS of the 100 ms before the loop point
  double afterLoopDb = 0;   ///< music: RMS of the 100 ms after it
};

const char* KindName(Kind k) {
  switch (k) {
    case Kind::Music:
      return "music";
    case Kind::Jingle:
      return "jingle";
    case Kind::Interface:
      return "interface";
    case Kind::Gun:
      return "gun";
    case Kind::Impact:
      return "impact";
    case Kind::Boss:
      return "boss";
  }
  return "?";
}

bool Loops(const Measured& m) { return m.kind == Kind::Music && m.name != "musicIntro"; }

// Renders the songs of the table (or the effects), each alone on the offline
// mixer at full volume (songs once through their loop point), and prints
// their rows.
std::vector<Measured> Measure(bool music) {
  constexpr int kRate = engine::Audio::kSampleRate;
  engine::Log log;
  log.SetConsoleEnabled(false);
  std::vector<Measured> table;
  auto audio = engine::Audio::OpenOffline(log);
  game::SoundDesigns::Register(*audio);
  game::MusicDesigns::Register(*audio, log);
  for (const AudioClips::Field& f : AudioClips::Fields()) {
    if ((f.kind == Kind::Music) != music) continue;
    audio->StopEffects();
    audio->StopMusic();
    Measured m{f.name, f.kind};
    engine::AudioClip clip = audio->Find(f.name);
    EXPECT_TRUE(clip) << f.name;
    m.seconds = audio->Duration(clip);
    const std::size_t length = static_cast<std::size_t>(std::llround(m.seconds * kRate));
    const std::size_t frames = length + kRate / 2;  // a tail, or the start of the next loop
    std::vector<std::int16_t> stereo(2 * frames);
    if (audio->IsSong(clip))
      audio->PlayMusic(clip, Loops(m));
    else
      audio->PlayEffect(clip);
    audio->Mix(stereo.data(), static_cast<int>(frames));
    std::vector<float> mono(frames);
    for (std::size_t i = 0; i < frames; ++i) mono[i] = stereo[2 * i] / 32768.0f;
    m.peakDb = testing_support::PeakDb(mono);
    if (music) {
      std::vector<float> loop(mono.begin(), mono.begin() + static_cast<long>(length));
      m.loudDb = LoudnessDb(loop, kRate);
      m.loopDb = RmsDb(loop, 0, loop.size());
      m.loopStep = std::fabs(mono[length] - mono[length - 1]);
      m.beforeLoopDb = RmsDb(mono, length - kRate / 10, kRate / 10);
      m.afterLoopDb = RmsDb(mono, length, kRate / 10);
    } else {
      m.loudDb = LoudnessDb(mono, kRate);
    }
    std::printf("| `%s` | %s | %.1f s | %.1f | %.1f |", m.name.c_str(), KindName(m.kind), m.seconds, m.peakDb,
                m.loudDb);
    if (music) std::printf(" %.1f |", m.loopDb);
    std::printf("\n");
    table.push_back(m);
  }
  return table;
}

void ExpectHeardWithoutClipping(const std::vector<Measured>& table) {
  for (const Measured& m : table) {
    EXPECT_GT(m.loudDb, -30.0) << m.name << " is all but silent";
    EXPECT_LE(m.peakDb, -1.0) << m.name << " peaks above -1 dBFS";
  }
}

// The quietest and the loudest of `clips` by loudness.
std::pair<const Measured*, const Measured*> Extremes(const std::vector<const Measured*>& clips) {
  auto [lo, hi] = std::minmax_element(
      clips.begin(), clips.end(), [](const Measured* a, const Measured* b) { return a->loudDb < b->loudDb; });
  return {*lo, *hi};
}

// The median loudness of the guns and hits, which the music must stay under.
double EffectsMedian(const std::vector<Measured>& effects) {
  std::vector<double> levels;
  for (const Measured& m : effects)
    if (m.kind == Kind::Gun || m.kind == Kind::Impact) levels.push_back(m.loudDb);
  std::sort(levels.begin(), levels.end());
  return levels[levels.size() / 2];
}

TEST(ClipLevelsTest, EffectsAreHeardNeverClipAndLieWithin6DbOfTheirKind) {
  const std::vector<Measured> effects = Measure(false);
  ExpectHeardWithoutClipping(effects);
  std::map<Kind, std::vector<const Measured*>> byKind;
  for (const Measured& m : effects) byKind[m.kind].push_back(&m);
  EXPECT_EQ(byKind.size(), 5u) << "jingles, interface, guns, impacts, bosses";
  for (const auto& [kind, clips] : byKind) {
    auto [quietest, loudest] = Extremes(clips);
    EXPECT_LE(loudest->loudDb - quietest->loudDb, 6.0)
        << KindName(kind) << ": " << loudest->name << " at " << loudest->loudDb << " dB, " << quietest->name
        << " at " << quietest->loudDb << " dB";
  }
}

// Every song is heard without clipping, the songs lie within 6 dB of each
// other, their loudest moments at least 4 dB under the median gun and hit and
// at least 3 dB under the jingles that replace them; a looping song goes on
// from its last sample into its first without a step or a gap.
TEST(ClipLevelsTest, MusicSitsUnderTheEffectsAndLoopsWithoutAClick) {
  const std::vector<Measured> songs = Measure(true);
  const std::vector<Measured> effects = Measure(false);
  ExpectHeardWithoutClipping(songs);
  std::vector<const Measured*> all;
  for (const Measured& m : songs) all.push_back(&m);
  auto [quietest, loudest] = Extremes(all);
  EXPECT_LE(loudest->loudDb - quietest->loudDb, 6.0) << loudest->name << " against " << quietest->name;
  const double median = EffectsMedian(effects);
  for (const Measured& m : songs) {
    EXPECT_LE(m.loudDb, median - 4.0) << m.name << " against the effects' median of " << median << " dB";
    for (const Measured& jingle : effects) {
      if (jingle.kind != Kind::Jingle) continue;
      EXPECT_GE(jingle.loudDb, m.loudDb + 3.0) << jingle.name << " over " << m.name;
    }
    if (!Loops(m)) continue;
    EXPECT_LE(m.loopStep, 0.1) << m.name << " steps at its loop point";
    EXPECT_GT(m.beforeLoopDb, m.loopDb - 15.0) << m.name << " falls silent before its loop point";
    EXPECT_GT(m.afterLoopDb, m.loopDb - 15.0) << m.name << " starts late after its loop point";
  }
}

}  // namespace
