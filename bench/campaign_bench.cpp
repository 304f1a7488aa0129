// How fast the pilot plays: the built release `salvo` executable runs the
// headless campaign in Normal (`--autoplay` without a scene: the start-up
// road, the intro level, then level after level with the home screen between
// them) for at most 1800 simulated seconds, from an empty progress store. The
// figure is simulated seconds (the run's ticks ÷ 60) per wall-clock second of
// the whole run, start-up included (and, for a busy machine, per second of
// processor time the run had).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/store/TempDir.h"  // the tests' temporary folder (bench/ sees tests/)

namespace {

void BM_CampaignSpeed(benchmark::State& state) {
  double simulated = 0, wall = 0, cpu = 0;
  int levels = 0;
  for (auto _ : state) {
    testing_support::TempDir data;
    const std::string report = data.path() + "/report.json";
    auto start = std::chrono::steady_clock::now();
    pid_t child = ::fork();
    if (child == 0) {
      ::execl(SALVO_EXE, "salvo", "--headless", "--data-dir", data.path().c_str(), "--autoplay", "--mode", "1",
              "--seconds", "1800", "--report", report.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (child < 0) return state.SkipWithError("cannot start salvo");
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      return state.SkipWithError("the campaign run failed");
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::ifstream in(report);
    auto r = nlohmann::json::parse(in, nullptr, false);
    if (!r.is_object() || !r["frames"].is_number()) return state.SkipWithError("the campaign wrote no report");
    simulated += r["frames"].get<double>() / 60.0;
    levels = r["levels"].is_array() ? static_cast<int>(r["levels"].size()) : 0;
  }
  state.counters["campaign_speed"] = wall > 0 ? simulated / wall : 0.0;
  // The same per second of the processor the run had: what a busy machine's wall clock hides.
  state.counters["campaign_cpu_speed"] = cpu > 0 ? simulated / cpu : 0.0;
  state.counters["campaign_simulated_s"] = simulated / static_cast<double>(state.iterations());
  state.counters["campaign_levels"] = levels;
}
BENCHMARK(BM_CampaignSpeed)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
