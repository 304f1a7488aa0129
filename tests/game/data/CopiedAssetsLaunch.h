#pragma once
// A launch of the game over a copy of some of the shipped asset folders and
// into a fresh data folder, so that a test can break, delete or leave out
// files before it launches; the log is captured, not printed.

#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/resources/TestAssetTree.h"
#include "game/GameEntry.h"
#include "game/progress/ProgressTestBed.h"

namespace testing_support {

struct CopiedAssetsLaunch {
  CopiedAssetsLaunch() {
    ResetGameStatics();
    runtime.log().SetConsoleEnabled(false);
    runtime.log().SetCapture(true);
  }
  ~CopiedAssetsLaunch() { ResetGameStatics(); }

  /// Copies the shipped asset folder `folder` ("Resources", "skeletons") whole.
  void CopyAssets(const std::string& folder) {
    std::filesystem::copy(SourceAssets() + "/" + folder, assets / folder,
                          std::filesystem::copy_options::recursive);
  }
  /// Indexes the copied tree and launches the game over it; the launch's error, empty when it started.
  std::string Launch() {
    WriteAssetIndex(assets.path());
    game::LaunchSettings settings;
    settings.dataDir = data.path();
    settings.assetsDir = assets.path();
    return game::Launch(runtime, settings);
  }

  TempDir data, assets;
  engine::Runtime runtime;
};

}  // namespace testing_support
