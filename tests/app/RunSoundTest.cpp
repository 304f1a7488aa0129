// A level run's sound, mixed offline into a WAV file (--audio-out): the file
// is the run's length at 48 kHz stereo, the same run writes the same file,
// and the level's music, the shots, the enemy deaths and the victory jingle
// are heard at the ticks the run report gives for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "RunSalvo.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "game/home/MusicDesigns.h"
#include "game/home/SoundDesigns.h"
#include "harness/SoundMeasure.h"

namespace {

using testing_support::Likeness;
using testing_support::Wav;

struct SoundRun {
  nlohmann::json report;
  Wav wav;
};

SoundRun RunWithSound(const std::string& args, const std::string& name) {
  const std::string base = std::string(SALVO_BINARY_DIR) + "/run-sound-" + name;
  auto [code, err] = testing_support::RunSalvo("--headless " + args + " --audio-out " + base +
                                               ".wav --report " + base + ".json");
  EXPECT_EQ(code, 0) << err;
  SoundRun run;
  std::ifstream in(base + ".json");
  run.report = nlohmann::json::parse(in, nullptr, false);
  std::string error;
  EXPECT_TRUE(testing_support::ReadWav(base + ".wav", run.wav, error)) << error;
  std::filesystem::remove(base + ".wav");
  std::filesystem::remove(base + ".json");
  return run;
}

// A clip of the game's table played alone, as the mixer plays it: `frames` frames, mono.
std::vector<float> Alone(const std::string& clip, std::size_t frames) {
  engine::Log log;
  log.SetConsoleEnabled(false);
  auto audio = engine::Audio::OpenOffline(log);
  game::SoundDesigns::Register(*audio);
  game::MusicDesigns::Register(*audio, log);
  engine::AudioClip c = audio->Find(clip);
  EXPECT_TRUE(c) << clip;
  if (audio->IsSong(c))
    audio->PlayMusic(c, true);
  else
    audio->PlayEffect(c);
  std::vector<std::int16_t> stereo(2 * frames);
  audio->Mix(stereo.data(), static_cast<int>(frames));
  std::vector<float> mono(frames);
  for (std::size_t i = 0; i < frames; ++i) mono[i] = stereo[2 * i] / 32768.0f;
  return mono;
}

// How long a clip played alone sounds: frames up to its last audible one.
std::size_t SoundingLength(const std::string& clip) {
  const std::vector<float> alone = Alone(clip, 48000);
  std::size_t end = 0;
  for (std::size_t i = 0; i < alone.size(); ++i)
    if (std::abs(alone[i]) > 1e-3f) end = i + 1;
  return end;
}

TEST(RunSound, TheSameRunWritesTheSameFile) {
  const std::string args = "--scene \"Stage 1-1\" --autoplay --seconds 4 --seed 7";
  SoundRun first = RunWithSound(args, "same-a"), second = RunWithSound(args, "same-b");
  ASSERT_FALSE(first.wav.raw.empty());
  EXPECT_EQ(first.wav.raw, second.wav.raw);
}

TEST(RunSound, ASoundFileThatCannotBeWrittenEndsTheRunWithItsName) {
  auto [code, err] =
      testing_support::RunSalvo("--headless --seconds 0.5 --audio-out /nonexistent-folder/run.wav");
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("salvo: cannot write /nonexistent-folder/run.wav"), std::string::npos) << err;
}

TEST(RunSound, ALevelRunIsHeardWithItsMusicShotsDeathsAndVictoryAtTheirTicks) {
  SoundRun run = RunWithSound("--scene \"Stage 1-1\" --autoplay --seconds 600", "level");
  ASSERT_EQ(run.report["result"], "victory") << run.report.dump(2);
  const Wav& wav = run.wav;
  const nlohmann::json& sound = run.report["sound"];
  const std::size_t perTick = sound["frames_per_tick"].get<std::size_t>();
  EXPECT_EQ(wav.sampleRate, 48000);
  EXPECT_EQ(wav.channels, 2);
  EXPECT_EQ(perTick, 800u);
  EXPECT_EQ(wav.mono.size(), run.report["frames"].get<std::size_t>() * perTick)
      << "one tick of sound per tick";

  // The level's music from its first tick, and the victory jingle once at the exit.
  const nlohmann::json& music = sound["music"];
  ASSERT_EQ(music.size(), 2u) << music.dump();
  EXPECT_EQ(music[0]["clip"], "musicStage1");
  EXPECT_EQ(music[1]["clip"], "victory");
  const std::size_t musicAt = music[0]["tick"].get<std::size_t>() * perTick;
  const std::size_t victoryAt = music[1]["tick"].get<std::size_t>() * perTick;
  const std::size_t firstShot = sound["effects"]["gunM"][0].get<std::size_t>() * perTick;
  ASSERT_LT(musicAt + 48000, firstShot);
  EXPECT_GT(Likeness(wav.mono, musicAt, Alone("musicStage1", 48000), 0, 48000), 0.999)
      << "the first second is the stage music alone";
  for (std::size_t at = musicAt; at + 48000 <= victoryAt; at += 48000)
    EXPECT_GT(testing_support::RmsDb(wav.mono, at, 48000), -35.0)
        << "the music plays on at " << at / 48000 << " s";
  // An enemy shot down on the way to the exit may still be dying out when the
  // jingle starts: the jingle is heard alone from where the last effect before it ends.
  std::size_t quietFrom = victoryAt;
  for (const auto& [clip, ticks] : sound["effects"].items())
    for (const auto& tick : ticks)
      if (tick.get<std::size_t>() * perTick < victoryAt)
        quietFrom = std::max(quietFrom, tick.get<std::size_t>() * perTick + SoundingLength(clip));
  const std::vector<float> jingle = Alone("victory", 48000);
  ASSERT_LT(quietFrom, victoryAt + jingle.size() / 2) << "the jingle is heard alone for half a second";
  EXPECT_GT(Likeness(wav.mono, quietFrom, jingle, quietFrom - victoryAt, jingle.size()), 0.95);

  // Each shot and each death sounds from its tick: the mix is far more like the
  // clip there than half a tick either side (music and other effects overlap it).
  for (const char* clip : {"gunM", "enemyDie"}) {
    const nlohmann::json& ticks = sound["effects"][clip];
    ASSERT_GT(ticks.size(), 10u) << clip;
    const std::vector<float> alone = Alone(clip, 4800);
    int onTime = 0;
    for (const auto& tick : ticks) {
      const std::size_t at = tick.get<std::size_t>() * perTick;
      const double here = Likeness(wav.mono, at, alone, 0, alone.size());
      const double off = std::max(Likeness(wav.mono, at + perTick / 2, alone, 0, alone.size()),
                                  Likeness(wav.mono, at - perTick / 2, alone, 0, alone.size()));
      onTime += here > 0.3 && here > 2 * off;
    }
    EXPECT_GE(onTime, static_cast<int>(ticks.size() * 9 / 10))
        << clip << ": " << onTime << " of " << ticks.size();
  }
}

}  // namespace
