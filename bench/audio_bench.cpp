// Sound at start-up and while playing: synthesizing every effect of the
// game's clip table, composing its scores, and streaming music blocks as the
// audio thread does (a 1024-frame block lasts 23 ms of sound).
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

}  // namespace

BENCHMARK_MAIN();
