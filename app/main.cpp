// salvo: the game's executable (and, as the library "main", its Android entry).
#include <cstdio>
#include <string>
#include <vector>

#include "Application.h"
#include "Help.h"
#include "Options.h"
#include "engine/render/EntryPoint.h"
#include "engine/core/Log.h"
#include "game/data/GameDesig.h"
#include "game/data/ProgressSetup.h"

// Requests that only print or work on data return before an Application is built. A bad command
// line exits with 2, help and version with 0, and the other paths with whatever their command
// returns.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseOptions(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "salvo: %s\n", engine::Printable(parsed.error).c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::Help().c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::fputs(app::VersionLine().c_str(), stdout);
    return 0;
  }
  const app::Options& o = parsed.options;
  // The design command wins when a store dump is asked for as well. It gets dataDir as given, even
  // empty, while the dump puts the default folder in its place.
  if (!o.design.empty())
    return game::GameDesig::RunCommand(o.design, o.assetsDir.empty() ? app::SourceAssetsDir() : o.assetsDir,
                                       o.dataDir, stdout, stderr);
  if (o.dumpStore)
    return game::ProgressSetup::DumpStore(o.dataDir.empty() ? app::DefaultDataDir() : o.dataDir, stdout,
                                          stderr);
  app::Application application(parsed.options);
  return o.listScenes ? application.ListScenes() : application.Run();
}
