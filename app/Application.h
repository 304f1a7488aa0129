#pragma once
// The application: turns the options into a runtime, hands it to the game and
// runs the main loop of fixed ticks until the game quits or --seconds is up.

#include <functional>
#include <memory>
#include <string>

#include "Options.h"

namespace engine {
class Runtime;
}

namespace app {

class Application {
 public:
  explicit Application(Options options);
  ~Application();

  /// Runs to the end; returns the process exit code.
  int Run();
  engine::Runtime& runtime() { return *runtime_; }
  /// Ticks run so far.
  long ticks() const { return ticks_; }

 private:
  bool PrepareDirectories(std::string& error);
  void Loop();

  Options options_;
  std::unique_ptr<engine::Runtime> runtime_;
  long ticks_ = 0;
};

/// $XDG_DATA_HOME/salvo, or ~/.local/share/salvo.
std::string DefaultDataDir();
/// The asset tree next to an installed executable, else the source tree's.
std::string DefaultAssetsDir();

}  // namespace app
