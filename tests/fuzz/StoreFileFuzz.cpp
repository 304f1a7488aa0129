// Fuzz target for the progress store opening a mutated database file: whatever
// the file holds, the store opens (read whole, or salvaged and set aside with
// one line) and takes writes, and the next opening reads it whole in silence.
// Never a refusal, never a crash.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace {

namespace fs = std::filesystem;

void RemoveFolder();

// One folder for the whole run, emptied before each input and removed at exit.
const std::string& Folder() {
  static const std::string folder = [] {
    std::string pattern = (fs::temp_directory_path() / "salvo-fuzz-store-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  static const bool removedAtExit = std::atexit(RemoveFolder) == 0;  // runs before `folder` goes
  (void)removedAtExit;
  return folder;
}

void RemoveFolder() {
  std::error_code ec;
  fs::remove_all(Folder(), ec);
}

std::unique_ptr<engine::Store> Open(engine::Log& log) {
  std::string error;
  auto store = engine::Store::Open(Folder(), log, error);
  if (!store) std::abort();  // a file's content never refuses the store
  return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const auto& e : fs::directory_iterator(Folder())) fs::remove_all(e.path());
  std::ofstream(fs::path(Folder()) / engine::Store::kFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::Log log;
  log.SetConsoleEnabled(false);
  log.SetCapture(true);
  std::size_t kept = 0;
  {
    auto store = Open(log);
    if (log.Lines().size() > 1) std::abort();  // whole, or one line
    if (!store->SetInt("TotalCoin", 7) || !store->SaveFile("fuzz.txt", "{}")) std::abort();
    kept = store->Entries().size();
  }
  log.ClearCaptured();
  auto again = Open(log);
  if (!log.Lines().empty() || again->Entries().size() != kept || again->GetInt("TotalCoin") != 7)
    std::abort();
  return 0;
}
