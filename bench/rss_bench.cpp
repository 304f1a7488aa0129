// Peak resident memory of a level run: the built release `salvo` executable
// plays "Stage 1-1" headless for 60 seconds of game time with the built-in
// pilot, its progress store in a fresh temporary folder. The child's peak
// resident set comes back with it from wait4() (ru_maxrss, KiB on Linux), so
// nothing has to be sampled while it runs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "engine/store/TempDir.h"  // the tests' temporary folder (bench/ sees tests/)

namespace {

void BM_LevelRunPeakRss(benchmark::State& state) {
  double peakMb = 0;
  for (auto _ : state) {
    testing_support::TempDir data;
    pid_t child = ::fork();
    if (child == 0) {
      ::execl(SALVO_EXE, "salvo", "--headless", "--data-dir", data.path().c_str(), "--scene", "Stage 1-1",
              "--autoplay", "--seconds", "60", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (child < 0) return state.SkipWithError("cannot start salvo");
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      return state.SkipWithError("the salvo run failed");
    peakMb = std::max(peakMb, static_cast<double>(usage.ru_maxrss) / 1024.0);
  }
  state.counters["peak_rss_mb"] = peakMb;
}
BENCHMARK(BM_LevelRunPeakRss)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
