// The progress store on a real SQLite file in a temporary folder: what one write
// costs (each is its own committed transaction in the write-ahead log), what one
// read costs (from memory), and what an explicit save costs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace {

struct BenchStore {
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "salvo-bench-XXXXXX").string();
    dir = ::mkdtemp(pattern.data()) ? pattern : std::string();
    log.SetConsoleEnabled(false);
    std::string error;
    store = engine::Store::Open(dir, log, error);
    if (!store) std::abort();
    for (int i = 0; i < 300; ++i)
      store->SetInt("Key" + std::to_string(i), i);  // a store of a played game's size
  }
  ~BenchStore() {
    store.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string dir;
  engine::Log log;
  std::unique_ptr<engine::Store> store;
};

void BM_StoreWriteInt(benchmark::State& state) {
  BenchStore b;
  int value = 0;
  for (auto _ : state) benchmark::DoNotOptimize(b.store->SetInt("TotalCoin", ++value));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreWriteInt);

void BM_StoreWriteText(benchmark::State& state) {
  BenchStore b;
  std::string text(static_cast<std::size_t>(state.range(0)), 'x');
  int n = 0;
  for (auto _ : state) {
    text[0] = static_cast<char>('a' + (++n % 26));
    benchmark::DoNotOptimize(b.store->SetString("GunData", text));
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StoreWriteText)->Arg(64)->Arg(4096);

void BM_StoreReadInt(benchmark::State& state) {
  BenchStore b;
  for (auto _ : state) benchmark::DoNotOptimize(b.store->GetInt("Key150"));
}
BENCHMARK(BM_StoreReadInt);

void BM_StoreSave(benchmark::State& state) {
  BenchStore b;
  int value = 0;
  for (auto _ : state) {
    b.store->SetInt("TotalCoin", ++value);
    benchmark::DoNotOptimize(b.store->Save());
  }
}
BENCHMARK(BM_StoreSave);

}  // namespace

BENCHMARK_MAIN();
