// Sound at start-up and while playing: synthesizing every effect of the
// game's clip table, composing its scores, and streaming music blocks as the
// audio thread does (a 1024-frame block lasts 21 ms of sound), and mixing a
// tick offline for --audio-out.
#include <benchmark/benchmark.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "game/home/MusicDesigns.h"
#include "game/home/SoundDesigns.h"

namespace {

// Everything AudioClips synthesizes before the first screen.
void BM_SynthesizeEveryEffect(benchmark::State& state) {
  const auto designs = game::SoundDesigns::All();
  std::vector<float> samples;
  for (auto _ : state)
    for (const auto& [name, sound] : designs) {
      engine::RenderSound(sound, engine::Audio::kSampleRate, samples);
      benchmark::DoNotOptimize(samples.data());
    }
}
BENCHMARK(BM_SynthesizeEveryEffect)->Unit(benchmark::kMillisecond);

void BM_ComposeEveryScore(benchmark::State& state) {
  engine::Log log;
  log.SetConsoleEnabled(false);
  for (auto _ : state)
    for (const auto& score : game::MusicDesigns::Scores())
      benchmark::DoNotOptimize(game::MusicDesigns::Compose(score, log));
}
BENCHMARK(BM_ComposeEveryScore)->Unit(benchmark::kMillisecond);

// One block of the busiest score (boss theme: six tracks, sixteenth hats).
void BM_StreamMusicBlock(benchmark::State& state) {
  engine::Log log;
  const auto& scores = game::MusicDesigns::Scores();
  engine::Song song = game::MusicDesigns::Compose(scores.back(), log);
  engine::SongPlayer player;
  player.Start(song, true, engine::Audio::kSampleRate);
  std::vector<float> block(1024);
  for (auto _ : state) {
    player.Render(block.data(), static_cast<int>(block.size()));
    benchmark::DoNotOptimize(block.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(block.size()));
}
BENCHMARK(BM_StreamMusicBlock)->Unit(benchmark::kMicrosecond);

// One tick of a level's sound mixed offline (--audio-out): the stage music
// under a shot every 14 ticks and a death every 60.
void BM_MixOfflineTick(benchmark::State& state) {
  engine::Log log;
  log.SetConsoleEnabled(false);
  auto audio = engine::Audio::OpenOffline(log);
  game::SoundDesigns::Register(*audio);
  game::MusicDesigns::Register(*audio, log);
  const engine::AudioClip shot = audio->Find("gunM"), death = audio->Find("enemyDie");
  audio->PlayMusic(audio->Find("musicStage1"), true);
  std::vector<std::int16_t> tick(2 * engine::Audio::kSampleRate / 60);
  long n = 0;
  for (auto _ : state) {
    if (n % 14 == 0) audio->PlayEffect(shot);
    if (n % 60 == 0) audio->PlayEffect(death);
    ++n;
    audio->Mix(tick.data(), static_cast<int>(tick.size() / 2));
    benchmark::DoNotOptimize(tick.data());
  }
}
BENCHMARK(BM_MixOfflineTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
